// GpuAssets: the GPU copies of the engine's meshes, textures and render textures, made on first
// draw and made again when the asset was edited (its serial and revision, AssetSerial.h).
//
// Copies are keyed by the asset's serial, so a freed asset never aliases a new one; a copy not
// drawn for a while is freed (Sweep). Vertex layout: position, normal, texture coordinate and
// colour (white where the mesh has none), the locations GlProgram's programs share.
//
// Example:
//   GpuAssets assets;
//   const GpuMesh& mesh = assets.MeshFor(*filter->sharedMesh(), frame);
//   glBindVertexArray(mesh.vao);
//   glBindTexture(GL_TEXTURE_2D, assets.TextureFor(texture, frame));
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

namespace engine::gpu {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color32 color{255, 255, 255, 255};
};

struct SubMeshRange {
  int first = 0;  // index offset
  int count = 0;
};

struct GpuMesh {
  unsigned vao = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  std::vector<SubMeshRange> subMeshes;
  std::uint32_t revision = 0;
  std::uint64_t lastFrame = 0;
};

struct GpuTexture {
  unsigned id = 0;
  std::uint32_t revision = 0;
  std::uint64_t lastFrame = 0;
};

struct GpuTarget {
  unsigned framebuffer = 0;
  unsigned colorTexture = 0;
  unsigned depthBuffer = 0;
  int width = 0;
  int height = 0;
  std::uint64_t lastFrame = 0;
};

class GpuAssets {
 public:
  GpuAssets();
  ~GpuAssets();
  GpuAssets(const GpuAssets&) = delete;
  GpuAssets& operator=(const GpuAssets&) = delete;

  // MeshFor: the mesh's GPU copy, uploaded when new or edited.
  const GpuMesh& MeshFor(const Mesh& mesh, std::uint64_t frame);
  // TextureFor: the GL texture that shows `texture` (a picture, or a render target's colour);
  // the white texture for null.
  unsigned TextureFor(const Texture* texture, std::uint64_t frame);
  // TargetFor: the framebuffer of a render texture, made at its size.
  const GpuTarget& TargetFor(const RenderTexture& texture, std::uint64_t frame);
  // Target: a framebuffer of that size owned by the caller's slot (the screen's), remade on resize.
  static void MakeTarget(GpuTarget& target, int width, int height);
  static void FreeTarget(GpuTarget& target);

  // stream: a vertex array for geometry made each frame (lines, particles, skinned meshes).
  unsigned streamVao() const { return streamVao_; }
  // Stream: uploads vertices and indices into the stream buffers (bound to streamVao).
  void Stream(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  // quadVao: a full-target quad of two triangles, clip-space positions, for blits.
  unsigned quadVao() const { return quadVao_; }

  // Sweep: frees copies not drawn since `frame - keepFrames`.
  void Sweep(std::uint64_t frame, std::uint64_t keepFrames);

  int meshUploads() const { return meshUploads_; }

 private:
  void Upload(GpuMesh& copy, const Mesh& mesh);

  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::unordered_map<std::uint64_t, GpuTarget> targets_;
  std::vector<Vertex> scratchVertices_;
  std::vector<std::uint32_t> scratchIndices_;
  std::vector<Color32> scratchPixels_;
  unsigned white_ = 0;
  unsigned streamVao_ = 0;
  unsigned streamVertices_ = 0;
  unsigned streamIndices_ = 0;
  std::size_t streamVertexCapacity_ = 0;
  std::size_t streamIndexCapacity_ = 0;
  unsigned quadVao_ = 0;
  unsigned quadBuffer_ = 0;
  int meshUploads_ = 0;
};

}  // namespace engine::gpu
