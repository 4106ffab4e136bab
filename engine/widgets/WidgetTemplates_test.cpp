// Pages are content: every widget component can be written in an object template.
#include <gtest/gtest.h>

#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetTween.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class WidgetTemplatesTest : public WidgetTest {};

TEST_F(WidgetTemplatesTest, APageTemplateBuildsItsWidgetsWithTheirFieldsAndReferences) {
  Atlas atlas("Common");
  atlas.AddSprite({.name = "bar", .width = 200, .height = 20});
  Atlas::Register(std::move(atlas));
  const auto page = ObjectTemplate::Parse(R"({
    "name": "Page", "layer": 5,
    "components": [
      {"type": "Panel", "fields": {"depth": 4, "clipping": "Clip", "baseClipRegion": [0, -89, 660, 1080]}},
      {"type": "ScrollView", "fields": {"movement": "Vertical", "dragEffect": "Momentum"}},
      {"type": "WidgetTweenAlpha", "fields": {"from": 1, "to": 0, "duration": 0.5, "style": "PingPong"}}],
    "children": [
      {"name": "Title", "layer": 5, "components": [{"type": "Label", "fields": {
          "text": "[FF0000]Top[-] 10", "fontSize": 20, "overflow": "ResizeFreely", "pivot": "Left", "depth": 2}}]},
      {"name": "Energy", "layer": 5, "components": [{"type": "ProgressBar", "fields": {
          "foreground": {"ref": "Energy/Fill"}, "direction": "BottomToTop", "value": 0.5}}],
       "children": [{"name": "Fill", "layer": 5, "components": [{"type": "AtlasSprite", "fields": {
          "atlas": "Common", "spriteName": "bar", "type": "Filled", "width": 200, "height": 20}}]}]},
      {"name": "Music", "layer": 5, "components": [{"type": "Toggle", "fields": {
          "startsActive": true, "activeSprite": {"ref": "Music/Check"}}}],
       "children": [{"name": "Check", "layer": 5, "components": [{"type": "Widget", "fields": {"alpha": 0.3}}]}]}]
  })", "test page");
  ASSERT_TRUE(page) << page.error();
  GameObject* built = page->Instantiate(root->transform());
  Step();

  auto* panel = built->GetComponent<Panel>();
  EXPECT_EQ(panel->depth(), 4);
  EXPECT_EQ(panel->clipping(), Clipping::Clip);
  EXPECT_EQ(panel->baseClipRegion(), Vector4(0, -89, 660, 1080));
  EXPECT_EQ(built->GetComponent<ScrollView>()->movement, ScrollMovement::Vertical);
  auto* title = built->transform()->Find("Title")->gameObject()->GetComponent<Label>();
  EXPECT_EQ(title->panel(), panel);
  EXPECT_EQ(title->width(), 60);
  EXPECT_EQ(title->pivot(), Pivot::Left);
  auto* energy = built->transform()->Find("Energy")->gameObject()->GetComponent<ProgressBar>();
  auto* fill = built->transform()->Find("Energy/Fill")->gameObject()->GetComponent<AtlasSprite>();
  EXPECT_EQ(energy->foreground(), fill);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  EXPECT_EQ(fill->fillDirection(), FillDirection::Vertical);
  EXPECT_EQ(fill->drawCall()->material, "Common");
  auto* music = built->transform()->Find("Music")->gameObject()->GetComponent<Toggle>();
  EXPECT_TRUE(music->value());
  EXPECT_FLOAT_EQ(music->activeSprite()->alpha(), 1.0f);
  Step(14);  // 15 frames of the half-second fade
  EXPECT_NEAR(title->finalAlpha(), 0.5f, 1e-3);
  Atlas::UnregisterAll();
}

}  // namespace
}  // namespace engine
