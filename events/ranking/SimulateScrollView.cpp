/*
 * Plays a one-time guide step as a small state machine in Update: wait for a gesture, move the
 * list a slice per frame, then hand over through ToNextMission. isTween marks the scroll as
 * running, and isOver ends the component's work for good. The timer runs even if no list was
 * found, so the guide cannot get stuck here.
 */
#include "events/ranking/SimulateScrollView.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScrollView.h"

void SimulateScrollView::DescribeFields(engine::Fields<SimulateScrollView>& fields) {
  fields.Add("tweenTime", &SimulateScrollView::tweenTime).Add("scrollView", &SimulateScrollView::scrollView);
}

void SimulateScrollView::Awake() {
  if (engine::GameObject* page = engine::GameObject::Find("EventDetailPage_ok_really")) eventDetail = page;
}

void SimulateScrollView::Update() {
  if (isOver) return;
  // Tried again on later frames until the page has its list; a scrollView set beforehand skips the
  // search.
  if (!scrollView && eventDetail) {
    engine::Transform* page = eventDetail->transform();
    engine::Transform* list = page->childCount() > 0 && page->GetChild(0)->childCount() > 0 ? page->GetChild(0)->GetChild(0) : nullptr;
    if (list != nullptr) scrollView = list->gameObject()->GetComponent<engine::ScrollView>();
  }
  if (engine::Input::touchCount() > 0) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) fingerStartPos = touch.position;
    if (touch.phase == engine::TouchPhase::Ended && touch.position.y - fingerStartPos.y >= kRise) {
      isTween = true;
      if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    }
  }
  if (engine::Input::GetMouseButtonDown(0)) isTween = true;
  if (!isTween) return;
  const float dt = engine::Time::deltaTime();
  duration += dt;
  // At 0.01 s a frame the list moves 426 * 0.01 / 1.3, about 3.3 units. The frame that reaches
  // targetTime moves nothing, so the total ends slightly under kDistance.
  if (duration < targetTime) {
    if (scrollView) scrollView->MoveRelative({0, dt * kDistance / targetTime, 0});
    return;
  }
  isTween = false;
  isOver = true;
  duration = 0.0f;
  ToNextMission();
}

void SimulateScrollView::ToNextMission() {
  if (ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->GetGuideIndex() != -1) {
    NotificationCenter::Post(this, NotificationConstant::UI_START_MOVE_FINGER);
  }
  if (engine::Transform* parent = transform()->parent()) {
    for (int i = 0; i < 2 && i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(true);
  }
  // Hidden last, so this object ends up hidden even if it is one of the two children just shown.
  gameObject()->SetActive(false);
}
