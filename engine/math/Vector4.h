// Four-component float vector (material vector properties, homogeneous points).
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // For a homogeneous point w is 1, for a direction 0, so that a translation moves only the point.
  constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), so a projected point must be
  // divided by w beforehand.
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    // Holds the result between a and b, w included.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // The difference dotted with itself is its squared length, so this means within 1e-5 over all
  // four components together.
  bool operator==(Vector4 o) const { return Dot(*this - o, *this - o) < 1e-10f; }
};

}  // namespace engine
