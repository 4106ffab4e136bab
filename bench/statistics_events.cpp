// Statistics events: the launch snapshot "Home_LanchGame_FirstTimeEveryday" (34 values, then its
// 28-key device document and the currency event after it) built and handed to a stub transport
// (under 40 µs), and a dark-mode coin pick-up's event with its device event (under 5 µs).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/FlurryStatisticsGame.h"
#include "bench/GameWorld.h"
#include "bench/StubStatisticsTransport.h"

namespace {

template <class Event>
void Measure(benchmark::State& state, Event event) {
  bench::StartGameWorld();
  auto before = AnalyticsNeighbours::Use(std::make_unique<bench::StubStatisticsTransport>());
  for (auto _ : state) {
    event();
    // The device journal is bounded; clearing it keeps each round the same.
    if (AnalyticsSink::Total() > 1000) AnalyticsSink::Clear();
  }
  benchmark::DoNotOptimize(FlurryStatisticsGame::tally().posted);
  AnalyticsNeighbours::Use(std::move(before));
  FlurryStatisticsGame::ResetForTesting();
  AnalyticsSink::Clear();
}

void LaunchSnapshot(benchmark::State& state) { Measure(state, [] { FlurryStatisticsGame::Home_LanchGame_FirstTimeEveryday(); }); }
BENCHMARK(LaunchSnapshot)->Unit(benchmark::kMicrosecond);

void DarkModeCoinPickUp(benchmark::State& state) {
  Measure(state, [] { FlurryStatisticsGame::Coin_Get_Way_GamePickDarKMode(1); });
}
BENCHMARK(DarkModeCoinPickUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
