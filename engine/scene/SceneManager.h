// SceneManager: named scenes, built on load, and loading by name in single mode.
//
// A scene is made by the builder function registered under its name (or, for names without a
// builder, by the scene source, the seam where scene files come in). Loading a scene in single
// mode frees every object of the active scene (OnDisable and OnDestroy run), keeps the objects
// marked with `Object::DontDestroyOnLoad`, makes the new scene active and runs its builder; the
// builder's objects get Awake and OnEnable as they are made and Start in the next frame.
// `LoadScene` called outside a frame loads at once; inside a frame the load happens at the end
// of that frame. `LoadSceneAsync` spreads the load over frames, reporting progress, and calls
// its completion callback when the new scene is active. An unknown name is logged as an error,
// nothing is loaded and the current scene stays.
//
// Example:
//   engine::SceneManager::RegisterScene("SC_Home", [] { BuildHome(); });
//   engine::SceneLoad load = engine::SceneManager::LoadSceneAsync("SC_Home", [] { HideCover(); });
//   co_await engine::WaitUntil([&load] { return load.isDone(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
struct SceneLoadState;
}

// SceneLoad: follows one scene load. A default SceneLoad follows nothing (done, failed).
class SceneLoad {
 public:
  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<detail::SceneLoadState> state) : state_(std::move(state)) {}

  // progress: 0 to 0.9 while loading, 1 once the scene is active.
  float progress() const;
  // isDone: the scene is active, or the load failed.
  bool isDone() const;
  // failed: the name was unknown, so nothing was loaded.
  bool failed() const;

 private:
  std::shared_ptr<detail::SceneLoadState> state_;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // SceneSource: the scenes that have no builder (scene files): whether it has a scene of that
  // name, and how to build it.
  struct SceneSource {
    std::function<bool(std::string_view name)> has;
    std::function<void(std::string_view name)> build;
  };
  using ActiveSceneChanged = std::function<void(Scene previous, Scene next)>;

  static Scene GetActiveScene();
  // RegisterScene: a later registration of the same name replaces the builder.
  static void RegisterScene(std::string name, Builder builder);
  static bool HasScene(std::string_view name);
  static void SetSceneSource(SceneSource source);

  // LoadScene: false (logged) when the name is unknown.
  static bool LoadScene(std::string_view name);
  static SceneLoad LoadSceneAsync(std::string_view name, std::function<void()> onComplete = {});
  // SetAsyncLoadFrames: how many frames an asynchronous load takes before the switch (default 3).
  static void SetAsyncLoadFrames(int frames);

  // AddActiveSceneChangedListener: called after each load with the old and the new scene.
  static void AddActiveSceneChangedListener(ActiveSceneChanged listener);
};

namespace detail {
// RunSceneLoads: the loop's end-of-frame step for pending loads.
void RunSceneLoads();
}  // namespace detail

}  // namespace engine
