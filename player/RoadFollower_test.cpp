/*
 * Walks followers along short roads of evenly spaced waypoints and checks the road, segment and
 * position they reach. The fixture supplies plain movers through MakeFollower, while other tests
 * take the heroine's own follower to try triggers, queued roads and recycling. A test typically
 * sets the speed, gives the follower a road by setPath or OnSwitchRoad, fixes its place with
 * setCurrentProportion and then calls Advance, which writes Player::dt before it updates.
 * Distances follow from speed times seconds, so 24 for 0.5 s is 12 units over segments of 5.
 */
#include "player/RoadFollower.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/pipe/RoadCretor.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

class RoadFollowerTest : public engine::EngineTest {
 protected:
  RoadFollowerTest() { Player::dt = kFrame; }

  // A monster-like mover: its follower's parent is not the heroine's carrier.
  RoadFollower* MakeFollower(float speed) {
    engine::GameObject* mover = scene.MakeMover("Fish", "Root");
    // The follower component sits on the mover's second child, so this depends on the order in
    // which MakeMover builds the children.
    auto* follower = mover->transform()->GetChild(1)->gameObject()->GetComponent<RoadFollower>();
    follower->speed = speed;
    return follower;
  }
  static void Advance(RoadFollower* follower, float seconds) {
    Player::dt = seconds;
    follower->UpdatePosition(false);
  }
  static engine::Vector3 MoverAt(const RoadFollower* follower) { return follower->rootGameobject->transform()->position(); }

  engine::testing::MoverScene scene;
};

TEST_F(RoadFollowerTest, ALongStepCrossesSegmentsAndKeepsTheRemainder) {
  RoadFollower* follower = MakeFollower(24.0f);
  follower->setPath(scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f));
  follower->setCurrentProportion(0.0f);
  Advance(follower, 0.5f);  // 12 units: two whole segments and 2 into the third
  EXPECT_EQ(follower->index(), 3);
  // The duration counts seconds into the current segment: 0.5 s less two segments of 5 / 24 s
  // leaves 0.0833 s, which is 2 units at 24.
  EXPECT_NEAR(follower->getDuration() * 24.0, 2.0, 1e-4);
  EXPECT_NEAR(MoverAt(follower).z, 12.0f, 1e-4f);
  EXPECT_NEAR(MoverAt(follower).x, 0.0f, 1e-5f);  // 3.5 left of the waypoint line
}

TEST_F(RoadFollowerTest, TheRemainderCarriesOntoTheNextRoad) {
  RoadFollower* follower = MakeFollower(24.0f);
  Path* first = scene.MakeRoad("road-vvv", 0.0f, 3, 5.0f);
  Path* second = scene.MakeRoad("road-a", 10.0f, 3, 5.0f);
  // With no current road the first trigger makes its road current; the second finds one in place
  // and queues behind it.
  follower->OnSwitchRoad("RoadTrigger", first);
  follower->OnSwitchRoad("RoadTrigger", second);
  EXPECT_EQ(follower->pathScript(), first);
  EXPECT_EQ(follower->nextPathScript(), second);
  // Three waypoints make a road of 10 units, so 12 units end 2 into the second road, in its
  // segment 1.
  Advance(follower, 0.5f);
  EXPECT_EQ(follower->pathScript(), second);
  EXPECT_EQ(follower->index(), 1);
  EXPECT_NEAR(MoverAt(follower).z, 12.0f, 1e-4f);
  ASSERT_EQ(follower->pastPathCount(), 1u);
  EXPECT_EQ(follower->pastPath(0), first);
}

TEST_F(RoadFollowerTest, ASpeedChangeTakesEffectAtTheNextWaypoint) {
  RoadFollower* follower = MakeFollower(24.0f);
  follower->setPath(scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f));
  follower->setCurrentProportion(0.0f);
  Advance(follower, 0.1f);
  follower->speed = 48.0f;
  Advance(follower, 0.1f);
  EXPECT_NEAR(MoverAt(follower).z, 4.8f, 1e-4f);  // still 24 per second in this segment
  Advance(follower, 0.1f);                         // 5/24 s in the first, the rest at 48
  // 0.3 s in all, less 0.2083 s for the first segment, leaves 0.0917 s at 48: 4.4 units past the
  // waypoint, z = 9.4.
  EXPECT_NEAR(MoverAt(follower).z, 5.0f + (0.3f - 5.0f / 24.0f) * 48.0f, 1e-3f);
}

// Eleven waypoints make ten segments, counted from 1. Proportion 0.55 is 5.5 segments, so segment
// 6 and half of its time; 1.0 stays in segment 10 with its time used up instead of naming a
// segment 11.
struct ProportionCase {
  float proportion;
  int index;
  double durationShare;
};

class ProportionTest : public RoadFollowerTest, public ::testing::WithParamInterface<ProportionCase> {};

TEST_P(ProportionTest, SettingAProportionPicksTheSegmentAndTheTimeInIt) {
  const ProportionCase c = GetParam();
  RoadFollower* follower = MakeFollower(24.0f);
  follower->setPath(scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f));
  follower->setCurrentProportion(c.proportion);
  EXPECT_EQ(follower->index(), c.index);
  EXPECT_NEAR(follower->getDuration() / follower->getTime(), c.durationShare, 1e-4);
  EXPECT_NEAR(follower->getCurrentProportion(), c.proportion, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Proportions, ProportionTest,
                         ::testing::Values(ProportionCase{0.0f, 1, 0.0}, ProportionCase{0.55f, 6, 0.5},
                                           ProportionCase{1.0f, 10, 1.0}, ProportionCase{0.01f, 1, 0.1}));

TEST_F(RoadFollowerTest, AtTheLastWaypointTheNextAdvanceCrossesAtOnce) {
  RoadFollower* follower = MakeFollower(24.0f);
  Path* first = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
  Path* second = scene.MakeRoad("road-a", 50.0f, 11, 5.0f);
  follower->setPath(first);
  follower->setCurrentProportion(1.0f);
  follower->SetNextPathScript(second);
  // Proportion 1 leaves the duration equal to the segment time, a share of 1, which already counts
  // as finished, so a step of zero seconds is enough to cross.
  Advance(follower, 0.0f);
  EXPECT_EQ(follower->pathScript(), second);
}

TEST_F(RoadFollowerTest, WithoutSpeedASegmentTakesAThousandSeconds) {
  RoadFollower* follower = MakeFollower(0.0f);
  follower->setPath(scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f));
  follower->setCurrentProportion(0.0f);
  // A fixed long time takes the place of dividing by a zero speed; CreateSkipCoin uses the same
  // 1000 s.
  EXPECT_DOUBLE_EQ(follower->getTime(), 1000.0);
}

TEST_F(RoadFollowerTest, AtTheEndOfItsLastRoadItStandsUntilARoadIsQueued) {
  RoadFollower* follower = MakeFollower(24.0f);
  Path* only = scene.MakeRoad("road-vvv", 0.0f, 3, 5.0f);
  follower->setPath(only);
  follower->setCurrentProportion(0.0f);
  Advance(follower, 0.4f);  // 9.6 of 10 units
  const engine::Vector3 last = MoverAt(follower);
  log.Clear();
  // 2.4 more units would end 2 past the road. With nothing queued the follower drops its path and
  // leaves the mover where the last step put it, at 9.6.
  Advance(follower, 0.1f);
  EXPECT_EQ(follower->pathScript(), nullptr);
  EXPECT_EQ(MoverAt(follower), last);
  Advance(follower, 0.1f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "== pathscript is null ==")) << "it stands there";
  for (int frame = 0; frame < 60; ++frame) Advance(follower, 0.1f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "said once, not every frame it stands there";
  EXPECT_FALSE(follower->GetPostionByDelayTime(0.1f).has_value());

  Path* late = scene.MakeRoad("road-a", 10.0f, 3, 5.0f);
  follower->OnSwitchRoad("RoadTrigger", late);
  Advance(follower, 0.1f);
  EXPECT_EQ(follower->pathScript(), late);
  // The late road starts at z = 10 and one step adds 2.4. Neither the 2 units of overrun nor the
  // time spent standing is carried over.
  EXPECT_NEAR(MoverAt(follower).z, 12.4f, 1e-4f);
}

// A heroine whose road ends with nothing queued does not stand over the void: she dies there as
// at an obstacle, and the loss is said once.
TEST_F(RoadFollowerTest, TheHeroineAtTheEndOfHerLastRoadDiesThereAndItIsSaidOnce) {
  Player* heroine = scene.MakeHeroine();
  heroine->isControl = true;
  RoadFollower* follower = heroine->roadFollower.Get();
  follower->speed = 24.0f;
  follower->SetSpeedBackUp(24.0f);
  follower->OnSwitchRoad("RoadTrigger", scene.MakeRoad("road-vvv", 0.0f, 3, 5.0f));
  follower->setCurrentProportion(0.5f);
  heroine->basicMovement->StartMove(24.0f, false);
  log.Clear();
  // Enlarged and invincible a blow does not kill her; she is tried again once it wears off.
  heroine->enlargeInvincible = true;
  // From the middle of the road 5 units remain, about 0.2 s at 24, so she spends nearly all of
  // these frames at the end of it.
  Step(3 * 60);
  EXPECT_TRUE(heroine->alive);
  EXPECT_EQ(follower->pathScript(), nullptr) << "she stands at the end of her road";
  heroine->enlargeInvincible = false;
  // The next try need not fall in the very next frame, so the loop allows up to 60 and stops at
  // her death.
  for (int frame = 0; frame < 60 && heroine->alive; ++frame) Step(1);
  EXPECT_FALSE(heroine->alive);
  EXPECT_TRUE(heroine->crashDie) << "the ordinary death, with its revive decision";
  // The log was cleared before she ran, so this count covers the tries while invincible as well as
  // the fatal one.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no road after it"));
}

TEST_F(RoadFollowerTest, TheHeroinesRoadTriggersQueueRoadsAndAreRememberedOnce) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* follower = heroine->roadFollower.Get();
  Path* first = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
  Path* second = scene.MakeRoad("road-a", 50.0f, 11, 5.0f);
  follower->OnSwitchRoad("RoadTrigger", first);
  EXPECT_EQ(follower->pathScript(), first);
  // Her first road starts her slightly inside it: 0.01 of 50 units is 0.5.
  EXPECT_NEAR(follower->getCurrentProportion(), 0.01f, 1e-5f);
  follower->OnSwitchRoad("RoadTrigger", second);
  follower->OnSwitchRoad("RoadTrigger", second);
  EXPECT_EQ(follower->nextPathScript(), second);
  EXPECT_EQ(follower->lastPath.Get(), first);
  EXPECT_EQ(follower->pathRoadTriggerCount(), 2u);
  // A trigger is recognised by position, with about 1 unit to spare: the second road's, at z = 50,
  // matches 50.9 but not 51.1.
  EXPECT_TRUE(follower->CheckPathTriggerSet({0.0f, 0.0f, 50.9f}));
  EXPECT_FALSE(follower->CheckPathTriggerSet({0.0f, 0.0f, 51.1f}));
  // A follower going forward ignores the end trigger; a reverse one takes its road from it.
  follower->OnSwitchRoad("RoadTriggerEnd", scene.MakeRoad("road-b", 100.0f, 11, 5.0f));
  EXPECT_EQ(follower->nextPathScript(), second);
}

TEST_F(RoadFollowerTest, APointSomeTimeBehindMayLieOnThePathBefore) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* follower = heroine->roadFollower.Get();
  follower->speed = 24.0f;
  follower->OnSwitchRoad("RoadTrigger", scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f));
  follower->setCurrentProportion(0.0f);
  follower->OnSwitchRoad("RoadTrigger", scene.MakeRoad("road-a", 50.0f, 11, 5.0f));
  Advance(follower, 52.0f / 24.0f);  // 2 units onto the second road
  ASSERT_EQ(follower->index(), 1);

  const std::optional<PositionAndRotation> near = follower->GetPostionByDelayTime(0.05f);
  ASSERT_TRUE(near.has_value());
  EXPECT_NEAR(near->position.z, 52.0f, 1e-3f);  // less than a whole segment: where she is
  // 0.25 s is 6 units, more than the 2 run on this road, so the point has to be looked up on the
  // road before.
  const std::optional<PositionAndRotation> back = follower->GetPostionByDelayTime(0.25f);
  ASSERT_TRUE(back.has_value());
  // One segment back from 0.4 into the first segment: 0.06 of the previous path before its end.
  EXPECT_NEAR(back->position.z, 50.0f * (1.0f - 0.06f - 0.00136f), 1e-2f);
}

TEST_F(RoadFollowerTest, TheStartSectionsOfTheSeaAndTheFeverAreNotQueuedForRecycling) {
  RoadFollower* follower = MakeFollower(24.0f);
  follower->setPath(scene.MakeRoad("road-sea-start", 0.0f, 3, 5.0f));
  follower->setCurrentProportion(0.0f);
  follower->SetNextPathScript(scene.MakeRoad("road-Fever-Start", 10.0f, 3, 5.0f));
  follower->pathAhead = scene.MakeRoad("road-vvv", 20.0f, 3, 5.0f);
  // 21.6 units cross both 10-unit start roads and end 1.6 into the third, so each had its chance
  // to be queued as passed.
  Advance(follower, 0.9f);
  EXPECT_EQ(follower->pathScript()->transform()->parent()->name(), "road-vvv");
  EXPECT_EQ(follower->pastPathCount(), 0u);
}

TEST_F(RoadFollowerTest, LeavingOnePipeStartGivesTheOtherBackAndForgetsBoth) {
  for (bool takesLeft : {true, false}) {
    SCOPED_TRACE(takesLeft ? "left" : "right");
    RoadFollower* follower = MakeFollower(24.0f);
    Path* left = scene.MakeRoad("pipestraightleftStart", 0.0f, 3, 5.0f);
    Path* right = scene.MakeRoad("pipestraightright", 0.0f, 3, 5.0f);
    RoadCretor::leftStartSection = left;
    RoadCretor::rightStartSection = right;
    follower->setPath(takesLeft ? left : right);
    follower->setCurrentProportion(0.0f);
    follower->SetNextPathScript(scene.MakeRoad("pipe-curve", 10.0f, 3, 5.0f));
    // 7.2 of the start's 10 units; the second step reaches 14.4, and crossing onto the curve is
    // what releases the pair.
    Advance(follower, 0.3f);
    EXPECT_TRUE(RoadCretor::leftStartSection) << "still on the start she took";
    Advance(follower, 0.3f);
    EXPECT_FALSE(RoadCretor::leftStartSection);
    EXPECT_FALSE(RoadCretor::rightStartSection);
    EXPECT_EQ(left->transform()->parent()->gameObject()->activeSelf(), takesLeft);
    EXPECT_EQ(right->transform()->parent()->gameObject()->activeSelf(), !takesLeft);
    EXPECT_EQ(follower->pastPathCount(), 1u) << "the one she ran waits for recycling as every road does";
  }
}

TEST_F(RoadFollowerTest, ProportionsOutsideItsPathNameTheHeroinesQueuedPaths) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* h = heroine->roadFollower.Get();
  Path* current = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
  Path* next = scene.MakeRoad("road-a", 50.0f, 11, 5.0f);
  Path* ahead = scene.MakeRoad("road-b", 100.0f, 11, 5.0f);
  h->setPath(current);
  h->SetNextPathScript(next);
  h->pathAhead = ahead;
  RoadFollower* onNext = MakeFollower(10.0f);
  onNext->setPath(next);
  RoadFollower* elsewhere = MakeFollower(10.0f);
  elsewhere->setPath(scene.MakeRoad("road-c", 300.0f, 11, 5.0f));

  const struct {
    RoadFollower* follower;
    float z;
    Path* expected;
  } cases[] = {{h, 0.5f, current},  {h, 1.5f, next},     {h, 2.5f, ahead},       {h, -0.2f, nullptr},
               {onNext, -0.5f, current}, {onNext, 1.5f, ahead}, {onNext, 2.5f, nullptr}, {elsewhere, 1.5f, nullptr}};
  // The argument counts road lengths from the start of the follower's own path: 0 to 1 is that
  // path, 1 to 2 the one after, below 0 the one before. The neighbours come from the heroine's
  // queue, so a path outside it has none.
  for (const auto& c : cases) EXPECT_EQ(c.follower->GetDestinationPath(c.z), c.expected) << "z " << c.z;
  // With no next road the one ahead moves up, so 1.5 names it.
  h->SetNextPathScript(nullptr);
  EXPECT_EQ(h->GetDestinationPath(1.5f), ahead);

  h->SetNextPathScript(next);
  h->setCurrentProportion(0.5f);
  // Half of 50 units is 25; 40 more gives 65, which is 15 into the next road, or 0.3. Ten back
  // gives 15 on the current one, again 0.3.
  const DestinationData forward = h->GetDestinationZpropotionPath(40.0f);
  EXPECT_EQ(forward.destinationPath.Get(), next);
  EXPECT_NEAR(forward.destinationZporportion, 0.3f, 1e-5f);
  const DestinationData back = h->GetDestinationZpropotionPath(-10.0f);
  EXPECT_EQ(back.destinationPath.Get(), current);
  EXPECT_NEAR(back.destinationZporportion, 0.3f, 1e-5f);
}

TEST_F(RoadFollowerTest, PassedRoadsAndTriggersAreForgottenOnceTheirRoadsAreRecycled) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* follower = heroine->roadFollower.Get();
  follower->speed = 60.0f;
  // Four roads of 116 units reused end to end, as the chain does once a road is 150 behind.
  std::vector<Path*> roads;
  for (int i = 0; i < 4; ++i) roads.push_back(scene.MakeRoad("road-vvv", 116.0f * i, 30, 4.0f));
  follower->OnSwitchRoad("RoadTrigger", roads[0]);
  follower->OnSwitchRoad("RoadTrigger", roads[1]);
  float frontZ = 116.0f * 3;
  std::size_t mostPast = 0, mostTriggers = 0;
  for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
    Advance(follower, 1.0f / 60.0f);
    const float z = follower->rootGameobject->transform()->position().z;
    for (Path* road : roads) {
      engine::Transform* object = road->transform()->parent();
      if (z - object->position().z > 150.0f) {
        frontZ += 116.0f;
        // frontZ is the start of the foremost road, and roads are 29 segments of 4 = 116 units
        // long, so each reused one joins without a gap.
        object->SetPosition({0.0f, 0.0f, frontZ});
        road->CorrectPath();
      }
      // The heroine meets each road's trigger shortly before the road before it ends.
      if (std::abs(object->position().z - z) < 2.0f && !follower->CheckPathTriggerSet(object->position())) {
        follower->OnSwitchRoad("RoadTrigger", road);
      }
    }
    mostPast = std::max(mostPast, follower->pastPathCount());
    mostTriggers = std::max(mostTriggers, follower->pathRoadTriggerCount());
  }
  EXPECT_GT(frontZ, 116.0f * 100);
  // About 120 roads are reused in the run, so a list that kept its old entries would far exceed
  // these bounds.
  EXPECT_LE(mostPast, 2u);
  EXPECT_LE(mostTriggers, 4u);
}

TEST_F(RoadFollowerTest, PassedRoadsGoBackToThePoolOnceTheHeroineIsTenUnitsOnAndASplitIsAnnounced) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* follower = heroine->roadFollower.Get();
  follower->speed = 24.0f;
  Path* split = scene.MakeRoad("road-split", 0.0f, 3, 5.0f);
  Path* second = scene.MakeRoad("road-a", 10.0f, 3, 5.0f);
  Path* third = scene.MakeRoad("road-b", 20.0f, 3, 5.0f);
  follower->OnSwitchRoad("RoadTrigger", split);
  follower->setCurrentProportion(0.0f);
  follower->OnSwitchRoad("RoadTrigger", second);
  int splitNotices = 0;
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_LEFT, [&] { ++splitNotices; });

  Advance(follower, 0.5f);  // 2 units onto the second road: the split road ends 2 behind her
  ASSERT_EQ(follower->pastPathCount(), 1u);
  follower->ReMovePostPathInPlayer();
  EXPECT_EQ(follower->pastPathCount(), 1u);
  // Queued before the next step, since 12 more units run 4 past the end of the second road.
  follower->OnSwitchRoad("RoadTrigger", third);
  Advance(follower, 0.5f);  // 14 units on
  // False keeps roads that are not far enough behind; true, used at the end, takes them whatever
  // the distance.
  follower->RemovePastPaths(false);
  EXPECT_EQ(follower->pastPathCount(), 1u);  // the second road ends 4 behind her: kept
  EXPECT_FALSE(split->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(splitNotices, 1);
  // Recycling a road also drops its trigger, here the split road's at z = 0, so the same place can
  // count as new again.
  EXPECT_FALSE(follower->CheckPathTriggerSet({0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(follower->CheckPathTriggerSet({0.0f, 0.0f, 10.0f}));
  follower->RemovePastPaths(true);
  EXPECT_EQ(follower->pastPathCount(), 0u);
  EXPECT_FALSE(second->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(RoadFollowerTest, DeletingAllRoadsForgetsThemAtOnceAndPoolsThemASecondLater) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* follower = heroine->roadFollower.Get();
  Path* current = scene.MakeRoad("road-vvv", 0.0f, 3, 5.0f);
  Path* next = scene.MakeRoad("road-a", 10.0f, 3, 5.0f);
  follower->OnSwitchRoad("RoadTrigger", current);
  follower->OnSwitchRoad("RoadTrigger", next);
  follower->deleteAllRoads();
  EXPECT_EQ(follower->pathScript(), nullptr);
  EXPECT_EQ(follower->index(), -1);
  EXPECT_EQ(follower->pathRoadTriggerCount(), 0u);
  EXPECT_TRUE(current->transform()->parent()->gameObject()->activeSelf());
  // The road objects are handed over after a delay of one second, so 61 frames go just past it.
  Step(61);
  EXPECT_FALSE(current->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(next->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(RoadFollowerTest, AReverseFollowerWalksBackAndDriftsOnWhenItsRoadIsRecycled) {
  RoadFollower* follower = MakeFollower(24.0f);
  follower->reverse = true;
  follower->proportion = 1.0f;
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
  follower->OnSwitchRoad("RoadTrigger", road);
  EXPECT_EQ(follower->pathScript(), nullptr);
  // A reverse follower enters at the far end: proportion 1 on eleven waypoints is segment 10, from
  // where 12 units back lead to z = 38.
  follower->OnSwitchRoad("RoadTriggerEnd", road);
  EXPECT_EQ(follower->index(), 10);
  Advance(follower, 0.5f);
  EXPECT_NEAR(MoverAt(follower).z, 50.0f - 12.0f, 1e-4f);

  road->transform()->parent()->gameObject()->SetActive(false);
  Advance(follower, 0.1f);
  EXPECT_TRUE(follower->sleepWalking);
  const float z = follower->transform()->parent()->position().z;
  Advance(follower, 0.5f);
  // Drifting goes along the mover's own forward direction, which faces back down the road.
  EXPECT_NEAR(follower->transform()->parent()->position().z, z - 12.0f, 1e-3f);
}

TEST_F(RoadFollowerTest, NothingAdvancesWhileTheHeroineIsDeadPausedOrStoppedButTheFirstStep) {
  Player* heroine = scene.MakeHeroine();
  RoadFollower* follower = MakeFollower(24.0f);
  follower->setPath(scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f));
  follower->setCurrentProportion(0.0f);
  heroine->alive = false;
  Advance(follower, 0.1f);  // placed once after a reset, whatever her state
  EXPECT_NEAR(MoverAt(follower).z, 2.4f, 1e-4f);
  for (int state = 0; state < 3; ++state) {
    // One condition at a time: dead, then paused, then stopped.
    heroine->alive = state != 0;
    heroine->isPause = state == 1;
    heroine->isStop = state == 2;
    Advance(follower, 0.1f);
    EXPECT_NEAR(MoverAt(follower).z, 2.4f, 1e-4f) << "state " << state;
  }
  heroine->isStop = false;
  Advance(follower, 0.1f);
  // 2.4 + 2.4: the steps refused in between are lost, not made up for.
  EXPECT_NEAR(MoverAt(follower).z, 4.8f, 1e-4f);
}

}  // namespace
