// RoleUiController: the role page's controller in the home scene. On "ZorvRoleUIShow" it hides
// the home screen and its model, plays one of the heroine's seven appearance voices, builds a
// fresh page from "UI/RolePageFinal" as its only child and selects footer tab 2; on
// "ZorvRoleUIHide" it destroys the page. The page's home and photo-mode controls forward here.
//
// Example:
//   NotificationCenter::Post(sender, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}  // namespace engine
class Notification;
class RoleUiManager;

class RoleUiController : public engine::ComponentOf<RoleUiController> {
 public:
  ZORV_COMPONENT(RoleUiController);
  static void DescribeFields(engine::Fields<RoleUiController>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPageTemplate = "UI/RolePageFinal";
  static constexpr std::string_view kVoicePrefix = "c000_VO_Appearance";
  static constexpr int kFooterButton = 2;

  void Start() override;
  void ZorvRoleUIShow(Notification* notification = nullptr);
  void ZorvRoleUIHide(Notification* notification = nullptr);
  void ZorvRoleUIToHome();
  void ZorvARUIShow();
  // ZorvRolePhotoUIShow: the album button: the photo album over the role page.
  void ZorvRolePhotoUIShow();
  void StatisticsUpload() {}

  // page: the page built by the last show (null when none is up).
  RoleUiManager* page() const;

  engine::Ref<engine::GameObject> ARui;

 private:
  void DestroyPage();
};
