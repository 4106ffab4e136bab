// The progress services' reports as a save point makes them: 100 kill reports, each to the task
// tree (switched on here), the battle pass and the daily tasks, with the frame's end after them.
// Targets: the 100 reports with the frame's end under 200 us and one file write ("writes/frame"
// 1); a report of a measure no mission and no task uses under 100 ns.
#include <benchmark/benchmark.h>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ProgressReports.h"
#include "core/services/RoleService.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "tasks/daily/ZorvDailyTaskServiceImpl.h"
#include "tasks/tree/TaskTreeServiceImpl.h"

namespace {

using Quillon::PlayerPrefs;

void StartProgressWorld() {
  bench::StartGameWorld();
  PlayerPrefs::ResetForTesting();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->IsNewTaskSystemVerson = true;
  if (RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter()) role->level = 10;
  dynamic_cast<TaskTreeService*>(factory->GetTaskTreeService())
      ->LoadTables("l\ts\tn\ti\tu\tc\n1\tB\t0\tI\tScore\t0\n",
                   "i\tl\tr\ta\ts\tc\tm\tt\tn\tt\tr\tn\ts\tk\n"
                   "101\t1\tCollect\t1\tNone\t-1\tAllKillAnyMonster\t1000000000\tN\tT\tq000\t1\t0\t0\n");
  dynamic_cast<ZorvDailyTaskServiceImpl*>(factory->GetDailyTaskService())
      ->InitDailyTaskService("h\nq0\t1\tKillMonster\t0\t1000000000\tI\t0\t1\t0\np0\t0\tKillMonster\t0\t1000000000\tI\t0\t1\t0\n");
  ReportMission(MissionType::AllKillAnyMonster, 1);
  ReportDailyTask(ZorvDailyTaskType::KillMonster, 1);
  (void)PlayerPrefs::FlushDeferred();
  bench::FinishSaveWrites();
}

void BM_HundredKillReportsOneWrite(benchmark::State& state) {
  StartProgressWorld();
  int writes = 0;
  PlayerPrefs::SetFlushInterruptForTesting([&writes](PlayerPrefs::FlushStep step) {
    if (step == PlayerPrefs::FlushStep::Serialized) ++writes;
    return true;
  });
  for (auto _ : state) {
    for (int kill = 0; kill < 100; ++kill) {
      ReportMission(MissionType::AllKillAnyMonster, 1);
      ReportDailyTask(ZorvDailyTaskType::KillMonster, 1);
    }
    (void)PlayerPrefs::FlushDeferred();
  }
  bench::FinishSaveWrites();
  PlayerPrefs::SetFlushInterruptForTesting(nullptr);
  state.counters["writes/frame"] = benchmark::Counter(static_cast<double>(writes) / static_cast<double>(state.iterations()));
  ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson = false;
}
BENCHMARK(BM_HundredKillReportsOneWrite);

void BM_ReportNoMissionUses(benchmark::State& state) {
  StartProgressWorld();
  for (auto _ : state) ReportMission(MissionType::OpenCBox, 1);
  ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson = false;
}
BENCHMARK(BM_ReportNoMissionUses);

}  // namespace

BENCHMARK_MAIN();
