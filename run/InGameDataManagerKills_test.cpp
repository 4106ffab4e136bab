/*
 * Checks the run state's kill statistics on a heroine made in a test scene, with a recording task
 * service in place of the composed one. The tests send kills or hits through the run object and
 * compare the recorded measures, the tallies and the daily task counts with what is expected. The
 * fixture swaps the service creators in its constructor and puts the earlier ones back in its
 * destructor. The last test leaves the measures aside and follows the basic multiplier from the
 * weapon and character additions into a kill's score.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"
#include "testing/ProgressTables.h"

namespace {

using Lines = std::vector<std::string>;
using Key = AttactMonsterType;
using LevelKills = std::vector<std::pair<int, int>>;
using Tally = std::map<Key, LevelKills>;

// Levels: a tally's kills as (level, kills) lists by key.
Tally Levels(const KillTally& tally) {
  // The map gets a key only when the visitor is called for it, so a way of killing without kills
  // is absent, and comparing whole maps also shows that nothing else was counted.
  Tally levels;
  for (int key = 0; key < KillTally::kKeys; ++key) {
    tally.ForEachLevel(static_cast<Key>(key), [&](int level, int kills) { levels[static_cast<Key>(key)].emplace_back(level, kills); });
  }
  return levels;
}

// Keeps the advances in call order, so one list comparison checks names, order and number. An
// amount other than 1 adds a suffix, so an advance by 3 would not equal the plain name.
class MeasureLog : public ITaskService {
 public:
  void OnKPIChanged(std::string_view targetType, int amount) override {
    measures.push_back(std::string(targetType) + (amount == 1 ? "" : " x" + std::to_string(amount)));
  }
  Lines measures;
};

class KillStatisticsTest : public engine::EngineTest {
 protected:
  // The members are declared in the order they depend on: the scene makes the heroine, and she
  // yields the run object.
  KillStatisticsTest() : heroine(scene.MakeHeroine()), run(heroine->ingamedatamanager) {
    // This call is made for its return value, the creators installed until now. They are kept for
    // the destructor and copied, so that only the task service is replaced.
    std::optional<ServiceFactoryCreators> creators = ServiceFactory::SetServiceCreators(std::nullopt);
    before_ = creators;
    ServiceFactoryCreators mine = creators.value_or(ServiceFactoryCreators{});
    // The lambda holds a pointer to this fixture, so it has to be uninstalled before `tasks` is
    // destroyed. The destructor's body does that, as it runs before the members go.
    mine.taskService = [this] { return &tasks; };
    ServiceFactory::SetServiceCreators(mine);
  }
  ~KillStatisticsTest() override {
    ServiceFactory::SetServiceCreators(before_);
  }

  // Sets the level that the next kills are filed under; kills already tallied keep theirs.
  void AtDifficulty(int level) { run->temporarySavePointDataManager->difficultLevel = level; }

  engine::testing::MoverScene scene;
  Player* heroine;
  InGameDataManager* run;
  MeasureLog tasks;
  // The daily tasks a side kill and a tool kill advance, read off the game's own daily tasks.
  ProgressTables daily{{{MissionType::AllKillAnyMonster, ZorvDailyTaskType::LeftKillMonster},
                        {MissionType::AllKillAnyMonster, ZorvDailyTaskType::AOEKillMonster}}};

 private:
  std::optional<ServiceFactoryCreators> before_;
};

TEST_F(KillStatisticsTest, AKillAdvancesItsMeasuresInOrderAndIsTalliedByKindWayAndLevel) {
  AtDifficulty(2);
  run->KillMonsterKPIChange("Monster", 0, false, 3);
  EXPECT_EQ(tasks.measures, (Lines{std::string(ITaskService::TARGET_TYPE_LEFT_KILL_ANY), std::string(ITaskService::TARGET_TYPE_SIDE_KILL_ANY), std::string(ITaskService::TARGET_TYPE_KILL_ANY),
                                   std::string(ITaskService::TARGET_TYPE_KILL_N), std::string(ITaskService::TARGET_TYPE_COMBO_KILL_ANY), std::string(ITaskService::TARGET_TYPE_COMBO_KILL_N),
                                   std::string(ITaskService::TARGET_TYPE_LEFT_KILL_N), std::string(ITaskService::TARGET_TYPE_SIDE_KILL_N)}));
  EXPECT_EQ(daily.Daily(ZorvDailyTaskType::LeftKillMonster), 1);
  EXPECT_EQ(daily.Daily(ZorvDailyTaskType::AOEKillMonster), 0);
  EXPECT_EQ(run->GetKillAnyMonsterCount().Count(Key::Left, 2), 1);
  EXPECT_EQ(run->GetKillNormalMonsterCount().Count(Key::Left, 2), 1);

  tasks.measures.clear();
  run->KillMonsterKPIChange("Monster", 0, false, 0);
  // The eight measures above less the two for combos.
  EXPECT_EQ(tasks.measures.size(), 6u) << "no combo, no combo measures";
  EXPECT_EQ(daily.Daily(ZorvDailyTaskType::LeftKillMonster), 2);
  EXPECT_EQ(run->GetKillNormalMonsterCount().Count(Key::Left, 2), 2);
}

TEST_F(KillStatisticsTest, TheSevenTalliesStartEmptyAndCountEachWayOfKilling) {
  for (KillTally* tally : run->KillTallies()) {
    EXPECT_TRUE(tally->empty());
  }
  struct Kill {
    const char* kind;
    int type;
    int level;
  };
  // The rows cover the mapped keys and both ways into All: type 3, which has no case, and the
  // negative type -2. The shield monster dies the same way at levels 3 and 4 to show that levels
  // are kept apart under one key.
  const Kill kills[] = {{"Monster", 2, 1},      {"Monster", 3, 1},        {"FlyMonster", 4, 1},
                        {"ThiefMonster", 1, 3}, {"MagicMonster", 10, 3},  {"HugeMonster", 7, 3},
                        {"ShieldMonster", 0, 3}, {"ShieldMonster", 0, 4}, {"FlyMonster", -2, 4}};
  for (const Kill& k : kills) {
    AtDifficulty(k.level);
    run->KillMonsterKPIChange(k.kind, k.type, false, 0);
  }
  EXPECT_EQ(Levels(run->GetKillNormalMonsterCount()), (Tally{{Key::Up, {{1, 1}}}, {Key::All, {{1, 1}}}}));
  EXPECT_EQ(Levels(run->GetKillFlyMonsterCount()), (Tally{{Key::AOE, {{1, 1}}}, {Key::All, {{4, 1}}}}));
  EXPECT_EQ(Levels(run->GetKillThiefMonsterCount()), (Tally{{Key::Right, {{3, 1}}}}));
  EXPECT_EQ(Levels(run->GetKillMagicMonsterCount()), (Tally{{Key::CaiTou, {{3, 1}}}}));
  EXPECT_EQ(Levels(run->GetKillHugeMonsterCount()), (Tally{{Key::Down, {{3, 1}}}}));
  EXPECT_EQ(Levels(run->GetKillHuDunMonsterCount()), (Tally{{Key::Left, {{3, 1}, {4, 1}}}}));
  // Both lists mix levels: All has the normal monster's type 3 at level 1 and the flyer's -2 at
  // level 4, while Left has the two shield monsters.
  EXPECT_EQ(Levels(run->GetKillAnyMonsterCount())[Key::All], (LevelKills{{1, 1}, {4, 1}}));
  EXPECT_EQ(Levels(run->GetKillAnyMonsterCount())[Key::Left], (LevelKills{{3, 1}, {4, 1}}));

  run->ClearKillHuDunMonsterCount();
  // The level is still 4 from the last row. This is the test's third kill of type 0, so slot 0 of
  // the run's record reads 3 although the tally was cleared in between.
  run->KillMonsterKPIChange("ShieldMonster", 0, false, 0);
  EXPECT_EQ(Levels(run->GetKillHuDunMonsterCount()), (Tally{{Key::Left, {{4, 1}}}})) << "no earlier level stays after a clear";
  // The run's own record by kill type is never cleared; unknown types share the last slot.
  EXPECT_EQ(run->killsByKillType, (std::array<int, InGameDataManager::kKillTypeSlots>{3, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1}));
}

TEST_F(KillStatisticsTest, ToolsFeverMonstersAndBoxesCountOnlyWhatIsTheirs) {
  // The combo of 2 and the listed kind would give more measures, but a tool's kill returns before
  // either is looked at.
  run->KillMonsterKPIChange("FlyMonster", 5, false, 2);
  EXPECT_EQ(tasks.measures, (Lines{std::string(ITaskService::TARGET_TYPE_SHIELD_KILL_ANY), std::string(ITaskService::TARGET_TYPE_TOOL_KILL_ANY)}));
  tasks.measures.clear();
  run->KillMonsterKPIChange("Monster", 6, false, 0);
  EXPECT_EQ(tasks.measures, (Lines{std::string(ITaskService::TARGET_TYPE_FLASH_KILL_ANY), std::string(ITaskService::TARGET_TYPE_TOOL_KILL_ANY)}));
  tasks.measures.clear();
  run->KillMonsterKPIChange("FerverFlyMonster", 0, false, 2);
  run->KillMonsterKPIChange("FerverMonster", 0, false, 2);
  EXPECT_TRUE(tasks.measures.empty());
  run->KillMonsterKPIChange("SpecialMonster", 0, false, 2);
  EXPECT_EQ(tasks.measures, (Lines{std::string(ITaskService::TARGET_TYPE_KILL_BOX)}));
  // Covers the five kills above together: tool, fever and box kills all return before the any-kind
  // tally.
  EXPECT_TRUE(run->GetKillAnyMonsterCount().empty());

  tasks.measures.clear();
  // Type 4 is not a side kill and the combo is 0, which leaves four measures; the last is the
  // flyer's down measure, where other kinds have an area one.
  run->KillMonsterKPIChange("FlyMonster", 4, false, 0);
  EXPECT_EQ(daily.Daily(ZorvDailyTaskType::AOEKillMonster), 1);
  EXPECT_EQ(tasks.measures, (Lines{std::string(ITaskService::TARGET_TYPE_AOE_KILL_ANY), std::string(ITaskService::TARGET_TYPE_KILL_ANY), std::string(ITaskService::TARGET_TYPE_KILL_F),
                                   std::string(ITaskService::TARGET_TYPE_DOWN_KILL_F)}));
}

TEST_F(KillStatisticsTest, EveryHitOnBloodCountsAsHurtAndAFatalMonsterHitAsBeingKilled) {
  heroine->isControl = true;
  // Two points make the first hit survivable and the second fatal: 2 to 1, then 1 to 0. Both log a
  // hurt, and only the second adds the death by a monster.
  run->blood = 2;
  run->subBlood(true, -1);
  Step(10);  // past the 0.1 s in which further hits are ignored
  run->subBlood(true, -1);
  EXPECT_EQ(tasks.measures, (Lines{std::string(ITaskService::TARGET_TYPE_HURT), std::string(ITaskService::TARGET_TYPE_HURT), std::string(ITaskService::TARGET_TYPE_BEKILL_BY_MOSTER)}));
  EXPECT_FALSE(heroine->alive);
}

// ---- the run's start -------------------------------------------------------------------------

TEST_F(KillStatisticsTest, AfterTheRunStartsAKillScoresWithTheBasicMultiplierOfTheStatistics) {
  // Weapon 0 at level 10 adds levels 2 to 10 of the game's upgrade table: 0.02 + ... + 0.10.
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  weapons->SetWeaponLevel(0, 10);
  ASSERT_NEAR(weapons->GetAllWeaponAddition(), 0.54f, 1e-6f);
  // Every character's level row adds too; the outfits' score function is closed.
  const float roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetAllRoleScoreMuliter();
  ASSERT_GT(roles, 0.0f);
  // The multiplier's starting 1 plus the weapons' 0.54, plus the characters' share.
  const float basic = 1.54f + roles;
  EXPECT_FLOAT_EQ(run->GetBasicScoreMultiple(), 1.0f);
  // A score other than 0, so that the 0 read after the start shows it was cleared.
  run->SetcurrentScore(50);
  run->StartGame();
  EXPECT_FLOAT_EQ(run->GetBasicScoreMultiple(), basic);
  EXPECT_EQ(run->GetCurrentRoundScore(), 0);
  const int before = run->currentFeverScore;
  heroine->isFever = true;  // in a fever the run state itself collects the gain
  // The combo is 0, so the basic multiplier alone scales the score. The expected value is rounded
  // before it is doubled: a multiplier of 1.604 would give 160.4, then 160, then 320, not 321.
  run->AddScoreByKillMonster(100.0f, {}, false, 0);
  heroine->isFever = false;
  // Before the introduction every kill is perfect, and the perfect-kill bonus, open from the
  // start, doubles the kill's score.
  EXPECT_EQ(run->currentFeverScore - before, 2 * static_cast<int>(std::lround(100.0f * basic)));
}

}  // namespace
