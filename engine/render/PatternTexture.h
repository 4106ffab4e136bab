// PatternTexture: small textures drawn from a pattern name and two colours, for content made at
// build time: "plain", "checker" (8 x 8 squares), "stripes" (8 bands across), "lanes" (a road:
// edge lines and two lane lines across, seams along), "rings" (concentric bands, for coins) and
// "halo" (a soft ring in the accent colour on nothing, for a touch wave).
//
// Example:
//   std::optional<engine::Texture2D> road = engine::PatternTexture::Make("lanes", 64, grey, white);
//   std::vector<std::uint8_t> png = road->EncodeToPNG();
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PatternTexture {
 public:
  // Make: a size x size texture (size kept within 4 .. 1024); nullopt for an unknown pattern.
  static std::optional<Texture2D> Make(std::string_view pattern, int size, Color base, Color accent);
};

}  // namespace engine
