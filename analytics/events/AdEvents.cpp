// Rewarded and interstitial adverts: the offer buttons, the rewards after a watched advert, the
// ad totals and the device event log's ad operations.
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/AnalyticsNeighbours.h"
#include "analytics/events/EventValues.h"
#include "core/services/GameLevelModeStatisticsService.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;

namespace {
// The family under which the three helpers below log; the methods that use them need not name it
// themselves.
constexpr std::string_view kAdEventsFamily = "ads";

// For offers tied to a level or an event: the id travels with the outcome. The scope object must
// have a name, because an unnamed temporary would be destroyed before the log call on the next
// line runs.
void Detail(std::string_view name, int id, bool success) {
  FamilyScope family(kAdEventsFamily);
  F::LogForGameLevelDetail(name, id, success);
}
// For offers without an id: a key and the outcome are all that is passed on, so whatever tells two
// offers apart has to be part of the key.
void AdEventsButton(std::string_view key, bool success) {
  FamilyScope family(kAdEventsFamily);
  F::ClickButtonDoCallBackOnlySuccess(key, success);
}
// For events with a free list of values, such as text ids or several numbers, which Detail cannot
// carry.
void AdEventsSend(std::string_view name, const Values& values) {
  FamilyScope family(kAdEventsFamily);
  F::LogEvent(name, values);
}
}  // namespace

// Here and below the event name is a literal, so renaming a method leaves the recorded name as it
// was. The int is an event id in the FromEvent methods and a level id in the dark and gold city
// ones.
void F::WatchAD_Rebirth_FromEvent(int EventID, bool s) { Detail("WatchAD_Rebirth_FromEvent", EventID, s); }
void F::WatchAD_Rebirth_FromDarkMode(int LevelID, bool s) { Detail("WatchAD_Rebirth_FromDarkMode", LevelID, s); }
void F::WatchAD_Rebirth_FromGoldCityMode(int LevelID, bool s) { Detail("WatchAD_Rebirth_FromGoldCityMode", LevelID, s); }
void F::WatchAD_DoubleReward_FromDarkMode(int LevelID, bool s) { Detail("WatchAD_DoubleReward_FromDarkMode", LevelID, s); }
void F::WatchAD_DoubleReward_FromGoldCityMode(int LevelID, bool s) {
  Detail("WatchAD_DoubleReward_FromGoldCityMode", LevelID, s);
}
void F::WatchAD_DoubleReward_FromEvent(int EventID, bool s) { Detail("WatchAD_DoubleReward_FromEvent", EventID, s); }
void F::WatchAD_addBlood_FromDarkMode(int LevelID, bool s) { Detail("WatchAD_addBlood_FromDarkMode", LevelID, s); }
void F::WatchAD_addBlood_FromGoldCityMode(int LevelID, bool s) { Detail("WatchAD_addBlood_FromGoldCityMode", LevelID, s); }
void F::WatchAD_addNewSheid_FromDarkMode(int LevelID, bool s) { Detail("WatchAD_addNewSheid_FromDarkMode", LevelID, s); }
void F::WatchAD_addNewSheid_FromGoldCityMode(int LevelID, bool s) {
  Detail("WatchAD_addNewSheid_FromGoldCityMode", LevelID, s);
}
void F::WatchAD_addATK_FromEvent(int EventID, bool s) { Detail("WatchAD_addATK_FromEvent", EventID, s); }
void F::WatchAD_addATK_FromDarkMode(int LevelID, bool s) { Detail("WatchAD_addATK_FromDarkMode", LevelID, s); }
void F::WatchAD_addATK_FromGoldCityMode(int LevelID, bool s) { Detail("WatchAD_addATK_FromGoldCityMode", LevelID, s); }

// The normal mode offers carry no level id and therefore go through the button helper, unlike
// their dark and gold city counterparts above.
void F::WatchAD_Rebirth_FromNormal(bool s) { AdEventsButton("WatchAD_Rebirth_FromNormal", s); }
void F::WatchAD_DoubleReward_FromNormal(bool s) { AdEventsButton("WatchAD_DoubleReward_FromNormal", s); }
void F::WatchAD_addATK(bool s) { AdEventsButton("WatchAD_addATK", s); }
void F::WatchAD_addATK_FromNormal(bool s) { AdEventsButton("WatchAD_addATK_FromNormal", s); }
void F::WatchAD_FreeCoin(bool s) { AdEventsButton("WatchAD_FreeCoin", s); }
void F::WatchAD_FreeChest(bool s) { AdEventsButton("WatchAD_FreeChest", s); }
void F::WatchAD_GetDoubleLastFreeCoin(bool s) { AdEventsButton("WatchAD_GetDoubleLastFreeCoin", s); }
void F::WatchAD_GetYRGift(bool s, int GetCount) {
  AdEventsButton("WatchAD_GetYRGift", s);
  // The coin gain is reported for a successful watch only. The total is the balance read here plus
  // the reward: 50 coins on a balance of 200 report 250. That holds as long as the caller credits
  // the coins after this call; crediting first would count them twice.
  if (s) TouTiaoGetCoin("yr_coin", "buy_600", GetCount, GetCount + YuRenCoins());
}
// The recorded key is WatchAD_GetEVENTTicks, so a search for the method's name will not find it in
// the data. The two HuanHUA offers and the daily diamond shop offer below also use keys that
// differ from their method names.
void F::WatchAD_GetTicks(bool s) { AdEventsButton("WatchAD_GetEVENTTicks", s); }
void F::WatchAD_FreeTili(bool s) { AdEventsButton("WatchAD_FreeTili", s); }
void F::WatchAD_FreePower(bool s) { AdEventsButton("WatchAD_FreePower", s); }
void F::WatchAD_EventAdditionEquip(bool s) { AdEventsButton("WatchAD_EventAdditionEquip", s); }
void F::WatchAD_SignInEveryDay(bool s) { AdEventsButton("WatchAD_SignInEveryDay", s); }
void F::WatchAD_GetWeapon(bool s) { AdEventsButton("WatchAD_GetWeapon", s); }
// Each outfit gets a key of its own: "red" is recorded as WatchAD_TryCloth_red. The joined string
// is a temporary that lives until the call returns, which is long enough for the string_view
// parameter.
void F::WatchAD_TryCloth(std::string_view name, bool s) { AdEventsButton("WatchAD_TryCloth_" + std::string(name), s); }
void F::WatchAD_GetHuanHUAFromShop(bool s) { AdEventsButton("WatchAD_GetHuanHUAShop", s); }
void F::WatchAD_GetHuanHUAFromWeaponUI(bool s) { AdEventsButton("WatchAD_GetHuanHUAWeaponUI", s); }
void F::WatchAD_GetDorudIdi(bool s) { AdEventsButton("WatchAD_GetDorudIdi", s); }
void F::WatchAD_GetPiKa(bool s) { AdEventsButton("WatchAD_GetPiKa", s); }
void F::WatchAD_GetDailyDiamondFromShop(bool s) { AdEventsButton("WatchAD_DailyDiamondShop", s); }
// There is no outcome here, just the weapon id as a one-element list.
void F::WatchAD_GetWeaponDetail(int _weaponID) { AdEventsSend("WatchAD_GetWeaponDetail", {_weaponID}); }

void F::WatchAD_GetDailyDiamondFromEventRebirth(int EventID, bool s) {
  Detail("WatchAD_GetDailyDiamondFromEventRebirth", EventID, s);
}
void F::WatchAD_GetDailyDiamondFromDarkRebirth(int LevelID, bool s) {
  Detail("WatchAD_GetDailyDiamondFromDarkRebirth", LevelID, s);
}
void F::WatchAD_GetDailyDiamondFromGoldCityRebirth(int LevelID, bool s) {
  Detail("WatchAD_GetDailyDiamondFromGoldCityRebirth", LevelID, s);
}
void F::WatchAD_GetDailyDiamondFromNormalRebirth(bool s) { AdEventsButton("WatchAD_GetDailyDiamondFromNormalRebirth", s); }
void F::WatchAD_GetDailyDiamondFromEventTicks(bool s) { AdEventsButton("WatchAD_GetDailyDiamondFromEventTicks", s); }

// Sorts a daily diamond advert watched during a run under the mode being played, by calling one of
// the four rebirth methods above. It takes no outcome and passes true in each branch, so it is
// meant to be called once the advert has been watched.
void F::WatchAD_GetDailyDiamondInRun() {
  GameLevelModeStatisticsService* modes = m_GameLevelModeStatisticsService();
  // Read once, so all the branches below judge the same value.
  const std::string way = StartWay();
  // The dark test comes first and wins if both mode flags are set. The start way can decide alone:
  // "3" means dark, "1" gold city and "0" normal. Other text is parsed as an event id, so "12" is
  // logged for event 12. The "3" and "1" tests must stay ahead of that branch, or those two would
  // be logged as events.
  if (modes->GetisDarkMode() || way == "3") {
    WatchAD_GetDailyDiamondFromDarkRebirth(DarkIndex(), true);
  } else if (modes->GetisGoldCityMode() || way == "1") {
    WatchAD_GetDailyDiamondFromGoldCityRebirth(GoldCityIndex(), true);
  } else if (way != "0") {
    WatchAD_GetDailyDiamondFromEventRebirth(ParseInt(way), true);
  } else {
    WatchAD_GetDailyDiamondFromNormalRebirth(true);
  }
}

void F::WatchAD_GetSkin(bool s) { AdEventsButton("WatchAD_GetSkin", s); }
// Names the skin next to the outcome, where WatchAD_GetSkin above reports the outcome alone.
void F::WatchAD_GetSkinDetail(std::string_view SkinName, bool s) { AdEventsSend("WatchAD_GetSkinDetail", {SkinName, s}); }
void F::WatchAD_GetLvGift(bool s) { AdEventsButton("WatchAD_GetLvGift", s); }
// The level index is text here, so it goes out in a value list; Detail takes an int id.
void F::WatchAD_GetDarkModeReward(std::string_view LevelIndex, bool s) { AdEventsSend("WatchAD_GetDarkModeReward", {LevelIndex, s}); }
void F::WatchAD_GetGoldCityModeReward(std::string_view LevelIndex, bool s) {
  AdEventsSend("WatchAD_GetGoldCityModeReward", {LevelIndex, s});
}
// Back to Detail, since the level to unlock is a number.
void F::WatchAD_UnlockDarkModeLevel(int level, bool s) { Detail("WatchAD_UnlockDarkModeLevel", level, s); }
void F::WatchAD_UnlockGoldCityModeLevel(int level, bool s) { Detail("WatchAD_UnlockGoldCityModeLevel", level, s); }
void F::WatchAD_GetHuShiJinYao(bool s) {
  AdEventsButton("WatchAD_GetHuShiJinYao", s);
  TouTiaoGetItem("pill", "gold", "watch_ad", 1, AnalyticsNeighbours::Shared().NursePills("nurse3"));
}

void F::Total_WatchjiliAD() {
  // The values are positional: login days, role level, best travel, then two stored counters. The
  // interstitial total below uses the same order, so the two events can be compared column by
  // column; change both together.
  AdEventsSend("Total_WatchjiliAD", {LoginDays(), RoleLevel(), BestTravel(), Counter("K_F_T_SB"), Counter("K_STAYHOME")});
}
void F::Total_WatchInstlAD() {
  AdEventsSend("Total_WatchInstlAD", {LoginDays(), RoleLevel(), BestTravel(), Counter("K_F_T_SB"), Counter("K_STAYHOME")});
}

void F::TouTiaoRewardADRequest(int code_id) {
  // The two reward advert calls go straight to the SDK class without a family scope. Role level
  // and login days are read at the moment of the call, and "rewardad" fixes the kind of advert.
  SDKTouTiaoTongJi::TouTiaoADRequest(RoleLevel(), LoginDays(), "rewardad", code_id);
}
// Same leading arguments as the request, with the advert's own code added at the end.
void F::TouTiaoRewardADSend(int code_id, std::string_view ad_code) {
  SDKTouTiaoTongJi::TouTiaoADSend(RoleLevel(), LoginDays(), "rewardad", code_id, ad_code);
}
// The offer buttons' positions reach no sink in this edition.
void F::TouTiaoRewardAButtonShow(std::string_view /*type*/, std::string_view /*position*/) {}
void F::TouTiaoRewardADButtonclick(std::string_view /*type*/, std::string_view /*position*/) {}
// Returns a copy, empty while no position type is set, so a caller cannot tell unset from empty.
// The position below works the same way.
std::string F::ad_position_type() { return _ad_position_type.value_or(""); }
std::string F::ad_position() { return _ad_position.value_or(""); }
