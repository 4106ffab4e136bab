#include "engine/routine/RoutineScheduler.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "engine/time/Time.h"

namespace engine {
namespace detail {
namespace {

// Sums of doubles drift by a few ulps; a deadline this close counts as reached.
constexpr double kTolerance = 1e-9;

// One started routine. Kept small: every pass walks all of them.
struct Record {
  std::coroutine_handle<Routine::promise_type> top;
  std::coroutine_handle<> current;
  // owner: raw, because a behaviour's routines are always stopped before it is freed (and a
  // running one forgets its owner then, see StopRoutinesOf).
  Behaviour* owner = nullptr;
  const std::function<bool()>* condition = nullptr;
  double deadline = 0.0;
  std::uint64_t pass = 0;
  int frame = 0;
  std::uint32_t generation = 1;
  RoutineWait wait = RoutineWait::None;
  bool detached = false;
  bool live = false;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

struct Scheduler {
  // Indexed by record; names apart, so that the walk over records stays in cache.
  std::vector<Record> records;
  std::vector<std::string> names;
  // Live records in start order: the order routines resume in.
  std::vector<std::uint32_t> order;
  std::vector<std::uint32_t> free;
  // stopScratch: StopRoutinesNamed's copies of `order`, one after the other while they nest.
  std::vector<std::uint32_t> stopScratch;
  // How many records wait for each kind, so that passes nobody waits for are skipped.
  std::array<int, 8> waiting{};
  std::uint64_t pass = 0;
  bool needsCompaction = false;

  // Record 0 is never handed out. Records are made up front, each with room for a routine's
  // name, more than a busy run keeps alive at once: a routine started mid-run takes one from the
  // free list without allocating. A later peak beyond them still grows the lists.
  static constexpr std::uint32_t kRecordsMade = 1024;
  static constexpr std::size_t kNameRoom = 40;
  Scheduler() : records(kRecordsMade + 1), names(kRecordsMade + 1) {
    order.reserve(records.size());
    free.reserve(records.size());
    stopScratch.reserve(records.size());
    for (std::string& name : names) name.reserve(kNameRoom);
    // Handed out lowest first.
    for (std::uint32_t index = kRecordsMade; index >= 1; --index) free.push_back(index);
  }
};

Scheduler& TheScheduler() {
  static Scheduler scheduler;
  return scheduler;
}

void SetWait(Scheduler& scheduler, Record& record, RoutineWait wait) {
  if (record.wait != RoutineWait::None) --scheduler.waiting[static_cast<std::size_t>(record.wait)];
  record.wait = wait;
  if (wait != RoutineWait::None) ++scheduler.waiting[static_cast<std::size_t>(wait)];
}

Record* Find(RoutineHandle handle) {
  auto& records = TheScheduler().records;
  if (handle.record == 0 || handle.record >= records.size()) return nullptr;
  Record& record = records[handle.record];
  return record.live && record.generation == handle.generation ? &record : nullptr;
}

// Free: ends the record's coroutine chain. Destroying the frames runs destructors of the
// routine's locals, which may start or stop routines: the record is dead before that starts,
// and nothing here touches it afterwards.
void Free(std::uint32_t index) {
  Scheduler& scheduler = TheScheduler();
  Record& record = scheduler.records[index];
  if (!record.live) return;
  record.live = false;
  ++record.generation;
  SetWait(scheduler, record, RoutineWait::None);
  if (record.owner != nullptr) --record.owner->routineCount;
  record.owner = nullptr;
  record.condition = nullptr;
  record.current = {};
  const auto top = std::exchange(record.top, {});
  scheduler.needsCompaction = true;
  if (top) top.destroy();
}

void Stop(std::uint32_t index) {
  Record& record = TheScheduler().records[index];
  if (!record.live) return;
  if (record.running) {
    record.stopRequested = true;  // freed once it suspends; its frame is on the stack now
    return;
  }
  Free(index);
}

// Compact: drops dead records from the order; only between passes, so that no pass walks a
// reused record.
void Compact() {
  Scheduler& scheduler = TheScheduler();
  if (!scheduler.needsCompaction) return;
  std::erase_if(scheduler.order, [&](std::uint32_t index) {
    if (scheduler.records[index].live) return false;
    scheduler.free.push_back(index);
    return true;
  });
  scheduler.needsCompaction = false;
}

void Resume(std::uint32_t index) {
  Scheduler& scheduler = TheScheduler();
  {
    Record& record = scheduler.records[index];
    record.running = true;
    SetWait(scheduler, record, RoutineWait::None);
    record.condition = nullptr;
    record.current.resume();
  }
  // The routine may have started others, which can move the records: look it up again.
  Record& record = scheduler.records[index];
  record.running = false;
  if (record.finished || record.stopRequested) Free(index);
}

bool Paused(const Record& record) {
  return !record.detached && record.owner != nullptr && !record.owner->isActiveAndEnabled();
}

bool Due(const Record& record, RoutineWake wake, double time, double realTime, int frame, std::uint64_t pass) {
  switch (wake) {
    case RoutineWake::FixedStep:
      return record.wait == RoutineWait::FixedStep && record.pass < pass;
    case RoutineWake::EndOfFrame:
      return record.wait == RoutineWait::EndOfFrame && record.pass < pass;
    case RoutineWake::AfterUpdate:
      if (record.frame >= frame) return false;
      switch (record.wait) {
        case RoutineWait::NextFrame: return true;
        case RoutineWait::Seconds: return time + kTolerance >= record.deadline;
        case RoutineWait::RealSeconds: return realTime + kTolerance >= record.deadline;
        case RoutineWait::Until: return record.condition == nullptr || (*record.condition)();
        case RoutineWait::While: return record.condition == nullptr || !(*record.condition)();
        default: return false;
      }
  }
  return false;
}

bool AnyWaitingFor(const Scheduler& scheduler, RoutineWake wake) {
  auto count = [&](RoutineWait wait) { return scheduler.waiting[static_cast<std::size_t>(wait)]; };
  switch (wake) {
    case RoutineWake::FixedStep: return count(RoutineWait::FixedStep) > 0;
    case RoutineWake::EndOfFrame: return count(RoutineWait::EndOfFrame) > 0;
    case RoutineWake::AfterUpdate:
      return count(RoutineWait::NextFrame) + count(RoutineWait::Seconds) + count(RoutineWait::RealSeconds) +
                 count(RoutineWait::Until) + count(RoutineWait::While) >
             0;
  }
  return false;
}

}  // namespace

void SuspendRoutine(std::uint32_t index, RoutineWait wait, double seconds, const std::function<bool()>* condition) {
  Scheduler& scheduler = TheScheduler();
  Record& record = scheduler.records[index];
  SetWait(scheduler, record, wait);
  record.condition = condition;
  record.frame = Time::frameCount();
  record.pass = scheduler.pass;
  if (wait == RoutineWait::Seconds) record.deadline = Time::timeAsDouble() + seconds;
  if (wait == RoutineWait::RealSeconds) record.deadline = Time::unscaledTimeAsDouble() + seconds;
}

void EnterNested(std::uint32_t index, std::coroutine_handle<> child) { TheScheduler().records[index].current = child; }

std::coroutine_handle<> LeaveNested(std::uint32_t index, std::coroutine_handle<> parent) {
  Record& record = TheScheduler().records[index];
  if (record.stopRequested) return std::noop_coroutine();
  record.current = parent;
  return parent;
}

void FinishRoutine(std::uint32_t index) { TheScheduler().records[index].finished = true; }

void FailRoutine(std::uint32_t index) { TheScheduler().records[index].stopRequested = true; }

RoutineHandle StartRoutine(Behaviour* owner, Routine routine, RoutineOptions options) {
  auto top = routine.Release();
  if (!top) return {};
  if (owner != nullptr && !options.detached &&
      (owner->gameObject() == nullptr || !owner->gameObject()->activeInHierarchy())) {
    Log::Warning("Routine '" + std::string(options.name) + "' could not start: '" + owner->name() + "' is inactive",
                 owner);
    top.destroy();
    return {};
  }
  Scheduler& scheduler = TheScheduler();
  std::uint32_t index;
  if (!scheduler.free.empty()) {
    index = scheduler.free.back();
    scheduler.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(scheduler.records.size());
    scheduler.records.emplace_back();
    scheduler.names.emplace_back();
    // Every record may end up on the free list: sizing it with the records keeps the compaction
    // between passes from allocating when a new peak of routines ends.
    scheduler.free.reserve(scheduler.records.capacity());
  }
  Record& record = scheduler.records[index];
  const std::uint32_t generation = record.generation;
  record = Record{};
  record.generation = generation;
  record.top = top;
  record.current = top;
  record.owner = owner;
  record.detached = options.detached;
  record.live = true;
  scheduler.names[index].assign(options.name);  // keeps the slot's storage
  top.promise().record = index;
  if (owner != nullptr) ++owner->routineCount;
  scheduler.order.push_back(index);
  const RoutineHandle handle{index, generation};
  // The first step runs now, up to the routine's first wait.
  Resume(index);
  return handle;
}

void StopRoutine(const Behaviour* owner, RoutineHandle handle) {
  const Record* record = Find(handle);
  if (record != nullptr && record->owner == owner) Stop(handle.record);
}

void StopRoutinesNamed(const Behaviour* owner, std::string_view name) {
  if (owner == nullptr || owner->routineCount <= 0) return;
  Scheduler& scheduler = TheScheduler();
  // Stopping may start others (and stop more, through here again): the walk goes over the order
  // as it was, kept at the end of a scratch list that nested walks only add to and cut back.
  std::vector<std::uint32_t>& scratch = scheduler.stopScratch;
  const std::size_t from = scratch.size();
  scratch.insert(scratch.end(), scheduler.order.begin(), scheduler.order.end());
  const std::size_t to = scratch.size();
  for (std::size_t at = from; at < to; ++at) {
    const std::uint32_t index = scratch[at];
    const Record& record = scheduler.records[index];
    if (record.live && record.owner == owner && (name.empty() || scheduler.names[index] == name)) Stop(index);
  }
  scratch.resize(from);
}

void StopRoutinesOf(Behaviour* owner) {
  StopRoutinesNamed(owner, {});
  if (owner->routineCount <= 0) return;
  // Left: routines running right now (the owner is destroyed from inside one). They end when
  // they next suspend; the owner is freed before that, so they must forget it now.
  for (Record& record : TheScheduler().records) {
    if (record.live && record.owner == owner) {
      record.owner = nullptr;
      --owner->routineCount;
    }
  }
}

void ResumeRoutines(RoutineWake wake) {
  Scheduler& scheduler = TheScheduler();
  if (!AnyWaitingFor(scheduler, wake)) return;
  const std::uint64_t pass = ++scheduler.pass;
  const double time = Time::timeAsDouble();
  const double realTime = Time::unscaledTimeAsDouble();
  const int frame = Time::frameCount();
  // Routines started during this pass are appended and wait for a later pass.
  const std::size_t count = scheduler.order.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = scheduler.order[i];
    const Record& record = scheduler.records[index];
    if (!record.live || record.running || record.stopRequested || record.finished) continue;
    if (!Due(record, wake, time, realTime, frame, pass) || Paused(record)) continue;
    Resume(index);
  }
  Compact();
}

namespace {

// Frames are kept by size class of 64 bytes, up to 4 KiB; a freed frame waits, linked through
// its own first bytes, for the next routine of its class. Kept frames are never given back: they
// are as many as were once alive at the same time.
constexpr std::size_t kFrameClassBytes = 64;
constexpr std::size_t kFrameClasses = 64;
struct KeptFrame {
  KeptFrame* next;
};
thread_local std::array<KeptFrame*, kFrameClasses> keptFrames{};

std::size_t FrameClassOf(std::size_t size) { return (size + kFrameClassBytes - 1) / kFrameClassBytes; }

// Frames made ahead, when a thread first asks for one: more of each small class than a busy run
// keeps waiting at once (effects handed back after a delay, monsters' colliders shown again and
// lifted into their volumes, over 32 of one class in the recorded run), and a few of the larger
// ones (the kill's screen effect), so that the first run's new peaks come from the kept frames
// too (about 200 KiB).
constexpr std::size_t kSmallClasses = 8;        // up to 512 bytes
constexpr std::size_t kMediumClasses = 16;      // up to 1 KiB
constexpr std::size_t kLargeClasses = 24;       // up to 1.5 KiB
constexpr int kSmallFramesAhead = 48;
constexpr int kMediumFramesAhead = 8;
constexpr int kLargeFramesAhead = 4;
thread_local bool framesMadeAhead = false;

void FreeKept(void* frame, std::size_t frameClass) {
  auto* kept = static_cast<KeptFrame*>(frame);
  kept->next = keptFrames[frameClass];
  keptFrames[frameClass] = kept;
}

void MakeFramesAhead() {
  framesMadeAhead = true;
  for (std::size_t frameClass = 1; frameClass <= kLargeClasses; ++frameClass) {
    const int count = frameClass <= kSmallClasses    ? kSmallFramesAhead
                      : frameClass <= kMediumClasses ? kMediumFramesAhead
                                                     : kLargeFramesAhead;
    for (int i = 0; i < count; ++i) FreeKept(::operator new(frameClass * kFrameClassBytes), frameClass);
  }
}

}  // namespace

void* AllocateFrame(std::size_t size) {
  if (!framesMadeAhead) MakeFramesAhead();
  const std::size_t frameClass = FrameClassOf(size);
  if (frameClass >= kFrameClasses) return ::operator new(size);
  if (KeptFrame* kept = keptFrames[frameClass]) {
    keptFrames[frameClass] = kept->next;
    return kept;
  }
  return ::operator new(frameClass * kFrameClassBytes);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
  const std::size_t frameClass = FrameClassOf(size);
  if (frameClass >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  FreeKept(frame, frameClass);
}

void ResetRoutines() {
  Scheduler& scheduler = TheScheduler();
  for (std::uint32_t index : std::vector<std::uint32_t>(scheduler.order)) Free(index);
  Compact();
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  const detail::Record* record = detail::Find(*this);
  return record != nullptr && !record->finished && !record->stopRequested;
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Exception(std::string("Routine ended by an exception: ") + error.what());
  } catch (...) {
    Log::Exception("Routine ended by an exception");
  }
  detail::FailRoutine(record);
}

}  // namespace engine
