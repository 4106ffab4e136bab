// ScriptedPlayer: plays the game in its window as a person does, for the tests that walk a
// player's way through it: it looks for a widget by its name on the screen, waits until a press
// at its place would reach it (nothing covers it), and presses it there with the window's own
// mouse events; it steers with the window's key events and closes the window with its close
// button. It never calls into a page: every frame is the windowed game's (WindowedGame::PlayFrame),
// and the game sees only what a person's hand would make.
//
// Each wait is counted in game frames (1/60 s each, however slowly the software rasteriser draws
// them), bounded by a time-out. A wait that runs out fails: failure() then names the screen the
// game was stuck on (its scene and the buttons a press would reach) and the screenshot kept of it.
//
// A widget is named by its object's name or the end of its path ("SettlementUI/HideBG"); of
// several shown ones the first found answers.
//
// Example:
//   ScriptedPlayer player(*window, "build/scripted-player");
//   if (!player.Press("Intro") || !player.Press("StartGame")) FAIL() << player.failure();
//   player.Key("left");
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::window {
class GameWindow;
}

class ScriptedPlayer {
 public:
  // kWait: the default time-out of a wait, in game seconds.
  static constexpr float kWait = 60.0f;

  // `shots`: the folder failure screenshots are kept in (made when needed).
  ScriptedPlayer(engine::window::GameWindow& game, std::filesystem::path shots);

  // Play: `frames` frames of the game; false once the window has closed.
  bool Play(int frames);
  // Until: frames until `done` holds; false (failure() set, naming `what`) after `seconds` of
  // game time or once the window has closed.
  bool Until(std::string_view what, const std::function<bool()>& done, float seconds = kWait);
  // WaitFor: frames until the widget `path` is shown where a press reaches it and no loading cover
  // hides the screen; null on time-out.
  engine::GameObject* WaitFor(std::string_view path, float seconds = kWait);
  // Press: WaitFor, the buttons answering presses (not frozen), then the left mouse button pressed
  // and released at the widget's place.
  bool Press(std::string_view path, float seconds = kWait);
  // PressTheDevicesOwn: as Press, for a window of the device (the store's sheet) that the game's
  // button freeze does not hold: no wait for the buttons to answer.
  bool PressTheDevicesOwn(std::string_view path, float seconds = kWait);
  // Drag: the left button pressed on the widget `path` (found as Press finds it), moved by `by`
  // screen pixels (y up) in even steps over `frames` frames and released there, as a finger
  // drags a list.
  bool Drag(std::string_view path, engine::Vector2 by, int frames = 20);
  // Key: the key pressed and released two frames later (the engine's key names: "left", "up"...).
  bool Key(std::string_view key);
  // Type: `text` typed on the desktop's keyboard, a character every two frames, into whatever
  // takes typed text (the text field last pressed).
  bool Type(std::string_view text);
  // Close: the window's close button pressed; true once the game has stopped playing.
  bool Close();

  // Covered: a scene's loading cover is over the screen (closed, or sliding open or shut).
  static bool Covered();
  // Shown: the shown widget `path` (a press may not reach it), or null.
  static engine::GameObject* Shown(std::string_view path);
  // Reaches: the widget `path` is shown and a press on it now reaches it, not what covers it.
  static bool Reaches(std::string_view path);
  // LabelOf: the text of the label on the shown widget `path` (or on its first child that has
  // one), or nothing.
  static std::optional<std::string> LabelOf(std::string_view path);
  // Screen: what the game shows: its scene and the buttons a press would reach now.
  static std::string Screen();
  // Shot: a picture of the screen kept as <shots>/<name>.png (the end of the next frame writes
  // it); its path, or nothing once the window has closed.
  std::optional<std::filesystem::path> Shot(std::string_view name);

  // Fail: records a failure of the script's own (a wrong number on the screen, say) with the
  // screen and a screenshot, as a time-out does; always false.
  bool Fail(std::string_view what);
  const std::string& failure() const { return failure_; }

 private:
  // Click: the press of Press, waiting for the game's buttons to answer when asked.
  bool Click(std::string_view path, float seconds, bool waitForTheButtons);
  // PointOf: where on the window a press reaches `widget`, when one does.
  static std::optional<engine::Vector2> PointOf(const engine::GameObject& widget);

  engine::window::GameWindow& game_;
  std::filesystem::path shots_;
  std::string failure_;
  int failures_ = 0;
};
