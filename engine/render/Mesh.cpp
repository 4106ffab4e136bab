/*
 * Holds a mesh's per-vertex arrays and triangle lists, and keeps them consistent with each other.
 * The setters refuse input that would break two rules: each optional array is empty or as long as
 * the vertices, and each triangle index points at an existing vertex. Because of the second rule
 * vertices must be set before triangles. Edits made through these setters touch the serial so that
 * the revision moves on. CombineMeshes and Load write some arrays directly and therefore do the
 * same length checks themselves.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/ParsedAssetCache.h"

namespace engine {
namespace {

// GetTriangles returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<int> kNoTriangles;

// Gives -1 when there are no triangles, which lets SetVertices accept even an empty list then.
int HighestIndex(const std::vector<std::vector<int>>& subMeshes) {
  int highest = -1;
  for (const auto& list : subMeshes) {
    for (int index : list) highest = std::max(highest, index);
  }
  return highest;
}

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // Indices start at 0, so a highest index of 3 needs 4 vertices: 3 given is refused (3 <= 3), 4
  // passes.
  if (static_cast<int>(vertices.size()) <= HighestIndex(subMeshes_)) {
    Log::Error("Mesh.SetVertices: \"" + name_ + "\" has triangles that use more than the " +
               std::to_string(vertices.size()) + " vertices given; kept its vertices");
    return;
  }
  vertices_ = std::move(vertices);
  // Arrays of the same length survive, so moving vertices keeps normals, coordinates, colours and
  // weights. With a new count they no longer match and are dropped. Normals that survive are not
  // recomputed.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uv_.size() != vertices_.size()) uv_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  if (boneWeights_.size() != vertices_.size()) boneWeights_.clear();
  // This also touches the serial, so no separate Touch is needed here.
  RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!normals.empty() && normals.size() != vertices_.size()) {
    Log::Error("Mesh.SetNormals: \"" + name_ + "\" needs one normal per vertex");
    return;
  }
  normals_ = std::move(normals);
  serial_.Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    Log::Error("Mesh.SetUV: \"" + name_ + "\" needs one texture coordinate per vertex");
    return;
  }
  uv_ = std::move(uv);
  serial_.Touch();
}

void Mesh::SetColors(std::vector<Color32> colors) {
  if (!colors.empty() && colors.size() != vertices_.size()) {
    Log::Error("Mesh.SetColors: \"" + name_ + "\" needs one colour per vertex");
    return;
  }
  colors_ = std::move(colors);
  serial_.Touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  if (!weights.empty() && weights.size() != vertices_.size()) {
    Log::Error("Mesh.SetBoneWeights: \"" + name_ + "\" needs one bone weight per vertex");
    return;
  }
  boneWeights_ = std::move(weights);
  serial_.Touch();
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count is taken as 0, which leaves no sub-mesh at all.
  subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
  serial_.Touch();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  // An empty list passes every check and empties the sub-mesh.
  const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                   [&](int index) { return index >= 0 && index < vertexCount(); });
  if (subMesh < 0 || triangles.size() % 3 != 0 || !inRange) {
    Log::Error("Mesh.SetTriangles: \"" + name_ + "\" refused a triangle list for sub-mesh " + std::to_string(subMesh) +
               " (it must hold whole triangles of its " + std::to_string(vertexCount()) + " vertices)");
    return false;
  }
  // The count grows only after the list is accepted, so a refusal leaves no stray empty
  // sub-meshes. Setting sub-mesh 2 on a mesh with one gives three, with number 1 empty.
  if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
  serial_.Touch();
  return true;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void Mesh::RecalculateBounds() {
  serial_.Touch();
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starts from a real vertex: starting from zero would pull the origin into the box of a mesh
  // that lies elsewhere.
  bounds_ = Bounds{vertices_.front(), vertices_.front()};
  for (const Vector3& v : vertices_) {
    bounds_.min = {std::min(bounds_.min.x, v.x), std::min(bounds_.min.y, v.y), std::min(bounds_.min.z, v.z)};
    bounds_.max = {std::max(bounds_.max.x, v.x), std::max(bounds_.max.y, v.y), std::max(bounds_.max.z, v.z)};
  }
}

void Mesh::RecalculateNormals() {
  // The cross products are added at full length, which is twice the triangle's area, so larger
  // triangles count for more. Only the final sums are normalised.
  std::vector<Vector3> sums(vertices_.size());
  for (const auto& list : subMeshes_) {
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
      const auto a = static_cast<std::size_t>(list[i]);
      const auto b = static_cast<std::size_t>(list[i + 1]);
      const auto c = static_cast<std::size_t>(list[i + 2]);
      // Clockwise triangles face the viewer in this left-handed frame, so b-a x c-a points out.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += face;
      sums[b] += face;
      sums[c] += face;
    }
  }
  for (Vector3& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  serial_.Touch();
}

// Leaves one empty sub-mesh, as in a new mesh, and keeps the name.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  boneWeights_.clear();
  subMeshes_.assign(1, {});
  bindposes_.clear();
  bounds_ = Bounds{};
}

void Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes, bool useMatrices) {
  // Everything is gathered in locals and this mesh is cleared only after the last part is read, so
  // a part may refer to this same mesh.
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color32> colors;
  std::vector<std::vector<int>> subMeshes;
  bool allNormals = true;
  bool allUv = true;
  bool allColors = true;
  for (const CombineInstance& part : instances) {
    if (!part.mesh || part.subMeshIndex < 0 || part.subMeshIndex >= part.mesh->subMeshCount()) {
      Log::Warning("Mesh.CombineMeshes: \"" + name_ + "\" skipped a part without that mesh or sub-mesh");
      continue;
    }
    const Mesh& mesh = *part.mesh;
    // Indices of this part shift by the vertices already gathered: after a 4-vertex part, index 0
    // of the next becomes 4.
    const int base = static_cast<int>(vertices.size());
    // All vertices of the mesh are added, not just those its sub-mesh uses, so taking two
    // sub-meshes of one mesh adds its vertices twice.
    for (const Vector3& v : mesh.vertices_) vertices.push_back(useMatrices ? part.transform.MultiplyPoint3x4(v) : v);
    // One part without normals leaves the gathered list shorter than the vertices and out of step
    // with them, so the whole list is then discarded. Coordinates and colours follow the same
    // rule.
    allNormals = allNormals && mesh.normals_.size() == mesh.vertices_.size();
    allUv = allUv && mesh.uv_.size() == mesh.vertices_.size();
    // The matrix may scale, so the length is brought back to 1.
    for (const Vector3& n : mesh.normals_) normals.push_back(useMatrices ? part.transform.MultiplyVector(n).normalized() : n);
    uv.insert(uv.end(), mesh.uv_.begin(), mesh.uv_.end());
    allColors = allColors && mesh.colors_.size() == mesh.vertices_.size();
    colors.insert(colors.end(), mesh.colors_.begin(), mesh.colors_.end());
    // The first used part opens a list; when merging, later parts append to that one.
    if (subMeshes.empty() || !mergeSubMeshes) subMeshes.emplace_back();
    for (int index : mesh.subMeshes_[static_cast<std::size_t>(part.subMeshIndex)]) subMeshes.back().push_back(base + index);
  }
  // Bone weights and bindposes are dropped here and not carried over from the parts.
  Clear();
  vertices_ = std::move(vertices);
  if (allNormals) normals_ = std::move(normals);
  if (allUv) uv_ = std::move(uv);
  if (allColors) colors_ = std::move(colors);
  // With no usable part, the single empty sub-mesh from Clear stays.
  if (!subMeshes.empty()) subMeshes_ = std::move(subMeshes);
  RecalculateBounds();
}

LoadResult<Mesh> Mesh::Load(std::string_view resourceName) {
  static ParsedAssetCache<Mesh> meshes;
  return meshes.Get(resourceName, [&](const TextAsset& text) -> LoadResult<Mesh> {
    const std::string where = "mesh \"" + std::string(resourceName) + "\": ";
    JsonParseResult parsed = ParseJsonObject(text.text());
    if (!parsed) return LoadResult<Mesh>::Fail(where + parsed.error);
    // Values of the wrong JSON type and the checks below throw; the catch turns either into a
    // failed result that names the mesh.
    try {
      auto mesh = std::make_shared<Mesh>();
      mesh->SetName(text.name);
      const Json& json = parsed.value;
      // A missing key gives no rows, which is what makes the arrays optional. A row of any other
      // length throws, so the fixed indexing below stays in range.
      auto points = [&](const char* key, std::size_t size) {
        std::vector<std::vector<float>> rows;
        if (const Json* list = JsonMember(json, key)) {
          for (const Json& row : *list) {
            rows.push_back(row.get<std::vector<float>>());
            if (rows.back().size() != size) throw std::runtime_error(std::string("a \"") + key + "\" entry has the wrong size");
          }
        }
        return rows;
      };
      std::vector<Vector3> vertices;
      for (const auto& p : points("vertices", 3)) vertices.push_back({p[0], p[1], p[2]});
      // Must come first: the length checks below and SetTriangles compare against these vertices.
      mesh->SetVertices(std::move(vertices));
      std::vector<Vector3> normals;
      for (const auto& p : points("normals", 3)) normals.push_back({p[0], p[1], p[2]});
      std::vector<Vector2> uv;
      for (const auto& p : points("uv", 2)) uv.push_back({p[0], p[1]});
      // Throws where SetNormals would only log and leave the normals out, so a damaged resource
      // fails to load as a whole.
      if (normals.size() != mesh->vertices_.size() && !normals.empty()) throw std::runtime_error("one normal per vertex is needed");
      if (uv.size() != mesh->vertices_.size() && !uv.empty()) throw std::runtime_error("one texture coordinate per vertex is needed");
      std::vector<Color32> colors;
      for (const auto& c : points("colors", 4)) colors.push_back(Color{c[0], c[1], c[2], c[3]}.ToColor32());
      if (colors.size() != mesh->vertices_.size() && !colors.empty()) throw std::runtime_error("one colour per vertex is needed");
      mesh->normals_ = std::move(normals);
      mesh->uv_ = std::move(uv);
      mesh->colors_ = std::move(colors);
      std::vector<BoneWeight> weights;
      // Index and weight alternate: [0, 0.75, 2, 0.25, 0, 0, 0, 0] gives bone 0 weight 0.75 and
      // bone 2 weight 0.25.
      for (const auto& w : points("boneWeights", 8)) {
        weights.push_back({static_cast<int>(w[0]), static_cast<int>(w[2]), static_cast<int>(w[4]), static_cast<int>(w[6]),
                           w[1], w[3], w[5], w[7]});
      }
      if (weights.size() != mesh->vertices_.size() && !weights.empty()) throw std::runtime_error("one bone weight per vertex is needed");
      mesh->boneWeights_ = std::move(weights);
      std::vector<Matrix4x4> bindposes;
      for (const auto& m : points("bindposes", 16)) {
        Matrix4x4& pose = bindposes.emplace_back(Matrix4x4::identity());
        // Numbers run down each column: number 13 goes to row 1, column 3.
        for (int i = 0; i < 16; ++i) pose(i % 4, i / 4) = m[static_cast<std::size_t>(i)];
      }
      mesh->bindposes_ = std::move(bindposes);
      std::vector<std::vector<int>> subMeshes;
      // "subMeshes" wins when both keys are present.
      if (const Json* list = JsonMember(json, "subMeshes")) {
        subMeshes = list->get<std::vector<std::vector<int>>>();
      } else if (const Json* triangles = JsonMember(json, "triangles")) {
        subMeshes.push_back(triangles->get<std::vector<int>>());
      }
      // At least one sub-mesh, even when the resource lists no triangles.
      mesh->SetSubMeshCount(static_cast<int>(std::max<std::size_t>(subMeshes.size(), 1)));
      for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        // SetTriangles logs the details itself; the throw makes the load fail too.
        if (!mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i))) throw std::runtime_error("bad triangles");
      }
      return LoadResult<Mesh>::Ok(std::move(mesh));
    } catch (const std::exception& error) {
      return LoadResult<Mesh>::Fail(where + error.what());
    }
  });
}

}  // namespace engine
