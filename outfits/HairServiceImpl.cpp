/*
 * Loads the hair rows once, on first need, into one container and serves them through a list and
 * two indexes that point into it. Changes go to PlayerPrefs and to the loaded hair together, so
 * the answers in memory match what the next load will find. The methods whose names end in
 * InPlayerPrefs read or write the stored flags directly and do not load first. A grant runs
 * through SetHairIsOwn, which stores the flag, ends a trial, credits the buff, reports the daily
 * task and sets the new mark.
 */
#include "outfits/HairServiceImpl.h"

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ProgressReports.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserIconTable.h"
#include "engine/log/Log.h"
#include "outfits/OutfitServiceNeighbours.h"

using Quillon::PlayerPrefs;

namespace {

// Joins the two without a separator, as the prefixes carry their own: "KH_" and "h02_1" give
// "KH_h02_1".
std::string Key(std::string_view prefix, std::string_view id) { return std::string(prefix) + std::string(id); }

// Granted at load, answered for unknown ids and for characters with no stored hair, and never
// marked new by a grant. If the table lacks it, those fallbacks return null.
constexpr std::string_view kDefaultHair = "h00_0";

}  // namespace

std::string_view HairServiceImpl::CHARACTER_DEFAULT_HAIR_ID() { return GMKeys::KH_D_(); }
std::string_view HairServiceImpl::HAIR_KEY() { return GMKeys::KH_(); }
std::string_view HairServiceImpl::HAIR_NEW_KEY() { return GMKeys::KH_IN_(); }
std::string_view HairServiceImpl::HAIR_IS_TRY_KET() { return GMKeys::KH_IST_; }

// The code is the position in the array, so the order of the entries must match the table's codes
// and a new way belongs at the end. Code 9 gives HushiHuodong and 21, the last one, BattlePass; -1
// and 22 fall back to PlayerLevel.
HairUnlockWay HairServiceImpl::GetHairUnlockType(int code) {
  static constexpr HairUnlockWay kWays[] = {
      HairUnlockWay::PlayerLevel,  HairUnlockWay::Event,       HairUnlockWay::Special,       HairUnlockWay::Love,
      HairUnlockWay::Dark,         HairUnlockWay::DouYin,      HairUnlockWay::Unknow,        HairUnlockWay::WatchAdTimes,
      HairUnlockWay::EventTimes,   HairUnlockWay::HushiHuodong, HairUnlockWay::Sale,         HairUnlockWay::FirstPay,
      HairUnlockWay::SignIn,       HairUnlockWay::GoldCity,    HairUnlockWay::BlindBox,      HairUnlockWay::SummerShop,
      HairUnlockWay::NewTask,      HairUnlockWay::HalloweenShop, HairUnlockWay::SpecialSale, HairUnlockWay::JorkerDayShop,
      HairUnlockWay::ChristmasShop, HairUnlockWay::BattlePass,
  };
  if (code < 0 || code >= static_cast<int>(std::size(kWays))) return HairUnlockWay::PlayerLevel;
  return kWays[code];
}

void HairServiceImpl::InitHairData() {
  if (loaded_) return;
  // Set before the work, because granting the default hair below calls SetHairIsOwn, which loads
  // when this is false; set at the end, the two would call each other without end.
  loaded_ = true;
  hairs_.clear();
  allHairList.clear();
  allHairListIndexHairID.clear();
  HairListIndexHairModelName.clear();
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  const std::string text = DownLoadServer::GetInstance()->Load("HairDataNeiGou", true);
  TableReader::Read("HairDataNeiGou", text, {}, [&](const TableRow& row) {
    // Cells 0 to 10 are read below. They and the duplicate check come before anything is stored or
    // credited, so a row rejected by then leaves no hair and no buff.
    row.Require(11);
    Hair hair;
    hair.hairId = row.Text(0);
    hair.hairIcon = row.Text(1);
    hair.hairModelName = row.Text(2);
    hair.GetWay = GetHairUnlockType(row.Int(3));
    hair.unlockLevel = row.Int(4);
    hair.price = row.Int(5);
    hair.saleID = row.Text(6);
    // Only a written "False" hides the face; any text that is no boolean shows it.
    const std::string_view face = row.Text(7);
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "FALSE" and "false" also
    // hide the face, while "0" and an empty cell show it.
    hair.isShowFace = !(face.size() == 5 && (face[0] | 0x20) == 'f' && (face[1] | 0x20) == 'a' && (face[2] | 0x20) == 'l' &&
                        (face[3] | 0x20) == 's' && (face[4] | 0x20) == 'e');
    hair.HairBuffType = UserIconTable::GetRealBuffType(row.Text(8));
    hair.BuffAddCount = row.Int(9);
    hair.returnGoldFish = row.Int(10);
    if (allHairListIndexHairID.contains(hair.hairId)) TableRow::Fail(0, "hair " + hair.hairId + " listed before");
    hair.ownKey = Key(HAIR_KEY(), hair.hairId);
    hair.tryKey = Key(HAIR_IS_TRY_KET(), hair.hairId);
    hair.newKey = Key(HAIR_NEW_KEY(), hair.hairId);
    const bool storedOwn = PlayerPrefs::GetBool(hair.ownKey);
    const bool storedTry = PlayerPrefs::GetBool(hair.tryKey);
    // A trial sets the own flag too, so the own flag alone proves nothing. With both flags stored
    // and the end time passed, isOwn and isTry both come out false, and the two writes below store
    // that.
    hair.isOwn = storedOwn && !storedTry;
    hair.isTry = storedTry && !statistics->isEndTryClothTime(hair.hairId);
    // A deque keeps its elements in place when it grows at the end, so the pointers stored in the
    // list and indexes stay valid. The local hair has been moved from; only kept may be used from
    // here.
    Hair& kept = hairs_.emplace_back(std::move(hair));
    SetHairIsOwnInPlayerPrefs(kept.hairId, kept.isOwn);
    SetHairIsTryInPlayerPrefs(kept.hairId, kept.isTry);
    // Only the buff is given again. Going through SetHairIsOwn would also report a collected hair
    // and mark it new at each load.
    if (kept.isOwn) SetHairGetFunc(kept);
    allHairList.push_back(&kept);
    allHairListIndexHairID.emplace(kept.hairId, &kept);
    if (!HairListIndexHairModelName.emplace(kept.hairModelName, &kept).second) {
      engine::Log::Warning("HairDataNeiGou: model " + kept.hairModelName + " repeats; the first hair keeps it");
    }
  });
  // The default hair is owned from the start; granting it again would count it and its buff twice.
  if (Hair* first = Find(kDefaultHair); first != nullptr && !first->isOwn) SetHairIsOwn(kDefaultHair, true);
}

std::vector<Hair*>& HairServiceImpl::List() {
  if (!loaded_) InitHairData();
  return allHairList;
}

// Neither loads nor logs. Before the load it finds nothing, so callers make sure of the load
// first.
Hair* HairServiceImpl::Find(std::string_view id) {
  const auto found = allHairListIndexHairID.find(id);
  return found != allHairListIndexHairID.end() ? found->second : nullptr;
}

// Returns null only when the table has neither the asked hair nor the default one.
Hair* HairServiceImpl::GetHair(std::string_view hairId) {
  if (!loaded_) InitHairData();
  if (Hair* hair = Find(hairId)) return hair;
  engine::Log::Warning("GetHair==HairListIndexHairID===NOHARI===ID====" + std::string(hairId));
  return Find(kDefaultHair);
}

bool HairServiceImpl::GetHairIsOwn(std::string_view id) {
  if (!loaded_) InitHairData();
  Hair* hair = Find(id);
  if (hair == nullptr) {
    engine::Log::Warning("allHairListIndexHairID===NOHARI===ID====" + std::string(id));
    // An id the table lacks names nothing the player could own.
    return false;
  }
  return hair->isOwn;
}

// Reads true during a trial as well, since SetHairIsTry stores the own flag with it; GetHairIsOwn
// answers from the loaded hair, which a trial does not mark as owned.
bool HairServiceImpl::GetHairIsOwnInPlayerPrefs(std::string_view id) { return PlayerPrefs::GetBool(Key(HAIR_KEY(), id)); }

bool HairServiceImpl::GetHairIsTryInPlayerPrefs(std::string_view id) {
  return PlayerPrefs::GetBool(Key(HAIR_IS_TRY_KET(), id));
}

// False is written only over an existing key, so loading the whole table leaves no keys for hairs
// the player never had.
void HairServiceImpl::SetHairIsOwnInPlayerPrefs(std::string_view id, bool value) {
  const std::string key = Key(HAIR_KEY(), id);
  if (value || PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, value, true);
}

void HairServiceImpl::SetHairIsTryInPlayerPrefs(std::string_view id, bool value) {
  if (value || PlayerPrefs::HasKey(Key(HAIR_KEY(), id))) PlayerPrefs::SetBool(Key(HAIR_IS_TRY_KET(), id), value, true);
}

void HairServiceImpl::SetHairIsTryInPrefs(std::string_view id, bool value) {
  SetHairIsTryInPlayerPrefs(id, value);
  if (!loaded_) InitHairData();
  Hair* hair = Find(id);
  if (hair == nullptr) {
    engine::Log::Warning("SetHairIsTryInPlayerPrefs==HairListIndexHairID===NOHARI===ID====" + std::string(id));
    return;
  }
  // Assigned after the load above, which may have set isTry from the stored flag and end time.
  hair->isTry = value;
}

// Keeps no record of what was credited, so each call passes the buff on again. The load calls it
// for owned hairs, and SetHairIsOwn for a grant.
void HairServiceImpl::SetHairGetFunc(const Hair& hair) {
  Factory()->GetZorvRoleService()->OwnItemSetBuff(hair.HairBuffType, hair.BuffAddCount);
}

void HairServiceImpl::SetHairIsOwn(std::string_view id, bool _isOwn) {
  if (!loaded_) InitHairData();
  Hair* hair = Find(id);
  if (hair == nullptr) {
    engine::Log::Warning("SetHairIsOwn: no hair \"" + std::string(id) + "\"; nothing changed");
    return;
  }
  // Must come before the trial is ended below: SetHairIsTryInPlayerPrefs stores false only when
  // the own key exists, and this write creates it.
  SetHairIsOwnInPlayerPrefs(id, _isOwn);
  hair->isOwn = _isOwn;
  if (_isOwn) {
    // The grant ends a trial for good, so the next load counts the hair as owned.
    if (hair->isTry || GetHairIsTryInPlayerPrefs(id)) {
      hair->isTry = false;
      SetHairIsTryInPlayerPrefs(id, false);
    }
    SetHairGetFunc(*hair);
    ReportDailyTask(ZorvDailyTaskType::CollectHair, 1);
  }
  // A grant sets the mark, and taking the hair away clears it.
  if (id != kDefaultHair) SetHairIsNew(id, _isOwn);
}

// Stores the mark whether or not the key exists. Setting it also raises the red point; clearing it
// leaves the red point as it is.
void HairServiceImpl::SetHairIsNew(std::string_view id, bool _isNew) {
  PlayerPrefs::SetBool(Key(HAIR_NEW_KEY(), id), _isNew, true);
  if (_isNew) Factory()->GetZorvGameDataService()->SetRedPoint(RED_POINT::HAIR);
}

// This query can write: a mark on a hair whose stored own flag is false is cleared before the
// answer. A hair on trial keeps its mark, as its own flag is stored.
bool HairServiceImpl::GetHairIsNew(std::string_view id) {
  const std::string key = Key(HAIR_NEW_KEY(), id);
  if (!PlayerPrefs::HasKey(key)) return false;
  if (!GetHairIsOwnInPlayerPrefs(id) && PlayerPrefs::GetBool(key)) SetHairIsNew(id, false);
  return PlayerPrefs::GetBool(key);
}

// Applies the rule of GetHairIsNew to the whole list with the key texts built at load. It stops at
// the first new hair, so outdated marks further down wait for a later call.
bool HairServiceImpl::AnyNewHair() {
  for (Hair* hair : List()) {
    if (!PlayerPrefs::HasKey(hair->newKey)) continue;
    if (!PlayerPrefs::GetBool(hair->ownKey) && PlayerPrefs::GetBool(hair->newKey)) {
      SetHairIsNew(hair->hairId, false);
      continue;
    }
    if (PlayerPrefs::GetBool(hair->newKey)) return true;
  }
  return false;
}

// Counts the loaded isOwn, so a hair on trial adds to the total but not to the owned count.
void HairServiceImpl::getHairCount(int& nowned, int& totallcount) {
  totallcount = static_cast<int>(List().size());
  nowned = 0;
  for (Hair* hair : List()) nowned += hair->isOwn ? 1 : 0;
}

int HairServiceImpl::getHairCount() {
  int owned = 0, total = 0;
  getHairCount(owned, total);
  return owned;
}

// Hands out the service's own list, not a copy. The level searches below depend on its order, so
// callers must not reorder it.
std::vector<Hair*>& HairServiceImpl::GetAllHair() { return List(); }

// Takes the first hair in list order whose unlock level is above the given one, so the rows must
// be listed by rising level. With levels 1, 3 and 5, level 3 gives the hair of 5, and level 5 or
// more gives the last hair.
Hair* HairServiceImpl::getNextLevelHair(int level) {
  std::vector<Hair*>& list = List();
  for (Hair* hair : list) {
    if (hair->unlockLevel > level) return hair;
  }
  return list.empty() ? nullptr : list.back();
}

// Answers the hair just before the first one above the level, under the same row order. With
// levels 1, 3 and 5, level 4 gives the hair of 3; level 0 has nothing before it and gives the
// first.
Hair* HairServiceImpl::getlastLevelHair(int level) {
  std::vector<Hair*>& list = List();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->unlockLevel > level) return list[i == 0 ? 0 : i - 1];
  }
  return list.empty() ? nullptr : list.back();
}

// Unlike GetHair, an unknown name gives null and not the default hair. With an empty table the
// load is asked for each time but returns at once.
Hair* HairServiceImpl::GetHairFromModelName(std::string_view hairModelName) {
  if (HairListIndexHairModelName.empty()) InitHairData();
  const auto found = HairListIndexHairModelName.find(hairModelName);
  return found != HairListIndexHairModelName.end() ? found->second : nullptr;
}

void HairServiceImpl::SetHairIsTry(bool isTry, std::string_view HairID) {
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  const std::string id(HairID);
  // Ending a running trial moves its end time to the server's now; one that has already ended
  // keeps its time. Starting a trial stores no end time here.
  if (!statistics->isEndTryClothTime(id) && !isTry) statistics->SetTryClothTime(id, OutfitServiceNeighbours::Shared().ServerNowTicks());
  SetHairIsTryInPrefs(HairID, isTry);
  // The stored own flag goes with the trial, while the loaded isOwn stays as it was. The next load
  // tells a trial from a grant by the trial flag.
  SetHairIsOwnInPlayerPrefs(HairID, isTry);
  if (Hair* hair = Find(HairID)) hair->isTry = isTry;
}

// Gives a copy of the character's unlock list, empty for an unknown character.
std::vector<CharacterUnlockHair> HairServiceImpl::GetUnlockHairData(std::string_view characterId) {
  const ZorvCharacterData* row = Factory()->GetZorvCharacterData()->GetCharacterData(characterId);
  return row != nullptr ? row->unlockHairList : std::vector<CharacterUnlockHair>();
}

Hair* HairServiceImpl::GetCharaterHair(std::string_view characterId) {
  const std::string key = Key(CHARACTER_DEFAULT_HAIR_ID(), characterId);
  if (!PlayerPrefs::HasKey(key)) {
    RoleDetailData* role = Factory()->GetZorvRoleService()->GetCharacter(characterId);
    const std::vector<CharacterUnlockHair> unlocks = GetUnlockHairData(characterId);
    // Looks at the first unlock only. If it needs level 3 and the role is at level 2, nothing is
    // stored and the default hair is answered; the next call checks again and stores the unlock
    // once level 3 is reached.
    if (role != nullptr && !unlocks.empty() && role->level >= unlocks.front().unlockLevel) {
      PlayerPrefs::SetString(key, unlocks.front().unlockId, true);
    }
  }
  const std::optional<std::string> stored = PlayerPrefs::GetString(key);
  return GetHair(stored ? std::string_view(*stored) : kDefaultHair);
}

// Stores the id without checking that the hair exists or is owned; GetCharaterHair later answers
// the default hair for an unknown one. Putting a hair on also counts as having seen it, so its new
// mark is cleared.
void HairServiceImpl::SetCharaterHair(std::string_view characterId, std::string_view hairId) {
  PlayerPrefs::SetString(Key(CHARACTER_DEFAULT_HAIR_ID(), characterId), hairId, true);
  SetHairIsNew(hairId, false);
}
