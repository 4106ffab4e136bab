/*
 * Feeds short tab-separated tables to the shared game data service and checks what it makes of
 * them: the order of reads, the rows it rejects, the lists it hands out and the red points it
 * derives. Start-up tables are read when the service is first fetched, so a test that needs its
 * own text writes it before calling SharedGameDataService. Results are checked through the
 * getters, through LoadedTables, which records reads in order, and through the captured log. The
 * red-point tests put a fake source of collections behind the service and count the checks it
 * posts.
 */
#include "core/tables/ZorvGameDataServiceImpl.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RedPointSources.h"
#include "testing/EngineTest.h"
#include "testing/LookupStandIn.h"
#include "testing/TableFolder.h"

namespace {

class ZorvGameDataServiceImplTest : public engine::EngineTest {
 protected:
  // Keeps load order and repeats: a table read twice gives its name twice, which lets a test tell
  // a cached table from one that was read again.
  std::vector<std::string> LoadedNames(const ZorvGameDataServiceImpl& data) {
    std::vector<std::string> names;
    for (const auto& table : data.LoadedTables()) names.push_back(table.name);
    return names;
  }
  engine::LogCapture quiet{true};
  engine::testing::TableFolder tables;
};

// Compared element by element, so a table added to, dropped from or moved within the start-up
// reads has to change here too. The damaged-row test also relies on ZorvLocalizationData being at
// index 0.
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
  // Five calls leave four new records: the second GetMonsterParameter adds none, while each
  // RealInitDownLoadingTipsData adds one, for twenty entries in all.
  expected.insert(expected.end(), {"MonsterParameter", "LanguageData", "DownLoadingTipsData", "DownLoadingTipsData"});
  EXPECT_EQ(LoadedNames(*data), expected);
}

TEST_F(ZorvGameDataServiceImplTest, ADamagedRowIsSkippedAndTheTablesAfterItStillLoad) {
  // The BROKEN row has three cells under a twelve-column heading. The log counts data rows from 1,
  // so it is reported as row 2, and TIP_2 after it must still be found.
  tables.Write("ZorvLocalizationData",
               "KEY\tEn\tZh\tZht\tKo\tJa\tDe\tFr\tPt\tEs\tAr\tRu\n"
               "TIP_1\tRun!\t跑！\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n"
               "BROKEN\tonly\tthree\n"
               "TIP_2\tJump!\t跳！\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n");
  tables.Write("LevelSpeed", "Stage\tSpeed\n1\t22\n2\tfast\n3\t25\n");
  tables.Write("TipsData", "Key\nTIP_1\nTIP_2\n");
  // "maybe" is no truth value, which fails row 1 at cell 3, counting cells from 0. Row 2 then has
  // to supply the big reward of travel 0 by itself.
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

// Two lists built from the same key age differently: GetTipsData settles once a language is told,
// while GetDownLoadTipsData holds its text until RealInitDownLoadingTipsData reads the table
// again. "Chinese" selects the Zh column and "English" the En column.
TEST_F(ZorvGameDataServiceImplTest, TipsTakeTheFirstLanguageToldAndKeepItWhileDownloadTipsFollowTheCurrentOne) {
  tables.Write("ZorvLocalizationData",
               "KEY\tEn\tZh\tZht\tKo\tJa\tDe\tFr\tPt\tEs\tAr\tRu\n"
               "TIP_1\tRun!\t跑！\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n");
  tables.Write("TipsData", "Key\nTIP_1\n");
  tables.Write("DownLoadingTipsData", "Key\nTIP_1\n");
  ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"Run!"}));
  EXPECT_EQ(data->GetTipsData(), (std::vector<std::string>{"Run!"})) << "read before any language is told";
  data->SetSysLanguage("Chinese");
  EXPECT_EQ(data->GetTipsData(), (std::vector<std::string>{"跑！"})) << "the player's language, once told";
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"Run!"}));
  data->RealInitDownLoadingTipsData();
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"跑！"}));
  data->SetSysLanguage("English");
  EXPECT_EQ(data->GetTipsData(), (std::vector<std::string>{"跑！"})) << "a later change leaves the tips";
  data->RealInitDownLoadingTipsData();
  EXPECT_EQ(data->GetDownLoadTipsData(), (std::vector<std::string>{"Run!"}));
  data->SetSysLanguage("Chinese");
  EXPECT_EQ(data->GetLanguage("TIP_1"), "跑！");
}

// The getter hands out a reference to the service's own list, so an edit by one caller is seen by
// later callers. Code that wants to alter a level for itself must copy it first.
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
  // A point cast from 7 must not stick: setting it is tolerated, and reading it back gives false.
  data->SetRedPoint(static_cast<RED_POINT>(7));
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::WEAPON));
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::HAIR));
  EXPECT_FALSE(data->GetRedPoint(static_cast<RED_POINT>(7)));

  quiet.Clear();
  EXPECT_TRUE(data->GetChestProbability().empty());
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "Null"));
}

TEST_F(ZorvGameDataServiceImplTest, AVectorCellsPiecesAreThreeRealsOrTheZeroVector) {
  struct Case {
    std::vector<std::string_view> pieces;
    engine::Vector3 vector;
    bool error;
  };
  // The comma in "1,000.25" is a thousands separator, giving 1000.25. A fourth piece is not parsed
  // here, so "ignored" does no harm. Too few pieces, or one bad piece, give the zero vector as a
  // whole, not a partly filled one.
  const Case cases[] = {
      {{"1.5", "-2", "1,000.25"}, {1.5f, -2.0f, 1000.25f}, false},
      {{"1", "2", "3", "ignored"}, {1.0f, 2.0f, 3.0f}, false},
      {{"1", "2"}, engine::Vector3::zero(), true},
      {{"1", "x", "3"}, engine::Vector3::zero(), true},
  };
  for (const Case& c : cases) {
    quiet.Clear();
    EXPECT_EQ(ZorvGameDataServiceImpl::GetVector3FromStringArray(c.pieces), c.vector) << c.pieces.size();
    EXPECT_EQ(quiet.Count(engine::LogLevel::Error), c.error ? 1u : 0u);
  }
}

// Collections as the role services would report them; the screens' check is the least form's.
class FakeRedPointSources : public NoRedPointSources {
 public:
  bool AnyNewHair() const override { return hair; }
  bool AnyNewOwnedWeapon() const override { return weapon; }
  bool AnyNewOwnedOutfitPart() const override { return outfit; }
  std::vector<RedPointSkin> HeroineSkins() const override { return skins; }
  // darkDone is the highest finished level: with 5, levels up to 5 are complete and 6 is not.
  bool DarkLevelComplete(int level) const override { return level <= darkDone; }
  bool GoldCityLevelComplete(int level) const override { return level <= goldDone; }
  int TotalLoginDays() const override { return loginDays; }

  bool hair = false, weapon = false, outfit = false;
  std::vector<RedPointSkin> skins;
  int darkDone = 0, goldDone = 0, loginDays = 0;
};

class RedPointRefreshTest : public ZorvGameDataServiceImplTest {
 protected:
  RedPointRefreshTest() {
    auto owned = std::make_unique<FakeRedPointSources>();
    // The raw pointer has to be taken before the move, which leaves owned null. The installed
    // object stays reachable through it, so a test can change the collections between refreshes.
    sources = owned.get();
    IRedPointSources::Install(std::move(owned));
    NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT, [this] { ++checks; });
  }
  // Takes the fake out again so that later tests do not see this fixture's collections.
  ~RedPointRefreshTest() override { IRedPointSources::Install(nullptr); }

  FakeRedPointSources* sources = nullptr;
  int checks = 0;
};

TEST_F(RedPointRefreshTest, EachRefreshReadsItsCollectionAndOnlyASingleRefreshPostsTheCheck) {
  ZorvGameDataService* data = ZorvGameDataServiceImpl::SharedGameDataService();
  sources->hair = true;
  sources->outfit = true;
  // The weapon point is set by hand while the fake reports no new weapon, so RefreshAllRedPoint
  // has to clear it.
  data->SetRedPoint(RED_POINT::WEAPON);
  data->RefreshAllRedPoint();
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::HAIR));
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::WEAPON)) << "recomputed, not kept";
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::EQUIPMENT));
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::SKIN));
  EXPECT_EQ(checks, 0);

  sources->weapon = true;
  data->RefreshWeaponPoint(true);
  data->RefreshHairPoint(true);  // unchanged, still posted
  data->RefreshEquipPoint(false);
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::WEAPON));
  EXPECT_EQ(checks, 2);
}

TEST_F(RedPointRefreshTest, ASkinIsReadyByItsCostTypeUnlessItIsGot) {
  struct Case {
    RedPointSkin skin;
    bool ready;
  };
  // With these values a "levelmode" cost of 5.9 becomes level 5 and is ready, while 6.0 is not.
  // The login cost is not truncated: 7 days do not reach 7.5, though they would reach 7.
  sources->darkDone = 5;
  sources->goldDone = 2;
  sources->loginDays = 7;
  const Case cases[] = {
      {{"levelmode", 5.9f, false}, true},      // the level number is truncated
      {{"levelmode", 6.0f, false}, false},
      {{"levelmode", 3.0f, true}, false},      // complete but already got
      {{"goldcitymode", 2.0f, false}, true},
      {{"goldcitymode", 3.0f, false}, false},
      {{"logindays", 7.0f, false}, true},
      {{"logindays", 7.5f, false}, false},
  };
  ZorvGameDataService* data = ZorvGameDataServiceImpl::SharedGameDataService();
  for (const Case& c : cases) {
    sources->skins = {c.skin};
    data->RefreshskinRedPoint(true);
    EXPECT_EQ(data->GetRedPoint(RED_POINT::SKIN), c.ready) << c.skin.costType << " " << c.skin.costValue;
  }
  // Each of the seven refreshes above passed true, so each posted, whether its skin was ready or
  // not.
  EXPECT_EQ(checks, 7);
  // The first ready skin decides; later ones are not needed.
  sources->skins = {{"levelmode", 9.0f, false}, {"goldcitymode", 1.0f, false}};
  data->RefreshskinRedPoint(false);
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::SKIN));
}

}  // namespace

namespace {

// ChosenLevels: the level-mode progress of a run that plays dark level 2 and gold-city level 1.
class ChosenLevels : public LeastFormGameLevelModeStatisticsService {
 public:
  // The two indexes differ, so a getter that asked for the wrong mode's progress would return the
  // wrong level.
  int GetDarkModeIndex() const override { return 2; }
  int GetGoldCityModeIndex() const override { return 1; }
};

TEST_F(ZorvGameDataServiceImplTest, TheCurrentLevelOfEachModeIsTheOneTheProgressChose) {
  // Both modes read the same text, so only the chosen index can tell their current levels apart. A
  // names cell is split at semicolons: "lv_b;lv_c" gives two names.
  const char* levels = "idx\tnames\tspeed\tblood\tcolour\trevives\tcoins\tsides\n"
                       "1\tlv_a\t20\t1\t0\t1\t5\tf_a\n"
                       "2\tlv_b;lv_c\t22\t2\t1\t2\t6\tf_b\n";
  tables.Write("ZorvLevelModeDataList", levels);
  tables.Write("ZorvGoldCityLevelModeDataList", levels);
  // Row 2's position "1;2;3;4" is kept as (1, 2, 3). Row 3's "1;2;3;x" fails at cell 6, which
  // drops level 3 and with it the only row of travel 1.
  tables.Write("ZorvLevelModeRewardData", "id\ttravel\tlevel\tbig\tcode\tcount\tpos\trot\tscale\n"
                                          "1\t0\t1\tTrue\tq000\t9\t0;0;0\t0;0;0\t1;1;1\n"
                                          "2\t0\t2\tFalse\tq001\t3\t1;2;3;4\t0;0;0\t1;1;1\n"
                                          "3\t1\t3\tFalse\tq001\t3\t1;2;3;x\t0;0;0\t1;1;1\n");
  ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
  EXPECT_EQ(data->m_GameLevelModeStatisticsService(), Factory()->GetGameLevelModeStatisticsService());
  EXPECT_NE(data->m_GameStatistics(), nullptr);
  EXPECT_EQ(data->GetCurZorvLevelModeData(), nullptr) << "no level chosen: nothing";

  {
    LookupStandIn<GameLevelModeStatisticsService> chosen(&ZorvServiceCreators::gameLevelModeStatisticsService, std::make_unique<ChosenLevels>());
    ASSERT_NE(data->GetCurZorvLevelModeData(), nullptr);
    EXPECT_EQ(data->GetCurZorvLevelModeData()->LevelName, (std::vector<std::string>{"lv_b", "lv_c"}));
    ASSERT_NE(data->GetCurGoldCityZorvLevelModeData(), nullptr);
    EXPECT_EQ(data->GetCurGoldCityZorvLevelModeData()->Index, 1);
  }

  // Every piece of a vector cell is a real: a fourth that is not makes the row a table error.
  const auto& rewards = data->GetDicZorvDarkLevelModeRewardDataByLevelIndex();
  EXPECT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards.at(2).LocalPos, (engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"ZorvLevelModeRewardData\" row 3 cell 6"));
  const auto& travels = data->GetDicDrakTravelRewardDataListByTrvael();
  ASSERT_EQ(travels.size(), 1u);
  // The 9 comes from row 1, the one marked True; row 2 of the same travel is an ordinary reward
  // with a count of 3.
  EXPECT_EQ(travels.at(0).CurTravelBigReward.levelRewards.rewardCount, 9);
  EXPECT_EQ(&data->GetDicGoldCityTravelRewardDataListByTravel(), &data->GetDicGoldCityTravelRewardDataListByTravel());
}

}  // namespace
