// The market's sale tab with 30 function goods and 10 gift packs (the tables' rows, repeated).
// BM_BuildSaleTab builds the tab's list from warm templates (target: under 3 ms);
// BM_SaleTabCountdownFrame runs one frame of the free chest's countdown to the server midnight
// with the heap allocations counted (target: under 5 us, "allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/ScrollView.h"
#include "shop/ZorvMarketSale.h"

namespace {

constexpr int kGoods = 30;
constexpr int kPacks = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Grow: the goods and the "q002" sale packs, repeated up to their counts.
bool Grow(benchmark::State& state) {
  bench::StartGameWorld();
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  std::vector<ZorvMarketFunctionData>& goods = data->GetAllMarketFuctionData();
  std::vector<ZorvMarketSaleData>& sales = data->GetAllMarketSaleData();
  std::vector<ZorvMarketSaleData> packs;
  for (const ZorvMarketSaleData& row : sales) {
    if (row.inWhichPage == SaleInWhichPage::sale && row.costType == "q002") packs.push_back(row);
  }
  if (goods.empty() || packs.empty()) {
    state.SkipWithError("no goods or packs (build the content first)");
    return false;
  }
  for (std::size_t i = goods.size(); i < kGoods; ++i) {
    ZorvMarketFunctionData copy = goods.back();
    copy.realmoneytype = "COIN_GOODS_BENCH_" + std::to_string(i);
    goods.push_back(copy);
  }
  for (int i = 0; i < kPacks - static_cast<int>(packs.size()); ++i) {
    ZorvMarketSaleData copy = packs[static_cast<std::size_t>(i) % packs.size()];
    copy.SaleID += "_" + std::to_string(i);
    sales.push_back(copy);
  }
  return true;
}

ZorvMarketSale* Tab() {
  engine::GameObject* page = engine::GameObject::Create("SalePage");
  engine::GameObject* scroll = engine::GameObject::Create("Scroll");
  scroll->transform()->SetParent(page->transform(), false);
  scroll->AddComponent<engine::ScrollView>();
  engine::GameObject::Create("Grid")->transform()->SetParent(scroll->transform(), false);
  return page->AddComponent<ZorvMarketSale>();
}

void BM_BuildSaleTab(benchmark::State& state) {
  if (!Grow(state)) return;
  ZorvMarketSale* warm = Tab();
  warm->InitItem();  // the first build loads what the pool keeps
  engine::Object::Destroy(warm->gameObject());
  engine::Loop::Run(2, kFrame);
  int goods = 0;
  for (auto _ : state) {
    ZorvMarketSale* tab = Tab();
    tab->InitItem();
    state.PauseTiming();
    goods = static_cast<int>(tab->goodsitemsList.size());
    engine::Object::Destroy(tab->gameObject());
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["goods"] = goods;
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_SaleTabCountdownFrame(benchmark::State& state) {
  if (!Grow(state)) return;
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetCanGetFreeChestTimes(0);
  ZorvMarketSale* tab = Tab();
  tab->InitItem();
  engine::Loop::Run(40, kFrame);
  state.counters["counting"] = tab->isRunning ? 1 : 0;
  bench::FinishSaveWrites();
  const long long before = bench::Allocations();
  for (auto _ : state) {
    tab->next_time = 0.5f;  // every frame a countdown refresh
    tab->Update();
  }
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

}  // namespace

BENCHMARK(BM_BuildSaleTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaleTabCountdownFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
