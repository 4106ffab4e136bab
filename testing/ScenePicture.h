// ScenePicture: what the scene picture tests share: a captured frame shrunk to its stored size,
// the distance of two colours, and the comparison with a stored reference picture (with a
// tolerance: the software rasteriser's rounding may move a pixel's value by a step). With
// ZORV_UPDATE_PICTURES set, the comparison first writes the reference anew.
//
// Example:
//   const auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
//   EXPECT_TRUE(engine::testing::MatchesReference(*frame, "home_scene_first_visit.png"));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {

// kReferenceScale: references are stored at a quarter of the captured size.
constexpr int kReferenceScale = 4;

inline std::filesystem::path ReferencePicture(std::string_view file) {
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "engine/gpu/testdata" / file;
}

// Shrunk: the picture averaged over squares of `scale` pixels.
inline engine::Texture2D Shrunk(const engine::Texture2D& picture, int scale) {
  engine::Texture2D small(picture.width() / scale, picture.height() / scale, engine::TextureFormat::RGBA32, false);
  std::vector<engine::Color32> pixels;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const engine::Color32 p = picture.GetPixel32(x * scale + dx, y * scale + dy);
          r += p.r, g += p.g, b += p.b;
        }
      }
      const int n = scale * scale;
      pixels.push_back({static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255});
    }
  }
  small.SetPixels32(pixels);
  return small;
}

inline int Distance(engine::Color32 a, engine::Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// MatchesReference: the frame, shrunk, against the stored picture `file`: on average within 4
// steps, and fewer than one pixel in 50 off by more than 48.
inline ::testing::AssertionResult MatchesReference(const engine::Texture2D& frame, std::string_view file) {
  const engine::Texture2D small = Shrunk(frame, kReferenceScale);
  const std::filesystem::path reference = ReferencePicture(file);
  if (std::getenv("ZORV_UPDATE_PICTURES") != nullptr) {
    const std::vector<std::uint8_t> png = small.EncodeToPNG();
    if (!engine::Files::WriteAtomically(reference, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), nullptr)) {
      return ::testing::AssertionFailure() << reference << " could not be written";
    }
  }
  const auto bytes = engine::Files::ReadAllBytes(reference);
  if (!bytes) return ::testing::AssertionFailure() << reference << " is missing (ZORV_UPDATE_PICTURES=1 writes it)";
  engine::Texture2D stored(1, 1);
  if (!stored.LoadImage(*bytes)) return ::testing::AssertionFailure() << reference << " does not decode";
  if (stored.width() != small.width() || stored.height() != small.height()) {
    return ::testing::AssertionFailure() << reference << " is " << stored.width() << " x " << stored.height() << ", not "
                                         << small.width() << " x " << small.height();
  }
  int differing = 0;
  long total = 0;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      const int d = Distance(small.GetPixel32(x, y), stored.GetPixel32(x, y));
      total += d;
      differing += d > 48 ? 1 : 0;
    }
  }
  const int pixels = small.width() * small.height();
  const double mean = static_cast<double>(total) / pixels;
  if (mean < 4.0 && differing < pixels / 50) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the picture differs from " << reference << ": mean distance " << mean << ", "
                                       << differing << " of " << pixels << " pixels far off";
}

}  // namespace engine::testing
