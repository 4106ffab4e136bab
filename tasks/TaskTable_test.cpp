#include "tasks/TaskTable.h"

#include <gtest/gtest.h>

#include "core/services/TaskTargetTypes.h"
#include "testing/EngineTest.h"

namespace {

using Table = TaskTable;

// Ids list the tasks of a list by id.
std::vector<int> TableIds(const std::vector<const Task*>& tasks) {
  std::vector<int> ids;
  for (const Task* task : tasks) ids.push_back(task->id);
  return ids;
}

class TaskTableTest : public engine::EngineTest {};

// The fixture: a 16-cell row (its single extra cell is no reward), an 18-cell row (one pair, the
// last cell left over), names with underscores, an unknown kind, a counting switch of 4, level
// groups 0 to 2 and one of each kind; then the rows the loader must leave out.
constexpr std::string_view kFixture =
    "id\tkind\tmode\tc1\tc2\tname\tx\tlt\tdisp\tcode\tcount\tgroup\tdisc\ttier\texp\treward\tcount\n"
    "3001\tLEVEL_TASK\t1\t2\t-1\tJump_five_times\t0\t7\t1\t64\t5\t0\tTASK_DESC_JUMP\t0\t11\tq000\n"
    "3101\tLEVEL_TASK\t4\t-1\t-1\tKill\t0\t0\t0\t41\t10\t1\tTASK_DESC_KILL\t0\t0\tq000\t100\tw001\n"
    "3201 LEVEL_TASK 1 -1 -1 Roll 0 0 1 65 6 2 TASK_DESC_ROLL 0 0 q000 300 q001 1\n"
    "1001\tMAIN_TASK\t1\t-1\t-1\tFirst\t0\t0\t0\t81\t1\t0\tD\t0\t0\n"
    "2001\tDAILY_TASK\t1\t-1\t-1\tDaily\t0\t0\t1\t64\t50\t0\tD\t3\t0\n"
    "4001\tBADGE_TASK\t1\t-1\t-1\tBadge\t0\t0\t0\t85\t100\t0\tD\t0\t0\n"
    "5001\tACHIEVEMENT_TASK\t1\t-1\t-1\tChests\t0\t0\t0\t71\t10\t0\tD\t0\t0\n"
    "6001\tSKILL_TASK\t1\t-1\t-1\tSkill\t0\t0\t0\t87\t3\t0\tD\t0\t0\n"
    "7001\tTOLLGATE_TASK\t1\t-1\t-1\tOdd\t0\t0\t0\t90\t3\t0\tD\t0\t0\n"
    "8001\tDAILY_TASK\t1\t-1\t-1\tShort\t0\t0\t0\n"
    "8002\tDAILY_TASK\t1\t-1\t-1\tBad\t0\t0\t0\t64\tfive\t0\tD\t0\t0\n"
    "3001\tDAILY_TASK\t1\t-1\t-1\tAgain\t0\t0\t0\t64\t5\t0\tD\t0\t0\n"
    "3501\tLEVEL_TASK\t1\t-1\t-1\tLate\t0\t0\t0\t64\t5\t5\tD\t0\t0\n"
    "\n"
    "9999\tDAILY_TASK\t1\t-1\t-1\tAfterTheEnd\t0\t0\t0\t64\t5\t0\tD\t0\t0\n";

TEST_F(TaskTableTest, ReadsEveryKindIntoItsListAndLeavesBadRowsOut) {
  const Table table = Table::Parse(kFixture);

  const Task* jump = table.Find(3001);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->taskType, TaskType::LEVEL_TASK);
  EXPECT_EQ(jump->taskName, "Jump five times");
  EXPECT_EQ(jump->characters, std::set<int>{2}) << "-1 is no character";
  EXPECT_EQ(jump->levelType, 7);
  EXPECT_TRUE(jump->isDisposable);
  EXPECT_EQ(jump->targetType, "64");
  EXPECT_EQ(jump->targetCount, 5);
  EXPECT_EQ(jump->discKey, "TASK_DESC_JUMP");
  EXPECT_EQ(jump->pushMapRewardExp, 11);
  EXPECT_TRUE(jump->rewards.empty()) << "16 cells: the one extra cell is no pair";
  EXPECT_TRUE(jump->Counts());

  const Task* kill = table.Find(3101);
  ASSERT_NE(kill, nullptr);
  ASSERT_EQ(kill->rewards.size(), 1u) << "18 cells: one pair, the last cell left over";
  EXPECT_EQ(kill->rewards[0].rewardType, "q000");
  EXPECT_EQ(kill->rewards[0].rewardCount, 100);
  EXPECT_FALSE(kill->isDisposable);
  EXPECT_FALSE(kill->Counts()) << "4 & 3 is 0";
  ASSERT_NE(table.Find(3201), nullptr);
  EXPECT_EQ(table.Find(3201)->rewards.size(), 2u) << "cells may be cut at blanks too";

  ASSERT_EQ(table.allLevelTasks.size(), 3u);
  EXPECT_EQ(TableIds(table.allLevelTasks[0]), std::vector<int>{3001});
  EXPECT_EQ(TableIds(table.allLevelTasks[1]), std::vector<int>{3101});
  EXPECT_EQ(TableIds(table.allLevelTasks[2]), std::vector<int>{3201});
  EXPECT_EQ(TableIds(table.mainTasks), std::vector<int>{1001});
  EXPECT_EQ(TableIds(table.dailyTasksList), std::vector<int>{2001});
  EXPECT_EQ(TableIds(table.badgeTasks), std::vector<int>{4001});
  EXPECT_EQ(table.Find(5001)->taskType, TaskType::ACHIEVEMENT_TASK);
  EXPECT_EQ(table.Find(6001)->taskType, TaskType::SKILL_TASK);

  // An unknown kind: logged, kept by id as a daily task outside the daily list.
  ASSERT_NE(table.Find(7001), nullptr);
  EXPECT_EQ(table.Find(7001)->taskType, TaskType::DAILY_TASK);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Task Type Not Contain!!!"));

  // A short row, a bad number, a reused id (the first stays) and a group out of turn are left
  // out, each with its line; the blank row ends the table.
  EXPECT_EQ(table.Find(8001), nullptr);
  EXPECT_EQ(table.Find(8002), nullptr);
  EXPECT_EQ(table.Find(3001)->taskType, TaskType::LEVEL_TASK);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "used twice"));
  EXPECT_EQ(table.Find(3501), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "names level group 5 before group 3"));
  EXPECT_EQ(table.Find(9999), nullptr);
  EXPECT_EQ(table.allTasksIdToTask.size(), 9u);
}

TEST_F(TaskTableTest, ATableWhoseFirstRowIsBlankHasNoTasks) {
  const Table table = Table::Parse("id\tkind\n\n3001\tLEVEL_TASK\t1\t-1\t-1\tJump\t0\t0\t1\t64\t5\t0\tD\t0\t0\n");
  EXPECT_TRUE(table.allTasksIdToTask.empty());
  EXPECT_TRUE(table.allLevelTasks.empty());
  EXPECT_TRUE(table.mainTasks.empty());
}

TEST_F(TaskTableTest, TheMeasuresAreTheirExactTexts) {
  EXPECT_EQ(TaskTargetTypes::TARGET_TYPE_SHIELD_EFFECTION, "0038");
  EXPECT_EQ(TaskTargetTypes::TARGET_TYPE_ENLARGE_EFFECTION, "0041");
  EXPECT_EQ(TaskTargetTypes::TARGET_TYPE_KILL_T, "37");
  EXPECT_EQ(TaskTargetTypes::TARGET_TYPE_SIDE_KILL_G, "97");
  EXPECT_EQ(TaskTargetTypes::TARGET_TYPE_UP_KILL_F, "26");
  EXPECT_TRUE(TaskTargetTypes::IsKnown("0038"));
  EXPECT_FALSE(TaskTargetTypes::IsKnown("00038"));
  EXPECT_FALSE(TaskTargetTypes::IsKnown("00032"));
  EXPECT_FALSE(TaskTargetTypes::IsKnown("TARGET_TYPE_JUMP"));
}

}  // namespace
