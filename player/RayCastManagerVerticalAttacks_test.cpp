/*
 * Drives the heroine's ray manager through jump, dive, tread and impact attacks and checks who
 * becomes a target, when the blow lands and what is left set afterwards. The fixture builds a run,
 * steps it once and swaps the attack neighbours for a recorder, so calls that leave the ray
 * manager end up in a log. A typical test places monsters, calls a ray check to take a target,
 * sets up the blow and then steps time on. A check that finds nothing gives -1, and the target it
 * leaves in beCrashObj_1 is what the later blow works on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/Transform.h"
#include "monsters/Monster.h"
#include "player/HeroineAttackNeighbours.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// What the blows asked of their neighbours.
struct SeamLog {
  // Kept in call order, so a test can check the order in which monsters were found; the pointers
  // are only compared, not followed.
  std::vector<const Monster*> lightning;
  int hitSomething = 0;
  int hitNothing = 0;
};

class RecordingSeam : public HeroineAttackNeighbours {
 public:
  explicit RecordingSeam(SeamLog& log) : log_(log) {}
  void CreateLigthing(Monster& monster) override { log_.lightning.push_back(&monster); }
  void ImpactHitSomething() override { ++log_.hitSomething; }
  void ImpactHitNothing() override { ++log_.hitNothing; }

 private:
  // The log belongs to the fixture, because the recorder itself is handed over to
  // HeroineAttackNeighbours and the tests read the counts from outside it.
  SeamLog& log_;
};

class VerticalAttackTest : public engine::EngineTest {
 protected:
  // heroine comes from arena and rays from heroine, so the three members must stay declared in
  // this order: members are initialised in declaration order.
  VerticalAttackTest() : heroine(arena.Run(24.0f)), rays(heroine->rayCastManager) {
    Step();
    rays->MaxTravel = 1;
    HeroineAttackNeighbours::Use(std::make_unique<RecordingSeam>(seam));
  }
  // The recorder refers to seam, so it is taken out here, in the destructor body, before the
  // members are destroyed.
  ~VerticalAttackTest() override { HeroineAttackNeighbours::Use(nullptr); }

  void Lift(float height) { heroine->transform()->SetLocalPosition({0.0f, height, 0.0f}); }

  SeamLog seam;
  engine::testing::HeroineArena arena;
  Player* heroine;
  RayCastManager* rays;
};

TEST_F(VerticalAttackTest, JumpBlowGivesItsNoticeAtEightTenthsAndStrikesAtItsTime) {
  // Three blood, so one blow leaves the monster alive and the loss can be read as 3 to 2.
  Monster* monster = arena.PlaceMonster("E_1", 0, 10.0f, 1.0f, 3);
  // A flat jump: the curve rays run straight ahead, the first one finds the monster.
  const float d = rays->MoveJumpRayCastCheck(0.0f, 0.4f, 5);
  ASSERT_GT(d, 0.0f);
  EXPECT_EQ(rays->jumpAttackType, JumpAttackType::UP);
  int notices = 0;
  const auto id = NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_ON_JUMP_UP_ATTACK,
                                                                  [&] { ++notices; });
  rays->CrashJumpMonster(1.0f);
  // The counts fit steps of a sixtieth of a second: 47 steps are about 0.78 s, just short of the
  // notice at 0.8 s, and 49 are about 0.82 s.
  Step(47);
  EXPECT_EQ(notices, 0);
  Step(2);
  EXPECT_EQ(notices, 1) << "the notice 0.8 s after the blow was set up";
  EXPECT_EQ(monster->monsterBlood, 3);
  // Now 59 steps, about 0.98 s: the notice is out but the hit is still due. Two more steps pass
  // the full second.
  Step(10);
  EXPECT_EQ(monster->monsterBlood, 3);
  Step(2);
  EXPECT_EQ(monster->monsterBlood, 2) << "the hit after 1 s";
  EXPECT_EQ(monster->killState_KillType, 2);
  EXPECT_EQ(monster->mosterState, MonsterState::BEATTACKBACK);
  EXPECT_FALSE(rays->CheckHasTarget()) << "the blow lets its target go";
  NotificationCenter::DefaultCenter()->RemoveObserver(id);
}

TEST_F(VerticalAttackTest, ALaterCheckCancelsAPendingJumpBlow) {
  Monster* monster = arena.PlaceMonster("E_1", 0, 10.0f);
  ASSERT_GT(rays->MoveJumpRayCastCheck(0.0f, 0.4f, 5), 0.0f);
  rays->CrashJumpMonster(0.5f);
  Step(10);
  // The blow is due after 0.5 s, about 30 steps, and only 10 have passed, so it is still pending
  // when this check runs. The 40 steps after it go well beyond its time.
  rays->DownTreadRayCastCheck();
  Step(40);
  EXPECT_EQ(monster->monsterBlood, 1);
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, heroine->roadFollower->speedBackup) << "its speed boost is given back";
}

// A huge monster whose attack lane is hers: it refuses her blows from that lane.
class RefusingMonster : public engine::ComponentOf<RefusingMonster, Monster> {
 public:
  bool GetIsCanAttackMonster() override { return false; }
};

TEST_F(VerticalAttackTest, AMonsterRefusingHerLaneIsNoTargetOfTheStraightJumpRayNorOfTheDive) {
  Monster* placed = arena.PlaceMonster("E_huge", 0, 4.0f);
  engine::GameObject* huge = placed->gameObject();
  // Removed at once, so that the refusing monster added next is the only Monster component on the
  // object.
  engine::Object::DestroyImmediate(placed);
  huge->AddComponent<RefusingMonster>();
  // A steep jump: every curve ray passes over the monster, the straight ray meets it.
  EXPECT_EQ(rays->MoveJumpRayCastCheck(40.0f, 0.4f, 5), -1.0f);
  EXPECT_FALSE(rays->CheckHasTarget());
  EXPECT_EQ(rays->DownRollRayCastCheck(-1.0f), -1.0f);
  EXPECT_FALSE(rays->CheckHasTarget());
  // A curve ray may take it.
  EXPECT_GT(rays->MoveJumpRayCastCheck(0.0f, 0.4f, 5), 0.0f);
  EXPECT_TRUE(rays->beCrashObj_1.Get());
}

// The second monster stands 4 high and is still passed over: height alone does not make a monster
// a flyer.
TEST_F(VerticalAttackTest, InAirCheckTakesOnlyFlyers) {
  arena.PlaceMonster("E_ground", 0, 8.0f, 1.0f);
  arena.PlaceMonster("E_ground_high", 0, 9.0f, 4.0f);
  EXPECT_EQ(rays->InJumpRayCastCheck(), -1.0f);
  EXPECT_FALSE(rays->CheckHasTarget());
}

struct TreadCase {
  const char* name;
  float speed;
  float height;
  bool found;
};

// Each case sets her saved speed and height, then puts the monster exactly where the ray crosses
// the top of its box, so only the ray's length decides the outcome.
class TreadReachTest : public VerticalAttackTest, public ::testing::WithParamInterface<TreadCase> {};

// The tread ray points down and 0.4 forward; it meets the top of the box (3 over the road)
// 1.077 x (height - 3) from her.
TEST_P(TreadReachTest, TreadRayIsTheSavedSpeedOverOnePointSevenLongAtMostTwenty) {
  const TreadCase& c = GetParam();
  // The saved speed is set, not the current one, since the ray's length is taken from speedBackup.
  heroine->roadFollower->speedBackup = c.speed;
  Lift(c.height);
  Monster* monster = arena.PlaceMonster("E_below", 0, 0.4f * (c.height - 3.0f));
  EXPECT_EQ(rays->DownTreadRayCastCheck() != -1.0f, c.found);
  EXPECT_EQ(rays->beCrashObj_1.Get() == monster->gameObject(), c.found);
}

// At speed 17 the ray is 17 / 1.7 = 10 long: from 12 up the box top is 9 x 1.077 = 9.7 away, from
// 13 up 10.8. At speed 40 the quotient 23.5 is cut to 20: from 21 up the distance is 19.4, from 22
// up 20.5.
INSTANTIATE_TEST_SUITE_P(BySpeed, TreadReachTest,
                         ::testing::Values(TreadCase{"speed17Reaches10", 17.0f, 12.0f, true},
                                           TreadCase{"speed17NotPast10", 17.0f, 13.0f, false},
                                           TreadCase{"speed40Reaches20", 40.0f, 21.0f, true},
                                           TreadCase{"speed40NotPast20", 40.0f, 22.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerticalAttackTest, TreadBlowStrikesItsTargetOnceAndNothingWithout) {
  EXPECT_FALSE(rays->DownAttackMonster(false)) << "no target: nothing";
  // From 11 up the ray drops 8 to the top of the box and so runs 0.4 x 8 = 3.2 forward, which is
  // where the monster is placed.
  Lift(11.0f);
  Monster* monster = arena.PlaceMonster("E_below", 0, 3.2f, 1.0f, 2);
  ASSERT_GT(rays->DownTreadRayCastCheck(), 0.0f);
  // Set beforehand so that the test can see the blow clear it.
  heroine->invincibleMonsterBuff = true;
  EXPECT_TRUE(rays->DownAttackMonster(false));
  EXPECT_EQ(monster->killState_KillType, 10);
  EXPECT_EQ(monster->monsterBlood, 1);
  EXPECT_FALSE(heroine->invincibleMonsterBuff);
  EXPECT_FALSE(rays->beCrashObj_1.Get());
  EXPECT_EQ(seam.lightning, std::vector<const Monster*>{monster});
  // The first blow dropped the target, so a second call has nothing to strike.
  EXPECT_FALSE(rays->DownAttackMonster(false));
}

TEST_F(VerticalAttackTest, DiveInFeverCastsFromTheGroundLevelInTheFeverWorld) {
  heroine->isFever = true;
  rays->DownRollRayCastCheck(2.0f);
  // In fever the origin lies 4000 higher than for the same call outside it: 4002 against 2.
  EXPECT_FLOAT_EQ(rays->rayRoll.origin.y, 4002.0f);
  heroine->isFever = false;
  rays->DownRollRayCastCheck(2.0f);
  EXPECT_FLOAT_EQ(rays->rayRoll.origin.y, 2.0f);
  EXPECT_FLOAT_EQ(rays->rayRoll.origin.z, heroine->transform()->position().z - 2.0f) << "2 behind her";
}

TEST_F(VerticalAttackTest, ImpactRaysEndOnTheCircleOfTwenty) {
  // Near faces 19.9 ahead of the origin 4 behind her: within her lane's 20, beyond the side's 19.77.
  Monster* mid = arena.PlaceMonster("E_mid", 0, 16.5f);
  // The near face is at 16.5 + 4 - 0.6 = 19.9 from the origin. With lanes 3 apart a ray ending one
  // lane over reaches the root of 400 - 9, or 19.77, ahead and falls short.
  Monster* side = arena.PlaceMonster("E_side", 1, 16.5f);
  // Two lanes over the reach is the root of 400 - 36, or 19.08, and this face lies at 14 + 4 - 0.6
  // = 17.4.
  Monster* farSide = arena.PlaceMonster("E_far", -2, 14.0f);
  heroine->impactReady = true;
  rays->RayCastImpact();
  EXPECT_FALSE(mid->canAttackedByPlayer) << "marked at once";
  EXPECT_TRUE(side->canAttackedByPlayer);
  EXPECT_EQ(seam.lightning, (std::vector<const Monster*>{mid, farSide})) << "each monster found, in the order found";
  EXPECT_EQ(seam.hitSomething, 1);
  Step(4);
  EXPECT_TRUE(mid->isDie) << "struck 0.04 s after the impact";
  EXPECT_EQ(mid->killState_KillType, 4);
  EXPECT_TRUE(farSide->isDie) << "19.08 reaches 18 ahead of the origin";
  EXPECT_FALSE(side->isDie);
  EXPECT_FALSE(heroine->impactReady);
}

TEST_F(VerticalAttackTest, ImpactMarksButSparesTheCurrentTargetAndEndsAnEmptyChargeLater) {
  Monster* monster = arena.PlaceMonster("E_1", 0, 8.0f);
  rays->RayCastImpact();
  // Made the target after the impact has marked it but before the delayed strike, which shows that
  // the strike looks at the target when it lands, not when the impact is cast.
  rays->beCrashObj_1 = monster->gameObject();
  Step(4);
  EXPECT_EQ(monster->monsterBlood, 1) << "the lane-change target is not struck";
  EXPECT_TRUE(monster->canAttackedByPlayer);

  // Put far behind her, so that the second impact finds nothing.
  monster->gameObject()->transform()->SetPosition({0.0f, 0.0f, -100.0f});
  rays->beCrashObj_1 = nullptr;
  heroine->impactReady = true;
  rays->RayCastImpact();
  EXPECT_EQ(seam.hitNothing, 1);
  EXPECT_TRUE(heroine->impactReady);
  Step(2);
  EXPECT_FALSE(heroine->impactReady) << "0.02 s after an impact that found nothing";
}

}  // namespace
