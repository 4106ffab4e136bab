/*
 * Runs the service over small tables, a temporary save folder and a clock the tests move by hand.
 * The fixture puts these in place before dropping the shared factory, so that the next service is
 * made over them; Fresh repeats the drop in mid-test to act as a restart while the save stays.
 * Expected draw counts follow from the box weights, and expected offers from the reward rows. A
 * second fixture uses the built content instead and looks for models without a template.
 */
#include "blindbox/BlindBoxServiceImpl.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GMKeys.h"
#include "core/ObjectPoolStrategies.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TableFolder.h"
#include "testing/TempFolder.h"

using Quillon::PlayerPrefs;

namespace {

// The weights add up to 100, so each one can be read as a percentage.
constexpr std::string_view kBoxes =
    "ChestId\tLevel\tProbability\tTitle\n"
    "BlindBox1\tS\t1\tT_S\nBlindBox2\tA\t9\tT_A\nBlindBox3\tB\t30\tT_B\nBlindBox4\tC\t60\tT_C\n";
constexpr std::string_view kPushes =
    "OpenType\tNormalBox\tBoxCount\tSpecialBox\tSpecialBoxCount\tOpenCost\n"
    "Big\tBlindBox5\t12\tBlindBox6\t3\t100\nSmall\tBlindBox5\t3\tnone\t0\t30\n";
constexpr std::string_view kRewardHeader =
    "Index\tLevel\tCode\tCount\tP\tCost\tModel\tType\tRefresh\tPos\tAngles\tScale\tExchange\n";

// Rows: index, grade, code, count, weight, cost, can refresh, can exchange.
std::string Reward(int index, std::string_view level, std::string_view code, int count, int weight, int cost,
                   bool refresh = true, bool exchange = true) {
  // Fixed cells cover the vector reading: "none" for position and scale takes the defaults, and
  // "1,2,3" for the angles is parsed. A flag is true only when its cell is "TRUE", so "none"
  // switches it off.
  return std::to_string(index) + "\t" + std::string(level) + "\t" + std::string(code) + "\t" + std::to_string(count) +
         "\t" + std::to_string(weight) + "\t" + std::to_string(cost) + "\tM\tIcon\t" + (refresh ? "TRUE" : "none") +
         "\tnone\t1,2,3\tnone\t" + (exchange ? "TRUE" : "none") + "\n";
}

// Eight rows may be exchanged; the ninth has no weight and its exchange flag off. Without the
// weapon seven remain, just enough for six offers with one to spare. Two rows share the code q000
// with different counts, and row 4 is the one that cannot refresh.
std::string EightRewards() {
  std::string text(kRewardHeader);
  text += Reward(1, "S", "w016", 1, 5, 300);
  text += Reward(2, "A", "q001", 50, 10, 80);
  text += Reward(3, "B", "q000", 2000, 20, 40);
  text += Reward(4, "B", "t001", 2, 20, 30, false);
  text += Reward(5, "C", "q000", 500, 30, 10);
  text += Reward(6, "C", "t000", 1, 30, 10);
  text += Reward(7, "C", "yurenbi", 100, 20, 15);
  text += Reward(8, "A", "rebirthtool", 1, 20, 25);
  text += Reward(9, "C", "GoldFish", 5, 0, 0, true, false);
  return text;
}

// Reads the mark on the loaded row, not the stored list, so it shows what the load made of the
// save. An unknown index counts as unmarked.
bool Marked(const BlindBoxServiceImpl& boxes, int index) {
  for (const BoxRewardData& d : boxes.AllRewards()) {
    if (d.Index == index) return d.IsExchange;
  }
  return false;
}

class BlindBoxServiceTest : public engine::EngineTest {
 protected:
  BlindBoxServiceTest() {
    // The lambda reads now at each call, so changing the member moves the service's day without
    // setting the clock again.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    Tables(kBoxes, kPushes, EightRewards());
  }
  // Members are destroyed after this body, so waiting for writes here lets them finish while the
  // save folder still exists.
  ~BlindBoxServiceTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    // The clock holds a pointer to this fixture and must be replaced before the fixture is gone.
    engine::DateTime::SetClock({});
  }
  // Only writes the table files. A service that is already built keeps the rows it loaded until
  // Fresh makes a new one.
  void Tables(std::string_view boxes, std::string_view pushes, std::string_view rewards) {
    tables.Write("ZorvBlindBoxData", boxes);
    tables.Write("ZorvBlindBoxShopOpenBoxData", pushes);
    tables.Write("ZorvBlindBoxShopRewardData", rewards);
    tables.Write("ZorvBlindBoxShopRoleModelData", "Index\tcoat\tpants\thands\tshoes\thair\tweapon\ticon\tname\n"
                                                  "0\te15_0\te15_1\te15_2\te15_3\th00_48\tw002\ti\tn\n"
                                                  "1\te16_0\te16_1\te16_2\te16_3\th16_0\tnone\ti\tn\n");
    tables.Write("ZorvMarketBlindBoxSale", "ID\tR\tN\tB\tBN\tT\tP\tM\tD\nbb_1\tGameCoin\t30\tBlindBox2\t1\tq002\t6\tp6\tk\n");
  }
  // Fresh: the service made anew over the tables now written, as a restart makes it.
  BlindBoxServiceImpl& Fresh() {
    ZorvServiceFactory::DestoryServiceFactory();
    engine::Resources::UnloadUnusedAssets();  // the tables now written, not the ones read before
    return Service();
  }
  // The factory hands out the interface; the cast reaches the methods that the class adds to it.
  static BlindBoxServiceImpl& Service() {
    return *dynamic_cast<BlindBoxServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService());
  }
  // Moves noon on 1 March to noon on 2 March, so the calendar day changes while the time of day
  // stays.
  void NextDay() { now = now.AddSeconds(24 * 3600); }
  // Gathers the codes seen over many draws. A code being absent is only strong evidence when draws
  // is large enough for its weight.
  std::set<std::string> OfferedCodes(int draws) {
    std::set<std::string> codes;
    for (int i = 0; i < draws; ++i) {
      for (const BoxDuihuanRewardData& offer : Service().RandomDuiHuanRewardData(BlindBoxServiceImpl::kOffers)) codes.insert(offer.reward.rewardType);
    }
    return codes;
  }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  engine::testing::TableFolder tables;
};

TEST_F(BlindBoxServiceTest, TheTablesReadIntoTheirRecords) {
  BlindBoxServiceImpl& boxes = Service();
  ASSERT_EQ(boxes.GetZorvBlindBoxChestData().size(), 4u);
  const ZorvBlindBoxChestData& a = boxes.GetZorvBlindBoxChestData()[1];
  EXPECT_EQ(a.Level, BlindBoxLevel::A);
  // Grade A holds rows 2 and 8, priced 80 and 25, so q001 comes first although sorting starts from
  // table order.
  ASSERT_EQ(a.BlindBoxRewardList.size(), 2u);
  EXPECT_EQ(a.BlindBoxRewardList[0]->reward.rewardType, "q001") << "dearer first within a grade";
  EXPECT_EQ(a.BlindBoxRewardList[0]->ModelAngles, (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(a.BlindBoxRewardList[0]->ModelScale, (engine::Vector3{1, 1, 1})) << "\"none\" scale is one";
  // The box rows share the service's rows: a mark set through the service reaches them.
  boxes.SetIsExchangeCurBoxReward(2, true);
  EXPECT_TRUE(a.BlindBoxRewardList[0]->IsExchange);
  const auto& pushes = boxes.GetZorvBlindBoxShopOpenBoxData();
  ASSERT_TRUE(boxes.HasBothPushes());
  EXPECT_EQ(pushes.at(OpenBoxType::Big).BoxCount + pushes.at(OpenBoxType::Big).SpecialBoxCount, 15);
  EXPECT_EQ(pushes.at(OpenBoxType::Small).OpenCost, 30);
  EXPECT_EQ(boxes.GetZorvMarketBlindBoxSaleData().at(0).RealMoneyID, "p6");
  // Model rows by list position; -1 and the count give nothing.
  EXPECT_EQ(boxes.GetBlindBoxShopRoleModelFromIndex(1)->weapon, "none");
  EXPECT_EQ(boxes.GetBlindBoxShopRoleModelFromIndex(-1), nullptr);
  EXPECT_EQ(boxes.GetBlindBoxShopRoleModelFromIndex(2), nullptr);
}

TEST_F(BlindBoxServiceTest, NamesEndingInFiveOrSixAreDrawnByWeight) {
  BlindBoxServiceImpl& boxes = Service();
  EXPECT_EQ(boxes.GetBlindBoxName("BlindBox3"), "BlindBox3");
  std::map<std::string, int> five, six;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    ++five[boxes.GetBlindBoxName("BlindBox5")];
    // The name matches no box, which shows that the final 6 alone decides.
    ++six[boxes.GetBlindBoxName("Any6")];
  }
  // Weights 1, 9, 30, 60 of 100; without S, 9, 30, 60 of 99. Tolerances of about four deviations.
  EXPECT_NEAR(five["BlindBox1"], 100, 45);
  EXPECT_NEAR(five["BlindBox2"], 900, 120);
  EXPECT_NEAR(five["BlindBox3"], 3000, 190);
  EXPECT_NEAR(five["BlindBox4"], 6000, 200);
  EXPECT_EQ(six.count("BlindBox1"), 0u) << "a name ending in 6 never draws S";
  // 10000 draws times 9/99 is about 909, and times 60/99 about 6061.
  EXPECT_NEAR(six["BlindBox2"], 909, 120);
  EXPECT_NEAR(six["BlindBox4"], 6061, 200);
}

TEST_F(BlindBoxServiceTest, DrawsTakeTheirOwnStream) {
  // Both halves start from seed 7. The first takes a chest number with nothing before it, the
  // second after 50 box draws and a set of offers; equal numbers mean those draws did not advance
  // the chest stream.
  engine::Random::InitState(7);
  const int chestBefore = engine::Random::Stream(RandomStreams::kChests).NextRange(0, 1000000);
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) (void)Service().GetBlindBoxName("BlindBox5");
  (void)Service().RandomDuiHuanRewardData(6);
  EXPECT_EQ(engine::Random::Stream(RandomStreams::kChests).NextRange(0, 1000000), chestBefore);
}

TEST_F(BlindBoxServiceTest, AdvertAllowancesAreCappedAndComeBackTheNextDay) {
  BlindBoxServiceImpl& boxes = Service();
  EXPECT_EQ(boxes.GetWatchADGetBlindBoxCount(), 1) << "a new player has today's watch";
  boxes.SetWatchADGetBlindBoxCount(5);
  // Read straight from the store with -1 as the default, so an unwritten key would not pass for a
  // capped value.
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_WAD_BB_DT, -1), 1) << "capped at the daily allowance";
  boxes.SetWatchADGetBlindBoxCount(0);
  // Spends one watch the way a caller would: reading first stamps the day, then 1 - 1 = 0 is
  // stored.
  boxes.SetWatchADGetGameCoinCount(boxes.GetWatchADGetGameCoinCount() - 1);
  EXPECT_EQ(boxes.GetWatchADGetBlindBoxCount(), 0);
  EXPECT_EQ(boxes.GetWatchADGetGameCoinCount(), 0);
  NextDay();
  EXPECT_EQ(boxes.GetWatchADGetBlindBoxCount(), 1);
  EXPECT_EQ(boxes.GetWatchADGetGameCoinCount(), 1);
}

TEST_F(BlindBoxServiceTest, ASpendBelowZeroIsRefusedAndLogged) {
  engine::LogCapture log;
  BlindBoxServiceImpl& boxes = Service();
  ASSERT_TRUE(boxes.AddUserHaveGameCoinCount(40));
  EXPECT_FALSE(boxes.AddUserHaveGameCoinCount(-41));
  EXPECT_EQ(boxes.GetUserHaveGameCoinCount(), 40);
  EXPECT_TRUE(boxes.AddUserHaveGameCoinCount(-40)) << "exactly what is held";
  // No S box is held, so 0 - 1 falls below zero and is refused, as it is for points on the next
  // line.
  EXPECT_FALSE(boxes.AddUserHaveBlindBoxCount(BlindBoxLevel::S, -1));
  EXPECT_FALSE(boxes.AddUserHaveBlindBoxIntegralCount(-1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
}

TEST_F(BlindBoxServiceTest, OffersAreSixDistinctRewardsAndWeaponsWaitForTheRefreshDiamonds) {
  BlindBoxServiceImpl& boxes = Service();
  for (int i = 0; i < 40; ++i) {
    const std::vector<BoxDuihuanRewardData> offers = boxes.RandomDuiHuanRewardData(6);
    ASSERT_EQ(offers.size(), 6u);
    std::set<std::pair<std::string, int>> distinct;
    // Told apart by code and count together, since q000 appears as both 2000 and 500.
    for (const auto& o : offers) distinct.insert({o.reward.rewardType, o.reward.rewardCount});
    EXPECT_EQ(distinct.size(), 6u);
  }
  EXPECT_FALSE(OfferedCodes(40).contains("GoldFish")) << "a row that may not be exchanged";
  // Brings the total to one short of the threshold; the single diamond added below reaches it
  // exactly.
  boxes.AddRefreshDuiHuanListUseDiamondsCount(99999);
  EXPECT_FALSE(OfferedCodes(40).contains("w016")) << "at 99,999 diamonds";
  boxes.AddRefreshDuiHuanListUseDiamondsCount(1);
  // The weapon has 5 of 155 entries at the first pick and a larger share at later ones, so 40
  // rounds of six offers make a miss very unlikely.
  EXPECT_TRUE(OfferedCodes(40).contains("w016")) << "from 100,000 diamonds on";
  boxes.AddRefreshDuiHuanListUseDiamondsCount(0);
  boxes.AddRefreshDuiHuanListUseDiamondsCount(-5);
  EXPECT_EQ(boxes.GetRefreshDuiHuanListUseDiamondsCount(), 100000);
}

TEST_F(BlindBoxServiceTest, TodaysListIsKeptForTheDayAndRenewedTheNext) {
  BlindBoxServiceImpl& boxes = Service();
  const std::vector<BoxRewardData*> today = boxes.GetBlindBoxShopCurDuiHuanList();
  ASSERT_EQ(today.size(), 6u);
  const std::string stored = PlayerPrefs::GetString(GMKeys::K_BBS_DHL, "");
  EXPECT_TRUE(stored.ends_with(";"));
  // Fresh drops the service that boxes and today refer to, so from here on the test goes through
  // Service().
  EXPECT_EQ(Fresh().GetBlindBoxShopCurDuiHuanList().size(), 6u);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_BBS_DHL, ""), stored) << "same day, same list, after a restart";
  NextDay();
  (void)Service().GetBlindBoxShopCurDuiHuanList();
  const std::string tomorrow = PlayerPrefs::GetString(GMKeys::K_BBS_DHL, "");
  // The text keeps the order of the draw, so the same six rewards in another order also count as a
  // new list.
  EXPECT_NE(tomorrow, stored) << "renewed on the new day";
  Service().RefreshBlindBoxShopCurDuiHuanListToString();
  EXPECT_NE(PlayerPrefs::GetString(GMKeys::K_BBS_DHL, ""), tomorrow) << "the manual refresh draws anew";
  // A stored offer whose row is gone, and a piece that does not read, are skipped.
  PlayerPrefs::SetString(GMKeys::K_BBS_DHL, "q000,500,10;zzz,1,1;q001,x,80;", true);
  // Today's list is already stamped, so the text written by hand is read and not redrawn.
  // "q000,500,10" is row 5, "zzz" has no row, and "x" is not a count.
  const std::vector<BoxRewardData*> read = Service().GetBlindBoxShopCurDuiHuanList();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Index, 5);
}

TEST_F(BlindBoxServiceTest, ExchangedRowsComeBackOnANewDayOnlyWhenTheyMayRefresh) {
  BlindBoxServiceImpl& boxes = Service();
  boxes.SetIsExchangeCurBoxReward(3, true);  // may refresh
  boxes.SetIsExchangeCurBoxReward(4, true);  // may not
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_U_BB_EDHL, ""), "3,4");
  // Still the same day, so the stored mark survives the restart whether or not the row can
  // refresh.
  EXPECT_TRUE(Marked(Fresh(), 4));
  NextDay();
  BlindBoxServiceImpl& later = Fresh();
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_U_BB_EDHL, ""), "4") << "the refreshable row was dropped on the new day";
  EXPECT_FALSE(Marked(later, 3));
  EXPECT_TRUE(Marked(later, 4));
  // Row 4 is marked and cannot refresh, so it is filtered out before the draw; its weight of 20
  // would otherwise show up within 60 rounds.
  EXPECT_FALSE(OfferedCodes(60).contains("t001")) << "never offered again";
  // Unmarking the last row reaches the store.
  later.SetIsExchangeCurBoxReward(4, false);
  // The default "missing" tells an empty stored list from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_U_BB_EDHL, "missing"), "");
  EXPECT_FALSE(Marked(Fresh(), 4));
}

TEST_F(BlindBoxServiceTest, TablesThatCannotServeAreLoggedAndNeverDrawnFromEmpty) {
  engine::LogCapture log;
  std::string fewRewards(kRewardHeader);
  // Rows 1 and 2 give the same reward at different prices, so drawing either removes both: three
  // rows make two offers.
  fewRewards += Reward(1, "C", "q000", 500, 3, 10) + Reward(2, "C", "q000", 500, 2, 12) + Reward(3, "B", "t000", 1, 1, 5);
  // Two box rows, S with weight 5 and A with weight 0, leave the list without S empty; the push
  // table has no Small row.
  Tables("ChestId\tLevel\tProbability\tTitle\nBlindBox1\tS\t5\tT\nBlindBox2\tA\t0\tT\n",
         "OpenType\tNormalBox\tBoxCount\tSpecialBox\tSpecialBoxCount\tOpenCost\nBig\tBlindBox5\t12\tBlindBox6\t3\t100\n", fewRewards);
  BlindBoxServiceImpl& boxes = Fresh();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "four grades"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Small"));
  EXPECT_FALSE(boxes.HasBothPushes());
  EXPECT_EQ(boxes.GetBlindBoxName("BlindBox6"), "BlindBox4") << "no weighted grade but S: the C box";
  EXPECT_EQ(boxes.RandomDuiHuanRewardData(6).size(), 2u) << "two distinct rewards: two offers";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only 2 rewards"));
}

// The shipped reward rows: every model the exchange list takes from the pool has a template.
class AuthoredBlindBoxRewardsTest : public engine::EngineTest {
 protected:
  AuthoredBlindBoxRewardsTest() { ZorvServiceFactory::DestoryServiceFactory(); }
  ~AuthoredBlindBoxRewardsTest() override { ZorvServiceFactory::DestoryServiceFactory(); }
};

TEST_F(AuthoredBlindBoxRewardsTest, EveryWeaponAndPartModelHasATemplate) {
  // Stops early when the content is not built, so the failure names the cause and not a wrong
  // count at the end.
  ASSERT_TRUE(engine::Resources::Exists("WWWText/ZorvBlindBoxShopRewardData")) << "build the content first";
  BlindBoxService* boxes = ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService();
  ObjectPathStrategy paths;
  int pooled = 0;
  for (const ZorvBlindBoxChestData& chest : boxes->GetZorvBlindBoxChestData()) {
    for (const BoxRewardData* row : chest.BlindBoxRewardList) {
      // Only weapon and equipment rows are tested for a template; hair and icon rows are skipped.
      if (row->rewardModelType != RewardModelType::Weapon && row->rewardModelType != RewardModelType::Equip) continue;
      ++pooled;
      EXPECT_TRUE(engine::Resources::LoadTemplate(paths.GetObjectPath(row->RewardModelName))) << row->RewardModelName;
    }
  }
  // Guards against a loop that passes because it found nothing. The number belongs to the built
  // reward table and must change when weapon or equipment rows are added or removed.
  EXPECT_EQ(pooled, 4);
}

}  // namespace
