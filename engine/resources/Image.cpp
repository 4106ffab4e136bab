#include "engine/resources/Image.h"

#include <cstring>
#include <limits>
#include <string>

// The decoder's only translation unit. PNG is the one format the game ships; the rest stays out.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// EndsComplete: whether the chunks run whole up to and including the end chunk. The decoder
// stops reading at the end chunk's header, so a file cut inside it would otherwise pass.
bool EndsComplete(std::span<const std::uint8_t> data) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kChunkFrame = 12;  // length, type, checksum
  std::size_t at = kSignature;
  while (data.size() >= at + kChunkFrame) {
    const std::size_t length = (std::size_t{data[at]} << 24) | (std::size_t{data[at + 1]} << 16) |
                               (std::size_t{data[at + 2]} << 8) | std::size_t{data[at + 3]};
    if (length > data.size() - at - kChunkFrame) return false;
    if (std::memcmp(&data[at + 4], "IEND", 4) == 0) return true;
    at += kChunkFrame + length;
  }
  return false;
}

}  // namespace

LoadResult<const Image> Image::DecodePng(std::span<const std::uint8_t> data, std::string_view source) {
  const std::string where = "image \"" + std::string(source) + "\": ";
  if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return LoadResult<const Image>::Fail(where + "too large");
  }
  constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() < 8 || std::memcmp(data.data(), kPngSignature, 8) != 0) {
    return LoadResult<const Image>::Fail(where + "not a PNG");
  }
  if (!EndsComplete(data)) return LoadResult<const Image>::Fail(where + "truncated PNG");
  int width = 0;
  int height = 0;
  int channels = 0;
  // The header's size, before the decoder sets memory aside for it.
  if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels)) {
    return LoadResult<const Image>::Fail(where + "not a readable PNG (" + stbi_failure_reason() + ")");
  }
  if (static_cast<long long>(width) * height > kMostPixels) {
    return LoadResult<const Image>::Fail(where + "too large (" + std::to_string(width) + " x " + std::to_string(height) +
                                         " pixels; at most " + std::to_string(kMostPixels) + ")");
  }
  stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    return LoadResult<const Image>::Fail(where + "not a readable PNG (" + stbi_failure_reason() + ")");
  }
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  image->pixels.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return LoadResult<const Image>::Ok(std::move(image));
}

}  // namespace engine
