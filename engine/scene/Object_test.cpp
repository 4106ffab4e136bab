/*
 * Checks object lifetime, cloning and type search in a scene set up by EngineTest. Health and
 * Marker are small components whose fields make copies comparable with their templates. The
 * lifetime tests hold Refs across a destroy and advance frames with Step, since a queued destroy
 * takes effect only at the end of a frame. The cloning test instantiates one tree from its root
 * and then from a component.
 */
#include "engine/scene/Object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

class Health : public ComponentOf<Health> {
 public:
  int points = 3;
  std::vector<int> history{1, 2};
  bool awokeWithChild = false;
  Ref<GameObject> target;  // points into its own tree in the template

  // A Health on an object without children records true at once. The cloned monster has three
  // children and none has a Health, so there the value depends on the search also matching the
  // component's own object.
  void Awake() override { awokeWithChild = transform()->childCount() == 0 || GetComponentInChildren<Health>(true); }
  // Cloning copies the field as it is, so without this the clone's target would still be the
  // template's child.
  void RemapReferences(const CloneMap& map) override { target = map.Remap(target); }
};

class Marker : public ComponentOf<Marker, Component> {
 public:
  std::string label = "plain";
};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, ARefStaysValidThroughTheFrameOfDestroyAndTestsFalseAfterIt) {
  GameObject* object = GameObject::Create("doomed");
  auto* health = object->AddComponent<Health>();
  Ref<GameObject> ref = object;
  Ref<Health> componentRef = health;
  Ref<Component> widened = componentRef;

  Object::Destroy(object);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.Get(), object);
  EXPECT_EQ(componentRef->points, 3);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(widened);
  EXPECT_TRUE(ref == nullptr);
  // Both sides look up to null, so a gone Ref equals one that was never set.
  EXPECT_TRUE(ref == Ref<GameObject>());

  // A new object may reuse the slot; the old handle must not see it.
  GameObject* next = GameObject::Create("next");
  EXPECT_FALSE(ref);
  EXPECT_NE(next->GetInstanceID(), 0);
  EXPECT_EQ(next->GetTypeName(), "GameObject");
  EXPECT_EQ(next->AddComponent<Marker>()->GetTypeName(), "Marker");
}

TEST_F(ObjectTest, DestroyImmediateEndsAtOnceAndDelayedDestroyWaitsScaledSeconds) {
  GameObject* now = GameObject::Create("now");
  Ref<GameObject> nowRef = now;
  Object::DestroyImmediate(now);
  EXPECT_FALSE(nowRef);

  Time::SetTimeScale(0.5f);
  GameObject* later = GameObject::Create("later");
  Ref<GameObject> laterRef = later;
  Object::Destroy(later, 1.0f);  // 1 scaled second = 2 real seconds at this scale
  // The two real seconds take 120 steps of 1/60 second. After 119 steps, 119/120 of a scaled
  // second has passed, so the object is still there; the next step reaches the deadline.
  Step(119);
  EXPECT_TRUE(laterRef);
  Step(1);
  EXPECT_FALSE(laterRef);
}

TEST_F(ObjectTest, DestroyingOneComponentKeepsTheObjectAndTransformsCannotBeDestroyed) {
  GameObject* object = GameObject::Create("host");
  auto* health = object->AddComponent<Health>();
  object->AddComponent<Marker>();
  Ref<Health> ref = health;
  Object::Destroy(health);
  // Refused with a log entry, while the Health queued just before is still freed by Step.
  Object::Destroy(object->transform());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "transform"));
  Step();
  EXPECT_FALSE(ref);
  // The transform counts as a component, so with Marker the total is 2.
  ASSERT_EQ(object->componentCount(), 2);
  EXPECT_NE(object->GetComponent<Marker>(), nullptr);
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeWithNamesOrderFlagsLayersTagsAndFields) {
  GameObject* root = GameObject::Create("Monster");
  root->SetLayer(21);
  root->SetTag("composite");
  root->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  auto* health = root->AddComponent<Health>();
  health->points = 7;
  health->history = {4, 5, 6};
  for (const char* name : {"Body", "LifeBar", "Shadow"}) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    child->SetLayer(20);
  }
  GameObject* bar = root->transform()->GetChild(1)->gameObject();
  // Only the middle child is off, which shows that active flags are copied per object.
  bar->SetActive(false);
  bar->AddComponent<Marker>()->label = "bar";
  // Points down to an object that is cloned after Health itself, so it can be remapped only once
  // the whole tree exists.
  health->target = bar;

  GameObject* copy = Object::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, root);
  EXPECT_EQ(copy->name(), "Monster");
  EXPECT_EQ(copy->layer(), 21);
  EXPECT_EQ(copy->tag(), "composite");
  EXPECT_TRUE(copy->transform()->position() == Vector3(1.0f, 2.0f, 3.0f));
  ASSERT_EQ(copy->transform()->childCount(), 3);
  std::vector<std::string> names;
  for (Transform* child : copy->transform()->children()) names.push_back(child->name());
  EXPECT_THAT(names, ::testing::ElementsAre("Body", "LifeBar", "Shadow"));
  GameObject* copiedBar = copy->transform()->GetChild(1)->gameObject();
  EXPECT_FALSE(copiedBar->activeSelf());
  EXPECT_TRUE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(copiedBar->layer(), 20);
  EXPECT_EQ(copiedBar->GetComponent<Marker>()->label, "bar");
  auto* copiedHealth = copy->GetComponent<Health>();
  EXPECT_EQ(copiedHealth->points, 7);
  EXPECT_EQ(copiedHealth->history, (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(copiedHealth->awokeWithChild);
  EXPECT_EQ(copiedHealth->target.Get(), copiedBar);  // remapped into the copy
  EXPECT_NE(copiedHealth->GetInstanceID(), health->GetInstanceID());

  // Instantiating a component returns the copy's component; under a parent the local pose stays.
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  Health* second = Object::Instantiate(health, holder->transform());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->transform()->parent(), holder->transform());
  // The template's local position (1, 2, 3) is kept under a holder at (10, 0, 0), which gives (11,
  // 2, 3) in the world.
  EXPECT_TRUE(second->transform()->position() == Vector3(11.0f, 2.0f, 3.0f));
}

TEST_F(ObjectTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  GameObject::Create("a")->AddComponent<Marker>();
  GameObject* off = GameObject::Create("b");
  off->AddComponent<Marker>();
  off->SetActive(false);
  // Only the Marker on a counts here, because b is switched off; passing true brings in b as well.
  EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(Object::FindObjectOfType<Health>(), nullptr);
}

}  // namespace
}  // namespace engine
