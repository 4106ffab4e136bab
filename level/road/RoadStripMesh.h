// RoadStripMesh: the vertex strip of a road piece as template data: vertices in the object's local
// space and the triangle index list. A road's path (Path.h) reads its waypoints from it.
//
// The strip is laid as vertex pairs along the road; the winding of the triangles makes the
// computed normals point out of the driving surface.
//
// Example:
//   auto* strip = pathObject->GetComponent<RoadStripMesh>();
//   std::vector<engine::Vector3> normals = strip->RecalculateNormals();
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class RoadStripMesh : public engine::ComponentOf<RoadStripMesh, engine::Component> {
 public:
  ZORV_COMPONENT(RoadStripMesh);
  static void DescribeFields(engine::Fields<RoadStripMesh>& fields);

  // RecalculateNormals: per vertex, the normalised sum of the face normals of its triangles
  // (cross(b - a, c - a) for the triangle a, b, c). Indices outside the vertex list are skipped.
  std::vector<engine::Vector3> RecalculateNormals() const {
    std::vector<engine::Vector3> normals(vertices.size());
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      const engine::Vector3 face = engine::Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      normals[a] += face;
      normals[b] += face;
      normals[c] += face;
    }
    for (engine::Vector3& n : normals) n = n.normalized();
    return normals;
  }

  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
};
