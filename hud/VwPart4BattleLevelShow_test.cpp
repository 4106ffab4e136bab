// The level banner on the battle HUD of the run scene "SC_Game", and the double-reward panel.
#include "hud/VwPart4BattleLevelShow.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/services/GameLevelModeStatisticsService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/date/TimeSpan.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/VwPart4DoubleRewardInBattle.h"
#include "hud/pause/VwParts4BattlePauseBtn.h"
#include "player/Player.h"
#include "services/rewards/RewardNeighbours.h"
#include "run/SavePointTrigger.h"
#include "hud/HudRunSceneTest.h"
#include "testing/EngineTest.h"
#include "testing/TapOn.h"
#include "ui/controls/MyButton.h"
#include "services/payment/device/SimulatedAdvertDevice.h"

namespace {

// Takes the banner from the HUD of a started run. It stays null when there is no HUD, so each test
// asserts it before use. The dark mode is set on the shared mode service, and the destructor turns
// it off for the tests that follow.
class LevelBannerTest : public HudRunSceneTest {
 protected:
  LevelBannerTest() {
    StartRun();
    banner = hud != nullptr ? hud->partBattleleLevelShow.Get() : nullptr;
  }
  ~LevelBannerTest() override { modes.SetisDarkMode(false); }
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  VwPart4BattleLevelShow* banner = nullptr;
};

// Outside the challenge modes the label is the bare difficulty number. In the dark mode, stages 7
// and 10 lie on either side of the padding limit: an index up to 9 gets a leading "0", and 10 is
// left as it is.
TEST_F(LevelBannerTest, ItReadsTheLevelOrTheChallengeStageAndHidesAfterFiveSeconds) {
  ASSERT_NE(banner, nullptr);
  banner->DoShow();
  EXPECT_EQ(banner->labCurrentLevel->text(), std::to_string(HudNeighbours::Current().DifficultLevelForShow()));
  banner->DoHide();
  modes.SetisDarkMode(true);
  for (const auto& [stage, shown] : {std::pair{7, "07"}, std::pair{10, "10"}}) {
    modes.SetDarkModeIndex(stage);
    banner->DoShow();
    EXPECT_EQ(banner->labCurrentLevel->text(), shown);
    banner->DoHide();
  }
  EXPECT_EQ(banner->gobjBG->spriteName(), "ingame_guoguan_tishi");
  // The road's next save point would show the banner anew.
  for (SavePointTrigger* savePoint : engine::Object::FindObjectsOfType<SavePointTrigger>()) savePoint->gameObject()->SetActive(false);
  banner->DoShow();
  // 240 frames are 4 s, with the banner still up; the 62 that follow make 302, just over 5 s.
  Step(4 * 60);
  EXPECT_TRUE(banner->isVisibled());
  Step(60 + 2);
  EXPECT_FALSE(banner->isVisibled()) << "5 s of game time";
}

// A save point takes the pause button away; the level banner's clip gives it back a second later,
// it pauses and resumes the run with the count-down, and a save point passed while the banner
// still shows starts the banner over with the new level, so the button comes back again.
TEST_F(LevelBannerTest, ThePauseButtonComesBackASecondIntoEachSavePointsBannerAndStillPauses) {
  ASSERT_NE(banner, nullptr);
  VwParts4BattlePauseBtn* button = dynamic_cast<VwParts4BattlePauseBtn*>(hud->partPauseBtn.Get());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisibled()) << "shown once the run has started";
  engine::GameObject* body = engine::GameObject::Find("PlayerNoumenon");
  ASSERT_NE(body, nullptr);
  engine::GameObject* savePoint = engine::GameObject::Create("SavePoint");
  // The trigger is called directly with the body's collider, so the save point is passed at this
  // very frame, wherever she is on the road.
  savePoint->AddComponent<SavePointTrigger>()->OnTriggerEnter(body->GetComponent<engine::Collider>());
  // Read after the trigger, so this is the level already raised by the first save point; the
  // road's next one must give level + 1.
  const int level = HudNeighbours::Current().DifficultLevelForShow();
  EXPECT_TRUE(banner->isVisibled());
  EXPECT_FALSE(button->isVisibled()) << "hidden by the save point";
  Step(3);
  EXPECT_LT(banner->transform()->localScale().x, 0.9f) << "the banner pops up from small";
  Step(18);
  EXPECT_NEAR(banner->transform()->localScale().x, 1.0f, 0.01f) << "and settles at its size";
  // Takes off the 3 + 18 frames already stepped, which puts the check 62 frames after the save
  // point, just past the clip's one second.
  Step(60 + 2 - 21);
  EXPECT_TRUE(banner->isVisibled());
  ASSERT_TRUE(button->isVisibled()) << "back a second into the banner";

  // The player's taps: the pause button, then the pause dialog's "Resume".
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  // TapOn is handed this function to advance the frames of its tap, since Step belongs to the
  // fixture.
  const auto step = [this](int frames) { Step(frames); };
  engine::testing::TapOn(button->gameObject(), step);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "paused";
  const MyButton* resume = nullptr;
  // The button is found by its click name, and the check for active in the hierarchy passes over a
  // "Resume" that is not on screen.
  for (const MyButton* each : engine::Object::FindObjectsOfType<MyButton>()) {
    if (each->onClickName == "Resume" && each->gameObject()->activeInHierarchy()) resume = each;
  }
  ASSERT_NE(resume, nullptr) << "the pause dialog offers its resume";
  engine::testing::TapOn(resume->gameObject(), step);
  // Gives the count-down its frames; the run counts as handed back when the time scale is 1 again
  // and she can be controlled.
  Step(50);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(heroine->isControl) << "the count-down gives the run back";
  EXPECT_TRUE(button->isVisibled());

  // The road's own save point comes while the banner still shows.
  for (int frame = 0; frame < 10 * 60 && button->isVisibled(); ++frame) Step(1);
  // The loop above also ends after 600 frames without a save point, so this assertion tells the
  // two endings apart. The banner is asserted next, because the case needs it still up from the
  // first save point.
  ASSERT_FALSE(button->isVisibled()) << "the road's save point";
  ASSERT_TRUE(banner->isVisibled());
  EXPECT_EQ(banner->labCurrentLevel->text(), std::to_string(level + 1)) << "the banner reads the new level";
  Step(60 + 2);
  EXPECT_TRUE(button->isVisibled()) << "back a second into the banner shown again";
  // 62 + 240 = 302 frames since the second save point. The banner goes 5 s after its latest show,
  // and its hiding must leave the pause button alone.
  Step(4 * 60);
  EXPECT_FALSE(banner->isVisibled());
  EXPECT_TRUE(button->isVisibled()) << "and it stays when the banner goes";
}

// The panel as its layout sets it, on its own.
class DoubleRewardTest : public engine::EngineTest {
 protected:
  // The root is inactive while the panel is added and its references are filled in by hand, so
  // they are set before the panel is first shown. An end time of 0 means that no doubling period
  // has been started; it is written here because the statistics service is shared between tests.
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
  // The clock's lambda holds this and must go with the fixture. The advert device is shared, so an
  // answer changed by a test is set back to Watched.
  ~DoubleRewardTest() override {
    engine::DateTime::SetClock({});
    SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
  }
  static GameStatisticsService* Statistics() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  }
  engine::DateTime now = engine::DateTime(2026, 3, 1, 12, 0, 0);
  VwPart4DoubleRewardInBattle* panel = nullptr;
};

// Calls WatchSuccess directly, without an advert, and moves now by hand: the period is stored as
// an end time in ticks, so the server clock decides when it is over. Started at 12:00, it ends at
// 12:30.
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
  // At 12:01 a restarted period would end at 12:31; the stored end must still be 12:30.
  panel->WatchSuccess();
  EXPECT_EQ(Statistics()->GetDoubleRewardGOTTime(), end);

  // Shown again 61 s before the end.
  panel->DoHide();
  // 61 s before the end is 12:28:59, and the label reads one minute and one second. Showing the
  // panel again must not bring back the confirmation window, which belongs to the moment of the
  // reward.
  now = engine::DateTime(end).AddSeconds(-61);
  panel->DoShow();
  EXPECT_FALSE(panel->GobComfirmWindows->activeSelf());
  // The label is checked after a frame has run, as the remaining time is written while the panel
  // counts.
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

// Goes through the button and the simulated advert device, first with an advert closed early and
// then with one watched to the end, on the same panel. The first attempt must leave no end time
// behind and the offer in place, so that the second can succeed.
TEST_F(DoubleRewardTest, TheOfferFreezesTheButtonsForTheAdvertsWaitAndOnlyAFinishedAdvertStartsTheDoubling) {
  SimulatedAdvertDevice& adverts = SimulatedAdvertDevice::Shared();
  adverts.answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  panel->DoShow();
  panel->ClickBtnWacth();
  EXPECT_TRUE(MyButton::isFreeze());
  // 31 frames are just over half a second, enough for the wait to end and the buttons to be
  // released.
  Step(31);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_FALSE(panel->isRunning);
  EXPECT_TRUE(panel->GobjNomalGetit->activeSelf()) << "no advert finished";
  EXPECT_EQ(Statistics()->GetDoubleRewardGOTTime(), 0);

  // The game's adverts (the simulated device) watched to the end: the doubling runs.
  adverts.answer = SimulatedAdvertDevice::Answer::Watched;
  panel->ClickBtnWacth();
  Step(31);
  EXPECT_TRUE(panel->isRunning);
  EXPECT_TRUE(panel->GobComfirmWindows->activeSelf());
  // Step advances frames but not now, so the stored end equals now plus the limit to the tick.
  EXPECT_EQ(Statistics()->GetDoubleRewardGOTTime(), now.AddSeconds(VwPart4DoubleRewardInBattle::limitTimeSecond).ticks());
  // 29 * 60 + 59 = 1799 s, split into 29 minutes and 59 seconds.
  EXPECT_EQ(VwPart4DoubleRewardInBattle::TimeText(29 * 60 + 59), "29:59");
}

}  // namespace
