// The authored level sources, encoded as the build encodes them and read the way the game reads
// them: packaged resources, the string table through the table loader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "level/data/BytesLevelDataImpl.h"
#include "level/data/LevelSourceEncoder.h"
#include "level/data/StringTable.h"
#include "testing/EngineTest.h"
#include "testing/TableFolder.h"

namespace {

class LevelContentTest : public engine::EngineTest {};

TEST_F(LevelContentTest, EveryMapLoadsFromThePackagedResourcesAndThePatternsLayEveryNodeKind) {
  // The variable must name the source root, the folder that holds content; without it the test
  // fails here rather than being skipped.
  const char* root = std::getenv("ZORV_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  std::string error;
  const std::filesystem::path content = std::filesystem::path(root) / "content";
  std::optional<LevelSourceTexts> sources = LevelSourceEncoder::ReadFolder(
      content / "levels", error, content / "tables" / "FunctionLevelConfigure.txt");
  ASSERT_TRUE(sources) << error;
  const LevelEncoding built = LevelSourceEncoder::Encode(*sources);
  ASSERT_TRUE(built) << built.errors.front();
  // gtest evaluates the streamed text only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(built.warnings.empty()) << built.warnings.front();

  engine::testing::TableFolder resources;
  std::vector<LevelMapDataForBytes> files;
  std::unordered_map<int, std::string> names;
  for (const LevelOutput& out : built.outputs) {
    // Level files are written as .bytes resources and also decoded here, so the checks below can
    // compare the service with the records themselves. Other outputs are written as tables, and
    // the string table is parsed as well to resolve names.
    if (out.isLevelFile) {
      resources.folder().Write("WWWText/" + out.name + ".bytes", out.data);
      files.push_back(*Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(engine::AsBytes(out.data)).value);
    } else {
      resources.Write(out.name, out.data);
      if (out.name == "allStringInGame") names = StringTable::Parse(out.data).table;
    }
  }
  ASSERT_GE(sources->maps.size(), 2u);
  ASSERT_FALSE(sources->functionLevels.empty());
  BytesLevelDataImpl levels;
  // One service loads each map in turn, and since patterns accumulate, the look-ups below can
  // cover the patterns of all maps.
  for (const auto& [map, text] : sources->maps) EXPECT_TRUE(levels.CreateLevelMapData(map)) << map;
  for (const std::string& level : sources->functionLevels) EXPECT_NE(levels.GetLevelData(level), nullptr) << level;

  std::set<std::string> kinds;
  bool composite = false;
  for (const LevelMapDataForBytes& file : files) {
    for (const LevelDataForBytes& pattern : file.datas) {
      EXPECT_NE(levels.GetLevelData(names.at(pattern.patternNodeName)), nullptr);
      for (const LevelNodeForBytes& node : pattern.childsDada) {
        composite = composite || !node.childs.empty();
        // Names from both layers are collected, so a kind that occurs only inside a composite
        // counts too.
        kinds.insert(names.at(node.childName));
        for (const LevelNodeForBytes& second : node.childs) kinds.insert(names.at(second.childName));
      }
    }
  }
  EXPECT_TRUE(composite);
  for (const char* prefix : {"COIN", "Energy", "CheckPoint", "Trigger_", "IO_", "LM_W_w1", "LVL_", "E_N_N10_n1",
                             "E_N_N10_n2", "E_N_F", "E_N_TC", "E_N_TD", "E_N_TR", "E_N_G", "E_N_H", "E_N_S", "E_N_C",
                             "E_F_F", "E_F_N"}) {
    EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const std::string& k) { return k.starts_with(prefix); }))
        << "no node named " << prefix << "...";
  }
  // An unknown map name would load the normal map and still return true, but with a warning, so a
  // count of zero also shows that the maps were found under their own names.
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
