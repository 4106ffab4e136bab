#include "app/stages/TaskPagesReport.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "taskpages/signin/ZorvSignInUI.h"
#include "tasks/reminders/ZorvPushNotificationService.h"

namespace {

ZorvServiceFactory& Factory() { return *ZorvServiceFactory::SharedZorvServiceFactory(); }

void Frames(int frames) {
  for (int i = 0; i < frames; ++i) engine::Loop::Step(1.0f / 60.0f);
}

// Ranges: "113, 202-208, 701-735" for ids in the order the device holds them.
std::string Ranges(const std::vector<engine::LocalNotification>& held) {
  std::string text;
  for (std::size_t i = 0; i < held.size();) {
    std::size_t j = i;
    while (j + 1 < held.size() && held[j + 1].id == held[j].id + 1) ++j;
    text += (text.empty() ? "" : ", ") + std::to_string(held[i].id) + (j > i ? "-" + std::to_string(held[j].id) : "");
    i = j + 1;
  }
  return text;
}

std::string SignIn() {
  engine::GameObject* holder = engine::GameObject::Find("SignInUI");
  ZorVSignInUIController* controller = holder != nullptr ? holder->GetComponent<ZorVSignInUIController>() : nullptr;
  if (controller == nullptr) return "sign-in page: no sign-in controller in the home scene";
  ZorvSignInService* signIn = Factory().GetZorvSignInService();
  const bool wasDue = signIn->CanSigUp();
  if (controller->page() == nullptr) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW);
    Frames(1);
  }
  ZorvSignInUIDeteailPage* page = controller->page();
  if (page == nullptr) return "sign-in page: not built";
  const int coinsBefore = Factory().GetZorvUserInfoService()->GetCoinCount();
  page->SigIn();
  Frames(20);
  std::string granted;
  for (const ZorvReward& reward : page->lastRewards) {
    granted += (granted.empty() ? "" : ", ") + reward.rewardType + " x" + std::to_string(reward.rewardCount);
  }
  chestPlayingUIManager* reveal = chestPlayingUIManager::Shared();
  for (int guard = 0; guard < 20 && reveal->pageUI() != nullptr; ++guard) {
    Frames(180);
    reveal->ContinueOpenTreasureChest();
    Frames(1);
  }
  const int coinsAfter = Factory().GetZorvUserInfoService()->GetCoinCount();
  std::string text = "sign-in page: due " + std::string(wasDue ? "yes" : "no") + ", signed day " +
                     std::to_string(signIn->GetNewSignInTotalDays()) + ", reward " + (granted.empty() ? "none" : granted) +
                     ", coins " + std::to_string(coinsBefore) + " -> " + std::to_string(coinsAfter) + ", due now " +
                     (signIn->CanSigUp() ? "yes" : "no");
  page->ComfirmClicle();
  Frames(1);
  return text + ", page closed " + (controller->page() == nullptr ? "yes" : "no");
}

std::string Reminders() {
  engine::LocalNotifications::CancelAll();
  ZorvPushNotificationService* push = ZorvPushNotificationService::SharedZorvPushNotificationService();
  push->CheckOneTimePush();
  const auto& held = engine::LocalNotifications::Pending();
  std::string text = "reminders prepared: " + std::to_string(held.size()) + " (ids " + Ranges(held) + ")";
  if (held.empty()) text += ", push allowed " + std::string(push->GetCanSendPushRequist() ? "yes" : "no");
  if (!held.empty()) {
    // The delays run from the wall clock's now; whole days keep the line the same every run.
    text += ", first \"" + held.front().title + "\" in " + std::to_string(held.front().delaySeconds / 86400) + " days";
  }
  engine::LocalNotifications::CancelAll();
  push->CheckOneTimePush();
  text += ", again: " + std::to_string(engine::LocalNotifications::Pending().size());
  return text;
}

}  // namespace

std::vector<std::string> TaskPagesReport::SignInAndReminders() { return {SignIn(), Reminders()}; }
