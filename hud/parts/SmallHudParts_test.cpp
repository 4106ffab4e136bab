/*
 * Checks the small HUD parts twice, on objects built by hand and on the battle HUD loaded from its
 * template. Each test sets the objects up, steps a frame so that the components start, then moves
 * an object or posts a notification and reads the active flags back. Moves need another step
 * before the check, because the clip test runs in the component's update; notifications are
 * checked at once.
 */
#include "hud/parts/SmallHudParts.h"

#include <utility>

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "testing/EngineTest.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "engine/widgets/WidgetMessages.h"
#include "engine/scene/GameObject.h"

namespace {

class SmallHudPartsTest : public engine::WidgetTest {};

TEST_F(SmallHudPartsTest, AnEffectHalfAnItemAboveTheListTopIsHiddenAndGoneEffectsStopTheCheck) {
  auto* list = Add<engine::Panel>("List");
  list->SetClipping(engine::Clipping::Clip);
  list->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 200.0f});  // y from -100 to 100
  engine::GameObject* effect = Child("Effect", list->gameObject());
  auto* hide = list->gameObject()->AddComponent<HideTexiaoOutOfUIScoreView>();
  hide->mUiPanel = list;
  hide->gameObjNeedActive = effect;
  // The panel and the effect are assigned before this first step, because Start reads the panel's
  // corners once and does nothing without a panel.
  Step();
  ASSERT_TRUE(hide->isInitPostion);
  struct Case {
    float y;
    bool shown;
  };
  // The default item size lifts the upper test by 40, so 70 counts as 110 and is hidden, while 55
  // counts as 95 and is shown again after having been hidden. The lower test has no lift: -110 is
  // below -100.
  for (const Case c : {Case{0.0f, true}, Case{70.0f, false}, Case{55.0f, true}, Case{-110.0f, false}}) {
    effect->transform()->SetLocalPosition({0.0f, c.y, 0.0f});
    Step();
    EXPECT_EQ(effect->activeSelf(), c.shown) << c.y;
    // The component moves the effect up and back within its update; a lift left in place would add
    // up frame by frame.
    EXPECT_FLOAT_EQ(effect->transform()->localPosition().y, c.y);
  }
  // Destroyed at once, so the next update already finds the reference empty and clears its flag.
  engine::Object::DestroyImmediate(effect);
  Step();
  EXPECT_FALSE(hide->isInitPostion);
}

TEST_F(SmallHudPartsTest, ToolListPanelFollowsItsNotifications) {
  engine::GameObject* holder = Child("PushMap");
  engine::GameObject* panel = Child("Panel", holder);
  panel->SetActive(false);
  auto* control = holder->AddComponent<PushMapToolControll>();
  // The observers are added in Start, so a notification posted before this step would find no
  // receiver.
  Step();
  NotificationCenter::Post(control, NotificationConstant::SHOW_PUSH_MAP_TOOL_CONTROLL);
  EXPECT_TRUE(panel->activeSelf());
  NotificationCenter::Post(control, NotificationConstant::HIDE_PUSH_MAP_TOOL_CONTROLL);
  EXPECT_FALSE(panel->activeSelf());
}

// The battle HUD as its template lays it out: the tool list holder shows its list on the
// notification and asks for its team box, and a click on the list's close box posts the tools' hide.
class BattleHudToolListTest : public engine::EngineTest {};

TEST_F(BattleHudToolListTest, TheHudsToolListOpensOnItsNotificationAndItsCloseButtonHidesTheTools) {
  engine::GameObject* hud = UiPages::Load("UI/BattleHud", nullptr);
  ASSERT_NE(hud, nullptr);
  engine::GameObject* holder = engine::GameObject::Find("PushMapToolList");
  ASSERT_NE(holder, nullptr);
  engine::GameObject* list = holder->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(list->activeSelf());
  Step();
  int refreshes = 0;
  int hides = 0;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // Both lambdas count into locals by reference, so the observers are removed at the end of the
  // test, before those locals go out of scope.
  const auto refresh = centre->AddObserver(NotificationConstant::UI_PUSH_MAP_REFRESH_TEAMBOX, [&] { ++refreshes; });
  const auto hide = centre->AddObserver(NotificationConstant::UI_TOOL_HIDE, [&] { ++hides; });
  NotificationCenter::Post(nullptr, NotificationConstant::SHOW_PUSH_MAP_TOOL_CONTROLL);
  // No step lies between the post and this check, so the handler has to run inside Post.
  EXPECT_TRUE(list->activeSelf());
  EXPECT_EQ(refreshes, 1);
  engine::GameObject* close = engine::GameObject::Find("CloseToolList");
  ASSERT_NE(close, nullptr);
  close->SendMessage(engine::WidgetMessages::OnClick);  // what a touch on its box sends
  EXPECT_EQ(hides, 1);
  // An item's effect shows while the item is inside the list's clip area and hides once it has
  // scrolled out above it.
  engine::Transform* item = list->transform()->Find("List/Item");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->gameObject()->GetComponent<HideTexiaoOutOfUIScoreView>(), nullptr);
  engine::GameObject* glow = item->Find("Glow")->gameObject();
  // The last case brings the item back to 0 and so proves that hiding by scrolling is not final.
  for (const auto& [y, shown] : {std::pair{0.0f, true}, {300.0f, false}, {0.0f, true}}) {
    item->SetLocalPosition({0, y, 0});
    Step();
    EXPECT_EQ(glow->activeSelf(), shown) << y;
  }
  NotificationCenter::Post(nullptr, NotificationConstant::HIDE_PUSH_MAP_TOOL_CONTROLL);
  EXPECT_FALSE(list->activeSelf());
  centre->RemoveObserver(refresh);
  centre->RemoveObserver(hide);
}

}  // namespace
