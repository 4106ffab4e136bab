/*
 * Builds, combines, applies and inverts 4x4 transforms. Elements are addressed as (row, column)
 * but stored by column, so `r.m[3]` is the translation column while `r(3, 2)` is in the bottom
 * row. Vectors are columns, so in A * B the right-hand matrix acts first. The three Multiply
 * methods share the matrix-vector product and differ in the w they feed in and in whether they
 * divide by the w that comes out.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

// Scales, then rotates, then translates. Each of the first three columns is where a unit axis
// lands, so the matrix sends (1, 0, 0) to t + right.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  const Vector3 right = q * Vector3::right() * s.x;
  const Vector3 up = q * Vector3::up() * s.y;
  const Vector3 forward = q * Vector3::forward() * s.z;
  Matrix4x4 r;
  r.m[0] = {right.x, right.y, right.z, 0.0f};
  r.m[1] = {up.x, up.y, up.z, 0.0f};
  r.m[2] = {forward.x, forward.y, forward.z, 0.0f};
  r.m[3] = {t.x, t.y, t.z, 1.0f};
  return r;
}

// The view looks along negative z, as the -1 puts -z into w. After the divide, z = -zNear becomes
// -1 and z = -zFar becomes 1. A 90 degree field of view gives f = 1. The aspect must not be zero
// and the two planes must differ.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  r(3, 2) = -1.0f;
  return r;
}

// Maps the box linearly to -1..1 on each axis: x = left gives -1, x = right gives 1, z = -zNear
// gives -1. Each pair of bounds must differ, or the divisions fail.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
      r(row, col) = sum;
    }
  }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return {Vector4::Dot(GetRow(0), v), Vector4::Dot(GetRow(1), v), Vector4::Dot(GetRow(2), v),
          Vector4::Dot(GetRow(3), v)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  // A w of zero has no finite point behind it; the coordinates are then returned undivided.
  const float w = r.w != 0.0f ? 1.0f / r.w : 1.0f;
  return {r.x * w, r.y * w, r.z * w};
}

// Correct without the divide only while the bottom row is 0, 0, 0, 1, as TRS leaves it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  return {r.x, r.y, r.z};
}

// w = 0 cancels the translation column. Scale still applies, so the length of a direction may
// change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Vector4 r = *this * Vector4(v, 0.0f);
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

float Matrix4x4::determinant() const {
  const auto& a = *this;
  float det = 0.0f;
  for (int c = 0; c < 4; ++c) {
    // Expansion along row 0 with 3x3 minors.
    int cols[3];
    // Collects the three columns other than c: for c = 1 they are 0, 2 and 3.
    for (int i = 0, k = 0; i < 4; ++i)
      if (i != c) cols[k++] = i;
    const float minor = a(1, cols[0]) * (a(2, cols[1]) * a(3, cols[2]) - a(2, cols[2]) * a(3, cols[1])) -
                        a(1, cols[1]) * (a(2, cols[0]) * a(3, cols[2]) - a(2, cols[2]) * a(3, cols[0])) +
                        a(1, cols[2]) * (a(2, cols[0]) * a(3, cols[1]) - a(2, cols[1]) * a(3, cols[0]));
    det += ((c % 2 == 0) ? 1.0f : -1.0f) * a(0, c) * minor;
  }
  return det;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan with partial pivoting on a copy, in double for stability.
  double a[4][8];
  // Puts the identity to the right of the matrix. Row steps that turn the left half into the
  // identity turn the right half into the inverse.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = (*this)(r, c);
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Takes the largest remaining entry as pivot, so a zero or tiny diagonal entry is not divided
    // by while a better row exists.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // The limit is absolute, not relative to the matrix: a uniform scale of 1e-13 counts as
    // singular too.
    if (std::fabs(a[pivot][col]) < 1e-12) return zero();
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    const double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    // Clears the column both above and below the pivot, so no back substitution is needed. The
    // factor is copied first because the loop overwrites the entry it came from.
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out(r, c) = static_cast<float>(a[r][c + 4]);
  return out;
}

}  // namespace engine
