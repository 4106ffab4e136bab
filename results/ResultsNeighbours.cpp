/*
 * Answers the end pages' questions by forwarding them to the game's services and turning the
 * replies into plain records, ids and numbers. Callers reach it through Current, which yields the
 * object put in by Use or else a shared base one. Many role calls tolerate an absent role service:
 * reads fall back to defaults and writes are dropped. RoleInMemory replaces the role part with a
 * record of its own but still reads the level table, so its experience and level rules depend on
 * that table being available.
 */
#include "results/ResultsNeighbours.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/HairService.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "core/services/RevealPage.h"
#include "ui/popups/PageIds.h"
#include "run/TemporarySavePointDataManager.h"
#include "core/services/ZorvEventService.h"

namespace {
// Built on the first call, so it is ready however early it is asked for. Null means that nothing
// is put in and the base object answers.
std::unique_ptr<ResultsNeighbours>& Installed() {
  static std::unique_ptr<ResultsNeighbours> installed;
  return installed;
}

const ZorvLevelUpConfiguredData* LevelRow(int level) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetCharacterLevelUpData(level);
}
}  // namespace

// The reference stays good only while the same object is installed. After a Use whose returned
// pointer is dropped, a reference kept from before dangles, so ask again instead of storing it.
ResultsNeighbours& ResultsNeighbours::Current() {
  static ResultsNeighbours base;
  return Installed() ? *Installed() : base;
}

// Ownership goes both ways: the new object is kept here and the former one goes to the caller, who
// restores it with a second Use or destroys it by dropping the result. Null brings the base object
// back.
std::unique_ptr<ResultsNeighbours> ResultsNeighbours::Use(std::unique_ptr<ResultsNeighbours> neighbours) {
  std::unique_ptr<ResultsNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

// Sends exactly one report. The flags are tested in a fixed order, so a run with both dark and
// event set is reported as dark, with the dark level index.
void ResultsNeighbours::ReportByMode(const ModeReports& names, RunMode mode) {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  if (mode.dark) {
    Analytics::LogDetail(names.dark, std::to_string(modes.GetDarkModeIndex()));
  } else if (mode.goldCity) {
    Analytics::LogDetail(names.goldCity, std::to_string(modes.GetGoldCityModeIndex()));
  } else if (mode.event) {
    Analytics::LogDetail(names.event, std::to_string(Factory()->GetZorvEventService()->GetNewStartEventId()));
  } else {
    Analytics::LogDetail(names.normal, "1");
  }
}

// Touches the chosen mode's flag and index only; the other mode's flag stays as it was.
void ResultsNeighbours::SetModeLevel(bool dark, int index) {
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  if (dark) {
    modes.SetisDarkMode(true);
    modes.SetDarkModeIndex(index);
  } else {
    modes.SetisGoldCityMode(true);
    modes.SetGoldCityModeIndex(index);
  }
}

// The mode flag goes off and the matching "from result" flag goes on as a pair. The level index is
// not changed.
void ResultsNeighbours::LeaveModeForResult(bool dark) {
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  if (dark) {
    modes.SetisDarkMode(false);
    modes.SetisFromDarkModeResult(true);
  } else {
    modes.SetisGoldCityMode(false);
    modes.SetisFromGoldCityModeResult(true);
  }
}

RunMode ResultsNeighbours::CurrentMode() {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  return {modes.GetisDarkMode(), modes.GetisGoldCityMode(), Factory()->GetZorvEventService()->GetEventModeStatus()};
}

void ResultsNeighbours::OnKPIChanged(std::string_view measure, int count) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, count);
}

std::vector<DiamondPack> ResultsNeighbours::MarketSaleDiamonds() {
  std::vector<DiamondPack> packs;
  for (const ZorvMarketCoinData& row : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarkeSaletDiamondData()) {
    packs.push_back({row.count, row.price, row.realmoneytype});
  }
  return packs;
}

namespace {
RoleService* Roles() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService(); }
std::int64_t NowTicks() { return ZorvServerTimeService::LocalNow().ticks(); }
}  // namespace

// With no role service or no default role, the record's own defaults are returned: level 1, no
// experience and no advert privileges. The name and icon start as the role's id and are replaced
// only when a character row is found; without one topLevel also stays 0, which sends TopLevel to
// the level table.
RoleRecord ResultsNeighbours::DefaultRole() {
  RoleRecord record;
  const RoleDetailData* role = Roles() != nullptr ? Roles()->GetDefaultCharacter() : nullptr;
  if (role == nullptr) return record;
  // Read once, so that both time-dependent privileges are judged at the same moment.
  const std::int64_t now = NowTicks();
  record.id = role->characterId;
  record.level = role->level;
  record.exp = role->exp;
  record.IsINNoADsRebirth = role->IsINNoADsRebirth(now);
  record.IsSubscription_Type0 = role->IsSubscription_Type0(now);
  record.IsGameOver3timeRewardNoAD = role->IsGameOver3timeRewardNoAD;
  record.name = record.icon = role->characterId;
  if (ZorvCharacterService* characters = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvCharacterData()) {
    if (const ZorvCharacterData* row = characters->GetCharacterData(role->characterId)) {
      record.name = row->characterName;
      record.icon = row->characterIconName;
      record.topLevel = row->topLevel;
    }
  }
  return record;
}

int ResultsNeighbours::LevelTableTop() {
  // The table caps a level above its highest to the highest: the first level whose row is a
  // lower level's is one past the end.
  int level = 1;
  // With a highest level of 60, asking for 61 gives the row of level 60, which is not above 60, so
  // the loop ends with level at 60. The bound of 10000 ends the search even if the rows keep
  // rising.
  for (; level < 10000; ++level) {
    const ZorvLevelUpConfiguredData* row = LevelRow(level + 1);
    if (row == nullptr || row->level <= level) break;
  }
  return level;
}

int ResultsNeighbours::MaxLevel() { return Roles() != nullptr ? Roles()->GetMaxLevel() : LevelTableTop(); }

// Goes through the virtual DefaultRole, so a replacement that supplies its own role also supplies
// its own cap.
int ResultsNeighbours::TopLevel() {
  const RoleRecord role = DefaultRole();
  return role.topLevel > 0 ? role.topLevel : LevelTableTop();
}

// Without a role service the answer is -1, which callers read as "no level gained".
int ResultsNeighbours::SetCharacterExp(int gain) {
  RoleService* roles = Roles();
  return roles != nullptr ? roles->SetCharacterExp(DefaultRole().id, gain, true) : -1;
}

void ResultsNeighbours::CharacterUpGrade() {
  if (RoleService* roles = Roles()) roles->CharacterUpGrade(DefaultRole().id);
}

void ResultsNeighbours::AddNeedOpenChest(std::string_view chestId) {
  if (RoleService* roles = Roles()) roles->AddNeedOpenChest(chestId);
}

void ResultsNeighbours::ClearNeedOpenChest() {
  if (RoleService* roles = Roles()) roles->ClearNeedOpenChest();
}

// Suppose the next level requires 100 and the role has 80. A gain of 20 makes 100, which is stored
// and answers -1; a gain of 50 makes 130, which empties exp and answers 30. The level itself is
// not raised here but in CharacterUpGrade, and the remainder is not stored, so the caller has to
// carry it on.
int RoleInMemory::SetCharacterExp(int gain) {
  const ZorvLevelUpConfiguredData* next = LevelRow(role.level + 1);
  // Past its end the table answers with a lower level's row, so the row's own level is compared. A
  // role already at the end gets 0 and keeps its experience.
  if (next == nullptr || next->level != role.level + 1) return 0;
  // Sums in 64 bits: a huge gain must not wrap into a "no level-up" answer.
  const long long sum = static_cast<long long>(role.exp) + gain;
  if (sum <= next->upGradeExp) {
    role.exp = static_cast<int>(sum);
    return -1;
  }
  role.exp = 0;
  // When the next level is the cap, the surplus is dropped: at level 9 with a cap of 10, any sum
  // over the requirement answers 0.
  if (role.level + 1 >= TopLevel()) return 0;
  return static_cast<int>(std::min<long long>(sum - next->upGradeExp, 0x7fffffff));
}

void RoleInMemory::CharacterUpGrade() {
  // Stops at the cap, so repeated calls cannot push the level beyond it.
  if (role.level < TopLevel()) ++role.level;
}

void ResultsNeighbours::SetNeedAddExp(int exp) {
  if (RoleService* roles = Roles()) roles->SetNeedAddExp(exp);
}

void ResultsNeighbours::ReduceNeedAddExp(int exp) {
  if (RoleService* roles = Roles()) roles->ReduceNeedAddExp(exp);
}

void ResultsNeighbours::SaveUserData() { Factory()->GetAccountClient()->SaveUserData(false); }

void ResultsNeighbours::SaveInGameData(TemporarySavePointDataManager& tallies) { tallies.SaveInGameData(); }

void ResultsNeighbours::RefreshHistoryMaxScore(int score) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshHistoryMaxScore(score);
}

void ResultsNeighbours::RefreshTotalScore(int score) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshTotalScore(score);
}

int ResultsNeighbours::LastModeLevel(bool dark) {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  const std::vector<int> levels = dark ? data->CurLevelList() : data->CurGoldCityLevelList();
  // Takes the largest number instead of the last one, so the order of the list does not matter. An
  // empty list gives 0.
  return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

namespace {
// OutfitWay: the outfit service's unlock kind of the result page's.
::GetAway OutfitWay(ResultsNeighbours::GetAway way) {
  // The two enums share their names but are separate types, so they are matched by name and not by
  // cast. UNKNOW is left for a value outside the six.
  switch (way) {
    case ResultsNeighbours::GetAway::SCORE:
      return ::GetAway::SCORE;
    case ResultsNeighbours::GetAway::PERFECT:
      return ::GetAway::PERFECT;
    case ResultsNeighbours::GetAway::COMBO:
      return ::GetAway::COMBO;
    case ResultsNeighbours::GetAway::TRAVELED:
      return ::GetAway::TRAVELED;
    case ResultsNeighbours::GetAway::LEVEL:
      return ::GetAway::LEVEL;
    case ResultsNeighbours::GetAway::MULTIPLE:
      return ::GetAway::MULTIPLE;
  }
  return ::GetAway::UNKNOW;
}
}  // namespace

std::vector<std::string> ResultsNeighbours::PartsUnlockedBy(GetAway way, int value) {
  std::vector<std::string> ids;
  EquipmentService* outfits = ZorvServiceFactory::SharedZorvServiceFactory()->GetEquipmentService();
  if (outfits == nullptr) return ids;
  for (const EquipmentPart* part : UnlockedPartsCheapestFirst(*outfits, OutfitWay(way), value))
    ids.push_back(part->equipmentPartId);
  return ids;
}

std::vector<std::string> ResultsNeighbours::HairsUnlockedBetween(int before, int now) {
  std::vector<std::string> ids;
  HairService* hairs = ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService();
  if (hairs == nullptr) return ids;
  for (const Hair* hair : hairs->GetAllHair()) {
    // The lower bound is excluded and the upper included: from 4 to 6, hairs of levels 5 and 6
    // count and one of level 4 does not. Consecutive ranges therefore never give a hair twice, and
    // equal bounds give none.
    if (hair != nullptr && before < hair->unlockLevel && hair->unlockLevel <= now) ids.push_back(hair->hairId);
  }
  return ids;
}

void ResultsNeighbours::ShowUnlockPage(const std::vector<ZorvReward>& rewards, std::function<void()> closed) {
  pages::OpenChestOpening(pages::ChestOpening::Unlocks(rewards, std::move(closed)));
}

bool ResultsNeighbours::ChestPageTakesOver() {
  RevealPage* reveal = Factory()->GetRevealPage();
  // The page is made ready before the answer is given, so a caller told true can hand over at
  // once.
  if (reveal != nullptr) reveal->MakeReady();
  return reveal != nullptr;
}


bool ResultsNeighbours::RankingViewInScene() {
  return engine::Object::FindObjectOfType<ZorVHomePageRankUIManager>(false) != nullptr;
}
