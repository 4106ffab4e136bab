/*
 * Keeps the player's scores, combo and perfect counts, level records and score multipliers, and
 * passes progress on to tasks and attribution. Lasting values go to PlayerPrefs under GMKeys
 * texts, while timings, run flags and the latest multiplier parts stay in members. When a run
 * ends, its results enter through the Refresh and Save methods, which update the entries and then
 * report through Neighbours() or the task helpers. Multipliers are fetched again from the weapon,
 * equipment, role and event services when they are asked for. The "Before" snapshots must be taken
 * before a run's results join the totals.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ProgressReports.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/StatisticsEntries.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"

using Quillon::PlayerPrefs;
using StatisticsEntries::GuardedInt;
using StatisticsEntries::SeedInt;

namespace {

// The task service's KPI code of the best score.
constexpr std::string_view kTargetTypeHighestScore = "86";
// The task tree's counting rule that matches everything (`None`) and its rule content.
constexpr int kTaskSpecialRuleNone = 6;
constexpr std::string_view kRuleContentNone = "-1";
// Mission types of the task tree and the battle pass.
constexpr int kMissionPefect = 49;
constexpr int kMissionComobo = 50;
constexpr int kMissionTopCombo = 51;

// The old names of the last-entry multipliers, removed once the short entry is made.
constexpr std::string_view kOldEquipmentMultiplierKey = "LAST_ENTRY_EQUIPMENTUI_ALLEQUIPMULTIPLIER";
constexpr std::string_view kOldWeaponMultiplierKey = "LAST_ENTRY_WEAPONUI_ALLWEAPONMULTIPLIER";

// Attribution events for a best start-of-run multiplier (percent) passing a threshold. The
// tokens are per-build settings of the attribution service; these are this build's.
struct MultiplierEvent {
  // The percentage that has to be exceeded: with 34 the event goes out at 35, not at 34.
  int threshold;
  std::string_view token;
};
constexpr MultiplierEvent kMultiplierEvents[] = {
    {34, "m5rk2w"},  {49, "x7nd4p"},  {124, "f2hs9q"}, {179, "z8wk3t"},  {249, "g4mv6y"},  {299, "a9pj5x"},
    {499, "s3ch8v"}, {699, "d6ln2z"}, {899, "w5gf7k"}, {1099, "y2rb9m"}, {1599, "n8xq4s"},
};

// Created on first use, so it does not depend on the order in which other static objects are
// built. It returns the owning pointer by reference so that SetNeighbours can replace the object.
// The slot is never left empty, which is why Neighbours() dereferences it without a check.
std::unique_ptr<StatisticsNeighbours>& NeighboursSlot() {
  static std::unique_ptr<StatisticsNeighbours> neighbours = std::make_unique<StatisticsNeighbours>();
  return neighbours;
}

// Saturates instead of wrapping: 3,000,000,000 becomes INT_MAX, 2,147,483,647.
int ClampToInt(std::int64_t value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// Stores a multiplier as whole hundredths, so 1.25 is saved as 125 and finer digits are lost.
void SaveMultiplierTimes100(std::string_view key, float multiplier) {
  // Scaled in float, as the value was shown; the default rounding mode rounds halves to even.
  const float scaled = multiplier * 100.0f;
  // Goes through 64 bits because converting a float beyond the int range straight to int is
  // undefined. A multiplier of 30,000,000 scales to 3,000,000,000 and is then clamped.
  PlayerPrefs::SetInt(key, ClampToInt(static_cast<std::int64_t>(std::nearbyint(scaled))), true);
}

// Reads back what SaveMultiplierTimes100 wrote, 125 giving 1.25. When the short entry is missing
// it is created as 0 and the old-named entry is deleted. The old value is not converted, so that
// first read returns 0.
float GetMultiplierTimes100(std::string_view key, std::string_view oldKey) {
  if (PlayerPrefs::HasKey(key)) return static_cast<float>(PlayerPrefs::GetInt(key)) / 100.0f;
  PlayerPrefs::SetInt(key, 0, true);
  StatisticsEntries::DeleteIfPresent(oldKey);
  return 0.0f;
}

}  // namespace

GameStatisticsServiceImpl::GameStatisticsServiceImpl() : JOIN_EVENT_TIMES(GMKeys::K_F_EVT_DETAILS()) {}

// InitParameter needs the server clock and is run by the callback on the made object, not by the
// constructor.
GameStatisticsServiceImpl* GameStatisticsServiceImpl::SharedGameStatisticsService() {
  static engine::Ref<GameStatisticsServiceImpl> _sharedInstance;
  return SharedObject(_sharedInstance, "Default GameStatisticsService",
                      [](GameStatisticsServiceImpl& made) { made.InitParameter(); });
}

// Takes ownership and destroys the previous object, so a reference obtained earlier from
// Neighbours() must not be kept across this call. Null brings back a plain StatisticsNeighbours.
void GameStatisticsServiceImpl::SetNeighbours(std::unique_ptr<StatisticsNeighbours> neighbours) {
  NeighboursSlot() = neighbours ? std::move(neighbours) : std::make_unique<StatisticsNeighbours>();
}

StatisticsNeighbours& GameStatisticsServiceImpl::Neighbours() { return *NeighboursSlot(); }

// Forwards to the implementation's slot, so callers that know just the interface reach the same
// object.
StatisticsNeighbours& GameStatisticsService::Neighbours() { return GameStatisticsServiceImpl::Neighbours(); }

engine::DateTime GameStatisticsServiceImpl::Now() {
  return ZorvServerTimeService::Shared()->GetCurSvDateTime();
}

void GameStatisticsServiceImpl::InitParameter() {
  // One reading serves both timers, so the page and the run are measured from the same instant.
  const engine::DateTime now = Now();
  uiTiming.Reset(now);
  battlegroundTiming.Reset(now);
  // 3 doubles as "none recorded", so a launch begins without a start way.
  StartGameWay = 3;
  currentScore = 0;
  rebirthTimes = 0;
  useScoreMultiplierUp = useCoinMultiplier = useLifeAddition = useAttackAccurate = 0;
  playerLevelByStartGame = playerLevelByEndGame = 1;
}

// ---- Scores --------------------------------------------------------------------------------

int GameStatisticsServiceImpl::GetHistoryMaxScore() { return SeedInt(GMKeys::K_HIS_MAX_S(), 0, true); }

void GameStatisticsServiceImpl::RefreshHistoryMaxScore(int currentRoundScore) {
  int best = PlayerPrefs::GetInt(GMKeys::K_HIS_MAX_S());
  if (best < currentRoundScore) {
    PlayerPrefs::SetInt(GMKeys::K_HIS_MAX_S(), currentRoundScore, true);
    best = currentRoundScore;
  }
  // Sends the stored best and not the run's score: with a best of 500, a run of 300 still reports
  // 500.
  Neighbours().OnKPIChanged(kTargetTypeHighestScore, best);
  (void)PlayerPrefs::Flush();
}

int GameStatisticsServiceImpl::GetTotalScore() { return SeedInt(GMKeys::K_TOT_S(), 0, true); }

// Asks for the price of the dearest score-unlocked part once and keeps the answer. -1 marks "not
// asked yet", so a part added to the table later does not move a cap that is already known.
int GameStatisticsServiceImpl::MaxEquipScore() {
  if (_MaxEquipScore == -1) {
    const std::optional<int> price = Neighbours().MostPriceScorePartPrice();
    if (price) {
      _MaxEquipScore = *price;
    } else {
      engine::Log::Warning(
          "========= GameStatisticsService: no outfit part is obtained by total score; the total score is not "
          "capped =========");
      // Remembering INT_MAX also ends the -1 state, so the warning is not repeated on the next
      // call.
      _MaxEquipScore = INT_MAX;
    }
  }
  return _MaxEquipScore;
}

// Adds a run to the total and stops at the cap. With a cap of 10000 and a total of 9800, a run of
// 300 gives 10100 and stores 10000; the next positive run finds the total at the cap and returns
// without writing.
void GameStatisticsServiceImpl::RefreshTotalScore(int currentRoundScore) {
  const int total = PlayerPrefs::GetInt(GMKeys::K_TOT_S());
  const int cap = MaxEquipScore();
  // Summed wide: without a cap the total may sit near the largest int.
  const std::int64_t sum = static_cast<std::int64_t>(total) + currentRoundScore;
  if (sum < cap) {
    PlayerPrefs::SetInt(GMKeys::K_TOT_S(), ClampToInt(sum), true);
  } else if (total == cap) {
    return;
  } else {
    // Also reached when the stored total lies above the cap, for instance after the dearest price
    // was lowered; the total then comes down to the cap.
    PlayerPrefs::SetInt(GMKeys::K_TOT_S(), cap, true);
  }
  (void)PlayerPrefs::Flush();
}

int GameStatisticsServiceImpl::GetBeforeTotalScore() { return SeedInt(GMKeys::K_BE_TOT_S(), 0, true); }

void GameStatisticsServiceImpl::RefreshBeforeTotalScore() {
  // Copies the total as it stands, so this must run before RefreshTotalScore. Called afterwards,
  // the snapshot would already contain the run and show no gain.
  PlayerPrefs::SetInt(GMKeys::K_BE_TOT_S(), PlayerPrefs::GetInt(GMKeys::K_TOT_S()), false);
}

int GameStatisticsServiceImpl::GetAWeekMaxScoreInRank() { return GuardedInt(GMKeys::K_MAX_WS(), -1); }

void GameStatisticsServiceImpl::SetAWeekMaxScore(int _score) { PlayerPrefs::SetInt(GMKeys::K_MAX_WS(), _score, true); }

void GameStatisticsServiceImpl::SetNeedUpScoreInLocal(int _score) {
  PlayerPrefs::SetInt(GMKeys::K_WJ_NEED_UP(), _score, true);
}

int GameStatisticsServiceImpl::GetNeedUpScoreInLocal() { return GuardedInt(GMKeys::K_WJ_NEED_UP(), -1); }

void GameStatisticsServiceImpl::DeletNeedUpScoreInLocal() { PlayerPrefs::DeleteKey(GMKeys::K_WJ_NEED_UP()); }

// The comparison is strict: a best of 3000 keeps the ranking closed and 3001 opens it.
bool GameStatisticsServiceImpl::iSUnlockRank() { return SharedGameStatisticsService()->GetHistoryMaxScore() > 3000; }

int GameStatisticsServiceImpl::CheckOverflow4Int(int bef_val, int add_val, int maxVal) {
  int sum = 0;
  // The overflow test has to come first, since signed overflow is undefined and the sum could not
  // be compared afterwards. INT_MAX - 5 plus 10 yields maxVal.
  if (__builtin_add_overflow(bef_val, add_val, &sum)) return maxVal;
  return sum > maxVal ? maxVal : sum;
}

void GameStatisticsServiceImpl::SaveMaxCount(std::string_view key, int sum) {
  // The key test stores the first count whatever its size, so a first run with 0 combos still
  // creates the entry. After that a count must beat the stored one.
  if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) < sum) PlayerPrefs::SetInt(key, sum, true);
}

int GameStatisticsServiceImpl::ReturnMaxCount(std::string_view key) { return GuardedInt(key, 0); }

// The first count becomes the total as it is; later ones are added up to maxVal. SaveRunCount
// passes INT_MAX, which no int count can exceed.
void GameStatisticsServiceImpl::SaveTotalCount(std::string_view _type, int count, int maxVal) {
  if (!PlayerPrefs::HasKey(_type)) {
    PlayerPrefs::SetInt(_type, count, true);
    return;
  }
  const int stored = PlayerPrefs::GetInt(_type);
  const int next = CheckOverflow4Int(stored, count, maxVal);
  // Writes on growth alone: a count of 0, or a total already at maxVal, leaves the entry
  // untouched.
  if (next > stored) PlayerPrefs::SetInt(_type, next, true);
}

int GameStatisticsServiceImpl::ReturnTotalCount(std::string_view _type) { return GuardedInt(_type, 0); }

// Shared by combos and perfects; the keys and the mission type tell them apart. After 40 combos in
// a dark-mode run the total stays as it was, while the best may rise to 40 and both task systems
// still receive 40.
void GameStatisticsServiceImpl::SaveRunCount(std::string_view totalKey, std::string_view maxKey, int missionType,
                                             int count) {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  if (!Factory()->GetZorvEventService()->GetEventModeStatus() && !modes.GetisDarkMode() && !modes.GetisGoldCityMode()) {
    SaveTotalCount(totalKey, count, INT_MAX);
  }
  // Stands outside the mode check on purpose of the rule above: special runs count for the best
  // and for tasks. The reports carry this run's count, not the total or the best.
  SaveMaxCount(maxKey, count);
  ReportTaskTree(kTaskSpecialRuleNone, kRuleContentNone, missionType, count);
  ReportBattlePass(missionType, count);
}

void GameStatisticsServiceImpl::SaveTotalComboCount(int totalCombo) {
  SaveRunCount(GMKeys::K_TOT_C(), GMKeys::K_MC, kMissionComobo, totalCombo);
}

void GameStatisticsServiceImpl::SaveTotalPerfectCount(int totalPerfect) {
  SaveRunCount(GMKeys::K_TOT_P(), GMKeys::K_MP, kMissionPefect, totalPerfect);
}

// A top combo has no running total, so just the best is kept. The tasks receive the run's figure
// even when it is below that best.
void GameStatisticsServiceImpl::SaveTopCombo(int sum) {
  SaveMaxCount(GMKeys::K_TC, sum);
  ReportTaskTree(kTaskSpecialRuleNone, kRuleContentNone, kMissionTopCombo, sum);
  ReportBattlePass(kMissionTopCombo, sum);
}

int GameStatisticsServiceImpl::ReturnTotalComboCount() { return ReturnTotalCount(GMKeys::K_TOT_C()); }
int GameStatisticsServiceImpl::ReturnTotalPerfectCount() { return ReturnTotalCount(GMKeys::K_TOT_P()); }
int GameStatisticsServiceImpl::ReturnMaxComboCount() { return ReturnMaxCount(GMKeys::K_MC); }
int GameStatisticsServiceImpl::ReturnMaxPerfectCount() { return ReturnMaxCount(GMKeys::K_MP); }
int GameStatisticsServiceImpl::ReturnTopCombo() { return ReturnMaxCount(GMKeys::K_TC); }
int GameStatisticsServiceImpl::GetBeforeTotallCombo() { return GuardedInt(GMKeys::K_BE_TOT_C(), 0); }
int GameStatisticsServiceImpl::GetBeforeTotalPerfect() { return GuardedInt(GMKeys::K_BE_TOT_P(), 0); }

void GameStatisticsServiceImpl::RefreshBeforeTotallCombo() {
  // Has to happen before SaveTotalComboCount adds the run, for the same reason as the score
  // snapshot; the perfect count below follows the same order.
  PlayerPrefs::SetInt(GMKeys::K_BE_TOT_C(), PlayerPrefs::GetInt(GMKeys::K_TOT_C()), false);
}

void GameStatisticsServiceImpl::RefreshBeforeTotalPerfect() {
  PlayerPrefs::SetInt(GMKeys::K_BE_TOT_P(), PlayerPrefs::GetInt(GMKeys::K_TOT_P()), false);
}

// ---- Travel records --------------------------------------------------------------------------

int GameStatisticsServiceImpl::GetMaxTravel() { return SeedInt(GMKeys::K_N_MAXT(), 1, true); }

// Overwrites without comparing, so a lower level replaces a higher one. Callers that want a record
// must compare first.
void GameStatisticsServiceImpl::SetMaxTravel(int _travel) {
  PlayerPrefs::SetInt(GMKeys::K_N_MAXT(), _travel, true);
  (void)PlayerPrefs::Flush();
}

int GameStatisticsServiceImpl::GetEventMaxTravel() { return SeedInt(GMKeys::K_EVT_MAXT(), 1, true); }

void GameStatisticsServiceImpl::SetEventMaxTravel(int _travel) {
  PlayerPrefs::SetInt(GMKeys::K_EVT_MAXT(), _travel, true);
  (void)PlayerPrefs::Flush();
}

int GameStatisticsServiceImpl::GetBeforeMaxLevel() { return SeedInt(GMKeys::K_BF_N_MAXT(), 1, false); }

void GameStatisticsServiceImpl::saveBeforeMaxLevel(int _MaxTravel) {
  PlayerPrefs::SetInt(GMKeys::K_BF_N_MAXT(), _MaxTravel, false);
}

void GameStatisticsServiceImpl::saveDieLevelName(const std::string& _Name) {
  PlayerPrefs::SetString(GMKeys::K_D_LN(), _Name, true);
}

std::optional<std::string> GameStatisticsServiceImpl::GetDieLevelName() {
  // Keeps "no level name saved" apart from a saved name that is empty.
  if (!PlayerPrefs::HasKey(GMKeys::K_D_LN())) return std::nullopt;
  return PlayerPrefs::GetString(GMKeys::K_D_LN());
}

void GameStatisticsServiceImpl::saveDieLevel(int _Travel) { PlayerPrefs::SetInt(GMKeys::K_G_DIE_LEVEL(), _Travel, true); }

int GameStatisticsServiceImpl::GetDieLevel() { return SeedInt(GMKeys::K_G_DIE_LEVEL(), 0, true); }

// ---- Score multipliers -----------------------------------------------------------------------

void GameStatisticsServiceImpl::RefreshWeaponBasicScoreMultiplier() {
  weaponBasicScoreMultiplier = Factory()->GetWeaponService()->GetAllWeaponAddition();
}

void GameStatisticsServiceImpl::RefreshEquipmentBasicScoreMultiplier() {
  equipmentBasicScoreMultiplier = Factory()->GetEquipmentService()->GetAllEquipmentMultiple();
}

void GameStatisticsServiceImpl::RefreshCharacterBasicScoreMultiplier() {
  allCharacterScoreMultiplier = Factory()->GetZorvRoleService()->GetAllRoleScoreMuliter();
}

void GameStatisticsServiceImpl::RefreshEventAdditonScoreMultiplier() {
  // Cleared first, so the bonus of an event that has ended does not linger in the member.
  eventAdditionScoreMultiplier = 0.0f;
  ZorvEventService* events = Factory()->GetZorvEventService();
  // The event has to be running and its addition mode has to be 0; otherwise the bonus stays 0. A
  // sum of 30 percent becomes 0.30.
  if (events->GetEventModeStatus() && events->GetAddtionMode() == 0) {
    eventAdditionScoreMultiplier = static_cast<float>(events->GetAddtionSum()) / 100.0f;
  }
}

void GameStatisticsServiceImpl::SetScoreMultiplierWithGameStart() {
  RefreshWeaponBasicScoreMultiplier();
  RefreshEquipmentBasicScoreMultiplier();
  RefreshCharacterBasicScoreMultiplier();
  RefreshEventAdditonScoreMultiplier();
  // Float addition depends on grouping, so moving the parentheses can change the last digits of
  // the result.
  scoreMultiplierWithGameStart = ((weaponBasicScoreMultiplier + equipmentBasicScoreMultiplier) +
                                  allCharacterScoreMultiplier) +
                                 eventAdditionScoreMultiplier;
}

// Not a plain read: it queries the services again and overwrites the four parts and the sum, so
// two calls in one run can differ if equipment changed between them.
float GameStatisticsServiceImpl::GetScoreMultiplierWithGameStart() {
  SetScoreMultiplierWithGameStart();
  return scoreMultiplierWithGameStart;
}

float GameStatisticsServiceImpl::GetWeaponBasicScoreMultiplier() {
  RefreshWeaponBasicScoreMultiplier();
  return weaponBasicScoreMultiplier;
}

float GameStatisticsServiceImpl::GetEquipmentBasicScoreMultiplier() {
  RefreshEquipmentBasicScoreMultiplier();
  return equipmentBasicScoreMultiplier;
}

float GameStatisticsServiceImpl::GetCharacterBasicScoreMultiplier() {
  RefreshCharacterBasicScoreMultiplier();
  return allCharacterScoreMultiplier;
}

// Previews the total with the default character at another level. The table's value for that level
// takes the place of allCharacterScoreMultiplier, which is neither refreshed nor used here, and
// scoreMultiplierWithGameStart keeps its value.
float GameStatisticsServiceImpl::getScoreMultiplierWithCharacterLv(int _level) {
  RefreshWeaponBasicScoreMultiplier();
  RefreshEquipmentBasicScoreMultiplier();
  RefreshEventAdditonScoreMultiplier();
  const std::optional<float> level = Neighbours().CharacterLevelScoreMultiper(_level);
  if (!level) {
    engine::Log::Warning("========= GameStatisticsService: the character level-up table has no level " +
                         std::to_string(_level) + "; its score multiplier counts as 0 =========");
  }
  // A level missing from the table adds 0, so the weapon, equipment and event parts still come
  // back.
  return level.value_or(0.0f) +
         ((weaponBasicScoreMultiplier + equipmentBasicScoreMultiplier) + eventAdditionScoreMultiplier);
}

void GameStatisticsServiceImpl::SaveLastEntryEquipmentMultiplier(float Multiplier) {
  SaveMultiplierTimes100(GMKeys::K_MUL_E(), Multiplier);
}

float GameStatisticsServiceImpl::GetLastEntryEquipmentMultiplier() {
  return GetMultiplierTimes100(GMKeys::K_MUL_E(), kOldEquipmentMultiplierKey);
}

void GameStatisticsServiceImpl::SaveLastEntryWeaponWeaponMultiplier(float _WeaponMultiplier) {
  SaveMultiplierTimes100(GMKeys::K_MUL_W(), _WeaponMultiplier);
}

float GameStatisticsServiceImpl::GetLastEntryWeaponWeaponMultiplier() {
  return GetMultiplierTimes100(GMKeys::K_MUL_W(), kOldWeaponMultiplierKey);
}

void GameStatisticsServiceImpl::SetHistoryBestMultiplier(int _Multiplier) {
  // Read before the new value is stored, because the threshold check needs both the old and the
  // new best.
  const int best = GetHistoryBestMultiplier();
  if (best < _Multiplier) {
    updataMultiplierForAdjust(_Multiplier, best);
    PlayerPrefs::SetInt(GMKeys::K_H_B_MU, _Multiplier, true);
  }
}

int GameStatisticsServiceImpl::GetHistoryBestMultiplier() { return GuardedInt(GMKeys::K_H_B_MU, 0); }

void GameStatisticsServiceImpl::updataMultiplierForAdjust(int NowMultiplier, int BeforeMultiplier) {
  for (const MultiplierEvent& event : kMultiplierEvents) {
    // Fires for thresholds lying between the two bests, so one jump may send several events. From
    // 40 to 130, 49 and 124 fire; 34 was passed before and 179 is not reached. As the saved best
    // rises, a passed threshold does not fire again.
    if (NowMultiplier > event.threshold && BeforeMultiplier <= event.threshold) {
      Neighbours().LogAdjustEvent(event.token);
    }
  }
}

// ---- Per-run values --------------------------------------------------------------------------

std::string GameStatisticsServiceImpl::CollectFlag(int& flag) {
  // The text must be made before the reset below, because `flag` refers to the member itself.
  std::string text = std::to_string(flag);
  // Hands the value out once: a second call in the same run returns "0".
  flag = 0;
  return text;
}

// Carries a count and not just 0 or 1: after two revives the text is "2", and the count starts
// again from 0.
std::string GameStatisticsServiceImpl::CollectRebirthTimesInThisRound() { return CollectFlag(rebirthTimes); }
