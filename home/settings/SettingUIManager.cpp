/*
 * Builds the settings page on demand and tears it down on hide, driven by three notifications that
 * Start subscribes to. Show, sign-up and GetSettingUiController all go through
 * IniteSettingUiController, which reuses a living page and loads one otherwise. The page and its
 * controller are held as two references that are cleared together.
 */
#include "home/settings/SettingUIManager.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "home/settings/SettingUiController.h"
#include "home/settings/SettingsKit.h"
#include "ui/UiPages.h"

void SettingUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SettingUIManager, ZorvSettingUIShow));
  table.Add(ZORV_MESSAGE(SettingUIManager, ZorvSettingUIHide));
  table.Add(ZORV_MESSAGE(SettingUIManager, JumpToSignUp));
}

SettingUIManager* SettingUIManager::Find() {
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  return object != nullptr ? object->GetComponent<SettingUIManager>() : nullptr;
}

void SettingUIManager::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_UI_SHOW);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_SETTING_UI_GoToSignUp);
}

void SettingUIManager::ZorvSettingUIShow() {
  IniteSettingUiController();
  // The controller is empty when the template failed to load or lacks the component, so it is
  // tested before use.
  if (_settingUiController) _settingUiController->ZorvSettingUIShow();
  settings_kit::Inform();
}

void SettingUIManager::ZorvSettingUIHide() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
  if (SettingUI) engine::Object::Destroy(SettingUI.Get());
  // Both references are dropped at once, so the next show loads a fresh page and does not reach
  // for the destroyed one.
  SettingUI = {};
  _settingUiController = {};
}

void SettingUIManager::JumpToSignUp() {
  // Showing comes first because it creates the controller that ClickSignUp is called on.
  ZorvSettingUIShow();
  if (_settingUiController) _settingUiController->ClickSignUp();
  settings_kit::Inform();
}

SettingUiController* SettingUIManager::GetSettingUiController() {
  IniteSettingUiController();
  return _settingUiController.Get();
}

void SettingUIManager::IniteSettingUiController() {
  if (!SettingUI) {
    engine::GameObject* page = UiPages::Load(kTemplate, gameObject()->transform());
    if (page == nullptr) return;
    // The page starts inactive, so GetSettingUiController can hand it out without opening it;
    // showing is left to the controller.
    page->SetActive(false);
    SettingUI = engine::Ref<engine::GameObject>(page);
  }
  _settingUiController = engine::Ref<SettingUiController>(SettingUI->GetComponent<SettingUiController>());
  if (!_settingUiController) engine::Log::Error("SettingUIManager: the page \"UI/SettingContainer_new\" has no SettingUiController");
}
