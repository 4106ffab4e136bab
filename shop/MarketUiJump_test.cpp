/*
 * Opens the market through a real `ZorvMarketUiController` by posting notifications, then checks
 * tabs, red points, hints, viewports and closing on the page it loads. The fixture gives each test
 * its own save folder and an empty event record. Opening answers within the post itself, but what
 * `Start` sets and what closing destroys show only after a `Step`, so the tests step before
 * checking those.
 */
#include "shop/MarketUiJump.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "services/net/GameGate.h"
#include "shop/MarketTabPages.h"
#include "shop/ZorvMarketUiController.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "testing/SaveInFolder.h"

using Quillon::PlayerPrefs;

namespace {

class MarketTest : public engine::EngineTest {
 protected:
  // The save folder is set before the controller exists, so saved values come from the temporary
  // folder from the start.
  MarketTest() {
    engine::testing::UseSaveIn(folder);
    Analytics::Recorded().clear();
    controller = engine::GameObject::Create("MarketUiController")->AddComponent<ZorvMarketUiController>();
    Step();
  }
  // A destructor's body runs before its members are destroyed, so pending writes finish while
  // `folder` still exists.
  ~MarketTest() override { (void)PlayerPrefs::WaitForPendingWrites(); }

  MarketUiJump* Open(std::string_view notification) {
    NotificationCenter::Post(nullptr, notification);
    // Read straight after the post without a step, so the page must load while the notification is
    // being delivered. It is null when no page opened.
    return controller->container.Get();
  }
  // Matches what `SetButtonHight` does: child 0 on and child 1 off.
  static bool Selected(const engine::Ref<engine::GameObject>& button) {
    return button->transform()->GetChild(0)->gameObject()->activeSelf() && !button->transform()->GetChild(1)->gameObject()->activeSelf();
  }
  // Searches from the newest event backwards and joins the three arguments, so "0", "0", "1"
  // becomes "001"; "none" means no tab event was recorded.
  static std::string LastTabEvent() {
    for (auto it = Analytics::Recorded().rbegin(); it != Analytics::Recorded().rend(); ++it) {
      if (it->name == "ShopClickAllBthDetail") return it->args[0] + it->args[1] + it->args[2];
    }
    return "none";
  }

  engine::testing::TempFolder folder;
  ZorvMarketUiController* controller = nullptr;
};

TEST_F(MarketTest, EachNotificationOpensItsTabWithItsButtonAndEvent) {
  // The member pointers name a page and a button without needing an open page, so each case can
  // apply them to the page it opens itself.
  struct Case {
    std::string_view notification;
    engine::Ref<engine::GameObject> MarketUiJump::*page;
    engine::Ref<engine::GameObject> MarketUiJump::*button;
    const char* event;  // the last tab event: the sale tab opens first on every entry
    float saleSpringY;
  };
  // The suit and weapon cases expect "100" because those tabs log no event and the sale tab's
  // stays the last one.
  for (Case c : {Case{ZorVNotificationConstant::ZORV_MARKET_UI_SHOW, &MarketUiJump::SalePage, &MarketUiJump::SaleButton, "100", 61},
                 Case{ZorVNotificationConstant::ZORV_MARKET_UI_SHOW_GOFREECHEST, &MarketUiJump::SalePage, &MarketUiJump::SaleButton, "100", -1},
                 Case{ZorVNotificationConstant::ZORV_HOME_TO_MARKET, &MarketUiJump::SalePage, &MarketUiJump::SaleButton, "100", 61},
                 Case{ZorVNotificationConstant::ZORV_MARKET_COIN_PAGE_UI_SHOW, &MarketUiJump::CoinPage, &MarketUiJump::coinButton, "001", 61},
                 Case{ZorVNotificationConstant::ZORV_MARKET_CLOTHSALE_PAGE_UI_SHOW, &MarketUiJump::SuitSalePage, &MarketUiJump::SuitSaleButton, "100", 61},
                 Case{ZorVNotificationConstant::ZORV_MARKET_WEAPONSALE_PAGE_UI_SHOW, &MarketUiJump::WeaponSalePage, &MarketUiJump::WeaponSaleButton, "100", 61}}) {
    // Without this a case could pass on an event left by the one before.
    Analytics::Recorded().clear();
    MarketUiJump* jump = Open(c.notification);
    ASSERT_NE(jump, nullptr) << c.notification;
    for (auto page : {&MarketUiJump::SalePage, &MarketUiJump::CoinPage, &MarketUiJump::SuitSalePage, &MarketUiJump::WeaponSalePage}) {
      EXPECT_EQ((jump->*page)->activeSelf(), page == c.page) << c.notification;
    }
    EXPECT_TRUE(Selected(jump->*(c.button))) << c.notification;
    EXPECT_EQ(LastTabEvent(), c.event) << c.notification;
    auto* sale = jump->SalePage->GetComponent<ZorvMarketSale>();
    // -1: scrolled so that the free chest bar shows, never above the top.
    const float springY = c.saleSpringY < 0 ? std::max(61.0f, -336.0f - sale->TransFreeChest->localPosition().y) : c.saleSpringY;
    // With the chest bar at y -500 the target is 164; at -300 the sum is -36 and the top, 61,
    // wins.
    EXPECT_FLOAT_EQ(sale->springPanel->target.y, springY) << c.notification;
    // Each case closes its page, so the next one starts with a freshly loaded page.
    jump->ZorvMarketHide();
    Step();
    EXPECT_FALSE(controller->container) << "closing destroys the page";
  }
}

TEST_F(MarketTest, TheCoinRedPointClearsOnTheFirstVisitOfTheDay) {
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  ASSERT_FALSE(user->GetIsSeedMarketCoinPageToday());
  MarketUiJump* jump = Open(ZorVNotificationConstant::ZORV_MARKET_UI_SHOW);
  // `Start` sets the red point, so it has to run before the check.
  Step();
  // The tab is known to be unseen here, so the red point depends only on the offers left.
  EXPECT_EQ(jump->CoinNew->activeSelf(), user->GetCanGetDailyDiamondTimes() > 0);
  jump->ShowCoinPageList();
  EXPECT_FALSE(jump->CoinNew->activeSelf());
  EXPECT_TRUE(user->GetIsSeedMarketCoinPageToday());
  // Switched on by hand so that a second visit that cleared it again would be noticed.
  jump->CoinNew->SetActive(true);
  jump->ShowCoinPageList();
  EXPECT_TRUE(jump->CoinNew->activeSelf()) << "the second visit changes nothing";
}

TEST_F(MarketTest, TheRoleWithoutInterstitialsSeesTheMultiplierAndNoHint) {
  // Set before opening, because both opening and `Start` read it to choose between hint and
  // multiplier.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter()->IsNoINSTLlADs = true;
  MarketUiJump* jump = Open(ZorVNotificationConstant::ZORV_MARKET_UI_SHOW);
  Step();
  EXPECT_FALSE(jump->NeedShowNOINSTLlADTips());
  EXPECT_FALSE(jump->NOINSTLlAD->gameObject()->activeSelf());
  EXPECT_FALSE(jump->NoAdtips->activeSelf());
  EXPECT_TRUE(jump->Mutipl->activeSelf());
  EXPECT_TRUE(jump->LabScroeAdition->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(jump->LabScroeAdition->text().substr(0, 1), "+");
  // The role belongs to the shared factory, so the flag is put back for the tests that follow. The
  // checks above do not abort the test when they fail, so this line is still reached.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter()->IsNoINSTLlADs = false;
}

TEST_F(MarketTest, EachDeviceClassTakesItsViewportAndTheOthersTheDefault) {
  // Opening overwrites `normal` with the rectangle of the running device, so the two default cases
  // at the end count on the test device having no class of its own.
  MarketUiJump* jump = Open(ZorVNotificationConstant::ZORV_MARKET_UI_SHOW);
  struct Case { ResolutionType type; float y, height; };
  for (Case c : {Case{ResolutionType::iPX, 0.1f, 0.729f}, Case{ResolutionType::Samsun, 0.079f, 0.767f},
                 Case{ResolutionType::SBSamsun, 0.087f, 0.771f}, Case{ResolutionType::iPadPro, 0.111f, 0.71f},
                 Case{ResolutionType::SonyXperia1, 0.08f, 0.7911f}, Case{ResolutionType::HuaWei, 0.093f, 0.766f},
                 Case{ResolutionType::iphone, 0.085f, 0.756f}, Case{ResolutionType::Gpad, 0.085f, 0.756f}}) {
    engine::Rect rect = jump->ViewportFor(c.type);
    EXPECT_FLOAT_EQ(rect.y, c.y) << ResolutionTypeName(c.type);
    EXPECT_FLOAT_EQ(rect.height, c.height) << ResolutionTypeName(c.type);
    EXPECT_FLOAT_EQ(rect.width, 1.0f);
  }
}

TEST_F(MarketTest, BackHomeClosesThePageAndShowsTheHome) {
  int homeShows = 0;
  // The callback holds a reference to the local `homeShows`, so the observer must be removed
  // before the test returns.
  auto id = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_HOME_UI_SHOW, [&] { ++homeShows; });
  MarketUiJump* jump = Open(ZorVNotificationConstant::ZORV_MARKET_UI_SHOW);
  jump->MarketToHome();
  // The page is gone only after this step, while the home notification is sent during the call
  // above.
  Step();
  EXPECT_EQ(homeShows, 1);
  EXPECT_FALSE(controller->container);
  NotificationCenter::DefaultCenter()->RemoveObserver(id);
  // A page object without children refreshes nothing.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<MarketUiJump>();
  // There is nothing to compare: the test passes if the call returns early without touching the
  // unset labels.
  bare->RefreshAsset();
}

}  // namespace
