// The seasonal shops: the summer exchange list of 40 rows and the nurse list of 30 rows laid out
// from a warm pool (each under 3 ms), HaveCanExchangeReward over 200 rows (under 20 µs), and ten
// summer chests opened with their one flush on a save store of 2,000 entries (under 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SummerMarketManager.h"
#include "seasonal/SummerServiceImpl.h"
#include "seasonal/ZorvNurseDuihuanPage.h"
#include "seasonal/ZorvNursePages.h"
#include "ui/UiPages.h"

namespace {

using Quillon::PlayerPrefs;

// Clears what an earlier benchmark in the same process left in the shared store; each benchmark
// here calls it after StartGameWorld and before it fills its own data.
void FreshSave() {
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"", ""});
  PlayerPrefs::StopFlush();
}

// The benchmarks need the concrete class, for ReadTables among others. The cast result is
// dereferenced at once, so the factory's summer service has to be a SummerServiceImpl.
SummerServiceImpl& Summer() {
  return *dynamic_cast<SummerServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService());
}

// Rows: `count` exchange rows none of which can be exchanged (their conditions are unowned).
std::string Rows(int count, bool conditions) {
  std::string text = "ID\tReward\tCount\tG\tg\tP\tp\tN\tn\tW\tw\tsort\tcond\n";
  for (int i = 0; i < count; ++i) {
    // Thirteen tab-separated fields in the header's order. For i = 5 the row is R5 with reward
    // e29_1, count 1, four ICE items at 5 each, sort 5, then the condition.
    text += "R" + std::to_string(i) + "\te29_" + std::to_string(i % 4) + "\t1\tICE_00\t5\tICE_01\t5\tICE_02\t5\tICE_03\t5\t" +
            std::to_string(i) + (conditions ? "\te30_0\n" : "\tnone\n");
  }
  return text;
}

void SummerListOfFortyFromAWarmPool(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  Summer().ReadTables(Rows(40, false), "");
  engine::GameObject* built = UiPages::Load(SummerMarketManager::kTemplate, nullptr);
  auto* window = built->GetComponent<SummerMarketManager>();
  window->ShowSummerMarket();
  window->GoDuiHuanPage();  // the pool of row widgets grows once
  for (auto _ : state) window->GoDuiHuanPage();
}
BENCHMARK(SummerListOfFortyFromAWarmPool)->Unit(benchmark::kMicrosecond);

void NurseListOfThirtyFromAWarmPool(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  std::vector<ZorvNurseDuiHuanItemInfo>& rows = ZorvNurseDuihuanPage::Rows();
  // A copy, not a reference: Rows() hands out the shared table itself, which grows below, and this
  // keeps both the source of the repeats and the state to put back.
  const std::vector<ZorvNurseDuiHuanItemInfo> shipped = rows;
  while (rows.size() < 30) {
    // Cycles through the shipped rows: with 12 of them, row 12 repeats row 0 and row 13 repeats
    // row 1, each with its own index as UnlockOrder.
    ZorvNurseDuiHuanItemInfo row = shipped[rows.size() % shipped.size()];
    row.UnlockOrder = static_cast<int>(rows.size());
    rows.push_back(row);
  }
  engine::GameObject* built = UiPages::Load(ZorvNursePageManager::kTemplate, nullptr);
  auto* window = built->GetComponent<ZorvNursePageManager>();
  window->Init();
  // One untimed refresh, so the loop finds the row widgets already made.
  window->MZorvNurseDuihuanPage->RefreshDuiHuanList();
  for (auto _ : state) window->MZorvNurseDuihuanPage->RefreshDuiHuanList();
  // Google Benchmark may call this function several times to settle its iteration count, so the
  // table has to go back to its shipped length.
  rows = shipped;
}
BENCHMARK(NurseListOfThirtyFromAWarmPool)->Unit(benchmark::kMicrosecond);

void HaveCanExchangeRewardOverTwoHundredRows(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  Summer().ReadTables(Rows(200, true), "");
  for (auto _ : state) benchmark::DoNotOptimize(Summer().HaveCanExchangeReward());
}
BENCHMARK(HaveCanExchangeRewardOverTwoHundredRows)->Unit(benchmark::kMicrosecond);

void TenChestsWithTheirFlushOnABigSave(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"", ""});
  for (int i = 0; i < 2000; ++i) PlayerPrefs::SetInt("bench_entry_" + std::to_string(i), i, false);
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  for (auto _ : state) {
    state.PauseTiming();
    // Stocked off the clock, so each iteration has ten chests to open.
    Summer().AddSummerMarketChestCount(10);
    state.ResumeTiming();
    benchmark::DoNotOptimize(SeasonalShopRules::OpenSummerChests(Summer(), 10, {}));
    state.PauseTiming();
    // Plays the reveal out untimed, so the next iteration starts with no page open. A turn is 180
    // frames (3 simulated seconds), one continue and one more frame; the guard ends it after 200
    // turns.
    for (int guard = 0; guard < 200 && page->pageUI() != nullptr; ++guard) {
      engine::Loop::Run(180, 1.0f / 60.0f);
      page->ContinueOpenTreasureChest();
      engine::Loop::Run(1, 1.0f / 60.0f);
    }
    state.ResumeTiming();
  }
}
BENCHMARK(TenChestsWithTheirFlushOnABigSave)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
