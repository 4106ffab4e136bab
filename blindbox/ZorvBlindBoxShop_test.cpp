// The blind-box shop window as the home opens it, on the composed game, its shipped tables and
// the real save store.
#include "blindbox/ZorvBlindBoxShopManager.h"

#include <gtest/gtest.h>

#include <set>

#include "analytics/AnalyticsRecords.h"
#include "analytics/FlurryStatisticsGame.h"
#include "analytics/Analytics.h"
#include "blindbox/BlindBoxShopRules.h"
#include "blindbox/ZorvBlindBoxShopBoxPage.h"
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"
#include "blindbox/ZorvBlindBoxShopDuiHuanPage.h"
#include "blindbox/ZorvBlindBoxShopGetBoxListPage.h"
#include "blindbox/ZorvBlindBoxShopModelPage.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "blindbox/ZorvBlindBoxShopSalePage.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "services/payment/PaymentDelivery.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "testing/WriterStop.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

// Fixture for the shop tests: each one gets a temporary save folder, a newly built service factory
// and a shop window already shown. Tests write coin and box counts straight to the save and press
// page methods directly, so the step count alone decides how far an animation has run.
class BlindBoxShopTest : public engine::EngineTest {
 protected:
  // The order matters: the save is pointed at the temporary folder before the old factory is
  // dropped, so services made afterwards work on this test's save. Button freeze, the random seed
  // and the recorded analytics are shared between tests and are therefore reset before the window
  // is loaded.
  BlindBoxShopTest() {
    // The clock reads the member at every call, so a test that changes it moves the game's time at
    // once.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    engine::Random::InitState(20240301);
    Analytics::Recorded().clear();
    // A template that fails to load leaves both page pointers null; the tests assert on them
    // before use, so the failure shows there and not as a crash here.
    engine::GameObject* built = UiPages::Load(ZorvBlindBoxShopManager::kTemplate, nullptr);
    shop = built != nullptr ? built->GetComponent<ZorvBlindBoxShopManager>() : nullptr;
    if (shop != nullptr) {
      boxPage = shop->GobjOpenBoxPage->GetComponent<ZorvBlindBoxShopBoxPage>();
      shop->ShowBlindBoxShop();
    }
    Step();
  }
  // Writes still pending are waited for first, because the folder member is removed right after
  // this body. The clock is reset because its callback holds a pointer to this fixture.
  ~BlindBoxShopTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    engine::DateTime::SetClock({});
  }
  static BlindBoxService& Boxes() { return ZorvBlindBoxShopManager::Boxes(); }
  // Sets the balance outright, with no earning or spending going through the service.
  static void SetCoin(int coin) { PlayerPrefs::SetInt(GMKeys::K_U_GC_HC, coin, true); }
  // The count of each grade has its own key, the shared prefix followed by the grade's letter.
  static void SetHeld(BlindBoxLevel level, int count) {
    PlayerPrefs::SetInt(std::string(GMKeys::K_U_BB_HC) + std::string(BlindBoxService::LevelLetter(level)), count, true);
  }
  // The enum value is the index into the chest table, so the table's rows must stand in the order
  // of the enum.
  static const ZorvBlindBoxChestData& Grade(BlindBoxLevel level) {
    return Boxes().GetZorvBlindBoxChestData()[static_cast<std::size_t>(level)];
  }
  // Opened: the boxes of `level` the statistics catalogue has counted as opened.
  static int Opened(BlindBoxLevel level) {
    // Two enums of the same name meet here and are converted by number, so both must give a grade
    // the same value.
    return FlurryStatisticsGame::GetUserTotalOpenBoxCount(static_cast<FlurryStatisticsGame::BlindBoxLevel>(static_cast<int>(level)));
  }
  // Counts exact name matches since the record was last cleared, which the constructor does and
  // the exchange test repeats.
  static int Reports(std::string_view name) {
    int n = 0;
    for (const AnalyticsRecord& r : Analytics::Recorded()) n += r.name == name ? 1 : 0;
    return n;
  }
  // Plays the shared reveal page to its end: 180 steps for the running animation, then the press
  // that continues. The limit of 80 rounds turns a page that never closes into a failed assertion
  // instead of an endless loop.
  void CloseRewardPages() {
    chestPlayingUIManager* page = chestPlayingUIManager::Shared();
    for (int guard = 0; guard < 80 && page->pageUI() != nullptr; ++guard) {
      Step(180);
      page->ContinueOpenTreasureChest();
      Step();
    }
    ASSERT_EQ(page->pageUI(), nullptr);
  }
  ZorvBlindBoxShopGetBoxListPage& Draw() { return *shop->OpenBoxListPage; }
  ZorvBlindBoxOpenBoxPage& OpenPage() { return *boxPage->GobjOpenBoxPage; }

  // Nothing in the tests changes it, so all once-a-day allowances used by one test count against
  // the same day.
  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  ZorvBlindBoxShopManager* shop = nullptr;
  ZorvBlindBoxShopBoxPage* boxPage = nullptr;
};

// The window must come up on the box tab, and the preselected push must follow the balance: 99
// coin still chooses the small push, 100 the big one.
TEST_F(BlindBoxShopTest, TheWindowOpensOnTheBoxTabWithThePushTheCoinAffords) {
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(boxPage, nullptr);
  EXPECT_TRUE(shop->GobjOpenBoxPage->activeSelf());
  EXPECT_FALSE(shop->GobjSalePage->activeSelf());
  EXPECT_EQ(boxPage->LabBigPushGetBoxCount->text(), "12+3");
  struct Case {
    int coin;
    OpenBoxType chosen;
  };
  // With 0 coin the small push is chosen although it can't be paid, so the choice means the big
  // push or else the small one, not an affordable one.
  for (const Case c : {Case{0, OpenBoxType::Small}, Case{99, OpenBoxType::Small}, Case{100, OpenBoxType::Big}}) {
    SetCoin(c.coin);
    boxPage->InitPage();
    EXPECT_EQ(boxPage->CurChooseType, c.chosen) << c.coin << " coin";
  }
}

// The save is new, so no grade is held and a click on a slot can't open a box; what it does
// instead depends on the coin.
TEST_F(BlindBoxShopTest, AnEmptySlotAsksForCoinOrPointsToThePush) {
  ASSERT_NE(boxPage, nullptr);
  // Slots stand in grade order S, A, B, C, which makes child 3 the C slot.
  auto* slotC = boxPage->BoxParent->GetChild(3)->gameObject()->GetComponent<ZorvBlindBosShopBoxItem>();
  ASSERT_NE(slotC, nullptr);
  // 29 and 30 stand on the two sides of the small push's price, so a wrong comparison at the exact
  // price would show.
  SetCoin(29);
  slotC->ClickButton();
  EXPECT_TRUE(shop->GobjWarnningWindow->activeSelf()) << "below the small price: the coin warning";
  shop->ConfirmWarnning();
  EXPECT_FALSE(shop->GobjWarnningWindow->activeSelf());
  EXPECT_TRUE(shop->GobjSalePage->activeSelf()) << "the warning leads to the sale tab";
  // Confirming the warning left the window on the sale tab, so the box tab has to be brought back
  // before the slot is clicked again.
  shop->GoOpenBoxPage();
  SetCoin(30);
  slotC->ClickButton();
  EXPECT_FALSE(shop->GobjWarnningWindow->activeSelf());
  EXPECT_TRUE(boxPage->GobjGuidePush->activeSelf()) << "coin enough: the hand points at the push";
  EXPECT_FALSE(OpenPage().gameObject()->activeSelf());
}

// Follows a big push from payment to the closing window. The 100 coin goes to 0 and the 15 points
// arrive before any step has run, so later pages only display what the push has already settled.
TEST_F(BlindBoxShopTest, ABigPushIsPaidAtOnceShownThenCreditedOnce) {
  ASSERT_NE(boxPage, nullptr);
  SetCoin(100);
  boxPage->InitPage();
  boxPage->Push();
  EXPECT_EQ(Boxes().GetUserHaveGameCoinCount(), 0);
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxIntegralCount(), 15) << "credited with the push";
  EXPECT_TRUE(MyButton::isFreeze()) << "the 0.8 s of the push button";
  // The two waits, 30 steps and then 55 in all, stand on either side of the 0.8 s: the list must
  // still be hidden after the first and shown after the second.
  Step(30);
  EXPECT_FALSE(Draw().gameObject()->activeSelf());
  Step(25);
  EXPECT_FALSE(MyButton::isFreeze());
  ASSERT_TRUE(Draw().gameObject()->activeSelf());
  EXPECT_EQ(Draw().BoxListParent->childCount(), 12);
  // The count starts at 3, not 0, so all boxes are open only when it reaches 15, 12 bought and 3
  // extra.
  EXPECT_EQ(Draw().IsOpenBoxCount, 3) << "the extra boxes open as they are shown";
  EXPECT_FALSE(Draw().ClosePageBtn->activeSelf());
  // Touch one box, then open all: the touched one is skipped, the rest open 0.3 s apart.
  ZorvBlindBoxShopGetBoxListPage::BoxAt(Draw().BoxListParent.Get(), 4)->ClickShowBox();
  Draw().ClikcShowAllBox();
  EXPECT_TRUE(Draw().IsOpenningAllBox);
  Draw().ClosePage();
  EXPECT_TRUE(Draw().gameObject()->activeSelf()) << "no close while open-all runs";
  // With the 3 extra boxes and the touched one open, 11 remain; at 0.3 s each they need about 3.3
  // s, which these 240 steps cover. A touched box opened twice would push the count past 15.
  Step(60 * 4);
  EXPECT_EQ(Draw().IsOpenBoxCount, 15);
  EXPECT_FALSE(Draw().IsOpenningAllBox);
  Draw().ClosePage();
  EXPECT_FALSE(Draw().gameObject()->activeSelf());
  EXPECT_TRUE(boxPage->GetFishWindow->activeSelf());
  EXPECT_EQ(boxPage->LabGetFishCount->text(), "+ 15");
  boxPage->ConfirmFishWindow();
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxIntegralCount(), 15) << "the window credits nothing again";
  // The grades are drawn at random, so only their sum can be checked: 15 boxes over the four
  // grades.
  int held = 0;
  for (BlindBoxLevel level : {BlindBoxLevel::S, BlindBoxLevel::A, BlindBoxLevel::B, BlindBoxLevel::C}) held += Boxes().GetUserHaveBlindBoxCount(level);
  EXPECT_EQ(held, 15);
}

// Opening several stops at ten while opening all does not: 25 held gives 10 and 25, 2 held gives 2
// and 2. With a single box the multiple choice is hidden, as it would do the same as opening one.
TEST_F(BlindBoxShopTest, TheOpenBoxPageOpensOneUpToTenOrAllHeld) {
  ASSERT_NE(boxPage, nullptr);
  struct Case {
    int held, more, quick;
    bool multipleShown;
  };
  for (const Case c : {Case{25, 10, 25, true}, Case{2, 2, 2, true}, Case{1, 1, 1, false}}) {
    SetHeld(BlindBoxLevel::A, c.held);
    // The page is entered again after each change of the saved count so that its numbers and
    // buttons are worked out anew.
    boxPage->GoOpenBoxPage(Grade(BlindBoxLevel::A));
    EXPECT_EQ(OpenPage().CanOpenMoreCount(), c.more) << c.held;
    EXPECT_EQ(OpenPage().OpenQuickChestCount(), c.quick) << c.held;
    EXPECT_EQ(OpenPage().MultipleOpen->activeSelf(), c.multipleShown) << c.held;
  }
  // The page was last set up with one box held and is not entered again, so the refusal has to
  // come from the count at the moment of the click.
  SetHeld(BlindBoxLevel::A, 0);
  OpenPage().OpenQuick();
  EXPECT_EQ(chestPlayingUIManager::Shared()->pageUI(), nullptr) << "none held: one is asked for and refused";
  EXPECT_EQ(Opened(BlindBoxLevel::A), 0);
}

// The box leaves the save as soon as it is opened, but the open page stays until the reveal is
// over. Only then may it close and the slot's label fall to 0.
TEST_F(BlindBoxShopTest, OpeningTheLastBoxClosesThePageWhenTheChestPageCloses) {
  ASSERT_NE(boxPage, nullptr);
  SetHeld(BlindBoxLevel::C, 1);
  boxPage->GoOpenBoxPage(Grade(BlindBoxLevel::C));
  OpenPage().OpenOnce();
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxCount(BlindBoxLevel::C), 0) << "lowered with the chest page's queue";
  // The queue names boxes by number: grade C is BlindBox4, as grade A is BlindBox2 in the gift
  // test.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_C_OL(), ""), "BlindBox4");
  EXPECT_EQ(Opened(BlindBoxLevel::C), 1);
  // The first chest is opened by hand; the helper then continues through whatever the reveal still
  // shows.
  chestPlayingUIManager::Shared()->OpenTreasureChest();
  CloseRewardPages();
  EXPECT_FALSE(OpenPage().gameObject()->activeSelf());
  EXPECT_EQ(boxPage->BoxParent->GetChild(3)->gameObject()->GetComponent<ZorvBlindBosShopBoxItem>()->LabBoxCount->text(), "0");
}

// Covers an exchange twice: through the page's button with its reveal, then through the rule alone
// with the save stopped around its write.
TEST_F(BlindBoxShopTest, AnExchangeSpendsMarksAndQueuesInOneWriteAndReportsOnce) {
  ASSERT_NE(shop, nullptr);
  shop->GoDuiHuanPage();
  auto* exchange = shop->GobjDuiHuanPage->GetComponent<ZorvBlindBoxShopDuiHuanPage>();
  ASSERT_EQ(exchange->shownOffers(), 6);
  auto* item = exchange->DuiHuanListParent->GetChild(0)->gameObject()->GetComponent<zorvBlindBoxShopBoxRewardItem>();
  // A reference to the row the item shows, not a copy, so the exchange mark set by a click is
  // visible here.
  BoxRewardData& row = *item->CurReward;
  EXPECT_EQ(item->LabRewardCount->gameObject()->activeSelf(), row.reward.rewardCount > 1);
  // One point below the price must change neither the mark nor the balance; the exact price, set
  // further down, must be enough.
  PlayerPrefs::SetInt(GMKeys::K_U_BB_IC, row.DuiHuanCostIntegral - 1, true);
  item->ClickButton();
  EXPECT_FALSE(row.IsExchange) << "one point short: nothing";
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxIntegralCount(), row.DuiHuanCostIntegral - 1);
  bool refreshed = false;
  item->SetDuiHuanSuccRefreshCallBack([&refreshed] { refreshed = true; });
  PlayerPrefs::SetInt(GMKeys::K_U_BB_IC, row.DuiHuanCostIntegral, true);
  item->ClickButton();
  EXPECT_NE(chestPlayingUIManager::Shared()->pageUI(), nullptr) << "the reward is revealed";
  CloseRewardPages();
  EXPECT_TRUE(refreshed);
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty()) << "granted as it was revealed";
  EXPECT_TRUE(item->GotButton->activeSelf());
  EXPECT_FALSE(item->BuyButton->activeSelf());
  // Stopped at the exchange's write (nothing kept) and right after it (all kept, the reward still
  // queued for the reveal, which grants it from there).
  for (int writes = 0; writes < 2; ++writes) {
    // The previous exchange spent the points and marked the row, so points, reward queue, mark and
    // analytics are all put back before each pass.
    PlayerPrefs::SetInt(GMKeys::K_U_BB_IC, row.DuiHuanCostIntegral, true);
    PlayerPrefs::SetString(GMKeys::K_G_RL(), "", true);
    Boxes().SetIsExchangeCurBoxReward(row.Index, false);
    Analytics::Recorded().clear();
    // Lets the given number of writes through and no more; after the restart the reads below see
    // just what was kept.
    WriterStop stop(writes);
    ASSERT_TRUE(BlindBoxShopRules::Exchange(Boxes(), row, {}));
    stop.Restart();
    // Points, queue and mark must agree: any one kept without the others would mean a lost reward
    // or a free one.
    const bool spent = Boxes().GetUserHaveBlindBoxIntegralCount() == 0;
    const bool queued = !RevealQueues::ReadRewardList().empty();
    EXPECT_EQ(spent, queued) << "stopped after " << writes << " writes";
    // Commas at both ends make the search match whole indexes: looking for 1 in a list of 11,12
    // means looking for ,1, in ,11,12, and finds nothing.
    const std::string marked = "," + PlayerPrefs::GetString(GMKeys::K_U_BB_EDHL, "") + ",";
    EXPECT_EQ(spent, marked.find("," + std::to_string(row.Index) + ",") != std::string::npos);
    // Nothing kept after 0 writes and everything after 1 shows that the exchange is a single
    // write.
    EXPECT_EQ(spent, writes == 1);
    EXPECT_EQ(Reports("GoldFish_UseWay_DuiHuan"), 1);
    CloseRewardPages();
  }
}

// Walks through the day's refresh prices: the first is free, the second costs 20 and the third 80.
TEST_F(BlindBoxShopTest, RefreshesAreFreeOnceThenPaidWithTheExactDiamonds) {
  ASSERT_NE(shop, nullptr);
  shop->GoDuiHuanPage();
  auto* exchange = shop->GobjDuiHuanPage->GetComponent<ZorvBlindBoxShopDuiHuanPage>();
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  // Adds the difference to 20, which may be negative, so the balance is exactly 20 whatever the
  // new save started with.
  user->AddDiamondCount(20 - user->GetDiamondCount(), false);
  EXPECT_TRUE(exchange->GobjFreeCost->activeSelf());
  exchange->RefreshDuiHuanList();
  EXPECT_EQ(user->GetDiamondCount(), 20) << "the day's first refresh is free";
  EXPECT_EQ(Reports("Diamonds_UseWay_RefreshBoxDuiHuanList"), 1) << "reported with 0";
  EXPECT_EQ(exchange->LabCost->text(), "20 / 20");
  exchange->RefreshDuiHuanList();
  EXPECT_EQ(user->GetDiamondCount(), 0) << "exactly the price";
  EXPECT_EQ(Boxes().GetTodayRefreshDuiHuanListTimes(), 2);
  Step(30);
  EXPECT_FALSE(MyButton::isFreeze());
  // The balance is 0 by now, so the 80 is missing in full and the day's count has to stay at 2.
  exchange->RefreshDuiHuanList();
  EXPECT_EQ(Boxes().GetTodayRefreshDuiHuanListTimes(), 2) << "80 diamonds short: no refresh";
}

// Runs the delivery by product id with no sale page involved, so the gift is kept by the payment
// itself and waits as pending until a page shows it.
TEST_F(BlindBoxShopTest, APacksFirstPurchaseDrawsItsGiftBoxWithTheDelivery) {
  const ZorvMarketBlindBoxSaleData& pack = Boxes().GetZorvMarketBlindBoxSaleData().front();
  ASSERT_EQ(pack.BuyType, "q002");
  ASSERT_TRUE(PaymentDelivery::Deliver(pack.RealMoneyID));
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxCount(BlindBoxLevel::A), 1) << pack.BoxReward << " kept with the payment";
  EXPECT_EQ(BlindBoxSaleDeliveries::PendingGift(), "BlindBox2");
  // Only the coin is queued. The gift box is already in the held count, and queuing it too would
  // grant it twice.
  EXPECT_EQ(RevealQueues::ReadRewardList(), (std::vector<ZorvReward>{{"GameCoin", pack.NormalRewardCount}}));
  EXPECT_EQ(Boxes().GetUserBuyGameCoinSaleTimes(pack.ID), 1);
  // Cleared so that an empty pending gift after the second delivery proves that none was drawn,
  // not that the first was still waiting.
  BlindBoxSaleDeliveries::ClearPendingGift();
  ASSERT_TRUE(PaymentDelivery::Deliver(pack.RealMoneyID));
  EXPECT_EQ(Boxes().GetUserHaveBlindBoxCount(BlindBoxLevel::A), 1) << "the gift comes with the first purchase only";
  EXPECT_EQ(BlindBoxSaleDeliveries::PendingGift(), "");
}

// Each row's look depends on its kind: a real-money pack shows its first-purchase gift, the used
// coin advert shows as got, and the box advert can still be taken.
TEST_F(BlindBoxShopTest, TheSalePageShowsWhatIsLeftToday) {
  ASSERT_NE(shop, nullptr);
  // Has to come before the tab is opened, since the rows are drawn from the allowance at that
  // moment.
  Boxes().SetWatchADGetGameCoinCount(Boxes().GetWatchADGetGameCoinCount() - 1);  // today's coin advert taken
  shop->GoSalePage();
  auto* sale = shop->GobjSalePage->GetComponent<ZorvBlindBoxShopSalePage>();
  const auto& rows = Boxes().GetZorvMarketBlindBoxSaleData();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Items are made in table order, so child i shows row i.
    auto* item = sale->SaleListParent->GetChild(static_cast<int>(i))->gameObject()->GetComponent<ZorvBlindBoxShopSaleItem>();
    if (rows[i].BuyType == "q002") {
      EXPECT_TRUE(item->FirstPayGift->activeSelf()) << rows[i].ID;
    } else if (rows[i].NormalReward == "GameCoin") {
      EXPECT_TRUE(item->GotBtn->activeSelf()) << "no coin advert left today";
      EXPECT_EQ(item->LabRewardCount->text(), "12 - 20");
    } else {
      EXPECT_TRUE(item->BuyBtn->activeSelf()) << "today's box advert";
    }
  }
  // The coin advert's coin reaches the service through the reward page's grant: 12 to 19, the
  // label's upper bound never drawn.
  std::set<int> drawn;
  for (int advert = 0; advert < 40; ++advert) {
    // The draw is read as the change in balance, which also proves that the coin was really
    // granted and granted once.
    const int before = Boxes().GetUserHaveGameCoinCount();
    sale->WatchADGetGameCoinSuccessCallBack(rows.back(), {});
    CloseRewardPages();
    drawn.insert(Boxes().GetUserHaveGameCoinCount() - before);
  }
  ASSERT_FALSE(drawn.empty());
  // There are eight possible amounts, 12 to 19, and 40 draws, enough to meet both ends; the fixed
  // seed makes the outcome the same on each run.
  EXPECT_EQ(*drawn.begin(), 12);
  EXPECT_EQ(*drawn.rbegin(), 19);
}

// Without weapons, 4 rewards fill one row of 160 and a fifth starts a second, 320. Two weapons
// alone already take 480, and five more rewards bring that to 640. The step is passed as a
// negative number, yet the height comes out positive.
TEST(BlindBoxRewardListTest, SectionsStandBelowTheHeightsAbove) {
  struct Case {
    int weapons, all;
    float height;
  };
  for (const Case c : {Case{2, 7, 640}, Case{2, 2, 480}, Case{0, 4, 160}, Case{0, 5, 320}}) {
    EXPECT_EQ(ZorvBlindBoxShopBoxRewardPage::SectionHeight(c.weapons, c.all, -160), c.height) << c.weapons << " of " << c.all;
  }
}

}  // namespace

namespace {

TEST_F(BlindBoxShopTest, TheModelTabOpensOnTheFirstOutfitNotGotAndSlidesOneAtATime) {
  ASSERT_NE(shop, nullptr);
  auto* model = shop->GobjModelPage->GetComponent<ZorvBlindBoxShopModelPage>();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->RowCount(), 2);
  shop->GoModelPage();
  EXPECT_EQ(model->CurClothIndex, 0) << "nothing got: the first row";
  EXPECT_FALSE(model->LeftBtn->activeSelf());
  EXPECT_TRUE(model->RightBtn->activeSelf());
  // The index moves to 1 at once and the slide follows, so the two calls below arrive while it
  // runs and must leave the index alone.
  model->NextCloth();
  EXPECT_TRUE(model->IsOnMove);
  model->NextCloth();
  model->PreviousCloth();
  EXPECT_EQ(model->CurClothIndex, 1) << "arrows do nothing while a slide runs";
  Step(30);
  EXPECT_FALSE(model->IsOnMove);
  EXPECT_TRUE(model->LeftBtn->activeSelf());
  EXPECT_FALSE(model->RightBtn->activeSelf()) << "the last row";
  model->NextCloth();
  EXPECT_FALSE(model->IsOnMove) << "no row after the last";
  // Every outfit and hair got: the tab keeps the outfit shown last.
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // An outfit counts here as four equipment parts and a hair, so all five are given for each row.
  for (const ZorvBlindBoxShopRoleModelData& row : Boxes().GetZorvBlindBoxShopRoleModelData()) {
    for (const std::string* part : {&row.coat, &row.pants, &row.hands, &row.shoes}) factory->GetEquipmentService()->SetEquipmentPartToOwn(*part, 0);
    factory->GetHairService()->SetHairIsOwn(row.hair, true);
  }
  // The tab chooses its outfit when it is entered, so it is left and entered again. With nothing
  // left to get it stays on 1 instead of falling back to 0.
  shop->GoOpenBoxPage();
  shop->GoModelPage();
  EXPECT_EQ(model->CurClothIndex, 1);
}

}  // namespace

// Every reward the grades can offer draws a picture on an exchange row: an icon or hair row's
// sprite is one its atlas has, so no row stands empty whichever six the day deals.
TEST_F(BlindBoxShopTest, EveryRewardAnExchangeRowCanShowHasItsSprite) {
  ASSERT_NE(shop, nullptr);
  shop->GoDuiHuanPage();
  auto* exchange = shop->GobjDuiHuanPage->GetComponent<ZorvBlindBoxShopDuiHuanPage>();
  ASSERT_GT(exchange->shownOffers(), 0);
  // One exchange row serves for all rewards: it is filled again with each of them and its sprite
  // is looked at straight after.
  auto* item = exchange->DuiHuanListParent->GetChild(0)->gameObject()->GetComponent<zorvBlindBoxShopBoxRewardItem>();
  int pictured = 0;
  for (const ZorvBlindBoxChestData& grade : Boxes().GetZorvBlindBoxChestData()) {
    for (BoxRewardData* reward : grade.BlindBoxRewardList) {
      engine::AtlasSprite* sprite = nullptr;
      if (reward->rewardModelType == RewardModelType::Icon) sprite = item->SprIcon.Get();
      if (reward->rewardModelType == RewardModelType::Hair) sprite = item->SprHair.Get();
      // Rewards shown in another way than as an icon or hair use neither sprite and are passed
      // over.
      if (sprite == nullptr) continue;
      item->IntiItem(*reward, false);
      ASSERT_NE(sprite->atlas(), nullptr) << reward->reward.rewardType;
      EXPECT_NE(sprite->atlas()->GetSprite(sprite->spriteName()), nullptr)
          << reward->reward.rewardType << " names " << sprite->spriteName() << ", which " << sprite->atlas()->name() << " lacks";
      ++pictured;
    }
  }
  // Guards against an empty pass: if the table or the two kinds matched nothing, no check in the
  // loop would have run.
  EXPECT_GE(pictured, 10) << "the icon and hair rows of the shipped table";
}
