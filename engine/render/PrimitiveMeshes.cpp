/*
 * Builds simple solids and slabs as meshes, then binds, tints, joins and serialises them. The
 * shape functions gather vertices and triangles in a Builder, whose Build shades them and moves
 * them into a Mesh. Round shapes are stacks of vertex rings stitched together in pairs, with caps
 * added for the cylinder. Bind and Tint change a finished mesh in place, and Join merges several
 * into one with shared vertex lists, carrying over the bones and colours set before it. ToJson
 * writes the result as text.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Builder: vertices with their normals and uv, and triangles, gathered before the mesh is set.
struct Builder {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  // Appends to the three vertex lists together, so that one index fits them all, and returns that
  // index for use in triangles.
  int Add(Vector3 position, Vector3 normal, Vector2 texture) {
    vertices.push_back(position);
    normals.push_back(normal);
    uv.push_back(texture);
    return static_cast<int>(vertices.size()) - 1;
  }
  // Splits the quad along the a-c diagonal, so the corners must be passed in order around its
  // edge; swapping b and d turns the face over.
  void Quad(int a, int b, int c, int d) {
    for (int i : {a, b, c, a, c, d}) triangles.push_back(i);
  }
  // Build: the mesh, its vertex colours shading it from 72% at the bottom to full at the top,
  // so a solid reads as one even under flat light.
  Mesh Build(const char* name) {
    // Starting from the first vertex rather than from zero keeps the range right for a mesh that
    // lies wholly above or below y = 0.
    float low = 0.0f;
    float high = 0.0f;
    if (!vertices.empty()) low = high = vertices.front().y;
    for (const Vector3& v : vertices) {
      low = std::min(low, v.y);
      high = std::max(high, v.y);
    }
    std::vector<Color32> colors;
    for (const Vector3& v : vertices) {
      // A mesh with no height would divide by zero here, so it takes full brightness. Otherwise a
      // vertex halfway up gets 0.72 + 0.28 * 0.5 = 0.86.
      const float t = high > low ? (v.y - low) / (high - low) : 1.0f;
      const float shade = 0.72f + 0.28f * t;
      colors.push_back(Color{shade, shade, shade, 1.0f}.ToColor32());
    }
    Mesh mesh;
    mesh.SetName(name);
    // The lists are moved out, so the colours have to be worked out before this point and a
    // Builder serves for one Build only.
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColors(std::move(colors));
    return mesh;
  }
};

// Fewer than three segments enclose no area. The shapes clamp once at their start and pass the
// same count on, because Ring and JoinRings must agree on it.
int Segments(int segments) { return std::clamp(segments, 3, 64); }

// Ring: a circle of vertices at height y (normals given by `normalY` and the circle's outward
// direction), closed by a repeated first vertex so the texture wraps cleanly.
int Ring(Builder& b, int segments, float radius, float y, float normalY, float v, Vector3 center, Axis axis) {
  const int first = static_cast<int>(b.vertices.size());
  // The horizontal part that keeps the normal at unit length: normalY = 0 gives 1, a normal
  // pointing straight out, and normalY = 1 or -1 gives 0. The max keeps rounding from passing a
  // negative number to sqrt.
  const float flat = std::sqrt(std::max(1.0f - normalY * normalY, 0.0f));
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Vector3 p{radius * c, y, radius * s};
    Vector3 n{flat * c, normalY, flat * s};
    // Swapping y and z lays the circle's axis along z; `y` is then the offset along z.
    if (axis == Axis::Z) {
      p = {p.x, p.z, p.y};
      n = {n.x, n.z, n.y};
    }
    b.Add(center + p, n, {static_cast<float>(i) / static_cast<float>(segments), v});
  }
  return first;
}

// Both rings must come from Ring with this same segment count. The last quad reaches index +
// segments, which is the repeated closing vertex, so no wrap back to the first is needed.
void JoinRings(Builder& b, int lower, int upper, int segments) {
  for (int i = 0; i < segments; ++i) b.Quad(lower + i, upper + i, upper + i + 1, lower + i + 1);
}

// A fan of triangles around a hub vertex. The rim is added anew instead of reusing the wall's
// ring, because its normals point along the axis and its uv maps a disc centred on (0.5, 0.5).
void Cap(Builder& b, int segments, float radius, float y, float normalY, Vector3 center, Axis axis) {
  Vector3 up{0, normalY, 0};
  Vector3 middle{0, y, 0};
  if (axis == Axis::Z) {
    up = {0, 0, normalY};
    middle = {0, 0, y};
  }
  const int hub = b.Add(center + middle, up, {0.5f, 0.5f});
  const int ring = static_cast<int>(b.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    Vector3 p{radius * std::cos(angle), y, radius * std::sin(angle)};
    if (axis == Axis::Z) p = {p.x, p.z, p.y};
    b.Add(center + p, up, {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
  }
  for (int i = 0; i < segments; ++i) {
    for (int index : {hub, ring + i, ring + i + 1}) b.triangles.push_back(index);
  }
}

void AppendNumber(std::string& out, float value) {
  char text[32];
  // Four significant digits keep the text short: 0.123456 becomes 0.1235 and 12346 becomes
  // 1.235e+04. Values under 1e-6 in size are written as 0, which also avoids "-0".
  std::snprintf(text, sizeof text, "%.4g", static_cast<double>(std::abs(value) < 1e-6f ? 0.0f : value));
  out += text;
}

template <class T, class Write>
void AppendList(std::string& out, const char* key, const std::vector<T>& items, Write&& write) {
  if (items.empty()) return;
  out += ",\n \"";
  out += key;
  out += "\": [";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ",";
    out += "[";
    write(items[i]);
    out += "]";
  }
  out += "]";
}

// Compares element by element with a tolerance, so that rest points computed along different
// routes still count as equal despite rounding.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (std::abs(a(row, column) - b(row, column)) > 1e-5f) return false;
    }
  }
  return true;
}

}  // namespace

Mesh PrimitiveMeshes::Box(Vector3 size, Vector3 center) {
  Builder b;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  const float extent[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
  for (int axis = 0; axis < 3; ++axis) {
    // The two other axes in cyclic order span the face: for axis 0 (x) they are y and z, for axis
    // 1 they are z and x.
    const int ua = (axis + 1) % 3;
    const int va = (axis + 2) % 3;
    for (float sign : {-1.0f, 1.0f}) {
      const Vector3 n = axes[axis] * sign;
      const Vector3 face = center + n * extent[axis];
      const Vector3 u = axes[ua] * extent[ua];
      const Vector3 v = axes[va] * extent[va];
      // Each face has four vertices of its own, 24 in all, since a corner shared between faces
      // could hold only one normal and the edges would shade as if rounded.
      const int a = b.Add(face - u - v, n, {0, 0});
      const int c1 = b.Add(face + u - v, n, {1, 0});
      const int c2 = b.Add(face + u + v, n, {1, 1});
      const int d = b.Add(face - u + v, n, {0, 1});
      b.Quad(a, c1, c2, d);
    }
  }
  return b.Build("box");
}

Mesh PrimitiveMeshes::Cylinder(float radius, float height, int segments, Vector3 center, Axis axis) {
  segments = Segments(segments);
  Builder b;
  const float half = height * 0.5f;
  // normalY is 0 for both rings, so the wall's normals are perpendicular to the axis. With 8
  // segments the wall takes 2 * 9 vertices and the caps 2 * 10, 38 together.
  const int lower = Ring(b, segments, radius, -half, 0.0f, 0.0f, center, axis);
  const int upper = Ring(b, segments, radius, half, 0.0f, 1.0f, center, axis);
  JoinRings(b, lower, upper, segments);
  Cap(b, segments, radius, -half, -1.0f, center, axis);
  Cap(b, segments, radius, half, 1.0f, center, axis);
  return b.Build("cylinder");
}

Mesh PrimitiveMeshes::Capsule(float radius, float height, int segments, Vector3 center) {
  segments = Segments(segments);
  Builder b;
  // `height` counts the round ends too: radius 0.5 and height 2 leave a straight part from -0.5 to
  // 0.5. A height below twice the radius gives 0 here, and the result is a sphere of that radius.
  const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
  const int bands = std::max(segments / 4, 2);
  int previous = -1;
  // From the bottom pole up: the lower hemisphere, the straight part, the upper hemisphere.
  for (int half = 0; half < 2; ++half) {
    for (int band = 0; band <= bands; ++band) {
      const float t = static_cast<float>(band) / static_cast<float>(bands);
      // The first half runs from -90 degrees to 0 and the second from 0 to 90. Both have a ring at
      // angle 0, and joining those two across the halves makes the straight wall.
      const float angle = half == 0 ? -kPi / 2 + t * kPi / 2 : t * kPi / 2;
      const float y = (half == 0 ? -straight : straight) + radius * std::sin(angle);
      // v follows the height, not the band number, so the texture is not stretched over the
      // straight part. With radius 0.5 and height 2 the lower equator, at y = -0.5, gets 0.25.
      const float v = (y + straight + radius) / std::max(2.0f * (straight + radius), 1e-4f);
      const int ring = Ring(b, segments, radius * std::cos(angle), y, std::sin(angle), v, center, Axis::Y);
      if (previous >= 0) JoinRings(b, previous, ring, segments);
      previous = ring;
    }
  }
  return b.Build("capsule");
}

Mesh PrimitiveMeshes::Sphere(float radius, int segments, Vector3 center) {
  segments = Segments(segments);
  Builder b;
  const int bands = std::max(segments / 2, 2);
  int previous = -1;
  // The first and last rings shrink to the poles but still hold segments + 1 vertices, which keeps
  // the ring indices regular and gives each pole vertex its own u.
  for (int band = 0; band <= bands; ++band) {
    const float angle = -kPi / 2 + kPi * static_cast<float>(band) / static_cast<float>(bands);
    const int ring = Ring(b, segments, radius * std::cos(angle), radius * std::sin(angle), std::sin(angle),
                          static_cast<float>(band) / static_cast<float>(bands), center, Axis::Y);
    if (previous >= 0) JoinRings(b, previous, ring, segments);
    previous = ring;
  }
  return b.Build("sphere");
}

Mesh PrimitiveMeshes::ExtrudedStrip(std::span<const Vector3> strip, float thickness, float uvLength) {
  // The strip is read as left and right pairs, so an odd vertex at the end is ignored.
  const std::size_t pairs = strip.size() / 2;
  if (pairs < 2) {
    Log::Error("PrimitiveMeshes.ExtrudedStrip: a strip needs at least two vertex pairs, it has " + std::to_string(pairs));
    return Mesh{};
  }
  Builder b;
  uvLength = std::max(uvLength, 1e-3f);
  // The surface's normal from its first pair and the next; the slab hangs below it.
  const Vector3 across = strip[1] - strip[0];
  const Vector3 along = strip[2] - strip[0];
  Vector3 up = Vector3::Cross(along, across).normalized();
  // A unit normal has squared length 1; a value under 0.5 means the first points lie on a line or
  // coincide, and straight up is used instead.
  if (up.sqrMagnitude() < 0.5f) up = Vector3::up();
  const Vector3 down = up * -thickness;
  float travelled = 0.0f;
  std::vector<int> top;
  std::vector<int> bottom;
  for (std::size_t i = 0; i < pairs; ++i) {
    const Vector3 a = strip[2 * i];
    const Vector3 c = strip[2 * i + 1];
    // The distance is measured between the middles of neighbouring pairs, so both edges share one
    // v even in a bend. With uvLength 4 and pairs 2 apart, v runs 0, 0.5, 1.
    if (i > 0) travelled += Vector3::Distance((a + c) * 0.5f, (strip[2 * i - 2] + strip[2 * i - 1]) * 0.5f);
    const float v = travelled / uvLength;
    top.push_back(b.Add(a, up, {0, v}));
    top.push_back(b.Add(c, up, {1, v}));
    bottom.push_back(b.Add(a + down, up * -1.0f, {0, v}));
    bottom.push_back(b.Add(c + down, up * -1.0f, {1, v}));
  }
  for (std::size_t i = 0; i + 1 < pairs; ++i) {
    // The lists hold a left and a right index for each pair, so pair i sits at 2 * i and 2 * i +
    // 1. The bottom goes round in the opposite direction to the top, which makes it face the other
    // way.
    b.Quad(top[2 * i], top[2 * i + 2], top[2 * i + 3], top[2 * i + 1]);
    b.Quad(bottom[2 * i], bottom[2 * i + 1], bottom[2 * i + 3], bottom[2 * i + 2]);
  }
  // Side walls: each edge of the strip and the same edge below, facing out.
  for (int side = 0; side < 2; ++side) {
    const Vector3 out = (side == 0 ? across * -1.0f : across).normalized();
    std::vector<int> upper;
    std::vector<int> lower;
    for (std::size_t i = 0; i < pairs; ++i) {
      const Vector3 p = strip[2 * i + static_cast<std::size_t>(side)];
      // Reading v back from the top surface keeps the wall's texture in step with it. The walls
      // have vertices of their own because their normals point sideways.
      const float v = b.uv[static_cast<std::size_t>(top[2 * i])].y;
      upper.push_back(b.Add(p, out, {0, v}));
      lower.push_back(b.Add(p + down, out, {0.1f, v}));
    }
    for (std::size_t i = 0; i + 1 < pairs; ++i) b.Quad(upper[i], lower[i], lower[i + 1], upper[i + 1]);
  }
  return b.Build("strip");
}

// Ties the whole mesh to a single bone. The weights are sized from the current vertices, so these
// must already be set, and binding again replaces the earlier weights.
void PrimitiveMeshes::Bind(Mesh& mesh, int bone, Vector3 bonePoint) {
  if (bone < 0) {
    Log::Error("PrimitiveMeshes.Bind: \"" + mesh.name() + "\" asked for bone " + std::to_string(bone) + "; left unbound");
    return;
  }
  BoneWeight weight;
  weight.boneIndex0 = bone;
  mesh.SetBoneWeights(std::vector<BoneWeight>(mesh.vertices().size(), weight));
  std::vector<Matrix4x4> bindposes = mesh.bindposes();
  // Bindposes already present are kept, and gaps are filled with identity: binding a mesh that has
  // none to bone 2 gives three entries, of which 0 and 1 are identity.
  if (bindposes.size() <= static_cast<std::size_t>(bone)) bindposes.resize(static_cast<std::size_t>(bone) + 1, Matrix4x4::identity());
  // Moving by the negated point takes a vertex at `bonePoint` to the bone's own origin, so the
  // part turns about that point.
  bindposes[static_cast<std::size_t>(bone)] = Matrix4x4::Translate(bonePoint * -1.0f);
  mesh.SetBindposes(std::move(bindposes));
}

void PrimitiveMeshes::Tint(Mesh& mesh, Color color) {
  std::vector<Color32> colors = mesh.colors();
  // Without one colour for each vertex the mesh starts from white, so the tint comes out as given.
  // Existing colours are multiplied, so Build's shading survives and a second tint adds to the
  // first.
  if (colors.size() != mesh.vertices().size()) colors.assign(mesh.vertices().size(), Color32{255, 255, 255, 255});
  for (Color32& c : colors) c = (Color::FromColor32(c) * color).ToColor32();
  mesh.SetColors(std::move(colors));
}

Mesh PrimitiveMeshes::Join(std::span<const Mesh> parts, std::span<const int> subMeshOf) {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color32> colors;
  std::vector<BoneWeight> weights;
  std::vector<std::vector<int>> subMeshes(1);
  std::vector<Matrix4x4> bindposes;
  std::vector<bool> bound;
  bool anyBound = false;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const Mesh& part = parts[p];
    // A part with no entry in `subMeshOf`, or a negative one, goes to submesh 0. Skipped numbers
    // become empty submeshes: a lone part sent to 2 gives three.
    const auto subMesh = static_cast<std::size_t>(p < subMeshOf.size() ? std::max(subMeshOf[p], 0) : 0);
    if (subMeshes.size() <= subMesh) subMeshes.resize(subMesh + 1);
    // Taken before this part's vertices are appended, since its indices must move up by the
    // vertices already there: after a box of 24, index 3 becomes 27.
    const int base = static_cast<int>(vertices.size());
    const std::size_t count = part.vertices().size();
    vertices.insert(vertices.end(), part.vertices().begin(), part.vertices().end());
    for (std::size_t i = 0; i < count; ++i) {
      // Missing attributes get defaults so that each list stays as long as the vertices; otherwise
      // the next part's values would land on this part's vertices.
      normals.push_back(i < part.normals().size() ? part.normals()[i] : Vector3::up());
      uv.push_back(i < part.uv().size() ? part.uv()[i] : Vector2{});
      colors.push_back(i < part.colors().size() ? part.colors()[i] : Color32{255, 255, 255, 255});
      weights.push_back(i < part.boneWeights().size() ? part.boneWeights()[i] : BoneWeight{});
    }
    for (int index : part.triangles()) subMeshes[subMesh].push_back(base + index);
    anyBound = anyBound || !part.boneWeights().empty();
    // Only the bones this part's vertices follow bring their bindposes.
    for (const BoneWeight& w : part.boneWeights()) {
      const auto b = static_cast<std::size_t>(w.boneIndex0);
      // Only each vertex's first bone is looked at. A bone without a bindpose in its part is
      // skipped, which also covers a negative index, as it turns into a huge unsigned number.
      if (b >= part.bindposes().size()) continue;
      if (bindposes.size() <= b) {
        bindposes.resize(b + 1, Matrix4x4::identity());
        bound.resize(b + 1, false);
      }
      // `bound` tells a bindpose taken from a part from an identity that only fills a gap; without
      // it a filler would be reported as a conflict.
      if (!bound[b]) {
        bindposes[b] = part.bindposes()[b];
        bound[b] = true;
      } else if (!SameMatrix(bindposes[b], part.bindposes()[b])) {
        Log::Error("PrimitiveMeshes.Join: \"" + part.name() + "\" binds bone " + std::to_string(b) +
                   " at another rest point than an earlier part; it follows the earlier one");
        break;
      }
    }
  }
  Mesh mesh;
  mesh.SetName("joined");
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetUV(std::move(uv));
  mesh.SetColors(std::move(colors));
  mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
  for (std::size_t i = 0; i < subMeshes.size(); ++i) mesh.SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
  // If no part had weights, the default ones gathered above are dropped and the joined mesh stays
  // unskinned.
  if (anyBound) {
    mesh.SetBoneWeights(std::move(weights));
    mesh.SetBindposes(std::move(bindposes));
  }
  return mesh;
}

std::string PrimitiveMeshes::ToJson(const Mesh& mesh) {
  std::string out = "{\"name\": \"" + mesh.name() + "\"";
  AppendList(out, "vertices", mesh.vertices(), [&](Vector3 v) {
    AppendNumber(out, v.x), out += ",", AppendNumber(out, v.y), out += ",", AppendNumber(out, v.z);
  });
  AppendList(out, "normals", mesh.normals(), [&](Vector3 v) {
    AppendNumber(out, v.x), out += ",", AppendNumber(out, v.y), out += ",", AppendNumber(out, v.z);
  });
  AppendList(out, "uv", mesh.uv(), [&](Vector2 v) { AppendNumber(out, v.x), out += ",", AppendNumber(out, v.y); });
  AppendList(out, "colors", mesh.colors(), [&](Color32 c) {
    const Color f = Color::FromColor32(c);
    AppendNumber(out, f.r), out += ",", AppendNumber(out, f.g), out += ",", AppendNumber(out, f.b), out += ",", AppendNumber(out, f.a);
  });
  AppendList(out, "boneWeights", mesh.boneWeights(), [&](const BoneWeight& w) {
    bool first = true;
    // Each vertex becomes eight numbers, a bone index followed by its weight, four times over.
    for (auto [index, weight] : {std::pair{w.boneIndex0, w.weight0}, std::pair{w.boneIndex1, w.weight1},
                                 std::pair{w.boneIndex2, w.weight2}, std::pair{w.boneIndex3, w.weight3}}) {
      if (!first) out += ",";
      first = false;
      out += std::to_string(index), out += ",", AppendNumber(out, weight);
    }
  });
  AppendList(out, "bindposes", mesh.bindposes(), [&](const Matrix4x4& m) {
    // Written column by column, so m(row, column) stands at position column * 4 + row: m(0, 3) is
    // number 12, counting from 0.
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) {
        if (column + row > 0) out += ",";
        AppendNumber(out, m(row, column));
      }
    }
  });
  // Written by hand instead of through AppendList, so the key is there even when there are no
  // triangles, and an empty submesh keeps its place as [].
  out += ",\n \"subMeshes\": [";
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    if (s > 0) out += ",";
    out += "[";
    const std::vector<int>& triangles = mesh.GetTriangles(s);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      if (i > 0) out += ",";
      out += std::to_string(triangles[i]);
    }
    out += "]";
  }
  out += "]}\n";
  return out;
}

}  // namespace engine
