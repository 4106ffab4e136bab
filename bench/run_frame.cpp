// A frame of a run: the run scene "SC_Game" as authored, the heroine running by herself on the
// first level map with her movement, lanes and road follower, the road chain, both pattern
// spawners and the object pool at work. After the start sequence and a warm-up of thirty
// simulated minutes (the pool has made what the level walk needs), reports simulated frames per
// second, heap allocations per frame (frames in which the pool still grew are booked apart, as
// warm-up) and the templates instantiated since the warm-up.
//
// BM_RunFrameWithInput: the same with the player at the controls: the recorded run's input is
// played over and over (lane changes, jumps, rolls, strikes and kills), after a warm-up of fifteen
// plays of it (thirty simulated minutes, as above); a replay that has ended is started again between frames, outside the count.
// Both report allocations per frame; both read 0 in steady state. The battle HUD is live in both
// (its score part shown, kills' pop-ups flying to it); "hud" reads 1 when it is.
#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "core/ObjectPool.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/parts/VwParts4BattleScore.h"
#include "engine/time/Loop.h"
#include "player/Player.h"
#include "run/RecordedRun.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double HudLive() {
  const VwCtrls4Battle* hud = VwCtrls4Battle::instance();
  return hud->partBattleScore && hud->partBattleScore->gameObject()->activeInHierarchy() ? 1.0 : 0.0;
}
// kWarmUpPlays: plays of the recorded input before the count (about two simulated minutes each).
constexpr int kWarmUpPlays = 15;

void BM_RunFrame(benchmark::State& state) {
  bench::StartGameWorld();
  engine::SceneFiles::Use();
  engine::SceneManager::LoadScene("SC_Game");
  engine::Loop::Run(30 * 60 * 60, kFrame);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const Player* heroine = Player::sharedPlayer();
  const float fromDist = heroine != nullptr ? heroine->totalDist : 0.0f;

  bench::CountFrames(state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); });
  heroine = Player::sharedPlayer();
  state.counters["units run"] = heroine != nullptr ? heroine->totalDist - fromDist : 0.0f;
  state.counters["hud"] = HudLive();
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

class Silence : public engine::AudioBackend {
 public:
  void OnEvent(engine::AudioEventKind, const engine::AudioVoice&, double) override {}
};

void BM_RunFrameWithInput(benchmark::State& state) {
  bench::StartGameWorld();
  const auto input = engine::Resources::root() / "input/FirstLevel.input";
  if (!RecordedRun::Begin()) {
    state.SkipWithError("the run scene holds no heroine");
    return;
  }
  // Sound goes to a backend that plays it nowhere, as a device would take it: the headless
  // default records every event, a tool of tests that grows with the run.
  engine::AudioSystem::Shared().SetBackend(std::make_unique<Silence>());
  // Between frames: the replay starts again when it has ended.
  const auto replay = [&input] {
    if (!engine::Input::IsReplaying()) (void)engine::Input::StartReplay(input);
  };
  for (int play = 0; play < kWarmUpPlays; ++play) {
    replay();
    while (engine::Input::IsReplaying()) engine::Loop::Step(kFrame);
  }
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const Player* heroine = Player::sharedPlayer();
  const float fromDist = heroine != nullptr ? heroine->totalDist : 0.0f;

  bench::CountFrames(
      state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); }, replay);
  heroine = Player::sharedPlayer();
  state.counters["units run"] = heroine != nullptr ? heroine->totalDist - fromDist : 0.0f;
  state.counters["alive"] = heroine != nullptr && heroine->isRealLive() ? 1.0 : 0.0;
  state.counters["hud"] = HudLive();
  engine::Input::StopReplay();
  engine::AudioSystem::Shared().SetBackend(nullptr);
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_RunFrameWithInput)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
