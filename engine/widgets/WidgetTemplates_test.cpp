// Pages are content: every widget component can be written in an object template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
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

// A widget draws at its parent widgets' alpha, so a see-through picture on an object with widget
// children fades those children too: the picture goes into its own first child instead. The
// objects left are known: the progress bars' tracks (their fill and count sit on the track), the
// pop-ups, pay cover, guide boxes, pre-run tool cells, set-parts list and AR page whose code finds children by
// their index, and a badge whose code tints the picture through its object.
const std::set<std::string>& KnownFadedParents() {
  static const std::set<std::string> known = {
      "MissionItem/MS_COUNT/slider", "BattlePass_20_12/Exp/Slider", "MissonItems/Progress",
      "EventProcessReward/IndexBG", "ConmonPop/GeneralPop", "ConmonPop/Ensure/Dialog",
      "ConmonPop/DiffAcount_N/Prompt", "ZorvCommonPopup/Comonpop/Juhua", "ZorvCommonPopup/Uipop/EventRewardPage",
      "ZorvCommonPopup/Uipop/EventRewardPage/Container", "PreUseBuffes_new/Saiqianzhunbei/Tools/ScoreUp",
      "PreUseBuffes_new/Saiqianzhunbei/Tools/LifeUp", "PreUseBuffes_new/Saiqianzhunbei/Tools/PerfectUp",
      "PreUseBuffes_new/Saiqianzhunbei/Tools/AtkUp", "PreUseBuffes_new/Saiqianzhunbei/Tools/PreShield",
      "PreUseBuffes_new/Saiqianzhunbei/Tools/CoinUp", "NewbieGuideUI/ConversationContioner/Box0",
      "NewbieGuideUI/ConversationContioner/Box1", "NewbieGuideUI/5_EndBattle", "NewbieGuideUI/10_DarkEndBattle",
      "NewbieGuideUI/11_GoldenEndBattle", "payLoading", "EquipmentManager/NeedBuyPart", "ARPage/Tips",
      "ARPage/PhotoPage/Display", "ARPage/Album/Repo"};
  return known;
}

bool IsWidget(const Json& component) {
  static const std::set<std::string> widgets = {"Widget", "AtlasSprite", "Label", "TextureWidget", "ModelViewWidget"};
  return component.is_object() && component.contains("type") && component["type"].is_string() &&
         widgets.contains(component["type"].get<std::string>());
}

bool HasComponent(const Json& object, bool (*test)(const Json&)) {
  const Json* components = JsonMember(object, "components");
  return components != nullptr && components->is_array() && std::any_of(components->begin(), components->end(), test);
}

// The lowest alpha among the object's own widgets (1 when it has none).
float OwnAlpha(const Json& object) {
  float alpha = 1.0f;
  const Json* components = JsonMember(object, "components");
  if (components == nullptr || !components->is_array()) return alpha;
  for (const Json& component : *components) {
    if (!IsWidget(component)) continue;
    const Json* fields = JsonMember(component, "fields");
    if (fields == nullptr) continue;
    if (std::optional<std::string> hex = JsonString(*fields, "color"))
      if (std::optional<Color> color = Color::FromHex(*hex)) alpha = std::min(alpha, color->a);
    if (const Json* own = JsonMember(*fields, "alpha"); own != nullptr && own->is_number())
      alpha = std::min(alpha, own->get<float>());
  }
  return alpha;
}

// Whether a widget below the object takes the object's widget as its parent: the search stops at
// the first widget and at a nested panel, which starts its own alpha.
bool HasWidgetChild(const Json& object) {
  const Json* children = JsonMember(object, "children");
  if (children == nullptr || !children->is_array()) return false;
  const auto isPanel = [](const Json& c) { return c.is_object() && c.value("type", "") == "Panel"; };
  for (const Json& child : *children) {
    if (HasComponent(child, +isPanel)) continue;
    if (HasComponent(child, &IsWidget) || HasWidgetChild(child)) return true;
  }
  return false;
}

void CollectFadedParents(const Json& object, const std::string& path, std::vector<std::string>& found) {
  const float alpha = OwnAlpha(object);
  if (alpha > 0.0f && alpha < 1.0f && HasComponent(object, &IsWidget) && HasWidgetChild(object)) found.push_back(path);
  if (const Json* children = JsonMember(object, "children"); children != nullptr && children->is_array())
    for (const Json& child : *children) CollectFadedParents(child, path + "/" + child.value("name", ""), found);
}

TEST(ShippedTemplates, NoObjectWithATranslucentPictureHasWidgetChildren) {
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  const std::filesystem::path templates = std::filesystem::path(source != nullptr ? source : ".") / "content" / "templates";
  ASSERT_TRUE(std::filesystem::is_directory(templates)) << templates;
  std::vector<std::string> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(templates)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    const JsonParseResult parsed = ParseJsonObject(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(parsed.ok()) << file.path() << ": " << parsed.error;
    CollectFadedParents(parsed.value, parsed.value.value("name", ""), found);
  }
  std::set<std::string> seen;
  for (const std::string& path : found) {
    seen.insert(path);
    EXPECT_TRUE(KnownFadedParents().contains(path)) << path << " fades its widget children: move its picture into a first child";
  }
  for (const std::string& path : KnownFadedParents()) EXPECT_TRUE(seen.contains(path)) << path << " is fixed: drop it from the list";
}

}  // namespace
}  // namespace engine
