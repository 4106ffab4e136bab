// Save store flush: a table of 2,000 entries (the size a long-played save reaches), serialized
// and written, file write included. Target: under 2 ms a flush.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/PlayerPrefs.h"

namespace {

using Quillon::PlayerPrefs;

// FillLongPlayedSave: the mix a save holds: mostly ints (Base64 texts), then flags, dates as
// ticks, and some texts.
void FillLongPlayedSave() {
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "K_T_DLAST_" + std::to_string(i);
    switch (i % 4) {
      case 0:
      case 1: PlayerPrefs::SetInt(key, i * 37, false); break;
      case 2: PlayerPrefs::SetBool(key, i % 3 == 0, false); break;
      default:
        if (i % 8 == 3) {
          PlayerPrefs::SetLong(key, 638000000000000000LL + i, false);
        } else {
          PlayerPrefs::SetString(key, "w0" + std::to_string(i) + ",w1" + std::to_string(i) + ";Zoë", false);
        }
    }
  }
}

void FlushSave(benchmark::State& state, bool jsonForm, bool secure) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zorv_bench_save_store";
  std::filesystem::create_directories(dir);
  PlayerPrefs::ResetForTesting();
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(dir / "PlayerPrefs1005").string(),
                                                   (dir / "AdvancedPlayerPrefs1005").string()});
  PlayerPrefs::SetSecureKeyDeviceId("0123abcd");
  (void)PlayerPrefs::ReloadFromDisk(jsonForm);
  PlayerPrefs::EnableEncryption(secure);
  FillLongPlayedSave();
  int round = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("K_TOT_COIN", ++round, false);
    if (!PlayerPrefs::Flush()) state.SkipWithError("flush failed");
  }
  PlayerPrefs::ResetForTesting();
  std::filesystem::remove_all(dir);
}

void BM_FlushJsonForm(benchmark::State& state) { FlushSave(state, true, false); }
void BM_FlushOldForm(benchmark::State& state) { FlushSave(state, false, false); }
void BM_FlushJsonFormSecure(benchmark::State& state) { FlushSave(state, true, true); }

BENCHMARK(BM_FlushJsonForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlushOldForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlushJsonFormSecure)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
