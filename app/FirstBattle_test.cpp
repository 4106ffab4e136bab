// A fresh player's first run on the composed game: the run scene from its scene file, the first
// level map's first battle with its named volumes, the guide overlay in the run scene, answered as
// a person answers it (app/stages/FirstBattle).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/stages/FirstBattle.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

class FirstBattleTest : public engine::EngineTest {};

TEST_F(FirstBattleTest, AFreshPlayersFirstRunIsTheGuidedBattleFromItsStartToItsResult) {
  ASSERT_FALSE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(0))
      << "the save is a fresh player's";
  const std::optional<FirstBattleSummary> battle = FirstBattle::Play();
  ASSERT_TRUE(battle);
  const std::string told = FirstBattle::Describe(*battle);
  EXPECT_TRUE(battle->controlTaken) << told;
  // Guide 0's rows: a talk, four swipes, a talk, the swipe at the monster.
  const std::vector<std::string> inputs = {"CONVERSATION_CLICK", "LeftSlice", "RightSlice", "UpSlice",
                                           "DownSlice", "CONVERSATION_CLICK", "RightSlice"};
  ASSERT_EQ(battle->answered.size(), inputs.size()) << told;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(battle->answered[i].input, inputs[i]) << told;
    // A talk waits on a frozen world, an arrow on one slowed at least to its ramp's second tenth.
    EXPECT_LE(battle->answered[i].timeScale, inputs[i] == "CONVERSATION_CLICK" ? 0.0001f : 0.01f) << i << ": " << told;
  }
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
    const std::optional<FirstBattleSummary> run = FirstBattle::PlayGuidedLevel(60.0f);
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

}  // namespace
