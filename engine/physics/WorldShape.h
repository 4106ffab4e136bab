// World-space collision volumes: oriented boxes, spheres and capsules, with their bounds, ray
// intersection and overlap tests.
//
// A collider turns its local shape into a `WorldShape` through its transform; every query and the
// trigger step work only on these, so the geometry is testable without a scene. Touching counts as
// overlapping. A ray that starts inside a volume does not hit it (the engine's convention; it keeps
// "is there a roof above me" rays from reporting the volume the caster stands in).
//
// Example:
//   engine::WorldShape box = engine::WorldShape::Box(centre, rotation, {1.0f, 0.5f, 2.0f});
//   engine::WorldShape ball = engine::WorldShape::Sphere({0.0f, 1.0f, 0.0f}, 0.5f);
//   float distance = 0.0f;
//   engine::Vector3 normal;
//   if (box.Raycast(origin, direction, 100.0f, distance, normal)) { /* ... */ }
//   bool touching = box.Overlaps(ball);
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Bounds: an axis-aligned box given by its corners.
struct Bounds {
  Vector3 min;
  Vector3 max;

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool Contains(Vector3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  // center: the box or sphere centre, the capsule's midpoint.
  Vector3 center;
  // axis: the box's unit world axes (right, up, forward of its rotation); half: its half extents.
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half;
  // a, b: the centres of the capsule's end caps (equal for a capsule no longer than it is wide).
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;

  // Box: negative half extents are taken by their size, as a mirrored box covers the same space.
  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static WorldShape Sphere(Vector3 center, float radius);
  static WorldShape Capsule(Vector3 a, Vector3 b, float radius);

  Bounds bounds() const;
  // SameAs: member by member, so that padding never counts and a NaN never matches.
  bool SameAs(const WorldShape& other) const;

  // Raycast: the first entry of the ray (origin + t * unitDirection, 0 <= t <= maxDistance) into
  // this volume, with the outward surface normal there. `unitDirection` must be normalised.
  // False when it misses or starts inside.
  bool Raycast(Vector3 origin, Vector3 unitDirection, float maxDistance, float& distance, Vector3& normal) const;

  bool Overlaps(const WorldShape& other) const;
  // ClosestPoint: the point of this volume nearest to p (p itself when inside).
  Vector3 ClosestPoint(Vector3 p) const;
};

}  // namespace engine
