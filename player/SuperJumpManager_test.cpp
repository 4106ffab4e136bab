/*
 * Exercises SuperJumpManager at two levels: the numbers it computes when a jump is prepared, and
 * the path a body then takes frame by frame. The fixture starts the heroine at a road speed of 24,
 * so a restored speed can be told from the approach speed of 30. Her jump runs entirely on stepped
 * frames through Fly, while the monster's take-off and apex are called by hand, because that test
 * places the mover itself. The remaining cases cover leaving a board early, a second board, and
 * zero speeds, lengths and times.
 */
#include "player/SuperJumpManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "monsters/ThiefMonster.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"
#include "testing/MoverScene.h"

namespace {

class SuperJumpTest : public engine::EngineTest {
 protected:
  // Members are initialised in declaration order, so `arena` must stay declared before `heroine`,
  // and `heroine` before `jumps`. The single step lets a frame pass before a test reads positions.
  SuperJumpTest() : heroine(arena.Run(24.0f)), jumps(heroine->superJumpManager) { Step(); }

  // Place along the road is read from the root's parent, while height is read from the root
  // itself, which rides the parabola.
  float MoverZ() const { return heroine->transform()->parent()->position().z; }

  // Flight: the highest the body rose above the take-off height, and how far along z past the
  // take-off point it came down to that height again.
  struct Flight {
    float peak = 0.0f;
    // Stays at -1 when the body never comes down; the loop in Fly also takes a negative value as
    // "still flying".
    float landing = -1.0f;
  };
  // Steps until the body is back at `h0`, at most 300 frames, so a jump that never lands fails an
  // expectation instead of hanging. `atApex` runs once, on the first falling frame.
  template <typename Apex>
  Flight Fly(const engine::Transform* body, const engine::Transform* place, float z0, float h0, Apex atApex) {
    Flight flight;
    bool rising = true;
    float last = body->position().y;
    for (int frame = 0; frame < 300 && flight.landing < 0.0f; ++frame) {
      Step();
      const float y = body->position().y;
      flight.peak = std::max(flight.peak, y - h0);
      // The margin of 1 above `h0` keeps a small dip before or at take-off from counting as the
      // apex.
      if (rising && y < last && y > h0 + 1.0f) {
        rising = false;
        atApex();
      }
      // Checked only after the apex, otherwise the first frame on the ground would already count
      // as a landing.
      if (!rising && y <= h0 + 1e-3f) flight.landing = place->position().z - z0;
      last = y;
    }
    return flight;
  }

  engine::testing::HeroineArena arena;
  Player* heroine;
  SuperJumpManager* jumps;
};

// One board's height and length, with the gravity, take-off velocity and rise time expected from
// them.
struct PreparationCase {
  float height;
  float length;
  float gravity;
  float velocity;
  float upTime;
};

class SuperJumpPreparationTest : public SuperJumpTest, public ::testing::WithParamInterface<PreparationCase> {};

// The approach speed of 30 covers half the length in a = L / 60 seconds, giving gravity -2H / a²
// and velocity 2H / a. For 15 by 60, a is 1 s, so -30 and 30; the rise time is a times the ratio
// 1.1.
TEST_P(SuperJumpPreparationTest, PreparationAnchorsAParabolaPeakingHalfwayAndSetsTheApproachSpeed) {
  const PreparationCase& c = GetParam();
  jumps->WaitToReadyPosition(MoverZ() + 10.0f, c.height, c.length, 1.0f, nullptr);
  EXPECT_NEAR(jumps->jumpGravity, c.gravity, 1e-3f);
  EXPECT_NEAR(jumps->jumpVelocityY, c.velocity, 1e-3f);
  EXPECT_NEAR(jumps->upTime, c.upTime, 1e-4f);
  EXPECT_TRUE(jumps->readyToJump);
  EXPECT_TRUE(heroine->isReadyForSuperJump);
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 30.0f);
  EXPECT_FLOAT_EQ(jumps->originSpeed, 24.0f);
}

// a = L / 60: 1 s for 60; for the first run's 52, 52/60 s.
INSTANTIATE_TEST_SUITE_P(ByBoard, SuperJumpPreparationTest,
                         ::testing::Values(PreparationCase{15.0f, 60.0f, -30.0f, 30.0f, 1.1f},
                                           PreparationCase{22.0f, 52.0f, -2.0f * 22.0f / (52.0f / 60.0f * 52.0f / 60.0f),
                                                           2.0f * 22.0f / (52.0f / 60.0f), 1.1f * 52.0f / 60.0f}));

// The board lies 1 ahead, so the take-off happens while she runs. The apex callback is empty:
// nothing here calls SuperJumpDown, so the landing distance also checks that her own apex handling
// does.
TEST_F(SuperJumpTest, HeroineRisesFifteenAndComesDownSixtyPastTheBoard) {
  engine::Transform* root = heroine->transform();
  const float h0 = root->position().y;
  const float z0 = MoverZ() + 1.0f;
  jumps->WaitToReadyPosition(z0, 15.0f, 60.0f, h0, nullptr);
  const Flight flight = Fly(root, root->parent(), z0, h0, [] {});
  EXPECT_TRUE(heroine->IsSuperJumping() || flight.landing > 0.0f);
  EXPECT_NEAR(flight.peak, 15.0f, 0.5f);
  EXPECT_NEAR(flight.landing, 60.0f, 2.0f);
  EXPECT_FALSE(heroine->IsSuperJumping());
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 24.0f) << "the old speed is back";
}

TEST_F(SuperJumpTest, MonsterFliesItsOwnParabolaAndItsRiseTimeLeavesTheHeroineAlone) {
  engine::testing::MoverScene scene;
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 201, 5.0f);
  engine::GameObject* mover = scene.MakeMover("E_N_TC00", "root");
  auto* follower = mover->transform()->GetChild(1)->gameObject()->GetComponent<RoadFollower>();
  auto* movement = mover->transform()->GetChild(0)->gameObject()->GetComponent<BasicMovement>();
  auto* thief = mover->AddComponent<ThiefMonster>();
  thief->basicMovement = movement;
  follower->OnSwitchRoad("RoadTrigger", road);
  follower->speed = 20.0f;
  follower->setCurrentProportion(0.05f);
  Step();

  // The heroine is in a super jump of her own meanwhile.
  heroine->AnyHeigthSuperJump(-1.0f, 0.0f, 100.0f);
  engine::GameObject* body = mover->transform()->GetChild(0)->gameObject();
  SuperJumpManager* manager = body->GetComponent<SuperJumpManager>();
  // Reuses a manager the body already holds, so that the mover never ends up with two.
  if (manager == nullptr) manager = body->AddComponent<SuperJumpManager>();
  const float h0 = body->transform()->position().y;
  const float z0 = mover->transform()->position().z;
  manager->WaitToReadyPosition(z0, 15.0f, 60.0f, h0, mover);
  EXPECT_FLOAT_EQ(follower->speed, 30.0f) << "the approach speed";
  EXPECT_FLOAT_EQ(manager->originSpeed, 20.0f) << "a monster keeps its current speed";

  // Take-off at the board: a rise that peaks 15 up when the rise time is over.
  manager->Jump();
  EXPECT_TRUE(thief->isSuperjumping);
  const float up = manager->upTime;
  // A rise at velocity v under gravity g peaks at v² / (-2g) after -v / g seconds. With 15 up in
  // 1.1 s that makes g about -24.8 and v about 27.3.
  EXPECT_NEAR(movement->GetVelocityY() * movement->GetVelocityY() / (-2.0f * movement->GetGravity()), 15.0f, 1e-3f);
  EXPECT_NEAR(-movement->GetVelocityY() / movement->GetGravity(), up, 1e-4f);

  // The apex, 33 along: the descent lands it at the end of the 60 at its speed of 30.
  mover->transform()->SetPosition(mover->transform()->position() + engine::Vector3{0.0f, 0.0f, 33.0f});
  manager->SuperJumpDown(body);  // its listener passes the body
  const float t = 27.0f / 30.0f;
  EXPECT_NEAR(movement->GetGravity(), -2.0f * 15.0f / (t * t), 1e-3f);
  EXPECT_FLOAT_EQ(movement->GetVelocityY(), 0.0f);

  // 90 frames are 1.5 s, longer than the 1.1 s rise, so the monster's rise timer has run out by
  // the check.
  Step(90);
  EXPECT_TRUE(heroine->IsSuperJumping()) << "the monster's rise time does not end her jump";
  manager->SetSpeedToOrigin(body);
  EXPECT_FLOAT_EQ(follower->speed, 20.0f) << "its own speed back on landing";
}

TEST_F(SuperJumpTest, LeavingTheBoardBeforeTakeOffKeepsTheJumpAndASecondBoardStartsAfresh) {
  jumps->WaitToReadyPosition(MoverZ() + 20.0f, 15.0f, 60.0f, 1.0f, nullptr);
  jumps->SetReadyToJump(false);
  EXPECT_TRUE(jumps->readyToJump);
  // The first board has already set the road speed to 30, so an `originSpeed` of 26 shows that the
  // heroine's is taken from `speedBackup`, not from her current speed.
  heroine->roadFollower->speedBackup = 26.0f;
  jumps->WaitToReadyPosition(MoverZ() + 30.0f, 10.0f, 30.0f, 1.0f, nullptr);
  EXPECT_FLOAT_EQ(jumps->originSpeed, 26.0f);
  // A length of 30 gives a = 0.5 s, hence the 0.25 and a gravity of -80.
  EXPECT_NEAR(jumps->jumpGravity, -2.0f * 10.0f / 0.25f, 1e-3f);
}

// Puts zero or negative values, one after another, into the quantities the jump formulas divide
// by: length, road speed, rise time and saved speed.
TEST_F(SuperJumpTest, StoppedMoverAndSpentTimesGiveNoDivisionByZero) {
  jumps->WaitToReadyPosition(MoverZ(), 15.0f, 0.0f, 1.0f, nullptr);
  EXPECT_TRUE(std::isfinite(jumps->jumpGravity));
  heroine->roadFollower->speed = 0.0f;
  EXPECT_TRUE(std::isfinite(jumps->GetNowJumpHeigth()));
  jumps->upTime = -0.5f;
  jumps->Jump();
  EXPECT_TRUE(std::isfinite(jumps->jumpGravity));
  EXPECT_TRUE(std::isfinite(jumps->jumpVelocityY));
  heroine->roadFollower->speedBackup = 0.0f;
  jumps->superJumpZLength = 0.0f;
  jumps->SuperJumpDown(nullptr);
  EXPECT_TRUE(std::isfinite(jumps->jumpGravity));
  // One more frame lets a bad gravity or velocity reach her position, where it would show as a
  // non-finite height.
  Step();
  EXPECT_TRUE(std::isfinite(heroine->transform()->position().y));
}

}  // namespace
