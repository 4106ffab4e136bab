/*
 * Drives the run animator by posting heroine notifications and then reads back the controller's
 * states, bools and speed. The fixture builds a fresh heroine for each test, so the order of tests
 * does not matter, but within one test every post starts from the state the last one left. Posts
 * go through the notification centre as in the game, while hand, pause and queries are called on
 * the driver directly.
 */
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

using Base = NotificationConstant;

// The heroine with her run animator and its driver, on the controller the game ships.
class RunAnimatorTest : public engine::EngineTest {
 protected:
  // The animator is added and given its controller before the driver joins the same object. The
  // two steps then let the new components start before a test posts anything.
  RunAnimatorTest() {
    heroine = scene.MakeHeroine();
    engine::GameObject* mount = heroine->avatarMount()->gameObject();
    animator = mount->AddComponent<engine::Animator>();
    animator->SetControllerName("Animators/Player");
    driver = mount->AddComponent<SwitchLaneAnimationPlayerNew>();
    heroine->isControl = true;
    Step(2);
  }
  bool In(std::string_view state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
  // Stepping after the post matters because the tests read the animator's current state, which
  // must have had frames to take up the requested one.
  void Post(std::string_view name) {
    NotificationCenter::Post(heroine, name);
    Step(2);
  }

  // Members are initialised in declaration order, so the silent audio backend is in place before
  // the scene and its components exist. Keep this line above the scene.
  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  engine::testing::MoverScene scene;
  Player* heroine = nullptr;
  engine::Animator* animator = nullptr;
  SwitchLaneAnimationPlayerNew* driver = nullptr;
};

TEST_F(RunAnimatorTest, TheHeroineTakesItAndTheNotificationsPlayTheirStatesByHand) {
  ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(heroine->animationPlayer.Get(), driver);
  // "die" comes last because nothing resets the heroine between cases, and the checks after the
  // loop read the GoDie bool it leaves set.
  const struct {
    bool leftHand;
    std::string_view notification;
    std::string_view state;
  } cases[] = {
      {true, Base::INGAME_ON_SWITCH_LEFT, "L_toLeft"},   {false, Base::INGAME_ON_SWITCH_LEFT, "R_toLeft"},
      {false, Base::INGAME_ON_SWITCH_RIGHT, "R_toRight"}, {true, Base::INGAME_ON_SWIMUP_RISE, "L_upRise"},
      {false, Base::INGMAE_ON_DIVE, "dive"},             {false, Base::INGAME_ON_DIE, "die"},
  };
  for (const auto& c : cases) {
    if (c.leftHand) {
      driver->ChangeLeftHad();
    } else {
      driver->ChangeRightHad();
    }
    Post(c.notification);
    EXPECT_TRUE(In(c.state)) << c.notification << " should play " << c.state;
  }
  EXPECT_TRUE(animator->GetBool("GoDie"));
  EXPECT_FALSE(driver->ifStepSound()) << "no footsteps once she is dead";
}

// A revive lifts her from where she lies, flies her to the revive point, lands her and runs on.
TEST_F(RunAnimatorTest, AReviveRisesFliesLandsAndRunsOn) {
  Post(Base::INGAME_ON_DIE);
  ASSERT_TRUE(In("die"));
  const struct {
    std::string_view notification;
    std::string_view state;
  } steps[] = {{Base::INGAME_REBIRTH_UP, "reviveRise"}, {Base::INGAME_REBIRTH, "reviveFly"}, {Base::INGAME_REBIRTH_DOWN, "reviveLand"}};
  // The order is part of the test: each state is entered from the one before. With the post's own
  // two frames, every state gets 22 frames.
  for (const auto& step : steps) {
    Post(step.notification);
    Step(20);  // past the cross-fade
    EXPECT_TRUE(In(step.state)) << step.notification << " should play " << step.state;
  }
  // The bool set by "die" must already be clear here, before the final notification sends her
  // running.
  EXPECT_FALSE(animator->GetBool("GoDie"));
  Post(Base::INGAME_ON_REBIRTH);
  Step(20);
  EXPECT_TRUE(In("L_run") || In("R_run")) << "she does not run on after the revive";
}

TEST_F(RunAnimatorTest, AStrikeOnTheGroundReturnsToRunningButASpecialAttackNeedsItsWindUp) {
  Post(Base::INGAME_ON_SPECIAL_ATTACK);
  EXPECT_FALSE(In("leftAttack")) << "outside the wind-up nothing happens";

  Post(Base::INGAME_ON_SWITCH_READY_ATTACK_LEFT);
  EXPECT_TRUE(In("leftJumpAttack"));
  Post(Base::INGAME_ON_SPECIAL_ATTACK);
  EXPECT_TRUE(In("leftAttack"));
  Step(40);  // 0.06 s, then 0.4 s more in a strike state
  // During a cross-fade the current state can still be the strike, so a transition under way also
  // counts.
  EXPECT_TRUE(In("L_run") || In("R_run") || animator->IsInTransition(0)) << "back to running after the strike";
}

TEST_F(RunAnimatorTest, TheFeverCutScenesBlockTheFallingAndVictoryPosesAndTheClockDrivesTheSpeed) {
  Post(Base::INGAME_FERVER_ENTER);
  EXPECT_TRUE(In("feverEnter"));
  EXPECT_TRUE(driver->CutScene());
  EXPECT_FALSE(driver->GetIsLeftHand());
  // Both posts must leave the cut scene playing, hence one check after the pair.
  Post(Base::INGAME_ON_SWIMUP_DECLINE_FORCE);
  Post(Base::INGAME_ON_VICTORY);
  EXPECT_TRUE(In("feverEnter"));

  heroine->clockScale = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f * driver->speedBackup);
  Post(Base::INGAME_PAUSE_GAME);
  // The clock scale is still 0.5 here, so the zero shows that the frames run after the pause do
  // not bring the speed back.
  EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
  // No step follows, so the call itself has to restore the speed: 0.5 times the backup.
  driver->setIsPause(false);
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f * driver->speedBackup);
}

}  // namespace
