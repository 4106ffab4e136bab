/*
 * Drives SpeedManager on a heroine running at 24 and reads the outcome from her road follower and
 * the follow camera after a number of frame steps. Step counts are a tween's time at 60 steps a
 * second, mostly with a step or so to spare. The last test leaves SpeedManager aside and calls the
 * placed speed triggers directly.
 */
#include "player/SpeedManager.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "player/SpeedUp.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"
#include "visuals/FollowCamera.h"

namespace {

class AcceleratorTest : public engine::EngineTest {
 protected:
  AcceleratorTest() : heroine(arena.Run(kSaved)) {
    accelerator = heroine->gameObject()->AddComponent<SpeedManager>();
    // One step after adding the component lets the scene take it up before a test starts.
    Step();
  }

  float Speed() const { return heroine->roadFollower->speed; }

  static constexpr float kSaved = 24.0f;
  // Must stay above heroine: members are initialised in declaration order, and heroine comes from
  // arena.Run.
  engine::testing::HeroineArena arena;
  Player* heroine;
  SpeedManager* accelerator = nullptr;
};

// The follow camera pulls in with the accelerator and goes back to where it started the run.
TEST_F(AcceleratorTest, TheFollowCameraPullsInWhileTheAcceleratorRunsAndGoesBackAfterwards) {
  auto* follow = engine::GameObject::Create("FollowCamera")->AddComponent<FollowCamera>();
  Step();
  // The accelerator reaches the camera through Current, so the checks below mean something only if
  // that is this camera.
  ASSERT_EQ(FollowCamera::Current(), follow);
  follow->finalHeightBackup = 3.0f;
  follow->distanceBackUp = 7.0f;
  accelerator->OnAccelerator();
  Step(13);  // 0.2 s
  EXPECT_NEAR(follow->heightBackUp, 2.0f, 1e-3f);
  EXPECT_NEAR(follow->distance, 2.0f, 1e-3f);
  // With the 13 steps above, 25 steps pass the accelerator's 0.4 s (24 steps); 31 more cover the
  // 0.5 s return.
  Step(12 + 31);  // the accelerator's 0.4 s, then the 0.5 s way back
  EXPECT_FALSE(accelerator->isInAccelerator());
  EXPECT_NEAR(follow->heightBackUp, 3.0f, 1e-3f);
  EXPECT_NEAR(follow->distance, 7.0f, 1e-3f);
}

TEST_F(AcceleratorTest, AnAcceleratorRisesToSeventyForItsTimeThenReturnsAndHoldsItsClockWhilePaused) {
  accelerator->OnAccelerator();
  EXPECT_TRUE(accelerator->isInAccelerator());
  Step(6);  // 0.1 s rise
  EXPECT_FLOAT_EQ(Speed(), 70.0f);
  heroine->isPause = true;
  Step(60);
  EXPECT_TRUE(accelerator->isInAccelerator()) << "the accelerator's clock holds while paused";
  heroine->isPause = false;
  // The 6 steps before the pause and these 20 make 26, past the 24 that 0.4 s takes; the 60 paused
  // ones do not count.
  Step(20);  // past 0.4 s of unpaused steps
  EXPECT_FALSE(accelerator->isInAccelerator());
  Step(7);
  EXPECT_FLOAT_EQ(Speed(), kSaved);
  // A negative backup shows that the saved speed was forgotten, so the next effect saves anew.
  EXPECT_FLOAT_EQ(accelerator->speedBackup, -1.0f);
}

TEST_F(AcceleratorTest, DeathRushAndSlopeReturnToTheSpeedTheyFound) {
  accelerator->OnSlopeDeaccelerator();
  Step(7);
  // 0.9 of 24 is 21.6.
  EXPECT_FLOAT_EQ(Speed(), 0.9f * kSaved);
  accelerator->OnSlopeDeacceleratorEnd();
  Step(13);
  EXPECT_FLOAT_EQ(Speed(), kSaved);

  // The slope's end cleared the backup, so the rush saves 24 again.
  accelerator->OnDieRush();
  Step(7);
  EXPECT_FLOAT_EQ(Speed(), 55.0f);
  accelerator->OnDieRushEnd();
  Step(13);
  EXPECT_FLOAT_EQ(Speed(), kSaved);
  // An end without its start keeps the speed.
  accelerator->OnDieRushEnd();
  Step(13);
  EXPECT_FLOAT_EQ(Speed(), kSaved);

  accelerator->OnAccelerator();
  // This puts the clock at 1.4 s, so a single step is enough to pass the 0.4 s limit.
  accelerator->EndAccelerator();
  Step();
  EXPECT_FALSE(accelerator->isInAccelerator());
}

// The level's speed gates as the level content places them.
TEST_F(AcceleratorTest, ThePlacedSpeedGatesChangeTheSavedSpeedAndResetTheSpeed) {
  // The triggers recognise her by the name of the collider's object, so the collider has to sit on
  // her body object and not on her root.
  auto body = heroine->PlayerNoumenon()->gameObject()->AddComponent<engine::BoxCollider>();
  auto speedUp = engine::Resources::LoadTemplate("PrimitiveObjects/Trigger_SpeedUp");
  auto resetter = engine::Resources::LoadTemplate("PrimitiveObjects/Trigger_SpeedResetter");
  ASSERT_TRUE(speedUp);
  ASSERT_TRUE(resetter);
  auto* gate = speedUp->Instantiate()->GetComponent<SpeedUp>();
  ASSERT_NE(gate, nullptr);
  gate->OnTriggerEnter(body);
  Step(30);
  // Rules out a gate whose speed happens to be 24, with which the next check would pass even if
  // nothing had been saved.
  EXPECT_NE(heroine->roadFollower->GetSpeedBackUp(), kSaved);
  EXPECT_FLOAT_EQ(heroine->roadFollower->GetSpeedBackUp(), gate->delta);
  EXPECT_FLOAT_EQ(Speed(), gate->delta);

  auto* reset = resetter->Instantiate()->GetComponent<SpeedResetter>();
  ASSERT_NE(reset, nullptr);
  reset->OnTriggerEnter(body);
  // No step is needed here, as the resetter writes the speed directly without a tween.
  EXPECT_FLOAT_EQ(Speed(), SpeedResetter::kResetSpeed);
  EXPECT_FLOAT_EQ(heroine->roadFollower->GetSpeedBackUp(), gate->delta) << "the level speed stays saved";
}

}  // namespace
