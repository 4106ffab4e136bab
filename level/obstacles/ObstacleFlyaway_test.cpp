/*
 * Runs flights and the obstacle creator frame by frame and compares the results with values worked
 * out by hand. The fixture puts the mover on the heroine, where the trigger looks for it, and the
 * tests read objectRotations directly to see launch values before any frame has moved them.
 * Contacts are made by calling OnTriggerEnter with her body's collider, so no physics overlap is
 * needed.
 */
#include "level/obstacles/ObstacleFlyaway.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "player/RoadFollower.h"
#include "testing/LevelTriggerTest.h"

namespace {

class FlyawayTest : public LevelTriggerTest {
 protected:
  FlyawayTest() {
    // The side is static and outlives a test, so it is reset to make each test's first launch go
    // left.
    ObstacleFlyaway::goLeft = false;
    flyaway = heroine->gameObject()->AddComponent<ObstacleFlyaway>();
    heroine->roadFollower->speed = 20.0f;
  }
  static engine::GameObject* Obstacle(const char* name, engine::Vector3 at) {
    engine::GameObject* obstacle = engine::GameObject::Create(name);
    obstacle->transform()->SetPosition(at);
    return obstacle;
  }
  // FramesUntilGone: frames until the obstacle is switched off (at most two seconds).
  int FramesUntilGone(engine::GameObject* obstacle) {
    int frames = 0;
    // The cap ends the loop for an obstacle that never vanishes, so the caller's time check fails
    // instead of the test hanging.
    while (obstacle->activeSelf() && frames < 120) {
      Step();
      ++frames;
    }
    return frames;
  }

  ObstacleFlyaway* flyaway = nullptr;
};

TEST_F(FlyawayTest, ObstaclesFlyToAlternateSidesForAboutHalfASecond) {
  engine::GameObject* first = Obstacle("IO_Ba_a", {0.0f, 0.0f, 10.0f});
  engine::GameObject* second = Obstacle("IO_Co_a", {0.0f, 0.0f, 20.0f});
  flyaway->Flyaway(first);
  flyaway->Flyaway(second);
  EXPECT_TRUE(flyaway->isFlyingaway(first));
  ASSERT_EQ(flyaway->objectRotations.size(), 2u);
  const FlyawayStatus& launch = flyaway->objectRotations[0].second;
  EXPECT_FLOAT_EQ(launch.velocityX, -15.0f);  // the first launch goes left
  EXPECT_FLOAT_EQ(flyaway->objectRotations[1].second.velocityX, 15.0f);
  EXPECT_FLOAT_EQ(launch.velocityZ, 120.0f);
  // Strict comparisons, because both launch values lie one float step closer to zero than 30 and
  // -75.
  EXPECT_LT(launch.velocityY, 30.0f);
  EXPECT_GT(launch.gravity, -75.0f);

  Step(24);  // 0.4 s: near the top of the flight
  // Stepping at 1/60 s reaches about 5.75 rather than the ideal 6, which the tolerance of 0.3
  // admits.
  EXPECT_NEAR(flyaway->objectRotations[0].second.localY, 6.0f, 0.3f);
  const int frames = 24 + FramesUntilGone(first);
  // The flight ends at about frame 33, or 0.55 s; the tolerance is one and a half frames. Sideways
  // that makes 15 * 0.55 = 8.25 units, hence the bound of 7 below.
  EXPECT_NEAR(frames / 60.0f, 0.56f, 1.5f / 60.0f);
  EXPECT_FALSE(second->activeSelf());  // launched together, gone together
  EXPECT_LT(first->transform()->position().x, -7.0f);
  EXPECT_GT(second->transform()->position().x, 7.0f);
  EXPECT_EQ(neighbours->stats, (std::vector<std::string>{"00010 1", "00010 1"}));

  // Already switched off, yet its entry remains until the delay has passed.
  EXPECT_TRUE(flyaway->isFlyingaway(first));
  Step(61);  // forgotten a second after its flight
  EXPECT_FALSE(flyaway->isFlyingaway(first));
  EXPECT_FALSE(first->activeSelf());
}

TEST_F(FlyawayTest, AHitWhileFlyingRelaunchesItFromWhereItIsAndAPauseHoldsEveryFlight) {
  engine::GameObject* obstacle = Obstacle("IO_Ba_a", {0.0f, 0.0f, 10.0f});
  flyaway->Flyaway(obstacle);
  Step(10);
  // Taken before the second launch, to show that relaunching does not move the obstacle and that
  // the pause then holds it there.
  const engine::Vector3 midFlight = obstacle->transform()->position();
  flyaway->Flyaway(obstacle);
  // Still one entry: the relaunch overwrote the flight instead of adding another.
  ASSERT_EQ(flyaway->objectRotations.size(), 1u);
  EXPECT_FLOAT_EQ(flyaway->objectRotations[0].second.velocityX, 15.0f);  // the other side
  EXPECT_FLOAT_EQ(flyaway->objectRotations[0].second.localY, 0.0f);
  EXPECT_EQ(obstacle->transform()->position(), midFlight);

  heroine->isPause = true;
  Step(30);
  EXPECT_EQ(obstacle->transform()->position(), midFlight);
  EXPECT_TRUE(obstacle->activeSelf());
  heroine->isPause = false;
  Step(5);
  EXPECT_NE(obstacle->transform()->position(), midFlight);

  engine::GameObject* platform = Obstacle("Platform_big", {0.0f, 0.0f, 30.0f});
  flyaway->Flyaway(platform);
  EXPECT_FALSE(flyaway->isFlyingaway(platform));
}

TEST_F(FlyawayTest, TheTriggerLaunchesTheWholePatternOnlyForAnEnlargedHeroine) {
  engine::GameObject* pattern = Obstacle("IO_SlD_w3_h1", {0.0f, 0.0f, 10.0f});
  engine::GameObject* part = Obstacle("part", {});
  part->transform()->SetParent(pattern->transform(), false);
  auto* trigger = part->AddComponent<ObstacleFlyawayTrigger>();
  // Lets the trigger's Start run, which finds the mover before any contact.
  Step();
  EXPECT_EQ(trigger->flyaway.Get(), flyaway);
  trigger->OnTriggerEnter(body->GetComponent<engine::Collider>());
  EXPECT_FALSE(flyaway->isFlyingaway(pattern));
  heroine->enlargeInvincible = true;
  trigger->OnTriggerEnter(body->GetComponent<engine::Collider>());
  // The entry belongs to the pattern although the contact was with its part.
  EXPECT_TRUE(flyaway->isFlyingaway(pattern));
}

TEST_F(LevelTriggerTest, TheObstacleCreatorMakesOneAheadAndRemovesItAfterItsLifeNotCountingPauses) {
  engine::GameObject* spot = engine::GameObject::Create("ObstacleCreator");
  spot->transform()->SetPosition({3.0f, 0.0f, 40.0f});
  auto* creator = spot->AddComponent<ObstacleCreator>();
  // Start must run before the notifications are posted, since it registers the creator for pause
  // and return.
  Step();
  creator->OnTriggerEnter(body->GetComponent<engine::Collider>());
  ASSERT_TRUE(creator->obstacle) << "no Obstacle_ template in the resources";
  engine::Ref<engine::GameObject> made = creator->obstacle;
  EXPECT_EQ(made->transform()->position(), (engine::Vector3{3.0f, -1.0f, 60.0f}));
  // The number is drawn at random, so only the prefix is checked.
  EXPECT_EQ(made->name().rfind("Obstacle_", 0), 0u);

  Step(120);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_PAUSE_GAME);
  Step(300);
  EXPECT_TRUE(made);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_RETURN_GAME);
  // 120 + 200 = 320 counted frames fall short of the 5.4 s limit, which is 324 frames; six more
  // pass it. Counting the 300 paused frames would have destroyed the obstacle during the pause.
  Step(200);  // 5.33 s of life so far
  EXPECT_TRUE(made);
  Step(6);
  EXPECT_FALSE(made);
}

}  // namespace
