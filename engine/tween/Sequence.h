// Sequence: tweens, intervals and callbacks on one timeline, itself a tween (loops, delay,
// callbacks, kill, keep-alive and restart all work on the whole).
//
// Parts are laid out when the sequence first steps, in the order they were added; from then
// on the sequence is locked and adding more logs a warning. A part's start value is read when
// the timeline first reaches it, so a part may continue where the one before it stopped.
// Callbacks and parts that start at the same time run in the order they were added.
//
// Example:
//   engine::Sequence s = engine::Sequence::Create();
//   s.Append(engine::Tween::To(getX, setX, 5.0f, 0.2f))
//    .Join(engine::Tween::To(getAlpha, setAlpha, 0.0f, 0.2f))
//    .AppendInterval(1.0f).AppendCallback([] { engine::Log::Info("shown"); });
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenChain<Sequence> {
 public:
  Sequence() = default;

  // Create: an empty sequence on the shared manager.
  static Sequence Create();

  // Append: the tween starts where the timeline currently ends. Join: it starts with the part
  // added last. Insert: it starts at `atTime` seconds. The tween must be fresh (not yet
  // stepped, not in another sequence, not this sequence); an endless tween plays one cycle.
  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atTime, const TweenHandle& tween);
  // AppendInterval: lengthens the timeline by `seconds` of nothing.
  Sequence& AppendInterval(float seconds);
  // AppendCallback: runs `callback` when the timeline reaches its current end.
  Sequence& AppendCallback(TweenCallback callback);

  // Tween: the same sequence as a plain tween handle (to keep in a `Tween` field).
  operator Tween() const { return Tween(manager_, index_, generation_); }

 private:
  using TweenChain<Sequence>::TweenChain;
  void Add(detail::SequenceItem item, const TweenHandle* tween);
  friend class TweenManager;
};

}  // namespace engine
