// Pages are content: every widget component can be written in an object template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/Color.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetTween.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

// Adds nothing of its own; root and Step come from WidgetTest.
class WidgetTemplatesTest : public WidgetTest {};

// Builds one page from text and checks that plain fields, enum names and object references all
// reach the live components. References are paths below the page's root, and one may name an
// object that appears later in the text than the component holding it, as Energy does with its
// child Fill.
TEST_F(WidgetTemplatesTest, APageTemplateBuildsItsWidgetsWithTheirFieldsAndReferences) {
  Atlas atlas("Common");
  atlas.AddSprite({.name = "bar", .width = 200, .height = 20});
  // Registered before the page is built, so that Fill finds the atlas it names.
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
  // An assert rather than an expect, because the next line dereferences the parse result.
  ASSERT_TRUE(page) << page.error();
  GameObject* built = page->Instantiate(root->transform());
  // This frame also counts towards the fade that is measured at the end.
  Step();

  auto* panel = built->GetComponent<Panel>();
  EXPECT_EQ(panel->depth(), 4);
  EXPECT_EQ(panel->clipping(), Clipping::Clip);
  EXPECT_EQ(panel->baseClipRegion(), Vector4(0, -89, 660, 1080));
  EXPECT_EQ(built->GetComponent<ScrollView>()->movement, ScrollMovement::Vertical);
  auto* title = built->transform()->Find("Title")->gameObject()->GetComponent<Label>();
  EXPECT_EQ(title->panel(), panel);
  // The colour codes take no room: what shows is "Top 10", six characters, which comes to 10 units
  // each at font size 20.
  EXPECT_EQ(title->width(), 60);
  EXPECT_EQ(title->pivot(), Pivot::Left);
  auto* energy = built->transform()->Find("Energy")->gameObject()->GetComponent<ProgressBar>();
  auto* fill = built->transform()->Find("Energy/Fill")->gameObject()->GetComponent<AtlasSprite>();
  EXPECT_EQ(energy->foreground(), fill);
  // Nothing in the template sets Fill's amount or direction; both come from the progress bar
  // through its foreground reference, 0.5 from value and Vertical from BottomToTop.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  EXPECT_EQ(fill->fillDirection(), FillDirection::Vertical);
  EXPECT_EQ(fill->drawCall()->material, "Common");
  auto* music = built->transform()->Find("Music")->gameObject()->GetComponent<Toggle>();
  EXPECT_TRUE(music->value());
  // The template gives Check an alpha of 0.3, so reading 1 shows that the toggle, which starts
  // active, has set it.
  EXPECT_FLOAT_EQ(music->activeSprite()->alpha(), 1.0f);
  Step(14);  // 15 frames of the half-second fade
  // The tween fades the page's panel from 1 to 0, and 15 frames are half of its duration. The
  // title's own alpha is 1 and no widget lies above it, so its final alpha is the panel's 0.5.
  EXPECT_NEAR(title->finalAlpha(), 0.5f, 1e-3);
  // Registered atlases are shared state that outlives this test's objects, so they are cleared for
  // the tests that follow.
  Atlas::UnregisterAll();
}

// A widget draws at its parent widgets' alpha, so a see-through picture on an object with widget
// children fades those children too: the picture goes into its own first child instead. The
// objects left are known: the progress bars' tracks (their fill and count sit on the track), the
// pop-ups, pay cover, guide boxes, pre-run tool cells, set-parts list and AR page whose code finds children by
// their index, and a badge whose code tints the picture through its object.
const std::set<std::string>& KnownFadedParents() {
  // Each entry is a path as CollectFadedParents builds it: the template's name, then the names of
  // the children down to the object, joined by slashes. The test that uses the list checks it both
  // ways, so an entry has to go once its object no longer fades its children.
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

// Recognises widgets by type name, since these checks read templates as plain JSON and build no
// components. A widget type left out of the set is passed over by every check that calls this, so
// a new type has to be added here.
bool IsWidget(const Json& component) {
  static const std::set<std::string> widgets = {"Widget", "AtlasSprite", "Label", "TextureWidget", "ModelViewWidget"};
  // The string test comes before the get, which would throw on a value of another type.
  return component.is_object() && component.contains("type") && component["type"].is_string() &&
         widgets.contains(component["type"].get<std::string>());
}

// Takes a plain function pointer, so a lambda can be passed only if it captures nothing; callers
// convert theirs with a unary plus. A missing or malformed component list counts as having no
// match.
bool HasComponent(const Json& object, bool (*test)(const Json&)) {
  const Json* components = JsonMember(object, "components");
  return components != nullptr && components->is_array() && std::any_of(components->begin(), components->end(), test);
}

// The lowest alpha among the object's own widgets (1 when it has none).
float OwnAlpha(const Json& object) {
  // Starting from 1 leaves the minimum untouched by widgets that give neither a colour nor an
  // alpha.
  float alpha = 1.0f;
  const Json* components = JsonMember(object, "components");
  if (components == nullptr || !components->is_array()) return alpha;
  for (const Json& component : *components) {
    if (!IsWidget(component)) continue;
    const Json* fields = JsonMember(component, "fields");
    if (fields == nullptr) continue;
    // Both ways of writing an alpha are read and the lower one counts: a colour with alpha 0.75
    // beside an alpha field of 0.5 gives 0.5. A colour that does not parse is ignored.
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
    // This comes before the widget test, so a child holding both a panel and a widget is skipped
    // along with everything below it.
    if (HasComponent(child, +isPanel)) continue;
    // An object without a widget does not end the search: a picture above an empty group above a
    // label still counts as having a widget child.
    if (HasComponent(child, &IsWidget) || HasWidgetChild(child)) return true;
  }
  return false;
}

// Walks the whole object tree and adds the path of each object whose own alpha lies strictly
// between 0 and 1 and whose widget has widgets below it. An alpha of exactly 0 or 1 is not
// reported. The signature is the one ShippedPaths expects of its collectors.
void CollectFadedParents(const Json& object, const std::string& path, std::vector<std::string>& found) {
  const float alpha = OwnAlpha(object);
  if (alpha > 0.0f && alpha < 1.0f && HasComponent(object, &IsWidget) && HasWidgetChild(object)) found.push_back(path);
  // The walk goes on below a reported object, so faded parents nested in one another each get
  // their own entry.
  if (const Json* children = JsonMember(object, "children"); children != nullptr && children->is_array())
    for (const Json& child : *children) CollectFadedParents(child, path + "/" + child.value("name", ""), found);
}

// ShippedPaths: the paths `collect` finds in every template under content/templates, each
// named from its template's root.
std::vector<std::string> ShippedPaths(void (*collect)(const Json&, const std::string&, std::vector<std::string>&)) {
  // Without the variable, paths are taken from the current directory, so the test must then run
  // from the source root.
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  const std::filesystem::path templates = std::filesystem::path(source != nullptr ? source : ".") / "content" / "templates";
  EXPECT_TRUE(std::filesystem::is_directory(templates)) << templates;
  std::vector<std::string> found;
  // The expectation above records the failure but does not stop the function, and the directory
  // iterator would throw on a missing folder.
  if (!std::filesystem::is_directory(templates)) return found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(templates)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    const JsonParseResult parsed = ParseJsonObject(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_TRUE(parsed.ok()) << file.path() << ": " << parsed.error;
    // A file that does not parse fails the test, yet the remaining files are still examined. The
    // path starts with the name written inside the template, not with the file's name.
    if (parsed.ok()) collect(parsed.value, parsed.value.value("name", ""), found);
  }
  return found;
}

// Compares the templates with the known list in both directions: a path that is found but not
// listed fails, and so does a listed path that is no longer found.
TEST(ShippedTemplates, NoObjectWithATranslucentPictureHasWidgetChildren) {
  const std::vector<std::string> found = ShippedPaths(&CollectFadedParents);
  // A set, so that two templates giving the same path count once when the list is checked for
  // leftovers.
  std::set<std::string> seen;
  for (const std::string& path : found) {
    seen.insert(path);
    EXPECT_TRUE(KnownFadedParents().contains(path)) << path << " fades its widget children: move its picture into a first child";
  }
  for (const std::string& path : KnownFadedParents()) EXPECT_TRUE(seen.contains(path)) << path << " is fixed: drop it from the list";
}

// An object that takes presses and keeps its picture in a "Backdrop" child keeps a plain widget of
// the picture's depth (and size): a box without a widget of its own lies as high as the highest
// widget below it, so a window would take the presses meant for its own buttons, and an unsized
// box would shrink to one unit and let presses through to the page behind.
TEST_F(WidgetTemplatesTest, AWindowWhosePictureSitsInItsBackdropTakesPressesBelowItsButtons) {
  // The window's widget has the default depth 0 and keeps its box at 600 by 400. Close has a box
  // with no size and no auto-resize, so Widget::OnEnable fits it to 60 by 60 around (250, 150).
  // Backdrop has no collider and so cannot be hit itself.
  const auto page = ObjectTemplate::Parse(R"({
    "name": "Window", "layer": 5,
    "components": [{"type": "Panel", "fields": {"depth": 5}},
                   {"type": "Widget", "fields": {"width": 600, "height": 400, "autoResizeBoxCollider": true}},
                   {"type": "BoxCollider"}],
    "children": [
      {"name": "Backdrop", "layer": 5, "components": [{"type": "Widget", "fields": {
          "width": 600, "height": 400, "color": "000000C0"}}]},
      {"name": "Close", "layer": 5, "position": [250, 150, 0],
       "components": [{"type": "Widget", "fields": {"width": 60, "height": 60, "depth": 3}}, {"type": "BoxCollider"}],
       "children": [{"name": "Label", "layer": 5, "components": [{"type": "Label", "fields": {"text": "X", "depth": 4}}]}]}]
  })", "test window");
  ASSERT_TRUE(page) << page.error();
  GameObject* window = page->Instantiate(root->transform());
  Step();
  // Raycast works in screen pixels, so a point in the window's own space goes to the world and
  // then through the root's camera. A miss becomes the word "nothing", which keeps the comparisons
  // below on plain strings.
  const auto hitAt = [&](Vector3 local) {
    const Vector3 at = root->camera()->WorldToScreenPoint(window->transform()->TransformPoint(local));
    const GameObject* hit = TouchRouter::Raycast({at.x, at.y});
    return hit != nullptr ? hit->name() : std::string("nothing");
  };
  // This point lies in both boxes, and Close wins with depth 3 over the window's 0.
  EXPECT_EQ(hitAt({250, 150, 0}), "Close");
  // Half the window is 300 by 200, so this point is inside its box and far from Close, which
  // covers only x 220 to 280 and y 120 to 180.
  EXPECT_EQ(hitAt({-250, -150, 0}), "Window") << "a press on the window's corner falls through it";
}

// The depth a widget component gives its object (0 when it gives none).
int DepthOf(const Json& component) {
  const Json* fields = JsonMember(component, "fields");
  const Json* depth = fields != nullptr ? JsonMember(*fields, "depth") : nullptr;
  // The fallback of 0 is also the depth a Widget starts with. A number written with a fraction is
  // not an integer to the parser and gives 0 as well.
  return depth != nullptr && depth->is_number_integer() ? depth->get<int>() : 0;
}

// Adds the path of each object that has a box collider and a "Backdrop" as its first child but
// lacks a widget at the backdrop's depth. A Backdrop in any later position does not count.
void CollectBackdropsWithoutAWidget(const Json& object, const std::string& path, std::vector<std::string>& found) {
  const Json* children = JsonMember(object, "children");
  if (children == nullptr || !children->is_array()) return;
  const auto isCollider = [](const Json& c) { return c.is_object() && c.value("type", "") == "BoxCollider"; };
  if (!children->empty() && (*children)[0].value("name", "") == "Backdrop" && HasComponent(object, +isCollider)) {
    // Optionals keep a missing widget apart from one at depth 0.
    std::optional<int> own;
    std::optional<int> backdrop;
    // The member can be dereferenced because HasComponent has already found a collider in it. If
    // an object has several widgets, the last one's depth is used.
    for (const Json& c : *JsonMember(object, "components"))
      if (IsWidget(c)) own = DepthOf(c);
    if (const Json* parts = JsonMember((*children)[0], "components"); parts != nullptr && parts->is_array())
      for (const Json& c : *parts)
        if (IsWidget(c)) backdrop = DepthOf(c);
    // The first test is needed because two empty optionals compare equal. A backdrop without a
    // widget differs from any depth, so it is reported too, as is an object at depth 0 over a
    // backdrop at depth 2.
    if (!own || own != backdrop) found.push_back(path);
  }
  for (const Json& child : *children) CollectBackdropsWithoutAWidget(child, path + "/" + child.value("name", ""), found);
}

// There is no list of exceptions here, so each path found is a failure. ADD_FAILURE does not end
// the test, and one run names them all.
TEST(ShippedTemplates, AnObjectThatTakesPressesKeepsAWidgetAtItsBackdropsDepth) {
  for (const std::string& path : ShippedPaths(&CollectBackdropsWithoutAWidget))
    ADD_FAILURE() << path << " takes presses without a widget at its backdrop's depth: its own buttons lie under its box";
}

// Content: the shipped atlases by name, each with the sprites it holds.
std::map<std::string, std::set<std::string>> ShippedAtlases() {
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  const std::filesystem::path atlases = std::filesystem::path(source != nullptr ? source : ".") / "content" / "atlases";
  std::map<std::string, std::set<std::string>> found;
  // A missing folder gives an empty map, which the test that relies on it checks for first.
  if (!std::filesystem::is_directory(atlases)) return found;
  // Only files directly in the folder are read, while templates are searched through their
  // subfolders as well.
  for (const auto& file : std::filesystem::directory_iterator(atlases)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    const JsonParseResult parsed = ParseJsonObject(std::string(std::istreambuf_iterator<char>(in), {}));
    // An atlas that does not parse is left out, so sprites naming it are later reported as having
    // no atlas.
    if (!parsed.ok()) continue;
    // Indexing creates the entry before any sprite is read, so an atlas without a sprite list
    // still counts as shipped.
    std::set<std::string>& sprites = found[parsed.value.value("name", "")];
    if (const Json* list = JsonMember(parsed.value, "sprites"); list != nullptr && list->is_array()) {
      for (const Json& sprite : *list) sprites.insert(sprite.value("name", ""));
    }
  }
  return found;
}

// CollectMissingPictures: each sprite whose atlas is not shipped or lacks the sprite it names, and
// each page slot whose template is not there.
void CollectMissingPictures(const Json& object, const std::string& path, std::vector<std::string>& found) {
  // Static, so the atlas files are read once although this function runs for every object of every
  // template.
  static const std::map<std::string, std::set<std::string>> atlases = ShippedAtlases();
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  const std::filesystem::path templates = std::filesystem::path(source != nullptr ? source : ".") / "content" / "templates";
  if (const Json* components = JsonMember(object, "components"); components != nullptr && components->is_array()) {
    for (const Json& component : *components) {
      const Json* fields = JsonMember(component, "fields");
      // A component without a fields object names nothing, so there is nothing to look up.
      if (fields == nullptr || !fields->is_object()) continue;
      const std::string type = component.value("type", "");
      if (type == "AtlasSprite") {
        const std::string atlas = fields->value("atlas", "");
        const std::string sprite = fields->value("spriteName", "");
        const auto named = atlases.find(atlas);
        // The atlas must exist even when no sprite is named; the sprite is looked up only once its
        // atlas has been found.
        if (named == atlases.end()) found.push_back(path + ": no atlas \"" + atlas + "\"");
        else if (!sprite.empty() && !named->second.contains(sprite)) found.push_back(path + ": atlas " + atlas + " has no \"" + sprite + "\"");
      } else if (type == "PageSlot") {
        const std::string page = fields->value("page", "");
        // The page name is a path relative to the templates folder without its extension, so a
        // slash in it leads into a subfolder.
        if (!std::filesystem::exists(templates / (page + ".json"))) found.push_back(path + ": no template \"" + page + "\"");
      }
    }
  }
  if (const Json* children = JsonMember(object, "children"); children != nullptr && children->is_array())
    for (const Json& child : *children) CollectMissingPictures(child, path + "/" + child.value("name", ""), found);
}

TEST(ShippedTemplates, EverySpriteAndPageATemplateNamesIsShipped) {
  // Without any atlas, each sprite in the templates would be reported; this stops the test at a
  // single failure instead.
  ASSERT_FALSE(ShippedAtlases().empty());
  for (const std::string& missing : ShippedPaths(&CollectMissingPictures)) ADD_FAILURE() << missing;
}

}  // namespace
}  // namespace engine
