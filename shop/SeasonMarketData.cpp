/*
 * Runs one holiday season's market from asset settings, two tables and counters kept in
 * PlayerPrefs. ApplyJson fills the settings first, and Init then uses the table names and the
 * season they hold to load the rows and the closing date. The yes-or-no queries combine the stored
 * season end, the server clock and what the player owns. Saved values sit under keys that begin
 * with the season's name, so two seasons never share a counter. Some getters also write: asking
 * for the end can start the season, and asking for a daily count can refill it.
 */
#include "shop/SeasonMarketData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/ITimeService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/SeasonShopRows.h"
#include "core/tables/TableReader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "shop/ShopNames.h"

using Quillon::PlayerPrefs;
using Tavori::Market::MarketRedeemData;
using Tavori::Market::MarketSaleData;

namespace {

// Member: reads one asset member into `field` when present and of the field's kind.
template <class T>
void Member(const nlohmann::json& json, const char* name, T& field) {
  auto found = json.find(name);
  if (found == json.end()) return;
  // A failed conversion throws before the assignment, so the field is left whole. JSON numbers
  // convert freely between kinds: 2.7 read into an int field gives 2 without an error.
  try {
    field = found->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::Log::Error(std::string("Market_Data: member ") + name + " has the wrong type; the class's value is kept");
  }
}

// Being a non-template overload, it wins for colour fields, while its inner call on a vector goes
// to the template above. An absent member, a wrong type (already logged there) and an empty array
// all leave the list empty and the colour untouched.
void Member(const nlohmann::json& json, const char* name, engine::Color32& field) {
  std::vector<int> parts;
  Member(json, name, parts);
  if (parts.empty()) return;
  if (parts.size() != 4) {
    engine::Log::Error(std::string("Market_Data: colour ") + name + " needs four parts; the class's value is kept");
    return;
  }
  // Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast would wrap 300
  // round to 44.
  auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  field = {byte(parts[0]), byte(parts[1]), byte(parts[2]), byte(parts[3])};
}

void Member(const nlohmann::json& json, const char* name, engine::Color& field) {
  std::vector<float> parts;
  Member(json, name, parts);
  if (parts.empty()) return;
  if (parts.size() != 4) {
    engine::Log::Error(std::string("Market_Data: colour ") + name + " needs four parts; the class's value is kept");
    return;
  }
  // Float parts are taken as written, with no clamping to 0..1.
  field = {parts[0], parts[1], parts[2], parts[3]};
}

// TableText: the deciphered table the asset names, or empty when the name is refused or missing.
std::string TableText(const std::string& name, std::string_view field) {
  // The name comes from asset data, so it is checked before it reaches the loader; `field` is
  // passed along so that the warning can say which member was refused. Every failure ends in an
  // empty text, from which the row readers build an empty list.
  if (name.empty()) return {};
  if (!ShopNames::Under("", name, field)) return {};
  DownLoadServer* server = DownLoadServer::GetInstance();
  return server ? server->Load(name, true) : std::string();
}

}  // namespace

// The result still needs Init: only the settings are in place here, not the rows or the closing
// date. ApplyJson's answer can be ignored because a rejected asset leaves the class's values
// usable.
std::unique_ptr<Market_Data> SeasonMarketData::LoadAsset() {
  auto data = std::make_unique<SeasonMarketData>();
  if (auto asset = engine::Resources::LoadText(kAssetPath)) {
    data->ApplyJson(asset->text());
  } else {
    engine::Log::Error("Market_Data: no asset at " + std::string(kAssetPath) + "; the class's values stand");
  }
  return data;
}

bool SeasonMarketData::ApplyJson(std::string_view text) {
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // either. The one check below therefore covers both broken JSON and valid JSON of another shape,
  // such as "[1]".
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("Market_Data: the asset is not a JSON object; the class's values stand");
    return false;
  }
  std::string type;
  Member(json, "CurMarketType", type);
  if (!type.empty()) {
    bool known = false;
    // Finds the season by comparing names, which relies on the enum running from 0 to Count
    // without gaps. The match is exact, so "christmas" would be unknown and CurMarketType would
    // keep its value.
    for (int i = 0; i < static_cast<int>(HolidayMarketType::Count); ++i) {
      if (HolidayMarketTypeName(static_cast<HolidayMarketType>(i)) == type) {
        CurMarketType = static_cast<HolidayMarketType>(i);
        known = true;
      }
    }
    if (!known) engine::Log::Error("Market_Data: unknown CurMarketType \"" + type + "\"; Halloween stands");
  }
  // Each member is applied on its own, so a bad one does not stop the rest: HuoDongDays given as
  // "many" stays at 14 while the names after it are still read. The return value below reports
  // only that the text was an object.
  Member(json, "HuoDongDays", HuoDongDays);
  Member(json, "KeepSaleDays", KeepSaleDays);
  Member(json, "DuiHuan_Redeem_Data_txt", DuiHuan_Redeem_Data_txt);
  Member(json, "CuXiao_Sale_Data_txt", CuXiao_Sale_Data_txt);
  Member(json, "货币1_Name", 货币1_Name);
  Member(json, "货币2_Name", 货币2_Name);
  Member(json, "货币3_Name", 货币3_Name);
  Member(json, "货币4_Name", 货币4_Name);
  Member(json, "NormalChestName", NormalChestName);
  Member(json, "RmbChestName", RmbChestName);
  Member(json, "打开Market时_sourceName", 打开Market时_sourceName);
  Member(json, "打开Market时_sourceName_Volume", 打开Market时_sourceName_Volume);
  Member(json, "VessraADJiFeiDian", VessraADJiFeiDian);
  Member(json, "Home界面_主背景音乐", Home界面_主背景音乐);
  Member(json, "Home界面_主背景音乐_Volume", Home界面_主背景音乐_Volume);
  Member(json, "UI预制体Resource路径", UI预制体Resource路径);
  Member(json, "Model界面_模型equipmentID", Model界面_模型equipmentID);
  Member(json, "Choose_Color", Choose_Color);
  Member(json, "choose_Color_Label", choose_Color_Label);
  Member(json, "NotChoose_Color", NotChoose_Color);
  Member(json, "notChoose_Color_Label", notChoose_Color_Label);
  Member(json, "ShopIsStop_Color", ShopIsStop_Color);
  Member(json, "shopIsStop_Color_Label", shopIsStop_Color_Label);
  Member(json, "Get按钮_背景_数量不够", Get按钮_背景_数量不够);
  Member(json, "Get按钮_背景阴影_数量不够", Get按钮_背景阴影_数量不够);
  Member(json, "Get按钮_文字_数量不够", Get按钮_文字_数量不够);
  Member(json, "Get按钮_文字阴影_数量不够", Get按钮_文字阴影_数量不够);
  Member(json, "Get按钮_背景_数量够", Get按钮_背景_数量够);
  Member(json, "Get按钮_背景阴影_数量够", Get按钮_背景阴影_数量够);
  Member(json, "Get按钮_文字_数量够", Get按钮_文字_数量够);
  Member(json, "Get按钮_文字阴影_数量够", Get按钮_文字阴影_数量够);
  Member(json, "CoinBox_背景_数量不够", CoinBox_背景_数量不够);
  Member(json, "CoinBox_SpriteName_数量不够", CoinBox_SpriteName_数量不够);
  Member(json, "CoinBox_背景_数量够", CoinBox_背景_数量够);
  Member(json, "CoinBox_SpriteName_数量够", CoinBox_SpriteName_数量够);
  Member(json, "Lock_解锁套件_主颜色", Lock_解锁套件_主颜色);
  Member(json, "Lock_解锁套件_阴影颜色", Lock_解锁套件_阴影颜色);
  Member(json, "Lock_未解锁套件_主颜色", Lock_未解锁套件_主颜色);
  Member(json, "Lock_未解锁套件_阴影颜色", Lock_未解锁套件_阴影颜色);
  Member(json, "Redeem界面_翻译词条_集齐", Redeem界面_翻译词条_集齐);
  Member(json, "Redeem界面_翻译词条_糖果不足", Redeem界面_翻译词条_糖果不足);
  Member(json, "Redeem界面_Item路径", Redeem界面_Item路径);
  Member(json, "Chest界面_Shop_TimeOut_Tips", Chest界面_Shop_TimeOut_Tips);
  Member(json, "Chest界面_Shop_Complete_Tips", Chest界面_Shop_Complete_Tips);
  Member(json, "Chest界面_Shop_OpenChest_Tips", Chest界面_Shop_OpenChest_Tips);
  Member(json, "Sale界面_奇讯LogEvent", Sale界面_奇讯LogEvent);
  Member(json, "Sale界面_看广告奖励内容rewardType", Sale界面_看广告奖励内容rewardType);
  Member(json, "Sale界面_看广告奖励数量", Sale界面_看广告奖励数量);
  Member(json, "WatchADGetItemMaxTimesOneDay", WatchADGetItemMaxTimesOneDay);
  Member(json, "FreeChestCountOneDay", FreeChestCountOneDay);
  return true;
}

// Must follow any change to the table names or CurMarketType. The row getters can load their
// tables late by themselves, but IsClosed has no such fallback and needs InitCloseTime to have
// run.
void SeasonMarketData::Init() {
  InitMarketDuiHuanData();
  InitMarketSaleData();
  InitCloseTime();
}

void SeasonMarketData::InitMarketDuiHuanData() {
  // Replaces the whole list, so references to rows handed out earlier must not be kept across a
  // reload. An empty list still counts as loaded, and the getter will not try a missing table
  // again.
  list_marketRedeemData = SeasonShopRows::ReadRedeemRows(DuiHuan_Redeem_Data_txt, TableText(DuiHuan_Redeem_Data_txt, "DuiHuan_Redeem_Data_txt"));
}

void SeasonMarketData::InitMarketSaleData() {
  list_marketSaleData = SeasonShopRows::ReadSaleRows(CuXiao_Sale_Data_txt, TableText(CuXiao_Sale_Data_txt, "CuXiao_Sale_Data_txt"));
}

std::string SeasonMarketData::CloseTimeString() {
  switch (CurMarketType) {
    case HolidayMarketType::Halloween: return "2020-11-16 00:00:00";
    case HolidayMarketType::Christmas: return "2021-1-18 00:00:00";
    // A season without a fixed date closes the moment it is initialised. The text drops fractions
    // of a second, so a clock at 12:00:05.4 gives 12:00:05, which IsClosed already sees as
    // reached.
    default: return CurSvTime().ToString("yyyy-MM-dd HH:mm:ss");
  }
}

void SeasonMarketData::InitCloseTime() {
  std::string text = CloseTimeString();
  // The single-letter month and day are there for texts such as "2021-1-18", while the zero-padded
  // text of the default season has to pass as well.
  std::optional<engine::DateTime> parsed = engine::DateTime::ParseExact(text, "yyyy-M-d HH:mm:ss");
  if (!parsed) {
    // Falling back to the present makes the season closed rather than open without limit.
    // CloseTime is static, so the latest call decides it for all instances.
    CloseTime = CurSvTime();
    engine::Log::Error("DateTime强转出错");
    return;
  }
  CloseTime = *parsed;
}

engine::DateTime SeasonMarketData::CurSvTime() {
  if (ZorvServerTimeService* clock = ZorvServerTimeService::Shared()) return clock->GetCurSvDateTime();
  // Without a server clock service the device's UTC time stands in, so callers always get a usable
  // time.
  return engine::DateTime::utcNow();
}

// Gives for example "HalloweenK_S_ET". Saved progress is found only through these texts, so
// renaming a season or a short key would make existing players start from nothing.
std::string SeasonMarketData::Key(std::string_view shortKey) const {
  return std::string(HolidayMarketTypeName(CurMarketType)) + std::string(shortKey);
}
std::string SeasonMarketData::MARKET_END_TIME() const { return Key(GMKeys::K_S_ET); }
std::string SeasonMarketData::MARKET_CHEST_COUNT() const { return Key(GMKeys::K_S_CC); }
std::string SeasonMarketData::MARKET_OPENCHEST_COUNT() const { return Key(GMKeys::K_S_OC); }
std::string SeasonMarketData::MARKET_FREECHEST_COUNT() const { return Key(GMKeys::K_S_FC); }
std::string SeasonMarketData::MARKET_FREEICE_TIMES() const { return Key(GMKeys::K_S_FT); }
std::string SeasonMarketData::MARKET_CoinCOUNT() const { return Key(GMKeys::K_S_IC_); }
std::string SeasonMarketData::MARKET_ISSTART_JISHI() const { return Key(GMKeys::K_S_IS); }

bool SeasonMarketData::IsUnlockShop() {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  // With no default character the shop counts as locked.
  return role && role->level >= LimitLevel;
}

bool SeasonMarketData::GetShopIsSetEndTime() { return PlayerPrefs::HasKey(MARKET_END_TIME()); }

// A query that can start the season. A stored end wins and is never recalculated, so changing
// HuoDongDays later does not move a season that is already running.
std::int64_t SeasonMarketData::GetShopEndTime() {
  const std::string key = MARKET_END_TIME();
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetLong(key);
  engine::DateTime now = CurSvTime();
  // A locked player gets the present time and nothing is stored, which leaves the full run of days
  // for when the level is reached.
  if (!IsUnlockShop()) return now.ticks();
  // Stored before the reports: the battle pass, made by its report, asks for this end itself.
  std::int64_t end = now.AddDays(HuoDongDays).ticks();
  // Saved at once even while HoldSaves is on, unlike the counters.
  PlayerPrefs::SetLong(key, end, true);
  Analytics::Log(AnalyticsEvent::HolidayShopEvent_UnlockHolidayShop, {std::string(HolidayMarketTypeName(CurMarketType))});
  Analytics::Log(AnalyticsEvent::BP_Set_HasUnlock, {});
  GameStatisticsService::Neighbours().LogAdjustEvent(Factory()->GetBattlePassService()->AdjustUnlockToken());
  return end;
}

bool SeasonMarketData::IsShopTimeOut() {
  // The order matters: GetShopEndTime is reached only when an end is stored, so this check cannot
  // start a season. The comparison is strict, so the end tick itself still belongs to the season.
  return IsUnlockShop() && GetShopIsSetEndTime() && GetShopEndTime() < CurSvTime().ticks();
}

std::int64_t SeasonMarketData::GetKeepTime() {
  return engine::DateTime(GetShopEndTime()).AddDays(KeepSaleDays).ticks();
}

bool SeasonMarketData::CanBuySaleAndWatchAD() {
  // Selling goes on through the grace period, up to but not including its last tick. GetKeepTime
  // could start a season through GetShopEndTime, but here it runs only after a time-out, when the
  // end is already stored.
  return !IsCompleteShop() && (!IsShopTimeOut() || CurSvTime().ticks() < GetKeepTime());
}

bool SeasonMarketData::IsClosed() { return CurSvTime().ticks() >= CloseTime.ticks(); }

// A player who started before the closing date keeps the entrance until the grace period is over
// or every reward is owned; one who never started loses it at the closing date.
bool SeasonMarketData::NeedHideEntrance() { return IsClosed() && (!GetShopIsSetEndTime() || !CanBuySaleAndWatchAD()); }

bool SeasonMarketData::IsStopGetChestFromMonster() {
  // Chest drops end with the season itself and get no grace period, although the sale still runs
  // then.
  return IsCompleteShop() || IsShopTimeOut() || (IsClosed() && !GetShopIsSetEndTime());
}

// An empty exchange table counts as complete, which through the callers also stops the sale, the
// daily counters and the chest drops.
bool SeasonMarketData::IsCompleteShop() {
  for (const MarketRedeemData& row : GetMarketDuiHuanDatas()) {
    if (!GetItemIsOwn(row.DuiHuanReward.rewardType)) return false;
  }
  return true;
}

bool SeasonMarketData::HaveCanExchangeReward() {
  for (const MarketRedeemData& row : GetMarketDuiHuanDatas()) {
    // Skips rows that are still gated and rewards already owned, so that only an exchange the
    // player could make now counts.
    if (!CheckConditionIsComplete(row.DuiHuanCondition) || GetItemIsOwn(row.DuiHuanReward.rewardType)) continue;
    bool covered = true;
    // All four currencies must cover their own cost; a cost of 0 is met by a count of 0. With 10
    // Candy_00 and nothing else, a row costing 10, 0, 0, 0 is covered.
    for (const auto* slot : {&row.GoldIceCostInfo, &row.PinkIceCostInfo, &row.GreenIceCostInfo, &row.WhiteIceCostInfo}) {
      if (GetMarketIceCount(slot->ItemName) < slot->DuiHuanCost) covered = false;
    }
    if (covered) {
      Log(row.DuiHuanReward.rewardType + "===CanExchange");
      return true;
    }
  }
  return false;
}

bool SeasonMarketData::GetItemIsOwn(std::string_view rewardType) { return SeasonShopRows::OwnsReward(rewardType); }

bool SeasonMarketData::CheckConditionIsComplete(const std::optional<std::vector<std::string>>& Conditions) {
  // A row without conditions passes; otherwise each listed code must be owned, and an empty code
  // never is.
  return SeasonShopRows::ConditionsOwned(Conditions);
}

const std::vector<MarketRedeemData>& SeasonMarketData::GetMarketDuiHuanDatas() {
  if (!list_marketRedeemData) InitMarketDuiHuanData();
  return *list_marketRedeemData;
}

const std::vector<MarketSaleData>& SeasonMarketData::GetMarketSaleData() {
  if (!list_marketSaleData) InitMarketSaleData();
  return *list_marketSaleData;
}

// Adds to the stored value with no lower limit, so spending is a negative `add`: 7 and then -2
// leaves 5. Checking that the player can afford it is up to the caller. While saves are held the
// new value is set but not flushed.
int SeasonMarketData::AddToInt(std::string_view key, int add) {
  int value = PlayerPrefs::GetInt(key) + add;
  PlayerPrefs::SetInt(key, value, !savesHeld_);
  return value;
}

int SeasonMarketData::AddToKey(std::string_view shortKey, std::string_view name, int add) {
  // The key is put together in place: a run's end adds the chests it brought.
  const std::string_view season = HolidayMarketTypeName(CurMarketType);
  std::array<char, 128> key;
  // Longer keys take the slower string path. Both paths must build the text the getters read,
  // season, short key, name, or additions would land in a counter nobody looks at.
  if (season.size() + shortKey.size() + name.size() > key.size()) return AddToInt(Key(shortKey) + std::string(name), add);
  // The innermost copy runs first and each returns where the next begins: "Halloween", "K_S_IC_"
  // and "Candy_00" fill 24 characters. No terminator is written, so the view has to carry the
  // length.
  char* end = std::copy(name.begin(), name.end(), std::copy(shortKey.begin(), shortKey.end(), std::copy(season.begin(), season.end(), key.data())));
  return AddToInt(std::string_view(key.data(), static_cast<std::size_t>(end - key.data())), add);
}

void SeasonMarketData::HoldSaves(bool hold) {
  // Only the change from held to free flushes, once for all the writes in between. Holds do not
  // nest: a single false ends however many true calls came before.
  const bool release = savesHeld_ && !hold;
  savesHeld_ = hold;
  if (release && !PlayerPrefs::Flush()) engine::Log::Error("season market: the counters could not be saved");
}

int SeasonMarketData::GetMarketIceCount(std::string_view IceName) { return PlayerPrefs::GetInt(MARKET_CoinCOUNT() + std::string(IceName)); }
void SeasonMarketData::AddMarketCoinCount(std::string_view IceName, int AddCount) { AddToKey(GMKeys::K_S_IC_, IceName, AddCount); }
// The chest's name from the asset is part of the key, so a different NormalChestName reads a
// different counter.
int SeasonMarketData::Get_MarketChestCount() { return PlayerPrefs::GetInt(MARKET_CHEST_COUNT() + NormalChestName); }
int SeasonMarketData::GetMarketRMBChestCount() { return PlayerPrefs::GetInt(MARKET_CHEST_COUNT() + RmbChestName); }
void SeasonMarketData::AddMarketChestCount(int AddCount) { AddToKey(GMKeys::K_S_CC, NormalChestName, AddCount); }
void SeasonMarketData::AddMarketRMBChestCount(int AddCount) { AddToKey(GMKeys::K_S_CC, RmbChestName, AddCount); }
int SeasonMarketData::GetMarketOpenAllChestCount() { return PlayerPrefs::GetInt(MARKET_OPENCHEST_COUNT()); }
void SeasonMarketData::AddMarketOpenAllChestCount(int AddCount) { AddToInt(MARKET_OPENCHEST_COUNT(), AddCount); }

int SeasonMarketData::GetHaveMaxTimeCount(std::string_view _KEY, int StartNum) {
  return PlayerPrefs::HasKey(_KEY) ? PlayerPrefs::GetInt(_KEY) : StartNum;
}

void SeasonMarketData::SetHaveMaxTimeCount(std::string_view _KEY, int MaxNum, int num) {
  // Caps at the top only: 5 with a maximum of 1 stores 1.
  PlayerPrefs::SetInt(_KEY, std::min(num, MaxNum), !savesHeld_);
}

// Refills lazily, when the count is read, so no timer is needed. Once buying has ended the answer
// is 0 and the stored count stays as it was.
int SeasonMarketData::DailyCounter(std::string_view key, int maximum) {
  if (!CanBuySaleAndWatchAD()) return 0;
  ITimeService* time = Factory()->GetTimeService();
  if (time->IsAfterLastTime(key)) {
    SetHaveMaxTimeCount(key, maximum, maximum);
    // Marks today's refill as done. Without it the next read on the same day would refill again
    // and undo what the player had spent.
    time->SetLastDateTime(key);
  }
  return GetHaveMaxTimeCount(key, maximum);
}

int SeasonMarketData::GetFreeChestCount() { return DailyCounter(MARKET_FREECHEST_COUNT(), FreeChestCountOneDay); }
// Takes the number left, not a difference, so the caller does the subtraction.
void SeasonMarketData::SetFreeChestCount(int num) { SetHaveMaxTimeCount(MARKET_FREECHEST_COUNT(), FreeChestCountOneDay, num); }
int SeasonMarketData::GetCanWatchADGetGoldCoinTimes() { return DailyCounter(MARKET_FREEICE_TIMES(), WatchADGetItemMaxTimesOneDay); }
void SeasonMarketData::SetCanWatchADGetGoldIceTimes(int num) {
  SetHaveMaxTimeCount(MARKET_FREEICE_TIMES(), WatchADGetItemMaxTimesOneDay, num);
}

std::string SeasonMarketData::SpecailRewardType() {
  switch (CurMarketType) {
    case HolidayMarketType::Halloween: return "a532";
    case HolidayMarketType::Christmas: return "a537";
    default: return {};
  }
}

bool SeasonMarketData::HaveSpecailRewardNeedPop() {
  std::string code = SpecailRewardType();
  // The emptiness test has to come before the look at the first character, since a season without
  // a special reward gives an empty code. Only codes starting with "a" are looked up among the
  // user icons.
  if (code.empty() || (code[0] != 'a' && code[0] != 'A')) return false;
  return !Factory()->GetZorvUserInfoService()->GetUserIconIsOwn(code);
}

void SeasonMarketData::Log(std::string_view message) {
  if (IsOpenDebug) engine::Log::Info("<color=yellow>" + std::string(message) + "</color>");
}

void SeasonMarketData::LogError(std::string_view message) {
  // Silent unless debugging is on, so failures that must show go to engine::Log::Error directly,
  // as in InitCloseTime.
  if (IsOpenDebug) engine::Log::Error("<color=red>" + std::string(message) + "</color>");
}
