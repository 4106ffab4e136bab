/*
 * Translates SDL events one at a time into engine input events, appending them to the caller's
 * list. Translate converts positions with the sizes last given to SetSizes, so these must be kept
 * up to date as the window changes. Between calls it remembers whether the mouse touch is down and
 * which engine number each SDL finger holds; this state turns moves into drags and filters out
 * releases without a press. LiftAll ends the open touches and resets that state.
 */
#include "engine/window/WindowEvents.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>

namespace engine::window {

namespace {

// Reserved for the mouse: finger numbers start one above it, so the two cannot collide.
constexpr int kMouseTouch = 0;

// Gives -1 for other buttons, such as the side ones, which Translate then ignores.
int MouseButtonOf(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

std::optional<std::string_view> KeyNameOfScancode(int scancode) {
  static constexpr std::array<std::string_view, 26> kLetters = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                                 "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                                 "s", "t", "u", "v", "w", "x", "y", "z"};
  // SDL numbers the digit row 1..9 then 0.
  static constexpr std::array<std::string_view, 10> kDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  // Relies on SDL numbering A to Z without gaps: F lies five after A and picks index 5, "f".
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return kLetters[scancode - SDL_SCANCODE_A];
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return kDigits[scancode - SDL_SCANCODE_1];
  switch (scancode) {
    case SDL_SCANCODE_LEFT: return "left";
    case SDL_SCANCODE_RIGHT: return "right";
    case SDL_SCANCODE_UP: return "up";
    case SDL_SCANCODE_DOWN: return "down";
    case SDL_SCANCODE_SPACE: return "space";
    case SDL_SCANCODE_ESCAPE: return "escape";
    case SDL_SCANCODE_BACKSPACE: return "backspace";
    default: return std::nullopt;
  }
}

WindowEvents::WindowEvents(Size windowSize, Size drawableSize) : window_(windowSize), drawable_(drawableSize) {}

void WindowEvents::SetSizes(Size windowSize, Size drawableSize) {
  window_ = windowSize;
  drawable_ = drawableSize;
}

// With 540 x 960 points drawn at 1080 x 1920 pixels, (100, 900) becomes (200, 1920 - 1800) = (200,
// 120). A window side of zero uses the factor 1 and avoids a division by zero.
Vector2 WindowEvents::FromWindowPoint(int x, int y) const {
  // Desktop points to drawable pixels (they differ on high-density desktops), top-left origin to
  // bottom-left.
  const float sx = window_.width > 0 ? static_cast<float>(drawable_.width) / static_cast<float>(window_.width) : 1.0f;
  const float sy =
      window_.height > 0 ? static_cast<float>(drawable_.height) / static_cast<float>(window_.height) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(drawable_.height) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as shares of the window, from the top left: (0.5, 0.25) on a 500 x
// 1000 drawable is (250, 750).
Vector2 WindowEvents::FromNormalised(float x, float y) const {
  return {x * static_cast<float>(drawable_.width), (1.0f - y) * static_cast<float>(drawable_.height)};
}

// A known finger keeps its number. A new one gets the lowest free number, but only with
// `allocate`; otherwise the result is -1. If fingers 1 and 2 are down and 1 lifts, the next to
// land is 1 again.
int WindowEvents::FingerOf(std::int64_t sdlFinger, bool allocate) {
  if (const auto found = fingers_.find(sdlFinger); found != fingers_.end()) return found->second;
  if (!allocate) return -1;
  int finger = kMouseTouch + 1;
  while (usedFingers_.contains(finger)) ++finger;
  usedFingers_.insert(finger);
  fingers_[sdlFinger] = finger;
  return finger;
}

void WindowEvents::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return;  // held keys repeat; the engine wants one press
      const std::optional<std::string_view> key = KeyNameOfScancode(event.key.keysym.scancode);
      if (!key) return;
      out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;  // a finger's copy; the finger is read itself
      const int button = MouseButtonOf(event.button.button);
      if (button < 0) return;
      const Vector2 at = FromWindowPoint(event.button.x, event.button.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (button == 0) {
        // Passes on real changes only: a release after LiftAll finds the touch already up and is
        // dropped.
        if (down == mouseTouchDown_) return;
        mouseTouchDown_ = down;
        out.push_back(down ? InputEvent::TouchDown(kMouseTouch, at) : InputEvent::TouchUp(kMouseTouch, at));
      } else {
        out.push_back(down ? InputEvent::MouseDown(button, at) : InputEvent::MouseUp(button, at));
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vector2 at = FromWindowPoint(event.motion.x, event.motion.y);
      if (mouseTouchDown_) {
        out.push_back(InputEvent::TouchMove(kMouseTouch, at));
      } else {
        out.push_back(InputEvent::MouseMove(at));
      }
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger coming down may claim a number, so a stray motion or lift cannot start a
      // touch.
      const int finger = FingerOf(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) return;  // a finger that came down before the window saw it
      const Vector2 at = FromNormalised(event.tfinger.x, event.tfinger.y);
      // A reported pressure of zero counts as full pressure, so the touch never carries none.
      const float pressure = event.tfinger.pressure > 0.0f ? event.tfinger.pressure : 1.0f;
      if (event.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::TouchDown(finger, at, pressure));
      } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::TouchMove(finger, at, pressure));
      } else {
        // The number becomes free for the next finger; the local copy still labels the final
        // TouchUp.
        fingers_.erase(event.tfinger.fingerId);
        usedFingers_.erase(finger);
        out.push_back(InputEvent::TouchUp(finger, at));
      }
      return;
    }
    default:
      return;
  }
}

// Cancels the mouse first, then the fingers in ascending order, as the set is sorted. A finger
// still resting on the screen is ignored afterwards until it comes down again.
void WindowEvents::LiftAll(std::vector<InputEvent>& out) {
  if (mouseTouchDown_) {
    mouseTouchDown_ = false;
    out.push_back(InputEvent::TouchCancel(kMouseTouch));
  }
  for (int finger : usedFingers_) out.push_back(InputEvent::TouchCancel(finger));
  fingers_.clear();
  usedFingers_.clear();
}

}  // namespace engine::window
