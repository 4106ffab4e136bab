#include "engine/resources/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "testing/TinyPng.h"

namespace engine {
namespace {

TEST(Image, DecodesPngToRgba8) {
  auto image = Image::DecodePng(testing::kTinyPng, "tiny");
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, testing::kTinyPngPixels);
}

TEST(Image, EveryTruncationIsAnErrorNamingTheSource) {
  for (std::size_t length = 0; length < testing::kTinyPng.size(); ++length) {
    auto image = Image::DecodePng(std::span(testing::kTinyPng).first(length), "cut");
    EXPECT_FALSE(image) << "cut to " << length << " bytes";
    EXPECT_NE(image.error().find("image \"cut\""), std::string::npos) << image.error();
  }
}

TEST(Image, APictureLargerThanTheLimitIsRefusedBeforeItsPixelsAreMade) {
  // A header of 4,194,304 x 64 pixels at 16 bits a channel over a few hundred bytes: the decoder
  // would ask for more memory than the machine has.
  auto huge = testing::kTinyPng;
  const std::uint8_t header[] = {0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x10};
  std::copy(std::begin(header), std::end(header), huge.begin() + 16);
  auto image = Image::DecodePng(huge, "huge");
  ASSERT_FALSE(image);
  EXPECT_NE(image.error().find("image \"huge\": too large (4194304 x 64 pixels"), std::string::npos) << image.error();
}

TEST(Image, RejectsDamagedData) {
  auto damaged = testing::kTinyPng;
  damaged[25] = 5;  // no such colour type
  EXPECT_FALSE(Image::DecodePng(damaged, "damaged"));
  const std::string text = "not a picture at all";
  EXPECT_FALSE(Image::DecodePng({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, "text"));
}

}  // namespace
}  // namespace engine
