/*
 * Checks how atlases are parsed from JSON, replaced in the registry by name, and read from the
 * resources on first lookup. The registry and the resource root are shared by the whole process,
 * so the tests that fill them empty them again at the end.
 */
#include "engine/widgets/Atlas.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

TEST(AtlasTest, ParsesSpritesAndSkipsDamagedEntries) {
  LogCapture log(true);
  auto atlas = Atlas::FromJson(R"({"name": "Common", "width": 256, "height": 128, "sprites": [
      {"name": "btn", "x": 1, "y": 2, "w": 81, "h": 79, "border": [3, 4, 5, 6]},
      {"name": "icon", "x": 0, "y": 0, "w": 90, "h": 90},
      {"name": "broken", "x": 0, "y": 0, "w": "wide", "h": 90},
      {"x": 0, "y": 0, "w": 1, "h": 1}]})");
  ASSERT_TRUE(atlas);
  // The document gives no texture name, and the atlas name stands in for it.
  EXPECT_EQ(atlas->textureName(), "Common");
  EXPECT_EQ(atlas->textureWidth(), 256);
  // Of four entries two are kept: one has text for its width and one has no name, each costing a
  // warning and not the whole atlas.
  ASSERT_EQ(atlas->sprites().size(), 2u);
  const SpriteRect* btn = atlas->GetSprite("btn");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->width, 81);
  // The last of the four border numbers is the top one.
  EXPECT_EQ(btn->borderTop, 6);
  EXPECT_TRUE(btn->HasBorder());
  EXPECT_FALSE(atlas->GetSprite("icon")->HasBorder());
  EXPECT_EQ(atlas->GetSprite("broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(AtlasTest, DamagedDocumentLogsAndGivesNothing) {
  LogCapture log(true);
  EXPECT_FALSE(Atlas::FromJson("{\"name\": \"A\", \"sprites\": ["));
  // Valid JSON, but its top level is an array where an object is needed.
  EXPECT_FALSE(Atlas::FromJson("[1, 2]"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(AtlasTest, RegistryReplacesByNameWithoutPullingAtlasesFromSprites) {
  Atlas first("Shared");
  first.AddSprite({.name = "a", .width = 10});
  auto held = Atlas::Register(std::move(first));
  Atlas second("Shared");
  second.AddSprite({.name = "b", .width = 20});
  Atlas::Register(std::move(second));
  EXPECT_TRUE(Atlas::Find("Shared")->GetSprite("b"));
  // `held` shares ownership of the first atlas, so neither replacing it nor emptying the registry
  // invalidates its sprites.
  EXPECT_TRUE(held->GetSprite("a"));
  Atlas::UnregisterAll();
  EXPECT_EQ(Atlas::Find("Shared"), nullptr);
  EXPECT_TRUE(held->GetSprite("a"));
}

// A scene's sprites name their atlas while the scene is built: an atlas of the resources is read
// on its first use; a missing one, or a file that names another atlas, gives nothing.
TEST(AtlasTest, FindReadsAnAtlasOfTheResourcesOnFirstUse) {
  testing::TempFolder folder;
  folder.Write("atlases/Home.json", R"({"name": "Home", "sprites": [{"name": "coin", "x": 0, "y": 0, "w": 64, "h": 64}]})");
  folder.Write("atlases/Stray.json", R"({"name": "Other", "sprites": []})");
  Resources::SetRoot(folder.Path());
  LogCapture log(true);
  const auto home = Atlas::Find("Home");
  ASSERT_TRUE(home);
  EXPECT_TRUE(home->GetSprite("coin"));
  EXPECT_EQ(Atlas::Find("Home"), home) << "read once, then registered";
  EXPECT_EQ(Atlas::Find("Nowhere"), nullptr);
  EXPECT_EQ(Atlas::Find("Stray"), nullptr);
  // Stray.json is refused outright: it is not registered under the name inside it either.
  EXPECT_EQ(Atlas::Find("Other"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "names itself 'Other'"));
  Resources::SetRoot({});
  Atlas::UnregisterAll();
}

}  // namespace
}  // namespace engine
