/*
 * Blends the three points with weights that sum to 1, after answering any t outside 0..1 with an
 * end point.
 */
#include "core/utility/ExBezier2.h"

engine::Vector3 ExBezier2::GetPointAtTime(float t) const {
  if (t < 0.0f) return p0;
  if (t > 1.0f) return p2;
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}
