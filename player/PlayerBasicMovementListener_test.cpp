/*
 * Calls the listener's handlers directly on a heroine running at 24 in an arena, then reads the
 * result from her fields, her run data and her follower's speed. Each test first sets the state a
 * handler branches on, and steps frames only where an effect needs time to show.
 */
#include "player/PlayerBasicMovementListener.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "player/SuperJumpManager.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class HeroineListenerTest : public engine::EngineTest {
 protected:
  HeroineListenerTest() : heroine(arena.Run(24.0f)), listener(heroine->playerBasicMovementListener) {
    Step();
    run = heroine->ingamedatamanager;
  }

  // The arena must stay declared first: members are initialised in this order, heroine comes from
  // arena and listener from heroine.
  engine::testing::HeroineArena arena;
  Player* heroine;
  PlayerBasicMovementListener* listener;
  InGameDataManager* run = nullptr;
};

TEST_F(HeroineListenerTest, LandingWithARememberedDownSwipeReleasesTheImpactAndRolls) {
  heroine->recoverLastOperateIndex = 3;
  heroine->impactReady = true;
  run->TriggerCombo();
  // Landing has to wind the timer back from 1.4 to 1.0, so an untouched timer fails the test.
  run->comboDurationTiming = 1.4f;
  listener->LandOver();
  EXPECT_FLOAT_EQ(run->comboDurationTiming, 1.0f) << "half a second left for the air combo";
  EXPECT_TRUE(heroine->basicMovement->isRoll) << "the down swipe plays on landing";
  EXPECT_EQ(heroine->recoverLastOperateIndex, -1);
  Step(2);
  EXPECT_FALSE(heroine->impactReady) << "an impact that found nothing ends the charge 0.02 s later";
}

TEST_F(HeroineListenerTest, LandingUnderTheRoadReleasesAndReplaysNothing) {
  heroine->recoverLastOperateIndex = 3;
  heroine->impactReady = true;
  // A height of 0.5 is under LandOver's limit of 1, so it returns before the impact and the
  // replay.
  heroine->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
  listener->LandOver();
  EXPECT_TRUE(heroine->impactReady);
  EXPECT_EQ(heroine->recoverLastOperateIndex, 3);
}

TEST_F(HeroineListenerTest, LaneChangeEndingOnTheResultPageTriesNoWallAndReplaysNothing) {
  heroine->isInResult = true;
  heroine->readyTryClimb = 0;
  heroine->recoverLastOperateIndex = 2;
  listener->TurnOver();
  EXPECT_EQ(heroine->readyTryClimb, 0);
  EXPECT_EQ(heroine->recoverLastOperateIndex, 2);
}

TEST_F(HeroineListenerTest, FallLetsTheComboEnd) {
  run->SetComboCanNotEnd();
  listener->FallOver();
  EXPECT_FALSE(run->holdComboCanNotEnd);
}

TEST_F(HeroineListenerTest, ARollCutShortByASuperJumpEndsItsSpeedUpAtOnceWithoutTheRollsEnd) {
  int rollEnds = 0;
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_ON_SWIMDOWN_END, [&rollEnds] { ++rollEnds; });
  // The cancelled roll goes first because rollEnds is never reset: it must still be 0 after that
  // pass and 1 after the normal one.
  for (const bool cancelled : {true, false}) {
    heroine->zorvSpeedManager->OnRollAcceleratorStart();
    Step();
    heroine->superJumpManager->superJumpRollcancle = cancelled;
    listener->RollOver();
    EXPECT_FALSE(heroine->superJumpManager->superJumpRollcancle);
    Step();
    if (cancelled) {
      EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 24.0f) << "back to the saved speed at once";
      EXPECT_EQ(rollEnds, 0);
    } else {
      EXPECT_GT(heroine->roadFollower->speed, 24.0f) << "back over a second";
      EXPECT_EQ(rollEnds, 1);
    }
  }
}

}  // namespace
