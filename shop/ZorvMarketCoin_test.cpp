// The market's coin tab on the game as composed: the real tables, the simulated store and the
// reward page the purchases end on.
#include "shop/ZorvMarketCoin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "shop/CurrencySalePopups.h"
#include "shop/ShopDeliveries.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopPurchaseFixture.h"
#include "shop/ZorvMarketItemBar.h"
#include "testing/RewardPageKit.h"

namespace {

// A fixed factor other than 1 makes a missing or doubled multiplication visible in the expected
// counts.
struct FreeCoinOf3 : ShopNeighbours {
  int GetCanFreeCoin() override { return 3; }
};

class MarketCoinTest : public ShopPurchaseFixture {
 protected:
  MarketCoinTest() {
    // The clock reads now at each call, so a test moves time by assigning to it. The lambda holds
    // this fixture, which is why the destructor must put the default clock back.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    ShopNeighbours::Use(std::make_unique<FreeCoinOf3>());
  }
  ~MarketCoinTest() override {
    ShopNeighbours::Use(nullptr);
    engine::DateTime::SetClock({});
  }
  static ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }
  static ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
  // Marks each pack of one currency as bought, which leaves PackLeft nothing to offer and removes
  // that banner.
  static void BuyAll(bool gems) {
    if (gems) {
      for (const auto& gem : Data()->GetAllGemsSaleData()) CurrencySaleBanner::SetBought(true, gem.GemID);
    } else {
      for (const auto& coin : Data()->GetAllMarketSaleCoinData()) CurrencySaleBanner::SetBought(false, coin.CoinID);
    }
  }
  // Open: the tab as the market container holds it (page / Scroll / Grid), built.
  ZorvMarketCoin* Open() {
    // The grid is left unset on the component, so InitItem has to find it as the first grandchild.
    // The ScrollView on its parent is the one CheckUseScrollView looks for.
    engine::GameObject* pageObject = engine::GameObject::Create("CoinPage");
    engine::GameObject* scroll = engine::GameObject::Create("Scroll");
    scroll->transform()->SetParent(pageObject->transform(), false);
    scroll->AddComponent<engine::ScrollView>();
    engine::GameObject::Create("Grid")->transform()->SetParent(scroll->transform(), false);
    auto* coin = pageObject->AddComponent<ZorvMarketCoin>();
    coin->InitItem();
    return coin;
  }
  static float Y(ZorvMarketCoin* coin, const std::string& name) {
    for (engine::Transform* child : coin->gridContainer->children()) {
      if (child->gameObject()->name() == name) return child->localPosition().y;
    }
    // The recorded failure matters because 0 is also a valid height, expected for the daily row
    // when no banner is needed.
    ADD_FAILURE() << name << " is not in the list";
    return 0;
  }
  static bool Has(ZorvMarketCoin* coin, const std::string& name) {
    for (engine::Transform* child : coin->gridContainer->children()) {
      if (child->gameObject()->name() == name) return true;
    }
    return false;
  }
  // Looks up by product id, since positions in the list depend on the tables. A missing bar
  // records a failure and gives null, so callers assert before using it.
  ZorvMarketItemBar* Bar(ZorvMarketCoin* coin, const std::string& product) {
    for (const auto& bar : coin->goodsitemsList) {
      if (bar && bar->realmoneyType == product) return bar.Get();
    }
    ADD_FAILURE() << product;
    return nullptr;
  }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }

  // Noon leaves exactly twelve hours to midnight, the value the countdown test expects.
  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(MarketCoinTest, TheRowsStackBelowTheBannersThatAreStillNeeded) {
  struct Case {
    bool coinsBought, gemsBought;
    // Heights follow from the page's default offsets. With both banners: daily 2 * -425 = -850,
    // first goods bar 160 lower at -1010, the next 155 lower at -1165. Each banner less lifts all
    // three by 425.
    float gemBanner, daily0, goods0, goods1;
  };
  // Each case buys more packs than the one before.
  for (const Case c : {Case{false, false, -156 - 425, -850, -1010, -1165}, Case{true, false, -156, -425, -585, -740},
                       Case{true, true, 0, 0, -160, -315}}) {
    SCOPED_TRACE(std::to_string(c.goods0));
    if (c.coinsBought) BuyAll(false);
    if (c.gemsBought) BuyAll(true);
    ZorvMarketCoin* coin = Open();
    EXPECT_EQ(Has(coin, "CoinSale"), !c.coinsBought);
    EXPECT_EQ(Has(coin, "GemSale"), !c.gemsBought);
    if (!c.gemsBought) { EXPECT_FLOAT_EQ(Y(coin, "GemSale"), c.gemBanner); }
    if (!c.coinsBought) { EXPECT_FLOAT_EQ(Y(coin, "CoinSale"), -156); }
    EXPECT_FLOAT_EQ(Y(coin, "DiamondDaliy-0"), c.daily0);
    EXPECT_FLOAT_EQ(Y(coin, "1"), c.goods0);
    EXPECT_FLOAT_EQ(Y(coin, "2"), c.goods1);
    // A new page is needed for each case, as one that is already built would keep its old layout.
    engine::Object::Destroy(coin->gameObject());
    Step();
  }
}

TEST_F(MarketCoinTest, ACoinRowShowsAndGrantsItsCountTimesTheFreeCoinValueAndADiamondRowIsNeverMultiplied) {
  ZorvMarketCoin* coin = Open();
  ZorvMarketItemBar* coins = Bar(coin, "COINS_MARKET_GOODS_4");
  ZorvMarketItemBar* gems = Bar(coin, "GEMS_MARKET_GOODS_0");
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(gems, nullptr);
  // The row's 400 times the factor 3; the diamond row below keeps its plain 60.
  EXPECT_EQ(coins->LabDescribe1->text(), "1200");
  EXPECT_EQ(gems->LabDescribe1->text(), "60");
  // The front bar is a coin good because the coin table is listed before the diamond table.
  EXPECT_TRUE(coin->goodsitemsList.front()->Recommend->activeSelf()) << "the first coin good is recommended";
  const int held = User()->GetCoinCount();
  const int diamonds = User()->GetDiamondCount();
  coins->Onclick();
  FinishPage();
  // The balance is compared after the reward page has finished, since that page grants the queued
  // goods.
  EXPECT_EQ(User()->GetCoinCount(), held + 1200);
  gems->Onclick();
  FinishPage();
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + 60);
  EXPECT_TRUE(coin->moneytype.empty());
}

TEST_F(MarketCoinTest, TheDailyDiamondsSellOnceAServerDayAndCountDownToMidnight) {
  ZorvMarketCoin* coin = Open();
  ZorvMarketItemBar* daily = coin->DiamondDailyItemBar.Get();
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(daily->GobjBuy->activeSelf());
  const int diamonds = User()->GetDiamondCount();
  daily->Onclick();
  FinishPage();
  daily->Onclick();  // nothing left today
  FinishPage();
  // Two clicks but one grant: the second returns at the count check before any purchase starts.
  // The expected amount comes from the delivery's own lookup, so a table change does not break the
  // test.
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + *ShopDeliveries::DailyDiamonds(daily->realmoneyType));
  EXPECT_FALSE(daily->GobjBuy->activeSelf());
  EXPECT_TRUE(daily->Got->activeSelf());
  // Enough frames for Update to run while the test clock stands still, so the label can be
  // compared exactly.
  Step(40);
  EXPECT_EQ(daily->LabGot->text(), "12:00:00") << "from noon to the next server midnight";

  engine::Object::Destroy(coin->gameObject());
  Step();
  // The day changes while no page is open, because the refill happens as a new page builds its
  // daily row.
  now = now.AddDays(1);
  coin = Open();
  EXPECT_TRUE(coin->DiamondDailyItemBar->GobjBuy->activeSelf()) << "offered again the next server day";
}

}  // namespace
