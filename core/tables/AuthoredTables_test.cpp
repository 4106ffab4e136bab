// The authored tables as the build ships them (build/resources/WWWText): every table deciphers
// and parses without a bad row, and the tables agree with each other where the game joins them.
#include <set>

#include <gtest/gtest.h>

#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/text/WhiteSpace.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"

namespace {

class AuthoredTablesTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with `data`
    // still null.
    ASSERT_TRUE(engine::Resources::Exists("WWWText/LevelSpeed")) << "build the content first";
    data = ZorvGameDataServiceImpl::SharedGameDataService();
  }
  ZorvGameDataServiceImpl* data = nullptr;
};

TEST_F(AuthoredTablesTest, EveryTableReadsWithoutABadRow) {
  // The results are dropped on purpose: the calls are made so that these tables have been read
  // before LoadedTables is examined.
  data->GetLanguageDataList();
  data->GetDownLoadTipsData();
  data->GetMonsterParameter();
  data->GetTopographyParameter();
  data->GetFunctionLevelDic();
  // The count is exact, so adding or removing a table means changing this number.
  ASSERT_EQ(data->LoadedTables().size(), 21u);
  for (const ZorvGameDataServiceImpl::TableLoad& table : data->LoadedTables()) {
    // An empty table would also report no skipped rows, so the row count is checked separately.
    EXPECT_GT(table.read.rows, 0) << table.name;
    EXPECT_EQ(table.read.skipped, 0) << table.name;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AuthoredTablesTest, EveryShownKeyHasEnglishAndChineseTexts) {
  std::vector<std::string> keys = {"COINS", "UNLOCK", "LEVELMODE", "GET_IT", "ResultPage_BESTScore_Tips"};
  for (const auto& [id, goods] : data->GetGoodsData()) keys.push_back(goods.name);
  for (const std::string& key : keys) {
    const std::string english = data->GetLanguage(key, "English");
    // A text equal to its own key counts as missing, and a Chinese text equal to the English one
    // as untranslated.
    EXPECT_NE(english, key) << key;
    EXPECT_NE(data->GetLanguage(key, "Chinese"), english) << key;
  }
  // A tip that still contains "Tips_" is a key shown in place of its text.
  for (const std::string& tip : data->GetTipsData()) EXPECT_EQ(tip.find("Tips_"), std::string::npos) << tip;
  EXPECT_NE(data->GetLanguage("COINS", "Arabic"), data->GetLanguage("COINS", "English"));
}

TEST_F(AuthoredTablesTest, ChestsLevelsAndStagesAreComplete) {
  for (const auto& [chest, groups] : data->GetChestProbability()) {
    EXPECT_FALSE(groups.empty()) << chest;
    for (const std::string& group : groups) {
      // Stops the test at an unknown group, before the group is used as a key for `at`, which
      // throws on a missing key.
      ASSERT_TRUE(data->GetChestProbabilityGroups().contains(group)) << chest << " " << group;
      EXPECT_FALSE(data->GetChestProbabilityGroupsNotIncludeEquipment().at(group).empty()) << group;
    }
  }
  for (const auto& [fever, chests] : data->GetLevelChestConfiguration()) {
    for (const std::string& chest : chests) EXPECT_TRUE(data->GetChestProbability().contains(chest)) << chest;
  }
  EXPECT_TRUE(data->GetChestProbability().contains(ZorvItemIdConstant::INGAME_CHEST_LEVEL_0));
  for (int level = 0; level <= 10; ++level) {
    // The expected value is the level itself (level 7 must give 7), so a row answered for the
    // wrong level is noticed.
    EXPECT_EQ(data->GetFreeChestConfig(level).WeaponATK, level);
  }

  const std::map<int, float>& speeds = data->GetLevelSpeed();
  // Must be fatal: rbegin of an empty map may not be dereferenced below.
  ASSERT_FALSE(speeds.empty());
  // Map keys are sorted and unique, so with stages counted from 1 the last key equals the size
  // only without a gap: 1, 2, 4 ends at 4 but has size 3.
  EXPECT_EQ(speeds.rbegin()->first, static_cast<int>(speeds.size()));  // stages 1..N, no gap

  // Both ends are included: travel 0 needs a reward list as much as the maximum does.
  for (int travel = 0; travel <= LevelModeTables::DarkModeMaxTravel; ++travel) {
    EXPECT_NE(data->GetDarkModeTravelRewardDataList(travel), nullptr) << "dark travel " << travel;
  }
  for (int travel = 0; travel <= LevelModeTables::GoldCityModeMaxTravel; ++travel) {
    EXPECT_NE(data->GetGoldCityTravelRewardDataByTravel(travel), nullptr) << "gold travel " << travel;
  }
  for (int level : data->CurLevelList()) EXPECT_NE(data->GetZorvCurLevelRewardData(level), nullptr) << level;
  for (int level : data->CurGoldCityLevelList()) {
    EXPECT_NE(data->GetZorvGoldCityCurLevelRewardData(level), nullptr) << level;
  }
  for (int level = 1; level <= data->getMaxLevelUp(); ++level) {
    EXPECT_NE(data->GetCharacterLevelUpData(level), nullptr) << level;
  }
  EXPECT_NE(data->GetGameParticalInfoFromGobjName("monsterDieFront"), nullptr);
}

// The side roads the dark-mode and gold-city levels warm: every one the level-mode tables name has
// a topography row, and every variant the row counts has its template.
TEST_F(AuthoredTablesTest, EverySideRoadTheLevelModesNameHasItsVariants) {
  const TableMap<TopographyParameter>& topographies = data->GetTopographyParameter();
  for (std::string_view table : {"ZorvLevelModeDataList", "ZorvGoldCityLevelModeDataList"}) {
    // Reads the raw table text to get at the side-road column. The rows and cells below are views
    // into `text`, so it has to outlive them.
    const std::string text = DownLoadServer::GetInstance()->Load(table, true);
    ASSERT_FALSE(text.empty()) << table;
    const std::vector<std::string_view> rows = TableReader::Split(text, '\n');
    // Starts at 1 to leave out the first line, which is not checked as data.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const std::vector<std::string_view> cells = TableReader::Split(rows[i], '\t');
      // Guards cells[7]: a blank last line, for instance, has too few cells and is passed over.
      if (cells.size() < 8) continue;
      // One cell can name several roads: "a;b" leads to two lookups. Trimming first keeps a
      // trailing carriage return out of the last name.
      for (std::string_view name : TableReader::Split(engine::WhiteSpace::Trim(cells[7]), ';')) {
        EXPECT_TRUE(topographies.contains(name)) << table << " names " << name;
      }
    }
  }
  ASSERT_EQ(topographies.size(), 4u);
  for (const auto& [name, topography] : topographies) {
    // With a count of 0 the loop below would check nothing and pass.
    EXPECT_GT(topography.roadCount, 0) << name;
    for (int k = 0; k < topography.roadCount; ++k) {
      // Variants are numbered from 0: a roadCount of 3 needs templates ending in 0, 1 and 2.
      const std::string path = "PrimitiveObjects/fudao/" + name + std::to_string(k);
      EXPECT_TRUE(engine::Resources::LoadTemplate(path)) << path;
    }
  }
}

}  // namespace
