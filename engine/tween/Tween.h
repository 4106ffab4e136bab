// The value-tweening library: a tween moves one value from where it is to an end value over a
// duration, reading it through a getter when it starts and writing it through a setter on every
// step; a `Sequence` lines tweens, intervals and callbacks up on one timeline.
//
// A tween starts on the first step after its delay (capturing its start value then), follows
// its ease (OutQuad unless set, see `Ease::Default`), loops if asked, runs its update callback
// after every step and its completion callback once, and is then killed unless kept alive with
// `SetAutoKill(false)`. Tweens step in `TweenManager::Update` (the shared manager's runs each
// frame between Update and LateUpdate), on scaled time unless `SetUpdate(true)`. Handles are small values; once their tween is killed (or finished and
// auto-killed) every call on them is a safe no-op and `IsActive()` answers false.
//
// Example:
//   float volume = 1.0f;
//   engine::Tween fade = engine::Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f)
//                            .SetEase(engine::Ease::Linear).SetTarget(&volume)
//                            .OnComplete([] { engine::Log::Info("faded"); });
//   fade.Kill();                      // stops where it is; Kill(true) jumps to 0 and completes
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/tween/TweenRecord.h"

namespace engine {

class Object;
class TweenManager;

// TweenValue: the value types a tween can animate. Ints are interpolated as reals and rounded
// half to even; quaternions are slerped; the rest interpolate component by component.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color> ||
                     std::same_as<T, Quaternion>;

// TweenHandle: the operations every tween and sequence handle has. A default handle is empty.
class TweenHandle {
 public:
  TweenHandle() = default;

  // IsActive: the tween exists (waiting, playing, paused, or completed but kept alive).
  bool IsActive() const;
  // IsPlaying: active, not paused and not completed; a nested tween answers for its sequence.
  bool IsPlaying() const;
  bool IsComplete() const;

  // Kill: ends the tween now. complete: first jump to the end and run the completion callback.
  // A tween inside a sequence cannot be killed on its own (kill the sequence).
  void Kill(bool complete = false);
  // Complete: jumps to the end and completes; an endless tween ends its current cycle forwards.
  void Complete();
  void Pause();
  void Play();
  // Restart: back to the start values (and the delay), playing; for kept-alive tweens too.
  void Restart();

  bool operator==(const TweenHandle&) const = default;

 protected:
  TweenHandle(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}
  detail::TweenRecord* Live() const;

  void SetEaseImpl(Ease ease);
  void SetDelayImpl(float seconds);
  void SetLoopsImpl(int loops, LoopType type);
  void SetUpdateImpl(bool ignoreTimeScale);
  void SetAutoKillImpl(bool autoKill);
  void SetTargetImpl(TweenTarget target);
  void SetLinkImpl(const Object* owner);
  void OnUpdateImpl(TweenCallback callback);
  void OnCompleteImpl(TweenCallback callback);

  TweenManager* manager_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;

  friend class TweenManager;
  friend class Sequence;
};

// TweenChain: the chained setters, returning the handle's own type. On a dead handle they do
// nothing. Settings read at start (delay, loops) only count when made before the tween starts.
template <class Self>
class TweenChain : public TweenHandle {
 public:
  // SetEase: the curve of each cycle. A sequence's own timeline always runs linearly.
  Self& SetEase(Ease ease) { SetEaseImpl(ease); return self(); }
  // SetDelay: seconds before the first cycle; negative counts as none.
  Self& SetDelay(float seconds) { SetDelayImpl(seconds); return self(); }
  // SetLoops: number of cycles in all (1 plays once, 0 counts as 1); -1 loops endlessly.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) { SetLoopsImpl(loops, type); return self(); }
  // SetUpdate: true steps on unscaled time, so time scale 0 does not stop it.
  Self& SetUpdate(bool ignoreTimeScale) { SetUpdateImpl(ignoreTimeScale); return self(); }
  // SetAutoKill: false keeps the tween after it completes, for Restart.
  Self& SetAutoKill(bool autoKill) { SetAutoKillImpl(autoKill); return self(); }
  // SetTarget: the key that `Tweens::Kill` and `Tweens::IsTweening` find the tween by.
  Self& SetTarget(TweenTarget target) { SetTargetImpl(target); return self(); }
  // SetLink: ties the tween to a scene object's life: once `owner` is destroyed the tween ends on
  // its next step without calling its getter, setter or callbacks. Null links nothing.
  Self& SetLink(const Object* owner) { SetLinkImpl(owner); return self(); }
  // OnUpdate: runs after every step that moved the value.
  Self& OnUpdate(TweenCallback callback) { OnUpdateImpl(std::move(callback)); return self(); }
  // OnComplete: runs once when the last cycle ends (or on Complete, Kill(true)).
  Self& OnComplete(TweenCallback callback) { OnCompleteImpl(std::move(callback)); return self(); }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenChain<Tween> {
 public:
  Tween() = default;

  // To: a tween on the shared manager from the getter's value (read when it starts) to
  // endValue over duration seconds; a duration of 0 or less jumps to the end on its first step.
  template <TweenValue T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

 private:
  using TweenChain<Tween>::TweenChain;
  friend class TweenManager;
  friend class Sequence;
};

}  // namespace engine
