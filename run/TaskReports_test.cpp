// The run's reporters reach the game's task service: a kill counts its measure's task, a level
// trigger's report goes through the heroine's accumulator, a start resets the disposable tasks
// and an event run's start begins its totals at 0.
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "level/triggers/LevelNeighbours.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/GameStarter.h"
#include "tasks/InGameStats.h"
#include "tasks/TaskService.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

using Quillon::PlayerPrefs;

namespace {

// Both rows are active LEVEL_TASK rows that differ in name, code and the `count` column, which is
// the target: 3001 is complete at 2, 3002 needs 3.
constexpr std::string_view kTable =
    "id\tkind\tmode\tc1\tc2\tname\tx\tlt\tdisp\tcode\tcount\tgroup\tdisc\ttier\texp\n"
    "3001\tLEVEL_TASK\t1\t-1\t-1\tKill\t0\t0\t1\t35\t2\t0\tD\t0\t0\n"
    "3002\tLEVEL_TASK\t1\t-1\t-1\tCliff\t0\t0\t1\t00088\t3\t0\tD\t0\t0\n";

class TaskReportsTest : public engine::EngineTest {
 protected:
  // `scene` is declared before `heroine`, so it is already built when this initialiser asks it for
  // her; swapping the two members would break that.
  TaskReportsTest() : heroine(scene.MakeHeroine()) {
    // The task service is shared between tests, so the stored preferences are reset before the
    // table is loaded and the tasks are made active.
    PlayerPrefs::ResetForTesting();
    tasks = TaskService::SharedTaskService();
    tasks->LoadTasks(kTable);
    tasks->AddActiveTask({3001, 3002});
  }
  engine::testing::MoverScene scene;
  Player* heroine;
  TaskService* tasks = nullptr;
};

TEST_F(TaskReportsTest, AKillAndACliffJumpCountTheirTasks) {
  // The counts below are read through `tasks`, so they only say something about the reporters if
  // the composed service is this same object.
  ASSERT_EQ(ServiceFactory::ComposedTaskService(), tasks);
  InGameDataManager* run = heroine->ingamedatamanager;
  run->KillMonsterKPIChange("Monster", 0, false, 0);
  run->KillMonsterKPIChange("Monster", 1, false, 0);
  EXPECT_EQ(tasks->GetTaskProgressCurrentCount(3001), 2);
  // Two kills meet the target of 2, so the task is complete as well as counted.
  EXPECT_TRUE(tasks->GetTaskIsComplete(3001));
  LevelNeighbours::Shared().UpdateStats(LevelNeighbours::TARGET_TYPE_JUMP_CLIFF, 1.0f);
  EXPECT_EQ(tasks->GetTaskProgressCurrentCount(3002), 1);
  ASSERT_NE(heroine->gameObject()->GetComponent<InGameStats>(), nullptr) << "the accumulator rides on the heroine";
}

TEST_F(TaskReportsTest, AnEventRunsStartBeginsItsTotalsAtZero) {
  tasks->AddCurrentGameTotalCount(40);
  tasks->AddCurrentGameRankTypeTotalCount(12);
  // 2 of 3 keeps the task unfinished, which is the state the last expectation is about.
  tasks->SetTaskProgressCurrentCount(3002, 2);
  GameStarter::SharedGameStarter()->StartZorvEventGame(4321);
  EXPECT_EQ(tasks->GetCurrentGameTotalCount(), 0);
  EXPECT_EQ(tasks->GetCurrentGameRankTypeTotalCount(), 0);
  EXPECT_EQ(tasks->GetTaskProgressCurrentCount(3002), 0) << "a run start resets the unfinished disposable tasks";
}

}  // namespace
