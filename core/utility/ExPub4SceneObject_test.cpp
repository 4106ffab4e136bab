/*
 * Checks that parenting can reset or keep an object's pose and that box values arrive unchanged,
 * using one parent and one child carried through all the steps. Each step starts from the state
 * the one before left, so their order matters.
 */
#include "core/utility/ExPub4SceneObject.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"

namespace {

class ExPub4SceneObjectTest : public engine::EngineTest {};

TEST_F(ExPub4SceneObjectTest, LocalParentingResetsThePoseAndNullMakesARoot) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  engine::GameObject* child = engine::GameObject::Create("Child");
  child->transform()->SetPosition({1, 2, 3});
  child->transform()->SetLocalScale({2, 2, 2});

  // The child's own offset (1, 2, 3) and scale 2 are dropped, so its world x is 10 + 0.
  ExPub4SceneObject::parentTrsf(child, parent, true);
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(child->transform()->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(child->transform()->position(), engine::Vector3(10, 0, 0));

  // Detaching without the reset keeps the world place: the 10 that came from the parent is now the
  // child's own.
  ExPub4SceneObject::parentTrsf(child, nullptr, false);
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->position(), engine::Vector3(10, 0, 0));

  auto* box = child->AddComponent<engine::BoxCollider>();
  ExPub4SceneObject::setBoxCollider(box, {0, 1, 0}, {2, 3, 1});
  EXPECT_EQ(box->center(), engine::Vector3(0, 1, 0));
  EXPECT_EQ(box->size(), engine::Vector3(2, 3, 1));
}

}  // namespace
