/*
 * Drives the guide overlay from outside: a test sets the guide and step or posts a notification,
 * advances the clock with Step, then reads active panels, the time scale and the heroine's state.
 * Panels are addressed by child index from the overlay's root, so reordering the template's
 * children breaks these tests. Steps count as frames at 60 a second, which is how the waits below
 * are placed just before and just after a deadline.
 */
#include "guide/overlay/NewbieGuideUIManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/statistics/GameStatisticsService.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "guide/triggers/GuideTestKit.h"

namespace {

class OverlayTest : public GuideKitTest {
 public:
  OverlayTest() : overlay(BuildOverlay()) {}

  // Walks down one child index per level: {1, 0, 2} is child 1, its child 0, and that one's child
  // 2. An empty path gives the overlay's own object. Nothing checks for a missing child, so a path
  // must exist in the template.
  engine::GameObject* Part(std::initializer_list<int> path) const {
    engine::Transform* at = overlay->transform();
    for (const int index : path) at = at->GetChild(index);
    return at->gameObject();
  }
  bool Shown(std::initializer_list<int> path) const { return Part(path)->activeSelf(); }
  // AtStep: guide `guide` current at the gate before step `step`, then the gate fed, as a volume does.
  void AtStep(int guide, int step) {
    // The gate before step 1 is step 0; the slice event then moves the guide on by one. A failed
    // ASSERT leaves just this helper, not the calling test.
    Guides()->SetGuideIndex(guide);
    Guides()->SetGuideStep(step - 1);
    Guides()->InputEvent("DoNotPremisson", InputType::SLICE);
    ASSERT_EQ(Guides()->GetGuideStep(), step);
  }

  NewbieGuideUIManager* overlay;
};

TEST_F(OverlayTest, ATalkFreezesTheWorldAndOffersItsCloseButtonAfterASecondUnlessSkippable) {
  ASSERT_NE(overlay, nullptr);
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  statistics->SetCanShowHugeGuideSkipBth(true);
  // A reference to the live counter, so the loop can set it to zero for each case.
  int& pauses = Posts("PauseGame");
  struct Case {
    int guide;
    bool started, closeShown;
  };
  // Guide 0's step 1 and guide 22's step 1 are talks in box 0.
  for (const Case c : {Case{0, false, true}, Case{0, true, true}, Case{22, true, false}}) {
    heroine->isStarted = c.started;
    pauses = 0;
    AtStep(c.guide, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), NewbieGuideUIManager::kTalkScale);
    EXPECT_EQ(pauses, c.started ? 1 : 0);
    EXPECT_TRUE(Shown({1, 0}));
    // 59 frames stop short of the second and 2 more pass it. The talk has slowed the time scale
    // meanwhile, so the second cannot be counted in scaled time.
    Step(59);
    EXPECT_FALSE(Shown({1, 0, 2})) << c.guide;
    Step(2);
    EXPECT_EQ(Shown({1, 0, 2}), c.closeShown) << c.guide;
    // With no current guide, TryShowGuide has to undo what the talk changed: scale, box and intro
    // type.
    Guides()->SetGuideIndex(-1);
    overlay->TryShowGuide();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown({1, 0}));
    EXPECT_EQ(heroine->introType, -1.0f);
  }
  // Put back so the skip permission does not outlast this test.
  statistics->SetCanShowHugeGuideSkipBth(false);
}

TEST_F(OverlayTest, AnArrowShowsAFrameAfterItsRampOrAtOnceWhenTheLevelAsks) {
  // Guide 0's step 3 asks for a left swipe.
  AtStep(0, 3);
  EXPECT_EQ(heroine->introType, 99.0f);
  // After 22 frames the ramp is still running; by 26 it has reached 0.001 and the arrow is up.
  Step(22);
  EXPECT_GT(engine::Time::timeScale(), 0.001f);
  EXPECT_FALSE(Shown({0, 1}));
  Step(4);
  EXPECT_TRUE(Shown({0, 1}));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.001f);
  EXPECT_EQ(heroine->introType, 0.0f);

  Guides()->SetGuideIndex(-1);
  overlay->TryShowGuide();
  AtStep(0, 3);
  Step(3);
  // Sampled in mid-ramp, as the value the scale must keep once the ramp is killed.
  const float before = engine::Time::timeScale();
  NotificationCenter::Post(nullptr, "guideShowArrowImmediate");
  EXPECT_FALSE(Shown({0, 1}));
  Step();
  EXPECT_TRUE(Shown({0, 1}));
  // 30 frames are more than the whole ramp took above, so a ramp still alive would have moved the
  // scale.
  Step(30);
  EXPECT_EQ(engine::Time::timeScale(), before) << "the killed ramp drives nothing more";
}

TEST_F(OverlayTest, ATipArrowPlaysItsClipForItsTimeScale) {
  auto* clip = Part({0, 3, 0, 0})->AddComponent<engine::Animation>();
  // The clip must be in place before the notification, since its state's speed is what the overlay
  // changes and later resets.
  clip->AddClip(std::make_shared<engine::AnimationClip>("zuohua", 1.0f), "zuohua");
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "ShowArrowForGuideTips",
                                                        NotificationData{{"direction", std::string("Up")}, {"timescale", std::string("0.5")}});
  EXPECT_TRUE(Shown({0, 3}));
  EXPECT_FLOAT_EQ(clip->GetState("zuohua")->speed(), 3.0f);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "ShowArrowForGuideTips",
                                                        NotificationData{{"direction", std::string("Sideways")}, {"timescale", std::string("1")}});
  EXPECT_TRUE(Shown({0, 0})) << "an unknown direction shows the neutral hint";
  NotificationCenter::Post(nullptr, "CloseAllHint");
  EXPECT_FALSE(Shown({0, 3}));
  EXPECT_FLOAT_EQ(clip->GetState("zuohua")->speed(), 1.0f);
}

TEST_F(OverlayTest, EndPanelsFollowTheirNotificationsAndTheOverlayLeavesNoSlowWorld) {
  struct Case {
    const char *show, *hide;
    int child;
  };
  for (const Case c : {Case{"showGuideBattleEndUI", "hideGuideBattleEndUI", 5}, Case{"showDarkModeEndUI", "hideDarkModeEndUI", 10},
                       Case{"showGoldCityModeEndUI", "hideGoldCityModeEndUI", 11}}) {
    NotificationCenter::Post(nullptr, c.show);
    EXPECT_TRUE(Shown({c.child})) << c.show;
    NotificationCenter::Post(nullptr, c.hide);
    EXPECT_FALSE(Shown({c.child})) << c.hide;
  }
  // Destroyed in the middle of a talk, the overlay must itself restore the scale and clear the
  // service's static pointer. The fixture's raw pointer dangles from here on.
  AtStep(0, 1);
  ASSERT_LT(engine::Time::timeScale(), 1.0f);
  engine::Object::DestroyImmediate(overlay->gameObject());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(NewbieGuideService::newbieGuideUIManager, nullptr);
}

TEST_F(OverlayTest, IntrosPauseHerAndTheAttackIntroLeadsToTheMonsterBar) {
  int& atk = Posts("SetGuideATKPos");
  int& blood = Posts("SetGuideBloodPos");
  // Makes the three intros due again, whatever state the kit left them in.
  Guides()->activateGuideOccurrence(14);
  Guides()->activateGuideOccurrence(15);
  Guides()->activateGuideOccurrence(20000);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "showintroANDguangquan", NotificationData{{"intro", std::string("hp")}});
  EXPECT_FLOAT_EQ(heroine->clockScale, 0.000001f);
  EXPECT_TRUE(Shown({6}));
  EXPECT_EQ(blood, 1);
  overlay->CLoseIntro();
  EXPECT_EQ(heroine->clockScale, 1.0f);
  EXPECT_FALSE(Shown({6}));

  // With 14 marked as done, the attack intro and its follower 15 remain. Showing the first marks
  // 20000; closing it marks 15 and opens the panel again.
  Guides()->BanGuideOccurrence(14);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "showintroANDguangquan", NotificationData{{"intro", std::string("atk")}});
  EXPECT_EQ(atk, 1);
  EXPECT_TRUE(Guides()->IsGuideOccured(20000));
  overlay->CLoseIntro();
  EXPECT_TRUE(Guides()->IsGuideOccured(15)) << "the monster-bar intro follows";
  EXPECT_TRUE(Shown({6}));
}

}  // namespace
