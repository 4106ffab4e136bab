// WindowEvents: turns the window's SDL events into the engine's input events.
//
// The mouse is touch 0, as a finger on a phone: the left button puts it down, moving with the
// button held moves it, releasing lifts it (Input then drives mouse button 0 from it, as on a
// phone); the right and middle buttons are mouse buttons 1 and 2, and a move without a button
// moves the mouse only. Real touches (a touch screen, a touch pad that reports fingers) are
// touches 1 and up in the order their fingers came down. Positions are screen pixels from the
// bottom left, in the window's drawable size, whatever its scale on the desktop. Every key the
// engine names is passed on, letters included, since a text field types them; which of them the
// game acts on is the game's to say.
//
// Example:
//   engine::window::WindowEvents events({1080, 1920}, {540, 960});
//   std::vector<engine::InputEvent> out;
//   events.Translate(sdlEvent, out);                       // zero, one or more events
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine::window {

// KeyNameOfScancode: the engine's name of an SDL scancode, or nothing for keys the game has no
// name for.
std::optional<std::string_view> KeyNameOfScancode(int scancode);

class WindowEvents {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  // windowSize: the window in desktop points (what mouse events count in); drawableSize: its
  // pixels (the engine's screen).
  WindowEvents(Size windowSize, Size drawableSize);

  void SetSizes(Size windowSize, Size drawableSize);
  // Translate: appends what `event` means to the engine (nothing for events it does not read).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  // LiftAll: lifts every finger and the mouse touch (focus was lost mid-gesture).
  void LiftAll(std::vector<InputEvent>& out);

 private:
  Vector2 FromWindowPoint(int x, int y) const;
  Vector2 FromNormalised(float x, float y) const;
  int FingerOf(std::int64_t sdlFinger, bool allocate);

  Size window_;
  Size drawable_;
  bool mouseTouchDown_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> engine finger
  std::set<int> usedFingers_;
};

}  // namespace engine::window
