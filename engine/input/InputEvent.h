// One raw input event (a finger, a key, a mouse button, the accelerometer) as the event queue
// of `engine::Input` takes it, and the names of the keys.
//
// Events carry device facts only; phases, per-frame deltas and "pressed this frame" are worked
// out by Input::BeginFrame. Keys are named as the game tests them: "left", "right", "up",
// "down", "space", "escape", "backspace", the letters "a".."z" and the digits "0".."9".
//
// Example:
//   engine::Input::Inject(engine::InputEvent::TouchDown(0, {540, 400}));
//   engine::Input::Inject(engine::InputEvent::KeyDown("left"));
//   engine::Input::BeginFrame();   // touch 0 is Began, GetKeyDown("left") is true
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class InputEventType {
  TouchDown, TouchMove, TouchUp, TouchCancel,
  KeyDown, KeyUp,
  MouseDown, MouseUp, MouseMove,
  Acceleration,
};

struct InputEvent {
  InputEventType type = InputEventType::MouseMove;
  // id: the finger of a touch, the button of a mouse event (0 left, 1 right, 2 middle), the
  // key code of a key event (see KeyCode).
  int id = 0;
  Vector2 position;        // screen pixels, origin bottom left
  float pressure = 1.0f;   // touches only
  Vector3 acceleration;    // Acceleration only, in g

  static InputEvent TouchDown(int finger, Vector2 position, float pressure = 1.0f);
  static InputEvent TouchMove(int finger, Vector2 position, float pressure = 1.0f);
  // TouchUp: `pressure` is the lifting touch's last reading (0 unless the device reports one).
  static InputEvent TouchUp(int finger, Vector2 position, float pressure = 0.0f);
  static InputEvent TouchCancel(int finger);
  // KeyDown / KeyUp: an unknown name is logged and gives an event the queue ignores.
  static InputEvent KeyDown(std::string_view key);
  static InputEvent KeyUp(std::string_view key);
  static InputEvent MouseDown(int button, Vector2 position);
  static InputEvent MouseUp(int button, Vector2 position);
  static InputEvent MouseMove(Vector2 position);
  static InputEvent Accelerate(Vector3 acceleration);

  bool operator==(const InputEvent& other) const;
};

// The first line of an input recording.
inline constexpr std::string_view kInputFileHeader = "zorv-input 1";

// InputEventTypeName / InputEventTypeFromName: the word of a type in input recordings
// ("touch-down", "key-up", "accel", ...).
std::string_view InputEventTypeName(InputEventType type);
std::optional<InputEventType> InputEventTypeFromName(std::string_view name);

inline constexpr int kKeyCount = 7 + 26 + 10;
inline constexpr int kMouseButtonCount = 3;

// KeyCode: the code of a key name, or nullopt for a name that is not a key.
std::optional<int> KeyCode(std::string_view name);
// KeyName: the name of a code in 0 .. kKeyCount-1.
std::string_view KeyName(int code);

}  // namespace engine
