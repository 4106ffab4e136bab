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

constexpr std::string_view kLevelTasks = "s009";
constexpr std::string_view kFever = "s000";

std::string OpenKey(std::string_view code) { return std::string(GMKeys::KF_O_()) + std::string(code); }

std::string_view FeverLevelName() { return ZorvServiceFactory::SharedZorvServiceFactory()->feverlevelName(); }

// ForEachPiece: `visit` for each piece of the preload value cut at "/" and spaces, empty pieces
// dropped, in order; it stops at the first piece `visit` answers false.
template <class Visit>
void ForEachPiece(std::string_view value, Visit visit) {
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find_first_of("/ ", start), value.size());
    if (end > start && !visit(value.substr(start, end - start))) return;
    start = end + 1;
  }
}

}  // namespace

void UnlockFunctionImpl::IniteData() {
  // Room for a preload value of a few level map names, read and trimmed mid-run.
  beforeLevelMap_.reserve(kPreloadValueRoom);
  keptLevelMaps_.reserve(kPreloadValueRoom);
  ReadFunctions(DownLoadServer::GetInstance()->Load(kTable, true));
  for (std::string_view code : {"s004", RewardCode::TOOL_SHIELD, RewardCode::TOOL_DOUBLE_ENERGY, RewardCode::TOOL_ELECTRIC_KNIFE}) {
    SetFunctionOpenStatus(code);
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
  // Level tasks count as open from the first time anybody asks, so every ask answers yes; the
  // opening itself (with fever's) is written by what uses the tasks (SetFunctionOpenStatus).
  if (functionId == kLevelTasks) return true;
  // A question writes nothing: an absent flag reads as closed, as a stored 0 does.
  return PlayerPrefs::GetInt(OpenKey(functionId)) != 0;
}

void UnlockFunctionImpl::SetFunctionOpenStatus(std::string_view functionId) {
  const std::string key = OpenKey(functionId);
  // Nothing closes a function again: an open one has nothing left to write.
  if (PlayerPrefs::GetInt(key) != 0) return;
  if (functionId == kLevelTasks) SetFunctionOpenStatus(kFever);
  AddPreloadLevel(functionId, false);
  PlayerPrefs::SetInt(key, 1, false);
  // A first opening reaches the disk at once, whether or not it queued a level.
  (void)PlayerPrefs::Flush();
}

std::string_view UnlockFunctionImpl::GetFunctionLevelMapName(std::string_view functionId) {
  const std::vector<FunctionLevel>& rows =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (row->functionId == functionId) return functionId == kFever ? FeverLevelName() : std::string_view(row->levelMap);
  }
  return {};
}

std::vector<std::string> UnlockFunctionImpl::GetLevelFunctionIDFromlevelMapName(std::string_view levelMapName) {
  std::vector<std::string> codes;
  for (const FunctionLevel& row :
       ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic()) {
    if (row.levelMap == levelMapName) codes.push_back(row.functionId);
  }
  if (levelMapName == FeverLevelName()) codes.emplace_back(kFever);
  return codes;
}

bool UnlockFunctionImpl::isTheFunctionMap(std::string_view functionId, std::string_view MapName) {
  // The same codes GetLevelFunctionIDFromlevelMapName lists, asked without listing them: a save
  // point removes a preload level mid-run.
  if (functionId == kFever && MapName == FeverLevelName()) return true;
  const std::vector<FunctionLevel>& rows =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const FunctionLevel& row) { return row.levelMap == MapName && row.functionId == functionId; });
}

const std::string& UnlockFunctionImpl::GetBeforeLevelMapPrefs() {
  (void)PlayerPrefs::GetStringInto(GMKeys::K_BF_LM_L(), beforeLevelMap_);
  return beforeLevelMap_;
}

void UnlockFunctionImpl::SetBeforeLevelMapPrefs(std::string_view LevelMapname, bool isSaveLongTime) {
  PlayerPrefs::SetString(GMKeys::K_BF_LM_L(), LevelMapname, isSaveLongTime);
}

void UnlockFunctionImpl::AddPreloadLevel(std::string_view functionId, bool isTemp) {
  const std::string_view map = GetFunctionLevelMapName(functionId);
  if (!map.empty()) SetBeforeLevelMapPrefs(map, !isTemp);
}

std::string UnlockFunctionImpl::GetNextNeedLoadLevel() {
  const std::string& value = GetBeforeLevelMapPrefs();
  if (value.empty()) return {};
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) {
    tasks->SetIsFeverLevel(value == FeverLevelName() || value.starts_with("lv_preLevel"));
  }
  std::string first;
  ForEachPiece(value, [&first](std::string_view piece) {
    first = piece;
    return false;
  });
  return first;
}

void UnlockFunctionImpl::RemovePreloadLevel(std::string_view functionId) {
  const std::string& value = GetBeforeLevelMapPrefs();
  if (value.empty()) return;
  keptLevelMaps_.clear();
  ForEachPiece(value, [&](std::string_view piece) {
    if (isTheFunctionMap(functionId, piece)) return true;
    if (!keptLevelMaps_.empty()) keptLevelMaps_ += '/';
    keptLevelMaps_ += piece;
    return true;
  });
  SetBeforeLevelMapPrefs(keptLevelMaps_, true);
}
