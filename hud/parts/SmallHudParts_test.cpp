#include "hud/parts/SmallHudParts.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "testing/WidgetTest.h"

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
  Step();
  ASSERT_TRUE(hide->isInitPostion);
  struct Case {
    float y;
    bool shown;
  };
  for (const Case c : {Case{0.0f, true}, Case{70.0f, false}, Case{55.0f, true}, Case{-110.0f, false}}) {
    effect->transform()->SetLocalPosition({0.0f, c.y, 0.0f});
    Step();
    EXPECT_EQ(effect->activeSelf(), c.shown) << c.y;
    EXPECT_FLOAT_EQ(effect->transform()->localPosition().y, c.y);
  }
  engine::Object::DestroyImmediate(effect);
  Step();
  EXPECT_FALSE(hide->isInitPostion);
}

TEST_F(SmallHudPartsTest, ToolListPanelFollowsItsNotifications) {
  engine::GameObject* holder = Child("PushMap");
  engine::GameObject* panel = Child("Panel", holder);
  panel->SetActive(false);
  auto* control = holder->AddComponent<PushMapToolControll>();
  Step();
  NotificationCenter::Post(control, NotificationConstant::SHOW_PUSH_MAP_TOOL_CONTROLL);
  EXPECT_TRUE(panel->activeSelf());
  NotificationCenter::Post(control, NotificationConstant::HIDE_PUSH_MAP_TOOL_CONTROLL);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
