// ProgressTables: the game's own progress services (the daily tasks, the task tree and the battle
// pass, as the locator composes them) on tables of the test's own, so that a test reads what a
// report counted off the real services and the real save rather than off a recording fake.
//
// Each measure given gets one counting entry on each service: a daily task (the first two measures
// only, one on each track, since a track holds one task a day), a task-tree task under the rule
// given and a battle-pass mission, all counting by addition with targets no test reaches. For the
// object's lifetime the task tree's factory switch is on and the default character stands at least
// at the level that opens the season market, so that the battle pass counts. (The table reader
// drops empty cells, so a task-tree task cannot hold an empty rule text.) The object holds the
// services it found: a test that drops the locator (a restart) ends it first and arms a new one.
//
// Example:
//   ProgressTables progress({{MissionType::JoinNormal, ZorvDailyTaskType::JoinNormal, ""}});
//   starter->StartZorvNormalGame();
//   EXPECT_EQ(progress.Tree(MissionType::JoinNormal), 1);
//   EXPECT_EQ(progress.Daily(ZorvDailyTaskType::JoinNormal), 1);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/MissionType.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvDailyTaskService.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "tasks/daily/ZorvDailyTaskServiceImpl.h"
#include "tasks/tree/TaskTreeServiceImpl.h"

class ProgressTables {
 public:
  struct Measure {
    MissionType mission;
    ZorvDailyTaskType daily;
    // The task-tree task's rule: its type and its content ("-1" for none).
    TaskSpecialRuleType treeRuleType = TaskSpecialRuleType::None;
    std::string treeRule = "-1";
  };

  explicit ProgressTables(std::vector<Measure> measures) : measures_(std::move(measures)) {
    ZorvServiceFactory* factory = Factory();
    treeWasOn_ = factory->IsNewTaskSystemVerson;
    factory->IsNewTaskSystemVerson = true;
    daily_ = dynamic_cast<ZorvDailyTaskServiceImpl*>(factory->GetDailyTaskService());
    tree_ = dynamic_cast<TaskTreeService*>(factory->GetTaskTreeService());
    pass_ = dynamic_cast<BattlePassService*>(factory->GetBattlePassService());
    EXPECT_TRUE(daily_ != nullptr && tree_ != nullptr && pass_ != nullptr) << "the game's own progress services";
    if (daily_ == nullptr || tree_ == nullptr || pass_ == nullptr) return;
    std::string daily = "TaskID\tShuxing\tType\tTiaoJian\tTarget\tIntro\tLevel\tCoffee\tJiShu\n";
    std::string tree = "i\tl\tr\ta\ts\tc\tm\tt\tn\tt\tr\tn\ts\tk\n";
    // A day's and a week's mission of a measure no test reports, so the season has both.
    std::string pass = "index\ttimes\trefresh\trule\tmission\tn\tn2\ttarget\texp\n"
                       "9990\t1\t0\tCollect\tDarkMaxLevel\tM\t0\t100000\t1\n"
                       "9991\t1\t1\tCollect\tDarkMaxLevel\tM\t0\t100000\t1\n";
    for (std::size_t i = 0; i < measures_.size(); ++i) {
      const Measure& measure = measures_[i];
      const std::string index = std::to_string(kFirstIndex + i);
      const std::string mission(MissionTypeName(measure.mission));
      if (i < 2) daily += "d" + index + "\t" + (i == 0 ? "1" : "0") + "\t" + DailyName(measure.daily) + "\t0\t100000\tI\t0\t1\t0\n";
      tree += index + "\t1\tCollect\t1\t" + RuleName(measure.treeRuleType) + "\t" + measure.treeRule + "\t" + mission +
              "\t100000\tN\tT\tq000\t1\t0\t0\n";
      pass += index + "\t0\t2\tCollect\t" + mission + "\tM\t0\t100000\t1\n";
    }
    daily_->InitDailyTaskService(daily);
    // Both tracks on their first task, whatever the save held.
    for (std::string_view level : {GMKeys::K_CQW_LV, GMKeys::K_CLT_LV}) Quillon::PlayerPrefs::SetInt(level, 0, false);
    tree_->LoadTables("l\ts\tn\ti\tu\tc\n1\tB1\t0\tI\tScore\t0\n", tree);
    BattlePass_Data data;
    data.upgradeNeedExperience = 100;
    pass_->InitBattlePassServiceFromTexts(data, "level\tbig\tfree\tn\tpass\tn\n0\t1\tq000\t10\tq001\t1\n1\t2\tq000\t10\tq001\t1\n", pass);
    // The role comes last: its first use makes the outfit services, whose first grants (the
    // default hair) count on the tables just loaded.
    role_ = factory->GetZorvRoleService()->GetDefaultCharacter();
    if (role_ != nullptr) roleLevel_ = std::exchange(role_->level, std::max(role_->level, Market_Data::LimitLevel));
  }
  ~ProgressTables() {
    Factory()->IsNewTaskSystemVerson = treeWasOn_;
    if (role_ != nullptr) role_->level = roleLevel_;
  }
  ProgressTables(const ProgressTables&) = delete;
  ProgressTables& operator=(const ProgressTables&) = delete;

  // Daily: the progress of the daily task of that measure (one of the first two measures).
  int Daily(ZorvDailyTaskType type) const {
    if (!measures_.empty() && measures_[0].daily == type) return daily_->GetCurQuWeiJindu();
    if (measures_.size() > 1 && measures_[1].daily == type) return daily_->GetCurPingGanJindu();
    ADD_FAILURE() << "no daily task counts that measure";
    return 0;
  }
  // Tree, Pass: the progress of the task-tree task and the battle-pass mission of that measure
  // (the first given with it; Tree with a rule: the task of that rule). Pass fails the test when
  // the season is closed.
  int Tree(MissionType mission) const { return TreeAt(IndexOf(mission)); }
  int Tree(MissionType mission, TaskSpecialRuleType ruleType, std::string_view rule) const {
    for (std::size_t i = 0; i < measures_.size(); ++i) {
      const Measure& measure = measures_[i];
      if (measure.mission == mission && measure.treeRuleType == ruleType && measure.treeRule == rule) {
        return TreeAt(kFirstIndex + static_cast<int>(i));
      }
    }
    ADD_FAILURE() << "no task counts that measure under that rule";
    return 0;
  }
  int Pass(MissionType mission) const {
    EXPECT_TRUE(pass_->_IsInBattlePass()) << "the battle pass counts only inside its season";
    for (const BattlePassMissionData* data : pass_->GetCurMissionListFromMissionType(mission)) {
      if (data->index == IndexOf(mission)) return pass_->GetBattlePassMissionJinDu(*data);
    }
    return 0;
  }
 private:
  static constexpr int kFirstIndex = 9001;

  int TreeAt(int index) const { return tree_->GetTaskSchedule(tree_->GetNewTaskInfoFromIndex(index)); }
  static std::string RuleName(TaskSpecialRuleType type) {
    for (const auto& [name, value] : Tavori::EnumNames<TaskSpecialRuleType>::values) {
      if (value == type) return std::string(name);
    }
    return "None";
  }
  static std::string DailyName(ZorvDailyTaskType type) {
    for (const auto& [name, value] : Tavori::EnumNames<ZorvDailyTaskType>::values) {
      if (value == type) return std::string(name);
    }
    return {};
  }
  int IndexOf(MissionType mission) const {
    for (std::size_t i = 0; i < measures_.size(); ++i) {
      if (measures_[i].mission == mission) return kFirstIndex + static_cast<int>(i);
    }
    ADD_FAILURE() << "no task counts that measure";
    return 0;
  }

  std::vector<Measure> measures_;
  bool treeWasOn_ = false;
  RoleDetailData* role_ = nullptr;
  int roleLevel_ = 0;
  ZorvDailyTaskServiceImpl* daily_ = nullptr;
  TaskTreeService* tree_ = nullptr;
  BattlePassService* pass_ = nullptr;
};
