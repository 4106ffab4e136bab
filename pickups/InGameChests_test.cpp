/*
 * Drives the chests around a running heroine in a stepped engine, where 60 steps make one second,
 * and reads the outcome from PickupRunTally, the object pool and the models' transforms. Four
 * tests take an object from the pool, start it with ResetDatas or StartChestMove, and step to the
 * moment they check. The test of the lid loads two templates directly, without the pool, and
 * judges their clips.
 */
#include "pickups/InGameChests.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ObjectPool.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "pickups/PickupRunTally.h"
#include "pickups/fever/FeverRoadParts.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class InGameChestsTest : public engine::EngineTest {
 protected:
  InGameChestsTest() {
    // The speed of 10 is what the slide time in the bomb monster's test is worked out from.
    arena.Run(10.0f);
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
    // The counts are static and outlive a test, so each test here starts from zero.
    PickupRunTally::Clear();
    Step();
  }
  engine::testing::HeroineArena arena;
  engine::BoxCollider* body = nullptr;
};

TEST_F(InGameChestsTest, ARoadChestIsTalliedOnceAndANullChestGivesNothing) {
  engine::GameObject* laid = ObjectPool::DefaultObjectPool()->GetObjectFromPool("InGameChest", nullptr, nullptr);
  ASSERT_NE(laid, nullptr);
  auto* chest = laid->GetComponent<InGameChestTrigerManager>();
  chest->ResetDatas();
  ASSERT_NE(chest->currentChestId, InGameChestTrigerManager::NULL_ID);
  EXPECT_NE(chest->chestModel.Get(), nullptr);
  chest->OnTriggerEnter(body);
  // The first touch left NULL_ID as the id, so this one stops at the first check in
  // OnTriggerEnter.
  chest->OnTriggerEnter(body);
  EXPECT_EQ(PickupRunTally::Chests(), 1) << "a second touch of the same chest pays nothing";
  // By default the flight takes 1.0 + 0.1 + 1.0 = 2.1 s, so 3 s cover it.
  Step(3 * 60);  // up, stay, down: the model goes back to the pool
  EXPECT_FALSE(chest->chestModel->activeSelf());
}

TEST_F(InGameChestsTest, AnUntakenChestsModelGoesBackToThePoolAtTheNextReset) {
  engine::GameObject* laid = ObjectPool::DefaultObjectPool()->GetObjectFromPool("InGameChest", nullptr, nullptr);
  ASSERT_NE(laid, nullptr);
  auto* chest = laid->GetComponent<InGameChestTrigerManager>();
  chest->ResetDatas();
  const engine::Ref<engine::GameObject> first = chest->chestModel;
  ASSERT_TRUE(first);
  // Counted after the first laying, so the second may add one object at most, whether or not it
  // reuses the returned model.
  const int made = ObjectPool::DefaultObjectPool()->instantiateCount();
  chest->ResetDatas();  // laid again without being taken
  Step(2);
  EXPECT_TRUE(first) << "returned, not destroyed";
  EXPECT_EQ(laid->transform()->childCount(), 1);
  EXPECT_LE(ObjectPool::DefaultObjectPool()->instantiateCount(), made + 1);
}

TEST_F(InGameChestsTest, TheBombMonstersChestKeepsItsIdAndSlidesWhenFarAhead) {
  engine::GameObject* holder = ObjectPool::DefaultObjectPool()->GetObjectFromPool("chestParent", nullptr, nullptr);
  ASSERT_NE(holder, nullptr);
  auto* chest = holder->GetComponent<ChestManager>();
  chest->SetChestId("b101");
  EXPECT_EQ(chest->chestId, "b101");
  const engine::Vector3 her = Player::sharedPlayer()->transform()->position();
  holder->transform()->SetPosition(her + engine::Vector3{0.0f, 0.0f, 35.0f});
  chest->StartChestMove(35.0f, 0.5f, her + engine::Vector3{0.0f, 0.0f, 35.0f});  // 3 s slide at 10 units/s
  // One second in, a third of the slide is done. The later wait brings the total to 8 s, enough
  // for 3 s of slide, 0.5 s of approach and 2 s of opening.
  Step(60);
  EXPECT_NE(holder->transform()->parent(), Player::sharedPlayer()->transform()) << "still sliding";
  Step(7 * 60);
  EXPECT_EQ(PickupRunTally::Chests(), 1);
}

// Turned: how far (degrees) a node is turned from its rest.
float Turned(const engine::Transform* node) { return engine::Quaternion::Angle(engine::Quaternion::identity(), node->localRotation()); }

// The chests the game ships, on the road and on the chest page, are boxes with a lid on a hinge:
// shut and bobbing while they wait, rocked and thrown open by their opening clip.
TEST_F(InGameChestsTest, AChestWaitsShutAndBobbingAndItsOpeningThrowsTheLidBack) {
  for (const char* name : {"PrimitiveObjects/InGameChest_b100", "PrimitiveObjects/Model_Chest_b000"}) {
    SCOPED_TRACE(name);
    auto chest = engine::Resources::LoadTemplate(name);
    ASSERT_TRUE(chest) << chest.error();
    engine::GameObject* model = chest->Instantiate(nullptr);
    engine::Transform* box = model->transform()->Find("box");
    engine::Transform* lid = model->transform()->Find("box/lid");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(lid, nullptr);
    ASSERT_NE(lid->GetComponent<engine::MeshFilter>()->sharedMesh(), nullptr);
    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Play("baoxiang_UI", 0, 0.0f);
    // The limits start crossed, so the first sample replaces both as long as the height lies
    // between -1 and 1.
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 60; ++i) {
      Step();
      low = std::min(low, box->localPosition().y);
      high = std::max(high, box->localPosition().y);
      EXPECT_LT(Turned(lid), 0.5f) << "shut while it waits";
    }
    EXPECT_GT(high - low, 0.05f) << "it bobs";
    animator->Play("baoxiang_open", 0, 0.0f);
    Step(static_cast<int>(0.3f * 60));
    EXPECT_GT(Turned(box), 2.0f) << "it rocks first";
    EXPECT_LT(Turned(lid), 0.5f) << "before the lid goes";
    Step(static_cast<int>(1.0f * 60));
    EXPECT_NEAR(Turned(lid), 110.0f, 2.0f) << "the lid thrown back";
    // The angle alone has no direction: a lid turned 110 degrees the wrong way would pass the
    // check above but not this one.
    EXPECT_GT(lid->TransformPoint({0, 0, -0.5f}).y, lid->position().y + 0.3f) << "upward, its front edge raised";
    EXPECT_NEAR(box->localPosition().y, 0.0f, 0.01f);
    engine::Object::Destroy(model);
  }
}

// Laid on the road, the chest's opening clip runs for half a second; then its model's pose is set
// back (its two parts turned as the template has them), whatever the clip left.
TEST_F(InGameChestsTest, HalfASecondAfterItIsLaidTheChestsModelIsPosedAsItsTemplateHasIt) {
  engine::GameObject* laid = ObjectPool::DefaultObjectPool()->GetObjectFromPool("InGameChest", nullptr, nullptr);
  ASSERT_NE(laid, nullptr);
  auto* chest = laid->GetComponent<InGameChestTrigerManager>();
  chest->ResetDatas();
  ASSERT_TRUE(chest->chestModel);
  ASSERT_NE(chest->chestModel->GetComponent<FeverChestInistalParament>(), nullptr) << "the road chest's template carries its pose";
  engine::Transform* glow = chest->chestModel->transform()->GetChild(1);
  // The 45 degrees play the part of a pose left behind by a clip. After 10 steps, about 0.17 s,
  // they must still be there; after 40, about 0.67 s, the half-second wait is over and they must
  // be gone.
  glow->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  Step(10);
  EXPECT_GT(Turned(glow), 40.0f) << "left alone while the clip runs";
  Step(30);
  EXPECT_LT(Turned(glow), 0.5f) << "posed again after half a second";
}

}  // namespace
