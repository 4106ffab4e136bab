#include "level/authoring/PatternCleaner.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/authoring/ObstacleSorter.h"
#include "testing/EngineTest.h"

namespace {

class PatternCleanerTest : public engine::EngineTest {
 protected:
  static engine::GameObject* Node(const char* name, const char* tag, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->SetTag(tag);
    node->transform()->SetParent(parent->transform(), false);
    node->transform()->SetLocalPosition(at);
    return node;
  }
};

// A pattern's nodes become bare copies with their names, tags and placement; composite groups
// keep their (nested) trees, any other node loses its children and its components.
TEST_F(PatternCleanerTest, PatternsAreCopiedIntoBareTreesUnderTheCleanedRoot) {
  engine::GameObject* pattern = engine::GameObject::Create("lv_city_1");
  pattern->AddComponent<ObstacleSorter>();
  engine::GameObject* group = Node("group", "composite", pattern, {1, 0, 10});
  group->transform()->SetLocalScale({2, 2, 2});
  engine::GameObject* inner = Node("inner", "composite", group, {0, 1, 0});
  Node("COIN", "Untagged", inner, {0, 0, 3});
  engine::GameObject* plain = Node("Obstacle_1", "Untagged", pattern, {-3, 0, 20});
  plain->AddComponent<ObstacleSorter>();  // any component of a node is left behind
  Node("hidden", "Untagged", plain, {0, 0, 0});
  engine::GameObject::Create("not a pattern");

  engine::GameObject::Create("cleaner")->AddComponent<PatternCleaner>();
  Step();

  engine::GameObject* root = engine::GameObject::Find(PatternCleaner::kRootName);
  ASSERT_NE(root, nullptr);
  // The node with its own sorter counts as a pattern too, as in the authoring scene.
  ASSERT_EQ(root->transform()->childCount(), 2);
  engine::Transform* copy = root->transform()->GetChild(0)->gameObject()->name() == "lv_city_1"
                                ? root->transform()->GetChild(0)
                                : root->transform()->GetChild(1);
  EXPECT_NE(copy->gameObject()->GetComponent<ObstacleSorter>(), nullptr);
  ASSERT_EQ(copy->childCount(), 2);
  engine::Transform* groupCopy = copy->GetChild(0);
  EXPECT_EQ(groupCopy->gameObject()->tag(), "composite");
  EXPECT_EQ(groupCopy->localPosition(), (engine::Vector3{1, 0, 10}));
  EXPECT_EQ(groupCopy->localScale(), (engine::Vector3{2, 2, 2}));
  ASSERT_EQ(groupCopy->childCount(), 1);
  ASSERT_EQ(groupCopy->GetChild(0)->childCount(), 1);
  EXPECT_EQ(groupCopy->GetChild(0)->GetChild(0)->gameObject()->name(), "COIN");
  EXPECT_EQ(groupCopy->GetChild(0)->GetChild(0)->localPosition(), (engine::Vector3{0, 0, 3}));
  engine::Transform* plainCopy = copy->GetChild(1);
  EXPECT_EQ(plainCopy->gameObject()->name(), "Obstacle_1");
  EXPECT_EQ(plainCopy->childCount(), 0);
  EXPECT_EQ(plainCopy->gameObject()->GetComponent<ObstacleSorter>(), nullptr);
}

}  // namespace
