// The run state's kill statistics: every kill of the heroine advances the task measures and is
// tallied by kind, by the way it was made and by the difficulty level it was made at.
#include <array>
#include <string_view>

#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/ProgressReports.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// KindMeasures: what a kill of one counted kind advances; `direction` is by kill type 0 to 4
// (empty: none for that type).
struct KindMeasures {
  std::string_view kind;
  std::string_view kill;
  std::string_view combo;
  // The kill type is the index: left, right, up, down, area. For type 2 every row but the flyer's
  // holds an empty entry, which the lookup skips instead of sending an empty measure name.
  std::array<std::string_view, 5> direction;
  std::string_view side;
  // A pointer to member names the field only, so one constant table serves every run object; the
  // object is supplied at the kill.
  KillTally InGameDataManager::* tally;
};

using Run = InGameDataManager;
// At most one row applies to a kill, since the names differ. The size in the type has to match the
// rows: a larger one would leave entries with an empty name and a null tally pointer.
constexpr std::array<KindMeasures, 6> kInGameDataManagerKillsKinds = {{
    {"Monster", ITaskService::TARGET_TYPE_KILL_N, ITaskService::TARGET_TYPE_COMBO_KILL_N,
     {ITaskService::TARGET_TYPE_LEFT_KILL_N, ITaskService::TARGET_TYPE_RIGHT_KILL_N, "", ITaskService::TARGET_TYPE_DOWN_KILL_N, ITaskService::TARGET_TYPE_AOE_KILL_N},
     ITaskService::TARGET_TYPE_SIDE_KILL_N, &Run::KillNormalMonsterCount},
    // A flyer has a measure for being struck from below, and counts an area blow as one from above.
    {"FlyMonster", ITaskService::TARGET_TYPE_KILL_F, ITaskService::TARGET_TYPE_COMBO_KILL_F,
     {ITaskService::TARGET_TYPE_LEFT_KILL_F, ITaskService::TARGET_TYPE_RIGHT_KILL_F, ITaskService::TARGET_TYPE_UP_KILL_F, ITaskService::TARGET_TYPE_DOWN_KILL_F,
      ITaskService::TARGET_TYPE_DOWN_KILL_F},
     ITaskService::TARGET_TYPE_SIDE_KILL_F, &Run::KillFlyMonsterCount},
    {"ShieldMonster", ITaskService::TARGET_TYPE_KILL_G, ITaskService::TARGET_TYPE_COMBO_KILL_G,
     {ITaskService::TARGET_TYPE_LEFT_KILL_G, ITaskService::TARGET_TYPE_RIGHT_KILL_G, "", ITaskService::TARGET_TYPE_DOWN_KILL_G, ITaskService::TARGET_TYPE_AOE_KILL_G},
     ITaskService::TARGET_TYPE_SIDE_KILL_G, &Run::KillHuDunMonsterCount},
    {"ThiefMonster", ITaskService::TARGET_TYPE_KILL_T, ITaskService::TARGET_TYPE_COMBO_KILL_T,
     {ITaskService::TARGET_TYPE_LEFT_KILL_T, ITaskService::TARGET_TYPE_RIGHT_KILL_T, "", ITaskService::TARGET_TYPE_DOWN_KILL_T, ITaskService::TARGET_TYPE_AOE_KILL_T},
     ITaskService::TARGET_TYPE_SIDE_KILL_T, &Run::KillThiefMonsterCount},
    {"MagicMonster", ITaskService::TARGET_TYPE_KILL_S, ITaskService::TARGET_TYPE_COMBO_KILL_S,
     {ITaskService::TARGET_TYPE_LEFT_KILL_S, ITaskService::TARGET_TYPE_RIGHT_KILL_S, "", ITaskService::TARGET_TYPE_DOWN_KILL_S, ITaskService::TARGET_TYPE_AOE_KILL_S},
     ITaskService::TARGET_TYPE_SIDE_KILL_S, &Run::KillMagicMonsterCount},
    {"HugeMonster", ITaskService::TARGET_TYPE_KILL_H, ITaskService::TARGET_TYPE_COMBO_KILL_H,
     {ITaskService::TARGET_TYPE_LEFT_KILL_H, ITaskService::TARGET_TYPE_RIGHT_KILL_H, "", ITaskService::TARGET_TYPE_DOWN_KILL_H, ITaskService::TARGET_TYPE_AOE_KILL_H},
     ITaskService::TARGET_TYPE_SIDE_KILL_H, &Run::KillHugeMonsterCount},
}};

void Advance(std::string_view measure) { InGameDataManager::AdvanceMeasure(measure); }

void AdvanceDaily(ZorvDailyTaskType type) { ReportDailyTask(type, 1); }

}  // namespace

// Does nothing when there is no composed task service, so kills are still tallied in a run without
// tasks.
void InGameDataManager::AdvanceMeasure(std::string_view measure) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, 1);
}

// Gives the key a tally files a kill type under. This numbering is separate from the direction
// index of the kinds table: type 3 advances the down measures yet is tallied under All, and type 7
// is tallied under Down yet has no direction measure. Types without a case, negative ones
// included, share All.
AttactMonsterType InGameDataManager::GetAttactMonsterType(int Type) {
  switch (Type) {
    case 0: return AttactMonsterType::Left;
    case 1: return AttactMonsterType::Right;
    case 2: return AttactMonsterType::Up;
    case 4: return AttactMonsterType::AOE;
    case 7: return AttactMonsterType::Down;
    case 10: return AttactMonsterType::CaiTou;
    default: return AttactMonsterType::All;
  }
}

// Works by early exits, so the order of the checks decides how far a kill counts: a fever monster
// changes nothing, a box or tool kill reaches the record by kill type and its own measures, and
// the rest go on to the tallies.
void InGameDataManager::KillMonsterKPIChange(std::string_view monsterType, int killType, bool /*isperfect*/,
                                             int combooCount) {
  const AttactMonsterType key = GetAttactMonsterType(killType);
  // Without a save-point manager the kill is filed under level 1.
  const int level = temporarySavePointDataManager != nullptr ? temporarySavePointDataManager->GetDifficultLevel() : 1;
  // The fever road's monsters are the fever's own score, not kills.
  if (monsterType == "FerverMonster" || monsterType == "FerverFlyMonster") return;
  // Types 0 to 10 keep their own slot; anything else is folded into slot 11, so -2 or 40 cannot
  // index outside the array.
  const int slot = killType >= 0 && killType < kKillTypeSlots - 1 ? killType : kKillTypeSlots - 1;
  ++killsByKillType[static_cast<std::size_t>(slot)];
  // Tested before the switch, so a box struck with type 0 advances no left or side measure and no
  // daily task.
  if (monsterType == "SpecialMonster") {
    Advance(ITaskService::TARGET_TYPE_KILL_BOX);
    return;
  }
  switch (killType) {
    case 0:
      Advance(ITaskService::TARGET_TYPE_LEFT_KILL_ANY);
      AdvanceDaily(ZorvDailyTaskType::LeftKillMonster);
      Advance(ITaskService::TARGET_TYPE_SIDE_KILL_ANY);
      break;
    case 1:
      Advance(ITaskService::TARGET_TYPE_RIGHT_KILL_ANY);
      AdvanceDaily(ZorvDailyTaskType::RightKillMonster);
      Advance(ITaskService::TARGET_TYPE_SIDE_KILL_ANY);
      break;
    case 3: Advance(ITaskService::TARGET_TYPE_DOWN_KILL_ANY); break;
    case 4:
      Advance(ITaskService::TARGET_TYPE_AOE_KILL_ANY);
      AdvanceDaily(ZorvDailyTaskType::AOEKillMonster);
      break;
    // A tool's kill counts for the tool alone.
    case 5:
      Advance(ITaskService::TARGET_TYPE_SHIELD_KILL_ANY);
      Advance(ITaskService::TARGET_TYPE_TOOL_KILL_ANY);
      return;
    case 6:
      Advance(ITaskService::TARGET_TYPE_FLASH_KILL_ANY);
      Advance(ITaskService::TARGET_TYPE_TOOL_KILL_ANY);
      return;
    default: break;
  }
  // Monsters whose name is in no row get here too: they count as any kind and then match nothing
  // below.
  Advance(ITaskService::TARGET_TYPE_KILL_ANY);
  KillAnyMonsterCount.Add(key, level);
  for (const KindMeasures& kind : kInGameDataManagerKillsKinds) {
    if (kind.kind != monsterType) continue;
    Advance(kind.kill);
    // A combo of 0 advances neither measure. The any-kind one sits inside the row match, so a
    // monster without a row does not advance it.
    if (combooCount >= 1) {
      Advance(ITaskService::TARGET_TYPE_COMBO_KILL_ANY);
      Advance(kind.combo);
    }
    // The range is tested first because types such as 7, 10 or -2 would index outside the five
    // entries.
    if (killType >= 0 && killType < static_cast<int>(kind.direction.size()) && !kind.direction[static_cast<std::size_t>(killType)].empty()) {
      Advance(kind.direction[static_cast<std::size_t>(killType)]);
    }
    if (killType == 0 || killType == 1) Advance(kind.side);
    (this->*kind.tally).Add(key, level);
    return;
  }
}
