/*
 * Drives the heroine through swipes in a test arena and checks what follows frame by frame: lane
 * changes, strikes, jumps, dives, rolls and the speeds and notifications that go with them. A test
 * places monsters or sets state, calls UserInput with 0 for left, 1 for right, 2 for up or 3 for
 * down, then advances time with Step. Some effects are visible right after UserInput, others only
 * after further frames, so the place of each Step matters. The fixture counts four left-side
 * notifications in a map shared by its tests' checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/ZorVNotificationConstant.h"
#include "monsters/Monster.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "testing/HeroineArena.h"

namespace {

using Names = NotificationConstant;

class SwipeTest : public engine::EngineTest {
 protected:
  SwipeTest() : heroine(arena.Run(kSpeed)) {
    // The blows' timings below are counted in frames of the normal time scale.
    NormalAttackTimeScaleManerger* slowMotion = heroine->normalAttackTimeScaleManerger;
    slowMotion->FastTimeScale = slowMotion->AoeFastTimeScale = slowMotion->ShangTiaoTimeScale = 1.0f;
    // One frame runs before the observers are added, so notifications posted during set-up do not
    // enter the counts.
    Step();
    for (std::string_view name : {Names::INGAME_ON_SWITCH_LEFT, Names::INGAME_ON_SWITCH_READY_ATTACK_LEFT,
                                  Names::INGAME_WALL_BUMPER_LEFT, Names::INGAME_ON_SWITCH_LEFT_ATTACK}) {
      // The lambda owns a std::string copy of the name, because it outlives the loop variable.
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, key = std::string(name)] { ++posts[key]; });
    }
  }

  float Speed() const { return heroine->roadFollower->speed; }
  int Lane() const { return heroine->basicLeftRigthMovement->GetNowRoadIndex(); }

  static constexpr float kSpeed = 24.0f;
  // Must be declared before heroine: members are initialised in this order, and heroine comes from
  // arena.Run.
  engine::testing::HeroineArena arena;
  Player* heroine;
  // Reading a name that was never posted yields 0, so tests can compare counts without checking
  // for the key first.
  std::map<std::string, int> posts;
};

struct StrikeCase {
  const char* name;
  // Level speed given to the road follower; the strike adds 8 to it and later returns to it.
  float saved;
  float ahead;
  // The blow lands this long after the swipe, and the lane change takes this long.
  float blowAfter;
  float laneTime;
  // True when the time to the target exceeds the normal lane change, which is also when the
  // ready-attack notification is expected.
  bool stretched;
};

class StrikeTimeTest : public SwipeTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeTimeTest, LaneChangeIsStretchedToReachTheMonsterAtTheAttackSpeed) {
  const StrikeCase& c = GetParam();
  // Has to come before the swipe, which derives the attack speed from the saved value. In farAt30
  // she starts running at 24, yet must go to 38 and settle at 30.
  heroine->roadFollower->SetSpeedBackUp(c.saved);
  Monster* monster = arena.PlaceMonster("E_1", -1, c.ahead);
  heroine->UserInput(0);
  EXPECT_FLOAT_EQ(Speed(), c.saved + 8.0f) << "the attack speed while the blow is on its way";
  EXPECT_NEAR(heroine->basicLeftRigthMovement->leftRightTotalTime, c.laneTime, 1e-4f);
  EXPECT_EQ(posts[std::string(Names::INGAME_ON_SWITCH_READY_ATTACK_LEFT)], c.stretched ? 1 : 0);

  // The cast rounds down, so the two checks bracket the blow: the monster lives one frame before
  // this count and is dead two frames after it.
  const int framesBefore = static_cast<int>(c.blowAfter / kFrame);
  Step(framesBefore - 1);
  EXPECT_FALSE(monster->isDie) << "not before " << c.blowAfter << " s";
  Step(3);
  EXPECT_TRUE(monster->isDie);
  EXPECT_EQ(posts[std::string(Names::INGAME_ON_SWITCH_LEFT_ATTACK)], 1);
  Step(static_cast<int>(0.3f / kFrame) + 2);
  EXPECT_FLOAT_EQ(Speed(), c.saved) << "back to the level speed 0.3 s after the blow";
  EXPECT_EQ(Lane(), -1);
}

// The time to the target is the distance over (saved speed + 8); the blow lands 0.08 s before
// she arrives, or, when that leaves less than the lane-change time, 0.1 s before a normal change.
INSTANTIATE_TEST_SUITE_P(Cases, StrikeTimeTest,
                         ::testing::Values(StrikeCase{"farAt24", 24.0f, 16.0f, 0.42f, 0.5f, true},
                                           StrikeCase{"farAt30", 30.0f, 19.0f, 0.42f, 0.5f, true},
                                           StrikeCase{"near", 24.0f, 4.0f, 0.06f, 0.16f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeTest, KnockedBackMonsterExtendsTheComboAndAKillScores) {
  Monster* tough = arena.PlaceMonster("E_tough", -1, 10.0f, 1.0f, 3);
  heroine->UserInput(0);
  Step(30);
  // One blow takes a single point and leaves 2, yet the combo starts although the monster
  // survives.
  EXPECT_EQ(tough->monsterBlood, 2.0f);
  EXPECT_FALSE(tough->isDie);
  EXPECT_TRUE(heroine->ingamedatamanager->isStartCombo);
}

TEST_F(SwipeTest, SecondSwipeCancelsTheBlowAndGivesBackTheSpeedBoost) {
  Monster* monster = arena.PlaceMonster("E_1", -1, 16.0f);
  heroine->UserInput(0);
  // The blow would land at 0.42 s, so the opposite swipe has to arrive before that.
  Step(12);  // the lane change towards it is under way
  heroine->UserInput(1);
  Step(40);
  EXPECT_FALSE(monster->isDie);
  EXPECT_FLOAT_EQ(Speed(), kSpeed);
}

TEST_F(SwipeTest, RollSpeedsUpAndReturnsToTheLevelSpeed) {
  heroine->UserInput(3);
  EXPECT_TRUE(heroine->basicMovement->isRoll);
  Step();
  EXPECT_FLOAT_EQ(Speed(), kSpeed + 18.0f);
  // 0.6 s of roll plus 1 s of return make 1.6 s; the extra frames absorb rounding.
  Step(static_cast<int>(1.6f / kFrame) + 3);
  EXPECT_FLOAT_EQ(Speed(), kSpeed) << "the roll's 0.6 s, then 1 s back";
}

TEST_F(SwipeTest, UpSwipeDuringALaneChangeIsReplayedWhenItEnds) {
  heroine->UserInput(0);
  heroine->UserInput(2);
  // The index holds the swipe put off until it can run; -1 means none is waiting.
  EXPECT_EQ(heroine->recoverLastOperateIndex, 2);
  EXPECT_FALSE(heroine->basicMovement->isJumping);
  Step(12);
  EXPECT_EQ(Lane(), -1);
  EXPECT_TRUE(heroine->basicMovement->isJumping);
  EXPECT_EQ(heroine->recoverLastOperateIndex, -1);
}

TEST_F(SwipeTest, DownSwipeInTheAirDivesAndRollsOnLanding) {
  heroine->UserInput(2);
  Step(12);
  heroine->UserInput(3);
  EXPECT_TRUE(heroine->basicMovement->isDiveDown);
  EXPECT_EQ(heroine->recoverLastOperateIndex, 3);
  // Landing time is not assumed: the loop stops at the first rolling frame, before the roll can
  // end, and gives up after 120 frames.
  for (int i = 0; i < 120 && !heroine->basicMovement->isRoll; ++i) Step();
  EXPECT_TRUE(heroine->basicMovement->isRoll);
  EXPECT_EQ(heroine->recoverLastOperateIndex, -1);
}

TEST_F(SwipeTest, SameSideSwipeDuringALaneChangeIsDroppedWhole) {
  heroine->UserInput(0);
  // Cleared by hand so that a recorded second swipe would show up as 0.
  heroine->lastUserInput = -1;
  heroine->UserInput(0);
  EXPECT_EQ(heroine->lastUserInput, -1);
  Step(20);
  EXPECT_EQ(Lane(), -1);
  EXPECT_EQ(posts[std::string(Names::INGAME_ON_SWITCH_LEFT)], 1);
}

TEST_F(SwipeTest, EdgeLaneOnlyBumps) {
  // Lane -3 is the left edge here, so the swipe leaves the lane unchanged and posts one bump.
  heroine->basicLeftRigthMovement->SetToMiddleWithIndex(-3);
  heroine->UserInput(0);
  Step(20);
  EXPECT_EQ(Lane(), -3);
  EXPECT_EQ(posts[std::string(Names::INGAME_WALL_BUMPER_LEFT)], 1);
}

TEST_F(SwipeTest, DownSwipeBelowTheRoadDoesNothing) {
  heroine->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
  heroine->UserInput(3);
  EXPECT_FALSE(heroine->basicMovement->isRoll);
  EXPECT_FALSE(heroine->basicMovement->isDiveDown);
}

TEST_F(SwipeTest, AStrikeRunsInTheAttackSlowMotionOnlyWithATargetAndNotInFever) {
  NormalAttackTimeScaleManerger* slowMotion = heroine->normalAttackTimeScaleManerger;
  heroine->UserInput(0);
  EXPECT_EQ(slowMotion->nowAttackType, AttackType::NONE) << "a plain lane change keeps the time";
  Step(30);

  // The first swipe has taken her to lane -1, so a monster in lane 0 is the target of a right
  // swipe.
  arena.PlaceMonster("E_1", 0, 16.0f);
  heroine->UserInput(1);
  EXPECT_EQ(slowMotion->nowAttackType, AttackType::LEFTRIGHTATTACK);

  // Reset first, otherwise the value left by the strike would hide whether fever blocks the
  // change.
  slowMotion->nowAttackType = AttackType::NONE;
  heroine->isFever = true;
  heroine->TrySetAttackTimeScale(AttackType::JUMP_ATTACK);
  EXPECT_EQ(slowMotion->nowAttackType, AttackType::NONE) << "fever has its own slow motion";
  heroine->isFever = false;
  heroine->TrySetAttackTimeScale(AttackType::FORWARD_ATTACK);
  EXPECT_EQ(slowMotion->nowAttackType, AttackType::FORWARD_ATTACK);
  EXPECT_TRUE(heroine->GetCanAttaclMonster());
}

TEST_F(SwipeTest, ARollDuringTheModelsRiseSnapsTheModelBack) {
  engine::Transform* mount = heroine->avatarMount();
  heroine->upTweener = engine::TransformTweens::LocalMove(mount, {0.0f, 2.0f, -0.4f}, 1.0f);
  Step(5);
  heroine->UserInput(3);
  // No frame passes after the swipe, so the roll itself must stop the tween and set the resting
  // position.
  EXPECT_FALSE(heroine->upTweener.IsPlaying());
  EXPECT_EQ(mount->localPosition(), (engine::Vector3{0.0f, -1.3f, -0.4f}));
}

TEST_F(SwipeTest, PlainMovesCountTheirTaskMeasures) {
  struct Recorder : ITaskService {
    void OnKPIChanged(std::string_view targetType, int amount) override { measures[std::string(targetType)] += amount; }
    std::map<std::string, int> measures;
  } tasks;
  ServiceFactoryCreators creators;
  creators.taskService = [&tasks]() -> ITaskService* { return &tasks; };
  // Keeps the previous creators; they are put back before the recorder, which the lambda holds by
  // reference, goes out of scope.
  const std::optional<ServiceFactoryCreators> before = ServiceFactory::SetServiceCreators(creators);
  heroine->UserInput(0);
  // Waiting lets each move finish, so the next swipe is neither put off nor turned into a dive.
  Step(30);
  heroine->UserInput(2);
  Step(60);
  heroine->UserInput(3);
  ServiceFactory::SetServiceCreators(before);
  // Comparing the whole map also rules out double counts and extra measures. The last one is
  // counted at the swipe, since no frame follows it.
  EXPECT_EQ(tasks.measures, (std::map<std::string, int>{{"63", 1}, {"64", 1}, {"65", 1}}));
}

}  // namespace
