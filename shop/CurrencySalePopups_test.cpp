/*
 * Runs the currency sale pop-ups and banners against real templates and goods tables, and checks
 * which offer is chosen, what it shows and what a purchase adds. Most tests share a fixture that
 * puts the save in a temporary folder and holds the shared reward page. A purchase test reads the
 * balance, clicks, drives the reward page to its end and then compares the balance, since
 * callbacks wait for that page to close. Bought flags and daily claims live in the user-info
 * service, so they carry over between pop-ups within one test.
 */
#include "shop/CurrencySalePopups.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/templates/ObjectTemplate.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ShopNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"

using Quillon::PlayerPrefs;

namespace {

// Rows sit at (k - (n - 1) / 2) * h: with n = 4 and h = 100, row 0 is at -1.5 * 100 = -150 and row
// 3 at 150. An odd n puts its middle row at 0.
TEST(CurrencyPopupRowsTest, RowsAreCentredOnTheParent) {
  // `ys` needs at least `n` entries, because the loop indexes it without a bounds check.
  struct Case { int n; std::vector<float> ys; };
  for (const Case& c : {Case{4, {-150, -50, 50, 150}}, Case{3, {-100, 0, 100}}, Case{1, {0}}}) {
    for (int k = 0; k < c.n; ++k) EXPECT_FLOAT_EQ(CurrencySalePopupBase::RowY(k, c.n, 100), c.ys[k]) << c.n << " " << k;
  }
}

// Fixes the free-coin base at 300, so that the expected coin amounts don't depend on the player's
// progress.
struct FreeCoinBase : ShopNeighbours {
  int GetCanFreeCoin() override { return 300; }
};

class CurrencyPopupTest : public engine::EngineTest {
 protected:
  CurrencyPopupTest() {
    engine::testing::UseSaveIn(folder);
    // The freeze flag is static, so a value left by an earlier test would otherwise carry over
    // into this one.
    MyButton::SetIsFreeze(false);
    page = chestPlayingUIManager::Shared();
    Step();
  }
  // The body runs before the members are destroyed, so pending writes finish while `folder` still
  // exists. Resetting the neighbours here also covers a test that an ASSERT ends early.
  ~CurrencyPopupTest() override {
    ShopNeighbours::Use(nullptr);
    (void)PlayerPrefs::WaitForPendingWrites();
  }
  template <class Popup>
  Popup* Open(std::string_view path) {
    // A missing template is recorded with EXPECT, as ASSERT can't be used in a function that
    // returns a value. The caller gets null and has to stop by itself.
    auto made = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(made) << path;
    return made ? made->Instantiate()->GetComponent<Popup>() : nullptr;
  }
  // Sets the flags directly, without payment or reward page. An unbought gem pack comes before the
  // daily offer, so the daily test can't reach its case without this.
  static void OwnAllGemSales() {
    for (const auto& gem : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllGemsSaleData()) {
      CurrencySaleBanner::SetBought(true, gem.GemID);
    }
  }
  void FinishRewardPage() {
    engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
  }

  engine::testing::TempFolder folder;
  chestPlayingUIManager* page = nullptr;
};

TEST_F(CurrencyPopupTest, TheCoinPopUpOffersASalePackThatCoversTheNeedElseTheList) {
  auto* popup = Open<PopupCoinSale>("UI/CoinSalePop");
  ASSERT_NE(popup, nullptr);
  popup->PopupCurrencySaleWindow(5000, nullptr, nullptr);
  EXPECT_EQ(popup->shown, "special");
  popup->PopupCurrencySaleWindow(1'000'000, nullptr, nullptr);
  EXPECT_EQ(popup->shown, "normal") << "no pack covers the need";
  // The pack that covered 5000 would also cover 10, so the list shown below can only come from the
  // bought flags.
  for (const auto& coin : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarketSaleCoinData()) {
    CurrencySaleBanner::SetBought(false, coin.CoinID);
  }
  popup->PopupCurrencySaleWindow(10, nullptr, nullptr);
  EXPECT_EQ(popup->shown, "normal") << "bought packs do not count";
}

TEST_F(CurrencyPopupTest, ACoinRowShowsAndBuysItsCountTimesTheFreeCoinBase) {
  ShopNeighbours::Use(std::make_unique<FreeCoinBase>());
  auto* popup = Open<PopupCoinSale>("UI/CoinSalePop");
  ASSERT_NE(popup, nullptr);
  // The table's real-money coin row: its count is in free-coin units, what the payment delivers.
  ZorvMarketCoinData row;
  // Finds the row by product id, so reordering the table does no harm. The assertion on its count
  // guards the literal 400 used in the arithmetic.
  for (const ZorvMarketCoinData& candidate : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarketCoinData()) {
    if (candidate.realmoneytype == "COINS_MARKET_GOODS_4") row = candidate;
  }
  ASSERT_EQ(row.count, "400");
  // 400 units times the base of 300 gives 120000 coins, the figure expected on the label, in
  // `GetCurrencyCount` and in the balance.
  const int coinsBought = 400 * 300;
  engine::GameObject* object = engine::Resources::LoadTemplate("UI/Market/MarketItemBar")->Instantiate();
  popup->SetMarketitem(row, object);
  auto* bar = object->GetComponent<ZorvMarketItemBar>();
  EXPECT_EQ(bar->LabDescribe1->text(), std::to_string(coinsBought));
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  int coins = user->GetCoinCount();
  int successes = 0;
  // Set directly because this test fills a single row and never calls `PopupCurrencySaleWindow`,
  // which otherwise takes the callback.
  popup->BuySuccessCallBack = [&] { ++successes; };
  bar->OnClickBuy();
  EXPECT_EQ(popup->GetCurrencyCount, coinsBought);
  FinishRewardPage();
  EXPECT_EQ(user->GetCoinCount(), coins + coinsBought);
  EXPECT_EQ(successes, 1);
}

TEST_F(CurrencyPopupTest, TheDailyDiamondOfferServesNeedsUpTo400OnceADay) {
  OwnAllGemSales();
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  struct Case { int need; const char* shown; };
  // The two needs straddle the limit, which is inclusive. Showing the daily offer at 400 doesn't
  // spend the claim: the count is still 1 afterwards.
  for (Case c : {Case{401, "normal"}, Case{400, "daily"}}) {
    auto* popup = Open<PopupDiamondsSale>("UI/DiamondSale");
    ASSERT_NE(popup, nullptr);
    popup->PopupCurrencySaleWindow(c.need, nullptr, nullptr);
    EXPECT_EQ(popup->shown, c.shown) << c.need;
    EXPECT_EQ(user->GetCanGetDailyDiamondTimes(), 1) << "the first opening of the day restores the claim";
  }
  auto* popup = Open<PopupDiamondsSale>("UI/DiamondSale");
  popup->PopupCurrencySaleWindow(100, nullptr, nullptr);
  int diamonds = user->GetDiamondCount();
  popup->DiamondDailyOnclick("120", "SALE_DiamondDaily");
  FinishRewardPage();
  EXPECT_EQ(user->GetDiamondCount(), diamonds + 120);
  EXPECT_EQ(user->GetCanGetDailyDiamondTimes(), 0);
  // A need of 100 is within the limit and all gem packs are owned, so the spent claim is what
  // leads to the list.
  auto* again = Open<PopupDiamondsSale>("UI/DiamondSale");
  again->PopupCurrencySaleWindow(100, nullptr, nullptr);
  EXPECT_EQ(again->shown, "normal") << "the claim is used up for today";
}

TEST_F(CurrencyPopupTest, AnUnboughtGemPackComesFirst) {
  auto* popup = Open<PopupDiamondsSale>("UI/DiamondSale");
  ASSERT_NE(popup, nullptr);
  // A need of 100 would also qualify for the daily offer, so this checks the priority between the
  // two.
  popup->PopupCurrencySaleWindow(100, nullptr, nullptr);
  EXPECT_EQ(popup->shown, "special");
}

TEST_F(CurrencyPopupTest, ASalePackShowsItsBonusGrantsBothAndStaysGotOnEveryLaterBanner) {
  auto* banner = Open<ZorvMarketCoinSale>("UI/EN_CN/EN/MarketSlaceCoin");
  ASSERT_NE(banner, nullptr);
  banner->SetBannerPatical(true);
  banner->Call4Init();
  EXPECT_EQ(banner->PAR->layer(), 29) << "in the shop";
  EXPECT_FALSE(banner->HidePanel->activeSelf());
  auto* first = banner->ItmeList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvMarKetCoinSaleBth>();
  ASSERT_NE(first, nullptr);
  // Row 0 of the table belongs to child 0 of `ItmeList`, the button taken above.
  const ZorvMarketSaleCoin& row = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarketSaleCoinData()[0];
  EXPECT_EQ(first->LabYuanCoinCount->text(), std::to_string(row.RewardCount));
  EXPECT_EQ(first->LabSongCoinCount->text(), "+" + std::to_string(row.SongRewardCount));
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  first->OnClick();
  FinishRewardPage();
  EXPECT_EQ(user->GetCoinCount(), coins + row.RewardCount + row.SongRewardCount);
  EXPECT_TRUE(first->ObjGotit->activeSelf());
  EXPECT_FALSE(first->ObjBuyButton->activeSelf());
  EXPECT_FALSE(first->ObjYuanjia->activeSelf());
  // A second instance shares no button state with the first, so its got mark has to come from the
  // stored flag.
  auto* later = Open<ZorvMarketCoinSale>("UI/EN_CN/EN/MarketSlaceCoin");
  later->SetBannerPatical(false);
  later->Call4Init();
  EXPECT_EQ(later->PAR->layer(), 8);
  EXPECT_TRUE(later->HidePanel->activeSelf());
  auto* again = later->ItmeList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvMarKetCoinSaleBth>();
  EXPECT_TRUE(again->ObjGotit->activeSelf()) << "a later banner reads the bought mark";
  EXPECT_FALSE(again->ObjBuyButton->activeSelf());
}

TEST_F(CurrencyPopupTest, AGemPackRunsTheEmbeddingPagesCallbackOnceWhenTheRevealCloses) {
  auto* banner = Open<ZorvMarketGemSale>("UI/EN_CN/EN/MarketSlaceGem");
  ASSERT_NE(banner, nullptr);
  int done = 0;
  banner->SetBuySuccCallBack([&] { ++done; });
  banner->Call4Init();
  auto* pack = banner->ItmeList->transform()->GetChild(1)->gameObject()->GetComponent<ZorvMarKetGemSaleBth>();
  ASSERT_NE(pack, nullptr);
  pack->OnClick();
  // The payment has gone through by now, but the callback is held back until the reward page
  // closes.
  EXPECT_EQ(done, 0);
  FinishRewardPage();
  EXPECT_EQ(done, 1);
  // Uses another pack, as child 1 is already bought. Its reward page closes too, yet `done` stays
  // at 1.
  banner->ItmeList->transform()->GetChild(2)->gameObject()->GetComponent<ZorvMarKetGemSaleBth>()->OnClick();
  FinishRewardPage();
  EXPECT_EQ(done, 1) << "once per banner";
}

}  // namespace
