/*
 * Runs three offers that pay for a watched rewarded ad: a daily part that counts towards a weapon,
 * a reusable button and an event-currency window. In each, a click replaces the running "WatchAD"
 * routine with a new WatchAdSequence, and the result comes back through the callbacks handed to
 * it. The two daily offers rest on a day record in the time service: it is checked when a success
 * arrives and written once that success has counted. The button leaves both the grant and any
 * daily limit to its WatchADSuccess.
 */
#include "rewards/WatchAdGifts.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/ITimeService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/GMKeys.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "rewards/AdSequence.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/RewardViewKit.h"

namespace {

ITimeService* WatchAdGiftsTime() { return Factory()->GetTimeService(); }
std::string Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Turns channels of 0 to 255 into the 0 to 1 floats of engine::Color; 122 becomes about 0.478.
engine::Color WatchAdGiftsRgba(int r, int g, int b, int a) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

}  // namespace

using rewards_kit::SetText;
using rewards_kit::Show;
using rewards_kit::Shown;

// ---- the daily ad for weapon 16 ----

void VwPart4WatchADGetItem::DescribeFields(engine::Fields<VwPart4WatchADGetItem>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("LabButtonText", &VwPart4WatchADGetItem::LabButtonText)
      .Add("SprButtonICON", &VwPart4WatchADGetItem::SprButtonICON)
      .Add("SprButtonBG", &VwPart4WatchADGetItem::SprButtonBG)
      .Add("WatchTimesJindu", &VwPart4WatchADGetItem::WatchTimesJindu)
      .Add("WatchADsaleDetailPage", &VwPart4WatchADGetItem::WatchADsaleDetailPage)
      .Add("iCON", &VwPart4WatchADGetItem::iCON)
      .Add("LabWatchTimes", &VwPart4WatchADGetItem::LabWatchTimes);
}

void VwPart4WatchADGetItem::Messages(engine::MessageTable& table) {
  ViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwPart4WatchADGetItem, ClickWatch));
  table.Add(ZORV_MESSAGE(VwPart4WatchADGetItem, ShowDetailPage));
  table.Add(ZORV_MESSAGE(VwPart4WatchADGetItem, HideDetailPage));
}

void VwPart4WatchADGetItem::Call4Init() {
  ViewBase::Call4Init();
  const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(kWeaponId);
  // An owned weapon ends the offer before anything is drawn. A weapon the service does not find
  // counts as not owned, so the part still shows.
  if (weapon != nullptr && weapon->isOwned) {
    gameObject()->SetActive(false);
    return;
  }
  Show(WatchADsaleDetailPage, false);
  Show(iCON, true);
  RefreshButtonInfo();
}

void VwPart4WatchADGetItem::Update() {
  // Polls once a frame while the flag is set. RefreshButtonInfo clears the flag when the next ad
  // becomes available, which ends the polling.
  if (isNeedDaoJISHI) RefreshButtonInfo();
}

// True when a new ad may be watched. The button's look, the click and the success all go by this
// one answer, so they agree on the day.
bool VwPart4WatchADGetItem::isAfterLatDay() { return WatchAdGiftsTime()->IsAfterLastTime(key_Watch_HomeSaleItme_day_jugde); }

void VwPart4WatchADGetItem::RefreshButtonInfo() {
  if (isAfterLatDay()) {
    SetText(LabButtonText, Text("GETIT"));
    if (SprButtonICON) SprButtonICON->SetSpriteName("Kanguanggao");
    if (SprButtonBG) SprButtonBG->SetColor(WatchAdGiftsRgba(255, 206, 0, 255));
    isNeedDaoJISHI = false;
  } else {
    // This branch leaves isNeedDaoJISHI as it is. After Call4Init alone the flag is still false,
    // so Update starts to refresh the countdown once ShowDetailPage or RefreshItem sets it.
    if (SprButtonICON) SprButtonICON->SetSpriteName("Player_Clock");
    if (SprButtonBG) SprButtonBG->SetColor(WatchAdGiftsRgba(122, 120, 120, 255));
    UpdateWatchADSaleButtonStr();
  }
}

void VwPart4WatchADGetItem::UpdateWatchADSaleButtonStr() {
  // Created on a day whose ad was already watched: the countdown still aims at midnight.
  if (!tomorrowSet) SetTomorrowTime();
  WatchAdGiftsTime()->UpdateTimeString(TomorrowTime, [this] { RefreshButtonInfo(); },
                           [this](const std::string& text) { SetText(LabButtonText, text); });
}

void VwPart4WatchADGetItem::ShowDetailPage() {
  Show(WatchADsaleDetailPage, true);
  // Set even if an ad is available; the next Update then draws the ready state and clears the flag
  // again.
  isNeedDaoJISHI = true;
}

void VwPart4WatchADGetItem::HideDetailPage() {
  Show(WatchADsaleDetailPage, false);
  isNeedDaoJISHI = false;
}

void VwPart4WatchADGetItem::ClickWatch() {
  if (!isAfterLatDay()) {
    FreeCoinNeighbours::Shared().ShowToast(Text("Freecoins_Windows_FINISHED_Tips"));
    return;
  }
  // Stopping first keeps a second click from running two sequences side by side.
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine VwPart4WatchADGetItem::WatchAD() {
  // The two empty callbacks mean that this part does nothing when the sequence starts or fails;
  // WatchSuccess alone changes its state.
  return WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [this] { WatchSuccess(); }, nullptr);
}

void VwPart4WatchADGetItem::WatchSuccess() {
  // The ad was asked for on an earlier frame: a second success on the same day counts nothing.
  if (!isAfterLatDay()) return;
  // The order matters: RefreshItem reads the new count and, through RefreshButtonInfo, the day
  // record and TomorrowTime. Run before the day is recorded, it would draw the button as ready for
  // another ad.
  Factory()->GetGameStatisticsService()->SaveWatchADItemTimes(std::string(kCounter), 1);
  WatchAdGiftsTime()->SetLastDateTime(key_Watch_HomeSaleItme_day_jugde);
  SetTomorrowTime();
  RefreshItem();
}

void VwPart4WatchADGetItem::SetTomorrowTime() {
  // Adding a day and then dropping the time gives the coming midnight on the server's clock: 15:30
  // today becomes 00:00 tomorrow.
  TomorrowTime = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddDays(1).date();
  tomorrowSet = true;
}

// Shows the progress below kWatches and pays out from there on. A count of 6 sets the bar to 6 /
// 15 = 0.4 and the label to "6/15"; a count of 15 takes the path below.
void VwPart4WatchADGetItem::RefreshItem() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  const int n = stats->GetWatchADItemTimes(std::string(kCounter));
  if (n < kWatches) {
    isNeedDaoJISHI = true;
    // Both sides are cast because integer division would give 0 for each count below 15.
    if (WatchTimesJindu) WatchTimesJindu->SetValue(static_cast<float>(n) / static_cast<float>(kWatches));
    SetText(LabWatchTimes, std::to_string(n) + "/" + std::to_string(kWatches));
    RefreshButtonInfo();
    return;
  }
  isNeedDaoJISHI = false;
  // The counter is removed along with the payout, so the same fifteen watches cannot pay out a
  // second time.
  stats->DeletWatchADItemTimes(std::string(kCounter));
  FreeCoinNeighbours::Shared().ShowGiftPackagePopup({ZorvReward{"W016", 1}});
  DoHide();
}

// Clears the polling flag through HideDetailPage before the component is destroyed. Destroy gets
// this component, not its game object.
void VwPart4WatchADGetItem::Call4Hide() {
  ViewBase::Call4Hide();
  HideDetailPage();
  engine::Object::Destroy(this);
}

// ---- the watch-an-ad button base ----

void WatchADBthBase::DescribeFields(engine::Fields<WatchADBthBase>& fields) {
  fields.Add("GobjGetit", &WatchADBthBase::GobjGetit)
      .Add("GobjFree", &WatchADBthBase::GobjFree)
      .Add("GobjGOT", &WatchADBthBase::GobjGOT)
      .Add("GobjADICON", &WatchADBthBase::GobjADICON);
}

void WatchADBthBase::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(WatchADBthBase, ClickWatchADBth)); }

void WatchADBthBase::ClickWatchADBth() {
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine WatchADBthBase::WatchAD() {
  // The success goes through the virtual WatchADSuccess, so a derived button's override runs; the
  // base version calls onSuccess if one is set.
  return WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [this] { WatchADSuccess(); }, nullptr);
}

// Switches between the claimable and the claimed look. GobjADICON is left alone, so its state is
// the caller's concern.
void WatchADBthBase::RefreshGetItBth(bool CanGet) {
  Show(GobjGetit, CanGet);
  Show(GobjFree, CanGet);
  Show(GobjGOT, !CanGet);
}

// ---- the event-currency window ----

void ZorvWatchADGetYRCoin::DescribeFields(engine::Fields<ZorvWatchADGetYRCoin>& fields) {
  fields.Add("LabRewardCoin", &ZorvWatchADGetYRCoin::LabRewardCoin)
      .Add("LabFreeGetit", &ZorvWatchADGetYRCoin::LabFreeGetit)
      .Add("GobjWatchADGetYRCoinWindows", &ZorvWatchADGetYRCoin::GobjWatchADGetYRCoinWindows)
      .Add("GobjWatchADbth", &ZorvWatchADGetYRCoin::GobjWatchADbth)
      .Add("GobjGotbth", &ZorvWatchADGetYRCoin::GobjGotbth)
      .Add("GobjADicon", &ZorvWatchADGetYRCoin::GobjADicon);
}

void ZorvWatchADGetYRCoin::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvWatchADGetYRCoin, ClickWatchADBth));
  table.Add(ZORV_MESSAGE(ZorvWatchADGetYRCoin, CloseWatchADGetYRCoinWindows));
}

bool ZorvWatchADGetYRCoin::windowShown() const { return Shown(GobjWatchADGetYRCoinWindows); }
void ZorvWatchADGetYRCoin::CloseWatchADGetYRCoinWindows() { Show(GobjWatchADGetYRCoinWindows, false); }
// Undoes the close that WatchAD passes as the sequence's first callback, so a failed ad brings the
// player back to the offer.
void ZorvWatchADGetYRCoin::WatchFails() { Show(GobjWatchADGetYRCoinWindows, true); }

void ZorvWatchADGetYRCoin::ShowWatchADGetYRCoinWindows(std::function<void()> SuccessShownCallBACK) {
  RefreshBth();
  SetText(LabRewardCoin, "+" + std::to_string(WatchADGetCoinCount));
  // Each opening replaces the callback, and a success does not clear it. It can therefore run more
  // than once per opening and has to guard its own grant.
  SuccessWatchCallBack = std::move(SuccessShownCallBACK);
  Show(GobjWatchADGetYRCoinWindows, true);
}

void ZorvWatchADGetYRCoin::RefreshBth() {
  const bool available = WatchAdGiftsTime()->IsAfterLastTime(GMKeys::K_T_YR_ADC);
  Show(GobjWatchADbth, available);
  Show(GobjGotbth, !available);
  // The show event is logged for an available offer, not for a window that opens on the claimed
  // state.
  if (available) Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonShow, {"unlock_item", "yr_coin"});
}

void ZorvWatchADGetYRCoin::ClickWatchADBth() {
  // "0" marks the click; WatchADSuccessYR logs the same event with "1" and the coin count.
  Analytics::Log(AnalyticsEvent::WatchAD_GetYRGift, {"0"});
  Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonClick, {"unlock_item", "yr_coin"});
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine ZorvWatchADGetYRCoin::WatchAD() {
  return WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), [this] { CloseWatchADGetYRCoinWindows(); },
                         [this] { WatchADSuccessYR(); }, [this] { WatchFails(); });
}

void ZorvWatchADGetYRCoin::WatchADSuccessYR() {
  // The buttons are switched directly, not through RefreshBth: the day is recorded by the callback
  // at the end, so the record would still say that the offer is available.
  Show(GobjWatchADbth, false);
  Show(GobjGotbth, true);
  Analytics::Log(AnalyticsEvent::WatchAD_GetYRGift, {"1", std::to_string(WatchADGetCoinCount)});
  Analytics::Log(AnalyticsEvent::Attribution_YRCoin_AfterAd, {});
  if (SuccessWatchCallBack) SuccessWatchCallBack();
}

void ZorvWatchADGetYRCoin::SetNoADICON() {
  Show(GobjADicon, false);
  if (!LabFreeGetit) return;
  // A prefix test, so a name such as "ChineseSimplified" counts as Chinese too.
  const bool chinese = Factory()->GetZorvGameDataService()->_sysLanguage().rfind("Chinese", 0) == 0;
  engine::Transform* at = LabFreeGetit->transform();
  const engine::Vector3 position{70.0f, chinese ? -5.0f : -9.0f, at->localPosition().z};
  at->SetLocalPosition(position);
  // The label's language layout would put it back at its Chinese place on its next start.
  if (auto* localised = LabFreeGetit->gameObject()->GetComponent<ZorvLocalizationUIShow>()) localised->ChineseCorrentPos = position;
}

// `window` must not be null. The callback captures nothing, so the grant does not depend on the
// window that opened it.
void ZorvWatchADGetYRCoin::OpenYuRenCoinOffer(ZorvWatchADGetYRCoin* window) {
  window->ShowWatchADGetYRCoinWindows([] {
    // One grant a server day, however many successes arrive.
    if (!WatchAdGiftsTime()->IsAfterLastTime(GMKeys::K_T_YR_ADC)) return;
    Factory()->GetZorvRewardService()->CollectRewardPure("yurenbi", WatchADGetCoinCount);
    WatchAdGiftsTime()->SetLastDateTime(GMKeys::K_T_YR_ADC);
  });
}
