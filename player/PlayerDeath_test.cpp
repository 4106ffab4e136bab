// The heroine's death road: Die, fallDown, the revive routine and the result hand-over.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/LookupStandIn.h"
#include "testing/MoverScene.h"

namespace {

using DeathNames = ZorVNotificationConstant;

// Gives each test a started run with a controllable heroine and counts how often the result page
// and the revive page are announced. RunNeighbours and the time scale are shared by the whole
// program, so they are reset around each test.
class DeathRoadTest : public engine::EngineTest {
 protected:
  DeathRoadTest() : heroine(scene.MakeHeroine()), run(heroine->ingamedatamanager) {
    RunNeighbours::Use(nullptr);
    heroine->isControl = true;
    run->StartGame();
    for (std::string_view name : {DeathNames::ZORV_RESULT_PAGE_SHOW, DeathNames::ZORV_REBIRTH_PAGE_SHOW}) {
      // The lambda keeps its own string copy of the name as the key, so it does not depend on the
      // loop variable.
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, key = std::string(name)] { ++posts[key]; });
    }
  }
  ~DeathRoadTest() override {
    RunNeighbours::Use(nullptr);
    // A test may end in the slow motion of a death; without this the next one would start at 0.25.
    engine::Time::SetTimeScale(1.0f);
  }

  // A name that was never posted reads as 0, and so does one the constructor does not observe.
  int Posted(std::string_view name) { return posts[std::string(name)]; }
  // The revive offer comes one frame, 0.3 s at the death's time scale (1.2 s) and 1 s after a death.
  void StepPastTheOffer() { Step(1 + 72 + 60 + 5); }

  engine::testing::MoverScene scene;
  Player* heroine;
  InGameDataManager* run;
  std::map<std::string, int> posts;
};

TEST_F(DeathRoadTest, ACrashTakesTheBloodAndTheOfferEndsTheRunWithoutARevivePage) {
  run->blood = 2;
  heroine->Die(nullptr, false);
  EXPECT_FALSE(heroine->alive);
  EXPECT_TRUE(heroine->crashDie);
  EXPECT_EQ(run->blood, 0);
  EXPECT_EQ(run->BefroeDieBlood(), 2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  EXPECT_TRUE(RunNeighbours::Shared().ButtonsFrozen());
  // 61 frames are the routine's first frame plus 1 s of real time, which is 0.25 s at the death's
  // scale and short of the 0.3 s wait.
  Step(1 + 60);
  EXPECT_EQ(Posted(DeathNames::ZORV_REBIRTH_PAGE_SHOW), 0) << "still in the death's slow motion";
  StepPastTheOffer();
  EXPECT_EQ(Posted(DeathNames::ZORV_REBIRTH_PAGE_SHOW), 1);
  // Without a revive dialog the offer is refused: the result follows.
  EXPECT_TRUE(heroine->isInResult);
  EXPECT_EQ(Posted(DeathNames::ZORV_RESULT_PAGE_SHOW), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DeathRoadTest, AShieldCountTakesTheDeathInsteadOfTheBloodAndTheReviveRoadStillRuns) {
  run->SpeciShield = 2;
  heroine->Die(nullptr, false);
  // Die tests the shield count before the blood and takes all of it, 2 to 0, so the blood keeps
  // its 3.
  EXPECT_EQ(run->SpeciShield, 0);
  EXPECT_EQ(run->blood, 3);
  // A shield count is not a running shield: GotoRebirthPage revives her without an offer only for
  // the latter, so the page is still announced here.
  StepPastTheOffer();
  EXPECT_EQ(Posted(DeathNames::ZORV_REBIRTH_PAGE_SHOW), 1);
}

TEST_F(DeathRoadTest, AnEnlargedInvincibleCrashWithBloodLeftStopsAMovingObstacleAndTheRunGoesOn) {
  engine::GameObject* obstacle = engine::GameObject::Create("IO_Flyaway_a");
  engine::GameObject* mover = engine::GameObject::Create("follower");
  mover->transform()->SetParent(obstacle->transform(), false);
  RoadFollower* carried = mover->AddComponent<RoadFollower>();
  // The box is a sibling of the follower, not its parent. Die has to climb from the box to the
  // topmost object and search down from there to find the follower.
  engine::GameObject* box = engine::GameObject::Create("box");
  box->transform()->SetParent(obstacle->transform(), false);
  heroine->SetEnlargeInvincible(true);
  heroine->Die(box, false);
  EXPECT_TRUE(heroine->alive);
  EXPECT_FALSE(heroine->crashDie);
  EXPECT_FALSE(carried->enabled());
  // Waiting out the full offer time shows that no revive routine was started.
  StepPastTheOffer();
  EXPECT_EQ(Posted(DeathNames::ZORV_REBIRTH_PAGE_SHOW), 0);
}

TEST_F(DeathRoadTest, NoDeathInFeverAndNoFallWhileInvincible) {
  heroine->feverModeManager->isInFever = true;
  heroine->Die(nullptr, false);
  EXPECT_TRUE(heroine->alive);
  heroine->feverModeManager->isInFever = false;

  heroine->InvincibleStart(5.0f, false);
  heroine->fallDown(0.0f);
  EXPECT_FALSE(heroine->fallDie);
  // Ends the 5 s of invincibility at once, so the same fall can be tried again without stepping
  // frames.
  heroine->EndInviceble();
  heroine->fallDown(0.0f);
  EXPECT_TRUE(heroine->fallDie);
  EXPECT_TRUE(heroine->alive) << "a fall kills only once she is below -6";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  EXPECT_FALSE(heroine->isControl);
}

TEST_F(DeathRoadTest, QuittingDuringTheReviveRoutineEndsItAndTheResultComesOnce) {
  heroine->Die(nullptr, false);
  // 20 frames are a third of a second of real time, about 0.08 s at scale 0.25, so the routine is
  // still inside its 0.3 s wait.
  Step(20);
  heroine->GoToReultPage();  // the pause dialog's quit
  // The first call set isInResult, so this one returns before it posts anything.
  heroine->GoToReultPage();  // and the guide's end of battle after it
  StepPastTheOffer();
  EXPECT_EQ(Posted(DeathNames::ZORV_REBIRTH_PAGE_SHOW), 0) << "the routine ended with the run";
  EXPECT_EQ(Posted(DeathNames::ZORV_RESULT_PAGE_SHOW), 1);
  EXPECT_TRUE(run->temporarySavePointDataManager->IsSavedInGameData);
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 0.0f);
  // A late death after the result is ignored.
  heroine->Die(nullptr, false);
  EXPECT_EQ(Posted(DeathNames::ZORV_RESULT_PAGE_SHOW), 1);
}

// The level a death happened at is kept for the death-at-level guide only in a normal run: the
// challenge modes are the level-mode progress's, which the statistics store's neighbours ask.
TEST_F(DeathRoadTest, ADeathInADarkModeRunKeepsNoDeathLevel) {
  struct DarkRun : LeastFormGameLevelModeStatisticsService {
    bool GetisDarkMode() const override { return true; }
  };
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // GoToReultPage saves a death level only if guide 30000 has occurred and the level group is not
  // 0. This line and the 7 below are there for those conditions, leaving dark mode to decide.
  factory->GetNewbieGuideService()->BanGuideOccurrence(30000);
  GameStatisticsService* statistics = factory->GetGameStatisticsService();
  // Starting from 0 makes a wrongly saved level visible as 7.
  statistics->saveDieLevel(0);
  heroine->RealCurrectLevelGroupID = 7;
  heroine->RealCurrectLevelName = "lv_dark_7";
  {
    // The inner block limits the replaced service to the GoToReultPage call, which asks the
    // factory for the level modes.
    LookupStandIn<GameLevelModeStatisticsService> darkRun(&ZorvServiceCreators::gameLevelModeStatisticsService, std::make_unique<DarkRun>());
    heroine->GoToReultPage();
  }
  EXPECT_EQ(statistics->GetDieLevel(), 0) << "a dark-mode death is no normal level's";
}

}  // namespace
