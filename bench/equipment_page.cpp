// The outfit page: BM_OpenTheOutfitPage opens the page on "ShowEquipmentManager" (13 rows of 4
// part cells, 52 cells, their part models taken from a warm pool; target under 3 ms);
// BM_OpenLayoutFrame runs one loop frame of the open layout with 9 part cells counting down
// their trials, the press detector reading a held touch and the model turning by a drag (target
// under 20 µs, "allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ObjectPoolStrategies.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/cipher/StreamHelper.h"
#include "core/services/EquipmentService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/TableKey.h"
#include "engine/platform/Application.h"
#include "engine/date/DateTime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/equipment/EquipmentListWidgets.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "outfits/equipment/threeDtouch.h"
#include "outfits/equipment/EquipmentUiModleControll.h"
#include "ui/UiPages.h"

namespace {

constexpr int kSets = 13;

// OneIconPath: every part model of the benchmark's sets is the one authored icon shape.
struct OneIconPath : IObjectPathStrategy {
  std::string GetObjectPath(std::string_view objectName) override {
    if (objectName.starts_with("InGameCharacters/c00_e")) return "PrimitiveObjects/InGameCharacters/c00_e10_0_UI";
    return fallback.GetObjectPath(objectName);
  }
  ObjectPathStrategy fallback;
};

void Put(std::string_view name, const std::string& plain) {
  const auto sealed = Core::Kernel::StreamHelper::Encrypt(plain, TableKey::Text());
  AssetBundelPool::Instance().AddTxtFileWithName(name, sealed.text.value_or(""));
}

std::string SetId(int s) { return "e" + std::string(s < 10 ? "0" : "") + std::to_string(s); }

EquipmentUiController* Prepare() {
  bench::StartGameWorld();
  using Quillon::PlayerPrefs;
  PlayerPrefs::ResetForTesting();
  const std::filesystem::path file = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv-bench-equipment-page";
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{file.string(), file.string() + "-secure"});
  std::string sets = "header\n";
  char row[256];
  for (int s = 0; s < kSets; ++s) {
    std::string line = SetId(s) + "\tName";
    for (int slot = 0; slot < 4; ++slot) {
      std::snprintf(row, sizeof row, "\t%s_%d\tskill\t9\t%d", SetId(s).c_str(), slot, 100 * (s + slot));
      line += row;
    }
    std::snprintf(row, sizeof row, "\t0.05\t100\t0\t0\t%d\tNOTYPE\t0\th00_0\t5\n", s);
    sets += line + row;
  }
  Put("EquipmentDataNeiGou", sets);
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EquipmentService* outfits = factory->GetEquipmentService();
  // Nine parts on trial for a day: nine cells count down.
  const std::int64_t end = (engine::DateTime::now() + engine::TimeSpan::FromDays(1)).ticks();
  for (int trial = 0; trial < 9; ++trial) {
    const std::string id = SetId(1 + trial / 2) + "_" + std::to_string(1 + trial % 2);
    outfits->SetEquipmentPartToTry(true, id, 0);
    factory->GetGameStatisticsService()->SetTryClothTime(id, end);
  }
  ObjectPool::DefaultObjectPool()->myObjectPathStrategy = std::make_unique<OneIconPath>();
  engine::Screen::SetResolution(640, 1136);
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  UiPages::Load(UiPages::kCommonPopup, root->transform(), {0.0f, 0.0f, -200.0f});
  auto* controller = engine::GameObject::Create("EquipmentUi")->AddComponent<EquipmentUiController>();
  controller->transform()->SetParent(root->transform(), false);
  engine::Loop::Run(1);
  // Warm the pool: the first opening makes every model; the next ones take them back.
  for (int warm = 0; warm < 2; ++warm) {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
    engine::Loop::Run(60);
  }
  return controller;
}

void BM_OpenTheOutfitPage(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
    state.PauseTiming();
    engine::Loop::Run(1);
    state.ResumeTiming();
  }
  state.counters["rows"] = kSets;
  state.counters["cells"] = kSets * 4;
}
BENCHMARK(BM_OpenTheOutfitPage)->Unit(benchmark::kMillisecond);

void BM_OpenLayoutFrame(benchmark::State& state) {
  EquipmentUiController* controller = Prepare();
  engine::Input::SetTouchPressureSupported(true);
  controller->OpenIntegrityPage();
  engine::Loop::Run(30);
  auto* turner = controller->zorvModelpointctr->GetComponent<EquipmentUiModleControll>();
  // A light touch held on the selected model: the detector counts it every frame.
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {200, 700}, 0.01f));
  engine::Loop::Run(1);
  engine::TouchRouter::SetSelectedObject(controller->zorvModelpointctr.Get());
  engine::Loop::Run(1);
  bench::FinishSaveWrites();
  const long long before = bench::Allocations();
  for (auto _ : state) {
    turner->Drag(1.0f);
    engine::Loop::Run(1);
  }
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  int counting = 0;
  for (EquipmentPartController* cell : controller->openGrid->GetComponentsInChildren<EquipmentPartController>()) counting += cell->isRuning ? 1 : 0;
  state.counters["counting"] = counting;
  state.counters["open"] = controller->IsOpenLayout() ? 1 : 0;
  state.counters["pressFrames"] = controller->equip3dtouch->FPSCOUNTS > 0 ? 1 : 0;
}
BENCHMARK(BM_OpenLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
