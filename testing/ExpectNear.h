// ExpectNear: a GoogleTest check that two vectors agree axis by axis, for positions, directions
// and scales that come out of float arithmetic.
//
// Example:
//   using engine::testing::ExpectNear;
//   ExpectNear(child->position(), {12.0f, 0.0f, 0.0f});
//   ExpectNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7.0f}, 1e-3f);
//   ExpectNear(hit.normal, {0, 0, -1}, "normal");   // names the case in a failure
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace engine::testing {

// ExpectNear: each axis of `actual` within `tolerance` of `expected`; `what`, when given, is
// added to a failure.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f, std::string_view what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
inline void ExpectNear(Vector3 actual, Vector3 expected, std::string_view what) {
  ExpectNear(actual, expected, 1e-4f, what);
}

}  // namespace engine::testing
