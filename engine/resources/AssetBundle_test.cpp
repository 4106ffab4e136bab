/*
 * Tests AssetBundle by packing a small bundle, loading it from a file or from memory, and then
 * damaging it in many ways. Good bundles come from AssetBundle::Pack, so writer and reader are
 * checked against each other. Damaged ones are cut from a good bundle or put together byte by
 * byte, which allows manifests that Pack would not write. Each damaged case must give no bundle,
 * its own error text and a log entry.
 */
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/TempFolder.h"
#include "testing/TinyPng.h"

namespace engine {
namespace {

// Covers three kinds of content: raw bytes, a picture and plain text. The raw bytes carry an
// explicit length, as binary content should, instead of relying on a terminating zero.
std::vector<std::uint8_t> MarketBundle() {
  return AssetBundle::Pack("ui_market", {"shared_atlas", "shared_fonts"},
                           {{"Market/Market_Data.bytes", std::string("\x01\x02", 2)},
                            {"Market/icon.png", testing::TinyPngText()},
                            {"Market/Readme.txt", "market page"}});
}

TEST(AssetBundle, LoadsAssetsByNameFromAFile) {
  testing::TempFolder folder;
  const std::vector<std::uint8_t> packed = MarketBundle();
  const auto path = folder.Write("bundle/ui_market", std::string(packed.begin(), packed.end()));

  auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle) << bundle.error();
  EXPECT_EQ(bundle->name(), "ui_market");
  EXPECT_EQ(bundle->dependencies(), (std::vector<std::string>{"shared_atlas", "shared_fonts"}));
  EXPECT_EQ(bundle->allAssetNames(), (std::vector<std::string>{"Market/Market_Data", "Market/icon", "Market/Readme"}));

  auto data = bundle->LoadBytes(bundle->allAssetNames().front());
  ASSERT_TRUE(data) << data.error();
  EXPECT_EQ(data->text(), std::string("\x01\x02", 2));
  // The asset keeps only the last part of its name, while the bundle lists and finds it under the
  // full "Market/Market_Data".
  EXPECT_EQ(data->name, "Market_Data");
  auto icon = bundle->LoadImage("Market/icon");
  ASSERT_TRUE(icon) << icon.error();
  EXPECT_EQ(icon->pixels, testing::kTinyPngPixels);
  EXPECT_TRUE(bundle->Contains("Market/Readme", AssetKind::Text));
  // The name exists, but only with a text extension, so asking for an image must not find it.
  EXPECT_FALSE(bundle->Contains("Market/Readme", AssetKind::Image));
  EXPECT_FALSE(bundle->LoadText("Market/Missing"));
}

TEST(AssetBundle, UnloadKeepsTakenAssetsAndRefusesNewLoads) {
  const std::vector<std::uint8_t> packed = MarketBundle();
  auto bundle = AssetBundle::LoadFromMemory(packed, "market");
  ASSERT_TRUE(bundle);
  // Taken before Unload and read after it, to show that the asset owns its text.
  auto readme = bundle->LoadText("Market/Readme");
  ASSERT_TRUE(readme);

  bundle->Unload();
  EXPECT_EQ(readme->text(), "market page");
  EXPECT_TRUE(bundle->allAssetNames().empty());
  LogCapture capture(true);
  EXPECT_FALSE(bundle->LoadText("Market/Readme"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "unloaded"));
}

TEST(AssetBundle, DamagedBundleIsALoggedErrorNeverAPartialBundle) {
  const std::vector<std::uint8_t> good = MarketBundle();
  // The manifest length sits at bytes 12 to 15, lowest byte first. Two bytes are enough here
  // because this manifest is far shorter than 65536 bytes; the 16 is the header.
  const std::size_t manifestEnd = 16 + (good[12] | (good[13] << 8));
  // Writes the header by hand with a correct manifest length, so that a case fails on its
  // manifest, version or tail and not on the header.
  auto withManifest = [](const std::string& manifest, const std::string& tail, std::uint8_t version = 1) {
    std::vector<std::uint8_t> out{'Z', 'O', 'R', 'V', 'B', 'N', 'D', 'L', version, 0, 0, 0};
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(manifest.size() >> (8 * i)));
    out.insert(out.end(), manifest.begin(), manifest.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
  };
  // The inputs are chosen to reach one check each. The wrong magic is a full 16 bytes long, so it
  // passes the length check that stops the empty input. The cut at 30 leaves 14 manifest bytes.
  // Dropping the last byte leaves 10 of the 11 bytes of "market page", and the cut after the
  // manifest leaves none of the first asset's 2.
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty", {}, "not a bundle file"},
      {"wrong magic", {'P', 'K', 3, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "not a bundle file"},
      {"newer version", withManifest(R"({"name":"b","assets":[]})", "", 2), "format version 2"},
      {"cut in the manifest", std::vector<std::uint8_t>(good.begin(), good.begin() + 30), "truncated manifest"},
      {"cut in the assets", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "truncated at asset"},
      {"cut after the manifest", std::vector<std::uint8_t>(good.begin(), good.begin() + manifestEnd),
       "truncated at asset"},
      {"stray bytes", withManifest(R"({"name":"b","assets":[]})", "x"), "stray bytes"},
      {"bad JSON", withManifest("{\"name\":", ""), "not a JSON object"},
      {"no name", withManifest(R"({"assets":[]})", ""), "no \"name\""},
      {"size not a count", withManifest(R"({"name":"b","assets":[{"file":"a.txt","size":-1}]})", ""), "\"size\""},
      {"no extension", withManifest(R"({"name":"b","assets":[{"file":"a","size":0}]})", ""), "no extension"},
      {"listed twice",
       withManifest(R"({"name":"b","assets":[{"file":"a.txt","size":0},{"file":"a.txt","size":0}]})", ""),
       "listed twice"},
      {"escaping name", withManifest(R"({"name":"b","assets":[{"file":"../a.txt","size":0}]})", ""),
       "refused asset file"},
  };
  // Each pass has its own capture, so a message from an earlier case cannot satisfy this one. The
  // label is passed as the source, which the error text quotes, and that is how the log check
  // finds it.
  for (const auto& entry : cases) {
    LogCapture capture(true);
    auto bundle = AssetBundle::LoadFromMemory(entry.bytes, entry.label);
    EXPECT_FALSE(bundle) << entry.label;
    EXPECT_NE(bundle.error().find(entry.error), std::string::npos) << entry.label << ": " << bundle.error();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, entry.label)) << entry.label;
  }
  EXPECT_FALSE(AssetBundle::LoadFromFile("/nonexistent/zorv/bundle"));
}

}  // namespace
}  // namespace engine
