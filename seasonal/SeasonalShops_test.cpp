// The summer market's and the nurse shop's windows and their one-write rules, on the composed
// game, the shipped tables and templates and the real save store.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "services/rewards/RewardNeighbours.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SeasonalWidgets.h"
#include "seasonal/SummerMarketChestSale.h"
#include "seasonal/SummerMarketManager.h"
#include "seasonal/SummerServiceImpl.h"
#include "seasonal/ZorvNurseDuihuanPage.h"
#include "seasonal/ZorvNursePages.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/StopSweep.h"
#include "testing/TempFolder.h"
#include "testing/WriterStop.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace {

// Gives each test its own clock, save folder and freshly built services. Tests change the shops
// through the helpers below and close the reward pages between steps, because a page left open
// would still be showing when the next step begins.
class SeasonalShopsTest : public engine::EngineTest {
 protected:
  // The clock and the save folder are set before the old factory is destroyed, so the services
  // built on the next access read this test's time and save. The character's level is set before
  // the unlock query that starts the run.
  SeasonalShopsTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = 11;
    (void)Summer().GetIsUnlockSummerShop();  // starts the run
    UiPages::Load(UiPages::kCommonPopup, nullptr);
    Step();
  }
  // Pending writes are awaited while the temporary folder still exists, since members are
  // destroyed after this body. The clock is reset last because its callback holds a pointer to
  // this fixture.
  ~SeasonalShopsTest() override {
    CloseRewardPages();
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    engine::DateTime::SetClock({});
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  // The cast reaches the concrete service, whose ReadTables the tests use to swap in their own
  // rows.
  static SummerServiceImpl& Summer() { return *dynamic_cast<SummerServiceImpl*>(Factory()->GetSummerService()); }
  static ZorvUserInfoServiceImpl& User() { return *ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); }
  // The free counter has a setter, but the other two can only be added to, so the helper adds the
  // difference: from 5 held to a target of 3 it adds -2.
  static void SetSummerChests(int free, int paid, int normal) {
    Summer().SetSummerFreeChestCount(free);
    Summer().AddSummerMarketRMBChestCount(paid - Summer().GetSummerMarketRMBChestCount());
    Summer().AddSummerMarketChestCount(normal - Summer().GetSummerMarketChestCount());
  }
  static void SetNurseChests(int free, int sale, int normal) {
    (void)User().GetFreeNurseChestCount();
    User().SetFreeNurseChestCount(free);
    User().AddNurseSaleChestCount(sale - User().GetNurseSaleChestCount());
    // The normal counter is written straight to its save key and so gets an absolute value, unlike
    // the sale counter above, which is moved by the difference.
    PlayerPrefs::SetInt("K_NC_C", normal, true);
  }
  // Reads the label on the first child of the popup container. A missing hub gives a readable
  // marker and a missing label an empty text, so a comparison fails with a message instead of a
  // crash.
  static std::string Toast() {
    ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
    if (hub == nullptr || !hub->simplePopupContiner) return "(no popup hub)";
    auto* label = hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
    return label != nullptr ? label->text() : std::string();
  }
  static std::string Lang(std::string_view key) { return SeasonalWidgets::Language(key); }
  // Advances the page until it is gone, with time for its animation in each round. The limit of
  // 120 rounds ends the loop if a page never closes. With no page open it returns at once, so a
  // test that expects a page has to wait for it first.
  void CloseRewardPages() {
    chestPlayingUIManager* page = chestPlayingUIManager::Shared();
    for (int guard = 0; guard < 120 && page->pageUI() != nullptr; ++guard) {
      Step(180);
      page->ContinueOpenTreasureChest();
      Step();
    }
  }
  template <class T>
  T* Window(std::string_view path) {
    // Loads the window without a parent and returns its component. The expectation records a
    // failure but does not stop the test, so callers still assert that the result is not null.
    engine::GameObject* built = UiPages::Load(path, nullptr);
    EXPECT_NE(built, nullptr) << path;
    return built != nullptr ? built->GetComponent<T>() : nullptr;
  }

  // The clock callback reads this field, so assigning it moves the time for all services. A tick
  // is 100 nanoseconds, which makes a day 864000000000 ticks.
  engine::DateTime now{2020, 9, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
};

// With 3 paid chests in 10, index 2 is the last paid one and index 3 the first normal one. With 12
// paid for 10, the list is capped at 10 and holds no normal chest.
TEST_F(SeasonalShopsTest, ChestListsTakePaidChestsFirst) {
  const auto list = SeasonalShopRules::ChestList(3, 10, "SC002", "SC001");
  ASSERT_EQ(list.size(), 10U);
  EXPECT_EQ(std::count(list.begin(), list.end(), "SC002"), 3);
  EXPECT_EQ(list[2], "SC002");
  EXPECT_EQ(list[3], "SC001");
  EXPECT_EQ(SeasonalShopRules::ChestList(12, 10, "SC002", "SC001"), std::vector<std::string>(10, "SC002"));
}

// Covers the order of single openings and the split of a ten, including the refusal when the free
// chest would be needed to reach ten.
TEST_F(SeasonalShopsTest, SummerSinglesGoFreePaidPaidNormalAndTenTakesPaidFirst) {
  SetSummerChests(1, 2, 5);
  struct Step {
    int paid, normal, free;
  };
  // From 1 free, 2 paid and 5 normal, the four openings take the free one, both paid ones and then
  // a normal one, so the normal counter first moves in the last state.
  for (const Step after : {Step{2, 5, 0}, Step{1, 5, 0}, Step{0, 5, 0}, Step{0, 4, 0}}) {
    ASSERT_TRUE(SeasonalShopRules::OpenOneSummerChest(Summer(), {}));
    EXPECT_EQ(Summer().GetSummerMarketRMBChestCount(), after.paid);
    EXPECT_EQ(Summer().GetSummerMarketChestCount(), after.normal);
    EXPECT_EQ(Summer().GetSummerFreeChestCount(), after.free);
    CloseRewardPages();
  }
  // Ten takes the 3 paid chests and 7 of the 8 normal ones, which leaves 0 and 1.
  SetSummerChests(1, 3, 8);
  ASSERT_TRUE(SeasonalShopRules::OpenSummerChests(Summer(), 10, {}));
  EXPECT_EQ(Summer().GetSummerMarketRMBChestCount(), 0);
  EXPECT_EQ(Summer().GetSummerMarketChestCount(), 1);
  EXPECT_EQ(Summer().GetSummerFreeChestCount(), 1) << "ten never takes the free chest";
  CloseRewardPages();
  SetSummerChests(1, 0, 9);
  EXPECT_FALSE(SeasonalShopRules::OpenSummerChests(Summer(), 10, {})) << "nine, the free one not counted";
  // A refused request must leave the counter alone, so all 9 are still there.
  EXPECT_EQ(Summer().GetSummerMarketChestCount(), 9);
}

// Covers the nurse shop's singles, a ten, and an opening of everything held.
TEST_F(SeasonalShopsTest, NurseSinglesGoFreeSaleNormalTenAndAllTakeSaleFirst) {
  SetNurseChests(1, 2, 3);
  // The total leaves out the free chest, so the first opening keeps it at 2 + 3 = 5. The next two
  // take the sale chests and the fourth a normal one, down to 2.
  for (const int total : {5, 4, 3, 2}) {
    ASSERT_TRUE(SeasonalShopRules::OpenOneNurseChest({}));
    EXPECT_EQ(SeasonalShopRules::NurseChestTotal(), total);
    CloseRewardPages();
  }
  EXPECT_EQ(User().GetNurseSaleChestCount(), 0);
  // Ten takes all 4 sale chests and 6 of the 9 normal ones, leaving 3.
  SetNurseChests(0, 4, 9);
  ASSERT_TRUE(SeasonalShopRules::OpenNurseChests(10, false, {}));
  EXPECT_EQ(User().GetNurseSaleChestCount(), 0);
  EXPECT_EQ(User().GetNurseChestCount(), 3);
  // The queue has to be read before the pages are closed, because the chest page works it off.
  EXPECT_EQ(RevealQueues::ReadChestList().size(), 10U);
  CloseRewardPages();
  SetNurseChests(0, 0, 7);
  ASSERT_TRUE(SeasonalShopRules::OpenNurseChests(7, true, {}));
  EXPECT_EQ(User().GetNurseChestCount(), 0);
  CloseRewardPages();
  // With nothing left even a single chest is refused.
  EXPECT_FALSE(SeasonalShopRules::OpenNurseChests(1, true, {}));
}

// Runs the opening with the writer stopped after each possible write and checks the state that was
// kept. Either everything is saved or nothing: 0 paid, 1 normal and ten queued, or 3 paid, 8
// normal and an empty queue.
TEST_F(SeasonalShopsTest, TenChestsAndTheirQueueAreOneWrite) {
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Each round starts from the same counters and an empty queue, so chests left by the
            // round before cannot be mistaken for this one's.
            SetSummerChests(0, 3, 8);
            PlayerPrefs::SetString(GMKeys::K_C_OL(), "", true);
          },
      .act = [&] { ASSERT_TRUE(SeasonalShopRules::OpenSummerChests(Summer(), 10, {})); },
      .check =
          [&] {
            // One normal chest left marks the opening as saved, since 3 paid and 7 of the 8 normal
            // ones were taken. The queue and the paid counter must then agree with it.
            const bool taken = Summer().GetSummerMarketChestCount() == 1;
            EXPECT_EQ(taken, RevealQueues::ReadChestList().size() == 10);
            EXPECT_EQ(taken, Summer().GetSummerMarketRMBChestCount() == 0);
            CloseRewardPages();
          },
  });
}

// Stops the writer after each write of an exchange, then checks that the payment and the reward
// were kept together or not at all. The pills are tested once more below with no write kept.
TEST_F(SeasonalShopsTest, AKillBetweenAnExchangesPaymentAndItsRevealLosesNothingAndAllowsNoSecond) {
  // The row is held by value because the factory, and with it the service that supplied the row,
  // is destroyed between rounds.
  const SummerMarketDuiHuanData row = Summer().GetSummerMarketDuiHuanDatas().front();
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = 11;
            // An earlier round may already have granted the part, so it is taken away again.
            // Otherwise ownership would prove nothing about this round.
            Factory()->GetEquipmentService()->SetEquipmentPartNotToOwn(row.DuiHuanReward.rewardType, 0);
            // Every ice is brought back to exactly 40 by adding the difference, so the check can
            // compare with 40 minus the cost.
            for (std::string_view ice : SummerService::kIces) {
              Summer().AddSummerMarketIceCount(ice, 40 - Summer().GetSummerMarketIceCount(ice));
            }
            PlayerPrefs::SetString(GMKeys::K_G_RL(), "", true);
          },
      .act = [&] { ASSERT_EQ(SeasonalShopRules::ExchangeSummerRow(Summer(), row, {}), SeasonalShopRules::Exchange::Done); },
      .check =
          [&] {
            // The pink ice stands for the whole payment. This works as long as the row's pink cost
            // is above 0; at 0 both sides would be 40 whether or not the row was paid.
            const bool paid = Summer().GetSummerMarketIceCount(row.PinkIceCostInfo.ItemName) == 40 - row.PinkIceCostInfo.DuiHuanCost;
            const bool queued = !RevealQueues::ReadRewardList().empty();
            // Paid exactly when the reward waits on the queue or the reveal has granted it from there.
            EXPECT_EQ(paid, queued || Summer().GetItemIsOwn(row.DuiHuanReward.rewardType));
            CloseRewardPages();
          },
      // As the next launch would: every service reads the save again.
      .forget = [] { ZorvServiceFactory::DestoryServiceFactory(); },
  });
  EXPECT_TRUE(Summer().GetItemIsOwn(row.DuiHuanReward.rewardType)) << "the reveal granted it";
  // The pills: the same one write.
  const ZorvNurseDuiHuanItemInfo& step0 = ZorvNurseDuihuanPage::Rows().back();
  User().AddNurseLanYaoCount(30);
  User().AddNurseHongYaoCount(5);
  // The rows run from the last step to the first, so the last entry is step 0 and the one before
  // it step 1.
  const ZorvNurseDuiHuanItemInfo& step1 = ZorvNurseDuihuanPage::Rows()[ZorvNurseDuihuanPage::Rows().size() - 2];
  {
    // With a limit of 0 no write reaches the save. The exchange still reports success, and after
    // the restart the counters and the queue must read as they did before it.
    WriterStop stop(0);
    ASSERT_TRUE(SeasonalShopRules::ExchangeNurseRow(step1, {}));
    stop.Restart();
  }
  EXPECT_EQ(User().GetNurseLanYaoCount(), 30) << "nothing kept";
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  CloseRewardPages();
  // Confirms the order of the rows that the choice of the step 1 row above relies on.
  EXPECT_EQ(step0.UnlockOrder, 0);
}

// Follows one window through its tabs, then through both countdowns, and checks that the sale tab
// closes while the chest tab stays usable.
TEST_F(SeasonalShopsTest, TheSummerWindowOpensOnTheChestTabAndRefusesTheSaleTabAfterTheGrace) {
  SummerMarketManager* window = Window<SummerMarketManager>(SummerMarketManager::kTemplate);
  ASSERT_NE(window, nullptr);
  window->ShowSummerMarket();
  EXPECT_EQ(window->CurShowingPage(), window->OpenChestPage.Get());
  EXPECT_TRUE(window->GobjOpenChestMarkRedPoint->activeSelf()) << "today's free chest";
  EXPECT_TRUE(window->GobjSaleMarkRedPoint->activeSelf()) << "today's gold ice";
  window->GoModelPage();
  auto* model = window->ModelPage->GetComponent<SummerMarketModelPage>();
  ASSERT_TRUE(model->roleModel) << "the character in the market's outfit";
  // The raw pointer is kept only to compare identity: leaving the tab and coming back must show
  // the same object, not a second one from the pool.
  engine::GameObject* dressed = model->roleModel.Get();
  window->GoOpenChestPage();
  window->GoModelPage();
  EXPECT_EQ(model->roleModel.Get(), dressed) << "taken once per window";
  window->GoSalePage();
  EXPECT_EQ(window->CurShowingPage(), window->SalePage.Get());
  auto* sale = window->SalePage->GetComponent<SummerMarketSalePage>();
  engine::Transform* packs = sale->SaleListParent->transform();
  // The list has four widgets for three packs, so index 2 is the last one in use and index 3 must
  // be hidden.
  ASSERT_EQ(packs->childCount(), 4);
  EXPECT_TRUE(packs->GetChild(2)->gameObject()->activeSelf());
  auto* chestsOnly = packs->GetChild(2)->gameObject()->GetComponent<SummerMarketSaleItem>();
  for (auto* ice : {&chestsOnly->GobjGoldIce, &chestsOnly->GobjPinkIce, &chestsOnly->GobjGreenIce, &chestsOnly->GobjWhiteIce}) {
    EXPECT_FALSE((*ice)->activeSelf()) << "a pack without ice shows none";
  }
  EXPECT_FALSE(packs->GetChild(3)->gameObject()->activeSelf()) << "three packs on four widgets";
  EXPECT_TRUE(sale->RMBButton->activeSelf());

  // The 14-day countdown ends into the 2-day one; that one ends with the sale tab shown.
  now = engine::DateTime(now.ticks() + 14 * 864000000000LL + 1);
  // The timeout handlers are called directly, so the test moves just the clock and does not have
  // to step through 16 days of frames.
  window->SummerShop14DaysTimeOutDo();
  EXPECT_FALSE(window->GobjTimeOut->activeSelf());
  now = engine::DateTime(now.ticks() + 2 * 864000000000LL);
  window->SummerShop2DaysTimeOut();
  EXPECT_EQ(window->CurShowingPage(), window->OpenChestPage.Get()) << "the sale tab gives way to the chests";
  EXPECT_TRUE(window->GobjTimeOut->activeSelf());
  EXPECT_FALSE(window->GobjSaleMarkRedPoint->activeSelf());
  // A later attempt to enter the tab is refused too: the chest tab stays and the popup explains
  // why.
  window->GoSalePage();
  EXPECT_EQ(window->CurShowingPage(), window->OpenChestPage.Get());
  EXPECT_EQ(Toast(), Lang("SummerShop_TimeOut_Tips"));
  // The button is refreshed by hand because the sale page is no longer the one shown; the purchase
  // button must give way to the mark for tomorrow.
  sale->RefreshWatchADButton();
  EXPECT_FALSE(sale->RMBButton->activeSelf());
  EXPECT_TRUE(sale->WatchADTomorrow->activeSelf());
}

// After the close date a run never starts, so no end is stored: the window counts down to nothing.
TEST_F(SeasonalShopsTest, ASummerWindowWithoutARunShowsNoTimeLeft) {
  // The fixture has already started a run on 1 September. Its stored values are removed before the
  // clock moves on, since otherwise the old end would be read back instead of -1.
  PlayerPrefs::DeleteKey(GMKeys::K_S_ET);
  PlayerPrefs::DeleteKey(GMKeys::K_S_IS);
  now = engine::DateTime(2020, 9, 24, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  // The value -1 means that no end is stored. The window must treat it as no time left and not
  // turn it into a date, which the warning checked at the end would reveal.
  ASSERT_EQ(Summer().GetSummerShopEndTime(), -1);
  SummerMarketManager* window = Window<SummerMarketManager>(SummerMarketManager::kTemplate);
  ASSERT_NE(window, nullptr);
  window->ShowSummerMarket();
  EXPECT_TRUE(window->GobjTimeOut->activeSelf());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "date-time out of range")) << "no end is no date";
}

// Goes through the day's offer in order: an advert closed early, one watched to the end, a
// purchase on the same day, and a purchase on the next.
TEST_F(SeasonalShopsTest, TheGoldIceComesOnceADayForAnAdvertWatchedToTheEndOrAPurchase) {
  SummerMarketManager* window = Window<SummerMarketManager>(SummerMarketManager::kTemplate);
  ASSERT_NE(window, nullptr);
  window->ShowSummerMarket();
  window->GoSalePage();
  auto* sale = window->SalePage->GetComponent<SummerMarketSalePage>();
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  sale->ClickWatchAD();
  // The steps give the simulated advert time to finish before the result is read.
  Step(70);
  CloseRewardPages();
  EXPECT_EQ(Summer().GetSummerMarketIceCount("ICE_00"), 0) << "an advert closed early gives nothing";
  // An advert closed early must leave the day's offer open as well, or the second attempt below
  // could not succeed.
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 1);
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
  sale->ClickWatchAD();
  Step(70);
  CloseRewardPages();
  EXPECT_EQ(Summer().GetSummerMarketIceCount("ICE_00"), 1);
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 0);
  EXPECT_TRUE(sale->WatchADTomorrow->activeSelf());
  // The offer is already used up, so this purchase must not add a second ice on the same day.
  sale->BuyDailyGoldIce();
  Step(5);
  CloseRewardPages();
  EXPECT_EQ(Summer().GetSummerMarketIceCount("ICE_00"), 1) << "today's is taken";
  now = engine::DateTime(now.ticks() + 864000000000LL);
  // The page is set up again after the clock has moved, because its buttons show the offer as it
  // was when they were last refreshed.
  sale->InitSalePage();
  EXPECT_TRUE(sale->RMBButton->activeSelf()) << "the next server day";
  sale->BuyDailyGoldIce();
  // The purchase takes some frames to bring up the reward page. Closing before it appears would
  // return at once and leave the reveal undone.
  for (int frame = 0; frame < 30 && chestPlayingUIManager::Shared()->pageUI() == nullptr; ++frame) Step();
  CloseRewardPages();
  EXPECT_EQ(Summer().GetSummerMarketIceCount("ICE_00"), 2);
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 0);
  // The simulated device is shared by all tests, so its answer is left at Watched for the next
  // one.
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
}

// Refills the list with 7, 5, 8 and 1 rows to check that widgets are reused, hidden or added as
// needed, and that getting the last reward completes the market.
TEST_F(SeasonalShopsTest, TheExchangeListFitsItsWidgetsToTheRows) {
  SummerMarketManager* window = Window<SummerMarketManager>(SummerMarketManager::kTemplate);
  ASSERT_NE(window, nullptr);
  window->ShowSummerMarket();
  auto* page = window->DuiHuanPage->GetComponent<SummerMarketDuiHuanPage>();
  const std::string header = "ID\tReward\tCount\tG\tg\tP\tp\tN\tn\tW\tw\tsort\tcond\n";
  // Builds a table of n rows whose costs are all 0 and whose condition is "none", so each can be
  // exchanged at once. The sort value falls from 100, which gives each row its own place.
  auto rows = [&header](int n) {
    std::string text = header;
    for (int i = 0; i < n; ++i) {
      // The reward cycles through four parts, so rows 0 and 4 both give e29_0.
      text += "R" + std::to_string(i) + "\te29_" + std::to_string(i % 4) + "\t1\tICE_00\t0\tICE_01\t0\tICE_02\t0\tICE_03\t0\t" +
              std::to_string(100 - i) + "\tnone\n";
    }
    return text;
  };
  // The second table is passed empty, as this test needs no sale packs.
  Summer().ReadTables(rows(7), "");
  window->GoDuiHuanPage();
  engine::Transform* list = page->DuiHuanListParent->transform();
  ASSERT_EQ(list->childCount(), 7);
  Summer().ReadTables(rows(5), "");
  window->GoDuiHuanPage();
  // A shorter table keeps the 7 widgets and hides the two spare ones, at index 5 and 6.
  EXPECT_EQ(list->childCount(), 7);
  EXPECT_FALSE(list->GetChild(5)->gameObject()->activeSelf());
  EXPECT_FALSE(list->GetChild(6)->gameObject()->activeSelf());
  // The position follows from the index: the fifth row stands at 150 - 600 = -450.
  EXPECT_FLOAT_EQ(list->GetChild(4)->localPosition().y, 150.0f - 600.0f);
  Summer().ReadTables(rows(8), "");
  window->GoDuiHuanPage();
  // One row more than there are widgets adds exactly one.
  EXPECT_EQ(list->childCount(), 8);
  auto* item = list->GetChild(0)->gameObject()->GetComponent<SummerMarketDuiHuanItem>();
  EXPECT_TRUE(item->GobjUnlock->activeSelf());
  EXPECT_TRUE(item->GobjCanExchangeTips->activeSelf()) << "costs of 0 are met";

  // The exchange that completes the market puts the red points out.
  Summer().ReadTables(rows(1), "");
  window->GoDuiHuanPage();
  item->ClickGetButton();
  CloseRewardPages();
  EXPECT_TRUE(Summer().GetIsCompleteSummerShop());
  EXPECT_FALSE(window->GobjSaleMarkRedPoint->activeSelf());
  EXPECT_FALSE(window->GobjOpenChestMarkRedPoint->activeSelf());
  EXPECT_FALSE(window->GobjDuiHuanMarkRedPoint->activeSelf());
  EXPECT_TRUE(item->GobjGot->activeSelf());
}

// Walks the nurse shop's chain from its first step, then checks how the model tab handles its
// character and how the day's gold pill is used up.
TEST_F(SeasonalShopsTest, TheNurseChainUnlocksStepByStep) {
  ZorvNursePageManager* window = Window<ZorvNursePageManager>(ZorvNursePageManager::kTemplate);
  ASSERT_NE(window, nullptr);
  window->Init();
  EXPECT_TRUE(window->GobjOpenChestPage->activeSelf());
  window->ShowDuiHuanPage();
  ZorvNurseDuihuanPage& page = *window->MZorvNurseDuihuanPage;
  const auto& rows = ZorvNurseDuihuanPage::Rows();
  ASSERT_EQ(rows.size(), 6U);
  ASSERT_EQ(page.GobjDuiHuanList->transform()->childCount(), 6);
  // Collects the steps of the locked rows in table order, which runs from step 5 down to step 0.
  auto locked = [&] {
    std::vector<int> steps;
    for (const auto& row : rows) {
      if (page.iSlock(row)) steps.push_back(row.UnlockOrder);
    }
    return steps;
  };
  // At the start all steps but 0 are locked.
  EXPECT_EQ(locked(), (std::vector<int>{5, 4, 3, 2, 1}));
  // The step-0 row needs nothing: its tip shows whatever its state.
  auto* first = page.GobjDuiHuanList->transform()->GetChild(5)->gameObject()->GetComponent<ZorvNurseDuiHuanItem>();
  EXPECT_TRUE(first->GobjNewTips->activeSelf());
  EXPECT_TRUE(first->GobjUnlock->activeSelf());
  // The hair of step 4 is granted directly, out of order, to show that ownership alone lifts a
  // lock.
  Factory()->GetHairService()->SetHairIsOwn(rows[1].ID, true);
  EXPECT_FALSE(page.iSlock(rows[1])) << "an owned row is never locked";
  first->ClickGetIT();
  CloseRewardPages();
  EXPECT_TRUE(ZorvNurseDuihuanPage::Owns(rows[5].ID));
  // Getting step 0 opens step 1, and step 4 is owned. Step 5 stays locked although step 4 is
  // owned, since steps 1 to 3 are still missing.
  EXPECT_EQ(locked(), (std::vector<int>{5, 3, 2}));
  window->ShowRoleShowPage();
  ASSERT_TRUE(window->mZorvNurseModelPageManager->roleModel) << "the character in the nurse outfit";
  window->ShowSalePage();
  // Leaving the tab lets go of the model, unlike in the summer window, which keeps the one it has.
  EXPECT_FALSE(window->mZorvNurseModelPageManager->roleModel) << "taken again on the next visit";
  EXPECT_TRUE(window->GobjSalePage->activeSelf());
  EXPECT_TRUE(window->SaleYeQianFreeTips->activeSelf());

  // The day's gold pill, bought: one pill, the offer gone until the next server day.
  ZorvNurseSalePage& sale = *window->mZorvNurseSalePage;
  ASSERT_TRUE(sale.mZorvNurseWatchADGetJinYaoBth);
  ZorvNurseWatchADGetJinYaoBth& gold = *sale.mZorvNurseWatchADGetJinYaoBth;
  EXPECT_TRUE(gold.GobjRmbBth->activeSelf());
  // The count is taken before the purchase, so the check below measures the gain and does not
  // depend on what the chain has given.
  const int pills = User().GetNurseJinYaoCount();
  gold.ClickWatchADGetJinYao();
  for (int frame = 0; frame < 30 && chestPlayingUIManager::Shared()->pageUI() == nullptr; ++frame) Step();
  // Closing the pages does nothing when none is open, so the page is asserted first; otherwise a
  // reveal that never came would show up only as a wrong count.
  ASSERT_NE(chestPlayingUIManager::Shared()->pageUI(), nullptr) << "the pill is revealed";
  CloseRewardPages();
  EXPECT_EQ(User().GetNurseJinYaoCount(), pills + 1);
  EXPECT_EQ(User().GetWatchADGetJinYaoCount(), 0);
  EXPECT_FALSE(window->SaleYeQianFreeTips->activeSelf());
  EXPECT_TRUE(gold.GobjGOT->activeSelf());
  EXPECT_FALSE(gold.GobjRmbBth->activeSelf());
  now = engine::DateTime(now.ticks() + 864000000000LL);
  // The service gives the new day's offer as soon as it is asked, without the page being set up
  // again.
  EXPECT_EQ(User().GetWatchADGetJinYaoCount(), 1) << "the next server day";
}

}  // namespace

// Both model tabs dress the character in their shop's own outfit: every slot takes the shipped
// part or hair (no stand-in set), and what the exchanges sell is in the outfit tables.
TEST_F(SeasonalShopsTest, EachModelTabWearsItsShopsOwnOutfitFromTheTables) {
  // Both windows are built before either is dressed, so the two models exist side by side and each
  // must keep its own outfit.
  SummerMarketManager* summer = Window<SummerMarketManager>(SummerMarketManager::kTemplate);
  ZorvNursePageManager* nurse = Window<ZorvNursePageManager>(ZorvNursePageManager::kTemplate);
  ASSERT_NE(summer, nullptr);
  ASSERT_NE(nurse, nullptr);
  summer->ShowSummerMarket();
  summer->GoModelPage();
  nurse->Init();
  nurse->ShowRoleShowPage();
  // The model is a plain pointer, which stays valid because the windows hold the references during
  // the test.
  struct Case {
    const char* shop;
    engine::GameObject* model;
    std::vector<std::string> slots;
  } cases[] = {
      {"summer", summer->ModelPage->GetComponent<SummerMarketModelPage>()->roleModel.Get(), {"e35_0", "e35_1", "e35_2", "e35_3", "h58_4"}},
      {"nurse", nurse->mZorvNurseModelPageManager->roleModel.Get(), {"e28_0", "e28_1", "e28_2", "e28_3", "h51_4"}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.model, nullptr) << c.shop;
    engine::Transform* root = c.model->transform()->GetChild(0);
    // The root's first five children stand in slot order, four outfit parts and then the hair, so
    // the child's index is the slot it is compared with. The weapon is not among them and is
    // checked through the log.
    for (int slot = 0; slot < 5; ++slot) {
      EXPECT_EQ(root->GetChild(slot)->gameObject()->name(), c.slots[slot]) << c.shop << " slot " << slot;
    }
  }
  for (const char* weapon : {"Weapon/W311", "Weapon/W114"}) {
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, std::string("no template for ") + weapon)) << "she holds " << weapon;
  }
  // A replaced part, a missing bone or a missing texture would be logged as a warning, so these
  // checks prove that the dressing went through by the absence of such lines.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "stands in")) << "every part has its own source";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "wants a bone")) << "a tab dressed before it shows wears her parts whole";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "is no texture")) << "the skin and mouth the nurse's model wears are content";
  EquipmentService* parts = Factory()->GetEquipmentService();
  HairService* hairs = Factory()->GetHairService();
  // Each part is looked up for character 0, the one whose models the hair names below begin with
  // "c00".
  for (const char* code : {"e35_0", "e35_1", "e35_2", "e35_3", "e28_0", "e28_1", "e28_2", "e28_3"}) {
    EXPECT_NE(parts->GetEquipmentPartByCharacter(code, 0), nullptr) << code;
  }
  for (const char* model : {"c00_h51", "c00_h58"}) {
    const Hair* hair = hairs->GetHairFromModelName(model);
    ASSERT_NE(hair, nullptr) << model;
    // The prize must not be owned from the start, or its row in the exchange would have nothing to
    // give.
    EXPECT_FALSE(hairs->GetHairIsOwn(hair->hairId)) << "the shop's prize is not owned at the start";
  }
  EXPECT_EQ(hairs->GetHairFromModelName("c00_h51")->hairId, "h00_51") << "the nurse cap the event's completion asks for";
  for (const auto& row : ZorvNurseDuihuanPage::Rows()) {
    // Only rows whose id begins with "e" are outfit parts; the hair and the weapon in the chain
    // are left out of this check.
    if (row.ID.starts_with("e")) { EXPECT_TRUE(row.ID.starts_with("e28_")) << "the nurse chain sells the nurse set: " << row.ID; }
  }
  // What the two exchanges sell last is the shop's own weapon; the whole nurse chain got completes
  // the nurse event, which then stops its chests.
  EXPECT_TRUE(std::ranges::any_of(Summer().GetSummerMarketDuiHuanDatas(),
                                  [](const auto& row) { return row.DuiHuanReward.rewardType == "w311"; }));
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  EXPECT_TRUE(statistics->getISUnlockHushiEvent());
  // The event must be open and incomplete before the grants, so that the change seen afterwards
  // comes from them.
  EXPECT_FALSE(statistics->getIsCompleteHuShiEvent());
  // Each reward is granted through its own service, chosen by the first letter of its id, without
  // going through the exchange or its costs.
  for (const auto& row : ZorvNurseDuihuanPage::Rows()) {
    if (row.ID.starts_with("e")) parts->SetEquipmentPartToOwn(row.ID, 0);
    if (row.ID.starts_with("h")) hairs->SetHairIsOwn(row.ID, true);
    // The weapon service takes a number, so the leading letter is cut off: "w114" becomes 114.
    if (row.ID.starts_with("w")) Factory()->GetWeaponService()->SetWeaponToOwn(std::stoi(row.ID.substr(1)));
  }
  EXPECT_TRUE(statistics->getIsCompleteHuShiEvent()) << "the chain ends in weapon 114";
  // Asks for the free chest after completion, when the counter must read 0 instead of offering the
  // day's chest.
  EXPECT_EQ(User().GetFreeNurseChestCount(), 0) << "a complete event gives no more chests";
}
