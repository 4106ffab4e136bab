/*
 * Turns authored JSON level sources into the outputs the game loads, in two stages: ReadFolder
 * gathers the texts from disk, and Encode works on texts alone. Encode first parses every text
 * into a Sources object, then resolves which patterns the maps, function levels and fever groups
 * name. All faults found on the way collect in one error list, and the scene is built only if that
 * list is still empty. The used patterns are then placed in a temporary AuthoringScene, whose
 * ReadPatternData component makes the level files and the string table. That component asks for
 * its tables through callbacks into Encode's locals, so they have to stay unchanged until it has
 * run.
 */
#include "level/data/LevelSourceEncoder.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <unordered_map>

#include "core/tables/SceneTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "level/authoring/ObstacleSorter.h"
#include "level/authoring/ReadPatternData.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "level/data/BytesLevelDataImpl.h"
#include "level/data/LevelDataForBytes.h"
#include "level/data/StringTable.h"

namespace {

using engine::Json;
using engine::Vector3;

// One parsed node with its values relative to its parent. The type could nest without limit, but
// ReadNode lets only a pattern's top nodes have children, so a tree is at most two layers deep.
struct SourceNode {
  std::string name;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale{1.0f, 1.0f, 1.0f};
  std::vector<SourceNode> children;
};

// The place is kept beside the nodes because it is needed after parsing: for the message about a
// name used twice and for the warning about an unused pattern.
struct SourcePattern {
  std::string where;  // "patterns/city.json: lv_city_1"
  std::vector<SourceNode> nodes;
};

// A group table: name → its entries, in document order.
using GroupTable = std::vector<std::pair<std::string, std::vector<std::string>>>;

// One checked row of a level map; both indices count from 0 and have passed the growth rule in
// ReadMap.
struct MapRow {
  int bigGroup = 0;
  int smallGroup = 0;
  std::string group;
};

// Sources: what the texts say, checked for form; errors name the file and the place.
class Sources {
 public:
  // Holds a reference to the caller's list, so faults land directly in the LevelEncoding that
  // Encode returns, and that list must outlive this object.
  explicit Sources(std::vector<std::string>& errors) : errors_(errors) {}

  void ReadGroups(std::string_view text);
  void ReadMap(const std::string& name, std::string_view text);
  void ReadPatterns(const std::string& file, std::string_view text);

  // These are lists of pairs, not maps, because their order carries through to the written texts
  // and to the order in which patterns are used.
  GroupTable levelGroups, feverSuperGroups, feverSmallGroups;
  std::vector<std::pair<std::string, std::vector<MapRow>>> maps;
  // branches: per map, the levels its patterns switch to (an alley) that its rows never walk; the
  // run loads only the current map's patterns, so they are written with that map's.
  std::map<std::string, std::vector<std::string>, std::less<>> branches;
  // Keyed by pattern name across all pattern files, so a name can be defined once in the whole
  // source set.
  std::map<std::string, SourcePattern, std::less<>> patterns;

 private:
  // Returns false so that a caller can record a fault and clear its flag in one expression, as in
  // "ok = Fail(...)".
  bool Fail(const std::string& where, const std::string& what) {
    errors_.push_back(where + ": " + what);
    return false;
  }
  std::optional<Json> Parse(const std::string& file, std::string_view text);
  // Callers may ignore the result: the recorded error alone is enough to make Encode stop before
  // it builds anything.
  bool OnlyMembers(const Json& object, std::initializer_list<std::string_view> known, const std::string& where);
  std::optional<GroupTable> ReadGroupTable(const Json& value, const std::string& where);
  // An empty fallback makes the member required. A member that is present but malformed gives
  // nothing even when there is a fallback, so a mistyped value is never replaced by a default.
  std::optional<Vector3> ReadVector(const Json& node, std::string_view member, std::optional<Vector3> fallback,
                                    const std::string& where);
  std::optional<SourceNode> ReadNode(const Json& value, const std::string& where, bool mayHaveChildren);

  std::vector<std::string>& errors_;
};

std::optional<Json> Sources::Parse(const std::string& file, std::string_view text) {
  engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  if (!parsed) {
    Fail(file, parsed.error);
    return std::nullopt;
  }
  return std::move(parsed.value);
}

bool Sources::OnlyMembers(const Json& object, std::initializer_list<std::string_view> known, const std::string& where) {
  bool ok = true;
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) ok = Fail(where, "unknown member \"" + key + "\"");
  }
  return ok;
}

// Reads on after a bad name or entry, so one run reports as many faults as it can. The returned
// table may therefore be incomplete, which does no harm because the recorded errors block the
// output.
std::optional<GroupTable> Sources::ReadGroupTable(const Json& value, const std::string& where) {
  if (!value.is_object()) {
    Fail(where, "expected an object of name: [names]");
    return std::nullopt;
  }
  GroupTable table;
  for (const auto& [name, entries] : value.items()) {
    const std::string place = where + "." + name;
    // TableText joins names with tabs and line ends and escapes nothing, so a name holding either
    // character would break the written table.
    if (!BytesLevelDataImpl::IsPlainName(name)) Fail(place, "a group name is letters, digits, \"_\" and \"-\"");
    if (!entries.is_array()) {
      Fail(place, "expected a list of names");
      // The group is left out of the table, so whatever refers to it is reported as well.
      continue;
    }
    std::vector<std::string> list;
    for (const Json& entry : entries) {
      if (!entry.is_string() || !BytesLevelDataImpl::IsPlainName(entry.get<std::string>())) {
        Fail(place, "entries are names of letters, digits, \"_\" and \"-\"");
        continue;
      }
      list.push_back(entry.get<std::string>());
    }
    table.emplace_back(name, std::move(list));
  }
  return table;
}

void Sources::ReadGroups(std::string_view text) {
  const std::string file(LevelSourceEncoder::kGroupsFile);
  std::optional<Json> root = Parse(file, text);
  if (!root) return;
  OnlyMembers(*root, {"level_groups", "feverLevelSuperGroup", "feverLevelSmallGroup"}, file);
  // Replaces the target table only when the member was read; otherwise the target stays empty and
  // the error list tells why.
  auto table = [&](std::string_view member, GroupTable& into) {
    const Json* value = engine::JsonMember(*root, member);
    if (value == nullptr) {
      Fail(file, "missing \"" + std::string(member) + "\"");
    } else if (std::optional<GroupTable> read = ReadGroupTable(*value, file + ": " + std::string(member))) {
      into = std::move(*read);
    }
  };
  table("level_groups", levelGroups);
  table("feverLevelSuperGroup", feverSuperGroups);
  table("feverLevelSmallGroup", feverSmallGroups);
}

// The name is the file's stem and later becomes part of the output names, so it is checked before
// the text is parsed. Group names in the rows are only stored here; MapPatterns looks them up once
// everything has been read.
void Sources::ReadMap(const std::string& name, std::string_view text) {
  const std::string file = std::string(LevelSourceEncoder::kMapsFolder) + "/" + name + ".json";
  if (!BytesLevelDataImpl::IsPlainName(name)) {
    Fail(file, "a level-map name is letters, digits, \"_\" and \"-\"");
    return;
  }
  std::optional<Json> root = Parse(file, text);
  if (!root) return;
  OnlyMembers(*root, {"rows", "branches"}, file);
  // The member is optional. One entry that is not a string rejects the whole list, so the map then
  // has no branches at all.
  if (const Json* branchLevels = engine::JsonMember(*root, "branches")) {
    const bool ok = branchLevels->is_array() &&
                    std::all_of(branchLevels->begin(), branchLevels->end(), [](const Json& v) { return v.is_string(); });
    if (!ok) {
      Fail(file, "expected \"branches\": [\"level\", ...]");
    } else {
      for (const Json& level : *branchLevels) branches[name].push_back(level.get<std::string>());
    }
  }
  const Json* rows = engine::JsonMember(*root, "rows");
  if (rows == nullptr || !rows->is_array()) {
    Fail(file, "expected \"rows\": [[bigGroup, smallGroup, \"group\"], ...]");
    return;
  }
  std::vector<MapRow> read;
  // The level manager grows its big groups, and each big group's small groups, one index at a
  // time: a row may name an index it has or the next one.
  std::vector<int> smallGroups;
  // smallGroups[b] counts the small groups that big group b has so far. The rows [0,0], [0,1],
  // [1,0] take it through {1}, {2} and {2,1}; after these, [1,1] or [2,0] may follow, but [3,0]
  // and [1,2] may not.
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const Json& row = (*rows)[i];
    const std::string place = file + ": rows[" + std::to_string(i) + "]";
    // The array and size tests come first because the elements are read right after them. The
    // Int32 test keeps fractions and oversized numbers from being silently cut by get<int> below.
    const bool ok = row.is_array() && row.size() == 3 && engine::JsonKindOf(row[0]) == engine::JsonKind::Int32 &&
                    engine::JsonKindOf(row[1]) == engine::JsonKind::Int32 && row[2].is_string();
    if (!ok) {
      Fail(place, "expected [bigGroup, smallGroup, \"group\"]");
      continue;
    }
    const int big = row[0].get<int>();
    const int small = row[1].get<int>();
    const int bigCount = static_cast<int>(smallGroups.size());
    // The range of big is tested before smallGroups[big] is read. A big group that does not exist
    // yet has room for small group 0 only, so [0,1] as the first row is refused. An index pair
    // that already exists may appear again.
    if (big < 0 || big > bigCount || small < 0 || small > (big < bigCount ? smallGroups[big] : 0)) {
      Fail(place, "group indices grow from 0 by one: big group " + std::to_string(big) + ", small group " +
                      std::to_string(small) + " cannot follow here");
      // A refused row leaves the counts as they were, so later rows that build on it can be
      // reported too.
      continue;
    }
    // The new entry has to exist before the next line indexes it; that line then raises it from 0
    // to 1 for the row's own small group.
    if (big == bigCount) smallGroups.push_back(0);
    if (small == smallGroups[big]) ++smallGroups[big];
    read.push_back({big, small, row[2].get<std::string>()});
  }
  maps.emplace_back(name, std::move(read));
}

// Reads three numbers, whole or fractional, as floats. Whether they fit the stored range is left
// to ReadNode, which checks the three vectors together.
std::optional<Vector3> Sources::ReadVector(const Json& node, std::string_view member, std::optional<Vector3> fallback,
                                           const std::string& where) {
  const Json* value = engine::JsonMember(node, member);
  if (value == nullptr) {
    if (!fallback) Fail(where, "missing \"" + std::string(member) + "\"");
    return fallback;
  }
  const bool ok = value->is_array() && value->size() == 3 &&
                  std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_number(); });
  if (!ok) {
    Fail(where + "." + std::string(member), "expected [x, y, z] numbers");
    return std::nullopt;
  }
  return Vector3{(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

// Examines the whole node before giving up, so a bad name, a bad vector and a bad child are all
// reported in one pass. It calls itself for children with mayHaveChildren false, which ends the
// recursion after one step.
std::optional<SourceNode> Sources::ReadNode(const Json& value, const std::string& where, bool mayHaveChildren) {
  if (!value.is_object()) {
    Fail(where, "expected a node object");
    return std::nullopt;
  }
  OnlyMembers(value, {"name", "position", "rotation", "scale", "children"}, where);
  SourceNode node;
  std::optional<std::string> name = engine::JsonString(value, "name");
  // Pooled objects are found by these names, so they are plain base names.
  if (!name || name->empty() || name->find_first_of("( \t") != std::string::npos) {
    Fail(where, "expected \"name\": a non-empty object name without \"(\" or blanks");
  } else {
    node.name = *name;
  }
  const std::optional<Vector3> position = ReadVector(value, "position", std::nullopt, where);
  const std::optional<Vector3> rotation = ReadVector(value, "rotation", Vector3{}, where);
  const std::optional<Vector3> scale = ReadVector(value, "scale", Vector3{1.0f, 1.0f, 1.0f}, where);
  // An empty node.name stands for a name refused above, so no separate flag is needed.
  bool ok = position && rotation && scale && !node.name.empty();
  for (const std::optional<Vector3>& vector : {position, rotation, scale}) {
    // A vector that could not be read has been reported already.
    if (!vector) continue;
    for (float component : {vector->x, vector->y, vector->z}) {
      // Stored values are 32-bit integers in steps of 1/10000: 300000 would need 3000000000, above
      // the limit of 2147483647. Checking here lets the message name the node.
      if (!ToFixedPoint(component)) ok = Fail(where, std::to_string(component) + " is beyond the stored range of ±214748.3647");
    }
  }
  if (const Json* children = engine::JsonMember(value, "children")) {
    if (!mayHaveChildren) {
      ok = Fail(where, "a composite's children have no children of their own");
    } else if (!children->is_array() || children->empty()) {
      // An empty list is refused too: a node is tagged as a composite by having children, so an
      // empty one would turn into a plain node unnoticed.
      ok = Fail(where + ".children", "expected a non-empty list of nodes");
    } else {
      for (std::size_t i = 0; i < children->size(); ++i) {
        std::optional<SourceNode> child = ReadNode((*children)[i], where + ".children[" + std::to_string(i) + "]", false);
        if (child) node.children.push_back(std::move(*child));
        // Moving the node out does not empty the optional itself, so this still tells whether the
        // child was valid. One bad child makes the whole composite invalid.
        ok = ok && child;
      }
    }
  }
  if (!ok) return std::nullopt;
  // All three vectors hold a value here, because ok was computed from them and could only turn
  // false since.
  node.position = *position;
  node.rotation = *rotation;
  node.scale = *scale;
  return node;
}

// Adds the patterns of one file to the shared map. A pattern with bad nodes is still added,
// without those nodes, so that groups naming it do not also report it as unknown.
void Sources::ReadPatterns(const std::string& file, std::string_view text) {
  const std::string where = std::string(LevelSourceEncoder::kPatternsFolder) + "/" + file;
  std::optional<Json> root = Parse(where, text);
  if (!root) return;
  OnlyMembers(*root, {"patterns"}, where);
  const Json* list = engine::JsonMember(*root, "patterns");
  if (list == nullptr || !list->is_array()) {
    Fail(where, "expected \"patterns\": [{\"name\": ..., \"nodes\": [...]}, ...]");
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    std::string place = where + ": patterns[" + std::to_string(i) + "]";
    // List entries can be any JSON value, so both member lookups are guarded by the object test.
    std::optional<std::string> name = entry.is_object() ? engine::JsonString(entry, "name") : std::nullopt;
    const Json* nodes = entry.is_object() ? engine::JsonMember(entry, "nodes") : nullptr;
    if (!name || !BytesLevelDataImpl::IsPlainName(*name) || nodes == nullptr || !nodes->is_array()) {
      Fail(place, "expected {\"name\": a plain name, \"nodes\": [...]}");
      continue;
    }
    // From here on messages name the pattern instead of its index in the list.
    place = where + ": " + *name;
    OnlyMembers(entry, {"name", "nodes"}, place);
    // The definition read first stays. Because the map spans files, this also finds a name
    // repeated in another file.
    if (auto earlier = patterns.find(*name); earlier != patterns.end()) {
      Fail(place, "pattern named again (first in " + earlier->second.where + ")");
      continue;
    }
    SourcePattern pattern{place, {}};
    for (std::size_t n = 0; n < nodes->size(); ++n) {
      std::optional<SourceNode> node = ReadNode((*nodes)[n], place + ": nodes[" + std::to_string(n) + "]", true);
      if (node) pattern.nodes.push_back(std::move(*node));
    }
    patterns.emplace(*name, std::move(pattern));
  }
}

// AuthoringScene: the used patterns as an authoring scene holds them (one object per pattern with
// an ObstacleSorter, its nodes as children, composites tagged "composite"), for the pattern data
// writer to read; the objects go with it.
class AuthoringScene {
 public:
  AuthoringScene() = default;
  // Copying is ruled out because two scenes holding the same roots would both destroy them.
  AuthoringScene(const AuthoringScene&) = delete;
  AuthoringScene& operator=(const AuthoringScene&) = delete;
  ~AuthoringScene() {
    for (engine::GameObject* root : roots_) engine::Object::DestroyImmediate(root);
  }

  // Builds one pattern: top nodes go under the pattern object, a composite's children under the
  // composite. The root is recorded as soon as it is created, so the destructor covers it whatever
  // happens later.
  void AddPattern(const std::string& name, const SourcePattern& source) {
    engine::GameObject* pattern = engine::GameObject::Create(name);
    roots_.push_back(pattern);
    auto* sorter = pattern->AddComponent<ObstacleSorter>();
    for (const SourceNode& node : source.nodes) {
      engine::GameObject* object = Place(node, pattern->transform());
      if (node.children.empty()) continue;
      object->SetTag("composite");
      for (const SourceNode& child : node.children) Place(child, object->transform());
    }
    // Sorting comes last, when all the nodes are in place to be ordered.
    sorter->SortChildren();
  }
  // Creates the writer on the first call and returns the same one afterwards. Its holder joins
  // roots_, so the pointer is good only as long as this scene lives.
  ReadPatternData* Writer() {
    if (writer_ == nullptr) {
      engine::GameObject* holder = engine::GameObject::Create("ReadPatternData");
      roots_.push_back(holder);
      writer_ = holder->AddComponent<ReadPatternData>();
    }
    return writer_;
  }

 private:
  static engine::GameObject* Place(const SourceNode& node, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(node.name);
    // The parent is set first and the local values after it, so the numbers count relative to that
    // parent. A child at z -0.5 in an unturned composite at z 4 with scale 2 ends up at z 3.
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(node.position);
    object->transform()->SetLocalEulerAngles(node.rotation);
    object->transform()->SetLocalScale(node.scale);
    return object;
  }

  // roots_, writer_: made by this scene, which lives for one encoding and destroys them with it.
  std::vector<engine::GameObject*> roots_;
  ReadPatternData* writer_ = nullptr;
};

// Gives null for an unknown name. The pointer refers into the table, so the table must not change
// while it is in use.
const std::vector<std::string>* FindGroup(const GroupTable& table, std::string_view name) {
  for (const auto& [group, entries] : table) {
    if (group == name) return &entries;
  }
  return nullptr;
}

// MapPatterns: the levels of every row's group, in row order, repeats kept.
std::vector<std::string> MapPatterns(const Sources& sources, const std::string& map, const std::vector<MapRow>& rows,
                                     std::vector<std::string>& errors) {
  // With g1 = lv_a, lv_b and g2 = lv_a, the rows g1, g2 give lv_a, lv_b, lv_a. An unknown group is
  // recorded and skipped, so that the remaining rows are still checked.
  std::vector<std::string> names;
  for (const MapRow& row : rows) {
    const std::vector<std::string>* levels = FindGroup(sources.levelGroups, row.group);
    if (levels == nullptr) {
      errors.push_back(std::string(LevelSourceEncoder::kMapsFolder) + "/" + map + ".json: group \"" + row.group +
                       "\" is not in level_groups");
      continue;
    }
    names.insert(names.end(), levels->begin(), levels->end());
  }
  // Branch levels follow the rows' levels, so they count as used and are checked like the others.
  if (auto found = sources.branches.find(map); found != sources.branches.end()) {
    names.insert(names.end(), found->second.begin(), found->second.end());
  }
  return names;
}

// FeverPatterns: the levels of every small group the super groups name, each group once.
std::vector<std::string> FeverPatterns(const Sources& sources, std::vector<std::string>& errors) {
  // Repeats are dropped in two places: a small group named by several super groups counts once,
  // and a level counts once within its small group. A level listed in two different small groups
  // still appears twice. The order is that of first mention.
  std::vector<std::string> smallGroups;
  for (const auto& [super, entries] : sources.feverSuperGroups) {
    for (const std::string& small : entries) {
      if (std::find(smallGroups.begin(), smallGroups.end(), small) == smallGroups.end()) smallGroups.push_back(small);
    }
  }
  std::vector<std::string> names;
  for (const std::string& small : smallGroups) {
    const std::vector<std::string>* levels = FindGroup(sources.feverSmallGroups, small);
    if (levels == nullptr) {
      errors.push_back(std::string(LevelSourceEncoder::kGroupsFile) + ": fever small group \"" + small +
                       "\" is not in feverLevelSmallGroup");
      continue;
    }
    std::vector<std::string> once;  // a level once per small group
    for (const std::string& level : *levels) {
      if (std::find(once.begin(), once.end(), level) == once.end()) once.push_back(level);
    }
    names.insert(names.end(), once.begin(), once.end());
  }
  return names;
}

// Writes one line per group, the name and then its entries, separated by tabs. A group without
// entries still gets a line with its name alone.
std::string TableText(const GroupTable& table) {
  std::string text;
  for (const auto& [name, entries] : table) {
    text += name;
    for (const std::string& entry : entries) text += "\t" + entry;
    text += "\n";
  }
  return text;
}

// Writes the rows only; a map's branches never enter this text, so whoever walks the rows does not
// meet them.
std::string MapText(const std::vector<MapRow>& rows) {
  std::string text;
  for (const MapRow& row : rows) {
    text += std::to_string(row.bigGroup) + "\t" + std::to_string(row.smallGroup) + "\t" + row.group + "\n";
  }
  return text;
}

// Gives nothing when the file cannot be opened; an empty file gives an empty string. Binary mode
// keeps line ends as they are on disk.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// JsonFiles: the ".json" files of `folder` in name order, as (stem, text).
bool JsonFiles(const std::filesystem::path& folder, std::vector<std::pair<std::string, std::string>>& into,
               std::string& error) {
  std::error_code failure;
  std::vector<std::filesystem::path> paths;
  // If the folder cannot be opened, the iterator starts at its end and sets the error code, so the
  // loop is passed over and the test below reports it. Subfolders are not searched.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
  }
  if (failure) {
    error = folder.string() + ": " + failure.message();
    return false;
  }
  // The order of a directory listing is unspecified. Sorting makes repeated runs give the same
  // outputs, since the order of maps decides the order in which they are written.
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    std::optional<std::string> text = ReadWhole(path);
    if (!text) {
      error = path.string() + ": cannot be read";
      return false;
    }
    into.emplace_back(path.stem().string(), std::move(*text));
  }
  return true;
}

}  // namespace

// Only loads texts; the JSON is not parsed until Encode. The first file that cannot be read ends
// the work, and error is set only in that case.
std::optional<LevelSourceTexts> LevelSourceEncoder::ReadFolder(const std::filesystem::path& folder, std::string& error,
                                                              const std::filesystem::path& functionLevelTable) {
  LevelSourceTexts sources;
  if (!functionLevelTable.empty()) {
    std::optional<std::string> table = ReadWhole(functionLevelTable);
    if (!table) {
      error = functionLevelTable.string() + ": cannot be read";
      return std::nullopt;
    }
    std::vector<FunctionLevel> rows;
    (void)FunctionLevelTable::Read(*table, rows);
    // Only the level names are kept, in row order, because that is all Encode needs from this
    // table.
    for (const FunctionLevel& row : rows) sources.functionLevels.push_back(row.levelMap);
  }
  std::optional<std::string> groups = ReadWhole(folder / kGroupsFile);
  if (!groups) {
    error = (folder / kGroupsFile).string() + ": cannot be read";
    return std::nullopt;
  }
  sources.groups = std::move(*groups);
  // The patterns are read only if the maps succeeded, so the first failure's message is not
  // overwritten.
  if (!JsonFiles(folder / kMapsFolder, sources.maps, error) || !JsonFiles(folder / kPatternsFolder, sources.patterns, error)) {
    return std::nullopt;
  }
  // JsonFiles gives names without their extension. That suits maps, which are known by the bare
  // name, but a pattern's file name serves only in messages and should read as it does on disk.
  for (auto& [stem, text] : sources.patterns) stem += ".json";
  return sources;
}

// Reads, resolves, builds and collects, in that order. References between texts are looked up only
// after all of them are read, so the order of reading does not affect whether a name is found.
LevelEncoding LevelSourceEncoder::Encode(const LevelSourceTexts& texts) {
  LevelEncoding result;
  Sources sources(result.errors);
  sources.ReadGroups(texts.groups);
  for (const auto& [name, text] : texts.maps) sources.ReadMap(name, text);
  for (const auto& [file, text] : texts.patterns) sources.ReadPatterns(file, text);

  // The normal map is the one map that has to exist. The iterator is used further down, which is
  // fine because sources.maps is not changed again.
  auto normal = std::find_if(sources.maps.begin(), sources.maps.end(), [](const auto& m) { return m.first == kNormalMap; });
  if (normal == sources.maps.end()) {
    result.errors.push_back(std::string(kMapsFolder) + "/" + std::string(kNormalMap) + ".json: missing");
    return result;
  }

  // The patterns each file names, in the writer's order: the normal map (then the function
  // levels), the fever groups, then the other maps.
  std::vector<std::string> used;
  // Checks each name against the known patterns and appends it to used, repeats included. The
  // message is built before the name is moved away.
  auto use = [&](std::vector<std::string> names, const std::string& usedBy) {
    for (std::string& name : names) {
      if (sources.patterns.find(name) == sources.patterns.end()) result.errors.push_back(usedBy + ": no pattern \"" + name + "\"");
      used.push_back(std::move(name));
    }
  };
  use(MapPatterns(sources, std::string(kNormalMap), normal->second, result.errors), std::string(kNormalMap));
  use(texts.functionLevels, "FunctionLevelConfigure");
  use(FeverPatterns(sources, result.errors), "feverLevelSuperGroup");
  std::vector<std::string> otherMaps;
  for (const auto& [name, rows] : sources.maps) {
    // The normal map was handled above; taking it again would also hand it to the writer as one of
    // the other maps.
    if (name == kNormalMap) continue;
    otherMaps.push_back(name);
    use(MapPatterns(sources, name, rows, result.errors), name);
  }
  // Nothing may pass here with an error recorded: the scene code below dereferences the result of
  // patterns.find without a test, relying on every used name being known.
  if (!result.errors.empty()) return result;

  std::vector<LevelOutput> tables;
  for (const auto& [name, rows] : sources.maps) tables.push_back({name, MapText(rows), false});
  tables.push_back({"level_groups", TableText(sources.levelGroups), false});
  tables.push_back({"feverLevelSuperGroup", TableText(sources.feverSuperGroups), false});
  tables.push_back({"feverLevelSmallGroup", TableText(sources.feverSmallGroups), false});

  // The level files come from the pattern data writer, reading the patterns as an authoring
  // scene holds them.
  AuthoringScene scene;
  std::vector<std::string> placed;
  for (const std::string& name : used) {
    // Each pattern is placed once however often it is named; the repeats live in the tables the
    // writer reads. The names lv_a, lv_b, lv_a make two objects.
    if (std::find(placed.begin(), placed.end(), name) != placed.end()) continue;
    placed.push_back(name);
    scene.AddPattern(name, sources.patterns.find(name)->second);
  }
  ReadPatternData* writer = scene.Writer();
  // The callbacks refer to locals of this function, so tables must stay intact until MakeBytesData
  // returns; it is moved into the outputs only after that. A name that is not among the tables
  // yields an empty text.
  writer->loadTable = [&tables](std::string_view name) {
    auto found = std::find_if(tables.begin(), tables.end(), [&](const LevelOutput& t) { return t.name == name; });
    return found != tables.end() ? found->data : std::string();
  };
  writer->functionLevelMaps = [&texts] { return texts.functionLevels; };
  writer->otherLevelMaps = otherMaps;
  // The string_view can be looked up directly because the map is declared with std::less<>.
  writer->branchLevels = [&sources](std::string_view map) {
    auto found = sources.branches.find(map);
    return found != sources.branches.end() ? found->second : std::vector<std::string>();
  };
  std::optional<ReadPatternData::BytesData> made;
  {
    // The writer reports problems through the log, so its error lines are caught and turned into
    // encoding errors. The inner block ends the capture as soon as they have been copied.
    engine::LogCapture capture(true);
    made = writer->MakeBytesData();
    for (const engine::LogLine& line : capture.lines()) {
      if (line.level == engine::LogLevel::Error) result.errors.push_back(line.text);
    }
  }
  if (!made || !result.errors.empty()) {
    // The caller judges success by the error list alone, so a writer that fails without logging
    // still needs an entry here.
    if (result.errors.empty()) result.errors.push_back("the pattern data writer made no files");
    return result;
  }
  for (auto& [name, bytes] : made->files) result.outputs.push_back({name, engine::ToText(bytes), true});
  result.outputs.push_back({std::string(BytesLevelDataImpl::kStringTableName), std::move(made->stringTable), false});
  for (LevelOutput& table : tables) result.outputs.push_back(std::move(table));

  for (const auto& [name, pattern] : sources.patterns) {
    // An unused pattern is only a warning, but it was parsed and checked like the rest, so a fault
    // inside it still stops the encoding.
    if (std::find(used.begin(), used.end(), name) == used.end()) {
      result.warnings.push_back(pattern.where + ": no level map or fever group uses it");
    }
  }
  return result;
}
