/*
 * Creates rotations from angles, axes and directions, blends them, and turns vectors with them.
 * The results are meant to be unit quaternions; the blends and the basis conversion normalise
 * theirs, while the vector product and the comparisons rely on unit input. Since q and -q are the
 * same rotation, blending, Angle and equality all allow for the sign. Degenerate input, such as a
 * zero direction, mostly falls back to the identity.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// From an orthonormal basis given as the columns of a rotation matrix.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by s, four times the component it takes the root for, so the branch is
  // chosen to keep that component away from zero. The identity has trace 3, giving s = 4 and w =
  // 1. A half turn about x has trace -1 and goes to the next branch, where s = 4 and x = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

// Wraps into [0, 360). fmod keeps the sign, so -30 becomes 330. A tiny negative value plus 360 can
// round to 360 itself, which the second test turns into 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The rightmost factor acts first: roll about z, then pitch about x, then yaw about y. eulerAngles
// undoes exactly this order, so the two must change together.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // Up is parallel to forward, so it cannot fix the roll; the shortest turn onto f is used
  // instead.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r = r.normalized();
  // Recomputed from f and r, so `up` need not be at right angles to `forward`.
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float d = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
  // Nearly parallel directions, less than about 0.08 degrees apart, have too short a cross product
  // to give a reliable axis.
  if (d > 0.999999f) return identity();
  if (d < -0.999999f) {
    // Opposite directions: any axis at right angles serves.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // a lies along the right axis itself, so another helper axis is needed.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  return AngleAxis(std::acos(d) * Mathf::Rad2Deg, Vector3::Cross(a, b));
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float m = std::sqrt(Dot(q, q));
  // Epsilon is the smallest positive float, so this catches only a length of zero.
  if (m < Mathf::Epsilon) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) approaches zero and the weights below would divide by
  // it; a straight blend is as good there.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  const float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  // A straight line between two unit quaternions cuts inside the unit sphere, so the length has to
  // be restored.
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// The dot product is the cosine of half the angle, hence the doubling: identity against a 90
// degree turn gives 0.7071, 45 degrees, then 90. Angles below about 0.16 degrees are reported as
// zero.
float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Also keeps the division below from dividing by zero.
  if (angle == 0.0f) return to;
  // t is limited only from above, so a negative maxDegrees turns away from `to`.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

// Rebuilds the matrix entries it needs and reads the angles from them; -m12 is the sine of the
// pitch. All angles come back in [0, 360), so a pitch of -30 reads 330.
Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = Normalize(*this);
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey;
  float ez;
  // Passes up to about 0.8 degrees from vertical; nearer than that both atan2 calls would work on
  // values close to zero.
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: yaw and roll share one axis, so roll is folded into yaw.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

// Accepts either sign of the quaternion and a difference of up to about 0.16 degrees. Holds for
// unit quaternions, as longer ones inflate the dot product.
bool Quaternion::operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

}  // namespace engine
