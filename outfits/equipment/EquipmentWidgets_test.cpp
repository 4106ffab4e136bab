/*
 * Drives the outfit screens' widgets through real prefabs and a stepped clock, comparing label
 * texts, active flags and callback counts with worked values. A shared fixture loads the popup hub
 * under a UI root, and derived fixtures add a touch box, a set row or a try-on panel. Tests change
 * state through the game's services or a widget's own methods, then call Step where the widget
 * needs frames to react. Several settings, such as the button freeze, touch input and screen size,
 * are static and so are put back when a fixture is destroyed.
 */
#include "outfits/equipment/EquipmentListWidgets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Widget.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetRoot.h"
#include "layout/RunPageLayouts.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentTryInfoControl.h"
#include "outfits/equipment/EquipmentUiModleControll.h"
#include "outfits/equipment/OutfitPageOpeners.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "outfits/equipment/threeDtouch.h"
#include "core/services/GameDataLocal.h"
#include "testing/OutfitFixture.h"
#include "testing/ProgressTables.h"
#include "weapons/WeaponServiceImpl.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// A wrong path and an object without a label both give "(no label)", so a changed prefab fails as
// a readable text mismatch instead of a null dereference. Only the root itself must be non-null.
std::string LabelText(engine::GameObject* root, std::string_view path) {
  engine::Transform* at = root->transform()->Find(path);
  auto* label = at != nullptr ? at->gameObject()->GetComponent<engine::Label>() : nullptr;
  return label != nullptr ? label->text() : "(no label)";
}

// Setup order matters: assets and screen size come first, then the root, then the hub that hangs
// under it, and one Step so the hub is started before a test opens a popup.
class EquipmentWidgetsTest : public OutfitFixture {
 protected:
  EquipmentWidgetsTest() {
    UseBuiltAssets();
    engine::Screen::SetResolution(640, 1136);
    uiRoot = engine::WidgetRoot::Create();
    hub = UiPages::Load(UiPages::kCommonPopup, uiRoot->transform());
    Step();  // the hub finds its children when it starts
    progress.emplace(std::vector<ProgressTables::Measure>{{MissionType::TryEquipment, ZorvDailyTaskType::TryEquipment}});
  }
  ~EquipmentWidgetsTest() override {
    // The progress tables go first, while the base fixture they were built on still exists. The
    // calls after it clear static state, which would otherwise carry over into the next test in
    // the same process.
    progress.reset();
    MyButton::SetIsFreeze(false);
    engine::Input::Reset();
    engine::Screen::Reset();
  }
  // Nothing here is null-checked, so call it only once the panel hangs under Uipop; the tests do
  // so right after opening kScoreMultiplier.
  ScoreMultiplierPanel* Panel() { return hub->transform()->Find("Uipop/ScoreMultiplierPanel")->gameObject()->GetComponent<ScoreMultiplierPanel>(); }

  engine::WidgetRoot* uiRoot = nullptr;
  engine::GameObject* hub = nullptr;
  // What a try-on advances, on the game's own task tree and battle pass.
  std::optional<ProgressTables> progress;
};

// Each case reopens the same popup and follows it through its phases: "+0" while it waits, the
// final number after the count, the freeze lifted a little later, and the callback only on
// confirm.
TEST_F(EquipmentWidgetsTest, TheMultiplierPanelCountsToTheRoundedGainWhileEveryButtonIsFrozen) {
  struct Case {
    float up;
    const char* shown;
  };
  // The gain is shown in whole percent with halves going to the even number: 0.125 is exactly 12.5
  // and gives 12, while 0.135 is about 13.5 and gives 14. Plain rounding up of halves would fail
  // on the first of these.
  for (const Case& c : {Case{0.05f, "+5"}, Case{0.125f, "+12"}, Case{0.135f, "+14"}}) {
    int confirmed = 0;
    ZorvCommonPopup::zorvCommonPopupInstance()->Open(pages::kScoreMultiplier, {c.up, [&confirmed] { ++confirmed; }, 2});
    ScoreMultiplierPanel* panel = Panel();
    EXPECT_EQ(LabelText(panel->gameObject(), "Body/Number"), "+0");
    EXPECT_TRUE(MyButton::isFreeze());
    EXPECT_TRUE(panel->GobjSuitMutplier->activeSelf());
    EXPECT_FALSE(panel->GobjWeaponMutiplier->activeSelf());
    // 0.3 s plus 0.15 s is 0.45 s, and 27 steps cover it at 1/60 s a step. The number must be
    // final by then, but the freeze must still hold.
    Step(27);  // 0.3 s wait and 0.15 s count
    EXPECT_EQ(LabelText(panel->gameObject(), "Body/Number"), c.shown) << c.up;
    EXPECT_TRUE(MyButton::isFreeze()) << "held for AfterTweenScoreMultiple after the count";
    Step(14);
    EXPECT_FALSE(MyButton::isFreeze()) << c.up;
    // The end of the count must not run the callback; only the confirm click does, and it also
    // hides the panel's first child rather than relying on the panel object itself.
    EXPECT_EQ(confirmed, 0);
    panel->ComfirmClicle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(panel->transform()->GetChild(0)->gameObject()->activeSelf());
  }
}

TEST_F(EquipmentWidgetsTest, APanelPutAwayMidCountReleasesTheFreeze) {
  ZorvCommonPopup::zorvCommonPopupInstance()->Open(pages::kScoreMultiplier, {0.3f, {}, 0});
  // Five steps are about 0.08 s, still within the 0.3 s wait, so the freeze is on and nothing but
  // the deactivation can lift it. If it stayed on, buttons would remain frozen with no panel left
  // to release them.
  Step(5);
  ASSERT_TRUE(MyButton::isFreeze());
  Panel()->gameObject()->SetActive(false);
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(EquipmentWidgetsTest, TheDetailPageShowsEachSourceInWholePercentHalvesToEven) {
  // The game's weapon service over an upgrade row of the test's own: weapon 0, a fresh player's,
  // at its level 1 adds 0.375.
  auto* weapons = dynamic_cast<WeaponServiceImpl*>(Factory()->GetWeaponService());
  // The cast is needed because ReadUpgrades is called on the concrete class; the assert stops the
  // test before a null pointer is used.
  ASSERT_NE(weapons, nullptr);
  // The table is tab-separated with a header row. 0.375 is exactly representable as a float, so
  // the percentage is exactly 37.5 and the expected "+38" tests the rounding of a true half.
  weapons->ReadUpgrades("targetLevel\tenhanceType\tenhanceCost\tboostType\tboostCost\tfailReturn\tscoreAddition\n"
                        "1\tq000\t0\tq001\t25\t10\t0.375\n");
  ASSERT_FLOAT_EQ(weapons->GetAllWeaponAddition(), 0.375f);
  int closed = 0;
  ZorvCommonPopup* popup = ZorvCommonPopup::zorvCommonPopupInstance();
  popup->Open(pages::kMultiplierDetail, {[&closed] { ++closed; }});
  engine::GameObject* page = engine::GameObject::Find("MutiPleDetail");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(LabelText(page, "Weapon/Value"), "+38");
  EXPECT_EQ(LabelText(page, "Outfits/Value"), "+" + std::to_string(equipment_kit::Percent(Outfits()->GetAllEquipmentMultiple())));
  engine::Transform* tips = page->transform()->Find("MutipleTips");
  ASSERT_NE(tips, nullptr) << "the multiplier tips are shown on the detail page";
  EXPECT_NE(tips->gameObject()->GetComponent<ZorVIpxMultiplier>(), nullptr);
  EXPECT_TRUE(tips->gameObject()->activeInHierarchy());
  page->GetComponent<ZorvMutipleDetailPageControl>()->ClosePage();
  EXPECT_FALSE(page->activeSelf());
  EXPECT_FALSE(tips->gameObject()->activeInHierarchy()) << "the tips close with the page";
  EXPECT_EQ(closed, 1);
  // The second opening adds 10 instead of 1 so the final sum tells which action ran: 1 + 10 = 11.
  // A replay of the first action would give 12 or 2, and a double run of the new one 21.
  popup->Open(pages::kMultiplierDetail, {[&closed] { closed += 10; }});
  EXPECT_EQ(engine::GameObject::Find("MutiPleDetail"), page) << "built once, then re-activated";
  int tipsPanels = 0;
  // Each comparison adds 0 or 1, so the sum is the number of tips children; a page that built its
  // tips at every opening would now have 2.
  for (int i = 0; i < page->transform()->childCount(); ++i) tipsPanels += page->transform()->GetChild(i)->name() == "MutipleTips";
  EXPECT_EQ(tipsPanels, 1) << "the tips are built with the page, not again at each opening";
  EXPECT_TRUE(tips->gameObject()->activeInHierarchy());
  // This closes through the free function, whereas the first closing went through the page's own
  // ClosePage; either way must run the action given at the latest opening.
  CloseMultiplierDetailPage(*popup);
  EXPECT_EQ(closed, 11) << "the new action runs, once";
}

// Uses a three-level chain of anchor, point and model, because the turner on the anchor finds its
// target two levels down during its first Step. Dragging, coasting and turning back are then
// checked one after another on that model.
TEST_F(EquipmentWidgetsTest, ADragTurnsCoastsAndTurnsBackToTheNearerFront) {
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  engine::GameObject* point = engine::GameObject::Create("Point");
  engine::GameObject* model = engine::GameObject::Create("Model");
  point->transform()->SetParent(anchor->transform(), false);
  model->transform()->SetParent(point->transform(), false);
  auto* turner = anchor->AddComponent<EquipmentUiModleControll>();
  Step();
  ASSERT_EQ(turner->target.Get(), model->transform());
  turner->Drag(10.0f);
  // A drag of 10 turns by -5, so the factor is -0.5 and the model turns against the sign of the
  // drag.
  EXPECT_FLOAT_EQ(turner->rotate_Result, -5.0f);
  turner->OnDragEnd();
  // After release each frame keeps 80% of the speed: -5 becomes -4, then -3.2, then -2.56.
  for (float expected : {-4.0f, -3.2f, -2.56f}) {
    Step();
    EXPECT_NEAR(turner->rotate_Result, expected, 1e-4f);
  }
  struct Case {
    float yaw, front;
  };
  // The two yaws lie on either side of 180. From 170 the nearer front is 0, from 190 it is 360,
  // and both are 170 degrees away, so they share one duration: 170 / 360 = 0.472 s.
  for (const Case& c : {Case{170.0f, 0.0f}, Case{190.0f, 360.0f}}) {
    // Clears the remaining coast speed, which would otherwise keep turning the model away from the
    // yaw set on the next line.
    turner->rotate_Result = 0.0f;
    model->transform()->SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
    turner->canTween = true;
    // Backdating the last drag by 2 s stands for a pause without touching, so the turn back begins
    // in the very next Step without waiting out real time.
    turner->lastDragTime = engine::Time::realtimeSinceStartup() - 2.0f;
    Step();
    EXPECT_FLOAT_EQ(turner->tweenEnd, c.front);
    EXPECT_NEAR(turner->tweenTime, 0.472f, 1e-3f);
    turner->Drag(40.0f);
    EXPECT_EQ(turner->current_FingerStyle(), EquipmentUiModleControll::FingerStyle::Moving);
    EXPECT_FALSE(turner->canTween) << "a drag while it turns back is ignored";
    // 40 steps are about 0.67 s, longer than the 0.472 s turn, so it has finished even though a
    // drag of 40 came in between.
    Step(40);
    // Adding 360 and taking the remainder folds an end yaw of 360 onto 0, so both cases can be
    // compared with one front.
    EXPECT_NEAR(std::fmod(model->transform()->localEulerAngles().y + 360.0f, 360.0f), 0.0f, 0.05f);
  }
  // The angle is wrapped by one full turn before it is limited: -400 becomes -40, which lies
  // within its range, and 500 becomes 140, which is then cut to 90.
  EXPECT_FLOAT_EQ(EquipmentUiModleControll::ClampAngle(-400.0f, -360.0f, 360.0f), -40.0f);
  EXPECT_FLOAT_EQ(EquipmentUiModleControll::ClampAngle(500.0f, -90.0f, 90.0f), 90.0f);
}

// Adds a pressure detector on a touch box and records its three callbacks. The detector reacts
// only while its object is the router's selected one, so the constructor selects it.
class PressTest : public EquipmentWidgetsTest {
 protected:
  PressTest() {
    // The anchor is a touch box in the middle of the screen, where the touches land.
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->SetLayer(engine::WidgetRoot::uiLayer());
    anchor->transform()->SetParent(uiRoot->transform(), false);
    auto* box = anchor->AddComponent<engine::Widget>();
    box->SetDimensions(300, 300);
    box->SetAutoResizeBoxCollider(true);
    anchor->AddComponent<engine::BoxCollider>();
    // The collider has to exist before it can take the widget's 300 by 300 size; without that size
    // a touch at (320, 568), the middle of the 640 by 1136 screen, might miss the box.
    box->ResizeCollider();
    detector = anchor->AddComponent<threeDtouch>();
    detector->SetClickBuyButtonCallBack([this](float max, float min, float over) { presses.push_back({max, min, over}); });
    detector->SetClickNOPreessCallBack([this] { ++none; });
    detector->SetClickPreesslessMinCallBack([this] { ++taps; });
    engine::Input::SetTouchPressureSupported(true);
    engine::Input::SetMaximumPossiblePressure(5.0f);
    engine::TouchRouter::SetSelectedObject(detector->gameObject());
  }
  ~PressTest() override {
    // Pressure support and the maximum are static input settings; this runs before the base
    // destructor resets the rest of the input.
    engine::Input::SetTouchPressureSupported(false);
    engine::Input::SetMaximumPossiblePressure(1.0f);
  }
  // One event is followed by one Step, so each call is one frame to the detector. LightTouch
  // depends on this to count frames.
  void Touch(const engine::InputEvent& event) {
    engine::Input::Inject(event);
    Step();
  }
  // LightTouch: a light touch at one point lasting `frames` counted frames, the last its lift.
  void LightTouch(int frames, engine::Vector2 liftAt = {320, 568}) {
    Touch(engine::InputEvent::TouchDown(0, {320, 568}, 0.5f));
    // The down and the lift take one frame each, so the loop supplies frames - 2 moves: for 5 it
    // runs with f = 2, 3 and 4. The shortest possible touch is therefore 2 frames, even for a
    // smaller argument.
    for (int f = 2; f < frames; ++f) Touch(engine::InputEvent::TouchMove(0, {320, 568}, 0.5f));
    Touch(engine::InputEvent::TouchUp(0, liftAt, 0.5f));
  }

  threeDtouch* detector = nullptr;
  std::vector<std::array<float, 3>> presses;
  int none = 0;
  int taps = 0;
};

TEST_F(PressTest, APressAboveTheThresholdReportsItsStrength) {
  Touch(engine::InputEvent::TouchDown(0, {320, 568}, 1.0f));
  // The report comes in the same frame as the touch. It carries the maximum of 5.0 set by the
  // fixture, the threshold 0.9 and the excess over it, 1.0 - 0.9 = 0.1.
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_FLOAT_EQ(presses[0][0], 5.0f);
  EXPECT_FLOAT_EQ(presses[0][1], 0.9f);
  EXPECT_NEAR(presses[0][2], 0.1f, 1e-5f);
  // A press above the threshold leaves the light-tap frame count at 0, so it cannot also end as a
  // tap.
  EXPECT_EQ(detector->FPSCOUNTS, 0);
  Touch(engine::InputEvent::TouchUp(0, {320, 568}, 1.0f));
  Step();
  EXPECT_GE(none, 1) << "no touch is no pressure";
}

// The frame limit is inclusive. The later touches each break one condition, length or position, so
// the tap total has to stay at 1.
TEST_F(PressTest, ALightTapCountsWithinItsFramesAtItsStartingPointOnly) {
  LightTouch(threeDtouch::kLightTapFrames);
  EXPECT_EQ(taps, 1) << "lifted on its last counted frame";
  LightTouch(threeDtouch::kLightTapFrames + 1);
  EXPECT_EQ(taps, 1) << "one frame longer";
  // Only the lift is moved, by 10 pixels, and 5 frames is meant to be short enough, so the
  // position alone decides.
  LightTouch(5, {330, 568});
  EXPECT_EQ(taps, 1) << "a moved touch";
  EXPECT_TRUE(presses.empty());
  engine::TouchRouter::SetSelectedObject(nullptr);
  // Earlier steps may already have reported no pressure, so the test compares with the count at
  // this moment instead of with zero.
  const int before = none;
  Step(3);
  EXPECT_EQ(none, before) << "nothing while another control is selected";
}

// The limit is checked before the 0.01 step, not after it, so a value just inside may overshoot
// once: 1.995 goes to 2.005, and only the next call sets it to 2. Going down, 0.005 passes through
// -0.005 before it becomes 0.
TEST_F(PressTest, TheCoefficientStepsStopAtTwoAndAtZero) {
  detector->xishu = 1.995f;
  detector->clickaddstoptime();
  EXPECT_NEAR(detector->xishu, 2.005f, 1e-5f);
  detector->clickaddstoptime();
  EXPECT_FLOAT_EQ(detector->xishu, 2.0f);
  detector->xishu = 0.005f;
  detector->clickjianstoptime();
  EXPECT_NEAR(detector->xishu, -0.005f, 1e-5f);
  detector->clickjianstoptime();
  EXPECT_FLOAT_EQ(detector->xishu, 0.0f);
}

TEST_F(EquipmentWidgetsTest, NumberFormsOfTheProgressRowsAndMultipliers) {
  struct Case {
    int value;
    const char* amount;
  };
  // Thousands separators are used up to 9,999, and K starts at 10,000. Shortening cuts off instead
  // of rounding: 999,999 stays "999K" and does not become "1M".
  for (const Case& c : {Case{999, "999"}, Case{1000, "1,000"}, Case{1500, "1,500"}, Case{9999, "9,999"}, Case{10000, "10K"},
                        Case{999999, "999K"}, Case{1000000, "1M"}, Case{-5, "-5"}}) {
    EXPECT_EQ(equipment_kit::AmountText(c.value), c.amount);
  }
  // The count out of 12 starts at 1, so a value of 0 also reads "1/12". Above 12 the number stands
  // alone, without a total.
  for (const Case& c : {Case{0, "1/12"}, Case{7, "7/12"}, Case{12, "12/12"}, Case{13, "13"}}) {
    EXPECT_EQ(equipment_kit::TravelText(c.value), c.amount);
  }
  // 112.5 goes down to 112 and 137.5 up to 138, both to the even neighbour. Both inputs are exact
  // in binary, so no float error decides the result.
  EXPECT_EQ(equipment_kit::Percent(1.125f), 112);
  EXPECT_EQ(equipment_kit::Percent(1.375f), 138);
  EXPECT_EQ(equipment_kit::MultipleText(0.05f), "+5");
}

// ---- the set row and its cells ----

class RowTest : public EquipmentWidgetsTest {
 protected:
  // Loads the open or the closed row without a parent, so the row stands apart from the popup hub.
  EquipmentItem* Row(bool open) {
    engine::GameObject* row = UiPages::Load(open ? "UI/EquipmentItemOpen" : "UI/EquipmentItemClose", nullptr);
    return row->GetComponent<EquipmentItem>();
  }
  // Child order under PartListParent is the slot order, so index i gives the cell of slot i. The
  // row must have been filled by InitItem first.
  static EquipmentPartController* Cell(EquipmentItem* row, int i) {
    return row->PartListParent->transform()->GetChild(i)->gameObject()->GetComponent<EquipmentPartController>();
  }
};

TEST_F(RowTest, OwnedCellsAreColouredAndTheOthersGreyWithTheSetsBuffMarker) {
  Outfits()->SetEquipmentPartToOwn("e10_0", 0);
  Outfits()->SetEquipmentPartToOwn("e10_1", 0);
  EquipmentItem* row = Row(false);
  // Maps each slot to the part chosen for it. Only slot 0 names a part of set 10, so only that
  // cell gets the choice frame; cell 1 is owned but not chosen, which keeps the two states apart.
  std::map<int, std::string> chosen{{0, "e10_0"}, {1, "e00_1"}, {2, "e00_2"}, {3, "e00_3"}};
  row->InitItem(Outfits()->GetEquipment(10, 0), false, chosen, {});
  // Checked without a Step in between, so InitItem has to create the four cells at once.
  ASSERT_EQ(row->PartListParent->transform()->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EquipmentPartController* cell = Cell(row, i);
    const bool owned = i < 2;
    EXPECT_EQ(cell->GobjHaveBg->activeSelf(), owned) << i;
    EXPECT_EQ(cell->GobjBuff->activeSelf(), !owned) << "set e10 has a buff, " << i;
    EXPECT_EQ(cell->modelParent->transform()->localPosition().y, owned ? -17.0f : -2.0f);
    EXPECT_EQ(cell->GobjChooseKuang->activeSelf(), i == 0);
    EXPECT_EQ(cell->modelParent->name(), "e10_" + std::to_string(i));
  }
  EXPECT_EQ(row->PartListParent->transform()->GetChild(2)->localPosition(), (engine::Vector3{-58.0f, -88.0f, 0.0f}));
  EXPECT_EQ(EquipmentItem::CellPosition(3, true), (engine::Vector3{349.0f, -9.0f, 0.0f}));
  EXPECT_EQ(LabelText(row->gameObject(), "Title/Multiplier/NotGetAll/Label"), "+5");
  EXPECT_FALSE(row->GobjName_GetAll->activeSelf());
  // A second filling reuses the cells.
  row->InitItem(Outfits()->GetEquipment(10, 0), false, chosen, {});
  EXPECT_EQ(row->PartListParent->transform()->childCount(), 4);
}

TEST_F(RowTest, AFreshlyCompletedSetShowsBothNameGroupsWithItsBarAtZero) {
  // Owning slots 0 to 3 completes the set; the two fillings after it differ only in the flag that
  // marks the set as freshly completed.
  for (int slot = 0; slot < 4; ++slot) Outfits()->SetEquipmentPartToOwn("e11_" + std::to_string(slot), 0);
  EquipmentItem* row = Row(false);
  row->InitItem(Outfits()->GetEquipment(11, 0), true, {}, {});
  EXPECT_TRUE(row->GobjName_GetAll->activeSelf());
  EXPECT_TRUE(row->GobjName_NotGetAll->activeSelf());
  // No Step has run yet, so this is the bar's starting value. Without the flag, the same set goes
  // straight to a full bar and hides the group for incomplete sets.
  EXPECT_FLOAT_EQ(row->Slider_Name_GetAll_diban->value(), 0.0f);
  row->InitItem(Outfits()->GetEquipment(11, 0), false, {}, {});
  EXPECT_FALSE(row->GobjName_NotGetAll->activeSelf());
  EXPECT_FLOAT_EQ(row->Slider_Name_GetAll_diban->value(), 1.0f);
}

TEST_F(RowTest, ATrialEndingOnScreenTakesTheWornPartOff) {
  Outfits()->SetEquipmentPartToTry(true, "e12_1", 0);
  // The trial's end is stored as an absolute time in ticks, 60 s after the fixture's clock, so
  // moving that clock is enough to end it.
  Factory()->GetGameStatisticsService()->SetTryClothTime("e12_1", (now + engine::TimeSpan::FromSeconds(60)).ticks());
  Outfits()->SetDefaultEquipmentPart(1, "e12_1", 0);
  EquipmentItem* row = Row(true);
  row->InitItem(Outfits()->GetEquipment(12, 0), false, {{1, "e12_1"}}, {});
  EquipmentPartController* cell = Cell(row, 1);
  EXPECT_TRUE(cell->isRuning);
  EXPECT_TRUE(cell->GobjTryBiaoshi->activeSelf());
  EXPECT_TRUE(cell->GobjChooseKuang->activeSelf());
  EXPECT_TRUE(cell->GobjEquiped->activeSelf());
  // One second past the end. The next Step must notice it, drop the trial and the choice frame,
  // and put slot 1 back on "e00_1" without the row being filled again.
  now = now + engine::TimeSpan::FromSeconds(61);
  Step();
  EXPECT_FALSE(cell->isRuning);
  EXPECT_FALSE(cell->GobjChooseKuang->activeSelf());
  EXPECT_FALSE(Outfits()->GetEquipmentPartByCharacter("e12_1", 0)->isTry);
  EXPECT_EQ(Outfits()->GetDefaultEquipmentParts()[1]->equipmentPartId, "e00_1");
}

TEST_F(RowTest, ACellsClickHandsItsSlotPartAndChooseAction) {
  EquipmentItem* row = Row(true);
  std::vector<std::string> clicks;
  // The row passes a choose action to the handler, which decides whether to run it. Running it
  // here is what the frame check after the click relies on.
  row->InitItem(Outfits()->GetEquipment(11, 0), false, {}, [&clicks](int slot, const std::string& id, std::function<void()> choose) {
    clicks.push_back(std::to_string(slot) + " " + id);
    choose();
  });
  EquipmentPartController* cell = Cell(row, 3);
  cell->ClickEquipmentPart();
  EXPECT_EQ(clicks, (std::vector<std::string>{"3 e11_3"}));
  EXPECT_TRUE(cell->GobjChooseKuang->activeSelf());
  row->closenewAndBuff();
  EXPECT_FALSE(cell->GobjBuff->activeSelf());
  row->RecycleObj();
  // The model's parent must be empty right after recycling, with no Step to wait for a delayed
  // removal.
  EXPECT_EQ(cell->modelParent->transform()->childCount(), 0);
}

// ---- the try-on panel ----

class TryPanelTest : public EquipmentWidgetsTest {
 protected:
  // IniteTryInfo supplies the set and the close action before ShowTryInfo displays them. Each call
  // loads a new panel, so opening twice means two separate panels.
  EquipmentTryInfoControl* Open(int set) {
    engine::GameObject* made = UiPages::Load(EquipmentTryInfoControl::kTemplate, nullptr);
    auto* panel = made->GetComponent<EquipmentTryInfoControl>();
    panel->IniteTryInfo(Outfits()->GetEquipment(set, 0), [this] { ++closed; }, {}, false);
    panel->ShowTryInfo();
    return panel;
  }
  int closed = 0;
};

TEST_F(TryPanelTest, EachOpeningCountsOneTryOnAndFillsTheHairAndFourParts) {
  EquipmentTryInfoControl* panel = Open(10);
  Step();
  // One hair cell comes first, followed by the set's four parts. The hair cell of set 10 holds
  // "h00_0" and shows its empty marker.
  EXPECT_EQ(panel->GobjTryItemParent->transform()->childCount(), 5);
  EXPECT_EQ(LabelText(panel->gameObject(), "Info/Addtion"), "+5");
  auto* hairCell = panel->GobjTryItemParent->transform()->GetChild(0)->gameObject()->GetComponent<EquipementTryPartItem>();
  EXPECT_EQ(hairCell->EquipmentPartID, "h00_0");
  EXPECT_TRUE(hairCell->NoneItem->activeSelf());
  panel->CloseTryInfoControl();
  EXPECT_EQ(closed, 1);
  Step();
  Open(11);
  // The two openings, of sets 10 and 11, must each count once on the daily task, the task tree and
  // the battle pass; counting on refresh or on closing would exceed 2.
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::TryEquipment), 2);
  EXPECT_EQ(progress->Tree(MissionType::TryEquipment), 2);
  EXPECT_EQ(progress->Pass(MissionType::TryEquipment), 2);
}

TEST_F(TryPanelTest, TheProgressRowsShowTheirWaysValueAndMaxButNeverForLevel) {
  EquipmentTryInfoControl* panel = Open(11);
  engine::GameObject* rows = panel->GobjDangqianInfo->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(LabelText(rows, "Travel/Value"), "1/12");
  // The score and level are changed behind the open panel, so the rows show them only after
  // RefreshPlayergamedate.
  Factory()->GetGameStatisticsService()->RefreshTotalScore(400);
  Roles()->GetDefaultCharacter()->level = 50;
  panel->RefreshPlayergamedate();
  EXPECT_EQ(LabelText(rows, "Score/Value"), equipment_kit::Text("UnlockEquipeMax")) << "400 reaches the highest score part (400)";
  EXPECT_EQ(LabelText(rows, "Level/Value"), "50");
}

TEST_F(TryPanelTest, TheHowToObtainPopupOfEachWayAndItsMirroredForm) {
  Outfits()->SetEquipmentPartToTry(true, "e12_2", 0);
  using equipment_kit::Text;
  const std::string unlock = Text("UNLOCK");
  // Builds the text key from the way's name, so the expected strings follow the game's text table
  // instead of repeating its wording.
  auto tip = [](const char* way) { return Text(std::string("Equipement_UnlockTypeTips_") + way); };
  struct Case {
    const char* id;
    std::string text;
  };
  // Expected texts include the label's inline colour codes, so a changed colour or space fails
  // too. The ways with an amount read as tip, amount, unlock word, while the unknown way has only
  // its tip. An empty string means no popup for that part.
  const Case cases[] = {
      {"e12_2", Text("GOT")},  // tried, not owned
      {"e11_0", "[FFE300FF]" + tip("SCORE") + " [7E7E7EFF] |  [FFffffFF]100 [7E7E7EFF] -[FFFFFFFF]  " + unlock},
      {"e12_0", "[00F4FFFF]" + tip("LEVEL") + " [7E7E7EFF] |  [FFffffFF]2 [7E7E7EFF] -[FFFFFFFF]  " + unlock},
      {"e12_3", "[FFFFFFFF]" + tip("UNKNOW")},
      {"e10_0", ""},  // coins buy it: no popup
      {"h01_0", "[00F4FFFF] Lv. [FFE163FF]0   [808080FF]|  [FFFFFFFF]" + unlock},
      {"k000", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipementTryPartItem::HowToObtainText(c.id), c.text) << c.id;
  // The language changes only after the loop, since its cases expect left-to-right order. In
  // Arabic the same pieces come reversed: unlock word, 100, then the tip.
  Factory()->GetGameDataLocal()->SetPlayerLanguage("Arabic");
  EXPECT_EQ(EquipementTryPartItem::HowToObtainText("e11_0"),
            Text("UNLOCK") + " [7E7E7EFF] -[FFffffFF]  100 [7E7E7EFF] |  [FFE300FF]" + tip("SCORE"));
  EXPECT_EQ(EquipementTryPartItem::GetHairGetWaySpriteName(13), "Player_Icon_Gantanhao");
  EXPECT_EQ(EquipementTryPartItem::GetHairGetWaySpriteName(22), "");
  EXPECT_EQ(EquipementTryPartItem::GetEquipmentGetWaySpriteName(static_cast<int>(GetAway::SCORE)), "jiangbei");
}

}  // namespace
