/*
 * Runs the resource functions against real files in a temporary folder, covering name mapping,
 * caching, refusals, damaged content and the choice of root. The root is process-wide, so the
 * fixture points it at its own folder before each test and back to the default afterwards. Most
 * tests write files first, then load them by name and compare content, errors or captured log
 * lines.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/log/Log.h"
#include "testing/TempFolder.h"
#include "testing/TinyPng.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // The root is a subfolder, which leaves room for files beside it that a name must not reach.
  // Setting it also empties the cache, so no test sees assets of an earlier one.
  void SetUp() override { Resources::SetRoot(folder_.Path() / "root"); }
  void TearDown() override { Resources::SetRoot({}); }
  void Write(std::string_view file, std::string_view content) { folder_.Write("root/" + std::string(file), content); }

  testing::TempFolder folder_;
};

TEST_F(ResourcesTest, MapsNamesToFilesByTheExtensionRule) {
  Write("WWWText/LanguageData.txt", "Key\tText\r\n");
  Write("WWWText/LanguageData.bytes", "shadowed by the .txt");
  // The explicit length is needed because the content starts with a zero byte, which would
  // otherwise end the literal at once.
  Write("WWWText/plevel_map.bytes", std::string("\x00\x01\xFF", 3));
  Write("UI/Page.json", "{}");
  Write("ErWeiMa/QR-CODE-CN.png", testing::TinyPngText());

  auto table = Resources::LoadText("WWWText/LanguageData");
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table->text(), "Key\tText\r\n");
  // Only the last piece of "WWWText/LanguageData" becomes the asset's name.
  EXPECT_EQ(table->name, "LanguageData");
  auto level = Resources::LoadBytes("WWWText/plevel_map");
  ASSERT_TRUE(level);
  EXPECT_EQ(std::vector<std::uint8_t>(level->bytes().begin(), level->bytes().end()),
            (std::vector<std::uint8_t>{0x00, 0x01, 0xFF}));
  EXPECT_EQ(Resources::LoadText("UI/Page")->text(), "{}");

  auto qr = Resources::LoadImage("ErWeiMa/QR-CODE-CN");
  ASSERT_TRUE(qr) << qr.error();
  EXPECT_EQ(qr->pixels, testing::kTinyPngPixels);

  EXPECT_TRUE(Resources::Exists("ErWeiMa/QR-CODE-CN"));
  EXPECT_TRUE(Resources::Exists("ErWeiMa/QR-CODE-CN", AssetKind::Image));
  EXPECT_FALSE(Resources::Exists("ErWeiMa/QR-CODE-CN", AssetKind::Text));
  EXPECT_FALSE(Resources::Exists("WWWText/LanguageData", AssetKind::Image));
  EXPECT_FALSE(Resources::Exists("WWWText"));  // a folder is no asset
}

TEST_F(ResourcesTest, LoadsWavClipsNamedAfterTheirLastPiece) {
  // 0.25 s of 8-bit mono at 8 kHz: a 44-byte header and 2,000 samples.
  std::string wav = std::string("RIFF") + std::string(4, '\0') + "WAVEfmt " + std::string("\x10\0\0\0\x01\0\x01\0", 8) +
                    std::string("\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0", 12) + "data" + std::string("\xd0\x07\0\0", 4) +
                    std::string(2000, '\x80');
  Write("sounds/SFX_Jump.wav", wav);
  Write("sounds/Broken.wav", "RIFF");

  auto clip = Resources::LoadAudioClip("sounds/SFX_Jump");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip->name(), "SFX_Jump");
  // The header states 0x1f40 = 8,000 bytes a second and 0x07d0 = 2,000 bytes of data, so the
  // length is 2,000 / 8,000 = 0.25 s.
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  // The same pointer, not just equal content: the second load came from the cache.
  EXPECT_EQ(Resources::LoadAudioClip("sounds/SFX_Jump").shared(), clip.shared());
  EXPECT_TRUE(Resources::Exists("sounds/SFX_Jump", AssetKind::Audio));
  EXPECT_FALSE(Resources::Exists("sounds/SFX_Jump", AssetKind::Text));

  LogCapture capture(true);
  // The file exists but ends after its first four bytes, so this failure is logged, unlike that of
  // a missing asset.
  EXPECT_FALSE(Resources::LoadAudioClip("sounds/Broken"));
  EXPECT_FALSE(capture.lines().empty());
}

TEST_F(ResourcesTest, MissingAssetIsAQuietFailure) {
  LogCapture capture(true);
  auto missing = Resources::LoadText("WWWText/Nothing");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error().find("WWWText/Nothing"), std::string::npos);
  EXPECT_FALSE(Resources::LoadImage("WWWText/Nothing"));
  EXPECT_FALSE(Resources::Exists("WWWText/Nothing"));
  // Absence is an ordinary answer that callers may probe for, so neither loads nor existence tests
  // write to the log.
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ResourcesTest, CachesUntilNobodyHoldsTheAsset) {
  Write("a.txt", "first");
  // A weak pointer watches the asset without counting as a holder. Once the inner block ends, both
  // results are gone and the cache alone keeps the asset alive.
  std::weak_ptr<const TextAsset> watched;
  {
    auto first = Resources::LoadText("a");
    auto second = Resources::LoadText("a");
    EXPECT_EQ(first.shared(), second.shared());
    watched = first.shared();
  }
  Write("a.txt", "second");
  EXPECT_EQ(Resources::LoadText("a")->text(), "first");  // served from the cache
  // The result of the load above was a temporary that died with its statement, so nothing but the
  // cache holds the asset and it can be dropped. The next load then has to read the changed file.
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(Resources::LoadText("a")->text(), "second");
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheRoot) {
  // This file really exists, so a load that got out of the root would succeed and fail the test,
  // rather than pass as merely missing.
  folder_.Write("secret.txt", "outside the root");
  const std::string absolute = (folder_.Path() / "secret").string();
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {"../secret", "parent step"},         {"WWWText/../../secret", "parent step"},
      {"..", "parent step"},                {absolute, "absolute path"},
      {"C:/secret", "drive"},               {"c:secret", "drive"},
      {"..\\secret", "backslash"},          {"WWWText\\LanguageData", "backslash"},
      {"", "empty name"},                   {std::string("a\0b", 3), "NUL character"},
  };
  for (const auto& entry : cases) {
    // A fresh capture for each name, so that the log line of an earlier refusal cannot satisfy
    // this check.
    LogCapture capture(true);
    EXPECT_FALSE(Resources::LoadText(entry.name)) << entry.name;
    EXPECT_FALSE(Resources::Exists(entry.name)) << entry.name;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("(") + entry.reason + ")")) << entry.name;
  }
  // Dots inside a piece are an ordinary name.
  Write("fx/a..b.txt", "ok");
  EXPECT_TRUE(Resources::LoadText("fx/a..b"));
}

TEST_F(ResourcesTest, TruncatedPictureIsALoggedError) {
  Write("cut.png", testing::TinyPngText(40));
  LogCapture capture(true);
  auto cut = Resources::LoadImage("cut");
  EXPECT_FALSE(cut);
  // The error names the stored file, extension included, although the load was asked for plain
  // "cut".
  EXPECT_NE(cut.error().find("cut.png"), std::string::npos) << cut.error();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cut.png"));
}

TEST_F(ResourcesTest, RootComesFromTheFlagTheSettingOrTheDefault) {
  CLI::App app;
  Resources::AddCommandLineOption(app);
  const std::string flagged = (folder_.Path() / "flagged").string();
  const char* argv[] = {"zorv", "--resources", flagged.c_str()};
  // Parsing alone moves the root, through the callback registered above; the folder need not
  // exist.
  app.parse(3, argv);
  EXPECT_EQ(Resources::root(), flagged);

  const std::string set = (folder_.Path() / "set").string();
  ::setenv(Resources::kRootSetting, set.c_str(), 1);
  // The variable is read only when the default is worked out, so an empty root must be set again
  // after each change to the environment.
  Resources::SetRoot({});
  EXPECT_EQ(Resources::root(), set);
  ::unsetenv(Resources::kRootSetting);
  Resources::SetRoot({});
  // Which candidate wins depends on where the test program runs, but each of them, the fallback
  // included, ends in "resources".
  EXPECT_EQ(Resources::root().filename(), "resources");
}

}  // namespace
}  // namespace engine
