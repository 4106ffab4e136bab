#include "pickups/InGameChests.h"

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pickups/PickupRunTally.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class InGameChestsTest : public engine::EngineTest {
 protected:
  InGameChestsTest() {
    arena.Run(10.0f);
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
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
  chest->OnTriggerEnter(body);
  EXPECT_EQ(PickupRunTally::Chests(), 1) << "a second touch of the same chest pays nothing";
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
  Step(60);
  EXPECT_NE(holder->transform()->parent(), Player::sharedPlayer()->transform()) << "still sliding";
  Step(7 * 60);
  EXPECT_EQ(PickupRunTally::Chests(), 1);
}

}  // namespace
