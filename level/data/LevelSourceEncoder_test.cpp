/*
 * Tests the encoder from source texts to decoded files without touching the disk. Most tests start
 * from the same small source set, change one part of it, run Encode and inspect either the decoded
 * outputs or the error messages. One test also feeds the outputs to BytesLevelDataImpl, to show
 * that what is written can be loaded. Expected indices and counts follow from the contents of the
 * shared set, so a change there affects several tests at once.
 */
#include "level/data/LevelSourceEncoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/log/Log.h"
#include "level/data/BytesLevelDataImpl.h"
#include "level/data/StringTable.h"

namespace {

// A small valid set in which each oddity has a purpose: lv_a is in two groups, f1 is named by two
// super groups and lists its level twice, and lv_unused is named nowhere. Tests change entries by
// position, so level_map must stay first among the maps and b.json second among the patterns.
LevelSourceTexts SmallSources() {
  LevelSourceTexts sources;
  sources.groups = R"({
    "level_groups": {"g1": ["lv_a", "lv_b"], "g2": ["lv_a"], "g3": ["lv_c"]},
    "feverLevelSuperGroup": {"s1": ["f1", "f2"], "s2": ["f1"]},
    "feverLevelSmallGroup": {"f1": ["lv_a_f", "lv_a_f"], "f2": ["lv_b_f"]}
  })";
  sources.maps = {{"level_map", R"({"rows": [[0, 0, "g1"], [0, 1, "g2"]]})"},
                  {"level_map_1", R"({"rows": [[0, 0, "g3"]]})"}};
  // lv_b is also in g1, so the normal map's file holds it twice: once from the row and once as a
  // function level.
  sources.functionLevels = {"lv_b"};
  sources.patterns = {{"a.json", R"({"patterns": [
    {"name": "lv_a", "nodes": [
      {"name": "COIN", "position": [3.5, 0.5, 12.34567]},
      {"name": "CoinArc", "position": [1, 0, 4], "scale": [2, 2, 2], "children": [
        {"name": "COIN", "position": [0.25, 1, -0.5], "scale": [0.5, 1, 1]},
        {"name": "Energy", "position": [0, 2, 0], "rotation": [0, 90, 0]}]},
      {"name": "IO_Ba_a", "position": [-0.00009, 0, 4]}]},
    {"name": "lv_b", "nodes": [{"name": "Energy", "position": [0, 0, 1]}]},
    {"name": "lv_unused", "nodes": []}
  ]})"},
                      {"b.json", R"({"patterns": [
    {"name": "lv_a_f", "nodes": [{"name": "COIN", "position": [0, 0, 1]}]},
    {"name": "lv_b_f", "nodes": []},
    {"name": "lv_c", "nodes": [{"name": "CheckPoint", "position": [3.5, 0, 50], "rotation": [0, 180, 0]}]}
  ]})"}};
  return sources;
}

// Allows lookup by name, independent of the order in which Encode lists its outputs.
std::map<std::string, LevelOutput> ByName(const LevelEncoding& built) {
  std::map<std::string, LevelOutput> outputs;
  for (const LevelOutput& out : built.outputs) outputs[out.name] = out;
  return outputs;
}

// A failed decoding marks the test as failed but returns an empty value instead of stopping, so
// the caller's own size checks have to guard any indexing.
LevelMapDataForBytes Decode(const LevelOutput& out) {
  auto decoded = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(engine::AsBytes(out.data));
  EXPECT_TRUE(decoded) << out.name << ": " << decoded.error;
  return decoded.value.value_or(LevelMapDataForBytes{});
}

TEST(LevelSourceEncoderTest, NamesAreIndexedInTheWritersOrderAndLevelMapNamesComeAfterTheTable) {
  LevelEncoding built = LevelSourceEncoder::Encode(SmallSources());
  ASSERT_TRUE(built) << built.errors.front();
  auto outputs = ByName(built);

  StringTableParse table = StringTable::Parse(outputs.at("allStringInGame").data);
  ASSERT_TRUE(table) << table.error;
  // Copied into an ordered map so that the whole table can be compared at once, by index.
  const std::map<int, std::string> ordered(table.table.begin(), table.table.end());
  // The names are met in the order lv_a, COIN, CoinArc, the arc's children COIN and Energy, then
  // IO_Ba_a. The second COIN reuses 10002, and Energy comes before IO_Ba_a because children follow
  // their own node directly.
  const std::map<int, std::string> expected = {
      {10001, "lv_a"},   {10002, "COIN"},   {10003, "CoinArc"}, {10004, "Energy"},     {10005, "IO_Ba_a"},
      {10006, "lv_b"},   {10007, "lv_a_f"}, {10008, "lv_b_f"},  {10009, "lv_c"},       {10010, "CheckPoint"}};
  EXPECT_EQ(ordered, expected);

  // The table ends at 10010, so the three file names take the next indices: the normal map, then
  // fever, then the other map.
  EXPECT_EQ(Decode(outputs.at("plevel_map")).name, 10011);
  EXPECT_EQ(Decode(outputs.at("pfeverBytesData")).name, 10012);
  EXPECT_EQ(Decode(outputs.at("plevel_map_1")).name, 10013);
  // lv_unused gives a warning and no error, and its name is absent from the table above.
  ASSERT_EQ(built.warnings.size(), 1u);
  EXPECT_NE(built.warnings[0].find("lv_unused"), std::string::npos);
}

TEST(LevelSourceEncoderTest, FilesHoldTheirGroupsPatternsInOrderWithNodesStoredAsTheAuthoringSceneWould) {
  LevelEncoding built = LevelSourceEncoder::Encode(SmallSources());
  ASSERT_TRUE(built) << built.errors.front();
  auto outputs = ByName(built);

  const LevelMapDataForBytes normal = Decode(outputs.at("plevel_map"));
  ASSERT_EQ(normal.datas.size(), 4u);  // g1, g2 (a repeated pattern is written again), a function level
  // Entry 2 is lv_a again, from g2, and entry 3 is lv_b as the function level; both reuse the name
  // indices given at first sight.
  EXPECT_EQ(normal.datas[2].patternNodeName, 10001);
  EXPECT_EQ(normal.datas[3].patternNodeName, 10006);
  const LevelDataForBytes& a = normal.datas[0];
  ASSERT_EQ(a.childsDada.size(), 3u);
  std::vector<int> order;
  // The nodes themselves stay in source order, and this separate list holds the order along z.
  // Node 0 lies at z 12.34567 and nodes 1 and 2 at z 4, so node 0 comes last.
  for (const ChildIndiceForBytes& child : a.childsIndedices) order.push_back(child.index);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));  // by z; the two at z 4 keep their order

  const LevelNodeForBytes& coin = a.childsDada[0];
  // 12.34567 × 10000 is 123456.7, and the fraction is cut off, not rounded.
  EXPECT_EQ(coin.childPostionZ, 123456);
  EXPECT_EQ(coin.childLocalPostionX, 35000);
  // The source gives this node no scale, so the default of 1 is stored as 10000.
  EXPECT_EQ(coin.childScaleY, 10000);
  EXPECT_TRUE(coin.childs.empty());
  EXPECT_EQ(a.childsDada[2].childPostionX, 0);  // -0.00009 truncates to 0

  const LevelNodeForBytes& arc = a.childsDada[1];
  ASSERT_EQ(arc.childs.size(), 2u);
  const LevelNodeForBytes& inner = arc.childs[0];
  // The child shares the index of the top-level COIN, as one name has one index wherever it
  // occurs.
  EXPECT_EQ(inner.childName, 10002);
  EXPECT_EQ(inner.childPostionX, 15000);   // 1 + 2 × 0.25
  EXPECT_EQ(inner.childPostionY, 20000);   // 0 + 2 × 1
  EXPECT_EQ(inner.childPostionZ, 30000);   // 4 + 2 × -0.5
  // The local value stays as authored, -0.5, while the position checked above includes the
  // composite's place and scale.
  EXPECT_EQ(inner.childLocalPostionZ, -5000);
  EXPECT_EQ(inner.childScaleX, 10000);     // 2 × 0.5
  EXPECT_EQ(arc.childs[1].childRoationY, 900000);
  EXPECT_TRUE(inner.childs.empty());

  const LevelMapDataForBytes fever = Decode(outputs.at("pfeverBytesData"));
  // f1 contributes lv_a_f and f2 contributes lv_b_f. Without the two rules against repeats there
  // would be five entries: f1's doubled level counted for s1 and again for s2, plus lv_b_f.
  ASSERT_EQ(fever.datas.size(), 2u);  // f1 once although two super groups name it, its level once
  EXPECT_EQ(fever.datas[0].patternNodeName, 10007);
  EXPECT_EQ(fever.datas[1].patternNodeName, 10008);

  // Configuration texts are compared as plain text: tabs between fields and a line end after each
  // row, the last one included.
  EXPECT_EQ(outputs.at("level_map").data, "0\t0\tg1\n0\t1\tg2\n");
  EXPECT_EQ(outputs.at("level_groups").data, "g1\tlv_a\tlv_b\ng2\tlv_a\ng3\tlv_c\n");
  EXPECT_EQ(outputs.at("feverLevelSuperGroup").data, "s1\tf1\tf2\ns2\tf1\n");
  EXPECT_FALSE(outputs.at("level_map").isLevelFile);
  EXPECT_TRUE(outputs.at("plevel_map").isLevelFile);
}

TEST(LevelSourceEncoderTest, ATurnedCompositePlacesItsChildrenThroughItsRotation) {
  LevelSourceTexts sources = SmallSources();
  // This replaces all of b.json, so the two fever patterns have to be given again, if only empty,
  // because the fever groups still name them.
  sources.patterns[1].second = R"({"patterns": [
    {"name": "lv_a_f", "nodes": []}, {"name": "lv_b_f", "nodes": []},
    {"name": "lv_c", "nodes": [{"name": "Arc", "position": [0, 0, 10], "rotation": [0, 90, 0],
      "children": [{"name": "COIN", "position": [1, 0, 0]}]}]}]})";
  LevelEncoding built = LevelSourceEncoder::Encode(sources);
  ASSERT_TRUE(built) << built.errors.front();
  const LevelMapDataForBytes map = Decode(ByName(built).at("plevel_map_1"));
  const LevelNodeForBytes& coin = map.datas[0].childsDada[0].childs[0];
  // A yaw of 90 turns right into back.
  EXPECT_NEAR(coin.childPostionX, 0, 1);
  // The child's offset of 1 along x becomes -1 along z, and 10 - 1 = 9 is stored as 90000. The
  // tolerance of one unit allows for rounding in the rotation before the fraction is cut.
  EXPECT_NEAR(coin.childPostionZ, 90000, 1);
  EXPECT_NEAR(coin.childRoationY, 900000, 1);
  // The local position is not affected by the turn of the composite.
  EXPECT_EQ(coin.childLocalPostionX, 10000);
}

TEST(LevelSourceEncoderTest, TheBuiltFilesLoadInTheLevelDataService) {
  LevelEncoding built = LevelSourceEncoder::Encode(SmallSources());
  ASSERT_TRUE(built);
  // Serves the encoder's outputs from memory in place of stored resources. Configuration texts are
  // refused as bytes, so loading one the wrong way would show up as a failure.
  struct Outputs : LevelDataSource {
    std::map<std::string, LevelOutput> files;
    std::optional<engine::Bytes> GetBytes(std::string_view name) override {
      auto found = files.find(std::string(name));
      if (found == files.end() || !found->second.isLevelFile) return std::nullopt;
      return engine::Bytes(engine::AsBytes(found->second.data).begin(), engine::AsBytes(found->second.data).end());
    }
    std::string LoadText(std::string_view name) override { return files.at(std::string(name)).data; }
  };
  auto source = std::make_unique<Outputs>();
  // Filled before the move below, since the service owns the source afterwards.
  source->files = ByName(built);
  BytesLevelDataImpl levels(std::move(source));
  // Set up before the load, so that the count at the end covers every warning and error logged
  // from here on.
  engine::LogCapture log(true);

  ASSERT_TRUE(levels.CreateLevelMapData("level_map_1"));
  const LevelData* c = levels.GetLevelData("lv_c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*levels.GetObjectNameWithIndex(c->levelNodeList[0].levelNodeName), "CheckPoint");
  // The angle makes the full round trip: 180 degrees in the source, a fixed-point integer in the
  // file and 180 again after loading.
  EXPECT_FLOAT_EQ(c->levelNodeList[0].levelNodeRoationY, 180.0f);
  // The fever levels are available although only level_map_1 was asked for.
  EXPECT_NE(levels.GetLevelData("lv_a_f"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(levels.GetLevelData("lv_a"), nullptr);  // the normal map's, not loaded
}

TEST(LevelSourceEncoderTest, FaultsInTheSourcesAreErrorsNamingTheFileAndPlace) {
  struct Case {
    const char* what;
    std::function<void(LevelSourceTexts&)> change;
    const char* error;
  };
  // Puts a single node into lv_b_f, defined in a new c.json. The second file is rewritten without
  // that pattern, because otherwise the repeated name would be reported as well.
  auto pattern = [](std::string nodes) {
    return [nodes](LevelSourceTexts& s) {
      s.patterns.push_back({"c.json", R"({"patterns": [{"name": "lv_b_f", "nodes": [)" + nodes + "]}]}"});
      s.patterns[1].second = R"({"patterns": [{"name": "lv_a_f", "nodes": []}, {"name": "lv_c", "nodes": []}]})";
    };
  };
  // Each expected text is only a part of a message, since one change can cause several errors:
  // dropping the last pattern file also takes away the fever patterns. The copy's name uses the
  // raw-string delimiter j because its text contains a closing parenthesis followed by a quote,
  // which would end an ordinary raw string.
  const Case cases[] = {
      {"a misspelt member", pattern(R"({"name": "COIN", "positon": [0, 0, 1]})"),
       "patterns/c.json: lv_b_f: nodes[0]: unknown member \"positon\""},
      {"no position", pattern(R"({"name": "COIN"})"), "patterns/c.json: lv_b_f: nodes[0]: missing \"position\""},
      {"a copy's name", pattern(R"j({"name": "COIN (2)", "position": [0, 0, 1]})j"), "nodes[0]: expected \"name\""},
      {"a third layer",
       pattern(R"({"name": "G", "position": [0, 0, 1], "children": [{"name": "H", "position": [0, 0, 0],
               "children": [{"name": "COIN", "position": [0, 0, 0]}]}]})"),
       "nodes[0].children[0]: a composite's children have no children of their own"},
      {"beyond the fixed-point range", pattern(R"({"name": "COIN", "position": [0, 0, 300000]})"),
       "patterns/c.json: lv_b_f: nodes[0]: 300000.000000 is beyond the stored range"},
      {"a short vector", pattern(R"({"name": "COIN", "position": [0, 1]})"), "nodes[0].position: expected [x, y, z]"},
      {"a pattern named twice",
       [](LevelSourceTexts& s) { s.patterns.push_back({"c.json", R"({"patterns": [{"name": "lv_a", "nodes": []}]})"}); },
       "patterns/c.json: lv_a: pattern named again (first in patterns/a.json: lv_a)"},
      {"a group's missing pattern",
       [](LevelSourceTexts& s) { s.maps[1].second = R"({"rows": [[0, 0, "g3"], [1, 0, "g1"]]})"; s.patterns.pop_back(); },
       "level_map_1: no pattern \"lv_c\""},
      {"a map's missing group", [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[0, 0, "g9"]]})"; },
       "maps/level_map.json: group \"g9\" is not in level_groups"},
      {"a bad row", [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[1, "g1"]]})"; },
       "maps/level_map.json: rows[0]: expected [bigGroup, smallGroup, \"group\"]"},
      {"a big group skipped", [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[0, 0, "g1"], [2, 0, "g2"]]})"; },
       "maps/level_map.json: rows[1]: group indices grow from 0 by one: big group 2, small group 0"},
      {"a small group skipped", [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[0, 0, "g1"], [0, 2, "g2"]]})"; },
       "rows[1]: group indices grow from 0 by one: big group 0, small group 2"},
      {"a new big group not at small group 0", [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[0, 1, "g1"]]})"; },
       "rows[0]: group indices grow from 0 by one"},
      {"a missing fever small group",
       [](LevelSourceTexts& s) {
         // The fever tables are the subject here. The normal map's g2 is gone too and gives an
         // error of its own, which the search below tolerates.
         s.groups = R"({"level_groups": {"g1": ["lv_a"], "g3": ["lv_c"]}, "feverLevelSuperGroup": {"s1": ["f9"]},
                      "feverLevelSmallGroup": {}})";
       },
       "groups.json: fever small group \"f9\" is not in feverLevelSmallGroup"},
      {"no normal map", [](LevelSourceTexts& s) { s.maps.erase(s.maps.begin()); }, "maps/level_map.json: missing"},
      {"not JSON", [](LevelSourceTexts& s) { s.maps[1].second = "{rows"; }, "maps/level_map_1.json: "},
      {"a branch not named", [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[0, 0, "g1"]], "branches": [3]})"; },
       "maps/level_map.json: expected \"branches\": [\"level\", ...]"},
      {"a branch's missing pattern",
       [](LevelSourceTexts& s) { s.maps[0].second = R"({"rows": [[0, 0, "g1"]], "branches": ["lv_nowhere"]})"; },
       "level_map: no pattern \"lv_nowhere\""},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh set, so the changes do not add up.
    LevelSourceTexts sources = SmallSources();
    c.change(sources);
    LevelEncoding built = LevelSourceEncoder::Encode(sources);
    EXPECT_FALSE(built) << c.what;
    // A fault must leave no partial result, so the outputs are checked as well as the failure
    // itself.
    EXPECT_TRUE(built.outputs.empty()) << c.what;
    // Joined into one text so that the expected part may be in any of the messages, and so that a
    // failed check prints them all.
    std::string all;
    for (const std::string& e : built.errors) all += e + "\n";
    EXPECT_NE(all.find(c.error), std::string::npos) << c.what << ":\n" << all;
  }
}

// A map's branch level, which its rows never walk, is written with that map's patterns (a run
// loads only its own map's), after the rows' and the function levels'.
TEST(LevelSourceEncoderTest, AMapsBranchLevelsAreWrittenWithItsPatternsAndWalkedByNoRow) {
  LevelSourceTexts sources = SmallSources();
  // lv_unused is in no group, so the branch list is the only thing that brings it into a file.
  sources.maps[0].second = R"({"rows": [[0, 0, "g1"], [0, 1, "g2"]], "branches": ["lv_unused"]})";
  LevelEncoding built = LevelSourceEncoder::Encode(sources);
  ASSERT_TRUE(built) << built.errors.front();
  // Being named as a branch counts as use, so the warning that the unchanged set gives is gone.
  EXPECT_TRUE(built.warnings.empty()) << built.warnings.front();
  auto outputs = ByName(built);
  const LevelMapDataForBytes normal = Decode(outputs.at("plevel_map"));
  // Three levels come from the rows, one from the function levels and one from the branch.
  ASSERT_EQ(normal.datas.size(), 5u);
  StringTableParse table = StringTable::Parse(outputs.at("allStringInGame").data);
  ASSERT_TRUE(table);
  EXPECT_EQ(table.table.at(normal.datas.back().patternNodeName), "lv_unused");
  // Branches are left out of the map's text, so it must equal the one made from the set without a
  // branch.
  EXPECT_EQ(outputs.at("level_map").data, ByName(LevelSourceEncoder::Encode(SmallSources())).at("level_map").data)
      << "the rows the level manager walks are the same";
  EXPECT_EQ(Decode(outputs.at("plevel_map_1")).datas.size(), 1u) << "another map's file holds no branch of this one";
}

}  // namespace
