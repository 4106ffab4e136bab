/*
 * Evaluates a named pattern as a function of position, once for each pixel, to make a square
 * texture. One function gives the blend from base to accent and another the share of alpha to
 * keep. The pixel loop combines the two and hands over the finished buffer in one go.
 */
#include "engine/render/PatternTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

std::optional<Texture2D> PatternTexture::Make(std::string_view pattern, int size, Color base, Color accent) {
  size = std::clamp(size, 4, 1024);
  // Samples at pixel centres, so u and v stay strictly between 0 and 1: at size 4 they are 0.125,
  // 0.375, 0.625 and 0.875.
  auto at = [size](int i) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(size); };
  auto mark = [&](float u, float v) -> float {  // 0: base, 1: accent
    if (pattern == "plain") return 0.0f;
    if (pattern == "checker") return static_cast<float>((static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2);
    if (pattern == "stripes") return static_cast<float>(static_cast<int>(u * 8) % 2);
    if (pattern == "rings") {
      const float r = std::hypot(u - 0.5f, v - 0.5f);
      return r > 0.42f || (r > 0.26f && r < 0.32f) ? 1.0f : 0.0f;
    }
    if (pattern == "halo") return 1.0f;
    if (pattern == "lanes") {
      const float line = 0.018f;
      const bool edge = u < 0.04f || u > 0.96f;
      const bool lane = std::abs(u - 1.0f / 3.0f) < line || std::abs(u - 2.0f / 3.0f) < line;
      // Dashed lane lines, and a faint seam between slabs.
      if (edge) return 1.0f;
      // The dashes repeat every half texture, covering v from 0 to 0.3 and from 0.5 to 0.8.
      if (lane && std::fmod(v, 0.5f) < 0.3f) return 0.85f;
      if (v < 0.02f) return 0.25f;
      return 0.0f;
    }
    return -1.0f;
  };
  // An unknown name gives -1 wherever it is sampled, so one probe rejects it before the pixels are
  // allocated.
  if (mark(0.5f, 0.5f) < 0.0f) return std::nullopt;
  // coverage: the pixel's share of the pattern; only the halo leaves anything see-through, a soft
  // ring with nothing inside or outside it.
  auto coverage = [&](float u, float v) {
    if (pattern != "halo") return 1.0f;
    const float r = std::hypot(u - 0.5f, v - 0.5f);
    // Full at r = 0.38 and gone 0.1 to either side: r = 0.43 keeps half the alpha.
    return std::clamp(1.0f - std::abs(r - 0.38f) / 0.1f, 0.0f, 1.0f);
  };
  Texture2D texture(size, size, TextureFormat::RGBA32, true);
  std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float t = mark(at(x), at(y));
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
          Color{base.r + (accent.r - base.r) * t, base.g + (accent.g - base.g) * t, base.b + (accent.b - base.b) * t,
                (base.a + (accent.a - base.a) * t) * coverage(at(x), at(y))}
              .ToColor32();
    }
  }
  texture.SetPixels32(pixels);
  return texture;
}

}  // namespace engine
