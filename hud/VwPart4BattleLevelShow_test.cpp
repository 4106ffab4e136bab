// The level banner on the battle HUD of the run scene "SC_Game", and the double-reward panel.
#include "hud/VwPart4BattleLevelShow.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/date/TimeSpan.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/VwPart4DoubleRewardInBattle.h"
#include "rewards/RewardNeighbours.h"
#include "run/start/RunNeighbours.h"
#include "hud/HudRunSceneTest.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace {

struct StageRun : RunNeighbours {
  bool GetisDarkMode() override { return dark; }
  int GetDarkModeIndex() override { return stage; }
  bool dark = false;
  int stage = 1;
};

class LevelBannerTest : public HudRunSceneTest {
 protected:
  LevelBannerTest() {
    auto run = std::make_unique<StageRun>();
    modes = run.get();
    RunNeighbours::Use(std::move(run));
    StartRun();
    banner = hud != nullptr ? hud->partBattleleLevelShow.Get() : nullptr;
  }
  ~LevelBannerTest() override { RunNeighbours::Use(nullptr); }
  StageRun* modes = nullptr;
  VwPart4BattleLevelShow* banner = nullptr;
};

TEST_F(LevelBannerTest, ItReadsTheLevelOrTheChallengeStageAndHidesAfterFiveSeconds) {
  ASSERT_NE(banner, nullptr);
  banner->DoShow();
  EXPECT_EQ(banner->labCurrentLevel->text(), std::to_string(HudNeighbours::Current().DifficultLevelForShow()));
  banner->DoHide();
  modes->dark = true;
  for (const auto& [stage, shown] : {std::pair{7, "07"}, std::pair{10, "10"}}) {
    modes->stage = stage;
    banner->DoShow();
    EXPECT_EQ(banner->labCurrentLevel->text(), shown);
    banner->DoHide();
  }
  EXPECT_EQ(banner->gobjBG->spriteName(), "ingame_guoguan_tishi");
  banner->DoShow();
  Step(4 * 60);
  EXPECT_TRUE(banner->isVisibled());
  Step(60 + 2);
  EXPECT_FALSE(banner->isVisibled()) << "5 s of game time";
}

// The panel as its layout sets it, on its own.
class DoubleRewardTest : public engine::EngineTest {
 protected:
  DoubleRewardTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::GameObject* root = engine::GameObject::Create("DoubleReward");
    root->SetActive(false);
    const auto child = [root](const char* name) {
      engine::GameObject* object = engine::GameObject::Create(name);
      object->transform()->SetParent(root->transform(), false);
      return object;
    };
    panel = root->AddComponent<VwPart4DoubleRewardInBattle>();
    panel->GobjNomalGetit = child("Getit");
    panel->GobjGot = child("Got");
    panel->GobComfirmWindows = child("Confirm");
    panel->labBtnTimeW = child("Time")->AddComponent<engine::Label>();
    Statistics()->SetDoubleRewardGOTTime(0);
  }
  ~DoubleRewardTest() override {
    engine::DateTime::SetClock({});
    RewardNeighbours::Device().advert = SimulatedStoreDevice::Outcome::Succeed;
  }
  static GameStatisticsService* Statistics() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  }
  engine::DateTime now = engine::DateTime(2026, 3, 1, 12, 0, 0);
  VwPart4DoubleRewardInBattle* panel = nullptr;
};

TEST_F(DoubleRewardTest, AWatchedAdvertStartsThirtyMinutesThatCountDownAndEndOnTheClock) {
  panel->DoShow();
  EXPECT_FALSE(panel->isRunning);
  EXPECT_TRUE(panel->GobjNomalGetit->activeSelf());
  EXPECT_FALSE(panel->GobjGot->activeSelf());
  panel->WatchSuccess();
  EXPECT_TRUE(panel->isRunning);
  EXPECT_TRUE(panel->GobComfirmWindows->activeSelf());
  EXPECT_TRUE(panel->GobjGot->activeSelf());
  const std::int64_t end = Statistics()->GetDoubleRewardGOTTime();
  EXPECT_EQ(end, now.AddSeconds(VwPart4DoubleRewardInBattle::limitTimeSecond).ticks());
  // A second success while the period runs does not extend it.
  now = now.AddSeconds(60);
  panel->WatchSuccess();
  EXPECT_EQ(Statistics()->GetDoubleRewardGOTTime(), end);

  // Shown again 61 s before the end.
  panel->DoHide();
  now = engine::DateTime(end).AddSeconds(-61);
  panel->DoShow();
  EXPECT_FALSE(panel->GobComfirmWindows->activeSelf());
  Step(1);
  EXPECT_EQ(panel->labBtnTimeW->text(), "01:01");
  // Past the end: the offer again and no more counting.
  now = engine::DateTime(end).AddSeconds(1);
  Step(1);
  EXPECT_FALSE(panel->isRunning);
  EXPECT_TRUE(panel->GobjNomalGetit->activeSelf());
  EXPECT_FALSE(panel->GobjGot->activeSelf());
  EXPECT_EQ(panel->labBtnTimeW->text(), "01:01") << "the label keeps its last value";
}

TEST_F(DoubleRewardTest, TheOfferFreezesTheButtonsForTheAdvertsWaitAndOnlyAFinishedAdvertStartsTheDoubling) {
  SimulatedStoreDevice& adverts = RewardNeighbours::Device();
  adverts.advert = SimulatedStoreDevice::Outcome::Refuse;
  panel->DoShow();
  panel->ClickBtnWacth();
  EXPECT_TRUE(MyButton::isFreeze());
  Step(31);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_FALSE(panel->isRunning);
  EXPECT_TRUE(panel->GobjNomalGetit->activeSelf()) << "no advert finished";
  EXPECT_EQ(Statistics()->GetDoubleRewardGOTTime(), 0);

  // The game's adverts (the simulated device) watched to the end: the doubling runs.
  adverts.advert = SimulatedStoreDevice::Outcome::Succeed;
  panel->ClickBtnWacth();
  Step(31);
  EXPECT_TRUE(panel->isRunning);
  EXPECT_TRUE(panel->GobComfirmWindows->activeSelf());
  EXPECT_EQ(Statistics()->GetDoubleRewardGOTTime(), now.AddSeconds(VwPart4DoubleRewardInBattle::limitTimeSecond).ticks());
  EXPECT_EQ(VwPart4DoubleRewardInBattle::TimeText(29 * 60 + 59), "29:59");
}

}  // namespace
