/*
 * Checks how road boxes choose, show and hand out their tools, using boxes from the object pool
 * and direct calls to ResetDatas and OnTriggerEnter. The fixture gives the heroine's body object a
 * collider that the contact handlers accept.
 */
#include "pickups/ToolPickups.h"

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/RebirthManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class ToolPickupsTest : public engine::EngineTest {
 protected:
  ToolPickupsTest() {
    arena.Run(20.0f);
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
    tools = ToolManager::sharedToolManager();
    Step();
  }
  // The revive flag is static and the tools are shared, so both are put back here; otherwise a
  // test that sets them could change the next one.
  ~ToolPickupsTest() override {
    tools->KillAllTool();
    RebirthManager::isRebirthing = false;
  }
  engine::GameObject* Laid(const char* name) {
    engine::GameObject* laid = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name, nullptr, nullptr);
    EXPECT_NE(laid, nullptr) << name;
    return laid;
  }

  engine::testing::HeroineArena arena;
  engine::BoxCollider* body = nullptr;
  ToolManager* tools = nullptr;
};

TEST_F(ToolPickupsTest, DrawsMapToKindsByTheBoxsProbabilities) {
  InGameToolDataReset box;
  // Both ends of each band under the default shares, where a wrong comparison would show first.
  const std::pair<int, int> cases[] = {{1, 0}, {30, 0}, {31, 1}, {70, 1}, {71, 2}, {100, 2}};
  for (auto [num, kind] : cases) EXPECT_EQ(box.GetRandomoolType(num), kind) << num;
}

TEST_F(ToolPickupsTest, RandomBoxesInARowNeverOfferTheSameKindAndAOneKindBoxDoesNotLoop) {
  engine::GameObject* laid = Laid("inGameTool");
  auto* box = laid->GetComponent<InGameToolDataReset>();
  ASSERT_NE(box, nullptr);
  // Read from the static and not assumed to be -1, because boxes reset earlier may already have
  // recorded a kind.
  int last = InGameToolDataReset::lastToolType;
  for (int i = 0; i < 50; ++i) {
    box->ResetDatas();
    EXPECT_NE(box->nowToolType, last) << "box " << i;
    last = box->nowToolType;
    int shown = 0;
    for (int c = 0; c < 3; ++c) shown += laid->transform()->GetChild(c)->gameObject()->activeSelf() ? 1 : 0;
    // Exactly one child may be active. This also needs the drawn kind's function to be open, since
    // a locked kind would show none.
    EXPECT_EQ(shown, 1);
  }
  // A shield share of 1 turns every draw into kind 0, so the second reset has to repeat the first.
  box->shieldProbability = 1.0f;
  box->doubleEnergyProbability = 0.0f;
  box->ResetDatas();
  box->ResetDatas();  // the only kind, twice: it must return
  EXPECT_EQ(box->nowToolType, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "single kind"));
}

TEST_F(ToolPickupsTest, ASinglePickupIsIgnoredDuringAReviveWhileAFixedBoxIsTaken) {
  engine::GameObject* single = Laid("SingleShield");
  single->GetComponent<SingleShieldStarter>()->ResetDatas();
  engine::GameObject* fixed = Laid("shield");
  RebirthManager::isRebirthing = true;
  single->GetComponent<SingleShieldStarter>()->OnTriggerEnter(body);
  EXPECT_TRUE(single->activeSelf());
  EXPECT_FALSE(tools->inShield);
  fixed->GetComponent<ShieldStarter>()->OnTriggerEnter(body);
  EXPECT_FALSE(fixed->activeSelf());
  EXPECT_TRUE(tools->inShield);
}

}  // namespace
