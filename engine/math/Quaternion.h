// Rotation quaternion in the engine's left-handed, y-up frame (x right, z forward).
//
// Euler angles are degrees applied z, then x, then y (so a yaw of 90 turns forward into right).
//
// Example:
//   engine::Quaternion face = engine::Quaternion::LookRotation(target - position, engine::Vector3::up());
//   engine::Vector3 ahead = face * engine::Vector3::forward();
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // LookRotation: forward along `forward`, up as close to `up` as it can be. A zero forward
  // gives identity; an up parallel to forward falls back to the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Slerp and Lerp clamp t to [0, 1] and take the shorter way; Lerp is normalised linear.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle: degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Normalize(Quaternion q);

  // eulerAngles: degrees in [0, 360) that rebuild this rotation through Euler().
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }

  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  // Equality: the same rotation within a small tolerance (q and -q are equal).
  bool operator==(Quaternion o) const;
};

}  // namespace engine
