// Three-component float vector: positions, directions, Euler angles in degrees.
//
// Example:
//   engine::Vector3 side = engine::Vector3::Cross(forward, engine::Vector3::up()).normalized();
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  // Explicit, like the conversion back, so that gaining or losing a z shows at the call.
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // normalized: the zero vector for lengths up to 1e-5, as the engine does.
  Vector3 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
  }
  // Changes this vector in place; one too short to have a direction becomes zero.
  void Normalize() { *this = normalized(); }
  // Drops z, whatever its value.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Order matters: Cross(right, up) is forward, and swapping the two gives back. Parallel inputs
    // give the zero vector, so the result needs a check before it serves as an axis.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return LerpUnclamped(a, b, t);
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    // With t outside [0, 1] the result runs on past the ends: from 0 to 10, t = 1.5 gives 15. Lerp
    // clamps t and then comes here.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
    const float m = d.magnitude();
    // A target within reach is returned exactly, so repeated steps arrive without overshooting or
    // jittering around it. The test for 0 matters when maxDelta is negative, since the first test
    // then fails even at the target and the division below would be by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    // From the origin to (10, 0, 0) with maxDelta 3 this gives (3, 0, 0).
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
  }
  // Angle: unsigned angle in degrees between two directions (0 when either is zero).
  static float Angle(Vector3 from, Vector3 to);
  // The part of v along onNormal, which need not have unit length: (3, 4, 0) on (2, 0, 0) has a
  // dot of 6 over a squared length of 4, so 1.5 times onNormal, (3, 0, 0). A nearly zero onNormal
  // gives zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // Takes away the part along the normal: (1, 2, 3) with an up normal leaves (1, 0, 3). With a
  // zero normal Project gives zero, so v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // Shortens v to maxLength and keeps its direction; a vector already within the limit comes back
  // untouched.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  // Index 0 is x and 1 is y; every other index, even a negative one, reaches z, as there is no
  // range check.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  // Equality is approximate, as in the engine: within 1e-5 of each other.
  bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
