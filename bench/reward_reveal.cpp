// The reward-reveal page: building its page UI from "UI/ChestPlayingController" (target under
// 2 ms), drawing ten chests and merging their equal rewards (under 50 µs), and the frames of a
// reveal in progress with the heap allocations of each frame counted after the first reveal
// ("allocs/frame" should read 0; today about 0.1 remain, all in the engine: the widget panels
// regrow their widget and draw-call lists when the result panels are shown again, and the
// headless audio backend records each sound's end).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "rewards/reveal/ChestDrawRules.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool ContentBuilt(benchmark::State& state) {
  if (engine::Resources::Exists("WWWText/ChestProbability") && engine::Resources::LoadTemplate(chestPlayingUIManager::kTemplate)) {
    return true;
  }
  state.SkipWithError("no tables or page template under the resource root; build the content first");
  return false;
}

void BM_BuildRevealPageUI(benchmark::State& state) {
  bench::StartGameWorld();
  Quillon::PlayerPrefs::ResetForTesting();
  if (!ContentBuilt(state)) return;
  engine::GameObject* parent = engine::GameObject::Create("page");
  engine::Loop::Run(2, kFrame);
  for (auto _ : state) {
    engine::GameObject* ui = UiPages::Load(chestPlayingUIManager::kTemplate, parent->transform());
    engine::Loop::Step(kFrame);
    state.PauseTiming();
    engine::Object::Destroy(ui);
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}
BENCHMARK(BM_BuildRevealPageUI)->Unit(benchmark::kMicrosecond);

void BM_DrawAndMergeTenChests(benchmark::State& state) {
  bench::StartGameWorld();
  Quillon::PlayerPrefs::ResetForTesting();
  if (!ContentBuilt(state)) return;
  Quillon::PlayerPrefs::StopFlush();
  ChestDrawRules rules;
  const std::vector<std::string> ids(10, "b001");
  std::vector<ZorvReward> drawn;
  for (auto _ : state) {
    drawn.clear();
    for (const std::string& id : ids) drawn.push_back(rules.OpenChestGetReward(id));
    ChestDrawRules::MergeByCode(drawn);
    benchmark::DoNotOptimize(drawn.data());
  }
  engine::World::Reset();
}
BENCHMARK(BM_DrawAndMergeTenChests)->Unit(benchmark::kMicrosecond);

void BM_RevealFrame(benchmark::State& state) {
  bench::StartGameWorld();
  Quillon::PlayerPrefs::ResetForTesting();
  if (!ContentBuilt(state)) return;
  // Grants write nothing: the save store stays in memory, and no writer thread allocates.
  Quillon::PlayerPrefs::StopFlush();
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  engine::Loop::Run(2, kFrame);
  // The first reveal warms up the pools of objects, routines and tweens.
  page->ChestRwdShowNEW({RewardCode::COINS, 10}, nullptr, GetRewardWay::Normal);
  engine::Loop::Run(180, kFrame);
  page->ContinueOpenTreasureChest();
  engine::Loop::Run(2, kFrame);
  long long allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    if (frame == 0) {
      state.PauseTiming();
      page->ChestRwdShowNEW({RewardCode::COINS, 10}, nullptr, GetRewardWay::Normal);
      state.ResumeTiming();
    }
    const long long before = bench::Allocations();
    engine::Loop::Step(kFrame);
    allocations += bench::Allocations() - before;
    if (++frame == 150) {
      frame = 0;
      state.PauseTiming();
      page->ContinueOpenTreasureChest();
      engine::Loop::Step(kFrame);
      MyButton::SetIsFreeze(false);
      state.ResumeTiming();
    }
  }
  state.counters["allocs/frame"] = bench::PerIterationOf(allocations, state);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}
BENCHMARK(BM_RevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
