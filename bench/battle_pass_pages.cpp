// The battle-pass page: BM_OpenThePage builds the page with its 31-level table from its template
// and opens it on the level tab (7 recycled rows; target under 2 ms); BM_FillFrame runs one loop
// frame of the banner's experience fill (target: "allocs/frame" 0); BM_MissionTabSwitch turns the
// mission tab from the daily to the weekly list and back (target under 0.5 ms a switch).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "ui/UiPages.h"

namespace {

engine::Transform* Prepare() {
  bench::StartGameWorld();
  using Quillon::PlayerPrefs;
  PlayerPrefs::ResetForTesting();
  const std::filesystem::path file = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv-bench-battle-pass";
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{file.string(), file.string() + "-secure"});
  (void)PlayerPrefs::ReloadFromDisk(true);
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  if (RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter()) role->level = 6;
  BattlePassService::InstanceBattlePassService()->RefreshBattlePassServiceData();
  engine::Screen::SetResolution(640, 1136);
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  UiPages::Load(UiPages::kCommonPopup, root->transform(), {0.0f, 0.0f, -200.0f});
  engine::Loop::Run(1);
  return root->transform();
}

BattlePassPage_HomePage* OpenPage(engine::Transform* root) {
  engine::GameObject* built = UiPages::Load("UI/" + BattlePassService::InstanceBattlePassService()->BattlePassPageTemplateName(), root);
  auto* page = built != nullptr ? built->GetComponent<BattlePassPage_HomePage>() : nullptr;
  if (page != nullptr) page->ShowBattlePassPage(nullptr);
  return page;
}

void BM_OpenThePage(benchmark::State& state) {
  engine::Transform* root = Prepare();
  engine::Object::Destroy(OpenPage(root)->gameObject());  // the templates and atlases read once
  engine::Loop::Run(1);
  int rows = 0;
  for (auto _ : state) {
    BattlePassPage_HomePage* page = OpenPage(root);
    state.PauseTiming();
    rows = static_cast<int>(page->LevelPage->Rows().size());
    engine::Object::Destroy(page->gameObject());
    engine::Loop::Run(1);
    state.ResumeTiming();
  }
  state.counters["levels"] = static_cast<double>(BattlePassService::InstanceBattlePassService()->GetBattlePassLevelData().size());
  state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenThePage)->Unit(benchmark::kMillisecond);

void BM_FillFrame(benchmark::State& state) {
  engine::Transform* root = Prepare();
  BattlePassPage_HomePage* page = OpenPage(root);
  engine::Loop::Run(2);
  BattlePassBannerController* banner = page->BannerController.Get();
  bench::FinishSaveWrites();
  long long counted = 0;
  int frames = 0;
  for (auto _ : state) {
    // Each fill lasts 0.5 s; a new one starts off the timing (and off the count) when the last has ended.
    if (frames++ % 20 == 0) {
      state.PauseTiming();
      banner->LastExp = 0;
      banner->UpgradeExp();
      state.ResumeTiming();
    }
    const long long before = bench::Allocations();
    engine::Loop::Run(1);
    counted += bench::Allocations() - before;
  }
  state.counters["allocs/frame"] = state.iterations() > 0 ? static_cast<double>(counted) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_FillFrame)->Unit(benchmark::kMicrosecond);

void BM_MissionTabSwitch(benchmark::State& state) {
  engine::Transform* root = Prepare();
  BattlePassPage_HomePage* page = OpenPage(root);
  page->ShowMissionPage();
  engine::Loop::Run(2);
  BattlePassPage_Subpage_Mission* missions = page->MissionPage.Get();
  for (auto _ : state) {
    missions->ClickWeeklyBtn();
    missions->ClickDailyBtn();
  }
  state.counters["switches/iteration"] = 2;
  state.counters["rows"] = static_cast<double>(missions->Rows().size());
}
BENCHMARK(BM_MissionTabSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
