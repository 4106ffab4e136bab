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
// A character's parts are solids bound to a bone and joined: `Bind` moves every vertex of a part
// with one bone of the skinned renderer that draws it (the bone's rest point in the mesh's space
// given, so the part sits where it was made while the bone rests), `Tint` darkens or colours a
// part (an eye, a claw) through its vertex colours, and `Join` makes one mesh of the parts.
//
// Example:
//   engine::Mesh coin = engine::PrimitiveMeshes::Cylinder(0.4f, 0.12f, 20, {0, 0.4f, 0}, engine::Axis::Z);
//   std::string stored = engine::PrimitiveMeshes::ToJson(coin);   // a mesh resource
//   engine::Mesh arm = engine::PrimitiveMeshes::Box({0.07f, 0.24f, 0.07f}, {0.2f, 0.66f, 0});
//   engine::PrimitiveMeshes::Bind(arm, 2, {0.25f, 0.7f, 0});   // the renderer's third bone
#pragma once

#include <span>
#include <string>

#include "engine/math/Color.h"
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
  // Bind: every vertex moved by bone `bone` alone, whose rest point is `bonePoint`; bones below
  // it that no part names rest where the mesh was made (identity bindposes). A negative bone is
  // refused (logged).
  static void Bind(Mesh& mesh, int bone, Vector3 bonePoint);
  // Tint: the vertex colours multiplied by `color`.
  static void Tint(Mesh& mesh, Color color);
  // Join: the parts as one mesh, each part keeping its bone and bindpose (a part left unbound
  // follows bone 0) and going into the sub-mesh `subMeshOf` gives it (0 past its end), so one
  // renderer draws each group with a material of its own; two parts binding one bone at two rest
  // points is refused (logged: the later part follows the first one's rest point).
  static Mesh Join(std::span<const Mesh> parts, std::span<const int> subMeshOf = {});
  // ToJson: the mesh as a mesh resource (vertices, normals, uv, colours, bone weights,
  // bindposes, sub-meshes).
  static std::string ToJson(const Mesh& mesh);
};

}  // namespace engine
