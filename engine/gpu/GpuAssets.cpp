/*
 * Keeps GL copies of meshes, textures and render targets, keyed by each asset's serial and made on
 * first use. A lookup compares revisions, or sizes for targets, uploads again when they differ,
 * and stamps the entry with the frame; Sweep later frees entries whose stamp is too old. It also
 * owns a white texture, a full-viewport quad and a pair of growing buffers for geometry streamed
 * by the caller. Everything here, the destructor included, needs the GL context current, and the
 * calls change GL bindings as they go.
 */
#include "engine/gpu/GpuAssets.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::gpu {
namespace {

// Records the layout in the bound vertex array, reading from the bound GL_ARRAY_BUFFER, so both
// must be bound first. Locations 0 to 3 match the inputs in GlProgram.cpp's vertex header.
void DescribeVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  // Normalized: colour bytes 0 to 255 reach the shader as 0.0 to 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// Acts on whatever is bound to GL_TEXTURE_2D, so the caller binds the texture first. Wrap modes
// other than Clamp repeat.
void ApplySampling(const Texture& texture, bool mipmaps) {
  const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool point = texture.filterMode() == FilterMode::Point;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  // A mipmap filter is chosen only when the levels exist; with just level 0 the texture would be
  // incomplete and would not sample its picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  point ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
}

template <class Map, class Free>
void SweepMap(Map& map, std::uint64_t oldest, Free&& free) {
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.lastFrame < oldest) {
      // GL objects are released before erase drops their ids; erase then returns the next valid
      // iterator.
      free(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

GpuAssets::GpuAssets() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // Multiplying by white changes nothing, so a surface drawn with this texture keeps its own
  // colour.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minifying filter expects mipmaps, which this single-level texture lacks.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenVertexArrays(1, &streamVao_);
  glGenBuffers(1, &streamVertices_);
  glGenBuffers(1, &streamIndices_);
  // The vertex array is bound before the buffers because it remembers the element buffer binding;
  // Stream relies on that.
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
  DescribeVertexLayout();

  // Two triangles covering clip space from -1 to 1, with uv (0, 0) at the bottom left.
  const Vertex quad[6] = {
      {{-1, -1, 0}, {}, {0, 0}}, {{1, -1, 0}, {}, {1, 0}}, {{1, 1, 0}, {}, {1, 1}},
      {{-1, -1, 0}, {}, {0, 0}}, {{1, 1, 0}, {}, {1, 1}},  {{-1, 1, 0}, {}, {0, 1}},
  };
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadBuffer_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  DescribeVertexLayout();
  glBindVertexArray(0);
}

GpuAssets::~GpuAssets() {
  // The largest frame number with nothing kept makes every earlier stamp too old, which empties
  // the three maps.
  Sweep(~std::uint64_t{0}, 0);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &streamVertices_);
  glDeleteBuffers(1, &streamIndices_);
  glDeleteVertexArrays(1, &streamVao_);
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteVertexArrays(1, &quadVao_);
}

const GpuMesh& GpuAssets::MeshFor(const Mesh& mesh, std::uint64_t frame) {
  auto [it, made] = meshes_.try_emplace(mesh.serial());
  GpuMesh& copy = it->second;
  // A new entry is uploaded whatever its revision; an existing one only after the mesh has
  // changed.
  if (made || copy.revision != mesh.revision()) Upload(copy, mesh);
  copy.lastFrame = frame;
  return copy;
}

void GpuAssets::Upload(GpuMesh& copy, const Mesh& mesh) {
  ++meshUploads_;
  // Names and layout are made once; later uploads refill the same buffers.
  if (copy.vao == 0) {
    glGenVertexArrays(1, &copy.vao);
    glGenBuffers(1, &copy.vertexBuffer);
    glGenBuffers(1, &copy.indexBuffer);
    glBindVertexArray(copy.vao);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indexBuffer);
    DescribeVertexLayout();
  }
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& colors = mesh.colors();
  scratchVertices_.resize(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Vertex& v = scratchVertices_[i];
    v.position = positions[i];
    // Positions set the vertex count. Shorter attribute arrays are filled up with an up normal, a
    // zero uv and white, and surplus entries are ignored.
    v.normal = i < normals.size() ? normals[i] : Vector3::up();
    v.uv = i < uv.size() ? uv[i] : Vector2{};
    v.color = i < colors.size() ? colors[i] : Color32{255, 255, 255, 255};
  }
  scratchIndices_.clear();
  copy.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& triangles = mesh.GetTriangles(s);
    // Records start and count in the shared index buffer: submeshes of 6 and 3 indices become {0,
    // 6} and {6, 3}.
    copy.subMeshes.push_back({static_cast<int>(scratchIndices_.size()), static_cast<int>(triangles.size())});
    for (int index : triangles) scratchIndices_.push_back(static_cast<std::uint32_t>(index));
  }
  // Binding the vertex array also restores its element buffer, which the index upload below writes
  // to. GL_ARRAY_BUFFER is not part of that state and is bound separately.
  glBindVertexArray(copy.vao);
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratchVertices_.size() * sizeof(Vertex)), scratchVertices_.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratchIndices_.size() * sizeof(std::uint32_t)),
               scratchIndices_.data(), GL_STATIC_DRAW);
  // Unbinding keeps later element buffer bindings from altering this mesh's vertex array.
  glBindVertexArray(0);
  copy.revision = mesh.revision();
}

unsigned GpuAssets::TextureFor(const Texture* texture, std::uint64_t frame) {
  if (texture == nullptr) return white_;
  // A render texture has no pixels to upload; its target's colour attachment is sampled directly,
  // and the target is created if needed.
  if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) return TargetFor(*target, frame).colorTexture;
  const auto* picture = dynamic_cast<const Texture2D*>(texture);
  if (picture == nullptr) return white_;
  auto [it, made] = textures_.try_emplace(picture->serial());
  GpuTexture& copy = it->second;
  // Stamped before the early return, so an unchanged texture in use is not swept.
  copy.lastFrame = frame;
  if (!made && copy.revision == picture->revision()) return copy.id;
  if (copy.id == 0) glGenTextures(1, &copy.id);
  glBindTexture(GL_TEXTURE_2D, copy.id);
  const std::vector<Color32>& pixels = picture->GetPixels32();
  // Texture2D rows run from the bottom, as GL's do: the pixels go up as they are.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // Levels are generated from the new level 0, so this follows every upload.
  const bool mipmaps = picture->mipmapCount() > 1;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  ApplySampling(*picture, mipmaps);
  copy.revision = picture->revision();
  return copy.id;
}

const GpuTarget& GpuAssets::TargetFor(const RenderTexture& texture, std::uint64_t frame) {
  GpuTarget& target = targets_[texture.serial()];
  // operator[] adds an empty entry for a new serial, and framebuffer 0 marks it as not built. A
  // size change rebuilds the target and loses its contents.
  if (target.framebuffer == 0 || target.width != texture.width() || target.height != texture.height()) {
    MakeTarget(target, texture.width(), texture.height());
    // Replaces the linear, clamped defaults from MakeTarget with the texture's own settings.
    glBindTexture(GL_TEXTURE_2D, target.colorTexture);
    ApplySampling(texture, false);
  }
  target.lastFrame = frame;
  return target;
}

void GpuAssets::MakeTarget(GpuTarget& target, int width, int height) {
  // Releases the previous objects, whose ids are overwritten below; on a new target this does
  // nothing.
  FreeTarget(target);
  target.width = std::max(width, 1);
  target.height = std::max(height, 1);
  glGenTextures(1, &target.colorTexture);
  glBindTexture(GL_TEXTURE_2D, target.colorTexture);
  // Null data only reserves storage; the pixels are undefined until something is drawn or cleared.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &target.depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
  // One renderbuffer supplies both depth and stencil, matching the combined attachment point
  // below.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthBuffer);
}

void GpuAssets::FreeTarget(GpuTarget& target) {
  if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.colorTexture != 0) glDeleteTextures(1, &target.colorTexture);
  if (target.depthBuffer != 0) glDeleteRenderbuffers(1, &target.depthBuffer);
  // Zeroed ids let the target be freed again or rebuilt without deleting a name twice.
  target.framebuffer = target.colorTexture = target.depthBuffer = 0;
}

// Replaces the previous stream contents and leaves the stream vertex array bound, ready for the
// caller to draw.
void GpuAssets::Stream(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
  // The buffers only grow, so a steady frame re-specifies nothing and only copies its data in.
  if (vertices.size() > streamVertexCapacity_) {
    // At least doubles, so slow growth rarely reallocates: from 1000, a request for 1200 gives
    // 2000 and one for 5000 gives 5000.
    streamVertexCapacity_ = std::max(vertices.size(), streamVertexCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVertexCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
  if (indices.size() > streamIndexCapacity_) {
    streamIndexCapacity_ = std::max(indices.size(), streamIndexCapacity_ * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamIndexCapacity_ * sizeof(std::uint32_t)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
}

void GpuAssets::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  // Guards the unsigned subtraction: frame 5 keeping 60 gives 0, so nothing is freed. Frame 100
  // keeping 60 gives 40, which frees an entry last used in frame 39 and keeps one from frame 40.
  const std::uint64_t oldest = frame > keepFrames ? frame - keepFrames : 0;
  SweepMap(meshes_, oldest, [](GpuMesh& copy) {
    glDeleteBuffers(1, &copy.vertexBuffer);
    glDeleteBuffers(1, &copy.indexBuffer);
    glDeleteVertexArrays(1, &copy.vao);
  });
  SweepMap(textures_, oldest, [](GpuTexture& copy) { glDeleteTextures(1, &copy.id); });
  SweepMap(targets_, oldest, [](GpuTarget& copy) { FreeTarget(copy); });
}

}  // namespace engine::gpu
