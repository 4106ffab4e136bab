#include "run/InitGameData.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/data/LevelMapConfiguration.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

class InitGameDataTest : public engine::EngineTest {};

TEST_F(InitGameDataTest, TheHeroineStartsRunningAtTheStartSpeedAfterTheStartSequence) {
  engine::testing::MoverScene scene;
  engine::GameObject::Create("InitGameData")->AddComponent<InitGameData>();
  Player* heroine = scene.MakeHeroine();
  heroine->PauseGame();
  heroine->roadFollower->OnSwitchRoad("RoadTrigger", scene.MakeRoad("road-vvv", 0.0f, 30, 4.0f));
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->testSuitSalePrice = "price_low";
  factory->isTestLaterFever = true;
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::INGAME_GAME_INIT_COMPLETE);

  Step(36);  // 0.6 s
  EXPECT_TRUE(heroine->isStarted);
  EXPECT_EQ(factory->testSuitSalePrice, "price_high") << "the run starts with the A/B set-up";
  EXPECT_FALSE(factory->isTestLaterFever);
  EXPECT_FALSE(heroine->isPause);
  heroine->ingamedatamanager->SetcurrentScore(40);
  int scoreNotices = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_REFRESH_TOTAL_SOORE,
                                                   [&](const std::any&) { ++scoreNotices; });
  Step(180);  // 3.6 s: the start animation still runs
  EXPECT_FALSE(heroine->basicMovement->GetIsMove());
  EXPECT_EQ(scoreNotices, 0);
  EXPECT_FALSE(heroine->isControl);
  Step(12);  // 3.8 s
  const float startSpeed = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapConfiguration()->GetStartSpeed();
  EXPECT_TRUE(heroine->basicMovement->GetIsMove());
  EXPECT_TRUE(heroine->isControl);
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, startSpeed);
  EXPECT_FLOAT_EQ(heroine->roadFollower->GetSpeedBackUp(), startSpeed);
  EXPECT_EQ(scoreNotices, 1) << "a frame after the start speed the run state starts";
  EXPECT_EQ(heroine->ingamedatamanager->GetCurrentRoundScore(), 0);
  const float z = heroine->transform()->position().z;
  Step(60);
  EXPECT_NEAR(heroine->transform()->position().z - z, startSpeed, 0.01f);
}

}  // namespace
