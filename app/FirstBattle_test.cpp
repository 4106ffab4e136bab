// A fresh player's first run on the composed game: the run scene from its scene file, the first
// level map's first battle with its named volumes, the guide overlay in the run scene, answered as
// a person answers it (app/stages/FirstBattle).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/stages/FirstBattle.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

class FirstBattleTest : public engine::EngineTest {
 protected:
  ~FirstBattleTest() override {
    if (treadWeapon_ != nullptr) treadWeapon_->level = keptWeaponLevel_;
  }
  // DueForTheTreadGuide: a player past the first battle and the wall climb, no guide under way,
  // whose weapon and best travel have reached level 4 (the weapon's level is put back at the end).
  bool DueForTheTreadGuide() {
    ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
    INewbieGuideService* guides = factory->GetNewbieGuideService();
    for (int done : {0, 1, kLevelTaskGuide, 19, 20, 21}) guides->BanGuideOccurrence(done);
    guides->SetGuideIndex(-1);
    treadWeapon_ = factory->GetWeaponService()->GetDefaultWeapon();
    if (treadWeapon_ == nullptr) return false;
    keptWeaponLevel_ = treadWeapon_->level;
    treadWeapon_->level = 4;
    factory->GetGameStatisticsService()->SetMaxTravel(4);
    return true;
  }

 private:
  Weapon* treadWeapon_ = nullptr;
  int keptWeaponLevel_ = 0;
};

// ExpectTheTreadGuidePlayed: the tread guide's talk, swipe and talk answered in order, with control
// taken meanwhile, and its three guides marked occurred.
void ExpectTheTreadGuidePlayed(const FirstBattleSummary& run) {
  const std::string told = FirstBattle::Describe(run);
  const std::pair<int, std::string> steps[] = {{16, "CONVERSATION_CLICK"}, {17, "RightSlice"}, {18, "CONVERSATION_CLICK"}};
  ASSERT_EQ(run.answered.size(), std::size(steps)) << told;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(run.answered[i].guide, steps[i].first) << told;
    EXPECT_EQ(run.answered[i].input, steps[i].second) << told;
  }
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  for (int tread : {16, 17, 18}) EXPECT_TRUE(guides->IsGuideOccured(tread)) << tread << ": " << told;
  EXPECT_TRUE(run.controlTaken) << told;
}

TEST_F(FirstBattleTest, AFreshPlayersFirstRunIsTheGuidedBattleFromItsStartToItsResult) {
  ASSERT_FALSE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(0))
      << "the save is a fresh player's";
  const std::optional<FirstBattleSummary> battle = FirstBattle::Play();
  ASSERT_TRUE(battle);
  const std::string told = FirstBattle::Describe(*battle);
  EXPECT_TRUE(battle->controlTaken) << told;
  // Guide 0's rows: a talk, four swipes, a talk, the swipe at the monster; then the wall-climb
  // guide's level, which follows in the same run: a talk, the swipe onto the wall, a talk.
  const std::pair<int, std::string> steps[] = {
      {0, "CONVERSATION_CLICK"}, {0, "LeftSlice"},  {0, "RightSlice"},          {0, "UpSlice"},
      {0, "DownSlice"},          {0, "CONVERSATION_CLICK"}, {0, "RightSlice"}, {19, "CONVERSATION_CLICK"},
      {20, "LeftSlice"},         {21, "CONVERSATION_CLICK"}};
  ASSERT_EQ(battle->answered.size(), std::size(steps)) << told;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(battle->answered[i].guide, steps[i].first) << i << ": " << told;
    EXPECT_EQ(battle->answered[i].input, steps[i].second) << i << ": " << told;
    // A talk waits on a frozen world, an arrow on one slowed at least to its ramp's second tenth.
    EXPECT_LE(battle->answered[i].timeScale, steps[i].second == "CONVERSATION_CLICK" ? 0.0001f : 0.01f)
        << i << ": " << told;
  }
  for (int wallClimb : {19, 20, 21}) {
    EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(wallClimb))
        << wallClimb << ": " << told;
  }
  // Between its steps the battle tells of her blood, of the blood a relive point gives back, of
  // her attack (then of the monster's blood and attack), and of being hurt, each tapped away.
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  std::vector<std::string> intros;
  for (const char* key : {"Guide_Game_HP", "Guide_Game_Checkpoint_RECOVERE_HP", "Guide_Game_ATK", "Guide_Game_MonsterHPandATK",
                          "Guide_Game_Hurt"}) {
    intros.push_back(data->GetLanguage(key));
  }
  EXPECT_EQ(battle->intros, intros) << told;
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(14)) << "the attack intro's guide";
  EXPECT_EQ(battle->monstersKilled, 1) << "the monster its last swipe strikes: " << told;
  EXPECT_GE(battle->arrowsAtOnce, 1) << "the up-swipe stop asked for its arrow at once: " << told;
  EXPECT_TRUE(battle->firstBattleDone) << told;
  EXPECT_EQ(battle->guideAfter, -1) << told;
  EXPECT_EQ(battle->banners, 1) << told;
  EXPECT_TRUE(battle->result) << told;
  EXPECT_TRUE(battle->resultButtons) << told;
  EXPECT_TRUE(battle->alive) << told;
  EXPECT_FLOAT_EQ(battle->timeScaleAfter, 1.0f) << told;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The later guided levels, each queued as the run's first level after the first battle: their
// volumes start, drive and end their guide, the player answers each talk and arrow, and the level's
// end opens the result page.
TEST_F(FirstBattleTest, EachFeatureGuideLevelPlaysItsGuideToTheResultPage) {
  struct Case {
    const char* level;
    std::vector<int> guides;
    std::vector<std::string> inputs;
  };
  const Case cases[] = {
      {"lv_NHTutorial_01", {22, 23, 24}, {"CONVERSATION_CLICK", "LeftSlice", "CONVERSATION_CLICK"}},
      {"lv_FYZBNFTutorial_01", {25, 26, 27}, {"CONVERSATION_CLICK", "DownSlice", "CONVERSATION_CLICK"}},
      {"lv_TutorialFinal_01", {19, 20, 21}, {"CONVERSATION_CLICK", "LeftSlice", "CONVERSATION_CLICK"}},
  };
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    for (int done : {0, 1}) guides->BanGuideOccurrence(done);
    guides->SetGuideIndex(-1);
    engine::testing::PlayFirstLevel(c.level);
    const std::optional<FirstBattleSummary> run = FirstBattle::Play(60.0f);
    ASSERT_TRUE(run);
    const std::string told = FirstBattle::Describe(*run);
    ASSERT_EQ(run->answered.size(), c.inputs.size()) << told;
    for (std::size_t i = 0; i < c.inputs.size(); ++i) EXPECT_EQ(run->answered[i].input, c.inputs[i]) << told;
    for (int guide : c.guides) EXPECT_TRUE(guides->IsGuideOccured(guide)) << guide << ": " << told;
    EXPECT_TRUE(run->controlTaken) << told;
    EXPECT_TRUE(run->result) << told;
    EXPECT_TRUE(run->alive) << told;
    EXPECT_FLOAT_EQ(run->timeScaleAfter, 1.0f) << told;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The tread guide: a player past the first battle whose weapon and best travel have reached level
// 4 gets the tread guide's level in big group 4 at the run's third save-point level, whatever the
// group; its volumes act where she stands at the second.
TEST_F(FirstBattleTest, TheTreadGuideLevelComesInBigGroupFourAtDifficultyThreeAndItsGuidePlaysThere) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ASSERT_TRUE(DueForTheTreadGuide());
  auto tallies = [] {
    Player* heroine = Player::sharedPlayer();
    return heroine != nullptr && heroine->ingamedatamanager ? heroine->ingamedatamanager->temporarySavePointDataManager.Get()
                                                            : nullptr;
  };
  {
    // The level map's choice, in a run scene whose first level is a plain one.
    engine::testing::PlayFirstLevel("lv_city_2");
    engine::SceneFiles::Use();
    ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(60);
    TemporarySavePointDataManager* run = tallies();
    ASSERT_NE(run, nullptr);
    auto* levels = dynamic_cast<LevelManagerImpl*>(factory->GetLevelManager());
    ASSERT_NE(levels, nullptr);
    if (!levels->firstLevelLoad) levels->FirstLevelLoad();
    struct Case {
      int bigGroup, difficulty;
      bool guideLevel;
    };
    for (const Case c : {Case{4, 3, true}, Case{4, 1, false}, Case{4, 2, false}, Case{3, 3, false}, Case{5, 3, false}}) {
      run->difficultLevel = c.difficulty;
      levels->bigGroupIdx = c.bigGroup;
      EXPECT_EQ(levels->GetGuideLevel() == "lv_Orvik_07", c.guideLevel)
          << "big group " << c.bigGroup << ", difficulty " << c.difficulty;
    }
    run->difficultLevel = 1;
  }
  // The level played where it comes, past the save point of the level before it.
  engine::testing::PlayFirstLevel("lv_Orvik_07");
  const std::optional<FirstBattleSummary> run = FirstBattle::Play(25.0f, [&] {
    if (TemporarySavePointDataManager* saved = tallies()) saved->LiftDifficultLevel();
  });
  ASSERT_TRUE(run);
  ExpectTheTreadGuidePlayed(*run);
}

// The tread guide's level where the level map lays it: a returning player's run goes on from where
// the level manager stood after an earlier run (big group 3's one-group small group); its first
// level passes two save points before the step into big group 4, which comes at the third
// save-point level and is the guide level, and she reaches it a save point later and treads
// through its guide.
TEST_F(FirstBattleTest, ARunReachesTheTreadGuideLevelByTheLevelMapAndPlaysItsGuideThrough) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ASSERT_TRUE(DueForTheTreadGuide());
  auto* levels = dynamic_cast<LevelManagerImpl*>(factory->GetLevelManager());
  ASSERT_NE(levels, nullptr);
  // As in a later run of a session: the manager still holds the level an earlier run ended on.
  levels->lastLevel = "lv_monster_1";
  engine::testing::PlayBeforeBigGroupFour(*levels);
  // The monsters and hazards of the levels around it are not under test: she gets past them all.
  factory->ZiDongPao = true;
  const std::optional<FirstBattleSummary> run = FirstBattle::Play(60.0f, [&] {
    if (Player* heroine = Player::sharedPlayer()) heroine->InvincibleStart(3600.0f, false);
  });
  factory->ZiDongPao = false;
  ASSERT_TRUE(run);
  ExpectTheTreadGuidePlayed(*run);
  EXPECT_TRUE(run->alive) << FirstBattle::Describe(*run);
}

}  // namespace
