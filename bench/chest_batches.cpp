// The seasonal market with a large save store: 2,000 entries besides the market's own.
// BM_TenChestCounters writes the counters of ten chests opened at once (3 paid, 7 normal, the
// opened count) as the chest tab does, held for one save write (target: under 5 ms);
// BM_SeasonWindowWith40Rows builds the season window with 40 exchange rows from its template,
// the templates already loaded (target: under 3 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "shop/SeasonMarketData.h"
#include "shop/season/Market_Panel_Manager.h"
#include "shop/season/Market_Panel_Redeem.h"

namespace {

using Quillon::PlayerPrefs;
constexpr int kEntries = 2000;
constexpr int kRows = 40;
constexpr float kFrame = 1.0f / 60.0f;

// FortyRows: the asset's market with its exchange rows repeated to kRows.
class FortyRows : public SeasonMarketData {
 public:
  const std::vector<Tavori::Market::MarketRedeemData>& GetMarketDuiHuanDatas() override {
    if (rows_.empty()) {
      const auto& base = SeasonMarketData::GetMarketDuiHuanDatas();
      for (int i = 0; i < kRows && !base.empty(); ++i) {
        Tavori::Market::MarketRedeemData row = base[static_cast<std::size_t>(i) % base.size()];
        row.ID += "_" + std::to_string(i);
        rows_.push_back(row);
      }
    }
    return rows_;
  }

 private:
  std::vector<Tavori::Market::MarketRedeemData> rows_;
};

// StartMarket: the game world, a save store of kEntries entries in a scratch folder, a level-5
// player, and (with `fortyRows`) the market of FortyRows.
Market_Data* StartMarket(bool fortyRows) {
  bench::StartGameWorld();
  engine::Screen::SetResolution(640, 1136);
  const std::filesystem::path folder = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv-bench-chest-batches";
  std::filesystem::create_directories(folder);
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder / "prefs").string(), (folder / "prefs-secure").string()});
  (void)PlayerPrefs::SetSerializedInput("");
  for (int i = 0; i < kEntries; ++i) PlayerPrefs::SetInt("BENCH_ENTRY_" + std::to_string(i), i, false);
  if (fortyRows) {
    std::optional<ZorvServiceCreators> creators = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    creators->marketData = ServiceCreator<Market_Data>{[] {
                                                         auto market = std::make_unique<FortyRows>();
                                                         if (auto asset = engine::Resources::LoadText(SeasonMarketData::kAssetPath)) {
                                                           market->ApplyJson(asset->text());
                                                         }
                                                         return std::unique_ptr<Market_Data>(std::move(market));
                                                       },
                                                       nullptr};
    ZorvServiceFactory::SetServiceCreators(creators);
  }
  ZorvServiceFactory::DestoryServiceFactory();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetZorvRoleService()->GetDefaultCharacter()->level = Market_Data::LimitLevel;
  Market_Data* market = factory->MarketData();
  (void)market->GetShopEndTime();
  return market;
}

void Finish() {
  bench::FinishSaveWrites();
  PlayerPrefs::SetFilePaths(std::nullopt);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_TenChestCounters(benchmark::State& state) {
  Market_Data* market = StartMarket(false);
  for (auto _ : state) {
    state.PauseTiming();
    market->AddMarketRMBChestCount(3 - market->GetMarketRMBChestCount());
    market->AddMarketChestCount(8 - market->Get_MarketChestCount());
    bench::FinishSaveWrites();
    state.ResumeTiming();
    market->HoldSaves(true);
    market->AddMarketRMBChestCount(-3);
    market->AddMarketChestCount(-7);
    market->AddMarketOpenAllChestCount(10);
    market->HoldSaves(false);
  }
  state.counters["entries"] = kEntries;
  Finish();
}

void BM_SeasonWindowWith40Rows(benchmark::State& state) {
  StartMarket(true);
  if (Market_Panel_Manager* first = Market_Panel_Manager::ShowHolidayMarket(nullptr)) {
    engine::Object::Destroy(first->gameObject());  // the first opening loads the templates
  } else {
    state.SkipWithError("the season window does not open (build the content first)");
    return;
  }
  engine::Loop::Run(2, kFrame);
  int rows = 0;
  for (auto _ : state) {
    Market_Panel_Manager* window = Market_Panel_Manager::ShowHolidayMarket(nullptr);
    state.PauseTiming();
    rows = static_cast<int>(window->REDEEM->list_Redeem_item.size());
    engine::Object::Destroy(window->gameObject());
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  Finish();
}

}  // namespace

BENCHMARK(BM_TenChestCounters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeasonWindowWith40Rows)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
