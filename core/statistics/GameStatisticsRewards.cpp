// Reward and advert counters, the dark-mode join allowance, reward ownership and the model names
// of rewards in the statistics store.

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsEntries.h"
#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;
using StatisticsEntries::Keyed;
using StatisticsEntries::GuardedBool;
using StatisticsEntries::GuardedInt;

namespace {

// The dark-mode join counter of the time service.
constexpr std::string_view kDarkJoinCounter = "K_D_JT";
// The nurse event is complete with this outfit set, hair style and weapon.
constexpr std::string_view kNurseOutfit = "e28";
constexpr std::string_view kNurseHair = "h00_51";
constexpr int kNurseWeapon = 114;

// The length is checked before the character, so an empty or short id answers false instead of
// reading past its end. The argument must be a lowercase letter, because the subtraction builds
// its capital: 'w' also matches 'W'.
bool IsLetter(const std::string& id, std::size_t at, char lower) {
  return id.size() > at && (id[at] == lower || id[at] == lower - 'a' + 'A');
}

// TrialFree: the id after its kind letter and, when present, the trial letter "t".
std::string TrialFree(const std::string& id) { return id.substr(IsLetter(id, 1, 't') ? 2 : 1); }

// Works on its own copy of the text and changes each occurrence, not just the first, so "K7"
// becomes "k7" while the caller's id stays as it was.
std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// The id goes into the message word for word, so the log shows exactly which key a table lacked.
void WarnMissing(std::string_view what, std::string_view id) {
  engine::Log::Warning("========= GameStatisticsService: no " + std::string(what) + " \"" + std::string(id) +
                       "\" =========");
}

// Looks the id up in the goods table and picks one of its two names. An id the table lacks is
// logged and gives an empty string, so callers get a usable value and need no check of their own.
std::string GoodsName(const std::string& goodsId, bool icon) {
  const std::optional<GoodsInfo> goods = GameStatisticsServiceImpl::Neighbours().GetGoodsInfo(goodsId);
  if (!goods) {
    WarnMissing("goods", goodsId);
    return {};
  }
  return icon ? goods->icon : goods->model;
}

}  // namespace

// ---- Free coins and free money ---------------------------------------------------------------

int GameStatisticsServiceImpl::GetLastNotGetFreeCoinTimes() {
  // The fallback is returned without being stored, so the count keeps following the table until
  // SetLastNotGetFreeCoinTimes first writes the key.
  if (!PlayerPrefs::HasKey(GMKeys::K_LF_N_TS)) return Neighbours().FreeCoinLimitTimeCount();
  const int times = PlayerPrefs::GetInt(GMKeys::K_LF_N_TS);
  // A stored zero also takes back the permission flag on a read, so the flag cannot stay true once
  // this count has been read as used up.
  if (times == 0) SetCanGetLastNotFreeCoin(false);
  return times;
}

void GameStatisticsServiceImpl::SetLastNotGetFreeCoinTimes(int times) {
  // Zero means nothing is left to take, so the permission is withdrawn together with the count.
  // Other values leave the flag alone.
  if (times == 0) SetCanGetLastNotFreeCoin(false);
  PlayerPrefs::SetInt(GMKeys::K_LF_N_TS, times, true);
}

bool GameStatisticsServiceImpl::GetCanGetLastNotFreeCoin() { return GuardedBool(GMKeys::K_LF_CAN, false); }

void GameStatisticsServiceImpl::SetCanGetLastNotFreeCoin(bool _CanSkip) {
  PlayerPrefs::SetBool(GMKeys::K_LF_CAN, _CanSkip, true);
}

// Each level has its own entry, with the level appended to the key: level 5 is kept under
// "K_GPT_PT5". The same entry also carries the payout marker that RestATMaxTravlPlayTimes writes.
int GameStatisticsServiceImpl::GetATMaxTravlPlayTimes(int Travel) {
  return PlayerPrefs::GetInt(Keyed(GMKeys::K_GPT_PT, Travel));
}

void GameStatisticsServiceImpl::SetATMaxTravlPlayTimes(int Travel, int times) {
  PlayerPrefs::SetInt(Keyed(GMKeys::K_GPT_PT, Travel), times, true);
}

void GameStatisticsServiceImpl::AddPlayOneTimesATMaxTravl(int Travel) {
  SetATMaxTravlPlayTimes(Travel, GetATMaxTravlPlayTimes(Travel) + 1);
}

// Both conditions must hold: enough runs at this level, and no owned weapon that reaches it. With
// a best weapon of level 4 and two runs at level 5 the answer is true; a level 5 weapon makes it
// false, since 5 is not below 5.
bool GameStatisticsServiceImpl::GetNeedGiveFreeMoney(int Travel) {
  return GetATMaxTravlPlayTimes(Travel) >= MaxTravelTimes && Factory()->GetWeaponService()->getOwnWeaponmaxlevel() < Travel;
}

// Overwrites the run counter with the marker for money already given. The marker lies below the
// run threshold, so GetNeedGiveFreeMoney turns false right after the payout.
void GameStatisticsServiceImpl::RestATMaxTravlPlayTimes(int Travel) { SetATMaxTravlPlayTimes(Travel, GotSPTimes); }

// Compares with the literal that RestATMaxTravlPlayTimes stores through GotSPTimes; the two values
// have to stay equal.
bool GameStatisticsServiceImpl::GotFreeMoney(int Travel) { return GetATMaxTravlPlayTimes(Travel) == -1; }

int GameStatisticsServiceImpl::GetShopCanGetCount() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // Without a user service there are no free chests to offer, so the count is 0.
  return user != nullptr ? user->GetCanGetFreeChestTimes() : 0;
}

// ---- Advert counters -------------------------------------------------------------------------

void GameStatisticsServiceImpl::SaveWatchADItemTimes(const std::string& ItemName, int times) {
  const std::string key = Keyed(GMKeys::K_WAD_ITEM(), ItemName);
  // A missing entry starts from the given number, not from the seed of 1 that GetWatchADItemTimes
  // uses. Saving 2 for an item that was never read gives 2; reading it first stores 1, and saving
  // 2 then gives 3.
  PlayerPrefs::SetInt(key, PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) + times : times, true);
}

int GameStatisticsServiceImpl::GetWatchADItemTimes(const std::string& ItemName) {
  // Reading has a side effect: a missing entry is created with 1, and later additions build on it.
  return StatisticsEntries::SeedInt(Keyed(GMKeys::K_WAD_ITEM(), ItemName), 1, true);
}

int GameStatisticsServiceImpl::GetWatchADItemTimesStartZero(const std::string& ItemName) {
  // Shares its entry with GetWatchADItemTimes, so the seed of 0 matters only when no entry exists
  // yet. Whichever of the two getters runs first fixes the starting value.
  return StatisticsEntries::SeedInt(Keyed(GMKeys::K_WAD_ITEM(), ItemName), 0, true);
}

void GameStatisticsServiceImpl::DeletWatchADItemTimes(const std::string& ItemName) {
  // Once the entry is gone, the next read through either getter seeds it afresh.
  StatisticsEntries::DeleteIfPresent(Keyed(GMKeys::K_WAD_ITEM(), ItemName));
}

void GameStatisticsServiceImpl::addWatchADLeijiTimes(int times) {
  PlayerPrefs::SetInt(GMKeys::K_TOT_W_AD, GetWatchADLeijiTimes() + times, true);
}

int GameStatisticsServiceImpl::GetWatchADLeijiTimes() { return PlayerPrefs::GetInt(GMKeys::K_TOT_W_AD); }

int GameStatisticsServiceImpl::GetWatchJiLiADTotalTimes() { return GuardedInt(GMKeys::K_LJAD_T, 0); }

void GameStatisticsServiceImpl::AddWatchJiLiADTotalTimes(int Times) {
  PlayerPrefs::SetInt(GMKeys::K_LJAD_T, GetWatchJiLiADTotalTimes() + Times, true);
}

// The flush argument is ignored; the write passes true whatever the caller asks for.
void GameStatisticsServiceImpl::SetADisFinshWatch(bool _isfinish, bool /*_isflush*/) {
  PlayerPrefs::SetBool(GMKeys::K_AD_NF(), _isfinish, true);
}

bool GameStatisticsServiceImpl::GetADisFinshWatch() { return GuardedBool(GMKeys::K_AD_NF(), false); }

// ---- Event counters and streaks --------------------------------------------------------------

void GameStatisticsServiceImpl::SetPandaItemState(const std::string& key, bool _isWoin) {
  PlayerPrefs::SetBool(key, _isWoin, true);
}

bool GameStatisticsServiceImpl::GetPandaItemState(const std::string& key) { return PlayerPrefs::GetBool(key); }

int GameStatisticsServiceImpl::GetYuRenChoujiangCount() { return GuardedInt(GMKeys::K_YR_CJT(), 0); }

// Adds to the stored count rather than replacing it, and a negative number changes nothing: 3,
// then -1, then 4 leaves 7. INT_MAX is passed as the upper bound.
void GameStatisticsServiceImpl::SettYuRenChoujiangCount(int Times) { SaveTotalCount(GMKeys::K_YR_CJT(), Times, INT_MAX); }

int GameStatisticsServiceImpl::GetYuRenLianXuXiaoJiang() { return GuardedInt(GMKeys::K_YR_LX(), 0); }

// Unlike the draw count above, the streak is overwritten, so the caller passes the new length
// itself, including 0 to end it.
void GameStatisticsServiceImpl::SetYuRenLianXuXiaoJiangCount(int Times) {
  PlayerPrefs::SetInt(GMKeys::K_YR_LX(), Times, true);
}

int GameStatisticsServiceImpl::GetLanMaWeiGaiLv() { return StatisticsEntries::SeedInt(GMKeys::K_LMW_GL, 10, true); }

void GameStatisticsServiceImpl::addLanMaWeiGaiLv(int addGaiLv) {
  // Going through the getter seeds the starting value of 10 first, so adding 5 for a new player
  // stores 15 and not 5.
  PlayerPrefs::SetInt(GMKeys::K_LMW_GL, GetLanMaWeiGaiLv() + addGaiLv, true);
}

int GameStatisticsServiceImpl::GetLanMaWeiGetTimes() { return PlayerPrefs::GetInt(GMKeys::K_LMW_GT); }

// The event carries the new total, not the step of one: the first call reports 1, the second 2.
void GameStatisticsServiceImpl::addLanMaWeiGetTimes() {
  const int times = GetLanMaWeiGetTimes() + 1;
  PlayerPrefs::SetInt(GMKeys::K_LMW_GT, times, true);
  Neighbours().LogStatisticsEvent(AnalyticsEvent::LOVE_GETTIMES, times);
}

int GameStatisticsServiceImpl::GetDorudIdiMaxTimes() { return PlayerPrefs::GetInt(GMKeys::K_WSD_MGT); }

void GameStatisticsServiceImpl::addDorudIdiMaxLianxuTimes(int _maxTimes) {
  // Only a longer streak is written and reported. After 7, a call with 5 or another 7 leaves the
  // entry alone and sends no event.
  if (GetDorudIdiMaxTimes() < _maxTimes) {
    PlayerPrefs::SetInt(GMKeys::K_WSD_MGT, _maxTimes, true);
    Neighbours().LogStatisticsEvent(AnalyticsEvent::DoRudIdi_GETTIMES, _maxTimes);
  }
}

int GameStatisticsServiceImpl::GetPikaMaxTimes() { return PlayerPrefs::GetInt(GMKeys::K_PIKA_MGT); }

void GameStatisticsServiceImpl::addPiKaMaxLianxuTimes(int _maxTimes) {
  // Same rule as for the streak above, with its own entry and event: an equal or shorter streak is
  // dropped silently.
  if (GetPikaMaxTimes() < _maxTimes) {
    PlayerPrefs::SetInt(GMKeys::K_PIKA_MGT, _maxTimes, true);
    Neighbours().LogStatisticsEvent(AnalyticsEvent::PiKa_GETTIMES, _maxTimes);
  }
}

// ---- Nurse event -----------------------------------------------------------------------------

bool GameStatisticsServiceImpl::getISUnlockHushiEvent() { return Neighbours().DefaultCharacterLevel() >= LimitHushiLevel; }

// All three pieces are required. The weapon is judged by isOwned alone, so a trial weapon
// completes the event, whereas OwnsWeapon refuses one.
bool GameStatisticsServiceImpl::getIsCompleteHuShiEvent() {
  return Factory()->GetEquipmentService()->ChecekEquipmentGetallPartFromID(kNurseOutfit) &&
         Factory()->GetHairService()->GetHairIsOwn(kNurseHair) &&
         Neighbours().GetWeaponByWeaponId(kNurseWeapon).isOwned;
}

bool GameStatisticsServiceImpl::getIsGailvUp() {
  // The clock is read once, so that a missing bound falls back to the very instant it is compared
  // with.
  const engine::DateTime now = Now();
  const engine::DateTime start = Neighbours().StartNurseGailvUpTime().value_or(now);
  const engine::DateTime end = Neighbours().endNurseGailvUpTime().value_or(now);
  // Both comparisons are strict. A missing start or end equals now and therefore closes the
  // window, and the window is already over at the exact end time.
  return now > start && now < end;
}

// ---- Dark-mode join allowance ----------------------------------------------------------------

int GameStatisticsServiceImpl::GetCurrentDarkCanJoinTimes() {
  const std::optional<DarkJoinAllowance> record = Neighbours().GetDarkJoinTimeData();
  // Without a join record neither the maximum nor the recovery time is known, so the answer is 0
  // joins and a warning instead of a made-up allowance.
  if (!record) {
    WarnMissing("dark-mode join record", kDarkJoinCounter);
    return 0;
  }
  return Neighbours().GetCountDownAmountByMaxCount(kDarkJoinCounter, record->maxJoinTimes, record->RecoverTimes);
}

// The member pointer selects which amount of the join record to move, and the sign gives the
// direction: positive spends joins, negative gives them back. With JoinUseTimes 1, RMBBuyTimes 3
// and ADGetTimes 2 the four callers below pass 1, -1, -3 and -2.
void GameStatisticsServiceImpl::UseDarkJoins(int DarkJoinAllowance::*joins, int sign) {
  const std::optional<DarkJoinAllowance> record = Neighbours().GetDarkJoinTimeData();
  if (!record) {
    WarnMissing("dark-mode join record", kDarkJoinCounter);
    return;
  }
  Neighbours().UseAbsoluteCount(kDarkJoinCounter, record->maxJoinTimes, record->RecoverTimes, sign * (record.value().*joins));
}

void GameStatisticsServiceImpl::JoinDarkUseTimes() { UseDarkJoins(&DarkJoinAllowance::JoinUseTimes, 1); }
// The exact reverse of JoinDarkUseTimes: the same amount with the opposite sign, so the pair
// cancels out as long as the record does not change in between.
void GameStatisticsServiceImpl::RecoverJoinDarkUseTime() { UseDarkJoins(&DarkJoinAllowance::JoinUseTimes, -1); }
void GameStatisticsServiceImpl::GetDarkCanJoinTimesByRMB() { UseDarkJoins(&DarkJoinAllowance::RMBBuyTimes, -1); }
void GameStatisticsServiceImpl::GetDarkCanJoinTimesByWatchAD() { UseDarkJoins(&DarkJoinAllowance::ADGetTimes, -1); }

// ---- Ownership and model names ---------------------------------------------------------------

bool GameStatisticsServiceImpl::OwnsOutfitPart(const std::string& RewardName) {
  // Rebuilds the id with a lowercase kind letter and no trial letter: "et21_0" and "E21_0" both
  // become "e21_0", the form the part lookup uses.
  const std::string partId = "e" + TrialFree(RewardName);
  const std::optional<ItemState> part = Neighbours().GetEquipmentPartByCharacter(partId, 0);
  if (!part) {
    WarnMissing("outfit part", partId);
    return false;
  }
  // A part held on trial does not count as owned, so the permanent reward still reads as missing.
  return part->isOwned && !part->isTry;
}

bool GameStatisticsServiceImpl::OwnsWeapon(const std::string& RewardName) {
  // "w5" and "wt5" both leave "5". Text that is no number, such as the "x" of "wx", is logged and
  // counts as not owned.
  const std::optional<std::int32_t> number = engine::NumberFormat::ParseInt32(TrialFree(RewardName));
  if (!number) {
    WarnMissing("weapon number in", RewardName);
    return false;
  }
  const ItemState weapon = Neighbours().GetWeaponByWeaponId(*number);
  return weapon.isOwned && !weapon.isTry;
}

// The first letter, in either case, chooses which service answers. Other kinds, such as "t01" or
// "q000", are not ownable here and give false, as does an empty id.
bool GameStatisticsServiceImpl::GetRewardIsOwn(const std::string& RewardName) {
  // Testing the kind letter first also guarantees the one character TrialFree needs; its substr(1)
  // would throw on an empty id.
  if (IsLetter(RewardName, 0, 'e')) return OwnsOutfitPart(RewardName);
  if (IsLetter(RewardName, 0, 'w')) return OwnsWeapon(RewardName);
  if (IsLetter(RewardName, 0, 'h')) {
    // Only a trial id is rebuilt, "ht00_48" to "h00_48". A plain id reaches the hair service
    // unchanged, capitals included.
    const std::string hairId = IsLetter(RewardName, 1, 't') ? "h" + RewardName.substr(2) : RewardName;
    return Factory()->GetHairService()->GetHairIsOwn(hairId);
  }
  if (IsLetter(RewardName, 0, 'a')) {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    return user != nullptr && user->GetUserIconIsOwn(RewardName);
  }
  if (IsLetter(RewardName, 0, 'k')) {
    // An empty result means the skin is unknown and is logged; false means it is known but not
    // obtained. Both end as not owned.
    const std::optional<bool> skin = Neighbours().SkinIsGet(RewardName);
    if (!skin) WarnMissing("skin", RewardName);
    return skin.value_or(false);
  }
  return false;
}

bool GameStatisticsServiceImpl::GetOwnMarketDuiHuanInfoInPrefs(const std::string& MarketDuiHuanID,
                                                               const std::string& RewardName) {
  // The flag is needed for rewards GetRewardIsOwn cannot confirm, such as the tool "t01". In the
  // other direction, a reward obtained elsewhere makes the exchange count as owned without any
  // flag.
  return GuardedBool(Keyed(GMKeys::K_DH_(), MarketDuiHuanID), false) || GetRewardIsOwn(RewardName);
}

void GameStatisticsServiceImpl::SetOwnMarketDuiHuanInfoInPrefs(const std::string& MarketDuiHuanID, bool isOwn,
                                                               bool isFlush) {
  PlayerPrefs::SetBool(Keyed(GMKeys::K_DH_(), MarketDuiHuanID), isOwn, isFlush);
  // Only gaining an exchange is passed on; clearing the flag changes the store alone.
  if (isOwn) Neighbours().MarkMarketDuiHuanOwned(MarketDuiHuanID);
}

// The branches run from special to general, so their order is part of the result. An id that none
// of them claims is looked up in the goods table.
std::string GameStatisticsServiceImpl::GetModelNameByReward(const std::string& RewardName) {
  const std::string& id = RewardName;
  // What follows the kind and trial letters, used only for trial ids: "et21_0" gives "21_0". The
  // length check keeps substr from throwing on ids shorter than two characters.
  const std::string rest = id.size() > 2 ? id.substr(2) : std::string();
  const bool trial = IsLetter(id, 1, 't');
  // Only a lowercase "t" is a tool here. "T5" passes on to the goods lookup at the end.
  if (!id.empty() && id[0] == 't') return "InUITool_" + id;
  // The exact codes must come before the general 'q' branch, which would otherwise swallow them:
  // "q000" is the coin model, while "q002" has no line of its own and becomes the test cube.
  if (id == RewardCode::COINS) return "UiMod_Qiandai";
  if (id == RewardCode::DIAMONDS) return "UiMod_Diamond";
  if (id == RewardCode::NO_CHANGE || id == RewardCode::STAMINA) return "RimeModel";
  if (!id.empty() && id[0] == 'q') return "InGameTestCube";
  if (IsLetter(id, 0, 'e')) {
    char character[8];
    // Pads the character number to two digits, so 0 gives "c00" and 12 gives "c12". The size limit
    // makes snprintf cut off an overlong number instead of writing past the buffer.
    std::snprintf(character, sizeof character, "%02d", Factory()->GetZorvPlayerService()->GetDefaultCharacterID());
    return "InGameCharacters/c" + std::string(character) + (trial ? "_e" + rest : "_" + id) + "_UI";
  }
  // Both forms lead to the same capitalised name: "wt12" joins "W" and "12", and "w12" has its
  // letter replaced.
  if (IsLetter(id, 0, 'w')) return trial ? "Weapon/W" + rest : "Weapon/" + Replaced(id, 'w', 'W');
  if (IsLetter(id, 0, 'h')) {
    return "InGameCharacters/" + Neighbours().HairModelName(trial ? "h" + rest : id) + "_UI";
  }
  // Goods keys use the lowercase letter, so "K7" is looked up as "k7".
  if (IsLetter(id, 0, 'k')) return "InGameCharacters/" + GoodsName(Replaced(id, 'K', 'k'), false);
  // User icons are shown by their icon name, not by a model: "A3" gives the icon of "a3".
  if (IsLetter(id, 0, 'a')) return GoodsName(Replaced(id, 'A', 'a'), true);
  // The named ids are matched whole and with exact case. They work this far down because none of
  // them begins with a letter handled above; a new one starting with, say, "k" or "a" would have
  // to be tested before those branches.
  if (id == "goldticks") return "Golden_Ticket";
  if (id == "freepower") return "tili";
  if (id == "noadsfreecoin" || id == "noadsrebirth") return "gaunggao";
  if (id == "checknameticks") return GoodsName(id, true);
  if (id == "yurenbi") return "Yuren_Bi";
  if (id == "CardHuanHua") return "In_ui_tool_HuanHua";
  if (id == RewardCode::LOVE_CHANCE) return "LUCKY_VALUE";
  return GoodsName(id, false);
}
