/*
 * Turns stored level files into look-up tables keyed by pattern name. CreateLevelMapData drives a
 * load in a fixed order: string table, map file, fever file, then AddPatterns for both. The string
 * table comes first because the file check and the pattern names depend on it, and patterns are
 * added last so that a failed read leaves mapChilds and levelDataDic as they were. The const
 * look-ups return pointers into containers the service owns.
 */
#include "level/data/BytesLevelDataImpl.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "level/data/StringTable.h"

namespace {

// Leaves levelNodeChilds empty, so ToLevelData decides how deep the conversion goes. The name
// stays a string index; a stored position of 22500 becomes 2.25.
LevelNode ToLevelNode(const LevelNodeForBytes& stored) {
  LevelNode node;
  node.levelNodeName = stored.childName;
  node.levelNodePostionX = FromFixedPoint(stored.childPostionX);
  node.levelNodePostionY = FromFixedPoint(stored.childPostionY);
  node.levelNodePostionZ = FromFixedPoint(stored.childPostionZ);
  node.levelNodeLocalPostionX = FromFixedPoint(stored.childLocalPostionX);
  node.levelNodeLocalPostionY = FromFixedPoint(stored.childLocalPostionY);
  node.levelNodeLocalPostionZ = FromFixedPoint(stored.childLocalPostionZ);
  node.levelNodeRoationX = FromFixedPoint(stored.childRoationX);
  node.levelNodeRoationY = FromFixedPoint(stored.childRoationY);
  node.levelNodeRoationZ = FromFixedPoint(stored.childRoationZ);
  node.levelNodeScaleX = FromFixedPoint(stored.childScaleX);
  node.levelNodeScaleY = FromFixedPoint(stored.childScaleY);
  node.levelNodeScaleZ = FromFixedPoint(stored.childScaleZ);
  return node;
}

// SwitchData of one pattern: the object form; a third layer, should a file hold one, is dropped.
LevelData ToLevelData(const LevelDataForBytes& stored) {
  LevelData pattern;
  pattern.levelName = stored.patternNodeName;
  for (const ChildIndiceForBytes& child : stored.childsIndedices) pattern.levelChildindicesList.push_back({child.index});
  for (const LevelNodeForBytes& storedNode : stored.childsDada) {
    LevelNode node = ToLevelNode(storedNode);
    for (const LevelNodeForBytes& second : storedNode.childs) node.levelNodeChilds.push_back(ToLevelNode(second));
    pattern.levelNodeList.push_back(std::move(node));
  }
  return pattern;
}

}  // namespace

// Compares against explicit ASCII ranges, so the result does not depend on the locale. A dot,
// slash, tab or space makes the name fail: "../WWWText/x" is refused at its first character.
bool BytesLevelDataImpl::IsPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

BytesLevelDataImpl::BytesLevelDataImpl() : BytesLevelDataImpl(std::make_unique<PackagedLevelDataSource>()) {}

BytesLevelDataImpl::BytesLevelDataImpl(std::unique_ptr<LevelDataSource> source) : source_(std::move(source)) {}

BytesLevelDataImpl::~BytesLevelDataImpl() = default;

bool BytesLevelDataImpl::LoadStringTable() {
  // The flag is set only after a successful parse, so a table that failed is read again on the
  // next load.
  if (switchStringToIntisinit) return true;
  StringTableParse parsed = StringTable::Parse(source_->LoadText(kStringTableName));
  if (!parsed) {
    engine::Log::Error("level data: string table " + std::string(kStringTableName) + " unreadable: " + parsed.error);
    return false;
  }
  switchStringToIntDic = std::move(parsed.table);
  switchStringToIntisinit = true;
  return true;
}

// Returns the first fault found, or nothing for a good file. The file's own name index is not
// checked, nor are names below the second layer, since neither reaches the look-ups.
std::optional<std::string> BytesLevelDataImpl::CheckLevelFile(const LevelMapDataForBytes& file) const {
  auto unknownName = [&](int index) { return !switchStringToIntDic.contains(index); };
  for (std::size_t p = 0; p < file.datas.size(); ++p) {
    const LevelDataForBytes& pattern = file.datas[p];
    const std::string where = "pattern " + std::to_string(p);
    if (unknownName(pattern.patternNodeName)) {
      return where + ": name index " + std::to_string(pattern.patternNodeName) + " is not in the string table";
    }
    // at() cannot throw here because the pattern name was looked up just above.
    const std::string named = where + " (" + switchStringToIntDic.at(pattern.patternNodeName) + ")";
    for (const ChildIndiceForBytes& child : pattern.childsIndedices) {
      // With one node only index 0 passes; 1 and -1 are both faults. Callers can then use the
      // order to index levelNodeList directly.
      if (child.index < 0 || static_cast<std::size_t>(child.index) >= pattern.childsDada.size()) {
        return named + ": child index " + std::to_string(child.index) + " outside its " +
               std::to_string(pattern.childsDada.size()) + " nodes";
      }
    }
    for (std::size_t n = 0; n < pattern.childsDada.size(); ++n) {
      const LevelNodeForBytes& node = pattern.childsDada[n];
      std::optional<int> missing;
      if (unknownName(node.childName)) missing = node.childName;
      for (const LevelNodeForBytes& second : node.childs) {
        if (!missing && unknownName(second.childName)) missing = second.childName;
      }
      if (missing) {
        return named + ", node " + std::to_string(n) + ": name index " + std::to_string(*missing) +
               " is not in the string table";
      }
    }
  }
  return std::nullopt;
}

std::optional<LevelMapDataForBytes> BytesLevelDataImpl::ReadLevelFile(std::string_view fileName,
                                                                     std::optional<engine::Bytes> bytes) {
  const std::string name(fileName);
  if (!bytes || bytes->empty()) {
    engine::Log::Error("level data: no level file " + name);
    return std::nullopt;
  }
  auto decoded = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(*bytes);
  if (!decoded) {
    engine::Log::Error("level data: level file " + name + " is damaged: " + decoded.error);
    return std::nullopt;
  }
  if (std::optional<std::string> fault = CheckLevelFile(*decoded.value)) {
    engine::Log::Error("level data: level file " + name + " is damaged: " + *fault);
    return std::nullopt;
  }
  // A member of a local is not moved implicitly on return, so std::move avoids copying the whole
  // decoded file.
  return std::move(decoded.value);
}

// Expects a file that passed CheckLevelFile, as at() throws on an unknown name. Names already held
// are skipped, so the earlier of two equal names within one file wins as well.
void BytesLevelDataImpl::AddPatterns(const LevelMapDataForBytes& file) {
  for (const LevelDataForBytes& pattern : file.datas) {
    const std::string& name = switchStringToIntDic.at(pattern.patternNodeName);
    if (!mapChilds.contains(name)) {
      std::vector<int> order;
      for (const ChildIndiceForBytes& child : pattern.childsIndedices) order.push_back(child.index);
      mapChilds.emplace(name, std::move(order));
    }
    if (!levelDataDic.contains(name)) levelDataDic.emplace(name, ToLevelData(pattern));
  }
}

bool BytesLevelDataImpl::CreateLevelMapData(std::string_view levelMapName) {
  if (!LoadStringTable()) return false;

  // A name from the server becomes a file name only when it names a map we have.
  std::string fileName(kNormalMapFile);
  // Stays empty when the normal map is to be played; the branches below test it for that choice.
  std::optional<engine::Bytes> otherBytes;
  if (levelMapName != kNormalMapName && levelMapName.size() <= kEventTextLength) {
    // This one read both tests whether the map exists and supplies its bytes. A file that exists
    // but is empty still counts as found, so it fails the load later instead of falling back to
    // the normal map.
    if (IsPlainName(levelMapName)) otherBytes = source_->GetBytes("p" + std::string(levelMapName));
    if (otherBytes) {
      fileName = "p" + std::string(levelMapName);
    } else {
      engine::Log::Warning("level data: \"" + std::string(levelMapName) + "\" is not a known level map; playing " +
                           std::string(kNormalMapName));
    }
  }

  // Declared outside the branch because map points into it until the patterns are added.
  std::optional<LevelMapDataForBytes> otherMap;
  const LevelMapDataForBytes* map = nullptr;
  if (!otherBytes) {
    // Kept decoded between loads; a failed read leaves the flag unset and is tried again.
    if (!normalLevelMapIsinit) {
      levelMaplevelData = ReadLevelFile(kNormalMapFile, source_->GetBytes(kNormalMapFile));
      if (!levelMaplevelData) return false;
      normalLevelMapIsinit = true;
    }
    map = &*levelMaplevelData;
  } else {
    otherMap = ReadLevelFile(fileName, std::move(otherBytes));
    if (!otherMap) return false;
    map = &*otherMap;
  }

  // Read before either AddPatterns call, so a fault in the fever file keeps the map's patterns out
  // too.
  std::optional<LevelMapDataForBytes> fever = ReadLevelFile(kFeverFile, source_->GetBytes(kFeverFile));
  if (!fever) return false;

  AddPatterns(*map);
  AddPatterns(*fever);
  engine::Log::Info("level data: " + fileName + " with " + std::to_string(map->datas.size()) + " patterns and " +
                    std::string(kFeverFile) + " with " + std::to_string(fever->datas.size()));
  return true;
}

const std::string* BytesLevelDataImpl::GetObjectNameWithIndex(int indexId) const {
  auto found = switchStringToIntDic.find(indexId);
  if (found != switchStringToIntDic.end()) return &found->second;
  engine::Log::Warning("level data: string index " + std::to_string(indexId) + " is not in the string table");
  return nullptr;
}

const std::vector<int>* BytesLevelDataImpl::GetChildIndices(std::string_view levelName) const {
  auto found = mapChilds.find(levelName);
  if (found != mapChilds.end()) return &found->second;
  engine::Log::Warning("level data: no pattern \"" + std::string(levelName) + "\"");
  return nullptr;
}

// The visitor sees a pattern's name only as the index in levelName. It runs while levelDataDic is
// being walked, so it should not start a load, which may insert into that container.
void BytesLevelDataImpl::ForEachPattern(const std::function<void(const LevelData&)>& visit) const {
  for (const auto& [name, pattern] : levelDataDic) visit(pattern);
}

const LevelData* BytesLevelDataImpl::GetLevelData(std::string_view levelName) const {
  auto found = levelDataDic.find(levelName);
  if (found != levelDataDic.end()) return &found->second;
  engine::Log::Warning("level data: no pattern \"" + std::string(levelName) + "\"");
  return nullptr;
}
