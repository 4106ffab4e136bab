/*
 * Tests the shop against a clock the fixture controls and a save store in a temporary folder. The
 * static time and price rules are checked without the fixture; the other tests build their own
 * ZorvMisteryShopServiceImpl instead of using Shared(), so loaded tables and offers in memory do
 * not pass between them. They compare row indexes through level(), since two rows may hold the
 * same good id.
 */
#include "blindbox/ZorvMisteryShopService.h"

#include <gtest/gtest.h>

#include <set>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

using Quillon::PlayerPrefs;

namespace {

class MisteryShopTest : public engine::EngineTest {
 protected:
  MisteryShopTest() {
    // The lambda reads `now` at each call, so a test moves time by assigning to it.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
  }
  // Members are destroyed after this body, so pending writes finish while `folder` still exists,
  // and the clock lets go of `this` before the fixture is gone.
  ~MisteryShopTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    engine::DateTime::SetClock({});
  }
  // A set drops duplicates, so comparing its size with the list's shows whether the indexes are
  // distinct.
  static std::set<int> Level(const ZorvMisteryShopServiceImpl& shop, int level) {
    return {shop.level(level).begin(), shop.level(level).end()};
  }
  // 12:00 on the server clock is 04:00 on the shop clock.
  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
};

TEST(MisteryShopClockTest, TheNaturalRefreshFallsAtThreeOnTheShopClock) {
  using engine::DateTime;
  using engine::DateTimeKind;
  EXPECT_EQ(ZorvMisteryShopServiceImpl::NextRefreshAfter({2024, 3, 1, 2, 59, 0, 0, DateTimeKind::Utc}),
            (DateTime{2024, 3, 1, 3, 0, 0, 0, DateTimeKind::Utc}));
  // Exactly 03:00 belongs to the following day's refresh.
  EXPECT_EQ(ZorvMisteryShopServiceImpl::NextRefreshAfter({2024, 3, 1, 3, 0, 0, 0, DateTimeKind::Utc}),
            (DateTime{2024, 3, 2, 3, 0, 0, 0, DateTimeKind::Utc}));
  const int expected[] = {0, 0, 1, 1, 1, 2, 2, 2};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(ZorvMisteryShopServiceImpl::PriceIndexFor(n), expected[n]) << n;
  EXPECT_EQ(ZorvMisteryShopServiceImpl::PriceIndexFor(-1), 2);
}

TEST_F(MisteryShopTest, EachRefreshOffersEightDistinctGoodsNoneOfTheOfferBefore) {
  ZorvMisteryShopServiceImpl shop;
  // The store holds no offer yet, so this first read also draws one.
  ASSERT_EQ(shop.GetCurrentMisteryShopGoodSlist().size(), 8u);
  // The draws are random; repeating them makes a chance pass unlikely.
  for (int refresh = 0; refresh < 20; ++refresh) {
    const std::set<int> before[3] = {Level(shop, 0), Level(shop, 1), Level(shop, 2)};
    // Slot 5 is a level 1 slot; its flag must not carry over to the next good placed there.
    shop.SetMisteryShopGoodIsPaid(5, true);
    shop.ManuralRefresh();
    EXPECT_FALSE(shop.GetMisteryShopGoodIsPaid(5)) << "every new offer clears the sold flags";
    for (int l = 0; l < 3; ++l) {
      const std::set<int> after = Level(shop, l);
      EXPECT_EQ(after.size(), shop.level(l).size()) << "distinct within level " << l;
      for (int i : after) EXPECT_FALSE(before[l].contains(i)) << "level " << l << " offered " << i << " again";
    }
  }
}

TEST_F(MisteryShopTest, DaysAwayGiveOneNaturalRefreshAndTheNextMomentIsTheComingThree) {
  ZorvMisteryShopServiceImpl shop;
  shop.CheckIsNeedNaturalRefresh();
  // The shop clock stands at 04:00 on 1 March, past that day's 03:00, so the next moment is 2
  // March.
  EXPECT_EQ(shop.GetNextNaturalRefreshTiming(), (engine::DateTime{2024, 3, 2, 3, 0, 0, 0, engine::DateTimeKind::Utc}).ToString());
  shop.AddMisteryShopManualRefreshCount();
  shop.AddMisteryShopManualRefreshCount();
  // Two counted refreshes reach the second price step, which covers counts 2 to 4.
  EXPECT_EQ(shop.GetMisteryShopManualRefreshPriceIndex(), 1);
  const std::vector<int> offered = shop.level(2);
  // The shop clock moves to 04:00 on 4 March, past three 03:00 moments (2, 3 and 4 March), yet a
  // single refresh follows and the next moment is 5 March.
  now = now.AddDays(3);
  shop.CheckIsNeedNaturalRefresh();
  EXPECT_EQ(shop.GetMisteryShopManualRefreshCount(), 0) << "the natural refresh starts the price over";
  // A refresh leaves out the indexes on offer, so this cannot fail by an unlucky draw.
  EXPECT_NE(shop.level(2), offered);
  EXPECT_EQ(shop.GetNextNaturalRefreshTiming(), (engine::DateTime{2024, 3, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc}).ToString());
  const std::vector<int> kept = shop.level(2);
  shop.CheckIsNeedNaturalRefresh();
  EXPECT_EQ(shop.level(2), kept) << "one refresh for the days away";
}

TEST_F(MisteryShopTest, UnreadableStoredStateIsRebuiltAndTheCurrencyMayBeSpentToZero) {
  engine::LogCapture log;
  // The text is valid JSON, but index 99 is meant to lie beyond the level 0 list, so the range
  // check rejects the whole offer.
  PlayerPrefs::SetString(ZorvMisteryShopServiceImpl::CURRENT_LEVEL_ONE_GOODS_KEY, "[1, 99]", true);
  PlayerPrefs::SetString(ZorvMisteryShopServiceImpl::NEXT_NATURAL_REFRESH_TIMING, "soon", true);
  ZorvMisteryShopServiceImpl shop;
  EXPECT_EQ(shop.GetCurrentMisteryShopGoodSlist().size(), 8u);
  // Both warnings contain this text, but the refresh moment has not been read yet, so only the
  // offer's warning can match here.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not read"));
  EXPECT_TRUE(engine::DateTime::Parse(shop.GetNextNaturalRefreshTiming()).has_value());
  shop.AddMisteryShopCurrencyCount(40);
  shop.AddMisteryShopCurrencyCount(-40);
  EXPECT_EQ(shop.GetMisteryShopCurrencyCount(), 0);
}

TEST_F(MisteryShopTest, ATableTooShortForARefreshKeepsTheOffer) {
  engine::LogCapture log;
  std::string table = "Level\tGood\tCount\tPrice\n";
  // Eight level 0 rows leave four after the first offer, just enough; level 1 alone falls short.
  for (int i = 0; i < 8; ++i) table += "0\tq000\t" + std::to_string(100 + i) + "\t5\n";
  table += "1\tq001\t10\t20\n1\tq001\t20\t30\n";  // both on offer: none left to refresh with
  for (int i = 0; i < 4; ++i) table += "2\tt00" + std::to_string(i) + "\t1\t50\n";
  ZorvMisteryShopServiceImpl shop;
  // Has to come before the first read of the offer, which would otherwise load the regular table.
  shop.ReadTable(table);
  ASSERT_EQ(shop.GetCurrentMisteryShopGoodSlist().size(), 8u);
  const std::vector<int> kept[3] = {shop.level(0), shop.level(1), shop.level(2)};
  shop.ManuralRefresh();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "too few goods of level 1"));
  // Levels 0 and 2 had enough rows and still must not change: a refresh replaces all levels or
  // none.
  for (int l = 0; l < 3; ++l) EXPECT_EQ(shop.level(l), kept[l]) << l;
}

}  // namespace
