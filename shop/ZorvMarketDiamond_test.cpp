// The older diamond page and coin slots on their template, the composed game's services, the
// simulated store, and the currency popup the real-money purchases end on.
#include "shop/ZorvMarketDiamond.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopPurchaseFixture.h"
#include "core/services/RevealQueues.h"
#include "testing/StopSweep.h"

namespace {

using Quillon::PlayerPrefs;

// Gives the free coin a value of 3, so that a test can tell a purchase path that multiplies by it
// (10 coins become 30) from one that does not (10 stay 10).
struct ThreeCoinsAFreeCoin : ShopNeighbours {
  int GetCanFreeCoin() override { return 3; }
};

// Each test gets a fresh page. The page is not filled here: a test that needs the diamond slots
// calls InitItem itself, while the coin slot tests work on the template as it was instantiated.
class MarketDiamondTest : public ShopPurchaseFixture {
 protected:
  MarketDiamondTest() {
    // Installed before the page is instantiated, so nothing on the page can meet a different
    // free-coin value first.
    ShopNeighbours::Use(std::make_unique<ThreeCoinsAFreeCoin>());
    auto made = engine::Resources::LoadTemplate("UI/Market/MarketDiamond");
    // A missing template leaves root null, which is why every test asserts root before it touches
    // a slot.
    root = made ? made->Instantiate() : nullptr;
    Step();
  }
  // The neighbour is shared static state; without this reset the value of 3 would leak into tests
  // that run later.
  ~MarketDiamondTest() override { ShopNeighbours::Use(nullptr); }
  static ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
  // The fixed child path of the template: the page's first child, then the grid inside it, then
  // the slot. A change to the template's nesting breaks this helper first.
  engine::Transform* Slot(int i) { return root->transform()->GetChild(0)->GetChild(0)->GetChild(i); }
  // The buy component sits on the slot's first child, not on the slot itself.
  template <class T>
  T* Buy(engine::Transform* slot) { return slot->GetChild(0)->gameObject()->GetComponent<T>(); }
  static std::string Text(engine::Transform* at) { return at->gameObject()->GetComponent<engine::Label>()->text(); }

  engine::GameObject* root = nullptr;
};

TEST_F(MarketDiamondTest, ThePageShowsOneSlotPerRowAndARowSellsItsDiamondsOnce) {
  ASSERT_NE(root, nullptr);
  root->GetComponent<ZorvMarketDiamond>()->InitItem();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Slot(i)->gameObject()->activeSelf()) << i;
    EXPECT_EQ(Slot(i)->gameObject()->name(), std::to_string(i));
    EXPECT_FALSE(Text(Slot(i)->GetChild(2)->GetChild(0)).empty());
  }
  EXPECT_EQ(Text(Slot(1)->GetChild(1)), "300");
  EXPECT_FALSE(Slot(3)->gameObject()->activeSelf()) << "a slot beyond the rows stays hidden";
  Step();
  const int gems = User()->GetDiamondCount();
  Buy<ZorvMarketDiamondBuy>(Slot(0))->BuyButton();
  // The real-money purchase is read only after two steps, unlike the diamond-priced one below,
  // whose balances are checked straight after the press.
  Step(2);
  EXPECT_EQ(User()->GetDiamondCount(), gems + 60) << "the delivery's diamonds, granted once";
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty()) << "nothing left for a reward page to grant again";
}

TEST_F(MarketDiamondTest, AStopAtAnyWriteOfADiamondPurchaseGrantsTheDiamondsOnceOrLeavesThemQueued) {
  ASSERT_NE(root, nullptr);
  root->GetComponent<ZorvMarketDiamond>()->InitItem();
  Step();
  auto* slot = Buy<ZorvMarketDiamondBuy>(Slot(0));
  int gems = 0;
  // The baseline is taken again in prepare for each run, so that gained measures one purchase
  // only, whatever earlier runs granted.
  engine::testing::StopAfterEveryWrite({
      .prepare = [&] { gems = User()->GetDiamondCount(); },
      .act =
          [&] {
            slot->BuyButton();
            Step(2);
          },
      .check =
          [&] {
            const std::vector<ZorvReward> queued = RevealQueues::ReadRewardList();
            // Looks for exactly one queued entry of row 0's 60 diamonds.
            const bool waiting = std::count(queued.begin(), queued.end(), ZorvReward{"q001", 60}) == 1;
            const int gained = User()->GetDiamondCount() - gems;
            EXPECT_TRUE(gained == 0 || gained == 60) << gained;
            // Diamonds both in the balance and in the queue would be paid a second time when the
            // queue is revealed.
            EXPECT_FALSE(gained == 60 && waiting) << "granted and still waiting";
            // What waits is granted by the next start's reveal; drop it so each run starts clean.
            PlayerPrefs::DeleteKey("K_G_RL");
          },
  });
}

TEST_F(MarketDiamondTest, ACoinSlotBoughtForRealMoneyGrantsTheDeliveredCoinsOnceAndReportsThem) {
  ASSERT_NE(root, nullptr);
  // The coin list is the page's second child; its first slot sells row 0.
  engine::Transform* slot = root->transform()->GetChild(1)->GetChild(0);
  auto* coins = Buy<ZorvMarketCoinBuy>(slot);
  ASSERT_NE(coins, nullptr);
  // Row 0 sold for real money: its delivery counts in free-coin units (3 each).
  ZorvMarketCoinData row = *coins->coinData;
  // Only a local copy of the row is changed, so the shared table keeps its price for other tests.
  // The copy has to live until the purchase has ended, because the slot keeps a pointer to it.
  row.costType = "RMB";
  coins->coinData = &row;
  const int before = User()->GetCoinCount();
  coins->BuyButton();
  Step(2);
  // Row 0's 10 coins times the free-coin value of 3.
  EXPECT_EQ(User()->GetCoinCount(), before + 30);
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  const AnalyticsRecords& sent = Analytics::Recorded();
  ASSERT_FALSE(sent.empty());
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const AnalyticsRecord& r) {
    return r.name == "Coin_Get_Way_RMB" && r.args == std::vector<std::string>{"false", "30"};
  }));
  EXPECT_FALSE(coins->isSuccess);
}

TEST_F(MarketDiamondTest, ACoinSlotPricedInDiamondsPaysAndGrantsAtOnceAndIsNeverMultiplied) {
  ASSERT_NE(root, nullptr);
  engine::Transform* slot = root->transform()->GetChild(1)->GetChild(0);
  auto* coins = Buy<ZorvMarketCoinBuy>(slot);
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(coins->coinData, nullptr);
  // Row 0 of the coin table: 10 coins for 10 diamonds.
  User()->AddDiamondCount(10 - User()->GetDiamondCount(), false);
  // The balance is now exactly 10 diamonds, so one purchase must bring it to 0.
  const int before = User()->GetCoinCount();
  coins->BuyButton();
  // No step comes between the press and these checks: payment and grant both have to finish inside
  // BuyButton.
  EXPECT_EQ(User()->GetDiamondCount(), 0);
  EXPECT_EQ(User()->GetCoinCount(), before + 10) << "the free-coin value of 3 does not count here";
  EXPECT_FALSE(coins->isSuccess);
}

}  // namespace
