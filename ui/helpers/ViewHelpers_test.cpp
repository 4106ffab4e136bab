/*
 * Checks the page helpers on live objects by stepping frames and reading back transforms, colours
 * and enabled flags. Objects whose behaviour begins on activation are built inactive, configured,
 * then switched on. Where a component does its setup in Start, a Step comes before the check.
 * Expected numbers follow from the helpers' own arithmetic, including its integer rounding.
 */
#include "ui/helpers/ViewHelpers.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/Camera.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "testing/WidgetTest.h"

namespace {

class ViewHelpersTest : public engine::WidgetTest {};

TEST_F(ViewHelpersTest, AutoPopUsesTheDefaultScalesInOrder) {
  engine::GameObject* icon = Child("Icon");
  // Inactive while Auto is set, because OnEnable reads Auto once, at activation.
  icon->SetActive(false);
  auto* pop = icon->AddComponent<MyTweenScale>();
  pop->Auto = true;
  icon->SetActive(true);
  EXPECT_EQ(pop->myScale.size(), 4u);
  Step(1, 0.005f);                                        // first step: jumps to 0.8
  EXPECT_NEAR(icon->transform()->localScale().x, 0.8f, 1e-3f);
  Step(1, 0.005f + 0.03f);                                // 0.04 s: halfway from 0.8 to 1.1
  EXPECT_NEAR(icon->transform()->localScale().x, 0.95f, 1e-2f);
  // Another 0.2 s takes the pop well past its 0.11 s, so it rests on the last scale.
  Step(10, 0.02f);
  EXPECT_NEAR(icon->transform()->localScale().x, 1.0f, 1e-4f);
  // Deactivated mid-pop: the pop stops where it is.
  icon->SetActive(false);
  icon->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  Step(5);
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 2.0f);
}

TEST_F(ViewHelpersTest, LabelFixMovesTheRowLeftByHalfTheGrowth) {
  struct Case {
    int grown, grown2;
    bool two;
    float expectedX;
  };
  // 121 expects the same -10 as 120 because 21 / 2 drops the remainder; 120 and 87 give 27 / 2 =
  // 13. The last case has no growth, so the row stays at 0.
  const Case cases[] = {{120, 0, false, -10.0f}, {121, 0, false, -10.0f}, {120, 87, true, -13.0f}, {100, 80, true, 0.0f}};
  for (const Case& c : cases) {
    engine::GameObject* row = Child("Row");
    // The x of 50 is there to be discarded: the fix starts its row from x 0, so the results are
    // -10 and not 40, while y must survive.
    row->transform()->SetLocalPosition({50.0f, 7.0f, 0.0f});
    auto* first = Add<engine::Label>("A", row);
    first->SetWidth(100);
    engine::Label* second = nullptr;
    if (c.two) {
      second = Add<engine::Label>("B", row);
      second->SetWidth(80);
    }
    auto* fix = row->AddComponent<Mylablefix>();
    fix->NeedFix = first;
    fix->NeedFix2 = second;
    fix->Width = 100;
    // Without a second label the measured second width stays 0, so its base must be 0 too for the
    // widths to count as unchanged.
    fix->Width2 = c.two ? 80 : 0;
    Step();
    first->SetWidth(c.grown);
    if (second != nullptr) second->SetWidth(c.grown2);
    Step();
    EXPECT_FLOAT_EQ(row->transform()->localPosition().x, c.expectedX) << c.grown << " " << c.grown2;
    EXPECT_FLOAT_EQ(row->transform()->localPosition().y, 7.0f);
    // Removed at once, so the next case does not run beside this row.
    engine::Object::DestroyImmediate(row);
  }
}

TEST_F(ViewHelpersTest, AlignmentCentresTheChildrensExtent) {
  engine::GameObject* row = Child("Row");
  auto* centre = row->AddComponent<MyAlignmentCenter>();
  // Asked before any child exists, which covers the empty row.
  EXPECT_FLOAT_EQ(centre->GetThisChildrenSumlength(), 0.0f);
  auto* icon = Add<engine::AtlasSprite>("Icon", row);   // -30 .. 30
  icon->SetDimensions(60, 20);
  auto* text = Add<engine::Label>("Text", row);         // 0 .. 90
  text->SetPivot(engine::Pivot::Left);
  text->SetWidth(90);
  // If it were counted, its extent of -500 to 500 would put the middle at 0 and the row would not
  // move.
  Add<engine::Widget>("Plain", row)->SetWidth(1000);    // neither sprite nor label: not counted
  Step();
  // The sprite and label together span -30 to 90, whose middle is 30, so the row moves by -30.
  EXPECT_FLOAT_EQ(row->transform()->localPosition().x, -30.0f);
  EXPECT_FLOAT_EQ(centre->sumlength, -30.0f);
}

TEST_F(ViewHelpersTest, ColourFadeRunsFromStartToTweenColourOnActivation) {
  engine::GameObject* glow = Child("Glow");
  // Kept inactive until the widget and the duration are in place, since activation starts the fade
  // with the values it finds.
  glow->SetActive(false);
  auto* texture = glow->AddComponent<engine::TextureWidget>();
  auto* fade = glow->AddComponent<UiAnimationContral>();
  fade->HottweenTime = 1.0f;
  glow->SetActive(true);
  EXPECT_FLOAT_EQ(texture->color().r, 0.0f);
  // Thirty steps are 0.5 s, half of the fade: red is near 127.5 of 255. Alpha is 255 at both ends,
  // so it stays at 1 throughout.
  Step(30);
  EXPECT_NEAR(texture->color().r, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(texture->color().a, 1.0f);
  // Seventy steps in all pass the 1 s duration, so the end colour has been reached.
  Step(40);
  EXPECT_FLOAT_EQ(texture->color().g, 1.0f);
  // A fade still running when its object goes ends with it (it wrote through a freed component).
  fade->StartTweenColor();
  engine::Object::DestroyImmediate(glow);
  // Nothing is asserted here; the test passes if stepping on after the destruction does no harm.
  Step(30);
}

TEST_F(ViewHelpersTest, ParentClosersAndTheLevelOneCamera) {
  engine::GameObject* window = Child("Window");
  auto* closer = Add<ParentActiveFalse>("Close", window);
  closer->Close();
  EXPECT_FALSE(window->activeSelf());

  engine::GameObject* root = Child("Root");
  auto* camera = root->AddComponent<engine::Camera>();
  auto* switcher = root->AddComponent<ZorvRootController>();
  switcher->Camera_Lv1 = camera;
  // The switcher subscribes in Start, so a frame must pass before the notifications are posted.
  Step();
  NotificationCenter::Post(switcher, ZorVNotificationConstant::HIDE_UIROOT_1);
  EXPECT_FALSE(camera->enabled());
  NotificationCenter::Post(switcher, ZorVNotificationConstant::SHOW_UIROOT_1);
  EXPECT_TRUE(camera->enabled());
}

TEST_F(ViewHelpersTest, SharedRootAndNamedObject) {
  // Comes before a root is made, and relies on roots from earlier tests having cleared the static
  // pointer when destroyed.
  EXPECT_EQ(QuickGet3DUiRoot::sharedRoot(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "null ui root"));
  auto* root = Add<QuickGet3DUiRoot>("UIRoot3D");
  // No Step is needed, because the root registers in Awake; the named object below registers in
  // Start and does need one.
  EXPECT_EQ(QuickGet3DUiRoot::sharedRoot(), root);

  auto* named = Add<GetThisGameObjct>("Target");
  Step();
  EXPECT_EQ(GetThisGameObjct::sharedScript(), named);
  EXPECT_EQ(named->GetThis("Target"), named->gameObject());
  EXPECT_EQ(named->GetThis("Other"), nullptr);
}

}  // namespace
