/*
 * Reads the weapon tables into Weapon objects, merges each with its state in PlayerPrefs, and
 * answers for and changes that state afterwards. InitData sets everything up: weapons first, then
 * weapon 0 and the sort, then the upgrade rows. Setters that go through Known refuse an id the
 * build lacks, then change the stored key and the Weapon field together, and some also report
 * progress or move the role's buff. Queries mostly walk m_listWeapons in memory. Its pointers,
 * like those of the id map and the daily-mission caches, belong to weapons_, so reading the
 * weapons again invalidates them all.
 */
#include "weapons/WeaponServiceImpl.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/AppConstant.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ProgressReports.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvDailyTaskService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/meta/UserIconTable.h"
#include "engine/log/Log.h"
#include "weapons/WeaponComparers.h"
#include "weapons/WeaponNeighbours.h"

using Quillon::PlayerPrefs;

namespace {

constexpr std::string_view kQualityOutOfRange = "===传入品质超出武器品质上限，未找到======";
// Indexed by quality, 0 to 4, as is kQualityFrames; the range checks in GetCurrectQualityName and
// GetWeaponQualitySpringName rely on there being exactly five entries.
constexpr std::string_view kQualityNames[] = {"WHITE", "GREEN", "BLUE", "PURPLE", "GOLD"};
constexpr std::string_view kQualityFrames[] = {"Player_wuqi_pinjie_Bai", "Player_wuqi_pinjie_Lv",
                                               "Player_wuqi_pinjie_Lan", "Player_wuqi_pinjie_Zi",
                                               "Player_wuqi_pinjie_Huang"};
constexpr std::string_view kTransformedFrame = "Player_wuqi_pinjie_Huanhua";
// The frame names as texts, made as the program starts: the weapon page's list asks on every refill
// of a cell, and the battle HUD first asks mid-run.
const std::string kTransformedFrameText(kTransformedFrame);
const std::string kQualityFrameTexts[] = {std::string(kQualityFrames[0]), std::string(kQualityFrames[1]),
                                          std::string(kQualityFrames[2]), std::string(kQualityFrames[3]),
                                          std::string(kQualityFrames[4])};

// WeaponServiceImplText: the pieces joined, appended in place (a chain of + on temporaries trips a false bounds
// warning of the compiler).
std::string WeaponServiceImplText(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

// The id follows the prefix directly: "KW_L_" and 16 give "KW_L_16".
std::string Key(std::string_view prefix, int weaponId) { return std::string(prefix) + std::to_string(weaponId); }

// WriteFlag: the own and trial flags are written true always, false only over a stored key.
void WriteFlag(std::string_view prefix, int weaponId, bool value, bool flush) {
  const std::string key = Key(prefix, weaponId);
  if (value || PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, value, flush);
}

// Reads ask without a default: a default would be stored, and an absent flag must stay absent.
bool ReadFlag(std::string_view prefix, int weaponId) { return PlayerPrefs::GetBool(Key(prefix, weaponId)); }

// The key is tested first so that an absent value is answered with `absent` without anything being
// stored.
int ReadInt(const std::string& key, int absent) { return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : absent; }

// WeaponServiceImplTrialName: the weapon's trial timer, its text id with every "w" turned into "W".
std::string WeaponServiceImplTrialName(std::string_view localID) {
  std::string name(localID);
  std::replace(name.begin(), name.end(), 'w', 'W');
  return name;
}

// One slot shared by every WeaponServiceImpl. It is built on first use, so it does not depend on
// the order in which globals are initialised.
std::unique_ptr<WeaponNeighbours>& CurrentNeighbours() {
  static std::unique_ptr<WeaponNeighbours> current = std::make_unique<WeaponNeighbours>();
  return current;
}

// Reads six columns in a row starting at `first`. The plain upgrade table has one key column
// before them (first = 1, 7 columns required), the quality table two (first = 2, 8 required).
WeaponUpgradeInfo UpgradeRow(const TableRow& row, std::size_t first) {
  WeaponUpgradeInfo info;
  info.enhanceCurrencyType = std::string(row.Text(first));
  info.enhanceCurrencyCost = row.Int(first + 1);
  info.boostUpCurrencyType = std::string(row.Text(first + 2));
  info.boostUpCurrencyCost = row.Int(first + 3);
  info.failUpgrageRetrun = row.Int(first + 4);
  info.scoreAddition = row.Float(first + 5);
  return info;
}

// A blank row in the middle does not end the table, so rows after it still load.
const TableRules kRowsToTheEnd{.header = true, .endsAtBlankRow = false};

}  // namespace

WeaponServiceImpl::WeaponServiceImpl() = default;
WeaponServiceImpl::~WeaponServiceImpl() = default;

std::unique_ptr<WeaponNeighbours> WeaponServiceImpl::SetNeighbours(std::unique_ptr<WeaponNeighbours> neighbours) {
  std::unique_ptr<WeaponNeighbours> before = std::move(CurrentNeighbours());
  // The move above leaves the slot empty, and nullptr puts a fresh base object in it, so
  // Neighbours() can dereference it without a check.
  CurrentNeighbours() = neighbours ? std::move(neighbours) : std::make_unique<WeaponNeighbours>();
  return before;
}

WeaponNeighbours& WeaponServiceImpl::Neighbours() { return *CurrentNeighbours(); }

// ---- tables ----

bool WeaponServiceImpl::PassesChannel(std::string_view marker, int channel) {
  constexpr int kHYKB = static_cast<int>(APPChannel::HYKB);
  constexpr int kSSJJ = static_cast<int>(APPChannel::SSJJ);
  if (marker == "F4399") return channel == kSSJJ;
  if (marker == "HYKB") return channel == kHYKB;
  if (marker == "other") return channel != kHYKB && channel != kSSJJ;
  return true;
}

void WeaponServiceImpl::ReadWeapons(std::string_view text) {
  // The weapons are destroyed here, so every container holding raw pointers to them is emptied
  // before a row is read. A Weapon* kept by a caller from before this call is no longer valid.
  weapons_.clear();
  m_dicWeapons.clear();
  m_listWeapons.clear();
  buffed_.clear();
  // Both caches point into the old weapons; they are rebuilt on the next ask. The get-ways hold no
  // such pointers and stay.
  DailyMissionWeapons.reset();
  _DailyMissionWeaponList.reset();
  const int channel = static_cast<int>(AppConstant::APPChannel);
  TableReader::Read(kWeaponTable, text, kRowsToTheEnd, [&](const TableRow& row) {
    row.Require(23);
    auto weapon = std::make_unique<Weapon>();
    Weapon& w = *weapon;
    w.localID = std::string(row.Text(0));
    w.locUniqueId = row.Int(1);
    w.weaponName = std::string(row.Text(2));
    w.startlevel = row.Int(3);
    w.topLevel = row.Int(4);
    w.scoreAdditionAtTopLevel = row.Float(5);
    w.scoreAdditionAtMaxLevel = row.Float(6);
    w.attackEffectType = std::string(row.Text(7));
    w.returnMoney = row.Int(8);
    w.quality = row.Int(9);
    w.sortIndex = row.Int(10);
    w.Daoguang = std::string(row.Text(11));
    w.huodongDaoGuang = std::string(row.Text(12));
    w.TuoWei = std::string(row.Text(13));
    w.Audio = std::string(row.Text(14));
    w.UIAudio = std::string(row.Text(15));
    w.UIAudioVolume = row.Float(16);
    w.WeaponBuffType = UserIconTable::GetRealBuffType(row.Text(17));
    w.BuffAddCount = row.Int(18);
    w.JiNengDes = std::string(row.Text(19));
    w.IntroDetail = std::string(row.Text(20));
    w.curentweaponChannelID = std::string(row.Text(21));
    w.returnGoldFish = row.Int(22);
    // The channel is tested before the duplicate check, so one id may appear in several rows as
    // long as only one of them belongs to this build.
    if (!PassesChannel(w.curentweaponChannelID, channel)) return;
    if (m_dicWeapons.count(w.locUniqueId) != 0) TableRow::Fail(1, "a weapon id given twice");
    // State is loaded only for a row that is kept, since LoadState writes keys and may give the
    // role a buff.
    LoadState(w);
    m_dicWeapons[w.locUniqueId] = weapon.get();
    m_listWeapons.push_back(weapon.get());
    // weapons_ owns the object through a unique_ptr, so the raw pointers stored above stay good
    // when the vector grows.
    weapons_.push_back(std::move(weapon));
  });
}

// Works out a weapon's state from its stored keys and writes the settled result back. A trial
// whose time has run out ends here: both flags were stored true, isTry and isOwned come out false,
// and the two keys are then written false. All keys must be read before the first write. The
// writes do not flush; InitData flushes once after all weapons are loaded.
void WeaponServiceImpl::LoadState(Weapon& w) {
  const int id = w.locUniqueId;
  const bool ended = Factory()->GetGameStatisticsService()->isEndTryClothTime(WeaponServiceImplTrialName(w.localID));
  const int stored = ReadInt(Key(GMKeys::KW_L_(), id), -1);
  const bool own = ReadFlag(GMKeys::KW_(), id);
  const bool trial = ReadFlag(GMKeys::KW_IST_, id);
  w.isTry = trial && !ended;
  // The own flag is also true during a trial, so it means real ownership only while the trial flag
  // is unset.
  w.isOwned = own && !trial;
  // Only an owned weapon keeps its stored level, and never one below its start: with startlevel 3,
  // a stored 7 gives 7, while a stored 2 or no key (-1) gives 3. A weapon on trial plays at its
  // start level.
  w.level = w.isOwned && stored > w.startlevel ? stored : w.startlevel;
  // A level above topLevel counts as transformed even when the flag was never stored.
  w.isHuanHua = ReadFlag(GMKeys::KW_IH_(), id) || w.level > w.topLevel;
  if (w.isOwned || w.isTry) ApplyBuff(w);
  // Written for unowned weapons too, so after loading GetWeaponLevel finds a key for every weapon
  // of the build.
  PlayerPrefs::SetInt(Key(GMKeys::KW_L_(), id), w.level, false);
  WriteFlag(GMKeys::KW_(), id, w.isOwned || w.isTry, false);
  WriteFlag(GMKeys::KW_IST_, id, w.isTry, false);
}

void WeaponServiceImpl::ReadUpgrades(std::string_view text) {
  weaponUpradeInfoDic.clear();
  TableReader::Read(kUpgradeTable, text, kRowsToTheEnd, [&](const TableRow& row) {
    row.Require(7);
    WeaponUpgradeInfo info = UpgradeRow(row, 1);
    info.targetLevel = row.Int(0);
    // emplace leaves the row already there untouched, so the first row for a target level stays.
    if (!weaponUpradeInfoDic.emplace(info.targetLevel, info).second) TableRow::Fail(0, "a target level given twice");
  });
  if (weaponUpradeInfoDic.empty()) {
    engine::Log::Error(WeaponServiceImplText({kUpgradeTable, ": no rows"}));
    return;
  }
  // Gaps are only reported, once per level, and loading goes on; a later GetUpgradeInfo for such a
  // level logs again and returns an empty row.
  for (int level = 1; level <= kMaxLevel; ++level) {
    if (weaponUpradeInfoDic.count(level) == 0) {
      engine::Log::Error(WeaponServiceImplText({kUpgradeTable, ": no row for target level ", std::to_string(level)}));
    }
  }
}

// A row's position is its band number: BoostUp indexes this list with the result of
// AttackForceToBreakType, so the order of the rows in the table matters.
void WeaponServiceImpl::ReadBreakThroughs(std::string_view text) {
  breakThroughs_.clear();
  TableReader::Read(kBreakThroughTable, text, kRowsToTheEnd, [&](const TableRow& row) {
    row.Require(10);
    breakThroughs_.push_back({row.Int(0), row.Int(1), row.Int(2), row.Float(3), row.Int(4), row.Float(5), row.Int(6),
                              row.Float(7), row.Int(8), row.Float(9)});
  });
}

void WeaponServiceImpl::ReadQualityUpgrades(std::string_view text) {
  weaponUpradeInfoWithQualityDic.clear();
  TableReader::Read(kQualityUpgradeTable, text, kRowsToTheEnd, [&](const TableRow& row) {
    row.Require(8);
    WeaponUpgradeInfo info = UpgradeRow(row, 2);
    info.nquality = row.Int(0);
    info.targetLevel = row.Int(1);
    // The outer key is the target level and the inner one the quality; operator[] makes the inner
    // map when a level is first seen.
    if (!weaponUpradeInfoWithQualityDic[info.targetLevel].emplace(info.nquality, info).second) {
      TableRow::Fail(0, "a (target level, quality) pair given twice");
    }
  });
}

std::map<std::string, WeaponGetWay, std::less<>> WeaponServiceImpl::ReadGetWays(std::string_view text) {
  std::map<std::string, WeaponGetWay, std::less<>> ways;
  TableReader::Read(kGetWayTable, text, {}, [&](const TableRow& row) {
    row.Require(5);
    WeaponGetWay way{std::string(row.Text(0)), std::string(row.Text(1)), std::string(row.Text(2)),
                     std::string(row.Text(3)), 0};
    const std::string_view price = row.Text(4);
    // A price that is not a number reads as 0; the row still counts.
    if (std::from_chars(price.data(), price.data() + price.size(), way.price).ec != std::errc()) way.price = 0;
    // A later row with the same type replaces the earlier one, unlike the upgrade tables, where a
    // repeat is a failure.
    ways.insert_or_assign(way.type, std::move(way));
  });
  return ways;
}

// The order matters: SetWeaponToOwn(0) needs the weapons in the map, and the sort comes after it
// because ownership is part of the order. The flush then saves the keys LoadState wrote without
// flushing. The upgrade rows can come last, as none of the earlier steps reads them.
void WeaponServiceImpl::InitData() {
  DownLoadServer* loader = DownLoadServer::GetInstance();
  ReadWeapons(loader->Load(kWeaponTable, true));
  SetWeaponToOwn(0);
  RefreshWeaponsList();
  (void)PlayerPrefs::Flush();
  ReadUpgrades(loader->Load(kUpgradeTable, true));
  ReadBreakThroughs(loader->Load(kBreakThroughTable, true));
  ReadQualityUpgrades(loader->Load(kQualityUpgradeTable, true));
}

// The setters do not call this, so a weapon gained during play keeps its place in the list until
// the next call.
void WeaponServiceImpl::RefreshWeaponsList() {
  std::stable_sort(m_listWeapons.begin(), m_listWeapons.end(), [](const Weapon* a, const Weapon* b) {
    return WeaponIndexComparerByQualityAndOwn::Compare(*a, *b) < 0;
  });
}

// ---- ownership, trial, equipped ----

Weapon* WeaponServiceImpl::GetWeapon(int weaponid) {
  auto found = m_dicWeapons.find(weaponid);
  return found != m_dicWeapons.end() ? found->second : nullptr;
}

Weapon* WeaponServiceImpl::GetWeaponByWeaponId(int weaponId) {
  if (Weapon* weapon = GetWeapon(weaponId)) return weapon;
  // Still nullptr when the build has no weapon 0, so a caller has to allow for that.
  return GetWeapon(0);
}

Weapon* WeaponServiceImpl::Known(int weaponId, std::string_view operation) {
  Weapon* weapon = GetWeapon(weaponId);
  if (!weapon) {
    engine::Log::Warning(WeaponServiceImplText({"WeaponService.", operation, ": no weapon ", std::to_string(weaponId), " in this build; nothing stored"}));
  }
  return weapon;
}

void WeaponServiceImpl::ApplyBuff(Weapon& weapon) {
  // insert reports true only when the id was not in the set yet, so the role gets the buff once
  // however often a weapon is loaded, lent or granted.
  if (buffed_.insert(weapon.locUniqueId).second) Factory()->GetZorvRoleService()->OwnItemSetBuff(weapon.WeaponBuffType, weapon.BuffAddCount);
}

void WeaponServiceImpl::TakeBuff(Weapon& weapon) {
  // erase returns 0 when the role does not carry this buff, so it is never taken back twice.
  if (buffed_.erase(weapon.locUniqueId) != 0) Factory()->GetZorvRoleService()->TakeItemBuff(weapon.WeaponBuffType, weapon.BuffAddCount);
}

// Brings every transformed weapon, owned or not, to `level`. Callers use it when a new best level
// is reached, so transformed weapons keep up with it. With a best of 12, setting another weapon to
// 14 moves them all to 14.
void WeaponServiceImpl::LiftTransformed(int level) {
  for (Weapon* weapon : m_listWeapons) {
    if (!weapon->isHuanHua) continue;
    PlayerPrefs::SetInt(Key(GMKeys::KW_L_(), weapon->locUniqueId), level, true);
    weapon->level = level;
  }
}

void WeaponServiceImpl::SetWeaponToOwn(int weaponId) {
  Weapon* w = Known(weaponId, "SetWeaponToOwn");
  if (!w) return;
  // Compared before isOwned is set below; afterwards the weapon itself would count towards the
  // best level and the test could not succeed for it.
  if (w->startlevel > getOwnWeaponmaxlevel()) LiftTransformed(w->startlevel);
  // The stored flag tells a first grant from a repeated one, so this has to run before WriteFlag
  // sets it. Weapon 0, granted at every start, is never reported.
  if (weaponId != 0 && !ReadFlag(GMKeys::KW_(), weaponId)) {
    ReportDailyTask(ZorvDailyTaskType::CollectWeapon, 1);
    if (w->quality == 0) ReportDailyTask(ZorvDailyTaskType::GetWhiteWeapon, 1);
    if (w->quality == 1) ReportDailyTask(ZorvDailyTaskType::GetGreenWeapon, 1);
  }
  WriteFlag(GMKeys::KW_(), weaponId, true, true);
  w->isOwned = true;
  ApplyBuff(*w);
  Factory()->GetDailyTaskService()->CheskIsUnlockDailyTaskWeapon();
}

void WeaponServiceImpl::SetWeaponNotToOwn(int weaponId) {
  Weapon* w = Known(weaponId, "SetWeaponNotToOwn");
  if (!w) return;
  WriteFlag(GMKeys::KW_(), weaponId, false, true);
  w->isOwned = false;
  // A weapon still on trial keeps its buff; the end of the trial takes it back.
  if (!w->isTry) TakeBuff(*w);
}

void WeaponServiceImpl::SetWeaponIsTryOrNot(int weaponId, bool _isTry) {
  Weapon* w = Known(weaponId, "SetWeaponIsTryOrNot");
  if (!w) return;
  if (w->isOwned) {
    // A weapon owned outright is never lent: a trial's end must not erase its ownership.
    if (_isTry) engine::Log::Warning(WeaponServiceImplText({"WeaponService.SetWeaponIsTryOrNot: weapon ", std::to_string(weaponId), " is owned; no trial starts"}));
    w->isTry = false;
    WriteFlag(GMKeys::KW_IST_, weaponId, false, true);
    return;
  }
  w->isTry = _isTry;
  // Both flags move together: LoadState recognises a running trial by the trial flag and an owned
  // weapon by the own flag without it. Ending a trial therefore clears both.
  WriteFlag(GMKeys::KW_(), weaponId, _isTry, true);
  WriteFlag(GMKeys::KW_IST_, weaponId, _isTry, true);
  if (_isTry) {
    ApplyBuff(*w);
  } else {
    TakeBuff(*w);
  }
}

int WeaponServiceImpl::GetDefaultWeaponId() {
  // Until guide 0 has occurred the stored choice is ignored, though SetDefaultWeapon can already
  // store one.
  if (!Factory()->GetNewbieGuideService()->IsGuideOccured(0)) return kWeaponBeforeGuide;
  return ReadInt(std::string(GMKeys::K_W_DEF_ID()), 0);
}

Weapon* WeaponServiceImpl::GetDefaultWeapon() { return GetWeaponByWeaponId(GetDefaultWeaponId()); }

// The id is stored without a check; GetDefaultWeapon falls back to weapon 0 when the build lacks
// it.
void WeaponServiceImpl::SetDefaultWeapon(int weaponId) { PlayerPrefs::SetInt(GMKeys::K_W_DEF_ID(), weaponId, true); }

void WeaponServiceImpl::SetDefaultWeaponAndIsNotNew(int weaponId) {
  SetDefaultWeapon(weaponId);
  SetWeaponIsNotNew(weaponId, false);
}

// Reads the stored key, not the Weapon, and gives -1 when there is none. getWeaponATK reads the
// level in memory and gives 0 for an unknown id.
int WeaponServiceImpl::GetWeaponLevel(int weaponId) { return ReadInt(Key(GMKeys::KW_L_(), weaponId), -1); }

int WeaponServiceImpl::getWeaponATK(int weaponId) {
  const Weapon* weapon = GetWeapon(weaponId);
  return weapon ? weapon->level : 0;
}

bool WeaponServiceImpl::GetWeaponIsNew(int weaponId) {
  const std::string key = Key(GMKeys::KW_IN_(), weaponId);
  // The first ask stores the answer: every weapon starts as new except weapon 0.
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, weaponId != 0, true);
  return PlayerPrefs::GetBool(key);
}

// `isNew` is stored as given, so marking a weapon as seen means passing false.
void WeaponServiceImpl::SetWeaponIsNotNew(int weaponId, bool isNew) {
  PlayerPrefs::SetBool(Key(GMKeys::KW_IN_(), weaponId), isNew, true);
}

// Weapons on trial do not count, and the result is 0 when nothing is owned.
int WeaponServiceImpl::getOwnWeaponmaxlevel() {
  int best = 0;
  for (const Weapon* weapon : m_listWeapons) {
    if (weapon->isOwned && !weapon->isTry && weapon->level > best) best = weapon->level;
  }
  return best;
}

Weapon* WeaponServiceImpl::GetOwnMaxLevelWeapon() {
  Weapon* bestWeapon = nullptr;
  int best = 0;
  for (Weapon* weapon : m_listWeapons) {
    // The strict comparison lets the first weapon in list order win a tie. With nothing owned
    // above level 0 the equipped weapon is returned, which may be one that is not owned.
    if (weapon->isOwned && !weapon->isTry && weapon->level > best) {
      best = weapon->level;
      bestWeapon = weapon;
    }
  }
  return bestWeapon ? bestWeapon : GetDefaultWeapon();
}

// ---- levels, boost-up, transformation, score ----

WeaponUpgradeInfo WeaponServiceImpl::GetUpgradeInfo(int level) {
  // The row describes the step to the next level: level 5 reads row 6. From level 20 on there is
  // no next level, and row 20 is read again.
  const int target = level >= kMaxLevel ? kMaxLevel : level + 1;
  auto found = weaponUpradeInfoDic.find(target);
  if (found != weaponUpradeInfoDic.end()) return found->second;
  engine::Log::Error(WeaponServiceImplText({kUpgradeTable, ": no row for target level ", std::to_string(target)}));
  return {};
}

WeaponUpgradeInfo WeaponServiceImpl::GetUpgradeInfo(int _level, int quality) {
  const int target = _level >= kMaxLevel ? kMaxLevel : _level + 1;
  auto level = weaponUpradeInfoWithQualityDic.find(target);
  if (level != weaponUpradeInfoWithQualityDic.end()) {
    auto row = level->second.find(quality);
    if (row != level->second.end()) return row->second;
  }
  engine::Log::Error(WeaponServiceImplText({kQualityUpgradeTable, ": no row for target level ", std::to_string(target), ", quality ",
                           std::to_string(quality)}));
  return {};
}

float WeaponServiceImpl::GetCurrenctscoreAdditionin(int level) {
  // Reads the row of the level itself, not of the next one, with levels above 20 capped to 20. A
  // missing row gives 0 without a log.
  auto found = weaponUpradeInfoDic.find(std::min(level, kMaxLevel));
  return found != weaponUpradeInfoDic.end() ? found->second.scoreAddition : 0.0f;
}

void WeaponServiceImpl::SetWeaponLevel(int weaponId, int level) {
  Weapon* w = Known(weaponId, "SetWeaponLevel");
  if (!w) return;
  // The best level is taken before this weapon changes, so the event below fires only on the call
  // that carries it from under the dark-mode level to that level or above.
  const int best = getOwnWeaponmaxlevel();
  if (level > best) {
    if (level >= WeaponNeighbours::kUnlockDarkModeATK && best < WeaponNeighbours::kUnlockDarkModeATK) {
      Neighbours().LogAttributionEvent(kDarkModeAttackToken);
    }
    // Only a new best lifts the transformed weapons; a level at or below the current best changes
    // this weapon alone.
    LiftTransformed(level);
  }
  PlayerPrefs::SetInt(Key(GMKeys::KW_L_(), weaponId), level, true);
  w->level = level;
  ReportTaskTree(TaskSpecialRuleType::None, "-1", MissionType::WeaponAtk, 1);
  Factory()->GetDailyTaskService()->CheskIsUnlockDailyTaskWeapon();
}

// Goes back to the start level directly, without the progress reports or the lifting that
// SetWeaponLevel does.
void WeaponServiceImpl::RestWeaponLevel(int weaponId) {
  Weapon* w = Known(weaponId, "RestWeaponLevel");
  if (!w) return;
  w->level = w->startlevel;
  PlayerPrefs::SetInt(Key(GMKeys::KW_L_(), weaponId), w->level, true);
}

// Levels 1-10, 11-17, 18 and 19 are bands 0 to 3. Everything else, level 20 included, gives -1,
// which BoostUp takes as nothing to draw.
int WeaponServiceImpl::AttackForceToBreakType(int attackForce) {
  if (attackForce >= 1 && attackForce <= 10) return 0;
  if (attackForce >= 11 && attackForce <= 17) return 1;
  if (attackForce == 18) return 2;
  if (attackForce == 19) return 3;
  return -1;
}

int WeaponServiceImpl::SelectBreakThroughProbability(const WeaponBreakThroughInfo& band, int r) {
  // Each threshold is held in single precision before it is truncated: 0.7 gives 700, not 699.
  const float p0 = band.levelUp0Prob * 1000.0f;
  const float sum1 = band.levelUp0Prob + band.levelUp1Prob;
  const float p1 = sum1 * 1000.0f;
  const float sum2 = sum1 + band.levelUp2Prob;
  const float p2 = sum2 * 1000.0f;
  // The thresholds are cumulative and inclusive. With probabilities 0.5, 0.25 and 0.125 they are
  // 500, 750 and 875: a draw of 500 gives levelUp0, 501 gives levelUp1, 875 gives levelUp2, and
  // 876 to 1000 give levelUp3, whatever is left over.
  if (r <= static_cast<int>(p0)) return band.levelUp0;
  if (r <= static_cast<int>(p1)) return band.levelUp1;
  if (r <= static_cast<int>(p2)) return band.levelUp2;
  return band.levelUp3;
}

int WeaponServiceImpl::BoostUp(const Weapon& weapn) {
  const int band = AttackForceToBreakType(weapn.level);
  // The second test covers a band table with too few rows, and the third a Weapon that is not from
  // this build.
  if (band < 0 || band >= static_cast<int>(breakThroughs_.size()) || !GetWeapon(weapn.locUniqueId)) {
    engine::Log::Warning(WeaponServiceImplText({"WeaponService.BoostUp: weapon ", std::to_string(weapn.locUniqueId), " at level ",
                               std::to_string(weapn.level), " has no boost-up band; nothing drawn"}));
    return 0;
  }
  const int gain = SelectBreakThroughProbability(breakThroughs_[static_cast<std::size_t>(band)],
                                                 engine::Random::Range(RandomStreams::kWeapons, 1, 1001));
  // The level is capped but the drawn gain is returned as it is: level 19 with a gain of 3 ends at
  // 20, and the caller gets 3. A draw of 0 stores and reports nothing.
  if (gain != 0) SetWeaponLevel(weapn.locUniqueId, std::min(weapn.level + gain, kMaxLevel));
  return gain;
}

float WeaponServiceImpl::GetAllWeaponAddition() {
  // The rows by level in a flat array, so the sum walks no map.
  float byLevel[kMaxLevel + 1] = {};
  for (const auto& [level, row] : weaponUpradeInfoDic) {
    // Rows outside 0 to 20 are left out, as they have no slot in the array; levels without a row
    // add 0.
    if (level >= 0 && level <= kMaxLevel) byLevel[level] = row.scoreAddition;
  }
  float sum = 0.0f;
  for (const Weapon* weapon : m_listWeapons) {
    if (!weapon->isOwned || weapon->isTry) continue;
    if (weapon->isHuanHua) {
      // A transformed weapon adds a fixed amount whatever its level.
      sum += weapon->scoreAdditionAtTopLevel + HuanHuaUpMultipler;
      continue;
    }
    // Sums every level from the start to the current one, both included: start 3 and level 5 add
    // rows 3, 4 and 5. The start is raised to 0 and the index capped at 20 to stay inside the
    // array, so each level above 20 adds row 20 again.
    for (int b = std::max(weapon->startlevel, 0); b <= weapon->level; ++b) sum += byLevel[std::min(b, kMaxLevel)];
  }
  return sum;
}

int WeaponServiceImpl::GetCanBuyWeaponMaxLevel() {
  // Lets the question be answered even when the upgrade rows have not been loaded yet.
  if (weaponUpradeInfoDic.empty()) ReadUpgrades(DownLoadServer::GetInstance()->Load(kUpgradeTable, true));
  const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();
  int best = 0;
  for (const auto& [level, row] : weaponUpradeInfoDic) {
    // Each row's cost is compared with the coins on its own, not added to those of the levels
    // below. With 500 coins and costs of 100, 400 and 600 for levels 1 to 3, the answer is 2. It
    // is 0 when no row is affordable.
    if (level >= 1 && level <= 19 && row.enhanceCurrencyCost >= 0 && row.enhanceCurrencyCost <= coins) {
      best = std::max(best, level);
    }
  }
  return best;
}

bool WeaponServiceImpl::isUnlockHuanHua() {
  const Weapon* best = GetOwnMaxLevelWeapon();
  // The weapon may be the equipped one from the fallback in GetOwnMaxLevelWeapon; it has to be at
  // level 7 or more.
  return best && best->level > 6;
}

void WeaponServiceImpl::SetWeaponToHuanHua(int weaponId) {
  Weapon* w = Known(weaponId, "SetWeaponToHuanHua");
  if (!w) return;
  PlayerPrefs::SetBool(Key(GMKeys::KW_IH_(), weaponId), true, true);
  w->isHuanHua = true;
  ReportTaskTree(TaskSpecialRuleType::None, "-1", MissionType::WeaponBorken, 1);
}

void WeaponServiceImpl::SetWeaponNotToHuanHua(int weaponId) {
  Weapon* w = Known(weaponId, "SetWeaponNotToHuanHua");
  if (!w) return;
  PlayerPrefs::SetBool(Key(GMKeys::KW_IH_(), weaponId), false, true);
  w->isHuanHua = false;
}

// ---- queries ----

void WeaponServiceImpl::getWeaponCount(int& nowned, int& totallcount) {
  totallcount = static_cast<int>(m_listWeapons.size());
  nowned = getWeaponCount();
}

int WeaponServiceImpl::getWeaponCount() {
  // Weapons on trial are left out, as isOwned is false for them after loading.
  return static_cast<int>(std::count_if(m_listWeapons.begin(), m_listWeapons.end(), [](const Weapon* w) { return w->isOwned; }));
}

void WeaponServiceImpl::getdiffqualityWeaponCount(int& nownedwhite, int& nownedgreen, int& nownedblue,
                                                  int& nownedpurple, int& nownedglod) {
  nownedwhite = GetSpecQualityOwnWeaponCount(0);
  nownedgreen = GetSpecQualityOwnWeaponCount(1);
  nownedblue = GetSpecQualityOwnWeaponCount(2);
  nownedpurple = GetSpecQualityOwnWeaponCount(3);
  nownedglod = GetSpecQualityOwnWeaponCount(4);
}

int WeaponServiceImpl::GetSpecQualityOwnWeaponCount(int WeaponQuality) {
  return static_cast<int>(std::count_if(m_listWeapons.begin(), m_listWeapons.end(), [&](const Weapon* w) {
    return w->isOwned && w->quality == WeaponQuality;
  }));
}

int WeaponServiceImpl::GetHuanHuaWeaponCount() {
  return static_cast<int>(std::count_if(m_listWeapons.begin(), m_listWeapons.end(), [](const Weapon* w) { return w->isHuanHua; }));
}

int WeaponServiceImpl::GetTopLevelWeaponCout() {
  return static_cast<int>(std::count_if(m_listWeapons.begin(), m_listWeapons.end(),
                                        [this](const Weapon* w) { return WeaponIsTopLevel(*w); }));
}

int WeaponServiceImpl::GetWeaponQualityCount() {
  int highest = -1;
  for (const Weapon* weapon : m_listWeapons) highest = std::max(highest, weapon->quality);
  // This is the highest quality plus one, not the number of different ones: qualities 0, 1 and 3
  // give 4, and an empty list gives 0.
  return highest + 1;
}

int WeaponServiceImpl::GetCurrectQualityWeapStartATK(int Quality) {
  // Starts at -1 so that a start level of 0 still counts as found.
  int best = -1;
  for (const Weapon* weapon : m_listWeapons) {
    if (weapon->quality == Quality) best = std::max(best, weapon->startlevel);
  }
  if (best < 0) engine::Log::Info(kQualityOutOfRange);
  return best;
}

std::vector<int> WeaponServiceImpl::GetAllQualityWeaponStartLevel() {
  std::vector<int> levels;
  const int count = GetWeaponQualityCount();
  // The index in the result is the quality, so a quality without weapons keeps its place with -1.
  for (int quality = 0; quality < count; ++quality) levels.push_back(GetCurrectQualityWeapStartATK(quality));
  return levels;
}

std::string WeaponServiceImpl::GetCurrectQualityName(int Quality) {
  if (Quality >= 0 && Quality <= 4) return std::string(kQualityNames[Quality]);
  engine::Log::Info(kQualityOutOfRange);
  return {};
}

const std::string& WeaponServiceImpl::GetWeaponQualitySpringName(const Weapon& weapon) {
  // Tested before the quality, so a transformed weapon shows the transformed frame whatever its
  // quality. The references returned here point to texts that live as long as the program.
  if (weapon.isHuanHua) return kTransformedFrameText;
  if (weapon.quality >= 0 && weapon.quality <= 4) return kQualityFrameTexts[weapon.quality];
  engine::Log::Error(" here comes panic!!!");
  return kQualityFrameTexts[0];
}

int WeaponServiceImpl::GetCurrectMaxQualityWeapMaxATK() {
  const int q = GetWeaponQualityCount() - 1;
  // At least two qualities are needed: an empty list or one with only quality 0 gives -1.
  if (q < 1) {
    engine::Log::Error("====配置错误====");
    return -1;
  }
  int top = -1;
  for (const Weapon* weapon : m_listWeapons) {
    // When several weapons share the highest quality, the last one in list order decides.
    if (weapon->quality == q) top = weapon->topLevel;
  }
  return top;
}

int WeaponServiceImpl::GetNextNeedUpWeapATK() {
  const int best = getOwnWeaponmaxlevel();
  // With a best of 12 and a top of 15 the next level is 13; at 15 or above, or when the top is -1,
  // the answer is -1.
  return best < GetCurrectMaxQualityWeapMaxATK() ? best + 1 : -1;
}

const std::map<std::string, WeaponGetWay, std::less<>>& WeaponServiceImpl::getWeaponWay() {
  // Loaded on the first ask and kept from then on, so the returned reference stays valid for the
  // life of the service.
  if (!WeaponWaydic) WeaponWaydic = ReadGetWays(DownLoadServer::GetInstance()->Load(kGetWayTable, true));
  return *WeaponWaydic;
}

const std::map<int, Weapon*>& WeaponServiceImpl::GetDailyMissionWeapons() {
  if (!DailyMissionWeapons) {
    DailyMissionWeapons.emplace();
    for (Weapon* weapon : GetDailyMissionWeaponList()) DailyMissionWeapons->emplace(weapon->locUniqueId, weapon);
  }
  return *DailyMissionWeapons;
}

// Built once from the get-ways, in the list order of that moment. The entries are pointers to the
// live weapons, so later changes of ownership show through without a rebuild; only ReadWeapons
// drops the list.
const std::vector<Weapon*>& WeaponServiceImpl::GetDailyMissionWeaponList() {
  if (!_DailyMissionWeaponList) {
    _DailyMissionWeaponList.emplace();
    const auto& ways = getWeaponWay();
    for (Weapon* weapon : m_listWeapons) {
      auto way = ways.find(weapon->localID);
      if (way == ways.end()) {
        // A weapon without a get-way row is left out, and the warning appears once per build of
        // the list.
        engine::Log::Warning(WeaponServiceImplText({kGetWayTable, ": no get-way row for ", weapon->localID}));
      } else if (way->second.IsDailyMission()) {
        _DailyMissionWeaponList->push_back(weapon);
      }
    }
  }
  return *_DailyMissionWeaponList;
}

bool WeaponServiceImpl::IsGotAllDailyMissionWeapons() {
  const auto& weapons = GetDailyMissionWeapons();
  // True as well when there are no daily-mission weapons, since all_of over an empty range is
  // true.
  return std::all_of(weapons.begin(), weapons.end(), [](const auto& entry) { return entry.second->isOwned; });
}
