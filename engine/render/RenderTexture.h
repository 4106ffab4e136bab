// RenderTexture: a texture that cameras and image effects draw into.
//
// Effects borrow short-lived targets from a pool with GetTemporary and hand them back with
// ReleaseTemporary, so that a frame's effect chain reuses the same few textures instead of
// making new ones; a world reset empties the pool. Headless, a render texture holds no pixels:
// its size and settings are what the game reads.
//
// Example:
//   auto half = engine::RenderTexture::GetTemporary(source.width() / 2, source.height() / 2);
//   engine::Graphics::Blit(&source, half.get(), material.get(), 0);
//   engine::RenderTexture::ReleaseTemporary(half);
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  // A side below 1 pixel becomes 1; a negative depth 0.
  RenderTexture(int width, int height, int depth = 0);

  int depth() const { return depth_; }

  // GetTemporary: a pooled texture of that size and depth (bilinear, clamped), made when none is free.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
  // ReleaseTemporary: returns a texture to the pool; null and textures already returned are ignored.
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // temporaryCount: textures the pool holds, lent or free.
  static int temporaryCount();

 private:
  int depth_ = 0;
};

}  // namespace engine
