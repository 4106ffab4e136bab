/*
 * Checks that JSON object descriptions parse into templates, that instantiating one yields the
 * described tree, and that bad input is refused with a message that locates the problem. The small
 * component classes bind JSON keys to members through their DescribeFields lists, and the fixture
 * registers them before each test body so that Parse can resolve their type names. The tests then
 * parse or load, check the result, instantiate, and read the live objects back. Registry, resource
 * root, scene source and active scene are shared state reached through static calls, so tests that
 * set a resource root clear it again at the end.
 */
#include "engine/templates/ObjectTemplate.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Fields.h"
#include "engine/templates/SceneFiles.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

using engine::testing::ExpectNear;

// The values are not consecutive, so a numeric 7 in the JSON can only become Swing by value;
// reading it as a position in the name list would fail.
enum class Mode { Slide = 1, Swing = 7 };

// The target of component references. Its grip defaults to 0, so the 9 or 2 read back later can
// only have come from a template.
class Hand : public ComponentOf<Hand> {
 public:
  ZORV_COMPONENT(Hand);
  static void DescribeFields(Fields<Hand>& fields) { fields.Add("grip", &Hand::grip); }
  int grip = 0;
};

// Gathers the field kinds a template can set in one component: numbers, a flag, text, vectors, a
// colour, a quaternion, enums, lists and references. A single instance built from kPanel then
// covers the conversions of all of them.
class Door : public ComponentOf<Door> {
 public:
  ZORV_COMPONENT(Door);
  static void DescribeFields(Fields<Door>& fields) {
    // Each entry ties a JSON key to a member, except "title", which is bound to a setter and so
    // runs code when the field is applied. The two enum entries also need a name table, since C++
    // enum names are not available at run time.
    fields.Add("count", &Door::count)
        .Add("small", &Door::small)
        .Add("speed", &Door::speed)
        .Add("open", &Door::open)
        .Add("title", &Door::SetTitle)
        .Add("size", &Door::size)
        .Add("spot", &Door::spot)
        .Add("plane", &Door::plane)
        .Add("tint", &Door::tint)
        .Add("turn", &Door::turn)
        .Add("mode", &Door::mode, {{"Slide", Mode::Slide}, {"Swing", Mode::Swing}})
        .Add("modes", &Door::modes, {{"Slide", Mode::Slide}, {"Swing", Mode::Swing}})
        .Add("steps", &Door::steps)
        .Add("arm", &Door::arm)
        .Add("armTransform", &Door::armTransform)
        .Add("hand", &Door::hand)
        .Add("links", &Door::links);
  }
  // Adds angle brackets so that a read-back of "<Shop>" proves the value went through this setter
  // and was not written straight to the member.
  void SetTitle(const std::string& text) { title = "<" + text + ">"; }
  // Records what the referenced hand looked like at this moment. A 9 here means that the object
  // two levels down already existed, the reference was resolved and the hand's own field was set;
  // a missing hand gives -1.
  void Awake() override { gripSeenInAwake = hand ? hand->grip : -1; }

  int count = 0;
  // One byte wide, which gives the field a range of 0 to 255: kPanel uses the top value, and the
  // error table uses 256, one past it.
  std::uint8_t small = 0;
  float speed = 0;
  bool open = false;
  std::string title;
  Vector2 size;
  Vector3 spot;
  Vector4 plane;
  Color tint;
  Quaternion turn;
  Mode mode = Mode::Slide;
  std::vector<Mode> modes;
  std::vector<int> steps;
  Ref<GameObject> arm;
  Ref<Transform> armTransform;
  Ref<Hand> hand;
  std::vector<Ref<GameObject>> links;
  // Starts at -2 so that "Awake has not run" can be told from "Awake ran without a hand", which is
  // -1.
  int gripSeenInAwake = -2;
};

// Shows field inheritance. Inherit brings in Door's entries, so a template can set "speed" on a
// Gate beside its own "bolts"; without that call "speed" would be an unknown field here.
class Gate : public ComponentOf<Gate, Door> {
 public:
  ZORV_COMPONENT(Gate);
  static void DescribeFields(Fields<Gate>& fields) { fields.Inherit<Door>().Add("bolts", &Gate::bolts); }
  int bolts = 0;
};

// A component with no life cycle, which cannot be switched off.
class Plate : public ComponentOf<Plate, Component> {
 public:
  ZORV_COMPONENT(Plate);
};

// Counts its enables, to show a behaviour built switched off hears none.
class Lamp : public ComponentOf<Lamp> {
 public:
  ZORV_COMPONENT(Lamp);
  void OnEnable() override { ++enables; }
  int enables = 0;
};

// Another class claiming the name "Hand".
class OtherHand : public ComponentOf<OtherHand> {
 public:
  // Not in the fixture's RegisterAll list, so the name belongs to Hand until the name clash test
  // tries to register this class as well.
  ZORV_COMPONENT_NAMED(OtherHand, "Hand");
};

// Panel holds Arm, which holds Hand, and next to Arm sits Label. References are paths from Panel,
// so "Arm/Hand" reaches the nested object and "" means Panel itself. Values appear in several
// accepted forms: Panel's rotation is in Euler degrees and Arm's a quaternion, and "modes" mixes
// an enum name with a number.
constexpr std::string_view kPanel = R"({
  "name": "Panel", "layer": 5, "tag": "Page", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Door", "fields": {
      "count": -3, "small": 255, "speed": 2.5, "open": true, "title": "Shop",
      "size": [1, 2], "spot": [1, 2, 3], "plane": [1, 2, 3, 4], "tint": "FF000080", "turn": [0, 0, 0, 1],
      "mode": "Swing", "modes": ["Slide", 7], "steps": [3, 1, 2],
      "arm": {"ref": "Arm"}, "armTransform": {"ref": "Arm"}, "hand": {"ref": "Arm/Hand"},
      "links": [{"ref": ""}, null, {"ref": "Arm/Hand"}]}}],
  "children": [
    {"name": "Arm", "active": false, "rotation": [0, 0.7071068, 0, 0.7071068], "children": [
      {"name": "Hand", "layer": 31, "components": [{"type": "Hand", "fields": {"grip": 9}}]}]},
    {"name": "Label", "components": [{"type": "Gate", "fields": {"bolts": 4, "speed": 1}}, {"type": "Hand"}]}
  ]})";

// gtest constructs a new fixture for each test, so this registration is repeated many times in one
// run and has to stay quiet when the classes are already known.
class ObjectTemplateTest : public EngineTest {
 protected:
  // This file's own classes, registered as a folder's registration source would.
  ObjectTemplateTest() { ComponentRegistry::RegisterAll<Hand, Door, Gate, Plate, Lamp>(); }
};

TEST_F(ObjectTemplateTest, InstantiatesTheExactTree) {
  // The second argument is only the name used in error texts; the JSON comes from the constant and
  // no such file is needed.
  auto panel = ObjectTemplate::Parse(kPanel, "UI/Panel.json");
  ASSERT_TRUE(panel) << panel.error();
  GameObject* root = panel->Instantiate();

  EXPECT_EQ(root->name(), "Panel");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(root->tag(), "Page");
  EXPECT_TRUE(root->activeSelf());
  ExpectNear(root->transform()->localPosition(), {1, 2, 3});
  EXPECT_EQ(root->transform()->localRotation(), Quaternion::Euler(0, 90, 0));
  ExpectNear(root->transform()->localScale(), {2, 2, 2});
  ASSERT_EQ(root->transform()->childCount(), 2);
  Transform* arm = root->transform()->GetChild(0);
  EXPECT_EQ(arm->gameObject()->name(), "Arm");
  EXPECT_FALSE(arm->gameObject()->activeSelf());
  // The template gives this rotation as a quaternion. A turn of 90 degrees about y has y = sin 45°
  // and w = cos 45°, both 0.7071068, so it must equal the Euler form.
  EXPECT_EQ(arm->localRotation(), Quaternion::Euler(0, 90, 0));
  ASSERT_EQ(arm->childCount(), 1);
  GameObject* hand = arm->GetChild(0)->gameObject();
  EXPECT_EQ(hand->name(), "Hand");
  EXPECT_EQ(hand->layer(), 31);
  EXPECT_EQ(hand->GetComponent<Hand>()->grip, 9);
  GameObject* label = root->transform()->GetChild(1)->gameObject();
  ASSERT_EQ(label->componentCount(), 3);  // the transform, then the template's order
  EXPECT_NE(dynamic_cast<Gate*>(label->GetComponentAtIndex(1)), nullptr);
  EXPECT_NE(dynamic_cast<Hand*>(label->GetComponentAtIndex(2)), nullptr);
  EXPECT_EQ(label->GetComponent<Gate>()->bolts, 4);
  // Reached through the fields Gate inherits from Door.
  EXPECT_EQ(label->GetComponent<Gate>()->speed, 1.0f);

  const Door* door = root->GetComponent<Door>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->count, -3);
  EXPECT_EQ(door->small, 255);
  EXPECT_EQ(door->speed, 2.5f);
  EXPECT_TRUE(door->open);
  EXPECT_EQ(door->title, "<Shop>");
  EXPECT_EQ(door->size.x, 1.0f);
  EXPECT_EQ(door->size.y, 2.0f);
  ExpectNear(door->spot, {1, 2, 3});
  EXPECT_EQ(door->plane.w, 4.0f);
  // The text is RRGGBBAA in hex: FF, 00, 00 is full red, and the last pair, 80, is 128, giving an
  // alpha of 128/255 or about 0.5.
  EXPECT_EQ(door->tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(door->turn, Quaternion::identity());
  EXPECT_EQ(door->mode, Mode::Swing);
  // The first element was written as the name "Slide" and the second as the number 7; both forms
  // may appear in one list.
  EXPECT_EQ(door->modes, (std::vector<Mode>{Mode::Slide, Mode::Swing}));
  EXPECT_EQ(door->steps, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(door->arm.Get(), arm->gameObject());
  EXPECT_EQ(door->armTransform.Get(), arm);
  EXPECT_EQ(door->hand.Get(), hand->GetComponent<Hand>());
  // The null in the middle keeps its place as an empty reference, so the list still has three
  // entries and the later index does not shift.
  ASSERT_EQ(door->links.size(), 3u);
  EXPECT_EQ(door->links[0].Get(), root);
  EXPECT_FALSE(door->links[1]);
  EXPECT_EQ(door->links[2].Get(), hand);
  // Awake ran once the whole tree stood with its fields set.
  EXPECT_EQ(door->gripSeenInAwake, 9);

  // A second copy is a tree of its own.
  GameObject* again = panel->Instantiate();
  EXPECT_NE(again, root);
  // References are resolved separately for each copy. The root above the second door's hand is the
  // second panel; a reference shared between copies would lead back to the first one.
  EXPECT_EQ(again->GetComponent<Door>()->hand->transform()->root(), again->transform());
}

TEST_F(ObjectTemplateTest, RegisteringAgainIsQuietWhileAnotherClassCannotTakeAName) {
  EXPECT_FALSE(ComponentRegistry::Register<Hand>());  // the fixture has registered it
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));

  // Register returns false here just as for a harmless repeat, so the return value alone cannot
  // tell the two apart; the logged error does.
  EXPECT_FALSE(ComponentRegistry::Register<OtherHand>());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a second component class registered as \"Hand\" is ignored"));
  const ComponentType* hand = ComponentRegistry::Find("Hand");
  ASSERT_NE(hand, nullptr);
  // The refused class must not have replaced the entry: the name still leads to Hand's C++ type.
  EXPECT_EQ(*hand->cppType, typeid(Hand));
}

TEST_F(ObjectTemplateTest, PlacesUnderAParentLocallyOrAtAWorldPose) {
  auto leaf = ObjectTemplate::Parse(R"({"name": "Leaf", "position": [1, 0, 0]})", "leaf");
  ASSERT_TRUE(leaf);
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});

  GameObject* local = leaf->Instantiate(holder->transform());
  EXPECT_EQ(local->transform()->parent(), holder->transform());
  // Without a given pose, the template's position is local to the parent: 10 from the holder plus
  // 1 from the leaf gives 11.
  ExpectNear(local->transform()->position(), {11, 0, 0});

  GameObject* placed = leaf->Instantiate({0, 5, 0}, Quaternion::Euler(0, 90, 0), holder->transform());
  EXPECT_EQ(placed->transform()->parent(), holder->transform());
  // The given pose is in world space and replaces the template's own [1, 0, 0]. The holder's
  // offset of 10 must not be added, so the local x works out to -10.
  ExpectNear(placed->transform()->position(), {0, 5, 0});
  EXPECT_EQ(placed->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(ObjectTemplateTest, SceneFileBuildsEveryRootWithReferencesAcrossRoots) {
  // A path with a leading slash starts at a root of the scene file by name. Hud's "/Camera/Lens"
  // therefore crosses into another tree, which a path without the slash cannot do.
  auto scene = ObjectTemplate::Parse(R"({"roots": [
      {"name": "Camera", "children": [{"name": "Lens", "components": [{"type": "Hand"}]}]},
      {"name": "Hud", "components": [{"type": "Door", "fields": {"hand": {"ref": "/Camera/Lens"}}}]}]})",
                                     "Scenes/SC_Game.json");
  ASSERT_TRUE(scene) << scene.error();
  const std::vector<GameObject*> roots = scene->InstantiateRoots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Camera");
  EXPECT_EQ(roots[1]->GetComponent<Door>()->hand.Get(), roots[0]->transform()->Find("Lens")->GetComponent<Hand>());
}

// A behaviour the template switches off is built off and hears no enable until code turns it on.
TEST_F(ObjectTemplateTest, ABehaviourSwitchedOffInTheTemplateWaitsForCodeToTurnItOn) {
  auto lamps = ObjectTemplate::Parse(R"({"name": "Post", "components": [{"type": "Lamp", "enabled": false}, {"type": "Lamp"}]})",
                                     "Post.json");
  ASSERT_TRUE(lamps) << lamps.error();
  GameObject* post = lamps->Instantiate(nullptr);
  // Both lamps sit on one object and come back in template order, so index 0 is the one switched
  // off.
  const std::vector<Lamp*> both = post->GetComponents<Lamp>();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_FALSE(both[0]->enabled());
  // Zero enables rules out a lamp that was built on and then switched off, since that would have
  // counted one.
  EXPECT_EQ(both[0]->enables, 0);
  EXPECT_TRUE(both[1]->enabled());
  EXPECT_EQ(both[1]->enables, 1);
  // OnEnable runs within this call, so the count can be read on the next line.
  both[0]->SetEnabled(true);
  EXPECT_EQ(both[0]->enables, 1);
}

TEST_F(ObjectTemplateTest, BrokenTemplateIsAnErrorNamingSourceAndObject) {
  // Each row breaks one thing and pairs it with a fragment its message must contain. Several sit
  // just past a limit: 256 for a byte, layer 32 where 31 is accepted, and 1e999, which is too
  // large for a double. Nested rows expect the full path "A/B", which shows that errors name the
  // exact object.
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"name": "A", )", "bad JSON"},
      {R"({"name": "A", "position": [1e999, 0, 0]})", "bad JSON"},
      {R"([1, 2])", "not a JSON object"},
      {R"({"layer": 1})", "root #1: no \"name\""},
      {R"({"name": "A", "children": [{"name": "B", "colour": 1}]})", "object \"A/B\": unknown key \"colour\""},
      {R"({"name": "A", "components": [{"type": "Dor"}]})", "object \"A\": unknown component type \"Dor\""},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"sped": 1}}]})", "Door: unknown field \"sped\""},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"speed": "fast"}}]})",
       "Door.speed: expected a number, got string \"fast\""},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"count": 1.5}}]})",
       "Door.count: expected an integer"},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"small": 256}}]})", "256 is out of range 0 to 255"},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"mode": "Spin"}}]})", "\"Spin\" is not one of"},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"steps": 3}}]})", "expected a list of an integer"},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"spot": [1, 2]}}]})", "expected [x, y, z]"},
      {R"({"name": "A", "components": [{"type": "Door", "fields": {"arm": "B"}}]})", "Door.arm: expected {\"ref\""},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Door", "fields": {"arm": {"ref": "C"}}}]}]})",
       "object \"A/B\": Door.arm: reference \"C\" names no object"},
      {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Door", "fields": {"hand": {"ref": "B"}}}]})",
       "object \"A/B\" has no Hand"},
      {R"({"name": "A", "layer": 32})", "\"layer\" is not a layer number"},
      {R"({"name": "A", "rotation": [0, 0, 0, 0]})", "\"rotation\" is not"},
      {R"({"name": "A", "components": [{"type": "Lamp", "enabled": 0}]})", "Lamp: \"enabled\" is not true or false"},
      {R"({"name": "A", "components": [{"type": "Plate", "enabled": false}]})", "Plate: only a behaviour can be switched off"},
  };
  // Counted before the loop so that the check after it proves no failed parse left an object in
  // the scene.
  const int rootsBefore = SceneManager::GetActiveScene().rootCount();
  for (const auto& entry : cases) {
    auto broken = ObjectTemplate::Parse(entry.json, "UI/Broken.json");
    EXPECT_FALSE(broken) << entry.json;
    EXPECT_NE(broken.error().find("template \"UI/Broken.json\""), std::string::npos) << broken.error();
    EXPECT_NE(broken.error().find(entry.error), std::string::npos) << broken.error();
  }
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), rootsBefore);
}

TEST_F(ObjectTemplateTest, LoadsFromTheResourceRootAndFromBundles) {
  testing::TempFolder folder;
  folder.Write("UI/Leaf.json", R"({"name": "Leaf", "components": [{"type": "Hand", "fields": {"grip": 2}}]})");
  folder.Write("UI/Broken.json", R"({"name": "Leaf", "components": [{"type": "Nope"}]})");
  // Names passed to LoadTemplate are relative to this folder and leave out ".json", so "UI/Leaf"
  // finds UI/Leaf.json.
  Resources::SetRoot(folder.Path());

  auto leaf = Resources::LoadTemplate("UI/Leaf");
  ASSERT_TRUE(leaf) << leaf.error();
  EXPECT_EQ(leaf->Instantiate()->GetComponent<Hand>()->grip, 2);
  {
    // Scoped to this block, so it covers just the load that is expected to log an error.
    LogCapture capture(true);
    EXPECT_FALSE(Resources::LoadTemplate("UI/Broken"));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "template \"UI/Broken.json\": object \"Leaf\": unknown component type"));
  }
  Resources::SetRoot({});

  // The bundle is packed and loaded in memory, with no file involved. Its template is stored with
  // the ".json" extension but requested without it, as with resources.
  auto bundle = AssetBundle::LoadFromMemory(
      AssetBundle::Pack("fx", {}, {{"particles/Tanbantexiao.json", R"({"name": "Tanbantexiao"})"}}), "fx");
  ASSERT_TRUE(bundle);
  auto effect = bundle->LoadTemplate("particles/Tanbantexiao");
  ASSERT_TRUE(effect) << effect.error();
  EXPECT_EQ(effect->Instantiate()->name(), "Tanbantexiao");
}

TEST_F(ObjectTemplateTest, SceneFilesAreScenesByName) {
  testing::TempFolder folder;
  folder.Write("Scenes/SC_Game.json", R"({"roots": [{"name": "Road"}, {"name": "Player"}]})");
  folder.Write("Scenes/SC_Broken.json", R"({"roots": [{"name": "Road", "colour": 1}]})");
  Resources::SetRoot(folder.Path());
  // Installs callbacks that look files up only when a scene is loaded, so the resource root must
  // be set by the time of LoadScene. With the default folder, "SC_Game" becomes "Scenes/SC_Game".
  SceneFiles::Use();

  ASSERT_TRUE(SceneManager::LoadScene("SC_Game"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SC_Game");
  const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
  // Exactly two roots means the new scene holds the file's objects and nothing else.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Road");
  EXPECT_EQ(roots[1]->name(), "Player");

  {
    LogCapture capture(true);
    // The scene source parses the file before any scene is built, so a file that fails to parse is
    // reported as unknown, the same as the missing one below.
    EXPECT_FALSE(SceneManager::LoadScene("SC_Broken"));
    EXPECT_FALSE(SceneManager::LoadScene("SC_Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unknown key \"colour\""));
  }
  // Neither failed load may replace the scene that was already active.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SC_Game");
  Resources::SetRoot({});
}

}  // namespace
}  // namespace engine
