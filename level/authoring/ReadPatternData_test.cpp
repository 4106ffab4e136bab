/*
 * Runs the writer against small hand-built scenes and checks the files it leaves on disk. The
 * fixture builds three pattern objects and keeps the tables in a map; a test adds a writer, steps
 * frames so that it starts and writes into a temporary folder, then decodes the output. One test
 * covers a good run, another the failing and skipping runs. The last test leaves the fixture's
 * scene and folder aside: it encodes the authored content in memory and compares the decoded nodes
 * with the JSON they came from.
 */
#include "level/authoring/ReadPatternData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "level/authoring/ObstacleSorter.h"
#include "level/data/LevelSourceEncoder.h"
#include "level/data/Serializer.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ReadPatternDataTest : public engine::EngineTest {
 protected:
  ReadPatternDataTest() {
    // lv_a: a coin at z 12.34567, a composite arc at z 4 and a plain block (with a child) at z 4.
    engine::GameObject* a = Pattern("lv_a");
    // The values probe the fixed-point conversion, which keeps four decimals: x is smaller than
    // one stored step, and z has a fifth decimal that must be dropped.
    Node(a, "COIN", {-0.00009f, 0.5f, 12.34567f});
    engine::GameObject* arc = Node(a, "CoinArc", {1.0f, 0.0f, 4.0f});
    arc->SetTag("composite");
    // With a scale other than 1 and a position off the origin, the children's world and local
    // values differ, so a mix-up of the two shows in the first test.
    arc->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    Node(arc, "COIN", {0.25f, 1.0f, -0.5f});
    Node(arc, "Energy", {0.0f, 2.0f, 0.0f});
    Node(Node(a, "IO_Ba_a (1)", {3.0f, 0.0f, 4.0f}), "Lamp", {0.0f, 3.0f, 0.0f});
    a->GetComponent<ObstacleSorter>()->SortChildren();
    Node(Pattern("lv_b"), "Energy", {0.0f, 0.0f, 1.0f});
    Node(Pattern("lv_f"), "COIN", {0.0f, 0.0f, 1.0f});

    // The rows carry repeats on purpose: lv_a is in two groups, f1 in two super groups, and lv_f
    // twice in f1. No map row uses g3, so its lv_never needs no object. A test may edit this map
    // before the writer starts.
    tables = {{"level_groups", "g1\tlv_a lv_b\ng2\tlv_a\n\ng3\tlv_never\n"},
              {"level_map", "0\t0\tg1\n0\t1\tg2\n"},
              {"feverLevelSuperGroup", "s1\tf1\ns2\tf1\n"},
              {"feverLevelSmallGroup", "f1\tlv_f\tlv_f\n"}};
  }

  engine::GameObject* Pattern(const char* name) {
    engine::GameObject* pattern = engine::GameObject::Create(name);
    pattern->AddComponent<ObstacleSorter>()->SortChildren();
    return pattern;
  }
  // Sorting comes last because the order depends on z, which must be set by then. A parent without
  // a sorter, such as the arc, just gains a child.
  static engine::GameObject* Node(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent->transform(), false);
    node->transform()->SetLocalPosition(at);
    if (auto* sorter = parent->GetComponent<ObstacleSorter>()) sorter->SortChildren();
    return node;
  }
  // Writer: a writer on the scene, reading `tables`; it starts with the next frame.
  ReadPatternData* Writer() {
    auto* writer = engine::GameObject::Create("Authoring")->AddComponent<ReadPatternData>();
    writer->applicationDataFolder = folder.Path().string();
    // The table is looked up when the writer asks for it, not here, so edits made after this call
    // still count. A name that is not in the map yields empty text and gains an entry.
    writer->loadTable = [this](std::string_view name) { return tables[std::string(name)]; };
    writer->functionLevelMaps = [] { return std::vector<std::string>{"lv_b"}; };
    return writer;
  }
  fs::path Output(const char* file) const { return folder.Path() / "StreamingAssets" / file; }
  // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
  // failed decode the caller gets a default map, so check sizes before indexing into the result.
  LevelMapDataForBytes Decode(const char* file) const {
    std::ifstream in(Output(file), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(engine::AsBytes(bytes));
    EXPECT_TRUE(decoded) << file << ": " << decoded.error;
    return decoded.value.value_or(LevelMapDataForBytes{});
  }

  engine::testing::TempFolder folder;
  std::map<std::string, std::string> tables;
};

TEST_F(ReadPatternDataTest, WritesTheTableAtOnceAndTheLevelFilesAFrameLater) {
  Writer();
  Step();  // starts: the string table is written, the level files wait a frame
  ASSERT_TRUE(fs::exists(Output("allStringInGame.txt")));
  EXPECT_FALSE(fs::exists(Output("plevel_map.bytes")));
  Step();

  std::ifstream in(Output("allStringInGame.txt"));
  StringTableParse table = StringTable::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(table) << table.error;
  const std::map<int, std::string> names(table.table.begin(), table.table.end());
  // Indices follow the first meeting: lv_a, its coin, the arc, then the arc's children before the
  // block. The arc's COIN already has 10002, so only Energy takes a new one, 10004.
  const std::map<int, std::string> expected = {{10001, "lv_a"},    {10002, "COIN"},   {10003, "CoinArc"},
                                               {10004, "Energy"},  {10005, "IO_Ba_a"}, {10006, "lv_b"},
                                               {10007, "lv_f"}};
  EXPECT_EQ(names, expected);  // a copy's name is cut before "("; "Lamp" is under no composite

  const LevelMapDataForBytes normal = Decode("plevel_map.bytes");
  EXPECT_EQ(normal.name, 10008);  // level-map names come after the table
  EXPECT_EQ(Decode("pfeverBytesData.bytes").name, 10009);
  ASSERT_EQ(normal.datas.size(), 4u);  // g1 (lv_a, lv_b), g2 (lv_a again), the function level lv_b
  EXPECT_EQ(normal.datas[2].patternNodeName, 10001);
  EXPECT_EQ(normal.datas[3].patternNodeName, 10006);

  const LevelDataForBytes& a = normal.datas[0];
  std::vector<int> order;
  for (const ChildIndiceForBytes& index : a.childsIndedices) order.push_back(index.index);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));  // by z; equal z keeps the child order
  const LevelNodeForBytes& coin = a.childsDada[0];
  EXPECT_EQ(coin.childPostionX, 0);  // -0.00009 truncates toward zero
  // 12.34567 * 10000 is 123456.7, and the fraction is cut, not rounded.
  EXPECT_EQ(coin.childPostionZ, 123456);
  EXPECT_EQ(coin.childScaleY, 10000);
  const LevelNodeForBytes& arc = a.childsDada[1];
  ASSERT_EQ(arc.childs.size(), 2u);
  EXPECT_EQ(arc.childs[0].childName, 10002);  // two nodes named alike share an index
  EXPECT_EQ(arc.childs[1].childName, 10004);
  // World x is 1 + 2 * 0.25 = 1.5 and world z is 4 + 2 * -0.5 = 3, both through the arc's position
  // and scale; the local z stays -0.5.
  EXPECT_EQ(arc.childs[0].childPostionX, 15000);
  EXPECT_EQ(arc.childs[0].childPostionZ, 30000);
  EXPECT_EQ(arc.childs[0].childLocalPostionZ, -5000);
  EXPECT_EQ(arc.childs[0].childScaleX, 20000);
  EXPECT_TRUE(a.childsDada[2].childs.empty());

  const LevelMapDataForBytes fever = Decode("pfeverBytesData.bytes");
  // Repeats are dropped here, unlike in the normal map above, where lv_a and lv_b are both stored
  // twice.
  ASSERT_EQ(fever.datas.size(), 1u);  // the small group once, its level once
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(ReadPatternDataTest, AFailedStepWritesNothingAndMissingPatternsAreSkipped) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> change;
    const char* error;
  };
  // Each case replaces just the tables it names. The first breaks only the normal map and the
  // others only the fever groups, yet the whole output must be absent.
  const Case cases[] = {
      {"a group the groups table lacks", {{"level_map", "0\t0\tg1\n0\t1\tg9\n"}}, "the level group g9 of level_map"},
      {"a fever group named twice", {{"feverLevelSmallGroup", "f1\tlv_f\nf1\tlv_b\n"}}, "f1 stands twice"},
      {"a fever group the table lacks", {{"feverLevelSuperGroup", "s1\tf1 f7\n"}}, "f7 is not in feverLevelSmallGroup"},
  };
  for (const Case& c : cases) {
    auto saved = tables;
    for (const auto& [name, text] : c.change) tables[name] = text;
    engine::LogCapture capture(true);
    ReadPatternData* writer = Writer();
    // Two frames, so that level files waiting for the second one would have shown up.
    Step(2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.error)) << c.what;
    EXPECT_FALSE(fs::exists(folder.Path() / "StreamingAssets")) << c.what;
    engine::Object::DestroyImmediate(writer->gameObject());
    tables = saved;
  }

  tables["level_groups"] = "g1\tlv_a lv_x\ng2\tlv_a\n";
  ReadPatternData* refused = Writer();
  refused->otherLevelMaps = {"../elsewhere"};
  engine::LogCapture capture(true);
  Step(2);
  // Both errors come from one run: the absent lv_x alone would be skipped, while the refused name
  // stops the writing.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "tempMapInscene=null!!!!lv_x"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"../elsewhere\" is not a level-map name"));
  EXPECT_FALSE(fs::exists(folder.Path() / "StreamingAssets"));

  tables["elsewhere"] = "0\t0\tg2\n";
  // The successful run has to come last, since the checks above need a folder without
  // StreamingAssets. Setting the maps after Writer() is in time, as the start waits for the next
  // frame.
  Writer()->otherLevelMaps = {"elsewhere"};
  Step(2);
  EXPECT_EQ(Decode("plevel_map.bytes").datas.size(), 3u);  // lv_x skipped
  // Only g2's lv_a: the function level lv_b goes into the normal map, not into further maps.
  EXPECT_EQ(Decode("pelsewhere.bytes").datas.size(), 1u);
}

// The authored level content, written through the writer, decodes to what its sources say.
TEST_F(ReadPatternDataTest, TheWrittenContentDecodesToItsSources) {
  const char* root = std::getenv("ZORV_SOURCE_DIR");
  const fs::path content = fs::path(root != nullptr ? root : ".") / "content";
  std::string error;
  auto texts = LevelSourceEncoder::ReadFolder(content / "levels", error, content / "tables/FunctionLevelConfigure.txt");
  ASSERT_TRUE(texts) << error;
  LevelEncoding built = LevelSourceEncoder::Encode(*texts);
  ASSERT_TRUE(built) << built.errors.front();

  // Holds pointers into `files`, so that vector must stay alive and unchanged once this is filled.
  // If two files share a pattern name, the later one wins.
  std::map<std::string, const engine::Json*> sourcePatterns;
  std::vector<engine::Json> files;
  files.reserve(texts->patterns.size());
  for (const auto& [file, text] : texts->patterns) files.push_back(engine::ParseJsonObject(text).value);
  for (const engine::Json& file : files) {
    for (const engine::Json& pattern : file.at("patterns")) sourcePatterns[pattern.at("name")] = &pattern;
  }
  // Gathered in a pass of its own, so the check below does not depend on where the string table
  // stands among the outputs.
  std::map<int, std::string> names;
  for (const LevelOutput& out : built.outputs) {
    if (out.name == "allStringInGame") {
      for (const auto& [index, text] : StringTable::Parse(out.data).table) names[index] = text;
    }
  }
  // The tolerance is one and a half stored steps: truncation can lose almost 0.0001, and the rest
  // leaves room for float error.
  auto same = [](std::int32_t stored, const engine::Json& vector, std::size_t axis) {
    return std::abs(stored / 10000.0 - vector.at(axis).get<double>()) < 1.5e-4;
  };
  int checked = 0;
  for (const LevelOutput& out : built.outputs) {
    if (!out.isLevelFile) continue;
    auto decoded = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(engine::AsBytes(out.data));
    ASSERT_TRUE(decoded) << out.name << ": " << decoded.error;
    for (const LevelDataForBytes& pattern : decoded.value->datas) {
      // at() throws on an unknown index or pattern name, which fails the test instead of quietly
      // adding an empty entry.
      const engine::Json& source = *sourcePatterns.at(names.at(pattern.patternNodeName));
      const engine::Json& nodes = source.at("nodes");
      ASSERT_EQ(pattern.childsDada.size(), nodes.size()) << out.name;
      for (std::size_t n = 0; n < nodes.size(); ++n) {
        // Stored nodes keep the source order, so the same n fits both sides; the order by z is
        // held apart in childsIndedices.
        const LevelNodeForBytes& node = pattern.childsDada[n];
        const engine::Json& want = nodes[n];
        EXPECT_EQ(names.at(node.childName), want.at("name").get<std::string>());
        const engine::Json& p = want.at("position");
        EXPECT_TRUE(same(node.childPostionX, p, 0) && same(node.childPostionY, p, 1) && same(node.childPostionZ, p, 2))
            << out.name << " " << names.at(pattern.patternNodeName) << " node " << n;
        EXPECT_TRUE(same(node.childLocalPostionX, p, 0) && same(node.childLocalPostionZ, p, 2));
        if (const engine::Json* scale = engine::JsonMember(want, "scale")) {
          EXPECT_TRUE(same(node.childScaleX, *scale, 0) && same(node.childScaleY, *scale, 1) && same(node.childScaleZ, *scale, 2));
        }
        // Angles are compared as plain numbers, so 270 would not match -90. Nodes without a
        // rotation or scale in the source are not checked for it.
        if (const engine::Json* rotation = engine::JsonMember(want, "rotation")) {
          EXPECT_TRUE(same(node.childRoationX, *rotation, 0) && same(node.childRoationY, *rotation, 1) &&
                      same(node.childRoationZ, *rotation, 2))
              << names.at(pattern.patternNodeName) << " node " << n;
        }
        const engine::Json* children = engine::JsonMember(want, "children");
        // Must stay an ASSERT: it ends the test on a mismatch, so the loop below cannot reach a
        // null `children`.
        ASSERT_EQ(node.childs.size(), children != nullptr ? children->size() : 0u);
        for (std::size_t c = 0; c < node.childs.size(); ++c) {
          EXPECT_EQ(names.at(node.childs[c].childName), (*children)[c].at("name").get<std::string>());
          EXPECT_TRUE(same(node.childs[c].childLocalPostionZ, (*children)[c].at("position"), 2));
        }
        ++checked;
      }
    }
  }
  // Guards against an empty pass: with no level files or nodes, the loops above would check
  // nothing and still succeed.
  EXPECT_GT(checked, 50);
}

}  // namespace
