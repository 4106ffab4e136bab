/*
 * Keeps the registered builders, the scene source, the listeners and a queue of pending loads in
 * one shared state, and switches from the active scene to the next. A known name is switched to at
 * once by LoadScene outside a frame; otherwise its load is queued. RunSceneLoads works on the
 * front of that queue, and a SceneLoad reads its progress from the record it shares with the
 * queue.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "engine/time/Loop.h"

namespace engine {
namespace detail {

struct SceneLoadState {
  std::string name;
  std::function<void()> onComplete;
  int framesLeft = 0;
  int framesTotal = 0;
  float progress = 0.0f;
  bool done = false;
  bool failed = false;
};

namespace {

struct Registered {
  std::string name;
  SceneManager::Builder builder;
};

struct ManagerState {
  std::vector<Registered> scenes;
  SceneManager::SceneSource source;
  std::vector<SceneManager::ActiveSceneChanged> listeners;
  std::deque<std::shared_ptr<SceneLoadState>> pending;
  int asyncFrames = 3;
};

ManagerState& Manager() {
  static ManagerState state;
  return state;
}

const Registered* FindRegistered(std::string_view name) {
  for (const Registered& scene : Manager().scenes) {
    if (scene.name == name) return &scene;
  }
  return nullptr;
}

bool Knows(std::string_view name) {
  const auto& source = Manager().source;
  // A source counts when both of its functions are set, since Switch calls build without checking
  // it.
  return FindRegistered(name) != nullptr || (source.has && source.build && source.has(name));
}

void RefuseUnknown(std::string_view name) {
  Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
}

// Switch: the single-mode load itself, of a name that Knows.
void Switch(SceneLoadState& load) {
  auto& state = State();
  // Looked up at switch time, so a builder replaced while the load was queued is the one that
  // runs.
  const Registered* registered = FindRegistered(load.name);
  const Scene previous(state.activeScene);
  const int oldHandle = state.activeScene;
  // The old scene stays active while its objects are destroyed, so objects created by an OnDestroy
  // land in it and not in the new scene.
  DestroySceneObjects(oldHandle);
  CompactLists();
  RemoveScene(oldHandle);
  state.activeScene = AddScene(load.name);
  for (const auto& object : state.objects) {
    // Made by an OnDestroy that would not stop: kept in the new scene rather than in none.
    if (object != nullptr && object->scene().handle() == oldHandle) object->SetSceneRecursive(state.activeScene);
  }
  // A registered name does not fall back to the source: with an empty builder the new scene starts
  // without objects.
  if (registered != nullptr) {
    SceneManager::Builder builder = registered->builder;  // the builder may register scenes
    if (builder) builder();
  } else {
    const auto build = Manager().source.build;
    build(load.name);
  }
  // Set after the build and before the callbacks, so listeners and onComplete already see a
  // finished load.
  load.progress = 1.0f;
  load.done = true;
  const Scene next(state.activeScene);
  // Copied so that a listener may add another during the loop; the added one is first called at
  // the next load.
  const auto listeners = Manager().listeners;
  for (const auto& listener : listeners) listener(previous, next);
  if (load.onComplete) {
    auto onComplete = std::move(load.onComplete);
    onComplete();
  }
}

}  // namespace

void RunSceneLoads() {
  auto& pending = Manager().pending;
  if (pending.empty()) return;
  std::shared_ptr<SceneLoadState> front = pending.front();
  // Loads behind the front one do not count down yet. With 3 frames, progress reads 0.3, 0.6 and
  // 0.9, and the fourth call switches. The division is sound because framesLeft starts equal to
  // framesTotal.
  if (front->framesLeft > 0) {
    --front->framesLeft;
    front->progress = 0.9f * static_cast<float>(front->framesTotal - front->framesLeft) /
                      static_cast<float>(front->framesTotal);
    return;
  }
  // Popped before the switch, so loads requested by the builder or callbacks join the queue for a
  // later call.
  pending.pop_front();
  Switch(*front);
}

void ResetSceneManager() { Manager() = ManagerState{}; }

}  // namespace detail

float SceneLoad::progress() const { return state_ ? state_->progress : 0.0f; }
bool SceneLoad::isDone() const { return !state_ || state_->done; }
bool SceneLoad::failed() const { return !state_ || state_->failed; }

Scene SceneManager::GetActiveScene() { return Scene(detail::State().activeScene); }

void SceneManager::RegisterScene(std::string name, Builder builder) {
  auto& scenes = detail::Manager().scenes;
  for (auto& scene : scenes) {
    if (scene.name == name) {
      scene.builder = std::move(builder);
      return;
    }
  }
  scenes.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) { return detail::FindRegistered(name) != nullptr; }

void SceneManager::SetSceneSource(SceneSource source) { detail::Manager().source = std::move(source); }

bool SceneManager::LoadScene(std::string_view name) {
  if (!detail::Knows(name)) {
    detail::RefuseUnknown(name);
    return false;
  }
  auto load = std::make_shared<detail::SceneLoadState>();
  load->name = std::string(name);
  if (Loop::inFrame()) {
    // framesLeft is 0, so this load switches as soon as it reaches the front, but it still waits
    // for loads queued earlier.
    detail::Manager().pending.push_back(std::move(load));
  } else {
    detail::Switch(*load);
  }
  return true;
}

SceneLoad SceneManager::LoadSceneAsync(std::string_view name, std::function<void()> onComplete) {
  auto load = std::make_shared<detail::SceneLoadState>();
  load->name = std::string(name);
  if (!detail::Knows(name)) {
    detail::RefuseUnknown(name);
    load->done = true;
    load->failed = true;
    // Returns before onComplete is stored, so a failed load does not call it.
    return SceneLoad(load);
  }
  load->onComplete = std::move(onComplete);
  load->framesTotal = load->framesLeft = detail::Manager().asyncFrames;
  detail::Manager().pending.push_back(load);
  return SceneLoad(load);
}

void SceneManager::SetAsyncLoadFrames(int frames) { detail::Manager().asyncFrames = frames < 0 ? 0 : frames; }

void SceneManager::AddActiveSceneChangedListener(ActiveSceneChanged listener) {
  detail::Manager().listeners.push_back(std::move(listener));
}

}  // namespace engine
