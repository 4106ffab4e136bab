// Window: the game's desktop window: portrait, scaled to fit the desktop, resizable, with an
// OpenGL 3.3 core context, feeding the engine its input and its screen.
//
// The window shows the phone screen the game is laid out for (1080 x 1920 logical pixels),
// scaled down as far as the desktop needs. The engine's Screen follows the window: its size is
// the window's drawable pixels and its density shrinks with the scale, so an inch of finger
// travel stays the same share of the picture. Events are read by PumpEvents, once per frame
// before the loop steps: input goes to engine::Input (for the next BeginFrame; see
// WindowEvents.h for what the mouse and keys become), losing the focus pauses the application
// (engine::Loop::SetApplicationPaused) and lifts every touch, closing the window asks the loop
// to quit. While the window has no area (minimised, or resized to nothing) drawing pauses: the
// frames still step and Present only waits.
//
// Open gives nothing, with one clear log line, when there is no display or the GL context is
// refused; the caller then plays headless. Main thread only; one window at a time.
//
// Example:
//   std::unique_ptr<engine::window::Window> window = engine::window::Window::Open();
//   if (!window) return PlayHeadless();
//   while (!window->closeRequested()) {
//     window->PumpEvents();
//     engine::Loop::Step(1.0f / 60.0f);                 // the drawer draws into the window
//     window->Present();                                // shows it, paced to the target rate
//   }
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/window/WindowEvents.h"

struct SDL_Window;

namespace engine::window {

struct WindowSettings {
  std::string title = "Zorv";
  // The screen the game is laid out for; the window keeps its shape when it first opens.
  int logicalWidth = Screen::kDefaultWidth;
  int logicalHeight = Screen::kDefaultHeight;
  bool vsync = true;
  // hidden: opened without showing (tests under a virtual display).
  bool hidden = false;
};

class Window {
 public:
  // Open: the window and its GL context, current on return; null (logged) without a display or
  // with a refused context.
  static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // PumpEvents: reads every waiting window event (see the overview).
  void PumpEvents();
  // closeRequested: the window was closed; the loop has been asked to quit.
  bool closeRequested() const { return closeRequested_; }
  // drawingPaused: the window has no area to draw into.
  bool drawingPaused() const { return drawingPaused_; }
  // Present: shows the frame drawn into the window's framebuffer (not while drawing is paused),
  // then waits out the rest of the frame when the swap does not (no vsync, or paused), so the
  // loop runs at engine::Time::targetFrameRate.
  void Present();

  // PushMouseButton: a left-button press (`down`) or release at `screenPoint`, in the engine's
  // screen pixels from the bottom left, put into the desktop's event queue: the next PumpEvents
  // reads it as the desktop's own. For tools and tests that drive the game through its window.
  void PushMouseButton(Vector2 screenPoint, bool down);
  // PushMouseMove: the mouse moved to `screenPoint` (same pixels), queued the same way; with the
  // left button down the game reads it as that touch moving.
  void PushMouseMove(Vector2 screenPoint);
  // PushKey: a press (`down`) or release of the key the engine names `key` ("left", "space",
  // "a"...), put into the desktop's event queue the same way; false for a name no key has.
  bool PushKey(std::string_view key, bool down);
  // PushText: `text` typed on the desktop's keyboard (its text input events), queued the same way;
  // the game reads it as typed whether or not a text field asked for it.
  void PushText(std::string_view text);
  // PushClose: the desktop's close button pressed on the window (the next PumpEvents asks the
  // loop to quit).
  void PushClose();

  int drawableWidth() const { return drawable_.width; }
  int drawableHeight() const { return drawable_.height; }
  // scale: drawable pixels per logical pixel.
  float scale() const;
  bool vsync() const { return vsync_; }
  SDL_Window* handle() const { return window_; }

  // Engine-internal: the events waiting for Input, shared with the window's input backend.
  struct InputQueue;

 private:
  Window() = default;
  void FollowSize();
  struct DesktopPoint {
    int x = 0;
    int y = 0;
  };
  // ToDesktop: a screen pixel (bottom-left origin) as a desktop point of the window (top-left).
  DesktopPoint ToDesktop(Vector2 screenPoint) const;
  void OnFocus(bool focused);

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
  bool closeRequested_ = false;
  bool drawingPaused_ = false;
  WindowEvents::Size drawable_;
  std::unique_ptr<WindowEvents> events_;
  std::shared_ptr<InputQueue> queue_;
  std::chrono::steady_clock::time_point lastPresent_;
};

}  // namespace engine::window
