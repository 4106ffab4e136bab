/*
 * Turns handle calls into changes on the manager's record. A handle holds only a manager pointer,
 * an index and a generation, and every call resolves them through Live(), doing nothing when that
 * gives null. Settings are written straight into the record, while killing, completing and
 * restarting go through the manager because they can run callbacks. Those three finish with
 * CompactIfIdle so that records killed on the way can be given back.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Nested parts are driven by their sequence; controlling them alone would tear the timeline.
bool RefuseNested(const detail::TweenRecord& r, const char* operation) {
  if (!r.nested) return false;
  Log::Warning(std::string("Tween.") + operation + ": a tween inside a sequence is controlled through its sequence");
  return true;
}

}  // namespace

// Defined here rather than in the header, so only the types instantiated below will link. A new
// value type needs a line here, one in TweenManager.cpp and a Blend overload there.
template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T endValue, float duration) {
  return TweenManager::Shared().To<T>(std::move(getter), std::move(setter), endValue, duration);
}

template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tween::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion, float);

detail::TweenRecord* TweenHandle::Live() const { return manager_ ? manager_->Live(index_, generation_) : nullptr; }

bool TweenHandle::IsActive() const { return Live() != nullptr; }

// Climbs to the outermost sequence, since only that record is paused or stepped by Update. A tween
// still waiting out its delay counts as playing.
bool TweenHandle::IsPlaying() const {
  const detail::TweenRecord* r = Live();
  if (!r) return false;
  while (r->nested) r = &manager_->records_[r->parent];
  return !r->paused && !r->completed;
}

bool TweenHandle::IsComplete() const {
  const detail::TweenRecord* r = Live();
  return r && r->completed;
}

void TweenHandle::Kill(bool complete) {
  detail::TweenRecord* r = Live();
  if (!r || RefuseNested(*r, "Kill")) return;
  manager_->KillRecord(index_, complete);
  manager_->CompactIfIdle();
}

void TweenHandle::Complete() {
  detail::TweenRecord* r = Live();
  if (!r || RefuseNested(*r, "Complete")) return;
  manager_->CompleteRecord(index_);
  manager_->CompactIfIdle();
}

void TweenHandle::Pause() {
  detail::TweenRecord* r = Live();
  if (!r || RefuseNested(*r, "Pause")) return;
  r->paused = true;
}

// Clears the pause only: Update skips completed records too, so a finished tween that was kept
// needs Restart.
void TweenHandle::Play() {
  detail::TweenRecord* r = Live();
  if (!r || RefuseNested(*r, "Play")) return;
  r->paused = false;
}

void TweenHandle::Restart() {
  detail::TweenRecord* r = Live();
  if (!r || RefuseNested(*r, "Restart")) return;
  manager_->RestartRecord(index_);
  manager_->CompactIfIdle();
}

void TweenHandle::SetEaseImpl(Ease ease) {
  if (detail::TweenRecord* r = Live()) r->ease = ease;
}

// Ignored once started. While waiting, the wait begins again in full: with 0.5 of 2 seconds left,
// SetDelay(1) waits one more whole second.
void TweenHandle::SetDelayImpl(float seconds) {
  detail::TweenRecord* r = Live();
  if (!r || r->started) return;
  r->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  r->delayLeft = r->delay;
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) {
  detail::TweenRecord* r = Live();
  if (!r) return;
  // Every negative count is stored as -1, the mark for endless.
  r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  r->loopType = type;
}

void TweenHandle::SetUpdateImpl(bool ignoreTimeScale) {
  if (detail::TweenRecord* r = Live()) r->unscaled = ignoreTimeScale;
}

void TweenHandle::SetAutoKillImpl(bool autoKill) {
  if (detail::TweenRecord* r = Live()) r->autoKill = autoKill;
}

void TweenHandle::SetTargetImpl(TweenTarget target) {
  if (detail::TweenRecord* r = Live()) r->target = target;
}

// The captured Ref is what tells later that the owner is gone. Null returns early, so an earlier
// link stays in place.
void TweenHandle::SetLinkImpl(const Object* owner) {
  detail::TweenRecord* r = Live();
  if (!r || owner == nullptr) return;
  r->alive = [link = Ref<Object>(const_cast<Object*>(owner))] { return static_cast<bool>(link); };
  r->linked = true;
}

void TweenHandle::OnUpdateImpl(TweenCallback callback) {
  detail::TweenRecord* r = Live();
  if (!r) return;
  // Read before the move below, which leaves callback in an unspecified state.
  r->hasOnUpdate = static_cast<bool>(callback);
  r->onUpdate = std::move(callback);
  // Tells InvokeSlot that the slot was set while the old callback was running, so the old one is
  // not put back, even when the new one is empty.
  ++r->callbackEdits;
}

void TweenHandle::OnCompleteImpl(TweenCallback callback) {
  detail::TweenRecord* r = Live();
  if (!r) return;
  r->onComplete = std::move(callback);
  ++r->callbackEdits;
}

}  // namespace engine
