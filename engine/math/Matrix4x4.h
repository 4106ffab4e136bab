// 4x4 float matrix, column vectors (p' = M * p), element (row, column).
//
// Example:
//   engine::Matrix4x4 local = engine::Matrix4x4::TRS(position, rotation, scale);
//   engine::Vector3 world = local.MultiplyPoint3x4(point);
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  // m[column][row], so a column is contiguous.
  std::array<std::array<float, 4>, 4> m{};

  static Matrix4x4 identity();
  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }
  // Perspective: fov in degrees (vertical), the engine's clip-space convention (-1..1 depth).
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float operator()(int row, int column) const { return m[column][row]; }
  float& operator()(int row, int column) { return m[column][row]; }
  Vector4 GetColumn(int c) const { return {m[c][0], m[c][1], m[c][2], m[c][3]}; }
  Vector4 GetRow(int r) const { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
  void SetColumn(int c, Vector4 v) { m[c] = {v.x, v.y, v.z, v.w}; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  // MultiplyPoint: full projective transform (divides by w). MultiplyPoint3x4: affine only.
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;

  Matrix4x4 transpose() const;
  // inverse: the zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  float determinant() const;
};

}  // namespace engine
