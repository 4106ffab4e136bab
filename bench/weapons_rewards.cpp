// Weapons and rewards: loading the weapon tables of 200 weapons with their stored state (target
// under 3 ms), the score bonus of 200 owned weapons (under 10 µs) and one chest draw (under 1 µs,
// no allocation beyond its result: "allocs/step" should read 0 for the short reward codes).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/WeaponTables.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/resources/Resources.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"
#include "weapons/WeaponServiceImpl.h"

namespace {

using bench::kWeapons;
using bench::QualityText;
using bench::UpgradeText;
using bench::WeaponText;

const std::string kBands = "h\n1\t10\t1\t0.7\t2\t0.2\t3\t0.05\t5\t0.05\n11\t17\t1\t0.5\t2\t0.3\t3\t0.15\t4\t0.05\n"
                           "18\t18\t1\t0.95\t2\t0.03\t0\t0.01\t5\t0.01\n19\t19\t1\t0.35\t0\t0.6\t0\t0.04\t1\t0.01\n";

// StoreState: every weapon owned at a level above its start, every fifth transformed.
void StoreState() {
  using Quillon::PlayerPrefs;
  for (int id = 0; id < kWeapons; ++id) {
    const std::string n = std::to_string(id);
    PlayerPrefs::SetBool("KW_" + n, true, false);
    PlayerPrefs::SetInt("KW_L_" + n, 11, false);
    if (id % 5 == 0) PlayerPrefs::SetBool("KW_IH_" + n, true, false);
  }
}

void WeaponTablesWithState(benchmark::State& state) {
  ComposeGameServices();  // the weapon service asks the service factory as it reads
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // a player past the first guide
  StoreState();
  const std::string weapons = WeaponText("AddFreeCoin"), upgrades = UpgradeText(), qualities = QualityText();
  for (auto _ : state) {
    WeaponServiceImpl service;
    service.ReadWeapons(weapons);
    service.ReadUpgrades(upgrades);
    service.ReadBreakThroughs(kBands);
    service.ReadQualityUpgrades(qualities);
    benchmark::DoNotOptimize(service.GetSortedAllWeapons().size());
  }
}
BENCHMARK(WeaponTablesWithState)->Unit(benchmark::kMillisecond);

void AllWeaponAddition(benchmark::State& state) {
  ComposeGameServices();  // the weapon service asks the service factory as it reads
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // a player past the first guide
  StoreState();
  WeaponServiceImpl service;
  service.ReadWeapons(WeaponText("AddFreeCoin"));
  service.ReadUpgrades(UpgradeText());
  for (auto _ : state) benchmark::DoNotOptimize(service.GetAllWeaponAddition());
  state.counters["owned"] = service.getWeaponCount();
}
BENCHMARK(AllWeaponAddition)->Unit(benchmark::kMicrosecond);

void OpenTheChest(benchmark::State& state) {
  ComposeGameServices();
  RegisterAllComponents();
  if (!engine::Resources::Exists("WWWText/ChestProbability")) {
    state.SkipWithError("no enciphered tables under the resource root; build the content first");
    return;
  }
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
  ZorvRewardServiceImpl* rewards = ZorvRewardServiceImpl::SharedZorvRewardService();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s001");
  for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(rewards->OpenTheChest("b000"));  // cursor key made
  const long long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(rewards->OpenTheChest("b000"));
  state.counters["allocs/step"] = bench::PerIteration(before, state);
}
BENCHMARK(OpenTheChest)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
