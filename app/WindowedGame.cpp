#include "app/WindowedGame.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"

#if defined(ZORV_HAS_GPU)
#include "engine/window/GameWindow.h"
#endif

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

bool WindowedGame::StartAtTheLaunchScene() {
  // The scenes a run of the game passes through come from their files; a stage of the main job
  // before may have left a hand-made one registered under the same name only for SC_Game, which
  // the run starter loads by name as well.
  engine::SceneFiles::Use();
  if (!engine::SceneManager::LoadScene(kLaunchScene)) {
    engine::Log::Error(std::string("zorv: the launch scene ") + kLaunchScene + " did not load; nothing to play");
    return false;
  }
  return true;
}

bool WindowedGame::PlayFrame([[maybe_unused]] engine::window::GameWindow& window) {
#if defined(ZORV_HAS_GPU)
  if (!window.BeginFrame() || engine::Loop::quitRequested()) return false;
  engine::Loop::Step(kFrameSeconds);
  window.EndFrame();
  return true;
#else
  (void)kFrameSeconds;
  return false;
#endif
}
