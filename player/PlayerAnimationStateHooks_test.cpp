/*
 * Drives the hooks through a real animator running the "Animators/Player" controller, and checks
 * what they leave on the heroine, the run data and the recorded audio events. Tests enter states
 * with Play and Step, so the callbacks come from the animator. Where an entry without a preceding
 * exit is needed, they call OnStateEnter on the hook directly. The last test checks registration
 * by name.
 */
#include "player/PlayerAnimationStateHooks.h"

#include <gtest/gtest.h>

#include "core/ZorvAudioService.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/PlayerBasicMovementListener.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

// The heroine with her run animator, on the controller the game ships.
class AnimationStateHooksTest : public engine::EngineTest {
 protected:
  AnimationStateHooksTest() {
    heroine = scene.MakeHeroine();
    animator = heroine->avatarMount()->gameObject()->AddComponent<engine::Animator>();
    animator->SetControllerName("Animators/Player");
    Step();
  }

  // Counts all recorded Play events of the climb sound, not loops still running, so a second climb
  // in one test brings it to 2.
  std::size_t ClimbSounds() const { return played.Count(engine::AudioEventKind::Play, "SFX_Climb"); }
  InGameDataManager* run() const { return heroine->ingamedatamanager.Get(); }

  // Members initialise in declaration order, so the null backend is in place before the scene
  // exists and before the constructor body makes the heroine.
  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  engine::testing::MoverScene scene;
  Player* heroine = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimationStateHooksTest, ALeftClimbHoldsTheComboAndPlaysItsSoundOncePerStay) {
  ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
  animator->Play("leftClimbWall");
  Step(2);
  EXPECT_EQ(ClimbSounds(), 1u);
  EXPECT_TRUE(run()->holdComboCanNotEnd);
  EXPECT_TRUE(run()->holdComboInTargetTiming);
  EXPECT_FLOAT_EQ(run()->comboSpecialHoldTiming, 1.8f);
  ASSERT_NE(heroine->climbParticle.Get(), nullptr);
  EXPECT_EQ(heroine->climbParticle->transform()->parent(), heroine->particle());
  // The left climb puts the effect at -0.85 and the right climb at 0.85, which shows that the bool
  // given to CreateClimbParticle picks the side.
  EXPECT_FLOAT_EQ(heroine->climbParticle->transform()->localPosition().x, -0.85f);

  // Re-entering the state without leaving it starts nothing new.
  animator->GetBehaviour<OnZorvClimbLeft>()->OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
  EXPECT_EQ(ClimbSounds(), 1u);

  // The climb's end stops the loop and gives the effect back.
  heroine->playerBasicMovementListener->ClimbOver();
  EXPECT_EQ(heroine->climbParticle.Get(), nullptr);
  // Playing another state makes the animator call OnStateExit, which clears isEnter; without this
  // the next climb would return early and the count would stay at 1.
  animator->Play("R_run");
  Step(2);
  animator->Play("leftClimbWall");
  Step(2);
  EXPECT_EQ(ClimbSounds(), 2u) << "a new stay in the state climbs anew";
}

TEST_F(AnimationStateHooksTest, ARightClimbStartsOnEveryEntryAndNotInFeverWithAnEffect) {
  animator->Play("rightClimbWall");
  Step(2);
  auto* hook = animator->GetBehaviour<OnZorvClimbRight>();
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(ClimbSounds(), 1u);
  // Lets the combo end again, so that the hold expected below comes from the second entry and not
  // from the first.
  run()->SetComboCanEnd();
  hook->OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
  EXPECT_TRUE(run()->holdComboInTargetTiming) << "a second entry holds the combo again";
  EXPECT_FLOAT_EQ(heroine->climbParticle->transform()->localPosition().x, 0.85f);

  // The first climb's effect has to go before the fever entry, or the null check below would find
  // the old one. StartClimb itself does not look at fever; CreateClimbParticle decides that.
  heroine->RecycleClimbParticle();
  heroine->isFever = true;
  hook->OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
  EXPECT_EQ(heroine->climbParticle.Get(), nullptr) << "no climb effect in fever";
}

TEST_F(AnimationStateHooksTest, ARollThatOutlastsItsStatePlaysItAgain) {
  heroine->basicMovement->isRoll = true;
  animator->Play("downStart");
  Step(2);
  // The clip is 0.6 s and hands over to the run when it ends; the hook sends her back while rolling.
  Step(60);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("downStart"));
  // The hook reads isRoll only when the state is left, so the roll in progress plays out and the
  // next exit no longer restarts it.
  heroine->basicMovement->isRoll = false;
  Step(60);
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("downStart"));
}

TEST_F(AnimationStateHooksTest, EveryStateHookTheControllerNamesIsRegistered) {
  for (const char* name : {"OnDiveMovePlayer", "OnExitWall", "OnZorvClimbLeft", "OnZorvClimbRight", "OnZorvDownStart",
                           "OnZorvLeftRigthState", "OnLeftRigthAttack", "OnResultIn", "OnSwitchToJumpDown",
                           "OnUpRiseAttack"}) {
    EXPECT_TRUE(engine::StateMachineBehaviour::IsRegistered(name)) << name;
  }
  // Complements the name checks: no error that mentions the controller may have been logged during
  // set-up either.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Animators/Player"));
}

}  // namespace
