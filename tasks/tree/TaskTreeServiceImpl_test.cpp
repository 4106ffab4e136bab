// The task tree as the game composes it (the factory switch turned on for these tests), on the
// real save store and a stepped server clock, with tables of the test's own.
#include "tasks/tree/TaskTreeServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "testing/ServerClientFixture.h"

using Quillon::PlayerPrefs;

namespace {

// Levels 1 and 2 share the sprite B1 and level 3 has B2, so three levels make two badge runs.
constexpr std::string_view kLevels =
    "l\ts\tn\ti\tu\tc\n"
    "1\tB1\t0\tI\tScore\t0\n"
    "2\tB1\t1\tI\tPefect\t0\n"
    "3\tB2\t0\tI\tOther\t0\n";
// Level 1 gives each case a task of its own: 101 to 103 differ in counting rule, 104 needs a rule
// with content 3, 105 is time-limited, and 106 alone has 0 in the fourth column. 201 sits on level
// 2 to show what happens to a level that is not open yet. Header letters repeat, so tell the
// columns apart by position.
constexpr std::string_view kTasks =
    "i\tl\tr\ta\ts\tc\tm\tt\tn\tt\tr\tn\ts\tk\n"
    "101\t1\tBest\t1\tNone\t-1\tScore\t100\tN\tT\tq000\t1\t0\t0\n"
    "102\t1\tCollect\t1\tNone\t-1\tAllKillAnyMonster\t100\tN\tT\tq000\t1\t0\t0\n"
    "103\t1\tInGameBest\t1\tNone\t-1\tComobo\t100\tN\tT\tq000\t1\t0\t0\n"
    "104\t1\tCollect\t1\tTravalLevel\t3\tAllKillNormalMonster\t100\tN\tT\tq000\t1\t0\t0\n"
    "105\t1\tCollect\t1\tLimitTime\t-1\tJoinNormal\t100\tN\tT\tq000\t1\t0\t0\n"
    "106\t1\tCollect\t0\tNone\t-1\tGetCoin\t100\tN\tT\tq000\t1\t0\t0\n"
    "201\t2\tCollect\t1\tNone\t-1\tWatchAD\t5\tN\tT\tk008\t1\t0\t0\n";

class TaskTreeTest : public ServerClientFixture {
 protected:
  // The member initialiser has set factory before this body runs. LoadTables puts the small tables
  // above in place of the shipped ones, so indexes and targets in the tests refer to those rows.
  TaskTreeTest() {
    factory->IsNewTaskSystemVerson = true;
    tree = dynamic_cast<TaskTreeService*>(factory->GetTaskTreeService());
    tree->LoadTables(kLevels, kTasks);
  }
  // The factory is shared by the whole process, so a switch left on would carry over into later
  // tests.
  ~TaskTreeTest() override { factory->IsNewTaskSystemVerson = false; }
  int Progress(int index) { return tree->GetTaskSchedule(tree->GetNewTaskInfoFromIndex(index)); }
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  TaskTreeService* tree = nullptr;
};

TEST_F(TaskTreeTest, AFreshStoreOpensTheFirstLevelAndTheMarkerMovesIt) {
  ASSERT_NE(tree->GetCurOpenTaskLevel(), nullptr);
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 1);
  EXPECT_FALSE(tree->GetTaskIsComplete(101));
  EXPECT_EQ(Progress(101), 0);
  // The marker goes straight into the store, behind the tree's back; the next query must pick it
  // up without a reload.
  PlayerPrefs::SetInt(GMKeys::K_NT_LIO, 3, false);
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 3) << "the last level stays open";
  // No claim was stored for 201: it counts as complete because its level 2 lies below the open
  // level 3.
  EXPECT_TRUE(tree->GetTaskIsComplete(201));
  PlayerPrefs::SetInt(GMKeys::K_NT_LIO, 9, false);
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 1) << "an unknown level";
  // 9 is above level 1, so comparing with the raw marker would call 101 complete. The fallback to
  // level 1 has to govern this answer too.
  EXPECT_FALSE(tree->GetTaskIsComplete(101));
}

TEST_F(TaskTreeTest, ReportsFollowEachCountingRuleAndTheirRule) {
  // The larger report comes first, so the rules give different results: Best stays at 5 where
  // keeping the latest would give 3, and Collect reaches 5 + 3 = 8.
  for (int sum : {5, 3}) {
    tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::Score, sum);
    tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::AllKillAnyMonster, sum);
  }
  // Here the larger report comes second: Best would end at 9 and Collect at 14, so 5 can only be
  // the first entry kept.
  tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::Comobo, 5);
  tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::Comobo, 9);
  EXPECT_EQ(Progress(101), 5) << "Best";
  EXPECT_EQ(Progress(102), 8) << "Collect";
  EXPECT_EQ(Progress(103), 5) << "InGameBest keeps its first entry";
  tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::AllKillNormalMonster, 4);
  EXPECT_EQ(Progress(104), 0) << "content -1 against 3";
  tree->AddTaskSchedule(TaskSpecialRuleType::TravalLevel, "3", MissionType::AllKillNormalMonster, 4);
  EXPECT_EQ(Progress(104), 4);
  tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::WatchAD, 1);
  EXPECT_EQ(Progress(201), 0) << "the next level's task";
  // Entries stand in ascending index order, and the dropped report for 201 leaves no entry, not
  // even a zero.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_NT_S).value_or(""), "101,5;102,8;103,5;104,4;");
}

TEST_F(TaskTreeTest, ANewDayClearsOnlyTimeLimitedProgress) {
  EXPECT_EQ(Progress(105), 0) << "the first read marks the day";
  tree->AddTaskSchedule(TaskSpecialRuleType::LimitTime, "-1", MissionType::JoinNormal, 2);
  tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::Score, 7);
  EXPECT_EQ(Progress(105), 2);
  // A full 86400 seconds crosses into the next day whatever hour the clock starts at.
  Advance(24 * 3600);
  EXPECT_EQ(Progress(105), 0);
  EXPECT_EQ(Progress(101), 7);
}

TEST_F(TaskTreeTest, ASkipSetsTheTargetUnderEveryRuleAndLiftsAnAllGameTask) {
  for (int index : {101, 103, 106}) {
    const NewTaskInfo& task = tree->GetNewTaskInfoFromIndex(index);
    // This overload takes the task itself, so no rule, content or measure has to match.
    tree->AddTaskSchedule(task, task.target);
    EXPECT_EQ(Progress(index), task.target) << index;
  }
}

TEST_F(TaskTreeTest, CompletingALevelAdvancesItsBadgeAndClearsItsState) {
  ASSERT_EQ(tree->GetAllHuiZhangInfo().size(), 2u);
  // The claim gives the level some stored state; without it the missing key below would prove
  // nothing. The other level 1 tasks stay unclaimed, and completing the level does not require
  // them.
  tree->SetTaskIsComplete(101);
  tree->SetTaskLevelIsComplete(1);
  // The badge list was already built by the size check above, so completing a level must refresh
  // it: the B1 entry moves from level 1's 0 stars to level 2's 1.
  EXPECT_EQ(tree->GetAllHuiZhangInfo()[0].StarCount, 1) << "the successor shares the sprite";
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_NT_IC));
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 2);
}

TEST_F(TaskTreeTest, WithTheSwitchOffNothingCountsAndTheRolePageReadsTheLevels) {
  // The tables were loaded while the switch was on; turning it off now leaves them in memory.
  factory->IsNewTaskSystemVerson = false;
  tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::Score, 5);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_NT_S));
  EXPECT_EQ(Progress(101), 0);
  // The task service still answers for level 2 with the switch off, unlike the tree's own queries.
  const std::optional<NewTaskLevelInfo> level = ServiceFactory::SharedFactory()->GetTaskService()->GetNewTaskLevelInfo(2);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->HuiZhangInfo.SpriteName, "B1");
}

}  // namespace

// The shipped tables: six badge runs of one to three stars, so that the museum's five-a-row shows
// a full row, and every level has tasks.
class ShippedTaskTreeTest : public ServerClientFixture {
 protected:
  // Without a LoadTables call the tree reads the shipped tables.
  ShippedTaskTreeTest() { factory->IsNewTaskSystemVerson = true; }
  ~ShippedTaskTreeTest() override { factory->IsNewTaskSystemVerson = false; }
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
};

TEST_F(ShippedTaskTreeTest, EveryLevelHasTasksAndTheBadgesFillAMuseumRow) {
  auto* tree = dynamic_cast<TaskTreeService*>(factory->GetTaskTreeService());
  ASSERT_NE(tree, nullptr);
  const std::vector<NewTaskLevelInfo>& levels = tree->GetNewTaskLevelInfos();
  ASSERT_EQ(levels.size(), 12u);
  for (const NewTaskLevelInfo& level : levels) EXPECT_FALSE(level.TaskInfos.empty()) << "level " << level.TaskLevel;
  // Level 1 is open on a fresh store, so its run gives one badge and the five later runs one each:
  // 1 + 5 = 6 from 12 levels.
  EXPECT_EQ(tree->GetAllHuiZhangInfo().size(), 6u) << "the open level and the first badge of each later run";
}
