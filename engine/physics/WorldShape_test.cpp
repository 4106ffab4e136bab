/*
 * Checks the ray, overlap and bounds functions of WorldShape against values worked out by hand.
 * The ray and overlap tests run tables of named cases through one loop, and the name is printed
 * with a failure to tell which row it came from. Most distances sit just to either side of a
 * limit, so a small error in the geometry flips a result.
 */
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Seen from above this is a diamond whose edges stand sqrt(2), about 1.414, from the centre along
// x and z.
const WorldShape kBox45 = WorldShape::Box({0, 0, 10}, Quaternion::Euler(0, 45, 0), {1, 1, 1});
const WorldShape kBall = WorldShape::Sphere({0, 0, 10}, 2.0f);
// Its cap centres are at x = -2 and x = 2, so with radius 1 the surface runs from x = -3 to x = 3.
const WorldShape kCapsuleX = WorldShape::Capsule({-2, 0, 10}, {2, 0, 10}, 1.0f);

// One ray and its expected outcome; distance and normal are compared only when hits is true, so
// misses leave them at 0 and empty.
struct RayCase {
  std::string name;
  WorldShape shape;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  bool hits;
  float distance;
  Vector3 normal;
};

TEST(WorldShape, RaycastFindsFirstEntryWithOutwardNormal) {
  const float diag = std::sqrt(2.0f);
  // Worked rows: the turned box is met where 0.2 + (10 - z) = sqrt(2), so z = 10.2 - 1.414 =
  // 8.786. The cap rim ray passes 0.5 beside the cap centre, where the sphere of radius 1 is
  // sqrt(1 - 0.25) = 0.866 high, so it travels 5 - 0.866 = 4.134. The ray at x = 3.5 passes beyond
  // the capsule's end at x = 3.
  const std::vector<RayCase> cases = {
      // A box turned 45 degrees is met on a slanted face just beside its front edge.
      {"turned box", kBox45, {0.2f, 0, 0}, {0, 0, 1}, 100, true, 10.2f - diag, Vector3{1, 0, -1}.normalized()},
      {"box face off-centre", WorldShape::Box({0, 0, 10}, {}, {1, 1, 1}), {0.5f, 0.9f, 0}, {0, 0, 1}, 100, true,
       9, {0, 0, -1}},
      {"box beyond reach", WorldShape::Box({0, 0, 10}, {}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 8.99f, false, 0, {}},
      {"box exactly at reach", WorldShape::Box({0, 0, 10}, {}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 9, true, 9,
       {0, 0, -1}},
      {"box from inside", kBox45, {0, 0, 10}, {0, 0, 1}, 100, false, 0, {}},
      {"box behind", kBox45, {0, 0, 20}, {0, 0, 1}, 100, false, 0, {}},
      {"box grazed past", WorldShape::Box({0, 0, 10}, {}, {1, 1, 1}), {1.01f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
      {"sphere", kBall, {0, 0, 0}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
      {"sphere from above", kBall, {0, 5, 10}, {0, -1, 0}, 100, true, 3, {0, 1, 0}},
      {"sphere from inside", kBall, {0, 1, 10}, {0, -1, 0}, 100, false, 0, {}},
      {"capsule side", kCapsuleX, {1.5f, 5, 10}, {0, -1, 0}, 100, true, 4, {0, 1, 0}},
      {"capsule cap", kCapsuleX, {-10, 0, 10}, {1, 0, 0}, 100, true, 7, {-1, 0, 0}},
      {"capsule cap rim", kCapsuleX, {2.5f, 5, 10}, {0, -1, 0}, 100, true, 5 - std::sqrt(0.75f),
       Vector3{0.5f, std::sqrt(0.75f), 0}},
      {"capsule missed", kCapsuleX, {3.5f, 5, 10}, {0, -1, 0}, 100, false, 0, {}},
      {"capsule from inside", kCapsuleX, {0, 0.5f, 10}, {0, 1, 0}, 100, false, 0, {}},
  };
  for (const RayCase& c : cases) {
    float distance = -1.0f;
    Vector3 normal;
    const bool hit = c.shape.Raycast(c.origin, c.direction, c.maxDistance, distance, normal);
    EXPECT_EQ(hit, c.hits) << c.name;
    // A wrong hit flag has already been reported above, and without a hit there is no distance or
    // normal to compare.
    if (!hit || !c.hits) continue;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(normal.x, c.normal.x, 1e-4f) << c.name;
    EXPECT_NEAR(normal.y, c.normal.y, 1e-4f) << c.name;
    EXPECT_NEAR(normal.z, c.normal.z, 1e-4f) << c.name;
  }
}

// Builds a unit box at the given height in a tilted frame. The tilt is applied to both position
// and rotation, so two roofs keep their relation to each other while none of their axes lines up
// with the world's.
WorldShape Roof(Quaternion turn, float height) {
  const Quaternion tilt = Quaternion::Euler(30, 20, 10);
  return WorldShape::Box(tilt * Vector3{0, height, 0}, tilt * turn, {1, 1, 1});
}

struct OverlapCase {
  std::string name;
  WorldShape a;
  WorldShape b;
  bool overlaps;
};

// Each kind is paired with itself and with the others, mostly as a near miss beside a near touch.
TEST(WorldShape, OverlapsEveryPairOfKinds) {
  const WorldShape unit = WorldShape::Box({0, 0, 0}, {}, {1, 1, 1});
  const float corner = std::sqrt(3.0f);
  // Limits behind the rows: a 45-degree box reaches 1 + 1.414 = 2.414; two ridges meet at 2 *
  // 1.414 = 2.828; the sphere's centre is sqrt(3) = 1.732 from the box corner; the capsule's axis
  // is sqrt(0.5) = 0.707 from the box edge; the sphere and capsule centres are 2 apart against
  // reaches of 1.9 and 2.0; the crossed capsules are 1 apart against 0.99 and 1.01.
  const std::vector<OverlapCase> cases = {
      {"boxes touching faces", unit, WorldShape::Box({2, 0, 0}, {}, {1, 1, 1}), true},
      {"boxes apart", unit, WorldShape::Box({2.01f, 0, 0}, {}, {1, 1, 1}), false},
      // Turned 45 degrees, the second box reaches sqrt(2) towards the first: only an edge-on test
      // of the face axes tells these apart from a bounds test.
      {"turned box reaching in", unit, WorldShape::Box({2.4f, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}), true},
      {"turned box short", unit, WorldShape::Box({2.5f, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}), false},
      // Two roofs crossing ridge over ridge, tilted together: only the cross product of the two
      // ridges separates them, and their bounds overlap.
      {"ridges apart", Roof(Quaternion::Euler(0, 0, 45), 0), Roof(Quaternion::Euler(45, 0, 0), 2.9f), false},
      {"ridges touching", Roof(Quaternion::Euler(0, 0, 45), 0), Roof(Quaternion::Euler(45, 0, 0), 2.8f), true},
      {"sphere at box corner", unit, WorldShape::Sphere({2, 2, 2}, corner - 0.01f), false},
      {"sphere reaching box corner", unit, WorldShape::Sphere({2, 2, 2}, corner + 0.01f), true},
      {"sphere inside box", unit, WorldShape::Sphere({0.2f, 0, 0}, 0.1f), true},
      {"capsule over box edge", unit, WorldShape::Capsule({-3, 1.5f, 1.5f}, {3, 1.5f, 1.5f}, 0.70f), false},
      {"capsule touching box edge", unit, WorldShape::Capsule({-3, 1.5f, 1.5f}, {3, 1.5f, 1.5f}, 0.72f), true},
      {"capsule through box", unit, WorldShape::Capsule({0, -5, 0}, {0, 5, 0}, 0.1f), true},
      {"capsule end near face", unit, WorldShape::Capsule({0, 1.5f, 0}, {0, 5, 0}, 0.49f), false},
      {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 3, 0}, 2), true},
      {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 3.01f, 0}, 2), false},
      {"sphere by capsule", WorldShape::Sphere({0, 2, 0}, 0.5f), WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 1.4f),
       false},
      {"sphere on capsule", WorldShape::Sphere({0, 2, 0}, 0.5f), WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 1.5f),
       true},
      {"crossed capsules", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.4f),
       WorldShape::Capsule({0, 1, -1}, {0, 1, 1}, 0.59f), false},
      {"crossed capsules touching", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.4f),
       WorldShape::Capsule({0, 1, -1}, {0, 1, 1}, 0.61f), true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
    // The swapped call covers the reordering by kind inside Overlaps.
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
  }
  // Index 4 is the "ridges apart" row, so a row inserted before it shifts this check. It proves
  // that a bounds test alone would call that pair overlapping.
  EXPECT_TRUE(cases[4].a.bounds().Intersects(cases[4].b.bounds()));
}

TEST(WorldShape, BoundsCoverTurnedBoxes) {
  // Along x and z the turned box reaches sqrt(2) from its centre, while its height along the
  // turning axis stays 1.
  const Bounds b = kBox45.bounds();
  EXPECT_NEAR(b.max.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(b.min.z, 10 - std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(b.max.y, 1.0f, 1e-5f);
  const Bounds c = kCapsuleX.bounds();
  EXPECT_FLOAT_EQ(c.min.x, -3.0f);
  EXPECT_FLOAT_EQ(c.max.y, 1.0f);
}

}  // namespace
}  // namespace engine
