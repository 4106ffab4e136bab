// The mystery shop's page from its template on the composed game's services: buying goods for the
// shop's currency, the manual refresh through the simulated store, and what a slot shows.
#include "blindbox/ZorvMisteryShopPage.h"

#include <gtest/gtest.h>

#include "blindbox/ZorvMisteryShopService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelViewWidget.h"
#include "services/payment/PaymentDelivery.h"
#include "services/rewards/RewardNeighbours.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;
using Shop = ZorvMisteryShopServiceImpl;

namespace {

// The page runs over a temporary save whose offer is written in advance, so the tests know what
// each slot holds. Clock, store outcome, shop service and button freeze are shared by the whole
// process and are therefore set again for each test.
class MisteryShopPageTest : public engine::EngineTest {
 protected:
  MisteryShopPageTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    ZorvMisteryShopService::Use(nullptr);
    // Comes after the old factory is dropped, because deliveries are registered with the payment
    // service that the current factory hands out. The manual refresh test depends on them.
    PaymentDelivery::RegisterGameDeliveries();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    // Slots 0-3: 500 coins for 10, 1000 coins for 18, 20 diamonds for 15, 50 for 30; slots 4-5
    // two parts, slots 6-7 weapons 16 and 2 (the goods table's first rows of each level).
    PlayerPrefs::SetString(Shop::CURRENT_LEVEL_ONE_GOODS_KEY, "[0,1,2,3]", false);
    PlayerPrefs::SetString(Shop::CURRENT_LEVEL_TWO_GOODS_KEY, "[0,1]", false);
    PlayerPrefs::SetString(Shop::CURRENT_LEVEL_THREE_GOODS_KEY, "[0,1]", true);
    engine::GameObject* built = UiPages::Load(ZorvMisteryShopUicontroller::kTemplate, nullptr);
    page = built != nullptr ? built->GetComponent<ZorvMisteryShopUicontroller>() : nullptr;
    Step();
  }
  // Pending writes finish while the folder, a member destroyed after this body, still exists. The
  // shop put in by a test, the freeze and the clock are reset so that nothing reaches the next
  // test.
  ~MisteryShopPageTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvMisteryShopService::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    engine::DateTime::SetClock({});
  }
  ZorvMisteryShopService& shop() { return ZorvMisteryShopService::Shared(); }
  // Opens the page the way the home scene does, by the notice, so the observer added in Awake is
  // covered too.
  void Open() {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_MISTERY_SHOP);
    Step();
  }
  engine::Transform* Slot(int i) { return page->goodsList->transform()->GetChild(i); }
  // The path used here, child 1 and then 0 for the button or 1 for the sold mark, is the one
  // ShowSold switches; a change to the template's child order must be made in both places.
  bool ButtonShown(int i) { return Slot(i)->GetChild(1)->GetChild(0)->gameObject()->activeSelf(); }
  bool SoldShown(int i) { return Slot(i)->GetChild(1)->GetChild(1)->gameObject()->activeSelf(); }
  // Steps and continues the reveal until its page is gone. After 80 rounds it gives up and the
  // assertion fails, so a stuck reveal can't hang the run.
  void CloseRewardPages() {
    chestPlayingUIManager* reveal = chestPlayingUIManager::Shared();
    for (int guard = 0; guard < 80 && reveal->pageUI() != nullptr; ++guard) {
      Step(180);
      reveal->ContinueOpenTreasureChest();
      Step();
    }
    ASSERT_EQ(reveal->pageUI(), nullptr);
  }
  int Coins() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetCoinCount(); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  ZorvMisteryShopUicontroller* page = nullptr;
};

// One opening is checked from end to end: visibility, a slot's count and price, the countdown, the
// balance and the models.
TEST_F(MisteryShopPageTest, TheHomesNoticeOpensThePageWithItsGoodsCurrencyAndCountdown) {
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->container->activeSelf());
  // Added before opening, since the balance label is written while the page is drawn.
  shop().AddMisteryShopCurrencyCount(25);
  Open();
  EXPECT_TRUE(page->IsStart);
  EXPECT_TRUE(page->container->activeSelf());
  EXPECT_TRUE(page->goodsList->activeSelf());
  // The loading page is shown and destroyed again within the opening, so no reference may be left
  // here.
  EXPECT_FALSE(page->loadingPage);
  EXPECT_EQ(Slot(1)->GetChild(3)->gameObject()->GetComponent<engine::Label>()->text(), "x1000");
  EXPECT_EQ(Slot(1)->GetChild(1)->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "18");
  // 04:00 on the shop clock: 23 hours to the next 03:00.
  EXPECT_EQ(page->detailInfo->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "23:00:00");
  EXPECT_EQ(page->detailInfo->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "25");
  engine::Transform* attack = nullptr;
  for (engine::Transform* child : Slot(6)->children()) {
    if (child->gameObject()->name() == "12_Attack") attack = child;
  }
  ASSERT_NE(attack, nullptr);
  EXPECT_TRUE(attack->gameObject()->activeSelf());
  // A part and a weapon stand in their slots as models, which only the slot's own picture shows
  // over the page.
  for (int i : {4, 6}) {
    engine::Transform* icon = Slot(i)->GetChild(0);
    // Exactly one child: a second would mean that an earlier model was not returned to the pool
    // before this one was placed.
    EXPECT_EQ(icon->childCount(), 1) << "slot " << i << " holds no model";
    engine::Transform* picture = Slot(i)->Find("ModelPicture");
    auto* view = picture != nullptr ? picture->gameObject()->GetComponent<engine::ModelViewWidget>() : nullptr;
    ASSERT_NE(view, nullptr) << "slot " << i << " has no picture of its model";
    EXPECT_EQ(view->subject(), icon) << "slot " << i << " draws another object than its model's";
  }
  page->HideMisteryShop();
  EXPECT_FALSE(page->container->activeSelf());
  EXPECT_FALSE(page->IsStart);
}

// Follows the balance through a refused buy, an exact buy and a repeated buy of the same slot.
TEST_F(MisteryShopPageTest, ABuySpendsMarksAndQueuesInOneWriteAndTheRevealGrantsTheGood) {
  Open();
  shop().AddMisteryShopCurrencyCount(10);
  const int coins = Coins();
  // Too little for 1000 coins at 18: nothing changes and the buttons are free again.
  page->BuyTargetGood(1);
  EXPECT_EQ(shop().GetMisteryShopCurrencyCount(), 10);
  EXPECT_FALSE(shop().GetMisteryShopGoodIsPaid(1));
  Step(10);
  EXPECT_FALSE(MyButton::isFreeze());

  // Exactly the price: the currency reaches 0, and on disk the spend and the mark stand with the
  // good, waiting on the reveal queue or granted from it, never lost nor given twice.
  page->BuyTargetGood(0);
  EXPECT_EQ(shop().GetMisteryShopCurrencyCount(), 0);
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  // Reading the save back from disk makes the checks below test what was written and not what is
  // still in memory.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(shop().GetMisteryShopCurrencyCount(), 0);
  EXPECT_TRUE(shop().GetMisteryShopGoodIsPaid(0));
  // The 500 coins may be partly or wholly granted by now. Adding what is still queued makes the
  // sum the same either way: 0 granted and 500 waiting, or 500 granted and 0 waiting.
  int waiting = 0;
  for (const ZorvReward& reward : RevealQueues::ReadRewardList()) waiting += reward.rewardType == "q000" ? reward.rewardCount : 0;
  EXPECT_EQ(Coins() + waiting, coins + 500);
  EXPECT_FALSE(ButtonShown(0));
  EXPECT_TRUE(SoldShown(0));

  CloseRewardPages();
  // With the reveal finished the whole amount must be in the balance and the queue empty, which
  // rules out a second grant.
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  // A sold slot sells nothing again, even with the currency for it.
  shop().AddMisteryShopCurrencyCount(10);
  page->BuyTargetGood(0);
  EXPECT_EQ(shop().GetMisteryShopCurrencyCount(), 10);
}

// Runs the same press against a refusing and an accepting store, then checks that a freeze set
// from outside survives a buy.
TEST_F(MisteryShopPageTest, AManualRefreshIsItsProductsDeliveryAndEitherOutcomeLiftsOnlyItsOwnFreeze) {
  Open();
  const std::vector<MisteryShopGoodInfo> before = shop().GetCurrentMisteryShopGoodSlist();
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  page->ManualRefresh();
  Step(10);
  EXPECT_FALSE(MyButton::isFreeze());
  // A refused payment delivers nothing, so neither the count nor the offer may move.
  EXPECT_EQ(shop().GetMisteryShopManualRefreshCount(), 0);
  EXPECT_EQ(shop().GetCurrentMisteryShopGoodSlist()[0].goodTypeId, before[0].goodTypeId);

  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
  // Slot 2 is marked as paid beforehand, so the check after the refresh proves that a new offer
  // clears the old sold marks.
  PlayerPrefs::SetBool(std::string(Shop::SHOP_GOOD_IS_PAID) + "2", true, true);
  page->ManualRefresh();
  Step(10);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(shop().GetMisteryShopManualRefreshCount(), 1);
  EXPECT_FALSE(shop().GetMisteryShopGoodIsPaid(2));
  EXPECT_TRUE(page->goodsList->activeSelf());
  // No level-0 good of the replaced offer comes back.
  const std::vector<MisteryShopGoodInfo> after = shop().GetCurrentMisteryShopGoodSlist();
  // The cast reaches the row numbers behind the offer. The fixture saved rows 0 to 3 for this
  // level, so a row above 3 is one that was not in the replaced offer.
  const auto& level0 = static_cast<Shop&>(shop()).level(0);
  for (int row : level0) EXPECT_TRUE(row > 3) << row;
  ASSERT_EQ(after.size(), 8u);

  // A freeze another page set outlives this page's buy.
  MyButton::SetIsFreeze(true);
  shop().AddMisteryShopCurrencyCount(1000);
  page->BuyTargetGood(3);
  Step(10);
  EXPECT_TRUE(MyButton::isFreeze());
}

TEST_F(MisteryShopPageTest, OwnedGoodsShowSoldAndACodeNamingNothingIsShownEmptyAndNotSold) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->SetWeaponToOwn(16);
  // The raw pointer is kept for the checks after ownership moves to Use; it is valid until the
  // destructor replaces the shop.
  ZorvMisteryShopServiceImpl* custom = new ZorvMisteryShopServiceImpl;
  // The saved offer still picks rows 0 to 3 of level 0 and rows 0 and 1 of levels 1 and 2. Slot 1
  // therefore holds "zz9", which names nothing, and slots 6 and 7 hold weapons 16 and 2.
  custom->ReadTable(
      "Level\tGood\tCount\tPrice\n0\tq000\t5\t1\n0\tzz9\t1\t1\n0\tt000\t1\t1\n0\tt001\t1\t1\n"
      "0\tt002\t1\t1\n0\tt003\t1\t1\n0\tq001\t1\t1\n0\tb000\t1\t1\n"
      "1\te15_0\t1\t1\n1\te15_1\t1\t1\n1\tb001\t1\t1\n1\tb002\t1\t1\n"
      "2\tw016\t1\t1\n2\tw002\t1\t1\n2\tb000\t1\t1\n2\tb001\t1\t1\n");
  ZorvMisteryShopService::Use(std::unique_ptr<ZorvMisteryShopService>(custom));
  // Created before the page opens, because the error is logged while the slots are drawn.
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names nothing"));
  EXPECT_FALSE(ButtonShown(1));
  EXPECT_FALSE(SoldShown(1));
  EXPECT_TRUE(SoldShown(6));   // weapon 16, owned
  EXPECT_FALSE(SoldShown(7));  // weapon 2
  EXPECT_TRUE(ButtonShown(0)); // coins are never owned
  custom->AddMisteryShopCurrencyCount(5);
  // The balance of 5 would cover the price of 1, so the unchanged balance shows that the code was
  // the reason for turning the buy away.
  page->BuyTargetGood(1);
  EXPECT_EQ(custom->GetMisteryShopCurrencyCount(), 5);
  EXPECT_FALSE(custom->GetMisteryShopGoodIsPaid(1));
}

// CountdownText is static and depends only on its argument, so no page or fixture is needed.
TEST(MisteryShopCountdownTest, SecondsShowAsTwoDigitHoursMinutesAndSecondsNeverBelowZero) {
  EXPECT_EQ(ZorvMisteryShopUicontroller::CountdownText(0), "00:00:00");
  EXPECT_EQ(ZorvMisteryShopUicontroller::CountdownText(-5), "00:00:00");
  EXPECT_EQ(ZorvMisteryShopUicontroller::CountdownText(3600 * 23 + 61), "23:01:01");
}

}  // namespace
