// The older diamond page and coin slots on their template, the composed game's services, the
// simulated store and the reward page the real-money purchases end on.
#include "shop/ZorvMarketDiamond.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopPurchaseFixture.h"
#include "testing/RewardPageKit.h"

namespace {

struct ThreeCoinsAFreeCoin : ShopNeighbours {
  int GetCanFreeCoin() override { return 3; }
};

class MarketDiamondTest : public ShopPurchaseFixture {
 protected:
  MarketDiamondTest() {
    ShopNeighbours::Use(std::make_unique<ThreeCoinsAFreeCoin>());
    auto made = engine::Resources::LoadTemplate("UI/Market/MarketDiamond");
    root = made ? made->Instantiate() : nullptr;
    Step();
  }
  ~MarketDiamondTest() override { ShopNeighbours::Use(nullptr); }
  static ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
  engine::Transform* Slot(int i) { return root->transform()->GetChild(0)->GetChild(0)->GetChild(i); }
  template <class T>
  T* Buy(engine::Transform* slot) { return slot->GetChild(0)->gameObject()->GetComponent<T>(); }
  static std::string Text(engine::Transform* at) { return at->gameObject()->GetComponent<engine::Label>()->text(); }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }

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
  FinishPage();
  EXPECT_EQ(User()->GetDiamondCount(), gems + 60) << "the delivery's diamonds, revealed once";
}

TEST_F(MarketDiamondTest, ACoinSlotPricedInDiamondsPaysAndGrantsAtOnceAndIsNeverMultiplied) {
  ASSERT_NE(root, nullptr);
  engine::Transform* slot = root->transform()->GetChild(1)->GetChild(0);
  auto* coins = Buy<ZorvMarketCoinBuy>(slot);
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(coins->coinData, nullptr);
  // Row 0 of the coin table: 10 coins for 10 diamonds.
  User()->AddDiamondCount(10 - User()->GetDiamondCount(), false);
  const int before = User()->GetCoinCount();
  coins->BuyButton();
  EXPECT_EQ(User()->GetDiamondCount(), 0);
  EXPECT_EQ(User()->GetCoinCount(), before + 10) << "the free-coin value of 3 does not count here";
  EXPECT_FALSE(coins->isSuccess);
}

}  // namespace
