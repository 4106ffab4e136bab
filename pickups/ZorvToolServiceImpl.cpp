/*
 * Answers questions about tools from four tables parsed once at construction, and keeps the
 * player's stocks in PlayerPrefs. Lookups scan a table from the top, so the first row of a kind
 * wins. The calls that take a tool id convert it to a kind and then use the calls that take a
 * kind, so both ways reach the same stock.
 */
#include "pickups/ZorvToolServiceImpl.h"

#include <algorithm>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ISkillService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/ToolTables.h"
#include "core/services/ProgressReports.h"

namespace {

std::string LoadShipped(std::string_view table) { return DownLoadServer::GetInstance()->Load(table, true); }

}  // namespace

ZorvToolServiceImpl::ZorvToolServiceImpl() : ZorvToolServiceImpl(TextSource(LoadShipped)) {}

ZorvToolServiceImpl::ZorvToolServiceImpl(const TextSource& texts) {
  ToolTables::ReadPregameTools(texts(ToolTables::kPregameToolData), allPregameToolDatas);
  ToolTables::ReadInGameTools(texts(ToolTables::kInGameToolData), allInGameToolDatas);
  ToolTables::ReadCheckPointQianDai(texts(ToolTables::kCheckPointQianDai), CheckPointQianDaiDatas);
  ToolTables::ReadCheckPointHuodongBi(texts(ToolTables::kCheckPointHuodongBi), CheckPointHuoDongBiDatas);
}

std::string ZorvToolServiceImpl::StockKey(ZORV_TOOL_TYPE kind) {
  std::string key(TOTAL_TOOL_KEY);
  key += ToolTypeName(kind);
  return key;
}

// Reads the store alone: a kind needs no table row to have a stock, and a key never written counts
// as 0.
int ZorvToolServiceImpl::GetPregameToolCount(ZORV_TOOL_TYPE kind) {
  return Quillon::PlayerPrefs::GetInt(StockKey(kind), 0);
}

// Adds to the stored value without a lower limit: a stock of 3 changed by -5 is stored as -2.
void ZorvToolServiceImpl::AddPregameToolCount(ZORV_TOOL_TYPE kind, int deltaCount) {
  const std::string key = StockKey(kind);
  Quillon::PlayerPrefs::SetInt(key, Quillon::PlayerPrefs::GetInt(key, 0) + deltaCount, true);
}

// Only a positive change counts as progress, so spending tools leaves the daily task and the
// mission alone. AddPregameToolCount reports nothing, so a gain that should count has to come
// through here.
void ZorvToolServiceImpl::AddPregameToolCountWithToolId(std::string_view toolId, int deltaCount) {
  if (deltaCount > 0) {
    ReportDailyTask(ZorvDailyTaskType::GetGameTool, deltaCount);
    ReportMission(MissionType::GetGameTool, deltaCount);
  }
  AddPregameToolCount(ConvertToolIdToToolType(toolId), deltaCount);
}

// Hands out a copy, which stays valid whatever happens to the table.
std::optional<PreGameTool> ZorvToolServiceImpl::GetToolData(ZORV_TOOL_TYPE kind) {
  const auto found = std::find_if(allPregameToolDatas.begin(), allPregameToolDatas.end(),
                                  [kind](const PreGameTool& tool) { return tool.preToolType == kind; });
  if (found == allPregameToolDatas.end()) return std::nullopt;
  return *found;
}

// The pointer leads into allInGameToolDatas and holds only as long as that vector is not changed.
const InGameTool* ZorvToolServiceImpl::FindInGameTool(ZORV_TOOL_TYPE kind) const {
  const auto found = std::find_if(allInGameToolDatas.begin(), allInGameToolDatas.end(),
                                  [kind](const InGameTool& tool) { return tool.inGameToolType == kind; });
  return found != allInGameToolDatas.end() ? &*found : nullptr;
}

float ZorvToolServiceImpl::GetInGameToolDuration(ZORV_TOOL_TYPE kind) {
  const InGameTool* tool = FindInGameTool(kind);
  // Returns before the skill bonus is asked for, so a kind without a row lasts 0 s even with a
  // bonus. With a row the two add up: 8.5 s and a bonus of 2 s give 10.5 s.
  if (tool == nullptr) return 0.0f;
  return tool->toolBornTime + ZorvServiceFactory::SharedZorvServiceFactory()->GetSkillService()->GetPermanantZorVSkillsUp(kind);
}

float ZorvToolServiceImpl::GetInGameToolRange(ZORV_TOOL_TYPE kind) {
  const InGameTool* tool = FindInGameTool(kind);
  return tool != nullptr ? tool->toolUsedRange : 0.0f;
}

int ZorvToolServiceImpl::GetPregameToolCountFormId(std::string_view toolId) {
  return GetPregameToolCount(ConvertToolIdToToolType(toolId));
}
