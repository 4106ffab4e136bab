#include "engine/scene/World.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "engine/time/Time.h"

namespace engine {
namespace detail {
namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kFirstSceneName = "Untitled";

int AddSceneTo(WorldState& state, std::string name) {
  const int handle = state.nextSceneHandle++;
  state.scenes.push_back({handle, std::move(name)});
  return handle;
}

void StartScenes(WorldState& state) {
  state.persistentScene = AddSceneTo(state, kPersistentSceneName);
  state.activeScene = AddSceneTo(state, kFirstSceneName);
}

std::vector<std::function<void()>>& ResetListeners() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}

// Scratch: lists a destroy works in, kept from one destroy to the next so that taking a tree
// apart allocates nothing once they have grown. A destroy nests (an OnDestroy may destroy more),
// so each nesting level leases a list of its own; a deque keeps the outer levels' lists in place
// while an inner level adds one.
template <class T>
class Scratch {
 public:
  class Lease {
   public:
    explicit Lease(Scratch& scratch) : scratch_(scratch) {
      if (scratch_.lists_.size() <= scratch_.depth_) scratch_.lists_.emplace_back();
      list_ = &scratch_.lists_[scratch_.depth_++];
    }
    ~Lease() {
      list_->clear();
      --scratch_.depth_;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() { return *list_; }

   private:
    Scratch& scratch_;
    std::vector<T>* list_ = nullptr;
  };

 private:
  std::deque<std::vector<T>> lists_;
  std::size_t depth_ = 0;
};

Scratch<Ref<GameObject>>& TreeScratch() {
  static Scratch<Ref<GameObject>> scratch;
  return scratch;
}

Scratch<Ref<Behaviour>>& BehaviourScratch() {
  static Scratch<Ref<Behaviour>> scratch;
  return scratch;
}

Scratch<Transform*>& ChildScratch() {
  static Scratch<Transform*> scratch;
  return scratch;
}

void BehavioursOf(GameObject* object, std::vector<Ref<Behaviour>>& found) {
  found.clear();
  for (int i = 0; i < object->componentCount(); ++i) {
    if (auto* behaviour = ComponentAs<Behaviour>(object->GetComponentAtIndex(i))) found.emplace_back(behaviour);
  }
}

void CollectTree(GameObject* object, std::vector<Ref<GameObject>>& tree) {
  object->dying = true;
  tree.emplace_back(object);
  for (Transform* child : object->transform()->children()) CollectTree(child->gameObject(), tree);
}

void FreeTree(GameObject* object) {
  auto& state = State();
  {
    // A copy: freeing a child takes it out of this list.
    Scratch<Transform*>::Lease children(ChildScratch());
    (*children).assign(object->transform()->children().begin(), object->transform()->children().end());
    for (Transform* child : *children) FreeTree(child->gameObject());
  }
  for (int i = 0; i < object->componentCount(); ++i) {
    if (auto* behaviour = ComponentAs<Behaviour>(object->GetComponentAtIndex(i))) {
      StopRoutinesOf(behaviour);
      if (behaviour->listIndex >= 0) {
        state.behaviours[static_cast<std::size_t>(behaviour->listIndex)] = nullptr;
        behaviour->listIndex = -1;
        state.behavioursHaveGaps = true;
      }
    }
  }
  state.objects[static_cast<std::size_t>(object->worldIndex)].reset();
  state.objectsHaveGaps = true;
}

void DestroyTree(GameObject* root) {
  if (root->dying) return;  // already on its way out further up the stack
  Scratch<Ref<GameObject>>::Lease tree(TreeScratch());
  Scratch<Ref<Behaviour>>::Lease behaviours(BehaviourScratch());
  CollectTree(root, *tree);
  // All of the tree is switched off before any of it hears OnDestroy, parents first.
  for (const Ref<GameObject>& handle : *tree) {
    if (GameObject* object = handle.Get()) {
      BehavioursOf(object, *behaviours);
      for (const Ref<Behaviour>& behaviour : *behaviours) {
        if (Behaviour* alive = behaviour.Get()) alive->DeliverDisable();
      }
    }
  }
  for (const Ref<GameObject>& handle : *tree) {
    if (GameObject* object = handle.Get()) {
      BehavioursOf(object, *behaviours);
      for (const Ref<Behaviour>& behaviour : *behaviours) {
        if (Behaviour* alive = behaviour.Get()) {
          alive->DeliverDestroy();
          if (Behaviour* still = behaviour.Get()) StopRoutinesOf(still);
        }
      }
    }
  }
  Ref<GameObject> rootHandle(root);
  if (GameObject* alive = rootHandle.Get()) {
    if (Transform* parent = alive->transform()->parent()) parent->RemoveChild(alive->transform());
    FreeTree(alive);
  }
}

}  // namespace

WorldState& State() {
  // Never destroyed: objects freed during static destruction still reach it safely.
  static WorldState* state = [] {
    auto* fresh = new WorldState;
    StartScenes(*fresh);
    return fresh;
  }();
  return *state;
}

int AddScene(std::string name) { return AddSceneTo(State(), std::move(name)); }

void RemoveScene(int handle) {
  auto& scenes = State().scenes;
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](const SceneRecord& s) { return s.handle == handle; }),
               scenes.end());
}

const SceneRecord* FindScene(int handle) {
  for (const SceneRecord& scene : State().scenes) {
    if (scene.handle == handle) return &scene;
  }
  return nullptr;
}

void DestroyNow(Object* object) {
  if (object == nullptr) return;
  if (auto* game = dynamic_cast<GameObject*>(object)) {
    DestroyTree(game);
    return;
  }
  auto* component = dynamic_cast<Component*>(object);
  if (component == nullptr || component->gameObject() == nullptr) return;
  GameObject* owner = component->gameObject();
  if (owner->dying) return;  // goes with its object
  Ref<Component> handle(component);
  if (auto* behaviour = ComponentAs<Behaviour>(component)) {
    behaviour->DeliverDestroy();
    if (!handle) return;
    StopRoutinesOf(behaviour);
  }
  if (handle) owner->RemoveComponent(component);
}

namespace {
// AttachedLater: the heap's order, the earliest attached on top.
bool AttachedLater(const DueStart& a, const DueStart& b) { return a.attached > b.attached; }
}  // namespace

void NoteStartDue(Behaviour* behaviour) {
  auto& due = State().dueStarts;
  due.push_back({behaviour->attachOrder, Ref<Behaviour>(behaviour)});
  std::push_heap(due.begin(), due.end(), AttachedLater);
}

void RunStarts() {
  auto& state = State();
  if (state.dueStarts.empty()) return;
  // One pass in attach order. A Start may attach behaviours or wake others: those attached after
  // the one starting start in this same pass, those before it in the next.
  // The held list gets its room with the due list's, at the scene loads that make it grow.
  if (state.startsDueAgain.capacity() < state.dueStarts.capacity()) state.startsDueAgain.reserve(state.dueStarts.capacity());
  std::uint64_t passed = 0;
  while (!state.dueStarts.empty()) {
    std::pop_heap(state.dueStarts.begin(), state.dueStarts.end(), AttachedLater);
    DueStart next = std::move(state.dueStarts.back());
    state.dueStarts.pop_back();
    Behaviour* behaviour = next.behaviour.Get();
    // A destroyed, started or since put-away one is dropped: waking again notes it again.
    if (behaviour == nullptr || behaviour->started() || !behaviour->isActiveAndEnabled()) continue;
    if (next.attached <= passed) {
      state.startsDueAgain.push_back(std::move(next));
      continue;
    }
    passed = next.attached;
    behaviour->DeliverStart();
  }
  state.dueStarts.swap(state.startsDueAgain);
  std::make_heap(state.dueStarts.begin(), state.dueStarts.end(), AttachedLater);
}

void RunDestroys() {
  auto& state = State();
  if (!state.delayedDestroys.empty()) {
    const double now = Time::timeAsDouble();
    static Scratch<DelayedDestroy> scratch;
    Scratch<DelayedDestroy>::Lease due(scratch);
    std::erase_if(state.delayedDestroys, [&](const DelayedDestroy& entry) {
      if (entry.due > now + 1e-9) return false;
      (*due).push_back(entry);
      return true;
    });
    for (const DelayedDestroy& entry : *due) Object::Destroy(entry.target.Get());
  }
  // Index loop: an OnDestroy may destroy more, which goes in this same pass.
  for (std::size_t i = 0; i < state.destroyQueue.size(); ++i) {
    const Ref<Object> target = state.destroyQueue[i];
    if (Object* object = target.Get()) DestroyNow(object);
  }
  state.destroyQueue.clear();
  CompactLists();
}

namespace {
// AddFrameCallbackPlaces: `place` joins the end of the lists of the callbacks it defines.
void AddFrameCallbackPlaces(WorldState& state, std::uint8_t callbacks, std::size_t place) {
  for (std::size_t k = 0; k < kFrameCallbackBits.size(); ++k) {
    if ((callbacks & kFrameCallbackBits[k]) != 0) state.frameCallbackPlaces[k].push_back(static_cast<std::uint32_t>(place));
  }
}
}  // namespace

void AddBehaviour(Behaviour* behaviour) {
  auto& state = State();
  const std::size_t place = state.behaviours.size();
  behaviour->listIndex = static_cast<std::int32_t>(place);
  state.behaviours.push_back(behaviour);
  state.behaviourCallbacks.push_back(behaviour->definedCallbacks());
  AddFrameCallbackPlaces(state, state.behaviourCallbacks.back(), place);
  behaviour->attachOrder = ++state.behavioursAttached;
}

void CompactLists() {
  auto& state = State();
  if (state.objectsHaveGaps) {
    std::erase(state.objects, nullptr);
    for (std::size_t i = 0; i < state.objects.size(); ++i) state.objects[i]->worldIndex = static_cast<int>(i);
    state.objectsHaveGaps = false;
  }
  if (state.behavioursHaveGaps) {
    for (auto& places : state.frameCallbackPlaces) places.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.behaviours.size(); ++i) {
      if (state.behaviours[i] == nullptr) continue;
      const std::uint8_t callbacks = state.behaviourCallbacks[i];
      state.behaviours[kept] = state.behaviours[i];
      state.behaviourCallbacks[kept] = callbacks;
      state.behaviours[kept]->listIndex = static_cast<std::int32_t>(kept);
      AddFrameCallbackPlaces(state, callbacks, kept);
      ++kept;
    }
    state.behaviours.resize(kept);
    state.behaviourCallbacks.resize(kept);
    state.behavioursHaveGaps = false;
  }
}

void DestroySceneObjects(int sceneHandle) {
  // An OnDestroy may make new objects in the scene being emptied: they go too, for a few
  // rounds; whatever an endless chain keeps making after that is left to the next load.
  for (int round = 0; round < 4; ++round) {
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : State().objects) {
      if (object != nullptr && object->scene().handle() == sceneHandle && object->transform()->parent() == nullptr) {
        roots.emplace_back(object.get());
      }
    }
    if (roots.empty()) return;
    for (const Ref<GameObject>& root : roots) {
      if (GameObject* object = root.Get()) DestroyTree(object);
    }
  }
}

}  // namespace detail

void World::Reset() {
  auto& state = detail::State();
  // End every object as at quit; objects still left after that are freed without callbacks.
  for (const detail::SceneRecord& scene : std::vector<detail::SceneRecord>(state.scenes)) {
    detail::DestroySceneObjects(scene.handle);
  }
  detail::ResetRoutines();
  state.behaviours.clear();
  state.behaviourCallbacks.clear();
  for (auto& places : state.frameCallbackPlaces) places.clear();
  state.objects.clear();
  detail::ResetTime();
  detail::ResetLoop();
  detail::ResetSceneManager();
  state.objectsHaveGaps = false;
  state.behavioursHaveGaps = false;
  state.dueStarts.clear();
  state.startsDueAgain.clear();
  state.destroyQueue.clear();
  state.delayedDestroys.clear();
  state.scenes.clear();
  state.nextSceneHandle = 1;
  state.nextInstanceId = 1;
  state.inFrame = false;
  detail::StartScenes(state);
  ++detail::Generation();
  for (const auto& listener : detail::ResetListeners()) listener();
}

void World::AddResetListener(std::function<void()> listener) {
  detail::ResetListeners().push_back(std::move(listener));
}

std::uint64_t World::generation() { return detail::Generation(); }

}  // namespace engine
