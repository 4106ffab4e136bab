// The shop's rules on the composed game's blind-box service, over small tables of their own.
#include "blindbox/BlindBoxShopRules.h"

#include <gtest/gtest.h>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/Analytics.h"
#include "blindbox/BlindBoxServiceImpl.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "engine/date/DateTime.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TableFolder.h"
#include "testing/TempFolder.h"
#include "testing/StopSweep.h"

using Quillon::PlayerPrefs;

namespace {

// Builds a tab-separated box table with one row per grade, where the arguments are the weights of
// S, A, B and C. A weight of 0 keeps the row but takes it out of the weighted draw.
std::string BoxTable(int s, int a, int b, int c) {
  return "ChestId\tLevel\tProbability\tTitle\nBlindBox1\tS\t" + std::to_string(s) + "\tT\nBlindBox2\tA\t" + std::to_string(a) +
         "\tT\nBlindBox3\tB\t" + std::to_string(b) + "\tT\nBlindBox4\tC\t" + std::to_string(c) + "\tT\n";
}

// Gives each test its own save folder, table folder and fixed clock. Tests may call Tables() again
// to change the odds midway.
class BlindBoxRulesTest : public engine::EngineTest {
 protected:
  BlindBoxRulesTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    Tables(BoxTable(1, 9, 30, 60));
  }
  // The body runs before the members are destroyed, so pending writes still find their folder. The
  // clock is reset because its function holds this fixture's address.
  ~BlindBoxRulesTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    engine::DateTime::SetClock({});
  }
  void Tables(const std::string& boxes) {
    tables.Write("ZorvBlindBoxData", boxes);
    tables.Write("ZorvBlindBoxShopOpenBoxData", "OpenType\tNormalBox\tBoxCount\tSpecialBox\tSpecialBoxCount\tOpenCost\n"
                                                "Big\tBlindBox5\t12\tBlindBox6\t3\t100\nSmall\tBlindBox5\t3\tnone\t0\t30\n");
    // The factory is dropped so that the next Boxes() call gets a service built on the new tables.
    // References taken from Boxes() or Row() before this call must not be used after it.
    ZorvServiceFactory::DestoryServiceFactory();
    engine::Resources::UnloadUnusedAssets();  // the tables just written, not the ones read before
  }
  static BlindBoxService& Boxes() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService(); }
  static const ZorvBlindBoxShopOpenBoxData& Row(OpenBoxType type) { return Boxes().GetZorvBlindBoxShopOpenBoxData().at(type); }
  static int Aplus(const std::vector<std::string>& names) {
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) { return BlindBoxShopRules::IsAplus(n); }));
  }
  // Adds up all four grades, so a test can check how many boxes arrived without depending on which
  // were drawn.
  static int Held() {
    int held = 0;
    for (BlindBoxLevel level : {BlindBoxLevel::S, BlindBoxLevel::A, BlindBoxLevel::B, BlindBoxLevel::C}) held += Boxes().GetUserHaveBlindBoxCount(level);
    return held;
  }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  engine::testing::TableFolder tables;
};

TEST_F(BlindBoxRulesTest, ABigPushHoldsOneToThreeSOrABoxesWhateverTheWeights) {
  struct Case {
    int s, a, b, c;
    const char* why;
  };
  // The second and third cases drive the two fallbacks. With 0, 0, 50, 50 no draw gives S or A, so
  // the twelfth box has to be forced. With 50, 50, 0, 0 each draw after the third box uses up its
  // 100 redraws, and DrawBOrC finds a total of 0 and returns the C box.
  for (const Case& w : {Case{1, 9, 30, 60, "the shipped odds"}, Case{0, 0, 50, 50, "only B and C: the last is forced to A"},
                        Case{50, 50, 0, 0, "only S and A: the capped redraw ends with the C box"},
                        Case{40, 40, 10, 10, "mostly S and A: capped"}}) {
    Tables(BoxTable(w.s, w.a, w.b, w.c));
    // A fixed seed makes the 300 pushes of a case the same on each run.
    engine::Random::InitState(11);
    for (int push = 0; push < 300; ++push) {
      const std::vector<std::string> names = BlindBoxShopRules::DrawNormalBoxes(Boxes(), Row(OpenBoxType::Big));
      ASSERT_EQ(names.size(), 12u);
      const int aplus = Aplus(names);
      ASSERT_GE(aplus, 1) << w.why;
      ASSERT_LE(aplus, 3) << w.why;
      // The forced box is an A box although the table gives A a weight of 0, because it is set by
      // name and not drawn.
      if (w.s == 0 && w.a == 0) {
        EXPECT_EQ(names.back(), "BlindBox2") << w.why;
      }
    }
  }
}

TEST_F(BlindBoxRulesTest, SmallPushesAreNeitherCappedNorForced) {
  Tables(BoxTable(50, 50, 0, 0));
  const std::vector<std::string> all = BlindBoxShopRules::DrawNormalBoxes(Boxes(), Row(OpenBoxType::Small));
  EXPECT_EQ(Aplus(all), 3) << "three S or A boxes, none redrawn";
  Tables(BoxTable(0, 0, 50, 50));
  EXPECT_EQ(Aplus(BlindBoxShopRules::DrawNormalBoxes(Boxes(), Row(OpenBoxType::Small))), 0) << "none forced";
}

TEST_F(BlindBoxRulesTest, APushSpendsDrawsAddsAndCreditsAtOnceOrNotAtAll) {
  Analytics::Recorded().clear();
  // 129 pays the big price of 100 and leaves 29, one short of the small price of 30, so the second
  // push below has to fail.
  Boxes().AddUserHaveGameCoinCount(129);
  const std::optional<BlindBoxShopRules::PushDraw> big = BlindBoxShopRules::Push(Boxes(), OpenBoxType::Big);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->normal.size() + big->special.size(), 15u);
  EXPECT_EQ(big->points, 15) << "12 + 3";
  EXPECT_EQ(Boxes().GetUserHaveGameCoinCount(), 29);
  EXPECT_EQ(Held(), 15);
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxIntegralCount(), 15);
  for (const std::string& extra : big->special) EXPECT_NE(extra, "BlindBox1") << "extra boxes are drawn without S";
  EXPECT_FALSE(BlindBoxShopRules::Push(Boxes(), OpenBoxType::Small)) << "29 coin for a 30-coin push";
  EXPECT_EQ(Boxes().GetUserHaveGameCoinCount(), 29);
  EXPECT_EQ(Held(), 15);
  // The catalogue counted the one push that was paid.
  using Stats = FlurryStatisticsGame;
  EXPECT_EQ(Stats::GetUserTotalPushTimes(Stats::OpenBoxType::Big) + Stats::GetUserTotalPushTimes(Stats::OpenBoxType::Small), 1);
}

TEST_F(BlindBoxRulesTest, AKillDuringAPushLosesNothing) {
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Absolute values are written, not added, so each round starts from the same state.
            // Exactly 100 coin means a finished push leaves 0, which the check can tell from an
            // untouched 100.
            PlayerPrefs::SetInt(GMKeys::K_U_GC_HC, 100, true);
            for (const char* grade : {"S", "A", "B", "C"}) PlayerPrefs::SetInt(std::string(GMKeys::K_U_BB_HC) + grade, 0, true);
            PlayerPrefs::SetInt(GMKeys::K_U_BB_IC, 0, true);
          },
      .act = [&] { ASSERT_TRUE(BlindBoxShopRules::Push(Boxes(), OpenBoxType::Big)); },
      .check =
          [&] {
            const int coin = Boxes().GetUserHaveGameCoinCount();
            // Only two outcomes pass: nothing happened, or the price, the 15 boxes and the 15
            // points are all there. A mixture, such as coin gone without boxes, fails.
            if (coin == 100) {
              EXPECT_EQ(Held(), 0);
              EXPECT_EQ(Boxes().GetUserHaveBlindBoxIntegralCount(), 0);
            } else {
              EXPECT_EQ(coin, 0);
              EXPECT_EQ(Held(), 15);
              EXPECT_EQ(Boxes().GetUserHaveBlindBoxIntegralCount(), 15);
            }
          },
  });
}

TEST(BlindBoxRefreshCostTest, TwentyNSquaredUpTo2000) {
  // Index 9 gives 20 * 81 = 1620 and index 10 reaches 2000 exactly; the last two entries, 2420 and
  // 2880 by the formula, show the cap.
  const int expected[] = {0, 20, 80, 180, 320, 500, 720, 980, 1280, 1620, 2000, 2000, 2000};
  for (int n = 0; n < 13; ++n) EXPECT_EQ(BlindBoxShopRules::RefreshCost(n), expected[n]) << n << " refreshes today";
}

TEST(BlindBoxGiftWayTest, SingleBoxesReportByTheNameTheyWereGiven) {
  EXPECT_EQ(BlindBoxShopRules::GiftWay("BlindBox1"), "firstbuy_88");
  EXPECT_EQ(BlindBoxShopRules::GiftWay("BlindBox2"), "firstbuy_30");
  EXPECT_EQ(BlindBoxShopRules::GiftWay("BlindBox5"), "watch_ad");
  // A name without a way gives an empty string, which keeps ReportGift from sending an event.
  EXPECT_EQ(BlindBoxShopRules::GiftWay("BlindBox3"), "");
}

}  // namespace
