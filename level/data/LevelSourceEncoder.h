// LevelSourceEncoder: turns the authored level sources (JSON) into the stored level files, the
// string table and the level tables the game reads.
//
// Sources, in a folder (content/levels):
//   groups.json        {"level_groups": {group: [pattern, ...]},
//                       "feverLevelSuperGroup": {superGroup: [smallGroup, ...]},
//                       "feverLevelSmallGroup": {smallGroup: [pattern, ...]}}
//   maps/NAME.json     {"rows": [[bigGroup, smallGroup, "group"], ...]}   one per level map;
//                      indices from 0, each new one exactly one above the highest so far
//   patterns/*.json    {"patterns": [{"name": text, "nodes": [node, ...]}, ...]}
//   node               {"name": text, "position": [x, y, z], "rotation": [x, y, z] (degrees,
//                       default 0), "scale": [x, y, z] (default 1), "children": [node, ...]}
// A pattern's nodes sit in pattern space (x across the road from its left edge, y up, z along
// the road from the pattern's start). A node with "children" is a composite: its children are
// placed relative to it and have no children of their own.
//
// Outputs, each a resource under "WWWText/": "plevel_map" (the patterns of the groups of
// "level_map", row by row, repeats kept, then the pattern of every function level of the table
// "FunctionLevelConfigure"), "pfeverBytesData" (the patterns of the fever small
// groups the super groups name, each group once), "p" + NAME for every other map, and the
// configuration texts "allStringInGame", "level_groups", "feverLevelSuperGroup",
// "feverLevelSmallGroup" and one per map. Names get string indices from 10001 in the order of
// meeting (pattern name, then each node's name followed by its children's), the normal map's
// patterns first, then the fever patterns, then the other maps'; the level-map names get theirs
// after the string table is complete and so are not in it. The level files and the string table
// are made by the pattern data writer (ReadPatternData), which reads the patterns from an
// authoring scene built from the sources, as it reads any authoring scene. Any fault in the sources (a member
// that is not known, a missing pattern or group, a value beyond the fixed-point range) is an
// error naming the file and the place; nothing is produced then.
//
// Example:
//   std::string error;
//   std::optional<LevelSourceTexts> sources = LevelSourceEncoder::ReadFolder(
//       "content/levels", error, "content/tables/FunctionLevelConfigure.txt");
//   LevelEncoding built = sources ? LevelSourceEncoder::Encode(*sources) : LevelEncoding{};
//   if (!built) for (const std::string& e : built.errors) std::fprintf(stderr, "%s\n", e.c_str());
//   for (const LevelOutput& out : built.outputs) Store(out.name, out.data, out.isLevelFile);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// LevelSourceTexts: the source files' texts; maps by level-map name, patterns by file name;
// the function levels' patterns in table order.
struct LevelSourceTexts {
  std::string groups;
  std::vector<std::pair<std::string, std::string>> maps;
  std::vector<std::pair<std::string, std::string>> patterns;
  std::vector<std::string> functionLevels;
};

struct LevelOutput {
  // name: the resource name under "WWWText/" ("plevel_map", "allStringInGame", "level_map").
  std::string name;
  // data: the bytes of a level file, or the plain text of a configuration text.
  std::string data;
  // isLevelFile: a ".bytes" file stored as it is; else a configuration text, stored enciphered.
  bool isLevelFile = false;
};

struct [[nodiscard]] LevelEncoding {
  std::vector<LevelOutput> outputs;
  // warnings: patterns no map or fever group uses (they are not written).
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

  explicit operator bool() const { return errors.empty(); }
};

class LevelSourceEncoder {
 public:
  static constexpr std::string_view kGroupsFile = "groups.json";
  static constexpr std::string_view kMapsFolder = "maps";
  static constexpr std::string_view kPatternsFolder = "patterns";
  static constexpr std::string_view kNormalMap = "level_map";
  static constexpr std::string_view kFeverMap = "feverBytesData";

  // ReadFolder: the source texts under `folder`, maps and patterns in file-name order, and the
  // function levels of the plain table `functionLevelTable` when one is given; nothing (with
  // `error` set) when a file cannot be read.
  static std::optional<LevelSourceTexts> ReadFolder(const std::filesystem::path& folder, std::string& error,
                                                    const std::filesystem::path& functionLevelTable = {});
  // Encode: the outputs of `sources`, or the errors that keep them from being made.
  static LevelEncoding Encode(const LevelSourceTexts& sources);
};
