// The themed shops: the nurse shop and the super box (blind boxes), the summer event and the
// holiday shop, whose holiday type is part of its event names and once-only keys.
#include "analytics/AnalyticsNeighbours.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/events/EventValues.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/SummerService.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;
using Quillon::PlayerPrefs;

namespace {
constexpr std::string_view kFamily = "shops";

// The event helpers here go through this function, so their events share the "shops" family unless
// a caller has already opened another one.
void ThemedShopEventsSend(std::string_view name, const Values& values) {
  FamilyScope family(kFamily);
  F::LogEvent(name, values);
}
// The button callback does its own logging, so the scope is opened around it; an event it logs
// during the call then belongs to the shop family.
void Button(std::string_view key, bool success) {
  FamilyScope family(kFamily);
  F::ClickButtonDoCallBackOnlySuccess(key, success);
}
// The fixed order is level, login days, best weapon level, best travel. Both super box guide
// events rely on it.
Values ThemedShopEventsPlayerFour() { return {RoleLevel(), LoginDays(), MaxWeaponLevel(), BestTravel()}; }
// A counter that was never written reads as 0, so the first increment yields 1.
int StoredInt(const std::string& key) { return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : 0; }
// Shared path for the chest gains: the event carries only the amount, the device log also the
// source and the chest count. Amounts below 1 send neither. The count is sent without adding the
// amount, so it includes the gain only if the chests were credited before the call.
void NurseChestGain(std::string_view name, int sum, std::string_view way) {
  if (sum < 1) return;
  ThemedShopEventsSend(name, {sum});
  F::TouTiaoGetItem("chest", "hs_chest", way, sum, F::GetNurseChestCount());
}
// WeaponGainFromCode: a reward code "w016"/"W016" is weapon 16.
void WeaponGainFromCode(std::string_view code, std::string_view way) {
  // Reward codes also name things other than weapons, and those are passed over. The test for
  // empty must come first because the next one reads the first character.
  if (code.empty() || (code[0] != 'w' && code[0] != 'W')) return;
  // Dropping the letter leaves "016", which ParseInt reads as decimal 16 despite the leading zero.
  F::TouTiaoGetWeapon(ParseInt(code.substr(1)), Coins(), way);
}
// Can yield null, and the callers test for it before they use the result.
Market_Data* Market() { return F::m_zorvService()->MarketData(); }
}  // namespace

// ---- nurse shop ----
std::string_view F::PillName(std::string_view PillId) {
  if (PillId == "nurse1") return "blue";
  if (PillId == "nurse2") return "pink";
  if (PillId == "nurse3") return "gold";
  if (PillId == "nurse4") return "double";
  return {};
}

void F::HuShiChest_Get_Way_KillMonster(int SUM) { NurseChestGain("HuShiChest_Get_Way_KillMonster", SUM, "kill_mst"); }
void F::HuShiChest_Get_Way_OpenFeverChest(int SUM) {
  NurseChestGain("HuShiChest_Get_Way_OpenFeverChest", SUM, "fever_chest");
}
void F::HuShiChest_Get_Way_OpenLvGiftChest(int SUM) {
  NurseChestGain("HuShiChest_Get_Way_OpenLvGiftChest", SUM, "lg_chest");
}
void F::HuShiChest_Get_Way_OpenFreeChest(int SUM) {
  NurseChestGain("HuShiChest_Get_Way_OpenFreeChest", SUM, "free_chest");
}
void F::HuShiChest_Get_Way_OpenJorkerChest(int SUM) {
  NurseChestGain("HuShiChest_Get_Way_OpenJorkerChest", SUM, "yr_chest");
}
void F::HuShiChest_Get_Way_BuyHuShiSale(int SUM) { NurseChestGain("HuShiChest_Get_Way_BuyHuShiSale", SUM, "buy_hs_sale"); }
// The mirror of NurseChestGain for spending. The count is sent as it stands, so it is the
// remainder only if the chests were already taken off.
void F::HuShiChest_Use_Way_OpenChest(int SUM) {
  if (SUM < 1) return;
  ThemedShopEventsSend("HuShiChest_Use_Way_OpenChest", {SUM});
  TouTiaoCostItem("chest", "hs_chest", "open_hs_sale", SUM, GetNurseChestCount());
}
void F::HuShiEvent_OpenHuShiChest(int OwnChestCount) { ThemedShopEventsSend("HuShiEvent_OpenHuShiChest", {OwnChestCount}); }
void F::HuShiEvent_OpenFreeHuShiChest(int OwnChestCount) { ThemedShopEventsSend("HuShiEvent_OpenFreeHuShiChest", {OwnChestCount}); }
// The id becomes part of the event name and the value list stays empty, so id "3" gives
// "HuShiEvent_ClickDuiHuanBth3". Each id is thereby an event of its own.
void F::HuShiEvent_ClickDuiHuanBth(std::string_view id) { ThemedShopEventsSend("HuShiEvent_ClickDuiHuanBth" + std::string(id), {}); }
void F::HuShiEvent_SuccessDuiHuanReward(std::string_view id) {
  ThemedShopEventsSend("HuShiEvent_SuccessDuiHuanReward" + std::string(id), {});
}
void F::HuShiEvent_FirstShowHushiBtn() {
  if (!Missing(FIRST_SHOW_HUSHI)) return;
  ThemedShopEventsSend("HuShiEvent_FirstShowHushiPage", {});
  Mark(FIRST_SHOW_HUSHI);
}
// Sends only while the key is absent and sets it as the last step. The first entry is also what
// reports the shop as unlocked to the device log, so both happen once.
void F::HuShiEvent_FirstEntryHushiPage() {
  if (!Missing(FIRST_ENTRY_HUSHI)) return;
  ThemedShopEventsSend("HuShiEvent_FirstEntryHushiPage", {});
  TouTiaoUnlockSystem("HS_SHOP");
  Mark(FIRST_ENTRY_HUSHI);
}
void F::HuShiEvent_EntryHushiPage() { ThemedShopEventsSend("HuShiEvent_EntryHushiPage", {}); }
void F::HuShiPill_Get_Way_Detail(std::string_view PillId, int SUM, std::string_view BuyWay) {
  if (SUM < 1) return;
  const std::string_view name = PillName(PillId);
  ThemedShopEventsSend("HuShiPill_Get_Way_Detail", {name, SUM});
  // An unknown pill is still reported, with an empty name and a count of 0. The lookup uses the
  // original id, not the colour name.
  TouTiaoGetItem("pill", name, BuyWay, SUM, name.empty() ? 0 : AnalyticsNeighbours::Shared().NursePills(PillId));
}
void F::HuShiPill_Use_Way_Detail(std::string_view PillId, int SUM, std::string_view BuyWay) {
  if (SUM < 1) return;
  const std::string_view name = PillName(PillId);
  ThemedShopEventsSend("HuShiChest_Use_Way_OpenChest", {name, SUM});
  TouTiaoCostItem("pill", name, BuyWay, SUM, name.empty() ? 0 : AnalyticsNeighbours::Shared().NursePills(PillId));
}

// ---- super box ----
std::string_view F::BlindBoxLevelName(BlindBoxLevel level) {
  // The order of the names must follow the numeric order of BlindBoxLevel, since the enum value is
  // used as index. The names also end up in stored keys, so renaming one would start its counter
  // again from 0.
  constexpr std::string_view names[] = {"S", "A", "B", "C"};
  const int index = static_cast<int>(level);
  // A value outside 0 to 3, which a cast can produce, gives an empty name and no read beyond the
  // array.
  return index >= 0 && index < 4 ? names[index] : std::string_view();
}
int F::EnterSuperBoxPageTimes() { return StoredInt(std::string(ENTER_BOXPAGE_TIMES)); }
bool F::IsRecordUnlockSuperBox() { return PlayerPrefs::GetBool(RECORD_UNLOCK_SUPERBOX, false); }
// The type name completes the key, so each box type has its own running total. SuperBox_PushBox
// has to build the same key when it writes.
int F::GetUserTotalPushTimes(OpenBoxType type) {
  return StoredInt(std::string(USER_TOTAL_PUSH) + std::string(OpenBoxTypeName(type)));
}
int F::GetUserTotalOpenBoxCount(BlindBoxLevel level) {
  return StoredInt(std::string(USER_TOTAL_OPENBOX) + std::string(BlindBoxLevelName(level)));
}

// The count is read once, before it is raised, because the first visit is recognised by the old
// value. A first visit sends the guide event, stores 1 and reports 1; with 2 stored, the visit
// stores and reports 3.
void F::EnterSuperBox() {
  const int before = EnterSuperBoxPageTimes();
  if (before < 1) FirstTime_EnterSuperBox();
  PlayerPrefs::SetInt(ENTER_BOXPAGE_TIMES, before + 1, true);
  ThemedShopEventsSend("EnterSuperBox", {RoleLevel(), LoginDays(), before + 1});
}
void F::FirstTime_EnterSuperBox() { ThemedShopEventsSend("Guide_FirstTime_EnterSuperBox", ThemedShopEventsPlayerFour()); }
void F::Guide_UnlockSuperBox() {
  // This tests the stored value, not the key's presence as Missing does, so a stored false still
  // lets the event out.
  if (IsRecordUnlockSuperBox()) return;
  ThemedShopEventsSend("Guide_UnlockSuperBox", ThemedShopEventsPlayerFour());
  PlayerPrefs::SetBool(RECORD_UNLOCK_SUPERBOX, true, true);
}
// Raises the stored total by one per push, not per box, and includes this push in the event. A big
// push with 0, 1, 4 and 10 boxes sends one "push_15" event and then a gain event for A, B and C;
// the S call has a sum of 0 and sends nothing.
void F::SuperBox_PushBox(OpenBoxType type, int Xbox, int Abox, int Bbox, int Cbox) {
  const int total = GetUserTotalPushTimes(type) + 1;
  PlayerPrefs::SetInt(std::string(USER_TOTAL_PUSH) + std::string(OpenBoxTypeName(type)), total, true);
  // Only Big is told apart; any other type is reported as "push_3".
  const std::string_view way = type == OpenBoxType::Big ? "push_15" : "push_3";
  ThemedShopEventsSend("SuperBox_PushBox", {RoleLevel(), LoginDays(), way, Xbox, Abox, Bbox, Cbox, total});
  SuperBox_GetWay(way, BlindBoxLevel::S, Xbox);
  SuperBox_GetWay(way, BlindBoxLevel::A, Abox);
  SuperBox_GetWay(way, BlindBoxLevel::B, Bbox);
  SuperBox_GetWay(way, BlindBoxLevel::C, Cbox);
}
void F::SuperBox_GetWay(std::string_view GetWay, BlindBoxLevel level, int Sum) {
  if (Sum < 1) return;
  // The level stands inside the event name and the way is a value, so level A gives
  // "SuperBox_A_GetWay".
  ThemedShopEventsSend("SuperBox_" + std::string(BlindBoxLevelName(level)) + "_GetWay", {GetWay, Sum});
}
// Adds the whole number opened, so 7 stored and 3 opened gives 10, which is both stored and sent.
// The key must match the one in GetUserTotalOpenBoxCount.
void F::SuperBox_OpenBox(BlindBoxLevel level, int OpenCount) {
  const int total = GetUserTotalOpenBoxCount(level) + OpenCount;
  PlayerPrefs::SetInt(std::string(USER_TOTAL_OPENBOX) + std::string(BlindBoxLevelName(level)), total, true);
  ThemedShopEventsSend("SuperBox_OpenBox_" + std::string(BlindBoxLevelName(level)), {RoleLevel(), LoginDays(), OpenCount, total});
}
// The way completes the name, so "push_3" gives "SuperCoin_GetWay_SuperBox_push_3". There is no
// lower limit on the amount here, so a 0 is sent as well.
void F::SuperCoin_GetWay_SuperBox(int SUM, std::string_view Way) { ThemedShopEventsSend("SuperCoin_GetWay_SuperBox_" + std::string(Way), {SUM}); }
void F::SuperCoin_UseWay_SuperBox(int SUM, std::string_view Way) { ThemedShopEventsSend("SuperCoin_UseWay_SuperBox_" + std::string(Way), {SUM}); }
void F::Diamonds_UseWay_RefreshBoxDuiHuanList(int SUM) { ThemedShopEventsSend("Diamonds_UseWay_RefreshBoxDuiHuanList", {SUM}); }
void F::GoldFish_GetWay_SuperBox(int SUM, std::string_view Way) { ThemedShopEventsSend("GoldFish_GetWay_SuperBox_" + std::string(Way), {SUM}); }
void F::GoldFish_UseWay_DuiHuan(int SUM, std::string_view reward, int count) {
  ThemedShopEventsSend("GoldFish_UseWay_DuiHuan", {SUM, reward, count});
}
// Amounts below 1 are dropped, so a caller can pass every reward of a box without testing which
// ones it held.
void F::RebirthTool_GetWay_SuperBox(int SUM, std::string_view Way) {
  if (SUM >= 1) ThemedShopEventsSend("RebirthTool_GetWay_SuperBox_" + std::string(Way), {SUM});
}
void F::YRcoin_GetWay_SuperBox(int SUM, std::string_view Way) {
  if (SUM >= 1) ThemedShopEventsSend("YRcoin_GetWay_SuperBox_" + std::string(Way), {SUM});
}
void F::GoldTick_GetWay_SuperBox(int SUM, std::string_view Way) {
  if (SUM >= 1) ThemedShopEventsSend("GoldTick_GetWay_SuperBox_" + std::string(Way), {SUM});
}
void F::Tool_GetWay_SuperBox(std::string_view toolname, int SUM, std::string_view Way) {
  if (SUM < 1) return;
  ThemedShopEventsSend("Tool_GetWay_SuperBox_" + std::string(Way), {toolname, SUM});
  // The amount is added to the current count here, so 2 gained with 5 held sends 7. That is the
  // new stock only if the call comes before the tools are credited. The event above keeps the raw
  // tool name, while the device log gets the mapped one.
  TouTiaoGetItem("gpt", toolname, "superbox_" + std::string(Way), SUM, SUM + ToolCount(toolname));
}
void F::Coin_GetWay_SuperBox(int SUM, std::string_view Way) {
  if (SUM < 1) return;
  ThemedShopEventsSend("Coin_GetWay_SuperBox_" + std::string(Way), {SUM});
  // The balance is worked out in the same way, so the coins must not have been credited yet;
  // otherwise the amount would be counted twice.
  TouTiaoGetCoin("coin", "superbox_" + std::string(Way), SUM, SUM + Coins());
}
void F::Diamond_GetWat_SuperBox(int SUM, std::string_view Way) {
  if (SUM < 1) return;
  ThemedShopEventsSend("Diamond_GetWat_SuperBox_" + std::string(Way), {SUM});
  TouTiaoGetCoin("diamond", "superbox_" + std::string(Way), SUM, SUM + Diamonds());
}
void F::TouTiaoSuperBoxPush(std::string_view type, int Xbox, int Abox, int Bbox, int Cbox, int TotalTimes) {
  SDKTouTiaoTongJi::TouTiaoSuperBoxPush(RoleLevel(), LoginDays(), type, Xbox, Abox, Bbox, Cbox, TotalTimes);
}
void F::TouTiaoSuperBoxOpenBox(std::string_view box_level, int open_count, int total_open_count) {
  SDKTouTiaoTongJi::TouTiaoSuperBoxOpenBox(RoleLevel(), LoginDays(), box_level, open_count, total_open_count);
}
void F::TouTiaoSuperBoxEnterSystem(int enter_times) {
  SDKTouTiaoTongJi::TouTiaoSuperBoxEnterSystem(RoleLevel(), LoginDays(), enter_times);
}

// ---- summer event ----
std::string_view F::IceName(std::string_view IceId) {
  if (IceId == "ICE_00") return "gold";
  if (IceId == "ICE_01") return "pink";
  if (IceId == "ICE_02") return "green";
  if (IceId == "ICE_03") return "white";
  return {};
}
// Adds the two kinds of chest that the service counts separately, so reports show one stock
// figure.
int F::SummerChestCount() {
  SummerService* summer = m_SummerService();
  return summer != nullptr ? summer->GetSummerMarketChestCount() + summer->GetSummerMarketRMBChestCount() : 0;
}

void F::WatchAD_GetSummerGold(bool s) {
  Button("WatchAD_GetSummerGold", s);
  TouTiaoGetItem("ice", "gold", "rmb_buy", 1, SummerIceHeld("ICE_00"));
}
void F::SummerChest_Get_Way_KillMonster(int SUM) {
  if (SUM < 1) return;
  ThemedShopEventsSend("SummerChest_Get_Way_KillMonster", {SUM});
  // Sends the stock without adding the amount, so the chests have to be credited before this call.
  TouTiaoGetItem("chest", "summer_chest", "kill_mst", SUM, SummerChestCount());
}
void F::SummerChest_Get_Way_BuySummerSale(int SUM) {
  if (SUM < 1) return;
  ThemedShopEventsSend("SummerChest_Get_Way_BuySummerSale", {SUM});
  // Here the amount is added, so the call must come before the purchase is credited: 2 bought with
  // 5 in stock sends 7. The call order differs from that for chests dropped by monsters.
  TouTiaoGetItem("chest", "summer_chest", "buy_Summer_sale", SUM, SUM + SummerChestCount());
}
// An event of its own for the total across sources. The summer gain methods do not send it, so the
// caller has to, unlike with the holiday shop.
void F::SummerChest_Get_Way_Tatol(int SUM) {
  if (SUM >= 1) ThemedShopEventsSend("SummerChest_Get_Way_Tatol", {SUM});
}
void F::SummerChest_Use_Way_OpenChest(int SUM) {
  if (SUM < 1) return;
  ThemedShopEventsSend("SummerChest_Use_Way_OpenChest", {SUM});
  TouTiaoCostItem("chest", "summer_chest", "open_summer_sale", SUM, SummerChestCount());
}
void F::SummerEvent_OpenFreeSummerChest() { ThemedShopEventsSend("SummerEvent_OpenFreeSummerChest", {}); }
// Every reward sends an event named after its id. Only a code such as "w016" is also reported as a
// weapon gain, with the given way as method.
void F::SummerEvent_GetRewarSuccess(std::string_view RewarId, std::string_view GetWay) {
  ThemedShopEventsSend("SummerEvent_DuiHuanSuccess" + std::string(RewarId), {});
  WeaponGainFromCode(RewarId, GetWay);
}
// Records whether the event was unlocked at the very first click. Later clicks send nothing, even
// if that state has changed since.
void F::SummerEvent_FirstClickSummerBtn(bool IsUnlockSummer) {
  if (!Missing(FIRST_CLICK_SUMMER)) return;
  ThemedShopEventsSend("SummerEvent_FirstClickSummerBtn", {IsUnlockSummer});
  Mark(FIRST_CLICK_SUMMER);
}
// The event, the system unlock and the guide step all stand behind the same key, so they go out
// together once. Marking last means an interrupted run repeats them.
void F::SummerEvent_UnlockSummerEvent() {
  if (!Missing(FIRST_UNLOCK_SUMMER)) return;
  ThemedShopEventsSend("SummerEvent_UnlockSummerEvent", {});
  TouTiaoUnlockSystem("SUMMER_SHOP");
  TouTiaoGuideStep(29, "unlock_summer", 0);
  Mark(FIRST_UNLOCK_SUMMER);
}
void F::SummerEvent_FirstEntrySummerPage() {
  if (!Missing(FIRST_ENTER_SUMMER)) return;
  ThemedShopEventsSend("SummerEvent_FirstEntrySummerPage", {});
  TouTiaoGuideStep(29, "enter_summer", 0);
  Mark(FIRST_ENTER_SUMMER);
}
void F::SummerEvent_EntrySummerPage() { ThemedShopEventsSend("SummerEvent_EntrySummerPage", {}); }
void F::SummerIce_Get_Way_Detail(std::string_view IceId, int SUM, std::string_view BuyWay) {
  if (SUM < 1) return;
  ThemedShopEventsSend("SummerIce_Get_Way_Detail", {IceName(IceId), SUM});
  // The stock is looked up by id and the amount added: 3 gained with 4 held sends 7. The ice must
  // therefore be credited after this call.
  TouTiaoGetItem("summe_ice", IceName(IceId), BuyWay, SUM, SUM + SummerIceHeld(IceId));
}
void F::SummerIce_Use_Way_Detail(std::string_view IceId, int SUM, std::string_view UseWay) {
  if (SUM < 1) return;
  ThemedShopEventsSend("SummerIce_Use_Way_Detail", {IceName(IceId), SUM});
  // For spending nothing is subtracted, so the ice has to be taken off before this call for the
  // figure to be the remainder.
  TouTiaoCostItem("summe_ice", IceName(IceId), UseWay, SUM, SummerIceHeld(IceId));
}

// ---- holiday shop ----
std::string F::HolidayType() {
  Market_Data* market = Market();
  return market != nullptr ? std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)) : std::string();
}
int F::HolidayShopChestCount() {
  Market_Data* market = Market();
  return market != nullptr ? market->Get_MarketChestCount() + market->GetMarketRMBChestCount() : 0;
}
// Translates a currency id into a colour by comparing it with the four ids in the current market
// data, so the same id may mean something else after the market changes. An unknown id or missing
// market data gives an empty name.
std::string F::GetItemNameFromId(std::string_view ItemId) {
  Market_Data* market = Market();
  if (market == nullptr) return {};
  if (ItemId == market->货币1_Name) return "gold";
  if (ItemId == market->货币2_Name) return "purple";
  if (ItemId == market->货币3_Name) return "orange";
  if (ItemId == market->货币4_Name) return "green";
  return {};
}
namespace {
// Takes the currency id, not the colour name from GetItemNameFromId, because the market data
// counts by id.
int CurrencyHeld(std::string_view id) {
  Market_Data* market = Market();
  return market != nullptr ? market->GetMarketIceCount(id) : 0;
}
}  // namespace

void F::WatchAD_GetHolidayShopGold(bool s) {
  const std::string type = HolidayType();
  Button("WatchAD_Get" + type + "Gold", s);
  Market_Data* market = Market();
  // The market is tested here before its first currency id is read. The test inside CurrencyHeld
  // would come too late, since the argument is evaluated first.
  TouTiaoGetItem(type, "gold", "rmb_buy", 1, market != nullptr ? CurrencyHeld(market->货币1_Name) : 0);
}
void F::HolidayShopChest_Get_Way_KillMonster(int SUM) {
  if (SUM < 1) return;
  const std::string type = HolidayType();
  ThemedShopEventsSend(type + "Chest_Get_Way_KillMonster", {SUM});
  TouTiaoGetItem("chest", type + "_chest", "kill_mst", SUM, HolidayShopChestCount());
  // The total event is sent from here, so one drop of 3 appears under two names. A caller must not
  // send the total as well, and adding both events together would count the drop twice.
  HolidayShopChest_Get_Way_Tatol(SUM);
}
void F::HolidayShopChest_Get_Way_BuySale(int SUM) {
  if (SUM < 1) return;
  const std::string type = HolidayType();
  ThemedShopEventsSend(type + "Chest_Get_Way_BuySale", {SUM});
  // As with the summer purchase, the amount is added to the stock, so the call belongs before the
  // chests are credited.
  TouTiaoGetItem("chest", type + "_chest", "buy_sale", SUM, SUM + HolidayShopChestCount());
  HolidayShopChest_Get_Way_Tatol(SUM);
}
void F::HolidayShopChest_Get_Way_Tatol(int SUM) {
  if (SUM >= 1) ThemedShopEventsSend(HolidayType() + "Chest_Get_Way_Tatol", {SUM});
}
void F::HolidayShopChest_Use_Way_OpenChest(int SUM) {
  if (SUM < 1) return;
  const std::string type = HolidayType();
  ThemedShopEventsSend(type + "Chest_Use_Way_OpenChest", {SUM});
  // The stock is sent as it is after opening, so the opened chests must already be gone from it.
  TouTiaoCostItem("chest", type + "_chest", "open_chest", SUM, HolidayShopChestCount());
}
void F::HolidayShopEvent_OpenFreeChest() { ThemedShopEventsSend(HolidayType() + "Event_OpenFreeChest", {}); }
void F::HolidayShopEvent_GetRewarSuccess(std::string_view RewarId, std::string_view GetWay) {
  ThemedShopEventsSend(HolidayType() + "Event_DuiHuanSuccess_" + std::string(RewarId), {});
  WeaponGainFromCode(RewarId, GetWay);
}
void F::HolidayShopEvent_FirstClickEntranceBtn(bool IsUnlockHolidayShop) {
  const std::string type = HolidayType();
  // The type is part of the key, so each holiday has a first click of its own, and a new holiday
  // sends the event again. The type is read once, so key and event name agree.
  const std::string key = std::string(FIRST_CLICK_HOLIDAYSHOP) + type;
  if (!Missing(key)) return;
  ThemedShopEventsSend("HolidayShopEvent_FirstClickEntranceBtn_" + type, {IsUnlockHolidayShop});
  Mark(key);
}
// Follows the pattern of the summer unlock, once per holiday type. The type also enters the system
// name and the guide step, so both stay distinct between holidays.
void F::HolidayShopEvent_UnlockHolidayShop() {
  const std::string type = HolidayType();
  const std::string key = std::string(FIRST_UNLOCK_HOLIDAYSHOP) + type;
  if (!Missing(key)) return;
  ThemedShopEventsSend("HolidayShopEvent_Unlock_" + type, {});
  TouTiaoUnlockSystem(type + "_Shop");
  TouTiaoGuideStep(30, "unlock_" + type, 0);
  Mark(key);
}
// Sends the entry event on each visit and then leaves it to the first-entry method to decide
// whether more is due. Callers need only this one method.
void F::HolidayShopEvent_EntryShop() {
  ThemedShopEventsSend("HolidayShopEvent_Entry" + HolidayType(), {});
  HolidayShopEvent_FirstEntryShop();
}
void F::HolidayShopEvent_FirstEntryShop() {
  const std::string type = HolidayType();
  const std::string key = std::string(FIRST_ENTER_HOLIDAYSHOP) + type;
  if (!Missing(key)) return;
  ThemedShopEventsSend("HolidayShopEvent_FirstEntry_" + type, {});
  TouTiaoGuideStep(30, "enter_" + type, 0);
  Mark(key);
}
void F::HolidayShopDuiHuanItem_Get_Way_Detail(std::string_view IceId, int SUM, std::string_view BuyWay) {
  if (SUM < 1) return;
  const std::string name = GetItemNameFromId(IceId);
  ThemedShopEventsSend(HolidayType() + "DuiHuanItem_Get_Way_Detail", {name, SUM});
  // The stock is looked up by id because the colour name may be empty. The amount is added on top,
  // so the currency is to be credited after this call.
  TouTiaoGetItem("summe_ice", name, BuyWay, SUM, SUM + CurrencyHeld(IceId));
}
void F::HolidayShopDuiHuanItem_Use_Way_Detail(std::string_view IceId, int SUM, std::string_view UseWay) {
  if (SUM < 1) return;
  const std::string name = GetItemNameFromId(IceId);
  // Uses have a name of their own, so a collector never counts them as gains.
  ThemedShopEventsSend(HolidayType() + "DuiHuanItem_Use_Way_Detail", {name, SUM});
  // The stock is sent without subtracting, so the spent amount has to be taken off before the
  // call.
  TouTiaoCostItem("summe_ice", name, UseWay, SUM, CurrencyHeld(IceId));
}
