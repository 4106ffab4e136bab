/*
 * Gives scene objects their identity and carries out destroying and cloning. The constructors take
 * an instance id and a slot in the shared handle table, and the destructor makes that slot stale
 * so that older Refs test false. Destroy queues its work in the world state, while
 * DestroyImmediate passes the object on at once. Cloning builds the whole tree under a
 * switched-off root while pairing originals with copies, then sets the pose, remaps references and
 * restores the root's active flag, in that order.
 */
#include "engine/scene/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WorldState.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

GameObject* OwningObject(Object* object) {
  if (auto* game = dynamic_cast<GameObject*>(object)) return game;
  if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
  return nullptr;
}

}  // namespace

Object::Object() { AcquireSlot(); }

Object::Object(std::string name) : name_(std::move(name)) { AcquireSlot(); }

Object::Object(const Object& other) : name_(other.name_) { AcquireSlot(); }

Object::~Object() {
  detail::ObjectSlot& entry = detail::objectSlots[slot_];
  entry.object = nullptr;
  // A Ref made for slot 5 at generation 0 stops matching once the slot is at 1, even after a new
  // object takes slot 5 over.
  ++entry.generation;
  FreeSlots().push_back(slot_);
}

void Object::AcquireSlot() {
  instanceId_ = detail::State().nextInstanceId++;
  auto& free = FreeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(detail::objectSlots.size());
    detail::objectSlots.push_back({});
  }
  // The generation is left alone: the destructor already raised it, and resetting it here could
  // make old Refs match again.
  detail::objectSlots[slot_].object = this;
}

std::string Object::GetTypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The result is allocated with malloc, so it is released with free. If demangling fails, the
  // mangled name is used.
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
  std::free(demangled);
  // Keep the last name of "a::b::Name", but not the colons inside template arguments.
  const std::size_t open = name.find('<');
  // For engine::Box<a::Item> the search runs back from the bracket at 11, finds the colons at 6
  // and leaves Box<a::Item>. Without a bracket, open is npos and the whole name is searched.
  const std::size_t colons = name.rfind("::", open);
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::uint32_t Object::handleGeneration() const { return detail::objectSlots[slot_].generation; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr) return;
  if (dynamic_cast<Transform*>(object) != nullptr) {
    Log::Error("Destroying the transform component is not allowed; destroy its game object instead.", object);
    return;
  }
  auto& state = detail::State();
  if (delaySeconds > 0.0f) {
    // Keeps a Ref, not a pointer, because the object may be freed before the deadline. At time 10
    // a delay of 2 gives the deadline 12 on the scaled clock.
    state.delayedDestroys.push_back({Ref<Object>(object), Time::timeAsDouble() + delaySeconds});
    return;
  }
  if (auto* game = dynamic_cast<GameObject*>(object)) {
    // Destroying the same game object twice in a frame queues it once; components carry no such
    // mark here.
    if (game->destroyMarked()) return;
    game->MarkDestroyed();
  }
  state.destroyQueue.push_back(Ref<Object>(object));
}

void Object::DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  if (dynamic_cast<Transform*>(object) != nullptr) {
    Log::Error("Destroying the transform component is not allowed; destroy its game object instead.", object);
    return;
  }
  detail::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  GameObject* game = OwningObject(object);
  if (game == nullptr) return;
  // The whole tree moves, so passing a child also keeps its parents and siblings.
  GameObject* root = game->transform()->root()->gameObject();
  root->SetSceneRecursive(detail::State().persistentScene);
}

namespace {

GameObject* CloneTree(const GameObject* original, Transform* parent, CloneMap& map,
                      std::vector<Component*>& made, bool isRoot) {
  GameObject* copy = GameObject::Create(original->name());
  if (isRoot) {
    // The root stays off until the whole tree is built, so no callback sees half a copy; a
    // fresh object has no behaviours, so this runs none.
    copy->SetActive(false);
    if (parent != nullptr) copy->transform()->SetParent(parent, false);
  } else {
    copy->transform()->SetParent(parent, false);
    copy->SetActive(original->activeSelf());
  }
  copy->SetLayer(original->layer());
  copy->SetTag(original->tag());
  const Transform* from = original->transform();
  Transform* to = copy->transform();
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
  to->SetLocalScale(from->localScale());
  map.Add(original, copy);
  map.Add(from, to);
  // Component 0 is the transform, which the new object already has and whose local pose was copied
  // above.
  for (int i = 1; i < original->componentCount(); ++i) {
    const Component* component = original->GetComponentAtIndex(i);
    std::unique_ptr<Component> cloned = component->CloneComponent();
    if (cloned == nullptr) {
      Log::Error("Instantiate: a component of '" + original->name() + "' cannot be copied; it is left out.",
                 original);
      continue;
    }
    Component* added = cloned.get();
    copy->AttachComponent(std::move(cloned));
    map.Add(component, added);
    made.push_back(added);
  }
  for (Transform* child : from->children()) {
    CloneTree(child->gameObject(), to, map, made, false);
  }
  return copy;
}

}  // namespace

Object* Object::CloneAndFind(const Object* original, Transform* parent, const Vector3* position,
                             const Quaternion* rotation) {
  const GameObject* source = dynamic_cast<const GameObject*>(original);
  if (source == nullptr) {
    if (auto* component = dynamic_cast<const Component*>(original)) source = component->gameObject();
  }
  if (source == nullptr) {
    Log::Error("Instantiate: the object to copy is null or gone.");
    return nullptr;
  }
  CloneMap map;
  std::vector<Component*> made;
  GameObject* copy = CloneTree(source, parent, map, made, true);
  if (position != nullptr) {
    copy->transform()->SetPositionAndRotation(*position, *rotation);
  } else if (parent == nullptr) {
    // The source may have a parent that the copy lacks, so its world pose is used: local x 1 under
    // an unrotated, unscaled parent at x 10 puts the copy at x 11.
    copy->transform()->SetPositionAndRotation(source->transform()->position(), source->transform()->rotation());
  }
  // Needs the finished map, since a component may refer to an object cloned after it, and must
  // come before SetActive so that callbacks see references into the copy.
  for (Component* component : made) component->RemapReferences(map);
  Object* wanted = map.Find(original);
  // SetActive can run callbacks that destroy the copy; the Ref then yields null instead of a
  // dangling pointer.
  Ref<Object> keep(wanted);
  copy->SetActive(source->activeSelf());
  return keep.Get();
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
  return static_cast<GameObject*>(CloneAndFind(original, parent));
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  return static_cast<GameObject*>(CloneAndFind(original, parent, &position, &rotation));
}

Object* CloneMap::Find(const Object* original) const {
  if (original == nullptr) return nullptr;
  for (const Pair& pair : pairs_) {
    if (pair.original == original) return pair.copy;
  }
  return nullptr;
}

}  // namespace engine
