// Rect: an axis-aligned rectangle by its lower-left corner and size (viewport rectangles in
// fractions of the screen, pixel rectangles, atlas rectangles in texture fractions).
//
// Example:
//   engine::Rect clip{0.25f, 0.4f, 0.5f, 0.3f};
//   if (clip.Contains({0.5f, 0.5f})) { /* inside */ }
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
