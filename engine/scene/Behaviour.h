// Behaviour: a component with an enabled flag and the life-cycle callbacks.
//
// Order of the callbacks for one behaviour:
//   Awake         once, when its object is first active in the hierarchy (even if disabled);
//   OnEnable      each time it becomes enabled on an active object (right after Awake the first time);
//   Start         once, before its first FixedUpdate or Update; a behaviour made during a frame's
//                 fixed steps starts before that frame's Update, one made later in the next frame;
//   FixedUpdate   each fixed step, then Update and LateUpdate each frame, while active and enabled;
//   OnDisable     when it stops being enabled on an active object (also before OnDestroy);
//   OnDestroy     when it or its object is freed, if Awake ran.
// Behaviours of all objects run each callback in the order they were created (AddComponent or
// Instantiate order; a clone's components in its tree order); this order is the same on every
// run. OnApplicationPause runs on active behaviours when the platform pauses or resumes the game,
// OnApplicationQuit when it quits (Loop::Quit), before the objects are destroyed. The
// trigger callbacks are called by the physics step with the other collider.
//
// Example:
//   class Blinker : public engine::ComponentOf<Blinker> {
//    protected:
//     void Start() override { visible_ = true; }
//     void Update() override { visible_ = !visible_; }
//     bool visible_ = false;
//   };
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Collider;

class Behaviour : public Component {
 public:
  // Behaviour's own identity, so that the engine tells behaviours from other components (and
  // finds its classes) without a dynamic_cast.
  using ComponentSelf = Behaviour;
  static inline constinit ComponentClass kComponentClass{};
  const ComponentClass* componentClass() const override { return &kComponentClass; }

  bool enabled() const { return enabled_; }
  // SetEnabled: runs OnEnable or OnDisable when the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  // isActiveAndEnabled: enabled on an active object, with OnEnable delivered.
  bool isActiveAndEnabled() const { return enableDelivered_; }

  // StartRoutine: runs `routine` at once up to its first wait; the loop resumes it from then on
  // (Routine.h). Refused (logged, empty handle) while the object is inactive, unless detached.
  RoutineHandle StartRoutine(Routine routine, RoutineOptions options = {});
  RoutineHandle StartRoutine(std::string_view name, Routine routine) {
    return StartRoutine(std::move(routine), RoutineOptions{name, false});
  }
  // StopRoutine by handle: only a routine this behaviour started.
  void StopRoutine(RoutineHandle handle);
  // StopRoutine by name: every routine of this behaviour started under that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // The life cycle (see the file comment). Public so that engine modules and tests can drive
  // them; game code lets the loop call them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  // A behaviour class not made through ComponentOf may define any of them.
  std::uint8_t definedCallbacks() const override { return kAllCallbacks; }

  // Engine-internal state of the life cycle.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  void DeliverAwakeAndEnable();
  void DeliverDisable();
  void DeliverStart();
  void DeliverDestroy();
  std::int32_t listIndex = -1;
  std::int32_t routineCount = 0;
  // attachOrder: when it was attached among all behaviours; behaviours start in this order.
  std::uint64_t attachOrder = 0;

 protected:
  Behaviour() = default;
  // A copy keeps the enabled flag and starts its own life cycle.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  // MarkEnableDelivered: OnEnable is about to be delivered; a behaviour yet to start can start now.
  void MarkEnableDelivered();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;
  bool destroyDelivered_ = false;
};

}  // namespace engine
