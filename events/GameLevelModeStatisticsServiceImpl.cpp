/*
 * Works out which levels of the two challenge ladders are locked, open, completed or claimed. The
 * answers combine the level lists and reward rows of the game data, the player's highest travel,
 * and flags and counts in PlayerPrefs. The ladder functions take the Ladder to work on, so the
 * same rules serve both. Completing a level first tries to raise the unlock index, then stores the
 * flag; State reads completion, claim and index together.
 */
#include "events/GameLevelModeStatisticsServiceImpl.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

int MaxTravel() { return Factory()->GetGameStatisticsService()->GetMaxTravel(); }

std::string LevelKey(std::string_view key, int level) { return std::string(key) + std::to_string(level); }

}  // namespace

// The values follow the order of Ladder's fields. Five are key strings of one type, so two swapped
// by mistake would still compile and mix up saved data; max is left out and keeps its -1.
GameLevelModeStatisticsServiceImpl::GameLevelModeStatisticsServiceImpl()
    : dark_{false, GMKeys::K_LM_GR, GMKeys::K_LM_HT, GMKeys::K_LM_UL, GMKeys::K_LM_IC, GMKeys::K_LM_ST,
            DarkModeCanSkipStartTimes},
      gold_{true, GMKeys::K_GC_GR_, GMKeys::K_GC_HT, GMKeys::K_GC_UL, GMKeys::K_GC_IC_, GMKeys::K_GC_ST_,
            GoldCityModeCanSkipStartTimes} {}

GameLevelModeStatisticsServiceImpl* GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService() {
  static engine::Ref<GameLevelModeStatisticsServiceImpl> _sharedInstance;
  return SharedObject(_sharedInstance, kObjectName);
}

int GameLevelModeStatisticsService::UnlockGoldCityLessTravl() {
  return Factory()->isTestFirstGoldCity() ? 0 : kUnlockGoldCityLessTravl;
}

bool GameLevelModeStatisticsServiceImpl::isUnlockDarkMode() const {
  return Factory()->GetWeaponService()->getOwnWeaponmaxlevel() >= UnlockDarkModeATK;
}

bool GameLevelModeStatisticsServiceImpl::isUnlockGoldCityMode() const { return MaxTravel() >= UnlockGoldCityLessTravl(); }

// ---- the ladder's rows --------------------------------------------------------------------

std::vector<int> GameLevelModeStatisticsServiceImpl::Levels(const Ladder& ladder) const {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  return ladder.gold ? data->CurGoldCityLevelList() : data->CurLevelList();
}

const ZorvLevelModeRewardData* GameLevelModeStatisticsServiceImpl::RewardRow(const Ladder& ladder, int level) const {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const ZorvLevelModeRewardData* row =
      ladder.gold ? data->GetZorvGoldCityCurLevelRewardData(level) : data->GetZorvCurLevelRewardData(level);
  if (row == nullptr) {
    // Lives as long as the process and is keyed by ladder and level: a level missing from both
    // ladders is warned about once for each, and a service made anew does not warn again.
    static std::set<std::pair<bool, int>> logged;
    if (logged.emplace(ladder.gold, level).second) {
      std::string line(ladder.gold ? "gold city" : "dark mode");
      line += ": level ";
      line += std::to_string(level);
      line += " has no reward row; it stays locked";
      engine::Log::Warning(line);
    }
  }
  return row;
}

int GameLevelModeStatisticsServiceImpl::UnlockTravel(const Ladder& ladder, int level) const {
  const ZorvLevelModeRewardData* row = RewardRow(ladder, level);
  // A missing row also gives 0, the same as a level open from the start; TravelReached tells the
  // two apart.
  return row != nullptr ? row->UnlockTravel : 0;
}

bool GameLevelModeStatisticsServiceImpl::TravelReached(const Ladder& ladder, int level) const {
  // A level without a reward row is never reached by travel, so it never opens by itself.
  const ZorvLevelModeRewardData* row = RewardRow(ladder, level);
  return row != nullptr && MaxTravel() >= row->UnlockTravel;
}

int GameLevelModeStatisticsServiceImpl::MaxLevel(const Ladder& ladder) const {
  if (ladder.max != -1) return ladder.max;
  int max = -1;
  for (int level : Levels(ladder)) max = std::max(max, level);
  ladder.max = max;
  return max;
}

int GameLevelModeStatisticsServiceImpl::CurrentLevel(const Ladder& ladder) const {
  const std::vector<int> levels = Levels(ladder);
  // Goes by list order and completion alone: with 1 to 3 done it answers 4, even while level 4
  // still waits for its travel.
  for (int level : levels) {
    if (!Completed(ladder, level)) return level;
  }
  return levels.empty() ? 0 : levels.back();
}

// ---- stored flags and counts --------------------------------------------------------------

bool GameLevelModeStatisticsServiceImpl::Completed(const Ladder& ladder, int level) const {
  return PlayerPrefs::GetBool(LevelKey(ladder.completeKey, level), false);
}

void GameLevelModeStatisticsServiceImpl::Complete(Ladder& ladder, int level) {
  // The index goes first because UnlockIndex may have to seed its key from the completion flags.
  // With 1 and 2 done, no key yet and travel 0, completing 3 seeds 3 and refuses 4; with the flag
  // stored first, the seed would be 4, past the travel check.
  SetUnlockIndex(ladder, level + 1);
  PlayerPrefs::SetBool(LevelKey(ladder.completeKey, level), true, true);
}

bool GameLevelModeStatisticsServiceImpl::Claimed(const Ladder& ladder, int level) const {
  return PlayerPrefs::GetBool(LevelKey(ladder.rewardKey, level), false);
}

// Completion is not checked here; a claim changes what State answers only once the level is
// completed.
void GameLevelModeStatisticsServiceImpl::Claim(Ladder& ladder, int level) {
  PlayerPrefs::SetBool(LevelKey(ladder.rewardKey, level), true, true);
}

int GameLevelModeStatisticsServiceImpl::StartTimes(const Ladder& ladder, int level) const {
  return PlayerPrefs::GetInt(LevelKey(ladder.startTimesKey, level), 0);
}

void GameLevelModeStatisticsServiceImpl::CountStart(Ladder& ladder, int level) {
  const int times = StartTimes(ladder, level);
  // Stops at the limit, so later starts write nothing: with a limit of 2, three starts leave 2.
  if (times < ladder.canSkipStartTimes) PlayerPrefs::SetInt(LevelKey(ladder.startTimesKey, level), times + 1, true);
}

void GameLevelModeStatisticsServiceImpl::SetHomeTips(Ladder& ladder, int index) {
  PlayerPrefs::SetInt(ladder.homeTipsKey, index, true);
}

int GameLevelModeStatisticsServiceImpl::HomeTips(const Ladder& ladder) const {
  if (!PlayerPrefs::HasKey(ladder.homeTipsKey)) PlayerPrefs::SetInt(ladder.homeTipsKey, 0, true);
  return PlayerPrefs::GetInt(ladder.homeTipsKey, 0);
}

// ---- the unlock index ---------------------------------------------------------------------

int GameLevelModeStatisticsServiceImpl::UnlockIndex(const Ladder& ladder) const {
  // CurrentLevel reads the completion flags, not the index, so seeding from it cannot loop back
  // here.
  if (!PlayerPrefs::HasKey(ladder.unlockKey)) PlayerPrefs::SetInt(ladder.unlockKey, CurrentLevel(ladder), true);
  return PlayerPrefs::GetInt(ladder.unlockKey, 0);
}

void GameLevelModeStatisticsServiceImpl::SetUnlockIndex(Ladder& ladder, int index) {
  if (index < UnlockIndex(ladder)) return;
  // Checked before the travel: completing the last level, say 39, asks for 40 and ends here,
  // without the warning a missing reward row would log.
  if (index > MaxLevel(ladder)) return;
  if (!TravelReached(ladder, index)) return;
  PlayerPrefs::SetInt(ladder.unlockKey, index, true);
}

// ---- states -------------------------------------------------------------------------------

TiaoZhanZhuangTai GameLevelModeStatisticsServiceImpl::State(const Ladder& ladder, int level) const {
  const bool completed = Completed(ladder, level);
  const bool claimed = Claimed(ladder, level);
  const int unlocked = UnlockIndex(ladder);
  // An uncompleted level below the index counts too, so a level that was skipped stays NOW.
  if (!completed && unlocked >= level) return TiaoZhanZhuangTai::NOW;
  if (completed) return claimed ? TiaoZhanZhuangTai::PASS : TiaoZhanZhuangTai::COMPLETED;
  return TiaoZhanZhuangTai::FEATURE;
}

bool GameLevelModeStatisticsServiceImpl::CanSkip(const Ladder& ladder, int index) const {
  // The last level has no next one to open.
  if (index >= MaxLevel(ladder)) return false;
  if (!TravelReached(ladder, index)) return false;
  if (index != UnlockIndex(ladder)) return false;
  return StartTimes(ladder, index) >= ladder.canSkipStartTimes;
}
