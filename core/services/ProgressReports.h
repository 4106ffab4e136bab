// ProgressReports: the one way a reporter hands a countable act to the progress services: the
// task tree (which drops it while its factory switch is off), the battle pass and the daily
// tasks, each reached through the locator. Measures given by name resolve exactly; a name that
// is no measure counts nothing.
//
// Example:
//   ReportMission(MissionType::WatchAD, 1);                    // task tree (None, "-1") and battle pass
//   ReportDailyTask(ZorvDailyTaskType::KillMonster, 1);         // condition "0"
//   ReportTaskTree(TaskSpecialRuleType::TravalLevel, "3", MissionType::AllKillAnyMonster, kills);
#pragma once

#include <string_view>

#include "core/services/MissionType.h"
#include "core/services/ZorvDailyTaskService.h"

void ReportTaskTree(TaskSpecialRuleType ruleType, std::string_view ruleContent, MissionType measure, int sum);
void ReportBattlePass(MissionType measure, int amount);
// ReportMission: the task tree under rule None "-1" and the battle pass, with one amount.
void ReportMission(MissionType measure, int amount);
void ReportDailyTask(ZorvDailyTaskType type, int amount, std::string_view condition = "0");

// The same by the measure's name (or number, for the seams that carry it as an int).
void ReportTaskTree(int ruleType, std::string_view ruleContent, int measure, int sum);
void ReportBattlePass(int measure, int amount);
void ReportMission(std::string_view measure, int amount);
void ReportTaskTree(std::string_view measure, int amount);
void ReportBattlePass(std::string_view measure, int amount);
void ReportDailyTask(std::string_view type, int amount, std::string_view condition);

// WarmReportNames: the name tables the reports by name look in are built once a process, on
// first use; a scene's preload builds them so that no frame of a run does.
void WarmReportNames();
