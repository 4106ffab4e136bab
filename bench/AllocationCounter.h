// AllocationCounter: replaces the global operator new of one benchmark program with one that
// counts, so that a benchmark can report heap allocations per step ("allocs/step" should read 0
// in steady state).
//
// Include it in exactly one source file of a program (replacement operators may not be inline).
// A run's object pool still grows now and then after its warm-up, when the random level walk
// reaches a new peak of objects on the road; CountSteps books the allocations of those steps
// apart, as warm-up, so that "allocs/step" reads the steady state and the growth stays visible.
//
// Example:
//   #include "bench/AllocationCounter.h"
//   const long long before = bench::Allocations();
//   for (auto _ : state) Step();
//   state.counters["allocs/step"] = bench::PerIteration(before, state);
//   bench::CountFrames(state, [] { Step(); }, [pool] { return pool->instantiateCount(); });
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>

// The replacement operators below pair malloc with free throughout; once they are inlined, g++
// sees free() meet an operator new and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {

inline std::atomic<long long> allocationCount{0};
// allocationHook: when set, called at every counted allocation (a benchmark that looks for where
// its allocations come from records the call stack there; the hook must not allocate).
inline std::atomic<void (*)()> allocationHook{nullptr};

inline long long Allocations() { return allocationCount.load(std::memory_order_relaxed); }

// PerIterationOf: a count per iteration of the benchmark loop.
inline benchmark::Counter PerIterationOf(long long count, const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(count) /
                            static_cast<double>(state.iterations() > 0 ? state.iterations() : 1));
}

// PerIteration: allocations since `before`, per iteration of the benchmark loop.
inline benchmark::Counter PerIteration(long long before, const benchmark::State& state) {
  return PerIterationOf(Allocations() - before, state);
}

// FramesPerSecond: the benchmark loop's iterations as a rate, one frame an iteration.
inline benchmark::Counter FramesPerSecond(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// StepAllocations: what CountSteps counted, in all steps and in the steps that grew.
struct StepAllocations {
  long long steady = 0;
  long long growth = 0;
};

// NoPreparation: the default of CountSteps' `prepare`.
struct NoPreparation {
  void operator()() const {}
};

// CountSteps: runs `step` once per iteration; a step after which `made()` (a count of objects
// made, such as the pool's instantiations) has risen counts as growth. `prepare` runs before
// each step, untimed and uncounted (such as restarting an input replay that has ended).
template <class Step, class Made, class Prepare = NoPreparation>
StepAllocations CountSteps(benchmark::State& state, Step step, Made made, Prepare prepare = {}) {
  StepAllocations counted;
  for (auto _ : state) {
    if constexpr (!std::is_same_v<Prepare, NoPreparation>) {
      state.PauseTiming();
      prepare();
      state.ResumeTiming();
    }
    const long long before = Allocations();
    const int madeBefore = made();
    step();
    (made() != madeBefore ? counted.growth : counted.steady) += Allocations() - before;
  }
  return counted;
}

// CountFrames: CountSteps over frames of a run, reported as "allocs/frame" (the steady frames),
// "pool growth allocs" (the frames that grew), "frames/s" and "made after warm-up" (how far
// `made()` rose while the benchmark ran).
template <class Step, class Made, class Prepare = NoPreparation>
void CountFrames(benchmark::State& state, Step step, Made made, Prepare prepare = {}) {
  const int madeAtWarmUp = made();
  const StepAllocations allocations = CountSteps(state, step, made, prepare);
  state.counters["allocs/frame"] = PerIterationOf(allocations.steady, state);
  state.counters["pool growth allocs"] = static_cast<double>(allocations.growth);
  state.counters["frames/s"] = FramesPerSecond(state);
  state.counters["made after warm-up"] = static_cast<double>(made() - madeAtWarmUp);
}

}  // namespace bench

void* operator new(std::size_t size) {
  bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void (*hook)() = bench::allocationHook.load(std::memory_order_relaxed)) hook();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
