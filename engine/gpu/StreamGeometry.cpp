/*
 * Turns lines, debug shapes, particles and skinned meshes into vertices and triangle indices on
 * the CPU. The functions read the current vertex count as a base before adding anything, so many
 * calls can share one pair of buffers and still index their own corners. Nothing is kept between
 * calls: the caller owns the buffers and clears them, and the results depend on the arguments
 * alone.
 */
#include "engine/gpu/StreamGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::gpu {
namespace {

constexpr float kPi = 3.14159265358979f;

// Unit: a number in [0, 1) from a key, the same for the same key on every machine.
float Unit(std::uint64_t key) {
  key += 0x9E3779B97F4A7C15ull;
  key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ull;
  key = (key ^ (key >> 27)) * 0x94D049BB133111EBull;
  key ^= key >> 31;
  // The top 24 bits are kept because a float holds any 24-bit integer exactly. The largest result
  // is therefore 1 - 2^-24, and rounding can't lift it to 1.
  return static_cast<float>(key >> 40) / static_cast<float>(1ull << 24);
}

// The corners must go round the quad in order, since both triangles share the diagonal from corner
// 0 to corner 2. With 8 vertices already stored, the indices added are 8, 9, 10 and 8, 10, 11.
void AppendQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Vertex (&corners)[4]) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

// Mixes in floating point and packs to bytes last, so the steps between the two colours aren't
// rounded twice. t isn't clamped here; the caller passes 0 to 1.
Color32 Lerp(Color a, Color b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t}.ToColor32();
}

}  // namespace

void AppendLineStrip(const LineRenderer& line, Vector3 cameraPosition, std::vector<Vertex>& vertices,
                     std::vector<std::uint32_t>& indices) {
  const int count = line.positionCount();
  // This also keeps count - 1, the divisor of t below, from being zero.
  if (count < 2) return;
  const Matrix4x4 toWorld = line.useWorldSpace() ? Matrix4x4::identity() : line.transform()->localToWorldMatrix();
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < count; ++i) {
    const Vector3 point = toWorld.MultiplyPoint3x4(line.GetPosition(i));
    // The neighbours are clamped at the ends, so the first and last points take the direction of
    // their one segment. A point between takes the direction from its previous to its next
    // neighbour, which splits the bend.
    const Vector3 previous = toWorld.MultiplyPoint3x4(line.GetPosition(std::max(i - 1, 0)));
    const Vector3 next = toWorld.MultiplyPoint3x4(line.GetPosition(std::min(i + 1, count - 1)));
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const float halfWidth = 0.5f * (line.startWidth() + (line.endWidth() - line.startWidth()) * t);
    Vector3 side = Vector3::Cross(next - previous, cameraPosition - point).normalized();
    // The cross product vanishes when the line runs straight at the camera or the neighbours
    // coincide. A fixed axis then keeps the strip from collapsing to no width.
    if (side.sqrMagnitude() < 1e-12f) side = Vector3::right();
    const Color32 color = Lerp(line.startColor(), line.endColor(), t);
    const Vector3 facing = (cameraPosition - point).normalized();
    vertices.push_back({point - side * halfWidth, facing, {t, 0.0f}, color});
    vertices.push_back({point + side * halfWidth, facing, {t, 1.0f}, color});
  }
  // Point i owns vertices 2i and 2i + 1, one on each side, and adjoining segments share them, so a
  // bend leaves no gap. For i = 1 and base 0 the triangles are 2, 3, 5 and 2, 5, 4.
  for (int i = 0; i + 1 < count; ++i) {
    const std::uint32_t a = base + static_cast<std::uint32_t>(2 * i);
    for (std::uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) indices.push_back(a + k);
  }
}

namespace {

// AppendSegment: the band from a to b, `side` wide on either hand.
void AppendSegment(Vector3 a, Vector3 b, Vector3 side, Vector3 facing, Color32 color, std::vector<Vertex>& vertices,
                   std::vector<std::uint32_t>& indices) {
  // `side` carries the half width as its length. u runs along the segment and v across it, as in
  // AppendLineStrip.
  const Vertex corners[4] = {{a - side, facing, {0.0f, 0.0f}, color},
                             {a + side, facing, {0.0f, 1.0f}, color},
                             {b + side, facing, {1.0f, 1.0f}, color},
                             {b - side, facing, {1.0f, 0.0f}, color}};
  AppendQuad(vertices, indices, corners);
}

}  // namespace

void AppendDebugLine(const DebugLines::Line& line, Vector3 cameraPosition, float pixel, float pixelPerUnit,
                     std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
  const Vector3 middle = (line.from + line.to) * 0.5f;
  const Vector3 facing = (cameraPosition - middle).normalized();
  Vector3 side = Vector3::Cross(line.to - line.from, facing).normalized();
  if (side.sqrMagnitude() < 1e-12f) side = Vector3::right();
  // This is half the width, as AppendSegment goes this far to either hand. The distance is taken
  // once, at the middle: with pixel 0, pixelPerUnit 0.002 and a distance of 10 it is 0.02.
  const float halfWidth = pixel + pixelPerUnit * (cameraPosition - middle).magnitude();
  AppendSegment(line.from, line.to, side * halfWidth, facing, line.color.ToColor32(), vertices, indices);
}

void AppendScreenRect(const DebugLines::ScreenRect& rect, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
  const Rect& r = rect.pixels;
  const Color32 color = rect.color.ToColor32();
  const Vector3 facing{0.0f, 0.0f, 1.0f};
  const Vector3 corners[] = {{r.xMin(), r.yMin(), 0.0f}, {r.xMax(), r.yMin(), 0.0f}, {r.xMax(), r.yMax(), 0.0f}, {r.xMin(), r.yMax(), 0.0f}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 a = corners[i];
    const Vector3 b = corners[(i + 1) % 4];
    // The side stays at length 1, so each edge reaches one pixel to either hand of the rectangle's
    // border.
    const Vector3 side = Vector3::Cross(b - a, facing).normalized();
    AppendSegment(a, b, side, facing, color, vertices, indices);
  }
}

// Each slot is worked out by itself: its phase gives an age, slot and generation give a key, the
// key gives the random draws, and position follows from the age in closed form. No step depends on
// the frame before, so time may jump or run back.
int AppendParticleBillboards(const ParticleSystem& system, Vector3 right, Vector3 up, std::vector<Vertex>& vertices,
                             std::vector<std::uint32_t>& indices) {
  if (system.isStopped()) return 0;
  const ParticleMainModule& main = system.main;
  // The floor keeps the divisions by lifetime below away from zero.
  const float lifetime = std::max(main.startLifetime, 0.01f);
  const int slots = std::clamp(static_cast<int>(std::ceil(kParticlesPerSecond * lifetime)), 1,
                               std::min(std::max(main.maxParticles, 0), kMaxParticlesDrawn));
  if (main.maxParticles <= 0) return 0;
  // The slots are spread evenly over one lifetime, even when the limit cuts them down. A lifetime
  // of 2 s asks for 24 slots, 1/12 s apart; with maxParticles at 10 they are 0.2 s apart.
  const float interval = lifetime / static_cast<float>(slots);
  const float now = system.time();
  const Matrix4x4 toWorld = system.transform()->localToWorldMatrix();
  const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
  const Vector3 gravity = system.gravity();
  const auto seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(system.gameObject()->GetInstanceID())) << 32;
  const float cone = std::clamp(system.shape.angle, 0.0f, 90.0f) * kPi / 180.0f;
  int made = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const float phase = static_cast<float>(slot) * interval;
    // A looping system has had every slot in flight since its first pass; one that does not loop
    // makes each slot once, at its phase.
    float age = now - phase;
    std::uint64_t generation = 0;
    if (age < 0.0f) continue;
    if (main.loop) {
      // The generation counts the slot's rebirths, so each new particle draws new numbers. With a
      // lifetime of 2 s, a phase of 0.25 and a time of 5.25, the age of 5 becomes generation 2 at
      // age 1.
      generation = static_cast<std::uint64_t>(age / lifetime);
      age = std::fmod(age, lifetime);
    } else if (age > lifetime) {
      continue;
    }
    // The instance id fills the upper 32 bits, and slots, below 256, lie in bits 20 to 27. A
    // generation below 2^20 therefore can't run into the slot's bits.
    const std::uint64_t key = seed ^ (static_cast<std::uint64_t>(slot) << 20) ^ generation;
    const float around = 2.0f * kPi * Unit(key * 3 + 1);
    Vector3 direction;
    Vector3 start;
    if (system.shape.enabled && system.shape.shapeType == ParticleSystemShapeType::Cone) {
      const float tilt = cone * Unit(key * 3 + 2);
      direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
      // The square root spreads the starts evenly over the disc; without it they would crowd at
      // the centre. Sharing `around` with the direction makes each particle fly outwards from
      // where it starts.
      const float r = system.shape.radius * std::sqrt(Unit(key * 3 + 3));
      start = {r * std::cos(around), r * std::sin(around), 0.0f};
    } else {
      // An even z with an even angle round the axis gives directions spread evenly over the
      // sphere. The max below guards the root against a tiny negative from rounding.
      const float z = 2.0f * Unit(key * 3 + 2) - 1.0f;
      const float ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
      direction = {ring * std::cos(around), ring * std::sin(around), z};
      start = system.shape.enabled ? direction * (system.shape.radius * Unit(key * 3 + 3)) : Vector3{};
    }
    Vector3 position = start + system.shape.position + direction * (main.startSpeed * age);
    if (local) position = toWorld.MultiplyPoint3x4(position);
    else position = toWorld.MultiplyPoint3x4(start + system.shape.position) + toWorld.MultiplyVector(direction) * (main.startSpeed * age);
    // Gravity is added after the transform, in world space, so turning the emitter doesn't tilt
    // the fall.
    position += gravity * (0.5f * age * age);
    const float life = age / lifetime;
    Color color = main.startColor;
    // Full alpha for the first 70% of the life, then a straight fade to zero: at life 0.85 the
    // factor is 0.5.
    color.a *= life > 0.7f ? (1.0f - life) / 0.3f : 1.0f;
    const Color32 packed = color.ToColor32();
    const float half = 0.5f * main.startSize;
    const Vector3 r = right * half;
    const Vector3 u = up * half;
    const Vector3 facing = Vector3::Cross(up, right);
    const Vertex corners[4] = {{position - r - u, facing, {0, 0}, packed},
                               {position + r - u, facing, {1, 0}, packed},
                               {position + r + u, facing, {1, 1}, packed},
                               {position - r + u, facing, {0, 1}, packed}};
    AppendQuad(vertices, indices, corners);
    ++made;
  }
  return made;
}

void AppendSkinned(const Mesh& mesh, std::span<const Matrix4x4> skin, const Matrix4x4& fallback,
                   std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, std::vector<SubMeshRange>& ranges) {
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& colors = mesh.colors();
  const auto& weights = mesh.boneWeights();
  const auto bones = static_cast<int>(skin.size());
  // Indices outside the skin array, negative ones included, fall back instead of reading past its
  // end.
  auto bone = [&](int index) -> const Matrix4x4& { return index >= 0 && index < bones ? skin[static_cast<std::size_t>(index)] : fallback; };
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Vector3 normal = i < normals.size() ? normals[i] : Vector3::up();
    Vector3 point;
    Vector3 bent;
    if (i < weights.size() && bones > 0) {
      const BoneWeight& w = weights[i];
      for (auto [index, weight] : {std::pair{w.boneIndex0, w.weight0}, std::pair{w.boneIndex1, w.weight1},
                                   std::pair{w.boneIndex2, w.weight2}, std::pair{w.boneIndex3, w.weight3}}) {
        // Unused influences are skipped. The weights are summed as they are, without rescaling, so
        // a vertex's weights have to add up to 1 to keep its size and place.
        if (weight <= 0.0f) continue;
        point += bone(index).MultiplyPoint3x4(positions[i]) * weight;
        bent += bone(index).MultiplyVector(normal) * weight;
      }
    } else {
      point = fallback.MultiplyPoint3x4(positions[i]);
      bent = fallback.MultiplyVector(normal);
    }
    // Streams shorter than the positions are filled in: a zero uv, white, and above an upward
    // normal. The bent normal isn't brought back to unit length here.
    vertices.push_back({point, bent, i < uv.size() ? uv[i] : Vector2{}, i < colors.size() ? colors[i] : Color32{255, 255, 255, 255}});
  }
  ranges.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& triangles = mesh.GetTriangles(s);
    // Ranges are cleared for each mesh, but their starts count in the shared index buffer. With
    // 300 indices already there, sub-meshes of 6 and 9 indices give {300, 6} and {306, 9}.
    ranges.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
    for (int index : triangles) indices.push_back(base + static_cast<std::uint32_t>(index));
  }
}

}  // namespace engine::gpu
