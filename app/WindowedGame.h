// WindowedGame: the whole game in a window, as a player plays it: the launch scene first, then
// wherever its scenes lead (home, the choose-game page, the runs with their revive dialog and
// result pages, back home or into a new run), steered by the window's mouse, touches and keys,
// until the window closes or the game quits.
//
// The services, the components and the game server are the caller's to boot first, as the main
// job does; the window (engine/window/GameWindow.h) is the caller's too. Each frame reads the
// window's events, steps the loop by one 1/60 s frame and shows what it drew.
//
// Example:
//   auto window = engine::window::GameWindow::Open();
//   if (window && WindowedGame::StartAtTheLaunchScene()) {
//     while (WindowedGame::PlayFrame(*window)) {}
//   }
#pragma once

namespace engine::window {
class GameWindow;
}

class WindowedGame {
 public:
  // kLaunchScene: the scene a start of the game opens on.
  static constexpr const char* kLaunchScene = "SC_Load";
  // kDeveloperKeys: whether a run takes the fever, screenshot and revive keys: only in a developer
  // build (the developer tools built in), never in the game a player gets.
#ifdef ZORV_DEVELOPER_TOOLS
  static constexpr bool kDeveloperKeys = true;
#else
  static constexpr bool kDeveloperKeys = false;
#endif

  // StartAtTheLaunchScene: the launch scene loaded from its scene file; false (logged) when it
  // does not load.
  static bool StartAtTheLaunchScene();
  // PlayFrame: one frame of the game in `window`; false once the window was closed or the game
  // asked to quit (the frame is then not stepped).
  static bool PlayFrame(engine::window::GameWindow& window);
};
