// A decoded picture: width, height and RGBA8 pixels, rows from the top.
//
// PNG files decode through `Image::DecodePng`; damaged or truncated data is an error result,
// never a partial image, and so is a picture larger than `kMostPixels`: a few bytes of a
// downloaded file must not make the game set aside gigabytes for its pixels.
//
// Example:
//   engine::LoadResult<const engine::Image> qr = engine::Resources::LoadImage("ErWeiMa/QR-CODE-CN");
//   if (qr) texture.SetPixels(qr->width, qr->height, qr->pixels);
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/resources/LoadResult.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  // pixels: width * height * 4 bytes, R G B A per pixel.
  std::vector<std::uint8_t> pixels;

  // kMostPixels: the largest picture decoded, 4096 x 4096 or its area in another shape.
  static constexpr long long kMostPixels = 4096LL * 4096LL;

  // DecodePng: the picture in `data`; `source` names it in the error text.
  static LoadResult<const Image> DecodePng(std::span<const std::uint8_t> data, std::string_view source);
};

}  // namespace engine
