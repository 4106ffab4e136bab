/*
 * Pays out rewards named by short codes, draws rewards from chests and turns duplicates into
 * currency. A code's first letter picks the kind of item, and codes outside those letters are
 * matched by name or prefix. Task and event rank rewards go through CollectRewardPure, which
 * grants, saves and tells the interface. Drawing and converting only return a reward and grant
 * nothing, so a conversion has to be asked for before the grant, while ownership still shows the
 * state before it. Each chest's place in its cycle of groups is kept in PlayerPrefs between draws.
 */
#include "services/rewards/ZorvRewardServiceImpl.h"

#include <charconv>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/RewardCode.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/BattlePassService.h"
#include "core/services/ITaskService.h"
#include "core/services/Purse.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/user/UserInfoNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {

ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
RewardNeighbours& Neighbours() { return RewardNeighbours::Shared(); }

// A 't' in second place marks the code: "eT12" is marked, "e12" is not. Grant refuses marked
// outfit parts, weapons and hair; GetRealReward strips the mark, so such a code has to pass
// through there first.
bool Marked(std::string_view code) { return code.size() > 1 && (code[1] == 'T' || code[1] == 't'); }

// WeaponIdOf: the decimal number after the code's first character; -1 when there is none.
int WeaponIdOf(std::string_view code) {
  // from_chars stops at the first character that is no digit: "W12" gives 12 and "W12x" gives 12
  // too, while "WT12", a lone "W" or a number too large for int gives -1.
  int id = -1;
  if (code.size() < 2 || std::from_chars(code.data() + 1, code.data() + code.size(), id).ec != std::errc()) return -1;
  return id;
}

// ChestKey: "KC_" + chest id in a buffer kept between draws, so a draw builds no new string.
std::string_view ChestKey(std::string_view chestId) {
  // The returned view looks into this one buffer. It holds until the next call, after which it
  // would show that call's chest, so a key must not be kept across a call for another chest.
  static std::string key;
  key.assign(GMKeys::KC_());
  key.append(chestId);
  return key;
}


}  // namespace

ZorvRewardServiceImpl* ZorvRewardServiceImpl::SharedZorvRewardService() {
  static engine::Ref<ZorvRewardServiceImpl> shared;
  // When no living component is left, a new object is made and the static is pointed at it; until
  // then each call returns the same one.
  if (ZorvRewardServiceImpl* alive = shared.Get()) return alive;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(object);
  shared = object->AddComponent<ZorvRewardServiceImpl>();
  return shared.Get();
}

std::string_view ZorvRewardServiceImpl::CHEST_GROUP_INDEX_KEY() { return GMKeys::KC_(); }
std::string_view ZorvRewardServiceImpl::ERROR_MODEL_NAME_KEY() { return GMKeys::K_ERMO_NAME(); }

// ---- the grant ----

void ZorvRewardServiceImpl::CollectRewardPure(std::string_view rewardId, int rewardCount) {
  // Grant's answer says only whether the role records need saving, not whether something was
  // given. The notifications and the user record's save follow in both cases: "GameCoin" answers
  // false, yet the interface is refreshed and the user data is saved. The grant comes first so
  // that listeners read the new amounts.
  if (Grant(rewardId, rewardCount)) Neighbours().SaveCharactersData();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  NotificationCenter::Post(this, ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET);
  ZorvUserInfoServiceImpl::Neighbours().SaveUserData(false, false);
}

// The letters are case-sensitive apart from the weapon's: "E12" falls through to the whole-code
// names and grants nothing, which is why GetRealReward lowers the first letter. A new named code
// beginning with one of the letters below never reaches GrantWholeCode and needs its place in this
// switch. `n` counts only for tools and the 'q' codes; the items are owned or not.
bool ZorvRewardServiceImpl::Grant(std::string_view c, int n) {
  // front() on an empty view is undefined, so an empty code skips the switch.
  if (c.empty()) return GrantWholeCode(c, n);
  RewardNeighbours& neighbours = Neighbours();
  switch (c.front()) {
    case 't':
      Factory()->GetToolService()->AddPregameToolCountWithToolId(c, n);
      return true;
    case 'q':
      if (c == RewardCode::COINS) Factory()->GetPurse()->Grant(Currency::Coins, n);
      if (c == RewardCode::DIAMONDS) Factory()->GetPurse()->Grant(Currency::Diamonds, n, {}, GrantSound::Chime);
      if (c == RewardCode::STAMINA) User()->AddStrengthCount(n, true);
      return true;
    case 'e':
      if (Marked(c)) return false;
      // A part owned for good changes nothing but still answers true. One on trial goes on: the
      // trial ends first, then the part becomes owned.
      if (neighbours.GetEquipmentPartIsOwned(c) && !neighbours.GetEquipmentPartIsTry(c)) return true;
      if (neighbours.GetEquipmentPartIsTry(c)) neighbours.SetEquipmentPartToTry(false, c);
      neighbours.SetEquipmentPartToOwn(c);
      // Asked after the part is owned, so that the answer includes it.
      if (neighbours.GetEquipmentPartsIsOwned(c)) neighbours.SetHaveNewCompleteEquipment(true);
      return true;
    case 'w':
    case 'W': {
      if (Marked(c)) return false;
      WeaponService* weapons = Factory()->GetWeaponService();
      const int id = WeaponIdOf(c);
      const Weapon* weapon = weapons->GetWeaponByWeaponId(id);
      // An unknown id gives no row and grants nothing. A weapon on trial goes through even when
      // its row says owned, and its trial mark is cleared before it is owned.
      if (weapon && (!weapon->isOwned || weapon->isTry)) {
        if (weapon->isTry) weapons->SetWeaponIsTryOrNot(id, false);
        weapons->SetWeaponToOwn(id);
      }
      return true;
    }
    case 'h':
      // Hair differs from outfit parts here: owned hair leaves before its trial mark is read and
      // asks for no save.
      if (Marked(c) || neighbours.GetHairIsOwn(c)) return false;
      if (neighbours.GetHairIsTry(c)) neighbours.SetHairIsTry(c, false);
      neighbours.SetHairIsOwn(c, true);
      neighbours.SetHairIsNew(c, true);
      return true;
    case 'a':
      if (Factory()->GetZorvUserInfoService()->GetUserIconIsOwn(c)) return false;
      neighbours.SetUserIconIsOwn(c);
      return true;
    case 'k':
      if (neighbours.SkinIsGot(c)) return false;
      neighbours.RecordGetSkin(c);
      return true;
    default:
      return GrantWholeCode(c, n);
  }
}

// Answers true when the role records should be saved afterwards. Some tests want the whole code
// and others only its beginning, so "SC001" followed by anything still counts as a summer chest,
// while "NC001" must match exactly.
bool ZorvRewardServiceImpl::GrantWholeCode(std::string_view c, int n) {
  RewardNeighbours& neighbours = Neighbours();
  ZorvUserInfoService* user = User();
  // Passes the full code along with the counter's name, since some counters are kept per code, and
  // returns true so that each line below can add and leave in one step.
  auto counter = [&](std::string_view what) {
    neighbours.AddMarketCount(what, c, n);
    return true;
  };
  if (c == "NC001") return counter("NurseChest");
  if (c == "NC002") return counter("NurseSaleChest");
  if (c.starts_with("SC001")) return counter("SummerMarketChest");
  if (c.starts_with("SC002")) return counter("SummerMarketRMBChest");
  // Two events' chests share one counter. Their coins share a name as well but stay apart, because
  // the market data receives the code with the count.
  if (c.starts_with("GhostChest001") || c.starts_with("XueRenChest001")) return counter("MarketChest");
  if (c.starts_with("GhostChest002") || c.starts_with("XueRenChest002")) return counter("MarketRMBChest");
  if (c.starts_with("Candy_") || c.starts_with("ShouTao_")) return counter("MarketCoin");
  if (c.starts_with("ICE")) return counter("SummerMarketIce");
  if (c == "goldticks") {
    user->SetEventGoldTicksCount(user->GetEventGoldTicksCount() + n);
    return true;
  }
  // These names must match the ones SetRoleFlag tests; a name added in only one of the two places
  // switches nothing on.
  for (std::string_view flag : {"freepower", "noadsfreecoin", "freecointriplecard", "noadsrebirth"}) {
    if (c == flag) {
      neighbours.SetRoleFlag(flag);
      return true;
    }
  }
  if (c == "checknameticks") {
    // Clears a yes-or-no record, so a count of 5 does no more than a count of 1. The gender card
    // below works the same way.
    user->SetNickNameIsChange(false);
    return true;
  }
  if (c == RewardCode::GENDER_CARD) {
    Factory()->GetGameStatisticsService()->SetIsChangeGender(false);
    return true;
  }
  if (c == "yurenbi") {
    user->AddYuRenCoinCount(n, true);
    return true;
  }
  if (c == "CardHuanHua") {
    user->AddHuanHuaCardCount(n);
    return true;
  }
  if (c == RewardCode::LOVE_CHANCE) {
    Factory()->GetGameStatisticsService()->addLanMaWeiGaiLv(n);
    return true;
  }
  if (c.starts_with("nurse")) {
    // Other codes starting with "nurse" add nothing but still answer true.
    if (c == "nurse1" || c == "nurse2" || c == "nurse3" || c == "nurse4") neighbours.AddMarketCount("NursePill", c, n);
    return true;
  }
  // The rest save nothing.
  if (c == "MonthCard") {
    neighbours.AddMarketCount("MonthCard", c, 1);
  } else if (c == "rebirthtool") {
    user->AddRebirthItemCount(n);
  } else if (c == "GameCoin") {
    Factory()->GetBlindBoxService()->AddUserHaveGameCoinCount(n);
  } else if (c == "GoldFish") {
    Factory()->GetBlindBoxService()->AddUserHaveBlindBoxIntegralCount(n);
  } else if (c.starts_with("BlindBox")) {
    // A box name without a level adds nothing.
    if (const std::optional<BlindBoxLevel> level = BlindBoxService::LevelOfBoxName(c)) {
      Factory()->GetBlindBoxService()->AddUserHaveBlindBoxCount(*level, n);
    }
  } else if (c.starts_with("zui")) {
    neighbours.AddMarketCount("Mouth", c, 1);
  } else if (c == "BattlePass") {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetBattlePassService()->GetSeasonPass();
  }
  // False is no failure: the branches above have granted their reward, and only the role records'
  // save is left out. An unknown code ends here too, without a log line.
  return false;
}

void ZorvRewardServiceImpl::CollectRewardByTask(std::string_view taskId, const std::vector<Reward>& rewards) {
  CollectTaskReward(taskId, rewards, true);
}

// Takes every step but the grant, so the reward itself must have been handed over elsewhere.
void ZorvRewardServiceImpl::CollectRewardByTaskRevealed(std::string_view taskId, const std::vector<Reward>& rewards) {
  CollectTaskReward(taskId, rewards, false);
}

void ZorvRewardServiceImpl::CollectTaskReward(std::string_view taskId, const std::vector<Reward>& rewards, bool grant) {
  // A task grants its first reward only.
  if (rewards.empty()) {
    engine::Log::Warning("ZorvRewardService.CollectRewardByTask: task " + std::string(taskId) + " has no reward");
    return;
  }
  // A reference into the caller's list, used again after the grant. The grant posts notifications,
  // so no listener may change that list meanwhile.
  const Reward& first = rewards.front();
  if (grant) CollectRewardPure(first.rewardType, first.rewardCount);
  CollectRewardByTaskUpdateFlurry(first.rewardType, first.rewardCount);
  Neighbours().OnKPIChanged(ITaskService::TARGET_TYPE_EVENT_PROGRSS_REWARD, 1);
  int id = 0;
  // The whole text has to be a number: "12" passes, while "12a" stops early and "" fails. By now
  // the grant, the statistics and the task measure are done, so a bad id loses only the collected
  // mark.
  const auto [end, error] = std::from_chars(taskId.data(), taskId.data() + taskId.size(), id);
  if (error != std::errc() || end != taskId.data() + taskId.size()) {
    engine::Log::Warning("ZorvRewardService.CollectRewardByTask: \"" + std::string(taskId) + "\" is no task id; its reward is not marked collected");
  } else if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) {
    tasks->SetTaskIsGetReward(id, true);
  }
}

// Only the first match is reported: coins, diamonds and "yurenbi" by count, tools by code and
// count. Other rewards send nothing.
void ZorvRewardServiceImpl::CollectRewardByTaskUpdateFlurry(std::string_view code, int count) {
  const std::string n = std::to_string(count);
  if (code == RewardCode::COINS) Analytics::Log(AnalyticsEvent::Coin_Get_Way_EventProgressReward, {n});
  else if (code == RewardCode::DIAMONDS) Analytics::Log(AnalyticsEvent::Diamond_Get_Way_EventProgressReward, {n});
  else if (!code.empty() && (code[0] == 't' || code[0] == 'T')) Analytics::Log(AnalyticsEvent::Tool_Get_Way_EventProgressReward, {std::string(code), n});
  else if (code == "yurenbi") Analytics::Log(AnalyticsEvent::YRCoin_Get_Way_EventProgressReward, {n});
}

void ZorvRewardServiceImpl::CollectRewardByEventRank(const std::vector<ZorvReward>* RankRewardList) {
  if (!RankRewardList) return;
  ZorvUserInfoService* user = User();
  // The balances are noted before the grants so that one difference per currency can be reported
  // after them. With 100 coins and rewards of 30 and 20 coins, a single event says 50. An empty
  // list still sends three zeros; a null one sends nothing.
  const int coins = user->GetCoinCount(), diamonds = user->GetDiamondCount(), yuren = user->GetYuRenCoinCount();
  for (const ZorvReward& reward : *RankRewardList) {
    CollectRewardPure(reward.rewardType, reward.rewardCount);
    const char first = reward.rewardType.empty() ? '\0' : reward.rewardType[0];
    if (first == 't' || first == 'T') Analytics::Log(AnalyticsEvent::Tool_Get_Way_EVENTRank, {reward.rewardType, std::to_string(reward.rewardCount)});
    // Sent for each weapon in the list, whether or not the grant changed its ownership.
    if (first == 'w' || first == 'W') Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {std::to_string(WeaponIdOf(reward.rewardType)), "event_rank"});
  }
  Analytics::Log(AnalyticsEvent::Coin_Get_Way_EVENTRank, {std::to_string(user->GetCoinCount() - coins)});
  Analytics::Log(AnalyticsEvent::Diamond_Get_Way_EVENTRank, {std::to_string(user->GetDiamondCount() - diamonds)});
  Analytics::Log(AnalyticsEvent::YRCoin_Get_Way_EVENTRank, {std::to_string(user->GetYuRenCoinCount() - yuren)});
}

// ---- display data and the failed-model record ----

const GoodsInfo* ZorvRewardServiceImpl::GetGoodsInfo(std::string_view goodsId) {
  return Factory()->GetZorvGameDataService()->GetGoodsInfo(goodsId);
}

// The array holds name, icon and model, in that order. An unknown type gets the look of coins, so
// a caller always has something to show.
std::array<std::string, 3> ZorvRewardServiceImpl::GetRewardInfo(std::string_view rewardType) {
  if (const GoodsInfo* goods = GetGoodsInfo(rewardType)) return {goods->name, goods->icon, goods->model};
  engine::Log::Info(" goods is null , == rewardType == " + std::string(rewardType));
  return {RewardCode::COINS, "Player_Icon_Coins_Big", "UiMod_Coin"};
}

void ZorvRewardServiceImpl::RecordErrorModelName(std::string_view errorModelName, std::string_view chestId) {
  // One record is kept, and a later failure overwrites it: "ModelA" in chest "c1" is stored as
  // "ModelA,c1".
  PlayerPrefs::SetString(GMKeys::K_ERMO_NAME(), std::string(errorModelName) + "," + std::string(chestId), true);
}

std::string ZorvRewardServiceImpl::GetRecordErrorModelName() {
  // The first read stores "error" when nothing was recorded, so the key exists from then on. That
  // text has no comma, unlike a recorded pair.
  if (!PlayerPrefs::HasKey(GMKeys::K_ERMO_NAME())) PlayerPrefs::SetString(GMKeys::K_ERMO_NAME(), "error", true);
  return PlayerPrefs::GetString(GMKeys::K_ERMO_NAME()).value_or("error");
}

// ---- the chest draw ----

int ZorvRewardServiceImpl::GetChestProbabilityGroupIndexEx(std::string_view chestId, int groupCount) {
  // The stored number is a running position, and group 0 comes up only on the first draw. With 3
  // groups the results run 0, 1, 2, 1, 2, 1, 2, while the stored value goes 1, 2, 3, 5, 6, 8, 9.
  const std::string_view key = ChestKey(chestId);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0, false);
  const int a = PlayerPrefs::GetInt(key);
  // Keeps the remainders below from dividing by zero; the position stays as it was.
  if (groupCount <= 0) return 0;
  if (a < groupCount || a % groupCount != 0) {
    PlayerPrefs::SetInt(ChestKey(chestId), a + 1, false);
    return a % groupCount;
  }
  // A later round would start at group 0 here. The draw takes the next group instead and moves the
  // position by two: with 3 groups, 3 returns 1 and stores 5. With a single group the remainder is
  // still 0.
  PlayerPrefs::SetInt(ChestKey(chestId), a + 2, false);
  return (a + 1) % groupCount;
}

int ZorvRewardServiceImpl::GetChestProbabilityGroupIndex(std::string_view chestId, int groupCount) {
  // Gives the same order, 0, 1, 2, 1, 2 for 3 groups, but stores the next index instead of a
  // running position. Both methods use the same key, so one chest should keep to one of them: a 5
  // left by the other reads as index 1 here.
  const std::string_view key = ChestKey(chestId);
  const int a = PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : 0;
  const int index = a < groupCount ? a : 1;
  PlayerPrefs::SetInt(ChestKey(chestId), index + 1 < groupCount ? index + 1 : 1, false);
  return index;
}

const ZorvReward* ZorvRewardServiceImpl::GetBlindBoxFirstSBOX(const std::vector<ZorvReward>& list) {
  if (list.empty()) return nullptr;
  const int size = static_cast<int>(list.size());
  // Draws again until an outfit part or weapon turns up, at most kFirstSDraws times, so a list
  // without either cannot loop forever. An entry listed twice is twice as likely. The result
  // points into the caller's list and lives no longer than it.
  for (int draw = 0; draw < kFirstSDraws; ++draw) {
    const ZorvReward& entry = list[static_cast<std::size_t>(engine::Random::Range(RandomStreams::kChests, 0, size))];
    if (entry.rewardType.starts_with('e') || entry.rewardType.starts_with('W')) return &entry;
  }
  engine::Log::Warning("ZorvRewardService: no outfit part or weapon came out of the first-S list; the first draw stands");
  return nullptr;
}

ZorvReward ZorvRewardServiceImpl::OpenTheChest(std::string_view chestId) {
  // Cleared first, so that a failed draw does not leave the previous chest's group behind.
  lastChestGroup_ = {};
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const auto& chests = data->GetChestProbability();
  const auto chest = chests.find(chestId);
  if (chest == chests.end() || chest->second.empty()) {
    engine::Log::Error("ZorvRewardService.OpenTheChest: no chest " + std::string(chestId) + "; nothing drawn");
    return {};
  }
  const std::vector<std::string>& groups = chest->second;
  // This moves the chest's position on at once, so a group that turns out to have nothing to draw
  // has still used its turn.
  const int index = GetChestProbabilityGroupIndexEx(chestId, static_cast<int>(groups.size()));
  const std::string& group = groups[static_cast<std::size_t>(index)];
  // Until function "s001" is open, the same group name is looked up in the lists without
  // equipment.
  const bool outfits = Factory()->GetFunctionOpenService()->GetFunctionIsOpen("s001");
  const auto& lists = outfits ? data->GetChestProbabilityGroups() : data->GetChestProbabilityGroupsNotIncludeEquipment();
  const auto list = lists.find(group);
  if (list == lists.end() || list->second.empty()) {
    engine::Log::Error("ZorvRewardService.OpenTheChest: group " + group + " of chest " + std::string(chestId) +
                       " has nothing to draw");
    return {};
  }
  const std::vector<ZorvReward>& entries = list->second;
  lastChestGroup_ = list->first;
  const ZorvReward* drawn =
      &entries[static_cast<std::size_t>(engine::Random::Range(RandomStreams::kChests, 0, static_cast<int>(entries.size())))];
  // A chest counts as a market one unless its id has '1' in second place: "c1" does not, "c2"
  // does, and so does an id of one character. This sets the size of the substitutes in
  // CheckUnlockPrize.
  const bool isFromMarket = chestId.size() < 2 || chestId[1] != '1';
  BlindBoxService* boxes = Factory()->GetBlindBoxService();
  if (chestId == kFirstSChest && !boxes->isGOtFirstSBox()) {
    // The ordinary draw has already been made and stands if this finds nothing. The mark is set
    // only on success, so the next opening of this chest tries again.
    if (const ZorvReward* first = GetBlindBoxFirstSBOX(entries)) {
      drawn = first;
      boxes->SetGotFirstSBox(true);
    }
  }
  // A copy, because the check below may rewrite the reward and the table's entry must stay as it
  // is.
  ZorvReward result = *drawn;
  CheckUnlockPrize(result, isFromMarket, chestId);
  return result;
}

void ZorvRewardServiceImpl::CheckUnlockPrize(ZorvReward& reward, bool isFromMarket, std::string_view chestId) {
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  const bool outfits = functions->GetFunctionIsOpen("s001");
  const bool tools = functions->GetFunctionIsOpen("s004");
  if (reward.rewardType.starts_with('w')) {
    if (outfits) {
      Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {std::to_string(WeaponIdOf(reward.rewardType)), std::string(chestId)});
    } else {
      // Code and count are both replaced, whatever the count was: 20 diamonds from a market chest,
      // 5 from another. The weapon is reported only when it is kept.
      reward = {RewardCode::DIAMONDS, isFromMarket ? 20 : 5};
    }
  }
  if (reward.rewardType == RewardCode::TOOL_ATTACK_ACCURATE && !tools) reward = {RewardCode::COINS, isFromMarket ? 800 : 100};
}

// ---- the duplicate conversion ----

ZorvReward ZorvRewardServiceImpl::GetRealRewardFromReward(const Reward& reward, bool NeedChange) {
  // The last argument is false, so duplicates here become coins or diamonds, never gold fish.
  return GetRealReward(ZorvReward{reward.rewardType, reward.rewardCount}, NeedChange, false);
}

// Returns the reward to hand over: the code in the form Grant reads, or currency in its place when
// the item is already owned and NeedChange asks for it. With NeedChange false an owned item comes
// back as itself, except a skin. RewardFromManghe makes the payment gold fish for unmarked items.
ZorvReward ZorvRewardServiceImpl::GetRealReward(const ZorvReward& r, bool NeedChange, bool RewardFromManghe) {
  const std::string& c = r.rewardType;
  const int n = r.rewardCount;
  if (c.empty()) return r;
  RewardNeighbours& neighbours = Neighbours();
  auto coins = [&](int each, std::string_view code = RewardCode::COINS) {
    if (code == RewardCode::COINS) Analytics::Log(AnalyticsEvent::Coin_Get_Way_DuplicateItemChange, {std::to_string(each), c});
    else Analytics::Log(AnalyticsEvent::Diamond_Get_Way_DuplicateItemChange, {std::to_string(each), c});
    // `each` is the price of one piece: three duplicates at 10 give 30.
    return ZorvReward{std::string(code), n * each};
  };
  auto goldFish = [&](int each) {
    ZorvReward result{"GoldFish", n * each};
    Analytics::Log(AnalyticsEvent::GoldFish_GetWay_SuperBox, {std::to_string(result.rewardCount), "openbox_duplicateitem"});
    return result;
  };
  const bool marked = Marked(c);
  switch (c.front()) {
    case 'e':
    case 'E': {
      // Drops the mark and sets the first letter: "ET12" and "E12" both become "e12". Ownership is
      // then asked with the plain code.
      const std::string p = "e" + c.substr(marked ? 2 : 1);
      // A part on trial is no duplicate; it passes on so that Grant can turn the trial into
      // ownership.
      if (!(neighbours.GetEquipmentPartIsOwned(p) && NeedChange && !neighbours.GetEquipmentPartIsTry(p))) return {p, n};
      if (marked) return coins(10, RewardCode::DIAMONDS);
      return RewardFromManghe ? goldFish(neighbours.EquipmentReturnGoldFish(p)) : coins(neighbours.EquipmentReturnCurrency(p));
    }
    case 'w':
    case 'W': {
      const std::string p = "W" + c.substr(marked ? 2 : 1);
      const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(WeaponIdOf(p));
      // The row's own id is compared as well, so a row that belongs to another weapon does not
      // make this one a duplicate.
      const bool owned = weapon && weapon->locUniqueId == WeaponIdOf(p) && weapon->isOwned && !weapon->isTry;
      if (!(owned && NeedChange)) return {p, n};
      if (marked) return coins(10, RewardCode::DIAMONDS);
      return RewardFromManghe ? goldFish(weapon->returnGoldFish) : coins(weapon->returnMoney);
    }
    case 'h':
    case 'H': {
      const std::string p = "h" + c.substr(marked ? 2 : 1);
      if (!(NeedChange && neighbours.GetHairIsOwn(p))) return {p, n};
      if (marked) return coins(10, RewardCode::DIAMONDS);
      // Hair has no coin price of its own in use here: each duplicate pays a flat 1000 coins.
      return RewardFromManghe ? goldFish(neighbours.HairReturnGoldFish(p)) : coins(1000);
    }
    case 'a':
    case 'A': {
      // Only the first letter changes for avatars; a 't' after it is part of the id and stays.
      const std::string p = "a" + c.substr(1);
      if (!(Factory()->GetZorvUserInfoService()->GetUserIconIsOwn(p) && NeedChange)) return {p, n};
      return RewardFromManghe ? goldFish(neighbours.UserIconReturnGoldFish(p)) : coins(50, RewardCode::DIAMONDS);
    }
    case 'k':
    case 'K':
      // Neither flag is read for skins: an owned one becomes 500 diamonds apiece, and one not yet
      // got returns with its code untouched.
      return neighbours.SkinIsGot(c) ? coins(500, RewardCode::DIAMONDS) : r;
    case 't':
    case 'T':
      return {"t" + c.substr(1), n};
    case 'q':
    case 'Q':
      return {"q" + c.substr(1), n};
    default:
      return r;
  }
}
