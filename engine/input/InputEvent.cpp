/*
 * Builds input events and translates key names and event types to and from their words. The named
 * factories delegate to two private helpers, one that looks a key name up and one that fills in an
 * id, a position and a pressure; acceleration events are filled in directly. A key code is a
 * position in the key table and an event type's value is a position in the word table, so the
 * order of both tables is part of the contract.
 */
#include "engine/input/InputEvent.h"

#include <array>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The order is fixed by KeyCode: the seven named keys take codes 0 to 6, "a" to "z" take 7 to 32,
// and "0" to "9" take 33 to 42.
constexpr std::array<std::string_view, kKeyCount> kKeyNames{
    "left", "right", "up", "down", "space", "escape", "backspace",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
};

// Indexed by InputEventType.
constexpr std::array<std::string_view, 10> kTypeNames{
    "touch-down", "touch-move", "touch-up", "touch-cancel", "key-down", "key-up",
    "mouse-down", "mouse-up", "mouse-move", "accel",
};

// An unknown name still yields an event, with id -1, which lies outside the code range and for
// which KeyName gives an empty view.
InputEvent Key(InputEventType type, std::string_view name) {
  InputEvent event;
  event.type = type;
  if (const std::optional<int> code = KeyCode(name)) {
    event.id = *code;
  } else {
    Log::Error("Input key named [" + std::string(name) + "] is unknown");
    event.id = -1;
  }
  return event;
}

InputEvent At(InputEventType type, int id, Vector2 position, float pressure = 1.0f) {
  InputEvent event;
  event.type = type;
  event.id = id;
  event.position = position;
  event.pressure = pressure;
  return event;
}

}  // namespace

std::optional<int> KeyCode(std::string_view name) {
  // Games ask for keys by name every frame: letters and digits are found by arithmetic, and
  // only the seven named keys are compared.
  constexpr int kFirstLetter = 7;
  constexpr int kFirstDigit = kFirstLetter + 26;
  // Three anchor entries are checked at compile time; the order of the entries between them has to
  // be kept by hand.
  static_assert(kKeyNames[kFirstLetter] == "a" && kKeyNames[kFirstDigit] == "0" && kKeyNames.back() == "9");
  if (name.size() == 1) {
    const char c = name[0];
    // For example "c" gives 7 + 2 = 9. A capital letter matches neither range and ends as nullopt.
    if (c >= 'a' && c <= 'z') return kFirstLetter + (c - 'a');
    if (c >= '0' && c <= '9') return kFirstDigit + (c - '0');
    return std::nullopt;
  }
  for (int code = 0; code < kFirstLetter; ++code) {
    if (kKeyNames[static_cast<std::size_t>(code)] == name) return code;
  }
  return std::nullopt;
}

std::string_view KeyName(int code) {
  return code >= 0 && code < kKeyCount ? kKeyNames[static_cast<std::size_t>(code)] : std::string_view();
}

std::string_view InputEventTypeName(InputEventType type) { return kTypeNames[static_cast<std::size_t>(type)]; }

// A linear search, used when a recording line is parsed rather than on each key query.
std::optional<InputEventType> InputEventTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
    if (kTypeNames[i] == name) return static_cast<InputEventType>(i);
  }
  return std::nullopt;
}

InputEvent InputEvent::TouchDown(int finger, Vector2 position, float pressure) {
  return At(InputEventType::TouchDown, finger, position, pressure);
}
InputEvent InputEvent::TouchMove(int finger, Vector2 position, float pressure) {
  return At(InputEventType::TouchMove, finger, position, pressure);
}
InputEvent InputEvent::TouchUp(int finger, Vector2 position, float pressure) {
  return At(InputEventType::TouchUp, finger, position, pressure);
}
InputEvent InputEvent::TouchCancel(int finger) { return At(InputEventType::TouchCancel, finger, {}, 0.0f); }
InputEvent InputEvent::KeyDown(std::string_view key) { return Key(InputEventType::KeyDown, key); }
InputEvent InputEvent::KeyUp(std::string_view key) { return Key(InputEventType::KeyUp, key); }
InputEvent InputEvent::MouseDown(int button, Vector2 position) { return At(InputEventType::MouseDown, button, position); }
InputEvent InputEvent::MouseUp(int button, Vector2 position) { return At(InputEventType::MouseUp, button, position); }
InputEvent InputEvent::MouseMove(Vector2 position) { return At(InputEventType::MouseMove, 0, position); }

InputEvent InputEvent::Accelerate(Vector3 acceleration) {
  InputEvent event;
  event.type = InputEventType::Acceleration;
  event.acceleration = acceleration;
  return event;
}

// All fields are compared, including those the event's type does not use, so two key events with
// different positions are unequal.
bool InputEvent::operator==(const InputEvent& other) const {
  // Exact comparison: a replay must reproduce the very same numbers.
  return type == other.type && id == other.id && position.x == other.position.x &&
         position.y == other.position.y && pressure == other.pressure && acceleration.x == other.acceleration.x &&
         acceleration.y == other.acceleration.y && acceleration.z == other.acceleration.z;
}

}  // namespace engine
