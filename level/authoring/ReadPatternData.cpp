/*
 * Reads pattern objects out of the open scene and writes them as binary level-map files plus one
 * string table. Level tables give the pattern names, CollectPatterns finds those objects, and
 * ReadPattern turns them into records in which names are replaced by numbers from a shared string
 * table. The string table grows while patterns are read, so it has to be written after the
 * reading. The entry points read at once but leave the map files to routines that write a frame
 * later; a value beyond the stored range gives up the whole collection.
 */
#include "level/authoring/ReadPatternData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/ZorvServiceFactory.h"
#include "core/tables/DeleteStringBlank.h"
#include "core/tables/SceneTables.h"
#include "core/tables/TableReader.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/text/WhiteSpace.h"
#include "level/authoring/ObstacleSorter.h"
#include "level/data/BytesLevelDataImpl.h"
#include "level/data/LevelDataSource.h"
#include "level/data/Serializer.h"

namespace fs = std::filesystem;

const std::array<std::string_view, 17> ReadPatternData::kCommonPatterns{
    "sea_lv1",    "sea_lv2",     "sea_lv3",       "sea_lv4",    "sea_lv_dummy", "sea_lv_Guide",
    "sea_lv_end", "sea_fudao",   "WaveContainer", "lv_alley_1", "lv_alley_1_f", "lv_alley_2",
    "lv_alley_2_f", "lv_alley_3", "lv_alley_3_f", "lv_alley_4", "lv_alley_4_f"};

namespace {

// Rows: the level tables' row form: from the first row, up to the first row that is blank once
// trimmed; cells cut at tabs and spaces, trimmed, empty ones dropped.
std::vector<std::vector<std::string>> Rows(std::string_view text) {
  // A line "a\tb  c" is cut into "a", "b", an empty piece and "c", and comes out as the row a, b,
  // c. Text after the first blank line is ignored, so notes may stand below a table.
  std::vector<std::vector<std::string>> rows;
  for (std::string_view line : TableReader::Split(text, '\n')) {
    if (engine::WhiteSpace::Trim(line).empty()) break;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the end so that the last cell, which has no separator behind it, is
    // closed too.
    for (std::size_t i = 0; i <= line.size(); ++i) {
      if (i == line.size() || line[i] == '\t' || line[i] == ' ') {
        pieces.push_back(line.substr(start, i - start));
        start = i + 1;
      }
    }
    std::vector<std::string>& row = rows.emplace_back();
    for (std::string_view cell : DeleteStringBlank::DeleteBlank(pieces)) row.emplace_back(cell);
  }
  return rows;
}

// Keeps the order of first appearance, which a set would lose; the search is linear.
void AppendOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

// Sets the default sources. The two lambdas run when a table or the function levels are asked for,
// so the services are not touched during construction, whereas the data folder is fixed here.
ReadPatternData::ReadPatternData()
    : loadTable([](std::string_view name) { return PackagedLevelDataSource().LoadText(name); }),
      functionLevelMaps([] {
        std::vector<std::string> levels;
        for (const FunctionLevel& row : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic()) {
          levels.push_back(row.levelMap);
        }
        return levels;
      }),
      applicationDataFolder(engine::Application::dataPath()) {}

// ---- string table ----------------------------------------------------------------------------

int ReadPatternData::GetDataKey(std::string_view stringData) {
  for (const auto& [index, text] : allLevelMapAndPerfabStringDatas) {
    if (text == stringData) return index;
  }
  return ++dictionaryKeyCount;
}

// Keeps one entry per text, in two forms: the map is searched for known texts, the list is what
// StringTable::Write receives. A text that is already known is ignored, whatever number comes with
// it.
void ReadPatternData::AddLevelMapAndPerfabStringDatas(std::string_view stringData, int indexKey) {
  for (const auto& [index, text] : allLevelMapAndPerfabStringDatas) {
    if (text == stringData) return;
  }
  allLevelMapAndPerfabStringDatas.emplace(indexKey, std::string(stringData));
  stringDataList.push_back({indexKey, std::string(stringData)});
}

// ---- the pattern reader ------------------------------------------------------------------------

std::optional<LevelNodeForBytes> ReadPatternData::GetScondLyaerChildNodeData(engine::GameObject* obj) {
  LevelNodeForBytes node;
  node.childName = GetDataKey(obj->name());
  AddLevelMapAndPerfabStringDatas(obj->name(), node.childName);
  const engine::Transform* at = obj->transform();
  const engine::Vector3 world = at->position(), local = at->localPosition(), euler = at->eulerAngles(),
                        scale = at->lossyScale();
  // Slots and values are paired by position, twelve of each, so a field added to one array needs
  // its value at the same place in the other. Scale is the world scale, while position is stored
  // both as world and as local.
  std::int32_t* const slots[] = {
      &node.childPostionX,      &node.childPostionY,      &node.childPostionZ, &node.childLocalPostionX,
      &node.childLocalPostionY, &node.childLocalPostionZ, &node.childRoationX, &node.childRoationY,
      &node.childRoationZ,      &node.childScaleX,        &node.childScaleY,   &node.childScaleZ};
  const float values[] = {world.x, world.y, world.z, local.x, local.y, local.z,
                          euler.x, euler.y, euler.z, scale.x, scale.y, scale.z};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The limit in the message is the largest 32-bit integer divided by 10000. One value beyond it
    // rejects the node, and with it the pattern and the collection, so no file holds a cut-off
    // coordinate.
    const std::optional<std::int32_t> fixed = ToFixedPoint(values[i]);
    if (!fixed) {
      engine::Log::Error("ReadPatternData: " + obj->name() + ": " + std::to_string(values[i]) +
                             " is beyond the stored range of ±214748.3647",
                         obj);
      return std::nullopt;
    }
    *slots[i] = *fixed;
  }
  return node;
}

// Goes down one level: the direct children of a composite node are stored, but their own children
// are not, even when such a child is tagged composite too. A node without the tag is stored
// without children.
std::optional<LevelNodeForBytes> ReadPatternData::GetChildNodeData(engine::GameObject* obj) {
  std::optional<LevelNodeForBytes> node = GetScondLyaerChildNodeData(obj);
  if (!node || !obj->CompareTag("composite")) return node;
  for (engine::Transform* child : obj->transform()->children()) {
    std::optional<LevelNodeForBytes> second = GetScondLyaerChildNodeData(child->gameObject());
    if (!second) return std::nullopt;
    node->childs.push_back(std::move(*second));
  }
  return node;
}

// The pattern must carry an ObstacleSorter, as its pointer is used unchecked; CollectPatterns
// tests for it and LoadSceneLevel starts from the sorter.
std::optional<LevelDataForBytes> ReadPatternData::ReadPattern(engine::GameObject* pattern) {
  LevelDataForBytes data;
  data.patternNodeName = GetDataKey(pattern->name());
  AddLevelMapAndPerfabStringDatas(pattern->name(), data.patternNodeName);
  // The order is copied as it stands, so SortChildren must have run since the children last
  // changed. Nodes are stored in child order and the indices point into them: {1, 2, 0} means the
  // second child is laid first.
  for (int index : pattern->GetComponent<ObstacleSorter>()->childIndices) data.childsIndedices.push_back({{}, index});
  for (engine::Transform* child : pattern->transform()->children()) {
    std::optional<LevelNodeForBytes> node = GetChildNodeData(child->gameObject());
    if (!node) return std::nullopt;
    data.childsDada.push_back(std::move(*node));
  }
  return data;
}

// ---- collecting ------------------------------------------------------------------------------

void ReadPatternData::ReadLevelGroups() {
  for (const std::vector<std::string>& row : Rows(loadTable("level_groups"))) {
    if (row.empty()) continue;
    std::vector<std::string>& levels = levelGroupToLevels[row.front()];
    // Appends, so a group that stands on several rows gets the levels of them all, in table order.
    levels.insert(levels.end(), row.begin() + 1, row.end());
  }
}

// Keeps the order of the names, and a name given twice is read twice. A name not found in the
// scene is logged and passed over, and an object without a sorter is passed over silently; neither
// stops the rest.
std::optional<std::vector<LevelDataForBytes>> ReadPatternData::CollectPatterns(const std::vector<std::string>& names,
                                                                               std::string_view missingText,
                                                                               bool logSorters) {
  std::vector<LevelDataForBytes> datas;
  for (const std::string& name : names) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found == nullptr) {
      engine::Log::Error(std::string(missingText) + name, this);
      continue;
    }
    if (found->GetComponent<ObstacleSorter>() == nullptr) continue;
    if (logSorters) engine::Log::Info("<color=teal>everySorter==" + found->name() + " (ObstacleSorter)</color> ");
    std::optional<LevelDataForBytes> data = ReadPattern(found);
    if (!data) return std::nullopt;
    datas.push_back(std::move(*data));
  }
  return datas;
}

// Looks up the third cell of each row in the level groups, so levelGroupToLevels must be filled
// before the call. Group levels come first, then the function levels if wanted, then the branch
// levels if a source for them is set.
std::optional<std::vector<LevelDataForBytes>> ReadPatternData::CollectLevelMap(std::string_view levelName,
                                                                               bool withFunctionLevels) {
  engine::Log::Info("<color=teal>" + std::string(levelName) + "</color> ");
  std::vector<std::string> names;
  for (const std::vector<std::string>& row : Rows(loadTable(levelName))) {
    if (row.size() < 3) {
      engine::Log::Warning("ReadPatternData: a row of " + std::string(levelName) + " has no level group; left out", this);
      continue;
    }
    // find tells an unknown group from an empty one; operator[] would add an empty group and hide
    // the mistake.
    auto group = levelGroupToLevels.find(row[2]);
    if (group == levelGroupToLevels.end()) {
      engine::Log::Error("ReadPatternData: the level group " + row[2] + " of " + std::string(levelName) +
                             " is not in level_groups; nothing of " + std::string(levelName) + " is written",
                         this);
      return std::nullopt;
    }
    names.insert(names.end(), group->second.begin(), group->second.end());
  }
  if (withFunctionLevels) {
    for (std::string& level : functionLevelMaps()) names.push_back(std::move(level));
  }
  if (branchLevels) {
    for (std::string& level : branchLevels(levelName)) names.push_back(std::move(level));
  }
  return CollectPatterns(names, "tempMapInscene=null!!!!", false);
}

// Works in two steps: the super groups give the small group names, without repeats, and the small
// groups give the levels. The first cell of a super group row is its own name and is skipped.
// Repeats are dropped within one small group but not between groups: a group with x, y and one
// with y, z give x, y, y, z.
std::optional<std::vector<LevelDataForBytes>> ReadPatternData::CollectFever() {
  std::vector<std::string> smallGroups;
  for (const std::vector<std::string>& row : Rows(loadTable("feverLevelSuperGroup"))) {
    for (std::size_t i = 1; i < row.size(); ++i) AppendOnce(smallGroups, row[i]);
  }
  std::unordered_map<std::string, std::vector<std::string>> smallToLevels;
  for (const std::vector<std::string>& row : Rows(loadTable("feverLevelSmallGroup"))) {
    if (row.empty()) continue;
    // try_emplace reports whether the name was new, so a second row for the same group is caught
    // before it can mix into the first.
    auto [entry, added] = smallToLevels.try_emplace(row.front());
    if (!added) {
      engine::Log::Error("ReadPatternData: the fever group " + row.front() +
                             " stands twice in feverLevelSmallGroup; no fever file is written",
                         this);
      return std::nullopt;
    }
    for (std::size_t i = 1; i < row.size(); ++i) AppendOnce(entry->second, row[i]);
  }
  std::vector<std::string> names;
  for (const std::string& small : smallGroups) {
    auto levels = smallToLevels.find(small);
    if (levels == smallToLevels.end()) {
      engine::Log::Error("ReadPatternData: the fever group " + small + " is not in feverLevelSmallGroup; no fever file is written",
                         this);
      return std::nullopt;
    }
    names.insert(names.end(), levels->second.begin(), levels->second.end());
  }
  return CollectPatterns(names, "tempMapInscene is null!!!!", true);
}

// ---- entry points ----------------------------------------------------------------------------

std::optional<ReadPatternData::BytesData> ReadPatternData::MakeBytesData() {
  ReadLevelGroups();
  std::optional<std::vector<LevelDataForBytes>> normal = CollectLevelMap(kNormalMap, true);
  if (!normal) return std::nullopt;
  engine::Log::Info("Get patterndata in scene is compelet..............");
  // Also protects the front() call in the log line below. An empty fever list, by contrast, is
  // accepted.
  if (normal->empty()) {
    engine::Log::Error("ReadPatternData: no pattern of level_map is in the scene; nothing is written", this);
    return std::nullopt;
  }
  engine::Log::Info("patternDatas[0].patternNodeName   " + std::to_string(normal->front().patternNodeName));
  std::optional<std::vector<LevelDataForBytes>> fever = CollectFever();
  if (!fever) return std::nullopt;
  std::vector<std::pair<std::string, std::vector<LevelDataForBytes>>> maps{{std::string(kNormalMap), std::move(*normal)},
                                                                          {std::string(kFeverMap), std::move(*fever)}};
  for (const std::string& other : otherLevelMaps) {
    std::optional<std::vector<LevelDataForBytes>> patterns = CollectLevelMap(other, false);
    if (!patterns) return std::nullopt;
    maps.emplace_back(other, std::move(*patterns));
  }
  // Copied here because the loop below moves the records out of maps.
  patternDatas = maps.back().second;

  BytesData made;
  made.stringTable = StringTable::Write(stringDataList);
  for (auto& [name, datas] : maps) {
    std::optional<engine::Bytes> bytes = LevelMapBytes(std::move(datas), name);
    if (!bytes) return std::nullopt;
    made.files.emplace_back("p" + name, std::move(*bytes));
  }
  return made;
}

// The result speaks for the string table alone. The map files are written a frame later, so their
// failures show up in the log and not in the return value.
bool ReadPatternData::GetBytesData() {
  std::optional<BytesData> made = MakeBytesData();
  if (!made) return false;
  engine::Log::Info("..................... allStringInGame ");
  const bool tableWritten = WritteToNativeText(OutputFolder() + "/" + std::string(kStringTableFile), made->stringTable);
  StartRoutine(WriteFilesNextFrame(std::move(made->files)));
  return tableWritten;
}

bool ReadPatternData::WrittedLevelData(std::string_view levelName) {
  // Reading the groups a second time would append their levels again, so it is done only while
  // none are loaded.
  if (levelGroupToLevels.empty()) ReadLevelGroups();
  std::optional<std::vector<LevelDataForBytes>> patterns = CollectLevelMap(levelName, true);
  if (!patterns || patterns->empty()) return false;
  patternDatas = std::move(*patterns);
  // The routine gets its own copy of the records, so patternDatas may be replaced before it
  // writes. True means that writing was started, not that it succeeded.
  StartRoutine(WrittedDataWithName(patternDatas, std::string(levelName)));
  return true;
}

// Unlike WrittedLevelData, an empty result still counts as success and is written out.
bool ReadPatternData::GetFeverLevelMapData() {
  std::optional<std::vector<LevelDataForBytes>> patterns = CollectFever();
  if (!patterns) return false;
  patternDatas = std::move(*patterns);
  StartRoutine(WrittedDataWithName(patternDatas, std::string(kFeverMap)));
  return true;
}

// Writes the texts gathered so far, so it belongs after the reading calls; texts numbered later
// are not in the file.
void ReadPatternData::WrittedAllStringInDictionary() {
  engine::Log::Info("..................... allStringInGame ");
  (void)WritteToNativeText(OutputFolder() + "/" + std::string(kStringTableFile), StringTable::Write(stringDataList));
}

// Uses the fixed list of names in place of a table. Names absent from the scene are logged, and
// the rest are still written.
void ReadPatternData::GetPushMapLevelMapCommon() {
  std::optional<std::vector<LevelDataForBytes>> patterns =
      CollectPatterns(std::vector<std::string>(kCommonPatterns.begin(), kCommonPatterns.end()), "tempMapInscene is null!!!!", true);
  if (!patterns) return;
  patternDatas = std::move(*patterns);
  StartRoutine(WrittedDataWithName(patternDatas, std::string(kCommonMap)));
}

// Needs no tables: it takes the patterns from the sorters found in the scene. Records are gathered
// in a local list first, so a failed pattern leaves patternDatas unchanged.
void ReadPatternData::LoadSceneLevel() {
  std::vector<LevelDataForBytes> datas;
  for (ObstacleSorter* sorter : engine::Object::FindObjectsOfType<ObstacleSorter>()) {
    std::optional<LevelDataForBytes> data = ReadPattern(sorter->gameObject());
    if (!data) return;
    datas.push_back(std::move(*data));
  }
  patternDatas = std::move(datas);
  StartRoutine(WrittedData(patternDatas));
}

void ReadPatternData::WrritePatterDataInOneFile(std::vector<LevelDataForBytes> datas) {
  StartRoutine(WrittedData(std::move(datas)));
}

void ReadPatternData::WrritePatterDataWithLevelName(std::vector<LevelDataForBytes> datas, std::string_view levelName) {
  StartRoutine(WrittedDataWithName(std::move(datas), std::string(levelName)));
}

// ---- files -----------------------------------------------------------------------------------

std::optional<engine::Bytes> ReadPatternData::LevelMapBytes(std::vector<LevelDataForBytes> datas, std::string_view levelName) {
  if (!BytesLevelDataImpl::IsPlainName(levelName)) {
    engine::Log::Error("ReadPatternData: \"" + std::string(levelName) + "\" is not a level-map name; nothing is written", this);
    return std::nullopt;
  }
  LevelMapDataForBytes map;
  map.name = GetDataKey(levelName);
  AddLevelMapAndPerfabStringDatas(levelName, map.name);
  map.datas = std::move(datas);
  engine::Bytes bytes = Serializer::ObjectToBytes(map);
  engine::Log::Info("patternDataByte.Length   " + std::to_string(bytes.size()));
  return bytes;
}

// Both parameters are taken by value because they must outlive the wait; a string view could point
// at text that is gone when the routine resumes.
engine::Routine ReadPatternData::WrittedDataWithName(std::vector<LevelDataForBytes> datas, std::string levelName) {
  co_await nullptr;
  if (std::optional<engine::Bytes> bytes = LevelMapBytes(std::move(datas), levelName)) {
    (void)WritteToNative(OutputFolder(), "p" + levelName, *bytes);
  }
}

// The file name is fixed and has no "p" in front, so each call replaces the previous patternData
// file.
engine::Routine ReadPatternData::WrittedData(std::vector<LevelDataForBytes> datas) {
  co_await nullptr;
  if (std::optional<engine::Bytes> bytes = LevelMapBytes(std::move(datas), kAllPatterns)) {
    (void)WritteToNative(OutputFolder(), "patternData", *bytes);
  }
}

engine::Routine ReadPatternData::WriteFilesNextFrame(std::vector<std::pair<std::string, engine::Bytes>> files) {
  co_await nullptr;
  for (const auto& [name, bytes] : files) (void)WritteToNative(OutputFolder(), name, bytes);
}

bool ReadPatternData::WritteToNative(const std::string& path, const std::string& name, const engine::Bytes& info) {
  const fs::path file = fs::path(path) / (name + ".bytes");
  std::error_code error;
  // An existing folder is no error. If making it fails, the message is logged and the write is
  // still tried, so the result depends on the stream alone.
  fs::create_directories(file.parent_path(), error);
  if (error) engine::Log::Error("Create file  " + name + " failed  ........", this);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(info.data()), static_cast<std::streamsize>(info.size()));
  // A stream that failed to open or to write stays in its failed state, so this one test covers
  // opening, writing and flushing.
  if (!out.flush()) {
    engine::Log::Error("could not write " + file.string(), this);
    engine::Log::Error("write   " + name + "  file   failed.......", this);
    return false;
  }
  engine::Log::Info("write   " + name + "  file   complete.......");
  return true;
}

bool ReadPatternData::WritteToNativeText(const std::string& path, const std::string& data) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  // Binary mode keeps line ends as they are on every platform. The folder error above is not
  // looked at, since a missing folder makes this open fail.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
  if (!out.flush()) {
    engine::Log::Error("wrrite game need string datas failed", this);
    engine::Log::Error("could not write " + path, this);
    return false;
  }
  engine::Log::Info("writted  .................");
  return true;
}

// Gives empty bytes when the file cannot be opened, which is also the result for an empty file;
// the log tells them apart. The folder checks only add warnings, and the open below decides.
engine::Bytes ReadPatternData::ReadNativeByte(const std::string& path) {
  std::error_code error;
  const bool folder = fs::is_directory(fs::path(path).parent_path(), error);
  if (error) {
    engine::Log::Warning("path  is not  exit", this);
  } else if (!folder) {
    engine::Log::Warning("file    " + name() + "    not exit.....", this);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("could not read " + path, this);
    return {};
  }
  // The extra brackets around the first iterator are needed: without them the line would declare a
  // function instead of a string.
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Log::Info("file    " + name() + "    read complete .....");
  return engine::Bytes(content.begin(), content.end());
}
