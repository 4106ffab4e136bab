/*
 * Opens the shop's pages by id through the popup hub and checks what ends up on screen. The built
 * windows are then found among the hub's children, through ShopNeighbours or through
 * RichIconWindow. Purchases and closes are started on the window or by a second page id, after
 * which Step runs frames so the result can be checked.
 */
#include "shop/ShopPageOpeners.h"

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "shop/ZorvSaleWindowsInHome.h"
#include "testing/RewardPageKit.h"
#include "testing/PopupHubTest.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The hub as the game builds it, with the openers the shop registered.
class ShopPagesTest : public PopupHubTest {};

TEST_F(ShopPagesTest, TheHolidayMarketOpensTheQuenbyPackUnderTheHub) {
  ASSERT_NE(hub, nullptr);
  hub->Open(pages::kQuenbyMarket, {nullptr, nullptr});
  engine::Transform* page = hub->transform()->Find("QuenbyMarket");
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->gameObject()->GetComponent<HomeUiSpecialSaleWindowController>(), nullptr);
}

TEST_F(ShopPagesTest, TheHomeSaleCarouselIsBuiltOnceAndShownAgain) {
  ASSERT_NE(hub, nullptr);
  hub->Open(pages::kSaleCarousel);
  ZorvSaleWindowsInHome* carousel = ShopNeighbours::Shared().SaleWindowsInHome();
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->transform()->parent(), hub->transform()) << "built under the hub";
  // The second Open must find the carousel of the first, so the pointer is compared and not just
  // tested for null.
  hub->Open(pages::kSaleCarousel);
  EXPECT_EQ(ShopNeighbours::Shared().SaleWindowsInHome(), carousel);
}

TEST_F(ShopPagesTest, TheRichIconPurchaseGrantsThroughTheRewardPageAndRunsOnlyTheLatestAfterCloseOnce) {
  ASSERT_NE(hub, nullptr);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  // The balance before the purchase is kept, so the check at the end is on the 3000 coins gained
  // and not on a starting balance.
  const int coinsBefore = user->GetCoinCount();
  int first = 0;
  int second = 0;
  // The arguments are the back action, the after-close action and whether the page was opened from
  // home.
  hub->Open(pages::kRichIconForCoin, {nullptr, [&] { ++first; }, false});
  ZorvRichSpecialWindows* window = RichIconWindow();
  ASSERT_NE(window, nullptr);
  // Opening again while the window is up keeps the window but replaces the stored after-close
  // action, so `first` must stay at 0.
  hub->Open(pages::kRichIconForCoin, {nullptr, [&] { ++second; }, false});
  EXPECT_EQ(RichIconWindow(), window) << "one window while it is open";
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_TRUE(window->GobjHidePanel->activeSelf()) << "away from home it dims what is behind";
  EXPECT_EQ(window->LabReward1Count->text(), "300");
  EXPECT_EQ(window->LabReward2Count->text(), "3000");

  window->BuyItem();
  Step();
  EXPECT_EQ(RichIconWindow(), nullptr) << "bought away from home, the window closes itself";
  // The goods arrive through the reward page, so it is played to its end before coins, icon and
  // after-close action are checked.
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(user->GetCoinCount(), coinsBefore + 3000);
  EXPECT_TRUE(user->GetUserIconIsOwn(ZorvRichSpecialWindows::kRichIcon));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1) << "only the latest after-close action runs";
}

TEST_F(ShopPagesTest, AClosedRichWindowIsBuiltAfresh) {
  ASSERT_NE(hub, nullptr);
  int back = 0;
  hub->Open(pages::kRichIconForCoin, {[&] { ++back; }, nullptr, true});
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<ZorvRichSpecialWindows> shown(RichIconWindow());
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->GobjHidePanel->activeSelf()) << "at home nothing is dimmed";
  hub->Open(pages::kCloseRichIcon, {false, false});
  Step();
  EXPECT_EQ(RichIconWindow(), nullptr);
  EXPECT_FALSE(shown) << "closing destroys it";
  EXPECT_EQ(back, 0) << "the hub's own close is not the player's back button";
  hub->Open(pages::kRichIconForCoin, {[&] { ++back; }, nullptr, true});
  ASSERT_NE(RichIconWindow(), nullptr);
  // This is the player's way back. It runs the back action given to the second Open, so the count
  // goes from 0 to 1.
  RichIconWindow()->CloseTempConfirmBuyWindows();
  EXPECT_EQ(back, 1);
}

}  // namespace
