#include "core/tables/ZorvGameDataServiceImpl.h"

#include <gtest/gtest.h>

#include "testing/EngineTest.h"
#include "testing/TableFolder.h"

namespace {

class ZorvGameDataServiceImplTest : public engine::EngineTest {
 protected:
  std::vector<std::string> LoadedNames(const ZorvGameDataServiceImpl& data) {
    std::vector<std::string> names;
    for (const auto& table : data.LoadedTables()) names.push_back(table.name);
    return names;
  }
  engine::LogCapture quiet{true};
  engine::testing::TableFolder tables;
};

const std::vector<std::string> kStartUpOrder = {
    "ZorvLocalizationData", "ChestProbability", "ChestProbabilityGroups", "LevelChestConfiguration", "LevelSpeed",
    "goodsList", "WeaponLocate", "TipsData", "EquipmentLocate", "CharacterLevelUpConfiguredDataNeiGou",
    "FreeChestConfig", "ParticalManager", "ZorvLevelModeDataList", "ZorvLevelModeRewardData",
    "ZorvGoldCityLevelModeDataList", "ZorvGoldCityRewardData"};

TEST_F(ZorvGameDataServiceImplTest, OneSharedServiceReadsTheStartUpTablesOnceInOrder) {
  ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
  EXPECT_EQ(ZorvGameDataServiceImpl::SharedGameDataService(), data);
  EXPECT_EQ(data->gameObject()->name(), "Default GameDataService");
  EXPECT_EQ(LoadedNames(*data), kStartUpOrder);

  // Tables read on first use are read once, the download tips whenever asked.
  data->GetMonsterParameter();
  data->GetMonsterParameter();
  data->GetLanguageDataList();
  data->RealInitDownLoadingTipsData();
  data->RealInitDownLoadingTipsData();
  std::vector<std::string> expected = kStartUpOrder;
  expected.insert(expected.end(), {"MonsterParameter", "LanguageData", "DownLoadingTipsData", "DownLoadingTipsData"});
  EXPECT_EQ(LoadedNames(*data), expected);
}

TEST_F(ZorvGameDataServiceImplTest, ADamagedRowIsSkippedAndTheTablesAfterItStillLoad) {
  tables.Write("ZorvLocalizationData",
               "KEY\tEn\tZh\tZht\tKo\tJa\tDe\tFr\tPt\tEs\tAr\tRu\n"
               "TIP_1\tRun!\t跑！\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n"
               "BROKEN\tonly\tthree\n"
               "TIP_2\tJump!\t跳！\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n");
  tables.Write("LevelSpeed", "Stage\tSpeed\n1\t22\n2\tfast\n3\t25\n");
  tables.Write("TipsData", "Key\nTIP_1\nTIP_2\n");
  tables.Write("ZorvGoldCityRewardData",
               "id\ttravel\tlevel\tbig\tcode\tcount\tpos\trot\tscale\n1\t0\t1\tmaybe\tq000\t1\t0;0;0\t0;0;0\t1;1;1\n"
               "2\t0\t2\tTrue\tb001\t1\t0;0;0\t0;0;0\t1;1;1\n");
  ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();

  EXPECT_EQ(data->GetLanguage("TIP_2"), "Jump!");
  EXPECT_EQ(data->GetLevelSpeed(), (std::map<int, float>{{1, 22.0f}, {3, 25.0f}}));
  EXPECT_EQ(data->GetTipsData(), (std::vector<std::string>{"Run!", "Jump!"}));
  ASSERT_NE(data->GetGoldCityTravelRewardDataByTravel(0), nullptr);
  EXPECT_EQ(data->GetGoldCityTravelRewardDataByTravel(0)->CurTravelBigReward.levelRewards.rewardType, "b001");
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "table \"ZorvLocalizationData\" row 2"));
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "table \"LevelSpeed\" row 2 cell 1"));
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "table \"ZorvGoldCityRewardData\" row 1 cell 3"));
  EXPECT_EQ(data->LoadedTables()[0].read.skipped, 1);
}

TEST_F(ZorvGameDataServiceImplTest, TipsKeepTheirStartUpLanguageWhileDownloadTipsFollowTheCurrentOne) {
  tables.Write("ZorvLocalizationData",
               "KEY\tEn\tZh\tZht\tKo\tJa\tDe\tFr\tPt\tEs\tAr\tRu\n"
               "TIP_1\tRun!\t跑！\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n");
  tables.Write("TipsData", "Key\nTIP_1\n");
  tables.Write("DownLoadingTipsData", "Key\nTIP_1\n");
  ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"Run!"}));
  data->SetSysLanguage("Chinese");
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"Run!"}));
  data->RealInitDownLoadingTipsData();
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"跑！"}));
  EXPECT_EQ(data->GetTipsData(), (std::vector<std::string>{"Run!"}));
  EXPECT_EQ(data->GetLanguage("TIP_1"), "跑！");
}

TEST_F(ZorvGameDataServiceImplTest, FunctionLevelsAreOneSharedList) {
  tables.Write("FunctionLevelConfigure", "id\tmap\ns000\tlv_preLevel_fever_2\n");
  ZorvGameDataService* data = ZorvGameDataServiceImpl::SharedGameDataService();
  std::vector<FunctionLevel>& list = data->GetFunctionLevelDic();
  ASSERT_EQ(list.size(), 1u);
  list[0].levelMap = "changed";
  EXPECT_EQ(&data->GetFunctionLevelDic(), &list);
  EXPECT_EQ(data->GetFunctionLevelDic()[0].levelMap, "changed");
}

TEST_F(ZorvGameDataServiceImplTest, RedPointsAndEmptyChestMaps) {
  ZorvGameDataService* data = ZorvGameDataServiceImpl::SharedGameDataService();
  data->SetRedPoint(RED_POINT::WEAPON);
  data->SetRedPoint(static_cast<RED_POINT>(7));
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::WEAPON));
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::HAIR));
  EXPECT_FALSE(data->GetRedPoint(static_cast<RED_POINT>(7)));

  quiet.Clear();
  EXPECT_TRUE(data->GetChestProbability().empty());
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "Null"));
}

}  // namespace
