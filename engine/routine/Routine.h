// Stepwise routines: C++20 coroutines that the loop resumes frame by frame.
//
// A function returning `engine::Routine` may `co_await` one of the waits below. A behaviour
// starts it (`Behaviour::StartRoutine`); the routine runs at once up to its first wait, and the
// loop resumes it when the wait is over (see Loop.h for where in the frame). A routine belongs
// to its behaviour: it pauses while the behaviour is disabled or its object inactive (unless
// started detached), and it ends when the behaviour or its object is destroyed, or when it is
// stopped by handle, by name (every routine of that name on the behaviour) or all at once.
// Awaiting another Routine runs it as a nested step and continues when it has finished.
// Waits for the next frame, seconds or a condition are checked after Update, from the next
// frame on. Scaled waits follow Time::timeScale (and stand still at 0); real-time waits don't.
// An exception escaping a routine is logged and ends that routine.
//
// Example:
//   engine::Routine Door::OpenSlowly() {
//     co_await engine::WaitForSeconds(0.5f);            // scaled seconds
//     co_await Slide(2.0f);                             // a nested routine
//     co_await engine::WaitUntil([this] { return closedByPlayer_; });
//     co_await nullptr;                                 // one frame
//   }
//   StartRoutine("OpenSlowly", OpenSlowly());  ...  StopRoutine("OpenSlowly");
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;

namespace detail {

enum class RoutineWait : std::uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, While };

// Suspend: records what the routine running under `record` waits for.
void SuspendRoutine(std::uint32_t record, RoutineWait wait, double seconds,
                    const std::function<bool()>* condition);
// EnterNested / LeaveNested: the scheduler's view of which coroutine of a chain runs.
void EnterNested(std::uint32_t record, std::coroutine_handle<> child);
std::coroutine_handle<> LeaveNested(std::uint32_t record, std::coroutine_handle<> parent);
void FinishRoutine(std::uint32_t record);
void FailRoutine(std::uint32_t record);
// AllocateFrame / FreeFrame: coroutine frames come from free lists by size, so that a routine
// started for every blow allocates nothing once as many were alive at once before.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

}  // namespace detail

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> parent;
    std::uint32_t record = 0;

    static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeFrame(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        promise_type& promise = self.promise();
        if (promise.parent) return detail::LeaveNested(promise.record, promise.parent);
        detail::FinishRoutine(promise.record);
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // `co_await nullptr` waits one frame; everything else is awaited as it is.
    template <class Awaitable>
    Awaitable&& await_transform(Awaitable&& awaitable) {
      return std::forward<Awaitable>(awaitable);
    }
    struct NullWait {
      std::uint32_t record;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const {
        detail::SuspendRoutine(record, detail::RoutineWait::NextFrame, 0.0, nullptr);
      }
      void await_resume() const noexcept {}
    };
    NullWait await_transform(std::nullptr_t) { return {record}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
    promise_type& child = handle_.promise();
    child.parent = parent;
    child.record = parent.promise().record;
    detail::EnterNested(child.record, handle_);
    return handle_;
  }
  void await_resume() const noexcept {}

  // Release: hands the coroutine to the scheduler.
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

namespace detail {
// Every wait writes into the routine's record and suspends; the scheduler decides when to resume.
template <RoutineWait Kind>
struct TimedWait {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
    SuspendRoutine(self.promise().record, Kind, seconds, nullptr);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// WaitForSeconds: scaled seconds (Time::time).
struct WaitForSeconds : detail::TimedWait<detail::RoutineWait::Seconds> {
  explicit WaitForSeconds(double s) { seconds = s; }
};
// WaitForSecondsRealtime: unscaled seconds.
struct WaitForSecondsRealtime : detail::TimedWait<detail::RoutineWait::RealSeconds> {
  explicit WaitForSecondsRealtime(double s) { seconds = s; }
};
// NextFrame: one frame (the same as `co_await nullptr`).
struct NextFrame : detail::TimedWait<detail::RoutineWait::NextFrame> {};
// WaitForEndOfFrame: after LateUpdate of this frame (of the next when already past that point).
struct WaitForEndOfFrame : detail::TimedWait<detail::RoutineWait::EndOfFrame> {};
// WaitForFixedUpdate: after the next fixed step.
struct WaitForFixedUpdate : detail::TimedWait<detail::RoutineWait::FixedStep> {};

namespace detail {
// A condition is written in the co_await expression itself, so its closure is a temporary of
// that expression, and GCC 12 destroys such a closure twice (a shared_ptr captured by value loses
// one reference too many: its object is freed while the routine still uses it). A condition
// therefore owns nothing: it captures references, pointers and plain values only, and what it
// looks at lives in the routine's own locals. Destroying such a closure does nothing, however
// often the compiler does it; an owning one does not compile.
template <class Condition>
concept PlainCondition = std::is_trivially_destructible_v<std::remove_cvref_t<Condition>> &&
                         std::is_invocable_r_v<bool, std::remove_cvref_t<Condition>&>;

template <RoutineWait Kind>
struct ConditionWait {
  template <PlainCondition Condition>
  explicit ConditionWait(Condition&& condition) : condition_(std::forward<Condition>(condition)) {}
  // An owning condition (a captured shared_ptr, string or std::function): keep the state in a
  // local of the routine and capture it by reference.
  template <class Condition>
    requires(!PlainCondition<Condition>)
  explicit ConditionWait(Condition&&) = delete;
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
    SuspendRoutine(self.promise().record, Kind, 0.0, &condition_);
  }
  void await_resume() const noexcept {}

 private:
  // Lives in the awaiting frame for the whole wait; the scheduler reads it in place.
  std::function<bool()> condition_;
};
}  // namespace detail

// WaitUntil / WaitWhile: until the condition holds / while it holds; checked once per frame. The
// condition captures by reference or pointer (see PlainCondition):
//   const std::shared_ptr<WebRequest> request = Send();
//   co_await engine::WaitUntil([&request] { return request->IsDone(); });
struct WaitUntil : detail::ConditionWait<detail::RoutineWait::Until> {
  using ConditionWait::ConditionWait;
};
struct WaitWhile : detail::ConditionWait<detail::RoutineWait::While> {
  using ConditionWait::ConditionWait;
};

// RoutineHandle: names one started routine; a default handle names none.
struct RoutineHandle {
  std::uint32_t record = 0;
  std::uint32_t generation = 0;
  // IsRunning: the routine has neither finished nor been stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
};

// RoutineOptions: how StartRoutine runs it. A named routine can be stopped by name; a detached
// one keeps running while its behaviour is disabled or its object inactive.
struct RoutineOptions {
  std::string_view name;
  bool detached = false;
};

}  // namespace engine
