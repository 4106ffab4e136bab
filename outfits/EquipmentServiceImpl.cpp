/*
 * Keeps the outfit sets of four parts each, joining table rows with the owned, trial and new flags
 * stored in PlayerPrefs. The list getters load the table on first use; ReadRow builds a set once
 * and puts pointers to it in the list of each character that may wear it, so those characters
 * share its state. Lookups by part id take the set number from the id, find the set, then use the
 * slot digit as an index. Grants and trials update both the loaded part and its stored flags, and
 * a grant may also complete a set, give its buff and re-sort the lists.
 */
#include "outfits/EquipmentServiceImpl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ProgressReports.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/meta/UserIconTable.h"
#include "engine/log/Log.h"
#include "outfits/OutfitServiceNeighbours.h"

using Quillon::PlayerPrefs;

namespace {

// WriteFlag: a flag is written false only over a key that exists.
void WriteFlag(std::string_view key, bool value, bool flush) {
  // Skipping a false for a missing key means that loading the table does not create entries for
  // parts the player has never touched.
  if (value || PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, value, flush);
}

std::string OwnKey(std::string_view partId, int characterId) {
  // Part "e07_2" for character 0 ends in "e07_20": the character number follows the slot digit
  // with no separator. Changing this form would lose stored ownership.
  return std::string(EquipmentServiceImpl::OWN_KEY()) + std::string(partId) + std::to_string(characterId);
}

std::string WornKey(int slot, int characterId) {
  return std::string(EquipmentServiceImpl::PART()) + std::to_string(slot) + "_" + std::to_string(characterId);
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  // The whole text has to be a number: "07" gives 7, while "7a", an empty text and a value too
  // large for int give none.
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

bool HasOwnedPart(const Equipment& set) {
  // Looks at isOwn alone, so one owned part is enough; IsComplete asks the stricter question of
  // all parts.
  return std::any_of(set.parts().begin(), set.parts().end(), [](const EquipmentPart& p) { return p.isOwn; });
}

// FindSet: the set `equipmentId` of `list`; else its set 0 (the last of them); else its first set
// (its last when `lastOtherwise`); null for an empty list.
Equipment* FindSet(const std::vector<Equipment*>& list, int equipmentId, bool lastOtherwise) {
  Equipment* zero = nullptr;
  for (Equipment* set : list) {
    if (set->equipmentId == equipmentId) return set;
    // The walk goes on after set 0 is seen, because an exact match further down still takes
    // precedence.
    if (set->equipmentId == 0) zero = set;
  }
  if (zero != nullptr) return zero;
  if (list.empty()) return nullptr;
  return lastOtherwise ? list.back() : list.front();
}

}  // namespace

// Sorts complete sets first, then sets with some owned part, then the rest. Within the first two
// groups a higher sortIndex comes first, within the last a lower one: complete sets 3 and 8 come
// out as 8, 3, and untouched sets 3 and 8 as 3, 8.
bool EquipmentIndexComparer::operator()(const Equipment* x, const Equipment* y) const {
  if (x->isGetALL != y->isGetALL) return x->isGetALL;
  const bool xOwned = HasOwnedPart(*x), yOwned = HasOwnedPart(*y);
  if (x->isGetALL || xOwned != yOwned) {
    if (!x->isGetALL && xOwned != yOwned) return xOwned;
    return x->sortIndex > y->sortIndex;
  }
  return xOwned ? x->sortIndex > y->sortIndex : x->sortIndex < y->sortIndex;
}

std::string_view EquipmentServiceImpl::OWN_KEY() { return GMKeys::KE_(); }
std::string_view EquipmentServiceImpl::PART() { return GMKeys::KEP_(); }
std::string_view EquipmentServiceImpl::IS_NEW_EQUIPMENT_PART_KEY() { return GMKeys::KE_IN_(); }
std::string_view EquipmentServiceImpl::HAVE_NEW_CPMPLETE_SUIT_KEY() { return GMKeys::K_SUIT_IC_(); }

EquipmentServiceImpl::EquipmentServiceImpl() : EQUIPMENT_PART_ISTRY_KEY(GMKeys::KE_IST_) {}

GetAway EquipmentServiceImpl::GetTheBuyAway(int i) {
  // The position in this array is the code used in the table: 0 is SCORE, 7 is LEVEL, 26 is
  // BATTLEPASS. New ways go at the end, since moving an entry changes what existing rows mean. A
  // code outside 0 to 26 reads as SCORE.
  static constexpr GetAway kCodes[] = {
      GetAway::SCORE,        GetAway::PERFECT,      GetAway::TRAVELED,   GetAway::COMBO,         GetAway::EVENT,
      GetAway::SALE,         GetAway::MULTIPLE,     GetAway::LEVEL,      GetAway::REALMONEY,     GetAway::PRICE,
      GetAway::DAILY,        GetAway::KILLMONSTER,  GetAway::DARK,       GetAway::UNKNOW,        GetAway::WATCHADTIMES,
      GetAway::EVENTTIMES,   GetAway::DOUYIN,       GetAway::HUSHIHUODONG, GetAway::AFTERPAY,    GetAway::GOLDCITY,
      GetAway::BLINDBOX,     GetAway::SUMMERSHOP,   GetAway::NEWTASK,    GetAway::HALLOWEENSHOP, GetAway::SPECIALSALE,
      GetAway::CHRISTMAS,    GetAway::BATTLEPASS,
  };
  if (i < 0 || i >= static_cast<int>(std::size(kCodes))) return GetAway::SCORE;
  return kCodes[i];
}

// Reads the second and third characters as the set number, so "e07_2" gives 7. The rest of the id
// is not checked here.
std::optional<int> EquipmentServiceImpl::SetNumber(std::string_view id) {
  if (id.size() < 3) return std::nullopt;
  return ParseInt(id.substr(1, 2));
}

void EquipmentServiceImpl::ReadRow(const TableRow& row) {
  // Columns 0 to 26 are read below, so a shorter row is refused before any of them is touched.
  row.Require(27);
  const std::optional<int> number = SetNumber(row.Text(0));
  if (!number) TableRow::Fail(0, "set id \"" + std::string(row.Text(0)) + "\" has no two-digit number");
  Equipment set;
  set.equipmentId = *number;
  set.equipmentName = row.Text(1);
  set.equipmentMultiple = row.Float(18);
  const int returnCurrency = row.Int(19);
  const int lastCharacter = row.Int(20);
  set.isCommon = row.Int(21) != 0;
  set.sortIndex = row.Int(22);
  set.EquipmentBuffType = UserIconTable::GetRealBuffType(row.Text(23));
  set.BuffAddCount = row.Int(24);
  set.TryshowHairID = row.Text(25);
  const int returnGoldFish = row.Int(26);
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  for (int slot = 0; slot < 4; ++slot) {
    // Each part takes four columns starting at 2, 6, 10 and 14, which ends at column 17, just
    // before the set's multiple in 18.
    const std::size_t base = 2 + 4 * static_cast<std::size_t>(slot);
    EquipmentPart part;
    part.equipmentId = set.equipmentId;
    part.equipmentPartId = row.Text(base);
    // PartOf later uses the slot digit as an index into parts(), so the digit has to be 0 to 3 and
    // the four parts have to stand in slot order in the row.
    if (part.equipmentPartId.size() < 5 || part.equipmentPartId[4] < '0' || part.equipmentPartId[4] > '3') {
      TableRow::Fail(base, "part id \"" + part.equipmentPartId + "\" has no slot digit");
    }
    part.equipmentPartType = part.equipmentPartId[4] - '0';
    part.equipmentPartSkill = row.Text(base + 1);
    part.getaway = GetTheBuyAway(row.Int(base + 2));
    part.price = row.Int(base + 3);
    part.returnCurrency = returnCurrency;
    part.returnGoldFish = returnGoldFish;
    // The keys are built once here and kept in the part, so later checks need not join strings
    // again.
    part.ownKey = OwnKey(part.equipmentPartId, 0);
    part.tryKey = EQUIPMENT_PART_ISTRY_KEY + part.equipmentPartId;
    part.newKey = std::string(IS_NEW_EQUIPMENT_PART_KEY()) + part.equipmentPartId;
    part.trialEndKey = std::string(GMKeys::K_T_TRY_C_) + part.equipmentPartId;
    const bool ended = statistics->isEndTryClothTime(part.equipmentPartId);
    const bool storedTry = PlayerPrefs::GetBool(part.tryKey);
    const bool storedOwn = PlayerPrefs::GetBool(part.ownKey);
    part.isTry = storedTry && !ended;
    // A trial is stored with both the try flag and the own flag set. Such a part loads as tried
    // and not owned, and once its trial has ended it loads as neither.
    part.isOwn = storedOwn && !storedTry;
    // The settled flags are written back without a flush for each part; InitEquipments flushes
    // once for the whole table.
    WriteFlag(part.tryKey, part.isTry, false);
    WriteFlag(part.ownKey, part.isOwn, false);
    set.parts().push_back(std::move(part));
  }
  // The lists below keep pointers to this element, so sets_ must hold its elements at fixed
  // addresses while further rows are added.
  Equipment& kept = sets_.emplace_back(std::move(set));
  // The column names the last character included: 2 puts the same set in the lists of characters
  // 0, 1 and 2, and a negative value puts it in none.
  for (int c = 0; c <= lastCharacter; ++c) {
    ListOf(AllEquipmentList, c).push_back(&kept);
    ListOf(sortedAllEquipmentList, c).push_back(&kept);
  }
  // A set already complete at load gets its buff here, and isGetALL then keeps
  // SetEquipmentPartToOwn from giving it a second time.
  if (IsComplete(kept)) {
    SetEquipmentGetFunc(kept);
    kept.isGetALL = true;
  }
}

void EquipmentServiceImpl::InitEquipments() {
  // Set before the rows are read, so a getter reached from inside the load does not start it
  // again.
  loaded_ = true;
  // Clearing the sets ends the life of every Equipment and EquipmentPart pointer handed out
  // before.
  sets_.clear();
  AllEquipmentList.clear();
  sortedAllEquipmentList.clear();
  const std::string text = DownLoadServer::GetInstance()->Load("EquipmentDataNeiGou", true);
  TableReader::Read("EquipmentDataNeiGou", text, {}, [&](const TableRow& row) { ReadRow(row); });
  SortLists();
  // The flags the load wrote back reach the disk with the load, in the order written.
  (void)PlayerPrefs::Flush();
}

std::vector<Equipment*>& EquipmentServiceImpl::ListOf(std::vector<std::vector<Equipment*>>& lists, int characterId) {
  // Lists are added on demand up to the character asked for. Growing can move the others, so a
  // returned reference should not be kept across another call. The id must not be negative.
  if (characterId >= static_cast<int>(lists.size())) lists.resize(static_cast<std::size_t>(characterId) + 1);
  return lists[static_cast<std::size_t>(characterId)];
}

void EquipmentServiceImpl::SortLists() {
  for (auto* lists : {&AllEquipmentList, &sortedAllEquipmentList}) {
    // The sort is stable: sets that compare equal keep the order they had.
    for (std::vector<Equipment*>& list : *lists) std::stable_sort(list.begin(), list.end(), EquipmentIndexComparer());
  }
}

// Returns the live list, or a shared empty one for a character without a list. A grant can re-sort
// it, so do not call SetEquipmentPartToOwn while walking it.
const std::vector<Equipment*>& EquipmentServiceImpl::GetAllEquipmentsByCharacter(int characterId) {
  if (!loaded_) InitEquipments();
  static const std::vector<Equipment*> none;
  if (characterId < 0 || characterId >= static_cast<int>(sortedAllEquipmentList.size())) return none;
  return sortedAllEquipmentList[static_cast<std::size_t>(characterId)];
}

const std::vector<Equipment*>& EquipmentServiceImpl::GetBaseAllEquipmentsByCharacter(int characterId) {
  if (!loaded_) InitEquipments();
  static const std::vector<Equipment*> none;
  if (characterId < 0 || characterId >= static_cast<int>(AllEquipmentList.size())) return none;
  return AllEquipmentList[static_cast<std::size_t>(characterId)];
}

// An unknown number does not give null: asking for 99 returns set 0 if there is one. Callers that
// need the exact set compare equipmentId afterwards.
Equipment* EquipmentServiceImpl::GetEquipment(int equipmentId, int characterid) {
  return FindSet(GetBaseAllEquipmentsByCharacter(characterid), equipmentId, /*lastOtherwise=*/false);
}

Equipment* EquipmentServiceImpl::GetEquipmentPartBysortedAllEquipmentList(int equipmentId, int characterid) {
  return FindSet(GetAllEquipmentsByCharacter(characterid), equipmentId, /*lastOtherwise=*/true);
}

std::pair<std::string, std::string> EquipmentServiceImpl::SplitString(std::string_view idString) {
  // "e07_2" gives {"07", "2"}. A text under three characters gives two empty strings, which PartOf
  // then turns down as not a number.
  if (idString.size() < 3) return {};
  return {std::string(idString.substr(1, 2)), std::string(idString.substr(idString.size() - 1))};
}

namespace {

// PartOf: the part at the slot of `partId` in `set`; none for an id without a slot digit.
EquipmentPart* PartOf(Equipment* set, std::string_view partId) {
  if (set == nullptr) return nullptr;
  const auto [number, slot] = EquipmentServiceImpl::SplitString(partId);
  const std::optional<int> index = ParseInt(slot);
  // The digit comes from the last character of any id, not just of ids checked by ReadRow, so it
  // is held against the real number of parts.
  if (!index || *index < 0 || *index >= static_cast<int>(set->parts().size())) return nullptr;
  return &set->parts()[static_cast<std::size_t>(*index)];
}

}  // namespace

// The character is ignored, since the parts are shared and looked up through character 0's list.
// Because of the fallback to set 0, the part returned can have another id than the one asked for;
// compare equipmentPartId where that matters.
EquipmentPart* EquipmentServiceImpl::GetEquipmentPartByCharacter(std::string_view equipmentPartId, int /*characterId*/) {
  const std::optional<int> number = SetNumber(equipmentPartId);
  if (!number) {
    engine::Log::Warning("no outfit part \"" + std::string(equipmentPartId) + "\"");
    return nullptr;
  }
  return PartOf(GetEquipment(*number, 0), equipmentPartId);
}

Equipment* EquipmentServiceImpl::GetEquipMentWithPartId(std::string_view equipmentPartId, int /*characterId*/) {
  const std::optional<int> number = SetNumber(equipmentPartId);
  return number ? GetEquipment(*number, 0) : nullptr;
}

bool EquipmentServiceImpl::IsComplete(const Equipment& set) {
  // The check for an empty set is needed because all_of is true over no elements, which would make
  // a set without parts complete.
  return !set.parts().empty() &&
         std::all_of(set.parts().begin(), set.parts().end(), [](const EquipmentPart& p) { return p.IsReallyOwned(); });
}

ReturnInfo EquipmentServiceImpl::GetAllEquipmentPartsReturnInfo(std::string_view equipmentId, int characterId) {
  // Takes the plain set number as text, such as "7", and not a part id. A text that is no number
  // gives a default ReturnInfo.
  const std::optional<int> number = ParseInt(equipmentId);
  Equipment* set = number ? GetEquipment(*number, characterId) : nullptr;
  if (set == nullptr) return {};
  return {IsComplete(*set), set->equipmentMultiple};
}

bool EquipmentServiceImpl::GetEquipmentPartsIsOwned(std::string_view equipmentPartId, int characterId) {
  Equipment* set = GetEquipMentWithPartId(equipmentPartId, characterId);
  return set != nullptr && IsComplete(*set);
}

bool EquipmentServiceImpl::ChecekEquipmentGetallPartFromID(std::string_view equipmentId) {
  const std::optional<int> number = SetNumber(equipmentId);
  Equipment* set = number ? GetEquipment(*number, 0) : nullptr;
  // The number is compared so that an unknown set is not answered with the state of set 0.
  return set != nullptr && set->equipmentId == *number && IsComplete(*set);
}

// Asks whether the set is complete once the given part is owned: that part may still be missing,
// the others may not. A yes also reports the collected suit, so this is not a plain query and
// should run once per completion.
bool EquipmentServiceImpl::CheckIsGetAllFormSet(std::string_view _equipmentPartId, int /*characterId*/) {
  Equipment* set = GetEquipMentWithPartId(_equipmentPartId, 0);
  if (set == nullptr) return false;
  for (const EquipmentPart& part : set->parts()) {
    if ((part.isOwn && part.isTry) || (!part.isOwn && part.equipmentPartId != _equipmentPartId)) return false;
  }
  OutfitServiceNeighbours::Shared().OnKPIChanged(ITaskService::TARGET_TYPE_COLLECT_SUIT, 1);
  return true;
}

void EquipmentServiceImpl::SetEquipmentGetFunc(const Equipment& _equipmemt) {
  Factory()->GetZorvRoleService()->OwnItemSetBuff(_equipmemt.EquipmentBuffType, _equipmemt.BuffAddCount);
}

bool EquipmentServiceImpl::GetEquipmentPartOwnInfoInPrefs(std::string_view equipmentPartId, int characterId) {
  return PlayerPrefs::GetBool(OwnKey(equipmentPartId, characterId));
}

void EquipmentServiceImpl::SetEquipmentPartOwnInfoInPrefs(std::string_view equipmentPartId, bool isOwn, int characterId) {
  // Changes the stored flag alone and flushes at once; the loaded part's isOwn is left to the
  // caller.
  WriteFlag(OwnKey(equipmentPartId, characterId), isOwn, true);
}

bool EquipmentServiceImpl::GetEquipmentPartTryInfoInPrefs(std::string_view equipmentPartId) {
  return PlayerPrefs::GetBool(EQUIPMENT_PART_ISTRY_KEY + std::string(equipmentPartId));
}

void EquipmentServiceImpl::SetEquipmentPartTryInfoInPrefs(std::string_view equipmentPartId, bool isTry, bool isFlush) {
  WriteFlag(EQUIPMENT_PART_ISTRY_KEY + std::string(equipmentPartId), isTry, isFlush);
}

void EquipmentServiceImpl::SetEquipmentPartToOwn(std::string_view equipmentPartId, int characterId) {
  const std::optional<int> number = SetNumber(equipmentPartId);
  EquipmentPart* part = GetEquipmentPartByCharacter(equipmentPartId, 0);
  // The id must match exactly, or the fallback to set 0 would grant a part nobody asked for.
  if (!number || part == nullptr || part->equipmentPartId != equipmentPartId) {
    engine::Log::Warning("SetEquipmentPartToOwn: no outfit part \"" + std::string(equipmentPartId) + "\"; nothing granted");
    return;
  }
  // A part held on trial is stored as owned but is not owned yet: its grant counts.
  const bool ownedBefore = GetEquipmentPartOwnInfoInPrefs(equipmentPartId, 0) && !part->isTry &&
                           !GetEquipmentPartTryInfoInPrefs(equipmentPartId);
  // The "e00_" parts are handed out as defaults by GetDefaultEquipmentPartInfoInPrefs, so they do
  // not count towards the daily task.
  if (!ownedBefore && !equipmentPartId.starts_with("e00_")) {
    ReportDailyTask(ZorvDailyTaskType::CollectEquipment, 1);
  }
  // Runs before the part is marked owned and only for a new grant, so granting the same part again
  // does not report the suit twice.
  if (!ownedBefore) CheckIsGetAllFormSet(equipmentPartId, 0);
  SetEquipmentPartOwnInfoInPrefs(equipmentPartId, true, characterId);
  part->isOwn = true;
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // Has to come before isTry is cleared below, because a running trial is one of the two reasons
  // to stamp the current server time.
  if (!statistics->isEndTryClothTime(part->equipmentPartId) || part->isTry) {
    statistics->SetTryClothTime(part->equipmentPartId, OutfitServiceNeighbours::Shared().ServerNowTicks());
  }
  // The grant ends the trial for good, so the next load counts the part as owned.
  part->isTry = false;
  SetEquipmentPartTryInfoInPrefs(equipmentPartId, false, true);
  Equipment* set = GetEquipment(*number, 0);
  // Both flags of the part are settled by now, so the part just granted counts. Testing isGetALL
  // keeps the buff to one per set.
  if (IsComplete(*set) && !set->isGetALL) {
    SetEquipmentGetFunc(*set);
    set->isGetALL = true;
  }
  const auto owned = std::count_if(set->parts().begin(), set->parts().end(), [](const EquipmentPart& p) { return p.isOwn; });
  // The order depends on a set's group, so a re-sort is needed when the set is complete or gets
  // its first owned part. Going from one owned part to two changes neither its group nor its
  // sortIndex.
  if (set->isGetALL || owned == 1) SortLists();
}

void EquipmentServiceImpl::SetEquipmentPartNotToOwn(std::string_view equipmentPartId, int /*characterId*/) {
  SetEquipmentPartOwnInfoInPrefs(equipmentPartId, false, 0);
  if (EquipmentPart* part = GetEquipmentPartByCharacter(equipmentPartId, 0)) {
    part->isOwn = false;
    part->isTry = false;
  }
}

void EquipmentServiceImpl::SetEquipmentPartToTry(bool isTry, std::string_view equipmentPartId, int /*characterId*/) {
  const std::optional<int> number = SetNumber(equipmentPartId);
  if (!number) return;
  if (EquipmentPart* part = PartOf(GetEquipmentPartBysortedAllEquipmentList(*number, 0), equipmentPartId)) {
    part->isTry = isTry;
  }
  // The own flag follows the try flag in the store, which is how ReadRow recognises a trial.
  // Passing false therefore also clears stored ownership, so do not call it that way for a part
  // owned for good.
  SetEquipmentPartOwnInfoInPrefs(equipmentPartId, isTry, 0);
  SetEquipmentPartTryInfoInPrefs(equipmentPartId, isTry, true);
}

void EquipmentServiceImpl::TuoXiaTryCloth(EquipmentPart* _CurEquipmentPart, int i) {
  // Acts on a part that is worn but not owned; one that is owned or not worn stays as it is. `i`
  // must be the part's own slot, since the default part "e00_" plus `i` is put there.
  if (_CurEquipmentPart == nullptr || _CurEquipmentPart->isOwn || !PartIsEquipped(_CurEquipmentPart)) return;
  SetDefaultEquipmentPart(i, "e00_" + std::to_string(i), Factory()->GetZorvPlayerService()->GetDefaultCharacterID());
}

std::string EquipmentServiceImpl::GetDefaultEquipmentPartInfoInPrefs(int index, int characterId) {
  const std::string key = WornKey(index, characterId);
  // The first read of a slot also writes: slot 2 gets "e00_2" stored as worn and granted as owned.
  // Later reads return what is stored.
  if (!PlayerPrefs::HasKey(key)) {
    const std::string fallback = "e00_" + std::to_string(index);
    PlayerPrefs::SetString(key, fallback, true);
    SetEquipmentPartToOwn(fallback, 0);
  }
  return PlayerPrefs::GetString(key, "");
}

void EquipmentServiceImpl::SetDefaultEquipmentPartInfoInPrefs(int index, std::string_view partId, int characterId) {
  PlayerPrefs::SetString(WornKey(index, characterId), partId, true);
}

std::vector<EquipmentPart*> EquipmentServiceImpl::GetTargetEquipmentParts(int characterId) {
  std::vector<EquipmentPart*> parts;
  for (int slot = 0; slot < 4; ++slot) {
    // The result has four entries in slot order. An entry is null when the stored id leads to no
    // part, so callers check each one.
    parts.push_back(GetEquipmentPartByCharacter(GetDefaultEquipmentPartInfoInPrefs(slot, characterId), characterId));
  }
  return parts;
}

std::vector<EquipmentPart*> EquipmentServiceImpl::GetDefaultEquipmentParts() {
  return GetTargetEquipmentParts(Factory()->GetZorvPlayerService()->GetDefaultCharacterID());
}

void EquipmentServiceImpl::SetDefaultEquipmentPart(int index, std::string_view equipmentPartId, int charcterId) {
  SetDefaultEquipmentPartInfoInPrefs(index, equipmentPartId, charcterId);
}

bool EquipmentServiceImpl::PartIsEquipped(const EquipmentPart* part) {
  const std::vector<EquipmentPart*> worn = GetDefaultEquipmentParts();
  // Compares addresses, which works because lookups return the one loaded object for a part. A
  // copied EquipmentPart would never count as worn.
  return part != nullptr && std::find(worn.begin(), worn.end(), part) != worn.end();
}

std::vector<std::string> EquipmentServiceImpl::GetNowEquipmentSkills() {
  std::vector<std::string> skills;
  for (EquipmentPart* part : GetDefaultEquipmentParts()) {
    if (part == nullptr) {
      // An empty text holds the place of a missing part, so the index in the result stays the slot
      // number.
      skills.emplace_back();
      continue;
    }
    if (part->equipmentPartSkill.empty()) {
      engine::Log::Error(part->equipmentPartId + " equipment skill is  null  ......   ");
    }
    skills.push_back(part->equipmentPartSkill);
  }
  return skills;
}

int EquipmentServiceImpl::GetEquipmentCount() { return static_cast<int>(GetAllEquipmentsByCharacter(0).size()); }

bool EquipmentServiceImpl::GetEquipmentPartIsNew(std::string_view equipmentPartId) {
  const EquipmentPart* part = GetEquipmentPartByCharacter(equipmentPartId, 0);
  const std::string key = part != nullptr && part->equipmentPartId == equipmentPartId
                              ? part->newKey
                              : std::string(IS_NEW_EQUIPMENT_PART_KEY()) + std::string(equipmentPartId);
  // A part asked about for the first time is recorded as new, except those of set 00. Once the key
  // exists its stored value decides, so a part marked as seen does not become new again.
  if (!PlayerPrefs::HasKey(key)) {
    if (equipmentPartId.size() >= 3 && equipmentPartId.substr(1, 2) == "00") return false;
    PlayerPrefs::SetBool(key, true, false);
  }
  return PlayerPrefs::GetBool(key);
}

void EquipmentServiceImpl::SetEquipmentPartNotNew(std::string_view equipmentPartId) {
  // Writes the false even when the key is missing, unlike WriteFlag. Without the key the next
  // GetEquipmentPartIsNew would record the part as new.
  PlayerPrefs::SetBool(std::string(IS_NEW_EQUIPMENT_PART_KEY()) + std::string(equipmentPartId), false, false);
}

void EquipmentServiceImpl::SetHaveNewCompleteEquipment(bool _status) {
  PlayerPrefs::SetBool(HAVE_NEW_CPMPLETE_SUIT_KEY(), _status, true);
}

bool EquipmentServiceImpl::GetHaveNewCompleteEquipment() {
  if (!PlayerPrefs::HasKey(HAVE_NEW_CPMPLETE_SUIT_KEY())) PlayerPrefs::SetBool(HAVE_NEW_CPMPLETE_SUIT_KEY(), false, true);
  return PlayerPrefs::GetBool(HAVE_NEW_CPMPLETE_SUIT_KEY());
}

float EquipmentServiceImpl::GetAllEquipmentMultiple() {
  // No bonus counts until function "s001" is open, however many sets are complete.
  if (!Factory()->GetFunctionOpenService()->GetFunctionIsOpen("s001")) return 0.0f;
  if (!loaded_) InitEquipments();
  float sum = 0.0f;
  for (const std::vector<Equipment*>& list : AllEquipmentList) {
    // The sum runs over every character's list, so a complete set listed for characters 0 to 2
    // adds its multiple three times.
    for (const Equipment* set : list) sum += IsComplete(*set) ? set->equipmentMultiple : 0.0f;
  }
  return sum;
}

int EquipmentServiceImpl::GetTotalCollectEquipmentCount() {
  if (!loaded_) InitEquipments();
  int count = 0;
  for (const std::vector<Equipment*>& list : AllEquipmentList) {
    count += static_cast<int>(std::count_if(list.begin(), list.end(), [](const Equipment* s) { return IsComplete(*s); }));
  }
  return count;
}

void EquipmentServiceImpl::getequipCount(int& nowned, int& totallcount) {
  nowned = 0;
  totallcount = 0;
  // Walks character 0's list and counts parts, not sets: two full sets give a total of 8.
  for (const Equipment* set : GetBaseAllEquipmentsByCharacter(0)) {
    for (const EquipmentPart& part : set->parts()) {
      ++totallcount;
      nowned += part.IsReallyOwned() ? 1 : 0;
    }
  }
}

int EquipmentServiceImpl::GetOwnEquipmentPartCount() {
  int owned = 0, total = 0;
  getequipCount(owned, total);
  return owned;
}

bool EquipmentServiceImpl::IsTrialOver(const EquipmentPart& part, std::int64_t serverNowTicks) {
  // The comparison is strict, so a trial still runs at its exact end tick.
  return serverNowTicks > PlayerPrefs::GetLong(part.trialEndKey);
}

bool EquipmentServiceImpl::AnyNewOwnedPart() const {
  // Being const, this does not load the table: before the load it answers false.
  if (AllEquipmentList.empty()) return false;
  for (const Equipment* set : AllEquipmentList.front()) {
    for (const EquipmentPart& part : set->parts()) {
      if (part.IsReallyOwned() && PlayerPrefs::GetBool(part.newKey)) return true;
    }
  }
  return false;
}

// ---- unlock ways ----

int EquipmentServiceImpl::GetPlayerPriceByGetaway(GetAway GetWay) {
  // Gives the player's progress in the unit that part prices use for the same way, so the two can
  // be compared directly.
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  switch (GetWay) {
    case GetAway::SCORE: return statistics->GetTotalScore();
    case GetAway::LEVEL: {
      RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
      return role != nullptr ? role->level : 0;
    }
    case GetAway::TRAVELED: return statistics->GetMaxTravel();
    // The multiplier is compared in hundredths: 1.25 becomes 125. Rounding matters because a
    // product such as 114.99999 has to give 115, where a plain cast gives 114.
    case GetAway::MULTIPLE:
      // nearbyint rounds halves to the even neighbour under the default rounding mode.
      return static_cast<int>(std::nearbyint(static_cast<double>(statistics->GetScoreMultiplierWithGameStart()) * 100.0));
    case GetAway::COMBO: return statistics->ReturnTotalComboCount();
    case GetAway::PERFECT: return statistics->ReturnTotalPerfectCount();
    // The other ways have no progress value here, so they count as 0.
    default: return 0;
  }
}

std::vector<EquipmentPart*> EquipmentServiceImpl::GetSpecailGetwayEquipmentpartOrderByPrice(int characterId, GetAway GetWay) {
  std::vector<EquipmentPart*> parts;
  for (Equipment* set : GetAllEquipmentsByCharacter(characterId)) {
    for (EquipmentPart& part : set->parts()) {
      if (part.getaway == GetWay) parts.push_back(&part);
    }
  }
  // Parts of equal price stay in the order of the sorted set list. The pointers lead to the loaded
  // parts, so changes made through them are seen everywhere.
  std::stable_sort(parts.begin(), parts.end(), EquipmentPriceComparer());
  return parts;
}

std::vector<EquipmentPart*> EquipmentServiceImpl::GetNoHaveSpecailGetwayEquipmentpart(int characterId, GetAway GetWay,
                                                                                       int Price) {
  std::vector<EquipmentPart*> parts;
  for (Equipment* set : GetAllEquipmentsByCharacter(characterId)) {
    for (EquipmentPart& part : set->parts()) {
      // Lists what the given amount already reaches but the player does not really own; a price
      // equal to the amount counts as reached.
      if (part.getaway == GetWay && part.price <= Price && !part.IsReallyOwned()) parts.push_back(&part);
    }
  }
  return parts;
}

EquipmentPart* EquipmentServiceImpl::GetHaveSpecailGetwayEquipmentpartMostPrcie(int characterId, GetAway GetWay) {
  EquipmentPart* best = nullptr;
  int bestPrice = -1;
  for (Equipment* set : GetAllEquipmentsByCharacter(characterId)) {
    for (EquipmentPart& part : set->parts()) {
      // Starting from -1 lets a price of 0 be chosen, and >= gives a tie to the part met last in
      // the sorted list. Ownership plays no role in the choice.
      if (part.getaway == GetWay && part.price >= bestPrice) {
        best = &part;
        bestPrice = part.price;
      }
    }
  }
  return best;
}

// The two thresholds below are asked on every result page: one pass over the parts, no list.
int EquipmentServiceImpl::GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(int characterId, GetAway GetWay,
                                                                                     int pirce) {
  std::optional<int> above;  // the lowest price above `pirce`
  std::optional<int> highest;
  for (Equipment* set : GetAllEquipmentsByCharacter(characterId)) {
    for (const EquipmentPart& part : set->parts()) {
      if (part.getaway != GetWay) continue;
      if (part.price > pirce && (!above || part.price < *above)) above = part.price;
      if (!highest || part.price > *highest) highest = part.price;
    }
  }
  // With prices 100, 300 and 500, a value of 300 gives 500 as the next goal. At 500 nothing is
  // higher, so the highest price is returned, and without parts for this way the result is 0.
  return above ? *above : highest.value_or(0);
}

int EquipmentServiceImpl::GetSpecailGetwayLastUnclockEquipmentpartSpecailPrice(int characterId, GetAway GetWay,
                                                                                int pirce) {
  std::optional<int> reached;  // the highest price up to `pirce`
  for (Equipment* set : GetAllEquipmentsByCharacter(characterId)) {
    for (const EquipmentPart& part : set->parts()) {
      if (part.getaway == GetWay && part.price <= pirce && (!reached || part.price > *reached)) reached = part.price;
    }
  }
  // With the same prices, 350 gives 300 and exactly 300 also gives 300. A value of 50 has reached
  // none, so the result is 0.
  return reached.value_or(0);
}

int EquipmentServiceImpl::GetSpecailGetwayNextLevelUnclockEquipmentpart(int characterId, GetAway GetWay) {
  // Measures from the player's present progress. For a way without a progress value that is 0, so
  // the result is the lowest price above 0, if there is one.
  return GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(characterId, GetWay, GetPlayerPriceByGetaway(GetWay));
}

int EquipmentServiceImpl::GetSpecailGetwayLastUnclockEquipmentpart(int characterId, GetAway GetWay) {
  // The lower end of the same span: together with the next price it brackets the player's progress
  // between two thresholds.
  return GetSpecailGetwayLastUnclockEquipmentpartSpecailPrice(characterId, GetWay, GetPlayerPriceByGetaway(GetWay));
}
