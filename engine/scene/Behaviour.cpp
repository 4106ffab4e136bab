/*
 * Turns changes of the enabled flag and of the object's activity into paired life-cycle callbacks.
 * Each step sets its flag before its callback runs, so a nested call finds it done and does not
 * repeat it.
 */
#include "engine/scene/Behaviour.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_) return;  // Awake (on activation) delivers the first OnEnable
  if (enabled) {
    if (gameObject()->activeInHierarchy() && !enableDelivered_) {
      MarkEnableDelivered();
      OnEnable();
    }
  } else {
    DeliverDisable();
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine, RoutineOptions options) {
  return detail::StartRoutine(this, std::move(routine), options);
}

void Behaviour::StopRoutine(RoutineHandle handle) { detail::StopRoutine(this, handle); }

void Behaviour::StopRoutine(std::string_view name) {
  // StopAllRoutines passes an empty name to mean every routine, so one given here must not get
  // through.
  if (!name.empty()) detail::StopRoutinesNamed(this, name);
}

void Behaviour::StopAllRoutines() {
  if (routineCount > 0) detail::StopRoutinesNamed(this, {});
}

void Behaviour::DeliverAwakeAndEnable() {
  if (!awoken_) {
    awoken_ = true;
    Ref<Behaviour> self(this);
    Awake();
    if (!self) return;  // Awake destroyed it
  }
  // Awake may have called SetEnabled: off skips OnEnable here, while off and on again already
  // delivered it inside Awake, which enableDelivered_ shows.
  if (enabled_ && !enableDelivered_ && gameObject()->activeInHierarchy()) {
    MarkEnableDelivered();
    OnEnable();
  }
}

void Behaviour::MarkEnableDelivered() {
  enableDelivered_ = true;
  if (!started_) detail::NoteStartDue(this);
}

void Behaviour::DeliverDisable() {
  if (!enableDelivered_) return;
  enableDelivered_ = false;
  OnDisable();
}

void Behaviour::DeliverStart() {
  if (started_) return;
  started_ = true;
  Start();
}

void Behaviour::DeliverDestroy() {
  Ref<Behaviour> self(this);
  DeliverDisable();
  // OnDisable may have destroyed this behaviour, so no member is read before the check.
  if (!self) return;
  if (awoken_ && !destroyDelivered_) {
    destroyDelivered_ = true;
    OnDestroy();
  }
}

}  // namespace engine
