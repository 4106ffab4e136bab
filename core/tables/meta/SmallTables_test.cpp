/*
 * Runs SmallTables over tables given as text, with tests for fixed positions, single rows, unique
 * keys, grouped rows, the logged key count and the downloaded map. MetaTableTexts supplies the
 * text and counts loads, and LogCapture records what was logged. A SmallTables object keeps what
 * it has read, so a text must be set before the getter that first reads it, and a later change
 * needs a repeated Init or a new object.
 */
#include "core/tables/meta/SmallTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/MetaTableTexts.h"

namespace {

class SmallTablesTest : public ::testing::Test {
 protected:
  MetaTableTexts texts;
  // Keeps texts.links by reference, so texts is declared first and outlives it.
  SmallTables small{texts.links};
  engine::LogCapture log{true};
};

TEST_F(SmallTablesTest, FreeCoinPricesAreOneNumberPerLineAndANinthLineIsIgnored) {
  // The padded " 200 " shows that spaces are trimmed; 900 is row 9 and is dropped without a log
  // line.
  texts.Set("ZorvFreeCoinBasePrice", "price\n100\n 200 \n300\r\n400\n500\n600\n700\n800\n900\n");
  const FreeCoinTypePriceInfo& prices = small.GetFreeCoinBasePrice();
  EXPECT_EQ(prices.Basefreecoin, 100);
  EXPECT_EQ(prices.Baseequipcoin, 200);
  EXPECT_EQ(prices.BaseHaircoin, 300);
  EXPECT_EQ(prices.BaseglodWeaponcoin, 800);
  EXPECT_TRUE(log.lines().empty());

  // Read again, now short: the missing prices are zero and said so.
  texts.Set("ZorvFreeCoinBasePrice", "price\n100\n200\n");
  small.InitFreecoinBasePriceInfo();
  EXPECT_EQ(small.GetFreeCoinBasePrice().Baseequipcoin, 200);
  EXPECT_EQ(small.GetFreeCoinBasePrice().BaseHaircoin, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gave 2 of its 8 prices"));
}

TEST_F(SmallTablesTest, OneRowTablesReadRowOneOnlyAndAMissingRowLeavesZeros) {
  // Row 2 is all ones, so a read past row 1 would show as maxCount 1.
  texts.Set("GirlPower", "max use recover time buy cost\n100\t5\t1\t300\t50\t20\n1 1 1 1 1 1\n");
  const ZorvStrengthData& stamina = small.GetStrengthData();
  EXPECT_EQ(stamina.maxCount, 100);
  EXPECT_EQ(stamina.recoverTime, 300);
  EXPECT_EQ(stamina.buyCost, 20);

  const DarkJoinTimesData& joins = small.GetDarkJoinTimeData();
  EXPECT_EQ(joins.maxJoinTimes, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"DarkJoinTimesData\" has no row 1"));
}

TEST_F(SmallTablesTest, KeyedTablesRefuseRepeatedKeysAndRegionServersReadPastBlankRows) {
  // Row 3 repeats day 1 with counts of 9 and is refused, so 100 stays.
  texts.Set("ZorvSignInListNew",
            "day\n1 q000 100 q000 200 q001 10 q001 20\n2 t001 1 t001 2 q000 50 q000 100\n1 q001 9 q001 9 q001 9 q001 9\n");
  texts.Set("RegionServerDataConfig", "name code server\nUnited_States US us1\n\nGermany DE eu1\nGermany_2 DE eu2\n");
  const std::map<int, ZorvSignInData>& days = small.GetZorvSignInDataList();
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days.at(1).SIRCount, 100);
  EXPECT_EQ(days.at(2).NewWayWatchADRewardCount, 100);

  const auto& servers = small.GetDicRegionServerDataFromCountryCode();
  ASSERT_EQ(servers.size(), 2u);
  EXPECT_EQ(servers.find("DE")->second.ServerName, "eu1");
  // One error for the second day 1 and one for the second DE; the blank line adds none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(SmallTablesTest, ChannelPairsThatConcatenateAlikeShareOneList) {
  // The first two rows both join to "abc"; the third gives "abd" and stays apart.
  texts.Set("Disanfang", "app pla type icon\nab c wechat icon_wx\na bc qq icon_qq\nab d qq icon_qq\n");
  const std::vector<Disanfang>& shared = small.GetDisanfangFromQudaoPla("ab", "c");
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[1].DiSanFangType, "qq");
  EXPECT_EQ(&small.GetDisanfangFromQudaoPla("a", "bc"), &shared);
  EXPECT_TRUE(small.GetDisanfangFromQudaoPla("zz", "z").empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"zzz\""));
}

TEST_F(SmallTablesTest, KeyListLogsItsSizeButNeverItsKeysOrValues) {
  texts.Set("GmKeyQX", "key value\nAdUnitMain secret_value_1\nAppKey secret_value_2\n");
  EXPECT_EQ(small.GetDoZadKey("AppKey"), "secret_value_2");
  EXPECT_EQ(small.GetDoZadKey("Unlisted"), "Unlisted");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "2 keys"));
  for (const engine::LogLine& line : log.lines()) {
    EXPECT_EQ(line.text.find("secret_value"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("AdUnitMain"), std::string::npos) << line.text;
  }
}

TEST_F(SmallTablesTest, EyesAreReadOnceAndTheBundleMapComesOnlyFromTheDownload) {
  texts.Set("EyesData", "tex cost price\neye_01 free 0\n\neye_02 q001 30\n");
  const std::vector<Eyes>& eyes = small.GetEyesList();
  ASSERT_EQ(eyes.size(), 2u);
  EXPECT_EQ(eyes[1].price, 30);
  EXPECT_EQ(eyes[1].textrueID, "eye_02");
  EXPECT_EQ(&small.GetEyesList(), &eyes);
  EXPECT_EQ(texts.loads, 1);

  texts.Set("dynamicUpdataData", "name bundle\nTanbantexiao particles_a\n");
  // The bundle map does not look among the texts given through Set, so it stays empty and the load
  // count stays 1.
  EXPECT_TRUE(small.GetAssetBundleInfoList().empty());
  EXPECT_EQ(texts.loads, 1);

  // The first object has already kept its empty map, so a fresh one is needed to see the download.
  SmallTables downloaded(texts.links);
  texts.links.GetTxtFileWithName = [](std::string_view name) {
    return name == "dynamicUpdataData" ? std::string("name bundle\nTanbantexiao particles_a\n") : std::string();
  };
  EXPECT_EQ(downloaded.GetAssetBundleInfoList().at("Tanbantexiao"), "particles_a");
}

}  // namespace
