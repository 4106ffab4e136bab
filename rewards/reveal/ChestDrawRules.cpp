/*
 * Decides what an opened chest gives and reports it to analytics. OpenChestGetReward first settles
 * the real chest id, lets the reward service draw, and then applies the rule of the chest's
 * family, found by id prefix, which may swap the reward before it is logged.
 * IsGetChestSpecialReward links draws together: a ghost chest that gives the special reward
 * changes which ghost chest later requests open. The remaining functions work on ids and rewards
 * alone: coin fallbacks, analytics by source, reward ways and merging.
 */
#include "rewards/reveal/ChestDrawRules.h"

#include <charconv>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"

namespace {

int TopUp() { return Factory()->GetZorvUserInfoService()->GetUserChongzhi(); }
// Ignores case for the first letter alone; an empty code matches nothing.
bool StartsWithEither(std::string_view code, char lower, char upper) {
  return !code.empty() && (code.front() == lower || code.front() == upper);
}
std::string Number(int value) { return std::to_string(value); }
// Reads the digits after the first letter: "W016" gives 16 and "w12a" gives 12. With no digits
// there, or a number too large for int, from_chars leaves id untouched and the result is -1.
int NumberAfterFirst(std::string_view code) {
  int id = -1;
  if (code.size() > 1) (void)std::from_chars(code.data() + 1, code.data() + code.size(), id);
  return id;
}

// EventChestRule: an event chest's outfit part (and, for summer chests, weapon) becomes its event
// currency for players who have topped up little; then the chest's analytics.
void EventChestRule(ZorvReward& reward, bool weaponsToo, std::string_view currency, std::string_view prefix,
                    StatisticsEvent currencyEvent, StatisticsEvent otherEvent, std::string_view source) {
  // This view points into reward.rewardType, so it must not be used once the reward is replaced
  // below; the later lines read the reward afresh.
  const std::string_view code = reward.rewardType;
  const bool collectible = StartsWithEither(code, 'e', 'E') || (weaponsToo && StartsWithEither(code, 'w', 'W'));
  // The limit is inclusive: a player whose top-up equals kEventChestTopUp still gets the currency,
  // with a count of 1.
  if (collectible && TopUp() <= ChestDrawRules::kEventChestTopUp) reward = ZorvReward{std::string(currency), 1};
  // Tested after the swap, so a replaced outfit is logged as currency, just like currency drawn
  // directly.
  if (reward.rewardType.starts_with(prefix)) {
    Analytics::Log(currencyEvent, {reward.rewardType, Number(reward.rewardCount), std::string(source)});
  } else {
    Analytics::Log(otherEvent, {reward.rewardType, std::string(source)});
  }
}

}  // namespace

// Sends owners of the special icon from a ghost chest ending in 1 to GhostChest003 and from one
// ending in 2 to GhostChest004; other ids come back unchanged.
std::string ChestDrawRules::CheckRealChestName(std::string_view chestId) {
  if (!chestId.starts_with("GhostChest")) return std::string(chestId);
  // Only a yes is remembered. While the flag is false the service is asked on each call, so an
  // icon gained elsewhere is noticed.
  if (!IsGetChestSpecialReward) IsGetChestSpecialReward = Factory()->GetZorvUserInfoService()->GetUserIconIsOwn(kGhostSpecialIcon);
  if (!IsGetChestSpecialReward) return std::string(chestId);
  if (chestId.ends_with('1')) return "GhostChest003";
  if (chestId.ends_with('2')) return "GhostChest004";
  return std::string(chestId);
}

ZorvReward ChestDrawRules::OpenChestGetReward(std::string_view requested) {
  const std::string id = CheckRealChestName(requested);
  ZorvRewardService* rewards = Factory()->GetZorvRewardService();
  ZorvReward reward = rewards->OpenTheChest(id);
  if (id == "NC001") {
    // A player for whom GetMaxNurse holds gets three nurse1 in place of a nurse3. The swap comes
    // before the log, so the log names what is really given.
    if (reward.rewardType == "nurse3" && Factory()->GetZorvUserInfoService()->GetMaxNurse()) reward = ZorvReward{"nurse1", 3};
    if (reward.rewardType.starts_with("nurse")) Analytics::Log(AnalyticsEvent::HuShiPill_Get_Way_Detail, {reward.rewardType, Number(reward.rewardCount), "hs_chest"});
    return reward;
  }
  if (id.starts_with("YR")) {
    Factory()->GetGameStatisticsService()->SettYuRenChoujiangCount(1);
    if (StartsWithEither(reward.rewardType, 'w', 'W')) {
      Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {Number(NumberAfterFirst(reward.rewardType)), "yr_chest"});
    }
    return reward;
  }
  if (id.starts_with("BlindBox")) {
    // Players at or below the limit do not keep a weapon from a blind box: the box is drawn again
    // until something else comes out.
    if (TopUp() <= kBlindBoxTopUp) {
      int redraws = 0;
      while (reward.rewardType.starts_with('w')) {
        // The first draw is not counted. If the limit were 3, three re-draws would be made, and a
        // weapon in the third would lead to the fallback. Without the limit, a box holding nothing
        // but weapons would loop forever.
        if (++redraws > kBlindBoxRedraws) {
          engine::Log::Warning("chestPlayingUIManager: blind box " + id + " drew only weapons in " + Number(kBlindBoxRedraws) +
                               " re-draws; its coin fallback is given");
          // No blind box id has a row in ChangeRewardInError, so this gives its default of 300
          // coins.
          reward = ChangeRewardInError(id);
          break;
        }
        reward = rewards->OpenTheChest(id);
      }
    }
    // Logged after the loop, so discarded draws are not reported.
    SuperBoxGetRewardUpFlurry(reward);
    return reward;
  }
  if (id.starts_with("SC")) {
    EventChestRule(reward, true, "ICE_00", "ICE", AnalyticsEvent::SummerIce_Get_Way_Detail, AnalyticsEvent::SummerEvent_GetRewarSuccess, "summer_chest");
    return reward;
  }
  if (id.starts_with("GhostChest")) {
    // Set at the draw, so the next ghost chest is already exchanged by CheckRealChestName without
    // asking the service.
    if (StartsWithEither(reward.rewardType, 'a', 'A')) IsGetChestSpecialReward = true;
    EventChestRule(reward, false, "Candy_03", "Candy", AnalyticsEvent::HolidayShopDuiHuanItem_Get_Way_Detail,
                   AnalyticsEvent::HolidayShopEvent_GetRewarSuccess, "halloween_chest");
    return reward;
  }
  if (id.starts_with("XueRenChest")) {
    EventChestRule(reward, false, "ShouTao_03", "ShouTao", AnalyticsEvent::HolidayShopDuiHuanItem_Get_Way_Detail,
                   AnalyticsEvent::HolidayShopEvent_GetRewarSuccess, "Christmas_chest");
  }
  return reward;
}

ZorvReward ChestDrawRules::EventBuyChestReward() {
  const std::string code = Quillon::PlayerPrefs::GetString(GMKeys::K_E_B_C(), "");
  // The empty code is caught first, so the goods lookup is not made for it. The stored code is
  // only read here; clearing it is left to others.
  if (code.empty() || Factory()->GetZorvRewardService()->GetGoodsInfo(code) == nullptr) {
    engine::Log::Warning("chestPlayingUIManager: the event-bought chest holds \"" + code + "\", which no goods row knows; its coin fallback is given");
    return ChangeRewardInError(kEventBuyChest);
  }
  return ZorvReward{code, 1};
}

ZorvReward ChestDrawRules::ChangeRewardInError(std::string_view chestId) {
  struct Row {
    std::string_view id;
    int count;
  };
  static constexpr Row kRows[] = {{"b000", 500}, {"b001", 1000}, {"b002", 15000}, {"b100", 100}, {"b101", 200},
                                  {"b102", 300}, {"b103", 400},  {"b104", 550},   {"b105", 1000}};
  // Ids must match in full: "b104" gives 550 coins, while an id without a row falls through to
  // 300.
  for (const Row& row : kRows) {
    if (row.id == chestId) return ZorvReward{RewardCode::COINS, row.count};
  }
  return ZorvReward{RewardCode::COINS, 300};
}

void ChestDrawRules::SaveChestForFlurry(std::string_view chestId, const ZorvReward& reward) {
  if (chestId.empty()) return;
  // Two characters pick the column: "b104" becomes "b1", column 0, and "b000" matches none and is
  // not logged. An id of one character is simply too short to match.
  const std::string_view prefix = chestId.substr(0, 2);
  int column = -1;
  static constexpr std::string_view kPrefixes[] = {"b1", "b7", "b8", "YR"};
  for (int i = 0; i < 4; ++i) {
    if (prefix == kPrefixes[i]) column = i;
  }
  if (column < 0) return;
  const std::string& code = reward.rewardType;
  const std::string count = Number(reward.rewardCount);
  // kSuffixes and kNurse are indexed by the column found in kPrefixes, so the three tables must
  // keep the same order and length, and the loop bound of 4 must follow them.
  static constexpr std::string_view kSuffixes[] = {"FeverChest", "LevelGiftChest", "FREECHEST", "YRCHEST"};
  static constexpr std::string_view kNurse[] = {"OpenFeverChest", "OpenLvGiftChest", "OpenFreeChest", "OpenJorkerChest"};
  const std::string suffix(kSuffixes[column]);
  if (code == RewardCode::COINS) {
    Analytics::LogCompleted(AnalyticsEvent::Coin_Get_Way_, suffix, {count});
  } else if (code == RewardCode::DIAMONDS) {
    Analytics::LogCompleted(AnalyticsEvent::Diamond_Get_Way_, suffix, {count});
  } else if (StartsWithEither(code, 't', 'T')) {
    Analytics::LogCompleted(AnalyticsEvent::Tool_Get_Way_, suffix, {code, count});
  } else if (code.starts_with("NC")) {
    Analytics::LogCompleted(AnalyticsEvent::HuShiChest_Get_Way_, std::string(kNurse[column]), {count});
  } else if (code.starts_with("yurenbi")) {
    // Column 3 is the "YR" chest; this currency from the other chests is not logged here, and the
    // same goes for the card below.
    if (column == 3) Analytics::Log(AnalyticsEvent::YRCoin_Get_Way_YRChest, {count});
  } else if (code.starts_with("CardHuanHua")) {
    if (column == 3) Analytics::Log(AnalyticsEvent::HuanHua_Get_Way_YR_Chest, {count});
  }
}

void ChestDrawRules::SuperBoxGetRewardUpFlurry(const ZorvReward& reward) {
  const std::string& code = reward.rewardType;
  const std::string count = Number(reward.rewardCount);
  if (StartsWithEither(code, 'w', 'W')) {
    const int id = NumberAfterFirst(code);
    const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(id);
    // Logs a weapon as gained only if the player does not own it yet, so this has to run before
    // the reward is handed over. A weapon the service does not know is logged too.
    if (weapon == nullptr || !weapon->isOwned) Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {Number(id), "superbox_openbox"});
  } else if (code.starts_with("GoldFish")) {
    Analytics::Log(AnalyticsEvent::GoldFish_GetWay_SuperBox, {count, "openbox"});
  } else if (code.starts_with("GameCoin")) {
    Analytics::Log(AnalyticsEvent::SuperCoin_GetWay_SuperBox, {count, "openbox"});
  } else if (code.starts_with("rebirthtool")) {
    Analytics::Log(AnalyticsEvent::RebirthTool_GetWay_SuperBox, {count, "openbox"});
  } else if (code.starts_with("yurenbi")) {
    Analytics::Log(AnalyticsEvent::YRcoin_GetWay_SuperBox, {count, "openbox"});
  } else if (code.starts_with("goldticks")) {
    Analytics::Log(AnalyticsEvent::GoldTick_GetWay_SuperBox, {count, "openbox"});
  } else if (code.starts_with('t')) {
    Analytics::Log(AnalyticsEvent::Tool_GetWay_SuperBox, {code, count, "openbox"});
  } else if (code == RewardCode::COINS) {
    Analytics::Log(AnalyticsEvent::Coin_GetWay_SuperBox, {count, "openbox"});
  } else if (code == RewardCode::DIAMONDS) {
    Analytics::Log(AnalyticsEvent::Diamond_GetWat_SuperBox, {count, "openbox"});
  }
}

GetRewardWay ChestDrawRules::WayOfChest(std::string_view id) {
  if (id.starts_with("BlindBox")) return GetRewardWay::SuperBox;
  if (id.starts_with("SC")) return GetRewardWay::SummerShop;
  if (id.starts_with("NC")) return GetRewardWay::NurseShop;
  if (id.starts_with("YR")) return GetRewardWay::YRShop;
  if (id.starts_with("GhostChest") || id.starts_with("XueRen")) return GetRewardWay::HolidayMarket;
  // Covers "b100" to "b105"; an id such as "b000" is Normal.
  if (id.starts_with("b10")) return GetRewardWay::FeverChest;
  return GetRewardWay::Normal;
}

bool ChestDrawRules::IsThemedFamily(std::string_view id) {
  // "NC" is a prefix here, whereas the nurse rule in OpenChestGetReward applies to "NC001" alone.
  return id.starts_with("NC") || id.starts_with("YR") || id.starts_with("SC") || id.starts_with("BlindBox") ||
         id.starts_with("GhostChest") || id.starts_with("XueRenChest");
}

// Adds up rewards with the same code and keeps the order of first appearance: t1 ×1, t2 ×1, t1 ×2
// becomes t1 ×3, t2 ×1. Codes are compared exactly, so "W016" and "w016" stay apart.
void ChestDrawRules::MergeByCode(std::vector<ZorvReward>& rewards) {
  std::vector<ZorvReward> merged;
  merged.reserve(rewards.size());
  for (ZorvReward& reward : rewards) {
    bool found = false;
    for (ZorvReward& kept : merged) {
      if (kept.rewardType == reward.rewardType) {
        kept.rewardCount += reward.rewardCount;
        found = true;
        break;
      }
    }
    // The move empties the source entry, which is fine because the whole old list is swapped out
    // below.
    if (!found) merged.push_back(std::move(reward));
  }
  rewards.swap(merged);
}
