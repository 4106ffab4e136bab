/*
 * Turns clicks on the home buttons, which arrive by method name through the message table, into
 * notifications, popups or calls on nearby components. Most handlers post a notification and leave
 * the opening of the page to whoever observes it, then play the sound and report the click through
 * the small helpers above the class methods. StartGame and HomeToMisteryShop instead look for a
 * component from the parent transform, so they depend on where this object sits in the scene. No
 * handler keeps state between clicks; locks and levels are read from the services at the moment of
 * the click.
 */
#include "home/widgets/HomeUIJump.h"

#include <functional>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvSignInService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/widgets/HomeAnalytics.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "run/start/UIStartGameCountDown.h"
#include "tasks/TaskService.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

std::string HomeUIJumpText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// With no audio service the click is silent and the rest of the handler still runs.
void Sound() {
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
}

// All buttons report under the same event here; the name passed as its parameter is what tells
// them apart.
void Step(std::string_view name) { HomeAnalytics::Report(AnalyticsEvent::Guide_UpgradeWeaponNextDO_Step, {std::string(name)}); }
void Count(std::string_view key) { HomeWidgetNeighbours::Shared().SumTime(key); }

// The text is recorded before the popup hub is looked up, so the request shows in `opened` even in
// a scene that has no hub.
void HomeUIJumpPopup(const std::string& text, bool usePosition = false) {
  HomeWidgetNeighbours::Shared().Open("ShowSimplePopup " + text);
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(text, usePosition, false);
}

}  // namespace

void HomeUIJump::DescribeFields(engine::Fields<HomeUIJump>& /*fields*/) {}

// A template finds a handler by its name in this table, so a new or renamed handler needs its
// entry here as well as its declaration.
void HomeUIJump::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HomeUIJump, StartGame));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToPlayerButtonClicle));
  table.Add(ZORV_MESSAGE(HomeUIJump, ClickSale));
  table.Add(ZORV_MESSAGE(HomeUIJump, ClickShop));
  table.Add(ZORV_MESSAGE(HomeUIJump, ShowRank));
  table.Add(ZORV_MESSAGE(HomeUIJump, ShowSignIn));
  table.Add(ZORV_MESSAGE(HomeUIJump, ShowMessage));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToMarketDiamond));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToMarketCoin));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToTaskPage));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToSetting));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToShowShowChangeData));
  table.Add(ZORV_MESSAGE(HomeUIJump, ShowWeaponManager));
  table.Add(ZORV_MESSAGE(HomeUIJump, ShowEquipmentManager));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToMisteryShop));
  table.Add(ZORV_MESSAGE(HomeUIJump, ShowTotalMutiPleDetail));
  table.Add(ZORV_MESSAGE(HomeUIJump, HomeToEvent));
}

// The bracketed codes colour the score and then go back to white. With "BEST" and "UNLOCK" the
// result is "BEST [00FFFD]3001[FFFFFFFF] - UNLOCK", and in Arabic "UNLOCK - [00FFFD]3001
// [FFFFFFFF]BEST".
std::string HomeUIJump::RankLockText(std::string_view highest, std::string_view unlock, bool arabic) {
  const std::string score = std::to_string(UnlockRankScore);
  if (arabic) return std::string(unlock) + " - [00FFFD]" + score + " [FFFFFFFF]" + std::string(highest);
  return std::string(highest) + " [00FFFD]" + score + "[FFFFFFFF] - " + std::string(unlock);
}

// May return null, so callers check the result before reading the level.
RoleDetailData* HomeUIJump::roleDetailData() { return Factory()->GetZorvRoleService()->GetDefaultCharacter(); }

void HomeUIJump::StartGame() {
  // Counted before the count-down is looked up, so the task advances even if no count-down is
  // found.
  TaskService::SharedTaskService()->OnKPIChanged(TaskService::TARGET_TYPE_PLAY_NORMAL_GAME, 1);
  engine::Transform* parent = transform()->parent();
  // Looks on the parent object itself and not further up; a count-down placed higher in the scene
  // would not be found, and the click would just be recorded.
  auto* countDown = parent != nullptr ? parent->gameObject()->GetComponent<UIStartGameCountDown>() : nullptr;
  if (countDown != nullptr) countDown->StartGame();
  else HomeWidgetNeighbours::Shared().Open("StartGame without a count-down");
}

void HomeUIJump::HomeToPlayerButtonClicle() {
  NotificationCenter::Post(this, Names::HOME_TO_PLAYER_BUTTON_CLICKE);
  Sound();
}

void HomeUIJump::ClickShop() {
  SDKTouTiaoTongJi::IniteABTest();
  NotificationCenter::Post(this, Names::ZORV_HOME_TO_MARKET);
  Sound();
  Count("K_F_C_SHOPBTH");
  Analytics::LogValue(AnalyticsEvent::FirstClickShopBtTimes, 0);
  Step("GoShop");
}

void HomeUIJump::ShowRank() {
  // The service decides whether the ranking is open. UnlockRankScore feeds the popup text alone,
  // so changing it moves the number shown and not the lock.
  if (Factory()->GetGameStatisticsService()->iSUnlockRank()) {
    NotificationCenter::Post(this, Names::SHOW_RANK);
    NotificationCenter::Post(this, Names::ZORV_HOME_UI_HIDE);
    NotificationCenter::Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
    Sound();
    Count("K_F_CRBTH");
    Step("GoRank");
    return;
  }
  // A locked click ends in the popup: no sound is played here, and neither the count nor the step
  // is reported.
  HomeUIJumpPopup(RankLockText(HomeUIJumpText("Rank_UnlockTypeTips_HIGHESTSCORE"), HomeUIJumpText("UNLOCK"), Factory()->GetGameDataLocal()->isAR()));
}

void HomeUIJump::ShowSignIn() {
  // The back action is a callable that does nothing, so a receiver that invokes it has no effect
  // on home.
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_SIGN_IN_UI_SHOW,
                                                        NotificationData{{"AndroidBackBtn", std::function<void()>([] {})}});
  Sound();
  Count("KN_CBTNSIGN");
  Step("SignIn");
}

void HomeUIJump::ShowMessage() {
  NotificationCenter::Post(this, Names::ZORV_SHOW_MESSAGE_LIST);
  Sound();
  Count("K_F_CMBTH");
  Step("SeeMessage");
}

// These three jumps just post: no sound, no count and no step.
void HomeUIJump::HomeToMarketDiamond() { NotificationCenter::Post(this, Names::HOME_TO_MARKET_DIAMOND); }
void HomeUIJump::HomeToMarketCoin() { NotificationCenter::Post(this, Names::HOME_TO_MARKET_COIN); }
void HomeUIJump::HomeToTaskPage() { NotificationCenter::Post(this, Names::HOME_TO_TASK_PAGE); }

void HomeUIJump::HomeToSetting() {
  NotificationCenter::Post(this, Names::ZORV_SETTING_UI_SHOW);
  Count("K_F_C_SETBTH");
  Step("GoSetting");
}

void HomeUIJump::HomeToShowShowChangeData() {
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  around.ShowNewGiveName(Factory()->GetZorvSignInService()->CanSigUp());
  Sound();
}

void HomeUIJump::ShowWeaponManager() {
  Step("GoRole");
  NotificationCenter::Post(this, Names::SHOW_WEAPON_MANAGER);
  Sound();
}

void HomeUIJump::ShowEquipmentManager() {
  NotificationCenter::Post(this, Names::SHOW_EQUIPMENT_MANAGER);
  Sound();
}

void HomeUIJump::HomeToMisteryShop() {
  const RoleDetailData* role = roleDetailData();
  // A missing character record is treated like a low level: null or level 1 gets the lock popup,
  // level 2 and up goes on to the shop.
  if (role == nullptr || role->level < 2) {
    HomeUIJumpPopup("UNLOCK AT GIRL Lv.2", true);
    return;
  }
  // The hub is above the jump's parent in the home scene (the jump sits on the hub's container).
  engine::Transform* parent = transform()->parent();
  auto* hub = parent != nullptr ? parent->gameObject()->GetComponentInParent<ZorVHomeUiController>() : nullptr;
  // The jump hands over to the hub directly instead of posting; without a parent or a hub the
  // click does nothing.
  if (hub != nullptr) hub->HomeToMisteryShop();
}

void HomeUIJump::ShowTotalMutiPleDetail() {
  HomeWidgetNeighbours::Shared().Open("ShowTotalMutiPleDetailPage");
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->Open(pages::kMultiplierDetail, {[] {}});
}

void HomeUIJump::HomeToEvent() {
  NotificationCenter::Post(this, Names::ZORV_HOME_TO_EVENT);
  Sound();
}
