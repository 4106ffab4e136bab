/*
 * Drives the start sequence in frames of 1/60 s and checks the heroine and the posted
 * notifications at chosen moments. Each test puts an InitGameData in a road scene, posts
 * game-init-complete once and steps the clock, so the sequence's own methods are never called
 * directly. The expected frames add up from its waits, give or take one: the start at 30, "go" at
 * 31, running at 31 + 60 + 132 = 223, the run state at 224 and the ground origin cleared at 30 +
 * 240 = 270.
 */
#include "run/InitGameData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/INewbieGuideService.h"
#include "engine/time/Time.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/SpecialRoadPath.h"
#include "level/data/NormalLevelMapConfigurationImpl.h"
#include "level/special/SpecialRoadYRecorder.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

// Adds the ground that a bare test road lacks; a test that steps past frame 270 needs it, or she
// falls.
class InitGameDataTest : public engine::EngineTest {
 protected:
  // OnGroundOf: she stands in the ground path `road` carries, as every authored road piece does.
  static void OnGroundOf(Player* heroine, Path* road) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetParent(road->roadObject()->transform(), false);
    auto* recorder = ground->AddComponent<SpecialRoadYRecorder>();
    recorder->bornOnOwnRoad = true;
    engine::GameObject::Create("p0")->transform()->SetParent(ground->transform(), false);
    // The point's height of 1 is the height the timeline test expects her to keep at 5 s, after
    // the origin is cleared.
    ground->transform()->GetChild(0)->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* path = ground->AddComponent<SpecialRoadPath>();
    heroine->GoInToSpecialRoad(path);
  }
};

TEST_F(InitGameDataTest, TheHeroineStartsRunningAtTheStartSpeedAfterTheStartSequence) {
  engine::testing::MoverScene scene;
  // The component has to exist before the post below: its Awake adds the observer that starts the
  // sequence.
  engine::GameObject::Create("InitGameData")->AddComponent<InitGameData>();
  Player* heroine = scene.MakeHeroine();
  // Paused first, so that isPause reading false later shows that the start itself lifted the
  // pause.
  heroine->PauseGame();
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 30, 4.0f);
  heroine->roadFollower->OnSwitchRoad("RoadTrigger", road);
  OnGroundOf(heroine, road);
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // Both switches are set away from what the start gives them; left alone, the checks at 0.6 s
  // could pass without IniteABTest having run.
  factory->testSuitSalePrice = "price_low";
  factory->isTestLaterFever = true;
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::INGAME_GAME_INIT_COMPLETE);

  Step(36);  // 0.6 s
  EXPECT_TRUE(heroine->isStarted);
  EXPECT_EQ(factory->testSuitSalePrice, "price_high") << "the run starts with the A/B set-up";
  EXPECT_FALSE(factory->isTestLaterFever);
  EXPECT_FALSE(heroine->isPause);
  // A score of 40 makes the reset visible: the round score must read 0 once the run state has
  // started. The observer is added after this call, so a notice from setting the score is not
  // counted.
  heroine->ingamedatamanager->SetcurrentScore(40);
  int scoreNotices = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_REFRESH_TOTAL_SOORE,
                                                   [&](const std::any&) { ++scoreNotices; });
  // 36 + 180 = 216 frames, a few short of the start speed at about 223, so neither movement,
  // control nor the score notice may have come yet.
  Step(180);  // 3.6 s: the start animation still runs
  EXPECT_FALSE(heroine->basicMovement->GetIsMove());
  EXPECT_EQ(scoreNotices, 0);
  EXPECT_FALSE(heroine->isControl);
  // 228 frames in all, past both the start speed (223) and the run state one frame later (224).
  Step(12);  // 3.8 s
  const float startSpeed = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapConfiguration()->GetStartSpeed();
  EXPECT_TRUE(heroine->basicMovement->GetIsMove());
  EXPECT_TRUE(heroine->isControl);
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, startSpeed);
  EXPECT_FLOAT_EQ(heroine->roadFollower->GetSpeedBackUp(), startSpeed);
  EXPECT_EQ(scoreNotices, 1) << "a frame after the start speed the run state starts";
  EXPECT_EQ(heroine->ingamedatamanager->GetCurrentRoundScore(), 0);
  const float z = heroine->transform()->position().z;
  // 60 frames are one second, so the distance covered along z equals the speed in units per
  // second. This ends at frame 288, past the clearing of the origin at 270, which is why the road
  // was given a ground.
  Step(60);
  EXPECT_NEAR(heroine->transform()->position().z - z, startSpeed, 0.01f);
}

// The start timeline, frame by frame from game-init-complete: each step's notification comes
// at its time (one frame of 1/60 s either way); at 4.5 s her ground origin is cleared, and at 5 s
// her road's own ground still holds her on it, while a heroine on a road without one falls.
TEST_F(InitGameDataTest, TheStartRunsOnItsTimelineFromGameInitCompleteToRunning) {
  engine::testing::MoverScene scene;
  engine::GameObject::Create("InitGameData")->AddComponent<InitGameData>();
  Player* heroine = scene.MakeHeroine();
  heroine->PauseGame();
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 30, 4.0f);
  heroine->roadFollower->OnSwitchRoad("RoadTrigger", road);
  OnGroundOf(heroine, road);
  std::map<std::string, int> postedAt;
  for (std::string_view name :
       {ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE, NotificationConstant::INGAME_ON_GO,
        ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW, ZorVNotificationConstant::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW,
        ZorVNotificationConstant::ZORV_SAVE_POINT_START_GAME_INIT, ZorVNotificationConstant::ZORV_UI_ALPHA_REFRESH}) {
    // emplace keeps the first frame a name was posted at; a later post of the same name does not
    // overwrite it. The key is a string of its own, held by the callback.
    NotificationCenter::DefaultCenter()->AddObserver(
        name, [&postedAt, key = std::string(name)] { postedAt.emplace(key, engine::Time::frameCount()); });
  }
  // Read before the post, because the loading cover is hidden within the post itself and is
  // expected at frame t + 0.
  const int t = engine::Time::frameCount();
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::INGAME_GAME_INIT_COMPLETE);
  // Frame 264 lies just before the clearing at 270 and frame 300 after it, so the two readings
  // bracket the change from 1 to -1.
  Step(264);  // 4.4 s
  EXPECT_FLOAT_EQ(heroine->basicMovement->GetOriginalCurrentGroundLevel(), 1.0f);
  Step(36);  // 5 s
  EXPECT_FLOAT_EQ(heroine->basicMovement->GetOriginalCurrentGroundLevel(), -1.0f);
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().y, 1.0f);
  struct Expected {
    std::string_view name;
    float seconds;
  };
  // Written as sums of the waits: "go" is 0.5 s plus one frame, frame 31, and 3.2 s more (1 + 2.2)
  // gives frame 223 for the HUD, the tools and the save points. The alpha refresh follows a frame
  // later, at 224.
  for (const Expected& e : {Expected{ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE, 0.0f},
                            Expected{NotificationConstant::INGAME_ON_GO, 0.5f + 1.0f / 60},
                            Expected{ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW, 0.5f + 1.0f / 60 + 3.2f},
                            Expected{ZorVNotificationConstant::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW, 3.7f + 1.0f / 60},
                            Expected{ZorVNotificationConstant::ZORV_SAVE_POINT_START_GAME_INIT, 3.7f + 1.0f / 60},
                            Expected{ZorVNotificationConstant::ZORV_UI_ALPHA_REFRESH, 3.7f + 2.0f / 60}}) {
    SCOPED_TRACE(std::string(e.name));
    // Checked first and fatal, since operator[] on a missing name would insert a 0 and the
    // comparison below would measure a post that never came.
    ASSERT_EQ(postedAt.count(std::string(e.name)), 1u);
    // One frame of tolerance, with 0.01 added for float rounding in the products.
    EXPECT_NEAR(postedAt[std::string(e.name)] - t, e.seconds * 60.0f, 1.01f);
  }
  EXPECT_TRUE(heroine->isRealLive());
  EXPECT_TRUE(heroine->basicMovement->GetIsMove());

  // With the origin at -1, leaving the ground path takes away the last thing that holds her, and
  // half a second is enough to fall from 1 to below 0.
  heroine->ExitSpecialRoad(heroine->basicMovement->GetNowSpecialRoadPath());
  Step(30);
  EXPECT_LT(heroine->transform()->localPosition().y, 0.0f) << "off her road's ground nothing holds her";
}

TEST_F(InitGameDataTest, ThePlayingHudIsShownOnlyBeforeTheIntroductionGuide) {
  // The start posts the HUD notification only while IsGuideOccured(0) is false. The ban comes
  // before the start so that this check already reads true when the sequence gets there.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  engine::testing::MoverScene scene;
  engine::GameObject::Create("InitGameData")->AddComponent<InitGameData>();
  Player* heroine = scene.MakeHeroine();
  heroine->roadFollower->OnSwitchRoad("RoadTrigger", scene.MakeRoad("road-vvv", 0.0f, 30, 4.0f));
  int shown = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW, [&] { ++shown; });
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::INGAME_GAME_INIT_COMPLETE);
  // Frame 240 is past 223, where the HUD would be shown, and before 270, so this road needs no
  // ground of its own.
  Step(240);
  // Her moving proves the sequence got past the HUD step; without this, a count of 0 could just
  // mean it never ran.
  EXPECT_TRUE(heroine->basicMovement->GetIsMove());
  EXPECT_EQ(shown, 0);
}

}  // namespace
