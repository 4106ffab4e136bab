// 5,000 running float tweens stepped once per frame, with the heap allocations of each frame
// counted by a global operator new (the "allocs/frame" counter should read 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace {

std::atomic<long long> allocations{0};

// Kept out of line: inlined, g++ pairs the malloc with the sized delete's free and warns.
[[gnu::noinline]] void* CountedAlloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

void BM_StepRunningFloatTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::TweenManager tweens;
  std::vector<float> values(count, 0.0f);
  for (int i = 0; i < count; ++i) {
    float* v = &values[i];
    tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + i, 0.5f + (i % 7) * 0.1f)
        .SetEase(i % 2 == 0 ? engine::Ease::OutQuad : engine::Ease::OutBack)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);  // every tween starts (reads its getter) here

  const long long before = allocations.load();
  for (auto _ : state) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  const long long made = allocations.load() - before;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  state.counters["tweens"] = static_cast<double>(count);
}

}  // namespace

BENCHMARK(BM_StepRunningFloatTweens)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
