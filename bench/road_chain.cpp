// The endless road of a run: the stand-in runner at 30 units/s on the first level map (as a
// returning player: a fresh player's road is the first battle's, which ends), with the
// road chain, both pattern spawners and the object pool at work. After a warm-up of thirty
// simulated minutes (the pool has met the busiest stretch of the random level walk and made what
// it needs), reports simulated frames per second, heap allocations per frame (frames in which the
// pool still grew are booked apart, as warm-up) and the templates instantiated since the warm-up.
// The runner must run all along (the level's speed gates set her speed): the benchmark fails when
// she has died or stalled, since frames of a standing scene measure nothing.
#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "app/stages/StandInRunner.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RoadChain(benchmark::State& state) {
  bench::StartGameWorld();
  engine::SceneManager::RegisterScene("SC_Game", [] {});
  engine::SceneManager::LoadScene("SC_Game");
  StandInRunner::AsAReturningPlayer();
  StandInRunner run = StandInRunner::Build(StandInRunner::LoadLevels(), 30.0f);
  run.Start();
  constexpr int kWarmUpFrames = 30 * 60 * 60;
  engine::Loop::Run(kWarmUpFrames, kFrame);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const bool ranWarmUp = run.StillRunning(0.0f, kWarmUpFrames * kFrame);
  const float fromTravelled = run.Summary().travelled;

  bench::CountFrames(state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); });
  state.counters["units run"] = run.Summary().travelled;
  if (!ranWarmUp || !run.StillRunning(fromTravelled, static_cast<double>(state.iterations()) * kFrame)) {
    state.SkipWithError("the runner died or stalled: the frames counted a standing scene");
  }
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_RoadChain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
