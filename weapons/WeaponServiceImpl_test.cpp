/*
 * Runs the weapon service against tables written as text and a save kept in PlayerPrefs, and
 * checks both the records it returns and the KW_ keys it leaves behind. The fixture resets the
 * save and installs a settable clock and a recording neighbour; Load then builds the services from
 * the rows a test passes in. What a test stores before Load plays the part of an earlier session's
 * save, and a second Load plays a restart. The plain TEST cases call static functions and need
 * none of this.
 */
#include "weapons/WeaponServiceImpl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/AppConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "testing/EngineTest.h"
#include "testing/ProgressTables.h"
#include "testing/TableFolder.h"
#include "weapons/WeaponNeighbours.h"

using Quillon::PlayerPrefs;

namespace {

// The weapon row of id `id`, quality `quality`, start and top levels, buff and channel marker.
std::string Row(int id, int quality, int start, int top, std::string_view buff = "NOTYPE",
                std::string_view channel = "normal", float scoreTop = 0.5f, int sortIndex = 0) {
  // Eight bytes hold the letter, up to six digits and the terminator; id 3 gives w003.
  char localId[8];
  std::snprintf(localId, sizeof localId, "w%03d", id);
  // The cell order is the contract with the table reader. The cell after the buff is its amount,
  // which is why the tests below expect a buff of 3. std::to_string writes a float with six
  // decimals, so 0.5 goes out as 0.500000.
  return std::string(localId) + "\t" + std::to_string(id) + "\tName\t" + std::to_string(start) + "\t" +
         std::to_string(top) + "\t" + std::to_string(scoreTop) + "\t1.0\t0\t100\t" + std::to_string(quality) + "\t" +
         std::to_string(sortIndex) + "\t0\t0\ttrail\thit\tshow\t0.8\t" + std::string(buff) + "\t3\tskill\tintro\t" +
         std::string(channel) + "\t7\n";
}

constexpr std::string_view kHeader = "header\n";

// Upgrades: twenty rows; level l adds l / 100 and costs 100 l coins.
std::string Upgrades() {
  std::string text(kHeader);
  for (int l = 1; l <= 20; ++l) {
    // Level 7 gives a cost of 700 and an addition of 0.070000. Later expectations rest on these
    // figures: 1000 coins match row 10, and levels 1 to 6 add up to 0.21.
    text += std::to_string(l) + "\tq000\t" + std::to_string(100 * l) + "\tq001\t5\t0\t" + std::to_string(l / 100.0) + "\n";
  }
  return text;
}

// Counts the attribution events and drops their text, so a test can check how many the service
// sent.
class RecordingNeighbours : public WeaponNeighbours {
 public:
  void LogAttributionEvent(std::string_view) override { ++attributions; }

  int attributions = 0;
};

// The services hang off a shared factory and the save, clock and neighbours are static, so state
// would carry over between tests. The constructor and destructor put those three into a known
// state around a test, and Load replaces the services.
class WeaponServiceTest : public engine::EngineTest {
 protected:
  WeaponServiceTest() {
    PlayerPrefs::ResetForTesting();
    // The lambda reads now at call time, so assigning to now moves the game's time. It captures
    // this, so the destructor has to unhook it before the fixture goes away.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    auto owned = std::make_unique<RecordingNeighbours>();
    // The pointer is taken before the move passes ownership to the service; the fixture's copy is
    // a non-owning view for reading the counter.
    neighbours = owned.get();
    WeaponServiceImpl::SetNeighbours(std::move(owned));
  }
  ~WeaponServiceTest() override {
    WeaponServiceImpl::SetNeighbours(nullptr);
    engine::DateTime::SetClock({});
  }

  // StartTrial: the trial named `name` ends `seconds` from now on the game's clock, as the shop
  // stores one.
  static void StartTrial(const std::string& name, double seconds) {
    // The end is stored as ticks, not as a duration, so a trial runs on while no service exists.
    // Callers pass the name in capitals, W003, where the row says w003.
    const engine::DateTime end = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddSeconds(seconds);
    ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetTryClothTime(name, end.ticks());
  }
  // Buff: the current role's buff of `type`, which the weapons it holds or tries give it.
  static int Buff(NewBuffType type) {
    const RoleDetailData& role = *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
    // Any type but AddFreeCoin reads the XiXue field, so a test of a third buff needs a branch
    // here.
    return type == NewBuffType::AddFreeCoin ? role.AddFreeCoinBuff : role.XiXueOneBloodGailv;
  }
  // Load: the game's weapon service over `weapons` rows, made anew with the services around it,
  // as a new process makes them over the save.
  void Load(const std::string& weapons) {
    // The tables are written first because the services made further down load from them.
    tables.Write("WeaponDataNeiGou", std::string(kHeader) + weapons);
    tables.Write("WeaponUpgradeData", Upgrades());
    // One band with gains 1, 2, 3 and 5, whose chances 0.7, 0.2, 0.05 and 0.05 add up to 1.
    tables.Write("WeaponBreakThoughData", "h\n1\t10\t1\t0.7\t2\t0.2\t3\t0.05\t5\t0.05\n");
    tables.Write("WeaponUpgradeQualityData", "h\n0\t1\tq000\t10\tq001\t1\t0\t0.1\n");
    progress.reset();  // it holds the services it armed
    // Weapon pointers taken before a second Load belong to the destroyed services, so a test has
    // to fetch its records again afterwards.
    ZorvServiceFactory::DestoryServiceFactory();
    progress.emplace(std::vector<ProgressTables::Measure>{{MissionType::WeaponAtk, ZorvDailyTaskType::CollectWeapon},
                                                          {MissionType::WeaponBorken, ZorvDailyTaskType::GetWhiteWeapon}});
    // The factory hands out the interface; the cast gives the tests the implementation's wider set
    // of methods.
    service = dynamic_cast<WeaponServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService());
    ASSERT_NE(service, nullptr);
  }

  engine::DateTime now{2024, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TableFolder tables;
  RecordingNeighbours* neighbours = nullptr;
  WeaponServiceImpl* service = nullptr;
  // What grants, level changes and transformations advance, on the game's own progress services.
  std::optional<ProgressTables> progress;
};

// Weapons 3 and 5 carry different buffs, so a buff credited to the wrong field shows up. The start
// levels 1, 2 and 4 differ for the same reason.
const std::string kThree = Row(0, 0, 1, 12) + Row(3, 0, 2, 12, "AddFreeCoin") + Row(5, 1, 4, 12, "XiXue");

TEST_F(WeaponServiceTest, AFreshSaveOwnsWeaponZeroOnlyAndHoldsWeaponThreeBeforeTheFirstGuide) {
  Load(kThree);
  EXPECT_TRUE(service->GetWeaponByWeaponId(0)->isOwned);
  EXPECT_TRUE(PlayerPrefs::GetBool("KW_0", false));
  for (int id : {3, 5}) {
    EXPECT_FALSE(service->GetWeaponByWeaponId(id)->isOwned) << id;
    // HasKey tells a key that was not written from one that holds false: loading a weapon that is
    // not owned must leave no ownership or trial key, though it does store the start level.
    EXPECT_FALSE(PlayerPrefs::HasKey("KW_" + std::to_string(id))) << id;
    EXPECT_FALSE(PlayerPrefs::HasKey("KW_IST_" + std::to_string(id))) << id;
    EXPECT_EQ(PlayerPrefs::GetInt("KW_L_" + std::to_string(id), -1), service->GetWeaponByWeaponId(id)->startlevel);
  }
  // Weapon 3 is held here without being owned. Once guide 0 is banned, the same call gives weapon
  // 0.
  EXPECT_EQ(service->GetDefaultWeaponId(), 3);
  EXPECT_EQ(service->GetDefaultWeapon()->locUniqueId, 3);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  EXPECT_EQ(service->GetDefaultWeaponId(), 0);
  EXPECT_FALSE(service->GetWeaponIsNew(0));
  EXPECT_TRUE(service->GetWeaponIsNew(5));
  // Weapon 5 is not owned at this point, so choosing a default weapon does not depend on
  // ownership; the same call clears its new mark.
  service->SetDefaultWeaponAndIsNotNew(5);
  EXPECT_EQ(service->GetDefaultWeapon()->locUniqueId, 5);
  EXPECT_FALSE(service->GetWeaponIsNew(5));
}

TEST_F(WeaponServiceTest, ATrialEndedBeforeTheLoadIsNeitherOwnedNorTriedAndAnUnownedLevelFallsBack) {
  for (int id : {3, 5}) {
    // A trial stores the ownership key as well as the trial key, so this pair is what a session
    // with two running trials leaves behind.
    PlayerPrefs::SetBool("KW_" + std::to_string(id), true, false);
    PlayerPrefs::SetBool("KW_IST_" + std::to_string(id), true, false);
  }
  PlayerPrefs::SetInt("KW_L_5", 9, false);  // tried, not owned: loads at its start level
  // With the clock at 9:00:00 the trials end at 9:01:00 and 9:02:00. The load happens at 9:01:01,
  // between the two.
  StartTrial("W003", 60);
  StartTrial("W005", 120);
  now = now.AddSeconds(61);  // weapon 3's trial is over, weapon 5's runs on
  Load(kThree);
  const Weapon* ended = service->GetWeaponByWeaponId(3);
  EXPECT_FALSE(ended->isTry);
  EXPECT_FALSE(ended->isOwned);
  // The default is true, so a missing key would fail: the load must have written false.
  EXPECT_FALSE(PlayerPrefs::GetBool("KW_3", true));
  EXPECT_FALSE(PlayerPrefs::GetBool("KW_IST_3", true));
  EXPECT_EQ(Buff(NewBuffType::AddFreeCoin), 0) << "an ended trial gives no buff";
  const Weapon* running = service->GetWeaponByWeaponId(5);
  EXPECT_TRUE(running->isTry);
  EXPECT_FALSE(running->isOwned);
  EXPECT_EQ(running->level, 4);
  // The stored 9 is overwritten with the start level 4, not just ignored in memory.
  EXPECT_EQ(PlayerPrefs::GetInt("KW_L_5", -1), 4);
  EXPECT_EQ(Buff(NewBuffType::XiXue), 3);
}

TEST_F(WeaponServiceTest, ABuffCountsOnceWhileOwnedOrTriedAndATrialsEndTakesItBack) {
  Load(kThree);
  // The trial already grants the buff of 3. Granting it again on ownership would show 6 here.
  service->SetWeaponIsTryOrNot(5, true);
  EXPECT_EQ(Buff(NewBuffType::XiXue), 3);
  service->SetWeaponToOwn(5);  // owning the tried weapon adds nothing
  service->SetWeaponToOwn(5);
  EXPECT_EQ(Buff(NewBuffType::XiXue), 3);
  service->SetWeaponIsTryOrNot(3, true);
  EXPECT_EQ(Buff(NewBuffType::AddFreeCoin), 3);
  // Ending weapon 3's trial takes back its own 3 and leaves weapon 5's buff alone, since that one
  // is owned by now.
  service->SetWeaponIsTryOrNot(3, false);
  EXPECT_EQ(Buff(NewBuffType::AddFreeCoin), 0);
  EXPECT_EQ(Buff(NewBuffType::XiXue), 3);
  // The daily counters move on the first grant only.
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::CollectWeapon), 0) << "weapon 5 was stored as owned by its trial";
  service->SetWeaponToOwn(3);
  service->SetWeaponToOwn(3);
  // Weapon 3 has quality 0, so its first grant moves the white counter too. The second grant finds
  // it owned and moves neither.
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::CollectWeapon), 1);
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::GetWhiteWeapon), 1);
}

TEST_F(WeaponServiceTest, NoTrialStartsOnAnOwnedWeaponSoItsEndKeepsTheOwnership) {
  Load(kThree);
  service->SetWeaponToOwn(3);
  // The start of the trial must be ignored on an owned weapon. If it were recorded, the end on the
  // next line would clear KW_3 and take a weapon the player owns.
  service->SetWeaponIsTryOrNot(3, true);
  service->SetWeaponIsTryOrNot(3, false);
  EXPECT_TRUE(service->GetWeaponByWeaponId(3)->isOwned);
  EXPECT_TRUE(PlayerPrefs::GetBool("KW_3", false));
}

TEST_F(WeaponServiceTest, MutatorsOfAnUnknownIdStoreNothingWhileGettersFallBackToWeaponZero) {
  Load(kThree);
  service->SetWeaponToOwn(99);
  service->SetWeaponLevel(99, 7);
  service->SetWeaponIsTryOrNot(99, true);
  service->SetWeaponToHuanHua(99);
  for (std::string_view key : {"KW_99", "KW_L_99", "KW_IST_99", "KW_IH_99"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no weapon 99"));
  // The getters differ for an unknown id: the record lookup gives weapon 0, while GetWeaponLevel
  // gives -1 and not weapon 0's level.
  EXPECT_EQ(service->GetWeaponByWeaponId(99)->locUniqueId, 0);
  EXPECT_EQ(service->getWeaponATK(99), 0);
  EXPECT_EQ(service->GetWeaponLevel(99), -1);
  // The setter accepts a level above the row's top level of 12. At 20 there is no boost band, so
  // BoostUp gains 0 and the level stays.
  service->SetWeaponLevel(5, 20);
  EXPECT_EQ(service->BoostUp(*service->GetWeaponByWeaponId(5)), 0) << "no band past level 19";
  EXPECT_EQ(service->GetWeaponByWeaponId(5)->level, 20);
}

TEST_F(WeaponServiceTest, TheListSortsByQualityThenOwnedThenSortIndexThenId) {
  Load(Row(9, 1, 1, 12) + Row(4, 0, 1, 12, "NOTYPE", "normal", 0.5f, 2) + Row(2, 0, 1, 12, "NOTYPE", "normal", 0.5f, 1) +
       Row(0, 0, 1, 12, "NOTYPE", "normal", 0.5f, 5) + Row(1, 0, 1, 12, "NOTYPE", "normal", 0.5f, 1));
  std::vector<int> ids;
  for (const Weapon* weapon : service->GetSortedAllWeapons()) ids.push_back(weapon->locUniqueId);
  // Weapon 0 leads its quality because it is owned, despite sort index 5. Weapons 1 and 2 tie on
  // sort index 1 and fall back to the id, 4 follows with index 2, and 9 comes last through its
  // higher quality.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 4, 9}));
}

TEST(WeaponTables, ChannelMarkersFilterRowsAndUnknownBuffsAreNoType) {
  struct Case {
    std::string_view marker;
    APPChannel channel;
    bool present;
  };
  // HYKB and F4399 rows load on one channel of those tried, and other rows are kept from SSJJ. A
  // marker outside these, such as normal or anything, passes.
  for (const Case& c : std::initializer_list<Case>{{"HYKB", APPChannel::XIAOMI, false}, {"HYKB", APPChannel::HYKB, true},
                                                   {"other", APPChannel::XIAOMI, true}, {"other", APPChannel::SSJJ, false},
                                                   {"F4399", APPChannel::SSJJ, true}, {"F4399", APPChannel::XIAOMI, false},
                                                   {"normal", APPChannel::HYKB, true}, {"anything", APPChannel::SSJJ, true}}) {
    EXPECT_EQ(WeaponServiceImpl::PassesChannel(c.marker, static_cast<int>(c.channel)), c.present) << c.marker;
  }
}

TEST_F(WeaponServiceTest, ShortOrBadRowsAreLoggedAndSkipped) {
  // Rows 0 and 2 remain. The blank line does not end this table, as row 2 after it still loads; in
  // the get-way table a blank line does end the reading.
  Load(Row(0, 0, 1, 12) + "w001\t1\tshort\n\n" + Row(2, 0, 1, 12, "NoSuchBuff") + Row(7, 0, 1, 12, "NOTYPE", "HYKB"));
  EXPECT_EQ(service->GetSortedAllWeapons().size(), 2u);
  EXPECT_EQ(service->GetWeaponByWeaponId(2)->WeaponBuffType, NewBuffType::NOTYPE);
  EXPECT_EQ(service->GetWeaponByWeaponId(7)->locUniqueId, 0) << "a row of another channel makes no weapon";
  EXPECT_FALSE(PlayerPrefs::HasKey("KW_L_7"));
  // A table with just level 1 leaves the next target level without a row, which is logged and not
  // fatal.
  service->ReadUpgrades("h\n1\tq000\t0\tq001\t5\t0\t0\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no row for target level 2"));
}

TEST(WeaponGetWays, RowsReadCaseFreeFlagsAndStopAtTheFirstBlankRow) {
  // Rows w001 and w003 survive. A later row replaces an earlier one of the same name, so w001 ends
  // as sale, BUY, q002, and w004 lies behind the blank row and is not read.
  const auto ways = WeaponServiceImpl::ReadGetWays(
      "type\tway\tgetway\tcosttype\tprice\n"
      "w001\tSHOP\tbuy\tQ000\t500\n"
      "w002\tchest\tnone\tq001\n"        // four cells: skipped
      "w003\tevent\tnone\tq000\tfree\n"  // price 0
      "w001\tsale\tBUY\tq002\t6\n"       // replaces the first w001
      "\n"
      "w004\tShop\tbuy\tq000\t1\n");
  ASSERT_EQ(ways.size(), 2u);
  EXPECT_FALSE(ways.count("w002"));
  EXPECT_EQ(ways.at("w003").price, 0);
  const WeaponGetWay& w1 = ways.at("w001");
  EXPECT_TRUE(w1.IsSale());
  EXPECT_TRUE(w1.IsBuy4Get());
  EXPECT_TRUE(w1.IsRMB4Get());
  WeaponGetWay capitals{"w009", "SHOP", "buy", "Q000", 1};
  EXPECT_TRUE(capitals.IsShop());
  EXPECT_TRUE(capitals.IsCoin4Get());
  EXPECT_TRUE((WeaponGetWay{"w010", "ClollectWeapon", "none", "BLING", 0}.IsClollectBlingWeapon()));
}

TEST(WeaponBoostUp, ThresholdsAreHeldInSinglePrecision) {
  struct Case {
    float p0;
    int lastOfFirst;
  };
  // The nearest float to 0.7 is slightly smaller, so 0.7f times 1000 in double precision gives
  // 699.99999 and would push a draw of 700 out of the first outcome. With zero chances for the
  // second and third, a draw of 701 falls through to the fourth gain, 4.
  for (const Case& c : {Case{0.7f, 700}, Case{0.35f, 350}, Case{0.95f, 950}}) {
    const WeaponBreakThroughInfo band{1, 10, 1, c.p0, 2, 0.0f, 3, 0.0f, 4, 0.0f};
    EXPECT_EQ(WeaponServiceImpl::SelectBreakThroughProbability(band, c.lastOfFirst), 1) << c.p0;
    EXPECT_EQ(WeaponServiceImpl::SelectBreakThroughProbability(band, c.lastOfFirst + 1), 4) << c.p0;
  }
  // The chances add up along the draw: up to 500 gives 1, up to 800 gives 2, up to 950 gives 3.
  // The fourth takes the rest, so its 0.9 has no effect.
  const WeaponBreakThroughInfo band{1, 10, 1, 0.5f, 2, 0.3f, 3, 0.15f, 4, 0.9f};
  for (auto [r, gain] : std::initializer_list<std::pair<int, int>>{{500, 1}, {501, 2}, {800, 2}, {950, 3}, {951, 4}, {1000, 4}}) {
    EXPECT_EQ(WeaponServiceImpl::SelectBreakThroughProbability(band, r), gain) << r;
  }
  EXPECT_EQ(WeaponServiceImpl::AttackForceToBreakType(10), 0);
  EXPECT_EQ(WeaponServiceImpl::AttackForceToBreakType(17), 1);
  EXPECT_EQ(WeaponServiceImpl::AttackForceToBreakType(18), 2);
  EXPECT_EQ(WeaponServiceImpl::AttackForceToBreakType(19), 3);
  EXPECT_EQ(WeaponServiceImpl::AttackForceToBreakType(20), -1);
}

TEST_F(WeaponServiceTest, LevelsLiftTransformedWeaponsAndTheScoreBonusSumsOwnedLevels) {
  Load(Row(0, 0, 1, 12) + Row(3, 0, 3, 4, "NOTYPE", "normal", 0.5f) + Row(5, 1, 4, 12) + Row(6, 1, 1, 12));
  service->SetWeaponToOwn(3);
  service->SetWeaponLevel(3, 5);  // above its top level 4, not yet transformed
  service->SetWeaponToHuanHua(3);
  EXPECT_EQ(progress->Tree(MissionType::WeaponBorken), 1);
  service->SetWeaponToOwn(6);
  service->SetWeaponLevel(6, 9);
  // The two calls are weapon 3 to 5 and weapon 6 to 9. Lifting weapon 3 along with weapon 6 is not
  // counted as a change of its own.
  EXPECT_EQ(progress->Tree(MissionType::WeaponAtk), 2) << "each level change counts once";
  EXPECT_EQ(service->GetWeaponByWeaponId(3)->level, 9) << "the new best lifts the transformed weapon";
  EXPECT_EQ(neighbours->attributions, 1);
  service->SetWeaponLevel(0, 6);  // below the best: lifts none
  EXPECT_EQ(service->GetWeaponByWeaponId(3)->level, 9);
  service->SetWeaponIsTryOrNot(5, true);  // a trial adds nothing
  // Weapon 0: levels 1 to 6; weapon 6: levels 1 to 9; weapon 3 transformed: 0.5 + 0.1.
  float expected = 0.0f;
  // The sums are 0.21 and 0.45. Weapon 3 counts by its top-level addition plus the transformation
  // bonus, not by its levels, which brings the total to 1.26.
  for (int b = 1; b <= 6; ++b) expected += b / 100.0f;
  for (int b = 1; b <= 9; ++b) expected += b / 100.0f;
  EXPECT_NEAR(service->GetAllWeaponAddition(), expected + 0.6f, 1e-5f);
  EXPECT_TRUE(service->isUnlockHuanHua());
  // The lookup takes the current level and gives the row of the next one, held at the last row: 19
  // and 20 both give 20.
  EXPECT_EQ(service->GetUpgradeInfo(19).targetLevel, 20);
  EXPECT_EQ(service->GetUpgradeInfo(20).targetLevel, 20);
  EXPECT_EQ(service->GetUpgradeInfo(0).targetLevel, 1);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coinsBefore = user->GetCoinCount();
  // Adding the difference sets the purse to exactly 1000. Row 10 alone costs 1000, so the answer
  // is 10; adding up the row costs would stop at level 4.
  user->AddCoinCount(1000 - coinsBefore);
  EXPECT_EQ(service->GetCanBuyWeaponMaxLevel(), 10);
  user->AddCoinCount(coinsBefore - 1000);
  // A transformed weapon above its top level stays transformed at the next load.
  service->SetWeaponNotToHuanHua(3);
  Load(Row(0, 0, 1, 12) + Row(3, 0, 3, 4, "NOTYPE", "normal", 0.5f) + Row(5, 1, 4, 12) + Row(6, 1, 1, 12));
  EXPECT_TRUE(service->GetWeaponByWeaponId(3)->isHuanHua);
  EXPECT_EQ(service->GetWeaponByWeaponId(6)->level, 9);
}

TEST_F(WeaponServiceTest, CountsAndQualityLookupsAskTheOwnFlagOfTheRecords) {
  Load(Row(0, 0, 1, 12) + Row(1, 0, 2, 12) + Row(2, 2, 5, 12) + Row(3, 4, 9, 13) + Row(4, 3, 7, 13));
  service->SetWeaponToOwn(1);
  service->SetWeaponToOwn(2);
  service->SetWeaponIsTryOrNot(3, true);
  int white = 0, green = 0, blue = 0, purple = 0, gold = 0;
  service->getdiffqualityWeaponCount(white, green, blue, purple, gold);
  // Weapons 0 and 1 are white and 2 is blue. Weapon 3 is gold but on trial, so gold stays 0.
  EXPECT_EQ(std::vector<int>({white, green, blue, purple, gold}), std::vector<int>({2, 0, 1, 0, 0}));
  EXPECT_EQ(service->GetWeaponQualityCount(), 5);
  // Quality 1 has no row and gives -1. Quality 0 has start levels 1 and 2 and gives 2.
  EXPECT_EQ(service->GetAllQualityWeaponStartLevel(), (std::vector<int>{2, -1, 5, 7, 9}));
  EXPECT_EQ(service->GetCurrectQualityName(4), "GOLD");
  EXPECT_EQ(service->GetCurrectQualityName(5), "");
  EXPECT_EQ(service->GetWeaponQualitySpringName(*service->GetWeaponByWeaponId(2)), "Player_wuqi_pinjie_Lan");
  // One above weapon 2's level 5, the highest owned here; the trial weapon's start level 9 does
  // not enter.
  EXPECT_EQ(service->GetNextNeedUpWeapATK(), 6);
}

}  // namespace
