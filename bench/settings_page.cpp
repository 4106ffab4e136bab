// The settings page: BM_OpenSettingsPageWith100Icons opens the page from its template and its
// icon page with 100 icons (each an item from its template, placed, tinted by ownership) and runs
// the frame that shows them (target: under 2 ms). BM_SensitiveWordTest tests a 24-character
// nickname against 5,000 listed words (target: under 20 µs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiController.h"
#include "core/Trie.h"
#include "ui/UiPages.h"

namespace {

constexpr int kIcons = 100;

void BM_OpenSettingsPageWith100Icons(benchmark::State& state) {
  bench::StartGameWorld();
  Quillon::PlayerPrefs::DeleteAll();
  engine::Screen::SetResolution(640, 1136);
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  UiPages::Load(UiPages::kCommonPopup, root->transform(), {0.0f, 0.0f, -200.0f});
  engine::GameObject* holder = engine::GameObject::Create("SettingUIManager");
  holder->transform()->SetParent(root->transform());
  auto* manager = holder->AddComponent<SettingUIManager>();
  // The icon table, grown to the page's size with bought icons.
  std::vector<UserICON>& icons = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICON();
  if (icons.empty()) {
    state.SkipWithError("the icon table does not load (build the content first)");
    return;
  }
  for (int i = static_cast<int>(icons.size()); i < kIcons; ++i) {
    UserICON extra = icons.back();
    extra.UserIconID = extra.ICONName = "a9" + std::to_string(i);
    extra.GetWay = ICONGetWay::COIN;
    icons.push_back(extra);
  }
  engine::Loop::Run(2);
  for (auto _ : state) {
    manager->ZorvSettingUIShow();
    manager->GetSettingUiController()->ChangeUserIcon();
    engine::Loop::Step(1.0f / 60.0f);  // shown: started, laid out
    state.PauseTiming();
    manager->ZorvSettingUIHide();
    engine::Loop::Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["icons"] = kIcons;
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_SensitiveWordTest(benchmark::State& state) {
  Trie words;
  for (int i = 0; i < 5000; ++i) words.Add("word" + std::to_string(i * 7919 % 100000) + "x");
  const std::string nickname = "RunnerOfTheNightWord12ab";  // 24 characters, none listed
  bool unlawful = false;
  for (auto _ : state) {
    unlawful = words.isUnlawful(nickname);
    benchmark::DoNotOptimize(unlawful);
  }
  state.counters["words"] = 5000;
  if (unlawful) state.SkipWithError("the nickname should pass");
}

}  // namespace

BENCHMARK(BM_OpenSettingsPageWith100Icons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SensitiveWordTest)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
