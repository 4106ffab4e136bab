/*
 * Runs the real seam classes against a scene with a heroine and checks that their calls reach the
 * run state, task service, guide service and level manager. The fixture replaces only the task
 * service, with a log, and puts the earlier creators back afterwards.
 */
#include "level/triggers/LevelNeighbours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "level/data/LevelMapNeighbours.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

// Records each measure as "type amount", so one vector comparison checks types, amounts and order
// together.
class MeasureLog : public ITaskService {
 public:
  void OnKPIChanged(std::string_view targetType, int amount) override {
    measures.push_back(std::string(targetType) + " " + std::to_string(amount));
  }
  std::vector<std::string> measures;
};

// The seams' own answers, for the services that exist: the run state, the task service, the
// guide service and the level manager.
class SeamAnswersTest : public engine::EngineTest {
 protected:
  SeamAnswersTest() : heroine(scene.MakeHeroine()) {
    // Passing nullopt hands back the creators in force, which are kept for the destructor; the
    // copy below changes only the task service.
    before_ = ServiceFactory::SetServiceCreators(std::nullopt);
    ServiceFactoryCreators mine = before_.value_or(ServiceFactoryCreators{});
    mine.taskService = [this] { return &tasks; };
    ServiceFactory::SetServiceCreators(mine);
    heroine->isControl = true;
  }
  // This body runs before the members are destroyed, so no creator is left pointing at the dead
  // log.
  ~SeamAnswersTest() override { ServiceFactory::SetServiceCreators(before_); }

  // Must stay declared before heroine, whose initialiser calls scene.MakeHeroine().
  engine::testing::MoverScene scene;
  Player* heroine;
  MeasureLog tasks;

 private:
  std::optional<ServiceFactoryCreators> before_;
};

TEST_F(SeamAnswersTest, TheLevelsSeamHurtsAndCombosThroughTheRunStateAndCountsThroughTheTasks) {
  LevelNeighbours level;
  InGameDataManager* run = heroine->ingamedatamanager;
  level.subBlood(false, -1);
  EXPECT_EQ(run->blood, 2);
  level.TriggerCombo();
  EXPECT_TRUE(run->isStartCombo);
  level.OnKPIChanged(LevelNeighbours::TARGET_TYPE_INTO_ALLEY, 1);
  StatisticsNeighbours statistics;
  statistics.OnKPIChanged(std::string(ITaskService::TARGET_TYPE_HIGHEST_SCORE), 70);
  // Only two measures are sent directly above, so one of the entries with amount 1 is reported by
  // the code beneath these calls.
  EXPECT_EQ(tasks.measures, (std::vector<std::string>{"102 1", "00083 1",
                                                      "86 70"}));
}

TEST_F(SeamAnswersTest, TheStatisticsSeamReadsTheGuidesAndTheLevelMapSeamTheStartGroup) {
  StatisticsNeighbours statistics;
  EXPECT_FALSE(statistics.IsGuideOccured(10200));
  // A banned guide counts as one that has occurred, which turns the answer from false to true.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(10200);
  EXPECT_TRUE(statistics.IsGuideOccured(10200));

  auto* levels = dynamic_cast<LevelManagerImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager());
  ASSERT_NE(levels, nullptr);
  levels->startGroupIndex = 4;
  EXPECT_EQ(LevelMapNeighbours().GetStartGroupindex(), 4);
  // Drops the shared factory, whose guide service and level manager this test has altered.
  ZorvServiceFactory::DestoryServiceFactory();
}

}  // namespace
