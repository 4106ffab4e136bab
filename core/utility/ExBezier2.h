// ExBezier2: a quadratic Bezier curve in 3D through p0 and p2 with p1 as its control point,
// holding its ends outside 0..1.
//
// Example:
//   ExBezier2 arc({0, 0, 0}, {0, 4, 2}, {0, 0, 4});
//   engine::Vector3 top = arc.GetPointAtTime(0.5f);
//   engine::Vector3 end = arc.GetPointAtTime(1.5f);   // p2
#pragma once

#include "engine/math/Vector3.h"

class ExBezier2 {
 public:
  ExBezier2(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2) : p0(v0), p1(v1), p2(v2) {}

  // GetPointAtTime: p0 for t < 0, p2 for t > 1.
  engine::Vector3 GetPointAtTime(float t) const;

  engine::Vector3 p0, p1, p2;
};
