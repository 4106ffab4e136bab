#include "engine/scene/GameObject.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WorldState.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  transform->transform_ = transform_;
  transform->class_ = &Transform::kComponentClass;
  ++Transform::kComponentClass.attached;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  auto& state = detail::State();
  auto* object = new GameObject(std::move(name));
  object->worldIndex = static_cast<int>(state.objects.size());
  state.objects.emplace_back(object);
  object->sceneHandle_ = state.activeScene;
  object->activeInHierarchy_ = true;
  return object;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::CollectActivation(std::vector<GameObject*>& changed) {
  const Transform* parent = transform_->parent();
  const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;  // the subtree below already agrees with this object
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (Transform* child : transform_->children()) child->gameObject()->CollectActivation(changed);
}

namespace {

// Scratch lists of one activation change. Changes nest (an OnEnable may switch another object),
// so each nesting depth keeps its own lists; pooled objects switching on and off every frame
// then allocate nothing once the lists have grown. The first depths are made with room for a
// page's tree at once, since a page first shown mid-run (the result page) would grow them there.
struct ActivationScratch {
  static constexpr std::size_t kObjectsReserved = 512;
  static constexpr std::size_t kBehavioursReserved = 64;
  ActivationScratch() {
    changed.reserve(kObjectsReserved);
    objects.reserve(kObjectsReserved);
    behaviours.reserve(kBehavioursReserved);
  }
  std::vector<GameObject*> changed;
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Behaviour>> behaviours;
};

class ActivationScope {
 public:
  ActivationScope() {
    if (Stack().size() <= Depth()) Stack().push_back(std::make_unique<ActivationScratch>());
    scratch_ = Stack()[Depth()].get();
    ++Depth();
  }
  ~ActivationScope() {
    scratch_->changed.clear();
    scratch_->objects.clear();
    scratch_->behaviours.clear();
    --Depth();
  }
  ActivationScope(const ActivationScope&) = delete;
  ActivationScope& operator=(const ActivationScope&) = delete;
  ActivationScratch& scratch() { return *scratch_; }

  static void Reserve(std::size_t objects, std::size_t behaviours) {
    // An OnEnable that switches another object nests; a few depths cover the pages' own.
    constexpr std::size_t kDepths = 4;
    while (Stack().size() < kDepths) Stack().push_back(std::make_unique<ActivationScratch>());
    for (std::size_t depth = 0; depth < kDepths; ++depth) {
      ActivationScratch& scratch = *Stack()[depth];
      scratch.changed.reserve(objects);
      scratch.objects.reserve(objects);
      scratch.behaviours.reserve(behaviours);
    }
  }

 private:
  static std::vector<std::unique_ptr<ActivationScratch>>& Stack() {
    static constexpr std::size_t kDepthsMade = 8;
    static std::vector<std::unique_ptr<ActivationScratch>> stack = [] {
      std::vector<std::unique_ptr<ActivationScratch>> made;
      for (std::size_t i = 0; i < kDepthsMade; ++i) made.push_back(std::make_unique<ActivationScratch>());
      return made;
    }();
    return stack;
  }
  static std::size_t& Depth() {
    static std::size_t depth = 0;
    return depth;
  }
  ActivationScratch* scratch_;
};

}  // namespace

void GameObject::RefreshActive() {
  ActivationScope scope;
  ActivationScratch& scratch = scope.scratch();
  CollectActivation(scratch.changed);
  if (scratch.changed.empty()) return;
  // Callbacks may switch, move or destroy objects of this tree, so every step re-reads the
  // current state through handles instead of trusting the list taken above.
  scratch.objects.assign(scratch.changed.begin(), scratch.changed.end());
  std::vector<Ref<Behaviour>>& behaviours = scratch.behaviours;
  for (const Ref<GameObject>& handle : scratch.objects) {
    GameObject* object = handle.Get();
    if (object == nullptr) continue;
    behaviours.clear();
    for (const auto& component : object->components_) {
      if (auto* behaviour = ComponentAs<Behaviour>(component.get())) behaviours.emplace_back(behaviour);
    }
    for (const Ref<Behaviour>& behaviourHandle : behaviours) {
      Behaviour* behaviour = behaviourHandle.Get();
      if (behaviour == nullptr || handle.Get() == nullptr || behaviour->gameObject() != object) continue;
      if (object->activeInHierarchy_) {
        behaviour->DeliverAwakeAndEnable();
      } else {
        behaviour->DeliverDisable();
      }
    }
  }
}

void GameObject::ReserveActivation(const GameObject& root) {
  std::size_t objects = 0;
  // The characters a page shows (a model view, the result page's heroine) carry more behaviours
  // than a page's widgets do.
  std::size_t behaviours = 32;
  root.VisitTree(true, [&objects, &behaviours](const GameObject* object) {
    ++objects;
    behaviours = std::max(behaviours, object->components_.size());
    return true;
  });
  ActivationScope::Reserve(objects, behaviours);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("SetLayer: layer " + std::to_string(layer) + " is outside 0..31; '" + name() + "' keeps layer " +
                   std::to_string(layer_),
               this);
    return;
  }
  layer_ = layer;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* added = component.get();
  added->gameObject_ = this;
  added->transform_ = transform_;
  added->class_ = added->componentClass();
  for (const ComponentClass* type = added->class_; type != nullptr; type = type->base) ++type->attached;
  components_.push_back(std::move(component));
  // The class's message table is built as its first component joins an object, not by the
  // first message it receives, which may come in the middle of a run.
  (void)added->messageTable();
  if (auto* behaviour = ComponentAs<Behaviour>(added)) {
    detail::AddBehaviour(behaviour);
    if (activeInHierarchy_) behaviour->DeliverAwakeAndEnable();
  }
}

void GameObject::RemoveComponent(Component* component) {
  if (auto* behaviour = ComponentAs<Behaviour>(component)) {
    auto& state = detail::State();
    if (behaviour->listIndex >= 0) {
      state.behaviours[static_cast<std::size_t>(behaviour->listIndex)] = nullptr;
      state.behavioursHaveGaps = true;
      behaviour->listIndex = -1;
    }
  }
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == component) {
      components_.erase(it);
      return;
    }
  }
}

Component* GameObject::GetComponentAtIndex(int index) const {
  if (index < 0 || index >= componentCount()) return nullptr;
  return components_[static_cast<std::size_t>(index)].get();
}

void GameObject::SendMessage(MessageName name, const MessageArg& arg) const {
  if (!activeInHierarchy_) return;
  // Handles, not pointers: a handler may add or destroy components of this object. They go to the
  // end of one scratch list that a handler's own sends add to and cut back, so that a message to
  // an object of many components (the heroine has more than a dozen) allocates nothing.
  static std::vector<Ref<Component>> scratch = [] {
    // Room for sends nested a few deep into objects of many components, so that the deepest
    // first met mid-run does not grow it there.
    std::vector<Ref<Component>> made;
    made.reserve(256);
    return made;
  }();
  struct CutBack {
    std::size_t from;
    ~CutBack() { scratch.resize(from); }
  } const cut{scratch.size()};
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) scratch.emplace_back(components_[i].get());
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = scratch[cut.from + i].Get();
    if (component == nullptr || component->gameObject_ != this) continue;
    const MessageTable* table = component->messageTable();
    if (table == nullptr) continue;
    if (const MessageHandler* handler = table->Find(name)) handler->thunk(*component, arg);
  }
}

void GameObject::BroadcastMessage(MessageName name, const MessageArg& arg) const {
  std::vector<Ref<GameObject>> targets;
  VisitTree(false, [&](const GameObject* object) {
    targets.emplace_back(const_cast<GameObject*>(object));
    return true;
  });
  for (const Ref<GameObject>& target : targets) {
    if (const GameObject* object = target.Get()) object->SendMessage(name, arg);
  }
}

namespace detail {
const std::vector<std::unique_ptr<GameObject>>& AllGameObjects() { return State().objects; }
}  // namespace detail

GameObject* GameObject::Find(std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& object : detail::State().objects) {
    if (object == nullptr || !object->activeInHierarchy_ || object->name() != first) continue;
    if (slash == std::string_view::npos) return object.get();
    if (object->transform_->parent() != nullptr) continue;
    Transform* found = object->transform_->Find(nameOrPath.substr(slash + 1));
    if (found != nullptr && found->gameObject()->activeInHierarchy_) return found->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& object : detail::State().objects) {
    if (object != nullptr && object->activeInHierarchy_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (const auto& object : detail::State().objects) {
    if (object != nullptr && object->activeInHierarchy_ && object->tag_ == tag) found.push_back(object.get());
  }
  return found;
}

void GameObject::SetSceneRecursive(int sceneHandle) {
  sceneHandle_ = sceneHandle;
  for (Transform* child : transform_->children()) child->gameObject()->SetSceneRecursive(sceneHandle);
}

}  // namespace engine
