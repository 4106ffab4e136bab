// Mesh: vertices with their normals and texture coordinates, and triangles grouped in
// sub-meshes (one per material of the renderer that draws it), with local bounds.
//
// Vertex colours and bone weights (up to four bones a vertex, for skinning) are optional like
// the normals. Triangles index the vertices; a triangle list whose length is not a multiple of three or that
// points past the vertices is refused (logged) and the sub-mesh keeps its triangles. Normals and
// texture coordinates are optional: empty, or one per vertex. Meshes are shared
// (std::shared_ptr) between the filters and skinned renderers that show them. Mesh resources
// are JSON: {"vertices": [[0,0,0], ...], "uv": [[0,0], ...], "normals": [...],
// "colors": [[1,1,1,1], ...], "triangles": [0, 1, 2, ...]} or "subMeshes": [[...], [...]] in place of "triangles";
// a skinned mesh adds "boneWeights" (per vertex four pairs of bone index and weight) and
// "bindposes" (per bone its 16 numbers, column by column).
//
// Example:
//   auto road = std::make_shared<engine::Mesh>();
//   road->SetVertices(points);
//   road->SetTriangles(indices, 0);
//   road->RecalculateNormals();
//   merged->CombineMeshes(parts, /*mergeSubMeshes=*/false, /*useMatrices=*/false);
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"
#include "engine/render/AssetSerial.h"
#include "engine/resources/LoadResult.h"

namespace engine {

class Mesh;

// BoneWeight: the bones (indices into the skinned renderer's bones) that move one vertex, and
// how much each does; the weights of a vertex add up to 1.
struct BoneWeight {
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 1.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
};

// CombineInstance: one sub-mesh to take into a combined mesh, with the matrix that places it.
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity();
};

class Mesh {
 public:
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // SetVertices: recomputes the bounds.
  void SetVertices(std::vector<Vector3> vertices);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& normals() const { return normals_; }
  // SetNormals, SetUV: refused (logged) unless empty or one per vertex.
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  const std::vector<Color32>& colors() const { return colors_; }
  // SetColors, SetBoneWeights: refused (logged) unless empty or one per vertex.
  void SetColors(std::vector<Color32> colors);
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // SetSubMeshCount: more sub-meshes start empty; fewer drop the last ones.
  void SetSubMeshCount(int count);
  // GetTriangles: the sub-mesh's indices (empty for an unknown sub-mesh).
  const std::vector<int>& GetTriangles(int subMesh) const;
  // SetTriangles: a sub-mesh beyond the count grows the count to it.
  bool SetTriangles(std::vector<int> triangles, int subMesh);
  // triangles: every sub-mesh's indices in order; SetTriangles(list) makes it the only sub-mesh.
  std::vector<int> triangles() const;
  bool SetTriangles(std::vector<int> triangles) { SetSubMeshCount(1); return SetTriangles(std::move(triangles), 0); }

  // Bindposes of a skinned mesh: the inverse of each bone's pose when the mesh was bound.
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // RecalculateNormals: each vertex the normalised sum of the normals of its triangles (weighted
  // by area); a vertex in no triangle gets the zero vector.
  void RecalculateNormals();
  void Clear();

  // CombineMeshes: this mesh becomes the given sub-meshes joined: every vertex of each instance's
  // mesh (placed by its matrix with useMatrices), with the instance's triangles as one sub-mesh
  // each, or all in one with mergeSubMeshes. Texture coordinates and normals are kept when every
  // part has them. Instances without a mesh or with an unknown sub-mesh are skipped (logged).
  void CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true, bool useMatrices = true);

  // serial, revision: this mesh's number and how often it was edited (AssetSerial.h).
  std::uint64_t serial() const { return serial_.value(); }
  std::uint32_t revision() const { return serial_.revision(); }

  // Load: the mesh resource `resourceName` (the JSON form above), shared per name.
  static LoadResult<Mesh> Load(std::string_view resourceName);

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<std::vector<int>> subMeshes_{1};
  std::vector<Matrix4x4> bindposes_;
  Bounds bounds_;
  AssetSerial serial_;
};

}  // namespace engine
