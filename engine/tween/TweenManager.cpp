/*
 * Steps tweens and sequences held as records in one pool, addressed by index. Update walks the
 * top-level list top_ and calls Step, which uses up the delay, calls Start once and moves the
 * record through Goto or GotoCycle; a sequence then moves its children through the same functions.
 * Killing only marks a record, and Compact later releases it and returns its index to free_.
 * Getters, setters and callbacks may call back in at any point, so flags are read again after each
 * such call. References to records are held across those calls, so growing the pool must not move
 * records.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using detail::kNoRecord;
using detail::SequenceItem;
using detail::TweenAccessor;

// Marks that user code is on the stack. It is a depth and not a flag because calls nest: a
// completion callback may complete another tween, whose own callback then runs inside the first.
struct BusyScope {
  explicit BusyScope(int& depth) : depth_(depth) { ++depth_; }
  ~BusyScope() { --depth_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  int& depth_;
};

// NaN, infinity, zero and negative times all become 0.
double SanitizeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

// Does not clamp e, so an ease that goes outside 0 to 1 overshoots the ends.
float Mix(float a, float b, float e) { return a + (b - a) * e; }
float Blend(float a, float b, float e) { return Mix(a, b, e); }
// Works in double so that b - a cannot overflow int. In the default rounding mode halves go to the
// even number: 0 to 5 at 0.5 gives 2.5, which becomes 2.
int Blend(int a, int b, float e) {
  return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * e));
}
Vector2 Blend(Vector2 a, Vector2 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)}; }
Vector3 Blend(Vector3 a, Vector3 b, float e) { return Vector3::LerpUnclamped(a, b, e); }
Vector4 Blend(Vector4 a, Vector4 b, float e) {
  return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e), Mix(a.w, b.w, e)};
}
Color Blend(Color a, Color b, float e) { return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)}; }
Quaternion Blend(Quaternion a, Quaternion b, float e) { return Quaternion::SlerpUnclamped(a, b, e); }

// The ends are returned as given so that a finished tween sits exactly on its value.
template <class T>
T Interpolate(const T& start, const T& end, float eased) {
  if (eased == 0.0f) return start;
  if (eased == 1.0f) return end;
  return Blend(start, end, eased);
}

// Cycles count from 0, so under Yoyo cycles 1, 3, 5 run backwards.
bool IsBackwards(LoopType type, std::int64_t cycle) { return type == LoopType::Yoyo && cycle % 2 != 0; }

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Shared() {
  // The inner static owns the manager; the outer one's initialiser runs once, so the hook and the
  // reset listener are registered once however often Shared is called.
  static TweenManager& shared = []() -> TweenManager& {
    static TweenManager manager;
    // A world reset drops the loop's hooks and the objects the tweens animate.
    auto hookUp = [] {
      Loop::AddHook(LoopPhase::BeforeLateUpdate,
                    [] { manager.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    };
    hookUp();
    World::AddResetListener([hookUp] {
      manager.KillAll();
      hookUp();
    });
    return manager;
  }();
  return shared;
}

// Does not call the getter: access.start is filled by Start. A missing function gives an empty
// handle, on which chained calls do nothing.
template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
  if (!getter || !setter) {
    Log::Error("Tween.To: a tween needs both a getter and a setter");
    return Tween();
  }
  const std::uint32_t index = Allocate();
  Record& r = records_[index];
  TweenAccessor<T> access;
  access.set = std::move(setter);
  access.end = endValue;
  // The value and getter variants must hold the same T, because Start picks the getter by the
  // accessor's value type and std::get throws on a mismatch.
  r.value = std::move(access);
  r.getter = std::move(getter);
  r.duration = SanitizeSeconds(duration);
  return MakeTween(index);
}

template Tween TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenManager::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween TweenManager::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween TweenManager::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween TweenManager::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween TweenManager::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion,
                                            float);

Tween TweenManager::ToAngles(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endAngles,
                             float duration, bool shortest) {
  Tween tween = To<Vector3>(std::move(getter), std::move(setter), endAngles, duration);
  // The flag is set before any step can run, and Start reads it. Live() is null here when To
  // refused its functions.
  if (Record* r = tween.Live()) r->shortestAngles = shortest;
  return tween;
}

Sequence TweenManager::CreateSequence() {
  const std::uint32_t index = Allocate();
  records_[index].isSequence = true;
  return Sequence(this, index, records_[index].generation);
}

// A handle matches only while its generation does. MarkKilled raises the number, so old handles
// fail at once and still fail after the index has been reused.
detail::TweenRecord* TweenManager::Live(std::uint32_t index, std::uint32_t generation) {
  if (index >= records_.size()) return nullptr;
  Record& r = records_[index];
  return r.generation == generation && !r.killed ? &r : nullptr;
}

std::uint32_t TweenManager::Allocate() {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    Record& reused = records_[index];
    // The generation must survive the reset below; back at its initial value, it could match a
    // handle to an earlier tween in this record.
    const std::uint32_t generation = reused.generation;
    // The record keeps its emptied sequence buffers: a blink or a fill built again and again (the
    // HUD's bars at every hit) then lays its parts out without allocating.
    std::vector<detail::SequenceItem> items = std::move(reused.items);
    std::vector<std::uint32_t> order = std::move(reused.order);
    items.clear();
    order.clear();
    reused = Record{};
    reused.generation = generation;
    reused.items = std::move(items);
    reused.order = std::move(order);
  } else {
    index = records_.Grow();
  }
  // Each new record begins as top-level. Once a sequence has taken it, the nested flag makes the
  // walks skip it and Compact drops it from the list.
  top_.push_back(index);
  return index;
}

// Makes room ahead of time for count more sequences of up to parts items each. Nothing becomes
// active, and buffers that are already larger keep their size.
void TweenManager::ReserveSequences(std::size_t count, std::size_t parts) {
  while (free_.size() < count) free_.push_back(records_.Grow());
  // Every record, not only the free ones: a tween alive now hands its record on when it ends,
  // and a sequence built later in that record lays its parts out in the room made here.
  for (std::uint32_t index = 0; index < records_.size(); ++index) {
    records_[index].items.reserve(parts);
    records_[index].order.reserve(parts);
  }
  // The lists too: the top-level list takes the `count` tweens on top of those alive, and the
  // free list every record, which is the most it can hold.
  top_.reserve(top_.size() + count);
  free_.reserve(records_.size());
}

Tween TweenManager::MakeTween(std::uint32_t index) { return Tween(this, index, records_[index].generation); }

// A zero or invalid delta still steps the records, so a tween without delay starts even on a frame
// of no length.
void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  if (updating_ || busy_ > 0) {
    Log::Error("TweenManager.Update: called from inside a tween callback; ignored");
    return;
  }
  const double scaled = SanitizeSeconds(scaledDeltaTime);
  const double unscaled = SanitizeSeconds(unscaledDeltaTime);
  updating_ = true;
  // Only the records listed when the frame began; ones created meanwhile wait a frame.
  const std::size_t count = top_.size();
  // Goes by index because callbacks may create tweens, and the push into top_ can reallocate it.
  // The flags are read just before each step, since an earlier tween's callback may have killed,
  // paused or nested this one.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = top_[i];
    const Record& r = records_[index];
    if (r.killed || r.nested || r.paused || r.completed) continue;
    Step(index, r.unscaled ? unscaled : scaled);
  }
  updating_ = false;
  CompactIfIdle();
}

void TweenManager::Step(std::uint32_t index, double dt) {
  Record& r = records_[index];
  if (!r.started) {
    r.delayLeft -= dt;
    if (r.delayLeft > 0.0) return;
    // Time left over from the delay goes into the first cycle: with 0.1 left and a step of 0.25,
    // the tween starts 0.15 in.
    dt = -r.delayLeft;
    r.delayLeft = 0.0;
    if (!Start(index)) return;
  }
  const double full = r.fullDuration();
  double time = r.elapsed + dt;
  const bool done = time >= full;
  if (done) time = full;
  // A sequence keeps its old cycle number until AdvanceSequence has closed that cycle, so it takes
  // the general path. A finished tween does too, because Goto pins it to the end of its last
  // cycle.
  if (r.isSequence || done) {
    if (!Goto(index, time)) return;
  } else {
    // A running tween counts its cycles as it goes, sparing a division on every frame.
    std::int64_t cycle = r.cycle;
    // With a duration of 0.5, cycle 2 and time 1.6, local is 0.6; one more cycle has passed,
    // giving cycle 3 and local 0.1.
    double local = time - static_cast<double>(cycle) * r.duration;
    if (local >= r.duration) {
      const auto passed = static_cast<std::int64_t>(local / r.duration);
      cycle += passed;
      local = std::max(0.0, local - static_cast<double>(passed) * r.duration);
    }
    if (!GotoCycle(index, time, cycle, local)) return;
  }
  if (done && r.elapsed == full) Finish(index);  // unless a callback restarted it meanwhile
}

// When the linked owner is gone, the record is killed here without running its callbacks. False
// means the caller must leave the record alone.
bool TweenManager::IsAlive(std::uint32_t index) {
  Record& r = records_[index];
  if (!r.linked) return true;
  bool alive;
  {
    BusyScope busy(busy_);
    alive = r.alive();
  }
  if (!alive) MarkKilled(index);
  return alive && !r.killed;
}

// Runs once in a record's life, since started is not cleared until the record is reused; a restart
// therefore goes back to the start value read here. False means the tween ended, through its link
// or its own getter.
bool TweenManager::Start(std::uint32_t index) {
  if (!IsAlive(index)) return false;
  Record& r = records_[index];
  r.started = true;
  r.elapsed = 0.0;
  r.cycle = 0;
  if (r.isSequence) {
    // A nested sequence was already laid out by the recursion in its outermost sequence's Layout.
    if (!r.nested) Layout(index);
    r.sequenceTime = 0.0;
    ResetCycle(index);
    return true;
  }
  BusyScope busy(busy_);
  std::visit(
      [&r](auto& access) {
        using Access = std::decay_t<decltype(access)>;
        if constexpr (!std::is_same_v<Access, std::monostate>) {
          access.start = std::get<std::function<typename Access::Value()>>(r.getter)();
          if constexpr (std::is_same_v<Access, TweenAccessor<Vector3>>) {
            if (r.shortestAngles) {
              // Moves the end to the equivalent angle nearest the start. If the difference from
              // 350 to 10 is 20, the end becomes 370 and the value climbs through 360 instead of
              // going back down to 10.
              access.end = {access.start.x + Mathf::DeltaAngle(access.start.x, access.end.x),
                            access.start.y + Mathf::DeltaAngle(access.start.y, access.end.y),
                            access.start.z + Mathf::DeltaAngle(access.start.z, access.end.z)};
            }
          }
        }
      },
      r.value);
  return !r.killed;
}

// Splits an absolute time into a cycle and the time within it. The very end belongs to the last
// cycle: with 3 loops of 0.5, time 1.5 is cycle 2 at 0.5, where plain division would give cycle 3
// at 0, the start value. A zero duration skips the division.
bool TweenManager::Goto(std::uint32_t index, double time) {
  const Record& r = records_[index];
  const double d = r.duration;
  std::int64_t cycle = 0;
  double local = d;
  if (d > 0.0) {
    if (time >= r.fullDuration()) {
      cycle = r.loops - 1;
    } else {
      cycle = static_cast<std::int64_t>(time / d);  // time is never negative
      local = std::max(0.0, time - static_cast<double>(cycle) * d);
    }
  }
  return GotoCycle(index, time, cycle, local);
}

bool TweenManager::GotoCycle(std::uint32_t index, double time, std::int64_t cycle, double local) {
  Record& r = records_[index];
  if (r.linked && !IsAlive(index)) return false;
  // Stored before the setter and callbacks run, so a restart made by one of them is not
  // overwritten and Step can notice it.
  r.elapsed = time;
  if (r.isSequence) {
    if (!AdvanceSequence(index, cycle, local)) return false;
  } else {
    r.cycle = cycle;
    float progress = r.duration > 0.0 ? static_cast<float>(local / r.duration) : 1.0f;
    // The mirror is applied before the ease, so a backward cycle retraces the same curve: 0.1 into
    // a 0.5 cycle is progress 0.2 forwards and 0.8 backwards.
    if (IsBackwards(r.loopType, cycle)) progress = 1.0f - progress;
    const float eased = EaseCurve::Evaluate(r.ease, progress);
    BusyScope busy(busy_);
    std::visit(
        [eased](auto& access) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(access)>, std::monostate>) {
            access.set(Interpolate(access.start, access.end, eased));
          }
        },
        r.value);
    // The setter is user code and may have killed this tween.
    if (r.killed) return false;
  }
  if (r.hasOnUpdate) InvokeSlot(index, &Record::onUpdate);
  return !r.killed;
}

// Turns cycle and local time into a position on the timeline. When a step jumps over several
// cycles, the old one is finished and the new one begun, without playing those between.
bool TweenManager::AdvanceSequence(std::uint32_t index, std::int64_t cycle, double local) {
  Record& s = records_[index];
  const double length = s.duration;
  if (cycle != s.cycle) {
    // Finish the cycle in its own direction (its remaining parts and callbacks run), then go to
    // where the new cycle begins: a restart rewinds every part to its start value.
    if (!MoveSequence(index, IsBackwards(s.loopType, s.cycle) ? 0.0 : length)) return false;
    s.cycle = cycle;
    const bool backwards = IsBackwards(s.loopType, cycle);
    if (!MoveSequence(index, backwards ? length : 0.0)) return false;
    // Callbacks fire only on forward moves, so they are armed again when a forward cycle begins,
    // and only after the rewind.
    if (!backwards) ResetCycle(index);
  }
  // On a timeline of length 2, a backward cycle at local 0.5 stands at 1.5.
  return MoveSequence(index, IsBackwards(s.loopType, cycle) ? length - local : local);
}

bool TweenManager::MoveSequence(std::uint32_t index, double target) {
  Record& s = records_[index];
  const double previous = s.sequenceTime;
  // Stored before any part runs, so a callback that moves this sequence again starts from the new
  // position.
  s.sequenceTime = target;
  const std::size_t count = s.order.size();
  // Equality counts as forwards, so a callback placed at 0 fires on a first move that stays at 0.
  if (target >= previous) {
    for (std::size_t k = 0; k < count; ++k) {
      if (s.killed) return false;
      SequenceItem& item = s.items[s.order[k]];
      if (item.kind == SequenceItem::Kind::Callback) {
        // Each forward move walks all the items from the beginning; fired keeps a callback from
        // running again in the same cycle.
        if (!item.fired && item.at <= target) {
          item.fired = true;
          Invoke(item.callback);
        }
        continue;
      }
      if (item.child == kNoRecord) continue;
      Record& child = records_[item.child];
      if (child.killed) continue;
      const double full = child.fullDuration();
      // A child's delay is spent here on the timeline and not through delayLeft. For a child at 1
      // with a delay of 0.5, target 2 is 0.5 into it.
      const double reached = target - item.at - child.delay;
      // Leaves the child unstarted until the playhead reaches it, so its getter sees what earlier
      // parts have written.
      if (reached < 0.0 && !child.started) continue;
      const double local = std::clamp(reached, 0.0, full);
      const bool fresh = !child.started;
      if (fresh && !Start(item.child)) continue;
      // Finished parts are not written again on each step, which would overwrite later parts on
      // the same value. A fresh child must be written even at 0.
      if (!fresh && local == child.elapsed) continue;
      if (!Goto(item.child, local)) continue;
      if (local >= full && !child.completed) {
        child.completed = true;
        InvokeSlot(item.child, &Record::onComplete);
      }
    }
  } else {
    // Backwards the parts are undone latest first, so the earliest part's start value wins.
    for (std::size_t k = count; k-- > 0;) {
      if (s.killed) return false;
      const SequenceItem& item = s.items[s.order[k]];
      if (item.child == kNoRecord) continue;
      Record& child = records_[item.child];
      // A child that never started has no start value to go back to.
      if (child.killed || !child.started) continue;
      const double full = child.fullDuration();
      const double local = std::clamp(target - item.at - child.delay, 0.0, full);
      if (local == child.elapsed) continue;
      if (!Goto(item.child, local)) continue;
      // Moving off its end lets the child complete again on the next forward pass.
      if (local < full) child.completed = false;
    }
  }
  return !s.killed;
}

void TweenManager::ResetCycle(std::uint32_t index) {
  for (SequenceItem& item : records_[index].items) {
    item.fired = false;
    if (item.child != kNoRecord) records_[item.child].completed = false;
  }
}

// Gives every item its start time, then the sequence its length. Append A (1 s), Join B (2 s),
// Append C: A and B start at 0, C at 2. Child sequences are laid out first because their length is
// needed for the span.
void TweenManager::Layout(std::uint32_t index) {
  Record& s = records_[index];
  double end = 0.0;
  double lastStart = 0.0;
  for (SequenceItem& item : s.items) {
    double span = 0.0;
    if (item.child != kNoRecord) {
      Record& child = records_[item.child];
      if (child.isSequence) Layout(item.child);
      // An infinite span would put every later Append out of reach.
      if (child.loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays one cycle");
        child.loops = 1;
      }
      span = child.delay + child.fullDuration();
    }
    switch (item.kind) {
      case SequenceItem::Kind::Append:
        item.at = end;
        lastStart = item.at;
        break;
      case SequenceItem::Kind::Join:
        item.at = lastStart;
        break;
      case SequenceItem::Kind::Insert:
        item.at = item.insertAt;
        lastStart = item.at;
        break;
      case SequenceItem::Kind::Interval:
        item.at = end;
        // For an interval, insertAt holds a length, not a time. lastStart is left alone, so a Join
        // after an interval lines up with the part before it.
        span = item.insertAt;
        break;
      case SequenceItem::Kind::Callback:
        item.at = end;
        break;
    }
    // A short item joined to a longer one must not pull the end back.
    end = std::max(end, item.at + span);
  }
  s.duration = end;
  s.order.resize(s.items.size());
  for (std::size_t i = 0; i < s.order.size(); ++i) s.order[i] = static_cast<std::uint32_t>(i);
  const auto earlier = [&s](std::uint32_t a, std::uint32_t b) { return s.items[a].at < s.items[b].at; };
  // A sequence holds a handful of parts: a stable insertion sort lays them out in place, where
  // std::stable_sort takes a scratch buffer from the heap at every layout.
  constexpr std::size_t kSortInPlaceUpTo = 64;
  if (s.order.size() > kSortInPlaceUpTo) {
    std::stable_sort(s.order.begin(), s.order.end(), earlier);
    return;
  }
  for (std::size_t i = 1; i < s.order.size(); ++i) {
    const std::uint32_t moving = s.order[i];
    std::size_t j = i;
    // The comparison is strict, so items with equal times keep the order in which they were added.
    for (; j > 0 && earlier(moving, s.order[j - 1]); --j) s.order[j] = s.order[j - 1];
    s.order[j] = moving;
  }
}

void TweenManager::Finish(std::uint32_t index) {
  Record& r = records_[index];
  if (r.completed || r.killed) return;
  // Set before the callback, so that a restart made inside it can clear the flag again and is seen
  // below.
  r.completed = true;
  InvokeSlot(index, &Record::onComplete);
  if (r.killed) return;
  // A completion callback that restarted the tween keeps it.
  if (r.completed && r.autoKill) MarkKilled(index);
}

void TweenManager::CompleteRecord(std::uint32_t index) {
  Record& r = records_[index];
  if (r.killed || r.completed) return;
  if (!r.started) {
    // Completing early skips the rest of the delay, but the start must still run to read the start
    // value.
    r.delayLeft = 0.0;
    if (!Start(index)) return;
  }
  const double full = r.fullDuration();
  if (std::isinf(full)) {
    // Endless: end the current cycle on the end value (the next forward one when going back).
    std::int64_t cycle = r.cycle;
    // For a Yoyo of 0.5 in backward cycle 1, the cycle becomes 2 and the time 1.5, the end of a
    // forward cycle.
    if (IsBackwards(r.loopType, cycle)) ++cycle;
    if (!GotoCycle(index, static_cast<double>(cycle + 1) * r.duration, cycle, r.duration)) return;
  } else if (!Goto(index, full)) {
    return;
  }
  Finish(index);
}

void TweenManager::KillRecord(std::uint32_t index, bool complete) {
  if (records_[index].killed) return;
  if (complete) CompleteRecord(index);
  // Still needed after completing: a tween with auto-kill off, or one restarted by its callback,
  // is alive at this point.
  MarkKilled(index);
}

// Only marks the record and its children, because a callback of the tween may be running right
// now. Contents stay until Compact. Children do not set dirty_, as they are released through their
// sequence.
void TweenManager::MarkKilled(std::uint32_t index) {
  Record& r = records_[index];
  if (r.killed) return;
  r.killed = true;
  ++r.generation;
  for (const SequenceItem& item : r.items) {
    if (item.child != kNoRecord) MarkKilled(item.child);
  }
  if (!r.nested) dirty_ = true;
}

void TweenManager::RestartRecord(std::uint32_t index) {
  Record& r = records_[index];
  r.completed = false;
  r.paused = false;
  r.delayLeft = r.delay;
  // A tween that has not started has written nothing, so there is no value to put back.
  if (!r.started) return;
  if (r.isSequence) {
    // Rewinds directly: AdvanceSequence would first play the current cycle to its end, running the
    // callbacks left in it.
    MoveSequence(index, 0.0);
    if (r.killed) return;
    r.cycle = 0;
    ResetCycle(index);
  } else if (!GotoCycle(index, 0.0, 0, 0.0)) {
    return;
  }
  // MoveSequence leaves elapsed alone, so it is cleared here; Step compares it with the full
  // duration to tell whether a callback restarted the tween.
  r.elapsed = 0.0;
}

// Drops the functions, and with them whatever they captured, then frees the children. The caller
// pushes this record's own index to free_.
void TweenManager::ReleaseContents(std::uint32_t index) {
  Record& r = records_[index];
  if (r.released) return;
  r.released = true;
  r.value = std::monostate{};
  r.getter = std::monostate{};
  r.onUpdate = nullptr;
  r.onComplete = nullptr;
  r.alive = nullptr;
  r.linked = false;
  r.hasOnUpdate = false;
  for (const SequenceItem& item : r.items) {
    if (item.child == kNoRecord) continue;
    ReleaseContents(item.child);
    free_.push_back(item.child);
  }
  r.items.clear();
  r.order.clear();
}

void TweenManager::Invoke(const TweenCallback& callback) {
  BusyScope busy(busy_);
  callback();
}

void TweenManager::InvokeSlot(std::uint32_t index, TweenCallback Record::*slot) {
  Record& r = records_[index];
  if (!(r.*slot)) return;
  // Moved out while it runs, so the callback may replace itself without destroying its own code.
  TweenCallback running = std::move(r.*slot);
  // A moved-from std::function is unspecified, so the slot is emptied explicitly. While it is
  // empty, a callback that triggers its own tween again does not recurse.
  r.*slot = nullptr;
  // The counter is needed because an empty slot is ambiguous: the callback may have cleared it on
  // purpose.
  const std::uint8_t edits = r.callbackEdits;
  Invoke(running);
  if (r.callbackEdits == edits && !r.released) r.*slot = std::move(running);
}

// When the manager is not idle, dirty_ stays set and a later call does the work. idle() must be
// false while user code runs, or a record could be released in the middle of its own callback.
void TweenManager::CompactIfIdle() {
  if (dirty_ && idle()) Compact();
}

// Filters top_ in place: kept never passes the reading position, and the survivors keep their
// stepping order.
void TweenManager::Compact() {
  std::size_t kept = 0;
  for (const std::uint32_t index : top_) {
    Record& r = records_[index];
    if (r.nested) continue;  // owned by its sequence from now on
    if (r.killed) {
      ReleaseContents(index);
      free_.push_back(index);
      continue;
    }
    top_[kept++] = index;
  }
  top_.resize(kept);
  dirty_ = false;
}

// A null target matches nothing, so tweens without a key are left alone. A tween already killed by
// another's completion callback is not counted.
int TweenManager::Kill(TweenTarget target, bool complete) {
  if (target == nullptr) return 0;
  int count = 0;
  // Tweens made by completion callbacks meanwhile are not part of this kill.
  const std::size_t listed = top_.size();
  for (std::size_t i = 0; i < listed; ++i) {
    const std::uint32_t index = top_[i];
    const Record& r = records_[index];
    if (r.killed || r.nested || r.target != target) continue;
    KillRecord(index, complete);
    ++count;
  }
  CompactIfIdle();
  return count;
}

// Takes in paused, waiting and completed but kept tweens; a sequence counts as one and brings its
// children down with it.
int TweenManager::KillAll(bool complete) {
  int count = 0;
  // Tweens made by completion callbacks meanwhile are not part of this kill.
  const std::size_t listed = top_.size();
  for (std::size_t i = 0; i < listed; ++i) {
    const std::uint32_t index = top_[i];
    const Record& r = records_[index];
    if (r.killed || r.nested) continue;
    KillRecord(index, complete);
    ++count;
  }
  CompactIfIdle();
  return count;
}

// Paused and waiting tweens count, but completed ones that were kept do not, whereas activeCount
// includes those.
bool TweenManager::IsTweening(TweenTarget target) const {
  if (target == nullptr) return false;
  return std::any_of(top_.begin(), top_.end(), [&](std::uint32_t index) {
    const Record& r = records_[index];
    return !r.killed && !r.nested && !r.completed && r.target == target;
  });
}

std::size_t TweenManager::activeCount() const {
  return static_cast<std::size_t>(std::count_if(top_.begin(), top_.end(), [&](std::uint32_t index) {
    const Record& r = records_[index];
    return !r.killed && !r.nested;
  }));
}

}  // namespace engine
