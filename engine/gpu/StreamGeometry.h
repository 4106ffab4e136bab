// StreamGeometry: the geometry the drawer makes anew each frame on the CPU, appended to reused
// buffers: camera-facing strips for line renderers, billboards for particle systems, and skinned
// meshes bent by their bones.
//
// Particles are simulated here, from the system's playback time alone: slot i is born every
// lifetime seconds at its own phase, flies out of the emitter's shape at the start speed, falls
// with the system's gravity and fades out towards its end. The same time gives the same
// particles, so pictures of a recorded run repeat exactly; nothing of gameplay reads them.
//
// Example:
//   vertices.clear(); indices.clear();
//   AppendLineStrip(*line, cameraPosition, vertices, indices);
//   AppendParticleBillboards(*system, right, up, vertices, indices);
//   assets.Stream(vertices, indices);
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gpu/GpuAssets.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/DebugLines.h"

namespace engine {
class LineRenderer;
class Mesh;
class ParticleSystem;
}  // namespace engine

namespace engine::gpu {

// kParticlesPerSecond: how many particles a system makes a second (at most main.maxParticles
// alive, and no more than kMaxParticlesDrawn).
inline constexpr float kParticlesPerSecond = 12.0f;
inline constexpr int kMaxParticlesDrawn = 256;

// AppendLineStrip: the line's points as a strip facing `cameraPosition`, world space, with the
// line's widths and colours from start to end. Fewer than two points add nothing.
void AppendLineStrip(const LineRenderer& line, Vector3 cameraPosition, std::vector<Vertex>& vertices,
                     std::vector<std::uint32_t>& indices);

// AppendDebugLine: a debug line as a strip facing `cameraPosition`, world space, two pixels wide:
// `pixel` is the world size of a pixel, `pixelPerUnit` what it grows by per unit of distance (a
// perspective view).
void AppendDebugLine(const DebugLines::Line& line, Vector3 cameraPosition, float pixel, float pixelPerUnit,
                     std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
// AppendScreenRect: a debug rectangle's outline, two pixels wide, in screen pixels.
void AppendScreenRect(const DebugLines::ScreenRect& rect, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

// AppendParticleBillboards: the live particles of `system` as quads spanned by the camera's
// `right` and `up` axes, world space. Returns how many were added.
int AppendParticleBillboards(const ParticleSystem& system, Vector3 right, Vector3 up, std::vector<Vertex>& vertices,
                             std::vector<std::uint32_t>& indices);

// AppendSkinned: the mesh's vertices moved by the weighted `skin` matrices (bone pose times bind
// pose) into world space, with all its sub-meshes' triangles; `ranges` gets each sub-mesh's
// index range. A mesh without bone weights, or weights naming missing bones, takes `fallback`.
void AppendSkinned(const Mesh& mesh, std::span<const Matrix4x4> skin, const Matrix4x4& fallback,
                   std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, std::vector<SubMeshRange>& ranges);

}  // namespace engine::gpu
