/*
 * Drives the home sale view against a temporary save, a clock the tests move by hand and a
 * simulated store. The fixture builds a small view with its expanded child, and the tests then
 * call the view directly and read the results from the user record and the countdown label. They
 * cover the order of the rotation, the case with no pack left, the countdown text, a refused
 * payment, and the change to the next pack after a purchase or an expiry.
 */
#include "shop/VwPart4Sale.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"

using Quillon::PlayerPrefs;

namespace {

// The offer's rotation and countdown, with the simulated store answering every purchase at once
// (delivering as the road does); the offer bought on the real road is in services/payment/Purchase_test.cpp.
class HomeSaleTest : public engine::EngineTest {
 protected:
  // The clock and the save folder are set before the service factory is dropped, so services
  // created afterwards start from them. The view is added while its root is inactive, so it starts
  // up only once the hierarchy is complete.
  HomeSaleTest() {
    // Reads the member at each call, so assigning to now moves the time for all code under test.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    engine::GameObject* root = engine::GameObject::Create("HomeSale");
    engine::GameObject* expanded = engine::GameObject::Create("COMPETEINFO");
    expanded->transform()->SetParent(root->transform());
    root->SetActive(false);
    view = root->AddComponent<VwPart4Sale>();
    root->SetActive(true);
    Step();
  }
  // The store outcome and the freeze flag are shared, so they are put back for the next test.
  // Pending writes finish while the folder still exists, since members are destroyed after this
  // body. The clock is cleared because its lambda points to this fixture.
  ~HomeSaleTest() override {
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    MyButton::SetIsFreeze(false);
    (void)PlayerPrefs::WaitForPendingWrites();
    engine::DateTime::SetClock({});
  }
  static ZorvUserInfoServiceImpl* User() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); }
  static std::vector<ZorvMarketSaleData*> Open() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarketSaleNotOwn();
  }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  VwPart4Sale* view = nullptr;
};

TEST_F(HomeSaleTest, TheOfferRotatesPastTheLastPushedAndAnUnknownPushFallsBack) {
  EXPECT_FALSE(view->gameObject()->activeSelf()) << "the view hides itself when it starts";
  const auto open = Open();
  // Three packs keep the first, second and last distinct, so the cases below cannot pass by
  // coincidence.
  ASSERT_GE(open.size(), 3u);
  User()->SetSalePushID(open.back()->SaleID);
  EXPECT_EQ(view->GetNeedShowMarketSaleData()->SaleID, open.back()->SaleID) << "the stored push stands";

  struct Case { std::string pushed, last, expected; };
  const Case cases[] = {
      {"-1", open.back()->SaleID, open.front()->SaleID},  // after the last comes the first
      {"-1", open[0]->SaleID, open[1]->SaleID},
      {"NoSuchPack", "-1", open.front()->SaleID},          // an unknown push falls back to the rotation
  };
  for (const Case& c : cases) {
    // The keys are written directly, so each case sets the pushed and the last id independently of
    // the other.
    PlayerPrefs::SetString("K_SALE_ID", c.pushed, false);
    PlayerPrefs::SetString("K_SALE_LID", c.last, false);
    // Starts as true so that the check for a cleared flag proves something.
    PlayerPrefs::SetBool("K_D_VSALE", true, false);
    EXPECT_EQ(view->GetNeedShowMarketSaleData()->SaleID, c.expected) << c.pushed << " / " << c.last;
    EXPECT_EQ(User()->GetSalePushID(), c.expected);
    EXPECT_FALSE(User()->GetSaleIsShowInHome()) << "a new push clears the shown flag";
  }
}

TEST_F(HomeSaleTest, WithEveryPackOwnedNothingIsOffered) {
  // Open returns its own list, so marking packs as owned does not disturb the loop.
  for (ZorvMarketSaleData* pack : Open()) ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->SetMarketSaleisOwn(pack->SaleID, true);
  view->ShowSale();
  EXPECT_EQ(view->GetNeedShowMarketSaleData(), nullptr);
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(HomeSaleTest, TheCountdownKeepsHoursAboveADayAndAFailedPurchaseKeepsIt) {
  view->ShowSale();
  ASSERT_TRUE(view->gameObject()->activeSelf());
  ASSERT_TRUE(view->Labtimeinfo);
  EXPECT_EQ(view->Labtimeinfo->text(), "24:00:00");
  // 90000 s is 25 times 3600, so the text must read 25 hours and not wrap to a day and one hour.
  User()->SetSaleFinshTime(now.AddSeconds(90000).ticks());
  // The view counts from its own copy of the end time, so changing the record alone would not
  // change the label.
  view->saletime = engine::DateTime(User()->GetSaleFinshTime());
  view->UpdateTimeStr();
  EXPECT_EQ(view->Labtimeinfo->text(), "25:00:00");

  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  view->BuyPackOnOffer();
  EXPECT_TRUE(view->moneytype.empty());
  EXPECT_NE(User()->GetSaleFinshTime(), -1) << "the countdown keeps running";
  EXPECT_EQ(User()->GetSaleRefreshTime(), -1);
}

TEST_F(HomeSaleTest, ABoughtPackLetsTheNextStartAtOnceAndAnExpiryBringsTheNextAfterThreeSeconds) {
  view->ShowSale();
  const std::string first = User()->GetSalePushID();
  view->BuyPackOnOffer();
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetMarketSaleisOwn(first));
  EXPECT_EQ(User()->GetSaleRefreshTime(), -1) << "the pause point is gone after a purchase";
  EXPECT_EQ(User()->GetSalePushID(), "-1");
  // Clicks through the reward reveal until no page is open; the limit of 20 rounds makes a stuck
  // page end the loop instead of hanging the test.
  for (int guard = 0; guard < 20 && chestPlayingUIManager::Shared()->pageUI() != nullptr; ++guard) {
    Step(180);
    chestPlayingUIManager::Shared()->ContinueOpenTreasureChest();
    Step();
  }
  view->ShowSale();
  const std::string second = User()->GetSalePushID();
  EXPECT_NE(second, first);
  EXPECT_NE(User()->GetSaleFinshTime(), -1);

  // The day runs out unbought: a 3 s pause, then the next pack's countdown.
  now = now.AddSeconds(86401);
  // The clock now stands one second past the 86400 s countdown, so this update takes the expiry
  // path.
  view->UpdateTimeStr();
  EXPECT_EQ(User()->GetSaleFinshTime(), -1);
  EXPECT_EQ(User()->GetSaleRefreshTime(), now.AddSeconds(3).ticks());
  view->ShowSale();
  EXPECT_EQ(User()->GetSaleFinshTime(), -1) << "still in the pause";
  now = now.AddSeconds(3);
  // The clock is exactly at the pause point, which already counts as passed.
  view->ShowSale();
  EXPECT_EQ(User()->GetSaleRefreshTime(), -1) << "a passed pause point is deleted";
  EXPECT_NE(User()->GetSaleFinshTime(), -1);
  EXPECT_NE(User()->GetSalePushID(), second);
}

}  // namespace
