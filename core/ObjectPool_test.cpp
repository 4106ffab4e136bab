#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"

namespace {

class ObjectPoolDelayTest : public engine::EngineTest {
 protected:
  static bool Asleep(const engine::GameObject* obj) {
    return !obj->activeSelf() || obj->transform()->parent() == ObjectPool::DefaultObjectPool()->GetSleepObject()->transform();
  }
};

// A busy run has hundreds of effects waiting to go back at once (more than a routine frame class
// keeps): each goes back in the frame its delay ends, one destroyed meanwhile is passed over, and
// one a return asks for in its turn waits its own delay.
TEST_F(ObjectPoolDelayTest, ManyDelayedReturnsGoBackEachInItsFrameAndAGoneOneIsPassedOver) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  std::vector<engine::GameObject*> soon, later;
  for (int i = 0; i < 200; ++i) {
    soon.push_back(engine::GameObject::Create("effect"));
    later.push_back(engine::GameObject::Create("effect"));
    pool->returnObjectToPoolWithDelay(soon.back(), 0.5f);
    pool->returnObjectToPoolWithDelay(later.back(), 1.0f);
  }
  engine::GameObject* gone = engine::GameObject::Create("effect");
  pool->returnObjectToPoolWithDelay(gone, 0.5f);
  engine::GameObject::DestroyImmediate(gone);

  Step(29);  // 0.48 s
  for (const engine::GameObject* obj : soon) ASSERT_FALSE(Asleep(obj));
  Step(2);  // 0.52 s
  for (const engine::GameObject* obj : soon) ASSERT_TRUE(Asleep(obj));
  for (const engine::GameObject* obj : later) ASSERT_FALSE(Asleep(obj));
  engine::GameObject* again = engine::GameObject::Create("effect");
  pool->returnObjectToPoolWithDelay(again, 0.2f);
  Step(30);  // 1.02 s
  for (const engine::GameObject* obj : later) EXPECT_TRUE(Asleep(obj));
  EXPECT_TRUE(Asleep(again));
}

}  // namespace
