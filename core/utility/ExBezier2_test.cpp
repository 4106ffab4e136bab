/*
 * Checks a quadratic curve beyond both ends and at its middle.
 */
#include "core/utility/ExBezier2.h"

#include <gtest/gtest.h>

namespace {

TEST(ExBezier2Test, HoldsItsEndsOutsideTheUnitRangeAndBlendsInside) {
  const ExBezier2 curve({0, 0, 0}, {4, 8, 0}, {8, 0, 4});
  EXPECT_EQ(curve.GetPointAtTime(-0.5f), curve.p0);
  EXPECT_EQ(curve.GetPointAtTime(1.5f), curve.p2);
  // At 0.5 the weights are 0.25, 0.5 and 0.25, which gives the point (4, 4, 1).
  const engine::Vector3 mid = curve.GetPointAtTime(0.5f);
  EXPECT_FLOAT_EQ(mid.x, 0.25f * 0 + 0.5f * 4 + 0.25f * 8);
  EXPECT_FLOAT_EQ(mid.y, 0.5f * 8);
  EXPECT_FLOAT_EQ(mid.z, 0.25f * 4);
}

}  // namespace
