/*
 * Picks the dark or the gold-city variant of each progress call, table lookup, notification name
 * and statistics event by the single flag `dark`, so that the cells can be written once. Dark()
 * and Gold() hand out one constant object each. These hold no progress: levels, flags and indexes
 * live in the services, which is why even the setters are const.
 */
#include "events/ladder/LadderMode.h"

#include <cstdlib>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SecondarySinks.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "events/ladder/LadderCellRules.h"
#include "ui/popups/ZorvCommonPopup.h"

using Modes = GameLevelModeStatisticsService;

namespace {
ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }
}  // namespace

// The static is built on the first call, and C++ guarantees that this happens once even with
// several threads. The reference can be kept, as the same object is returned each time.
const LadderMode& LadderMode::Dark() {
  static const LadderMode mode{true};
  return mode;
}
const LadderMode& LadderMode::Gold() {
  static const LadderMode mode{false};
  return mode;
}

int LadderMode::FirstTravel() const { return dark ? Modes::UnlockDarkModeTravl : Modes::UnlockGoldCityTravl; }
int LadderMode::LastTravel() const { return dark ? Modes::DarkModeMaxTravel : Modes::GoldCityModeMaxTravel; }

TiaoZhanZhuangTai LadderMode::State(int level) const {
  return dark ? Progress().GetTiaoZhanZhuangTai(level) : Progress().GetGoldCityTiaoZhanZhuangTai(level);
}
bool LadderMode::CanSkip(int level) const {
  return dark ? Progress().CanWatchADUnlockDarkLevel(level) : Progress().CanWatchADUnlockGoldCityLevel(level);
}
int LadderMode::UnlockIndex() const { return dark ? Progress().GetDarkModeUnlcokIndex() : Progress().GetGoldCityModeUnlcokIndex(); }
void LadderMode::SetUnlockIndex(int level) const {
  dark ? Progress().SetDarkModeUnlockIndex(level) : Progress().SetGoldCityModeUnlockIndex(level);
}
bool LadderMode::TravelReached(int level) const {
  return dark ? Progress().GetDarkModeLevelTraveliSUnlock(level) : Progress().GetGoldCityModeLevelTraveliSUnlock(level);
}
int LadderMode::UnlockTravel(int level) const {
  return dark ? Progress().GetDarkLevelUnlockTravelFromLevel(level) : Progress().GetGoldCityLevelUnlockTravelFromLevel(level);
}
bool LadderMode::RewardGot(int level) const {
  return dark ? Progress().GetDarkModeRewardisGet(level) : Progress().GetGoldCityModeRewardisGet(level);
}
// Sets the claimed flag and grants nothing. LadderClaim calls it inside the same write that queues
// the reward, so the two should stay together.
void LadderMode::SetRewardGot(int level) const {
  dark ? Progress().SetDarkModeRewardisGet(level) : Progress().SetGoldCityModeRewardisGet(level);
}
int LadderMode::CurrentLevel() const { return dark ? Progress().GetcurDarkModeLevel() : Progress().GetcurGoldCityModeLevel(); }
int LadderMode::MaxLevel() const { return dark ? Progress().GetDarkLevelModeMaxLevel() : Progress().GetGoldCityLevelModeMaxLevel(); }

// Returns null when there is no data service, so callers have to test the pointer, as Refresh and
// GetReward of the normal cell do.
const ZorvLevelModeRewardData* LadderMode::Record(int level) const {
  ZorvGameDataService* data = Data();
  if (data == nullptr) return nullptr;
  return dark ? data->GetZorvCurLevelRewardData(level) : data->GetZorvGoldCityCurLevelRewardData(level);
}
const ZorvLevelModeTravelRewardDataList* LadderMode::TravelList(int travel) const {
  ZorvGameDataService* data = Data();
  if (data == nullptr) return nullptr;
  return dark ? data->GetDarkModeTravelRewardDataList(travel) : data->GetGoldCityTravelRewardDataByTravel(travel);
}

// True only if the big reward and every small one are claimed; the first unclaimed one ends the
// search. With an empty small list the big reward decides alone.
bool LadderMode::AllClaimed(const ZorvLevelModeTravelRewardDataList& list) const {
  if (!RewardGot(list.CurTravelBigReward.LevelIndex)) return false;
  for (const ZorvLevelModeRewardData& small : list.CurTavelSmallList) {
    if (!RewardGot(small.LevelIndex)) return false;
  }
  return true;
}

std::string_view LadderMode::StartName() const {
  return dark ? ZorVNotificationConstant::ZORV_START_DARK_MODE : ZorVNotificationConstant::ZORV_START_GOLDCITY_MODE;
}
std::string_view LadderMode::SkipRefreshName() const {
  return dark ? ZorVNotificationConstant::ZORV_DARKMODE_SKIPLEVEL_REFRESH : ZorVNotificationConstant::ZORV_GOLDCITYMODE_SKIPLEVEL_REFRESH;
}
// The level travels as text, so level 14 is sent as "14" and a listener has to turn it back into a
// number.
NotificationData LadderMode::StartData(int level) { return NotificationData{{"LevelNum", std::to_string(level)}}; }

std::string LadderMode::TravelNameKey(int travel) const {
  // Dark names count from 1 at the first dark travel, while gold-city names use the travel number
  // itself. If the dark tower began at travel 5, travel 7 would give "DarkTravelName3" in the dark
  // mode and "LightTravelName7" in the other.
  return dark ? "DarkTravelName" + std::to_string(travel - Modes::UnlockDarkModeTravl + 1) : "LightTravelName" + std::to_string(travel);
}
std::string LadderMode::TravelName(int travel) const { return LadderText(TravelNameKey(travel)); }

void LadderMode::ReportClaim(const ZorvReward& reward, int level, bool bigCell) const {
  const std::string& code = reward.rewardType;
  // Weapons are reported for the big cell only. A weapon code without a number, such as "wx", has
  // no id and sends nothing.
  if (bigCell && IsWeaponReward(code)) {
    if (const std::optional<int> weapon = RewardId(code)) {
      // The parentheses matter: without them the level would be joined to "goldcity" alone. Level
      // 14 gives "dark14" or "goldcity14".
      FlurryStatisticsGame::Get_Weapon_Success_Detail(*weapon, (dark ? "dark" : "goldcity") + std::to_string(level));
    }
  }
  // Coins and diamonds are reported from both kinds of cell, with the amount; other codes send no
  // currency event.
  if (code == RewardCode::COINS) {
    dark ? FlurryStatisticsGame::Coin_Get_Way_DarkReward(reward.rewardCount)
         : FlurryStatisticsGame::Coin_Get_Way_GoldCityReward(reward.rewardCount);
  } else if (code == RewardCode::DIAMONDS) {
    dark ? FlurryStatisticsGame::Diamond_Get_Way_DarkReward(reward.rewardCount)
         : FlurryStatisticsGame::Diamond_Get_Way_GoldCityReward(reward.rewardCount);
  }
}

void LadderMode::ReportAdvertClaim(int level) const {
  const std::string text = std::to_string(level);
  dark ? FlurryStatisticsGame::WatchAD_GetDarkModeReward(text, true) : FlurryStatisticsGame::WatchAD_GetGoldCityModeReward(text, true);
}

void LadderMode::ReportSkip(int level) const {
  dark ? FlurryStatisticsGame::WatchAD_UnlockDarkModeLevel(level, true) : FlurryStatisticsGame::WatchAD_UnlockGoldCityModeLevel(level, true);
  // An empty token skips only this second event; the Flurry event above has already been sent.
  if (const std::string token = SkipToken(); !token.empty()) SDKADJust::SharedInstance()->LogEvent(token);
}

std::string LadderMode::SkipToken() const {
  const char* value = std::getenv(dark ? kDarkSkipTokenSetting : kGoldSkipTokenSetting);
  // getenv returns null for an unset variable, and building a std::string from null is undefined.
  // Unset and empty settings both end as an empty string, which ReportSkip treats as no token.
  return value != nullptr ? std::string(value) : std::string();
}

void LadderToast(int travel) {
  // Without a popup instance the message is dropped silently.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSpecialLevelUnlockTips(travel);
}

std::string LadderText(std::string_view key) {
  ZorvGameDataService* data = Data();
  // Without the data service the key itself is returned, so a label shows the key instead of
  // nothing.
  return data != nullptr ? data->GetLanguage(key) : std::string(key);
}
