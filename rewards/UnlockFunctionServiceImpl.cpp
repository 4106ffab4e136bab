#include "rewards/UnlockFunctionServiceImpl.h"

#include <algorithm>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/tables/CellText.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/ZorvGameDataService.h"
#include "services/rewards/RewardNeighbours.h"

using Quillon::PlayerPrefs;

namespace {

// Spaced: "_" stands for a space (a cell holds none).
std::string Spaced(std::string_view cell) {
  std::string text(cell);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Described: an escaped line break ("\n" as two characters) becomes one, then "_" a space.
std::string Described(std::string_view cell) { return Spaced(CellText::LineBreaks(cell)); }

std::string OpenKey(std::string_view code) { return std::string(GMKeys::KF_O_()) + std::string(code); }

std::string_view FeverLevelName() { return ZorvServiceFactory::SharedZorvServiceFactory()->feverlevelName(); }

// Pieces: the preload value cut at "/" and spaces, empty pieces dropped.
std::vector<std::string> Pieces(std::string_view value) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : value) {
    if (c == '/' || c == ' ') {
      if (!piece.empty()) pieces.push_back(std::move(piece));
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace

void UnlockFunctionImpl::IniteData() {
  ReadFunctions(DownLoadServer::GetInstance()->Load(kTable, true));
  for (std::string_view code : {"s004", RewardCode::TOOL_SHIELD, RewardCode::TOOL_DOUBLE_ENERGY, RewardCode::TOOL_ELECTRIC_KNIFE}) {
    if (!GetFunctionIsOpen(code)) SetFunctionOpenStatus(code);
  }
}

void UnlockFunctionImpl::ReadFunctions(std::string_view text) {
  functionDic_.clear();
  // Blank rows are passed over, not taken as the table's end.
  TableReader::Read(kTable, text, {.header = true, .endsAtBlankRow = false}, [this](const TableRow& row) {
    row.Require(5);
    Function function{std::string(row.Text(0)), Described(row.Text(1)), Described(row.Text(2)),
                      std::string(row.Text(3)), Spaced(row.Text(4))};
    functionDic_.insert_or_assign(function.code, std::move(function));
  });
}

const Function* UnlockFunctionImpl::Find(std::string_view functionId) const {
  auto found = functionDic_.find(functionId);
  return found != functionDic_.end() ? &found->second : nullptr;
}

std::string UnlockFunctionImpl::GetFunctionSpriteName(std::string_view functionId) {
  const Function* function = Find(functionId);
  return function ? function->spriteName : std::string();
}

std::string UnlockFunctionImpl::GetFunctionLockDescription(std::string_view functionId) {
  const Function* function = Find(functionId);
  return function ? function->lockDescription : std::string();
}

std::string UnlockFunctionImpl::GetFunctionUnLockDescription(std::string_view functionId) {
  const Function* function = Find(functionId);
  return function ? function->unlockDescription : std::string();
}

std::string UnlockFunctionImpl::GetFunctionName(std::string_view functionId) {
  const Function* function = Find(functionId);
  return function ? function->name : std::string();
}

bool UnlockFunctionImpl::GetFunctionIsOpen(std::string_view functionId) {
  if (functionId == "s009") SetFunctionOpenStatus(functionId);
  const std::string key = OpenKey(functionId);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0, false);
  return PlayerPrefs::GetInt(key) != 0;
}

void UnlockFunctionImpl::SetFunctionOpenStatus(std::string_view functionId) {
  if (functionId == "s009") SetFunctionOpenStatus("s000");
  const std::string key = OpenKey(functionId);
  const bool firstOpening = !PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) == 0;
  if (firstOpening) AddPreloadLevel(functionId, false);
  PlayerPrefs::SetInt(key, 1, false);
  // A first opening reaches the disk at once, whether or not it queued a level.
  if (firstOpening) (void)PlayerPrefs::Flush();
}

std::string_view UnlockFunctionImpl::GetFunctionLevelMapName(std::string_view functionId) {
  const std::vector<FunctionLevel>& rows =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (row->functionId == functionId) return functionId == "s000" ? FeverLevelName() : std::string_view(row->levelMap);
  }
  return {};
}

std::vector<std::string> UnlockFunctionImpl::GetLevelFunctionIDFromlevelMapName(std::string_view levelMapName) {
  std::vector<std::string> codes;
  for (const FunctionLevel& row :
       ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic()) {
    if (row.levelMap == levelMapName) codes.push_back(row.functionId);
  }
  if (levelMapName == FeverLevelName()) codes.emplace_back("s000");
  return codes;
}

bool UnlockFunctionImpl::isTheFunctionMap(std::string_view functionId, std::string_view MapName) {
  const std::vector<std::string> codes = GetLevelFunctionIDFromlevelMapName(MapName);
  return std::find(codes.begin(), codes.end(), functionId) != codes.end();
}

std::string UnlockFunctionImpl::GetBeforeLevelMapPrefs() {
  return PlayerPrefs::GetString(GMKeys::K_BF_LM_L()).value_or(std::string());
}

void UnlockFunctionImpl::SetBeforeLevelMapPrefs(std::string_view LevelMapname, bool isSaveLongTime) {
  PlayerPrefs::SetString(GMKeys::K_BF_LM_L(), LevelMapname, isSaveLongTime);
}

void UnlockFunctionImpl::AddPreloadLevel(std::string_view functionId, bool isTemp) {
  const std::string_view map = GetFunctionLevelMapName(functionId);
  if (!map.empty()) SetBeforeLevelMapPrefs(map, !isTemp);
}

std::string UnlockFunctionImpl::GetNextNeedLoadLevel() {
  const std::string value = GetBeforeLevelMapPrefs();
  if (value.empty()) return {};
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) {
    tasks->SetIsFeverLevel(value == FeverLevelName() || value.starts_with("lv_preLevel"));
  }
  std::vector<std::string> pieces = Pieces(value);
  return pieces.empty() ? std::string() : pieces.front();
}

void UnlockFunctionImpl::RemovePreloadLevel(std::string_view functionId) {
  const std::string value = GetBeforeLevelMapPrefs();
  if (value.empty()) return;
  std::string kept;
  for (const std::string& piece : Pieces(value)) {
    if (isTheFunctionMap(functionId, piece)) continue;
    if (!kept.empty()) kept += '/';
    kept += piece;
  }
  SetBeforeLevelMapPrefs(kept, true);
}
