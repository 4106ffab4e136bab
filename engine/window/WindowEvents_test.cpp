/*
 * Feeds hand-built SDL events to WindowEvents and compares the complete list of engine events, so
 * a missing, extra or misordered event fails the test. No window is opened: the sizes are passed
 * to the constructor directly. The cases cover key names, mouse positions on a high-density
 * desktop, and the numbering and cancelling of fingers.
 */
#include "engine/window/WindowEvents.h"

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine::window {
namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// `which` stays zero, so Translate does not take the event for a finger's copy.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Pressure stays zero, which Translate turns into 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(WindowEvents, KeysBecomeEngineKeysLettersIncluded) {
  // Every letter a text field types reaches the engine, in every build: "f", "z" and "x" too.
  WindowEvents events({540, 960}, {540, 960});
  std::vector<InputEvent> out;
  // F1 has no engine name, so ten presses yield only nine events.
  for (SDL_Scancode code : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_F,
                            SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_A, SDL_SCANCODE_0, SDL_SCANCODE_F1}) {
    events.Translate(Key(SDL_KEYDOWN, code), out);
  }
  events.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 1), out);  // auto-repeat
  events.Translate(Key(SDL_KEYUP, SDL_SCANCODE_LEFT), out);
  const std::vector<InputEvent> expected = {
      InputEvent::KeyDown("left"), InputEvent::KeyDown("right"), InputEvent::KeyDown("up"), InputEvent::KeyDown("down"),
      InputEvent::KeyDown("f"),    InputEvent::KeyDown("z"),     InputEvent::KeyDown("x"),  InputEvent::KeyDown("a"),
      InputEvent::KeyDown("0"),    InputEvent::KeyUp("left")};
  EXPECT_EQ(out, expected);
}

TEST(WindowEvents, TheMouseIsTouchZeroInDrawablePixelsFromTheBottomLeft) {
  // A window of 540 x 960 points drawn at 1080 x 1920 pixels (a high-density desktop).
  WindowEvents events({540, 960}, {1080, 1920});
  std::vector<InputEvent> out;
  // No button is held yet, so this is a plain mouse move: (10, 20) doubles to (20, 40), and 1920 -
  // 40 gives 1880.
  events.Translate(Motion(10, 20), out);
  events.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900), out);
  // The same kind of event now becomes a touch move, because the left button is down.
  events.Translate(Motion(110, 800), out);
  events.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 700), out);
  // y = 960 is the bottom edge of the window, which is 0 in engine pixels.
  events.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 960), out);
  const std::vector<InputEvent> expected = {
      InputEvent::MouseMove({20, 1880}),     InputEvent::TouchDown(0, {200, 120}), InputEvent::TouchMove(0, {220, 320}),
      InputEvent::TouchUp(0, {240, 520}),    InputEvent::MouseDown(1, {0, 0}),
  };
  EXPECT_EQ(out, expected);
}

TEST(WindowEvents, FingersAreTouchesFromOneUpAndLosingFocusCancelsThem) {
  WindowEvents events({500, 1000}, {500, 1000});
  std::vector<InputEvent> out;
  events.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), out);
  events.Translate(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.5f), out);
  // Lifting finger 77 frees number 1 while 78 keeps number 2.
  events.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), out);
  events.Translate(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f), out);  // came down before the window saw it
  events.Translate(Finger(SDL_FINGERDOWN, 79, 0.2f, 0.2f), out);      // takes the free id 1 again
  events.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), out);
  // Three touches are open here: the mouse, finger 79 as 1 and finger 78 as 2. Each is cancelled
  // once, in that order.
  events.LiftAll(out);
  const std::vector<InputEvent> expected = {
      InputEvent::TouchDown(1, {250, 750}), InputEvent::TouchDown(2, {50, 500}), InputEvent::TouchUp(1, {250, 500}),
      InputEvent::TouchDown(1, {100, 800}), InputEvent::TouchDown(0, {0, 1000}), InputEvent::TouchCancel(0),
      InputEvent::TouchCancel(1),           InputEvent::TouchCancel(2),
  };
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace engine::window
