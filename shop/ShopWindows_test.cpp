/*
 * Runs the shop's windows against the simulated store, from opening through purchase to the reward
 * page and the save. The fixture gives each test a save of its own and a store that accepts
 * purchases, and tests change that answer where they need a refusal. Callbacks are recorded in
 * local lists or counters, and they are expected only after CloseRewardPage has played the reward
 * page out. The text test needs no scene and stands outside the fixture.
 */
#include "shop/ShopWindows.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MetaTables.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "home/settings/SettingsNeighbours.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/account/AccountNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/BuyCoinPanel.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopPurchaseFixture.h"
#include "services/store/ZorvBillingService.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"

using Quillon::PlayerPrefs;

namespace {

// Fetched anew at each use, because a test may destroy the factory and the old pointer would then
// be dead.
ZorvServiceFactory* ShopFactory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

// A free-coin value of 2 for both the coin table's lookup and the panel's count.
class TwoCoinUnits : public ShopNeighbours {
 public:
  // Fixes the unit at 2, so the coin amounts expected in the pay pop-up test do not depend on the
  // player's state.
  int GetCanFreeCoin() override { return 2; }
};

class ShopWindowsTest : public ShopPurchaseFixture {
 protected:
  // Undoes what a test may have left behind, also when an ASSERT ended it early. It runs before
  // the base destructor, which resets the store's answer.
  ~ShopWindowsTest() override {
    MyButton::SetIsFreeze(false);
    ShopNeighbours::Use(nullptr);
  }
  void CloseRewardPage() {
    // Continues the page until it is gone, and the reward callbacks run on the way.
    engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_EQ(page->pageUI(), nullptr);
  }

};

TEST_F(ShopWindowsTest, TheMarketsWindowDressesTheModelByThePacksRewardsWithoutACountdown) {
  struct Case {
    const char* sale;
    std::vector<std::string> parts;
    const char* controller;
    const char* icon;  // empty: the icon frame is hidden
    const char* name;
  };
  // Each case lists seven worn parts, with an empty string for a slot the pack does not fill.
  // PANDA is the one with the last slot set, "002", and it is shown with the RolePage animator
  // where the others use SuitPage.
  const Case cases[] = {
      {"Zombie", {"e10_0", "e10_1", "e10_2", "e10_3", "h00_4", "", ""}, "Animators/SuitPage", "", "Zombie Pack"},
      {"PANDA", {"e16_0", "e16_1", "e16_2", "e16_3", "h00_4", "", "002"}, "Animators/RolePage", "", "Panda Pack"},
      {"LOVE", {"e15_0", "e15_1", "e15_2", "e15_3", "h00_4", "", ""}, "Animators/SuitPage", "a105", "Love Pack"},
  };
  for (const Case& c : cases) {
    HomeUiSpecialSaleWindowController* window =
        ShopWindows::ShowMarketWindow(nullptr, c.sale, ShopWindows::kSpecialSaleWindow, nullptr, nullptr);
    ASSERT_NE(window, nullptr) << c.sale;
    EXPECT_EQ(window->wornParts(), c.parts) << c.sale;
    EXPECT_EQ(window->animatorController(), c.controller) << c.sale;
    EXPECT_EQ(window->labelSuitName->text(), c.name) << c.sale;
    ASSERT_TRUE(window->Gobicon) << c.sale;
    EXPECT_EQ(window->Gobicon->activeSelf(), *c.icon != '\0') << c.sale;
    if (*c.icon) {
      // The sprite sits on the first child of the icon frame, and it is read only for LOVE, the
      // one case with an icon.
      EXPECT_EQ(window->Gobicon->transform()->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), c.icon);
    }
    // Without a countdown the time-out mark, GobjBuyBtn and the timer are all hidden.
    EXPECT_FALSE(window->GobjTimeOut->activeSelf()) << c.sale;
    EXPECT_FALSE(window->GobjBuyBtn->activeSelf()) << c.sale;
    EXPECT_FALSE(window->SaleDaoJiShi->gameObject()->activeSelf()) << c.sale;
    EXPECT_FLOAT_EQ(window->transform()->localPosition().z, -5000.0f);
  }
  // The price texts are checked on a fresh Zombie window: the sale price of 30.00 beside the
  // former 68.00.
  HomeUiSpecialSaleWindowController* zombie =
      ShopWindows::ShowMarketWindow(nullptr, "Zombie", ShopWindows::kSpecialSaleWindow, nullptr, nullptr);
  EXPECT_EQ(zombie->SalePrice->text(), "RMB 30.00");
  EXPECT_EQ(zombie->LabYuanJia->text(), "RMB 68.00");
  EXPECT_EQ(ShopWindows::ShowMarketWindow(nullptr, "Zombie", "", nullptr, nullptr), nullptr) << "an empty path opens nothing";
}

TEST_F(ShopWindowsTest, ACountdownRunsToItsEndAndAnEndAlreadyPastShowsTheTimeOut) {
  // The end times are taken from DaoJishiTool's own clock, so they are two hours ahead or five
  // seconds behind by the same time the test reads for the countdown.
  const std::int64_t later = DaoJishiTool::nowTime().AddHours(2).ticks();
  HomeUiSpecialSaleWindowController* running = ShopWindows::ShowHomeSpecialMarketSale(
      nullptr, ShopWindows::kQuenbyWindow, true, false, later, nullptr, nullptr);
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->MarketSaleID, "Quenby") << "the template's own pack";
  EXPECT_FLOAT_EQ(running->transform()->localPosition().z, -2000.0f);
  // The frames give the timer a chance to tick before the window is checked as still running.
  Step(70);
  EXPECT_TRUE(running->SaleDaoJiShi->gameObject()->activeSelf());
  EXPECT_FALSE(running->GobjTimeOut->activeSelf());

  const std::int64_t past = DaoJishiTool::nowTime().AddSeconds(-5).ticks();
  // `late` is told that it has not timed out although its end is five seconds past, so the
  // countdown itself has to discover it.
  HomeUiSpecialSaleWindowController* late =
      ShopWindows::ShowHomeSpecialMarketSale(nullptr, ShopWindows::kQuenbyWindow, true, false, past, nullptr, nullptr);
  HomeUiSpecialSaleWindowController* over =
      ShopWindows::ShowHomeSpecialMarketSale(nullptr, ShopWindows::kQuenbyWindow, true, true, past, nullptr, nullptr);
  // Checked before any frame runs: the TimeOut flag alone must show the mark.
  EXPECT_TRUE(over->GobjTimeOut->activeSelf()) << "timed out at once";
  // After these frames `late` has caught up, and both windows must look the same.
  Step(70);
  for (HomeUiSpecialSaleWindowController* window : {late, over}) {
    EXPECT_TRUE(window->GobjTimeOut->activeSelf());
    EXPECT_TRUE(window->GobjBuyBtn->activeSelf());
    EXPECT_FALSE(window->SaleDaoJiShi->gameObject()->activeSelf());
  }
  EXPECT_EQ(ShopWindows::GetSpecialMarketPreName("Quenby"), ShopWindows::kQuenbyWindow);
  EXPECT_EQ(ShopWindows::GetSpecialMarketPreName("Zombie"), "");
}

TEST_F(ShopWindowsTest, AFailedPurchaseLeavesTheWindowAndABoughtPackRunsBuySuccessBeforeCloseOnce) {
  // Both callbacks write to one list, so it shows their order as well as how often each ran.
  std::vector<std::string> calls;
  HomeUiSpecialSaleWindowController* window = ShopWindows::ShowMarketWindow(
      nullptr, "PANDA", ShopWindows::kSpecialSaleWindow, [&] { calls.push_back("close"); }, [&] { calls.push_back("bought"); });
  ASSERT_NE(window, nullptr);
  // The window is destroyed at the end of the test, so its object is watched through a Ref that
  // can tell.
  engine::Ref<engine::GameObject> object(window->gameObject());
  RoleService* roles = ShopFactory()->GetZorvRoleService();

  // The refusal comes first, on the same window that buys later, which shows that a failed try
  // does not use up the callbacks.
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  window->BuyItem();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FALSE(roles->GetMarketSaleisOwn("PANDA"));
  EXPECT_TRUE(calls.empty());
  // The buttons must be free again, or the player could not try a second time.
  EXPECT_FALSE(MyButton::isFreeze());

  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
  window->BuyItem();
  // The device records the product ids it sold, and the last one must be the PANDA pack's.
  EXPECT_EQ(RewardNeighbours::Device().bought.back(), "zorv_sale_panda_68");
  EXPECT_FALSE(object->activeSelf()) << "hidden while the reward page shows";
  EXPECT_TRUE(roles->GetMarketSaleisOwn("PANDA"));
  // The pack is already owned here, but the opener hears of it only after the reward page closes.
  EXPECT_TRUE(calls.empty());
  CloseRewardPage();
  Step();
  // Comparing the whole list proves one call of each, with "bought" first.
  EXPECT_EQ(calls, (std::vector<std::string>{"bought", "close"}));
  EXPECT_FALSE(object) << "destroyed after the reward page";
}

TEST_F(ShopWindowsTest, APaidPackWithToolsRaisesTheToolStockInTheSave) {
  // "Starter": 3000 coins, three t001 and two t003, bought through the store.
  ZorvToolService* tools = ShopFactory()->GetToolService();
  // The stock before the purchase is the base, so the checks hold whatever tools a new save starts
  // with.
  const int t001 = tools->GetPregameToolCountFormId("t001");
  const int t003 = tools->GetPregameToolCountFormId("t003");
  const int coins = ShopFactory()->GetZorvUserInfoService()->GetCoinCount();
  HomeUiSpecialSaleWindowController* window =
      ShopWindows::ShowMarketWindow(nullptr, "Starter", ShopWindows::kSpecialSaleWindow, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  window->BuyItem();
  CloseRewardPage();
  EXPECT_EQ(tools->GetPregameToolCountFormId("t001"), t001 + 3);
  EXPECT_EQ(tools->GetPregameToolCountFormId("t003"), t003 + 2);
  EXPECT_EQ(ShopFactory()->GetZorvUserInfoService()->GetCoinCount(), coins + 3000);

  // The next process reads the stock back from the save file.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  // The old services still remember the bought tools, so they are dropped. The count read below
  // can then only come from the reloaded save.
  ZorvServiceFactory::DestoryServiceFactory();
  Step();
  EXPECT_EQ(ShopFactory()->GetToolService()->GetPregameToolCountFormId("t001"), t001 + 3);
}

TEST_F(ShopWindowsTest, TheSettingsAndSignUpRewardPagesGrantAndCallTheirCloseActionOnce) {
  const int coins = ShopFactory()->GetZorvUserInfoService()->GetCoinCount();
  int closes = 0;
  SettingsNeighbours settings;
  // The same id is listed twice on purpose: both entries must be granted, 10 and 20, and not
  // merged into one.
  settings.ShowRewardPage({{"q000", 10}, {"q000", 20}}, [&closes] { ++closes; });
  CloseRewardPage();
  EXPECT_EQ(closes, 1) << "once, when the page closes, not again at a Continue";
  AccountNeighbours account;
  account.ShowRewardPage({{"q000", 5}}, [&closes] { ++closes; });
  CloseRewardPage();
  EXPECT_EQ(closes, 2);
  // 10 + 20 from the settings page and 5 from the sign-up page make 35.
  EXPECT_EQ(ShopFactory()->GetZorvUserInfoService()->GetCoinCount(), coins + 35);
}

TEST(BuyCoinPanelTextTest, TheDescriptionFollowsTheLanguage) {
  // 30 is the amount held and 70 the amount missing. A, B and C stand for the translated pieces of
  // the sentence, each in its own colour tag.
  EXPECT_EQ(BuyCoinPanel::Description("English", 30, 70, "A", "B", "C"),
            "[FFFCAEFF]A[-] [77DDFFFF]30[-] [FFFCAEFF]B[-] [77DDFFFF]70[-] [FFFCAEFF]C[-]");
  // Arabic names the missing 70 before the held 30.
  EXPECT_EQ(BuyCoinPanel::Description("Arabic", 30, 70, "A", "B", "C"), "[77DDFFFF]70 [FFFCAEFF]A[77DDFFFF] 30 [FFFCAEFF]A\n[FFFCAEFF]C");
  // Korean keeps the English order but breaks the line after the first amount.
  EXPECT_EQ(BuyCoinPanel::Description("Korean", 30, 70, "A", "B", "C"),
            "[FFFCAEFF]A[-] [77DDFFFF]30\n[-] [FFFCAEFF]B[-] [77DDFFFF]70[-] [FFFCAEFF]C[-]");
}

TEST_F(ShopWindowsTest, ThePayPopupOffersTheFirstCoveringPackAndReportsCloseAndPurchaseOnce) {
  ShopNeighbours::Use(std::make_unique<TwoCoinUnits>());
  // The call returns the set in use before it. Passing an empty set is how the test gets hold of
  // the current one, to reuse its price lookup and to restore it at the end.
  MetaTables::LiveShopNeighbours kept = MetaTables::UseLiveShopNeighbours({});
  // The tables read the unit through their own neighbours, so they need the same 2 as
  // ShopNeighbours for pack choice and shown count to agree.
  MetaTables::UseLiveShopNeighbours({kept.GetProductPrice, [] { return 2; }});
  struct Case { int need; const char* icon; int coins; };
  // 240 is covered exactly by the 240-coin pack, and one coin more moves on to the 800-coin pack.
  // For 5000 the offer is still the 800-coin pack, although it does not cover the shortfall.
  for (Case c : {Case{240, "Icon_Coin_3", 240}, Case{241, "Icon_Coin_4", 800}, Case{5000, "Icon_Coin_4", 800}}) {
    // The list is new in each round while the panel may be reused, so the callback must be spent
    // before the round ends.
    std::vector<bool> results;
    BuyCoinPanel* panel = ShopWindows::ShowPayPopup(nullptr, 10, c.need, [&](bool bought) { results.push_back(bought); }, 9);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->marketCoinData()->icon, c.icon) << c.need;
    EXPECT_EQ(panel->GetCoin, c.coins) << c.need;
    EXPECT_EQ(panel->buyCoinCount->text(), std::to_string(c.coins));
    EXPECT_EQ(panel->sourceIndexCode, 9);
    EXPECT_TRUE(panel->isShown());
    panel->BuyCoinPageClose();
    // The second close must not report again: the results hold a single false.
    panel->BuyCoinPageClose();
    EXPECT_EQ(results, std::vector<bool>{false}) << c.need;
    EXPECT_FALSE(panel->isShown());
  }

  // A diamond pack: too few diamonds keeps the panel open; enough buys it and reports once.
  ZorvUserInfoService* user = ShopFactory()->GetZorvUserInfoService();
  // Adding the negative of the balance brings the diamonds to exactly 0.
  user->AddDiamondCount(-user->GetDiamondCount(), false);
  std::vector<bool> results;
  BuyCoinPanel* panel = ShopWindows::ShowPayPopup(nullptr, 0, 200, [&](bool bought) { results.push_back(bought); }, 9);
  // A shortfall of 200 picks the 240-coin pack, which costs 100 diamonds here.
  ASSERT_EQ(panel->marketCoinData()->price, "100");
  panel->BuyCoinComfirm_Diamand();
  EXPECT_TRUE(panel->isShown());
  EXPECT_TRUE(results.empty());
  // 150 diamonds less the price of 100 leave the 50 expected below.
  user->AddDiamondCount(150, false);
  const int coins = user->GetCoinCount();
  panel->BuyCoinComfirm_Diamand();
  EXPECT_EQ(user->GetDiamondCount(), 50);
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(results.empty()) << "not before the reward page closes";
  CloseRewardPage();
  // The one true proves that the earlier try without diamonds reported nothing and that hiding the
  // panel did not add a false.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(user->GetCoinCount(), coins + 240);
  // The fixture resets ShopNeighbours but not the tables' neighbours, so the test puts them back
  // itself.
  MetaTables::UseLiveShopNeighbours(std::move(kept));
}

TEST_F(ShopWindowsTest, TheHomeOffersSortByTheStorePrice) {
  const auto& list = ShopFactory()->GetZorvGameDataService()->GetZorvHomeSaleItemList();
  ASSERT_GE(list.size(), 2u);
  // Starting at -1 lets a first price of 0 pass, so the loop checks the order alone.
  int last = -1;
  for (const HomeSaleItemInfo& offer : list) {
    // Offers with this flag are left out of the price order, wherever they stand in the list.
    if (offer.ItemisShowInHome) continue;
    EXPECT_GE(offer.ItemPrice, last) << offer.ItemID;
    last = offer.ItemPrice;
  }
  // A list of zeros would count as sorted, so the highest price must also be above 0.
  EXPECT_GT(last, 0) << "the prices come from the store, not 0";
}

}  // namespace
