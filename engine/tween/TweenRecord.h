// Internal to the tween library: the pooled record behind every tween and sequence handle.
// Game code uses `Tween`, `Sequence` and `Tweens`; only the library's own sources read this.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"

namespace engine {

// TweenTarget: what a tween animates, as an opaque key (usually the address of the animated
// object). Only compared, never dereferenced.
using TweenTarget = const void*;
using TweenCallback = std::function<void()>;

enum class LoopType : std::uint8_t {
  Restart,  // each cycle jumps back to the start value
  Yoyo,     // each cycle plays the previous one backwards
};

namespace detail {

inline constexpr std::uint32_t kNoRecord = std::numeric_limits<std::uint32_t>::max();

// What a step writes: the setter and the two ends. The getter, read once at the start, is kept
// apart (`TweenValueGetter`, same alternative index) to keep the stepped record small.
template <class T>
struct TweenAccessor {
  using Value = T;
  std::function<void(T)> set;
  T start{};
  T end{};
};

using TweenValueAccess =
    std::variant<std::monostate, TweenAccessor<float>, TweenAccessor<int>, TweenAccessor<Vector2>,
                 TweenAccessor<Vector3>, TweenAccessor<Vector4>, TweenAccessor<Color>, TweenAccessor<Quaternion>>;
using TweenValueGetter =
    std::variant<std::monostate, std::function<float()>, std::function<int()>, std::function<Vector2()>,
                 std::function<Vector3()>, std::function<Vector4()>, std::function<Color()>, std::function<Quaternion()>>;

// SequenceItem: one placement in a sequence, in the order the caller added them. Times are laid
// out when the sequence starts, so settings changed on a part after adding it still count.
struct SequenceItem {
  enum class Kind { Append, Join, Insert, Interval, Callback };
  Kind kind = Kind::Append;
  std::uint32_t child = kNoRecord;  // the nested record, for Append, Join and Insert
  double insertAt = 0.0;            // Insert: the caller's time; Interval: its length
  double at = 0.0;                  // laid-out start time in the sequence's timeline
  TweenCallback callback;
  bool fired = false;               // callback already run in the current cycle
};

struct TweenRecord {
  // What a running tween reads on each step fits the first two cache lines: the flags and
  // times, then the value's setter, ends and alternative index.
  std::uint32_t generation = 0;  // survives reuse; a handle is live while it matches
  bool killed = false;
  bool released = false;  // callbacks and values already dropped after the kill
  bool nested = false;    // owned by a sequence, stepped only through it
  bool isSequence = false;
  bool started = false;   // start values captured (after the delay)
  bool completed = false;
  bool paused = false;
  bool autoKill = true;
  bool unscaled = false;
  bool shortestAngles = false;  // Vector3 of Euler angles: turn each axis the short way
  bool linked = false;          // `alive` is set
  bool hasOnUpdate = false;     // `onUpdate` is set
  Ease ease = Ease::Default;
  LoopType loopType = LoopType::Restart;
  std::uint8_t callbackEdits = 0;  // bumped when a callback is replaced
  int loops = 1;            // cycles; negative: endless
  double duration = 0.0;    // one cycle; for a sequence its laid-out timeline
  double elapsed = 0.0;     // timeline position over all cycles, delay excluded
  double delayLeft = 0.0;
  std::int64_t cycle = 0;   // the cycle the timeline is in
  TweenValueAccess value;

  TweenValueGetter getter;
  std::function<bool()> alive;  // for tweens of scene objects; false once destroyed
  TweenCallback onUpdate;
  TweenCallback onComplete;
  double delay = 0.0;
  double sequenceTime = 0.0;  // sequences: position of the timeline inside the cycle
  std::uint32_t parent = kNoRecord;
  TweenTarget target = nullptr;
  std::vector<SequenceItem> items;
  std::vector<std::uint32_t> order;  // items sorted by laid-out time (stable)

  double fullDuration() const {
    if (duration <= 0.0) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
  }
};

}  // namespace detail
}  // namespace engine
