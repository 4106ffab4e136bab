// The end-of-run progress reports: what the run achieved, handed once to the task tree, the
// battle pass, the daily tasks and the statistics store when the result page is shown.
#include <array>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/ProgressReports.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// The rules of a task-tree step: the rule text is a level number, or "-1" for no rule.
constexpr int kTravalLevel = 0;
constexpr int kNone = 6;

// Measures of the task tree and the battle pass besides the kill measures (0 to 48).
constexpr int kUseSpeedUpTimes = 54;
constexpr int kReliveTimes = 65;
constexpr int kTravel = 66;
constexpr int kCompleteLevelFullBlood = 68;
constexpr int kEnterFeverTimes = 69;

// The kill measures are numbered kind by kind in this order, each kind's seven directions in the
// order of kDirections.
constexpr std::array<std::string_view, 7> kTemporarySavePointDataManagerReportsKinds{"Any", "Normal", "Fly", "HuDun", "Magic", "Thief", "Huge"};
// This order fixes the measure numbers, so changing it renumbers the kill measures. It differs
// from the order in `DirectionName`, where "All" comes last; the two are joined by name, not by
// index.
constexpr std::array<std::string_view, 7> kDirections{"All", "Up", "Left", "Right", "Down", "AOE", "CaiTou"};
// The kinds in the order they are reported.
constexpr std::array<std::string_view, 7> kReportOrder{"Any", "Normal", "Fly", "HuDun", "Thief", "Magic", "Huge"};

// DirectionName: the name of an attack direction (AttactMonsterType's numbering).
std::string_view DirectionName(int direction) {
  constexpr std::array<std::string_view, 7> names{"Up", "Left", "Right", "Down", "AOE", "CaiTou", "All"};
  // A direction outside 0 to 6 gives an empty name, which matches no entry in `GetNewTaskType` and
  // so ends as 0.
  return direction >= 0 && direction < 7 ? names[static_cast<std::size_t>(direction)] : std::string_view{};
}

GameStatisticsService* ReportStatistics() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// Returns the run's own tally, not a copy, so clearing through this pointer empties the run's
// counts. A missing run or an unknown kind gives null; a new kind needs a branch here as well as a
// place in the two kind lists.
KillTally* TallyOf(InGameDataManager* run, std::string_view kind) {
  if (run == nullptr) return nullptr;
  if (kind == "Any") return &run->GetKillAnyMonsterCount();
  if (kind == "Normal") return &run->GetKillNormalMonsterCount();
  if (kind == "Fly") return &run->GetKillFlyMonsterCount();
  if (kind == "HuDun") return &run->GetKillHuDunMonsterCount();
  if (kind == "Thief") return &run->GetKillThiefMonsterCount();
  if (kind == "Magic") return &run->GetKillMagicMonsterCount();
  if (kind == "Huge") return &run->GetKillHugeMonsterCount();
  return nullptr;
}

}  // namespace

void TemporarySavePointDataManager::SaveInGameData() {
  // The result page may ask more than once; task progress is added up, so only the first call may
  // go through. The flag is set after the last report.
  if (IsSavedInGameData) return;
  SaveFinalComboPerfect();
  saveMaxLevel();
  // The best event level is kept where the best level is, so that an event run's record lasts.
  saveEventMaxLevel();
  AddKillMonsterTaskJinDu();
  TongJiCompleteLevelFullBloodTimes();
  TongJiUseSpeedUpTimes();
  TongJiReliveTimes();
  TongjiEnterFeverTimes();
  IsSavedInGameData = true;
}

void TemporarySavePointDataManager::SaveFinalComboPerfect() {
  InGameDataManager* run = RunState();
  // Without a run state only the combo and perfect totals are left out; the remaining reports
  // still take place.
  if (run == nullptr) return;
  GameStatisticsService* statistics = ReportStatistics();
  statistics->SaveTotalComboCount(run->GetCurrentRoundTotalCombo());
  statistics->SaveTotalPerfectCount(run->GetCurrentRoundTotalPerfect());
  statistics->SaveTopCombo(run->GetCurrentRoundTopCombo());
}

void TemporarySavePointDataManager::saveMaxLevel() {
  int n = maxLevel();
  // Reported before `n` may be replaced below, so tasks and battle pass receive the level actually
  // reached in every mode.
  AddTaskSchedule(kNone, "-1", kTravel, n);
  ReportBattlePass(kTravel, n);
  // Dark, gold city and event runs must not set the ordinary best level. With `n` at 1, the
  // comparison below can raise only a stored best that is still below 1.
  if (isDarkMode() || isGoldCityMode() || Factory()->GetZorvEventService()->GetEventModeStatus()) n = 1;
  GameStatisticsService* statistics = ReportStatistics();
  if (statistics->GetMaxTravel() < n) {
    statistics->SetMaxTravel(n);
    CheckNeedAddDiffcult(n);
  }
}

void TemporarySavePointDataManager::CheckNeedAddDiffcult(int NewMaxLevel) {
  const int weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->getOwnWeaponmaxlevel();
  // Acts only when the new best is at least 3 above the best owned weapon. Level 7 with weapon 5
  // does nothing; level 8 with weapon 5 sets the hell-mode flag, and level 5 with weapon 2 sets
  // the other one.
  if (NewMaxLevel - weapon < 3) return;
  if (NewMaxLevel >= 6) {
    ReportStatistics()->SetNeedShowHellModeYinMonster(true);
  } else {
    ReportStatistics()->SetNeedShowYinMonster(true);
  }
}

void TemporarySavePointDataManager::saveEventMaxLevel() {
  const int e = EventmaxLevel();
  // `EventmaxLevel` reads as 1 when no event level was set, so an ordinary run cannot lift a
  // record that is already 1 or more.
  if (ReportStatistics()->GetEventMaxTravel() < e) ReportStatistics()->SetEventMaxTravel(e);
}

void TemporarySavePointDataManager::AddKillMonsterTaskJinDu() {
  for (std::string_view kind : kReportOrder) KillMonsterTaskJinDu(kind);
}

void TemporarySavePointDataManager::KillMonsterTaskJinDu(std::string_view monsterType) {
  KillTally* tally = TallyOf(RunState(), monsterType);
  // An empty tally has nothing to report, which also makes a second call after the clearing below
  // harmless.
  if (tally == nullptr || tally->empty()) return;
  const int all = static_cast<int>(AttactMonsterType::All);
  for (int own = 0; own < KillTally::kKeys; ++own) {
    const auto direction = static_cast<AttactMonsterType>(own);
    if (!tally->Has(direction)) continue;
    // Each kill counts for its own direction and for the kind's "All" measure. Two upward kills of
    // Normal at level 3 and one at level 5 report 2 under rule "3" and 1 under rule "5", then 3
    // without a rule, each to measures 8 and 7.
    const int t1 = GetNewTaskType(own, monsterType);
    const int t2 = GetNewTaskType(all, monsterType);
    // A kill tallied under `All` is already the measure of `All`: it counts once, not twice.
    const bool alsoAll = own != all;
    int sum = 0;
    tally->ForEachLevel(direction, [&](int level, int count) {
      const std::string rule = std::to_string(level);
      AddTaskSchedule(kTravalLevel, rule, t1, count);
      if (alsoAll) AddTaskSchedule(kTravalLevel, rule, t2, count);
      sum += count;
    });
    AddTaskSchedule(kNone, "-1", t1, sum);
    if (alsoAll) AddTaskSchedule(kNone, "-1", t2, sum);
    // The battle pass has no level rules, so it receives the sum alone.
    ReportBattlePass(t1, sum);
    if (alsoAll) ReportBattlePass(t2, sum);
  }
  // Cleared after all directions are done, since the loop above is still reading the tally.
  ClearKillMonsterDictionary(monsterType);
}

void TemporarySavePointDataManager::ClearKillMonsterDictionary(std::string_view monsterType) {
  InGameDataManager* run = RunState();
  if (KillTally* tally = TallyOf(run, monsterType)) tally->Clear();
}

int TemporarySavePointDataManager::GetNewTaskType(int attackDirection, std::string_view monsterType) {
  // Built on the first call and kept for the component's life. The number is kind index * 7 +
  // direction index: "UpKillNormalMonster" is 1 * 7 + 1 = 8, and "CaiTouKillHugeMonster" is 6 * 7
  // + 6 = 48, the highest.
  if (missionTypes_.empty()) {
    for (std::size_t kind = 0; kind < kTemporarySavePointDataManagerReportsKinds.size(); ++kind) {
      for (std::size_t direction = 0; direction < kDirections.size(); ++direction) {
        missionTypes_.emplace(std::string(kDirections[direction]) + "Kill" + std::string(kTemporarySavePointDataManagerReportsKinds[kind]) + "Monster",
                              static_cast<int>(kind * kDirections.size() + direction));
      }
    }
  }
  const std::string name = std::string(DirectionName(attackDirection)) + "Kill" + std::string(monsterType) + "Monster";
  const auto found = missionTypes_.find(name);
  return found != missionTypes_.end() ? found->second : 0;
}

void TemporarySavePointDataManager::AddTaskSchedule(int ruleType, std::string_view ruleText, int missionType, int amount) {
  // Only the reports made through this method drop amounts of 0; the ones below call
  // `ReportTaskTree` directly and pass a 0 on.
  if (amount > 0) ReportTaskTree(ruleType, ruleText, missionType, amount);
}

void TemporarySavePointDataManager::TongJiCompleteLevelFullBloodTimes() {
  const int amount = CompleteLevelFullBloodTimes;
  // The amount is copied first and the counter cleared before reporting, so these save points
  // cannot be reported again.
  CompleteLevelFullBloodTimes = 0;
  ReportTaskTree(kNone, "-1", kCompleteLevelFullBlood, amount);
  ReportBattlePass(kCompleteLevelFullBlood, amount);
}

void TemporarySavePointDataManager::TongJiUseSpeedUpTimes() {
  const InGameDataManager* run = RunState();
  const int amount = run != nullptr ? run->GetUseSpeedUpTimes() : 0;
  ReportDailyTask("UseSpeedUpTimes", amount, "0");
  // The level rule is the level at the run's end, without the pre-level correction; the speed-ups
  // are not split by the level they were used on.
  ReportTaskTree(kTravalLevel, std::to_string(difficultLevel), kUseSpeedUpTimes, amount);
  ReportTaskTree(kNone, "-1", kUseSpeedUpTimes, amount);
  ReportBattlePass(kUseSpeedUpTimes, amount);
}

void TemporarySavePointDataManager::TongJiReliveTimes() {
  // Comes from the statistics store's count for this round, not from a field here, so it must be
  // read before that count is reset for another round.
  const int amount = ReportStatistics()->GetRebirthTimeInThisRound();
  ReportTaskTree(kNone, "-1", kReliveTimes, amount);
  ReportBattlePass(kReliveTimes, amount);
}

void TemporarySavePointDataManager::TongjiEnterFeverTimes() {
  // The same fever count that chooses the chest row in `GetChestIdByCurrentDifficultLevel`; it is
  // read here and not reset.
  const int amount = RunNeighbours::Shared().fevertimes();
  ReportTaskTree(kNone, "-1", kEnterFeverTimes, amount);
  ReportBattlePass(kEnterFeverTimes, amount);
}
