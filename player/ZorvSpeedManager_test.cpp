/*
 * Checks the heroine's speed over stepped frames: roll speed-ups, the attack boost, and the
 * triggers that set her level speed. Every test starts from a run at 24, and expectations are
 * written relative to it. A step is 1/60 s, so frame counts stand for tween times. The level-speed
 * tests replace the data source behind SpeedUp with a fake, so table rows, travel and weapon level
 * are chosen by each case.
 */
#include "player/ZorvSpeedManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/physics/BoxCollider.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/SpeedUp.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class SpeedTest : public engine::EngineTest {
 protected:
  SpeedTest() : heroine(arena.Run(kSaved)), speeds(heroine->zorvSpeedManager) { Step(); }

  float Speed() const { return heroine->roadFollower->speed; }

  // Static, so it is already usable in the constructor's initialiser list, before any member
  // exists.
  static constexpr float kSaved = 24.0f;
  engine::testing::HeroineArena arena;
  Player* heroine;
  ZorvSpeedManager* speeds;
};

// The second start comes after the follower's saved speed moved to 30. A target of 48 would mean
// the base was saved again; 42 shows the first one was kept.
TEST_F(SpeedTest, RollSpeedUpHoldsFromTheNextStepAndTwoStartsShareTheirTarget) {
  speeds->OnRollAcceleratorStart();
  Step();
  EXPECT_FLOAT_EQ(Speed(), kSaved + 18.0f);
  heroine->roadFollower->SetSpeedBackUp(30.0f);
  speeds->OnRollAcceleratorStart();
  Step();
  EXPECT_FLOAT_EQ(Speed(), kSaved + 18.0f) << "the first saved speed stays";
}

TEST_F(SpeedTest, FeverRollTargetsThirtyEight) {
  heroine->isFever = true;
  // A saved speed of 50 would give 68, so reaching 38 proves that fever ignores it.
  heroine->roadFollower->SetSpeedBackUp(50.0f);
  speeds->OnRollAcceleratorStart();
  Step();
  EXPECT_FLOAT_EQ(Speed(), 38.0f);
}

// The way back from 42 to 24 takes 60 frames: after 30 it has covered 9 of the 18. The 30 paused
// frames must not count, so 29 more bring it to frame 59, still just above 24, and two more pass
// the end.
TEST_F(SpeedTest, RollEndReachesTheSavedSpeedInOneSecondAndHoldsWhilePaused) {
  speeds->OnRollAcceleratorStart();
  Step();
  speeds->OnRollAcceleratorEnd();
  Step(30);
  EXPECT_NEAR(Speed(), kSaved + 9.0f, 0.01f);
  heroine->isPause = true;
  Step(30);
  EXPECT_NEAR(Speed(), kSaved + 9.0f, 0.01f);
  heroine->isPause = false;
  Step(29);
  EXPECT_GT(Speed(), kSaved);
  Step(2);
  EXPECT_FLOAT_EQ(Speed(), kSaved);
}

TEST_F(SpeedTest, SuperJumpKeepsTheRollSpeedUpOut) {
  heroine->isSuperjumping = true;
  speeds->OnRollAcceleratorStart();
  Step();
  EXPECT_FLOAT_EQ(Speed(), kSaved);
  heroine->isSuperjumping = false;
  speeds->OnRollAcceleratorStart();
  // The flag is raised only after the roll has started. The tween already begun still lands at 42,
  // while the immediate end is refused.
  heroine->isReadyForSuperJump = true;
  speeds->OnRollAcceleratorEndImmediately();
  Step();
  EXPECT_FLOAT_EQ(Speed(), kSaved + 18.0f) << "the end changes nothing while a super jump is prepared";
}

TEST_F(SpeedTest, AttackBoostIsOverwrittenByARunningTweenAndTweensBack) {
  speeds->NEWSetAttackMonsterSpeed();
  EXPECT_FLOAT_EQ(Speed(), kSaved + 8.0f);
  speeds->ReduceAttackMonsterSpeed();
  // 0.3 s are 18 frames; the 19th makes sure that the tween has finished.
  Step(19);
  EXPECT_FLOAT_EQ(Speed(), kSaved);

  speeds->StartSpeedTween(30.0f, 1.0f);
  Step(30);
  speeds->NEWSetAttackMonsterSpeed();
  Step();
  // After 31 of 60 frames the tween from 24 to 30 stands at 24 + 6 * 31 / 60 = 27.1. The boost to
  // 32 lasted only until this step.
  EXPECT_NEAR(Speed(), 27.1f, 0.01f) << "the tween goes on from where it was";
}

// ---- level speed triggers ------------------------------------------------------------------

class FakeNeighbours : public LevelMapNeighbours {
 public:
  int GetMaxTravel() override { return maxTravel; }
  const std::map<int, float>& GetLevelSpeed() override { return speeds; }
  bool GetisDarkMode() override { return darkMode; }
  // The dark-mode speed is fixed here, so the dark cases depend on the weapon level alone.
  std::optional<float> DarkModeLevelSpeed() override { return 40.0f; }
  int getOwnWeaponmaxlevel() override { return weaponLevel; }

  int maxTravel = 1;
  bool darkMode = false;
  int weaponLevel = 0;
  // Each row is 1.5 above the one before, so a wrong row always shows as a wrong speed.
  std::map<int, float> speeds{{1, 22.0f}, {2, 23.5f}, {3, 25.0f}, {4, 26.5f}, {5, 28.0f}, {6, 29.5f}};
};

struct LevelSpeedCase {
  const char* name;
  int maxTravel;
  int tollgate;
  bool darkMode;
  int weaponLevel;
  float speed;
};

class LevelSpeedTest : public SpeedTest, public ::testing::WithParamInterface<LevelSpeedCase> {};

// Comparing with an optional makes a missing speed fail the test instead of being read as a
// number.
TEST_P(LevelSpeedTest, SpeedComesFromTheTableRowForTheLevel) {
  const LevelSpeedCase& c = GetParam();
  auto fake = std::make_shared<FakeNeighbours>();
  fake->maxTravel = c.maxTravel;
  fake->darkMode = c.darkMode;
  fake->weaponLevel = c.weaponLevel;
  auto* trigger = engine::GameObject::Create("speed-up")->AddComponent<SpeedUp>();
  trigger->neighbours = fake;
  EXPECT_EQ(trigger->ChooseSpeed(c.tollgate), std::optional<float>(c.speed));
}

// The cases sit on both sides of each limit. With a travel of 5, level 4 takes row 2, two back;
// with 6 it takes row 4. Level 1 cannot go two back and stays on row 1, and level 40 ends at the
// last row, 29.5. In dark mode weapon level 9 gives 37.5, 2.5 below the full 40 reached at level
// 10.
INSTANTIATE_TEST_SUITE_P(Cases, LevelSpeedTest,
                         ::testing::Values(LevelSpeedCase{"newPlayerLevel1", 1, 1, false, 0, 22.0f},
                                           LevelSpeedCase{"newPlayerTwoBack", 5, 4, false, 0, 23.5f},
                                           LevelSpeedCase{"seasonedPlayer", 6, 4, false, 0, 26.5f},
                                           LevelSpeedCase{"beyondTheTable", 9, 40, false, 0, 29.5f},
                                           LevelSpeedCase{"darkModeWeakWeapon", 9, 4, true, 9, 37.5f},
                                           LevelSpeedCase{"darkModeStrongWeapon", 9, 4, true, 10, 40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Separates the two effects of a contact: the saved speed changes even while `isDown` is set, but
// the current speed is tweened only without it.
TEST_F(SpeedTest, SpeedUpContactTweensTheSpeedAndSetsTheSavedSpeedEvenInADescent) {
  auto fake = std::make_shared<FakeNeighbours>();
  fake->maxTravel = 9;
  engine::GameObject* gate = engine::GameObject::Create("speed-up");
  auto* trigger = gate->AddComponent<SpeedUp>();
  trigger->neighbours = fake;
  auto* body = heroine->PlayerNoumenon()->gameObject()->AddComponent<engine::BoxCollider>();

  heroine->basicMovement->isDown = true;
  trigger->OnTriggerEnter(body);
  Step(30);
  EXPECT_FLOAT_EQ(heroine->roadFollower->GetSpeedBackUp(), trigger->delta);
  EXPECT_FLOAT_EQ(Speed(), kSaved) << "no tween in a forced descent";

  heroine->basicMovement->isDown = false;
  trigger->OnTriggerEnter(body);
  Step(30);
  EXPECT_FLOAT_EQ(Speed(), trigger->delta);

  // The resetter changes the current speed to 25 and must leave the saved speed as the trigger set
  // it.
  auto* resetter = gate->AddComponent<SpeedResetter>();
  resetter->OnTriggerEnter(body);
  EXPECT_FLOAT_EQ(Speed(), 25.0f);
  EXPECT_FLOAT_EQ(heroine->roadFollower->GetSpeedBackUp(), trigger->delta);
}

// With no rows there is nothing to fall back on, so the answer is an empty optional, and the error
// log tells why.
TEST_F(SpeedTest, EmptySpeedTableKeepsTheSpeedWithALogLine) {
  auto fake = std::make_shared<FakeNeighbours>();
  fake->speeds.clear();
  auto* trigger = engine::GameObject::Create("speed-up")->AddComponent<SpeedUp>();
  trigger->neighbours = fake;
  EXPECT_EQ(trigger->ChooseSpeed(3), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no run speed"));
}

}  // namespace
