/*
 * Checks the relative handles, the run past the end and the refresh after a point is changed.
 */
#include "core/utility/ExBezier3.h"

#include <gtest/gtest.h>

namespace {

TEST(ExBezier3Test, HandlesAreRelativeToTheirEndsAndAMovedPointIsPickedUp) {
  // The handles stand at x 1 and 2, evenly spaced, so x = 3t: 1.5 at the middle and 4.5 at t =
  // 1.5.
  ExBezier3 curve({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {3, 0, 0});
  EXPECT_FLOAT_EQ(curve.GetPointAtTime(0.5f).x, 1.5f);
  EXPECT_FLOAT_EQ(curve.GetPointAtTime(0.0f).x, 0.0f);
  EXPECT_FLOAT_EQ(curve.GetPointAtTime(1.0f).x, 3.0f);
  // Not clamped: the polynomial goes on past the end.
  EXPECT_GT(curve.GetPointAtTime(1.5f).x, 3.0f);

  // Written directly, with no refresh call; stale coefficients would still end at 3.
  curve.p3 = {5, 2, 0};
  const engine::Vector3 end = curve.GetPointAtTime(1.0f);
  EXPECT_FLOAT_EQ(end.x, 5.0f);
  EXPECT_FLOAT_EQ(end.y, 2.0f);
}

}  // namespace
