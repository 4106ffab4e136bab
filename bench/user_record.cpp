// The user record: a coin change with its flush on a save of 2,000 entries (the main thread's
// share, and until the save is on disk), and a stamina label's countdown text as it is drawn
// every frame. Targets: the coin change with its flush under 2 ms to durable; the label under
// 5 us with no allocation ("allocs/step" 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/date/DateTime.h"
#include "services/time/TimeService.h"
#include "services/user/ZorvUserInfoServiceImpl.h"

namespace {

using Quillon::PlayerPrefs;

// LongPlayedSave: a fresh save in a temporary folder holding 2,000 entries; removed with it.
class LongPlayedSave {
 public:
  LongPlayedSave() {
    std::filesystem::create_directories(dir_);
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(dir_ / "PlayerPrefs1005").string(),
                                                     (dir_ / "AdvancedPlayerPrefs1005").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    for (int i = 0; i < 2000; ++i) {
      const std::string key = "K_T_DLAST_" + std::to_string(i);
      if (i % 3 == 0) {
        PlayerPrefs::SetString(key, "2024-03-0" + std::to_string(1 + i % 9), false);
      } else {
        PlayerPrefs::SetInt(key, i * 37, false);
      }
    }
  }
  ~LongPlayedSave() {
    PlayerPrefs::ResetForTesting();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_ = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv_bench_user_record";
};

enum class Measure { MainThread, ToDurable };

void AddCoinCount(benchmark::State& state, Measure measure) {
  bench::StartGameWorld();
  LongPlayedSave save;
  ZorvUserInfoService* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  int delta = 1;
  for (auto _ : state) {
    user->AddCoinCount(delta);  // the balance and the total got, each flushed
    delta = -delta;
    if (measure == Measure::MainThread) state.PauseTiming();
    if (!PlayerPrefs::WaitForPendingWrites()) state.SkipWithError("write failed");
    if (measure == Measure::MainThread) state.ResumeTiming();
  }
}

void BM_AddCoinCount_MainThread(benchmark::State& state) { AddCoinCount(state, Measure::MainThread); }
void BM_AddCoinCount_ToDurable(benchmark::State& state) { AddCoinCount(state, Measure::ToDurable); }

void BM_StaminaLabelCountdown(benchmark::State& state) {
  bench::StartGameWorld();
  LongPlayedSave save;
  TimeService time;
  const engine::DateTime nextCharge = engine::DateTime::now().AddSeconds(TimeService::STRENGTH_CD - 1);
  std::size_t shown = 0;
  // The label's two hand-overs, made once with the label: drawing a frame builds nothing.
  const std::function<void()> onEnd = [&shown] { shown = 0; };
  const std::function<void(const std::string&)> onText = [&shown](const std::string& text) { shown += text.size(); };
  time.UpdateTimeString(nextCharge, onEnd, onText);  // the text buffer reaches its size
  const long long before = bench::Allocations();
  for (auto _ : state) {
    time.UpdateTimeString(nextCharge, onEnd, onText);
    benchmark::DoNotOptimize(shown);
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
}

BENCHMARK(BM_AddCoinCount_MainThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddCoinCount_ToDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StaminaLabelCountdown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
