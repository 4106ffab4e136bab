// The market's coin tab with both sale banners, 3 daily diamond rows and 40 goods rows (the
// tables' rows, repeated). BM_BuildCoinTab builds the tab's list from warm templates (target:
// under 3 ms); BM_CoinTabCountdownFrame runs one frame of the daily row's countdown to the server
// midnight with the heap allocations counted (target: "allocs/frame" 0). BM_MysteryOffer builds a
// new mystery-shop offer and draws its eight goods on the page, the models from a warm pool
// (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UiPages.h"
#include "blindbox/ZorvMisteryShopPage.h"
#include "blindbox/ZorvMisteryShopService.h"
#include "shop/CurrencySalePopups.h"
#include "shop/ZorvMarketCoin.h"

namespace {

constexpr int kRows = 40;
constexpr int kDaily = 3;
constexpr float kFrame = 1.0f / 60.0f;

bool Grow(benchmark::State& state) {
  bench::StartGameWorld();
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  std::vector<ZorvMarketCoinData>& coins = data->GetAllMarketCoinData();
  const std::size_t gems = data->GetAllMarkeSaletDiamondData().size();
  std::vector<zorvmarketDaimondDaily>& daily = data->GetMarketDiamondDailyData();
  if (coins.empty() || daily.empty()) {
    state.SkipWithError("no coin or daily rows (build the content first)");
    return false;
  }
  for (std::size_t i = coins.size() + gems; i < kRows; ++i) {
    ZorvMarketCoinData copy = coins.back();
    copy.realmoneytype = std::string(ZorvMarketCoin::kCoinPrefix) + "BENCH_" + std::to_string(i);
    coins.push_back(copy);
  }
  while (daily.size() < kDaily) daily.push_back(daily.back());
  return true;
}

ZorvMarketCoin* Tab() {
  engine::GameObject* page = engine::GameObject::Create("CoinPage");
  engine::GameObject* scroll = engine::GameObject::Create("Scroll");
  scroll->transform()->SetParent(page->transform(), false);
  scroll->AddComponent<engine::ScrollView>();
  engine::GameObject::Create("Grid")->transform()->SetParent(scroll->transform(), false);
  return page->AddComponent<ZorvMarketCoin>();
}

void BM_BuildCoinTab(benchmark::State& state) {
  if (!Grow(state)) return;
  ZorvMarketCoin* warm = Tab();
  warm->InitItem();  // the first build loads what the pool keeps
  engine::Object::Destroy(warm->gameObject());
  engine::Loop::Run(2, kFrame);
  int rows = 0;
  int banners = 0;
  for (auto _ : state) {
    ZorvMarketCoin* tab = Tab();
    tab->InitItem();
    state.PauseTiming();
    rows = static_cast<int>(tab->goodsitemsList.size() + tab->zorvmarketDaimondDailyList.size());
    banners = (tab->CoinSale ? 1 : 0) + (tab->GemSale ? 1 : 0);
    engine::Object::Destroy(tab->gameObject());
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  state.counters["banners"] = banners;
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_CoinTabCountdownFrame(benchmark::State& state) {
  if (!Grow(state)) return;
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetCanGetDailyDiamondTimes(0);
  ZorvMarketCoin* tab = Tab();
  tab->InitItem();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetCanGetDailyDiamondTimes(0);
  tab->SetDiamondDailyButton();
  engine::Loop::Run(40, kFrame);
  state.counters["counting"] = tab->isDiamondDailyrunning ? 1 : 0;
  bench::FinishSaveWrites();
  const long long before = bench::Allocations();
  for (auto _ : state) {
    tab->DiamondDailnext_time = 0.5f;  // every frame a countdown refresh
    tab->Update();
  }
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_MysteryOffer(benchmark::State& state) {
  bench::StartGameWorld();
  engine::GameObject* built = UiPages::Load(ZorvMisteryShopUicontroller::kTemplate, nullptr);
  auto* page = built != nullptr ? built->GetComponent<ZorvMisteryShopUicontroller>() : nullptr;
  if (page == nullptr) {
    state.SkipWithError("no mystery shop page (build the content first)");
    return;
  }
  ZorvMisteryShopService& shop = ZorvMisteryShopService::Shared();
  page->ShowMisteryShop();  // the first drawing fills the pool with the offer's models
  for (int warm = 0; warm < 4; ++warm) {
    shop.ManuralRefresh();
    page->RefreshGoodsList();
  }
  for (auto _ : state) {
    shop.ManuralRefresh();
    page->RefreshGoodsList();
  }
  page->HideMisteryShop();
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

}  // namespace

BENCHMARK(BM_BuildCoinTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoinTabCountdownFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MysteryOffer)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
