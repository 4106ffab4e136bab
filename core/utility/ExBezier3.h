// ExBezier3: a cubic Bezier curve in 3D whose handles are relative to their ends (p1 from p0,
// p2 from p3). Not clamped; the polynomial coefficients are kept until one of the four points
// changes.
//
// Example:
//   ExBezier3 swing({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {3, 0, 0});
//   engine::Vector3 mid = swing.GetPointAtTime(0.5f);
//   swing.p3 = {4, 0, 0};                                 // picked up by the next call
//   mid = swing.GetPointAtTime(0.5f);
#pragma once

#include "engine/math/Vector3.h"

class ExBezier3 {
 public:
  ExBezier3(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3)
      : p0(v0), p1(v1), p2(v2), p3(v3) {}

  engine::Vector3 GetPointAtTime(float t);
  // CheckConstant: recomputes the coefficients when a point differs from its snapshot.
  void CheckConstant();
  void SetConstant();

  engine::Vector3 p0, p1, p2, p3;
  engine::Vector3 b0, b1, b2, b3;
  float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};
