// 5,000 running float tweens stepped once per frame, with the heap allocations of each frame
// counted by the allocation counter (the "allocs/frame" counter should read 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/tween/TweenManager.h"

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

  const long long before = bench::Allocations();
  for (auto _ : state) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  const long long made = bench::Allocations() - before;
  state.counters["allocs/frame"] = bench::PerIterationOf(made, state);
  state.counters["tweens"] = static_cast<double>(count);
}

}  // namespace

BENCHMARK(BM_StepRunningFloatTweens)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
