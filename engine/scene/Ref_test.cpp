/*
 * Passes Ref handles through Reversed and Forget, which work with Road merely declared, and checks
 * the results here, where Road is complete. One test follows a junction through copying, the
 * destruction of one road and the clearing of its handles.
 */
#include "engine/scene/Ref.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefForward_test.h"
#include "testing/EngineTest.h"

namespace engine::reftest {

// Completes the type that RefForward_test.cpp only declares.
class Road : public ComponentOf<Road> {
 public:
  float length = 0.0f;
};

namespace {

using RefTest = EngineTest;

TEST_F(RefTest, AHandleHeldWithoutTheFullTypeReachesTheObjectWhereTheTypeIsComplete) {
  Road* first = GameObject::Create("first")->AddComponent<Road>();
  Road* second = GameObject::Create("second")->AddComponent<Road>();
  first->length = 12.0f;
  second->length = 30.0f;
  Junction junction{first, second};

  // Copied in a unit that never saw Road's definition.
  Junction back = Reversed(junction);
  ASSERT_TRUE(back.road);
  EXPECT_EQ(back.road->length, 30.0f);
  EXPECT_TRUE(back.next == first);
  EXPECT_TRUE(back.next.Is(first));

  // Destroying the owner frees its Road too, so both handles to second turn false without being
  // reset.
  Object::DestroyImmediate(second->gameObject());
  EXPECT_FALSE(back.road);
  EXPECT_FALSE(junction.next);
  EXPECT_TRUE(junction.road);

  Forget(junction);
  EXPECT_TRUE(junction.road == nullptr);
  EXPECT_FALSE(junction.road.Is(first));
}

}  // namespace
}  // namespace engine::reftest
