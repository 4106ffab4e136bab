// GameObject: a named node of a scene with an active flag, layer, tag, transform and components.
//
// The active scene owns every object made by `Create` or `Instantiate`; children belong to the
// scene of their root. `activeInHierarchy` is the object's own flag and all its parents'; only
// such objects run their life cycle, receive messages and are found by name or tag. Lookups that
// walk a tree go depth first, parents before children, children in order. Global finds look at
// every loaded scene in object creation order.
//
// Example:
//   engine::GameObject* root = engine::GameObject::Create("Root_Monster");
//   auto* mover = root->AddComponent<Mover>();
//   root->SetLayer(21);
//   root->SendMessage("OnResetGame");
//   Mover* again = engine::GameObject::Find("Root_Monster")->GetComponent<Mover>();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  // Create: a new active root object in the active scene, at the origin.
  static GameObject* Create(std::string name = "New Game Object");

  Transform* transform() const { return transform_; }
  Scene scene() const { return Scene(sceneHandle_); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // SetActive: switching on runs Awake (once) and OnEnable of the components that become
  // active, parents first; switching off runs OnDisable.
  void SetActive(bool active);

  int layer() const { return layer_; }
  // SetLayer: 0..31; other values are refused (logged).
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // AddComponent: makes a T from `args`. On an active object its Awake and OnEnable run before
  // this returns; Start runs before its first Update. A second Transform cannot be added.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  // GetComponentInChildren: this object first, then its descendants depth first; objects that
  // are not active in the hierarchy only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  // GetComponentInParent: this object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  void GetComponents(std::vector<T*>& found) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `found`, emptied first (both the list forms): a caller that keeps the list
  // allocates only when it must grow.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAtIndex(int index) const;

  // SendMessage: calls the handler named `name` on each component that has one, in component
  // order. Nothing happens on an object that is not active in the hierarchy. Components added
  // while the message runs do not receive it; components destroyed meanwhile are skipped.
  void SendMessage(MessageName name, const MessageArg& arg = {}) const;
  // BroadcastMessage: SendMessage to this object and every active descendant, depth first.
  void BroadcastMessage(MessageName name, const MessageArg& arg = {}) const;

  // Find: the first active object of that name, or with a "a/b/c" path the object at that path
  // under an active root named "a"; null when there is none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  // Engine-internal: the life-cycle machinery and Instantiate use these.
  void AttachComponent(std::unique_ptr<Component> component);
  void RemoveComponent(Component* component);
  bool destroyMarked() const { return destroyMarked_; }
  void MarkDestroyed() { destroyMarked_ = true; }
  void SetSceneRecursive(int sceneHandle);
  // RefreshActive: recomputes activeInHierarchy for this tree after a parent or flag change and
  // runs the resulting callbacks.
  void RefreshActive();
  // ReserveActivation: room in the lists a switch on or off goes through for the whole of
  // `root`'s tree, shown or hidden, at the first few nesting depths, so a page readied hidden
  // grows none of them when it first switches on or off.
  static void ReserveActivation(const GameObject& root);
  int worldIndex = -1;
  bool dying = false;

  template <class Visit>
  void VisitTree(bool includeInactive, Visit&& visit) const;

 private:
  explicit GameObject(std::string name);
  void CollectActivation(std::vector<GameObject*>& changed);

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyMarked_ = false;
};

// ---- templates -------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its one Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* added = component.get();
  AttachComponent(std::move(component));
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else {
    for (const auto& component : components_) {
      if (T* found = ComponentAs<T>(component.get())) return found;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  GetComponents(found);
  return found;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& found) const {
  found.clear();
  for (const auto& component : components_) {
    if (T* typed = ComponentAs<T>(component.get())) found.push_back(typed);
  }
}

template <class Visit>
void GameObject::VisitTree(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!visit(this)) return;
  for (Transform* child : transform_->children()) {
    child->gameObject()->VisitTree(includeInactive, visit);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitTree(includeInactive, [&](const GameObject* object) {
    if (found == nullptr) found = object->GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  GetComponentsInChildren(found, includeInactive);
  return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
  found.clear();
  VisitTree(includeInactive, [&](const GameObject* object) {
    for (const auto& component : object->components_) {
      if (T* typed = ComponentAs<T>(component.get())) found.push_back(typed);
    }
    return true;
  });
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
    const GameObject* object = at->gameObject();
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
    const GameObject* object = at->gameObject();
    if (!includeInactive && !object->activeInHierarchy()) continue;
    for (T* typed : object->GetComponents<T>()) found.push_back(typed);
  }
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

namespace detail {
// Every live object of every loaded scene, in creation order (null entries are skipped).
const std::vector<std::unique_ptr<GameObject>>& AllGameObjects();
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  if constexpr (detail::HasOwnComponentClass<T>) {
    if (T::kComponentClass.attached == 0) return nullptr;
  }
  for (const auto& object : detail::AllGameObjects()) {
    if (object == nullptr || (!includeInactive && !object->activeInHierarchy())) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  if constexpr (detail::HasOwnComponentClass<T>) {
    if (T::kComponentClass.attached == 0) return found;
  }
  for (const auto& object : detail::AllGameObjects()) {
    if (object == nullptr || (!includeInactive && !object->activeInHierarchy())) continue;
    for (T* typed : object->GetComponents<T>()) found.push_back(typed);
  }
  return found;
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent) {
  return static_cast<T*>(CloneAndFind(original, parent));
}

// SetActiveIfPresent: switches `object` (or the object `part` sits on) on or off; a part its
// template lacks (null) is left alone.
inline void SetActiveIfPresent(GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}
inline void SetActiveIfPresent(Component* part, bool active) {
  if (part != nullptr) part->gameObject()->SetActive(active);
}

}  // namespace engine
