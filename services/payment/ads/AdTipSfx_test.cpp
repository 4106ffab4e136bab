#include "services/payment/ads/AdTipSfx.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "testing/EngineTest.h"

namespace {

class AdTipTest : public engine::EngineTest {
 protected:
  AdTipTest() {
    window = engine::GameObject::Create("Window");
    auto child = [](engine::GameObject* parent, const char* name) {
      engine::GameObject* made = engine::GameObject::Create(name);
      made->transform()->SetParent(parent->transform(), false);
      return made;
    };
    engine::GameObject* sfx = child(window, "Sfx");
    coin = child(window, "Coin");
    coin->transform()->SetLocalPosition({40, 50, 0});
    for (const char* part : {"Model", "Shine", "Glow", "Stars"}) child(coin, part);
    tip = sfx->AddComponent<AdTipSfx>();
    tip->realCoin = coin;
    tip->CoinsCount = child(window, "Count");
    tip->Tips = child(window, "Title");
    tip->NoADtips = child(window, "NoAds");
    tip->GobjGOShopBth = child(window, "Market");
    tip->HidePanel = child(window, "Cover")->AddComponent<engine::AtlasSprite>();
    markets = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_HOME_TO_MARKET, [this] { ++market; });
    refreshes = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET, [this] { ++refresh; });
    Step();
  }
  ~AdTipTest() override {
    NotificationCenter::DefaultCenter()->RemoveObserver(markets);
    NotificationCenter::DefaultCenter()->RemoveObserver(refreshes);
  }
  engine::GameObject* window = nullptr;
  engine::GameObject* coin = nullptr;
  AdTipSfx* tip = nullptr;
  int market = 0, refresh = 0;
  std::uint64_t markets = 0, refreshes = 0;
};

TEST_F(AdTipTest, WithoutACoinCounterTheCoinFliesBackAndTheMarketButtonOpensTheMarketAtOnce) {
  const engine::Vector3 start = coin->transform()->position();
  tip->GotoShop();
  EXPECT_EQ(market, 1) << "before the flight ends";
  EXPECT_EQ(refresh, 0);
  EXPECT_FALSE(tip->GobjGOShopBth->activeSelf());
  EXPECT_FALSE(coin->transform()->GetChild(2)->gameObject()->activeSelf());
  Step(33);  // 0.55 s
  EXPECT_EQ(refresh, 0);
  Step(6);   // 0.65 s: the refresh came 0.6 s after the click
  EXPECT_EQ(refresh, 1);
  EXPECT_FLOAT_EQ(coin->transform()->position().x, start.x);
  EXPECT_FLOAT_EQ(coin->transform()->position().y, start.y);
  Step(10);
  EXPECT_FALSE(window->activeSelf()) << "the tip is hidden";
  EXPECT_TRUE(tip->CoinsCount->activeSelf());
  EXPECT_TRUE(tip->Tips->activeSelf());
  EXPECT_TRUE(tip->NoADtips->activeSelf());
  EXPECT_TRUE(tip->HidePanel->gameObject()->activeSelf());
  EXPECT_NEAR(tip->HidePanel->color().a, 220.0f / 255.0f, 1e-4f);
  // The next showing is whole again: the market button and the coin's decorations.
  window->SetActive(true);
  EXPECT_TRUE(tip->GobjGOShopBth->activeSelf());
  EXPECT_TRUE(coin->transform()->GetChild(2)->gameObject()->activeSelf());
  EXPECT_TRUE(coin->transform()->GetChild(3)->gameObject()->activeSelf());
  EXPECT_EQ(market, 1);
}

}  // namespace
