// Two-component float vector (screen positions, touch deltas, UI sizes).
#pragma once

#include <cmath>

namespace engine {

// Small value type passed by copy; a default-built one is the zero vector.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Skips the square root, so lengths can be compared through their squares, as operator== does:
  // 1e-10 there stands for a distance of 1e-5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    const float m = magnitude();
    // A length of 1e-5 or less gives zero, which also keeps a zero vector from dividing by zero.
    // (3, 4) has length 5 and gives (0.6, 0.8).
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamped first, so t = 1.5 ends at b instead of running past it.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Has no guard for zero, unlike normalized(): s = 0 gives infinite or NaN components.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Equality is approximate, as in the engine: within 1e-5 of each other.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
