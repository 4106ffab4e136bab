/*
 * Loads the launch scene from its scene file and then advances the game by one fixed step per
 * call, each step falling between the window's BeginFrame and EndFrame.
 */
#include "app/WindowedGame.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"

#if defined(ZORV_HAS_GPU)
#include "engine/window/GameWindow.h"
#endif

bool WindowedGame::StartAtTheLaunchScene() {
  // Every scene the game passes through (launch, home, run) is built from its scene file.
  engine::SceneFiles::Use();
  if (!engine::SceneManager::LoadScene(kLaunchScene)) {
    engine::Log::Error(std::string("zorv: the launch scene ") + kLaunchScene + " did not load; nothing to play");
    return false;
  }
  return true;
}

bool WindowedGame::PlayFrame([[maybe_unused]] engine::window::GameWindow& window) {
#if defined(ZORV_HAS_GPU)
  // The step is fixed, not measured: 60 calls advance the game by one second, however long they
  // take.
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  if (!window.BeginFrame() || engine::Loop::quitRequested()) return false;
  engine::Loop::Step(kFrameSeconds);
  window.EndFrame();
  return true;
#else
  return false;
#endif
}
