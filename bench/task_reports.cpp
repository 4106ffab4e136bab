// The task service's reports, as a run makes them for every kill, coin and combo step. Targets:
// a report of a measure no active task counts under 50 ns with no allocation ("allocs/report" 0);
// a report reaching 20 active tasks under 2 us; 100 kill reports that complete nothing write
// no file ("writes/100 reports" 0).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/services/ITaskService.h"
#include "tasks/TaskService.h"

namespace {

using Quillon::PlayerPrefs;

// TwentyKillTasks: a table of 20 level tasks counting kills of any kind, each far from its target.
std::string TwentyKillTasks() {
  std::string table = "id\tkind\tmode\tc1\tc2\tname\tx\tlt\tdisp\tcode\tcount\tgroup\tdisc\ttier\texp\n";
  for (int i = 0; i < 20; ++i) {
    table += std::to_string(3000 + i) + "\tLEVEL_TASK\t1\t-1\t-1\tKill\t0\t0\t1\t41\t1000000000\t0\tD\t0\t0\n";
  }
  return table;
}

TaskService* ServiceWithKillTasks() {
  bench::StartGameWorld();
  PlayerPrefs::ResetForTesting();
  TaskService* tasks = TaskService::SharedTaskService();
  tasks->LoadTasks(TwentyKillTasks());
  std::vector<int> ids;
  for (int i = 0; i < 20; ++i) ids.push_back(3000 + i);
  tasks->AddActiveTask(ids);
  // The first report opens the tasks function, which is written at once; the runs measured come
  // after it.
  tasks->OnKPIChanged(ITaskService::TARGET_TYPE_KILL_ANY, 1);
  bench::FinishSaveWrites();
  return tasks;
}

void BM_ReportWithoutActiveTask(benchmark::State& state) {
  TaskService* tasks = ServiceWithKillTasks();
  tasks->OnKPIChanged(ITaskService::TARGET_TYPE_JUMP, 1);
  const long long before = bench::Allocations();
  for (auto _ : state) tasks->OnKPIChanged(ITaskService::TARGET_TYPE_JUMP, 1);
  state.counters["allocs/report"] = bench::PerIteration(before, state);
}
BENCHMARK(BM_ReportWithoutActiveTask);

void BM_ReportToTwentyTasks(benchmark::State& state) {
  TaskService* tasks = ServiceWithKillTasks();
  for (auto _ : state) tasks->OnKPIChanged(ITaskService::TARGET_TYPE_KILL_ANY, 1);
  bench::FinishSaveWrites();
}
BENCHMARK(BM_ReportToTwentyTasks);

void BM_HundredKillsWriteNoFile(benchmark::State& state) {
  TaskService* tasks = ServiceWithKillTasks();
  int writes = 0;
  PlayerPrefs::SetFlushInterruptForTesting([&writes](PlayerPrefs::FlushStep step) {
    if (step == PlayerPrefs::FlushStep::Serialized) ++writes;
    return true;
  });
  for (auto _ : state) {
    for (int kill = 0; kill < 100; ++kill) tasks->OnKPIChanged(ITaskService::TARGET_TYPE_KILL_ANY, 1);
  }
  PlayerPrefs::SetFlushInterruptForTesting(nullptr);
  state.counters["writes/100 reports"] = bench::PerIterationOf(writes, state);
}
BENCHMARK(BM_HundredKillsWriteNoFile);

}  // namespace

BENCHMARK_MAIN();
