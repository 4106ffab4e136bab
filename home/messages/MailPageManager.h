// MailPageManager: the system-mail page ("UI/MailPage"): one row per listed mail ("UI/SystemMail",
// 86 apart from y 269) with its name, its second line and, for a gift mail, the gift's icon and
// "x" count. Receive-all receives every gift mail and pays the gifts through the reveal page: the
// received marks and the gifts' entries on "K_G_RL" reach the disk in one write, so a stop
// between them neither loses nor repeats a gift. The page answers "MailPanelShow",
// "MailPanelHide" and "RefreshSystemMails"; it takes the mail service from the locator.
//
// Example:
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UI_MAIL_ACTIVE_SHOW);
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvMailService;
namespace engine {
class GameObject;
}

class MailPageManager : public engine::ComponentOf<MailPageManager> {
 public:
  ZORV_COMPONENT(MailPageManager);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/MailPage";
  static constexpr std::string_view kRowTemplate = "UI/SystemMail";
  static constexpr float kFirstRowY = 269, IntervalY1 = 86;

  void MailPanelShow();
  void MailPanelHide();
  void RefreshSystemMails();
  void ReceiveAllSystemMail();

  ZorvMailService* mailService = nullptr;
  engine::Ref<engine::GameObject> mailPageController, friendMailList, systemMailList, friendMailButton, systemMailButton,
      friendMailReceiver, systemMailReceiver;
  std::vector<engine::Ref<engine::GameObject>> rows;

 protected:
  void Awake() override;
  void Start() override;
};
