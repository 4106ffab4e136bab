/*
 * Runs the base ShopNeighbours against a real popup hub loaded into the widget scene, with no fake
 * in between. The fixture resets the shared object and loads the hub; the tests then open windows
 * through the shop and check the hub, the player's coins and the recorded lines.
 */
#include "shop/ShopNeighbours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "shop/ShopPageOpeners.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The shop seam's base form, as the game runs it, opens the scene's popup hub.
class ShopSeamHubTest : public engine::WidgetTest {
 protected:
  ShopSeamHubTest() {
    ShopNeighbours::Use(nullptr);
    // A constructor cannot use ASSERT macros, because they return from the function, so the load
    // is checked with EXPECT and each test asserts hub before using it.
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }
  // Dropping the object also drops its recorded lines, so the next test starts with empty lists.
  ~ShopSeamHubTest() override { ShopNeighbours::Use(nullptr); }

  ZorvCommonPopup* hub = nullptr;
};

TEST_F(ShopSeamHubTest, TheRichIconWindowOpensInTheHomeSaleAndBothClosesForgetIt) {
  ASSERT_NE(hub, nullptr);
  ShopNeighbours& shop = ShopNeighbours::Shared();
  for (bool backHome : {false, true}) {
    SCOPED_TRACE(backHome);
    shop.ShowRichIconBuyWindowsInfoForCoin(nullptr, nullptr, true);
    engine::Ref<ZorvRichSpecialWindows> window(RichIconWindow());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_FALSE(window->GobjHidePanel->activeSelf()) << "in the home sale nothing is dimmed";
    if (backHome) {
      shop.CloseRickWindowInHome(true);
    } else {
      shop.CloseRichWindowNotFun();
    }
    // The stored window is forgotten at once, while the object itself is checked as gone only
    // after the Step below.
    EXPECT_EQ(RichIconWindow(), nullptr);
    Step();
    EXPECT_FALSE(window) << "the window is gone";
  }
  // Two rounds leave two lines: opening is recorded, closing is not.
  EXPECT_EQ(shop.opened, (std::vector<std::string>{"RichIconBuyWindow a212", "RichIconBuyWindow a212"}));
}

TEST_F(ShopSeamHubTest, TheGiftPackageGrantsThroughTheHubAndItsCloseRunsOnce) {
  ASSERT_NE(hub, nullptr);
  ShopNeighbours& shop = ShopNeighbours::Shared();
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  int closed = 0;
  shop.ShowGiftPackagePopup({{"q000", 40}}, {}, [&] { ++closed; });
  // The 40 coins arrive when the popup opens, before it is hidden; only the close action waits for
  // HideRewardPopup.
  EXPECT_EQ(user->GetCoinCount(), coins + 40) << "the bought pack's coins are the player's";
  EXPECT_TRUE(hub->rewardPopupContainer->activeSelf());
  EXPECT_TRUE(shop.closeActions.empty()) << "the hub runs the close action";
  hub->HideRewardPopup();
  EXPECT_EQ(closed, 1);

  shop.ShowTotalMutiPleDetail(nullptr);
  EXPECT_NE(hub->transform()->parent()->Find("MutiPleDetail"), nullptr);

  shop.ShowSaleSpecialeRwInfoWindow("common_icon", "Extra", "", "");
  ASSERT_TRUE(hub->SaleSpecialeRwInfoWindow);
  EXPECT_TRUE(hub->SaleSpecialeRwInfoWindow->gameObject()->activeSelf()) << "the sale's own information window";
}

}  // namespace
