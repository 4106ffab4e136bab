// The role page with 150 hairs and 40 skins: BM_BuildTheRolePage opens the page on
// "ZorvRoleUIShow" (the model from a warm pool, both hair views, the skin list and the mouth
// list; target under 3 ms); BM_SwitchTheCharacter shows another character and back (model, hair
// lists and info panel); BM_RefreshTheSkinList builds the skin list again as the page does on
// each data build; BM_RolePageFrame runs one loop frame of the open page with the hair red point,
// nine hair trials counting down and a held touch on a skin cell (target under 20 µs,
// "allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/cipher/StreamHelper.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/TableKey.h"
#include "engine/date/DateTime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/role/HairPage.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RoleUiController.h"
#include "outfits/role/RoleUiManager.h"
#include "ui/UiPages.h"

namespace {

constexpr int kHairs = 150;
constexpr int kSkins = 40;
constexpr int kTrials = 9;

void Put(std::string_view name, const std::string& plain) {
  const auto sealed = Core::Kernel::StreamHelper::Encrypt(plain, TableKey::Text());
  AssetBundelPool::Instance().AddTxtFileWithName(name, sealed.text.value_or(""));
}

std::string Two(int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); }
std::string HairId(int h) { return h == 0 ? "h00_0" : "h" + Two(1 + h % 90) + "_" + std::to_string(h / 90 + 1); }

// Tables: 150 hairs of c000 (the default, level hairs, sales and events), 40 skins of c000 with
// two mouths each.
void PutTables() {
  std::string hairs = "header\n";
  char row[256];
  for (int h = 0; h < kHairs; ++h) {
    const int way = h == 0 ? 0 : (h % 3 == 0 ? 16 : h % 3 == 1 ? 0 : 4);
    std::snprintf(row, sizeof row, "%s\ti\tc00_%s\t%d\t%d\t3\t-1\tTrue\tNOTYPE\t0\t5\n", HairId(h).c_str(), HairId(h).c_str(), way,
                  h == 0 ? 0 : 2 + h % 20);
    hairs += row;
  }
  Put("HairDataNeiGou", hairs);
  std::string skins = "id\tcharacterId\ttextrueID\tobtain\tcostType\tcostVal\tskinIcon\teyes\n";
  std::string mouths = "skinId\tmouthId\tcostType\tprice\n";
  const char* ways[] = {"leijiad", "levelmode", "goldcitymode", "NewTask", RewardCode::COINS};
  for (int s = 0; s < kSkins; ++s) {
    std::snprintf(row, sizeof row, "k%03d\tc000\tc00_body_%03d\t%d\t%s\t%d.0\tBody_00%d\teyesball0\n", s, s, s == 0 ? -1 : 0,
                  s == 0 ? RewardCode::COINS : ways[s % 5], 1 + s % 9, 1 + s % 5);
    skins += row;
    std::snprintf(row, sizeof row, "k%03d\tzui_01\t-1\t0\nk%03d\tzui_%02d\twatchad\t3\n", s, s, 2 + s % 20);
    mouths += row;
  }
  skins += "k100\tc001\tc01_body_000\t-1\tq000\t0.0\tBody_001\teyesball0\n";
  mouths += "k100\tzui_01\t-1\t0\n";
  Put("skincfg", skins);
  Put("MouthData_vessra", mouths);
}

RoleUiController* Prepare() {
  bench::StartGameWorld();
  using Quillon::PlayerPrefs;
  PlayerPrefs::ResetForTesting();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zorv-bench-role-page";
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{file.string(), file.string() + "-secure"});
  PutTables();
  DBSkinOpt::DoClear();
  LocDBSkin::ResetMouthsForTesting();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // Nine hairs on trial for a day: nine cells count down.
  const std::int64_t end = (engine::DateTime::now() + engine::TimeSpan::FromDays(1)).ticks();
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string id = HairId(3 * trial + 2);
    factory->GetHairService()->SetHairIsTry(true, id);
    factory->GetGameStatisticsService()->SetTryClothTime(id, end);
  }
  engine::Screen::SetResolution(640, 1136);
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  UiPages::Load(UiPages::kCommonPopup, root->transform(), {0.0f, 0.0f, -200.0f});
  engine::GameObject* host = engine::GameObject::Create("RoleUi");
  host->transform()->SetParent(root->transform(), false);
  auto* controller = host->AddComponent<RoleUiController>();
  engine::Loop::Run(1);
  // Warm the pool: the first opening makes the model and every cell's resources.
  for (int warm = 0; warm < 2; ++warm) {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
    engine::Loop::Run(30);
  }
  return controller;
}

void Counters(benchmark::State& state, RoleUiController* controller) {
  RoleUiManager* page = controller->page();
  state.counters["hairs"] = static_cast<double>(ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService()->GetAllHair().size());
  state.counters["skins"] = page != nullptr ? static_cast<double>(page->skinscrolllManger->dicSkinItems.size()) : 0.0;
}

void BM_BuildTheRolePage(benchmark::State& state) {
  RoleUiController* controller = Prepare();
  for (auto _ : state) {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
    state.PauseTiming();
    engine::Loop::Run(1);
    state.ResumeTiming();
  }
  Counters(state, controller);
}
BENCHMARK(BM_BuildTheRolePage)->Unit(benchmark::kMillisecond);

void BM_SwitchTheCharacter(benchmark::State& state) {
  RoleUiController* controller = Prepare();
  RoleUiManager* page = controller->page();
  bool other = false;
  for (auto _ : state) {
    other = !other;
    page->RefreshAllDataData(other ? "c001" : "c000");
    state.PauseTiming();
    engine::Loop::Run(1);
    state.ResumeTiming();
  }
  Counters(state, controller);
}
BENCHMARK(BM_SwitchTheCharacter)->Unit(benchmark::kMillisecond);

void BM_RefreshTheSkinList(benchmark::State& state) {
  RoleUiController* controller = Prepare();
  skinscrollManager* skins = controller->page()->skinscrolllManger.Get();
  for (auto _ : state) {
    skins->InitSkin();
    skins->ResetSkinPosition();
  }
  Counters(state, controller);
}
BENCHMARK(BM_RefreshTheSkinList)->Unit(benchmark::kMicrosecond);

void BM_RolePageFrame(benchmark::State& state) {
  RoleUiController* controller = Prepare();
  RoleUiManager* page = controller->page();
  skinitem* touched = page->skinscrolllManger->dicSkinItems.at("k003").Get();
  // A touch held on a skin cell: the cell reads its position every frame.
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {560, 600}, 1.0f));
  engine::Loop::Run(1);
  engine::TouchRouter::SetSelectedObject(touched->gameObject());
  engine::Loop::Run(1);
  bench::FinishSaveWrites();
  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Run(1);
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  int counting = 0;
  for (HairButtonItem* button : page->hairUiManager->buttons()) counting += button->isRuning ? 1 : 0;
  state.counters["counting"] = counting;
  Counters(state, controller);
}
BENCHMARK(BM_RolePageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
