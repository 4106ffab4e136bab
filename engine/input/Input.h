// Touches, keys, the mouse and the accelerometer, as one consistent picture per frame.
//
// Events reach an event queue (Inject, a backend, or a replayed recording); BeginFrame, run
// by the loop at the start of every frame, turns the queue into this frame's state: touch phases and
// deltas, keys and mouse buttons pressed, held and released. When one frame's events would
// hide a step (a finger put down and lifted, a key pressed and released between two frames),
// the later events wait for the next frame, so every Began is seen before its Ended and
// every key-down before its key-up. As on a phone, the first finger also drives mouse
// button 0 and the mouse position.
//
// A recording writes the events that each frame applied; replaying it yields the same state
// frame by frame. Main thread only.
//
// Example:
//   engine::Input::Inject(engine::InputEvent::TouchDown(0, {100, 200}));
//   engine::Loop::Step();   // or Input::BeginFrame() where no loop runs
//   if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) ...
//   if (engine::Input::GetKeyDown("left")) ...
//   (void)engine::Input::StartRecording("run.input");   // later: StartReplay("run.input")
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame; zero in the frame it began
  TouchPhase phase = TouchPhase::Began;
  float pressure = 1.0f;
  float maximumPossiblePressure = 1.0f;
};

class Input {
 public:
  // BeginFrame: apply the queued events as this frame's input; the loop's frame-start step.
  // A world reset resets input as well.
  static void BeginFrame();
  // Inject: queue an event for the next BeginFrame.
  static void Inject(const InputEvent& event);
  // SetBackend: the source of live events; null for none. It is not polled during a replay.
  static void SetBackend(std::unique_ptr<InputBackend> backend);
  // InjectText: text typed on the device's keyboard (UTF-8, as its layout makes it: capitals,
  // symbols, composed characters), for the next BeginFrame.
  static void InjectText(std::string_view text);
  // inputString: the text typed since the previous frame; empty in most frames. Recordings do not
  // keep it (a run is steered by keys and touches).
  static const std::string& inputString();

  // touchCount / GetTouch: the touches of this frame in the order their fingers came down;
  // an ended or cancelled touch is listed in its last frame. GetTouch outside the range is a
  // programming error; it is logged and gives a cancelled touch.
  static int touchCount();
  static const Touch& GetTouch(int index);
  // touchPressureSupported: whether touches report real pressure (settable; off by default).
  static bool touchPressureSupported();
  static void SetTouchPressureSupported(bool supported);
  // maximumPossiblePressure: the device's greatest touch pressure, which every touch reports
  // (settable; 1 by default, and a value of 0 or less gives 1).
  static float maximumPossiblePressure();
  static void SetMaximumPossiblePressure(float pressure);

  // GetKeyDown / GetKey / GetKeyUp: pressed this frame, held, released this frame. An unknown
  // name is logged and reads as not pressed.
  static bool GetKeyDown(std::string_view key);
  static bool GetKey(std::string_view key);
  static bool GetKeyUp(std::string_view key);

  // Mouse buttons 0..2; other numbers read as not pressed.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // SetSimulateMouseWithTouches: whether the first finger drives mouse button 0 (on by default).
  static void SetSimulateMouseWithTouches(bool simulate);

  static Vector3 acceleration();

  // StartRecording: from the next BeginFrame on, write each frame's applied events to `file`
  // (frame numbers count from 0). False, with a log line, when the file cannot be created.
  [[nodiscard]] static bool StartRecording(const std::filesystem::path& file);
  static void StopRecording();
  static bool IsRecording();
  // StartReplay: play a recording from the next BeginFrame on; live backend events are left
  // out meanwhile. Bad lines are logged and skipped; an unreadable file or a wrong first line
  // gives false. IsReplaying turns false after the last recorded frame has been applied.
  [[nodiscard]] static bool StartReplay(const std::filesystem::path& file);
  static void StopReplay();
  static bool IsReplaying();

  // Reset: no touches, keys, queue, backend, recording or replay; for tests and new runs.
  static void Reset();
};

}  // namespace engine
