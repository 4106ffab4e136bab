#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

class Part : public ComponentOf<Part> {
 public:
  int id = 0;
};
class Special : public ComponentOf<Special, Part> {};

class GameObjectTest : public EngineTest {
 protected:
  GameObject* Make(const char* name, GameObject* parent = nullptr, int id = 0) {
    GameObject* object = GameObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    if (id != 0) object->AddComponent<Part>()->id = id;
    return object;
  }
};

TEST_F(GameObjectTest, ComponentLookupsWalkTheTreeInOrderAndHonourInactive) {
  GameObject* root = Make("root", nullptr, 1);
  GameObject* a = Make("a", root, 2);
  GameObject* hidden = Make("hidden", root, 3);
  Make("deep", hidden, 4);
  hidden->SetActive(false);
  a->AddComponent<Special>()->id = 5;

  std::vector<int> ids;
  for (Part* part : root->GetComponentsInChildren<Part>()) ids.push_back(part->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5}));
  ids.clear();
  for (Part* part : root->GetComponentsInChildren<Part>(true)) ids.push_back(part->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 3, 4}));
  // Into a kept list: emptied first, then the same walk.
  std::vector<Part*> kept{root->GetComponent<Part>()};
  a->GetComponentsInChildren(kept);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->id, 2);
  EXPECT_EQ(kept[1]->id, 5);
  hidden->GetComponentsInChildren(kept);
  EXPECT_TRUE(kept.empty());
  hidden->GetComponentsInChildren(kept, true);
  EXPECT_EQ(kept.size(), 2u);

  EXPECT_EQ(hidden->GetComponentInChildren<Part>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Part>(true)->id, 3);
  EXPECT_EQ(a->GetComponentInChildren<Special>()->id, 5);
  EXPECT_EQ(a->GetComponents<Part>().size(), 2u);
  GameObject* deep = hidden->transform()->Find("deep")->gameObject();
  EXPECT_EQ(deep->GetComponentInParent<Special>(), nullptr);
  EXPECT_EQ(deep->GetComponentInParent<Part>(true)->id, 4);
  EXPECT_EQ(a->GetComponentInParent<Part>()->id, 2);
  EXPECT_EQ(a->GetComponentsInParent<Part>().size(), 3u);
  EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
}

TEST_F(GameObjectTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
  GameObject* root = Make("Root_Monster");
  GameObject* body = Make("Body", root);
  GameObject* off = Make("Off", root);
  off->SetActive(false);
  body->SetTag("PathAware");
  Make("Second")->SetTag("PathAware");

  EXPECT_EQ(GameObject::Find("Body"), body);
  EXPECT_EQ(GameObject::Find("Root_Monster/Body"), body);
  EXPECT_EQ(GameObject::Find("Body/Root_Monster"), nullptr);
  EXPECT_EQ(GameObject::Find("Off"), nullptr);
  EXPECT_EQ(GameObject::Find("Root_Monster/Off"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("PathAware"), body);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("PathAware").size(), 2u);
  EXPECT_TRUE(body->CompareTag("PathAware"));
  EXPECT_EQ(GameObject::FindWithTag("RelivePoint"), nullptr);
}

TEST_F(GameObjectTest, LayersOutsideTheRangeAreRefused) {
  GameObject* object = Make("o");
  object->SetLayer(23);
  object->SetLayer(32);
  object->SetLayer(-1);
  EXPECT_EQ(object->layer(), 23);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(GameObjectTest, NewObjectsJoinTheActiveSceneAndChildrenFollowTheirParentsScene) {
  GameObject* keeper = Make("keeper");
  Object::DontDestroyOnLoad(keeper);
  GameObject* child = Make("child");
  EXPECT_EQ(child->scene(), SceneManager::GetActiveScene());
  child->transform()->SetParent(keeper->transform());
  EXPECT_EQ(child->scene(), keeper->scene());
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

}  // namespace
}  // namespace engine
