/*
 * Drives the weapon page's expanded list and its pressure preview with injected touches and frame
 * steps, then checks positions, scales, touch boxes, sounds and button freezing. Each test starts
 * from OpenExpanded, which leaves the small model at rest; Press and Lift then feed pressure frame
 * by frame, and ExpectRest and ExpectFull describe the two poses the model can settle in while the
 * list is open. Input settings and the selected object are static state shared between tests, so
 * the fixture's destructor puts them back. Sound counts start from zero once the page is open,
 * because OpenExpanded clears the recorded events last.
 */
#include "weapons/page/WeaponPageFixture.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Widget.h"
#include "outfits/equipment/threeDtouch.h"

using namespace weapon_page_test;

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(engine::Vector3 got, engine::Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
  EXPECT_NEAR(got.z, want.z, kEps) << what;
}

// Holds the steps and the pose checks shared by the tests below. The helpers depend on
// OpenExpanded having run, since it sets model_, which Down selects again after its first frame.
class WeaponIntegrityTest : public WeaponPageTest {
 protected:
  // These settings live outside the fixture, so without the reset a test that turned pressure
  // sensing on would change the input seen by the next one.
  ~WeaponIntegrityTest() override {
    engine::Input::SetTouchPressureSupported(false);
    engine::Input::SetMaximumPossiblePressure(1.0f);
    engine::TouchRouter::SetSelectedObject(nullptr);
  }
  // OpenExpanded: the page shown, its opening sequence over, then the expanded list opened and
  // settled, on a screen that senses pressure (or not).
  WeaponUiController* OpenExpanded(bool pressure) {
    engine::Input::SetTouchPressureSupported(pressure);
    // A weapon set that is already in place is kept; otherwise twelve weapons are used, which fill
    // three rows of four.
    if (!creators) UseWeapons(Weapons(12));
    WeaponUiController* page = MakePage();
    page->ShowWeaponManager();
    Step(60 * 5);
    page->OpenIntegrityPage();
    Step(20);
    model_ = page->weaponModelPoint.Get();
    engine::TouchRouter::SetSelectedObject(model_);
    // Cleared after the opening, so Informs counts just the sounds that the test's own presses
    // cause.
    played.Clear();
    return page;
  }
  // One event per frame: the step makes the page see this event before the next one is injected.
  void Touch(const engine::InputEvent& event) {
    engine::Input::Inject(event);
    Step();
  }
  // Down: a touch on the model. Without a camera the touch hits nothing, so the model is made the
  // selected object again after its first frame, which the pressure component does not count.
  void Down(float pressure) {
    Touch(engine::InputEvent::TouchDown(0, {320, 568}, pressure));
    engine::TouchRouter::SetSelectedObject(model_);
  }
  // Press: a press of `pressure` (of 1) counted for `frames` frames.
  void Press(float pressure, int frames) {
    // The touch-down frame comes on top of the counted ones, so Press(p, 8) runs nine frames.
    Down(pressure);
    for (int f = 0; f < frames; ++f) Touch(engine::InputEvent::TouchMove(0, {320, 568}, pressure));
  }
  // Lift: the touch ends; the frames after it, past any step the lift itself started, have none.
  void Lift(float pressure) {
    Touch(engine::InputEvent::TouchUp(0, {320, 568}, pressure));
    Step(10);
  }
  static engine::Transform* Model(WeaponUiController* page) { return page->weaponModelPoint->transform(); }
  static engine::BoxCollider* Box(WeaponUiController* page) { return page->weaponModelPoint->GetComponent<engine::BoxCollider>(); }
  static engine::GameObject* Overlay(WeaponUiController* page) { return page->weapon3dtouch->hidepanel.Get(); }
  static float OverlayAlpha(WeaponUiController* page) { return Overlay(page)->GetComponent<engine::Widget>()->alpha(); }
  // At rest the overlay must be both inactive and fully transparent; checking one alone would let
  // a half-finished fade pass.
  void ExpectRest(WeaponUiController* page) {
    ExpectNear(Model(page)->localPosition(), page->layout.openingStartWeapon3dTouchToPosition, "the model at rest");
    EXPECT_NEAR(Model(page)->localScale().x, page->layout.startscal, kEps);
    EXPECT_FALSE(Overlay(page)->activeSelf());
    EXPECT_FLOAT_EQ(OverlayAlpha(page), 0.0f);
  }
  // In the full preview the pressure component is off, so pressing on changes nothing until
  // Close3dtouch, while the buttons are free because their panel is now on screen.
  void ExpectFull(WeaponUiController* page) {
    ExpectNear(Model(page)->localPosition(), page->layout.Weapon3dTouchToPosition, "the model at full preview");
    EXPECT_NEAR(Model(page)->localScale().x, page->layout.maxscal, kEps);
    EXPECT_TRUE(Overlay(page)->activeSelf());
    EXPECT_NEAR(OverlayAlpha(page), 240.0f / 255.0f, kEps);
    ExpectNear(page->weaponButton()->transform()->localPosition(), page->layout.WeaponButtonMaxscalPos, "the button panel");
    EXPECT_TRUE(page->weaponButton()->activeSelf()) << "the full preview shows its button panel";
    ExpectNear(Box(page)->center(), page->weaponModelPoinBoxCenter, "the normal touch box");
    EXPECT_FALSE(page->weapon3dtouch->enabled());
    EXPECT_FALSE(MyButton::isFreeze());
  }
  std::size_t Informs() const { return played.Count(engine::AudioEventKind::Play, "SFX_Window_Inform"); }

  // Installed while the fixture is constructed, before the test body creates a page, so sounds
  // from the page's first frame on reach this backend.
  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  engine::GameObject* model_ = nullptr;
};

// The expanded list shows its rows' four cells whole: inside the list's clip and on the narrowest
// screen's width (640 interface units).
TEST_F(WeaponIntegrityTest, TheExpandedListShowsFourWholeCellsARowOnTheScreen) {
  WeaponUiController* page = OpenExpanded(false);
  const auto* clip = page->scrollViewOpen->GetComponent<engine::Panel>();
  ASSERT_NE(clip, nullptr);
  // Corners 0 and 2 lie diagonally opposite, so their x values are the clip's left and right edges
  // once both are brought into the page's own space.
  const std::array<engine::Vector3, 4> region = clip->worldCorners();
  const engine::Transform* screen = page->weaponManager->transform();
  const float clipLeft = screen->InverseTransformPoint(region[0]).x, clipRight = screen->InverseTransformPoint(region[2]).x;
  const engine::Transform* row = page->gridOpen->transform()->GetChild(0);
  int whole = 0;
  for (const engine::Transform* cell : row->children()) {
    if (!cell->gameObject()->activeSelf()) continue;
    // Starting from values far outside the screen lets the first corner replace both limits.
    float left = 1e9f, right = -1e9f;
    for (const engine::Vector3& corner : cell->gameObject()->GetComponent<engine::Widget>()->worldCorners()) {
      const float x = screen->InverseTransformPoint(corner).x;
      left = std::min(left, x), right = std::max(right, x);
    }
    // The tighter of the two limits counts. With the origin in the middle, 640 units reach from
    // -320 to 320, so a clip wider than the screen does not loosen the check.
    EXPECT_GE(left, std::max(clipLeft, -320.0f)) << cell->gameObject()->name();
    EXPECT_LE(right, std::min(clipRight, 320.0f)) << cell->gameObject()->name();
    ++whole;
  }
  EXPECT_EQ(whole, 4);
}

TEST_F(WeaponIntegrityTest, OpeningAndClosingTheExpandedListMoveEverythingAndFreeTheButtons) {
  WeaponUiController* page = OpenExpanded(true);
  EXPECT_TRUE(page->IsIn3DTouch);
  EXPECT_TRUE(page->scrollViewOpen->activeSelf());
  EXPECT_FALSE(page->scrollViewClose->activeSelf());
  EXPECT_NEAR(page->scrollViewOpen->transform()->localPosition().x, -147.001f, kEps);
  EXPECT_TRUE(page->closeButton->activeSelf());
  EXPECT_FALSE(page->openButton->activeSelf());
  EXPECT_FALSE(MyButton::isFreeze());
  ExpectRest(page);
  EXPECT_NEAR(page->weaponButton()->transform()->localPosition().x, -600.0f, kEps);
  // Being off screen is not enough: the panel has to be inactive too, or its buttons would still
  // be live.
  EXPECT_FALSE(page->weaponButton()->activeSelf()) << "the panel set aside past the screen's edge keeps its buttons live";
  ExpectNear(Box(page)->center(), page->openweaponModelPoinBoxCenter, "the small model's touch box");
  ExpectNear(Box(page)->size(), page->openweaponModelPoinBoxSize, "the small model's touch box");
  EXPECT_TRUE(page->weapon3dtouch->enabled());
  // The rows of the expanded grid stand 177 apart.
  engine::Transform* rows = page->gridOpen->transform();
  ASSERT_GE(rows->childCount(), 2);
  // The first row stands at 0 and rows go downward, so the second is at -177, the same spacing
  // WeaponListWrapContent sets as its itemSize.
  EXPECT_FLOAT_EQ(rows->GetChild(1)->localPosition().y, -177.0f);

  page->CloseWeaponIntegrityPage();
  // Checked before any frame runs, so the freeze has to be set inside the close call itself and
  // not by a later step of the slide.
  EXPECT_TRUE(MyButton::isFreeze()) << "frozen while the list slides back";
  Step(20);
  EXPECT_FALSE(page->IsIn3DTouch);
  EXPECT_TRUE(page->scrollViewClose->activeSelf());
  EXPECT_FALSE(page->scrollViewOpen->activeSelf());
  EXPECT_TRUE(page->openButton->activeSelf());
  EXPECT_FALSE(page->closeButton->activeSelf());
  ExpectNear(Model(page)->localPosition(), page->CurweaponModelPointPOS, "the page's model position");
  ExpectNear(page->weaponButton()->transform()->localPosition(), page->CurweaponButtonPOS, "the button panel");
  EXPECT_TRUE(page->weaponButton()->activeSelf());
  ExpectNear(Box(page)->size(), page->weaponModelPoinBoxSize, "the normal touch box");
  EXPECT_FALSE(page->weapon3dtouch->enabled());
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(WeaponIntegrityTest, APartialPressGrowsTheModelByItsStrengthAndLettingGoDropsItBack) {
  WeaponUiController* page = OpenExpanded(true);
  // Half the sensed range above the light-tap threshold of 0.18.
  Press(0.18f + 0.41f, 8);
  // The sensed range above the threshold is 1 - 0.18 = 0.82, and 0.41 is half of it. The overlay
  // follows the same share: half of its full 240/255 is 120/255.
  ExpectNear(page->Weapon3dTouchCurrectPosition, {-135.0f, 25.0f, -1300.0f}, "the half-range target");
  EXPECT_NEAR(page->CurrectScal, 0.65f, kEps);
  EXPECT_NEAR(page->CurrectALF, 120.0f / 255.0f, kEps);
  ExpectNear(Model(page)->localPosition(), {-135.0f, 25.0f, -1300.0f}, "the model after its step");
  EXPECT_NEAR(Model(page)->localScale().x, 0.65f, kEps);
  EXPECT_NEAR(OverlayAlpha(page), 120.0f / 255.0f, kEps);
  EXPECT_TRUE(page->weapon3dtouchzhuangtai);
  // The inform sound belongs to the full preview, so a partial press stays silent.
  EXPECT_EQ(Informs(), 0u);
  Lift(0.59f);
  ExpectRest(page);
  // At rest, no press changes nothing more.
  Step(5);
  ExpectRest(page);
}

TEST_F(WeaponIntegrityTest, AFullPressPulsesTheModelOnceIntoTheFullPreview) {
  WeaponUiController* page = OpenExpanded(true);
  // A single counted frame at full pressure is enough to freeze the buttons and switch the
  // pressure component off.
  Press(1.0f, 1);
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_FALSE(page->weapon3dtouch->enabled());
  // The end pose does not show whether a pulse took place, so the largest scale is gathered frame
  // by frame.
  float biggest = 0.0f;
  for (int f = 0; f < 30; ++f) {
    Touch(engine::InputEvent::TouchMove(0, {320, 568}, 1.0f));
    biggest = std::max(biggest, Model(page)->localScale().x);
  }
  // Frames sample the pulse at intervals and may miss its peak, hence a lower bound of 1.15
  // instead of an exact 1.25.
  EXPECT_GT(biggest, 1.15f) << "the pulse towards 1.25";
  EXPECT_LE(biggest, 1.25f + kEps);
  // The touch stayed at full pressure for thirty more frames, and still the preview was entered
  // just once.
  EXPECT_EQ(Informs(), 1u);
  ExpectFull(page);
  // Unlike a partial press, the full preview outlives the touch and waits for its close control.
  Lift(1.0f);
  ExpectFull(page);

  // Its close control ends the full preview and arms the press again.
  page->Close3dtouch();
  ExpectRest(page);
  EXPECT_FALSE(page->weapon3dtouchzhuangtai);
  // Only x goes to -600; y and z stay those of the panel's normal place.
  ExpectNear(page->weaponButton()->transform()->localPosition(), {-600.0f, page->CurweaponButtonPOS.y, page->CurweaponButtonPOS.z},
             "the button panel aside");
  EXPECT_FALSE(page->weaponButton()->activeSelf());
  ExpectNear(Box(page)->center(), page->openweaponModelPoinBoxCenter, "the small model's touch box");
  EXPECT_TRUE(page->weapon3dtouch->enabled());
}

TEST_F(WeaponIntegrityTest, ALightTapShowsTheFullPreviewOnlyWithinItsFrames) {
  // Both sides of the limit are tried. Press counts frames - 1 moves and the lift adds the last
  // one, so the first pass lands exactly on kLightTapFrames and the second one frame over it. The
  // pressure of 0.1 lies below the 0.18 threshold, so no partial growth mixes in.
  for (const int frames : {threeDtouch::kLightTapFrames, threeDtouch::kLightTapFrames + 1}) {
    WeaponUiController* page = OpenExpanded(true);
    Press(0.1f, frames - 1);
    Lift(0.1f);  // the last counted frame
    if (frames <= threeDtouch::kLightTapFrames) {
      ExpectFull(page);
      EXPECT_EQ(Informs(), 1u);
    } else {
      ExpectRest(page);
      EXPECT_EQ(Informs(), 0u);
    }
    // The page is destroyed and a frame run before the next pass builds its own, so the two passes
    // do not share a page.
    engine::Object::Destroy(page->gameObject());
    Step();
  }
}

TEST_F(WeaponIntegrityTest, WithoutPressureSensingAClickOnTheModelShowsTheFullPreview) {
  WeaponUiController* page = OpenExpanded(false);
  auto* listener = engine::EventListener::Get(page->weaponModelPoint.Get());
  ASSERT_TRUE(listener->onClick);
  // The handler is called directly, without touch routing or a frame step, so the full pose must
  // be reached within the call itself.
  listener->onClick(page->weaponModelPoint.Get());
  ExpectFull(page);
  EXPECT_FALSE(listener->onClick) << "one click only until the preview ends";
  page->Close3dtouch();
  EXPECT_TRUE(listener->onClick) << "armed again";
}

TEST_F(WeaponIntegrityTest, ClosingTheListDuringAPreviewEnablesNothingUntilItOpensAgain) {
  // Covers a step towards the full preview and one towards a partial pose, each cut off after one
  // counted frame.
  for (const float pressure : {1.0f, 0.5f}) {
    WeaponUiController* page = OpenExpanded(true);
    Press(pressure, 1);  // the close comes while the step runs
    page->CloseWeaponIntegrityPage();
    // Thirty frames give an interrupted step time to run out, so a late completion that armed the
    // component again or brought the overlay back would show here.
    Step(30);
    ExpectNear(Model(page)->localPosition(), page->CurweaponModelPointPOS, "the page's model position");
    ExpectNear(Box(page)->center(), page->weaponModelPoinBoxCenter, "the normal touch box");
    EXPECT_FALSE(page->weapon3dtouch->enabled());
    EXPECT_FALSE(MyButton::isFreeze());
    EXPECT_FLOAT_EQ(OverlayAlpha(page), 0.0f);
    engine::Object::Destroy(page->gameObject());
    Step();
  }
}

}  // namespace
