/*
 * Turns a play request into a normal run, at once when play is free and otherwise after charging
 * stamina and waiting briefly. `Awake` subscribes to the start notification, and `StartGame`
 * decides between the two paths, which both end at the shared `GameStarter`. `delaying_` marks the
 * paid wait: it turns away further requests and tells `OnDestroy` whether there is a freeze to
 * lift.
 */
#include "run/start/UIStartGameCountDown.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ProgressReports.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "run/start/GameStarter.h"
#include "run/start/RunNeighbours.h"
#include "core/services/StaminaService.h"
#include "ui/controls/MyButton.h"

void UIStartGameCountDown::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(UIStartGameCountDown, StartGame));
}

void UIStartGameCountDown::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::START_GAME);
}

void UIStartGameCountDown::OnDestroy() {
  // The test leaves alone a freeze that this component did not set.
  if (delaying_) MyButton::SetIsFreeze(false);
}

bool UIStartGameCountDown::guideOccured0() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(0);
}

// Any one condition is enough, and the bounds are exclusive: level 51 or a best travel of 3 plays
// free, while 52 and 4 do not.
bool UIStartGameCountDown::IsFreePower() {
  RunNeighbours& neighbours = RunNeighbours::Shared();
  return neighbours.DefaultCharacterLevel() < kFreeLevelBelow || ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->DefaultCharacterHasInfinitePower() ||
         ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetMaxTravel() < kFreeTravelBelow;
}

void UIStartGameCountDown::StartGame() {
  if (delaying_) {
    // Its stamina is spent and its start is on the way; a second charge would be lost.
    engine::Log::Info("a play request while a paid start waits is left alone");
    return;
  }
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  Analytics::LogDetail(AnalyticsEvent::Func_Home_Click_Btn_TapToPlay_Normal, {});
  StaminaService* staminaService = factory->GetStaminaService();
  if (staminaService == nullptr) return;
  const int stamina = staminaService->GetCurrentCount();
  const int useCount = Factory()->GetZorvGameDataService()->GetStrengthData().useCount;
  // Decided once and reused below, so the charge and the choice of path cannot disagree within a
  // request.
  const bool freePlay = IsFreePower();
  if (!freePlay) {
    // An exact match is enough: with a `useCount` of 5, a stamina of 5 pays and 4 opens the buy
    // page.
    if (stamina < useCount) {
      staminaService->ShowBuyPage();
      return;
    }
    factory->GetAudioService()->PlaytAudio("SFX_ElectircSword_Attack", 1.0f);
    staminaService->UseCount(useCount);
    // Posted after the charge, so observers that read the count see the reduced value.
    NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT_2);
  }
  INewbieGuideService* guides = factory->GetNewbieGuideService();
  if (!guides->IsGuideOccured(0)) Analytics::LogDetail(AnalyticsEvent::Guide_TapToPlay, {});
  if (guides->IsGuideOccured(20002)) factory->GetGameStatisticsService()->SetPlayTimesFromShowmSale(1);
  if (freePlay) {
    ReportDailyTask(ZorvDailyTaskType::JoinNormal, 1);
    GameStarter::SharedGameStarter()->StartZorvNormalGame();
    return;
  }
  StopRoutine("DelayStartGameLoading");
  StartRoutine("DelayStartGameLoading", DelayStartGameLoading());
}

engine::Routine UIStartGameCountDown::DelayStartGameLoading() {
  delaying_ = true;
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(kPaidStartDelay);
  // Freeze and flag are cleared before the run starter is called, so if the start tears this page
  // down, `OnDestroy` finds nothing left to undo.
  MyButton::SetIsFreeze(false);
  delaying_ = false;
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
}

void UIStartGameCountDown::UIStartGameCountDownEventRankRewardDelegate() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
}
