/*
 * Opens and closes the player page in answer to notifications. Start subscribes the component, the
 * two notification handlers pass straight on to the create and destroy methods, and the page that
 * is open is remembered in container.
 */
#include "outfits/ZorvPlayerUiController.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"

void ZorvPlayerUiController::DescribeFields(engine::Fields<ZorvPlayerUiController>& /*fields*/) {}

// Makes the handlers callable by name; a handler renamed or added has to be matched here.
void ZorvPlayerUiController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvPlayerUiController, ZorvPlayerShow));
  table.Add(ZORV_MESSAGE(ZorvPlayerUiController, ZorvPlayerHide));
  table.Add(ZORV_MESSAGE(ZorvPlayerUiController, PlayerToHome));
}

void ZorvPlayerUiController::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_PLAYER_UI_SHOW);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_PLAYER_UI_HIDE);
}

void ZorvPlayerUiController::ZorvPlayerShow(Notification* /*notification*/) { CreatePlayerUIContianer(); }
void ZorvPlayerUiController::ZorvPlayerHide(Notification* /*notification*/) { DestroyPlayerUIContianer(); }

void ZorvPlayerUiController::CreatePlayerUIContianer() {
  auto page = engine::Resources::LoadTemplate("UI/PlayerUIContianer");
  // Without the template nothing is made and container keeps its value.
  if (!page) {
    engine::Log::Warning("no page template UI/PlayerUIContianer; the player page stays closed", this);
    return;
  }
  engine::GameObject* made = page->Instantiate(transform());
  made->transform()->SetLocalPosition(engine::Vector3::zero());
  made->transform()->SetLocalScale(engine::Vector3::one());
  made->transform()->SetLocalRotation(engine::Quaternion::identity());
  container = made;
}

void ZorvPlayerUiController::DestroyPlayerUIContianer() {
  // Hiding with no page open does nothing, and the reset keeps a second hide from destroying the
  // same object again.
  if (container) engine::Object::Destroy(container.Get());
  container.Reset();
}

// The player page is closed before the home page is announced, so observers of the post find
// container empty already.
void ZorvPlayerUiController::PlayerToHome() {
  DestroyPlayerUIContianer();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
}
