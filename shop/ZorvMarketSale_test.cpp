// The market's sale tab on the game as composed: the real tables, the simulated store and
// advert device, the reward page the purchases end on.
#include "shop/ZorvMarketSale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/ITimeService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "core/services/RevealQueues.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "shop/ShopPurchaseFixture.h"
#include "shop/MarketTabPages.h"
#include "shop/ZorvMarketItemBar.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "testing/RewardPageKit.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

class MarketSaleTest : public ShopPurchaseFixture {
 protected:
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  static ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
  static WeaponService* Weapons() { return Factory()->GetWeaponService(); }
  // TabObject: a tab as the market container holds it: page / Scroll (scroll view) / Grid.
  static engine::GameObject* TabObject(const char* name) {
    engine::GameObject* pageObject = engine::GameObject::Create(name);
    engine::GameObject* scroll = engine::GameObject::Create("Scroll");
    scroll->transform()->SetParent(pageObject->transform(), false);
    scroll->AddComponent<engine::ScrollView>();
    engine::GameObject::Create("Grid")->transform()->SetParent(scroll->transform(), false);
    return pageObject;
  }
  ZorvMarketSale* Open() {
    ZorvMarketSale* sale = TabObject("SalePage")->AddComponent<ZorvMarketSale>();
    sale->InitItem();
    return sale;
  }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }
  static void OwnForGood(int weapon, int level = 1) {
    Weapons()->SetWeaponToOwn(weapon);
    Weapons()->SetWeaponIsTryOrNot(weapon, false);
    Weapons()->SetWeaponLevel(weapon, level);
  }
  static float Y(const ZorvMarketSale& sale, const std::string& what) {
    for (const auto& [name, y] : sale.placed) {
      if (name == what) return y;
    }
    ADD_FAILURE() << what << " is not placed";
    return 0;
  }
};

TEST_F(MarketSaleTest, WithBothTrialWeaponsOwnedThePacksComeFirstRaisedAndTheBlocksFollowInOrder) {
  ZorvMarketSale* sale = Open();
  ASSERT_TRUE(sale->weaponTry) << "a new player sees the W003 banner";
  ASSERT_FALSE(sale->placed.empty());
  EXPECT_EQ(sale->placed.front().first, "banner");
  engine::Object::Destroy(sale->gameObject());
  Step();

  OwnForGood(3);
  OwnForGood(202);
  sale = Open();
  EXPECT_FALSE(sale->weaponTry);
  ASSERT_FALSE(sale->giftPacks.empty());
  ZorvMarketSaleItem* first = sale->giftPacks.front().Get();
  EXPECT_EQ(sale->placed.front().first.rfind("pack ", 0), 0u) << sale->placed.front().first;
  EXPECT_FLOAT_EQ(first->transform()->localPosition().y, first->WinPosInShop - ZorvMarketSale::kRaise);
  EXPECT_EQ(first->GetBannerHight(), -(420 + ZorvMarketSale::kRaise)) << "46 taller";
  // Then the VIP card, the free chest, the goods, the first-pay gift, each below the one before.
  std::vector<std::string> order;
  float last = 1e9f;
  for (const auto& [name, y] : sale->placed) {
    order.push_back(name.substr(0, name.find(' ')));
    EXPECT_LT(y, last) << name;
    last = y;
  }
  const std::vector<std::string> kinds{"pack", "vip", "chest", "goods", "free"};
  std::size_t at = 0;
  for (const std::string& kind : order) {
    while (at < kinds.size() && kinds[at] != kind) ++at;
    ASSERT_LT(at, kinds.size()) << kind << " out of order";
  }
  EXPECT_TRUE(sale->gridContainer->parent()->gameObject()->GetComponent<engine::ScrollView>()->enabled());
}

TEST_F(MarketSaleTest, CurrencyGoodsSpendExactlyTheirPriceAndGrantOnceOnTheRewardPage) {
  ZorvMarketSale* sale = Open();
  ZorvUserInfoService* user = User();
  // Too few coins: nothing is taken or granted.
  user->AddCoinCount(2999 - user->GetCoinCount());
  const int tickets = user->GetEventGoldTicksCount();
  ZorvMarketItemBar* ticketsBar = sale->FindgoodsitemsGameobject("Event_GoldenTicks_GOODS_2");
  ASSERT_NE(ticketsBar, nullptr);
  // A currency good shows its own price, never a store price it has none of.
  EXPECT_EQ(ticketsBar->LabPrice->text(), "3000");
  ticketsBar->Onclick();
  EXPECT_EQ(user->GetCoinCount(), 2999);
  // Exactly the price: 0 left, the tickets granted once, through the reward page's grant.
  user->AddCoinCount(1);
  ticketsBar->Onclick();
  EXPECT_EQ(user->GetCoinCount(), 0);
  FinishPage();
  EXPECT_EQ(user->GetEventGoldTicksCount(), tickets + 2);
  EXPECT_TRUE(sale->moneytype.empty());
  // A good of no special id grants coins: "q000" x its count.
  user->AddDiamondCount(20 - user->GetDiamondCount(), false);
  ZorvMarketItemBar* coins = sale->FindgoodsitemsGameobject("COIN_GOODS_2000");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->LabPrice->text(), "20");
  coins->Onclick();
  EXPECT_EQ(user->GetDiamondCount(), 0);
  FinishPage();
  EXPECT_EQ(user->GetCoinCount(), 2000);
}

TEST_F(MarketSaleTest, TheRenameGoodShowsOneButtonAndItsAdvertGrantsTheTicket) {
  ZorvMarketSale* sale = Open();
  ZorvMarketItemBar* bar = sale->FindgoodsitemsGameobject("CHANGE_NAME_GOODS");
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->GobjBuy->activeSelf(), bar->GobjWatchADBuy->activeSelf()) << "one button";
  EXPECT_EQ(bar->LabPrice->text(), "FREE") << "the row's price cell as it is";
  bar->Onclick();
  EXPECT_TRUE(MyButton::isFreeze()) << "the wait before the advert";
  EXPECT_EQ(page->pageUI(), nullptr);
  Step(40);
  EXPECT_NE(page->pageUI(), nullptr) << "the watched advert's ticket on the reward page";
  FinishPage();
}

TEST_F(MarketSaleTest, TheTransformCardIsFreeOnceAServerDayWithTheVipBonusAndItsClaimIsOneFlush) {
  OwnForGood(3, 8);  // the transformation unlocks above level 6
  ZorvMarketSale* sale = Open();
  ZorvMarketItemBar* bar = nullptr;
  for (const auto& candidate : sale->goodsitemsList) {
    if (candidate && candidate->realmoneyType == "HUANHHUACARD_GOODS") bar = candidate.Get();
  }
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GobjWatchADBuy->activeSelf()) << "the free claim";
  EXPECT_FALSE(bar->GobjBuy->activeSelf());
  const int cards = User()->GetHuanHuaCardCount();
  bar->Onclick();
  // The stamp and the cards went to disk together: a kill now loses neither.
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  (void)PlayerPrefs::ReloadFromDisk(false);
  EXPECT_TRUE(!RevealQueues::ReadRewardList().empty() || User()->GetHuanHuaCardCount() == cards + 20) << "queued or granted";
  EXPECT_FALSE(Factory()->GetTimeService()->IsAfterLastTime("K_HH_AD_T"));
  FinishPage();
  EXPECT_EQ(User()->GetHuanHuaCardCount(), cards + 20);
  EXPECT_FALSE(bar->GobjWatchADBuy->activeSelf()) << "once a server day";
  EXPECT_TRUE(bar->GobjBuy->activeSelf()) << "the paid card until tomorrow";
  // Bought with the row's 60 diamonds: another batch, without the free claim's bonus.
  User()->AddDiamondCount(60 - User()->GetDiamondCount(), false);
  bar->Onclick();
  EXPECT_EQ(User()->GetDiamondCount(), 0);
  FinishPage();
  EXPECT_EQ(User()->GetHuanHuaCardCount(), cards + 40);

  // With the VIP card the label names the bonus.
  Factory()->GetTimeService()->DeletLastTimeKEY("K_HH_AD_T");
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetUserHaveVipCard(true);
  engine::Object::Destroy(sale->gameObject());
  Step();
  sale = Open();
  bar = nullptr;
  for (const auto& candidate : sale->goodsitemsList) {
    if (candidate && candidate->realmoneyType == "HUANHHUACARD_GOODS") bar = candidate.Get();
  }
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->LabDescribe1->text().find(" + "), std::string::npos) << bar->LabDescribe1->text();
}

// Where the card is sold for real money, the purchase reports its cards as a shop purchase.
TEST_F(MarketSaleTest, ATransformCardBoughtWithRealMoneyReportsItsCardsAsAShopPurchase) {
  OwnForGood(3, 8);
  ZorvMarketFunctionData* row = Factory()->GetZorvGameDataService()->GetMarketFuctionDataFromRealMoneyType("HUANHHUACARD_GOODS");
  ASSERT_NE(row, nullptr);
  const std::string keptCost = row->costType;
  row->costType = "q002";
  Factory()->GetTimeService()->SetLastDateTime("K_HH_AD_T");  // today's free claim made
  ZorvMarketSale* sale = Open();
  ZorvMarketItemBar* bar = nullptr;
  for (const auto& candidate : sale->goodsitemsList) {
    if (candidate && candidate->realmoneyType == "HUANHHUACARD_GOODS") bar = candidate.Get();
  }
  ASSERT_NE(bar, nullptr);
  bar->Onclick();
  Step(30);
  FinishPage();
  row->costType = keptCost;
  const auto& records = Analytics::Recorded();
  const auto found = std::find_if(records.rbegin(), records.rend(),
                                  [](const AnalyticsRecord& r) { return r.name == "HuanHua_Get_Way_Sale_Buy"; });
  ASSERT_NE(found, records.rend());
  EXPECT_EQ(found->args, (std::vector<std::string>{"20", "shop_rmb_buy"}));
}

TEST_F(MarketSaleTest, TheFreeChestGivesKeyZerosChestOnceAndTwoClaimsWithTheVipCard) {
  OwnForGood(3, 4);
  ZorvMarketSale* sale = Open();
  ASSERT_TRUE(sale->marketFreeChestitem);
  bool guide = false;
  EXPECT_EQ(ZorvMarketSale::FreeChestId(guide), "b000") << "key 0's chest";
  EXPECT_TRUE(guide) << "weapon level 4 before guide 10400: key 0's chest";
  sale->ClickfreeChest();
  EXPECT_TRUE(Factory()->GetNewbieGuideService()->IsGuideOccured(10400));
  EXPECT_EQ(User()->GetCanGetFreeChestTimes(), 0);
  FinishPage();
  EXPECT_TRUE(sale->marketFreeChestitem->Got->activeSelf());
  EXPECT_EQ(ZorvMarketSale::FreeChestId(guide), "b001");
  EXPECT_FALSE(guide) << "only once";
  // Midnight gives a claim back while the market is open.
  sale->SetFreeChestEndTime();
  EXPECT_EQ(User()->GetCanGetFreeChestTimes(), 1);
  EXPECT_TRUE(sale->marketFreeChestitem->GobjBuy->activeSelf());
  // A chest claim's counter and chest are on disk together.
  sale->ClickfreeChest();
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  (void)PlayerPrefs::ReloadFromDisk(false);
  EXPECT_TRUE(!RevealQueues::ReadChestList().empty() || !RevealQueues::ReadRewardList().empty()) << "the chest or its draw waits";
  EXPECT_EQ(User()->GetCanGetFreeChestTimes(), 0);
  FinishPage();
  // The VIP card's bonus: two claims a day.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetUserHaveVipCard(true);
  User()->SetCanGetFreeChestTimes(5);
  EXPECT_EQ(User()->GetCanGetFreeChestTimes(), 1 + Factory()->GetZorvGameDataService()->GetZorvMarketVipSaleData().AddFreeChestTimes);
}

TEST_F(MarketSaleTest, TheSuitPageOrdersItsPacksPushedThenNotBoughtThenBought) {
  auto* suits = TabObject("SuitSalePage")->AddComponent<ZorvMarketSuitSalePage>();
  suits->InitItem();
  ASSERT_GE(suits->TempSaleList.size(), 3u);
  const std::string first = suits->TempSaleList[0], second = suits->TempSaleList[1], last = suits->TempSaleList.back();
  EXPECT_EQ(suits->placedOrder, suits->TempSaleList) << "nothing pushed, nothing bought: table order";
  // The first bought goes last; the last, pushed and bought, comes first all the same.
  Factory()->GetZorvRoleService()->SetMarketSaleisOwn(first, true);
  Factory()->GetZorvRoleService()->SetMarketSaleisOwn(last, true);
  Factory()->GetGameStatisticsService()->AddPushLimitSpecailPriceSaleIDS(last);
  const int children = suits->gridContainer->childCount();
  suits->InitItem();
  EXPECT_EQ(suits->gridContainer->childCount(), children) << "no more banners";
  EXPECT_EQ(suits->placedOrder.front(), last);
  EXPECT_EQ(suits->placedOrder[1], second);
  EXPECT_EQ(suits->placedOrder.back(), first);
}

// What the sale and suit tabs show draws: every sprite shown on a banner, pack, card or goods bar
// (the packs' reward icons and counts above all) is one its atlas has.
TEST_F(MarketSaleTest, EveryIconTheSaleAndSuitTabsShowIsInItsAtlas) {
  ZorvMarketSale* sale = Open();
  auto* suits = TabObject("SuitSalePage")->AddComponent<ZorvMarketSuitSalePage>();
  suits->InitItem();
  int shown = 0;
  for (engine::Transform* grid : {sale->gridContainer.Get(), suits->gridContainer.Get()}) {
    ASSERT_NE(grid, nullptr);
    for (auto* sprite : grid->gameObject()->GetComponentsInChildren<engine::AtlasSprite>(false)) {
      if (sprite->spriteName().empty()) continue;
      ASSERT_NE(sprite->atlas(), nullptr) << sprite->gameObject()->name();
      EXPECT_NE(sprite->atlas()->GetSprite(sprite->spriteName()), nullptr)
          << sprite->transform()->parent()->gameObject()->name() << "/" << sprite->gameObject()->name() << " shows "
          << sprite->spriteName() << ", which " << sprite->atlas()->name() << " lacks";
      ++shown;
    }
  }
  EXPECT_GT(shown, 20);
}

// The market's other tabs draw from the same atlas: every icon its goods tables name is there.
TEST_F(MarketSaleTest, EveryIconTheMarketsGoodsTablesNameIsInTheMarketsAtlas) {
  (void)Open();  // the market's atlas, as its pages load it
  const std::shared_ptr<const engine::Atlas> atlas = engine::Atlas::Find("Common");
  ASSERT_NE(atlas, nullptr);
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  std::vector<std::string> icons;
  for (const auto& row : data->GetAllMarketCoinData()) icons.push_back(row.icon);
  for (const auto& row : data->GetAllMarketDiamondData()) icons.push_back(row.icon);
  for (const auto& row : data->GetAllMarketChestData()) icons.push_back(row.icon);
  for (const auto& row : data->GetAllMarketToolData()) icons.push_back(row.icon);
  for (const auto& row : data->GetAllMarketFuctionData()) icons.push_back(row.icon);
  ASSERT_GT(icons.size(), 10u);
  for (const std::string& icon : icons) EXPECT_NE(atlas->GetSprite(icon), nullptr) << icon;
}

// A finger dragging anywhere on an offer, its buttons too, scrolls the list (the free chest and
// the goods lie below the first screen); a list whose scroll view is off takes no drag.
TEST_F(MarketSaleTest, EveryOfferHandsItsDragsToTheListUnlessTheListIsOff) {
  ZorvMarketSale* sale = Open();
  engine::Transform* grid = sale->gridContainer.Get();
  ASSERT_NE(grid, nullptr);
  auto* list = grid->parent()->gameObject()->GetComponent<engine::ScrollView>();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(grid->childCount(), 3);
  int buttons = 0;
  for (int i = 0; i < grid->childCount(); ++i) {
    engine::GameObject* offer = grid->GetChild(i)->gameObject();
    const auto boxes = offer->GetComponentsInChildren<engine::BoxCollider>(true);
    EXPECT_FALSE(boxes.empty()) << offer->name() << " takes no touch";
    for (engine::BoxCollider* box : boxes) {
      auto* item = box->GetComponent<engine::ScrollViewItem>();
      ASSERT_NE(item, nullptr) << offer->name() << "/" << box->gameObject()->name();
      EXPECT_EQ(item->scrollView(), list);
      if (box->GetComponent<MyButton>() != nullptr) ++buttons;
    }
  }
  EXPECT_GT(buttons, 10);
  ASSERT_TRUE(sale->marketFreeChestitem);
  auto* claim = sale->marketFreeChestitem->GobjBuy->GetComponent<engine::ScrollViewItem>();
  ASSERT_NE(claim, nullptr);
  list->SetEnabled(false);
  EXPECT_EQ(claim->scrollView(), nullptr);
}

}  // namespace
