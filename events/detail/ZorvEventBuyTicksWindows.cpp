/*
 * Runs the ticket window from its opening to the opener's success action. The page openers fetch
 * the window from the page the popup hub holds and call ShowBuyTicksWindows, which keeps the event
 * id and the success action and picks one of two layouts by the number of gold tickets held. The
 * button messages then reach a handler for each way to a run, and a way that works ends in
 * Succeed, which hides the layouts and runs the kept action. Counts of joins, tickets and advert
 * claims are read afresh from the user info service. RegisterDelivery stands apart: it grants paid
 * goods without needing the window.
 */
#include "events/detail/ZorvEventBuyTicksWindows.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SecondarySinks.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/Gateway.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "results/revive/VwDialogs4DiamondOffers.h"
#include "rewards/AdSequence.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/PageOpeners.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;
using namespace eventpages;

namespace {

constexpr std::string_view kWindowTemplate = "UI/EventBuyTicksWindow";
constexpr std::string_view kDailyDiamondTemplate = "UI/Market/MarketDiamondDaliyNew";
// A missing default role counts as one that still has adverts, so the advert tip may show for it.
bool DefaultRoleHasNoAds() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr && role->IsNoINSTLlADs;
}

// Both openers come through here. The result is null when the hub gives no page or the page lacks
// this component, so callers have to test it.
ZorvEventBuyTicksWindows* Window(ZorvCommonPopup& hub, std::string_view opener) {
  engine::GameObject* page = hub.HeldPage(opener, kWindowTemplate, hub.transform(), {0.0f, 0.0f, -2500.0f});
  return page != nullptr ? page->GetComponent<ZorvEventBuyTicksWindows>() : nullptr;
}

}  // namespace

namespace EventPurchases {

// The grants are registered apart from the window, so an order can be delivered while no ticket
// window exists. The gold ticket's grant ignores its goods text and adds one to the stored count,
// for example from 2 to 3.
void RegisterDelivery() {
  Factory()->GetPaymentDeliveries()->Register(kGoldTicket, [](const std::string&) {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    user->SetEventGoldTicksCount(user->GetEventGoldTicksCount() + 1);
  });
  Factory()->GetPaymentDeliveries()->RegisterFamily("event bonus items", [](std::string_view productId) -> PaymentDeliveries::Grant {
    // The empty Grant means that this family has nothing to give for the product; any id with the
    // prefix gets the grant below.
    if (!productId.starts_with("EVENT_ADDITION_EQUIP_")) return {};
    return [](const std::string& goods) {
      // The goods text is the reward's key. Without this check an order that carries none would
      // queue a reward with an empty key.
      if (goods.empty()) {
        engine::Log::Warning("event bonus items: a delivery without its item; nothing granted");
        return;
      }
      PaymentDeliveries::QueueRewards({ZorvReward{goods, 1}});
    };
  });
}

void RegisterOpeners() {
  PageOpeners::Register(pages::kBuyEventTickets, PageOpeners::Opener<pages::BuyEventTickets>([](ZorvCommonPopup& hub, pages::BuyEventTickets& args) {
                          ZorvEventBuyTicksWindows* window = Window(hub, pages::kBuyEventTickets.opener);
                          if (window == nullptr) {
                            // With no window there is nothing for the player to press, so the
                            // opener's back action runs at once and the success action is not
                            // called.
                            if (args.back) args.back();
                            return;
                          }
                          window->ShowBuyTicksWindows(args.eventId, std::move(args.success), std::move(args.back));
                        }));
  PageOpeners::Register(pages::kEventGoldBought, PageOpeners::Opener<pages::EventGoldBought>([](ZorvCommonPopup& hub, pages::EventGoldBought& args) {
                          // This asks for the page under the ticket window's opener id, not under
                          // its own, so the success popup is looked up on the same held window as
                          // the ticket layouts.
                          if (ZorvEventBuyTicksWindows* window = Window(hub, pages::kBuyEventTickets.opener)) window->ShowSuccessbuyGoldWindows(args.added);
                        }));
}

}  // namespace EventPurchases

void ZorvEventBuyTicksWindows::DescribeFields(engine::Fields<ZorvEventBuyTicksWindows>& fields) {
  using C = ZorvEventBuyTicksWindows;
  fields.Add("GobjBuyWindows", &C::GobjBuyWindows)
      .Add("GobjsuccessbuyWindows", &C::GobjsuccessbuyWindows)
      .Add("GobjBuyWindows_vessra", &C::GobjBuyWindows_vessra)
      .Add("GobjBuyWindowsHaveGoldTicks", &C::GobjBuyWindowsHaveGoldTicks)
      .Add("GobjGoldTicksSuccessBuyWindows", &C::GobjGoldTicksSuccessBuyWindows)
      .Add("labGoldSuccessbuyWindowsADDTick", &C::labGoldSuccessbuyWindowsADDTick)
      .Add("labGoldWindowsButton", &C::labGoldWindowsButton)
      .Add("labGoldWindowsButtonHaveGoldTicks", &C::labGoldWindowsButtonHaveGoldTicks)
      .Add("GobjUseGoldTicks", &C::GobjUseGoldTicks)
      .Add("GobjWatchADButton", &C::GobjWatchADButton)
      .Add("GobjWatchADGotButton", &C::GobjWatchADGotButton)
      .Add("GobjRealMoneyModeWatchADButton", &C::GobjRealMoneyModeWatchADButton)
      .Add("GobjRealMoneyModeWatchADGotButton", &C::GobjRealMoneyModeWatchADGotButton)
      .Add("labWatchADHaveGoldTicksCishu", &C::labWatchADHaveGoldTicksCishu)
      .Add("labRealMoneyModeWatchADCishu", &C::labRealMoneyModeWatchADCishu)
      .Add("ToolWatchADHaveGoldTicksDaoJiShi", &C::ToolWatchADHaveGoldTicksDaoJiShi)
      .Add("ToolRealMoneyModeWatchADDaoJiShi", &C::ToolRealMoneyModeWatchADDaoJiShi)
      .Add("NoAdTips", &C::NoAdTips)
      .Add("GobjNormalCishu", &C::GobjNormalCishu)
      .Add("GobjNoLimitcishu", &C::GobjNoLimitcishu)
      .Add("GobjRealMoneyModeWatchCishu", &C::GobjRealMoneyModeWatchCishu)
      .Add("GobjRealMoneyModeNoLimitcishu", &C::GobjRealMoneyModeNoLimitcishu);
}

void ZorvEventBuyTicksWindows::Messages(engine::MessageTable& table) {
  using C = ZorvEventBuyTicksWindows;
  table.Add(ZORV_MESSAGE(C, BuyGoldTicks));
  table.Add(ZORV_MESSAGE(C, WatchADGetNomarlTicks));
  table.Add(ZORV_MESSAGE(C, DiamondBuyTicksSuccess));
  table.Add(ZORV_MESSAGE(C, StartGame));
  table.Add(ZORV_MESSAGE(C, CloseBuyTicksWindows));
  table.Add(ZORV_MESSAGE(C, CloseSuccessBuyNomalTicks));
  // Succeed calls this one directly as well. Since a message can also reach it, it has to cope
  // with being called when no success action is waiting.
  table.Add(ZORV_MESSAGE(C, BuyTicksSuccessCallBack));
}

// Every layout starts hidden; ShowBuyTicksWindows and ShowSuccessbuyGoldWindows later show the one
// that is wanted.
void ZorvEventBuyTicksWindows::Awake() {
  Show(GobjBuyWindows_vessra.Get(), false);
  Show(GobjBuyWindows.Get(), false);
  Show(GobjsuccessbuyWindows.Get(), false);
  Show(GobjBuyWindowsHaveGoldTicks.Get(), false);
  Show(GobjGoldTicksSuccessBuyWindows.Get(), false);
}

// Works on Tempeventid, so it is meaningful only after ShowBuyTicksWindows has stored the id.
// Event 9012 has no limit, event 1912 has one, and an id that is no longer listed is treated as
// limited.
bool ZorvEventBuyTicksWindows::CouldNoLimitWatchAD() const {
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(Tempeventid);
  return event && FirstDigit(event->id) == '9';
}

engine::DateTime ZorvEventBuyTicksWindows::NextServerDay() {
  const engine::DateTime now = ZorvServerTimeService::Shared()->GetCurSvDateTime();
  constexpr long long kDayTicks = 86400LL * 10'000'000LL;
  // The division drops the time of day. At 13:00 on day 5 it gives 5, and 5 + 1 whole days is the
  // midnight that begins day 6. Exactly at midnight the result is still the following midnight, so
  // a countdown never starts at zero.
  return engine::DateTime((now.ticks() / kDayTicks + 1) * kDayTicks);
}

void ZorvEventBuyTicksWindows::ShowBuyTicksWindows(int eventId, std::function<void()> success, std::function<void()> back) {
  // The check comes before any change, so a template without one of these layouts leaves the
  // earlier event id and success action as they were.
  if (!GobjBuyWindows || !GobjBuyWindowsHaveGoldTicks || !GobjBuyWindows_vessra) return;
  Tempeventid = eventId;
  // This replaces the action of an earlier showing, so an action that was never run is dropped
  // here and cannot fire for the new event.
  _SuccessBuyTicksCallBack = std::move(success);
  ClickBackBtnCallBack = std::move(back);
  gameObject()->SetActive(true);
  const std::string price = Factory()->GetStore()->GetLocalizedPriceString(EventPurchases::kGoldTicket, "1");
  for (engine::Label* label : {labGoldWindowsButton.Get(), labGoldWindowsButtonHaveGoldTicks.Get()}) {
    if (label != nullptr) label->SetText(price);
  }
  Sound("SFX_Window_Inform");
  Sound("SFX_F_GetChest");
  FlurryStatisticsGame::EventGoldTicks_SuccessPay(1, false);
  Show(NoAdTips.Get(), !DefaultRoleHasNoAds() && Factory()->GetGateway()->CanShowADsInstl());
  const int tickets = Factory()->GetZorvUserInfoService()->GetEventGoldTicksCount();
  const int left = Factory()->GetZorvUserInfoService()->GetEventWatchADCount();
  // This needs Tempeventid from above, which is why the id is stored before anything else is
  // worked out.
  const bool unlimited = CouldNoLimitWatchAD();
  // Only the rows of the layout about to be shown are set. With no tickets, one advert claim left
  // and event 2001, the real-money count row shows and its no-limit row hides; for event 9001 it
  // is the other way round. With no claims left in a limited event both rows hide.
  if (tickets < 1) {
    Show(GobjRealMoneyModeWatchCishu.Get(), !unlimited && left > 0);
    Show(GobjRealMoneyModeNoLimitcishu.Get(), unlimited);
  } else {
    Show(GobjNoLimitcishu.Get(), unlimited);
    Show(GobjNormalCishu.Get(), !unlimited && left > 0);
  }
  Show(GobjUseGoldTicks.Get(), tickets > 0);
  // The two conditions are opposites, so exactly one layout is asked to show: 0 tickets gives the
  // purchase layout, 1 or more the layout with the use-ticket button.
  Show(GobjBuyWindows_vessra.Get(), tickets < 1);
  Show(GobjBuyWindowsHaveGoldTicks.Get(), tickets > 0);
  RefreshWatchADBth();
}

// Writes the advert controls of both layouts, so it need not know which one is visible.
// ShowBuyTicksWindows and WatchSuccess both call it, the latter after the count has changed.
void ZorvEventBuyTicksWindows::RefreshWatchADBth() {
  const int left = Factory()->GetZorvUserInfoService()->GetEventWatchADCount();
  // The no-limit events keep the button even when the count is zero or negative.
  const bool canWatch = left >= 1 || CouldNoLimitWatchAD();
  for (engine::Label* count : {labWatchADHaveGoldTicksCishu.Get(), labRealMoneyModeWatchADCishu.Get()}) {
    if (count != nullptr) count->SetText(std::to_string(left));
  }
  for (engine::GameObject* button : {GobjWatchADButton.Get(), GobjRealMoneyModeWatchADButton.Get()}) Show(button, canWatch);
  for (engine::GameObject* got : {GobjWatchADGotButton.Get(), GobjRealMoneyModeWatchADGotButton.Get()}) Show(got, !canWatch);
  // The countdowns matter only once the day's claims are gone, so they are not started while an
  // advert can still be watched.
  if (canWatch) return;
  for (DaoJishiTool* tool : {ToolWatchADHaveGoldTicksDaoJiShi.Get(), ToolRealMoneyModeWatchADDaoJiShi.Get()}) {
    if (tool == nullptr) continue;
    tool->StartRefreshDaoJiShi(NextServerDay());
    Show(tool->gameObject(), true);
  }
}

// The layouts go first, so the success action, which may open another page or start the run,
// begins with the window out of the way.
void ZorvEventBuyTicksWindows::Succeed() {
  CloseBuyTicksWindows();
  Show(GobjGoldTicksSuccessBuyWindows.Get(), false);
  BuyTicksSuccessCallBack();
}

void ZorvEventBuyTicksWindows::BuyTicksSuccessCallBack() {
  if (!_SuccessBuyTicksCallBack) return;
  // The action is taken out of the member before it runs. If it leads back here, or a second
  // message arrives, the member is already empty and nothing runs twice. The explicit nullptr is
  // needed because a moved-from std::function has no specified content.
  std::function<void()> success = std::move(_SuccessBuyTicksCallBack);
  _SuccessBuyTicksCallBack = nullptr;
  ++successes;
  success();
}

void ZorvEventBuyTicksWindows::BuyGoldTicks() {
  // The store answers later, when this window may be gone, so the callback holds a Ref and tests
  // it rather than using a bare this.
  engine::Ref<ZorvEventBuyTicksWindows> self(this);
  Factory()->GetStore()->Purchase(
      EventPurchases::kGoldTicket,
      [self](const std::string&) {
        // The ticket came with the order's delivery.
        if (!self) return;
        NotificationCenter::Post(self.Get(), Names::REFRESH_EVENT_FOOTER_PAGE_ASSET);
        FlurryStatisticsGame::EventGoldTicks_SuccessPay(0, true);
        self->Succeed();
      },
      [](const std::string&) {
        // A failed purchase leaves the layout and the success action in place, so the player can
        // press again or choose another way.
        if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupPayFailed();
      },
      -1);
}

void ZorvEventBuyTicksWindows::WatchADGetNomarlTicks() {
  // The stored count decides for ordinary events. With 0 left, event 2001 stops here with the
  // popup, while event 9001 goes on.
  if (Factory()->GetZorvUserInfoService()->GetEventWatchADCount() < 1 && !CouldNoLimitWatchAD()) {
    if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupTodayFinish();
    return;
  }
  FlurryStatisticsGame::TouTiaoRewardADButtonclick("power", "event_ticket");
  engine::Ref<ZorvEventBuyTicksWindows> self(this);
  // A second press replaces the running sequence, so two of them cannot each pay out a join.
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [self] {
    if (self) self->WatchSuccess();
  }, nullptr));
  // Logged with false when the advert is asked for; WatchSuccess logs true when it has been
  // watched.
  FlurryStatisticsGame::WatchAD_GetTicks(false);
}

void ZorvEventBuyTicksWindows::WatchSuccess() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The join has to be stored before Succeed runs, because the detail page's success action goes
  // on to spend it. With 0 joins the count becomes 1 here and returns to 0 when the run starts.
  user->SetEventCanJoinCount(user->GetEventCanJoinCount() + WatchADaddTick);
  // Where adverts are without limit the count goes below none: the rows that show it stay hidden
  // then, and the next server day sets it back.
  user->SetEventWatchADCount(user->GetEventWatchADCount() - 1);
  NotificationCenter::Post(this, Names::REFRESH_EVENT_JOINCOUNT);
  RefreshWatchADBth();
  Succeed();
  FlurryStatisticsGame::WatchAD_GetTicks(true);
  SDKADJust::SharedInstance()->LogEvent(kWatchAdJoinToken);
}

// This is more than a query: on a new server day it refills the day's count. While payment is not
// allowed the day is not checked at all, and what is left of the stored count decides.
bool ZorvEventBuyTicksWindows::CanBuyDimaond() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (Factory()->GetStore()->CanPay() &&
      ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->IsAfterLastTime(ZorvUserInfoService::BUY_DIAMONDDAILY_DAY_KEY)) {
    user->SetCanGetDailyDiamondTimes(ZorvUserInfoService::eventGetDailyDiamondMaxTimes);
    return true;
  }
  return user->GetCanGetDailyDiamondTimes() > 0;
}

void ZorvEventBuyTicksWindows::SetMarketDiamondDaliy() {
  // A failed load leaves coinObj empty, so the next press tries the template again.
  if (!coinObj) {
    engine::GameObject* made = UiPages::Load(kDailyDiamondTemplate, transform(), {0.0f, 50.0f, -5000.0f});
    if (made == nullptr) {
      engine::Log::Warning("event tickets: the daily diamond offer has no template; the missing-diamonds popup instead", this);
      if (ZorvCommonPopup* hub = Hub()) hub->ShowBuyDiamodPopup();
      return;
    }
    coinObj = engine::Ref<engine::GameObject>(made);
  }
  engine::Transform* offer = coinObj->transform();
  // The offer object is reused, so its parent, place, scale and rotation are set afresh at each
  // showing.
  offer->SetParent(transform(), false);
  offer->SetLocalPosition({0.0f, 50.0f, -5000.0f});
  offer->SetLocalScale({1.0f, 1.0f, 1.0f});
  offer->SetLocalRotation(engine::Quaternion::identity());
  coinObj->SetActive(true);
  coinObj->SetName("MarketDiamondDaliyNew");
  auto* dialog = coinObj->GetComponent<VwDialogs4DailyDiamond>();
  if (dialog == nullptr) return;
  dialog->Call4Init();
  dialog->DoShow();
  engine::Ref<ZorvEventBuyTicksWindows> self(this);
  dialog->SetDiamondOnclickCallBack([self] {
    // Both are tested because the window or the offer may have been destroyed before the purchase
    // answers.
    if (self && self->coinObj) self->coinObj->SetActive(false);
  }, nullptr);
}

// Pressing the diamond button leads here, and the payment itself is made here. The join is granted
// inside Spend, so it is tied to the payment instead of following it as a separate step.
void ZorvEventBuyTicksWindows::DiamondBuyTicksSuccess() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // The tickets and their price reach the save together.
  const SpendResult paid = ZorvServiceFactory::SharedZorvServiceFactory()->GetPurse()->Spend(Currency::Diamonds, DiamondBuyTicksCost, [user] {
    user->SetEventCanJoinCount(user->GetEventCanJoinCount() + WatchADaddTick);
  });
  // A short balance leads to the daily offer if one is left today, otherwise to the general
  // diamond popup. Neither resumes this purchase.
  if (paid == SpendResult::Short) {
    if (CanBuyDimaond()) {
      SetMarketDiamondDaliy();
    } else if (ZorvCommonPopup* hub = Hub()) {
      hub->ShowBuyDiamodPopup();
    }
  }
  // Any result other than Spent ends here, before the statistics, the notifications and the
  // success action.
  if (paid != SpendResult::Spent) return;
  FlurryStatisticsGame::Diamond_Use_Way_BuyTicks(DiamondBuyTicksCost);
  NotificationCenter::Post(this, Names::ZORV_REFRESH_HOME_ASSET);
  NotificationCenter::Post(this, Names::REFRESH_EVENT_JOINCOUNT);
  Succeed();
}

// Checks the gold ticket but does not take it. EntryEventGame in the detail page takes it when the
// run starts, so with 2 tickets and no joins the count is still 2 here and becomes 1 there.
void ZorvEventBuyTicksWindows::StartGame() {
  if (Factory()->GetZorvUserInfoService()->GetEventGoldTicksCount() < 1) {
    if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopup(Text("ZorvCommonPopup_NeedMoreeEVENTTICKS_Tips"));
    return;
  }
  Succeed();
}

void ZorvEventBuyTicksWindows::CloseSuccessBuyNomalTicks() { Show(GobjsuccessbuyWindows.Get(), false); }

// Hides the layouts only. The game object stays active, and the success action stays stored until
// a success takes it or the next showing replaces it.
void ZorvEventBuyTicksWindows::CloseBuyTicksWindows() {
  Show(GobjBuyWindows.Get(), false);
  Show(GobjBuyWindows_vessra.Get(), false);
  Show(GobjBuyWindowsHaveGoldTicks.Get(), false);
}

// Reports tickets that are already granted and changes no count; a count of 3 reads "+3". Succeed
// hides this popup together with the layouts.
void ZorvEventBuyTicksWindows::ShowSuccessbuyGoldWindows(int count) {
  if (!GobjGoldTicksSuccessBuyWindows) return;
  if (labGoldSuccessbuyWindowsADDTick) labGoldSuccessbuyWindowsADDTick->SetText("+" + std::to_string(count));
  Sound("SFX_Window_Inform");
  Sound("SFX_Buy_Succeed");
  Show(GobjGoldTicksSuccessBuyWindows.Get(), true);
}
