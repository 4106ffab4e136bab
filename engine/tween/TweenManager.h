// TweenManager: owns and steps every tween and sequence. Records are pooled and reused, so a
// running tween allocates nothing per step; handles find their record by slot and generation.
//
// The shared manager serves `Tween::To`, `Sequence::Create`, `Tweens` and the transform
// shortcuts; the engine loop steps it once per frame after Update and before LateUpdate (the
// BeforeLateUpdate hook) with `Time::deltaTime` and `Time::unscaledDeltaTime`, and a world
// reset kills its tweens without completing them. Tests and benchmarks may own a manager and
// step it by hand; handles must not outlive the manager that made them.
//
// Example:
//   engine::TweenManager tweens;
//   float x = 0.0f;
//   tweens.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f);
//   tweens.Update(0.25f, 0.25f);     // scaled and unscaled seconds of this frame
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Shared();

  template <TweenValue T>
  Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
           T endValue, float duration);
  // ToAngles: a tween of Euler angles in degrees. shortest: each axis turns the short way
  // (at most 180 degrees) to the end angles; otherwise the angles themselves are animated,
  // so 0 to 640 turns nearly twice.
  Tween ToAngles(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endAngles,
                 float duration, bool shortest);
  Sequence CreateSequence();

  // Update: one frame. Scaled tweens advance by scaledDeltaTime, unscaled ones by
  // unscaledDeltaTime; negative or not-a-number times count as 0. Tweens created by callbacks
  // during the step start moving on the next one.
  void Update(float scaledDeltaTime, float unscaledDeltaTime);

  // Kill: kills the tweens and sequences whose target is `target` (parts inside a sequence go
  // with their sequence); returns how many.
  int Kill(TweenTarget target, bool complete = false);
  int KillAll(bool complete = false);
  // IsTweening: a tween or sequence with that target is active and not completed (playing or
  // paused).
  bool IsTweening(TweenTarget target) const;
  // activeCount: tweens and sequences alive at the top level (parts of sequences not counted).
  std::size_t activeCount() const;

  // ReserveSequences: at least `count` free records, and every record (free or alive) with room
  // for a sequence of `parts` parts, so that tweens and sequences a scene builds later (up to that many at once beside
  // those alive) take records and lay their parts out in storage made beforehand; a scene's
  // preload calls it.
  void ReserveSequences(std::size_t count, std::size_t parts);

 private:
  friend class TweenHandle;
  friend class Sequence;
  using Record = detail::TweenRecord;

  detail::TweenRecord* Live(std::uint32_t index, std::uint32_t generation);
  std::uint32_t Allocate();
  Tween MakeTween(std::uint32_t index);

  void Step(std::uint32_t index, double dt);
  bool Start(std::uint32_t index);
  bool IsAlive(std::uint32_t index);
  bool Goto(std::uint32_t index, double time);
  bool GotoCycle(std::uint32_t index, double time, std::int64_t cycle, double local);
  bool AdvanceSequence(std::uint32_t index, std::int64_t cycle, double local);
  bool MoveSequence(std::uint32_t index, double target);
  void ResetCycle(std::uint32_t index);
  void Layout(std::uint32_t index);
  void Finish(std::uint32_t index);
  void CompleteRecord(std::uint32_t index);
  void KillRecord(std::uint32_t index, bool complete);
  void MarkKilled(std::uint32_t index);
  void RestartRecord(std::uint32_t index);
  void ReleaseContents(std::uint32_t index);
  void Invoke(const TweenCallback& callback);
  void InvokeSlot(std::uint32_t index, TweenCallback detail::TweenRecord::*slot);
  bool idle() const { return !updating_ && busy_ == 0; }
  void CompactIfIdle();
  void Compact();
  void DetachFromTop(std::uint32_t index);

  // RecordPool: records in fixed blocks, so they stay in place while callbacks add more and
  // neighbours sit next to each other in memory for the per-frame sweep.
  class RecordPool {
   public:
    Record& operator[](std::uint32_t index) { return blocks_[index >> kShift][index & kMask]; }
    const Record& operator[](std::uint32_t index) const { return blocks_[index >> kShift][index & kMask]; }
    std::uint32_t size() const { return size_; }
    std::uint32_t Grow() {
      if ((size_ >> kShift) == blocks_.size()) blocks_.push_back(std::make_unique<Record[]>(kMask + 1));
      return size_++;
    }

   private:
    static constexpr std::uint32_t kShift = 8;
    static constexpr std::uint32_t kMask = (1u << kShift) - 1;
    std::vector<std::unique_ptr<Record[]>> blocks_;
    std::uint32_t size_ = 0;
  };

  RecordPool records_;
  std::vector<std::uint32_t> free_;  // slots ready for reuse
  std::vector<std::uint32_t> top_;   // top-level records (killed ones until the next compaction)
  int busy_ = 0;                     // depth of user callbacks running
  bool updating_ = false;
  bool dirty_ = false;               // killed or nested records still listed in top_
};

}  // namespace engine
