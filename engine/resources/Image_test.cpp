#include "engine/resources/Image.h"

#include <gtest/gtest.h>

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

TEST(Image, RejectsDamagedData) {
  auto damaged = testing::kTinyPng;
  damaged[25] = 5;  // no such colour type
  EXPECT_FALSE(Image::DecodePng(damaged, "damaged"));
  const std::string text = "not a picture at all";
  EXPECT_FALSE(Image::DecodePng({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, "text"));
}

}  // namespace
}  // namespace engine
