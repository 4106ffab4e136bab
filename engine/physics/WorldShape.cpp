/*
 * Builds world-space boxes, spheres and capsules and answers ray, overlap, bounds and
 * nearest-point queries on them. Box queries first move points into the box's own frame, where the
 * box is an axis-aligned block around the origin; a capsule is handled as a segment with a radius.
 * Overlap tests compare a squared distance with a squared reach, except box against box, which
 * looks for a separating axis. The factories store sizes as magnitudes, and the clamps and
 * distance comparisons rely on that.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Threshold below which a squared length, a direction component or a determinant counts as zero,
// so that nothing is divided by it.
constexpr float kParallel = 1e-12f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Projects p onto the line through a and b and clamps the parameter to the segment. A segment of
// almost no length yields a, which is how a capsule with equal ends behaves as a sphere.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  if (len2 <= kParallel) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2 (closest points of two segments, after Ericson).
float SegmentSegmentSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = Vector3::Dot(d1, d1);
  const float e = Vector3::Dot(d2, d2);
  const float f = Vector3::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  // Both segments are points, so their offset is the answer; the branches below may then divide by
  // whichever length is not near zero.
  if (a <= kParallel && e <= kParallel) return Vector3::Dot(r, r);
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // denom is a * e times the squared sine of the angle between the segments, so it vanishes
      // when they are parallel. Any s is then as good a start as another, and 0 is taken.
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      // The best t for the chosen s. If it falls outside 0..1 it is pinned to that end and s is
      // solved again for it. Example: (0,0,0)-(2,0,0) against (5,1,0)-(5,3,0) gives s = 1 and t =
      // -0.5, so t becomes 0, s stays 1 and the squared distance is 9 + 1 = 10.
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return Vector3::Dot(gap, gap);
}

// A box's own frame: points relative to its centre, along its axes; the box is then [-half, half].
Vector3 ToBoxLocal(const WorldShape& box, Vector3 p) {
  const Vector3 d = p - box.center;
  return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

// h must have no negative component, as std::clamp is undefined when its low bound exceeds its
// high one; WorldShape::Box takes magnitudes for this reason.
Vector3 ClampToHalf(Vector3 p, Vector3 h) {
  return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

float PointAabbSq(Vector3 p, Vector3 h) {
  const Vector3 gap = p - ClampToHalf(p, h);
  return Vector3::Dot(gap, gap);
}

// ClipToSlabs: narrows [enter, exit] of the line o + t * d (box-local) to where it lies inside the
// box [-h, h]; false when nothing is left. enterAxis: the slab that set the final entry, or -1.
bool ClipToSlabs(Vector3 o, Vector3 d, Vector3 h, float& enter, float& exit, int& enterAxis) {
  enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A line parallel to this pair of faces never crosses them: it lies between them for its whole
    // length or misses the box.
    if (std::fabs(d[i]) <= kParallel) {
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i];
    float t2 = (h[i] - o[i]) / d[i];
    // A direction pointing down the axis meets the +h face first, so the two crossings are put in
    // order.
    if (t1 > t2) std::swap(t1, t2);
    // The latest entry over the three slabs is the entry into the box. From (0,0,-10) along +z
    // into half extents of 1, x and y are skipped as parallel and z gives enter 9, exit 11,
    // enterAxis 2.
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  return true;
}

bool SegmentHitsAabb(Vector3 a, Vector3 b, Vector3 h) {
  // Starting from 0..1 limits the clipped line to the segment itself.
  float enter = 0.0f;
  float exit = 1.0f;
  int axis = -1;
  return ClipToSlabs(a, b - a, h, enter, exit, axis);
}

// Squared distance between segment a..b (box-local) and the box [-h, h]. When they do not meet, the
// nearest pair is an end of the segment against the box or the segment against one of the 12 edges.
float SegmentAabbSq(Vector3 a, Vector3 b, Vector3 h) {
  if (SegmentHitsAabb(a, b, h)) return 0.0f;
  float best = std::min(PointAabbSq(a, h), PointAabbSq(b, h));
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    // The two bits of corner choose the signs on the other two axes, giving four parallel edges
    // per axis. For axis 0, corner 1 is the edge at y = +h.y, z = -h.z, running along x.
    for (int corner = 0; corner < 4; ++corner) {
      Vector3 from;
      from[u] = (corner & 1) ? h[u] : -h[u];
      from[v] = (corner & 2) ? h[v] : -h[v];
      Vector3 to = from;
      from[axis] = -h[axis];
      to[axis] = h[axis];
      best = std::min(best, SegmentSegmentSq(a, b, from, to));
    }
  }
  return best;
}

// Separating-axis test of two oriented boxes (the 15 axes; touching is not separated).
bool BoxesOverlap(const WorldShape& A, const WorldShape& B) {
  // Added to each absolute cosine. For nearly parallel edges their cross product is close to zero,
  // and without the slack rounding alone could report a separation.
  constexpr float kSlack = 1e-6f;
  float R[3][3];
  float AbsR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A.axis[i], B.axis[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + kSlack;
    }
  }
  const Vector3 t = ToBoxLocal(A, B.center);
  const Vector3& a = A.half;
  const Vector3& b = B.half;
  // A's face axes. For unit half extents and a second box turned 45 degrees about y at x = 2.5, ra
  // is 1 and rb about 1.414, so 2.5 > 2.414 separates them.
  for (int i = 0; i < 3; ++i) {
    const float ra = a[i];
    const float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  // B's face axes, with the centre offset projected from A's frame onto each.
  for (int j = 0; j < 3; ++j) {
    const float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
    const float rb = b[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  // Cross products of one edge from each box. They are not normalised, which is harmless because
  // both sides of the comparison scale by the same length.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
      const float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// Solves t * t + 2 * b * t + c = 0, which holds only for a unit dir. From the origin along +z to a
// centre 10 away with radius 2: b = -10, c = 96, disc = 4, so t = 8.
bool RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius, float& t) {
  const Vector3 m = origin - center;
  const float b = Vector3::Dot(m, dir);
  const float c = Vector3::Dot(m, m) - radius * radius;
  // Strictly inside is no hit; a start on the surface has c = 0 and goes on, giving t = 0 unless
  // the ray heads outwards.
  if (c < 0.0f) return false;
  if (b > 0.0f) return false;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

// The ray against the side of the capsule's cylinder, between its cap centres.
bool RayCylinderSide(Vector3 origin, Vector3 dir, Vector3 a, Vector3 b, float radius, float& t) {
  const Vector3 ba = b - a;
  const Vector3 oa = origin - a;
  const float baba = Vector3::Dot(ba, ba);
  const float bard = Vector3::Dot(ba, dir);
  const float baoa = Vector3::Dot(ba, oa);
  const float qa = baba - bard * bard;
  // The ray runs along the axis, or the capsule has no length; the side cannot be entered first,
  // and the cap spheres decide.
  if (qa <= kParallel * baba) return false;
  const float qb = baba * Vector3::Dot(dir, oa) - baoa * bard;
  const float qc = baba * Vector3::Dot(oa, oa) - baoa * baoa - radius * radius * baba;
  const float disc = qb * qb - qa * qc;
  if (disc < 0.0f) return false;
  const float hit = (-qb - std::sqrt(disc)) / qa;
  // Position along the axis, scaled by its length so that 0..baba spans a to b. Beyond that range
  // the infinite cylinder was hit past a cap centre, where the cap spheres take over.
  const float along = baoa + hit * bard;
  if (hit < 0.0f || along < 0.0f || along > baba) return false;
  t = hit;
  return true;
}

}  // namespace

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  // The rotation's matrix columns, from the normalised quaternion: one square root instead of
  // three rotated and normalised axes (this runs for every box of every query).
  const float len2 = rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
  // Dividing by the squared length makes an unnormalised quaternion work; an all-zero one gives k
  // = 0 and therefore the unrotated axes.
  const float k = len2 > 0.0f ? 2.0f / len2 : 0.0f;
  const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
  s.axis[0] = {1.0f - k * (y * y + z * z), k * (x * y + w * z), k * (x * z - w * y)};
  s.axis[1] = {k * (x * y - w * z), 1.0f - k * (x * x + z * z), k * (y * z + w * x)};
  s.axis[2] = {k * (x * z + w * y), k * (y * z - w * x), 1.0f - k * (x * x + y * y)};
  s.half = Abs(halfExtents);
  return s;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::fabs(radius);
  return s;
}

// Compares exactly, including members the kind does not use; the factories leave those at their
// defaults, so equal inputs match.
bool WorldShape::SameAs(const WorldShape& o) const {
  const auto same = [](Vector3 u, Vector3 v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
  return kind == o.kind && same(center, o.center) && same(axis[0], o.axis[0]) && same(axis[1], o.axis[1]) &&
         same(axis[2], o.axis[2]) && same(half, o.half) && same(a, o.a) && same(b, o.b) && radius == o.radius;
}

Bounds WorldShape::bounds() const {
  switch (kind) {
    case ShapeKind::Box: {
      Vector3 extent;
      for (int j = 0; j < 3; ++j) {
        // Each box axis adds its absolute share of world axis j. A unit box turned 45 degrees
        // about y reaches 0.707 + 0.707 = 1.414 along x.
        extent[j] = std::fabs(axis[0][j]) * half.x + std::fabs(axis[1][j]) * half.y + std::fabs(axis[2][j]) * half.z;
      }
      return {center - extent, center + extent};
    }
    case ShapeKind::Sphere:
      return {center - Vector3::one() * radius, center + Vector3::one() * radius};
    case ShapeKind::Capsule: {
      const Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
      const Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
      return {lo - Vector3::one() * radius, hi + Vector3::one() * radius};
    }
  }
  return {center, center};
}

bool WorldShape::Raycast(Vector3 origin, Vector3 dir, float maxDistance, float& distance, Vector3& normal) const {
  // Written as a negation so that a NaN distance is refused along with a negative one. On each
  // false return, distance and normal stay untouched.
  if (!(maxDistance >= 0.0f)) return false;
  float t = 0.0f;
  switch (kind) {
    case ShapeKind::Box: {
      const Vector3 o = ToBoxLocal(*this, origin);
      const Vector3 d{Vector3::Dot(dir, axis[0]), Vector3::Dot(dir, axis[1]), Vector3::Dot(dir, axis[2])};
      // Strict on every axis, so a start exactly on a face can still hit.
      if (std::fabs(o.x) < half.x && std::fabs(o.y) < half.y && std::fabs(o.z) < half.z) return false;
      // An unbounded interval lets an entry behind the origin show up as a negative value.
      float enter = -Mathf::Infinity;
      float exit = Mathf::Infinity;
      int enterAxis = -1;
      if (!ClipToSlabs(o, d, half, enter, exit, enterAxis)) return false;
      // A negative entry means the ray starts on the surface heading out.
      if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
      distance = enter;
      // The entered face looks against the ray, so its normal is the slab's axis with the sign
      // opposite to d.
      normal = d[enterAxis] > 0.0f ? -axis[enterAxis] : axis[enterAxis];
      return true;
    }
    case ShapeKind::Sphere: {
      if (!RaySphere(origin, dir, center, radius, t) || t > maxDistance) return false;
      distance = t;
      normal = (origin + dir * t - center).normalized();
      // With radius 0 the hit point is the centre and yields no direction; the normal then faces
      // back along the ray.
      if (normal.sqrMagnitude() == 0.0f) normal = -dir;
      return true;
    }
    case ShapeKind::Capsule: {
      // Tested against the whole capsule first: a ray starting inside the cylinder but outside a
      // cap sphere would otherwise report entering that sphere.
      const Vector3 gap = origin - ClosestOnSegment(origin, a, b);
      if (Vector3::Dot(gap, gap) < radius * radius) return false;
      // The first entry into a union of convex parts is the earliest entry into any of them.
      bool hit = false;
      float best = Mathf::Infinity;
      if (RayCylinderSide(origin, dir, a, b, radius, t)) {
        hit = true;
        best = t;
      }
      if (RaySphere(origin, dir, a, radius, t) && t < best) {
        hit = true;
        best = t;
      }
      if (RaySphere(origin, dir, b, radius, t) && t < best) {
        hit = true;
        best = t;
      }
      if (!hit || best > maxDistance) return false;
      distance = best;
      const Vector3 point = origin + dir * best;
      normal = (point - ClosestOnSegment(point, a, b)).normalized();
      if (normal.sqrMagnitude() == 0.0f) normal = -dir;
      return true;
    }
  }
  return false;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
  // Ordering the pair by kind (Box, Sphere, Capsule) leaves six combinations instead of nine and
  // makes a.Overlaps(b) agree with b.Overlaps(a).
  const WorldShape& p = kind <= other.kind ? *this : other;
  const WorldShape& q = kind <= other.kind ? other : *this;
  switch (p.kind) {
    case ShapeKind::Box:
      switch (q.kind) {
        case ShapeKind::Box:
          return BoxesOverlap(p, q);
        case ShapeKind::Sphere:
          return PointAabbSq(ToBoxLocal(p, q.center), p.half) <= q.radius * q.radius;
        case ShapeKind::Capsule:
          return SegmentAabbSq(ToBoxLocal(p, q.a), ToBoxLocal(p, q.b), p.half) <= q.radius * q.radius;
      }
      break;
    case ShapeKind::Sphere: {
      const float reach = p.radius + q.radius;
      // q is never a box here, since its kind is not below p's.
      const Vector3 near = q.kind == ShapeKind::Sphere ? q.center : ClosestOnSegment(p.center, q.a, q.b);
      const Vector3 gap = p.center - near;
      return Vector3::Dot(gap, gap) <= reach * reach;
    }
    case ShapeKind::Capsule: {
      const float reach = p.radius + q.radius;
      return SegmentSegmentSq(p.a, p.b, q.a, q.b) <= reach * reach;
    }
  }
  return false;
}

Vector3 WorldShape::ClosestPoint(Vector3 p) const {
  switch (kind) {
    case ShapeKind::Box: {
      const Vector3 l = ClampToHalf(ToBoxLocal(*this, p), half);
      return center + axis[0] * l.x + axis[1] * l.y + axis[2] * l.z;
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      const Vector3 core = kind == ShapeKind::Sphere ? center : ClosestOnSegment(p, a, b);
      const Vector3 gap = p - core;
      const float len = gap.magnitude();
      // Returning here also keeps the division below away from a zero length.
      if (len <= radius) return p;
      return core + gap * (radius / len);
    }
  }
  return p;
}

}  // namespace engine
