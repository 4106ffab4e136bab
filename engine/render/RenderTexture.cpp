/*
 * Lends render textures from a pool kept per world: a request takes a free texture of exactly the
 * same width, height and depth or makes one, and a release moves it back from lent to free. The
 * pool shares ownership of what it lends.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/render/WorldScopedState.h"

namespace engine {
namespace {

struct Pool {
  std::vector<std::shared_ptr<RenderTexture>> lent;
  std::vector<std::shared_ptr<RenderTexture>> free;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(std::max(width, 1), std::max(height, 1)), depth_(std::max(depth, 0)) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
  Pool& pool = WorldScopedState<Pool>();
  // Clamped as in the constructor, so a request for 0 by 0 finds the 1 by 1 texture made for an
  // earlier one.
  const int w = std::max(width, 1);
  const int h = std::max(height, 1);
  const int d = std::max(depth, 0);
  auto found = std::find_if(pool.free.begin(), pool.free.end(), [&](const auto& texture) {
    return texture->width() == w && texture->height() == h && texture->depth() == d;
  });
  std::shared_ptr<RenderTexture> texture;
  if (found != pool.free.end()) {
    texture = std::move(*found);
    pool.free.erase(found);
  } else {
    texture = std::make_shared<RenderTexture>(w, h, d);
  }
  // A reused texture may carry its last borrower's filter and wrap modes.
  texture->SetFilterMode(FilterMode::Bilinear);
  texture->SetWrapMode(TextureWrapMode::Clamp);
  pool.lent.push_back(texture);
  return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  Pool& pool = WorldScopedState<Pool>();
  auto found = std::find(pool.lent.begin(), pool.lent.end(), texture);
  // A second release finds nothing lent, so one texture can't enter the free list twice and go to
  // two borrowers.
  if (texture == nullptr || found == pool.lent.end()) return;
  pool.free.push_back(std::move(*found));
  pool.lent.erase(found);
}

int RenderTexture::temporaryCount() {
  return static_cast<int>(WorldScopedState<Pool>().lent.size() + WorldScopedState<Pool>().free.size());
}

}  // namespace engine
