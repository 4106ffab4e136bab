// Free coins: the view's countdown frame (formats only when the shown second changes and
// allocates nothing: "formats/step" about 1/60, "allocs/step" 0) and the amount of one claim
// over a collection of 200 weapons (under 10 µs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "bench/WeaponTables.h"
#include "core/OwnedService.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "rewards/FreeCoins.h"
#include "ui/UiPages.h"
#include "weapons/WeaponServiceImpl.h"

namespace {

using bench::kWeapons;
using bench::WeaponText;

void FreshSave() {
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
}

void CountdownFrame(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  engine::DateTime clock{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::DateTime::SetClock([&clock] { return clock.ticks(); });
  // The view as the home screen builds it, so the frame writes its real labels.
  engine::GameObject* page = UiPages::Load(VwParts4FreeCoins::kTemplate, nullptr);
  auto* view = page != nullptr ? page->GetComponent<VwParts4FreeCoins>()
                               : engine::GameObject::Create("FreeCoins")->AddComponent<VwParts4FreeCoins>();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(VwParts4FreeCoins::kGuideFreeCoin);
  view->ReInit();
  view->AddNumFreeCoin();  // the 900 s cooldown runs
  view->UpdateTimeStr();
  for (int i = 0; i < 120; ++i) {  // the labels have grown
    clock = clock.AddTicks(engine::TimeSpan::kTicksPerSecond / 60);
    view->Update();
  }
  const int formats = view->countdownFormats;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    clock = clock.AddTicks(engine::TimeSpan::kTicksPerSecond / 60);
    if (!view->isRunning) {  // the cooldown ran out: the next claim starts another
      view->AddNumFreeCoin();
      view->UpdateTimeStr();
    }
    view->Update();
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
  state.counters["formats/step"] =
      benchmark::Counter(static_cast<double>(view->countdownFormats - formats), benchmark::Counter::kAvgIterations);
  engine::DateTime::SetClock({});
}
BENCHMARK(CountdownFrame)->Unit(benchmark::kNanosecond)->Iterations(50'000);

void GetCanFreeCoinOver200Weapons(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // a player past the first guide
  for (int id = 0; id < kWeapons; ++id) Quillon::PlayerPrefs::SetBool("KW_" + std::to_string(id), true, false);
  auto creators = ZorvServiceFactory::SetServiceCreators(std::nullopt);
  ZorvServiceCreators mine = *creators;
  const std::string weapons = WeaponText("NOTYPE");
  mine.weaponService = MakeServiceCreator<WeaponServiceImpl, WeaponService>([&weapons](WeaponServiceImpl& s) { s.ReadWeapons(weapons); });
  ZorvServiceFactory::SetServiceCreators(mine);
  ZorvServiceFactory::DestoryServiceFactory();
  benchmark::DoNotOptimize(VwParts4FreeCoins::GetCanFreeCoin());  // tables read
  for (auto _ : state) benchmark::DoNotOptimize(VwParts4FreeCoins::GetCanFreeCoin());
  ZorvServiceFactory::SetServiceCreators(creators);
}
BENCHMARK(GetCanFreeCoinOver200Weapons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
