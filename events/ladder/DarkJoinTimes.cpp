/*
 * Counts, shows, spends and refills the dark mode's joins. The statistics service holds the count
 * and the table record gives the cap, the cost of a start and the amounts shown for each refill,
 * so the control and the window keep no count of their own. The control polls once a second and
 * stops at the cap. An advert's joins are added by the window, a purchase's by the grant set up in
 * RegisterDelivery, which therefore has to be registered before an order is delivered.
 */
#include "events/ladder/DarkJoinTimes.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/ServiceFactory.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/Gateway.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "events/ladder/LadderPages.h"
#include "events/ladder/ZorvTiaoZhanNormalItem.h"
#include "rewards/Stamina.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Names the recovery countdown in the time service; GetDuration finds the wait only under this
// exact key.
constexpr std::string_view kJoinCounter = "K_D_JT";

GameStatisticsService* Stats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

void DarkJoinTimesSetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}
void PlayBought() {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio("SFX_Buy_Succeed", 1.0f);
}

}  // namespace

namespace DarkJoins {

const DarkJoinTimesData& Record() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetDarkJoinTimeData(); }

int Count() { return Stats()->GetCurrentDarkCanJoinTimes(); }

// Checks before it touches the count: with a cost of 2, a count of 1 returns false and stays 1,
// while a count of exactly 2 passes. A caller starts the run only on true.
bool Spend() {
  if (Count() < Record().JoinUseTimes) return false;
  Stats()->JoinDarkUseTimes();
  return true;
}

std::string TimeText(int seconds) { return UIStaminaControl::CountdownText(seconds < 0 ? 0 : seconds); }

void RegisterDelivery() {
  // Asked when an order is delivered, so the join table is read only once a purchase lands.
  Factory()->GetPaymentDeliveries()->RegisterFamily("dark joins", [](std::string_view productId) -> PaymentDeliveries::Grant {
    // The empty test comes first so that a record with an empty RMBType can't match an order that
    // has no product id. The empty Grant means the product isn't one of this family.
    if (productId.empty() || productId != Record().RMBType) return {};
    return [](const std::string&) { Stats()->GetDarkCanJoinTimesByRMB(); };
  });
}

}  // namespace DarkJoins

// ---- the count on the dark page ----

void DarkJoinTimesControl::DescribeFields(engine::Fields<DarkJoinTimesControl>& fields) {
  fields.Add("JoinTimesCount", &DarkJoinTimesControl::JoinTimesCount).Add("JoinTimesSeconds", &DarkJoinTimesControl::JoinTimesSeconds);
}

void DarkJoinTimesControl::Start() {
  gameObject()->SetActive(true);
  RefreshJoinTimeCount2();
  if (isMaxJoinTimesVal()) {
    DarkJoinTimesSetText(JoinTimesSeconds.Get(), "MAX");
  } else {
    // Stopping first keeps a single tick alive under this name.
    StopRoutine("PluseTime");
    StartRoutine("PluseTime", PluseTime());
  }
}

std::string DarkJoinTimesControl::CountText() const { return std::to_string(GetCurrentCount()) + " / " + std::to_string(maxJoinTimesVal()); }

// Gives 0 without a time service, which PluseTime treats like a finished wait and answers with a
// full refresh on each tick.
int DarkJoinTimesControl::GetDuration() const {
  ITimeService* time = ServiceFactory::SharedFactory()->GetTimeService();
  return time != nullptr ? time->GetAbsoluteCountDownRemainedDuration(kJoinCounter, DarkJoins::Record().RecoverTimes) : 0;
}

void DarkJoinTimesControl::RefreshJoinTimeCount2() {
  DarkJoinTimesSetText(JoinTimesCount.Get(), CountText());
  if (!isMaxJoinTimesVal()) {
    DarkJoinTimesSetText(JoinTimesSeconds.Get(), DarkJoins::TimeText(GetDuration()));
    return;
  }
  // At the cap the tick has to end, or its next pass would write a time over "MAX". PluseTime
  // calls this method too, so the routine can stop itself from here.
  StopRoutine("PluseTime");
  DarkJoinTimesSetText(JoinTimesSeconds.Get(), "MAX");
}

// Runs until the time label is gone or switched off, rereading the service on each pass instead of
// counting down itself, so a changed count or wait shows within about a second.
engine::Routine DarkJoinTimesControl::PluseTime() {
  while (JoinTimesSeconds && JoinTimesSeconds->gameObject()->activeSelf()) {
    // Only the part below the hour is kept: 3725 seconds leave 125, shown as two minutes and five
    // seconds.
    const int wait = GetDuration() % 3600;
    JoinTimesSeconds->SetText(DarkJoins::TimeText(wait));
    // Comparing texts catches joins gained elsewhere: a label still reading "2 / 5" while the
    // count is 3 forces a refresh. Without a count label there is nothing to compare, so it
    // refreshes on each pass and still notices the cap.
    if (wait == 0 || !JoinTimesCount || JoinTimesCount->text() != CountText()) RefreshJoinTimeCount2();
    co_await engine::WaitForSeconds(1.0);
  }
}

// ---- the buy window ----

void ZorvBuyDarkCiShuWindow::DescribeFields(engine::Fields<ZorvBuyDarkCiShuWindow>& fields) {
  fields.Add("GobjBuyWindow", &ZorvBuyDarkCiShuWindow::GobjBuyWindow)
      .Add("GobjAddWindow", &ZorvBuyDarkCiShuWindow::GobjAddWindow)
      .Add("GobjNoInsertADTips", &ZorvBuyDarkCiShuWindow::GobjNoInsertADTips)
      .Add("GobjBuyWindowVessra", &ZorvBuyDarkCiShuWindow::GobjBuyWindowVessra)
      .Add("AddCount", &ZorvBuyDarkCiShuWindow::AddCount)
      .Add("LabWatchADGetTimes", &ZorvBuyDarkCiShuWindow::LabWatchADGetTimes)
      .Add("LabBuyGetTimes", &ZorvBuyDarkCiShuWindow::LabBuyGetTimes)
      .Add("LabBuyPrice", &ZorvBuyDarkCiShuWindow::LabBuyPrice);
}

void ZorvBuyDarkCiShuWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBuyDarkCiShuWindow, CilckWatchAD));
  table.Add(ZORV_MESSAGE(ZorvBuyDarkCiShuWindow, ClickRealMoney));
  table.Add(ZORV_MESSAGE(ZorvBuyDarkCiShuWindow, OnClickComfir));
  table.Add(ZORV_MESSAGE(ZorvBuyDarkCiShuWindow, CloseAllWindow));
}

void ZorvBuyDarkCiShuWindow::ShowBuyWindow(const DarkJoinTimesData& data, int LevelNuber, std::function<void()> TimesCallBack,
                                           std::function<void(int)> StarCallBack) {
  // The record, level and callbacks are copied to members because the advert, the payment and the
  // confirm button use them long after this call returns. A new opening replaces those of the last
  // one.
  ZorvDarkJoinTimesData = data;
  LevelNomber = LevelNuber;
  RefreshTimesCallBack = std::move(TimesCallBack);
  StarGameCallBack = std::move(StarCallBack);
  DarkJoinTimesSetText(LabWatchADGetTimes.Get(), "+" + std::to_string(data.ADGetTimes));
  DarkJoinTimesSetText(LabBuyGetTimes.Get(), "+" + std::to_string(data.RMBBuyTimes));
  if (!GobjBuyWindowVessra) {
    engine::Log::Error("dark joins: the buy window has no shown panel");
    return;
  }
  GobjBuyWindowVessra->SetActive(true);
  // A previous opening may have ended on the confirmation panel, so the other panels are switched
  // off explicitly.
  engine::SetActiveIfPresent(GobjBuyWindow.Get(), false);
  engine::SetActiveIfPresent(GobjAddWindow.Get(), false);
  DarkJoinTimesSetText(LabBuyPrice.Get(), Factory()->GetStore()->GetLocalizedPriceString(data.RMBType, "0.99"));
  engine::SetActiveIfPresent(GobjNoInsertADTips.Get(), Factory()->GetGateway()->CanShowADsInstl());
}

void ZorvBuyDarkCiShuWindow::CilckWatchAD() {
  Analytics::Log(AnalyticsEvent::TouTiaoRewardADButtonclick, {"power", "dark_times"});
  // A second press replaces a wait still running, so one pending request remains. The new run
  // freezes the buttons again and thaws them at its end, so the stopped one leaves none frozen.
  StopRoutine("WatchADGetCiShu");
  StartRoutine("WatchADGetCiShu", WatchADGetCiShu());
}

engine::Routine ZorvBuyDarkCiShuWindow::WatchADGetCiShu() {
  MyButton::SetIsFreeze(true);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub != nullptr) hub->JuhuaShow(false);
  co_await engine::WaitForSecondsRealtime(Factory()->GetAdverts()->ADwaitTime());
  MyButton::SetIsFreeze(false);
  // The hub is fetched again because it may have gone or changed during the wait.
  if (hub = ZorvCommonPopup::zorvCommonPopupInstance(); hub != nullptr) hub->JuhuaHide(false);
  // The advert can outlast the window, so its callback holds a Ref and tests it instead of using a
  // bare this.
  engine::Ref<ZorvBuyDarkCiShuWindow> self(this);
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->WatchADGetCiShuSuccess();
  });
}

void ZorvBuyDarkCiShuWindow::WatchADGetCiShuSuccess() {
  PlayBought();
  // The joins are added before RefreshTimesCallBack runs, so a callback that redraws the count
  // reads the new one.
  Stats()->GetDarkCanJoinTimesByWatchAD();
  Analytics::Log(AnalyticsEvent::WatchAD_GetDarkCiShu, {"true"});
  if (RefreshTimesCallBack) RefreshTimesCallBack();
  ShowAddWinodw(ZorvDarkJoinTimesData.ADGetTimes);
}

void ZorvBuyDarkCiShuWindow::ClickRealMoney() {
  engine::Ref<ZorvBuyDarkCiShuWindow> self(this);
  Factory()->GetStore()->Purchase(
      ZorvDarkJoinTimesData.RMBType, [self](const std::string& type) { if (self) self->PaySuccess(type); },
      [self](const std::string& type) { if (self) self->PayFail(type); }, -1);
}

// Adding joins here as well would double them: an order worth 3 would give 6.
void ZorvBuyDarkCiShuWindow::PaySuccess(const std::string& /*payType*/) {
  // The joins came with the order's delivery; this only tells the player.
  PlayBought();
  if (RefreshTimesCallBack) RefreshTimesCallBack();
  ShowAddWinodw(ZorvDarkJoinTimesData.RMBBuyTimes);
}

// Leaves the buy panel and both callbacks as they were, so the player can try again.
void ZorvBuyDarkCiShuWindow::PayFail(const std::string& /*payType*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void ZorvBuyDarkCiShuWindow::OnClickComfir() {
  CloseAllWindow();
  if (!StarGameCallBack) return;
  // The callback is moved out and the member cleared before the call. A second press then finds
  // nothing to start, and if the start opens this window again, the callback stored by that
  // opening isn't wiped afterwards. The explicit nullptr matters because a moved-from
  // std::function isn't guaranteed to be empty.
  std::function<void(int)> start = std::move(StarGameCallBack);
  StarGameCallBack = nullptr;
  start(LevelNomber);
}

// Hides each direct child but leaves the window's own object active. A new panel added under the
// root stays hidden after the first close unless ShowBuyWindow switches it on.
void ZorvBuyDarkCiShuWindow::CloseAllWindow() {
  engine::Transform* self = transform();
  for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);
}

// CiShu is only displayed; the joins themselves are granted elsewhere.
void ZorvBuyDarkCiShuWindow::ShowAddWinodw(int CiShu) {
  DarkJoinTimesSetText(AddCount.Get(), "+" + std::to_string(CiShu));
  engine::SetActiveIfPresent(GobjAddWindow.Get(), true);
  engine::SetActiveIfPresent(GobjBuyWindowVessra.Get(), false);
}

void RegisterLadderComponents() {
  engine::ComponentRegistry::RegisterAll<DarkJoinTimesControl, ZorvBuyDarkCiShuWindow, ZorvTiaoZhanNormalItem>();
  RegisterLadderCellComponents();
  RegisterLadderRowComponents();
  RegisterLadderPageComponents();
  PageOpeners::Register(pages::kDarkBuyCishu, PageOpeners::Opener<pages::DarkBuyCishu>([](ZorvCommonPopup& hub, pages::DarkBuyCishu& args) {
                          auto* window = hub.gameObject()->GetComponentInChildren<ZorvBuyDarkCiShuWindow>(true);
                          if (window == nullptr) {
                            engine::Log::Warning("dark joins: the popup hub's template has no buy window");
                            return;
                          }
                          // ShowBuyWindow switches only panels below this object, so the object
                          // itself must be active for them to appear.
                          window->gameObject()->SetActive(true);
                          // Both callbacks are moved out of args, so one set of arguments serves
                          // one opening.
                          window->ShowBuyWindow(DarkJoins::Record(), args.level, std::move(args.refresh), std::move(args.start));
                        }));
}
