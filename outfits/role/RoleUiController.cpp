/*
 * Builds and tears down the role page under this object's transform in answer to posted
 * notifications, messages and direct calls from the page. No pointer to the page is kept: the
 * child list is the record of what is up, and page() searches it. Showing clears the old child
 * first, so showing twice leaves one page. Going back to the home screen posts the home
 * notifications and then runs the same hide as the notification does.
 */
#include "outfits/role/RoleUiController.h"

#include <string>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiManager.h"
#include "ui/UiPages.h"

void RoleUiController::DescribeFields(engine::Fields<RoleUiController>& fields) { fields.Add("ARui", &RoleUiController::ARui); }

void RoleUiController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(RoleUiController, ZorvRoleUIShow));
  table.Add(ZORV_MESSAGE(RoleUiController, ZorvRoleUIHide));
  table.Add(ZORV_MESSAGE(RoleUiController, ZorvRoleUIToHome));
  table.Add(ZORV_MESSAGE(RoleUiController, ZorvARUIShow));
  table.Add(ZORV_MESSAGE(RoleUiController, ZorvRolePhotoUIShow));
  table.Add(ZORV_MESSAGE(RoleUiController, StatisticsUpload));
}

void RoleUiController::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_ROLE_UI_HIDE);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
}

void RoleUiController::ZorvRoleUIShow(Notification* /*notification*/) {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HIDE_PLAYER_MODEL);
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) {
    // The upper bound is exclusive: the draw gives 1 to 7, and a 3 plays "c000_VO_Appearance3".
    const int line = engine::Random::Range(RandomStreams::kHome, 1, 8);
    audio->PlaytAudio(std::string(kVoicePrefix) + std::to_string(line), 0.7f);
  }
  DestroyPage();
  engine::GameObject* made = UiPages::Load(kPageTemplate, transform());
  if (made == nullptr) return;  // logged by the loader; the home screen stays hidden as asked
  if (auto* manager = made->GetComponent<RoleUiManager>()) {
    // Filled during the show itself, so the page has its data before the footer notification goes
    // out.
    manager->InitPageData();
  } else {
    engine::Log::Error("UI/RolePageFinal has no RoleUiManager at its root; the role page stays empty", this);
  }
  RolePageNeighbours::Shared().SelectFooterButton(kFooterButton);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_SHOW);
}

// Leaves the home screen hidden; only ZorvRoleUIToHome posts for it to come back.
void RoleUiController::ZorvRoleUIHide(Notification* /*notification*/) {
  DestroyPage();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_FOOTER_PAGE_HIDE);
}

void RoleUiController::ZorvRoleUIToHome() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  ZorvRoleUIHide();
}

void RoleUiController::ZorvARUIShow() { RolePageNeighbours::Shared().ShowArPage(ARui.Get()); }
void RoleUiController::ZorvRolePhotoUIShow() { RolePageNeighbours::Shared().ShowAlbum(ARui.Get()); }

RoleUiManager* RoleUiController::page() const {
  // A child without a RoleUiManager is passed over, so a page that loaded without one also gives
  // null.
  for (int i = 0; i < transform()->childCount(); ++i) {
    if (auto* manager = transform()->GetChild(i)->gameObject()->GetComponent<RoleUiManager>()) return manager;
  }
  return nullptr;
}

void RoleUiController::DestroyPage() {
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = transform()->childCount() - 1; i >= 0; --i) engine::Object::Destroy(transform()->GetChild(i)->gameObject());
  // Empties the child list within this call, however soon Destroy takes effect, so page() cannot
  // find the old page and the next one loaded is the only child.
  transform()->DetachChildren();
}
