/*
 * Passes counted acts on to the task tree, battle pass and daily task services, and keeps no
 * counts itself. The typed overloads do the calls; those taking an int or a name first turn it
 * into an enum value, then call their typed namesake, so a rejected value ends there without
 * reaching a service.
 */
#include "core/services/ProgressReports.h"

#include <optional>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/TaskTreeService.h"

namespace {

// Built on the first call and then shared, so what WarmReportNames prepares is the same getter
// that later reports by name use.
Tavori::EnumGetter<ZorvDailyTaskType>& DailyTaskTypes() {
  static Tavori::EnumGetter<ZorvDailyTaskType> types;
  return types;
}

// Accepts 0 up to kMissionTypeCount - 1; -1 or kMissionTypeCount itself gives nullopt.
std::optional<MissionType> Measure(int value) {
  if (value < 0 || value >= kMissionTypeCount) return std::nullopt;
  return static_cast<MissionType>(value);
}

}  // namespace

void ReportTaskTree(TaskSpecialRuleType ruleType, std::string_view ruleContent, MissionType measure, int sum) {
  ZorvServiceFactory* factory = Factory();
  // Tested before the service is requested. ReportMission still reaches the battle pass when this
  // switch is off.
  if (!factory->IsNewTaskSystemVerson) return;
  factory->GetTaskTreeService()->AddTaskSchedule(ruleType, ruleContent, measure, sum);
}

void ReportBattlePass(MissionType measure, int amount) { Factory()->GetBattlePassService()->AddBattlePassMissionJinDu(measure, amount); }

void ReportMission(MissionType measure, int amount) {
  ReportTaskTree(TaskSpecialRuleType::None, "-1", measure, amount);
  ReportBattlePass(measure, amount);
}

void ReportDailyTask(ZorvDailyTaskType type, int amount, std::string_view condition) {
  Factory()->GetDailyTaskService()->CheckChangeDailyTaskJindu(type, amount, condition);
}

void ReportTaskTree(int ruleType, std::string_view ruleContent, int measure, int sum) {
  if (std::optional<MissionType> type = Measure(measure)) {
    ReportTaskTree(static_cast<TaskSpecialRuleType>(ruleType), ruleContent, *type, sum);
  }
}

void ReportBattlePass(int measure, int amount) {
  // The dereferenced enum selects the typed overload; passing the int on would call this same
  // function without end.
  if (std::optional<MissionType> type = Measure(measure)) ReportBattlePass(*type, amount);
}

void ReportMission(std::string_view measure, int amount) {
  if (std::optional<MissionType> type = MissionTypeFromName(measure)) ReportMission(*type, amount);
}

void ReportTaskTree(std::string_view measure, int amount) {
  if (std::optional<MissionType> type = MissionTypeFromName(measure)) ReportTaskTree(TaskSpecialRuleType::None, "-1", *type, amount);
}

void ReportBattlePass(std::string_view measure, int amount) {
  if (std::optional<MissionType> type = MissionTypeFromName(measure)) ReportBattlePass(*type, amount);
}

void ReportDailyTask(std::string_view type, int amount, std::string_view condition) {
  Tavori::EnumGetter<ZorvDailyTaskType>& types = DailyTaskTypes();
  // Tested before the conversion, so an undefined name reports nothing, whatever GetEnum would
  // return for it.
  if (types.IsDefined(type)) ReportDailyTask(types.GetEnum(type, 0), amount, condition);
}

void WarmReportNames() {
  (void)DailyTaskTypes().EnumStringDic();
  (void)MissionTypeFromName({});
}
