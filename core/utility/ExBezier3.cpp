/*
 * Evaluates the curve as a polynomial in t, one set of coefficients per axis. Every evaluation
 * first compares the points with their snapshots, so callers may write the points directly.
 */
#include "core/utility/ExBezier3.h"

engine::Vector3 ExBezier3::GetPointAtTime(float t) {
  CheckConstant();
  const float t2 = t * t;
  const float t3 = t2 * t;
  return {p0.x + Ax * t3 + Bx * t2 + Cx * t, p0.y + Ay * t3 + By * t2 + Cy * t, p0.z + Az * t3 + Bz * t2 + Cz * t};
}

void ExBezier3::CheckConstant() {
  // Exact comparison on purpose: any change of a point, however small, refreshes the curve.
  auto same = [](engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  if (same(p0, b0) && same(p1, b1) && same(p2, b2) && same(p3, b3)) return;
  SetConstant();
  b0 = p0;
  b1 = p1;
  b2 = p2;
  b3 = p3;
}

// Turns the relative handles into absolute points first. With x values 0, 1, -1 and 3 the handles
// stand at 1 and 2, so c = 3, b = 0 and a = 0, and x is simply 3t.
void ExBezier3::SetConstant() {
  const engine::Vector3 start = p0 + p1;
  const engine::Vector3 end = p3 + p2;
  const engine::Vector3 c = (start - p0) * 3.0f;
  const engine::Vector3 b = (end - start) * 3.0f - c;
  const engine::Vector3 a = p3 - p0 - c - b;
  Ax = a.x, Ay = a.y, Az = a.z;
  Bx = b.x, By = b.y, Bz = b.z;
  Cx = c.x, Cy = c.y, Cz = c.z;
}
