// Start-up table load: deciphering and parsing every start-up table of the configuration-data
// service, from the authored tables the build enciphers into build/resources (found beside the
// program, or named by the ZORV_RESOURCES setting). Target: under 30 ms for all of them.
#include <benchmark/benchmark.h>

#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "startup/ServiceComposition.h"

namespace {

void StartUpTables(benchmark::State& state) {
  ComposeGameServices();
  if (!engine::Resources::Exists("WWWText/LevelSpeed")) {
    state.SkipWithError("no enciphered tables under the resource root; build the content first");
    return;
  }
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Reset();
    state.ResumeTiming();
    ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
    benchmark::DoNotOptimize(data);
    state.PauseTiming();
    rows = 0;
    for (const ZorvGameDataServiceImpl::TableLoad& table : data->LoadedTables()) rows += table.read.rows;
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(StartUpTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
