/*
 * Checks engine::Texture2D through its public calls: pixels go out as PNG and come back, several
 * textures are packed into an atlas, and a PNG resource is loaded by name. The inputs are plain
 * colours or a tiny known picture, so one pixel read is enough to tell which picture, or which
 * row, landed where. Sizes are compared after turning the returned fractions back into pixels. The
 * resource test changes the process-wide Resources root and puts it back.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "testing/TinyPng.h"

namespace engine {
namespace {

class Texture2DTest : public EngineTest {
 protected:
  // The vector holds exactly width x height entries because SetPixels32 refuses any other count.
  static std::shared_ptr<Texture2D> Filled(int width, int height, Color32 color) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(width * height), color));
    return texture;
  }
};

TEST_F(Texture2DTest, EncodesToPngAndDecodesBackToTheSamePixels) {
  Texture2D picture(3, 2);
  std::vector<Color32> pixels;
  for (int i = 0; i < 6; ++i) {
    // Each channel follows its own formula, so swapped channels or rows show up. Pixel 1 is {40,
    // 225, 1, 201}; pixel 5 is {200, 105, 25, 0}, whose colour must survive although its alpha is
    // 0.
    pixels.push_back(Color32{static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(255 - 30 * i),
                             static_cast<std::uint8_t>(i * i), static_cast<std::uint8_t>(i == 5 ? 0 : 200 + i)});
  }
  picture.SetPixels32(pixels);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);

  Texture2D decoded(1, 1);
  ASSERT_TRUE(decoded.LoadImage(png));
  EXPECT_EQ(decoded.width(), 3);
  EXPECT_EQ(decoded.height(), 2);
  EXPECT_EQ(decoded.GetPixels32(), pixels);

  // Files hold rows from the top, textures from the bottom: the tiny file's top-left red pixel
  // is the texture's (0, 1).
  ASSERT_TRUE(decoded.LoadImage(testing::kTinyPng));
  EXPECT_EQ(decoded.GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(decoded.GetPixel32(1, 0), (Color32{255, 255, 255, 128}));

  LogCapture capture(true);
  // Half of the encoded bytes make a damaged file. The texture holds the 2 x 2 tiny picture by
  // now, so a width of 2 afterwards shows that the failed decode replaced nothing.
  const std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  EXPECT_FALSE(decoded.LoadImage(cut));
  EXPECT_EQ(decoded.width(), 2);  // unchanged
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Texture2D.LoadImage"));
}

TEST_F(Texture2DTest, PackTexturesPlacesEachInputInOrderWithoutOverlap) {
  auto red = Filled(200, 100, {255, 0, 0, 255});
  auto green = Filled(300, 300, {0, 255, 0, 255});
  auto blue = Filled(64, 256, {0, 0, 255, 255});
  Texture2D atlas(512, 512);
  // The widths 200 + 300 + 64 make 564, more than 512, so the parts cannot all lie in one row.
  const std::vector<Texture2D*> parts{red.get(), nullptr, green.get(), blue.get()};
  const std::vector<Rect> rects = atlas.PackTextures(parts, 2);
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(atlas.width(), 512);
  EXPECT_EQ(atlas.height(), 512);
  EXPECT_EQ(rects[1], Rect{});
  const std::vector<std::pair<int, Color32>> filled{{0, {255, 0, 0, 255}}, {2, {0, 255, 0, 255}}, {3, {0, 0, 255, 255}}};
  for (const auto& [index, color] : filled) {
    const Rect& r = rects[static_cast<std::size_t>(index)];
    EXPECT_FLOAT_EQ(r.width * 512.0f, static_cast<float>(parts[static_cast<std::size_t>(index)]->width()));
    EXPECT_FLOAT_EQ(r.height * 512.0f, static_cast<float>(parts[static_cast<std::size_t>(index)]->height()));
    EXPECT_LE(r.xMax(), 1.0f);
    EXPECT_LE(r.yMax(), 1.0f);
    const Vector2 middle = r.center();
    EXPECT_EQ(atlas.GetPixel32(static_cast<int>(middle.x * 512), static_cast<int>(middle.y * 512)), color) << index;
    for (const auto& [other, unused] : filled) {
      if (other == index) continue;
      const Rect& o = rects[static_cast<std::size_t>(other)];
      // Two rectangles are apart when one ends before the other begins on at least one axis;
      // touching edges count as apart.
      const bool apart = r.xMax() <= o.xMin() || o.xMax() <= r.xMin() || r.yMax() <= o.yMin() || o.yMax() <= r.yMin();
      EXPECT_TRUE(apart) << index << " overlaps " << other;
    }
  }

  // Too much for the start size grows the atlas; too much for the limit shrinks the inputs.
  auto big = Filled(600, 600, {9, 9, 9, 255});
  // 600 does not fit in 512, so the sides double once to 1024.
  Texture2D grown(512, 512);
  const std::vector<Texture2D*> one{big.get()};
  EXPECT_EQ(grown.PackTextures(one, 0)[0].width * static_cast<float>(grown.width()), 600.0f);
  EXPECT_EQ(grown.width(), 1024);
  // The atlas already has its largest allowed size, so the input is halved instead: 600, 300, then
  // 150, the first that fits in 256.
  Texture2D capped(256, 256);
  const Rect shrunk = capped.PackTextures(one, 0, 256)[0];
  EXPECT_EQ(capped.width(), 256);
  EXPECT_FLOAT_EQ(shrunk.width * 256.0f, 150.0f);
}

TEST_F(Texture2DTest, LoadsPngResourcesNamedAfterTheirLastPart) {
  testing::TempFolder folder;
  folder.Write("SceneBg/fever_zd0.png", testing::TinyPngText());
  Resources::SetRoot(folder.Path());
  auto sky = Texture2D::Load("SceneBg/fever_zd0");
  const bool missing = static_cast<bool>(Texture2D::Load("SceneBg/none"));
  // The root goes back before the first ASSERT, which leaves the test on failure and would
  // otherwise keep later tests on this folder.
  Resources::SetRoot({});
  ASSERT_TRUE(sky) << sky.error();
  EXPECT_EQ(sky->name(), "fever_zd0");
  EXPECT_EQ(sky->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_FALSE(missing);
}

}  // namespace
}  // namespace engine
