// GameWindow: the window with the engine's frames in it: the scene drawer draws each frame
// (cameras, then the interface over them) into the screen, the window shows it and reads the
// player's input.
//
// Open opens the Window (Window.h), makes the scene drawer in its GL context and installs it,
// so every camera the loop renders lands in the window. While the window has no area nothing is
// drawn (the drawer is taken out and put back when it has one again). Open gives nothing, with
// the reason logged, where there is no display, no GL 3.3 core context or the drawer's programs
// do not compile; the game then plays headless. One at a time, main thread only.
//
// Example:
//   auto game = engine::window::GameWindow::Open();
//   if (!game) return PlayHeadless();
//   while (game->BeginFrame()) {                          // events read; false once closed
//     engine::Loop::Step(1.0f / 60.0f);
//     game->EndFrame();                                   // shown, paced to the target rate
//   }
#pragma once

#include <memory>

#include "engine/window/Window.h"

namespace engine::gpu {
class SceneDrawer;
}

namespace engine::window {

class GameWindow {
 public:
  [[nodiscard]] static std::unique_ptr<GameWindow> Open(const WindowSettings& settings = {});
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // BeginFrame: reads the window's events; false once the window was closed.
  bool BeginFrame();
  // EndFrame: shows what the frame drew.
  void EndFrame();

  Window& window() { return *window_; }
  gpu::SceneDrawer& drawer() { return *drawer_; }

 private:
  GameWindow() = default;

  std::unique_ptr<Window> window_;
  std::unique_ptr<gpu::SceneDrawer> drawer_;
};

}  // namespace engine::window
