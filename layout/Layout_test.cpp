/*
 * Checks the device-class layouts in stages: the table reader on small JSON fixtures, the layout
 * components on hand-built objects, the same components inside loaded templates and scenes, and
 * the content files themselves. The usual path is that Pose writes a device class into the shared
 * GameGate, an object gets its component and parts, a Step or an activation lets the component lay
 * itself out, and the resulting places, sizes and clip regions are read back. Device class, screen
 * size, density and display metrics belong to the whole process, so the order pose, build, step
 * matters and the fixture puts them back afterwards. Many expected numbers are the start value
 * moved by the class's amount, others are set values that ignore the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <memory>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ScreenInfo.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Device.h"
#include "engine/platform/DisplayMetrics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "hud/HudNeighbours.h"
#include "core/ZorvServiceFactory.h"
#include "hud/pause/VwParts4BattlePauseBtn.h"
#include "hud/VwCtrls4Battle.h"
#include "ui/UiPages.h"
#include "engine/templates/SceneFiles.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/WidgetRoot.h"
#include "layout/EventPageLayouts.h"
#include "layout/HomeLayouts.h"
#include "layout/LayoutComponentRegistration.h"
#include "layout/LayoutContentCheck.h"
#include "layout/LayoutTable.h"
#include "layout/LoadingSettingsLayouts.h"
#include "layout/OutfitPageLayouts.h"
#include "layout/PassTaskArLayouts.h"
#include "layout/RatioFixes.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"
#include "layout/ShopChestLayouts.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/payment/device/SimulatedDisplay.h"
#include "engine/platform/PluginBridge.h"
#include "player/InputManager.h"
#include "services/net/GameGate.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"
#include "ui/views/ModelViewWidgets.h"

namespace {

using layout::LayoutTable;

// Holds the helpers that pose a device class and build components with known parts. MakePage
// builds on Parts, and Parts on At, so a start position passed to MakePage becomes the local
// position of each part under the component's object. Tests that need special widgets or colliders
// call Parts directly and add them by index.
class LayoutTest : public engine::EngineTest {
 protected:
  // Restores the process-wide state in the destructor rather than at the end of each test, so it
  // also happens when a failed ASSERT leaves a test body early. Without it the next test would
  // start on the last posed class or screen size.
  ~LayoutTest() override {
    Pose(ResolutionType::iphone);
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Screen::SetDpi(engine::Screen::kDefaultDpi);
    // Drops the display a test installed, and the next line clears what ScreenInfo read from it.
    // Doing one without the other would leave readings of a display that is no longer in use.
    engine::DisplayMetrics::Use(nullptr);
    ScreenInfo::ResetForTesting();
  }
  // Sets the class that components read at the moment they lay themselves out, which is not the
  // moment they are created. A second Pose before the next Step therefore also changes objects
  // that already exist but have not been laid out, as the museum check further down relies on.
  static void Pose(ResolutionType type) {
    GameGate* gate = GameGate::sharedInstance();
    gate->_CurResolution = type;
    gate->isSetFenBianLv = true;
  }
  static engine::GameObject* At(std::string name, engine::Vector3 position, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    // Parents before placing, and without keeping the world position, so `position` ends up as the
    // local position whatever the parent's own place is.
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalPosition(position);
    return object;
  }
  static engine::Vector3 Local(engine::GameObject* object) { return object->transform()->localPosition(); }
  // Parts: a component's part fields, each an object at a known place.
  template <class T, std::size_t N>
  static std::array<engine::GameObject*, N> Parts(T* component, engine::Vector3 at) {
    // N has to be the number of part fields the test wants filled, counted from index 0; a smaller
    // N leaves the later fields unassigned. The returned array uses the same indices as
    // kPartNames, which is why tests can write parts[31] for the field at index 31.
    std::array<engine::GameObject*, N> made{};
    // SetPart takes its index as a template argument, so a run-time loop cannot call it. The index
    // sequence expands into one create-and-assign pair per part, and the comma fold runs them from
    // left to right, so objects are made in field order and each is stored in `made` before it is
    // assigned.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((made[I] = At(std::string(T::kPartNames[I]), at, component->gameObject()), component->template SetPart<I>(made[I])), ...);
    }(std::make_index_sequence<N>{});
    return made;
  }
  // Page: a layout component on its own object with every part at `at`; each part carries a widget
  // of 100 x 100 and a panel clipping (0, 0, 1000, 1000), and the first child the tables may reach.
  // The object is active once its parts are assigned, so a component laid out at loading sees them.
  template <class T>
  struct Page {
    // Taken from the component's own name list, so a page built by MakePage fills every part field
    // and follows the component when a field is added.
    static constexpr std::size_t N = T::kPartNames.size();
    engine::GameObject* root = nullptr;
    T* layout = nullptr;
    std::array<engine::GameObject*, N> parts{};
    // Finds a part by its field name with a linear search over kPartNames. A name that is not in
    // the list fails the test and gives null, and widget() and clip() dereference the result, so
    // names passed to them must match a field exactly, odd spelling included.
    engine::GameObject* operator[](std::string_view name) const {
      for (std::size_t i = 0; i < N; ++i) {
        if (T::kPartNames[i] == name) return parts[i];
      }
      ADD_FAILURE() << "no part " << name;
      return nullptr;
    }
    engine::Widget* widget(std::string_view name) const { return (*this)[name]->template GetComponent<engine::Widget>(); }
    // Returns centre x, centre y, width and height. The edges tests compare are therefore y + w /
    // 2 for the top and y - w / 2 for the bottom, where w is the height; the start region (0, 0,
    // 1000, 1000) runs from -500 to 500.
    engine::Vector4 clip(std::string_view name) const {
      return (*this)[name]->template GetComponent<engine::Panel>()->baseClipRegion();
    }
  };
  template <class T>
  static Page<T> MakePage(engine::Vector3 at = {10, 10, 5}) {
    Page<T> page;
    page.root = engine::GameObject::Create("Page");
    page.root->SetActive(false);
    page.layout = page.root->template AddComponent<T>();
    page.parts = Parts<T, Page<T>::N>(page.layout, at);
    // Gives each part every component a table may write, so a page test does not depend on which
    // part a branch resizes, clips or treats as particles. Tests that check for a missing piece
    // build their parts by hand instead.
    for (engine::GameObject* part : page.parts) {
      part->AddComponent<engine::Widget>()->SetDimensions(100, 100);
      part->AddComponent<engine::Panel>()->SetBaseClipRegion({0, 0, 1000, 1000});
      part->AddComponent<engine::ParticleSystem>();
      // This child is the first one under the part, so an adjustment with the child path [0] lands
      // on it. Its place (1, 2, 3) differs from the part's default (10, 10, 5), which shows
      // whether the child or the part was moved.
      At("first", {1, 2, 3}, part)->AddComponent<engine::Widget>()->SetDimensions(100, 100);
    }
    page.root->SetActive(true);
    return page;
  }
};

// ---- the table's reading and its rules ----

constexpr std::array<std::string_view, 3> kFixtureParts{"A", "B", "Row"};
constexpr std::array<std::string_view, 1> kFixtureAmounts{"Step"};
// Names holds spans and copies nothing, so the two arrays must live as long as any table parsed
// with them; at namespace scope they do. The order fixes the indices: A is 0, B is 1, Row is 2,
// and Step is amount 0.
const layout::Names kFixtureNames{kFixtureParts, kFixtureAmounts};

// Feeds Parse one defect at a time and expects both a recorded problem and an error log line
// naming the component, then checks how a well-formed table resolves classes. Parse returns a
// table even for text that is not an object, so callers learn of a defect through problems() and
// not through a failure to return.
TEST_F(LayoutTest, ATableLeavesOutWhatItCannotReadAndTheCatchAllTakesTheClassesNoBranchNames) {
  struct Case {
    const char* name;
    const char* json;
    const char* problem;
  };
  // The third column is a fragment of the expected message, not the whole of it. In the row with a
  // repeated class, Samsun is new and iPX is taken by the first branch, so the message must
  // concern iPX; in the short value row, a clip needs four numbers and gets two.
  const Case cases[] = {
      {"unknown class", R"({"branches":[{"refresh":"R","classes":["iPhoneX"],"adjust":[]}]})", "unknown device class"},
      {"unknown part", R"({"branches":[{"refresh":"R","classes":["iPX"],"adjust":[{"part":"C","y+":1}]}]})", "unknown part"},
      {"unknown kind", R"({"branches":[{"refresh":"R","classes":["iPX"],"adjust":[{"part":"A","tilt":1}]}]})", "no known kind"},
      {"two kinds", R"({"branches":[{"refresh":"R","classes":["iPX"],"adjust":[{"part":"A","y+":1,"x+":2}]}]})", "two kinds"},
      {"a class twice", R"({"branches":[{"refresh":"R","classes":["iPX"],"adjust":[]},{"refresh":"S","classes":["Samsun","iPX"],"adjust":[]}]})",
       "already has a branch"},
      {"short value", R"({"branches":[{"refresh":"R","classes":["iPX"],"adjust":[{"part":"A","clip=":[1,2]}]}]})", "needs 4"},
      {"not a table", R"([1,2])", "not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log(true);
    const LayoutTable table = LayoutTable::Parse("Fixture", c.json, kFixtureNames);
    // Has to stop the test when it fails, because front() on an empty vector in the next line is
    // undefined.
    ASSERT_FALSE(table.problems().empty());
    EXPECT_NE(table.problems().front().find(c.problem), std::string::npos) << table.problems().front();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layout Fixture"));
  }
  // Lists the catch-all first on purpose. If branches were matched in list order, Samsun would get
  // "All"; it gets "Tall", so a class named anywhere in the table wins over the catch-all, and
  // iphone and SBSamsun, named nowhere, fall to it.
  const LayoutTable table = LayoutTable::Parse(
      "Fixture", R"({"branches":[{"refresh":"All","classes":"others","adjust":[]},{"refresh":"Tall","classes":["iPX","Samsun"],"adjust":[]}]})",
      kFixtureNames);
  EXPECT_TRUE(table.problems().empty());
  EXPECT_EQ(table.BranchFor(ResolutionType::Samsun)->label, "Tall");
  EXPECT_EQ(table.BranchFor(ResolutionType::iphone)->label, "All");
  EXPECT_EQ(table.BranchFor(ResolutionType::SBSamsun)->label, "All");
}

// Applies one table twice, first with all parts present on iPX away from home, then with Row
// missing on Samsun at home. Together the two runs cover shifts, a multiplied value, a borrowed
// position, a class filter, a home filter, a child path and the stop at a missing part.
TEST_F(LayoutTest, ABranchShiftsFromWhatThePartsHoldAndAMissingPartStopsItWhereItIs) {
  // The order of the lines carries the test: the Row dependency of B stands fourth, with shifts
  // before it that must survive the second run and writes after it that must not happen. The last
  // line sets A's y to 999, which in the first run proves that the whole list was reached.
  const LayoutTable table = LayoutTable::Parse("Fixture", R"({"branches":[
      {"refresh":"TallRefresh","classes":["iPX","Samsun"],"adjust":[
        {"part":"self","y+":50},
        {"part":"A","x+":-1,"by":"Step"},
        {"part":"A","width+":40},
        {"part":"B","x=":-358,"yzFrom":"Row"},
        {"part":"A","y=":7,"only":["Samsun"]},
        {"part":"B","scale=":0.5,"home":true},
        {"part":"A","child":[0],"height=":694},
        {"part":"Row","centerY=":-169},
        {"part":"A","y=":999}]}]})",
                                               kFixtureNames);
  ASSERT_TRUE(table.problems().empty());
  engine::GameObject* self = At("Self", {0, 10, 0});
  // A starts at (100, 20, 3). The line with "x+" of -1 and "by" Step moves x by -1 times 36, which
  // gives 64; z has no line and stays 3.
  engine::GameObject* a = At("A", {100, 20, 3});
  a->AddComponent<engine::Widget>()->SetDimensions(100, 50);
  engine::GameObject* overlay = At("Overlay", {}, a);
  overlay->AddComponent<engine::Widget>()->SetDimensions(10, 10);
  engine::GameObject* b = At("B", {5, 5, 5});
  // B borrows y and z from here, so it ends at (-358, -200, -9) and loses its own 5 and 5. The
  // later centerY line writes the collider's centre and not this position.
  engine::GameObject* row = At("Row", {0, -200, -9});
  row->AddComponent<engine::BoxCollider>()->SetCenter({1, 2, 3});
  // Stands in for a component: the target's function pointers receive it as an untyped pointer and
  // cast it back. The lambdas capture nothing, which is what lets them convert to plain function
  // pointers.
  struct Owner {
    std::array<engine::GameObject*, 3> parts;
    int step = 36;
  } owner{{a, b, row}};
  // The part function indexes the array directly, so it serves indices 0 to 2; the object behind
  // "self" is handed over separately as the target's first member because its index is -1.
  const layout::Target target{self, &owner, [](const void* o, int i) { return static_cast<const Owner*>(o)->parts[static_cast<std::size_t>(i)]; },
                              [](const void* o, int) { return static_cast<const Owner*>(o)->step; }};

  // One capture spans both runs. The first run is checked to have logged no layout error, so the
  // error found later can come only from the second.
  engine::LogCapture log(true);
  ASSERT_NE(table.Apply(target, ResolutionType::iPX, false), nullptr);
  EXPECT_EQ(Local(self), (engine::Vector3{0, 60, 0}));
  EXPECT_EQ(Local(a), (engine::Vector3{64, 999, 3})) << "shifted by its step; the Samsun-only line passed over";
  EXPECT_EQ(a->GetComponent<engine::Widget>()->width(), 140);
  EXPECT_EQ(Local(b), (engine::Vector3{-358, -200, -9})) << "on the row's height";
  EXPECT_EQ(b->transform()->localScale(), engine::Vector3::one()) << "away from home";
  EXPECT_EQ(overlay->GetComponent<engine::Widget>()->height(), 694);
  EXPECT_EQ(row->GetComponent<engine::BoxCollider>()->center(), (engine::Vector3{1, -169, 3}));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout"));

  // A part without what the line adjusts (no collider on A's place) stops the branch there.
  owner.parts[2] = nullptr;
  // Back to zero so that the y checked below tells the cases apart: 7 would mean the Samsun-only
  // line ran after the stop, 999 that the last line did. The x shift stands before the stop and
  // does run again.
  a->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_NE(table.Apply(target, ResolutionType::Samsun, true), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "layout Fixture TallRefresh: Row"));
  // The table keeps no memory of having been applied: self stood at 60 after the first run and is
  // shifted by 50 again. Applying a layout once per object is the component's job, which the next
  // test checks.
  EXPECT_EQ(Local(self).y, 110.0f) << "the lines before it stay";
  EXPECT_EQ(Local(a).y, 0.0f) << "the lines after it are skipped";
  EXPECT_EQ(b->transform()->localScale(), engine::Vector3::one());
  // This table has no catch-all, so a class it does not name gets null from Apply and nothing is
  // written.
  EXPECT_EQ(table.Apply(target, ResolutionType::iphone, false), nullptr) << "no branch: the template layout";
}

// ---- the components, on their tables ----

TEST_F(LayoutTest, AComponentLaysItsObjectOutOnceAndAPageMadeAnewIsLaidOutAnew) {
  Pose(ResolutionType::iPX);
  engine::GameObject* page = At("PreUseBuffes", {0, 100, 0});
  page->AddComponent<ZorvIpxPreUseBuffes>();
  Step();
  EXPECT_EQ(Local(page).y, -60.0f);
  // Hiding and showing again is what happens to a page that is closed and reopened. A layout run
  // on each showing would subtract another 160 and leave the page at -220.
  page->SetActive(false);
  page->SetActive(true);
  Step(2);
  EXPECT_EQ(Local(page).y, -60.0f) << "hidden and shown: no second shift";
  // A copy of a laid-out page carries its layout; it is not shifted a second time.
  engine::GameObject* copy = engine::Object::Instantiate(page);
  Step();
  EXPECT_EQ(Local(copy).y, -60.0f);

  struct Case {
    ResolutionType type;
    float y;
  };
  // Each case starts from y 100: SonyXperia1 loses 460, HuaWei 250 and SBSamsun 450, while iPad
  // and iphone keep the template's place. A new object per case is needed because one that is laid
  // out does not move again.
  for (const Case& c : {Case{ResolutionType::SonyXperia1, -360}, Case{ResolutionType::HuaWei, -150},
                        Case{ResolutionType::SBSamsun, -350}, Case{ResolutionType::iPad, 100}, Case{ResolutionType::iphone, 100}}) {
    Pose(c.type);
    engine::GameObject* panel = At("PreUseBuffes", {0, 100, 0});
    panel->AddComponent<ZorvIpxPreUseBuffes>();
    Step();
    EXPECT_EQ(Local(panel).y, c.y) << ResolutionTypeName(c.type);
  }
}

// Builds the whole HUD by hand for eight classes and reads a few parts that tell the classes
// apart. The indices are positions in the component's name list, so inserting a part field in the
// middle of it shifts the numbers used here and in the scene tests below.
TEST_F(LayoutTest, TheHudTableGivesEachClassItsTellingValues) {
  struct Case {
    ResolutionType type;
    float pauseY, pauseX, difficultyY, monsterLifeY;
    int overlayWidth, overlayHeight;
  };
  // Parts start at (10, 10); the overlay's widget at 300 x 600.
  const Case cases[] = {
      {ResolutionType::iPX, -130, 10, 207, 177, 300, 694},      {ResolutionType::Samsun, -130, 10, 207, 177, 322, 662},
      {ResolutionType::SBSamsun, -330, 10, 10, 130, 320, 780},  {ResolutionType::iPadPro, 10, -388, 10, 10, 428, 606},
      {ResolutionType::iPad, 10, -388, 10, 10, 428, 600},       {ResolutionType::Gpad, 10, -26, 10, 10, 356, 600},
      {ResolutionType::iphone, 10, 10, 10, 10, 300, 600},      {ResolutionType::PadProHeng, 10, 10, 10, 10, 300, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    engine::GameObject* hud = At("HUD", {});
    auto* layout = hud->AddComponent<ZorvIpxGameCameraLV1>();
    // All 33 parts stand at (10, 10), so an expected 10 means that the class leaves that
    // coordinate alone. On Gpad the pause button's x goes from 10 to -26, which is one step of 36
    // to the left, and its y stays.
    const auto parts = Parts<ZorvIpxGameCameraLV1, 33>(layout, {10, 10, 0});
    // Start sizes differ from every expected changed size, so 300 x 600 in the result means
    // untouched. The collider on the next part and this widget must be there before Step, since
    // the layout runs then.
    parts[31]->AddComponent<engine::Widget>()->SetDimensions(300, 600);
    parts[30]->AddComponent<engine::BoxCollider>();
    engine::LogCapture log(true);
    Step();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout")) << "every part the table touches is assigned";
    EXPECT_EQ(Local(parts[0]).y, c.pauseY);
    EXPECT_EQ(Local(parts[0]).x, c.pauseX);
    EXPECT_EQ(Local(parts[1]).y, c.difficultyY);
    EXPECT_EQ(Local(parts[26]).y, c.monsterLifeY);
    EXPECT_EQ(parts[31]->GetComponent<engine::Widget>()->width(), c.overlayWidth);
    EXPECT_EQ(parts[31]->GetComponent<engine::Widget>()->height(), c.overlayHeight);

    // The top gradient follows the fever on every class.
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_JIANBIAN_TOP_HIDE);
    EXPECT_FALSE(parts[32]->activeSelf());
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_JIANBIAN_TOP_SHOW);
    EXPECT_TRUE(parts[32]->activeSelf());
    // Removes this HUD at once, so the notifications posted for the next class meet that class's
    // HUD and not a leftover one as well.
    engine::Object::DestroyImmediate(hud);
  }
}

// Collects three layouts whose rules have exceptions: a text widened only at home, a part that
// borrows another's row, and a mark one class leaves in place. The iPad pose holds for the first
// two; the third changes it.
TEST_F(LayoutTest, TheDialogTipsAndResultTablesKeepTheirExceptions) {
  // The tips panel widens its second text only at home.
  Pose(ResolutionType::iPad);
  // Starts at x 50 and not 0, so a shift by -106, which would end at -56, cannot be mistaken for
  // the expected -106.
  engine::GameObject* tips = At("Tips", {50, 0, 0});
  auto* multiplier = tips->AddComponent<ZorVIpxMultiplier>();
  const auto tipParts = Parts<ZorVIpxMultiplier, 3>(multiplier, {});
  // Gives widgets to the two texts only, with the same width of 100. The first grows by 212 to
  // 312, and the second keeps 100 because no home scene is current here.
  for (std::size_t i : {1u, 2u}) tipParts[i]->AddComponent<engine::Widget>()->SetDimensions(100, 20);
  Step();
  EXPECT_EQ(Local(tips).x, -106.0f);
  EXPECT_EQ(tipParts[1]->GetComponent<engine::Widget>()->width(), 312);
  EXPECT_EQ(tipParts[2]->GetComponent<engine::Widget>()->width(), 100) << "away from home";

  // The dialog container: CAMERAz on CAMERAy's row; the adjustment stays one across two pauses.
  engine::GameObject* container = At("Container", {});
  auto* rebirth = container->AddComponent<ZorvIpxRebirth>();
  const auto dialog = Parts<ZorvIpxRebirth, 15>(rebirth, {0, 0, 0});
  // Moves the row's source part after Parts has put all fifteen at the origin. Part 11 must then
  // show y -300 and z 4, values it can have taken only from part 10, together with its own x of
  // -358.
  dialog[10]->transform()->SetLocalPosition({100, -300, 4});
  Step();
  EXPECT_EQ(Local(dialog[11]), (engine::Vector3{-358, -300, 4}));
  EXPECT_EQ(Local(dialog[12]).x, -358.0f);
  EXPECT_EQ(Local(dialog[6]).x, 106.0f);
  container->SetActive(false);
  container->SetActive(true);
  Step();
  // A second layout by shifting would have given 212 here.
  EXPECT_EQ(Local(dialog[6]).x, 106.0f);

  // The result page on SonyXperia1 leaves the new-best mark alone.
  Pose(ResolutionType::SonyXperia1);
  engine::GameObject* result = At("Result", {});
  auto* page = result->AddComponent<ZorvIpxResultPage>();
  // The parts start at (3, 3, 0) instead of the origin, so the last check of this test shows a
  // part left alone and not one written to zero.
  const auto resultParts = Parts<ZorvIpxResultPage, 10>(page, {3, 3, 0});
  Step();
  EXPECT_EQ(Local(result).y, -180.0f);
  EXPECT_FLOAT_EQ(resultParts[0]->transform()->localScale().x, 1.3f);
  EXPECT_EQ(Local(resultParts[7]), (engine::Vector3{3, 3, 0}));
}

TEST_F(LayoutTest, TheZoomFactorTheScreenShrinkAndTheStartMoveFollowTheClass) {
  // Indexed by the numeric value of ResolutionType, so its order must follow the enum, and the
  // enum must number its classes 0 to kClassCount - 1 without gaps. Reordering the enum means
  // reordering this list.
  const std::array<float, layout::kClassCount> zoom{1.0f, 1.0f, 0.82f, 0.87f, 0.94f, 1.0f, 1.0f, 0.76f, 0.89f, 1.0f, 1.0f, 0.73f};
  for (int i = 0; i < layout::kClassCount; ++i) {
    Pose(static_cast<ResolutionType>(i));
    EXPECT_EQ(ZorvCameraScale::CameraSuoFang(), zoom[static_cast<std::size_t>(i)]) << ResolutionTypeName(static_cast<ResolutionType>(i));
  }
  // The limit is a height of exactly twice the width: 2160 against 1080 shrinks, 2159 does not.
  // The third case shows that the device name can decide alone, since 1920 is less than twice
  // 1080.
  EXPECT_TRUE(ZorvCameraScale_game::Shrinks(1080, 2160, ""));
  EXPECT_FALSE(ZorvCameraScale_game::Shrinks(1080, 2159, ""));
  EXPECT_TRUE(ZorvCameraScale_game::Shrinks(1080, 1920, "iPhone10,6"));

  Pose(ResolutionType::SonyXperia1);
  // Starts at (9, 9, 9), away from every expected value, to show that the component sets the
  // camera's place whole instead of shifting it.
  engine::GameObject* camera = At("Main Camera", {9, 9, 9});
  camera->AddComponent<ZorvIpxGameMainCamerScale>();
  Step();
  engine::testing::ExpectNear(Local(camera), (engine::Vector3{0.0f, -0.34f, 0.41f}), 1e-6f);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::Zaz_GameScene_StartGame_MainCamera);
  // Fifteen frames of a sixtieth make a quarter of a second, half of the move. Halfway from y
  // -0.34 to -0.37 is -0.355, and from z 0.41 to -1.2 is -0.395. The tolerance is wide here
  // because the camera is moving, and tight at the end.
  Step(15, 1.0f / 60.0f);
  engine::testing::ExpectNear(Local(camera), (engine::Vector3{0.0f, -0.355f, -0.395f}), 2e-3f);
  // One frame more than the other half, so rounding of the frame times cannot leave the move short
  // of its end.
  Step(16, 1.0f / 60.0f);
  engine::testing::ExpectNear(Local(camera), (engine::Vector3{0.0f, -0.37f, -1.2f}), 1e-5f);
}

// ---- the home scene ----

// The composed scenes carry the zoom and the screen shrink on their interface cameras: the run's
// battle camera zooms by its class, the home's interface camera shrinks on a screen at least twice
// as high as wide.
TEST_F(LayoutTest, TheScenesInterfaceCamerasZoomByClassAndShrinkOnTheTallestScreens) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  engine::SceneFiles::Use();
  struct Case {
    ResolutionType type;
    int width, height;
    float runZoom, homeScale;
  };
  // Class and resolution are set separately because the two cameras ask different questions. The
  // run's zoom follows the class, the home's shrink follows the screen's shape: SBSamsun shows it
  // best, with 0.73 for its class and 0.82 for a screen of exactly 2 to 1. On iPX, 2436 over 1125
  // is about 2.17, so both give 0.82.
  for (const Case& c : {Case{ResolutionType::iphone, 1080, 1920, 1.0f, 1.0f}, Case{ResolutionType::iPX, 1125, 2436, 0.82f, 0.82f},
                        Case{ResolutionType::SBSamsun, 1080, 2160, 0.73f, 0.82f}, Case{ResolutionType::iPad, 1536, 2048, 1.0f, 1.0f}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    // Must come before the scenes load, since the cameras scale themselves in the Step after
    // loading.
    engine::Screen::SetResolution(c.width, c.height);
    ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step();
    engine::GameObject* battle = engine::GameObject::Find("UIRoot_Battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->GetComponent<ZorvCameraScale>(), nullptr);
    EXPECT_FLOAT_EQ(battle->transform()->Find("Camera")->localScale().x, c.runZoom) << "the battle's interface camera";
    ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Home"));
    Step();
    engine::GameObject* home = engine::GameObject::Find("UIRoot_Home");
    ASSERT_NE(home, nullptr);
    engine::Transform* homeCamera = home->transform()->Find("Camera");
    ASSERT_NE(homeCamera->gameObject()->GetComponent<ZorvCameraScale_game>(), nullptr);
    EXPECT_FLOAT_EQ(homeCamera->localScale().y, c.homeScale) << "the home's interface camera";
  }
}

// Lays out three components side by side for each class: the home UI, its footer and its second
// root. They share one log capture, so an adjustment that stops in any of the three fails the
// case.
TEST_F(LayoutTest, TheHomePageRootAndFooterGiveEachClassItsTellingValues) {
  struct Case {
    ResolutionType type;
    float roleY, marketX, downPanelX, infoX, downPanleY;
  };
  // Every part starts at (10, 10, 5).
  const Case cases[] = {
      {ResolutionType::Samsun, -620, 10, 10, 10, -593}, {ResolutionType::iPX, -631, 10, 10, 10, -613},
      {ResolutionType::SonyXperia1, -845, 10, 10, 10, -593}, {ResolutionType::SBSamsun, -330, 10, 10, 10, -330},
      {ResolutionType::iPad, 10, 208, 63, 372, 10}, {ResolutionType::iPadPro, 10, 211, 53, 364, -467},
      {ResolutionType::Gpad, 10, 46, 82, 82, 10}, {ResolutionType::iphone, 10, 10, 10, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    engine::GameObject* home = At("HomeUi", {});
    auto* layout = home->AddComponent<ZorvIpxContralCamera_Lv1>();
    const auto parts = Parts<ZorvIpxContralCamera_Lv1, 26>(layout, {10, 10, 5});
    // Gives part 22 something for a particle adjustment to write; the log check below would
    // otherwise see the branch stop there.
    parts[22]->AddComponent<engine::ParticleSystem>();
    engine::GameObject* footer = At("Footer", {});
    auto* foot = footer->AddComponent<ZorVIpxFootpage>();
    const auto buttons = Parts<ZorVIpxFootpage, 4>(foot, {10, 10, 5});
    engine::GameObject* root2 = At("Root2", {});
    auto* second = root2->AddComponent<ZorvIpxRoot2>();
    const auto windows = Parts<ZorvIpxRoot2, 10>(second, {10, 10, 5});
    engine::LogCapture log(true);
    Step();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout"));
    EXPECT_EQ(Local(parts[3]).y, c.roleY);
    EXPECT_EQ(Local(parts[4]).x, c.marketX);
    EXPECT_EQ(Local(parts[5]).x, c.downPanelX);
    EXPECT_EQ(Local(parts[19]).x, c.infoX);
    EXPECT_EQ(Local(parts[18]).y, c.downPanleY);
    // The footer's three buttons stay 129 apart at z 0 on every class.
    EXPECT_EQ(Local(buttons[0]).x - Local(buttons[1]).x, 129.0f);
    EXPECT_EQ(Local(buttons[2]).x - Local(buttons[0]).x, 129.0f);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Local(buttons[i]).z, 0.0f);
    // iphone keeps the home UI's parts but still gets places for the footer and the sale window,
    // so those two tables reach classes that the home UI's table does not.
    if (c.type == ResolutionType::iphone) {
      EXPECT_EQ(Local(buttons[0]), (engine::Vector3{-194, 60, 0}));
      EXPECT_EQ(Local(buttons[3]), (engine::Vector3{-320, -131, 0}));
      EXPECT_EQ(Local(windows[7]).z, -195.0f) << "the catch-all moves the sale window back";
    }
    for (engine::GameObject* made : {home, footer, root2}) engine::Object::DestroyImmediate(made);
  }
}

// Checks what the home UI publishes about two cameras that it finds by object name, first in a
// scene without them, then with them. The first half must not fail when a clip rectangle is set
// and there is nothing to set it on.
TEST_F(LayoutTest, TheHomeUiPublishesTheClipCamerasOnEveryClassAndNoneWhereThereAreNone) {
  engine::GameObject* home = At("HomeUi", {});
  home->AddComponent<ZorvIpxContralCamera_Lv1>();
  engine::LogCapture log(true);
  Step();
  EXPECT_EQ(ZorvIpxContralCamera_Lv1::Camclip(), nullptr);
  Scissor::Set4CameraRect("camclip", {0, 0, 0.5f, 0.5f});
  Scissor::Set4CameraRect("camclip", {0, 0, 0.5f, 0.5f});
  const auto lines = log.lines();
  // At most one and not exactly one: two calls must not produce two lines, and the test also
  // passes when the line does not appear in this capture at all.
  EXPECT_LE(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) { return line.text.find("no clip camera") != std::string::npos; }), 1)
      << "said once, and nothing failed";

  Pose(ResolutionType::PadProHeng);
  // Both cameras must exist before the component starts, since it looks for them in the Step
  // below. A new home object is used because the first one has already looked and found none.
  engine::GameObject* clip = At("camclip", {});
  engine::GameObject* particles = At("parCamera", {});
  engine::GameObject* again = At("HomeUi", {});
  again->AddComponent<ZorvIpxContralCamera_Lv1>();
  Step();
  EXPECT_EQ(ZorvIpxContralCamera_Lv1::Camclip(), clip) << "also on a class without a home branch";
  EXPECT_EQ(ZorvIpxContralCamera_Lv1::parCamera(), particles);
}

// ---- the loading screens, the settings page and the windows ----

TEST_F(LayoutTest, TheDownloadViewIsLaidOutOnlyWhenItShowsAndEachPageKeepsItsExceptions) {
  Pose(ResolutionType::SBSamsun);
  engine::GameObject* view = At("IpxLoading", {});
  auto* loading = view->AddComponent<zorVipxLoding>();
  const auto parts = Parts<zorVipxLoding, 4>(loading, {100, 0, 0});
  parts[0]->AddComponent<engine::Widget>()->SetDimensions(600, 40);
  // Three frames pass without a change, which separates this view from the components that lay
  // themselves out on the first Step. The explicit RefreshShiPei call below does the work: x goes
  // from 100 to 15 and the width from 600 to 515, 85 less in both.
  Step(3);
  EXPECT_EQ(Local(parts[1]).x, 100.0f) << "nothing at creation";
  loading->RefreshShiPei();
  EXPECT_EQ(Local(parts[1]).x, 15.0f);
  EXPECT_EQ(parts[0]->GetComponent<engine::Widget>()->width(), 515);

  // The sensitivity window's own steps, 20 and 15; no branch on the tallest class.
  struct Case {
    ResolutionType type;
    float closeX;
  };
  // The control starts at 10, so 30 and 25 are steps of 20 and 15, and the 10 of SBSamsun means no
  // change.
  for (const Case& c : {Case{ResolutionType::Other1, 30}, Case{ResolutionType::Other2, 25}, Case{ResolutionType::SBSamsun, 10}}) {
    Pose(c.type);
    engine::GameObject* window = At("ShouGan", {});
    auto* layout = window->AddComponent<ZorvIpxShougan>();
    const auto controls = Parts<ZorvIpxShougan, 3>(layout, {10, 10, 0});
    Step();
    EXPECT_EQ(Local(controls[0]).x, c.closeX) << ResolutionTypeName(c.type);
  }

  // The settings page's avatar list keeps its top edge on the tallest class.
  Pose(ResolutionType::SBSamsun);
  engine::GameObject* page = At("Settings", {});
  auto* settings = page->AddComponent<ZorvIpxSettingnew>();
  const auto pieces = Parts<ZorvIpxSettingnew, 3>(settings, {});
  engine::Panel* list = pieces[2]->AddComponent<engine::Panel>();
  // Starts with a centre away from zero, so that keeping the top edge takes both values: the top
  // is -100 + 400 = 300, and with the height grown by 340 to 1140 the centre has to drop by 170 to
  // -270. Growing the height alone would push the top edge up to 470.
  list->SetBaseClipRegion({0, -100, 600, 800});
  Step();
  const engine::Vector4 region = list->baseClipRegion();
  EXPECT_EQ(region.y + region.w / 2, -100 + 800 / 2) << "the top edge";
  EXPECT_EQ(region.w, 1140.0f);
}

// ---- the outfit pages ----

TEST_F(LayoutTest, TheRolePageMadeTwiceMatchesAndItsModelGrowsBeforeItMoves) {
  for (ResolutionType type : {ResolutionType::iPX, ResolutionType::SonyXperia1}) {
    Pose(type);
    std::array<engine::Vector3, 2> shown{};
    // Builds, measures and destroys the page twice per class. The two results must match, so
    // nothing of the first page's layout may carry over into the second.
    for (engine::Vector3& model : shown) {
      engine::GameObject* page = At("RolePage", {});
      auto* layout = page->AddComponent<ZorvIpxRoleUi>();
      const auto parts = Parts<ZorvIpxRoleUi, 15>(layout, {10, 10, 0});
      Step();
      model = Local(parts[8]);
      EXPECT_FLOAT_EQ(parts[8]->transform()->localScale().x, 1.6f);
      EXPECT_EQ(Local(parts[9]).y, -321.0f);
      engine::Object::DestroyImmediate(page);
    }
    EXPECT_EQ(shown[0], shown[1]) << ResolutionTypeName(type);
    EXPECT_EQ(shown[0].y, -310.0f);
  }
  Pose(ResolutionType::iPX);
  engine::GameObject* museum = At("Bowuguan", {});
  const auto groups = Parts<ZorvIpxBowuguan, 2>(museum->AddComponent<ZorvIpxBowuguan>(), {0, 0, 0});
  // Changes the class after the first museum page was built but before any Step. Both pages are
  // laid out in the one Step below and so get the Samsun values.
  Pose(ResolutionType::Samsun);
  engine::GameObject* other = At("Bowuguan", {});
  const auto others = Parts<ZorvIpxBowuguan, 2>(other->AddComponent<ZorvIpxBowuguan>(), {0, 0, 0});
  Step();
  EXPECT_EQ(Local(groups[0]).y, 60.0f) << "the class is read when the page starts: both see Samsun";
  EXPECT_EQ(Local(others[1]).y, -60.0f);
}

// ---- the battle pass, the task tree and the AR page ----

TEST_F(LayoutTest, TheBattlePassGrowsDownTheTaskTreeAtBothEdgesAndTheArGradientFollowsTheClass) {
  // Every clip starts at (0, 0, 1000, 1000): top edge 500.
  struct Case {
    ResolutionType type;
    float growth;
  };
  // The growth goes entirely to the bottom: on iPX the height becomes 1146 and the centre -73,
  // which leaves the top at 500 and puts the bottom at -646. The iphone case with growth 0 checks
  // that the same formulas give the template's layout.
  for (const Case& c : {Case{ResolutionType::iPX, 146}, Case{ResolutionType::Samsun, 146}, Case{ResolutionType::HuaWei, 146},
                        Case{ResolutionType::SonyXperia1, 360}, Case{ResolutionType::SBSamsun, 340}, Case{ResolutionType::iphone, 0}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    const auto pass = MakePage<ZorvIpxBattle>();
    Step();
    for (std::string_view list : {"PassPanel", "MissonPanel"}) {
      const engine::Vector4 region = pass.clip(list);
      EXPECT_EQ(region.y + region.w / 2, 500.0f) << list << " keeps its top edge";
      EXPECT_EQ(region.y - region.w / 2, -500.0f - c.growth) << list << " reaches lower";
    }
    EXPECT_EQ(Local(pass["UP"]).y, 10 + c.growth);
    // The model takes half of the growth because it stands in the middle of the enlarged area: on
    // iPX it moves from 10 to -63, as far as the clip's centre moves.
    EXPECT_EQ(Local(pass["MODEL"]).y, 10 - c.growth / 2);
    EXPECT_EQ(pass.widget("PASSline02")->height(), 100 + static_cast<int>(c.growth));
    EXPECT_EQ(Local(pass["PASS"]), (engine::Vector3{10, 10, 5})) << "no branch touches the sub-pages";
  }
  struct Tree {
    ResolutionType type;
    float edge;
  };
  // Here the growth goes to both edges, so the centre stays and the height takes it twice: on iPX
  // the height is 1000 + 160, from -580 to 580, and the scroll bar goes from 100 to 260. SBSamsun,
  // tall as it is, gets no growth on this page.
  for (const Tree& c : {Tree{ResolutionType::iPX, 80}, Tree{ResolutionType::Samsun, 70}, Tree{ResolutionType::SBSamsun, 0}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    const auto tree = MakePage<ZorvIpxMisson>();
    Step();
    const engine::Vector4 region = tree.clip("Scroll");
    EXPECT_EQ(region.y, 0.0f) << "the centre stays";
    EXPECT_EQ(region.w, 1000 + 2 * c.edge);
    EXPECT_EQ(Local(tree["UP"]).y, 10 + c.edge);
    EXPECT_EQ(Local(tree["DOWN"]).y, 10 - c.edge);
    EXPECT_EQ(tree.widget("ScrollBar")->height(), 100 + static_cast<int>(2 * c.edge));
  }
  struct Gradient {
    ResolutionType type;
    bool template_, shown;
  };
  // Each class that writes the gradient starts from the opposite state, so the result can come
  // only from the table. iphone and PadProHeng start from different states and keep them, which
  // shows that they have no such line.
  for (const Gradient& c : {Gradient{ResolutionType::iPX, false, true}, Gradient{ResolutionType::HuaWei, false, true},
                            Gradient{ResolutionType::SonyXperia1, true, false}, Gradient{ResolutionType::SBSamsun, true, false},
                            Gradient{ResolutionType::iphone, false, false}, Gradient{ResolutionType::PadProHeng, true, true}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    engine::GameObject* root = engine::GameObject::Create("ARUI");
    root->SetActive(false);
    auto* ar = root->AddComponent<ZorvIpxARUI>();
    const auto parts = Parts<ZorvIpxARUI, 11>(ar, {10, 10, 0});
    // Set while the root is still inactive, so the state is in place before the component can lay
    // anything out, as a template's saved state would be.
    parts[3]->SetActive(c.template_);
    root->SetActive(true);
    Step();
    EXPECT_EQ(parts[3]->activeSelf(), c.shown);
    if (c.type == ResolutionType::iPX) {
      EXPECT_EQ(Local(parts[2]).y, -12.5f);
    }
  }
  // On Gpad the step is 36. Three parts use it with different factors: 2 gives 82, -2 gives -62
  // and 1 gives 46, all from x 10.
  Pose(ResolutionType::Gpad);
  const auto ar = MakePage<ZorvIpxARUI>();
  Step();
  EXPECT_EQ(Local(ar["Logo"]).x, 10.0f + 72) << "twice the step";
  EXPECT_EQ(Local(ar["ARreturn"]).x, 10.0f - 72) << "the other way";
  EXPECT_EQ(Local(ar["ChangeCam"]).x, 10.0f + 36);
}

// ---- the shops and the chest page ----

TEST_F(LayoutTest, TheChestPageSizesItsBackgroundOnEveryClassAndTheShopsKeepTheirListsTopEdges) {
  struct Case {
    ResolutionType type;
    int height, width;
    float resultY, unlockY;
    bool tinted;
  };
  // The last row shows the kind of change by its numbers: 270 is the start height of 100 plus 170,
  // and the width keeps 100, while the other classes get sizes that ignore the start. Both text
  // places of HuaWei and SBSamsun are shifts from 10, by 71 and 170.
  const Case cases[] = {
      {ResolutionType::iphone, 1300, 730, -560, 10, false},  {ResolutionType::PadProHeng, 1300, 730, -560, 10, false},
      {ResolutionType::iPX, 1500, 850, -650, -314, true},    {ResolutionType::Samsun, 1500, 850, -650, -314, true},
      {ResolutionType::iPad, 1200, 900, 10, 10, false},      {ResolutionType::iPadPro, 1250, 900, 10, 10, false},
      {ResolutionType::Other2, 1144, 682, 10, 10, false},    {ResolutionType::HuaWei, 1500, 760, -61, -61, false},
      {ResolutionType::SBSamsun, 270, 100, -160, -160, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    const auto chest = MakePage<ZorvIpxChest>();
    Step();
    EXPECT_EQ(chest.widget("BG")->height(), c.height);
    EXPECT_EQ(chest.widget("BG")->width(), c.width);
    EXPECT_EQ(Local(chest["ResultInfo"]).y, c.resultY);
    EXPECT_EQ(Local(chest["JieSuoTiaoJian"]).y, c.unlockY);
    // MakePage leaves the colour alone, so an untinted class still shows the widget's default
    // alpha. The check looks at which side of one half it is on; the exact tint, 70 of 255 or
    // about 0.27, is checked on the other panel.
    EXPECT_EQ(chest.widget("UNlockBG")->color().a < 0.5f, c.tinted) << "only the 19.5:9 pair darkens the panels";
    if (c.tinted) {
      EXPECT_NEAR(chest.widget("INfoBG")->color().a, 70.0f / 255.0f, 1e-6f);
    }
  }

  // A nurse page without particle effects or its time display is laid out as one with them.
  for (ResolutionType type : {ResolutionType::iPX, ResolutionType::iPad}) {
    SCOPED_TRACE(ResolutionTypeName(type));
    Pose(type);
    engine::GameObject* root = engine::GameObject::Create("Nurse");
    root->SetActive(false);
    auto* nurse = root->AddComponent<ZorvIpxHUSHI>();
    auto parts = Parts<ZorvIpxHUSHI, 14>(nurse, {10, 10, 0});
    // Clears three fields after Parts has filled them and before the root is activated, so the
    // component sees them empty from the start. The objects stay in `parts`, but the component no
    // longer refers to them.
    nurse->SetPart<11>(nullptr);
    nurse->SetPart<12>(nullptr);
    nurse->SetPart<13>(nullptr);
    engine::LogCapture log(true);
    root->SetActive(true);
    Step();
    // The part that proves the point. Adjustments before a stopping line stay, so the positions
    // below would be right even if the branch had ended at the empty part; only the missing error
    // line shows that it was passed over.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "layout"));
    if (type == ResolutionType::iPX) {
      EXPECT_EQ(Local(parts[9]).y, 70.0f) << "DUIHUAN, the line before the particles";
    }
    if (type == ResolutionType::iPad) {
      EXPECT_EQ(Local(parts[4]).x, 202.0f) << "YeQian, the line before the time display";
    }
  }
  Pose(ResolutionType::SonyXperia1);
  const auto nurse = MakePage<ZorvIpxHUSHI>();
  Step();
  // The counterpart to the loop above: with the particle parts assigned, the optional line does
  // write its scale.
  EXPECT_EQ(nurse["Partical02"]->transform()->localScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));

  // The tallest class: the market's four lists and the blind box's reward list keep their top
  // edge and reach 340 lower; HuaWei's no-ads tip takes the 19.5:9 height among its shifts.
  Pose(ResolutionType::SBSamsun);
  const auto market = MakePage<ZorvIpxMarketUI>();
  const auto box = MakePage<ZorvIpxMangHe>();
  Step();
  for (std::string_view list : {"CoinlistScrollView", "SalelistScrollView", "WeaponListScrollView", "SuitListScrollView"}) {
    // Height 1340 with the centre at -170 runs from 500 down to -840, so the top edge is the same
    // as before and the bottom is 340 lower.
    EXPECT_EQ(market.clip(list), (engine::Vector4{0, -170, 1000, 1340})) << list;
  }
  EXPECT_EQ(box.clip("REWARD_LIST_CUT"), (engine::Vector4{0, -170, 1000, 1340}));
  EXPECT_EQ(Local(box["SliderPran"]).y, 10.0f) << "not moved on the tallest class";
  EXPECT_EQ(Local(box["DUIHUAN"]).y, 10.0f - 85) << "half the step";
  Pose(ResolutionType::HuaWei);
  const auto huawei = MakePage<ZorvIpxMarketUI>();
  Step();
  // A set height, unlike the line after it: the part starts at 10 like all others, and a shift by
  // HuaWei's 71 could give only 81 or -61.
  EXPECT_EQ(Local(huawei["NoAdtips"]).y, 583.0f);
  EXPECT_EQ(Local(huawei["Return"]).y, 10.0f - 71);
  EXPECT_EQ(Local(huawei["TittleSale"]), (engine::Vector3{10, 10, 5})) << "no branch moves the titles";
}

// ---- the weapon and equipment pages and the hurt cover ----

TEST_F(LayoutTest, TheWeaponPageIsLaidOutOnceAtLoadingAndTheEquipmentPageAnewAtEachShowing) {
  Pose(ResolutionType::Other1);
  const auto weapons = MakePage<ZorvIpxWeaponUi>();
  // No Step stands between MakePage and this check. The layout has to happen in the
  // SetActive(true) that ends MakePage, which is why MakePage assigns the parts while the page is
  // still inactive. A component that waits for its first frame would show 10 here.
  EXPECT_EQ(Local(weapons["openButtton"]).x, 10.0f + 21) << "laid out at loading, before any frame; the list buttons 21";
  EXPECT_EQ(Local(weapons["PlayerCoins"]).x, 10.0f + 22);
  EXPECT_EQ(Local(weapons["Hidepanel2"]).x, -565.0f);
  weapons.root->SetActive(false);
  Step();
  weapons.root->SetActive(true);
  Step(2);
  EXPECT_EQ(Local(weapons["openButtton"]).x, 31.0f) << "hidden and shown: one layout";

  Pose(ResolutionType::SBSamsun);
  const auto tall = MakePage<ZorvIpxWeaponUi>();
  // Also read without a Step. The panel height below goes from 100 to 440, the same 340 by which
  // the list's clip grows.
  EXPECT_EQ(tall.clip("Scroll_open"), (engine::Vector4{0, -170, 1000, 1340}));
  EXPECT_EQ(tall.widget("Hidepanel2")->height(), 440);
  EXPECT_EQ(Local(tall["Hidepanel5"]).y, -772.0f);

  Pose(ResolutionType::SonyXperia1);
  std::array<std::array<engine::Vector3, 3>, 2> shown{};
  for (auto& made : shown) {
    const auto page = MakePage<ZorvIpxEquipmentUI>();
    Step();
    // Reads the first child of each scroll part besides the part itself. Both children start at
    // (1, 2, 3), so the expected places show that the child path was followed and that all three
    // coordinates were set.
    made = {Local(page["CharetorPoint"]), Local(page["Scroll_open"]->transform()->GetChild(0)->gameObject()),
            Local(page["Scroll_Close"]->transform()->GetChild(0)->gameObject())};
    EXPECT_EQ(page.clip("Scroll_open"), (engine::Vector4{28, 0, 1000, 1318}));
    engine::Object::DestroyImmediate(page.root);
  }
  EXPECT_EQ(shown[0], shown[1]) << "made twice, laid out the same";
  EXPECT_EQ(shown[0][0].y, -240.0f);
  EXPECT_EQ(shown[0][1], (engine::Vector3{-123, 558, 0}));
  EXPECT_EQ(shown[0][2], (engine::Vector3{-4, 297, 0}));

  // The hurt cover: the tall phones put both particle systems at x 0 and z 0; the pads keep them.
  struct Case {
    ResolutionType type;
    engine::Vector3 shape, position;
  };
  // Three outcomes are told apart. The tall phones set both the emitter's shape and the position,
  // Other2 sets the shape and leaves the position at the start (10, 10, 5), and SBSamsun changes
  // neither, so its (1, 1, 1) is the shape scale the particle system starts with.
  const Case cases[] = {
      {ResolutionType::iPX, {590, 1180, 0}, {0, -50, 0}},       {ResolutionType::Samsun, {590, 1180, 0}, {0, -50, 0}},
      {ResolutionType::SonyXperia1, {590, 1324, 0}, {0, -123, 0}}, {ResolutionType::Other2, {608, 1000, 0}, {10, 10, 5}},
      {ResolutionType::SBSamsun, {1, 1, 1}, {10, 10, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    const auto cover = MakePage<zorvIpxJueseBeiji_part2>();
    Step();
    for (std::string_view part : {"Part1", "Part2"}) {
      EXPECT_EQ(cover[part]->GetComponent<engine::ParticleSystem>()->shape.scale, c.shape);
      EXPECT_EQ(Local(cover[part]), c.position);
    }
  }
}

// ---- the live-event pages, the rankings and the challenge pages ----

TEST_F(LayoutTest, TheEventListsKeepTheirTopEdgesAndTheHomeRankingLeavesItsTitle) {
  struct Case {
    ResolutionType type;
    float listTop, detailTop, listBottomShift;
  };
  // The tall phones keep the list's top edge at 441 and the detail's at 451, and reach lower.
  for (const Case& c : {Case{ResolutionType::iPX, 441, 451, 0}, Case{ResolutionType::SonyXperia1, 441, 451, 190}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    const auto list = MakePage<ZorvIpxEventLISTPage>();
    const auto detail = MakePage<ZorvIpxEvenDetailPage>();
    Step();
    const engine::Vector4 l = list.clip("EventList");
    const engine::Vector4 d = detail.clip("Detail");
    EXPECT_EQ(l.y + l.w / 2, c.listTop);
    EXPECT_EQ(d.y + d.w / 2, c.detailTop);
    EXPECT_EQ(l.w, 992 + c.listBottomShift);
    // The scroll-bar track follows its panel: height at most 20 below the clip's, y within 12 of its centre.
    EXPECT_LE(l.w - static_cast<float>(list.widget("ScrollBarLine")->height()), 20.0f);
    EXPECT_LE(std::abs(Local(list["ScrollBarLine"]).y - l.y), 12.0f);
    EXPECT_LE(std::abs(Local(detail["ScrollBarLine"]).y - d.y), 12.0f);
  }
  Pose(ResolutionType::HuaWei);
  const auto huawei = MakePage<ZorvIpxEventLISTPage>();
  Step();
  EXPECT_EQ(huawei.clip("EventList"), (engine::Vector4{0, -55, 1054, 992})) << "the 19.5:9 region";
  for (std::string_view moved : {"CloseButton", "timeInfo", "Changeday", "yestdayEndTittle"}) EXPECT_EQ(Local(huawei[moved]).y, 10.0f - 142) << moved;
  EXPECT_EQ(Local(huawei["gird"]).y, 10.0f);

  Pose(ResolutionType::SBSamsun);
  const auto list = MakePage<ZorvIpxEventLISTPage>();
  const auto rank = MakePage<ZorvIpxEventRankPage>();
  const auto dark = MakePage<ZorvIpxDark>();
  const auto footer = MakePage<ZorvIpxEventFootPage>();
  Step();
  // The same 340 of extra height is placed in two ways. The list keeps its top at 500 and ends at
  // -840, while the ranking below keeps its centre and runs from 670 to -670.
  EXPECT_EQ(list.clip("EventList"), (engine::Vector4{0, -170, 1000, 1340})) << "top edge kept";
  EXPECT_EQ(rank.clip("RankingScroll"), (engine::Vector4{0, 0, 1000, 1340})) << "170 at each edge";
  EXPECT_EQ(dark.clip("Scroll_Close"), (engine::Vector4{0, 0, 1000, 1340}));
  EXPECT_EQ(Local(rank.root).y, 170.0f);
  EXPECT_EQ(Local(footer["bottom_bg"]).y, 10.0f - 340);

  // The home ranking: never its title; its own row only on the 19.5:9 pair and HuaWei.
  for (int i = 0; i < layout::kClassCount; ++i) {
    const auto type = static_cast<ResolutionType>(i);
    SCOPED_TRACE(ResolutionTypeName(type));
    Pose(type);
    const auto home = MakePage<ZorvIpxHomePageRankUI>();
    Step();
    EXPECT_EQ(Local(home["Tittle"]), (engine::Vector3{10, 10, 5}));
    const bool moves = type == ResolutionType::iPX || type == ResolutionType::Samsun || type == ResolutionType::HuaWei;
    EXPECT_EQ(Local(home["UserInfo"]).y, moves ? 99.0f : 10.0f);
    engine::Object::DestroyImmediate(home.root);
  }

  // The YuRen market: the pads share their values; the 19.5:9 pair differs only in Trans.
  std::array<engine::Vector3, 2> pads{};
  // The two pads are compared with each other as well as with a number, so a value changed for one
  // and forgotten for the other fails.
  for (std::size_t i = 0; i < 2; ++i) {
    Pose(i == 0 ? ResolutionType::iPad : ResolutionType::iPadPro);
    const auto market = MakePage<ZorvIpxYuRen>();
    Step();
    pads[i] = Local(market["YUREN_BI"]);
    EXPECT_EQ(market["EventTittle"]->transform()->GetChild(0)->gameObject()->GetComponent<engine::Widget>()->width(), 500);
  }
  EXPECT_EQ(pads[0], pads[1]);
  EXPECT_EQ(pads[0].x, 400.0f);
  Pose(ResolutionType::Samsun);
  const auto samsun = MakePage<ZorvIpxYuRen>();
  Step();
  // The place that sets Samsun apart from iPX; the iPX value, -60, is checked on the loaded
  // template further down.
  EXPECT_EQ(Local(samsun["Trans"]).y, -75.0f);
  EXPECT_FLOAT_EQ(samsun["JOKER"]->transform()->localScale().x, 1.1f);
}

// ---- the authored templates, as the game loads them ----

TEST_F(LayoutTest, TheMarketTemplateMovesItsBarsTowardTheEndsOnTheTallestClassAndKeepsItsPictureOnIphone) {
  struct Place {
    float top, back, tabButton, tabs;
    engine::Vector4 clip;
  };
  std::map<ResolutionType, Place> seen;
  // Loads the template once as authored and once on the tallest class, so most checks below are
  // differences between the two and survive a change to the template's own places.
  for (ResolutionType type : {ResolutionType::iphone, ResolutionType::SBSamsun}) {
    Pose(type);
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    engine::GameObject* market = UiPages::Load("UI/MarketUiContianer", root->transform());
    ASSERT_NE(market, nullptr);
    Step();
    engine::Transform* at = market->transform();
    seen[type] = {at->Find("Top")->localPosition().y, at->Find("Back")->localPosition().y,
                  at->Find("Tabs/SaleButton")->localPosition().y, at->Find("Tabs")->localPosition().y,
                  at->Find("Pages/CoinPage/Scroll")->gameObject()->GetComponent<engine::Panel>()->baseClipRegion()};
    // Destroys the whole root before the next class, so that the second market is the only one in
    // the scene when it is laid out.
    engine::Object::DestroyImmediate(root->gameObject());
  }
  const Place& phone = seen[ResolutionType::iphone];
  const Place& tall = seen[ResolutionType::SBSamsun];
  // On the template's own class the tab buttons stand where the bar has them, at -520, inside
  // the screen's 1136 units.
  EXPECT_EQ(phone.tabs + phone.tabButton, -520.0f);
  EXPECT_EQ(tall.top, phone.top + 170);
  EXPECT_EQ(tall.back, phone.back - 170);
  // Adds the bar's place and the button's place under it, which gives the button's place in the
  // market. Moving both the bar and the buttons by 170 would give -860; the sum allows the move
  // once, whichever of the two makes it.
  EXPECT_EQ(tall.tabs + tall.tabButton, -520.0f - 170) << "the bar's buttons move once, with their own line";
  EXPECT_EQ(tall.clip, (engine::Vector4{phone.clip.x, phone.clip.y - 170, phone.clip.z, phone.clip.w + 340}));
}

// The YuRen market and the ranked player's page, as their templates load: the tall class moves the
// market's pages and backdrops toward the screen's ends and the player's profile and share panel;
// the pad moves the market's bar items apart and the player's card sideways; iphone keeps both.
TEST_F(LayoutTest, TheYuRenMarketAndTheRankedPlayersPageFitTheirTemplatesByClass) {
  struct Market {
    float chest, trans, up, down, close, balance;
  };
  std::map<ResolutionType, Market> market;
  // iphone is loaded first as the reference for the other two. The values for iPX and iPad are set
  // places, and the comparisons with the phone check that they lie further out than the authored
  // ones.
  for (ResolutionType type : {ResolutionType::iphone, ResolutionType::iPX, ResolutionType::iPad}) {
    Pose(type);
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    engine::GameObject* page = UiPages::Load("UI/EN_CN/EN/YR_MARKET_NeiGou", root->transform());
    ASSERT_NE(page, nullptr);
    Step();
    engine::Transform* at = page->transform();
    market[type] = {at->Find("Chest")->localPosition().y,   at->Find("Trans")->localPosition().y,
                    at->Find("BG_UP")->localPosition().y,   at->Find("BG_DOWN")->localPosition().y,
                    at->Find("Top/Close")->localPosition().x, at->Find("Top/Balance")->localPosition().x};
    engine::Object::DestroyImmediate(root->gameObject());
  }
  const Market& phone = market[ResolutionType::iphone];
  EXPECT_EQ(phone.chest, 0.0f);
  EXPECT_EQ(phone.trans, 0.0f);
  // These two bounds are the iPX values below. They make sure that the tall class moves the
  // backdrops outward; if the template itself were changed to stand at 460, the iPX check would
  // pass without the layout doing anything.
  EXPECT_LT(phone.up, 460.0f);
  EXPECT_GT(phone.down, -620.0f);
  const Market& tall = market[ResolutionType::iPX];
  EXPECT_EQ(tall.chest, -80.0f);
  EXPECT_EQ(tall.trans, -60.0f);
  EXPECT_EQ(tall.up, 460.0f);
  EXPECT_EQ(tall.down, -620.0f);
  EXPECT_EQ(tall.close, phone.close);
  const Market& pad = market[ResolutionType::iPad];
  EXPECT_EQ(pad.close, -390.0f);
  EXPECT_EQ(pad.balance, 400.0f);
  EXPECT_EQ(pad.chest, phone.chest);
  EXPECT_LT(pad.close, phone.close) << "the close button moves out toward the pad's edge";
  EXPECT_GT(pad.balance, phone.balance);

  // The ranked player's page inside the home ranking and the event ranking.
  struct Player {
    engine::Vector3 profile, share, close, logo, qr;
  };
  // The same page sits inside two hosts at different paths, and the numbers must hold in both. A
  // layout or part reference wired up in only one of the two templates fails under that template's
  // trace.
  for (const auto& [path, where] : {std::pair{"UI/HomePageRankUI", "RankShowPlayerInfo"},
                                     std::pair{"UI/EventRankPage", "Container/RankShowPlayerInfo"}}) {
    SCOPED_TRACE(path);
    std::map<ResolutionType, Player> seen;
    for (ResolutionType type : {ResolutionType::iphone, ResolutionType::iPX, ResolutionType::iPad}) {
      Pose(type);
      engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
      engine::GameObject* page = UiPages::Load(path, root->transform());
      ASSERT_NE(page, nullptr);
      engine::Transform* info = page->transform()->Find(where);
      ASSERT_NE(info, nullptr);
      // The event ranking's page waits folded away until the page is first shown.
      info->parent()->gameObject()->SetActive(true);
      Step();
      seen[type] = {Local(info->Find("PlayerInfo")->gameObject()), Local(info->Find("Share")->gameObject()),
                    Local(info->Find("Close")->gameObject()), Local(info->Find("Share/LOGO")->gameObject()),
                    Local(info->Find("Share/QR")->gameObject())};
      engine::Object::DestroyImmediate(root->gameObject());
    }
    const Player& phone = seen[ResolutionType::iphone];
    EXPECT_EQ(phone.profile, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(phone.share.y, -320.0f);
    EXPECT_EQ(seen[ResolutionType::iPX].profile.y, 34.0f);
    // The profile and the share panel move on the tall class and the close button does not; the
    // pad does the reverse and moves the close button and the two pictures inside the share panel
    // by 106, leaving the panel itself in place.
    EXPECT_EQ(seen[ResolutionType::iPX].share.y, -524.0f);
    EXPECT_EQ(seen[ResolutionType::iPX].close, phone.close);
    const Player& pad = seen[ResolutionType::iPad];
    EXPECT_EQ(pad.close.x, phone.close.x - 106);
    EXPECT_EQ(pad.logo.x, phone.logo.x - 106);
    EXPECT_EQ(pad.qr.x, phone.qr.x + 106);
    EXPECT_EQ(pad.share, phone.share);
  }
}

// Loads two templates to see that each carries its layout component with its parts assigned, since
// nothing is added by hand here. The guide is checked on three classes, the tips on Gpad in both
// scenes.
TEST_F(LayoutTest, TheGuideAndTipsTemplatesCarryTheirLayoutsAndTheTipsTreatHomeApart) {
  struct Case {
    ResolutionType type;
    float guideY;
  };
  for (const Case& c : {Case{ResolutionType::iPX, -137}, Case{ResolutionType::Samsun, -137}, Case{ResolutionType::HuaWei, 0}}) {
    Pose(c.type);
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    engine::GameObject* guide = UiPages::Load("UI/NewbieGuideUI", root->transform());
    ASSERT_NE(guide, nullptr);
    Step();
    EXPECT_EQ(guide->transform()->Find("FingerContianer")->localPosition().y, c.guideY) << ResolutionTypeName(c.type);
    engine::Object::DestroyImmediate(root->gameObject());
  }
  // Away from home only the first text widens; at home both do.
  Pose(ResolutionType::Gpad);
  std::array<int, 2> second{};
  // Away from home has to come first: loading SC_Home makes it the current scene, and nothing in
  // the loop leaves it again.
  for (bool home : {false, true}) {
    if (home) {
      // Registers a scene that builds nothing. The layout asks which scene is current, so the name
      // is enough and the real home scene need not be loaded.
      engine::SceneManager::RegisterScene("SC_Home", [] {});
      ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Home"));
    }
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    engine::GameObject* tips = UiPages::Load("UI/MutipleTips", root->transform());
    ASSERT_NE(tips, nullptr);
    // Reads the widths after loading and before the Step that lays the page out, so these are the
    // template's own. The checks below are growth from here: 72, twice the Gpad step of 36.
    const int first = tips->transform()->Find("Tips/TIPS1")->gameObject()->GetComponent<engine::Widget>()->width();
    const int plain = tips->transform()->Find("Tips/TIPS2")->gameObject()->GetComponent<engine::Widget>()->width();
    Step();
    EXPECT_EQ(tips->transform()->localPosition().x, -36.0f);
    EXPECT_EQ(tips->transform()->Find("Tips/TIPS1")->gameObject()->GetComponent<engine::Widget>()->width(), first + 72);
    second[home ? 1 : 0] = tips->transform()->Find("Tips/TIPS2")->gameObject()->GetComponent<engine::Widget>()->width() - plain;
    engine::Object::DestroyImmediate(root->gameObject());
  }
  EXPECT_EQ(second[0], 0) << "away from home";
  EXPECT_EQ(second[1], 72) << "at home";
}

// Where the HUD's own class switches and its table touch one part, the page's values win: they are
// absolute and written after the layout, so the part moves once, to the page's place.
TEST_F(LayoutTest, TheHudsOwnClassSwitchesWinWhereTheyAndTheTableTouchOnePart) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  engine::SceneFiles::Use();
  struct Case {
    ResolutionType type;
    float pauseUpY, challengeScoreX;
  };
  for (const Case& c : {Case{ResolutionType::iPX, -680, -80}, Case{ResolutionType::iPad, -530, -181}, Case{ResolutionType::Gpad, -530, -116}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    Pose(c.type);
    ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(6 * 60);
    VwCtrls4Battle* hud = VwCtrls4Battle::instance();
    ASSERT_NE(hud, nullptr);
    auto* layout = hud->gameObject()->GetComponentInChildren<ZorvIpxGameCameraLV1>(true);
    ASSERT_NE(layout, nullptr);
    // Part 0 is both the object that the table moves and the one that carries the pause button's
    // own class switch, which makes it the place where the two can collide.
    engine::GameObject* pauseObject = layout->Part(0);
    auto* pause = pauseObject->GetComponent<VwParts4BattlePauseBtn>();
    ASSERT_NE(pause, nullptr);
    // Kept before the button's own switch runs, because the table's x differs by class. The switch
    // must write y alone: on iPX it gives -680, whatever height the table left the button at.
    const float laidOutX = pauseObject->transform()->localPosition().x;
    pause->PauseBtnUp1();
    Step();
    EXPECT_EQ(pauseObject->transform()->localPosition().y, c.pauseUpY) << "the pause button's own height, not the table's shift";
    EXPECT_EQ(pauseObject->transform()->localPosition().x, laidOutX) << "and the table's x stays";
    // A dark-mode run's playing display lays the score out for the challenge.
    GameLevelModeStatisticsService* modes = Factory()->GetGameLevelModeStatisticsService();
    // The mode is needed only while ZorvPlayingUiShow runs and picks the challenge layout. It is
    // switched off straight afterwards so that the scene loaded for the next class starts as an
    // ordinary run.
    modes->SetisDarkMode(true);
    hud->ZorvPlayingUiShow();
    modes->SetisDarkMode(false);
    EXPECT_EQ(layout->Part(20)->transform()->localPosition().x, c.challengeScoreX) << "the challenge layout's score place";
  }
}

// The wide screens' table shifts each HUD part outward, to the side it stands on: the HUD's
// template keeps every part that leaves the middle on the side its shift takes it to, so on a
// wide screen no part crosses the screen toward the other edge. The one exception is the
// progress bar: the trophy column stands at the right edge wherever the table puts the bar, so
// the bar keeps the left edge.
TEST_F(LayoutTest, TheHudTemplateKeepsEachPartOnTheSideItsWideScreenShiftTakesItTo) {
  // iphone has no values of its own for the HUD's parts, so they stand where the template puts
  // them. On a wide class the shifts would already be in the places measured here.
  Pose(ResolutionType::iphone);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(2);
  VwCtrls4Battle* hud = VwCtrls4Battle::instance();
  ASSERT_NE(hud, nullptr);
  auto* layout = hud->gameObject()->GetComponentInChildren<ZorvIpxGameCameraLV1>(true);
  ASSERT_NE(layout, nullptr);
  const engine::Transform* root = hud->transform();
  // Middle: where a part's pictures stand across the HUD (its own place when it has none).
  auto middle = [root](const engine::GameObject* part) {
    float left = 1e9f, right = -1e9f;
    for (const engine::Widget* widget : part->GetComponentsInChildren<engine::Widget>(true)) {
      for (const engine::Vector3& corner : widget->worldCorners()) {
        const float x = root->InverseTransformPoint(corner).x;
        left = std::min(left, x), right = std::max(right, x);
      }
    }
    return left <= right ? (left + right) / 2 : root->InverseTransformPoint(part->transform()->position()).x;
  };
  constexpr float kCentred = 60.0f;  // a part this near the middle may go either way
  // If the name were ever missing from the list, find would give the list's size, an index no part
  // has, and the bar would then be checked like every other part.
  const int kProgressBar = static_cast<int>(
      std::find(ZorvIpxGameCameraLV1::kPartNames.begin(), ZorvIpxGameCameraLV1::kPartNames.end(), "JinDuTiao") -
      ZorvIpxGameCameraLV1::kPartNames.begin());
  const layout::Names names{ZorvIpxGameCameraLV1::kPartNames, ZorvIpxGameCameraLV1::kAmountNames};
  const layout::LayoutTable& table = layout::LayoutTable::Load(ZorvIpxGameCameraLV1::kLayoutName, names);
  const layout::LayoutTable::Branch* wide = table.BranchFor(ResolutionType::Gpad);
  ASSERT_NE(wide, nullptr);
  int sided = 0;
  // Looks only at horizontal shifts of named parts. Set positions have no direction, and an index
  // below 0 is the component's own object, which stands on no side.
  for (const layout::LayoutTable::Adjustment& shift : wide->adjustments) {
    if (shift.kind != layout::LayoutTable::Kind::ShiftX || shift.part < 0) continue;
    const engine::GameObject* part = layout->Part(static_cast<std::size_t>(shift.part));
    ASSERT_NE(part, nullptr) << ZorvIpxGameCameraLV1::kPartNames[static_cast<std::size_t>(shift.part)];
    const float at = middle(part);
    if (std::abs(at) < kCentred || shift.part == kProgressBar) continue;
    ++sided;
    // Compares signs only. A value of -1 multiplied by an amount of 36 moves left just as -36
    // does, so the sign of the value is the direction as long as the amount is positive. `at` is
    // at least 60 from the middle here, so zero does not occur.
    EXPECT_EQ(at > 0, shift.value[0] > 0) << ZorvIpxGameCameraLV1::kPartNames[static_cast<std::size_t>(shift.part)] << " stands at "
                                          << at << " but the wide screens move it the other way";
  }
  // Guards against a loop that checks nothing, for instance after the shifts are rewritten as set
  // positions or most parts move to the middle.
  EXPECT_GT(sided, 10);
}

// The weapon and equipment pages' own device tables set their model anchors and buttons whole at
// each opening; the layouts set the same parts to the same places, so each part lands once, where
// the page puts it, and opening again moves nothing further. The footer bar of each page carries
// its own layout.
TEST_F(LayoutTest, TheWeaponAndEquipmentPagesOwnTablesAndTheirLayoutsPlaceEachPartOnce) {
  // Use hands back the bridge that was in place, and the last line of the test installs it again,
  // so `plugin` has to be kept until then.
  const auto plugin = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
  Pose(ResolutionType::SonyXperia1);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Home"));
  Step(3 * 60);
  engine::GameObject* ui = engine::GameObject::Find("UIRoot_Home");
  ASSERT_NE(ui, nullptr);
  auto* weapons = ui->GetComponentInChildren<ZorvIpxWeaponUi>(true);
  ASSERT_NE(weapons, nullptr) << "laid out when the page loaded";
  // Opens the page twice with a hide in between, and the expected places are the same both times.
  // The page's own height is the telling one: a layout run at each opening would give 360 on the
  // second pass.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_WEAPON_MANAGER);
    Step(10);
    EXPECT_EQ(weapons->Part(15)->transform()->localPosition(), (engine::Vector3{-162.5f, -480, -400})) << "the model anchor";
    EXPECT_EQ(weapons->Part(16)->transform()->localPosition().y, -750.0f) << "the weapon buttons";
    EXPECT_EQ(weapons->gameObject()->transform()->localPosition().y, 180.0f) << "the page itself, once";
    auto* footer = ui->GetComponentInChildren<ZorVIpxFootpage>(true);
    ASSERT_NE(footer, nullptr);
    // The same button stands at y 60 on iphone in the footer test; this page's footer must show
    // the SonyXperia1 place, with x unchanged.
    EXPECT_EQ(footer->Part(0)->transform()->localPosition(), (engine::Vector3{-194, -114, 0})) << "the footer's girl button";
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::HIDE_WEAPON_MANAGER);
    Step(10);
  }
  // Comes after the weapon page has been hidden in the loop, so the two pages are not open
  // together. This page is looked up only after it has been shown.
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
  Step(60);
  auto* outfits = ui->GetComponentInChildren<ZorvIpxEquipmentUI>(true);
  ASSERT_NE(outfits, nullptr);
  EXPECT_EQ(outfits->Part(11)->transform()->localPosition().y, -240.0f) << "the character anchor, the page's and the layout's";
  EXPECT_EQ(outfits->gameObject()->transform()->localPosition().y, 180.0f);
  engine::PluginBridge::Use(plugin);
}

// ---- screen metrics and the ratio fixes ----

TEST_F(LayoutTest, TheScreenMetricsKeepOnlySaneReadingsAndStaySilent) {
  // The simulated device's Android display: 1080 x 2340 at 400 dots per inch.
  auto display = std::make_shared<SimulatedDisplay>(SimulatedDisplay::Size{1080, 2340}, 400.0f);
  // Makes the next reading throw once. The failed read must not be remembered, so the first
  // y_dpi() gives kUnset and the second one asks the display again and gets 400.
  display->throwsLeft = 1;
  engine::DisplayMetrics::Use(display);
  engine::LogCapture log(true);
  EXPECT_EQ(ScreenInfo::y_dpi(), ScreenInfo::kUnset) << "the throw leaves it unset";
  EXPECT_EQ(ScreenInfo::y_dpi(), 400.0f) << "and the next read asks again";
  // The diagonal of 1080 x 2340 is about 2577 pixels, and 2577 / 400 is about 6.44 inches.
  // Dividing the pixels by those inches again gives the 400 of the next line. Android counts 160
  // dots per inch as the base, so 10 dp are 10 x 400 / 160 = 25 pixels.
  EXPECT_NEAR(ScreenInfo::ScreenInch(), 6.44f, 0.005f);
  EXPECT_NEAR(ScreenInfo::ppi(), 400.0f, 1e-3f);
  EXPECT_EQ(ScreenInfo::convertDpToPixel(10), 25.0f);
  EXPECT_TRUE(log.lines().empty()) << "no diagnostic lines with debug off";

  // Forgets the good readings first. Without this ppi() could answer from the value kept above and
  // the silent display would not be noticed.
  ScreenInfo::ResetForTesting();
  display->reportsNothing = true;
  EXPECT_EQ(ScreenInfo::ppi(), ScreenInfo::kUnset);
  InputManager::SetShouGanValue(0.5f);
  // With no reading to go by, the swipe distance is worked out from the screen's default density,
  // half of it here, so the control stays usable on a device that reports nothing.
  EXPECT_FLOAT_EQ(InputManager::minSwipeDist, engine::Screen::kDefaultDpi * 0.5f) << "the default density serves";
  display->reportsNothing = false;
  EXPECT_NEAR(ScreenInfo::ppi(), 400.0f, 1e-3f) << "nothing wrong was kept";
}

// Runs five small scaling components against three screens. Each sits on its own object with the
// same start, so their effects do not add up.
TEST_F(LayoutTest, TheRatioFixesFollowTheScreenAgainstTheReferenceShape) {
  struct Case {
    int width, height;
    float sScaleX, xPosition, newX, xyScale;
  };
  // Each object starts at x 100, scale (2, 2, 2).
  const Case cases[] = {
      {1080, 1920, 2.0f, 99.844f, 194.728f, 0.99844f},
      {640, 1136, 2.003125f, 100.0f, 100.0f, 1.0f},
      {1080, 2340, 1.641026f, 81.923f, 137.3808f, 0.81923f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    std::array<engine::GameObject*, 5> made{};
    for (engine::GameObject*& object : made) {
      object = At("Fixed", {100, 7, 0});
      object->transform()->SetLocalScale({2, 2, 2});
    }
    made[0]->AddComponent<FixScreenSProportion>();
    made[1]->AddComponent<FixScreenXProportion>();
    made[2]->AddComponent<FixScreenXproportionNew>();
    made[3]->AddComponent<FixScreenXAndYProportion>();
    made[4]->AddComponent<ScaleToScreenWidth>();
    Step();
    EXPECT_NEAR(made[0]->transform()->localScale().x, c.sScaleX, 1e-4f);
    EXPECT_NEAR(Local(made[1]).x, c.xPosition, 1e-2f);
    EXPECT_NEAR(Local(made[2]).x, c.newX, 1e-2f);
    // The last two components replace the start scale instead of multiplying it: 2 x 0.99844 would
    // be about 1.997, while 0.99844 is expected. Axes that they do not fit come out as 1 and not
    // as the start's 2.
    EXPECT_NEAR(made[3]->transform()->localScale().y, c.xyScale, 1e-4f);
    EXPECT_EQ(made[3]->transform()->localScale().z, 1.0f);
    EXPECT_NEAR(made[4]->transform()->localScale().x, c.xyScale, 1e-4f);
    EXPECT_EQ(made[4]->transform()->localScale().y, 1.0f);
  }
}

// ---- the content: every table reads, and every template assigns what its branches touch ----

TEST(LayoutContent, EveryTableReadsAndEveryTemplateAssignsThePartsItsBranchesTouch) {
  // Every table-driven component, and no table without one.
  const std::span<const layout::TableOf> components = layout::EveryTable();
  // The content folder is found through ZORV_SOURCE_DIR, or under the current directory when that
  // is not set, so a run started from elsewhere needs the variable.
  const std::filesystem::path content = std::filesystem::path(std::getenv("ZORV_SOURCE_DIR") ? std::getenv("ZORV_SOURCE_DIR") : ".") / "content";
  // Gives an empty string for a file that cannot be opened, which is why the loop below asserts
  // that the table's file exists before reading it.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  layout::LayoutContentCheck check;
  for (const layout::TableOf& c : components) {
    SCOPED_TRACE(std::string(c.component));
    const std::filesystem::path file = content / "layout" / (std::string(c.component) + ".json");
    ASSERT_TRUE(std::filesystem::exists(file)) << "no table";
    const LayoutTable table = LayoutTable::Parse(c.component, read(file), c.names);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    // Collects what each component's branches touch. All tables have to be registered before the
    // first template is checked, or a template would be checked against part of them.
    check.Require(table, c.names);
  }
  // The other direction of the loop above: a table file whose name matches no component would be
  // read by nobody, for example after a component was renamed.
  for (const auto& file : std::filesystem::directory_iterator(content / "layout")) {
    const std::string name = file.path().stem().string();
    EXPECT_TRUE(std::any_of(components.begin(), components.end(), [&](const layout::TableOf& c) { return c.component == name; }))
        << name << ".json serves no component";
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(content / "templates")) {
    if (file.path().extension() != ".json") continue;
    for (const std::string& problem : check.Template(read(file.path()))) ADD_FAILURE() << file.path().filename() << ": " << problem;
  }
  // Keeps the template loop from passing on nothing. If the folder were empty or the components
  // were no longer recognised in the templates, no problem would be reported, but the count would
  // fall below 21.
  EXPECT_GE(check.carried(), 21) << "the run's pages, the home UI, its second root and footer, the loading cover, the download "
                                   "view and its notice, the settings and sensitivity pages, the weapon, equipment, role and "
                                   "chest pages, the hurt covers, the guide element and the multiplier tips";
}

// Uses a small table and made-up templates to show that the content check does find gaps, which
// the test over the real files cannot show while those are in order.
TEST(LayoutContent, ATemplateLackingAPartItsTableTouchesIsRefusedAndAnOptionalOneIsNot) {
  const LayoutTable table = LayoutTable::Parse("Fixture", R"({"branches":[{"refresh":"R","classes":["iPX"],"adjust":[
      {"part":"A","y+":1},{"part":"B","x=":2,"yzFrom":"A"},{"part":"Row","scale=":0.8,"optional":true}]}]})",
                                               kFixtureNames);
  layout::LayoutContentCheck check;
  check.Require(table, kFixtureNames);
  // Wraps a set of fields into a template with one Fixture component. The type name must equal the
  // name given to Parse, since that is how the check pairs a component with its table.
  const auto page = [](const char* fields) {
    return std::string(R"({"name":"Page","components":[{"type":"Fixture","fields":)") + fields + "}]}";
  };
  EXPECT_TRUE(check.Template(page(R"({"A":{"ref":"a"},"B":{"ref":"b"},"Row":{"ref":"r"}})")).empty());
  EXPECT_TRUE(check.Template(page(R"({"A":{"ref":"a"},"B":{"ref":"b"}})")).empty()) << "the optional part may be left out";
  // A is assigned, and B is not. One problem is expected for B and none for Row, although Row is
  // missing as well, because its line is marked optional.
  const std::vector<std::string> lacking = check.Template(page(R"({"A":{"ref":"a"}})"));
  ASSERT_EQ(lacking.size(), 1u);
  EXPECT_NE(lacking[0].find("leaves B unassigned"), std::string::npos) << lacking[0];
  // In a scene file, deep in one of its trees.
  const std::string scene = std::string(R"({"roots":[{"name":"UI","children":[)") + page(R"({"B":{"ref":""}})") + "]}]}";
  EXPECT_EQ(check.Template(scene).size(), 2u) << "A missing, B with an empty reference";
  // Counts the components found over all calls, not the problems: four Template calls with one
  // Fixture each, and the two calls that reported gaps count like the others.
  EXPECT_EQ(check.carried(), 4);
}

}  // namespace
