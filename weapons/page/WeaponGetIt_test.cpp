/*
 * Drives the get-it button of a real weapon page through each kind of get-way row and checks what
 * the click leaves behind: ownership, money, ad counts, toasts, offers and logged events. The
 * fixture replaces the page's neighbours with recorders and opens the page on a fresh save, so
 * cases in one table do not affect each other. Ads run through a simulated device, and time moves
 * only by Step, at 60 steps a second. A test therefore opens the page, sets a row, clicks, and
 * then steps past the waits. The last test stops a purchase after each write to the save.
 */
#include "weapons/page/WeaponPageFixture.h"

#include <functional>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/Object.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/StopSweep.h"
#include "weapons/page/WeaponGetIt.h"
#include "services/payment/device/SimulatedAdvertDevice.h"

using namespace weapon_page_test;
using weapon_page::GetItToast;
using weapon_page::GetItToastText;

namespace {

// GetItNeighbours: the quiet neighbours, also recording toasts and attribution events.
class GetItNeighbours : public QuietPageNeighbours {
 public:
  // Recorded in order, so a test can tell the last toast of a click from an earlier one.
  void ShowSimplePopup(const std::string& text) override { toasts.push_back(text); }
  void LogAttributionEvent(std::string_view token) override { attributions.emplace_back(token); }
  std::vector<std::string> toasts, attributions;
};

// The weapon got: 20 (quality 1, start level 4), besides the chain 3 and 202 and the five broken
// pieces. Weapon 0 is owned at level 4.
constexpr int kShown = 20;

// The shared fixture. The recorder is owned by the page's neighbour registry; the fixture keeps
// plain pointers to it for reading.
class WeaponGetItTest : public WeaponPageTest {
 protected:
  WeaponGetItTest() {
    auto made = std::make_unique<GetItNeighbours>();
    // The pointers are taken before the recorder is moved into Use, after which `made` is empty.
    getIt = made.get();
    neighbours = made.get();
    // What Use gives back is held for as long as the fixture lives.
    quiet = WeaponPageNeighbours::Use(std::move(made));
  }
  // The device is shared by the whole process, so an answer set by one test, such as Silent, has
  // to be put back for the next.
  ~WeaponGetItTest() override { SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched; }

  // OpenPage: a fresh save and fresh services each time, the page open on weapon 20.
  WeaponUiController* OpenPage() {
    // The first call defines the weapons; later calls instead tear down the old page, save and
    // services. The table tests call this once per case.
    if (page_ != nullptr) {
      engine::Object::Destroy(page_->gameObject());
      // One step after Destroy, so that the old page is gone before its save and services are
      // taken away.
      Step();
      PlayerPrefs::ResetForTesting();
      const std::string save = (folder.Path() / ("prefs" + std::to_string(++saves_))).string();
      // A numbered file for each reopening (prefs1, prefs2 and so on), so nothing written by an
      // earlier case can be read back.
      PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{save, save + "-secure"});
      (void)PlayerPrefs::ReloadFromDisk(true);
      // The services hold state of their own. Dropping the factory makes them start again from the
      // empty save.
      ZorvServiceFactory::DestoryServiceFactory();
      // The freeze flag is static and would otherwise carry over from a case that ended in the
      // middle of a wait.
      MyButton::SetIsFreeze(false);
    } else {
      // The second and third numbers of a row are quality and start level, so weapon 20 has
      // quality 1 and start level 4.
      std::string rows = PageRow(0, 0, 1, 12) + PageRow(3, 4, 2, 12) + PageRow(202, 4, 2, 12) + PageRow(kShown, 1, 4, 12) +
                         PageRow(53, 1, 2, 12) + PageRow(307, 1, 2, 12);
      for (int id : weapon_page::kBrokenPieces) rows += PageRow(id, 1, 2, 12);
      UseWeapons(rows);
    }
    // Level 4 equals the start level of weapon 20, so the attack gate just passes unless a case
    // lowers it.
    weapons()->SetWeaponLevel(0, 4);
    page_ = MakePage();
    page_->ShowWeaponManager();
    // Five seconds, to let the opening of the page run out before anything is measured.
    Step(60 * 5);
    page_->currentWeaponId = kShown;
    // Paying is off by default; cases that need a banner or the pay panel turn it on in their own
    // setup.
    AllowPaying(false);
    // Last, so that what opening the page recorded does not count as a result of the click. The
    // attribution list is not emptied here.
    Clear();
    return page_;
  }
  void Clear() {
    getIt->toasts.clear();
    getIt->offers.clear();
    getIt->events.clear();
    getIt->opened.clear();
  }
  // The rows are static and outlive a page, so a test sets the row of its weapon after opening the
  // page and before clicking.
  static void SetWay(int id, WeaponGetWay way) { PageWeapons::ways["w" + weapon_page::ThreeDigits(id)] = std::move(way); }
  // Reading a count that has never been read gives 1, so 1 here means that no ad has been counted
  // yet.
  static int Ads(int id) { return weapon_page::Statistics()->GetWatchADItemTimes(std::to_string(id)); }
  bool Owned(int id) { return weapons()->GetWeaponByWeaponId(id)->isOwned; }
  // Counts ads started: the event carries "0" at the start and "1" once the ad has been watched.
  int AdsStarted() const { return static_cast<int>(std::count(getIt->events.begin(), getIt->events.end(), "WatchAD_GetWeapon 0")); }
  // CloseGetIt logs this event first and for every way, with "coin" as its fixed second value, so
  // its presence shows that the closing steps ran.
  bool Closed(int id = kShown) const { return getIt->HasEvent("Weapon_Click_Buy " + std::to_string(id) + " coin"); }
  // The left-to-right form, which is what the page shows in these tests.
  static std::string Toast(GetItToast toast, int value = 0, std::string_view cost = {}) { return GetItToastText(toast, value, cost, false); }

  GetItNeighbours* getIt = nullptr;
  std::unique_ptr<WeaponPageNeighbours> quiet;
  WeaponUiController* page_ = nullptr;
  int saves_ = 0;
};

// One table for the dispatch: each case gives a row, its setup and the state expected both right
// after the click and six seconds later.
TEST_F(WeaponGetItTest, EachWayOfTheDispatchEndsAsItsRowSays) {
  struct Case {
    const char* name;
    WeaponGetWay way;
    std::function<void()> prepare;
    bool ownedAtOnce;
    // Used twice: as "an ad started" right after the click, and as the exact number of ads after
    // the waits, which shows that the repeated click started no further one.
    int adsAtOnce;
    bool ownedAfterAds;  // after the ads it started, each watched to the end
    std::string toast;
    std::string offer;
    bool closed;  // the closing steps ran on the click
    // Last and with a default, so that only the cases about weapons with their own banner name
    // another id.
    int weapon = kShown;
  };
  auto none = [] {};
  const Case cases[] = {
      {"gems, enough", WayRow("Shop", "buy", "q001", 30), [] { Factory()->GetZorvUserInfoService()->AddDiamondCount(30, false); }, true, 0, true, "", "", true},
      {"gems, short", WayRow("Shop", "buy", "q001", 30), none, false, 0, false,
       weapon_page::Text("ZorvCommonPopup_SimplePopup_NeedMoreGems"), "", true},
      {"real money", WayRow("sale", "buy", "q002", 6), none, false, 0, false, "", "BuyWeaponbillNoBanner", false},
      {"WatchAD at 1: a fresh count is 1, no ad", WayRow("x", "buy", "WatchAD", 1), none, true, 0, true, "", "", true},
      {"WatchAD at 3: one ad makes 2 of 3", WayRow("x", "buy", "WatchAD", 3), none, false, 1, false, "", "", false},
      {"ATKWatchAD below the start level", WayRow("x", "buy", "ATKWatchAD", 1), [] { weapon_page::Weapons()->SetWeaponLevel(0, 3); },
       false, 0, false, Toast(GetItToast::AttackShort, 4), "", false},
      {"ATKWatchADLOGDAY at 2: one ad a day", WayRow("x", "buy", "ATKWatchADLOGDAY", 2), none, false, 1, true, "", "", false},
      {"Shop, paying", WayRow("Shop", "buy", "x", 0), [] { AllowPaying(true); }, false, 0, false, Toast(GetItToast::InSale), "", true},
      {"Shop, paying, weapon 3: its banner", WayRow("Shop", "buy", "x", 0), [] { AllowPaying(true); }, false, 0, false, "", "ShowDoRudIdi",
       true, 3},
      {"Shop, paying, weapon 202 after weapon 3: its banner", WayRow("Shop", "buy", "x", 0),
       [] {
         // Both steps are needed: without paying the event toast would come, and without weapon 3
         // the unlock gate would stop the click before the shop branch.
         AllowPaying(true);
         weapon_page::Weapons()->SetWeaponToOwn(3);
       },
       false, 0, false, "", "ShowPika", true, 202},
      {"sale, no paying", WayRow("sale", "buy", "x", 0), none, false, 0, false, Toast(GetItToast::InEvent), "", true},
      {"event", WayRow("event", "buy", "x", 0), none, false, 0, false, Toast(GetItToast::InEvent), "", true},
      {"ClollectWeapon complete: one ad", WayRow("ClollectWeapon", "buy", "green", 2),
       [] {
         // Two owned weapons of the named quality meet the row's 2. The weapon's own count is
         // still 1, so one ad follows and brings it to the 2 that grants.
         weapon_page::Weapons()->SetWeaponToOwn(206);
         weapon_page::Weapons()->SetWeaponToOwn(207);
       },
       false, 1, true, "", "", false},
      {"ClollectWeapon short", WayRow("ClollectWeapon", "buy", "green", 2), none, false, 0, false,
       Toast(GetItToast::CollectShort, 2, "green"), "", false},
      {"BrokenWeapon complete: one ad", WayRow("BrokenWeapon", "buy", "x", 0),
       [] {
         // With the five pieces owned the condition holds, and the fresh count of 1 again asks for
         // exactly one ad.
         for (int id : weapon_page::kBrokenPieces) weapon_page::Weapons()->SetWeaponToOwn(id);
       },
       false, 1, true, "", "", false},
      {"BrokenWeapon short", WayRow("BrokenWeapon", "buy", "x", 0), [] { weapon_page::Weapons()->SetWeaponToOwn(206); }, false, 0, false,
       Toast(GetItToast::BrokenShort), "", false},
      {"unknow", WayRow("unknow", "buy", "x", 0), none, false, 0, false, Toast(GetItToast::Unknown), "", false},
      {"douyin", WayRow("douyin", "buy", "x", 0), none, false, 0, false, "", "ShowDouYinEventWindow", false},
      {"LeiJiWatchAdTimes reached: no ad for the weapon", WayRow("LeiJiWatchAdTimes", "buy", "x", 5),
       [] { weapon_page::Statistics()->addWatchADLeijiTimes(5); }, true, 0, true, "", "", true},
      {"LeiJiWatchAdTimes short", WayRow("LeiJiWatchAdTimes", "buy", "x", 5), none, false, 0, false, Toast(GetItToast::AdTotalShort, 5), "",
       false},
      {"LeiJiEventTimes reached: one ad", WayRow("LeiJiEventTimes", "buy", "x", 1),
       [] { weapon_page::Statistics()->AddJoinEventNewTimes(); }, false, 1, true, "", "", false},
      {"Meiyuan", WayRow("Meiyuan", "buy", "q002", 6), none, false, 0, false, "", "ShowWeaponSaleBannerFromID", false},
      {"Meiyuan, weapon 53: its outfit sale", WayRow("Meiyuan", "buy", "q002", 6), none, false, 0, false, "", "ShowPandaRefreshBanner", false,
       53},
      {"Meiyuan, weapon 307: its outfit sale", WayRow("Meiyuan", "buy", "q002", 6), none, false, 0, false, "",
       "ShowXinshouMaoZhuaRefreshBanner", false, 307},
      {"MaxTravel reached", WayRow("MaxTravel", "buy", "x", 100), [] { weapon_page::Statistics()->SetMaxTravel(100); }, true, 0, true, "", "",
       true},
      {"MaxTravel short", WayRow("MaxTravel", "buy", "x", 100), none, false, 0, false, Toast(GetItToast::TravelShort, 100), "", false},
      {"ShiMing unverified", WayRow("x", "buy", "ShiMing", 3), none, false, 0, false, "", "ShowRealNameWindow", false},
      {"ShiMing at 3: one ad adds 2", WayRow("x", "buy", "ShiMing", 3), [] { weapon_page::Statistics()->SetAccountIsRealName(true); }, false,
       1, true, "", "", false},
      {"YueKa without the card", WayRow("YueKa", "buy", "x", 0), none, false, 0, false, "", "ShowYueKaBanner", false},
      {"YueKa with the card", WayRow("YueKa", "buy", "x", 0),
       [] { dynamic_cast<ZorvUserInfoServiceImpl*>(Factory()->GetZorvUserInfoService())->SetUserHaveVipCard(true); }, true, 0, true, "", "", true},
      {"DailyMission", WayRow("DailyMission", "buy", "x", 0), none, false, 0, false, "", "ShowDailyCoffee", false},
      {"goldcitymode: the toast, then a way with no row", WayRow("x", "buy", "goldcitymode", 12), none, false, 0, false,
       Toast(GetItToast::GoldCity, 12), "", true},
      {"goldcitymode, then the event way", WayRow("event", "buy", "goldcitymode", 12), none, false, 0, false, Toast(GetItToast::InEvent), "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened before the setup runs, because opening replaces the save and the services that the
    // setup writes to.
    WeaponUiController* page = OpenPage();
    SetWay(c.weapon, c.way);
    page->currentWeaponId = c.weapon;
    c.prepare();
    page->ClickGetItButton();
    EXPECT_EQ(Owned(c.weapon), c.ownedAtOnce);
    EXPECT_EQ(AdsStarted(), c.adsAtOnce ? 1 : 0);
    EXPECT_EQ(Closed(c.weapon), c.closed);
    // An empty string stands for "no offer", so a case that expects none also fails if one is
    // opened.
    EXPECT_EQ(getIt->offers.empty() ? "" : getIt->offers.front(), c.offer);
    // The last toast is compared, since a gold-city row that is also an event row shows two.
    EXPECT_EQ(getIt->toasts.empty() ? "" : getIt->toasts.back(), c.toast);
    // The ad (0.5 s), the repeated click (0.2 s, 1.2 s more after the daily slide), the gain.
    Step(60 * 6);
    EXPECT_EQ(Owned(c.weapon), c.ownedAfterAds);
    // Still the same number after the repeated click, so a met count grants and does not start
    // another ad.
    EXPECT_EQ(AdsStarted(), c.adsAtOnce);
    // Each path that freezes the buttons must have released them by now.
    EXPECT_FALSE(MyButton::isFreeze());
  }
}

// Follows one row of price 3 ad by ad: 1 at the start, still 1 after an ad closed early, 2 after
// the first watched ad, and 3 after the second, when the click repeats by itself.
TEST_F(WeaponGetItTest, AnAdWayCountsEachWatchedAdUntilItsPrice) {
  WeaponUiController* page = OpenPage();
  SetWay(kShown, WayRow("x", "buy", "WatchAD", 3));
  // The device holds its answer until Release, which makes it possible to look at the state
  // between showing the ad and its result.
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Silent;
  page->ClickGetItButton();
  EXPECT_TRUE(MyButton::isFreeze()) << "frozen for the wait before the ad";
  // The wait is 0.5 seconds, 30 steps; one more takes the routine past it.
  Step(31);
  EXPECT_FALSE(MyButton::isFreeze());
  // Sent when the ad is shown, so it is there although the ad has not answered.
  EXPECT_EQ(getIt->attributions, (std::vector<std::string>{WeaponUiController::kWatchAdWeaponToken}));
  // An ad not watched to its end counts nothing.
  SimulatedAdvertDevice::Shared().Release(SimulatedAdvertDevice::Answer::ClosedEarly);
  Step(1);
  // The starting value, not a counted ad.
  EXPECT_EQ(Ads(kShown), 1);
  page->ClickGetItButton();
  Step(31);
  SimulatedAdvertDevice::Shared().Release(SimulatedAdvertDevice::Answer::Watched);
  Step(1);
  EXPECT_EQ(Ads(kShown), 2);
  EXPECT_TRUE(getIt->HasEvent("WatchAD_GetWeaponDetail 20"));
  // Half a second is longer than the 0.2 seconds before a repeated click, so a wrongly repeated
  // one would have shown by now.
  Step(30);
  EXPECT_FALSE(Owned(kShown)) << "2 of 3: the display refreshes, no click follows";
  page->ClickGetItButton();
  Step(31);
  SimulatedAdvertDevice::Shared().Release(SimulatedAdvertDevice::Answer::Watched);
  Step(1);
  // The freeze lasts 12 steps. Six have passed here, and ten more take it past the end.
  Step(5);
  EXPECT_TRUE(MyButton::isFreeze()) << "the 0.2 s before the repeated click";
  Step(10);
  EXPECT_TRUE(Owned(kShown));
  // The plain ad way deletes its count when it grants. The key itself is checked, because reading
  // the count would give 1 again.
  EXPECT_FALSE(PlayerPrefs::HasKey(std::string(GMKeys::K_WAD_ITEM()) + "20")) << "the count goes with the grant";
  EXPECT_TRUE(getIt->HasEvent("Get_Weapon_Success_Detail 20 watch_ad"));
  // Set by ChangeGetIT after its click, so it also shows that the grant came from the repeated
  // click.
  EXPECT_TRUE(page->NeedShowPingji);
}

// Guards the "at least" comparison: an ad adds 2, so the count goes 1, 3, 5 and never equals the
// price of 4.
TEST_F(WeaponGetItTest, ARealNameRowAbovePriceThreeStillReachesItsPrice) {
  WeaponUiController* page = OpenPage();
  SetWay(kShown, WayRow("x", "buy", "ShiMing", 4));
  weapon_page::Statistics()->SetAccountIsRealName(true);
  page->ClickGetItButton();
  Step(60);
  // One ad took the fresh 1 to 3, one short of the price, so no click was repeated.
  EXPECT_EQ(Ads(kShown), 3);
  EXPECT_FALSE(Owned(kShown));
  // 3 of 4: the next click starts another ad, whose 2 reach the price.
  page->ClickGetItButton();
  EXPECT_EQ(AdsStarted(), 2);
  Step(60 * 5);
  EXPECT_TRUE(Owned(kShown));
}

// With a price of 3 two ads are needed, and the second has to wait for a new day.
TEST_F(WeaponGetItTest, TheDailyAdWayTakesOneAdAServerDay) {
  WeaponUiController* page = OpenPage();
  SetWay(kShown, WayRow("x", "buy", "ATKWatchADLOGDAY", 3));
  page->ClickGetItButton();
  // Three seconds cover the 0.5 before the ad and the 1.2 of the progress slide.
  Step(60 * 3);
  EXPECT_EQ(Ads(kShown), 2);
  ITimeService* time = ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService();
  EXPECT_FALSE(time->IsAfterLastTime("K_TD_W_AD_20")) << "today is stamped";
  page->ClickGetItButton();
  // Still one: the second click on the same day ends in the toast.
  EXPECT_EQ(AdsStarted(), 1);
  EXPECT_EQ(getIt->toasts.back(), weapon_page::Text("ZorvCommonPopup_SimplePopup_TodayFinsh"));
  // A new day: the ad that reaches the price grants, and the stamp goes while the count stays.
  time->DeletLastTimeKEY("K_TD_W_AD_20");
  page->ClickGetItButton();
  Step(60 * 4);
  EXPECT_TRUE(Owned(kShown));
  // The grant deleted the stamp that the second ad had just written.
  EXPECT_TRUE(time->IsAfterLastTime("K_TD_W_AD_20"));
  EXPECT_EQ(Ads(kShown), 3);
}

TEST_F(WeaponGetItTest, ACoinWeaponIsBoughtWithinItsLevelGateAndItsCoins) {
  struct Case {
    const char* name;
    // `best` is the level of weapon 0, the best owned one. Weapon 20 starts at level 4, so the
    // coin gate lies at 3: 2 is refused and 3 passes.
    int best, coins;
    bool pay, guide;
    bool owned;
    int coinsAfter;
    // `opened` reads as coins held, shortfall, source: a price of 300 with 100 coins gives "100
    // 200" before the source.
    std::string toast, opened, type;
  };
  const Case cases[] = {
      {"two below the start level: the gate", 2, 500, false, false, false, 500, Toast(GetItToast::CoinLevelShort, 3), "", ""},
      {"one below passes, exact coins", 3, 300, false, false, true, 0, "", "", "coin"},
      {"the guided purchase is free", 3, 0, false, true, true, 0, "", "", "guide"},
      {"short, no paying", 4, 100, false, false, false, 100, weapon_page::Text("ZorvCommonPopup_NeedMoreeGold_Tips"), "", ""},
      {"short: the buy-coins panel for the shortfall", 4, 100, true, false, false, 100, "", "PayPopup 100 200 111", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeaponUiController* page = OpenPage();
    SetWay(kShown, WayRow("Shop", "buy", "q000", 300));
    for (const ZorvMarketSaleCoin& row : weapon_page::Data()->GetAllMarketSaleCoinData()) {
      // With the coin sales marked as bought, a shortfall goes to the buy-coins panel instead of
      // the sale.
      dynamic_cast<ZorvUserInfoServiceImpl*>(Factory()->GetZorvUserInfoService())->SetCoinSaleIsBuy(row.CoinID, true);
    }
    weapons()->SetWeaponLevel(0, c.best);
    // Adding the difference sets the balance to exactly the case's number, whatever the fresh save
    // started with.
    Factory()->GetZorvUserInfoService()->AddCoinCount(c.coins - Factory()->GetZorvUserInfoService()->GetCoinCount());
    AllowPaying(c.pay);
    // Both flags are set for a guided purchase: one makes it free, the other makes the closing
    // steps end the guide.
    page->isGuideBuyWeapon = page->isGuideBuyWeaponForFreePrice = c.guide;
    page->ClickGetItButton();
    EXPECT_EQ(Owned(kShown), c.owned);
    EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), c.coinsAfter);
    EXPECT_EQ(getIt->toasts.empty() ? "" : getIt->toasts.back(), c.toast);
    EXPECT_EQ(getIt->opened.empty() ? "" : getIt->opened.front(), c.opened);
    // True for refused purchases too, because the coin branch ends in Close when it does not
    // grant.
    EXPECT_TRUE(Closed());
    if (!c.type.empty()) {
      EXPECT_TRUE(getIt->HasEvent("Get_Weapon_Success_Detail 20 " + c.type));
    }
    if (c.guide) {
      EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10201));
      EXPECT_TRUE(getIt->HasEvent("Guide_CompleteBuyWeapon 3"));
      // Both flags must be down, so that a later purchase in the same visit is charged and does
      // not end the guide again.
      EXPECT_FALSE(page->isGuideBuyWeapon || page->isGuideBuyWeaponForFreePrice);
      EXPECT_TRUE(page->isNeedShowGuideClose);
    }
    if (c.pay) {
      // Bought: the purchase's answer clicks again, which now pays.
      Factory()->GetZorvUserInfoService()->AddCoinCount(200);
      // Emptied so that the first event afterwards comes from the purchase's answer. It has to be
      // the coin-pack event, since that is logged before the click is repeated.
      getIt->events.clear();
      ASSERT_TRUE(getIt->payDone);
      getIt->payDone(true);
      EXPECT_TRUE(Owned(kShown));
      // The 100 held and the 200 added pay the 300 exactly.
      EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), 0);
      EXPECT_EQ(getIt->events.front().rfind("RMBUSE_CoinBuyWeapon", 0), 0u);
    }
    Step(60 * 5);
    EXPECT_FALSE(MyButton::isFreeze());
  }
}

TEST_F(WeaponGetItTest, AGotWeaponIsEquippedWhenStrongerAndAnOwnedOneCostsNothing) {
  WeaponUiController* page = OpenPage();
  SetWay(kShown, WayRow("Shop", "buy", "q001", 30));
  // Past the first guide weapon 0 is the equipped one.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  // One level below weapon 20's 4. At the 4 set by OpenPage the levels would be equal and the new
  // weapon would not be equipped.
  weapons()->SetWeaponLevel(0, 3);
  // Enough for two purchases of 30, so the unchanged 30 at the end proves that the second click
  // was stopped by ownership and not by lack of gems.
  Factory()->GetZorvUserInfoService()->AddDiamondCount(60, false);
  page->ClickGetItButton();
  EXPECT_TRUE(Owned(kShown));
  EXPECT_EQ(weapons()->GetDefaultWeaponId(), kShown) << "level 4 over level 3";
  EXPECT_TRUE(getIt->HasEvent("Get_Weapon_Success_Detail 20 diamond"));
  Step(60 * 5);
  page->ClickGetItButton();
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), 30) << "owned: nothing charged again";
}

TEST_F(WeaponGetItTest, AJumpWayOpensItsPlaceOnlyWhenOpen) {
  WeaponUiController* page = OpenPage();
  int posted = 0;
  const auto id = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_HOME_TO_LEVELMODE, [&posted] { ++posted; });
  SetWay(kShown, WayRow("x", "buy", "levelmode", 3));
  page->ClickGetItButton();
  // The whole list is compared, so the closed place gives this toast and no other.
  EXPECT_EQ(getIt->toasts, (std::vector<std::string>{Toast(GetItToast::PlaceLocked)}));
  EXPECT_EQ(posted, 0);
  // Weapon 0 raised to the dark mode's level opens it.
  weapons()->SetWeaponLevel(0, GameLevelModeStatisticsService::kUnlockDarkModeATK);
  page->ClickGetItButton();
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(page->weaponManager->activeSelf()) << "the page closes first";
  // Removed within the test because the observer writes to the local `posted`.
  NotificationCenter::DefaultCenter()->RemoveObserver(id);
  // A themed shop the table does not know never opens.
  std::string_view name = "x";
  // The outputs start with the opposite of the expected values, which shows that the method resets
  // them.
  bool open = true;
  EXPECT_TRUE(page->NeedJumpToGetWay(WayRow("HuoDongShop", "buy", "OtherShop", 0), name, open));
  EXPECT_TRUE(name.empty());
  EXPECT_FALSE(open);
  // An ordinary shop row is not a jump, so the click goes on to the dispatch.
  EXPECT_FALSE(page->NeedJumpToGetWay(WayRow("Shop", "buy", "q000", 0), name, open));
}

TEST_F(WeaponGetItTest, WeaponTwoHundredTwoWaitsForWeaponThreeOwnedOutright) {
  WeaponUiController* page = OpenPage();
  SetWay(202, WayRow("Shop", "buy", "q001", 1));
  // Ten gems for a price of 1, so the unlock chain is the one thing that can refuse the purchase.
  Factory()->GetZorvUserInfoService()->AddDiamondCount(10, false);
  // First the trial state: weapon 3 held on trial must not open weapon 202.
  weapons()->SetWeaponIsTryOrNot(3, true);
  page->currentWeaponId = 202;
  page->ClickGetItButton();
  EXPECT_EQ(getIt->toasts, (std::vector<std::string>{Toast(GetItToast::PikaLocked)}));
  EXPECT_FALSE(Owned(202));
  // The trial mark is removed and ownership set, as the gate reads both.
  weapons()->SetWeaponIsTryOrNot(3, false);
  weapons()->SetWeaponToOwn(3);
  page->ClickGetItButton();
  EXPECT_TRUE(Owned(202));
}

TEST_F(WeaponGetItTest, ArabicToastsRunTheirPartsTheOtherWay) {
  const std::string english = GetItToastText(GetItToast::AttackShort, 7, "", false);
  const std::string arabic = GetItToastText(GetItToast::AttackShort, 7, "", true);
  // rfind from position 0 that returns 0 means "starts with".
  EXPECT_EQ(english.rfind("[FF0000FF]", 0), 0u);
  EXPECT_NE(english.find(" 7 [7E7E7EFF] -[FFFFFFFF]  "), std::string::npos);
  // The number follows the dash here, while it stands before the dash in the other form.
  EXPECT_NE(arabic.find("  [7E7E7EFF] -[FFFFFFFF]  7 "), std::string::npos);
  // The coin gate names the level below the start and what the level allows.
  const std::string coins = GetItToastText(GetItToast::CoinLevelShort, 6, "", false);
  // The coin gate ends in the buying text, where the ad gate with the same layout ends in GET_IT.
  EXPECT_EQ(coins.substr(coins.size() - weapon_page::Text("UNLOCK_BUY").size()), weapon_page::Text("UNLOCK_BUY"));
  EXPECT_EQ(GetItToastText(GetItToast::AdTotalShort, 5, "", true), GetItToastText(GetItToast::AdTotalShort, 5, "", false))
      << "no Arabic form";
  EXPECT_NE(GetItToastText(GetItToast::EventTotalShort, 5, "", true), GetItToastText(GetItToast::EventTotalShort, 5, "", false));
  EXPECT_NE(GetItToastText(GetItToast::CollectShort, 2, "green", false).find("\n"), std::string::npos);
  // Every text the toasts are made of has an Arabic text of its own (a missing key reads as the
  // key in both).
  for (std::string_view key :
       {"UNLOCK_MISSION_MURAMASA_PopupTips", "No_unlock_system", "UNLOCKATMAXATK", "DAYU", "GET_IT", "UNLOCK_BUY", "GOLDCITY", "UNLOCKATSALE",
        "Equipement_UnlockTypeTips_EVENT", "ZorvCommonPopup_PopupTips_TotalUnlock", "Unit_Weapon", "ZorvCommonPopup_PopupTips_WEAPON_white",
        "ZorvCommonPopup_PopupTips_WEAPON_green", "ZorvCommonPopup_PopupTips_WEAPON_blue", "ZorvCommonPopup_PopupTips_WEAPON_purple",
        "ZorvCommonPopup_PopupTips_WEAPON_gold", "ZorvCommonPopup_PopupTips_ColourWeapon", "ZorvCommonPopup_PopupTips_UnknowMisson",
        "ZorvCommonPopup_PopupTips_TotalAdTimes", "Unit_Times", "ZorvCommonPopup_PopupTips_TotalEvents", "Equipement_UnlockTypeTips_TRAVELED",
        "UNLOCK", "ZorvCommonPopup_SimplePopup_TodayFinsh"}) {
    // Compares the table's entries directly, as a key missing from the table would give the same
    // text twice and fail here.
    EXPECT_NE(weapon_page::Data()->GetLanguage(key, "Arabic"), weapon_page::Data()->GetLanguage(key, "English")) << key;
  }
}

}  // namespace

namespace {

// A stop between any two writes of a weapon bought with coins or gems: the price is taken
// exactly when the save holds the weapon as owned. Each run opens the page on a fresh save.
TEST_F(WeaponGetItTest, AStopBetweenAnyTwoWritesOfAPurchaseKeepsThePriceAndTheWeaponTogether) {
  // Fetched again in each prepare, because opening the page destroys the factory and the service
  // this pointed to.
  ZorvUserInfoService* user = nullptr;
  // Coins and gems are summed, so one check serves both currencies. Each run starts from 1000 and
  // 1000, which is 2000.
  auto held = [&] { return user->GetCoinCount() + user->GetDiamondCount(); };
  // The two cost types of the one-write purchase: "q000" is paid in coins and "q001" in gems.
  for (const char* cost : {"q000", "q001"}) {
    SCOPED_TRACE(cost);
    WeaponUiController* page = nullptr;
    // After each stop there are two valid states: 2000 held and the weapon not owned, or 1700 held
    // and the weapon owned. The check compares the two conditions with each other, so it fails
    // both for a price without a weapon and for a weapon without a price.
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              page = OpenPage();
              SetWay(kShown, WayRow("Shop", "buy", cost, 300));
              // At the start level of weapon 20, so that the level gate of the coin way cannot
              // stop the purchase.
              weapons()->SetWeaponLevel(0, 4);
              user = Factory()->GetZorvUserInfoService();
              for (const ZorvMarketSaleCoin& row : weapon_page::Data()->GetAllMarketSaleCoinData()) {
                dynamic_cast<ZorvUserInfoServiceImpl*>(user)->SetCoinSaleIsBuy(row.CoinID, true);
              }
              user->AddCoinCount(1000 - user->GetCoinCount());
              user->AddDiamondCount(1000 - user->GetDiamondCount(), false);
            },
        .act = [&] { page->ClickGetItButton(); Step(); },
        .check = [&] { EXPECT_EQ(held() < 2000, PlayerPrefs::GetBool(std::string(GMKeys::KW_()) + std::to_string(kShown))) << 2000 - held() << " taken"; },
    });
  }
}

}  // namespace
