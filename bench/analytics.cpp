// Analytics: a 34-value statistics event built and handed to a stub transport (under 10 µs), a
// guide input checked against the current step (under 0.5 µs), and 1,000 guide rows loaded
// (under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/FlurryStatisticsGame.h"
#include "bench/GameWorld.h"
#include "bench/StubStatisticsTransport.h"
#include "core/ZorvServiceFactory.h"
#include "guide/InitializeGuideServiceData.h"
#include "guide/NewbieGuideService.h"

namespace {

void EventPosted(benchmark::State& state) {
  bench::StartGameWorld();
  auto before = AnalyticsNeighbours::Use(std::make_unique<bench::StubStatisticsTransport>());
  FlurryStatisticsGame::Values values;
  for (int i = 0; i < 34; ++i) {
    if (i % 3 == 0) values.emplace_back(i * 17);
    else if (i % 3 == 1) values.emplace_back("value_" + std::to_string(i));
    else values.emplace_back(i * 0.25f);
  }
  for (auto _ : state) FlurryStatisticsGame::LogEvent("Bench_Event", values);
  benchmark::DoNotOptimize(FlurryStatisticsGame::tally().posted);
  AnalyticsNeighbours::Use(std::move(before));
  FlurryStatisticsGame::ResetForTesting();
}
BENCHMARK(EventPosted)->Unit(benchmark::kMicrosecond);

std::string GuideRows(int rows) {
  std::string text = "guide\tkind\tinput\tdesc\ttext\n";
  for (int i = 0; i < rows; ++i) {
    const int guide = i / 10;
    text += i % 2 == 0 ? std::to_string(guide) + "\t0\t" + std::to_string(i % 5 + 1) + "\tguide_desc_" + std::to_string(i) + "\n"
                       : std::to_string(guide) + "\t1\tguide_talk_" + std::to_string(i) + "\ticon_coach\tSay_it_" +
                             std::to_string(i) + "\n";
  }
  return text;
}

void GuideRowsLoaded(benchmark::State& state) {
  bench::StartGameWorld();
  const std::string text = GuideRows(1000);
  for (auto _ : state) {
    const InitializeGuideServiceData data(text);
    benchmark::DoNotOptimize(data.guideDatas.size());
  }
}
BENCHMARK(GuideRowsLoaded)->Unit(benchmark::kMillisecond);

void GuideInput(benchmark::State& state) {
  bench::StartGameWorld();
  auto* guides = dynamic_cast<NewbieGuideService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService());
  guides->SetGuideIndex(0);
  guides->InputEvent("DoNotPremisson", InputType::SLICE);
  // The step waits for a conversation click: a swipe is checked and refused, the state unchanged.
  for (auto _ : state) benchmark::DoNotOptimize(guides->InputEvent("LeftSlice", InputType::SLICE));
  guides->SetGuideIndex(-1);
}
BENCHMARK(GuideInput)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
