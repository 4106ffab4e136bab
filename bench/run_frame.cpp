// A frame of a run: the run scene "SC_Game" as authored, the heroine running by herself on the
// first level map with her movement, lanes and road follower, the road chain, both pattern
// spawners and the object pool at work. After the start sequence and a warm-up of thirty
// simulated minutes (the pool has made what the level walk needs), reports simulated frames per
// second, heap allocations per frame (frames in which the pool still grew are booked apart, as
// warm-up) and the templates instantiated since the warm-up.
#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "player/Player.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RunFrame(benchmark::State& state) {
  RegisterAllComponents();
  engine::World::Reset();
  ComposeGameServices();
  // The spawner's hand-over lines would flood the report.
  engine::Log::SetStderrEnabled(false);
  engine::SceneFiles::Use();
  engine::SceneManager::LoadScene("SC_Game");
  engine::Loop::Run(30 * 60 * 60, kFrame);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const Player* heroine = Player::sharedPlayer();
  const float fromDist = heroine != nullptr ? heroine->totalDist : 0.0f;

  bench::CountFrames(state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); });
  heroine = Player::sharedPlayer();
  state.counters["units run"] = heroine != nullptr ? heroine->totalDist - fromDist : 0.0f;
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
