/*
 * Drives the seasonal market window through simulated frames and clicks and checks what each tab
 * shows, takes and grants. The fixture supplies a clock the tests move by hand, a save in a
 * temporary folder, a store whose purchases succeed and a player at the required level. A windowed
 * test usually sets balances through Market_Data, opens the window, clicks, closes the reward page
 * and then compares counters and widgets. Changes made behind a tab's back need that tab's Open()
 * before its widgets are checked. The last test replays payments with a stop after their writes;
 * the path test uses neither fixture nor window.
 */
#include "shop/season/Market_Panel_Manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ShopNeighbours.h"
#include "shop/season/Market_Panel_Chest.h"
#include "shop/season/Market_Panel_Redeem.h"
#include "shop/season/Market_Panel_Sale.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"

using Quillon::PlayerPrefs;
using Tavori::Market::MarketRedeemData;

namespace {

// HolidayChestMission: the progress of the battle pass's current holiday-chest mission.
int HolidayChestMission() {
  // Returns -1 when the pass has no mission of this type. A caller that compares before + 10 with
  // after then fails (-1 against 9) instead of passing on a missing mission.
  auto* pass = dynamic_cast<BattlePassService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetBattlePassService());
  const auto missions = pass->GetCurMissionListFromMissionType(MissionType::OpenHalidayChest);
  return missions.empty() ? -1 : pass->GetBattlePassMissionJinDu(*missions.front());
}

// Each test gets its own instance, but the clock, service factory, button freeze and simulated
// store are shared by the process, so the constructor sets them and the destructor puts back those
// that would leak into the next test.
class SeasonWindowTest : public engine::EngineTest {
 protected:
  SeasonWindowTest() {
    // The lambda reads `now` on every call, so assigning to `now` moves the game's time at once.
    // It captures this fixture, which is why the destructor has to replace it.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    // The save folder is chosen before the old factory is dropped, so that services built by the
    // later Factory() calls start from this test's folder and not from an earlier test's data.
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    // The level is set before the market is first asked for anything, because the market has a
    // level limit and the season is started a few lines below.
    Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = Market_Data::LimitLevel;
    // Fetched only after the factory was rebuilt; a pointer taken earlier would belong to the
    // destroyed one. The fixture borrows it and does not delete it.
    market = Factory()->MarketData();
    end = market->GetShopEndTime();  // starts the season
    page = chestPlayingUIManager::Shared();
  }
  // The body runs before the members are destroyed, so pending save writes finish while the
  // temporary folder still exists.
  ~SeasonWindowTest() override {
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    (void)PlayerPrefs::WaitForPendingWrites();
    // Drops the lambda that holds `this`; a later time query would otherwise read a destroyed
    // fixture.
    engine::DateTime::SetClock({});
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  // Steps once after showing the window, so the checks that follow see it after a frame has run.
  Market_Panel_Manager* Open() {
    Market_Panel_Manager* window = Market_Panel_Manager::ShowHolidayMarket(nullptr);
    EXPECT_NE(window, nullptr);
    Step();
    return window;
  }
  // Plays the reveal through as a player would: wait, continue, repeat until the page is gone. The
  // guard limits it to 40 rounds of 180 frames plus a short step, so a page that never closes
  // becomes a failure and not a hang. The final ASSERT leaves only this helper; the calling test
  // runs on.
  void CloseRewardPage() {
    for (int guard = 0; guard < 40 && page->pageUI() != nullptr; ++guard) {
      Step(180);
      page->ContinueOpenTreasureChest();
      Step();
    }
    ASSERT_EQ(page->pageUI(), nullptr);
  }
  // Sets exact chest counts whatever was held before. Only the free count has a setter, so the
  // other two add the difference, which may be negative: from 4 paid and 5 normal, Hold(1, 0, 0)
  // adds -4 and -5.
  void Hold(int free, int paid, int normal) {
    market->SetFreeChestCount(free);
    market->AddMarketRMBChestCount(paid - market->GetMarketRMBChestCount());
    market->AddMarketChestCount(normal - market->Get_MarketChestCount());
  }
  // Grants the rewards straight through the reward service, so no currency is spent and no
  // exchange is clicked. A window already open is not told about it.
  void OwnEveryExchangeReward() {
    for (const MarketRedeemData& row : market->GetMarketDuiHuanDatas()) {
      Factory()->GetZorvRewardService()->CollectRewardPure(row.DuiHuanReward.rewardType, 1);
    }
  }

  // Starts at noon UTC, well away from midnight on either side; tests move time only by assigning
  // here.
  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  Market_Data* market = nullptr;
  // The season's end in clock ticks, turned back into a DateTime where a test needs to pass it.
  std::int64_t end = 0;
  // Not fixed for the whole test: the stop test replaces it each time it prepares a fresh reward
  // page.
  chestPlayingUIManager* page = nullptr;
};

// The accepted form is the event prefix, exactly one folder and one name. The refused samples each
// break that in their own way: a parent step, a folder too many, another root, no folder, a
// backslash, and an empty path.
TEST(SeasonWindowPathTest, OnlyAFolderAndANameUnderTheEventTemplatesOpen) {
  EXPECT_EQ(Market_Panel_Manager::TemplatePath("PrimitiveObjects/BigEvent/HalloweenPre/Halloween_MARKET_NeiGou"),
            "PrimitiveObjects/BigEvent/HalloweenPre/Halloween_MARKET_NeiGou");
  for (const char* bad : {"PrimitiveObjects/BigEvent/../Secret/X", "PrimitiveObjects/BigEvent/A/B/C", "UI/Other/X",
                          "PrimitiveObjects/BigEvent/X", "PrimitiveObjects/BigEvent/A\\B/C", ""}) {
    EXPECT_FALSE(Market_Panel_Manager::TemplatePath(bad)) << bad;
  }
  // The sprite depends on more than the start of the id: e10_2 has one while e10_7 gives an empty
  // name, as does an id of a kind without a sprite.
  EXPECT_EQ(Market_Panel_Redeem_Item::GetItemTypeSpriteName("W016"), "a1-wuqi");
  EXPECT_EQ(Market_Panel_Redeem_Item::GetItemTypeSpriteName("e10_2"), "a1-kuzi");
  EXPECT_EQ(Market_Panel_Redeem_Item::GetItemTypeSpriteName("e10_7"), "");
  EXPECT_EQ(Market_Panel_Redeem_Item::GetItemTypeSpriteName("H05_1"), "a1-maozi");
  EXPECT_EQ(Market_Panel_Redeem_Item::GetItemTypeSpriteName("q000"), "");
}

TEST_F(SeasonWindowTest, TheWindowOpensOnChestsAndItsCountdownRunsToTheEndThenTheGraceEndAndYieldsTheSaleTab) {
  // Added before the window opens, so the label has to pick the 7 up from the saved balance and
  // not from a later change.
  market->AddMarketCoinCount(market->货币1_Name, 7);
  Market_Panel_Manager* window = Open();
  EXPECT_TRUE(window->CHEST->IsOpen);
  EXPECT_FALSE(window->SALE->IsOpen);
  EXPECT_EQ(window->Coin1Count->text(), "7");
  EXPECT_TRUE(window->GobjOpenChestMarkRedPoint->activeSelf()) << "today's free chest";
  EXPECT_FALSE(window->GobjSaleMarkRedPoint->activeSelf());
  EXPECT_TRUE(window->FirstEnterRewardWindow->activeSelf()) << "the avatar is not owned yet";
  EXPECT_TRUE(window->DaoJiShi->gameObject()->activeSelf());
  EXPECT_FALSE(window->GobjTimeOut->activeSelf());

  // The sale tab is entered while the season still runs; otherwise there would be no open tab to
  // watch being closed at the grace end.
  window->GoSalePage();
  EXPECT_TRUE(window->SALE->IsOpen);
  // One second past the end, so the check does not depend on how the exact boundary is treated.
  // The window notices time only as frames run, hence the 70 steps before looking.
  now = engine::DateTime(end).AddSeconds(1);
  Step(70);
  EXPECT_TRUE(window->SALE->IsOpen) << "the grace period keeps the tab";
  EXPECT_TRUE(window->DaoJiShi->gameObject()->activeSelf()) << "now counting to the grace end";
  // The second boundary, the end of the grace period, is what closes the sale tab; the season's
  // end alone did not.
  now = engine::DateTime(market->GetKeepTime()).AddSeconds(1);
  Step(70);
  EXPECT_TRUE(window->CHEST->IsOpen) << "the sale tab yields to chests";
  EXPECT_FALSE(window->SALE->IsOpen);
  EXPECT_TRUE(window->GobjTimeOut->activeSelf());
  EXPECT_FALSE(window->DaoJiShi->gameObject()->activeSelf());
  window->GoSalePage();
  EXPECT_FALSE(window->SALE->IsOpen) << "refused once the season is over";
}

TEST_F(SeasonWindowTest, ACompleteSeasonShowsTheExpiredMarkAndTheGiftShowsUntilTheAvatarIsOwned) {
  // Done before opening, so the window meets a finished market from its first frame although the
  // clock is still inside the season.
  OwnEveryExchangeReward();
  ASSERT_TRUE(market->IsCompleteShop());
  Market_Panel_Manager* window = Open();
  EXPECT_TRUE(window->GobjTimeOut->activeSelf());
  EXPECT_FALSE(window->DaoJiShi->gameObject()->activeSelf());
  window->GoSalePage();
  EXPECT_FALSE(window->SALE->IsOpen) << "the complete tip instead";
  // Owning the exchange rewards does not give the avatar, so the entry gift is still offered in a
  // complete market.
  EXPECT_TRUE(window->FirstEnterRewardWindow->activeSelf());
  window->ClickGetFirstEnterReward();
  CloseRewardPage();
  // The window is closed and a frame run before reopening, so the last check reads what a new
  // opening decides, not what the click left on the old one.
  window->Close();
  Step();
  Market_Panel_Manager* again = Open();
  EXPECT_FALSE(again->FirstEnterRewardWindow->activeSelf()) << "a532 is owned now";
}

TEST_F(SeasonWindowTest, ChestsOpenFreeThenPaidThenNormalAndTenTakePaidFirst) {
  Market_Panel_Manager* window = Open();
  Market_Panel_Chest* chests = window->CHEST.Get();
  // One free, two paid and three normal chests make the order visible: the first click may change
  // only the free count, the second only the paid one (2 to 1).
  Hold(1, 2, 3);
  chests->ClickOpen1();
  EXPECT_EQ(chests->lastOpened(), std::vector<std::string>{"GhostChest001"});
  EXPECT_EQ(market->GetFreeChestCount(), 0);
  EXPECT_EQ(market->GetMarketRMBChestCount(), 2);
  EXPECT_EQ(market->Get_MarketChestCount(), 3);
  EXPECT_EQ(market->GetMarketOpenAllChestCount(), 0) << "the free chest is not counted";
  CloseRewardPage();
  chests->ClickOpen1();
  // Paid chests open as GhostChest002, while free and normal ones share GhostChest001, so the id
  // alone cannot tell those two apart and the counts are checked as well.
  EXPECT_EQ(chests->lastOpened(), std::vector<std::string>{"GhostChest002"});
  EXPECT_EQ(market->GetMarketRMBChestCount(), 1);
  EXPECT_EQ(market->GetMarketOpenAllChestCount(), 1);
  CloseRewardPage();

  // Ten are made of the 3 paid and 7 of the 8 normal chests, which leaves 0 and 1.
  Hold(0, 3, 8);
  // Both counters are read first because earlier clicks have already moved them; only the growth
  // by ten is checked.
  const int opened = market->GetMarketOpenAllChestCount();
  const int missionBefore = HolidayChestMission();
  chests->ClickOpen10();
  // The order of this list matters as much as its content: three paid ids come first, then seven
  // normal ones.
  std::vector<std::string> expected(3, "GhostChest002");
  expected.insert(expected.end(), 7, "GhostChest001");
  EXPECT_EQ(chests->lastOpened(), expected);
  EXPECT_EQ(market->GetMarketRMBChestCount(), 0);
  EXPECT_EQ(market->Get_MarketChestCount(), 1);
  EXPECT_EQ(market->GetMarketOpenAllChestCount(), opened + 10);
  EXPECT_EQ(HolidayChestMission(), missionBefore + 10) << "the battle pass's holiday-chest mission";
  CloseRewardPage();
  EXPECT_EQ(chests->LabSummerChestCount->text(), "1");

  // Nine held refuse ten; a free chest alone opens one but neither ten nor all.
  Hold(1, 4, 5);
  // With the free chest there would be exactly ten (1 + 4 + 5), so the refusal shows that the free
  // one does not count towards ten, and that nothing is taken on refusal.
  chests->ClickOpen10();
  EXPECT_EQ(market->GetMarketRMBChestCount(), 4);
  EXPECT_EQ(market->Get_MarketChestCount(), 5);
  Hold(1, 0, 0);
  chests->ClickOpenAll();
  EXPECT_EQ(market->GetFreeChestCount(), 1);
  chests->ClickOpen1();
  EXPECT_EQ(market->GetFreeChestCount(), 0);
  CloseRewardPage();
}

TEST_F(SeasonWindowTest, ExchangeRowsShowGotLockedOrCostsAndAnExchangeTakesExactlyTheCost) {
  Market_Panel_Manager* window = Open();
  Market_Panel_Redeem* redeem = window->REDEEM.Get();
  // The tab is entered before its rows are counted and searched.
  window->GoDuiHuanPage();
  const auto& rows = market->GetMarketDuiHuanDatas();
  ASSERT_EQ(redeem->list_Redeem_item.size(), rows.size());
  // Finds rows by their data's ID, so the checks do not depend on the order in which the tab lists
  // them.
  auto rowOf = [&](std::string_view id) -> Market_Panel_Redeem_Item* {
    for (auto& item : redeem->list_Redeem_item) {
      if (item->CurData.ID == id) return item.Get();
    }
    return nullptr;
  };
  // HD004 needs e10_0 and h05_1: with e10_0 owned, the lock part shows two slots and the icon at 107.
  Factory()->GetZorvRewardService()->CollectRewardPure("e10_0", 1);
  // The reward came through the service, not through this tab, so the rows must be refreshed
  // before they show it.
  redeem->Open();
  Market_Panel_Redeem_Item* locked = rowOf("HD004");
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->GobjLock->activeSelf());
  EXPECT_FALSE(locked->GobjUnlock->activeSelf());
  EXPECT_FLOAT_EQ(locked->GobjLockIcon->transform()->localPosition().x, 107.0f);
  // Each slot stands for one required item: its child 0 is the owned mark and child 1 the missing
  // mark. A slot beyond the two requirements is hidden.
  engine::Transform* slots = locked->UnlockConditionParent->transform();
  EXPECT_TRUE(slots->GetChild(0)->GetChild(0)->gameObject()->activeSelf()) << "e10_0 owned";
  EXPECT_TRUE(slots->GetChild(1)->GetChild(1)->gameObject()->activeSelf()) << "h05_1 missing";
  EXPECT_FALSE(slots->GetChild(2)->gameObject()->activeSelf());
  // Only e10_0 was collected, and that is enough to put this row in the got state. The got, locked
  // and unlocked parts exclude one another.
  Market_Panel_Redeem_Item* got = rowOf("HD001");
  EXPECT_TRUE(got->GobjGot->activeSelf());
  EXPECT_FALSE(got->GobjUnlock->activeSelf());
  EXPECT_FALSE(got->GobjLock->activeSelf());

  // HD002 costs 20 and 10 (0 in the other slots): exactly that much leaves 0.
  Market_Panel_Redeem_Item* hair = rowOf("HD002");
  // The second currency is one short (9 of 10) while the first is enough, so the refused click
  // below would reveal a payment that takes the first cost before checking the second.
  market->AddMarketCoinCount("Candy_00", 20);
  market->AddMarketCoinCount("Candy_01", 9);
  redeem->Open();
  EXPECT_FALSE(hair->CanDuiHuan());
  EXPECT_FALSE(hair->GobjCanExchangeTips->activeSelf());
  hair->ClickGetButton();
  EXPECT_EQ(market->GetMarketIceCount("Candy_00"), 20) << "refused: nothing taken";
  // Brings the second currency to exactly 10: equal to the cost is enough, and both balances end
  // at 0.
  market->AddMarketCoinCount("Candy_01", 1);
  redeem->Open();
  EXPECT_TRUE(hair->GobjCanExchangeTips->activeSelf());
  hair->ClickGetButton();
  EXPECT_EQ(market->GetMarketIceCount("Candy_00"), 0);
  EXPECT_EQ(market->GetMarketIceCount("Candy_01"), 0);
  CloseRewardPage();
  EXPECT_TRUE(market->GetItemIsOwn("h05_1"));
  // Read without another Open(): the exchange itself has to bring the row up to date.
  EXPECT_TRUE(hair->GobjGot->activeSelf());

  // One currency named in two slots is held to their sum.
  MarketRedeemData twice = rows.front();
  // Works on a copy of a table row, so the market's own data stays as it is. Checked slot by slot,
  // 5 held would cover 5 twice; the sum is 10 and must be refused.
  twice.GoldIceCostInfo = {"Candy_02", 5};
  twice.PinkIceCostInfo = {"Candy_02", 5};
  // The unused slots are set to 0, so the copied row's own costs cannot be the reason for the
  // refusal.
  twice.GreenIceCostInfo = {"Candy_01", 0};
  twice.WhiteIceCostInfo = {"Candy_03", 0};
  twice.DuiHuanReward = {"q000", 10};
  market->AddMarketCoinCount("Candy_02", 5);
  // Calls the tab's handler directly, since no row on the page carries this made-up data.
  redeem->ClickDuiHuanBtnCallBack(twice, true, nullptr);
  EXPECT_EQ(market->GetMarketIceCount("Candy_02"), 5) << "5 held does not pay 5 + 5";
}

TEST_F(SeasonWindowTest, TheLastExchangeCompletesTheMarketAndTurnsTheRedPointsOff) {
  // Leaves HD001 as the single reward not owned, so one exchange is the step that completes the
  // market.
  for (const MarketRedeemData& row : market->GetMarketDuiHuanDatas()) {
    if (row.ID != "HD001") Factory()->GetZorvRewardService()->CollectRewardPure(row.DuiHuanReward.rewardType, 1);
  }
  // Covers the cost of HD001, the only row the test clicks.
  market->AddMarketCoinCount("Candy_00", 10);
  Market_Panel_Manager* window = Open();
  // The mark has to be on first; otherwise finding it off at the end would prove nothing.
  ASSERT_TRUE(window->GobjOpenChestMarkRedPoint->activeSelf());
  for (auto& item : window->REDEEM->list_Redeem_item) {
    if (item->CurData.ID == "HD001") item->ClickGetButton();
  }
  CloseRewardPage();
  EXPECT_TRUE(market->IsCompleteShop());
  EXPECT_FALSE(window->GobjOpenChestMarkRedPoint->activeSelf()) << "no free chest in a complete market";
  EXPECT_FALSE(window->GobjSaleMarkRedPoint->activeSelf());
}

TEST_F(SeasonWindowTest, TheSaleTabFillsItsWidgetsAndSellsTheDailyGiftOnceAServerDay) {
  Market_Panel_Manager* window = Open();
  Market_Panel_Sale* sale = window->SALE.Get();
  window->GoSalePage();
  engine::Transform* list = sale->SaleListParent->transform();
  // The template has three pack widgets and the season two packs that can be sold, so the third
  // widget has no data and must be hidden.
  ASSERT_EQ(list->childCount(), 3);
  ASSERT_EQ(sale->list_MarketSaleData().size(), 2u);
  EXPECT_TRUE(list->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(list->GetChild(1)->gameObject()->activeSelf());
  EXPECT_FALSE(list->GetChild(2)->gameObject()->activeSelf()) << "more widgets than packs";
  auto* first = list->GetChild(0)->gameObject()->GetComponent<Market_Panel_Sale_Item>();
  EXPECT_EQ(first->LabPrice->text(), "RMB 5.00");  // the fee table's price
  EXPECT_EQ(first->LabChestCount->text(), "3");
  EXPECT_TRUE(first->GobjGoldIce->activeSelf());
  EXPECT_FALSE(first->GobjPinkIce->activeSelf());

  EXPECT_TRUE(sale->VessraBuyBtn->activeSelf());
  // The balance is compared with the amount held before, so the check is on the gift's single unit
  // and not on a starting value.
  const int held = market->GetMarketIceCount(market->Sale界面_看广告奖励内容rewardType);
  sale->BuyDailyGoldIce();
  CloseRewardPage();
  EXPECT_EQ(market->GetMarketIceCount(market->Sale界面_看广告奖励内容rewardType), held + 1);
  EXPECT_FALSE(sale->VessraBuyBtn->activeSelf());
  EXPECT_TRUE(sale->WatchADTomorrow->activeSelf());
  // The simulated store would accept this purchase as well, so the missing reward page shows that
  // the day's limit stopped it.
  sale->BuyDailyGoldIce();
  EXPECT_EQ(page->pageUI(), nullptr) << "once a server day";
  // Moving the clock alone does not redraw the tab; Open() checks the day again and brings the
  // button back.
  now = now.AddDays(1);
  sale->Open();
  EXPECT_TRUE(sale->VessraBuyBtn->activeSelf()) << "the next server day";

  // The pack holds three paid chests, as its label showed, and none were held before, so the count
  // ends at 3.
  first->ClickBuyButton();
  CloseRewardPage();
  EXPECT_EQ(market->GetMarketRMBChestCount(), 3);
}

// A stop between any two writes of a chest opening, an exchange or the advert's gift: what is
// paid (chests held, sweets, the day's advert) is used up exactly when what it buys waits in the
// save or is granted.
TEST_F(SeasonWindowTest, AStopBetweenAnyTwoWritesOfAnOpeningOrAnExchangeKeepsThePaymentAndTheRewardTogether) {
  Market_Panel_Manager* window = Open();
  Market_Panel_Chest* chests = window->CHEST.Get();
  Market_Panel_Redeem* redeem = window->REDEEM.Get();
  Market_Panel_Sale* sale = window->SALE.Get();
  // A row with a single real cost (5 of Candy_02) and a reward of 10 coins, so that payment and
  // gain can each be read from one number.
  MarketRedeemData coins = market->GetMarketDuiHuanDatas().front();
  coins.GoldIceCostInfo = {"Candy_02", 5};
  coins.PinkIceCostInfo = {"Candy_01", 0};
  coins.GreenIceCostInfo = {"Candy_01", 0};
  coins.WhiteIceCostInfo = {"Candy_03", 0};
  coins.DuiHuanReward = {"q000", 10};
  const std::string gift = market->Sale界面_看广告奖励内容rewardType;
  // Counts normal chests only, which is enough because the preparation leaves no free or paid ones
  // to be used first.
  auto held = [this] { return market->Get_MarketChestCount(); };
  auto waiting = engine::testing::RewardsWaiting;
  auto userCoins = [this] { return Factory()->GetZorvUserInfoService()->GetCoinCount(); };
  // One way of paying: `paidIn` must fall when the payment is taken, and `got` must rise when the
  // reward is granted or waits in the save.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<int()> paidIn;
    std::function<int()> got;
  };
  // A reward still waiting adds 1 to `got`, so it counts as received before it is granted: for the
  // exchange, coins rise by 1 while it waits or by 10 once granted. Chest contents have no single
  // balance to read, so those cases look only at what waits.
  const Case cases[] = {
      {"one chest", [&] { chests->ClickOpen1(); }, held, [&] { return waiting() ? 1 : 0; }},
      {"ten chests", [&] { chests->ClickOpen10(); }, held, [&] { return waiting() ? 1 : 0; }},
      {"an exchange for coins", [&] { redeem->ClickDuiHuanBtnCallBack(coins, true, nullptr); },
       [this] { return market->GetMarketIceCount("Candy_02"); }, [&] { return userCoins() + (waiting() ? 1 : 0); }},
      {"the advert's gift", [&] { sale->WatchADSucc(); }, [this] { return market->GetCanWatchADGetGoldCoinTimes(); },
       [&] { return market->GetMarketIceCount(gift) + (waiting() ? 1 : 0); }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    int paid = 0, got = 0;
    // The preparation has to restore the complete starting state, because the previous run may
    // have stopped with the payment taken, the reward waiting, or neither.
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              page = engine::testing::FreshRewardPage([this](int frames) { Step(frames); });
              MyButton::SetIsFreeze(false);
              // Ten normal chests serve both chest cases: one click takes 1, the other all 10.
              Hold(0, 0, 10);
              // Adds only the difference to reach exactly 5, since an earlier run may have left
              // either 5 or 0.
              market->AddMarketCoinCount("Candy_02", 5 - market->GetMarketIceCount("Candy_02"));
              market->SetCanWatchADGetGoldIceTimes(1);
              // Baselines are taken after the setup. The check then compares two yes-or-no
              // answers: payment fell, reward rose. Neither is fine (stopped too early) and both
              // are fine (finished); only one of them means something was lost or given for
              // nothing.
              paid = one.paidIn();
              got = one.got();
            },
        .act = [&] { one.act(); Step(); },
        .check = [&] { EXPECT_EQ(one.paidIn() < paid, one.got() > got) << paid - one.paidIn() << " paid"; },
    });
  }
}

}  // namespace
