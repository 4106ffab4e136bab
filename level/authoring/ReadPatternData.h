// ReadPatternData: the pattern data writer, a component of an authoring scene that holds one
// object per pattern (carrying an ObstacleSorter, its nodes as children). It reads the level
// tables, collects the patterns the normal level map, the fever groups and the other level maps
// use, turns them into the stored records and writes the ".bytes" files and the string table.
//
// Names get string indices from 10001 in the order they are met (a pattern's name, then each
// node's name followed by its children's). GetBytesData writes the string table at once, holding
// every pattern and node name of the files it writes; the level-map names get their indices after
// it, so the table does not hold them although the files store them. The level files follow one
// frame later. A missing pattern object is logged and skipped; a level group or fever group that
// a table names but its group table lacks fails the step, and nothing of a failed step is
// written. Files go to <applicationDataFolder>/StreamingAssets/; a level-map name that is not a
// plain name (letters, digits, "_", "-") is refused, so a table cannot steer a file elsewhere.
//
// Example:
//   auto* writer = engine::GameObject::Create("Writer")->AddComponent<ReadPatternData>();
//   writer->applicationDataFolder = "build/authoring";
//   writer->otherLevelMaps = {"level_map_1"};
//   engine::Loop::Run(2);          // starts: the table now, plevel_map.bytes ... a frame later
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "level/data/LevelDataForBytes.h"
#include "level/data/StringTable.h"

class ReadPatternData : public engine::ComponentOf<ReadPatternData> {
 public:
  static constexpr int kFirstKey = 10000;
  static constexpr std::string_view kOutputFolder = "/StreamingAssets";
  static constexpr std::string_view kStringTableFile = "allStringInGame.txt";
  static constexpr std::string_view kNormalMap = "level_map";
  static constexpr std::string_view kFeverMap = "feverBytesData";
  static constexpr std::string_view kCommonMap = "level_map_common";
  static constexpr std::string_view kAllPatterns = "all";
  static const std::array<std::string_view, 17> kCommonPatterns;

  // BytesData: what GetBytesData writes: the level files ("plevel_map", ...) and the string table.
  struct BytesData {
    std::vector<std::pair<std::string, engine::Bytes>> files;
    std::string stringTable;
  };

  ReadPatternData();

  void Start() override { (void)GetBytesData(); }

  // GetBytesData: the main run (see the file comment); false when a step failed.
  bool GetBytesData();
  // MakeBytesData: GetBytesData's files and table, made at once and not written.
  std::optional<BytesData> MakeBytesData();
  // WrittedLevelData: collects the patterns of the level map `levelName` (its groups, then every
  // function level) and writes them a frame later.
  bool WrittedLevelData(std::string_view levelName);
  // GetFeverLevelMapData: collects the fever groups' patterns and writes them a frame later.
  bool GetFeverLevelMapData();
  void WrittedAllStringInDictionary();
  void GetPushMapLevelMapCommon();
  void LoadSceneLevel();
  void WrritePatterDataInOneFile(std::vector<LevelDataForBytes> datas);
  void WrritePatterDataWithLevelName(std::vector<LevelDataForBytes> datas, std::string_view levelName);

  // ReadPattern: the stored form of one pattern object; nothing (logged) when a value does not
  // fit the fixed-point range.
  std::optional<LevelDataForBytes> ReadPattern(engine::GameObject* pattern);
  std::optional<LevelNodeForBytes> GetChildNodeData(engine::GameObject* obj);
  std::optional<LevelNodeForBytes> GetScondLyaerChildNodeData(engine::GameObject* obj);
  int GetDataKey(std::string_view stringData);
  void AddLevelMapAndPerfabStringDatas(std::string_view stringData, int indexKey);

  // WritteToNative: writes `info` to path/name.bytes; false (logged) when it could not.
  bool WritteToNative(const std::string& path, const std::string& name, const engine::Bytes& info);
  bool WritteToNativeText(const std::string& path, const std::string& data);
  engine::Bytes ReadNativeByte(const std::string& path);
  // WrittedDataWithName, WrittedData: write one level file one frame later.
  engine::Routine WrittedDataWithName(std::vector<LevelDataForBytes> datas, std::string levelName);
  engine::Routine WrittedData(std::vector<LevelDataForBytes> datas);

  // loadTable: a level table's plain text (the game's table loader, deciphering, by default).
  std::function<std::string(std::string_view)> loadTable;
  // functionLevelMaps: the levelMap of every function-level row (the data service's by default).
  std::function<std::vector<std::string>()> functionLevelMaps;
  // applicationDataFolder: where StreamingAssets/ is made (the application's data path by default).
  std::string applicationDataFolder;
  // otherLevelMaps: further level-map tables GetBytesData writes, before the string table, so
  // their names are in it too.
  std::vector<std::string> otherLevelMaps;
  // branchLevels: the levels a map's patterns switch to (an alley) that its rows do not walk,
  // written with that map's patterns; none unless set.
  std::function<std::vector<std::string>(std::string_view map)> branchLevels;

  std::vector<LevelDataForBytes> patternDatas;
  std::unordered_map<std::string, std::vector<std::string>> levelGroupToLevels;
  std::map<int, std::string> allLevelMapAndPerfabStringDatas;
  int dictionaryKeyCount = kFirstKey;
  std::vector<StringData> stringDataList;

 private:
  // CollectLevelMap: the patterns of a level map's groups (and the function levels when asked).
  std::optional<std::vector<LevelDataForBytes>> CollectLevelMap(std::string_view levelName, bool withFunctionLevels);
  std::optional<std::vector<LevelDataForBytes>> CollectFever();
  // CollectPatterns: the stored forms of the named pattern objects that exist; fever-style steps
  // log each sorter first.
  std::optional<std::vector<LevelDataForBytes>> CollectPatterns(const std::vector<std::string>& names,
                                                                std::string_view missingText, bool logSorters);
  void ReadLevelGroups();
  // LevelMapBytes: the file of `datas` under the level-map name (which gets its index now).
  std::optional<engine::Bytes> LevelMapBytes(std::vector<LevelDataForBytes> datas, std::string_view levelName);
  std::string OutputFolder() const { return applicationDataFolder + std::string(kOutputFolder); }
  engine::Routine WriteFilesNextFrame(std::vector<std::pair<std::string, engine::Bytes>> files);
};
