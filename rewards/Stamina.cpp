/*
 * Works stamina out from a stored moment and the clock, shows it with a countdown, and runs the
 * window where the player buys more or watches an advert for it. Spending and refilling both go
 * through UseCount, a refill being a negative spend. After a purchase or advert the window posts a
 * refresh notification, which the stamina widget answers by reading the count again. Both
 * components add their observers in Awake and must drop them in OnDestroy, because the callbacks
 * hold a bare pointer to the component. StrengthController fills its fields from the user info
 * service instead.
 */
#include "rewards/Stamina.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/services/Adverts.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/AudioService.h"
#include "core/ZorvAudioService.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "rewards/AdSequence.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace {

// One stamina row shared by the whole process, empty until the first read or SetStrengthData.
std::optional<ZorvStrengthData>& Cached() {
  static std::optional<ZorvStrengthData> data;
  return data;
}

void StaminaPlay(std::string_view sound) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()->PlaytAudio(sound, 1.0f);
}

ITimeService* StaminaTime() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService(); }

// Counted(3, "/", 5) gives "3/5". The widget uses a bare slash and the window a spaced one.
std::string Counted(int count, std::string_view between, int max) {
  return std::to_string(count) + std::string(between) + std::to_string(max);
}

// Subscriptions: the callback ids a component registered, removed when it goes.
std::vector<std::uint64_t> Subscribe(std::initializer_list<std::pair<std::string_view, std::function<void()>>> names) {
  std::vector<std::uint64_t> ids;
  for (const auto& [name, callback] : names) ids.push_back(NotificationCenter::DefaultCenter()->AddObserver(name, callback));
  return ids;
}

// Keyed by the component's address, so an entry has to go when its component does; a later object
// could get the same address.
std::unordered_map<const void*, std::vector<std::uint64_t>>& Subscriptions() {
  static std::unordered_map<const void*, std::vector<std::uint64_t>> subscriptions;
  return subscriptions;
}

// An owner without an entry is ignored, so this may be called for a component that never
// subscribed, or twice.
void Unsubscribe(const void* owner) {
  auto found = Subscriptions().find(owner);
  if (found == Subscriptions().end()) return;
  for (std::uint64_t id : found->second) NotificationCenter::DefaultCenter()->RemoveObserver(id);
  Subscriptions().erase(found);
}

}  // namespace

// ---- the static operations ----

const ZorvStrengthData& UIStaminaControl::strengthData() {
  if (!Cached()) {
    Cached() = Factory()->GetZorvGameDataService()->GetStrengthData();
    // The cache must be filled before this call: with an empty cache Usable calls strengthData,
    // and the two would call each other without end. A bad row is reported here once for each
    // load, not on each read.
    if (!Usable()) {
      engine::Log::Error("GirlPower: the stamina row needs a maximum and a period of at least 1 (maximum " +
                         std::to_string(Cached()->maxCount) + ", period " + std::to_string(Cached()->recoverTime) +
                         "); stamina counts as full");
    }
  }
  return *Cached();
}

// Passing no value empties the cache, so the next read loads the row from the game data again.
// References from strengthData should not be kept across this call.
void UIStaminaControl::SetStrengthData(std::optional<ZorvStrengthData> data) { Cached() = data; }

bool UIStaminaControl::Usable() {
  const ZorvStrengthData& data = Cached() ? *Cached() : strengthData();
  return data.maxCount >= 1 && data.recoverTime >= 1;
}

int UIStaminaControl::GetCurrentCount() {
  const ZorvStrengthData& data = strengthData();
  // With a bad row stamina counts as full, and taking the larger number also covers the cost of
  // one use. A maximum of 0 and a use cost of 1 give 1.
  if (!Usable()) return std::max(data.maxCount, data.useCount);
  // A stored moment in the future (the clock was set back) gives nothing until the clock passes it.
  const std::optional<std::string> stored = PlayerPrefs::GetString(std::string(GMKeys::K_T_CLAST_()) + std::string(GMKeys::K_CD_ST()));
  if (stored) {
    // Text that does not parse as a date is passed over, and the count then comes from the time
    // service as usual.
    const std::optional<engine::DateTime> moment = engine::DateTime::Parse(*stored);
    if (moment && *moment > ZorvServerTimeService::Shared()->GetCurSvDateTime()) return 0;
  }
  return std::max(0, StaminaTime()->GetCountDownAmountByMaxCount(GMKeys::K_CD_ST(), data.maxCount, data.recoverTime));
}

bool UIStaminaControl::isMaxStrenthVal() { return !Usable() || GetCurrentCount() >= strengthData().maxCount; }

bool UIStaminaControl::isFree() {
  // Without a default character stamina is not free; otherwise the role decides from the local
  // time and the highest travel reached.
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr && role->IsFreePower(ZorvServerTimeService::LocalNow().ticks(), Factory()->GetGameStatisticsService()->GetMaxTravel());
}

// A positive count spends and a negative one adds: a buyCount of 5 arrives here as -5. The method
// does not compare count with what is left, so a caller that spends must check first. With a bad
// row nothing is stored.
void UIStaminaControl::UseCount(int count) {
  const ZorvStrengthData& data = strengthData();
  if (!Usable()) return;
  // The count is taken first, so the cap moves the stored moment before the spend does.
  (void)GetCurrentCount();
  StaminaTime()->UseAbsoluteCount(GMKeys::K_CD_ST(), data.maxCount, data.recoverTime, count);
}

void UIStaminaControl::UseCurrentCount() { UseCount(strengthData().useCount); }

void UIStaminaControl::AddCurrentCountFormBuy() { UseCount(-strengthData().buyCount); }

int UIStaminaControl::GetDuration() {
  if (!Usable()) return 0;
  return StaminaTime()->GetAbsoluteCountDownRemainedDuration(GMKeys::K_CD_ST(), strengthData().recoverTime);
}

// Shows minutes and seconds only, each padded to two digits: 125 gives "02:05". Whole hours are
// left out, so 3665 gives "01:05".
std::string UIStaminaControl::CountdownText(int seconds) {
  const int minutes = (seconds / 60) % 60;
  const int rest = seconds % 60;
  auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return two(minutes) + ":" + two(rest);
}

// ---- the widget ----

void UIStaminaControl::Awake() {
  // The first notification looks the labels up again and restarts the countdown; the second only
  // recalculates and redraws.
  Subscriptions()[this] = Subscribe({{NotificationConstant::UI_REFRESH_STAMINA_COUNT, [this] { RefreshStaminaCount(); }},
                                     {NotificationConstant::UI_REFRESH_STAMINA_COUNT_2, [this] { RefreshStaminaCount2(); }}});
  RefreshStaminaCount();
}

void UIStaminaControl::OnDestroy() { Unsubscribe(this); }

// Labels are found by child position, the count under child 0 and the seconds under child 4, so
// reordering the template's children breaks the display. With fewer children the reference stays
// empty and ShowTexts skips it.
void UIStaminaControl::FindLabels() {
  auto labelOf = [this](int index) {
    engine::Transform* self = transform();
    if (self->childCount() <= index) return engine::Ref<engine::Label>();
    return engine::Ref<engine::Label>(self->GetChild(index)->gameObject()->GetComponentInChildren<engine::Label>(true));
  };
  countLabel_ = labelOf(0);
  secondsLabel_ = labelOf(4);
}

void UIStaminaControl::ShowTexts() {
  if (countLabel_) countLabel_->SetText(strengthCount);
  if (secondsLabel_) {
    secondsLabel_->SetText(strengthSeconds);
    secondsLabel_->gameObject()->SetActive(countdownShown);
  }
}

void UIStaminaControl::RefreshStaminaCount() {
  // Labels come first, because RefreshStaminaCount2 writes to them straight away.
  FindLabels();
  RefreshStaminaCount2();
  if (!isFree() && !isMaxStrenthVal()) {
    // The running countdown is stopped before a new one starts, so repeated refreshes leave a
    // single routine ticking.
    StopRoutine("PluseTime");
    StartRoutine("PluseTime", PluseTime());
  }
}

void UIStaminaControl::RefreshStaminaCount2() {
  const int count = GetCurrentCount();
  const int max = maxStrenthVal();
  // This flag shows or hides the seconds label and also keeps PluseTime's loop going, so reaching
  // the maximum ends the countdown.
  countdownShown = count < max;
  if (isFree()) {
    StopRoutine("PluseTime");
    shown = false;
    strengthCount = "FREE";
    ShowTexts();
    gameObject()->SetActive(false);
    return;
  }
  shown = true;
  strengthCount = Counted(count, "/", max);
  // With 3 of 5 and 125 seconds left the labels read "3/5" and "02:05"; at the maximum the seconds
  // text is emptied.
  if (count < max) {
    strengthSeconds = CountdownText(GetDuration());
  } else {
    StopRoutine("PluseTime");
    strengthSeconds.clear();
  }
  ShowTexts();
}

engine::Routine UIStaminaControl::PluseTime() {
  while (countdownShown) {
    strengthSeconds = CountdownText(GetDuration());
    ShowTexts();
    // The count is recalculated in full only when the time runs out or the count text has changed.
    // The separator must match the one in RefreshStaminaCount2, or the texts would differ on each
    // tick.
    if (strengthSeconds == "00:00" || Counted(GetCurrentCount(), "/", maxStrenthVal()) != strengthCount) {
      RefreshStaminaCount2();
    }
    co_await engine::WaitForSeconds(1.0);
  }
}

// ---- the buy-stamina window ----

void UiBuyStrengthWindowManager::Awake() {
  Subscriptions()[this] = Subscribe({{ZorVNotificationConstant::BUY_STRENGTH_REFRESHSTRENGTHPAGE, [this] { RefreshStrengthPage(); }},
                                     {ZorVNotificationConstant::BUY_STRENGTH, [this] { BuyStrength(); }},
                                     {NotificationConstant::UI_SHOW_STRENGTHOK_PAGE, [this] { ShowStrengthOkPage(false); }}});
  // Both panels start hidden, whatever state the template left them in.
  strengthPageShown = false;
  strengthOkPageShown = false;
  Draw();
}

void UiBuyStrengthWindowManager::OnDestroy() { Unsubscribe(this); }

void UiBuyStrengthWindowManager::DescribeFields(engine::Fields<UiBuyStrengthWindowManager>& fields) {
  using W = UiBuyStrengthWindowManager;
  // The quoted names are the template's field names and must keep matching it. Some differ from
  // the member: "TiliNow" fills TiliNowLabel, while the member TiliNow is the text shown in it.
  fields.Add("strengthPage", &W::strengthPage)
      .Add("strengthOkPage", &W::strengthOkPage)
      .Add("GobjCanPay", &W::GobjCanPay)
      .Add("GobjNoPay", &W::GobjNoPay)
      .Add("ObjShareBth", &W::ObjShareBth)
      .Add("GobjGetFreePowerTips", &W::GobjGetFreePowerTips)
      .Add("NOINSTLlAD", &W::NOINSTLlAD)
      .Add("TiliNow", &W::TiliNowLabel)
      .Add("OKpagecishu", &W::OKpagecishuLabel)
      .Add("UnlimitedPayPrice", &W::UnlimitedPayPriceLabel)
      .Add("LabLogInTimes", &W::LabLogInTimesLabel)
      .Add("LabLogInMaxFreePower", &W::LabLogInMaxFreePower)
      .Add("SliNOPayLogInTimes", &W::SliNOPayLogInTimesBar)
      .Add("GetFreePowerMaxTimes", &W::GetFreePowerMaxTimes);
}

void UiBuyStrengthWindowManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(UiBuyStrengthWindowManager, BuyStrength));
  table.Add(ZORV_MESSAGE(UiBuyStrengthWindowManager, ClickPowerBtnWacth));
  table.Add(ZORV_MESSAGE(UiBuyStrengthWindowManager, ClickHideStrengthPage));
  table.Add(ZORV_MESSAGE(UiBuyStrengthWindowManager, HideStrengthOkPage));
  table.Add(ZORV_MESSAGE(UiBuyStrengthWindowManager, ShareGetStrength));
}

// Holds until the next ShowPage, which asks the store again.
void UiBuyStrengthWindowManager::ShowPayingFace(bool canPay) {
  payingVariant = canPay;
  Draw();
}

void UiBuyStrengthWindowManager::ShowOfferPage(bool shown) {
  strengthPageShown = shown;
  Draw();
}

// Copies the window's fields to its widgets and decides nothing about stamina itself. Other
// methods change fields and then call it, so it must be fine to run at any time, with any widget
// absent.
void UiBuyStrengthWindowManager::Draw() {
  if (strengthPage) strengthPage->SetActive(strengthPageShown);
  if (strengthOkPage) strengthOkPage->SetActive(strengthOkPageShown);
  if (GobjCanPay) GobjCanPay->SetActive(payingVariant);
  if (GobjNoPay) GobjNoPay->SetActive(!payingVariant);
  // The share option is not offered: the page hides its button whenever it opens.
  if (ObjShareBth) ObjShareBth->SetActive(false);
  if (NOINSTLlAD) NOINSTLlAD->SetActive(false);
  if (GobjGetFreePowerTips) GobjGetFreePowerTips->SetActive(true);
  // Once enough days are logged in, the free-power label takes the place of the count.
  const bool freeForever = LabLogInMaxFreePowerShown;
  if (TiliNowLabel) {
    TiliNowLabel->SetText(TiliNow);
    TiliNowLabel->gameObject()->SetActive(!freeForever);
  }
  if (LabLogInMaxFreePower) LabLogInMaxFreePower->gameObject()->SetActive(freeForever);
  if (UnlimitedPayPriceLabel) UnlimitedPayPriceLabel->SetText(UnlimitedPayPrice);
  if (LabLogInTimesLabel) LabLogInTimesLabel->SetText(LabLogInTimes);
  if (SliNOPayLogInTimesBar) SliNOPayLogInTimesBar->SetValue(SliNOPayLogInTimes);
  if (OKpagecishuLabel) {
    OKpagecishuLabel->SetText(OKpagecishu);
    // A size of zero or less leaves the label's own font size alone.
    if (OKpageFontSize > 0) OKpagecishuLabel->SetFontSize(OKpageFontSize);
  }
}

void UiBuyStrengthWindowManager::ShowPage() {
  // The observer added in Awake turns this into RefreshStrengthPage, which renews the count, the
  // price and the login days for the page.
  NotificationCenter::Post(this, ZorVNotificationConstant::BUY_STRENGTH_REFRESHSTRENGTHPAGE);
  StaminaPlay("SFX_Window_Inform");
  StaminaPlay("SFX_F_GetChest");
  strengthPageShown = true;
  payingVariant = Factory()->GetStore()->CanPay();
  Draw();
}

std::string UiBuyStrengthWindowManager::BuyCostStr() const {
  return Factory()->GetStore()->GetLocalizedPriceString(kGoods, std::to_string(UIStaminaControl::strengthData().buyCost));
}

void UiBuyStrengthWindowManager::RefreshStrengthPage() {
  RefreshCishu();
  curStrenthVal = UIStaminaControl::GetCurrentCount();
  TiliNow = Counted(curStrenthVal, " / ", UIStaminaControl::maxStrenthVal());
  UnlimitedPayPrice = BuyCostStr();
  Draw();
}

void UiBuyStrengthWindowManager::RefreshCishu() {
  const int days = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetLogInTotalDays();
  // The check avoids dividing by zero. With a goal of 7 and 3 days logged in the bar stands at
  // about 0.43; a goal of 0 gives a full bar and, two lines below, the free-power label.
  SliNOPayLogInTimes = GetFreePowerMaxTimes > 0 ? static_cast<float>(days) / static_cast<float>(GetFreePowerMaxTimes) : 1.0f;
  LabLogInTimes = std::to_string(days);
  LabLogInMaxFreePowerShown = days >= GetFreePowerMaxTimes;
  Draw();
}

void UiBuyStrengthWindowManager::BuyStrength() {
  // The third flag marks a press on buy. In the next event 1,0 is the attempt, and PaySuccess logs
  // 0,1 for the completed purchase.
  Analytics::Log(AnalyticsEvent::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times, {"0", "0", "1"});
  Analytics::Log(AnalyticsEvent::Func_Home_BuyPowerTimesinPowWindow, {"1", "0"});
  // Unlimited stamina itself comes with the store's subscription handling of the purchase.
  Factory()->GetStore()->Purchase(
      kGoods, [this](const std::string&) { PaySuccess(); }, [this](const std::string&) { PayFail(); }, kBuySource);
}

// No stamina is added here; the method updates the displays and shows the result page in its
// unlimited form.
void UiBuyStrengthWindowManager::PaySuccess() {
  NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT);
  ShowOfferPage(false);
  ShowStrengthOkPage(true);
  Analytics::Log(AnalyticsEvent::Func_Home_BuyPowerTimesinPowWindow, {"0", "1"});
}

// The offer page is left open, so the player can try again.
void UiBuyStrengthWindowManager::PayFail() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void UiBuyStrengthWindowManager::ClickPowerBtnWacth() {
  Analytics::Log(AnalyticsEvent::WatchAD_FreeTili, {"0"});
  Analytics::Log(AnalyticsEvent::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times, {"0", "1", "0"});
  // A second press replaces the sequence in progress, so two cannot run side by side and reward
  // twice.
  StopRoutine("test001");
  StartRoutine("test001", test001());
}

// Only the success callback is given, so an advert that is not completed changes nothing in this
// window.
engine::Routine UiBuyStrengthWindowManager::test001() {
  return WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [this] { WatchSuccess(); }, nullptr);
}

void UiBuyStrengthWindowManager::WatchSuccess() {
  // Decided once, so the gift and the result page agree. With a goal of 7, day 6 refills buyCount
  // and day 7 gives unlimited stamina. The comparison must stay the same as in RefreshCishu, which
  // tells the player which gift to expect.
  const bool unlimited =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetLogInTotalDays() >= GetFreePowerMaxTimes;
  if (!unlimited) {
    Analytics::Log(AnalyticsEvent::WatchAD_FreeTili, {"1"});
    UIStaminaControl::AddCurrentCountFormBuy();
    RefreshCishu();
  } else {
    Analytics::Log(AnalyticsEvent::WatchAD_FreePower, {"1"});
    // Unlimited stamina from the days logged in: the default character's flag, kept at once.
    RoleService* roles = Factory()->GetZorvRoleService();
    if (RoleDetailData* role = roles->GetDefaultCharacter()) role->isInfinitePowerForTest = true;
    roles->SaveCharactersData();
  }
  // Posted after the gain is stored, so whoever answers reads the new count.
  NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT);
  ShowOfferPage(false);
  ShowStrengthOkPage(unlimited);
}

// Callers must store the gain first, because the limited form reads the count at this moment. Its
// short text, such as "8 / 10", gets size 55 and the translated sentence 35.
void UiBuyStrengthWindowManager::ShowStrengthOkPage(bool unlimited) {
  if (unlimited) {
    OKpagecishu = Factory()->GetZorvGameDataService()->GetLanguage("ZorvCommonPopup_PowerGet_Free");
    OKpageFontSize = 35;
  } else {
    OKpagecishu = Counted(UIStaminaControl::GetCurrentCount(), " / ", UIStaminaControl::maxStrenthVal());
    OKpageFontSize = 55;
  }
  strengthOkPageShown = true;
  Draw();
  // The panel's first child carries its content and may have been left hidden by the template.
  if (strengthOkPage && strengthOkPage->transform()->childCount() > 0) {
    strengthOkPage->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  StaminaPlay("SFX_Buy_Succeed");
}

void UiBuyStrengthWindowManager::HideStrengthOkPage() {
  strengthOkPageShown = false;
  Draw();
  NotificationCenter::Post(this, ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET);
  // The lighter refresh is used, which redraws the count without starting a countdown.
  NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT_2);
}

void UiBuyStrengthWindowManager::ShareGetStrength() {
  // The player's own details, opened by id through the scene's hub wherever the button is pressed.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kOwnPlayerDetails);
  } else {
    engine::Log::Warning("stamina window: no popup hub in the scene to show the player's own details");
  }
  // The offer page closes whether or not a hub was there to open the details.
  ShowOfferPage(false);
}

// ---- the older label ----

void StrengthController::FlushStrengthCount() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The free state wins over the count. A count of exactly 5 shows icon "2" and no number, while 3
  // shows the text "3" and no icon; the 5 is written here and does not follow the stamina row's
  // maximum.
  if (user->GetFreeState()) {
    icon = "3";
    strengthCount.clear();
  } else if (user->GetStrengthCount() == 5) {
    icon = "2";
    strengthCount.clear();
  } else {
    icon.clear();
    strengthCount = std::to_string(user->GetStrengthCount());
  }
  // This label has no countdown, so the seconds are emptied in each of the three cases.
  strengthSeconds.clear();
}
