#include "rewards/FreeCoins.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "analytics/Analytics.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/FreeCoinPopups.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/ServerClientFixture.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"
#include "testing/TableFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "rewards/RewardViewKit.h"

using Quillon::PlayerPrefs;
using rewards_kit::Shown;
using rewards_kit::Text;

namespace {

// Popups, the store device, the button freeze and the ready flag are shared by the whole process,
// so the fixture sets them before each test and puts back the first three afterwards. Tests
// usually build the view first and call GuideDone second, then open the window, which creates the
// schedule.
class FreeCoinsTest : public ServerClientFixture {
 protected:
  // The resource root is read in the initialiser, before a derived fixture's table folder is
  // constructed and takes the root over. KeepPages later copies the page templates from this
  // remembered place.
  FreeCoinsTest() : builtResources(engine::Resources::root()) {
    // A day's noon, so the cooldowns of a day stay on it.
    now = *engine::DateTime::FromParts(2026, 3, 2, 12, 0, 0);
    auto owned = std::make_unique<FreeCoinNeighbours>();
    // Ownership moves to FreeCoinNeighbours on the next line; this plain pointer stays for reading
    // what was recorded and must not be used after the destructor's Use(nullptr).
    popups = owned.get();
    FreeCoinNeighbours::Use(std::move(owned));
    RewardNeighbours::Device() = SimulatedStoreDevice{};
    MyButton::SetIsFreeze(false);
    VwParts4FreeCoins::CangetFreecoin = false;
  }
  ~FreeCoinsTest() override {
    FreeCoinNeighbours::Use(nullptr);
    RewardNeighbours::Device() = SimulatedStoreDevice{};
    MyButton::SetIsFreeze(false);
  }

  // Hub: the popup hub as the game builds it from its template, with the free-coin pop-up, the
  // weapon coin window and the level-gift window.
  ZorvCommonPopup* Hub() {
    // An existing hub is reused. Otherwise the template is loaded and one frame is run before the
    // instance is asked for again; the result can be null, so callers assert on it.
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) return hub;
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, nullptr), nullptr);
    Step();
    return ZorvCommonPopup::zorvCommonPopupInstance();
  }
  // Marks the guide as occurred without making the guided claim, so coins and the day's count stay
  // as they were.
  void GuideDone() { Factory()->GetNewbieGuideService()->BanGuideOccurrence(VwParts4FreeCoins::kGuideFreeCoin); }
  // View: the free-coin view as the home screen builds it from its template.
  VwParts4FreeCoins* View() {
    engine::GameObject* page = UiPages::Load(VwParts4FreeCoins::kTemplate, nullptr);
    EXPECT_NE(page, nullptr);
    return page != nullptr ? page->GetComponent<VwParts4FreeCoins>() : nullptr;
  }
  static int IconDepth(VwParts4FreeCoins* view) { return view->gobjICON->GetComponent<engine::Widget>()->depth(); }
  static std::array<std::uint8_t, 4> BadgeColor(VwParts4FreeCoins* view) {
    const engine::Color c = view->cishubg->color();
    // Rounding, not truncation, brings a channel back to its byte: 199 / 255 times 255 may land
    // just under 199 and would otherwise compare as 198.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  int Coins() { return Factory()->GetZorvUserInfoService()->GetCoinCount(); }
  GameStatisticsService* Stats() { return Factory()->GetGameStatisticsService(); }
  // Wait: seconds until the next claim, from the stored ticks.
  std::int64_t Wait() {
    // A missing key reads as 0 ticks and gives a huge negative wait, so the number has a meaning
    // only while a claim is scheduled. It is also negative once the due time has passed.
    const std::int64_t ticks = PlayerPrefs::GetLong(GMKeys::K_TADS(), 0);
    return (engine::DateTime(ticks) - now).ticks() / engine::TimeSpan::kTicksPerSecond;
  }
  // ClaimWhenReady: steps the clock to the next claim and claims it once.
  void ClaimWhenReady(VwParts4FreeCoins* view) {
    // Needs a stored time point, because the clock is moved by exactly the remaining wait. A wait
    // of 0 leaves the clock where it is.
    Advance(static_cast<double>(Wait()));
    view->UpdateTimeStr();
    // The flag is refreshed by the UpdateTimeStr call just before. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_TRUE(VwParts4FreeCoins::CangetFreecoin);
    view->ClickNomalGetIT();
    // The claim opens the reveal page; this moves the page on before the test continues.
    chestPlayingUIManager::Shared()->ContinueOpenTreasureChest();
  }

  // KeepPages: the page templates and atlases of the built resources, copied into a table
  // folder that has taken over the resource root.
  void KeepPages(const engine::testing::TableFolder& tables) const {
    // Once a table folder is the resource root, pages load from there, so a test on such a fixture
    // that builds another template needs its path in this list.
    for (const char* path : {"UI/ZorvCommonPopup.json", "UI/LvGiftButton.json", "UI/WatchADGetItem.json", "UI/FreeCoinView.json", "atlases/Common.json", "atlases/Battle.json"}) {
      const std::filesystem::path to = tables.folder().Path() / path;
      std::filesystem::create_directories(to.parent_path());
      std::filesystem::copy_file(builtResources / path, to, std::filesystem::copy_options::overwrite_existing);
    }
  }

  std::filesystem::path builtResources;
  FreeCoinNeighbours* popups = nullptr;
};

// Covers the state before guide 10200 has occurred: no time point is stored, the icon leads to the
// guided window, and the guided claim pays without raising the count. The regular schedule begins
// with the next opening of the window.
TEST_F(FreeCoinsTest, NothingIsScheduledBeforeTheGuidedClaimAndTheGuidedClaimIsNotCounted) {
  VwParts4FreeCoins* view = View();
  EXPECT_EQ(view->GetNumFreecoin(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_TADS()));
  EXPECT_EQ(view->iconAction(), "ClickGuideBtn2View");
  EXPECT_EQ(IconDepth(view), -1000);
  EXPECT_TRUE(Shown(view->GobjICONGuideRing));

  view->ClickGuideBtn2View();
  EXPECT_TRUE(view->isGuideFreeView);
  EXPECT_FALSE(Shown(view->gobjCancelButton));
  EXPECT_FALSE(view->backdropEnabled());
  EXPECT_EQ(IconDepth(view), 0);
  const int before = Coins();
  // Taken before the claim, so the comparison uses the amount the window was offering.
  const int amount = view->freecoin;
  // Marks 10204 as occurred beforehand, so that the check after the claim can see its key being
  // removed.
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(10204);
  view->ClickGuideWacth();
  EXPECT_EQ(Coins(), before + amount) << "the guided claim grants one claim's amount exactly";
  EXPECT_EQ(view->GetNumFreecoin(), 0) << "and is not one of the day's six";
  EXPECT_TRUE(Factory()->GetNewbieGuideService()->IsGuideOccured(VwParts4FreeCoins::kGuideFreeCoin));
  EXPECT_FALSE(Factory()->GetNewbieGuideService()->IsGuideOccured(10204)) << "the claim guide's stored key goes";
  EXPECT_EQ(view->iconAction(), "FreeCoinClickBtn2View");
  EXPECT_FALSE(view->isGuideFreeView);
  EXPECT_FALSE(view->viewShown());

  view->FreeCoinClickBtn2View();
  ASSERT_TRUE(PlayerPrefs::HasKey(GMKeys::K_TADS()));
  // With the count still 0 the schedule takes the first wait, 0 seconds, so the due time equals
  // the current server time.
  EXPECT_EQ(Wait(), 0) << "the first regular claim is ready at once";
}

// Each wait is noted before its claim, so the list is the stored schedule itself. Together the
// waits take 900 + 4 × 1800 = 8100 seconds, from 12:00 to 14:15, and no day change falls between
// the claims.
TEST_F(FreeCoinsTest, ADaysSixClaimsWaitTheirCooldownsAndTheSixthEndsTheSchedule) {
  VwParts4FreeCoins* view = View();  // the first start records the day before the guided claim
  GuideDone();
  view->FreeCoinClickBtn2View();
  std::vector<std::int64_t> waits;
  for (int claim = 0; claim < 6; ++claim) {
    waits.push_back(Wait());
    ClaimWhenReady(view);
  }
  EXPECT_EQ(waits, (std::vector<std::int64_t>{0, 900, 1800, 1800, 1800, 1800}));
  EXPECT_EQ(view->GetNumFreecoin(), 6);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_TADS()));
  // The sixth claim records 6 - 5 - 1 = 0 leftovers, so there is nothing to offer the next day.
  EXPECT_EQ(Stats()->GetLastNotGetFreeCoinTimes(), 0);
  EXPECT_FALSE(Stats()->GetCanGetLastNotFreeCoin());
  EXPECT_FALSE(Shown(view->cishuObj));
  EXPECT_TRUE(Shown(view->Gobjtomorrow));
  EXPECT_FALSE(VwParts4FreeCoins::CangetFreecoin);
  // The claim keeps its own cap, whatever the buttons show: a seventh grants nothing.
  const int six = Coins();
  view->ClickNomalGetIT();
  EXPECT_EQ(Coins(), six);
  EXPECT_EQ(view->GetNumFreecoin(), 6);

  // The next server day starts over, the first claim ready at once.
  Advance(24 * 3600);
  // One day later the leftover is 0, so this day change clears the count and reschedules without
  // offering a redemption.
  view->FreecoinReShow();
  EXPECT_EQ(view->GetNumFreecoin(), 0);
  EXPECT_EQ(Wait(), 0);
  EXPECT_TRUE(VwParts4FreeCoins::CangetFreecoin);
  // Nor does a claim before its wait is over.
  ClaimWhenReady(view);
  const int first = Coins();
  // The claim just made set a wait of 900 seconds, and the clock has not moved since, so the press
  // is refused by the time check rather than by the count.
  view->ClickNomalGetIT();
  EXPECT_EQ(Coins(), first);
  EXPECT_EQ(view->GetNumFreecoin(), 1);
}

// The coins and the counter are written by different services, and the shared write in GetFreeCoin
// joins them. A stop that saved one without the other would give free coins or lose a claim.
TEST_F(FreeCoinsTest, AStopBetweenAnyTwoWritesOfAClaimKeepsTheCoinsAndTheCountTogether) {
  VwParts4FreeCoins* view = View();
  GuideDone();
  view->FreeCoinClickBtn2View();
  int coins = 0;
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // A count of 0 and no time point leave ClaimAllowed nothing to refuse, so every round
            // starts with a claim available. The coins are read last, as the level to compare
            // with.
            view->SetNumFreecoin(0);
            PlayerPrefs::DeleteKey(GMKeys::K_TADS());
            coins = Coins();
          },
      .act =
          [&] {
            view->ClickNomalGetIT();
            chestPlayingUIManager::Shared()->ContinueOpenTreasureChest();
            Step();
          },
      .check =
          [&] {
            const bool claimed = view->GetNumFreecoin() == 1;
            // The count may be 0 or 1 and nothing else, and the coins must have risen exactly when
            // it is 1.
            EXPECT_TRUE(claimed || view->GetNumFreecoin() == 0);
            EXPECT_EQ(Coins() > coins, claimed) << Coins() - coins << " coins";
          },
  });
}

// Follows both branches of the day change in ReInit. The claims at 12:00 and 12:15 leave 6 - 1 - 1
// = 4, and twelve hours later, at 00:15, the recorded date is one day back, so the 4 are kept and
// offered.
TEST_F(FreeCoinsTest, ADayChangeOffersWhatTheLastClaimLeftOrAWholeDayWhenADayWasSkipped) {
  VwParts4FreeCoins* view = View();  // the first start records the day before the guided claim
  GuideDone();
  view->FreeCoinClickBtn2View();
  ClaimWhenReady(view);
  ClaimWhenReady(view);
  Advance(12 * 3600);  // the next calendar day
  view->FreeCoinClickBtn2View();
  EXPECT_TRUE(Stats()->GetCanGetLastNotFreeCoin());
  EXPECT_EQ(Stats()->GetLastNotGetFreeCoinTimes(), 4);
  EXPECT_EQ(popups->lastCoinPops, 0) << "the day change opened the window itself";
  view->FreeCoinClickBtn2View();
  EXPECT_EQ(popups->lastCoinPops, 1) << "while leftovers wait, the icon opens their pop-up instead";

  // Clearing the leftover ends the first offer, and the following claim records 5. Three days
  // later the gap is at least 2, so the 5 is replaced by a full 6.
  Stats()->SetLastNotGetFreeCoinTimes(0);
  ClaimWhenReady(view);
  Advance(3 * 24 * 3600);
  view->ReInit();
  EXPECT_EQ(Stats()->GetLastNotGetFreeCoinTimes(), 6) << "a skipped day leaves a whole day to redeem";
  EXPECT_TRUE(Stats()->GetCanGetLastNotFreeCoin());
}

// Both lists use the same skip counts and differ in the claim count. The fifth entry shows the
// order of the steps: 460 is first lowered to 260, then halved to 130.
TEST_F(FreeCoinsTest, SkipCostsRiseToThreeHundredSixtyThenStayAtTwoHundredSixtyAndHalveAtClaimOne) {
  std::vector<int> normal, halved;
  for (int skips = 0; skips < 6; ++skips) {
    normal.push_back(VwParts4FreeCoins::SkipCost(skips, 3));
    halved.push_back(VwParts4FreeCoins::SkipCost(skips, 1));
  }
  EXPECT_EQ(normal, (std::vector<int>{60, 160, 260, 360, 260, 260}));
  EXPECT_EQ(halved, (std::vector<int>{30, 80, 130, 180, 130, 130}));
}

// Goes through the three outcomes of a skip: too few diamonds with a sale offered, a paid skip,
// and too few diamonds while the store cannot take payment.
TEST_F(FreeCoinsTest, ASkipSpendsDiamondsOrOffersThemAndItsCountRestartsEachServerDay) {
  VwParts4FreeCoins* view = View();  // the first start records the day before the guided claim
  GuideDone();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  view->FreeCoinClickBtn2View();
  ClaimWhenReady(view);
  ASSERT_EQ(Wait(), 900);
  // Adding the difference sets the balance to exactly 10, whatever the fixture started with.
  user->AddDiamondCount(10 - user->GetDiamondCount(), false);

  view->ClickSkipDaoJiShi();
  EXPECT_EQ(user->GetDiamondCount(), 10) << "not enough: nothing is spent";
  // No skip was bought yet and one claim is taken, so the price is 60 / 2 = 30; holding 10 leaves
  // 20 missing.
  EXPECT_EQ(popups->lastSaleMissing, 20) << "the sale offers the missing diamonds of the halved cost";
  user->AddDiamondCount(20, false);
  ASSERT_TRUE(popups->saleBought);
  // The callback kept by the sale runs ClickSkipDaoJiShi again. The balance is now 10 + 20 = 30,
  // which the price of 30 brings to 0.
  popups->saleBought();  // a purchase retries the skip
  EXPECT_EQ(user->GetDiamondCount(), 0);
  EXPECT_EQ(Wait(), 0);
  EXPECT_TRUE(VwParts4FreeCoins::CangetFreecoin);
  EXPECT_EQ(view->cancelAction(), "RealCloseWindow");
  EXPECT_EQ(VwParts4FreeCoins::GetUserSkipDaoJiShiTimes(), 1);

  RewardNeighbours::Device().canPay = false;
  // The second claim starts a new wait. One skip is already counted and the claim count is 2, so
  // the price is a full 160 against a balance of 0.
  ClaimWhenReady(view);
  view->ClickSkipDaoJiShi();
  EXPECT_EQ(popups->notEnoughGems, 1) << "without payment the toast, not the sale";

  // No time was spent waiting, since the skip ended the 900 seconds, so this lands on midnight,
  // which already belongs to the next day.
  Advance(12 * 3600);
  EXPECT_EQ(VwParts4FreeCoins::GetUserSkipDaoJiShiTimes(), 0);
}

// A stop between any two writes of a skip: the gems are taken exactly when the wait is over.
TEST_F(FreeCoinsTest, AStopBetweenAnyTwoWritesOfASkipKeepsTheGemsAndTheEndedWaitTogether) {
  // The check compares two sides of one purchase: fewer than 1000 gems must go with a wait of 0,
  // and an untouched balance with the wait still running.
  VwParts4FreeCoins* view = View();
  GuideDone();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  view->FreeCoinClickBtn2View();
  ClaimWhenReady(view);
  ASSERT_EQ(Wait(), 900);
  // The ticks are kept so that each round can put back the same unfinished wait.
  const std::int64_t waiting = PlayerPrefs::GetLong(GMKeys::K_TADS(), 0);
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            PlayerPrefs::SetLong(GMKeys::K_TADS(), waiting, false);
            // At claim count 1 a skip costs at most 180, so 1000 gems pay for it however many
            // skips earlier rounds have counted.
            user->AddDiamondCount(1000 - user->GetDiamondCount(), false);
          },
      .act =
          [&] {
            view->ClickSkipDaoJiShi();
            Step();
          },
      .check = [&] { EXPECT_EQ(user->GetDiamondCount() < 1000, Wait() == 0) << 1000 - user->GetDiamondCount() << " gems taken"; },
  });
}

// The first two amounts are exact ties, 4.5 and 1.5, which go to the even neighbours 4 and 2. The
// third, 750 raised by a tenth, shows that single precision still lands on 825.
TEST_F(FreeCoinsTest, AClaimRoundsToNearestWithTiesToEven) {
  EXPECT_EQ(VwParts4FreeCoins::Amount(1, 3, 0.5f), 4);
  EXPECT_EQ(VwParts4FreeCoins::Amount(1, 1, 0.5f), 2);
  EXPECT_EQ(VwParts4FreeCoins::Amount(250, 3, 0.1f), 825);

  VwParts4FreeCoins* view = View();  // the first start records the day before the guided claim
  GuideDone();
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  // The field holds whole percent, so 50 is a bonus of 0.5. With the claim set to 1 below, a
  // watched ad pays 1.5 × 3 = 4.5, which becomes 4 coins.
  role->AddFreeCoinBuff = 50;
  view->FreeCoinClickBtn2View();
  view->freecoin = 1;
  const int before = Coins();
  view->WatchSuccess();
  EXPECT_EQ(Coins(), before + 4);
  EXPECT_EQ(view->GetNumFreecoin(), 1);
}

// Follows the labels, badge and buttons through one wait of 900 seconds and into the next. After
// the first claim five are left, which is the number the badge shows once the claim is ready.
TEST_F(FreeCoinsTest, TheCountdownShowsWholeMinutesAndSecondsThenTurnsReady) {
  VwParts4FreeCoins* view = View();  // the first start records the day before the guided claim
  GuideDone();
  view->FreeCoinClickBtn2View();
  ClaimWhenReady(view);
  view->UpdateTimeStr();
  EXPECT_EQ(Text(view->labBtnTimeW), "15:00");
  EXPECT_TRUE(Text(view->labBtnTime).ends_with("\n15:00"));
  EXPECT_TRUE(view->isRunning);
  EXPECT_EQ(BadgeColor(view), VwParts4FreeCoins::kBadgeWaiting);
  EXPECT_TRUE(Shown(view->GobjUseDiamondSkip));
  EXPECT_TRUE(Shown(view->gobdaojishi));
  Advance(1.5);
  Step();
  // After 1.5 seconds 898.5 remain; the fraction is cut, and 898 seconds read as 14 minutes 58.
  EXPECT_EQ(Text(view->labBtnTimeW), "14:58") << "whole seconds, truncated";
  Advance(900);
  Step();
  EXPECT_FALSE(view->isRunning);
  EXPECT_TRUE(VwParts4FreeCoins::CangetFreecoin);
  EXPECT_EQ(BadgeColor(view), VwParts4FreeCoins::kBadgeReady);
  EXPECT_EQ(Text(view->cishu), "5");
  EXPECT_TRUE(Shown(view->gobjSingleBtn)) << "without the card the single claim is offered";
  EXPECT_FALSE(Shown(view->gobjVwBtnWatch));
  ClaimWhenReady(view);
  view->UpdateTimeStr();
  // This was the second claim, so the next wait is 1800 seconds.
  EXPECT_EQ(Text(view->labBtnTimeW), "30:00") << "minutes are not folded into hours";
}

// Closing the window while a claim is ready takes that claim, so the count rises to 1 although no
// claim button was pressed. The ad part then shows that the count follows the answer of the advert
// device, not the press.
TEST_F(FreeCoinsTest, ClosingWithAClaimReadyClaimsItAndAFailedAdGrantsNothing) {
  VwParts4FreeCoins* view = View();  // the first start records the day before the guided claim
  GuideDone();
  view->FreeCoinClickBtn2View();
  view->UpdateTimeStr();
  ASSERT_TRUE(VwParts4FreeCoins::CangetFreecoin);
  view->ClickCloseView();
  EXPECT_EQ(view->GetNumFreecoin(), 1);
  EXPECT_FALSE(view->viewShown());

  // The claim made by closing started a wait of 900 seconds; without this step the later ad could
  // not claim either, and its failure would prove nothing.
  Advance(900);
  view->FreeCoinClickBtn2View();
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  // Pressed through the template's own button, which also checks that the button is wired to the
  // ad.
  view->gobjSingleBtn->transform()->Find("WatchAd")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_TRUE(popups->spinnerShown);
  // The answer arrives some frames later. Buttons stay frozen until then and must be released
  // after a failed ad too.
  Step(70);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(view->GetNumFreecoin(), 1);
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
  view->test001();
  Step(70);
  EXPECT_EQ(view->GetNumFreecoin(), 2) << "a watched ad claims three times";
}

}  // namespace

namespace {

// PricedFreeCoinsTest: one claim worth 250 coins, and upgrades costing 100 coins a target level.
class PricedFreeCoinsTest : public FreeCoinsTest {
 protected:
  // The first number is the base and the seven zeros are the unit prices, so a claim is worth 250
  // whatever the player owns. The tables must be in the folder before a test asks for a price or
  // builds a page.
  PricedFreeCoinsTest() {
    tables.Write("ZorvFreeCoinBasePrice", "header\n250\n0\n0\n0\n0\n0\n0\n0\n");
    std::string upgrades = "header\n";
    // Row l holds the cost 100 × l, so the row of level 4 costs 400.
    for (int l = 1; l <= 20; ++l) upgrades += std::to_string(l) + "\tq000\t" + std::to_string(100 * l) + "\tq001\t5\t0\t0.01\n";
    tables.Write("WeaponUpgradeData", upgrades);
    KeepPages(tables);
  }
  engine::testing::TableFolder tables;
};

// Four missed claims at 250 are 1000 coins; 60 percent of that is 600, and three times as much is
// 1800. The window must show these, add the role's bonus, survive being closed, and pay out once.
TEST_F(PricedFreeCoinsTest, AnEarlierDaysClaimsRedeemAtSixtyPercentOfTodaysWorthOnce) {
  ASSERT_EQ(VwParts4FreeCoins::GetCanFreeCoin(), 250);
  Stats()->SetLastNotGetFreeCoinTimes(4);
  Stats()->SetCanGetLastNotFreeCoin(true);
  ZorvCommonPopup* hub = Hub();
  ASSERT_NE(hub, nullptr);
  ZorvGetLastFCoinPop* pop = hub->gameObject()->GetComponentInChildren<ZorvGetLastFCoinPop>(true);
  ASSERT_NE(pop, nullptr);
  FreeCoinNeighbours::Shared().ShowLastFCPop();
  EXPECT_TRUE(pop->popShown());
  EXPECT_EQ(Text(pop->LabNotGetTimes), "4");
  EXPECT_EQ(Text(pop->LabMissTOTCoin), "1000");
  EXPECT_EQ(Text(pop->LabCanGetCoin), "600");
  EXPECT_EQ(Text(pop->LabDoubleCoinCount), "1800");
  EXPECT_TRUE(Shown(pop->GobjSingleGetBtn));
  EXPECT_FALSE(Shown(pop->GobjDoubleGetBth));
  EXPECT_FLOAT_EQ(pop->GobjX3ICON->transform()->localPosition().x, 62.0f);

  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  role->AddFreeCoinBuff = 10;
  // The labels are filled by a refresh, so the changed bonus becomes visible here: 1800 × 1.1 =
  // 1980, and 600 × 0.1 gives the +60.
  pop->RefreshPop();
  EXPECT_EQ(Text(pop->LabDoubleCoinCount), "1980");
  EXPECT_EQ(Text(pop->LabBuffAddFreeCoinCount), "+60");
  EXPECT_EQ(Text(pop->LabBuffZengyi), "10%");
  EXPECT_TRUE(Shown(pop->gobjAddFreeCoinBuff));
  EXPECT_FALSE(Shown(pop->GobjBuyBuffBth));

  pop->GojLastFcoin->transform()->Find("Close")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_FALSE(pop->popShown());
  EXPECT_TRUE(Stats()->GetCanGetLastNotFreeCoin()) << "closing keeps the offer";
  // Drops earlier records, so the search at the end sees what this redemption logged.
  Analytics::Recorded().clear();
  const int before = Coins();
  hub->Open(pages::kLastFreeCoins);
  pop->GobjSingleGetBtn->transform()->Find("Get")->gameObject()->GetComponent<MyButton>()->SendMessage();
  // The plain button pays 600 plus the bonus of 60.
  EXPECT_EQ(Coins(), before + 660) << "the bonus applies to the redemption";
  EXPECT_FALSE(Stats()->GetCanGetLastNotFreeCoin());
  EXPECT_EQ(Stats()->GetLastNotGetFreeCoinTimes(), 0);
  EXPECT_FALSE(pop->popShown());
  bool logged = false;
  for (const AnalyticsRecord& record : Analytics::Recorded()) {
    // Each record of this name overwrites the flag, so the last one decides, and its argument has
    // to be the amount including the bonus.
    if (record.name == "Coin_Get_Way_YesterdayFreecoin") logged = record.args == std::vector<std::string>{"660"};
  }
  EXPECT_TRUE(logged) << "the log carries the coins granted";
}

// A stop between any two writes of a redemption of earlier days' claims: the coins are in the
// save exactly when the claims they redeem are cleared, so none is lost and none is paid twice.
TEST_F(PricedFreeCoinsTest, AStopBetweenAnyTwoWritesOfARedemptionKeepsTheCoinsAndTheClearedClaimsTogether) {
  // The popup is reached through the hub with inactive objects included, because it is not open at
  // this point.
  ZorvGetLastFCoinPop* pop = Hub()->gameObject()->GetComponentInChildren<ZorvGetLastFCoinPop>(true);
  ASSERT_NE(pop, nullptr);
  int coins = 0;
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Four claims and the open offer are restored for every round, and the refresh
            // recomputes the amounts from them before the coins are noted.
            Stats()->SetLastNotGetFreeCoinTimes(4);
            Stats()->SetCanGetLastNotFreeCoin(true);
            pop->RefreshPop();
            coins = Coins();
          },
      .act = [&] { pop->GetFreeCoin(); Step(); },
      .check = [&] { EXPECT_EQ(Coins() > coins, Stats()->GetLastNotGetFreeCoinTimes() == 0) << Coins() - coins << " coins"; },
  });
}

// A stop between any two writes of the weapon coin window's claim: the coins are in the save
// exactly when its offer is spent, so it is paid neither never nor twice.
TEST_F(PricedFreeCoinsTest, AStopBetweenAnyTwoWritesOfTheWeaponCoinClaimKeepsTheCoinsAndTheSpentOfferTogether) {
  // The window belongs to the hub, so the hub is built first and the window is looked up while
  // still hidden.
  ZorvCommonPopup* hub = Hub();
  ASSERT_NE(hub, nullptr);
  ZorvWeaponFreeCoinWindowsController* window = hub->gameObject()->GetComponentInChildren<ZorvWeaponFreeCoinWindowsController>(true);
  ASSERT_NE(window, nullptr);
  int coins = 0;
  // An offer once spent does not come back by itself, so prepare plays at travel 4 until one is
  // due again and reopens the window for that travel before noting the coins.
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            while (!Stats()->GetNeedGiveFreeMoney(4)) Stats()->AddPlayOneTimesATMaxTravl(4);
            hub->Open(pages::kWeaponFreeCoins, {4});
            coins = Coins();
          },
      .act = [&] { window->ClickButton(); Step(); },
      .check = [&] { EXPECT_EQ(Coins() > coins, !Stats()->GetNeedGiveFreeMoney(4)) << Coins() - coins << " coins"; },
  });
}

// With no leftover ever recorded, the popup assumes six claims: 6 × 250 = 1500, and 60 percent of
// it is 900.
TEST_F(PricedFreeCoinsTest, NoStoredLeftoverCountsAsAWholeDay) {
  ZorvGetLastFCoinPop* pop = Hub()->gameObject()->GetComponentInChildren<ZorvGetLastFCoinPop>(true);
  ASSERT_NE(pop, nullptr);
  pop->RefreshPop();
  EXPECT_EQ(Text(pop->LabNotGetTimes), "6");
  EXPECT_EQ(pop->CanGetCoin, 900);
}

// Two plays at travel 4 make its offer due. The window then pays the price of the upgrade that
// leads to level 4, found in the row of the target level.
TEST_F(PricedFreeCoinsTest, TheWeaponCoinWindowGrantsOneUpgradeOfTheLevelBelowTheTravelOnce) {
  ZorvCommonPopup* hub = Hub();
  ASSERT_NE(hub, nullptr);
  ZorvWeaponFreeCoinWindowsController* window = hub->gameObject()->GetComponentInChildren<ZorvWeaponFreeCoinWindowsController>(true);
  ASSERT_NE(window, nullptr);
  Stats()->AddPlayOneTimesATMaxTravl(4);
  Stats()->AddPlayOneTimesATMaxTravl(4);
  ASSERT_TRUE(Stats()->GetNeedGiveFreeMoney(4));
  hub->Open(pages::kWeaponFreeCoins, {4});
  EXPECT_TRUE(window->windowShown());
  EXPECT_EQ(window->LabInfo->text(), "400") << "the upgrade from level 3";
  const int before = Coins();
  window->SprButtonBg->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_EQ(Coins(), before + 400);
  EXPECT_FALSE(window->windowShown());
  // Asked again after the claim, the statistics service must no longer report the offer, so
  // reopening could not pay a second time.
  EXPECT_FALSE(Stats()->GetNeedGiveFreeMoney(4)) << "the offer is spent for good";
}

// Draws one task in progress, one complete but unclaimed and one already claimed, so each row
// stands for one state. Rows and tabs belong to the tasks by position.
TEST_F(FreeCoinsTest, TaskRowsShowProgressAndTheClaimButtonByState) {
  std::vector<ZorvFreecoinTaskItem*> rows;
  std::vector<ZorvFreecoinTaskTab*> tabs;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* row = UiPages::Load(ZorvFreecoinTaskItem::kTemplate, nullptr);
    engine::GameObject* tab = UiPages::Load(ZorvFreecoinTaskTab::kTemplate, nullptr);
    ASSERT_TRUE(row != nullptr && tab != nullptr);
    rows.push_back(row->GetComponent<ZorvFreecoinTaskItem>());
    tabs.push_back(tab->GetComponent<ZorvFreecoinTaskTab>());
  }
  std::vector<int> claimed;
  // The argument 1 selects the second tab, which is why the selection mark is expected on tabs[1]
  // and not on tabs[0].
  FreeCoinTaskList::Draw({{7, "run", 1, 3, false}, {8, "jump", 3, 3, false}, {9, "kill", 5, 5, true}}, rows, tabs, 1,
                         [&](int id) { claimed.push_back(id); });
  const engine::Color pink(255 / 255.0f, 2 / 255.0f, 101 / 255.0f, 1.0f);
  EXPECT_EQ(rows[0]->LabTaskProgress->text(), "1 / 3");
  // The bar is the progress over the target, here 1 of 3.
  EXPECT_FLOAT_EQ(rows[0]->SliderTaskProgress->value(), 1.0f / 3.0f);
  EXPECT_FALSE(rows[0]->ButtonAni->enabled());
  EXPECT_FALSE(rows[0]->SprRewardButtonICON->gameObject()->activeSelf());
  EXPECT_EQ(rows[0]->ItemBG->spriteName(), "Player_white_point");
  EXPECT_EQ(rows[1]->SprTaskProgress->color(), pink);
  EXPECT_TRUE(rows[1]->ButtonAni->enabled());
  EXPECT_TRUE(rows[1]->SprRewardButtonICON->gameObject()->activeSelf()) << "a complete, unclaimed task is claimed by an ad";
  EXPECT_EQ(tabs[1]->ItemBG->color(), pink);
  EXPECT_TRUE(tabs[1]->SprSelect->activeSelf());
  EXPECT_FALSE(tabs[0]->SprSelect->activeSelf());
  EXPECT_TRUE(rows[2]->DaGou->activeSelf());
  EXPECT_FALSE(rows[2]->Button_Tiji->activeSelf());
  EXPECT_TRUE(tabs[2]->DaGou->activeSelf());
  EXPECT_TRUE(tabs[1]->Donghua->enabled());
  EXPECT_FALSE(tabs[0]->Donghua->enabled());
  rows[1]->Button_Tiji->GetComponent<MyButton>()->SendMessage();
  // The callback receives the task's id 8, not its row index 1.
  EXPECT_EQ(claimed, (std::vector<int>{8}));
}

}  // namespace

#include "rewards/WatchAdGifts.h"

namespace {

// WatchGift: the daily-ad part as the home screen builds it from its template.
VwPart4WatchADGetItem* WatchGift() {
  // Returns null when the template cannot be loaded; the tests check for that before using the
  // part.
  engine::GameObject* page = UiPages::Load(VwPart4WatchADGetItem::kTemplate, nullptr);
  return page != nullptr ? page->GetComponent<VwPart4WatchADGetItem>() : nullptr;
}

// Counts ads, not consecutive days: the reward comes with the fifteenth watched ad, and afterwards
// the part and its counter are both gone.
TEST_F(FreeCoinsTest, FifteenDailyAdsOnFifteenDaysGiveWeaponSixteenOnce) {
  // Held by a Ref because the part is destroyed at the end of the test. The Ref then tests false,
  // where a plain pointer would be left dangling.
  engine::Ref<VwPart4WatchADGetItem> gift(WatchGift());
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->SprButtonICON->spriteName(), "Kanguanggao");
  gift->iCON->GetComponent<MyButton>()->SendMessage();
  EXPECT_TRUE(gift->WatchADsaleDetailPage->activeSelf());
  for (int day = 0; day < 15; ++day) {
    // The steps run through two, three and one days in turn, so skipped days are covered as well
    // as neighbouring ones.
    if (day > 0) Advance(24 * 3600 + (day % 3) * 24 * 3600);  // gaps between days do not matter
    gift->ClickWatch();
    EXPECT_TRUE(popups->spinnerShown) << "the spinner covers the ad manager's wait";
    Step(40);
    EXPECT_FALSE(popups->spinnerShown);
    if (day == 0) {
      // The second press of the day shows a toast instead of an ad, and the progress stays at 1 of
      // 15.
      gift->ClickWatch();  // the same day: refused
      EXPECT_EQ(popups->toasts.size(), 1u);
      EXPECT_EQ(gift->SprButtonICON->spriteName(), "Player_Clock");
      EXPECT_NEAR(gift->WatchTimesJindu->value(), 1.0f / 15.0f, 1e-6);
    }
    // Checked after the fourteenth ad: a reward given one ad too early would show here.
    if (day == 13) {
      EXPECT_TRUE(popups->giftPackages.empty());
    }
  }
  EXPECT_EQ(popups->giftPackages, (std::vector<ZorvReward>{{"W016", 1}})) << "the fifteenth ad, once";
  // One more frame, after which the part must be gone.
  Step();
  EXPECT_FALSE(gift) << "the part goes for the rest of the scene";
  EXPECT_FALSE(PlayerPrefs::HasKey(std::string(GMKeys::K_WAD_ITEM()) + "WatchLiandao")) << "the counter is deleted";
}

// Starts two seconds before midnight. One second later the label must read one second left, and
// 1.5 seconds after that it is half a second into the new day, so the ad icon returns.
TEST_F(FreeCoinsTest, AfterTheDaysAdTheButtonCountsDownToServerMidnight) {
  now = *engine::DateTime::FromParts(2026, 3, 2, 23, 59, 58);
  VwPart4WatchADGetItem* gift = WatchGift();
  ASSERT_NE(gift, nullptr);
  gift->ClickWatch();
  Step(40);  // the frames do not move the server clock
  Advance(1.0);
  // The clock was moved without running a frame, so the label is refreshed by hand.
  gift->RefreshButtonInfo();
  EXPECT_EQ(gift->LabButtonText->text(), "00:00:01");
  Advance(1.5);
  Step();
  EXPECT_EQ(gift->SprButtonICON->spriteName(), "Kanguanggao");
}

// A failed ad must leave the offer open and a watched one must use it up for the day. The window
// is opened through OpenYuRenCoinOffer, since it is the opener that records the day.
TEST_F(FreeCoinsTest, TheEventCurrencyOfferGrantsOnceADayThroughItsOpener) {
  ZorvWatchADGetYRCoin* window = Hub()->gameObject()->GetComponentInChildren<ZorvWatchADGetYRCoin>(true);
  ASSERT_NE(window, nullptr);
  ZorvWatchADGetYRCoin::OpenYuRenCoinOffer(window);
  EXPECT_EQ(window->LabRewardCoin->text(), "+600");
  EXPECT_TRUE(window->GobjWatchADbth->activeSelf());
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  window->GobjWatchADbth->GetComponent<MyButton>()->SendMessage();
  Step(40);
  EXPECT_TRUE(window->windowShown()) << "a failed ad shows the window again";
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
  window->ClickWatchADBth();
  Step(40);
  EXPECT_TRUE(window->GobjGotbth->activeSelf());
  // Refreshing decides afresh which button to show, so the hidden ad button proves that the day
  // was recorded and not merely that the picture changed after the ad.
  window->RefreshBth();
  EXPECT_FALSE(window->GobjWatchADbth->activeSelf()) << "the opener recorded the day";

  window->SetNoADICON();
  EXPECT_FALSE(window->GobjADicon->activeSelf());
  const engine::Vector3 at = window->LabFreeGetit->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 70.0f);
  // rfind with position 0 is a test for a prefix: language names beginning with "Chinese" place
  // the label at -5, others at -9.
  EXPECT_FLOAT_EQ(at.y, ZorvGameDataServiceImpl::SharedGameDataService()->_sysLanguage().rfind("Chinese", 0) == 0 ? -5.0f : -9.0f);
}

}  // namespace

#include "rewards/LevelGift.h"

namespace {

// Writes a table of 25 levels with gifts at 5, 10 and 20 and -1 elsewhere. A role at level 12
// therefore has two gifts ready and one still ahead.
class LevelGiftTest : public FreeCoinsTest {
 protected:
  LevelGiftTest() {
    std::string rows = "level\tupGradeExp\tscoreMultiper\tupGradeCostDiamondCount\tupGradeCostCoinCount\t"
                       "upgradeUnlockFunctionId\tdiamondCount\trwd_box_id\tfreeCoin\n";
    for (int level = 1; level <= 25; ++level) {
      const bool gift = level == 5 || level == 10 || level == 20;
      rows += std::to_string(level) + "\t100\t1.00\t7\t500\t-1\t5\t" + (gift ? "b900" : "-1") + "\t100\n";
    }
    tables.Write("CharacterLevelUpConfiguredDataNeiGou", rows);
    KeepPages(tables);
  }
  engine::testing::TableFolder tables;
};

// The role's `lastLvfGift` is the whole memory of what was given: the next gift is the first gift
// level above it, and it is ready once the role has reached that level.
TEST_F(LevelGiftTest, GiftsComeOnePerPressInLevelOrderUpToTheRolesLevel) {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  role->level = 12;
  role->lastLvfGift = 0;
  ZorvCommonPopup* hub = Hub();
  ASSERT_NE(hub, nullptr);
  engine::GameObject* page = UiPages::Load(VwParts4LvlGive::kTemplate, nullptr);
  ASSERT_NE(page, nullptr);
  auto* button = page->GetComponent<VwParts4LvlGive>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->curLvl, 5) << "shown as the page is built";
  // From 0 up to level 12 the levels 5 and 10 are ready, so the button counts 2.
  EXPECT_EQ(button->CiShulable->text(), "2");
  EXPECT_TRUE(button->CiShuIcon->activeSelf());
  EXPECT_TRUE(VwParts4LvlGive::isCanGetLVGift);
  EXPECT_TRUE(button->labBtnLvl->text().starts_with("[D1FF00FF]Lv.5\n[ffffff]"));

  button->gobjBtnGet->GetComponent<MyButton>()->SendMessage();
  ZorvLevelGiftWindow* window = hub->gameObject()->GetComponentInChildren<ZorvLevelGiftWindow>(true);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->windowShown());
  EXPECT_EQ(window->labVwLvl->text(), "Lv.5");
  EXPECT_TRUE(window->getShown());
  // One press gives the gift of level 5 alone; the window stays open and moves on to level 10,
  // while the button's count falls to 1.
  window->gobjVwBtnWatch->GetComponent<MyButton>()->SendMessage();
  EXPECT_EQ(role->lastLvfGift, 5);
  EXPECT_EQ(window->labVwLvl->text(), "Lv.10");
  EXPECT_EQ(button->CiShulable->text(), "1");
  window->ClickBtnWacth();
  EXPECT_EQ(role->lastLvfGift, 10);
  EXPECT_EQ(window->labVwLvl->text(), "Lv.20");
  EXPECT_FALSE(window->getShown()) << "level 20 is not reached";
  EXPECT_NE(window->TipsLable->text().find("[D1FF00FF]Lv.20"), std::string::npos);
  // The next gift needs level 20 and the role has 12, so the mark must stay at 10.
  window->WatchSuccess();  // a press with nothing ready
  EXPECT_EQ(role->lastLvfGift, 10);
  EXPECT_FALSE(VwParts4LvlGive::isCanGetLVGift);

  // Every gift taken at a high level: the button goes and the window stays closed.
  role->level = 55;
  // 20 is the last gift level of the table, so at level 55 nothing is left to give.
  role->lastLvfGift = 20;
  window->ClickCloseView();
  EXPECT_FALSE(window->windowShown());
  button->Call4Show();
  EXPECT_FALSE(button->gobjBtnGet->activeSelf());
  // Even a direct call of the button's action must not open the window now.
  button->LVGiftClickBtn2View();
  EXPECT_FALSE(window->windowShown());
}

// A stop between any two writes of a level gift: its chest (or what it gave) waits in the save
// exactly when the gift is marked given, so no stop lets it be claimed twice.
TEST_F(LevelGiftTest, AStopBetweenAnyTwoWritesOfAGiftKeepsTheChestAndTheGivenMarkTogether) {
  // The hub and the button page are built once and kept for all rounds; the window is looked up
  // again in each prepare.
  ZorvCommonPopup* hub = Hub();
  ASSERT_NE(hub, nullptr);
  engine::GameObject* page = UiPages::Load(VwParts4LvlGive::kTemplate, nullptr);
  ASSERT_NE(page, nullptr);
  ZorvLevelGiftWindow* window = nullptr;
  // The role is fetched anew at every use, because the forget step destroys the service factory
  // and a pointer kept from before would no longer be valid.
  auto role = [this] { return Factory()->GetZorvRoleService()->GetDefaultCharacter(); };
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Starts each round with a fresh reward page, so a chest left waiting by the previous
            // round is not taken for this one's.
            engine::testing::FreshRewardPage([this](int frames) { Step(frames); });
            role()->level = 12;
            role()->lastLvfGift = 0;
            // The starting state has to be saved, because after a stop the role is loaded again
            // and would otherwise come back with older values.
            Factory()->GetZorvRoleService()->SaveCharactersData();
            page->GetComponent<VwParts4LvlGive>()->gobjBtnGet->GetComponent<MyButton>()->SendMessage();
            window = hub->gameObject()->GetComponentInChildren<ZorvLevelGiftWindow>(true);
            ASSERT_NE(window, nullptr);
          },
      .act = [&] { window->WatchSuccess(); Step(); },
      .check =
          [&] {
            // The first gift above 0 is that of level 5, so a mark of 5 must go with a waiting
            // reward, and an unchanged mark with none.
            EXPECT_EQ(engine::testing::RewardsWaiting(), role()->lastLvfGift == 5) << "given up to level " << role()->lastLvfGift;
          },
      .forget = [] { ZorvServiceFactory::DestoryServiceFactory(); },
  });
}

}  // namespace
