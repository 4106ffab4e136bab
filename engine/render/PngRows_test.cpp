/*
 * Checks the row encoder by encoding the same generated pictures with stb and comparing the two
 * PNGs byte for byte. The pictures are built in memory from small pixel formulas, so the test
 * needs no image files. A difference in filter choice, match search or block type shows up as a
 * failure, even if both files would decode to the same pixels.
 */
#include "engine/render/PngRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

// The whole-picture encoder the row encoder must match byte for byte, compiled here alone.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// stb hands its output to the callback, which appends it to `png` through the context pointer;
// rows are packed, so the stride is width * 4.
std::vector<std::uint8_t> WholePictureEncoding(const std::vector<std::uint8_t>& rgba, int width, int height) {
  std::vector<std::uint8_t> png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

// `rgba` is tightly packed from the top row down, width * height * 4 bytes.
struct Picture {
  std::string what;
  int width, height;
  std::vector<std::uint8_t> rgba;
};

// Pictures that take each path of the encoder: every filter, matches far back and near, chains
// filled and halved, the look-back let go many times, and stored blocks for noise.
std::vector<Picture> Pictures() {
  std::vector<Picture> pictures;
  // The fixed seed keeps the pictures the same on each run. The generator is shared, so reordering
  // the pictures that draw from it changes their pixels.
  std::mt19937 noise(7);
  const auto make = [&](std::string what, int width, int height, auto pixel) {
    Picture picture{std::move(what), width, height, {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 4; ++c) picture.rgba.push_back(static_cast<std::uint8_t>(pixel(x, y, c)));
      }
    }
    pictures.push_back(std::move(picture));
  };
  make("one pixel", 1, 1, [](int, int, int c) { return 60 * c + 3; });
  make("a screen of one colour", 1080, 64, [](int, int, int c) { return c == 3 ? 255 : 90 + c; });
  make("gradients", 97, 61, [](int x, int y, int c) { return c == 0 ? x * 2 : c == 1 ? y * 3 : c == 2 ? x + y : 255; });
  // A filtered row is 301 * 4 + 1 = 1,205 bytes, so 220 rows make 265,100 bytes, about eight
  // 32,768-byte windows.
  make("stripes repeating past the window", 301, 220, [](int x, int y, int c) { return ((x / 7 + y / 3) % 5) * 40 + c; });
  make("sparse dots", 513, 130, [&](int x, int y, int c) { return (x * 31 + y * 17) % 97 == 0 ? static_cast<int>(noise() % 256) : c * 20; });
  make("noise", 200, 150, [&](int, int, int) { return static_cast<int>(noise() % 256); });
  return pictures;
}

TEST(PngRowsTest, WritesTheWholePictureEncodersBytesForEveryKindOfPicture) {
  for (const Picture& picture : Pictures()) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    // The callback depends only on `y`, so the encoder can ask for the rows a second time when it
    // falls back to stored blocks.
    const std::vector<std::uint8_t> rows = EncodePngRows(picture.width, picture.height, [&](int y, std::uint8_t* rgba) {
      std::memcpy(rgba, picture.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    });
    EXPECT_EQ(rows, WholePictureEncoding(picture.rgba, picture.width, picture.height)) << picture.what;
  }
}

}  // namespace
}  // namespace engine
