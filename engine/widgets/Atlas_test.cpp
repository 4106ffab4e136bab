#include "engine/widgets/Atlas.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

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
  EXPECT_EQ(atlas->textureName(), "Common");
  EXPECT_EQ(atlas->textureWidth(), 256);
  ASSERT_EQ(atlas->sprites().size(), 2u);
  const SpriteRect* btn = atlas->GetSprite("btn");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->width, 81);
  EXPECT_EQ(btn->borderTop, 6);
  EXPECT_TRUE(btn->HasBorder());
  EXPECT_FALSE(atlas->GetSprite("icon")->HasBorder());
  EXPECT_EQ(atlas->GetSprite("broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(AtlasTest, DamagedDocumentLogsAndGivesNothing) {
  LogCapture log(true);
  EXPECT_FALSE(Atlas::FromJson("{\"name\": \"A\", \"sprites\": ["));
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
  EXPECT_TRUE(held->GetSprite("a"));
  Atlas::UnregisterAll();
  EXPECT_EQ(Atlas::Find("Shared"), nullptr);
  EXPECT_TRUE(held->GetSprite("a"));
}

}  // namespace
}  // namespace engine
