/*
 * Keeps small HUD objects shown or hidden, one by a check in every frame and the others on
 * messages. The frame check compares an object's height with two panel corners taken at start, and
 * ends once the object is gone. The tool list parts keep no state of their own: they switch child
 * 0 or post a notification.
 */
#include "hud/parts/SmallHudParts.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetMessages.h"

// ---- HideTexiaoOutOfUIScoreView ----

void HideTexiaoOutOfUIScoreView::DescribeFields(engine::Fields<HideTexiaoOutOfUIScoreView>& fields) {
  fields.Add("mUiPanel", &HideTexiaoOutOfUIScoreView::mUiPanel)
      .Add("gameObjNeedActive", &HideTexiaoOutOfUIScoreView::gameObjNeedActive)
      .Add("itemSize", &HideTexiaoOutOfUIScoreView::itemSize);
}

void HideTexiaoOutOfUIScoreView::Start() {
  if (!mUiPanel) return;
  const auto corners = mUiPanel->worldCorners();
  buttom = corners[0];
  upPostion = corners[2];
  isInitPostion = true;
}

void HideTexiaoOutOfUIScoreView::Update() {
  if (!isInitPostion) return;
  // Start is what sets the flag, so clearing it ends the check for good.
  if (!gameObjNeedActive) {
    isInitPostion = false;
    return;
  }
  // The effect's top is judged half an item above its own position; the object ends the frame
  // where it started.
  engine::Transform* effect = gameObjNeedActive->transform();
  // An itemSize of 100 gives a lift of 40: with the top edge at 100, an object at 70 is tested at
  // 110 and hidden, while one at 55 is tested at 95 and stays.
  const float lift = itemSize * 0.5f - 10.0f;
  // Shown first in each frame so that an object back inside the area reappears; the two tests
  // below can only hide it.
  gameObjNeedActive->SetActive(true);
  engine::Vector3 local = effect->localPosition();
  local.y += lift;
  effect->SetLocalPosition(local);
  if (effect->position().y > upPostion.y) gameObjNeedActive->SetActive(false);
  local.y -= lift;
  effect->SetLocalPosition(local);
  // The lift is already undone here, so the bottom edge is compared with the object's own
  // position.
  if (effect->position().y < buttom.y) gameObjNeedActive->SetActive(false);
}

// ---- PushMapToolControll, CloseToolList ----

void PushMapToolControll::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(PushMapToolControll, ShowPushMapToolControll));
  table.Add(ZORV_MESSAGE(PushMapToolControll, HidePushMapToolControll));
}

void PushMapToolControll::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, NotificationConstant::SHOW_PUSH_MAP_TOOL_CONTROLL);
  centre->AddObserver(this, NotificationConstant::HIDE_PUSH_MAP_TOOL_CONTROLL);
}

void PushMapToolControll::ShowPushMapToolControll() {
  // Without a child there is nothing to show, but the team box refresh is still posted.
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
  NotificationCenter::Post(this, NotificationConstant::UI_PUSH_MAP_REFRESH_TEAMBOX);
}

void PushMapToolControll::HidePushMapToolControll() {
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

void CloseToolList::Messages(engine::MessageTable& table) { table.Add<&CloseToolList::OnClick>(engine::WidgetMessages::OnClick); }

void CloseToolList::OnClick() { NotificationCenter::Post(this, NotificationConstant::UI_TOOL_HIDE); }
