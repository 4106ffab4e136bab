/*
 * Exercises `GameObject` on small hand-built trees: component lookups down and up the hierarchy,
 * global finds by name, path, tag and type, layer limits, and the scene an object belongs to.
 * Objects come from `Make` or from `Instantiate`, and a `Part` carries a numeric id, so an
 * expected walk can be written as a list of ids. The component classes at the top differ in how
 * they are declared, and type lookups over them are compared with `dynamic_cast`.
 */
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
// The other shapes a component class takes: derived without an identity of its own, made
// through ComponentOf over such a class, with an interface beside its base, and a plain
// component with no life cycle.
class DerivedPart : public Special {};
class GrandPart : public ComponentOf<GrandPart, DerivedPart> {};
// Not a `Component` itself, so a lookup for it must cross from the component to another base of
// the same object.
class HitInterface {
 public:
  virtual ~HitInterface() = default;
};
class HitTarget : public ComponentOf<HitTarget>, public HitInterface {};
class PartData : public ComponentOf<PartData, Component> {};

class GameObjectTest : public EngineTest {
 protected:
  // An `id` of 0 means no `Part` is added, so an object made without an id has only its
  // `Transform`. The object is created as a root and then moved under `parent`.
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
  // A `Special` is also a `Part`, so `a` now answers `Part` lookups twice, with 2 and then 5 in
  // the order they were added.
  a->AddComponent<Special>()->id = 5;

  std::vector<int> ids;
  for (Part* part : root->GetComponentsInChildren<Part>()) ids.push_back(part->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5}));
  ids.clear();
  for (Part* part : root->GetComponentsInChildren<Part>(true)) ids.push_back(part->id);
  // The walk finishes `a` before it reaches `hidden`, hence 5 before 3. Without the flag it stops
  // at `hidden` and never reaches `deep`, although the flag of `deep` itself is still on.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 3, 4}));
  // Into a kept list: emptied first, then the same walk.
  std::vector<Part*> kept{root->GetComponent<Part>()};
  // `kept` starts with the part of `root`; were it not emptied, the size would be 3.
  a->GetComponentsInChildren(kept);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->id, 2);
  EXPECT_EQ(kept[1]->id, 5);
  hidden->GetComponentsInChildren(kept);
  EXPECT_TRUE(kept.empty());
  hidden->GetComponentsInChildren(kept, true);
  EXPECT_EQ(kept.size(), 2u);

  // The starting object gets no exemption: an inactive one ends the walk before its own components
  // are looked at.
  EXPECT_EQ(hidden->GetComponentInChildren<Part>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Part>(true)->id, 3);
  EXPECT_EQ(a->GetComponentInChildren<Special>()->id, 5);
  EXPECT_EQ(a->GetComponents<Part>().size(), 2u);
  // Reached through the transform because `GameObject::Find` skips inactive objects.
  GameObject* deep = hidden->transform()->Find("deep")->gameObject();
  // `deep` and `hidden` are skipped as inactive but the climb goes on to `root`, which holds only
  // a plain `Part`. The `Special` on `a` is in a sibling branch, so it is not seen.
  EXPECT_EQ(deep->GetComponentInParent<Special>(), nullptr);
  EXPECT_EQ(deep->GetComponentInParent<Part>(true)->id, 4);
  EXPECT_EQ(a->GetComponentInParent<Part>()->id, 2);
  // Two from `a` (2 and 5) and one from `root` (1).
  EXPECT_EQ(a->GetComponentsInParent<Part>().size(), 3u);
  EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
}

// A look-up by type answers what dynamic_cast would, for every shape of class on either side.
TEST_F(GameObjectTest, LookupsByTypeAgreeWithDynamicCast) {
  GameObject* object = Make("object");
  // Braced initialisers run left to right, so `all` lists the components in the order they were
  // attached, transform first. The `first` computed below relies on that order.
  std::vector<Component*> all{object->transform(),         object->AddComponent<Part>(),   object->AddComponent<Special>(),
                              object->AddComponent<DerivedPart>(), object->AddComponent<GrandPart>(),  object->AddComponent<HitTarget>(),
                              object->AddComponent<PartData>()};
  // `T` cannot be deduced from the argument, so each call names it through `operator()`.
  auto agree = [&]<class T>(const char* type) {
    for (Component* component : all) {
      EXPECT_EQ(ComponentAs<T>(component), dynamic_cast<T*>(component)) << type << " from component " << component;
    }
    T* first = nullptr;
    for (Component* component : all) {
      if (first == nullptr) first = dynamic_cast<T*>(component);
    }
    EXPECT_EQ(object->GetComponent<T>(), first) << type;
  };
  agree.operator()<Component>("Component");
  agree.operator()<Transform>("Transform");
  agree.operator()<Behaviour>("Behaviour");
  agree.operator()<Part>("Part");
  agree.operator()<Special>("Special");
  agree.operator()<DerivedPart>("DerivedPart");
  agree.operator()<GrandPart>("GrandPart");
  agree.operator()<HitTarget>("HitTarget");
  agree.operator()<HitInterface>("HitInterface");
  agree.operator()<PartData>("PartData");
  EXPECT_EQ(ComponentAs<Part>(nullptr), nullptr);
  // The `Special`, the `DerivedPart` and the `GrandPart`; the plain `Part` is not one.
  EXPECT_EQ(object->GetComponents<Special>().size(), 3u);

  // A copy is looked up the same way, and so is a component not yet attached to anything.
  GameObject* copy = Object::Instantiate(object);
  EXPECT_NE(copy->GetComponent<GrandPart>(), nullptr);
  EXPECT_EQ(copy->GetComponents<Part>().size(), 4u);
  const std::unique_ptr<Component> loose = GrandPart().CloneComponent();
  EXPECT_EQ(ComponentAs<Special>(loose.get()), loose.get());
  EXPECT_EQ(ComponentAs<PartData>(loose.get()), nullptr);
}

// Look-ups see components added and removed since the last one.
TEST_F(GameObjectTest, LookupsFollowComponentsAddedAndRemoved) {
  GameObject* object = Make("object");
  EXPECT_EQ(object->GetComponent<Special>(), nullptr);
  Special* special = object->AddComponent<Special>();
  EXPECT_EQ(object->GetComponent<Part>(), special);
  Part* part = object->AddComponent<Part>();
  // Takes effect at once, so the next lookups must already pass over `special` and reach `part`.
  Object::DestroyImmediate(special);
  EXPECT_EQ(object->GetComponent<Part>(), part);
  EXPECT_EQ(object->GetComponent<Special>(), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<Part>(), part);
  // For a class with its own identity the global find returns early when its attached count is 0,
  // so this also needs the count to drop on removal.
  EXPECT_EQ(Object::FindObjectOfType<Special>(), nullptr);
  Object::Destroy(part);
  // `Destroy`, unlike `DestroyImmediate` above, is given a step before the result is checked.
  Step();
  EXPECT_EQ(Object::FindObjectOfType<Part>(), nullptr);
  // A class without an identity of its own is found as its base; its copy (made as that base)
  // is found once it is the only one left.
  DerivedPart* plain = Make("other")->AddComponent<DerivedPart>();
  // `DerivedPart` has no identity of its own, so attaching one has to count for `Special`, or the
  // early return would hide it.
  EXPECT_EQ(Object::FindObjectOfType<Special>(), plain);
  GameObject* copy = Object::Instantiate(plain->gameObject());
  Object::DestroyImmediate(plain->gameObject());
  ASSERT_NE(copy->GetComponent<Special>(), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<Part>(), copy->GetComponent<Special>());
  EXPECT_EQ(Object::FindObjectsOfType<Special>().size(), 1u);
}

TEST_F(GameObjectTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
  GameObject* root = Make("Root_Monster");
  GameObject* body = Make("Body", root);
  GameObject* off = Make("Off", root);
  off->SetActive(false);
  body->SetTag("PathAware");
  // Created after `body`, so the single-result tag find below still returns `body`, while the list
  // form returns both.
  Make("Second")->SetTag("PathAware");

  EXPECT_EQ(GameObject::Find("Body"), body);
  EXPECT_EQ(GameObject::Find("Root_Monster/Body"), body);
  // A path starts at a root, and `Body` has a parent.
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
  // One error for each refused value, 32 and -1; the layer stays at 23.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(GameObjectTest, NewObjectsJoinTheActiveSceneAndChildrenFollowTheirParentsScene) {
  GameObject* keeper = Make("keeper");
  Object::DontDestroyOnLoad(keeper);
  GameObject* child = Make("child");
  EXPECT_EQ(child->scene(), SceneManager::GetActiveScene());
  // `child` was made as a root of the active scene; gaining a parent moves it to the scene of
  // `keeper`.
  child->transform()->SetParent(keeper->transform());
  EXPECT_EQ(child->scene(), keeper->scene());
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  // Both objects have left: `keeper` was moved out and `child` followed its parent.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

}  // namespace
}  // namespace engine
