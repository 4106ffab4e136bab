// The pages that spend through the purse, on the composed game, the shipped tables and the real
// save store: each spend stopped after every write of it (the stop sweep), one table for all.
// The purse's own answers are tested beside it (services/user/ZorvUserInfoPurse_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "blindbox/ZorvBlindBoxShopDuiHuanPage.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/Purse.h"
#include "core/services/RevealQueues.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/ScrollView.h"
#include "events/detail/ZorvEventBuyTicksWindows.h"
#include "server/user/UserIconSelfController.h"
#include "shop/BuyCoinPanel.h"
#include "shop/ShopPurchaseFixture.h"
#include "shop/ShopWindows.h"
#include "shop/ZorvMarketItemBar.h"
#include "shop/ZorvMarketSale.h"
#include "testing/PurseKit.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

using Quillon::PlayerPrefs;
using engine::testing::SetBalance;
using engine::testing::Spent;
using engine::testing::Wallet;

constexpr std::string_view kBought = "K_PURSE_TEST_BOUGHT";

// The shop's purchase set-up (a save of its own, the simulated store, the reward page) on a
// fixed clock.
class PurseCallersTest : public ShopPurchaseFixture {
 protected:
  PurseCallersTest() { engine::DateTime::SetClock([this] { return now.ticks(); }); }
  ~PurseCallersTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    engine::DateTime::SetClock({});
  }
  static ZorvUserInfoService& User() { return engine::testing::UserRecord(); }
  static int Bought() { return PlayerPrefs::GetInt(kBought, 0); }
  static void Buy() { PlayerPrefs::SetInt(kBought, Bought() + 1, true); }
  // Waiting: the rewards of `code` (every code for none) the save holds for the next reveal.
  static int Waiting(std::string_view code = {}) {
    int count = 0;
    for (const ZorvReward& reward : RevealQueues::ReadRewardList()) {
      if (code.empty() || reward.rewardType == code) count += reward.rewardCount;
    }
    return count;
  }
  // SaleBar: the market sale tab's bar of `good`, on a tab object as the market holds it.
  static ZorvMarketItemBar* SaleBar(std::string_view good) {
    engine::GameObject* tab = engine::GameObject::Create("SalePage");
    engine::GameObject* scroll = engine::GameObject::Create("Scroll");
    scroll->transform()->SetParent(tab->transform(), false);
    scroll->AddComponent<engine::ScrollView>();
    engine::GameObject::Create("Grid")->transform()->SetParent(scroll->transform(), false);
    auto* sale = tab->AddComponent<ZorvMarketSale>();
    sale->InitItem();
    return sale->FindgoodsitemsGameobject(std::string(good));
  }
  void FreshPage() { page = engine::testing::FreshRewardPage([this](int frames) { Step(frames); }); }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

// A spend through the purse, by the purse itself and by the pages that spend through it: stopped
// after any write, the price is taken exactly when what it buys is kept, and the totals agree.
TEST_F(PurseCallersTest, AStopAfterAnyWriteOfASpendTakesThePriceExactlyWhenItBuys) {
  struct Caller {
    const char* what;
    Currency currency;
    std::function<void()> open;   // the page, made once
    std::function<void()> reset;  // what the page needs before each try
    std::function<int()> price;
    std::function<void()> act;
    std::function<int()> goods;   // what the spend buys, counted in the save (granted or waiting)
    int unit = 1;                 // what one purchase buys
  };
  ZorvEventBuyTicksWindows* tickets = nullptr;
  ZorvBlindBoxShopDuiHuanPage* offers = nullptr;
  ZorvMarketItemBar* ticketGood = nullptr;
  ZorvMarketItemBar* coinGood = nullptr;
  UserIconSelfController* icon = nullptr;
  BuyCoinPanel* coinPack = nullptr;
  int packCoins = 0, packPrice = 0;
  const std::vector<Caller> callers = {
      {"the purse and the record of a purchase", Currency::Coins, [] {}, [] {}, [] { return 120; },
       [] { (void)Wallet().Spend(Currency::Coins, 120, [] { Buy(); }); }, [] { return Bought(); }},
      {"the market's gold tickets for coins, granted on the reward page", Currency::Coins,
       [&] {
         ticketGood = SaleBar("Event_GoldenTicks_GOODS_2");
         ASSERT_NE(ticketGood, nullptr);
       },
       [&] { FreshPage(); }, [] { return 3000; }, [&] { ticketGood->Onclick(); FinishPage(); },
       [] { return User().GetEventGoldTicksCount() + Waiting(); }, 2},
      {"the market's coins for diamonds, granted on the reward page", Currency::Diamonds,
       [&] {
         coinGood = SaleBar("COIN_GOODS_2000");
         ASSERT_NE(coinGood, nullptr);
       },
       [&] { FreshPage(); }, [] { return 20; }, [&] { coinGood->Onclick(); FinishPage(); },
       [] { return User().GetCoinCount() + Waiting(); }, 2000},
      {"the settings' user icon for coins, with its coin and gem bonus", Currency::Coins,
       [&] {
         UiPages::Load(UiPages::kCommonPopup, nullptr);
         engine::GameObject* item = UiPages::Load("UI/UsericonItem", nullptr);
         icon = item != nullptr ? item->GetComponent<UserIconSelfController>() : nullptr;
         ASSERT_NE(icon, nullptr);
         icon->icon->SetSpriteName("a614");
       },
       [&] {
         FreshPage();
         User().SetUserIconIsOwn("a614", false, false);
         icon->SelectNewUserIcon();
       },
       [] { return 1000; }, [&] { icon->BuyICONByCoin(); FinishPage(); },
       [] { return (User().GetUserIconIsOwn("a614") ? 1 : 0) + Waiting("a614"); }},
      {"the buy-coins panel's diamond pack, granted on the reward page", Currency::Diamonds, [] {},
       [&] {
         FreshPage();
         SetBalance(Currency::Coins, 0);  // so the coins counted are the pack's alone
         coinPack = ShopWindows::ShowPayPopup(nullptr, 0, 200, nullptr, 9);
         ASSERT_NE(coinPack, nullptr);
         ASSERT_TRUE(coinPack->marketCoinData() && coinPack->marketCoinData()->costType == RewardCode::DIAMONDS);
         packCoins = coinPack->GetCoin;
         packPrice = std::stoi(coinPack->marketCoinData()->price);
       },
       [&] { return packPrice; }, [&] { coinPack->BuyCoinComfirm_Diamand(); FinishPage(); },
       [&] { return (User().GetCoinCount() + Waiting()) / std::max(packCoins, 1); }},
      {"the event window's join for diamonds", Currency::Diamonds,
       [&] {
         auto made = engine::Resources::LoadTemplate("UI/EventBuyTicksWindow");
         ASSERT_TRUE(made);
         tickets = made->Instantiate()->GetComponent<ZorvEventBuyTicksWindows>();
         ASSERT_NE(tickets, nullptr);
       },
       [] { User().SetEventCanJoinCount(0); }, [] { return ZorvEventBuyTicksWindows::DiamondBuyTicksCost; },
       [&] { tickets->DiamondBuyTicksSuccess(); }, [] { return User().GetEventCanJoinCount(); }},
      {"the blind-box shop's paid refresh of its offers", Currency::Diamonds,
       [&] {
         engine::GameObject* built = UiPages::Load(ZorvBlindBoxShopManager::kTemplate, nullptr);
         auto* shop = built != nullptr ? built->GetComponent<ZorvBlindBoxShopManager>() : nullptr;
         ASSERT_NE(shop, nullptr);
         shop->ShowBlindBoxShop();
         shop->GoDuiHuanPage();
         offers = shop->GobjDuiHuanPage->GetComponent<ZorvBlindBoxShopDuiHuanPage>();
         ASSERT_NE(offers, nullptr);
       },
       [] { ZorvBlindBoxShopManager::Boxes().SetTodayRefreshDuiHuanListTimes(1); }, [&] { return offers->RefreshCost(); },
       [&] { offers->RefreshDuiHuanList(); }, [] { return ZorvBlindBoxShopManager::Boxes().GetTodayRefreshDuiHuanListTimes(); }},
  };
  for (const Caller& c : callers) {
    SCOPED_TRACE(c.what);
    c.open();
    if (HasFatalFailure()) return;
    Step();
    int had = 0, price = 0, spent = 0;
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              MyButton::SetIsFreeze(false);
              c.reset();
              SetBalance(c.currency, 5000);
              had = c.goods();
              price = c.price();
              spent = Spent(c.currency);
            },
        .act = [&] { c.act(); Step(); },
        .check =
            [&] {
              // What was taken is what the total spent grew by: the purse keeps the two together,
              // and a page may grant coins back as part of what it sells.
              const int taken = Spent(c.currency) - spent;
              const int got = c.goods() - had;
              EXPECT_TRUE((taken == 0 && got == 0) || (taken == price && got == c.unit)) << taken << " taken, " << got << " bought";
            },
    });
    ASSERT_GT(price, 0) << "a paid try";
    EXPECT_EQ(Spent(c.currency) - spent, price) << "unstopped, it buys once";
  }
}

}  // namespace
