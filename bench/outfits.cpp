// Outfits: loading the five outfit services (characters, roles, 60 sets, 150 hairs, 40 skins)
// with their stored state and the flushes the load asks for (target under 10 ms), and the outfit
// pages' frame work: the trial checks of 9 part cells and the red-point reads (under 5 µs, no
// allocation: "allocs/step" should read 0, because the cells keep their key texts).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "bench/AllocationCounter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/cipher/StreamHelper.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/TableKey.h"
#include "core/tables/ZorvGameDataService.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/EquipmentServiceImpl.h"
#include "outfits/HairServiceImpl.h"
#include "outfits/ZorvCharacterServiceImpl.h"
#include "outfits/ZorvRoleServiceImpl.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

namespace {

// Times the cold load of the outfit services and the per-frame work of an outfit page, both
// against made-up data. Prepare composes the services, points the preferences at scratch files,
// registers encrypted tables under the names the services load, and stores a half-owned
// collection. The load benchmark then builds new service objects in each iteration, while the page
// benchmark takes the factory's shared services and gathers its cells before timing. The ids
// written by StoreState must match those written by PutTables, or the stored ownership would
// belong to no row.
constexpr int kSets = 60, kHairs = 150, kSkins = 40;

// Encrypts the plain table with the shared table key before registering it, so the timed load
// includes decryption. If encryption gives no text, an empty one is registered and nothing stops
// here; the mistake would show up only as missing rows.
void Put(std::string_view name, const std::string& plain) {
  const auto sealed = Core::Kernel::StreamHelper::Encrypt(plain, TableKey::Text());
  AssetBundelPool::Instance().AddTxtFileWithName(name, sealed.text.value_or(""));
}

void PutTables() {
  std::string sets = "header\n";
  // One buffer serves every row of all the tables; snprintf cuts off anything past 511 characters,
  // so a longer row format needs a larger buffer.
  char row[512];
  for (int s = 0; s < kSets; ++s) {
    std::string line = "e" + std::string(s < 10 ? "0" : "") + std::to_string(s);
    std::string cells = line + "\tName";
    for (int slot = 0; slot < 4; ++slot) {
      // Set 12, slot 3 gives the id e12_3 and the numbers 15 and 1500. The remainder keeps the
      // first number within 0 to 26, while the second grows with set and slot.
      std::snprintf(row, sizeof row, "\t%s_%d\tskill\t%d\t%d", line.c_str(), slot, (s + slot) % 27, 100 * (s + slot));
      cells += row;
    }
    // These cells follow the four parts and end the row. The s % 3 cell spreads the sets evenly
    // over 0, 1 and 2.
    std::snprintf(row, sizeof row, "\t0.05\t100\t%d\t0\t%d\tAddFreeCoin\t2\th00_0\t5\n", s % 3, s);
    sets += cells + row;
  }
  Put("EquipmentDataNeiGou", sets);
  std::string hairs = "header\n";
  for (int h = 0; h < kHairs; ++h) {
    // Hair 57 becomes h05_7 with model c00_h057 and the numbers 13 (57 % 22) and 27 (57 % 30).
    std::snprintf(row, sizeof row, "h%02d_%d\ticon\tc00_h%03d\t%d\t%d\t0\t-1\tTrue\tNOTYPE\t0\t5\n", h / 10, h % 10, h,
                  h % 22, h % 30);
    hairs += row;
  }
  Put("HairDataNeiGou", hairs);
  std::string skins = "header\n", mouths = "header\n";
  for (int k = 0; k < kSkins; ++k) {
    // Skin 4 becomes k004 with c001, body4, 0 and 400.0; the first three skins carry -1 in place
    // of the 0.
    std::snprintf(row, sizeof row, "k%03d\tc00%d\tbody%d\t%d\tq000\t%d.0\tBody_001\teyesball0\n", k, k % 3, k,
                  k < 3 ? -1 : 0, 100 * k);
    skins += row;
    // Each skin gets two mouth rows under the same key, so k005 has zui_01 and zui_07: the first
    // column is not unique in this table.
    std::snprintf(row, sizeof row, "k%03d\tzui_%02d\t-1\t0\nk%03d\tzui_%02d\twatchad\t3\n", k, 1, k, k + 2);
    mouths += row;
  }
  Put("skincfg", skins);
  Put("MouthData_vessra", mouths);
  Put("CharacterData", "h\nc000\tA\t1\tp\tn\ti\tb\tq001\t0\t20\t1.5\t8\t10\t6\t5\ts\n"
                       "c001\tB\t1\tp\tn\ti\tb\tq001\t680\t20\t1.6\t9\t10\t6.5\t5\ts\n");
  Put("UnlockHairData", "h\nc000\t1\th00_0\t-1\nc001\t1\th00_0\t-1\n");
}

// StoreState: a player half-way through: every other part and every third hair owned.
void StoreState() {
  using Quillon::PlayerPrefs;
  for (int s = 0; s < kSets; ++s) {
    // Stepping by two marks slots 0 and 2 of each set, which is half of the 240 parts.
    for (int slot = 0; slot < 4; slot += 2) {
      const std::string id = "e" + std::string(s < 10 ? "0" : "") + std::to_string(s) + "_" + std::to_string(slot);
      // The key is the part id with a 0 appended: set 7, slot 2 is stored as KE_e07_20.
      PlayerPrefs::SetBool("KE_" + id + "0", true, false);
    }
  }
  for (int h = 0; h < kHairs; h += 3) {
    // The padding repeats the table's two-digit format: hair 57 gives h05_7 and hair 102 gives
    // h10_2.
    PlayerPrefs::SetBool("KH_h" + std::string(h < 100 ? "0" : "") + std::to_string(h / 10) + "_" + std::to_string(h % 10),
                         true, false);
  }
}

// The order matters: the stored state is written after the reset, which would otherwise wipe it,
// and the file paths are set before any timed flush, so writes go to the temporary folder.
void Prepare() {
  ComposeGameServices();
  RegisterAllComponents();
  using Quillon::PlayerPrefs;
  PlayerPrefs::ResetForTesting();
  const std::filesystem::path file = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv-bench-outfits";
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{file.string(), file.string() + "-secure"});
  PutTables();
  StoreState();
}

void LoadTheFiveServices(benchmark::State& state) {
  Prepare();
  // The result is dropped on purpose: whatever the first fetch sets up is done before the clock
  // starts.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
  for (auto _ : state) {
    ZorvCharacterServiceImpl characters;
    characters.InitCharacterData();
    ZorvRoleServiceImpl roles;
    EquipmentServiceImpl outfits;
    outfits.InitEquipments();
    HairServiceImpl hairs;
    hairs.InitHairData();
    // The other services are new objects in each pass, but the skins live in a shared instance.
    // Without this clear, later passes would find them already loaded and the average would look
    // too good.
    DBSkinOpt::DoClear();
    benchmark::DoNotOptimize(DBSkinOpt::instance().getLocDBSkinByKey("k000"));
    benchmark::DoNotOptimize(outfits.GetEquipmentCount() + hairs.getHairCount());
    (void)Quillon::PlayerPrefs::Flush();
  }
  (void)Quillon::PlayerPrefs::WaitForPendingWrites();
  state.counters["sets"] = kSets;
  state.counters["hairs"] = kHairs;
  state.counters["skins"] = kSkins;
}
BENCHMARK(LoadTheFiveServices)->Unit(benchmark::kMillisecond);

void TrialChecksAndRedPointsOfAPage(benchmark::State& state) {
  Prepare();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EquipmentService* outfits = factory->GetEquipmentService();
  // The cells point into the parts held by the service's sets, so those sets must not be reloaded
  // while the loop runs.
  std::vector<const EquipmentPart*> cells;
  for (const Equipment* set : outfits->GetAllEquipmentsByCharacter(0)) {
    for (const EquipmentPart& part : set->parts()) {
      // The loops run on after the ninth part without adding more. With fewer parts available the
      // page is smaller, which the cells counter shows.
      if (cells.size() < 9) cells.push_back(&part);
    }
  }
  ZorvGameDataService* data = factory->GetZorvGameDataService();
  data->RefreshAllRedPoint();
  // The time is read once and shared by all checks, so the loop measures the checks and not the
  // clock.
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  // Counting starts after the cell list has grown and the red points are refreshed, so those
  // allocations stay out of the result.
  const long long before = bench::Allocations();
  for (auto _ : state) {
    int shown = 0;
    for (const EquipmentPart* cell : cells) {
      shown += EquipmentServiceImpl::IsTrialOver(*cell, now) ? 1 : 0;
      shown += Quillon::PlayerPrefs::GetBool(cell->newKey) ? 1 : 0;
    }
    shown += data->GetRedPoint(RED_POINT::HAIR) + data->GetRedPoint(RED_POINT::EQUIPMENT) + data->GetRedPoint(RED_POINT::SKIN);
    benchmark::DoNotOptimize(shown);
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
  state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(TrialChecksAndRedPointsOfAPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
