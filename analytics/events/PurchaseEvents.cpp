// Real-money purchases, coin packs that cover a missing amount, sale places and local sales.
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/events/EventValues.h"
#include "core/ZorvServiceFactory.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;

namespace {
constexpr std::string_view kPurchaseEventsFamily = "purchases";

// Every event sent from this file's methods through LogEvent passes here, so all of them share one
// family. The scope lasts for the whole LogEvent call.
void PurchaseEventsSend(std::string_view name, const Values& values) {
  FamilyScope family(kPurchaseEventsFamily);
  F::LogEvent(name, values);
}
// Takes its list by value, so the caller's purchase values stay in front. Four of them fill places
// 0 to 3, the five player values follow in places 4 to 8, and AppendABFive runs last. Adding a
// value in the middle shifts all the later places.
Values WithStanding(Values values) {
  values.insert(values.end(), {LoginDays(), RoleLevel(), BestTravel(), Counter("K_F_T_SB"), Counter("K_STAYHOME")});
  AppendABFive(values);
  return values;
}
// Shared tail of the home sale events: six player values, then the guide flags, then the AB
// values. The order is part of the event's layout.
Values HomeSale() {
  Values values{RoleLevel(), MaxWeaponLevel(), BestTravel(), Counter("K_F_T_SB"), Counter("K_F_CTPLAYN"),
                Counter("K_F_EVT_DETAILS")};
  AppendGuideFlags(values);
  AppendAB(values);
  return values;
}
}  // namespace

std::string F::TestSuitPrice() { return m_zorvService()->testSuitSalePrice; }
std::string F::testWeaponSalePrice() { return m_zorvService()->testWeaponSalePrice; }

void F::First_UseMoney(std::string_view USERMBCount, std::string_view IOSCode, std::string_view _LocalMoneyUse,
                       std::string_view _billingID) {
  // Lets the event out only while its K_F_COST mark is missing. The mark is set after the send, so
  // later purchases return here.
  if (!Missing("K_F_COST")) return;
  PurchaseEventsSend("K_F_COST", WithStanding({USERMBCount, _LocalMoneyUse, IOSCode, _billingID}));
  Mark("K_F_COST");
}

void F::OnePurchseID_Total_UseMoney(std::string_view USERMBCount, std::string_view IOSCode,
                                    std::string_view _LocalMoneyUse, std::string_view _billingID) {
  // Has no such mark, so each call sends. The event name ends in _ALL, unlike the method, and the
  // billing id comes first here but last in First_UseMoney.
  PurchaseEventsSend("OnePurchseID_Total_UseMoney_ALL", WithStanding({_billingID, USERMBCount, _LocalMoneyUse, IOSCode}));
}

void F::RMBUSE_CoinBuyIcon(std::string_view USERMBCount, std::string_view IOSCode, std::string_view _LocalMoneyUse) {
  PurchaseEventsSend("RMBUSE_CoinBuyIcon", {USERMBCount, IOSCode, _LocalMoneyUse});
}
void F::RMBUSE_CoinBuyWeapon(std::string_view USERMBCount, std::string_view IOSCode, std::string_view _LocalMoneyUse) {
  PurchaseEventsSend("RMBUSE_CoinBuyWeapon", {USERMBCount, IOSCode, _LocalMoneyUse});
}
// The code and local currency are accepted so that the call looks like the other RMBUSE forms, but
// only the count is sent.
void F::RMBUSE_CoinEnhanceWeapon(std::string_view USERMBCount, std::string_view /*IOSCode*/,
                                 std::string_view /*_LocalMoneyUse*/) {
  PurchaseEventsSend("RMBUSE_CoinEnhanceWeapon", {USERMBCount});
}
void F::RMBUSE_CoinRebirth(std::string_view USERMBCount, std::string_view /*IOSCode*/,
                           std::string_view /*_LocalMoneyUse*/) {
  PurchaseEventsSend("RMBUSE_CoinRebirth", {USERMBCount});
}

void F::RMBBuySalePlaceDetail(std::string_view _billingID, int _place, int showtime, int clicktimes, int issuccess) {
  Values values{_billingID, _place, showtime, clicktimes, issuccess};
  AppendABFive(values);
  PurchaseEventsSend("RMBBuySalePlaceDetail", values);
}

void F::Func_Home_FirstShowsale() { PurchaseEventsSend("Func_Home_FirstShowsale", HomeSale()); }
void F::Func_Home_SaleFirstBuy(std::string_view SaleID) {
  Values values{SaleID};
  // The loop keeps the temporary list alive until it ends, so its elements can be moved out. The
  // sale id stays in place 0 and every HomeSale value shifts by one.
  for (StatisticsValue& value : HomeSale()) values.push_back(std::move(value));
  PurchaseEventsSend("Func_Home_SaleFirstBuy", values);
}
void F::Func_Home_SaleBuy(std::string_view SaleID) {
  Values values{SaleID};
  for (StatisticsValue& value : HomeSale()) values.push_back(std::move(value));
  PurchaseEventsSend("Func_Home_SaleBuy", values);
}
// Repeats the six player values of HomeSale in the same order, but sends neither guide flags nor
// AB values.
void F::Sale_Buy_Local(std::string_view SaleID, int Local) {
  PurchaseEventsSend("Sale_Buy_Local", {SaleID, Local, RoleLevel(), MaxWeaponLevel(), BestTravel(), Counter("K_F_T_SB"),
                          Counter("K_F_CTPLAYN"), Counter("K_F_EVT_DETAILS")});
}

void F::TouTiaoPurchase(std::string_view content_type, std::string_view content_name, std::string_view content_id,
                        int content_num, std::string_view payment_channel, std::string_view currency,
                        std::string_view is_success, int price) {
  // This is a whole-number division, so the remainder is dropped: a price of 1299 is passed on as
  // 12.
  SDKTouTiaoTongJi::TouTiaoPurchase(RoleLevel(), LoginDays(), content_type, content_name, content_id, content_num,
                                    payment_channel, currency, is_success, price / 100);
}
