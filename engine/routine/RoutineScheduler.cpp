#include "engine/routine/RoutineScheduler.h"

#include <deque>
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

struct Record {
  std::coroutine_handle<Routine::promise_type> top;
  std::coroutine_handle<> current;
  Ref<Behaviour> owner;
  bool hasOwner = false;
  std::string name;
  std::uint32_t generation = 1;
  RoutineWait wait = RoutineWait::None;
  double deadline = 0.0;
  const std::function<bool()>* condition = nullptr;
  int frame = 0;
  std::uint64_t pass = 0;
  bool detached = false;
  bool live = false;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

struct Scheduler {
  // A deque keeps records in place while routines start others.
  std::deque<Record> records;
  // Live records in start order: the order routines resume in.
  std::vector<std::uint32_t> order;
  std::vector<std::uint32_t> free;
  std::uint64_t pass = 0;
  bool needsCompaction = false;

  Scheduler() { records.emplace_back(); }  // record 0 is never handed out
};

Scheduler& TheScheduler() {
  static Scheduler scheduler;
  return scheduler;
}

Record* Find(RoutineHandle handle) {
  auto& records = TheScheduler().records;
  if (handle.record == 0 || handle.record >= records.size()) return nullptr;
  Record& record = records[handle.record];
  return record.live && record.generation == handle.generation ? &record : nullptr;
}

// Free: ends the record's coroutine chain. Destroying the frames runs destructors of the
// routine's locals, which may start or stop routines: the record is dead before that starts.
void Free(std::uint32_t index) {
  Scheduler& scheduler = TheScheduler();
  Record& record = scheduler.records[index];
  if (!record.live) return;
  record.live = false;
  ++record.generation;
  if (Behaviour* owner = record.owner.Get()) --owner->routineCount;
  const auto top = std::exchange(record.top, {});
  record.current = {};
  record.condition = nullptr;
  record.owner.Reset();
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
  Record& record = scheduler.records[index];
  record.running = true;
  record.wait = RoutineWait::None;
  record.condition = nullptr;
  record.current.resume();
  record.running = false;
  if (record.finished || record.stopRequested) Free(index);
}

bool Paused(const Record& record) {
  if (record.detached || !record.hasOwner) return false;
  const Behaviour* owner = record.owner.Get();
  return owner == nullptr || !owner->isActiveAndEnabled();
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

}  // namespace

void SuspendRoutine(std::uint32_t index, RoutineWait wait, double seconds, const std::function<bool()>* condition) {
  Scheduler& scheduler = TheScheduler();
  Record& record = scheduler.records[index];
  record.wait = wait;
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
  }
  Record& record = scheduler.records[index];
  const std::uint32_t generation = record.generation;
  record = Record{};
  record.generation = generation;
  record.top = top;
  record.current = top;
  record.owner = owner;
  record.hasOwner = owner != nullptr;
  record.name = std::string(options.name);
  record.detached = options.detached;
  record.live = true;
  top.promise().record = index;
  if (owner != nullptr) ++owner->routineCount;
  scheduler.order.push_back(index);
  const RoutineHandle handle{index, generation};
  // The first step runs now, up to the routine's first wait.
  Resume(index);
  return handle;
}

void StopRoutine(RoutineHandle handle) {
  if (Find(handle) != nullptr) Stop(handle.record);
}

void StopRoutinesNamed(const Behaviour* owner, std::string_view name) {
  Scheduler& scheduler = TheScheduler();
  const std::vector<std::uint32_t> order = scheduler.order;  // stopping may start others
  for (std::uint32_t index : order) {
    const Record& record = scheduler.records[index];
    if (record.live && record.hasOwner && record.owner.Is(owner) && (name.empty() || record.name == name)) {
      Stop(index);
    }
  }
}

void StopRoutinesOf(Behaviour* owner) {
  if (owner->routineCount <= 0) return;
  StopRoutinesNamed(owner, {});
}

void ResumeRoutines(RoutineWake wake) {
  Scheduler& scheduler = TheScheduler();
  if (scheduler.order.empty()) return;
  const std::uint64_t pass = ++scheduler.pass;
  const double time = Time::timeAsDouble();
  const double realTime = Time::unscaledTimeAsDouble();
  const int frame = Time::frameCount();
  // Routines started during this pass are appended and wait for a later pass.
  const std::size_t count = scheduler.order.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = scheduler.order[i];
    Record& record = scheduler.records[index];
    if (!record.live || record.running || record.stopRequested || record.finished) continue;
    if (!Due(record, wake, time, realTime, frame, pass) || Paused(record)) continue;
    Resume(index);
  }
  Compact();
}

int RunningRoutineCount(const Behaviour* owner) {
  int count = 0;
  for (const Record& record : TheScheduler().records) {
    if (record.live && !record.finished && !record.stopRequested &&
        (owner == nullptr || record.owner.Is(owner))) {
      ++count;
    }
  }
  return count;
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
    Log::Error(std::string("Routine ended by an exception: ") + error.what());
  } catch (...) {
    Log::Error("Routine ended by an exception");
  }
  detail::FailRoutine(record);
}

}  // namespace engine
