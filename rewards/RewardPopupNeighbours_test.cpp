// The reward seams' base forms, as the game runs them, open the scene's popup hub.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "rewards/FreeCoinNeighbours.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/Stamina.h"
#include "shop/ShopPageOpeners.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Use(nullptr) runs before and after each test, so a replacement made elsewhere does not reach
// these tests. The constructor uses EXPECT because gtest's ASSERT macros cannot be used in one;
// each test therefore asserts hub before using it.
class RewardSeamHubTest : public engine::WidgetTest {
 protected:
  RewardSeamHubTest() {
    FreeCoinNeighbours::Use(nullptr);
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }
  ~RewardSeamHubTest() override { FreeCoinNeighbours::Use(nullptr); }

  ZorvCommonPopup* hub = nullptr;
};

TEST_F(RewardSeamHubTest, TheFreeCoinBonusOpensTheHubsPurchaseAwayFromHomeAndWaitsForIt) {
  ASSERT_NE(hub, nullptr);
  int back = 0;
  int refreshed = 0;
  FreeCoinNeighbours::Shared().ShowRichIconBuyWindowsInfoForCoin([&] { ++back; }, [&] { ++refreshed; });
  ASSERT_NE(RichIconWindow(), nullptr);
  EXPECT_TRUE(RichIconWindow()->gameObject()->activeSelf());
  EXPECT_TRUE(RichIconWindow()->GobjHidePanel->activeSelf()) << "away from the home sale";
  EXPECT_EQ(refreshed, 0) << "the page refreshes after a purchase, not before";
  // Closing without buying must run the return callback alone, which is why back becomes 1 while
  // refreshed stays 0.
  RichIconWindow()->CloseTempConfirmBuyWindows();
  EXPECT_EQ(back, 1);
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(FreeCoinNeighbours::Shared().bonusWindows, 1);
}

TEST_F(RewardSeamHubTest, AFailedStaminaPurchaseShowsTheHubsPaymentFailedToast) {
  ASSERT_NE(hub, nullptr);
  ASSERT_FALSE(hub->simplePopupContiner->activeSelf());
  // This window is created on its own, outside the hub's template, so the toast proves that
  // PayFail finds the hub through its static instance. Calling PayFail directly needs no store.
  engine::GameObject::Create("BuyStrength")->AddComponent<UiBuyStrengthWindowManager>()->PayFail();
  EXPECT_TRUE(hub->simplePopupContiner->activeSelf());
}

}  // namespace
