#include "rewards/WatchAdGifts.h"

#include "core/AudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "core/GMKeys.h"
#include "engine/scene/GameObject.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/RewardNeighbours.h"
#include "ui/controls/MyButton.h"

namespace {

ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
ITimeService* Time() { return Factory()->GetTimeService(); }
std::string Text(std::string_view key) { return ZorvGameDataServiceImpl::SharedGameDataService()->GetLanguage(key); }
void Log(std::string_view name, std::vector<std::string> args) { RewardNeighbours::Shared().LogEvent(name, std::move(args)); }

// AdSequence: freeze, spinner, the ad manager's wait, unfreeze, then the rewarded ad.
engine::Routine AdSequence(bool& spinner, std::function<void()> beforeAd, std::function<void()> onSuccess,
                           std::function<void()> onFail) {
  MyButton::SetIsFreeze(true);
  spinner = true;
  co_await engine::WaitForSecondsRealtime(RewardNeighbours::Device().ADwaitTime);
  spinner = false;
  MyButton::SetIsFreeze(false);
  if (beforeAd) beforeAd();
  RewardNeighbours::Device().ShowRewardedAd(std::move(onSuccess), std::move(onFail));
}

}  // namespace

// ---- the daily ad for weapon 16 ----

void VwPart4WatchADGetItem::Call4Init() {
  const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(kWeaponId);
  if (weapon != nullptr && weapon->isOwned) {
    partActive = false;
    gameObject()->SetActive(false);
    return;
  }
  detailShown = false;
  iconShown = true;
  RefreshButtonInfo();
}

void VwPart4WatchADGetItem::Update() {
  if (isNeedDaoJISHI) RefreshButtonInfo();
}

bool VwPart4WatchADGetItem::isAfterLatDay() { return Time()->IsAfterLastTime(key_Watch_HomeSaleItme_day_jugde); }

void VwPart4WatchADGetItem::RefreshButtonInfo() {
  if (isAfterLatDay()) {
    LabButtonText = Text("GETIT");
    SprButtonICON = "Kanguanggao";
    SprButtonBG = {255, 206, 0, 255};
    isNeedDaoJISHI = false;
  } else {
    SprButtonICON = "Player_Clock";
    SprButtonBG = {122, 120, 120, 255};
    UpdateWatchADSaleButtonStr();
  }
}

void VwPart4WatchADGetItem::UpdateWatchADSaleButtonStr() {
  // Created on a day whose ad was already watched: the countdown still aims at midnight.
  if (!tomorrowSet) SetTomorrowTime();
  Time()->UpdateTimeString(TomorrowTime, [this] { RefreshButtonInfo(); },
                           [this](const std::string& text) { LabButtonText = text; });
}

void VwPart4WatchADGetItem::ShowDetailPage() {
  detailShown = true;
  isNeedDaoJISHI = true;
}

void VwPart4WatchADGetItem::HideDetailPage() {
  detailShown = false;
  isNeedDaoJISHI = false;
}

void VwPart4WatchADGetItem::ClickWatch() {
  if (!isAfterLatDay()) {
    FreeCoinNeighbours::Shared().ShowToast(Text("Freecoins_Windows_FINISHED_Tips"));
    return;
  }
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine VwPart4WatchADGetItem::WatchAD() {
  return AdSequence(spinnerShown, nullptr, [this] { WatchSuccess(); }, nullptr);
}

void VwPart4WatchADGetItem::WatchSuccess() {
  // The ad was asked for on an earlier frame: a second success on the same day counts nothing.
  if (!isAfterLatDay()) return;
  Factory()->GetGameStatisticsService()->SaveWatchADItemTimes(std::string(kCounter), 1);
  Time()->SetLastDateTime(key_Watch_HomeSaleItme_day_jugde);
  SetTomorrowTime();
  RefreshItem();
}

void VwPart4WatchADGetItem::SetTomorrowTime() {
  TomorrowTime = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddDays(1).date();
  tomorrowSet = true;
}

void VwPart4WatchADGetItem::RefreshItem() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  const int n = stats->GetWatchADItemTimes(std::string(kCounter));
  if (n < kWatches) {
    isNeedDaoJISHI = true;
    WatchTimesJindu = static_cast<float>(n) / static_cast<float>(kWatches);
    RefreshButtonInfo();
    return;
  }
  isNeedDaoJISHI = false;
  stats->DeletWatchADItemTimes(std::string(kCounter));
  FreeCoinNeighbours::Shared().ShowGiftPackagePopup({ZorvReward{"W016", 1}});
  Call4Hide();
}

void VwPart4WatchADGetItem::Call4Hide() {
  StopAllRoutines();
  HideDetailPage();
  partActive = false;
  engine::Object::Destroy(this);
}

// ---- the watch-an-ad button base ----

void WatchADBthBase::ClickWatchADBth() {
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine WatchADBthBase::WatchAD() {
  static bool spinner = false;
  return AdSequence(spinner, nullptr, [this] { WatchADSuccess(); }, nullptr);
}

void WatchADBthBase::RefreshGetItBth(bool CanGet) {
  GobjGetit = GobjFree = CanGet;
  GobjGOT = !CanGet;
}

// ---- the event-currency window ----

void ZorvWatchADGetYRCoin::ShowWatchADGetYRCoinWindows(std::function<void()> SuccessShownCallBACK) {
  RefreshBth();
  LabRewardCoin = "+" + std::to_string(WatchADGetCoinCount);
  SuccessWatchCallBack = std::move(SuccessShownCallBACK);
  windowShown = true;
}

void ZorvWatchADGetYRCoin::RefreshBth() {
  const bool available = Time()->IsAfterLastTime(GMKeys::K_T_YR_ADC);
  GobjWatchADbth = available;
  GobjGotbth = !available;
  if (available) Log("TouTiaoRewardAButtonShow", {"unlock_item", "yr_coin"});
}

void ZorvWatchADGetYRCoin::ClickWatchADBth() {
  Log("WatchAD_GetYRGift", {"0"});
  Log("TouTiaoRewardAButtonClick", {"unlock_item", "yr_coin"});
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine ZorvWatchADGetYRCoin::WatchAD() {
  return AdSequence(spinnerShown, [this] { CloseWatchADGetYRCoinWindows(); }, [this] { WatchADSuccessYR(); },
                    [this] { WatchFails(); });
}

void ZorvWatchADGetYRCoin::WatchADSuccessYR() {
  GobjWatchADbth = false;
  GobjGotbth = true;
  Log("WatchAD_GetYRGift", {"1", std::to_string(WatchADGetCoinCount)});
  Log("Attribution_YRCoin_AfterAd", {});
  if (SuccessWatchCallBack) SuccessWatchCallBack();
}

void ZorvWatchADGetYRCoin::SetNoADICON() {
  GobjADicon = false;
  const bool chinese = ZorvGameDataServiceImpl::SharedGameDataService()->_sysLanguage().rfind("Chinese", 0) == 0;
  LabFreeGetitPosition = {70.0f, chinese ? -5.0f : -9.0f, LabFreeGetitPosition[2]};
}

void ZorvWatchADGetYRCoin::OpenYuRenCoinOffer(ZorvWatchADGetYRCoin* window) {
  window->ShowWatchADGetYRCoinWindows([] {
    // One grant a server day, however many successes arrive.
    if (!Time()->IsAfterLastTime(GMKeys::K_T_YR_ADC)) return;
    Factory()->GetZorvRewardService()->CollectRewardPure("yurenbi", WatchADGetCoinCount);
    Time()->SetLastDateTime(GMKeys::K_T_YR_ADC);
  });
}
