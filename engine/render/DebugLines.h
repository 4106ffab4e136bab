// DebugLines: lines a developer tool asks to see for a frame, drawn by the frame drawer over the
// scene of every camera that draws to the screen, and outlines of screen rectangles drawn over
// everything (the debug buttons of test components). A line asked for with no duration is drawn
// in the frame that asked for it; one with a duration stays that many seconds of game time.
// Nothing asks for lines in the game itself, so the lists stay empty and cost nothing; a world
// reset empties them.
//
// Example:
//   engine::DebugLines::DrawRay(from, direction * 5.0f, engine::Color::yellow());
//   engine::DebugLines::DrawScreenRect({50, 50, 100, 100}, engine::Color::white());   // from the top left
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class DebugLines {
 public:
  struct Line {
    Vector3 from, to;
    Color color;
    float until = 0.0f;  // game time after which it goes; at most one frame when it was asked with none
  };
  struct ScreenRect {
    Rect pixels;  // x and y from the screen's top left, as a GUI rectangle
    Color color;
  };

  static void DrawLine(Vector3 from, Vector3 to, Color color, float duration = 0.0f);
  // DrawRay: from `origin` to `origin + direction` (the direction's length is the line's).
  static void DrawRay(Vector3 origin, Vector3 direction, Color color, float duration = 0.0f) {
    DrawLine(origin, origin + direction, color, duration);
  }
  // DrawScreenRect: the outline of a rectangle in screen pixels, for this frame.
  static void DrawScreenRect(Rect pixels, Color color);

  static std::span<const Line> lines();
  static std::span<const ScreenRect> screenRects();
  // EndFrame: after a frame is drawn, the lines whose time is over and every rectangle go.
  static void EndFrame();
  static void Clear();
};

}  // namespace engine
