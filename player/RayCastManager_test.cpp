/*
 * Checks the rays the heroine casts when she changes lane: how long they are, which monsters they
 * take as targets, and how the blow that follows is timed, cancelled and cleared. A last group
 * tests the sideways rays that look for walls. The fixture starts a run at level 1 with the
 * heroine standing in an arena; each test then places monsters or a wall, asks for a ray check
 * and, where a blow matters, calls CrashDo and steps time past its due moment. A check returns the
 * distance to the target, or -1 when there is none.
 */
#include "player/RayCastManager.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class RayCastTest : public engine::EngineTest {
 protected:
  RayCastTest() : heroine(arena.Run(24.0f)), rays(heroine->rayCastManager) {
    Step();
    // The best level shortens the rays, so it is pinned to 1, which gives the longest ray of the
    // cases below, 19.3 outside fever.
    rays->MaxTravel = 1;
  }

  engine::testing::HeroineArena arena;
  Player* heroine;
  RayCastManager* rays;
};

// length is what remains of 20 once shortening is taken off.
struct LengthCase {
  int maxTravel;
  int curTravel;
  float length;
  float shortening;
};

class RayLengthTest : public RayCastTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(RayLengthTest, RaysShortenWithTheHigherOfTheBestAndTheCurrentLevel) {
  rays->MaxTravel = GetParam().maxTravel;
  rays->SetRayCurTravel(GetParam().curTravel);
  EXPECT_FLOAT_EQ(rays->startrayCastLength(), GetParam().length);
  EXPECT_FLOAT_EQ(rays->GetJianShaoShexian(), GetParam().shortening);
}

// The higher level costs 0.7 each, up to 5: levels 1 and 7 give 7 x 0.7 = 4.9 and a length of
// 15.1, while levels 8 and 2 would give 5.6 and are held at 5, so 15 is the shortest.
INSTANTIATE_TEST_SUITE_P(ByLevel, RayLengthTest,
                         ::testing::Values(LengthCase{1, 0, 19.3f, 0.7f}, LengthCase{1, 7, 15.1f, 4.9f},
                                           LengthCase{8, 2, 15.0f, 5.0f}, LengthCase{30, 0, 15.0f, 5.0f}));

// ahead is the distance to the monster's centre, which is 0.6 more than the distance the ray has
// to cover.
struct ReachCase {
  const char* name;
  int level;
  bool airborne;
  bool fever;
  float ahead;
  bool found;
};

class RayReachTest : public RayCastTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(RayReachTest, LaneRayReachesAsFarAsItsLength) {
  const ReachCase& c = GetParam();
  rays->MaxTravel = c.level;
  // Level 1 reaches 19.3 + 0.6 = 19.9, so 19.8 is found and 20.0 is not. Level 8 reaches 15.6, in
  // the air 21.6, and in fever 20.6 whatever the level and whether or not she is in the air.
  arena.PlaceMonster("E_1", -1, c.ahead);
  heroine->isFever = c.fever;
  if (c.airborne) heroine->transform()->SetLocalPosition({0.0f, 2.5f, 0.0f});
  const float d = rays->MoveLeftRayCastCheck(false, false);
  EXPECT_EQ(d != -1.0f, c.found) << d;
  EXPECT_EQ(rays->CheckHasTarget(), c.found);
}

// The ray starts at the body; the monster's hit box begins 0.6 before its centre.
INSTANTIATE_TEST_SUITE_P(
    ByState, RayReachTest,
    ::testing::Values(ReachCase{"level1In", 1, false, false, 19.8f, true}, ReachCase{"level1Out", 1, false, false, 20.0f, false},
                      ReachCase{"level8In", 8, false, false, 15.5f, true}, ReachCase{"level8Out", 8, false, false, 15.7f, false},
                      ReachCase{"airborneAddsSix", 8, true, false, 21.5f, true},
                      ReachCase{"airborneNotSeven", 8, true, false, 21.7f, false},
                      ReachCase{"feverIsTwenty", 30, false, true, 20.5f, true},
                      ReachCase{"feverAirborneStillTwenty", 30, true, true, 20.7f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// At 10 and 16.9 the two are 6.9 apart and both are kept; moving the farther one by 0.5 makes the
// gap 7.4 and the second target is dropped.
TEST_F(RayCastTest, TwoMonstersAreBothTargetsUnlessMoreThanSevenApart) {
  arena.PlaceMonster("E_near", -1, 10.0f);
  engine::GameObject* far = arena.PlaceMonster("E_far", -2, 16.9f)->gameObject();
  EXPECT_NEAR(rays->MoveLeftRayCastCheck(false, false), 10.0f, 1e-3f);
  EXPECT_TRUE(rays->beCrashObj_1.Get() && rays->beCrashObj_2.Get());

  far->transform()->SetPosition(far->transform()->position() + engine::Vector3{0.0f, 0.0f, 0.5f});
  EXPECT_NEAR(rays->MoveLeftRayCastCheck(false, false), 10.0f, 1e-3f);
  EXPECT_TRUE(rays->beCrashObj_1.Get());
  EXPECT_FALSE(rays->beCrashObj_2.Get()) << "more than 7 apart: only the nearer stays";
}

TEST_F(RayCastTest, MonsterThatCannotBeHitCountsAsStandingHere) {
  Monster* fleeing = arena.PlaceMonster("E_fleeing", -1, 5.0f);
  // The state is what makes this monster one that cannot be hit; it keeps its place 5 ahead,
  // inside the ray's reach.
  fleeing->mosterState = MonsterState::SCARERUN;
  EXPECT_EQ(rays->MoveLeftRayCastCheck(false, false), -1.0f) << "alone it is no target";
  EXPECT_FALSE(rays->CheckHasTarget());

  Monster* far = arena.PlaceMonster("E_far", -2, 12.0f);
  // The check returns 0 and not the 5 it stands away, because a monster that cannot be hit takes
  // part only beside another one and then counts as touching her.
  EXPECT_EQ(rays->MoveLeftRayCastCheck(false, false), 0.0f);
  EXPECT_EQ(rays->beCrashObj_1.Get(), fleeing->gameObject()) << "at 0 it is the nearer";
  rays->CrashDo(0.0f);
  Step(2);
  EXPECT_EQ(far->monsterBlood, 1.0f);
  EXPECT_EQ(fleeing->monsterBlood, 1.0f) << "the blow hits nothing";
}

TEST_F(RayCastTest, BlowSetUpRightAfterACancelledOneKeepsItsSpeedBoost) {
  Monster* monster = arena.PlaceMonster("E_1", -1, 12.0f);
  ASSERT_NE(rays->MoveLeftRayCastCheck(false, false), -1.0f);
  rays->CrashDo(0.5f);
  // About 0.05 s of the 0.5 s, so the blow is still pending and its speed boost is still on when
  // the next check cancels it.
  Step(3);
  ASSERT_NE(rays->MoveLeftRayCastCheck(false, false), -1.0f) << "the new check cancels the pending blow";
  rays->CrashDo(0.2f);
  Step();
  // If the cancelled blow gave its boost back late, it would take the new blow's boost with it and
  // the speed here would be lower.
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 32.0f);
  // With the step before, 13 steps or about 0.22 s, just past the 0.2 s of the second blow.
  Step(12);
  EXPECT_TRUE(monster->isDie);
}

// A fever flyer as the fever road will place it: known to the rays by its kind's name.
class FeverFlyer : public engine::ComponentOf<FeverFlyer, Monster> {
 public:
  std::string_view MonsterTypeName() const override { return "FerverFlyMonster"; }
};

TEST_F(RayCastTest, FeverStrikesALittleShortAndFeverFlyersShorter) {
  const Monster* flyer = engine::GameObject::Create("E_F_F00")->AddComponent<FeverFlyer>();
  heroine->isFever = true;
  EXPECT_FLOAT_EQ(rays->GetDisTance(2.0f, nullptr), 2.0f);
  // Fever takes 2.4 off the distance, and 4.5 for a fever flyer: 10 becomes 7.6 or 5.5. Distances
  // of 2 and 4, which this would push below zero, come back unchanged.
  EXPECT_FLOAT_EQ(rays->GetDisTance(10.0f, nullptr), 7.6f);
  EXPECT_FLOAT_EQ(rays->GetDisTance(10.0f, flyer), 5.5f);
  EXPECT_FLOAT_EQ(rays->GetDisTance(4.0f, flyer), 4.0f) << "never past the heroine";
  heroine->isFever = false;
  EXPECT_FLOAT_EQ(rays->GetDisTance(10.0f, nullptr), 10.0f);
  EXPECT_FLOAT_EQ(rays->GetDisTance(10.0f, flyer), 10.0f);
}

TEST_F(RayCastTest, HeldTargetLocksTheComboUntilTheBlowHasBeenDelivered) {
  // Three blood keep the monster alive, so the lock can be seen ending through the forgotten
  // target and not through a death.
  Monster* monster = arena.PlaceMonster("E_1", -1, 10.0f, 1.0f, 3);
  ASSERT_NE(rays->MoveLeftRayCastCheck(false, false), -1.0f);
  EXPECT_TRUE(heroine->ingamedatamanager->isLockMonster);
  rays->CrashDo(-1.0f);
  Step();
  EXPECT_EQ(monster->monsterBlood, 2.0f) << "a negative time strikes after 0.001 s";
  EXPECT_EQ(monster->mosterState, MonsterState::BEATTACKBACK);
  // The blow has landed but its target is still held, so the lock stays until the target is
  // forgotten.
  EXPECT_TRUE(heroine->ingamedatamanager->isLockMonster);
  Step(4);
  EXPECT_FALSE(rays->CheckHasTarget()) << "forgotten 0.05 s after the blow";
  EXPECT_FALSE(heroine->ingamedatamanager->isLockMonster);
}

TEST_F(RayCastTest, FirstHitCostsTheAttackValueEachLaterHitOne) {
  // The first hit takes this value, 5 - 3 = 2, and the second takes just one, 2 - 1 = 1.
  heroine->ingamedatamanager->temporarySavePointDataManager->jiaosegongji = 3;
  Monster* monster = arena.PlaceMonster("E_1", -1, 10.0f, 1.0f, 5);
  monster->SetMonsterBlood(true);
  EXPECT_EQ(monster->monsterBlood, 2.0f);
  monster->SetMonsterBlood(true);
  EXPECT_EQ(monster->monsterBlood, 1.0f);
}

TEST_F(RayCastTest, BlowOnAMonsterStandingHigherLiftsHerToItsHeight) {
  arena.PlaceMonster("E_high", -1, 10.0f, 2.5f);
  ASSERT_NE(rays->MoveLeftRayCastCheck(false, false), -1.0f);
  rays->CrashDo(0.0f);
  Step();
  EXPECT_NEAR(heroine->transform()->position().y, 2.5f, 1e-4f) << "no special road: the model's height";
}

// bodyX and wallFaceX are world x positions, and lane is the lane index expected once the wall has
// been found.
struct WallCase {
  const char* name;
  float bodyX;
  float wallFaceX;
  bool fever;
  bool falling;
  bool found;
  int lane;
};

class WallSenseTest : public RayCastTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallSenseTest, SidewaysRayFromTheLaneCentreFindsTheWallAndFixesTheLane) {
  const WallCase& c = GetParam();
  heroine->isFever = c.fever;
  heroine->transform()->SetLocalPosition({c.bodyX, c.falling ? 3.5f : 1.0f, 0.0f});
  // A downward speed is what makes her count as falling; the height alone would not.
  if (c.falling) heroine->basicMovement->SetVelocityY(-1.0f);
  const float bodyY = heroine->PlayerNoumenon()->position().y;
  // A wall 0.5 thick whose face towards her lies at wallFaceX, 2 high from the ray's expected height.
  const bool leftSide = c.wallFaceX < c.bodyX;
  engine::GameObject* wall = engine::GameObject::Create("wall");
  wall->SetLayer(25);
  // The box is placed by its centre, so half its thickness, 0.25, is added on the side away from
  // her.
  const float centreX = c.wallFaceX + (leftSide ? -0.25f : 0.25f);
  // While she falls the ray is expected 3.5 below her body, so the wall is put there.
  const float rayY = c.falling ? bodyY - 3.5f : bodyY;
  wall->transform()->SetPosition({centreX, rayY, heroine->transform()->position().z + 1.5f});
  // At 0.4 in height the box is missed by a ray 3.5 too high or too low, so the falling case also
  // tests the ray's height. Its depth of 4 runs from 0.5 behind her to 3.5 ahead.
  wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.4f, 4.0f});

  engine::GameObject* found = leftSide ? rays->GetLeftWall(-1.0f) : rays->GetRightWall(-1.0f);
  EXPECT_EQ(found == wall, c.found);
  if (c.found) {
    EXPECT_EQ(heroine->basicLeftRigthMovement->GetNowRoadIndex(), c.lane);
  }
}

// The reach counts from the lane centre and not from her body: at x 0.4 she is in lane 0, where a
// face at -2 is found and one at -3 is not. At 1.6 she already belongs to lane 1. Fever lanes lie
// around x 4000, so 4003.2 is lane 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallSenseTest,
    ::testing::Values(WallCase{"nearWall", 0.4f, -2.0f, false, false, true, 0},
                      WallCase{"beyondTheLaneWidth", 0.4f, -3.0f, false, false, false, 0},
                      WallCase{"bandEdge", 1.6f, 5.0f, false, false, true, 1},
                      WallCase{"fallingLooksLower", 0.0f, -2.0f, false, true, true, 0},
                      WallCase{"feverRoadsFarToTheSide", 4003.2f, 4005.5f, true, false, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
