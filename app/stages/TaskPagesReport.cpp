/*
 * Plays the task pages by calling their own button handlers and turns the outcome into printable
 * lines. The helpers act, step the loop so that the page can respond, then compare balances,
 * levels or visible blocks with what was read before the act. A page or claim that cannot be had
 * becomes a line of text too, so the caller gets its lines without handling errors. The steps
 * share the services' state and must keep their order, since one claim can change what the next
 * one finds.
 */
#include "app/stages/TaskPagesReport.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Label.h"
#include "core/services/RevealPage.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "taskpages/coffee/DailyMissionPage.h"
#include "taskpages/signin/ZorvSignInUI.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "tasks/reminders/ZorvPushNotificationService.h"

namespace {

void Frames(int frames) {
  for (int i = 0; i < frames; ++i) engine::Loop::Step(1.0f / 60.0f);
}

// Ranges: "113, 202-208, 701-735" for ids in the order the device holds them.
std::string Ranges(const std::vector<engine::LocalNotification>& held) {
  std::string text;
  // Each pass takes one run of ids: from 202, j moves on to 208 and the text gains "202-208",
  // while a lone 113 stays "113". Only neighbours that rise by one are joined, so the list is not
  // sorted here, and an empty list gives an empty text.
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
  ZorvSignInService* signIn = Factory()->GetZorvSignInService();
  // Read before signing in, because the same question is asked again at the end and the line shows
  // both answers.
  const bool wasDue = signIn->CanSigUp();
  // A page that is already open is used as it is; otherwise the notification asks for one and a
  // frame passes before the controller is read again.
  if (controller->page() == nullptr) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW);
    Frames(1);
  }
  ZorvSignInUIDeteailPage* page = controller->page();
  if (page == nullptr) return "sign-in page: not built";
  const int coinsBefore = Factory()->GetZorvUserInfoService()->GetCoinCount();
  page->SigIn();
  Frames(20);
  std::string granted;
  for (const ZorvReward& reward : page->lastRewards) {
    granted += (granted.empty() ? "" : ", ") + reward.rewardType + " x" + std::to_string(reward.rewardCount);
  }
  RevealPage* reveal = Factory()->GetRevealPage();
  // Bounded so that a reveal page that never closes cannot hang the job: 20 rounds of 181 frames
  // are about a minute of game time. The 180 frames give each reveal its 3 s before the tap.
  for (int guard = 0; guard < 20 && reveal->IsOpen(); ++guard) {
    Frames(180);
    reveal->Continue();
    Frames(1);
  }
  const int coinsAfter = Factory()->GetZorvUserInfoService()->GetCoinCount();
  std::string text = "sign-in page: due " + std::string(wasDue ? "yes" : "no") + ", signed day " +
                     std::to_string(signIn->GetNewSignInTotalDays()) + ", reward " + (granted.empty() ? "none" : granted) +
                     ", coins " + std::to_string(coinsBefore) + " -> " + std::to_string(coinsAfter) + ", due now " +
                     (signIn->CanSigUp() ? "yes" : "no");
  // The text is complete by now, so the page is not read after it closes; the controller alone is
  // asked whether it is gone.
  page->ComfirmClicle();
  Frames(1);
  return text + ", page closed " + (controller->page() == nullptr ? "yes" : "no");
}

// FinishReveal: the player taps through the reward-reveal page.
void FinishReveal() {
  // Returns at once when the reveal page is not open, so a caller must first run the frames in
  // which it opens.
  RevealPage* reveal = Factory()->GetRevealPage();
  for (int guard = 0; guard < 20 && reveal->IsOpen(); ++guard) {
    Frames(180);
    reveal->Continue();
    Frames(1);
  }
}

// Null counts as off, and so does an object that is active itself under an inactive parent.
bool On(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Claims the first mission whose get button is showing and reports the banner once its fill has
// caught up with the player's level and experience.
std::string MissionClaim(BattlePassPage_HomePage& page) {
  page.ShowMissionPage();
  Frames(2);
  BattlePassPage_Subpage_Mission* missions = page.MissionPage.Get();
  if (missions == nullptr || !missions->IsOpenning) return "battle-pass mission: the mission tab is shut";
  battlePassItem_Mission* claimable = nullptr;
  // Daily, weekly, then monthly: each tab is clicked before its rows are read, and the search
  // stops at the first tab with a claim, which leaves that tab open for the click below.
  for (auto tab : {&BattlePassPage_Subpage_Mission::ClickDailyBtn, &BattlePassPage_Subpage_Mission::ClickWeeklyBtn,
                   &BattlePassPage_Subpage_Mission::ClickMonthlyBtn}) {
    (missions->*tab)();
    for (battlePassItem_Mission* row : missions->Rows()) {
      if (claimable == nullptr && On(row->GobjGetBtn.Get())) claimable = row;
    }
    if (claimable != nullptr) break;
  }
  if (claimable == nullptr) return "battle-pass mission: none to claim";
  BattlePassBannerController& banner = *page.BannerController;
  const int levelBefore = PlayerBattlePassLevelInfo::level;
  const int expBefore = PlayerBattlePassLevelInfo::curLevelExperience;
  // The index, the experience and the old level are copied before the click, so the line tells of
  // the mission as it stood when claimed.
  const int index = claimable->missionData.index;
  const int gained = claimable->missionData.experience;
  claimable->ClickGetBtn();
  // The level and experience move ahead of the banner, which fills over several frames. The wait
  // ends when the buttons are free and the banner's last level and experience both match, or after
  // 1200 frames (20 s), and the line is then written either way.
  for (int guard = 0; guard < 60 * 20 && (MyButton::isFreeze() || banner.LastLevel != PlayerBattlePassLevelInfo::level ||
                                          banner.LastExp != PlayerBattlePassLevelInfo::curLevelExperience);
       ++guard) {
    Frames(1);
  }
  return "battle-pass mission: claimed " + std::to_string(index) + " for " + std::to_string(gained) + " experience, fill: level " +
         std::to_string(levelBefore) + " -> " + std::to_string(PlayerBattlePassLevelInfo::level) + " (" +
         std::to_string(banner.levelUps) + " level-up clips), experience " + std::to_string(expBefore) + " -> " +
         (banner.LabExp ? banner.LabExp->text() : std::string("?"));
}

// Claims the first free level reward that shows its get button, goes through the reveal page and
// checks that the battle-pass page is visible again.
std::string LevelClaim(BattlePassPage_HomePage& page) {
  page.ShowLevelPage();
  Frames(2);
  if (!page.LevelPage) return "battle-pass level reward: no level tab";
  battlePassItem_Level* claimable = nullptr;
  for (battlePassItem_Level* row : page.LevelPage->Rows()) {
    if (claimable == nullptr && row->FreeRewardItem && On(row->FreeRewardItem->GobjGetBtn.Get())) claimable = row;
  }
  if (claimable == nullptr) return "battle-pass level reward: none to claim";
  // A copy, taken before the click, so the reward printed is the one that was on offer.
  const ZorvReward reward = claimable->PassLevelData.freeReward;
  const int coinsBefore = Factory()->GetZorvUserInfoService()->GetCoinCount();
  claimable->FreeRewardItem->ClickGetBtn();
  // The reveal page needs these frames to open; without them FinishReveal could find it shut and
  // leave it standing over the page.
  Frames(2);
  FinishReveal();
  return "battle-pass level reward: level " + std::to_string(claimable->PassLevelData.level) + " free " + reward.rewardType + " x" +
         std::to_string(reward.rewardCount) + ", coins " + std::to_string(coinsBefore) + " -> " +
         std::to_string(Factory()->GetZorvUserInfoService()->GetCoinCount()) + ", claimed " +
         (BattlePassService::InstanceBattlePassService()->GetLevelRewardIsGet(claimable->PassLevelData.level) ? "yes" : "no") +
         ", page back " + (On(page.gameObject()) ? "yes" : "no");
}

std::string CoffeeBlocks(ZorvCommonPopup& hub) {
  hub.Open(pages::kDailyCoffee, {nullptr, nullptr, nullptr, -1, true});
  Frames(1);
  auto* coffee = hub.PopParent()->gameObject()->GetComponentInChildren<DailyMissionPageController>();
  if (coffee == nullptr) return "coffee page: not built";
  // Joins the names of the visible blocks in the order given: with "exchange" and "tasks" on, the
  // result is "exchange+tasks". With no block on it is "none".
  auto shown = [](std::initializer_list<std::pair<const char*, const engine::Ref<engine::GameObject>*>> blocks) {
    std::string names;
    for (const auto& [name, block] : blocks) {
      if (On(block->Get())) names += (names.empty() ? "" : "+") + std::string(name);
    }
    return names.empty() ? std::string("none") : names;
  };
  // Read while the page is still open, as closing it would take the blocks out of view.
  const std::string text =
      "coffee page: coffee " + std::to_string(DailyMissionPageController::UserHaveCoffeeCount()) + ", information block " +
      shown({{"all owned", &coffee->GobjGetAllTips}, {"exchange", &coffee->ExchangeWeaponTips}, {"attack limit", &coffee->MaxAtkTips},
             {"wait for tomorrow", &coffee->GobjWaitNextDay}, {"tasks", &coffee->GobjMissionInfo}}) +
      ", button block " +
      shown({{"get", &coffee->GetWeaponBtn}, {"earlier first", &coffee->UnlockBeforTips}, {"owned", &coffee->GobjGot},
             {"progress", &coffee->GobjJinDu}});
  coffee->CloseWindow();
  Frames(1);
  return text;
}

// Clears the device's list first, so the count holds only what this check prepares.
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
  // The same check on an emptied list shows whether the service prepares its reminders a second
  // time; the first list is no longer read from here on.
  engine::LocalNotifications::CancelAll();
  push->CheckOneTimePush();
  text += ", again: " + std::to_string(engine::LocalNotifications::Pending().size());
  return text;
}

}  // namespace

std::vector<std::string> TaskPagesReport::SignInAndReminders() { return {SignIn(), Reminders()}; }

// Gives three lines on every path, in the order mission, level reward, coffee page.
std::vector<std::string> TaskPagesReport::BattlePassAndCoffee() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  BattlePassService* pass = BattlePassService::InstanceBattlePassService();
  if (hub == nullptr || hub->transform()->parent() == nullptr) {
    return {"battle-pass mission: no interface to open the page in", "battle-pass level reward: none", "coffee page: not built"};
  }
  // A locked pass loads no page and so falls into the null case below, where this flag tells
  // "locked" from "not built". The coffee page is reported in both.
  const bool open = pass->IsUnlockBattlePass();
  engine::GameObject* built = open ? UiPages::Load("UI/" + pass->BattlePassPageTemplateName(), hub->transform()->parent()) : nullptr;
  auto* page = built != nullptr ? built->GetComponent<BattlePassPage_HomePage>() : nullptr;
  if (page == nullptr) {
    return {open ? "battle-pass mission: the page was not built" : "battle-pass mission: the battle pass is locked",
            "battle-pass level reward: none", CoffeeBlocks(*hub)};
  }
  page->ShowBattlePassPage(nullptr);
  Frames(2);
  // Braces evaluate from left to right, so the mission is claimed first and any level its
  // experience brings is already there when the level rewards are searched.
  std::vector<std::string> lines{MissionClaim(*page), LevelClaim(*page)};
  page->ClosePage();
  Frames(1);
  lines.push_back(CoffeeBlocks(*hub));
  return lines;
}
