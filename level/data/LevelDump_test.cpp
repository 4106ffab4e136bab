/*
 * Checks the JSON dump by encoding a small level file in memory and searching the printed text:
 * with a name table, without one, and with damaged or empty bytes. The numbers 10001 and 10002 in
 * OnePatternFile must stay in step with the table in the test.
 */
#include "level/data/LevelDump.h"

#include <gtest/gtest.h>

#include "level/data/LevelDataForBytes.h"

namespace {

engine::Bytes OnePatternFile() {
  LevelNodeForBytes coin;
  coin.childName = 10002;
  coin.childPostionZ = 15000;
  LevelDataForBytes pattern;
  pattern.patternNodeName = 10001;
  pattern.childsIndedices.push_back(ChildIndiceForBytes{});
  pattern.childsDada.push_back(coin);
  LevelMapDataForBytes file;
  file.name = 10003;
  file.datas.push_back(pattern);
  return Serializer::ObjectToBytes(file);
}

TEST(LevelDumpTest, PrintsStoredValuesWithNamesResolvedWhenATableIsGiven) {
  const std::unordered_map<int, std::string> names = {{10001, "lv_a"}, {10002, "COIN"}};
  LevelDumpResult named = LevelDump::Dump(OnePatternFile(), &names);
  ASSERT_TRUE(named) << named.error;
  // 10003 stays a number for two reasons: `name` is not a member that gets looked up, and the
  // table has no such index.
  EXPECT_NE(named.text.find("\"name\": 10003"), std::string::npos) << named.text;
  EXPECT_NE(named.text.find("\"patternNodeName\": \"lv_a\""), std::string::npos);
  EXPECT_NE(named.text.find("\"childName\": \"COIN\""), std::string::npos);
  EXPECT_NE(named.text.find("\"childPostionZ\": 15000"), std::string::npos);
  EXPECT_NE(named.text.find("\"childs\": []"), std::string::npos);
  EXPECT_LT(named.text.find("\"childsIndedices\""), named.text.find("\"childsDada\""));  // stored order

  LevelDumpResult bare = LevelDump::Dump(OnePatternFile(), nullptr);
  EXPECT_NE(bare.text.find("\"childName\": 10002"), std::string::npos);

  engine::Bytes cut = OnePatternFile();
  // Losing three bytes at the end leaves the opening four-byte integer whole and cuts into the
  // list after it, which is why the error names datas at byte 4.
  cut.resize(cut.size() - 3);
  LevelDumpResult damaged = LevelDump::Dump(cut, &names);
  EXPECT_FALSE(damaged);
  EXPECT_NE(damaged.error.find("damaged level file: datas at byte 4"), std::string::npos) << damaged.error;
  EXPECT_FALSE(LevelDump::Dump(engine::Bytes{}, nullptr));
}

}  // namespace
