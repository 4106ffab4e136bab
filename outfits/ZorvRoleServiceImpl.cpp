/*
 * Keeps one record for each owned character, together with the current character's id, and stores
 * them in PlayerPrefs. The constructor loads the records from a JSON array; later changes to
 * levels, exp and textures rewrite the whole array. Exp and grades owed from the last turn are
 * kept under their own keys until ClloctedleftDataLastTurn applies them, which raises the current
 * character level by level and hands out each level's prize. Chests won that way gather in
 * chestIdList, where GetChestLeft adds the ones stored as not opened. The remaining methods answer
 * what is owned, asking the hair, weapon, equipment and skin services, and which face textures the
 * current character wears.
 */
#include "outfits/ZorvRoleServiceImpl.h"

#include <algorithm>
#include <charconv>

#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/Purse.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/OutfitServiceNeighbours.h"

using Quillon::PlayerPrefs;

namespace {

ZorvGameDataService* Data() { return Factory()->GetZorvGameDataService(); }

// An absent text is written as JSON null, so the member is present in every record.
void Put(engine::Json& object, const char* name, const std::optional<std::string>& text) {
  if (text) {
    object[name] = *text;
  } else {
    object[name] = nullptr;
  }
}

// Take: a stored member that is present and of the member's kind; otherwise the default stays.
void Take(const engine::Json& object, const char* name, int& member) {
  if (auto value = engine::JsonInt32(object, name)) member = *value;
}
void Take(const engine::Json& object, const char* name, std::int64_t& member) {
  if (auto value = engine::JsonInt64(object, name)) member = *value;
}
void Take(const engine::Json& object, const char* name, bool& member) {
  if (auto value = engine::JsonBool(object, name)) member = *value;
}
// Unlike the number and flag forms, this one replaces the member even when nothing usable is
// stored: a null or missing text comes back as an empty string. Readers therefore have to test for
// empty as well as for absent, as FaceTexture does.
void Take(const engine::Json& object, const char* name, std::optional<std::string>& member) {
  member = engine::JsonString(object, name).value_or(std::string());
}

// Counters move by amount and stop at 0: taking 5 from a counter of 3 leaves 0, and adding 5
// afterwards gives 5. The two NoAD kinds ignore amount and take flag as it is, so they hold the
// last value set and do not count how many items gave it. The last three kinds change nothing in
// the record.
void AddBuff(RoleDetailData& role, NewBuffType type, int amount, bool flag) {
  auto add = [amount](int& member) { member = std::max(0, member + amount); };
  switch (type) {
    case NewBuffType::AddFreeCoin: add(role.AddFreeCoinBuff); break;
    case NewBuffType::AddZhanChangGem: add(role.AddZhanChangGemBuff); break;
    case NewBuffType::AddZhanChangCoin: add(role.AddZhanChangCoinBuff); break;
    case NewBuffType::PreBuffAddATKNoAD: role.PreBuffAddATKNoADS = flag; break;
    case NewBuffType::XiXue: add(role.XiXueOneBloodGailv); break;
    case NewBuffType::AddGetNurseBoxGailv: add(role.AddGetNurseBoxGailvBuff); break;
    case NewBuffType::AddMaxEventTicks: add(role.AddMaxEventTicks); break;
    case NewBuffType::IsGameOver3timeRewardNoAD: role.IsGameOver3timeRewardNoAD = flag; break;
    case NewBuffType::InjuredGetShield: add(role.InjuredGetShield); break;
    case NewBuffType::SummerBoxGailvMultiplier: add(role.SummerBoxGailvMultiplier); break;
    case NewBuffType::ChristmasBoxGailvMultiplier: add(role.ChristmasBoxGailvMultiplier); break;
    case NewBuffType::AddATK:
    case NewBuffType::NOTYPE:
    case NewBuffType::NoStatusBuff: break;
  }
}

}  // namespace

std::string_view ZorvRoleServiceImpl::CHARACTER_DEFAULT_ID() { return GMKeys::K_C_D_ID(); }
std::string_view ZorvRoleServiceImpl::CHARACTER_DATA_KEY() { return GMKeys::K_C_DATA(); }
std::string_view ZorvRoleServiceImpl::CHARACTER_DATA_NEED_ADD_EXP() { return GMKeys::K_C_NEXP(); }
std::string_view ZorvRoleServiceImpl::CHARACTER_DATA_NEED_ADD_GRADE() { return GMKeys::K_C_N_GRADE(); }
std::string_view ZorvRoleServiceImpl::CHARACTER_DATA_NOT_OPENED_CHEST() { return GMKeys::K_C_NOCHEST(); }
std::string_view ZorvRoleServiceImpl::MARKET_SALE_ID() { return GMKeys::K_MSALE_ID(); }

// The current id is settled first because a first record is made from it. Loading and writing
// records use the game data and statistics services, so the factory must be able to supply them by
// the time this object is built.
ZorvRoleServiceImpl::ZorvRoleServiceImpl() {
  if (!PlayerPrefs::HasKey(CHARACTER_DEFAULT_ID())) PlayerPrefs::SetString(CHARACTER_DEFAULT_ID(), "c000", false);
  defaultCharacterId = PlayerPrefs::GetString(CHARACTER_DEFAULT_ID(), "c000");
  if (const std::optional<std::string> stored = PlayerPrefs::GetString(CHARACTER_DATA_KEY())) {
    LoadCharacters(*stored);
  }
  // Covers three cases at once: nothing stored, a text LoadCharacters refused, and a valid but
  // empty array. The rest of the class can then count on at least one record after construction.
  if (characterList.empty()) {
    RoleDetailData first;
    first.characterId = defaultCharacterId;
    characterList.push_back(std::move(first));
    PlayerPrefs::SetString(CHARACTER_DATA_KEY(), CharactersJson(), false);
  }
  // Holders keep pointers to records (the current character, the role page's shown one): a
  // purchase must not move them, so room for every character is made once, here.
  characterList.reserve(std::max<std::size_t>(characterList.size() + kRecordRoom, characterList.capacity()));
  chestIdList.clear();
}

// Takes the stored text as a whole or not at all: a single element that is not an object rejects
// the array and leaves characterList as it was. Members that are missing inside an object are
// tolerated one by one.
void ZorvRoleServiceImpl::LoadCharacters(std::string_view text) {
  engine::JsonParseResult parsed = engine::ParseJson(text);
  bool objects = parsed.ok() && parsed.value.is_array();
  if (objects) {
    for (const engine::Json& element : parsed.value) objects = objects && element.is_object();
  }
  if (!objects) {
    engine::Log::Warning("K_C_DATA is not an array of role records; the default record is used");
    return;
  }
  const int top = Data()->getMaxLevelUp();
  bool lowered = false;
  std::vector<RoleDetailData> list;
  for (const engine::Json& element : parsed.value) {
    RoleDetailData role;
    role.characterId = engine::JsonString(element, "characterId").value_or(std::string());
    Take(element, "exp", role.exp);
    Take(element, "level", role.level);
    // A top of 0 or less means there is no usable limit, so levels are then left alone. With a top
    // of 30, a stored 45 becomes 30 and is written back at the end; a stored 0 or -2 is raised to
    // 1 below, which alone causes no write.
    if (top > 0 && role.level > top) {
      role.level = top;
      lowered = true;
    }
    if (role.level <= 0) role.level = 1;
    Take(element, "skinIds", role.skinIds);
    Take(element, "curSkinId", role.curSkinId);
    Take(element, "curEyeTexcutreId", role.curEyeTexcutreId);
    Take(element, "curMouthTexcutreId", role.curMouthTexcutreId);
    Take(element, "isInfinitePowerForTest", role.isInfinitePowerForTest);
    Take(element, "IsINNoADsInFreecoinForTest", role.IsINNoADsInFreecoinForTest);
    Take(element, "IsINTripleInFreecoinForTest", role.IsINTripleInFreecoinForTest);
    Take(element, "IsINNoADsRebirthForTest", role.IsINNoADsRebirthForTest);
    Take(element, "IsNoINSTLlADs", role.IsNoINSTLlADs);
    Take(element, "lastLvfGift", role.lastLvfGift);
    Take(element, "IsFreePowerDeletTime", role.IsFreePowerDeletTime);
    Take(element, "IsINNoADsInFreecoinDeletTime", role.IsINNoADsInFreecoinDeletTime);
    Take(element, "IsTripleInFreecoinDeletTime", role.IsTripleInFreecoinDeletTime);
    Take(element, "IsINNoADsRebirthDeletTime", role.IsINNoADsRebirthDeletTime);
    Take(element, "subscription_type0DeletTime", role.subscription_type0DeletTime);
    Take(element, "IsGameOver3timeRewardNoAD", role.IsGameOver3timeRewardNoAD);
    Take(element, "TaskTreeCurOpenLevel", role.TaskTreeCurOpenLevel);
    list.push_back(std::move(role));
  }
  // The finished list has to be in place before the save, since SaveCharactersData writes
  // characterList and not the local list.
  characterList = std::move(list);
  if (lowered) SaveCharactersData();
}

// Writes stored fields along with results computed for this moment, such as isInfinitePower and
// IsFreePower. LoadCharacters reads back neither those results nor the buff counters, so a new
// field that must survive a restart needs a line in both methods. The time and the travel figure
// are fetched once, so all records are judged by the same values.
std::string ZorvRoleServiceImpl::CharactersJson() const {
  const std::int64_t now = OutfitServiceNeighbours::Shared().UnbiasedNowTicks();
  const int maxTravel = Factory()->GetGameStatisticsService()->GetMaxTravel();
  engine::Json array = engine::Json::array();
  for (const RoleDetailData& role : characterList) {
    engine::Json o = engine::Json::object();
    o["characterId"] = role.characterId;
    o["level"] = role.level;
    o["exp"] = role.exp;
    Put(o, "skinIds", role.skinIds);
    Put(o, "curSkinId", role.curSkinId);
    Put(o, "curEyeTexcutreId", role.curEyeTexcutreId);
    Put(o, "curMouthTexcutreId", role.curMouthTexcutreId);
    o["IsNoINSTLlADs"] = role.IsNoINSTLlADs;
    o["isInfinitePowerForTest"] = role.isInfinitePowerForTest;
    o["IsINNoADsInFreecoinForTest"] = role.IsINNoADsInFreecoinForTest;
    o["IsINTripleInFreecoinForTest"] = role.IsINTripleInFreecoinForTest;
    o["IsINNoADsRebirthForTest"] = role.IsINNoADsRebirthForTest;
    o["IsSubscription_typeForTest"] = role.IsSubscription_typeForTest;
    o["IsFreePowerDeletTime"] = role.IsFreePowerDeletTime;
    o["IsINNoADsInFreecoinDeletTime"] = role.IsINNoADsInFreecoinDeletTime;
    o["IsTripleInFreecoinDeletTime"] = role.IsTripleInFreecoinDeletTime;
    o["IsINNoADsRebirthDeletTime"] = role.IsINNoADsRebirthDeletTime;
    o["subscription_type0DeletTime"] = role.subscription_type0DeletTime;
    o["isInfinitePower"] = role.isInfinitePower(now);
    o["IsINNoADsInFreecoin"] = role.IsINNoADsInFreecoin(now);
    o["IsINTripleInFreecoin"] = role.IsINTripleInFreecoin(now);
    o["IsINNoADsRebirth"] = role.IsINNoADsRebirth(now);
    o["IsSubscription_Type0"] = role.IsSubscription_Type0(now);
    o["IsFreePower"] = role.IsFreePower(now, maxTravel);
    o["IsSpecialLevelModel"] = role.IsSpecialLevelModel();
    o["lastLvfGift"] = role.lastLvfGift;
    o["TaskTreeCurOpenLevel"] = role.TaskTreeCurOpenLevel;
    o["AddFreeCoinBuff"] = role.AddFreeCoinBuff;
    o["AddZhanChangCoinBuff"] = role.AddZhanChangCoinBuff;
    o["AddZhanChangGemBuff"] = role.AddZhanChangGemBuff;
    o["AddGetNurseBoxGailvBuff"] = role.AddGetNurseBoxGailvBuff;
    o["SummerBoxGailvMultiplier"] = role.SummerBoxGailvMultiplier;
    o["ChristmasBoxGailvMultiplier"] = role.ChristmasBoxGailvMultiplier;
    o["XiXueOneBloodGailv"] = role.XiXueOneBloodGailv;
    o["InjuredGetShield"] = role.InjuredGetShield;
    o["AddMaxEventTicks"] = role.AddMaxEventTicks;
    o["PreBuffAddATKNoADS"] = role.PreBuffAddATKNoADS;
    o["IsGameOver3timeRewardNoAD"] = role.IsGameOver3timeRewardNoAD;
    array.push_back(std::move(o));
  }
  return engine::WriteJsonAscii(array);
}

// Having a record is what owning a character means here, so a null result reads as "not owned".
// The pointer leads into characterList and holds only while that vector does not reallocate.
RoleDetailData* ZorvRoleServiceImpl::GetCharacter(std::string_view characterId) {
  for (RoleDetailData& role : characterList) {
    if (role.characterId == characterId) return &role;
  }
  return nullptr;
}

// Only adds and saves the record; it takes no payment and leaves the current character unchanged.
void ZorvRoleServiceImpl::BuyCharacter(std::string_view characterId) {
  if (GetCharacter(characterId) != nullptr) {
    engine::Log::Warning("role service: " + std::string(characterId) + " is owned already; no second record");
    return;
  }
  // The purchase still goes through. It is the push_back at full capacity that reallocates and
  // invalidates the pointers others hold.
  if (characterList.size() == characterList.capacity()) {
    engine::Log::Warning("role service: more characters than the records' room; pointers to records move");
  }
  RoleDetailData role;
  role.characterId = std::string(characterId);
  characterList.push_back(std::move(role));
  SaveCharactersData();
}

// The id is not checked against the records, so a caller can select a character that has none;
// methods here that fetch the current record therefore test it for null.
void ZorvRoleServiceImpl::SetDefaultCharacter(std::string_view characterId) {
  defaultCharacterId = std::string(characterId);
  PlayerPrefs::SetString(CHARACTER_DEFAULT_ID(), characterId, false);
}

// The character's own row sets the limit; without a row the highest level of the level table
// stands in, so levelling still has an end.
int ZorvRoleServiceImpl::TopLevel(std::string_view characterId) {
  if (const ZorvCharacterData* row = Factory()->GetZorvCharacterData()->GetCharacterData(characterId)) {
    return row->topLevel;
  }
  engine::Log::Warning("no character row for \"" + std::string(characterId) + "\"; its top level is the table's");
  return Data()->getMaxLevelUp();
}

// Adds exp but never raises the level itself. The result tells the caller what to do: -1 means no
// level is due, 0 or more means one level is due and that much exp is still to be applied. With
// reduceLeft the stored debt is lowered along the way.
int ZorvRoleServiceImpl::SetCharacterExp(std::string_view characterId, int exp, bool reduceLeft) {
  RoleDetailData* role = GetCharacter(characterId);
  if (role == nullptr) {
    engine::Log::Warning("SetCharacterExp: no role record for \"" + std::string(characterId) + "\"");
    return -1;
  }
  const int top = TopLevel(characterId);
  const ZorvLevelUpConfiguredData* next = Data()->GetCharacterLevelUpData(role->level + 1);
  // At the top, or with no row for the next level, the exp has nowhere to go: it is dropped, and
  // with reduceLeft the debt is dropped too.
  if (role->level >= top || next == nullptr) {
    if (reduceLeft) PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_EXP(), 0, true);
    SaveCharactersData();
    return -1;
  }
  const int need = next->upGradeExp;
  // Exactly reaching the need is not yet a level. With a need of 100 and 60 held, 40 more leaves
  // the role at 100 with result -1, while 41 more goes past it and returns 1.
  if (role->exp + exp <= need) {
    role->exp += exp;
    if (reduceLeft) ReduceNeedAddExp(exp);
    SaveCharactersData();
    return -1;
  }
  // The coming level is the last one, so the surplus is thrown away. The 0 still tells the caller
  // that this level is due.
  if (role->level + 1 == top) {
    role->exp = 0;
    if (reduceLeft) PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_EXP(), 0, true);
    SaveCharactersData();
    return 0;
  }
  // Must be worked out before the role's exp is cleared: with 60 held, 70 added and a need of 100,
  // 30 is left for the next level.
  const int rest = role->exp + exp - need;
  if (reduceLeft) ReduceNeedAddExp(need);
  role->exp = 0;
  SaveCharactersData();
  return rest;
}

// Does nothing for an unknown character or one at its top level, so callers need not check first.
void ZorvRoleServiceImpl::CharacterUpGrade(std::string_view characterId) {
  RoleDetailData* role = GetCharacter(characterId);
  if (role == nullptr || role->level >= TopLevel(characterId)) return;
  ++role->level;
  if (ZorvUserInfoService* user = Factory()->GetZorvUserInfoService()) {
    // Asks for the difference to 5, whatever the count is: 3 is added at a count of 2, and -2 is
    // passed at a count of 7.
    user->AddStrengthCount(5 - user->GetStrengthCount(), false);
  }
  SaveCharactersData();
}

bool ZorvRoleServiceImpl::GetIsCanNextLevel(std::string_view characterId) {
  RoleDetailData* role = GetCharacter(characterId);
  return role != nullptr && role->level < TopLevel(characterId);
}

// The highest level among all owned characters, not the current one's; 0 if there are no records.
// ClloctedPrize uses it to tell a new best level from one another character has reached before.
int ZorvRoleServiceImpl::GetMaxLevel() {
  int best = 0;
  for (const RoleDetailData& role : characterList) best = std::max(best, role.level);
  return best;
}

bool ZorvRoleServiceImpl::DefaultCharacterHasInfinitePower() {
  const RoleDetailData* role = GetDefaultCharacter();
  return role != nullptr && role->isInfinitePower(OutfitServiceNeighbours::Shared().UnbiasedNowTicks());
}

// Every owned character counts, not just the current one. A level with no row in the table adds
// nothing to the sum.
float ZorvRoleServiceImpl::GetAllRoleScoreMuliter() {
  float sum = 0.0f;
  for (const RoleDetailData& role : characterList) {
    if (const ZorvLevelUpConfiguredData* row = Data()->GetCharacterLevelUpData(role.level)) sum += row->scoreMultiper;
  }
  return sum;
}

float ZorvRoleServiceImpl::GetDefaultCharacterToolOriginTime(ZORV_TOOL_TYPE toolType) {
  const ZorvCharacterData* row = Factory()->GetZorvCharacterData()->GetCharacterData(defaultCharacterId);
  if (row == nullptr) return 0.0f;
  switch (toolType) {
    case ZORV_TOOL_TYPE::SHIELD: return row->shieldOriginTime;
    case ZORV_TOOL_TYPE::DOUBLE_ENERGY: return row->doubleEnergyOriginTime;
    case ZORV_TOOL_TYPE::ELECTRIC_KNIFE: return row->kniefOriginTime;
    case ZORV_TOOL_TYPE::FLY_MISSILE: return row->guiedMissleOriginTime;
    // Tool types without a time of their own give 0, the same answer as a missing character row.
    default: return 0.0f;
  }
}

float ZorvRoleServiceImpl::GetDefaultCharacterClimpOriginTime() {
  const ZorvCharacterData* row = Factory()->GetZorvCharacterData()->GetCharacterData(defaultCharacterId);
  return row != nullptr ? row->climpOriginTime : 0.0f;
}

void ZorvRoleServiceImpl::SetNeedAddExp(int needAddExp) { PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_EXP(), needAddExp, true); }

void ZorvRoleServiceImpl::SetNeedAddGrade(int needAddGrade) {
  PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_GRADE(), needAddGrade, true);
}

void ZorvRoleServiceImpl::ReduceNeedAddExp(int needReduceExp) {
  PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_EXP(), PlayerPrefs::GetInt(CHARACTER_DATA_NEED_ADD_EXP()) - needReduceExp,
                      true);
}

// Moves the stored chests into chestIdList. They are read before the clearing, which would
// otherwise lose them. Because the store is emptied, a second call adds nothing twice, but from
// then on these chests live only in memory. The caller gets the member itself, so what it removes
// is gone for later calls too.
std::vector<std::string>& ZorvRoleServiceImpl::GetChestLeft() {
  std::vector<std::string> stored = GetNeedOpenChest();
  ClearNeedOpenChest();
  chestIdList.insert(chestIdList.end(), stored.begin(), stored.end());
  return chestIdList;
}

// The list is emptied before the debts are applied, because the levels gained below put their
// chests into it. Clearing it afterwards would drop those prizes.
void ZorvRoleServiceImpl::ClloctedleftDataLastTurn() {
  chestIdList.clear();
  if (PlayerPrefs::GetInt(CHARACTER_DATA_NEED_ADD_EXP()) > 0) ResetNeedAddExp();
  if (PlayerPrefs::GetInt(CHARACTER_DATA_NEED_ADD_GRADE()) != 0) ResetNeedAddGrade();
}

void ZorvRoleServiceImpl::ResetNeedAddExp() {
  // A level-up follows an application only when one is due (a result of 0 or more); the last
  // application, which answers -1, earns none. The levels, their prizes and the debt's end are
  // one write, so a stop cannot pay them twice.
  PlayerPrefs::OneWrite together;
  int amount = PlayerPrefs::GetInt(CHARACTER_DATA_NEED_ADD_EXP());
  // Each pass applies what the last one left over. Take a role with 60 exp, a debt of 150 and
  // needs of 100 and then 200: the first pass returns 110 and a level is paid, the second keeps
  // all 110 and returns -1, which ends the loop. A result of 0 still pays its level and leads to
  // one more pass.
  while (amount >= 0) {
    amount = SetCharacterExp(defaultCharacterId, amount, true);
    if (amount >= 0) UpGradeLastTurn();
  }
  // Ends the debt whatever number the passes left under the key.
  PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_EXP(), 0, true);
}

// Gives one level, however large the stored number is. The number is only a mark that a grade is
// owed, and it is cleared in the same write that stores the level.
void ZorvRoleServiceImpl::ResetNeedAddGrade() {
  PlayerPrefs::OneWrite together;
  PlayerPrefs::SetInt(CHARACTER_DATA_NEED_ADD_GRADE(), 0, true);
  UpGradeLastTurn();
}

void ZorvRoleServiceImpl::UpGradeLastTurn() {
  const int maxLevel = GetMaxLevel();
  RoleDetailData* role = GetDefaultCharacter();
  if (role == nullptr || role->level >= TopLevel(defaultCharacterId)) return;
  // Prizes belong to the row of the level being reached: a role at 4 is paid from row 5.
  const ZorvLevelUpConfiguredData* row = Data()->GetCharacterLevelUpData(role->level + 1);
  if (row == nullptr) return;
  ClloctedPrize(maxLevel, *row, *role);
}

// Pays for the coming level and then raises the character. A character at the highest owned level
// gets the row's unlock; one that is catching up gets only diamonds, and only if the row names
// them. With characters at 7 and 4, going from 7 to 8 can open a chest or function, while going
// from 4 to 5 cannot.
void ZorvRoleServiceImpl::ClloctedPrize(int maxLevel, const ZorvLevelUpConfiguredData& levelUpData,
                                        RoleDetailData& roleDetailData) {
  const std::string& unlockId = levelUpData.upgradeUnlockFunctionId;
  if (roleDetailData.level >= maxLevel) {
    // Ids starting with "b" go to the chest list, except "b099", which gives nothing. Other ids
    // are passed on as functions to open.
    if (unlockId.starts_with("b")) {
      if (unlockId != "b099") chestIdList.push_back(unlockId);
    } else if (unlockId != "0" && unlockId != "-1" && !unlockId.empty()) {  // "-1": the table's none
      Factory()->GetFunctionOpenService()->SetFunctionOpenStatus(unlockId);
    }
  } else if (unlockId == RewardCode::DIAMONDS) {
    if (Purse* purse = Factory()->GetPurse()) purse->Grant(Currency::Diamonds, levelUpData.diamondCount, {}, GrantSound::Chime);
    OutfitServiceNeighbours::Shared().LogEvent(AnalyticsEvent::Diamond_Get_Way_LevelUp, levelUpData.diamondCount);
  }
  // Has to come last: the comparison with maxLevel above needs the level from before the raise. It
  // finds the record by the current id, so roleDetailData must be the current character's.
  CharacterUpGrade(defaultCharacterId);
}

void ZorvRoleServiceImpl::UnlockFunction(int level, std::string_view unlockId) {
  if (level >= GetMaxLevel()) Factory()->GetFunctionOpenService()->SetFunctionOpenStatus(unlockId);
}

// The whole list is joined again on each call: "b001" and then "b002" are stored as "b001/b002".
// An id must not contain a slash, a space or a tab, since GetNeedOpenChest splits at these.
void ZorvRoleServiceImpl::AddNeedOpenChest(std::string_view chestId) {
  chestNotOpened.emplace_back(chestId);
  std::string joined;
  for (const std::string& chest : chestNotOpened) joined += (joined.empty() ? "" : "/") + chest;
  PlayerPrefs::SetString(CHARACTER_DATA_NOT_OPENED_CHEST(), joined, true);
}

void ZorvRoleServiceImpl::ClearNeedOpenChest() {
  PlayerPrefs::SetString(CHARACTER_DATA_NOT_OPENED_CHEST(), "", true);
  chestNotOpened.clear();
}

std::vector<std::string> ZorvRoleServiceImpl::GetNeedOpenChest() {
  std::vector<std::string> chests;
  const std::optional<std::string> stored = PlayerPrefs::GetString(CHARACTER_DATA_NOT_OPENED_CHEST());
  if (!stored) return chests;
  std::string piece;
  // The added slash closes the last id, which would otherwise never be pushed. Empty pieces are
  // skipped, so "b001//b002" gives two ids.
  for (char c : *stored + "/") {
    if (c == '/' || c == ' ' || c == '\t') {
      if (!piece.empty()) chests.push_back(std::move(piece));
      piece.clear();
    } else {
      piece.push_back(c);
    }
  }
  return chests;
}

void ZorvRoleServiceImpl::SaveCharactersData() { PlayerPrefs::SetString(CHARACTER_DATA_KEY(), CharactersJson(), true); }

// Counts hairs and skins together, both owned and in total; characters themselves are not part of
// either number.
void ZorvRoleServiceImpl::getRoleCount(int& nowned, int& totallcount) {
  int hairOwned = 0, hairTotal = 0, skinOwned = 0, skinTotal = 0;
  Factory()->GetHairService()->getHairCount(hairOwned, hairTotal);
  DBSkinOpt::instance().getSkinCount(skinOwned, skinTotal);
  nowned = hairOwned + skinOwned;
  totallcount = hairTotal + skinTotal;
}

// The flag's key is the common prefix followed by the pack id, and GetMarketSaleisOwnByPlayerPrefs
// must build it in the same way to find it.
void ZorvRoleServiceImpl::SetMarketSaleisOwn(std::string_view _id, bool _isown) {
  PlayerPrefs::SetBool(std::string(MARKET_SALE_ID()) + std::string(_id), _isown, true);
}

bool ZorvRoleServiceImpl::GetMarketSaleisOwnByPlayerPrefs(std::string_view _id) {
  return PlayerPrefs::GetBool(std::string(MARKET_SALE_ID()) + std::string(_id));
}

// Tries the cheap proofs first: the stored flags, then the contents. A pack without a flag counts
// as owned once all its rewards are owned, for instance when they were got one by one.
bool ZorvRoleServiceImpl::GetMarketSaleisOwn(std::string_view _id) {
  const ZorvMarketSaleData* pack = Data()->FindMarketsaleByID(_id);
  if (pack == nullptr) {
    engine::Log::Warning("GetMarketSaleisOwn: no sale pack \"" + std::string(_id) + "\"; not owned");
    return false;
  }
  // For this pack, a flag on any one of the three listed packs is enough.
  if (pack->SaleID == "3TO1") {
    for (std::string_view other : {"XUESHENG", "SAMURAI", "FU"}) {
      if (GetMarketSaleisOwnByPlayerPrefs(other)) return true;
    }
  }
  if (GetMarketSaleisOwnByPlayerPrefs(pack->SaleID)) return true;
  // One reward not owned settles the answer. A pack with an empty reward list passes through the
  // loop and counts as owned.
  for (const ZorvReward& reward : pack->SaleRewardlist) {
    if (!GetItemIsOwn(reward.rewardType)) return false;
  }
  return true;
}

// Brings the first letter to one case per kind: "w12" becomes "W12" and "H02_0" becomes "h02_0".
// Other letters, "k" among them, stay as given.
std::string ZorvRoleServiceImpl::GetAddItemName(std::string_view ItemID) {
  std::string name(ItemID);
  if (name.empty()) return name;
  if (name[0] == 'w' || name[0] == 'W') name[0] = 'W';
  if (name[0] == 'E') name[0] = 'e';
  if (name[0] == 'H') name[0] = 'h';
  return name;
}

// The first letter chooses the service to ask, in either case. An empty name, or a letter with no
// branch here, counts as owned, so such a reward never keeps a pack from being owned in
// GetMarketSaleisOwn.
bool ZorvRoleServiceImpl::GetItemIsOwn(std::string_view itemname) {
  if (itemname.empty()) return true;
  const std::string rest(itemname.substr(1));
  switch (itemname[0]) {
    case 'h':
    case 'H': {
      HairService* hairs = Factory()->GetHairService();
      Hair* hair = hairs->GetHair("h" + rest);
      // The id is compared as well as the pointer, so a record for some other hair does not count.
      // The weapon and equipment branches check their ids for the same reason.
      if (hair != nullptr && hair->hairId == "h" + rest && hair->isOwn) return true;
      hairs->GetCharaterHair(defaultCharacterId);
      return false;
    }
    case 'w':
    case 'W': {
      int number = 0;
      const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      // The whole rest must be a number that fits an int: "w12" asks for 12, while "w", "w1a" and
      // an overflowing number are not owned.
      if (parsed.ec != std::errc() || parsed.ptr != rest.data() + rest.size()) return false;
      const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(number);
      // A weapon held only as a try does not count as owned.
      return weapon != nullptr && weapon->locUniqueId == number && weapon->isOwned && !weapon->isTry;
    }
    case 'e':
    case 'E': {
      const std::string id = "e" + rest;
      const EquipmentPart* part = Factory()->GetEquipmentService()->GetEquipmentPartByCharacter(id, 0);
      return part != nullptr && part->equipmentPartId == id && part->IsReallyOwned();
    }
    case 'k':
    case 'K': {
      DBSkinOpt& skins = DBSkinOpt::instance();
      // The key is passed as written, so unlike hair and equipment ids its first letter is not
      // brought to lower case.
      LocDBSkin* skin = skins.getLocDBSkinByKey(itemname);
      return skin != nullptr && skins.checkIsGet(*skin);
    }
    default: return true;
  }
}

// Serves both the eye and the mouth getter, and can write as well as read. The worn skin decides
// the texture; the stored id is kept only while it agrees with that skin. With no current record
// the built-in names are returned and nothing is stored.
std::string ZorvRoleServiceImpl::FaceTexture(bool eyes) {
  RoleDetailData* role = GetDefaultCharacter();
  if (role == nullptr) return eyes ? "eyesball0" : "zui01";
  // An absent, empty or "0" skin is replaced by "k000" and saved, so the lookup below has a key to
  // work with.
  if (!role->curSkinId || role->curSkinId->empty() || *role->curSkinId == "0") {
    role->curSkinId = "k000";
    SaveCharactersData();
  }
  const LocDBSkin* skin = DBSkinOpt::instance().getLocDBSkinByKey(*role->curSkinId);
  const std::optional<std::string>& stored = eyes ? role->curEyeTexcutreId : role->curMouthTexcutreId;
  if (skin != nullptr && stored && !stored->empty() && *stored == (eyes ? skin->EyesTextrueID : skin->MouthTextrueID)) {
    return *stored;
  }
  // Reached when the stored texture is missing or belongs to another skin, for example after a
  // change of skin. The choice is stored, so with a known skin the next call returns early above.
  const std::string texture =
      skin != nullptr ? (eyes ? skin->EyesTextrueID : skin->MouthTextrueID) : (eyes ? "eyesball0" : "zui01");
  if (eyes) {
    SetDefaultCharacterIdRoleCurEyeTexcture(texture);
  } else {
    SetDefaultCharacterIdRoleCurMouthTexcture(texture);
  }
  return texture;
}

void ZorvRoleServiceImpl::SetDefaultCharacterIdRoleCurEyeTexcture(std::string_view TexctureID) {
  if (RoleDetailData* role = GetDefaultCharacter()) role->curEyeTexcutreId = std::string(TexctureID);
  SaveCharactersData();
}

std::string ZorvRoleServiceImpl::GetDefaultCharacterCurEyeTexcture() { return FaceTexture(true); }

void ZorvRoleServiceImpl::SetDefaultCharacterIdRoleCurMouthTexcture(std::string_view TexctureID) {
  if (RoleDetailData* role = GetDefaultCharacter()) role->curMouthTexcutreId = std::string(TexctureID);
  SaveCharactersData();
}

std::string ZorvRoleServiceImpl::GetDefaultCharacterCurMouthTexcture() { return FaceTexture(false); }

// Changes the record in memory only and does not save by itself. TakeItemBuff is the counterpart:
// it passes the same count negated and switches a flag off.
void ZorvRoleServiceImpl::OwnItemSetBuff(NewBuffType type, int AddCount) {
  if (RoleDetailData* role = GetDefaultCharacter()) AddBuff(*role, type, AddCount, true);
}

void ZorvRoleServiceImpl::TakeItemBuff(NewBuffType type, int AddCount) {
  if (RoleDetailData* role = GetDefaultCharacter()) AddBuff(*role, type, -AddCount, false);
}

bool ZorvRoleServiceImpl::IsNoADsFreeCoin() {
  RoleDetailData* role = GetDefaultCharacter();
  return role != nullptr && role->IsINTripleInFreecoin(OutfitServiceNeighbours::Shared().UnbiasedNowTicks());
}
