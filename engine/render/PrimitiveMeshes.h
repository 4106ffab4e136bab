// PrimitiveMeshes: simple solids made from a few numbers (box, cylinder, capsule, sphere, and a
// road strip extruded into a slab), with outward normals and texture coordinates, and the mesh
// resource text (Mesh.h's JSON form) that stores one.
//
// Sizes are in units, each solid placed around `center`; cylinders and capsules stand along
// their axis (y, or z for discs that face the road). `segments` is kept within 3 .. 64. An
// extruded strip takes a vertex-pair strip (the pairs side by side along the road, as road
// pieces lay them) and its triangles, and adds a slab of `thickness` below it with side walls;
// the top's texture runs 0 .. 1 across and one unit per `uvLength` along. Vertex colours shade
// each solid from 72% at its bottom to full at its top.
//
// Example:
//   engine::Mesh coin = engine::PrimitiveMeshes::Cylinder(0.4f, 0.12f, 20, {0, 0.4f, 0}, engine::Axis::Z);
//   std::string stored = engine::PrimitiveMeshes::ToJson(coin);   // a mesh resource
#pragma once

#include <span>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class Axis { Y, Z };

class PrimitiveMeshes {
 public:
  static Mesh Box(Vector3 size, Vector3 center);
  static Mesh Cylinder(float radius, float height, int segments, Vector3 center, Axis axis = Axis::Y);
  static Mesh Capsule(float radius, float height, int segments, Vector3 center);
  static Mesh Sphere(float radius, int segments, Vector3 center);
  // ExtrudedStrip: an empty mesh (logged) when the strip has fewer than two pairs.
  static Mesh ExtrudedStrip(std::span<const Vector3> strip, float thickness, float uvLength);
  // ToJson: the mesh as a mesh resource (vertices, normals, uv, colours, sub-meshes).
  static std::string ToJson(const Mesh& mesh);
};

}  // namespace engine
