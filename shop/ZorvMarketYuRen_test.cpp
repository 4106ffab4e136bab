/*
 * Exercises the YuRen market page and its exchange tab against a temporary save, a movable clock
 * and a seeded random stream. The fixture opens the market once per test; the tests then set coins
 * or claims, trigger an action and close the reward page, because some widgets change only after
 * it closes. Two tests hand prepare, act and check steps to StopAfterEveryWrite to prove that a
 * payment and what it bought stay together in the save. Time moves by assigning to the fixture's
 * clock value, which the day and event checks rely on.
 */
#include "shop/ZorvMarketYuRen.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "engine/date/DateTime.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvMarketYuRenDuiHuan.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"
#include "core/GMKeys.h"

using Quillon::PlayerPrefs;

namespace {

// The YuRen event 902 open over a fixed window.
class EventOpen : public ShopNeighbours {
 public:
  std::optional<std::pair<engine::DateTime, engine::DateTime>> EventWindow(int eventId) override {
    // Other event ids get no window, so a query for the wrong event would leave the banner closed
    // and fail the test.
    if (eventId != 902) return std::nullopt;
    return std::pair{engine::DateTime{2024, 3, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc},
                     engine::DateTime{2024, 3, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc}};
  }
};

// Gives each test its own save folder and a market page at noon on the event's first day. Coins
// and claims reach the tests through the real services.
class YuRenMarketTest : public engine::EngineTest {
 protected:
  YuRenMarketTest() {
    // The clock reads the member at each call, so assigning to now in the middle of a test moves
    // time at once.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    // The save is redirected before the service factory is dropped, so services built afterwards
    // work on the temporary folder.
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    // The freeze flag is static and could carry over from an earlier test that ended during a
    // wait.
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    // A fixed seed makes the draws repeatable, so the tests that look for particular chests do not
    // pass or fail by luck.
    engine::Random::InitState(20240301);
    page = chestPlayingUIManager::Shared();
    market = ZorvMarketYuRen::OpenPage(nullptr);
    Step();
  }
  // Pending writes must finish before the folder member is destroyed, which happens after this
  // body. The clock has to be reset because its lambda captures the fixture.
  ~YuRenMarketTest() override {
    ShopNeighbours::Use(nullptr);
    (void)PlayerPrefs::WaitForPendingWrites();
    engine::DateTime::SetClock({});
  }
  static ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
  static GameStatisticsService* Stats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }
  // Sets a balance by adding the difference: from 10000 to 600 it adds -9400. The false leaves the
  // save unwritten.
  void SetCoins(int coins) { User()->AddYuRenCoinCount(coins - User()->GetYuRenCoinCount(), false); }
  void CloseRewardPage() {
    // Bounded at 60 rounds so that a page which refuses to close fails the test instead of hanging
    // it.
    for (int guard = 0; guard < 60 && page->pageUI() != nullptr; ++guard) {
      Step(180);
      page->ContinueOpenTreasureChest();
      Step();
    }
    // A fatal assertion leaves only this helper; the calling test carries on after the failure is
    // recorded.
    ASSERT_EQ(page->pageUI(), nullptr);
  }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  chestPlayingUIManager* page = nullptr;
  ZorvMarketYuRen* market = nullptr;
};

TEST(YuRenBandsTest, TheBandsWidenWithPlainResultsInARow) {
  // The expected values fit a simple pattern. The big band grows by 5 a step up to 20 and is still
  // 200 at 47; the small one grows by 20 a step up to 20 and by 15 after that, so 47 gives 600 +
  // 27 * 15 = 1005.
  struct Case { int L, big, small; };
  for (Case c : {Case{0, 100, 200}, Case{10, 150, 400}, Case{20, 200, 600}, Case{47, 200, 1005}}) {
    const ZorvMarketYuRen::Bands bands = ZorvMarketYuRen::BandsFor(c.L);
    EXPECT_EQ(bands.top, 30);
    EXPECT_EQ(bands.big, c.big) << c.L;
    EXPECT_EQ(bands.small, c.small) << c.L;
  }
}

TEST_F(YuRenMarketTest, TheFreeClaimGoesFirstThenCoinsAndTenCostNine) {
  ASSERT_NE(market, nullptr);
  SetCoins(10000);
  ASSERT_TRUE(market->NeedShowFree());
  market->OpenYuRenChest();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 10000) << "the free claim, not the coins";
  EXPECT_FALSE(market->NeedShowFree());
  EXPECT_EQ(Stats()->GetYuRenChoujiangCount(), 1);
  CloseRewardPage();

  // The free claim is already spent, so these 600 coins must pay for the chest.
  SetCoins(600);
  market->OpenYuRenChest();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 0) << "exactly one chest's price";
  CloseRewardPage();
  market->OpenYuRenChest();
  // The count stays at 2, one free and one paid, which shows that the refused opening was not
  // counted.
  EXPECT_EQ(Stats()->GetYuRenChoujiangCount(), 2) << "refused: no coins, no claim";

  // One coin below nine times 600. The free claim set next must neither pay for nor reduce the
  // price of a ten-chest opening.
  SetCoins(5399);
  User()->SetCanGetYuRenChestTimes(1);
  market->Open10YuRenChest();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 5399);
  EXPECT_EQ(User()->GetCanGetYuRenChestTimes(), 1) << "the free claim is untouched";
  SetCoins(5400);
  market->Open10YuRenChest();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 0);
  EXPECT_EQ(market->lastOpened().size(), 10u);
  // The ten chests are counted singly: 2 + 10 = 12.
  EXPECT_EQ(Stats()->GetYuRenChoujiangCount(), 12);
  CloseRewardPage();
}

TEST_F(YuRenMarketTest, DrawsFollowTheirBandsAndTheUnlocksOfChestsDrawn) {
  // A seeded run of draws: every plain result raises L, every better one resets it.
  int plain = 0;
  for (int i = 0; i < 200; ++i) {
    const int before = Stats()->GetYuRenLianXuXiaoJiang();
    // Drawing an id does not count as opening a chest, so the opened count stays at 0 through this
    // loop while the run of plain results moves.
    const std::string id = market->GetYuRenChestID();
    if (id == "YR001") {
      ++plain;
      EXPECT_EQ(Stats()->GetYuRenLianXuXiaoJiang(), before + 1);
    } else {
      EXPECT_EQ(Stats()->GetYuRenLianXuXiaoJiang(), 0) << id;
    }
    EXPECT_NE(id, "YR004") << "fewer than 20 chests drawn (none counted here)";
    EXPECT_NE(id, "YR003") << "fewer than 10 drawn and no privileges";
  }
  // Without this the loop could pass without once reaching the plain branch.
  EXPECT_GT(plain, 0);
  // A character with all three privileges unlocks YR003 before ten chests are drawn.
  RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  role->isInfinitePowerForTest = role->IsINNoADsInFreecoinForTest = role->IsINNoADsRebirthForTest = true;
  bool privileged = false;
  // Stops at the first YR003; 400 draws is the limit before the unlock is taken as missing.
  for (int i = 0; i < 400 && !privileged; ++i) privileged = market->GetYuRenChestID() == "YR003";
  EXPECT_TRUE(privileged);
  // The privileges are withdrawn so that the next part shows the unlock coming from the number of
  // chests alone.
  role->isInfinitePowerForTest = role->IsINNoADsInFreecoinForTest = role->IsINNoADsRebirthForTest = false;
  // 25 lies above both thresholds, 10 for YR003 and 20 for YR004.
  Stats()->SettYuRenChoujiangCount(25);
  bool top = false, big = false;
  for (int i = 0; i < 400; ++i) {
    const std::string id = market->GetYuRenChestID();
    top = top || id == "YR004";
    big = big || id == "YR003";
  }
  EXPECT_TRUE(top && big) << "both unlock with 20 and more drawn";
}

TEST_F(YuRenMarketTest, ClaimsComeBackTheNextServerDayAndTheBannerFollowsTheEventWindow) {
  market->OpenYuRenChest();
  CloseRewardPage();
  EXPECT_FALSE(market->NeedShowFree());
  // Showing the chest page again must not restore a claim on the same day; after the one-day step
  // below, the same call does.
  market->ShowYuRenBaoXiang();
  EXPECT_FALSE(market->NeedShowFree()) << "the same server day";
  now = now.AddDays(1);
  market->ShowYuRenBaoXiang();
  EXPECT_TRUE(market->NeedShowFree());

  // No neighbour object has been installed yet, so no event window is known at this point.
  EXPECT_FALSE(market->GobTipsEventOpen->activeSelf()) << "no live-event list: the weekly text";
  EXPECT_TRUE(market->GobTipsEventPreOpen->activeSelf());
  ShopNeighbours::Use(std::make_unique<EventOpen>());
  // Moves time back, since the claim check left it on 2 March; 18:00 on 1 March lies inside the
  // window.
  now = engine::DateTime{2024, 3, 1, 18, 0, 0, 0, engine::DateTimeKind::Utc};
  market->ShowYuRenTips();
  EXPECT_TRUE(market->GobTipsEventOpen->activeSelf());
  EXPECT_FALSE(market->GobTipsEventPreOpen->activeSelf());
  now = engine::DateTime{2024, 3, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc};
  market->ShowYuRenTips();
  EXPECT_FALSE(market->GobTipsEventOpen->activeSelf()) << "the end is outside the window";
}

TEST_F(YuRenMarketTest, EachSlotOnceAndAStopBetweenPaymentAndRewardPageKeepsBoth) {
  ZorvMarketYuRenDuiHuan* exchange = market->_zorvMarketYuRenDuiHuan.Get();
  ASSERT_NE(exchange, nullptr);
  market->ShowYuRenDuiHuan();
  const auto bigs = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetNeedMarketDuiHuanDataByRewardType(
      DuiHuanRewardType::BigReward);
  ASSERT_GE(bigs.size(), 2u);
  const int price = bigs[0]->price;
  // Exactly the price, so a balance of 0 afterwards proves that the full amount was taken once.
  SetCoins(price);
  exchange->BigReward0();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 0);
  EXPECT_TRUE(bigs[0]->isOwn);
  EXPECT_FALSE(exchange->GobjBigReward0GOT->activeSelf()) << "shown when the reward page closes";

  // The process stops here: the save on disk already holds the payment with the taken flag.
  (void)PlayerPrefs::WaitForPendingWrites();
  // Reloading replaces the values in memory with those on disk, so the two checks below read what
  // a restarted game would see.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_YR_C"), 0);
  EXPECT_TRUE(PlayerPrefs::GetBool("K_DH_" + bigs[0]->DuiHuanID));

  CloseRewardPage();
  EXPECT_TRUE(exchange->GobjBigReward0GOT->activeSelf());
  // The full price is available again, so the refusal can only come from the slot being taken, not
  // from a lack of coins.
  SetCoins(price);
  exchange->BigReward0();
  EXPECT_EQ(User()->GetYuRenCoinCount(), price) << "each slot once";
}

// A reward already waiting ("q000,777") stays through an exchange, and a stop between any two
// writes leaves the payment, the taken flag and the rewards' queue together.
TEST_F(YuRenMarketTest, AnExchangeKeepsWhatWaitsAndAStopBetweenAnyTwoWritesKeepsPaymentAndRewardsTogether) {
  ZorvMarketYuRenDuiHuan* exchange = market->_zorvMarketYuRenDuiHuan.Get();
  ASSERT_NE(exchange, nullptr);
  market->ShowYuRenDuiHuan();
  ZorvMarketDuiHuanData* big = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetNeedMarketDuiHuanDataByRewardType(
      DuiHuanRewardType::BigReward)[0];
  const std::string flag = "K_DH_" + big->DuiHuanID;
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Both copies of the flag need clearing: DuiHuanFunc tests the one on the record and
            // would refuse the next round if it stayed set.
            big->isOwn = false;
            Stats()->SetOwnMarketDuiHuanInfoInPrefs(big->DuiHuanID, false, false);
            PlayerPrefs::SetString(GMKeys::K_G_RL(), "q000,777", false);
            SetCoins(big->price);
          },
      .act = [&] { exchange->BigReward0(); },
      .check =
          [&] {
            // The old page goes and a new one takes its place, as after a restart, so nothing held
            // by the page itself can hide a loss in the save.
            engine::Object::Destroy(page->gameObject());
            Step();
            page = chestPlayingUIManager::Shared();
            // Two outcomes are valid, nothing paid or the full price paid. The taken flag must
            // equal whichever one the save holds.
            const bool paid = User()->GetYuRenCoinCount() == 0;
            EXPECT_TRUE(paid || User()->GetYuRenCoinCount() == big->price);
            EXPECT_EQ(PlayerPrefs::GetBool(flag), paid);
            const std::string waiting = PlayerPrefs::GetString(GMKeys::K_G_RL(), "");
            // Only the start is compared, because the exchange may have added its own rewards
            // behind the waiting one.
            EXPECT_TRUE(waiting.starts_with("q000,777")) << waiting;
          },
  });
}

TEST_F(YuRenMarketTest, TheDailyGiftOpensEachServerDayAndTheCoinProductGrantsWithoutTheTab) {
  ZorvMarketYuRenDuiHuan* exchange = market->_zorvMarketYuRenDuiHuan.Get();
  market->ShowYuRenDuiHuan();
  EXPECT_TRUE(exchange->GobjYRADGetYRBBth->activeSelf()) << "the first day ever";
  // Calls the advert's success step directly, leaving out the wait and the advert.
  exchange->WatchADSuccessYR();
  CloseRewardPage();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 600);
  EXPECT_FALSE(exchange->GobjYRADGetYRBBth->activeSelf());
  now = engine::DateTime{2024, 3, 1, 23, 59, 0, 0, engine::DateTimeKind::Utc};
  exchange->RefreshYRADGetYRB();
  EXPECT_FALSE(exchange->GobjYRADGetYRBBth->activeSelf());
  // Two minutes after the previous check and about twelve hours after the gift, which shows that
  // the change of date reopens it.
  now = engine::DateTime{2024, 3, 2, 0, 1, 0, 0, engine::DateTimeKind::Utc};
  exchange->RefreshYRADGetYRB();
  EXPECT_TRUE(exchange->GobjYRADGetYRBBth->activeSelf()) << "a new server day, not 24 hours";

  // The coin product grants its 600 coins with no exchange tab and closes today's gift.
  ZorvMarketYuRenSale* sale = market->_YuRenSaleControl.Get();
  // Cuts the link to the exchange tab, so the grant has to work without it. The earlier 600 coins
  // are kept, hence 1200 below.
  sale->_zorvMarketYuRenDuiHuan = nullptr;
  sale->ClickWatchADGetYRCoin();
  CloseRewardPage();
  EXPECT_EQ(User()->GetYuRenCoinCount(), 1200);
  EXPECT_FALSE(ZorvMarketYuRenDuiHuan::GiftOpenToday());
  // Bought, the daily button shows its done state; its free form and advert icon never show.
  EXPECT_FALSE(sale->GiftBuyButton->activeSelf());
  EXPECT_TRUE(sale->GiftGotButton->activeSelf());
  for (const engine::Ref<engine::GameObject>& never : {sale->GiftAdIcon, sale->GiftFreeButton}) {
    if (never) { EXPECT_FALSE(never->activeSelf()); }
  }
}

}  // namespace

namespace {

// A stop between any two writes of a YuRen chest opening: the claim (today's free one or the
// coins) is used up exactly when the chests, or what they gave, wait in the save.
TEST_F(YuRenMarketTest, AStopBetweenAnyTwoWritesOfAChestOpeningKeepsTheClaimAndTheChestsTogether) {
  // The member pointer lets one loop drive both opening methods, with the number of free claims
  // deciding how a single chest is paid for.
  struct Case {
    const char* what;
    int freeClaims;
    void (ZorvMarketYuRen::*open)();
  };
  // Enough for ten chests at 5400, so no case is refused for lack of coins.
  const int held = 10000;
  for (const Case& one : {Case{"today's free chest", 1, &ZorvMarketYuRen::OpenYuRenChest},
                          Case{"one chest for coins", 0, &ZorvMarketYuRen::OpenYuRenChest},
                          Case{"ten chests for coins", 0, &ZorvMarketYuRen::Open10YuRenChest}}) {
    SCOPED_TRACE(one.what);
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              page = engine::testing::FreshRewardPage([this](int frames) { Step(frames); });
              User()->SetCanGetYuRenChestTimes(one.freeClaims);
              SetCoins(held);
            },
        .act = [&] { (market->*one.open)(); Step(); },
        .check =
            [&] {
              // Either a lower claim count or a lower balance counts as payment. In the coin cases
              // the claims start at 0, so the balance decides.
              const bool claimed = User()->GetCanGetYuRenChestTimes() < one.freeClaims || User()->GetYuRenCoinCount() < held;
              // Equality catches both failures: a claim used up with nothing waiting, and rewards
              // waiting that were not paid for.
              EXPECT_EQ(claimed, engine::testing::RewardsWaiting()) << held - User()->GetYuRenCoinCount() << " coins taken";
            },
    });
  }
}

}  // namespace
