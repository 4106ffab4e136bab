// The market page with a full weapon tab and sale tab: 20 weapon offer banners and 20 sale pack
// cells, built from their templates under the interface root with the popup hub beside it.
// BM_OpenMarketPage builds the page, fills both tabs, opens the market on its weapon tab and runs
// the frame that shows it, with the templates already loaded (target: under 4 ms);
// BM_OpenMarketPageFrame runs one loop frame of the open page with the heap allocations of each
// frame counted (target: under 0.1 ms, "allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "shop/MarketUiJump.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketWeaponSalePage.h"
#include "ui/UiPages.h"

namespace {

constexpr int kOffers = 20;
constexpr float kFrame = 1.0f / 60.0f;

struct Market {
  engine::WidgetRoot* root = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> page, cell;
  const ZorvMarketSaleData* pack = nullptr;
};

// StartMarket: the interface, the popup hub and kOffers weapon offers (the table's, repeated);
// the page and cell templates loaded once, as a warm pool keeps them.
bool StartMarket(benchmark::State& state, Market& market) {
  bench::StartGameWorld();
  engine::Screen::SetResolution(640, 1136);
  market.root = engine::WidgetRoot::Create();
  market.root->gameObject()->AddComponent<engine::Panel>();
  UiPages::Load(UiPages::kCommonPopup, market.root->transform(), {0.0f, 0.0f, -200.0f});
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  std::vector<WeaponSaleData>& sales = data->GetAllMarketWeaponSaleData();
  if (sales.empty()) {
    state.SkipWithError("no weapon offers (build the content first)");
    return false;
  }
  for (std::size_t i = sales.size(); i < kOffers; ++i) {
    WeaponSaleData copy = sales[i % sales.size()];
    copy.SaleID += "_" + std::to_string(i);
    sales.push_back(copy);
  }
  sales.resize(kOffers);
  auto page = engine::Resources::LoadTemplate("UI/MarketUiContianer");
  auto cell = engine::Resources::LoadTemplate("UI/EN_CN/EN/Sale_Zombie");
  market.pack = data->FindMarketsaleByID("Zombie");
  if (!page || !cell || market.pack == nullptr) {
    state.SkipWithError("the market templates do not load (build the content first)");
    return false;
  }
  market.page = page.shared();
  market.cell = cell.shared();
  return true;
}

// OpenMarket: the page under the root, its sale tab filled with kOffers cells, opened on the
// weapon tab (which builds its banners).
engine::GameObject* OpenMarket(const Market& market) {
  engine::GameObject* made = market.page->Instantiate(market.root->transform());
  auto* jump = made->GetComponent<MarketUiJump>();
  engine::Transform* saleGrid = jump->SalePage->transform()->GetChild(0);
  for (int i = 0; i < kOffers; ++i) {
    auto* item = market.cell->Instantiate(saleGrid)->GetComponent<ZorvMarketSaleItem>();
    item->IniteSaleItem(*market.pack, false, nullptr, nullptr, false, true);
    item->transform()->SetLocalPosition({0.0f, -200.0f * static_cast<float>(i), 0.0f});
  }
  jump->ZorvMarketShow();
  jump->ShowWeaponSalePageList();
  return made;
}

void BM_OpenMarketPage(benchmark::State& state) {
  Market market;
  if (!StartMarket(state, market)) return;
  engine::Object::Destroy(OpenMarket(market));  // the first opening loads what the pool keeps
  engine::Loop::Run(2, kFrame);
  for (auto _ : state) {
    engine::GameObject* page = OpenMarket(market);
    engine::Loop::Step(kFrame);
    state.PauseTiming();
    engine::Object::Destroy(page);
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["banners"] = kOffers;
  state.counters["cells"] = kOffers;
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_OpenMarketPageFrame(benchmark::State& state) {
  Market market;
  if (!StartMarket(state, market)) return;
  engine::GameObject* page = OpenMarket(market);
  engine::Loop::Run(3, kFrame);
  // What the frame carries: the weapon tab's banners and the sale tab's cells.
  auto* jump = page->GetComponent<MarketUiJump>();
  state.counters["banners"] = jump->WeaponSalePage->transform()->GetChild(0)->GetChild(0)->childCount();
  int cells = 0;
  engine::Transform* saleGrid = jump->SalePage->transform()->GetChild(0);
  for (int i = 0; i < saleGrid->childCount(); ++i) cells += saleGrid->GetChild(i)->gameObject()->GetComponent<ZorvMarketSaleItem>() ? 1 : 0;
  state.counters["cells"] = cells;
  bench::FinishSaveWrites();
  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Step(kFrame);
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

}  // namespace

BENCHMARK(BM_OpenMarketPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMarketPageFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
