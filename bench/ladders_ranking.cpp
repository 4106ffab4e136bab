// Ladders and ranked details: the dark-mode page laid out with its 10 rows and their cells (goal
// under 2 ms), and one ranked player's profile read and checked against the tables (goal under
// 5 µs).
#include <benchmark/benchmark.h>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "events/ladder/LadderPages.h"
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
