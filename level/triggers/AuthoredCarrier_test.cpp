// The level's triggers acting on the heroine as the run scene builds her: her carrier and the
// trigger objects come from their authored templates, not from fixtures laid out for a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/json/Json.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "level/obstacles/ObstacleFlyaway.h"
#include "level/road/Path.h"
#include "level/road/PathAwareObject.h"
#include "level/triggers/Demise.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"

namespace {

// Fixture that builds her whole carrier from the Player/Momo template and keeps her body collider
// for the tests. Enter and Leave call the trigger handlers directly, so no overlap, movement or
// frame is needed for a contact; a test that relies on the physics world, such as the wall climb,
// has to step it itself.
class AuthoredCarrierTest : public engine::EngineTest {
 protected:
  // The carrier as the preloader wakes it: every child switched on in order, then the heroine set up.
  void SetUp() override {
    carrier = FromTemplate("Player/Momo");
    ASSERT_NE(carrier, nullptr);
    // The child list is copied into a vector first, so the loop stays steady even if waking a
    // child changes the carrier's own list.
    for (engine::Transform* child : std::vector<engine::Transform*>(carrier->transform()->children())) {
      child->gameObject()->SetActive(true);
    }
    heroine = Player::sharedPlayer();
    ASSERT_NE(heroine, nullptr);
    heroine->Init();
    // This collider is what Enter and Leave hand to each handler. Handlers recognise her by it:
    // Demise::OnTriggerExit, for one, returns at once for a collider that
    // TriggerContact::IsHeroineBody rejects.
    engine::GameObject* bodyObject = engine::GameObject::Find("PlayerNoumenon");
    ASSERT_NE(bodyObject, nullptr);
    body = bodyObject->GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
  }

  // A failed load is recorded with its path and error as a non-fatal expectation and gives null,
  // so the calling test keeps running; SetUp therefore asserts the carrier before it touches it.
  static engine::GameObject* FromTemplate(const std::string& path) {
    auto loaded = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(loaded) << path << ": " << loaded.error();
    return loaded ? loaded->Instantiate() : nullptr;
  }

  // Enter, Leave: the heroine's body enters (leaves) every trigger on the object.
  void Enter(engine::GameObject* trigger) {
    for (engine::Behaviour* behaviour : trigger->GetComponents<engine::Behaviour>()) behaviour->OnTriggerEnter(body);
  }
  void Leave(engine::GameObject* trigger) {
    for (engine::Behaviour* behaviour : trigger->GetComponents<engine::Behaviour>()) behaviour->OnTriggerExit(body);
  }

  engine::GameObject* carrier = nullptr;
  Player* heroine = nullptr;
  engine::Collider* body = nullptr;
};

TEST_F(AuthoredCarrierTest, TheCameraTriggersLiftAndHideTheIndicatorAndLeaveTheHeroineAlone) {
  // The index relies on the order of the children in the carrier's template, so the name is
  // checked before the object is used. It is then switched off, to make the first trigger's effect
  // visible.
  engine::GameObject* indicator = carrier->transform()->GetChild(2)->gameObject();
  EXPECT_EQ(indicator->name(), "CameraChangeIndicator");
  indicator->SetActive(false);

  Enter(FromTemplate("PrimitiveObjects/Trigger_CameraUpStart"));
  EXPECT_TRUE(indicator->activeSelf());
  Enter(FromTemplate("PrimitiveObjects/Trigger_CameraUpEnd"));
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_TRUE(heroine->gameObject()->activeInHierarchy());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AuthoredCarrierTest, AnEnlargedInvincibleHeroineSendsAFlyawayObstacleFlying) {
  ASSERT_NE(heroine->GetComponent<ObstacleFlyaway>(), nullptr);
  heroine->SetEnlargeInvincible(true);
  engine::GameObject* obstacle = FromTemplate("PrimitiveObjects/IO_Flyaway_a_0");
  Enter(obstacle);
  EXPECT_TRUE(heroine->GetComponent<ObstacleFlyaway>()->isFlyingaway(obstacle));

  heroine->SetEnlargeInvincible(false);
  // A fresh obstacle is needed here: the first one is already flying, so asking about it again
  // would say nothing about the state without invincibility.
  engine::GameObject* second = FromTemplate("PrimitiveObjects/IO_Flyaway_a_0");
  Enter(second);
  EXPECT_FALSE(heroine->GetComponent<ObstacleFlyaway>()->isFlyingaway(second));
}

TEST_F(AuthoredCarrierTest, TheWallRunWallIsClimbedFromTheLaneBesideIt) {
  heroine->transform()->SetLocalPosition({-3.0f, 1.0f, 0.0f});  // the left lane, as the pattern has her
  engine::GameObject* wall = FromTemplate("PrimitiveObjects/LM_W_w1_wall_0");
  // The wall stands 1.5 to the left of her lane at x = -3. It has to be placed before the step
  // below, so that its collider enters the physics world at this spot.
  wall->transform()->SetPosition({-4.5f, 0.0f, 0.0f});
  Step();  // the wall's collider joins the physics world
  // The side without a wall is tried first. isClimbing is still false afterwards, so the true
  // value seen later can only come from the climb to the left.
  heroine->TryClimbRight();
  EXPECT_FALSE(heroine->basicMovement->isClimbing) << "no wall on her right";
  heroine->TryClimbLeft();
  EXPECT_TRUE(heroine->basicMovement->isClimbing);
  EXPECT_EQ(heroine->wallGameObject.Get(), wall);
}

TEST_F(AuthoredCarrierTest, TheHazardAndActionTriggersActOnTheHeroine) {
  heroine->isControl = true;
  // Her blood is read before the contact and compared relative to that, so the test holds for
  // whatever amount she starts with: 3 would have to become 2.
  const int blood = heroine->ingamedatamanager->getBlood();
  Enter(FromTemplate("PrimitiveObjects/Trigger_Hurt"));
  EXPECT_EQ(heroine->ingamedatamanager->getBlood(), blood - 1);

  Enter(FromTemplate("PrimitiveObjects/Trigger_LaneFreeze"));
  EXPECT_TRUE(heroine->isFreezeLeftRight());
  Enter(FromTemplate("PrimitiveObjects/Trigger_LaneDefreeze"));
  EXPECT_FALSE(heroine->isFreezeLeftRight());

  // One object is kept for both calls, because the same trigger forbids the dive on entering and
  // allows it again on leaving. The lane freeze above works differently, with one trigger to start
  // it and another to end it.
  engine::GameObject* noDive = FromTemplate("PrimitiveObjects/Trigger_NoDive");
  Enter(noDive);
  EXPECT_FALSE(heroine->canSwimDown);
  Leave(noDive);
  EXPECT_TRUE(heroine->canSwimDown);
}

TEST_F(AuthoredCarrierTest, PlacedMonstersKeepTheLaneOfTheirOffset) {
  engine::GameObject* road = FromTemplate("PrimitiveObjects/road-vvv");
  Path* path = road->GetComponentInChildren<Path>();
  ASSERT_NE(path, nullptr);
  // Each row pairs a sideways offset with the lane index expected from it. Lanes lie 3 apart, so
  // -3 gives -1, 0 gives 0 and 3 gives 1, and the monster must also keep the exact offset as its
  // x.
  for (const auto& [x, lane] : std::vector<std::pair<float, int>>{{-3.0f, -1}, {3.0f, 1}, {0.0f, 0}}) {
    engine::GameObject* monster = FromTemplate("PrimitiveObjects/BaseE_N_N");
    monster->GetComponent<PathAwareObjectChildForMonster>()->setBornPosition(path, 0.5f, {x, 0.0f, 0.0f});
    // The lane mover sits on the monster's first child, not on the root object that carries the
    // path component.
    auto* lanes = monster->transform()->GetChild(0)->gameObject()->GetComponent<BasicLeftRigthMovement>();
    ASSERT_NE(lanes, nullptr) << "the monster's model carries its lane mover";
    EXPECT_EQ(lanes->GetNowRoadIndex(), lane) << x;
    EXPECT_FLOAT_EQ(lanes->PositionX(), x);
  }
}

TEST_F(AuthoredCarrierTest, OnTheRampsSlopeTheDemiseGuardSparesHer) {
  // Without control Demise::OnTriggerExit returns early, and the second half of this test could
  // not see her die.
  heroine->isControl = true;
  engine::GameObject* ramp = FromTemplate("LVL/LVL_ramp");
  engine::GameObject* slope = ramp->transform()->GetChild(0)->gameObject();
  engine::GameObject* demise = FromTemplate("PrimitiveObjects/IO_Demise_a_0");
  // With this flag the exit decides at once instead of starting GrazeTest, which waits a frame, so
  // the result can be checked right after Leave without a step.
  demise->GetComponent<Demise>()->immediatelyDie = true;

  Enter(slope);
  EXPECT_TRUE(heroine->IsSlopingUp());
  Enter(demise);
  Leave(demise);
  EXPECT_TRUE(heroine->isRealLive()) << "sloping up, the demise lets her be";

  // The same demise is used again, so the slope is the only thing that differs between the two
  // outcomes. Her fate is decided in Leave; Demise's enter handler acts on monsters alone.
  Leave(slope);
  EXPECT_FALSE(heroine->IsSlopingUp());
  Enter(demise);
  Leave(demise);
  EXPECT_FALSE(heroine->isRealLive()) << "off the slope the same demise kills";
}

}  // namespace

namespace {

// The fever introduction level lays the fever's start trigger after its energy pickups and before
// its monster: her body entering it asks for the fever once, and the trigger is spent until the
// level places it again.
TEST_F(AuthoredCarrierTest, TheFeverIntroductionsTriggerAsksForTheFeverOnceAPlacement) {
  // The level file is read from the source tree named by the environment variable, or from the
  // working directory when it is unset.
  const char* root = std::getenv("ZORV_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(root != nullptr ? root : ".") / "content/levels/patterns/functions.json");
  engine::JsonParseResult parsed = engine::ParseJsonObject(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(parsed) << parsed.error;
  // Minus one stands for "not found". A missing trigger then fails the assertion below, and a
  // missing monster fails the last comparison, since no trigger position from 0 up is less than
  // -1.
  float triggerAt = -1.0f;
  float lastEnergy = -1.0f;
  float monsterAt = -1.0f;
  for (const engine::Json& pattern : parsed.value.at("patterns")) {
    if (pattern.at("name") != "lv_preLevel_fever_2") continue;
    for (const engine::Json& node : pattern.at("nodes")) {
      const std::string name = node.at("name").get<std::string>();
      const float z = node.at("position").at(2).get<float>();
      if (name == "Trigger_EnterFever") triggerAt = z;
      // The largest z is kept, so the trigger has to lie behind the last pickup and not just
      // behind one of them.
      if (name == "Energy") lastEnergy = std::max(lastEnergy, z);
      if (name.starts_with("E_N_")) monsterAt = z;
    }
  }
  ASSERT_GE(triggerAt, 0.0f) << "the introduction level lays no fever trigger";
  EXPECT_GT(triggerAt, lastEnergy);
  EXPECT_LT(triggerAt, monsterAt);

  engine::GameObject* trigger = FromTemplate("PrimitiveObjects/Trigger_EnterFever");
  ASSERT_NE(trigger, nullptr);
  int asked = 0;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // The observer holds a reference to the local counter, so it has to be removed before the test
  // returns.
  const auto id = centre->AddObserver(ZorVNotificationConstant::STARTEFEVER, [&] { ++asked; });
  heroine->alive = true;
  Enter(trigger);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(trigger->activeSelf()) << "spent until placed again";
  // ResetDatas stands in for the level placing the trigger again, and it must switch the spent
  // object back on.
  trigger->GetComponent<PathAwareObject>()->ResetDatas();
  EXPECT_TRUE(trigger->activeSelf());
  centre->RemoveObserver(id);
}

}  // namespace
