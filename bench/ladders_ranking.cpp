// Ladders and ranked details: the dark-mode page laid out with its 10 rows and their cells (goal
// under 2 ms), one frame of the home ranking's controller, its time left and its scroll back
// (goal: "allocs/step" 0), and one ranked player's profile read and checked against the tables
// (goal under 5 µs).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "events/ladder/LadderPages.h"
#include "events/ranking/ZorVRankingUIController.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "ui/UiPages.h"

namespace {

void FreshSave() {
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
}

void DarkPageLaidOut(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  engine::GameObject* built = UiPages::Load("UI/EN_CN/EN/DarkPage_NeiGou", nullptr);
  auto* page = built != nullptr ? built->GetComponent<ZorvDarkPageContral>() : nullptr;
  if (page == nullptr) {
    state.SkipWithError("the dark page did not load");
    return;
  }
  for (auto _ : state) page->ResetDarkList(13);
}
BENCHMARK(DarkPageLaidOut)->Unit(benchmark::kMillisecond);

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

// RankingFrame: the controller's frame on the page's child order, the list brought back to the
// top from 300 again and again while the week's time left is shown.
void RankingFrame(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  engine::GameObject* page = engine::GameObject::Create("HomePageRankUI");
  engine::GameObject* header = Child(Child(page, "Top"), "Header");
  for (const char* name : {"Tittle", "UserInfo", "Cup"}) Child(header, name);
  engine::GameObject* time = Child(header, "TimeLeft");
  Child(time, "Caption");
  Child(time, "Time")->AddComponent<engine::Label>();
  Child(header, "RewardInfo");
  engine::GameObject* list = Child(Child(page, "RankingList"), "RankingScroll");
  list->AddComponent<engine::Panel>();
  auto* controller = page->AddComponent<ZorVRankingUIController>();
  engine::Loop::Step(1.0f / 60.0f);
  controller->Update();
  const long long before = bench::Allocations();
  for (auto _ : state) {
    if (!controller->isReturnTop) {
      list->transform()->SetLocalPosition({0, 300, 0});
      controller->SetToTop();
    }
    controller->Update();
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
}
BENCHMARK(RankingFrame);

void ProfileRead(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  const std::string profile =
      "False;2;5;c00_h01;3;e00_0;e00_1;e00_2;e00_3;7;135;9;1234567;R3Vlc3Q=;a002;True;FEMALE;eyesball0;zui02";
  for (auto _ : state) benchmark::DoNotOptimize(ZorvRankShowPlayerInfo::GetPlayerInfoList(profile));
}
BENCHMARK(ProfileRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
