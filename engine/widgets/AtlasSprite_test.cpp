/*
 * Checks sprite lookup, sizing, warnings, copying and material batching on two small atlases. The
 * fixture registers both before each test, and the tests then find them by name. "Common" holds
 * btn_ok and frame while "Fever" holds only a larger btn_ok, so swapping atlases covers both a
 * name they share and one that goes missing.
 */
#include "engine/widgets/AtlasSprite.h"

#include <gtest/gtest.h>

#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class AtlasSpriteTest : public WidgetTest {
 protected:
  AtlasSpriteTest() {
    Atlas common("Common");
    common.AddSprite({.name = "btn_ok", .width = 81, .height = 79});
    common.AddSprite({.name = "frame", .width = 40, .height = 40, .borderLeft = 12, .borderBottom = 10,
                      .borderRight = 12, .borderTop = 10});
    Atlas::Register(std::move(common));
    Atlas fever("Fever");
    fever.AddSprite({.name = "btn_ok", .width = 90, .height = 90});
    Atlas::Register(std::move(fever));
  }
  // The registry outlives a test, so it is emptied to keep these atlases from being found by later
  // tests.
  ~AtlasSpriteTest() override { Atlas::UnregisterAll(); }
};

TEST_F(AtlasSpriteTest, PixelPerfectTakesTheSpriteSizeAndSlicedKeepsItsBorders) {
  auto* icon = Add<AtlasSprite>("Icon");
  icon->SetAtlasName("Common");
  icon->SetSpriteName("btn_ok");
  icon->MakePixelPerfect();
  EXPECT_EQ(icon->width(), 81);
  EXPECT_EQ(icon->height(), 79);
  icon->SetAtlasName("Fever");  // the same name in the swapped atlas
  // The swap itself sets no size, so MakePixelPerfect has to run again to go from 81 to 90.
  icon->MakePixelPerfect();
  EXPECT_EQ(icon->width(), 90);

  auto* frame = Add<AtlasSprite>("Frame");
  frame->SetAtlas(Atlas::Find("Common"));
  frame->SetSpriteName("frame");
  frame->SetType(SpriteType::Sliced);
  // Width 10 is below the side borders (12 + 12), so it becomes 24; height 300 already exceeds 10
  // + 10 and is kept.
  frame->SetDimensions(10, 300);
  frame->MakePixelPerfect();
  EXPECT_EQ(frame->width(), 24);
  EXPECT_EQ(frame->height(), 300);
}

TEST_F(AtlasSpriteTest, AMissingSpriteIsLoggedAndDrawsNothingUntilAnAtlasHasIt) {
  auto* icon = Add<AtlasSprite>("Icon");
  icon->SetAtlasName("Fever");
  icon->SetSpriteName("frame");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "atlas 'Fever' has no sprite 'frame'"));
  EXPECT_EQ(icon->sprite(), nullptr);
  EXPECT_EQ(icon->drawCall(), nullptr);
  // The name "frame" was kept through the failure, so it resolves as soon as Common is set, with
  // no second SetSpriteName.
  icon->SetAtlasName("Common");
  ASSERT_NE(icon->drawCall(), nullptr);
  EXPECT_EQ(icon->drawCall()->material, "Common");
  icon->SetAtlasName("Nowhere");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no atlas named 'Nowhere'"));
  EXPECT_EQ(icon->atlas()->name(), "Common");
}

// A cell that moves between atlases: only the pair it ends with is checked.
TEST_F(AtlasSpriteTest, AtlasAndSpriteSetTogetherReportOnlyAMissingPair) {
  auto* icon = Add<AtlasSprite>("Icon");
  icon->SetAtlasAndSprite("Common", "frame");
  icon->SetAtlasAndSprite("Fever", "btn_ok");
  icon->SetAtlasAndSprite(Atlas::Find("Common"), "frame");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "frame is not in Fever, but it is never asked for there";
  ASSERT_NE(icon->drawCall(), nullptr);
  EXPECT_EQ(icon->sprite()->width, 40);

  icon->SetAtlasAndSprite("Fever", "frame");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "atlas 'Fever' has no sprite 'frame'"));
  EXPECT_EQ(icon->drawCall(), nullptr);
  // The atlas is unknown, but the name is still applied to Fever, whose btn_ok is 90 wide.
  icon->SetAtlasAndSprite("Nowhere", "btn_ok");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no atlas named 'Nowhere'"));
  ASSERT_NE(icon->sprite(), nullptr) << "the sprite is taken in the atlas kept";
  EXPECT_EQ(icon->sprite()->width, 90);
}

TEST_F(AtlasSpriteTest, ACopyFindsItsSpriteAgainAndTexturesAreTheirOwnMaterial) {
  auto* icon = Add<AtlasSprite>("Icon");
  icon->SetAtlasName("Common");
  icon->SetSpriteName("btn_ok");
  auto* copy = Object::Instantiate(icon, root->transform());
  ASSERT_NE(copy->sprite(), nullptr);
  EXPECT_EQ(copy->sprite()->width, 81);

  auto* photo = Add<TextureWidget>("Photo");
  photo->SetTexture("SceneBg/home", 512, 256);
  // Half of the 512 wide texture is shown, so the pixel size is 512 * 0.5 = 256 by 256 * 1 = 256.
  photo->SetUvRect({0, 0, 0.5f, 1});
  photo->MakePixelPerfect();
  EXPECT_EQ(photo->width(), 256);
  EXPECT_EQ(photo->height(), 256);
  photo->SetDepth(1);
  icon->SetDepth(2);
  copy->SetDepth(3);
  // The photo has its own material at depth 1; icon and copy follow at depths 2 and 3 and share
  // Common, so three widgets need two draw calls.
  EXPECT_EQ(rootPanel->drawCallCount(), 2);
  EXPECT_EQ(photo->drawCall()->material, "SceneBg/home");
}

TEST_F(AtlasSpriteTest, FillAmountIsClamped) {
  auto* bar = Add<AtlasSprite>("Bar");
  bar->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  bar->SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace engine
