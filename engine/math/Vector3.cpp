/*
 * Works out the angle, projection and length limit of Vector3, each keeping a zero-length input
 * away from its division.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < Mathf::Epsilon) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

}  // namespace engine
