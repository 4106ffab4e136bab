/*
 * Runs BytesLevelDataImpl against level files held in memory. Node, Pattern and File build stored
 * records from the inside out and encode them with the real Serializer, and Levels puts them into
 * a FakeSource, hands that to a service and captures the log. A test then changes the source's
 * files or texts if it needs to, calls CreateLevelMapData and checks the look-ups, the read counts
 * or the logged lines.
 */
#include "level/data/BytesLevelDataImpl.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/log/Log.h"
#include "level/data/StringTable.h"

namespace {

// FakeSource: level files and texts held in memory, counting how often each file is read.
class FakeSource : public LevelDataSource {
 public:
  std::map<std::string, engine::Bytes, std::less<>> files;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, int, std::less<>> reads;

  std::optional<engine::Bytes> GetBytes(std::string_view name) override {
    // Counted before the look-up, so a request for an absent file counts too; LoadText does not
    // count.
    ++reads[std::string(name)];
    auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  std::string LoadText(std::string_view name) override {
    auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
  }
};

// Gives z the same value in both position sets and leaves x, y and the angles at 0. 2.25 is stored
// as 22500, and the scale of 10000 reads back as 1. z must fit fixed point, as the result is
// dereferenced unchecked.
LevelNodeForBytes Node(int name, float z) {
  LevelNodeForBytes node;
  node.childName = name;
  node.childPostionZ = node.childLocalPostionZ = *ToFixedPoint(z);
  node.childScaleX = node.childScaleY = node.childScaleZ = 10000;
  return node;
}

LevelDataForBytes Pattern(int name, std::vector<LevelNodeForBytes> nodes, std::vector<int> order) {
  LevelDataForBytes pattern;
  pattern.patternNodeName = name;
  pattern.childsDada = std::move(nodes);
  // The empty braces initialise the Serializable base. Indices are not checked against the nodes,
  // which lets tests build faulty orders.
  for (int k : order) pattern.childsIndedices.push_back(ChildIndiceForBytes{{}, k});
  return pattern;
}

engine::Bytes File(int name, std::vector<LevelDataForBytes> patterns) {
  LevelMapDataForBytes map;
  map.name = name;
  map.datas = std::move(patterns);
  return Serializer::ObjectToBytes(map);
}

// Values count up from 10001, so kLevelMap is 10006. The last three name whole files and are left
// out of the string table below.
enum : int { kLvA = 10001, kCoin, kLvF, kEnergy, kLvB, kLevelMap, kFeverData, kLevelMap1 };

// Levels: the service over a fake source holding a normal map, a second map and the fever file.
struct Levels {
  Levels() {
    auto owned = std::make_unique<FakeSource>();
    // The raw pointer is taken before ownership moves into the service, so tests can still change
    // files and read counts; it is valid while the service lives.
    source = owned.get();
    source->texts["allStringInGame"] = StringTable::Write(
        {{kLvA, "lv_a"}, {kCoin, "COIN"}, {kLvF, "lv_f"}, {kEnergy, "Energy"}, {kLvB, "lv_b"}, {kLvA, "shadowed"}});
    LevelNodeForBytes arc = Node(kCoin, 1.0f);
    arc.childs = {Node(kCoin, 1.5f), Node(kEnergy, 2.0f)};
    // The order {1, 0} puts the composite at z 1 ahead of the coin at z 2.25, while the node list
    // keeps its stored order.
    source->files["plevel_map"] = File(kLevelMap, {Pattern(kLvA, {Node(kCoin, 2.25f), arc}, {1, 0})});
    // Repeats lv_a with a single node, so a test can tell which file's version was kept.
    source->files["pfeverBytesData"] =
        File(kFeverData, {Pattern(kLvF, {Node(kEnergy, 0.5f)}, {0}), Pattern(kLvA, {Node(kEnergy, 9.0f)}, {0})});
    source->files["plevel_map_1"] = File(kLevelMap1, {Pattern(kLvB, {Node(kCoin, 3.0f)}, {0})});
    service = std::make_unique<BytesLevelDataImpl>(std::move(owned));
  }
  BytesLevelDataImpl* operator->() const { return service.get(); }

  FakeSource* source = nullptr;
  std::unique_ptr<BytesLevelDataImpl> service;
  engine::LogCapture log{true};
};

TEST(BytesLevelDataImplTest, LoadsTheMapThenTheFeverPatternsAndTheMapsVersionWins) {
  Levels levels;
  engine::LogCapture& log = levels.log;
  ASSERT_TRUE(levels->CreateLevelMapData("level_map"));

  const LevelData* a = levels->GetLevelData("lv_a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->levelName, kLvA);
  ASSERT_EQ(a->levelNodeList.size(), 2u);  // the map's lv_a, not the fever file's
  EXPECT_FLOAT_EQ(a->levelNodeList[0].levelNodePostionZ, 2.25f);
  EXPECT_FLOAT_EQ(a->levelNodeList[0].levelNodeScaleY, 1.0f);
  EXPECT_TRUE(a->levelNodeList[0].levelNodeChilds.empty());
  const LevelNode& arc = a->levelNodeList[1];
  ASSERT_EQ(arc.levelNodeChilds.size(), 2u);
  EXPECT_FLOAT_EQ(arc.levelNodeChilds[1].levelNodePostionZ, 2.0f);
  EXPECT_TRUE(arc.levelNodeChilds[1].levelNodeChilds.empty());
  EXPECT_EQ(*levels->GetChildIndices("lv_a"), (std::vector<int>{1, 0}));
  ASSERT_EQ(a->levelChildindicesList.size(), 2u);
  EXPECT_EQ(a->levelChildindicesList[0].index, 1);

  ASSERT_NE(levels->GetLevelData("lv_f"), nullptr);
  EXPECT_EQ(*levels->GetChildIndices("lv_f"), std::vector<int>{0});
  EXPECT_EQ(*levels->GetObjectNameWithIndex(kEnergy), "Energy");
  EXPECT_EQ(*levels->GetObjectNameWithIndex(kLvA), "lv_a");  // the first entry of an index
  EXPECT_EQ(levels->GetLevelData("lv_b"), nullptr);          // only in another map
  // Only errors are counted, because the lv_b look-up above logs a warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(BytesLevelDataImplTest, TheNormalMapIsDecodedOnceAndEarlierPatternsStay) {
  Levels levels;
  FakeSource* source = levels.source;
  ASSERT_TRUE(levels->CreateLevelMapData("level_map"));
  const LevelData* first = levels->GetLevelData("lv_a");
  ASSERT_TRUE(levels->CreateLevelMapData("level_map_1"));
  ASSERT_TRUE(levels->CreateLevelMapData("level_map"));

  // Two of the three loads use the normal map but only the first reads it; the fever file is read
  // by all three.
  EXPECT_EQ(source->reads["plevel_map"], 1);
  EXPECT_EQ(source->reads["pfeverBytesData"], 3);
  EXPECT_EQ(levels->GetLevelData("lv_a"), first);
  EXPECT_NE(levels->GetLevelData("lv_b"), nullptr);  // a later load only adds names
}

TEST(BytesLevelDataImplTest, ALevelMapNameBecomesAFileOnlyWhenItNamesAKnownMap) {
  struct Case {
    std::string name;
    const char* file;  // the map file read, besides the fever file
    bool warned;
  };
  const Case cases[] = {
      {"level_map", "plevel_map", false},
      {"level_map_1", "plevel_map_1", false},
      {"level_map_9", "plevel_map", true},       // no such map
      {"../WWWText/x", "plevel_map", true},      // not a plain name: never a file name
      {"1\t1\tgroup_a\n", "plevel_map", true},   // a short event map text
      {std::string(101, 'a'), "plevel_map", false},  // an event's whole map text
      {std::string(100, 'a'), "plevel_map", true},   // read as a name, which no map has
  };
  for (const Case& c : cases) {
    // A new service per case, since a cached normal map would not be read again and the count of 1
    // would fail.
    Levels fresh;
    ASSERT_TRUE(fresh->CreateLevelMapData(c.name)) << c.name;
    // For level_map_1 the count of 1 also shows that the existence test and the load share one
    // read.
    EXPECT_EQ(fresh.source->reads[c.file], 1) << c.name;
    EXPECT_EQ(fresh.log.Contains(engine::LogLevel::Warning, "is not a known level map"), c.warned) << c.name;
    EXPECT_EQ(fresh.source->reads.count("p../WWWText/x"), 0u);
  }
}

TEST(BytesLevelDataImplTest, ADamagedFileFailsTheLoadAndKeepsEarlierPatterns) {
  Levels levels;
  FakeSource* source = levels.source;
  engine::LogCapture& log = levels.log;
  ASSERT_TRUE(levels->CreateLevelMapData("level_map"));

  struct Case {
    const char* what;
    engine::Bytes bytes;
    const char* error;
  };
  engine::Bytes truncated = source->files["plevel_map_1"];
  // One byte short is enough to fail the decode of datas, which is stored after the four-byte
  // name.
  truncated.pop_back();
  const Case cases[] = {
      {"truncated", truncated, "plevel_map_1 is damaged: datas at byte 4"},
      {"empty", {}, "no level file plevel_map_1"},
      {"child index past the nodes", File(kLevelMap1, {Pattern(kLvB, {Node(kCoin, 3.0f)}, {0, 1})}),
       "pattern 0 (lv_b): child index 1 outside its 1 nodes"},
      {"negative child index", File(kLevelMap1, {Pattern(kLvB, {Node(kCoin, 3.0f)}, {-1})}),
       "child index -1 outside"},
      {"pattern name not in the table", File(kLevelMap1, {Pattern(99, {}, {})}),
       "pattern 0: name index 99 is not in the string table"},
      {"second-layer name not in the table",
       [] {
         // The unknown index 77 sits in the second layer, yet the message names node 0, the
         // first-layer node that holds it.
         LevelNodeForBytes group = Node(kCoin, 1.0f);
         group.childs = {Node(kCoin, 1.0f), Node(77, 1.0f)};
         return File(kLevelMap1, {Pattern(kLvB, {group}, {0})});
       }(),
       "pattern 0 (lv_b), node 0: name index 77 is not in the string table"},
  };
  for (const Case& c : cases) {
    source->files["plevel_map_1"] = c.bytes;
    log.Clear();
    EXPECT_FALSE(levels->CreateLevelMapData("level_map_1")) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.what;
    EXPECT_EQ(levels->GetLevelData("lv_b"), nullptr) << c.what;
    EXPECT_NE(levels->GetLevelData("lv_a"), nullptr) << c.what;
  }
}

TEST(BytesLevelDataImplTest, AMissingOrDamagedFeverFileOrStringTableFailsTheLoad) {
  Levels levels;
  FakeSource* source = levels.source;
  engine::LogCapture& log = levels.log;
  // The map file still decodes before the fever file fails, which is what makes the missing lv_a
  // below meaningful.
  source->files["pfeverBytesData"].resize(10);
  EXPECT_FALSE(levels->CreateLevelMapData("level_map"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level file pfeverBytesData is damaged"));
  EXPECT_EQ(levels->GetLevelData("lv_a"), nullptr);  // nothing of a failed load is kept

  source->files.erase("pfeverBytesData");
  EXPECT_FALSE(levels->CreateLevelMapData("level_map"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level file pfeverBytesData"));

  // A new service is needed because the first one already holds its string table and would not
  // read the text again.
  Levels fresh;
  fresh.source->texts["allStringInGame"] = "[{\"index\": 10001}]";
  EXPECT_FALSE(fresh->CreateLevelMapData("level_map"));
  EXPECT_TRUE(fresh.log.Contains(engine::LogLevel::Error, "string table allStringInGame unreadable: entry 0"));
}

TEST(BytesLevelDataImplTest, LookUpsOfWhatIsNotHeldGiveNothingWithAWarning) {
  Levels levels;
  engine::LogCapture& log = levels.log;
  ASSERT_TRUE(levels->CreateLevelMapData("level_map"));
  EXPECT_EQ(levels->GetLevelData("lv_none"), nullptr);
  EXPECT_EQ(levels->GetChildIndices("lv_none"), nullptr);
  // The loaded file carries this index as its own name, which the load accepts without checking it
  // against the table.
  EXPECT_EQ(levels->GetObjectNameWithIndex(kLevelMap), nullptr);  // level-map names are not in the table
  // One warning per failed look-up; the load itself adds none.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
}

}  // namespace
