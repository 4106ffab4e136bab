// BytesLevelDataImpl: the level data service over the stored level files.
//
// A load reads the string table "allStringInGame" once, the normal map "plevel_map" once (then
// kept), the file "p" + name for another level map, and the fever file "pfeverBytesData" on
// every load, whose patterns are added after the map's. Look-ups only ever gain names: a pattern
// keeps what the first load that held it gave, so the map's version of a name wins over the
// fever file's.
//
// Level files can be downloaded, so a load checks each file whole before anything is kept:
// every stored length (Serializer), every child index against its pattern's node list, every
// pattern and node name against the string table. A damaged file fails the load with an error
// line naming the file and the fault. A level-map name becomes a file name only when it is a
// plain name (letters, digits, "_", "-") whose file exists; anything else, an event's map text
// among them, plays the normal map (with a warning for a name that is not a known map).
//
// Example:
//   BytesLevelDataImpl levels;                                 // packaged resources
//   if (levels.CreateLevelMapData("level_map")) {
//     const std::vector<int>* order = levels.GetChildIndices("lv_city_1");
//   }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/services/LevelMapDataService.h"
#include "engine/text/StringMap.h"
#include "level/data/LevelData.h"
#include "level/data/LevelDataForBytes.h"
#include "level/data/LevelDataSource.h"

class BytesLevelDataImpl : public LevelMapDataService {
 public:
  static constexpr std::string_view kStringTableName = "allStringInGame";
  static constexpr std::string_view kNormalMapName = "level_map";
  static constexpr std::string_view kNormalMapFile = "plevel_map";
  static constexpr std::string_view kFeverFile = "pfeverBytesData";
  // kEventTextLength: a name longer than this is an event's whole level-map text.
  static constexpr std::size_t kEventTextLength = 100;

  BytesLevelDataImpl();
  explicit BytesLevelDataImpl(std::unique_ptr<LevelDataSource> source);
  ~BytesLevelDataImpl() override;

  // IsPlainName: letters, digits, "_" and "-" only, and not empty: the form of every level-map,
  // group and pattern name.
  static bool IsPlainName(std::string_view name);

  [[nodiscard]] bool CreateLevelMapData(std::string_view levelMapName) override;
  const std::string* GetObjectNameWithIndex(int indexId) const override;
  const std::vector<int>* GetChildIndices(std::string_view levelName) const override;
  const LevelData* GetLevelData(std::string_view levelName) const override;
  void ForEachPattern(const std::function<void(const LevelData&)>& visit) const override;

 private:
  bool LoadStringTable();
  // ReadLevelFile: the file's bytes decoded and checked against the string table; nothing on a
  // fault (logged).
  std::optional<LevelMapDataForBytes> ReadLevelFile(std::string_view fileName, std::optional<engine::Bytes> bytes);
  std::optional<std::string> CheckLevelFile(const LevelMapDataForBytes& file) const;
  void AddPatterns(const LevelMapDataForBytes& file);

  std::unique_ptr<LevelDataSource> source_;
  std::unordered_map<int, std::string> switchStringToIntDic;
  bool switchStringToIntisinit = false;
  std::optional<LevelMapDataForBytes> levelMaplevelData;
  bool normalLevelMapIsinit = false;
  engine::StringMap<std::vector<int>> mapChilds;
  engine::StringMap<LevelData> levelDataDic;
};
