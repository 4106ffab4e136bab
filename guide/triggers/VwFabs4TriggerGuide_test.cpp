/*
 * Sends the heroine into guide volumes created by object name and checks the guide step, the time
 * scale and her control after each contact. The guide tests start from guide 0 or 1 at a chosen
 * step; the ending tests mark guide 0 as occurred first, so the ending is seen on its own. Some
 * tests walk her into the volume, others call the entry directly to control exactly how often and
 * with what it fires. Time scale and the revive flag are global, so a test that changes them
 * inside a loop or sequence puts them back before going on.
 */
#include "guide/triggers/VwFabs4TriggerGuide.h"

#include <gtest/gtest.h>

#include "core/ZorVNotificationConstant.h"
#include "core/services/UnlockFunctionService.h"
#include "guide/triggers/GuideTestKit.h"
#include "player/BasicMovement.h"

namespace {

using GuideTriggerTest = GuideKitTest;

// Steps of guide 0 in the table: 6 is the gate before the up swipe (7), 8 the gate after it.
constexpr int kGateBeforeUp = 6;

// The volumes stand at z 2, 4, 6 and 9 and the walks end at 3, 5, 6.5 and 10, so each walk adds
// one contact and the checks after it belong to that volume alone.
TEST_F(GuideTriggerTest, TheFirstBattleTakesControlFreezesForTheSwipeAndCompletes) {
  NewbieGuideUIManager* overlay = BuildOverlay();
  ASSERT_NE(overlay, nullptr);
  ASSERT_FALSE(Guides()->IsGuideOccured(0));
  heroine->isStarted = true;
  // Marked as occurred beforehand, so that finding it unset after the first contact proves the
  // start volume cleared it.
  Guides()->BanGuideOccurrence(14);
  Volume<VwFabs4TriggerGuide>("frontGuideStartTrigger", 2.0f);
  Volume<VwFabs4TriggerGuide>("forntGuideUpSliceTrigger", 4.0f);
  Volume<VwFabs4TriggerGuide>("GuideStop_Up", 6.0f);
  Volume<VwFabs4TriggerGuide>("frontGuideCompleteTrigger", 9.0f);
  int& arrowsAsked = Posts("guideShowArrowImmediate");

  WalkTo(3.0f);
  EXPECT_EQ(Guides()->GetGuideIndex(), 0);
  EXPECT_FALSE(heroine->isControl);
  EXPECT_FALSE(Guides()->IsGuideOccured(14)) << "the intro rings are due again";

  // Skips the steps before the up swipe. The volume at 4 then feeds the gate, 6 to 7, and the row
  // asking for the swipe becomes current.
  Guides()->SetGuideStep(kGateBeforeUp);
  WalkTo(5.0f);
  ASSERT_EQ(Guides()->GetGuideStepData()->inputName, "UpSlice");
  WalkTo(6.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwFabs4TriggerGuide::kFreeze);
  EXPECT_EQ(arrowsAsked, 1);
  EXPECT_FALSE(heroine->basicMovement->isCanMove);
  Step(2);
  EXPECT_TRUE(overlay->transform()->GetChild(0)->GetChild(3)->gameObject()->activeSelf()) << "the up arrow";
  EXPECT_EQ(heroine->introType, 2.0f);

  // The wrong direction goes first: the step stays 7 and the world stays frozen. The up swipe then
  // moves it to 8 and returns both the world's and her own clock to 1.
  Swipe("left");
  EXPECT_EQ(Guides()->GetGuideStep(), kGateBeforeUp + 1) << "only the asked swipe counts";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwFabs4TriggerGuide::kFreeze);
  Swipe("up");
  EXPECT_EQ(Guides()->GetGuideStep(), kGateBeforeUp + 2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(heroine->clockScale, 1.0f);
  EXPECT_TRUE(heroine->basicMovement->isCanMove);

  WalkTo(10.0f);
  EXPECT_TRUE(Guides()->IsGuideOccured(0));
  EXPECT_TRUE(Guides()->IsGuideOccured(1));
  EXPECT_EQ(Guides()->GetGuideIndex(), -1);
}

// The freeze is checked on two clocks, because her clockScale is kept apart from the world's time
// scale.
TEST_F(GuideTriggerTest, AnAirVolumeDrivesAStepAndFreezesHerInTheAir) {
  Guides()->SetGuideIndex(0);
  Volume<VwFabs4TriggerGuide>("forntGuideTriggerAir", 2.0f);
  WalkTo(3.0f);
  EXPECT_EQ(Guides()->GetGuideStep(), 1) << "past the gate";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwFabs4TriggerGuide::kFreeze);
  EXPECT_FLOAT_EQ(heroine->clockScale, VwFabs4TriggerGuide::kFreeze);
}

TEST_F(GuideTriggerTest, APlainDescriptionStopCompletesAPlainStepAndStopsOnASwipeStep) {
  // Guide 1 is one plain description; guide 0's step 3 a left swipe.
  struct Case {
    int guide, step;
    bool frozen;
    // Negative means the guide should end, so the guide index is checked in place of the step.
    int stepAfter;
  };
  for (const Case c : {Case{1, 1, false, -1}, Case{0, 3, true, 3}}) {
    Guides()->SetGuideIndex(c.guide);
    Guides()->SetGuideStep(c.step);
    // Placed relative to her, since the second row starts where the first walk ended and a fixed
    // place would no longer lie ahead.
    auto* volume = Volume<VwFabs4TriggerGuide>("PlainDescGuideStopTrigger", heroine->transform()->position().z + 1.0f);
    WalkTo(heroine->transform()->parent()->position().z + 2.0f);
    EXPECT_EQ(engine::Time::timeScale() < 1.0f, c.frozen) << c.guide;
    if (c.stepAfter >= 0) EXPECT_EQ(Guides()->GetGuideStep(), c.stepAfter);
    else EXPECT_EQ(Guides()->GetGuideIndex(), -1) << "the plain guide completed";
    // The second row leaves the world frozen, and the time scale outlives the volume.
    engine::Time::SetTimeScale(1.0f);
    engine::Object::DestroyImmediate(volume->gameObject());
  }
}

// Refused entries must not use up the arming: after the monster and the revive, the body's first
// real entry still drives the step.
TEST_F(GuideTriggerTest, OnlyTheHeroinesBodyCountsAndOnlyOncePerArming) {
  Guides()->SetGuideIndex(0);
  auto* volume = Volume<VwFabs4TriggerGuide>("forntGuideTrigger", 2.0f);
  engine::GameObject* monster = engine::GameObject::Create("Monster");
  volume->Call4TriggerEnter(monster);
  EXPECT_EQ(Guides()->GetGuideStep(), 0);
  RebirthManager::isRebirthing = true;
  volume->Call4TriggerEnter(body);
  EXPECT_EQ(Guides()->GetGuideStep(), 0) << "no step during a revive";
  RebirthManager::isRebirthing = false;
  volume->Call4TriggerEnter(body);
  volume->Call4TriggerEnter(body);
  EXPECT_EQ(Guides()->GetGuideStep(), 1);
  // Hiding arms the volume again, and the step goes back to 0 so that a second drive shows as 0 to
  // 1.
  volume->Call4Hide();
  Guides()->SetGuideStep(0);
  volume->Call4TriggerEnter(body);
  EXPECT_EQ(Guides()->GetGuideStep(), 1) << "hidden, it is armed again";

  Guides()->BanGuideOccurrence(0);
  // Armed again first, so the ignored entry is due to the finished guide 0 and not to a spent
  // arming.
  volume->Call4Hide();
  Guides()->SetGuideStep(0);
  volume->Call4TriggerEnter(body);
  EXPECT_EQ(Guides()->GetGuideStep(), 0) << "after the first battle the base does nothing";
}

// ---- the end of a guided run ---------------------------------------------------------------

class EndBattleTest : public GuideKitTest {
 protected:
  EndBattleTest() { Guides()->BanGuideOccurrence(0); }
  VwFabs4TriggerEndBattle* EndVolume() { return Volume<VwFabs4TriggerEndBattle>("GuideBattleEnd", 2.0f); }
};

TEST_F(EndBattleTest, TheBannerComesAfterAFifthOfASecondAndTheResultFiveSecondsLaterAtAnyRate) {
  for (const float frame : {1.0f / 60.0f, 1.0f / 30.0f}) {
    // The first pass leaves this true, which would make the second pass's result check
    // meaningless.
    heroine->isInResult = false;
    auto* end = EndVolume();
    int& banners = Posts("showGuideBattleEndUI");
    int& hidden = Posts("hideGuideBattleEndUI");
    banners = hidden = 0;
    end->Call4TriggerEnter(body);
    EXPECT_FALSE(heroine->isControl);
    Step(1, frame);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    // At 1/30 s this makes 1 + 4 frames, 0.167 s, still short of the 0.2 s delay.
    Step(static_cast<int>(0.15f / frame), frame);
    EXPECT_EQ(banners, 0);
    Step(static_cast<int>(0.1f / frame) + 1, frame);
    EXPECT_EQ(banners, 1) << frame;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Step(static_cast<int>(4.9f / frame), frame);
    EXPECT_EQ(hidden, 0);
    Step(static_cast<int>(0.2f / frame) + 1, frame);
    EXPECT_EQ(hidden, 1) << frame;
    EXPECT_TRUE(heroine->isInResult);
    end->Call4TriggerEnter(body);
    // Six seconds outlast 0.2 + 5, so a second ending would have shown itself by now.
    Step(static_cast<int>(6.0f / frame), frame);
    EXPECT_EQ(hidden, 1) << "one ending per arming";
    engine::Object::DestroyImmediate(end->gameObject());
  }
}

TEST_F(EndBattleTest, SlowingReachesTheTargetAndStopsHerAndAHiddenEndLeavesNoSlowWorld) {
  auto* end = EndVolume();
  // The default 0.2 s would bring the banner, and full speed with it, before the slowing reached
  // its target.
  end->begShowEndUI = 2.0f;
  end->Call4TriggerEnter(body);
  Step(40);
  EXPECT_NEAR(engine::Time::timeScale(), end->minScore, 0.001f);
  EXPECT_FALSE(heroine->basicMovement->isCanMove);
  end->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Posts("showGuideBattleEndUI"), 0);
  Step(10);
  EXPECT_EQ(Posts("showGuideBattleEndUI"), 0);
}

TEST_F(EndBattleTest, TheMonsterGuideLevelsAreMarkedDone) {
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  struct Case {
    const char* function;
    int first;
  };
  for (const Case c : {Case{"K_G_HM", 22}, Case{"K_G_FMFYZB", 25}}) {
    heroine->RealCurrectLevelName = std::string(functions->GetFunctionLevelMapName(c.function));
    ASSERT_FALSE(heroine->RealCurrectLevelName.empty()) << c.function;
    auto* end = EndVolume();
    // No frame is stepped before the checks, so the marks must be made at the contact itself, for
    // guides 22 to 24 and 25 to 27.
    end->Call4TriggerEnter(body);
    for (int guide = c.first; guide < c.first + 3; ++guide) EXPECT_TRUE(Guides()->IsGuideOccured(guide)) << guide;
    engine::Object::DestroyImmediate(end->gameObject());
  }
}

}  // namespace
