// SettingUIManager: the settings page's owner, on the home interface's object "SettingUIManager"
// (the game-server client finds the page through an object of exactly this name). It builds the
// page from "UI/SettingContainer_new" on show and destroys it, with every sub-window, on hide.
//
// Example:
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SETTING_UI_SHOW);   // opens it
//   SettingUiController* page = SettingUIManager::Find()->GetSettingUiController();
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class SettingUiController;
namespace engine {
class GameObject;
}

class SettingUIManager : public engine::ComponentOf<SettingUIManager> {
 public:
  ZORV_COMPONENT(SettingUIManager);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kObjectName = "SettingUIManager";
  static constexpr std::string_view kTemplate = "UI/SettingContainer_new";

  // Find: the manager on the scene's "SettingUIManager" object, or null.
  static SettingUIManager* Find();

  void ZorvSettingUIShow();
  void ZorvSettingUIHide();
  void JumpToSignUp();
  SettingUiController* GetSettingUiController();
  void IniteSettingUiController();

  engine::Ref<engine::GameObject> SettingUI;
  engine::Ref<SettingUiController> _settingUiController;

 protected:
  void Start() override;
};
