/*
 * Drives the home hub through whole arrivals and checks the route it took, the popup it chose,
 * what it asked of its neighbours and which parts are visible. The fixture installs a recording
 * neighbour, empties the save store and drops the services. A test then sets guides, return marks
 * and pending rewards before it calls Arrive, because the routing happens while the scene's frames
 * run. Calls on the returned controller repeat single checks on the same state. The last test
 * needs no scene and pins the static text and number helpers.
 */
#include "home/hub/ZorVHomeUiController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/GMKeys.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "guide/NewbieGuideService.h"
#include "home/hub/HomeNeighbours.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiController.h"
#include "rewards/FreeCoins.h"
#include "rewards/LevelGift.h"
#include "rewards/WatchAdGifts.h"
#include "services/scenes/ZorvUiPreLoader.h"
#include "testing/EngineTest.h"
#include "testing/StatisticsTransport.h"
#include "ui/controls/MyButton.h"

namespace {

using Names = ZorVNotificationConstant;
using Quillon::PlayerPrefs;

// Around: the home's neighbours as a test sets them, recording what the hub asks for.
class Around : public HomeNeighbours {
 public:
  int DefaultCharacterLevel() override { return level; }
  std::vector<std::string> ChestsLeftLastRun() override { return chests; }
  // Parts come back for kind 0 only, so a caller that asks kind by kind gets the list once. The
  // call does not empty the list, so a later pass gets it again.
  std::vector<ZorvReward> UnlockedOutfitParts(int kind, int) override {
    return kind == 0 ? parts : std::vector<ZorvReward>{};
  }
  void SaveUserData() override { ++uploads; }
  void LogStatistics(int) override {}

  int level = 5;
  std::vector<std::string> chests;
  std::vector<ZorvReward> parts;
  int uploads = 0;
};

class HomeHubTest : public engine::EngineTest {
 protected:
  HomeHubTest() {
    auto around = std::make_unique<Around>();
    // The raw pointer is taken before ownership moves to HomeNeighbours below; it must not be used
    // after the destructor's Use(nullptr).
    this->around = around.get();
    HomeNeighbours::Use(std::move(around));
    Fresh();
  }
  // Fresh: a new save store, guide record and scene source.
  static void Fresh() {
    engine::World::Reset();
    engine::SceneFiles::Use();
    PlayerPrefs::DeleteAll();
    // The services go after the store is emptied, so those created from here on cannot carry
    // values over from an earlier test or loop pass.
    ZorvServiceFactory::DestoryServiceFactory();
    // Today's sign-in is taken, so that no sign-in window joins the arrival's popups.
    ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->SetLastDateTime(GMKeys::K_T_SI_DATA);
  }
  ~HomeHubTest() override {
    HomeNeighbours::Use(nullptr);
    ReturnFrom({});
  }

  // ReturnFrom: the run the hub is arrived at from, as the event service and the level modes hold it.
  struct Return {
    bool eventMode = false, fromEventResult = false, fromDark = false, fromGold = false;
  };
  // All four marks are written on each call, so a mark left out of the argument is lowered, not
  // kept from the previous case.
  static void ReturnFrom(const Return& from) {
    ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
    events->SetEventModeStatus(from.eventMode);
    events->SetReturnFromResult(from.fromEventResult);
    Factory()->GetGameLevelModeStatisticsService()->SetisFromDarkModeResult(from.fromDark);
    Factory()->GetGameLevelModeStatisticsService()->SetisFromGoldCityModeResult(from.fromGold);
  }
  // SetBattlePassUnlocked: the default character at the market's unlock level, or below it.
  static void SetBattlePassUnlocked(bool unlocked) {
    ZorvServiceFactory* services = ZorvServiceFactory::SharedZorvServiceFactory();
    services->GetZorvRoleService()->GetDefaultCharacter()->level = unlocked ? Market_Data::LimitLevel : 1;
  }

  static void Guides(const std::vector<int>& occurred) {
    for (int guide : occurred) ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(guide);
  }

  // Arrive: the home scene as authored, up to the hub's routing; the names posted meanwhile.
  ZorVHomeUiController* Arrive() {
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Home"));
    // The routing test arrives several times with one fixture, so earlier names are dropped. The
    // observers join after the load but before the first step, so they record what the frames
    // post.
    posted.clear();
    for (std::string_view name : {Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE, Names::RETURN_TO_SHOW_EVENT_RANK_PAGE,
                                  Names::ZORV_HOME_UI_HIDE, Names::ZORV_REFRESH_SYSTEM_UNLOCK}) {
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { posted.emplace_back(name); });
    }
    Step();
    ZorvUiPreLoader* preloader = engine::GameObject::Find("HomeScene")->GetComponent<ZorvUiPreLoader>();
    // 600 frames is the ceiling: a preload that stalls fails the expectation below instead of
    // looping for ever.
    for (int frame = 0; frame < 600 && !preloader->done; ++frame) Step();
    EXPECT_TRUE(preloader->done);
    return engine::GameObject::Find("HomeUi")->GetComponent<ZorVHomeUiController>();
  }

  bool Posted(std::string_view name) const { return std::find(posted.begin(), posted.end(), name) != posted.end(); }
  // Compares only the start of each entry, so "ShowChestPage" also finds "ShowChestPage b001".
  bool Opened(std::string_view what) const {
    return std::any_of(around->opened.begin(), around->opened.end(), [&](const std::string& o) { return o.starts_with(what); });
  }

  Around* around = nullptr;
  std::vector<std::string> posted;
};

struct RouteCase {
  const char* what;
  std::vector<int> guides;
  bool eventMode, fromEventResult, fromDark, fromGold;
  const char* route;
  bool containerShown;
};

// The event row sets both event mode and the event result. The dark row has event mode on without
// an event result, so event mode alone must not win the ranking route.
TEST_F(HomeHubTest, EachArrivalIsRoutedByTheFirstCaseThatHolds) {
  for (const RouteCase& c : std::vector<RouteCase>{
           {"first visit", {}, false, false, false, false, "first visit", false},
           {"event result", {0, 30000}, true, true, false, false, "event ranking", false},
           {"dark result in event mode", {0, 30000}, true, false, true, false, "dark mode", false},
           {"gold-city result", {0, 30000}, false, false, false, true, "gold city", false},
           {"ordinary", {0, 30000}, false, false, false, false, "home page", true}}) {
    // Each row gets a new store and world, but the recording neighbour lives as long as the
    // fixture, so its chests, calls and upload count are reset by hand below.
    Fresh();
    Guides(c.guides);
    ReturnFrom({c.eventMode, c.fromEventResult, c.fromDark, c.fromGold});
    around->chests = {"b001"};
    around->opened.clear();
    around->uploads = 0;
    ZorVHomeUiController* hub = Arrive();
    EXPECT_EQ(hub->routeTaken, c.route) << c.what;
    EXPECT_TRUE(Posted(Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE)) << c.what;
    EXPECT_EQ(hub->container->activeSelf(), c.containerShown) << c.what;
    // Compares two booleans: the chest page must open on the home-page row and stay shut on the
    // other four, although b001 is waiting in every row.
    EXPECT_EQ(Opened("ShowChestPage"), std::string(c.route) == "home page") << c.what << ": chests wait on other routes";
    EXPECT_FALSE(hub->isHaveChestLeft && std::string(c.route) != "home page" && std::string(c.route) != "first visit")
        << c.what;
    if (std::string(c.route) == "dark mode" || std::string(c.route) == "gold city") {
      // The home's choose-game page opens the mode page through its mode button.
      const char* page = std::string(c.route) == "dark mode" ? "DarkPage" : "GoldCityPage";
      EXPECT_NE(hub->transform()->Find(std::string("ChooseGame/ChooseGame/ModePages/") + page), nullptr) << c.what;
      EXPECT_FALSE(Factory()->GetGameLevelModeStatisticsService()->GetisFromDarkModeResult()) << "the mark is cleared";
    }
    if (std::string(c.route) == "event ranking") {
      EXPECT_TRUE(Posted(Names::RETURN_TO_SHOW_EVENT_RANK_PAGE));
    }
    // The whole || condition picks 1 or 0. Guides are empty on the first visit and contain 30000
    // in the other four rows, so every row expects exactly one upload.
    EXPECT_EQ(around->uploads, c.guides.empty() || std::find(c.guides.begin(), c.guides.end(), 30000) != c.guides.end() ? 1 : 0)
        << c.what;
  }
}

// One pass of the checks names one popup. The arrival takes the unlock view and the next Check
// takes the chest page, although the neighbour still returns the part e01_1.
TEST_F(HomeHubTest, TheUnlockViewComesBeforeTheChestsAndAPendingHomeGuideHoldsBackEveryPopup) {
  Guides({0, 30000});
  around->parts = {{"e01_1", 1}};
  around->chests = {"b001"};
  ZorVHomeUiController* hub = Arrive();
  EXPECT_EQ(hub->entryPopup, "unlock view");
  EXPECT_TRUE(hub->isHaveChestLeft) << "the chest page waits for a later arrival";
  hub->Check();
  EXPECT_EQ(hub->entryPopup, "chest page");

  // The level-gift guide pending (best travel 2, "s001" open, guide 10101 not yet marked):
  // nothing opens, not even the pending chests.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s001");
  PlayerPrefs::DeleteKey(NewbieGuideService::OccurredKey(10101));
  hub->_maxTravel = 2;
  // Raised by hand so that chests are pending here whatever the previous Check left behind.
  hub->isHaveChestLeft = true;
  hub->Check();
  EXPECT_EQ(hub->entryPopup, "none (a home guide is pending)");
  EXPECT_TRUE(hub->isHaveChestLeft);

  // The buy-weapon guide pending: the same.
  Guides({10101});
  Guides({7});
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s001");
  hub->Check();
  EXPECT_EQ(hub->entryPopup, "none (a home guide is pending)");
  EXPECT_TRUE(hub->isHaveChestLeft);
}

TEST_F(HomeHubTest, ElevenChestsOpenAllAtOnceAndMalformedListEntriesAreSkipped) {
  Guides({0, 30000});
  around->chests = std::vector<std::string>(10, "b001");
  // Slashes and spaces both separate entries: b002 and b003 are taken, while oops is reported and
  // dropped. With the neighbour's ten chests that makes 10 + 2 = 12 ids.
  PlayerPrefs::SetString(ZorVHomeUiController::kChestListKey(), "b002/oops  b003", false);
  ZorVHomeUiController* hub = Arrive();
  EXPECT_EQ(hub->chestIdList.size(), 12u);
  EXPECT_TRUE(Opened("ShowChestPage b001")) ;
  EXPECT_TRUE(std::any_of(around->opened.begin(), around->opened.end(), [](const std::string& o) { return o.ends_with("(all at once)"); }));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"oops\""));
}

TEST_F(HomeHubTest, RewardsLeftByAnInterruptedPageGoToTheRevealPageOnceAndMalformedEntriesAreSkipped) {
  Guides({0, 30000});
  // Of the four entries q000,120 and q001,3 are well formed; broken has no amount and the x in
  // q001,x is not a number. Hence the 2 in the page call below.
  PlayerPrefs::SetString(ZorVHomeUiController::kRewardListKey(), "q000,120/broken q001,x/q001,3", false);
  ZorVHomeUiController* hub = Arrive();
  EXPECT_EQ(hub->entryPopup, "reward page");
  EXPECT_TRUE(Opened("ShowRewardPage 2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"broken\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"q001,x\""));
  EXPECT_TRUE(hub->MarketSaleReward.empty()) << "handed over once";
  const std::string left = PlayerPrefs::GetString(ZorVHomeUiController::kRewardListKey(), "");
  EXPECT_EQ(left.find("broken"), std::string::npos) << "the page keeps only what it still has to reveal: " << left;
}

TEST_F(HomeHubTest, TheJumpButtonsThreePagesAreAnsweredAndTheOtherFourStayQuiet) {
  Guides({0, 30000});
  ZorVHomeUiController* hub = Arrive();
  around->opened.clear();
  for (std::string_view name : {Names::HOME_TO_MARKET_COIN, Names::HOME_TO_MARKET_DIAMOND, Names::HOME_TO_TASK_PAGE,
                                Names::ZORV_HOME_PAGE_CHEST, NotificationConstant::HOME_PAGE_SET_YUREN_SALE_BTH,
                                NotificationConstant::HOME_PAGE_REFRESH_HUSHI_CHESTCOUNT,
                                NotificationConstant::HOME_PAGE_CHECK_HUSHI_SHOPNEEDSHOW}) {
    NotificationCenter::Post(nullptr, name);
  }
  // Exact equality covers both halves: three pages in posting order, and nothing from the four
  // names posted after them.
  EXPECT_EQ(around->opened, (std::vector<std::string>{"Market coin page", "Market", "TaskTreePage"}));
  EXPECT_FALSE(hub->container->activeSelf()) << "a page opening hides the home";
  EXPECT_EQ(ZorVHomeUiController::kNotifications.size(), 38u);
}

TEST_F(HomeHubTest, TheFailedPurchaseQueryReRunsTheChecksOnceHoweverOftenItWasAsked) {
  Guides({0, 30000});
  ZorVHomeUiController* hub = Arrive();
  // The second call must find the first one's registration; two entries would run the checks twice
  // on a single failure.
  hub->CheckHaveBuDanItem();
  hub->CheckHaveBuDanItem();
  EXPECT_EQ(HomeNeighbours::Shared().purchaseQueryFailures.size(), 1u);
}

TEST_F(HomeHubTest, TheFirstWeaponOfferShowsOncePerServerDayAfterItsTrialHasEnded) {
  Guides({0, 30000, 10200});
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  // A trial time two days back counts as ended, which the offer requires.
  stats->SetTryClothTime("W003", engine::DateTime::now().AddDays(-2).ticks());
  ZorVHomeUiController* hub = Arrive();
  EXPECT_EQ(hub->entryPopup, "first weapon offer");
  hub->Check();
  EXPECT_NE(hub->entryPopup, "first weapon offer") << "stamped today";
  hub->ZorvHomeCheckDorudIdiShow();
  // The count of one covers the arrival, the second pass and this direct call together.
  EXPECT_EQ(std::count(around->opened.begin(), around->opened.end(), "ShowDoRudIdi"), 1);
}

// The offer's reports are gated by the analytics flag: the offer raises it, leaving lowers it.
TEST_F(HomeHubTest, TheFirstWeaponOfferIsReportedFromItsShowingUntilTheGameIsLeft) {
  Guides({0, 30000, 10200});
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetTryClothTime(
      "W003", engine::DateTime::now().AddDays(-2).ticks());
  InstalledStatisticsTransport transport;
  ZorVHomeUiController* hub = Arrive();
  // The arrival has used up today's offer, so without this the direct call below would show and
  // report nothing.
  PlayerPrefs::DeleteKey(std::string(GMKeys::K_T_DLAST_()) + "SHOWW003");  // a new server day
  (void)transport->Take();
  hub->ZorvHomeCheckDorudIdiShow();
  hub->AndroidBackBthQuitGame();
  hub->AndroidBackBthQuitGame();
  const std::vector<std::string> names = transport->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Home_CompeleteFreeCoin_GetDoRudIdi"), 2)
      << "shown and left; a second leave finds the flag lowered";
}

TEST_F(HomeHubTest, TheHomesSettingsButtonOpensTheSettingsPage) {
  Guides({0, 30000});
  Arrive();
  engine::GameObject* button = engine::GameObject::Find("SettingBtn");
  ASSERT_NE(button, nullptr);
  // Goes through the button's own message, so the wiring from button to page is covered too; the
  // step after it gives the page a frame to come up.
  button->GetComponent<MyButton>()->SendMessage();
  Step();
  SettingUIManager* settings = SettingUIManager::Find();
  ASSERT_NE(settings, nullptr);
  const SettingUiController* page = settings->GetSettingUiController();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->container && page->container->activeInHierarchy());
}

// The home's small reward parts stand in their slots: the daily advert at once, the free coins
// and the level gift when the hub first shows their places.
TEST_F(HomeHubTest, TheHomesRewardPartsAreBuiltInTheirSlots) {
  Guides({0, 30000});
  Arrive();
  const auto part = [](std::string_view slot) { return engine::GameObject::Find(slot); };
  ASSERT_NE(part("WatchADGetItem"), nullptr);
  EXPECT_NE(part("WatchADGetItem")->GetComponentInChildren<VwPart4WatchADGetItem>(true), nullptr);
  // Reached by path from HomeUi, and then shown by hand, because showing the place is what gets
  // the part built.
  engine::GameObject* coins = engine::GameObject::Find("HomeUi")->transform()->Find("FreeCoin")->gameObject();
  engine::GameObject* gift = engine::GameObject::Find("HomeUi")->transform()->Find("SidePanel/LvGiftParent/LvGiftBtn")->gameObject();
  coins->SetActive(true);
  gift->SetActive(true);
  EXPECT_NE(coins->GetComponentInChildren<VwParts4FreeCoins>(true), nullptr);
  EXPECT_NE(gift->GetComponentInChildren<VwParts4LvlGive>(true), nullptr);
}

// A page covering home takes the panel's counters, name and side buttons with it; on return the
// conditional parts follow what holds then, not what held when the page opened.
TEST_F(HomeHubTest, ACoveringPageHidesThePanelsPartsAndTheReturnDecidesTheConditionalOnesAfresh) {
  Guides({0, 30000});
  ZorVHomeUiController* hub = Arrive();
  const auto shown = [](std::string_view name) {
    // A missing part reads as not shown, just like a hidden one; a true result needs the part's
    // parents active as well.
    engine::Transform* part = engine::GameObject::Find("HomeUi")->transform()->Find(name);
    return part != nullptr && part->gameObject()->activeInHierarchy();
  };
  ASSERT_TRUE(shown("SidePanel"));
  ASSERT_FALSE(shown("BattlePass"));
  hub->ZorvHomeHide();
  hub->ZorvHomeHide();  // a page opened from another page
  for (std::string_view name : {"Tili", "Dimond", "CoinsIcon", "NickName", "SidePanel", "SettingBtn", "BattlePass"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  SetBattlePassUnlocked(true);  // unlocked while the page was open
  // One show has to undo both hides, so hiding is a state and not a depth count. The battle pass
  // was absent before the page opened and appears now, because its condition is read at this
  // point.
  hub->ZorvHomeShow();
  for (std::string_view name : {"Dimond", "CoinsIcon", "NickName", "SidePanel", "SettingBtn", "BattlePass"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  hub->ZorvHomeHide();
  SetBattlePassUnlocked(false);
  // There is no show call here: the unlock refresh alone brings the side panel back, and at level
  // 1 the battle pass stays hidden.
  hub->ZorvRefreshSystemUnlockInHomePage();
  EXPECT_TRUE(shown("SidePanel"));
  EXPECT_FALSE(shown("BattlePass"));
}

// A first visit's play layer stands where later visits have the container: a page opened over
// home covers it as well, and the way back shows it again while the first battle is still due.
TEST_F(HomeHubTest, ACoveringPageHidesTheFirstVisitsPlayLayer) {
  // No guide is marked, which makes this the first-visit route, with the play layer up instead of
  // the container.
  ZorVHomeUiController* hub = Arrive();
  ASSERT_TRUE(hub->GobjGuideHome->activeSelf());
  hub->ZorvHomeHide();
  EXPECT_FALSE(hub->GobjGuideHome->activeSelf());
  EXPECT_FALSE(hub->container->activeSelf());
  hub->ZorvHomeShow();
  EXPECT_TRUE(hub->GobjGuideHome->activeSelf());
}

// The account record keeps members it has no value for as null; the home's head icon reads such
// a member as absent and keeps the table's icon, and only a member of the wrong kind is a fault.
TEST_F(HomeHubTest, TheHeadIconReadsANullPictureAsNoneChosen) {
  ZorVHomeUiController* hub = Arrive();
  const std::string tableIcon =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICON().front().ICONName;
  struct Case {
    const char* record;
    std::string icon;
    bool fault;
  };
  // The order matters: the second row stores a07, so the third proves that a faulty record puts
  // the table's icon back and does not leave the previous choice.
  for (const Case& c : std::vector<Case>{{R"({"id":null,"nickName":null,"picString":null,"isSign":null})", tableIcon, false},
                                         {R"({"picString":"a07"})", "a07", false},
                                         {R"({"picString":7})", tableIcon, true}}) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserInfo(c.record);
    // Shadows the fixture's log with one capture per row, so a fault logged for one record cannot
    // count for the next.
    engine::LogCapture log(true);
    hub->RefreshHeadIcon(nullptr);
    EXPECT_EQ(PlayerPrefs::GetString(GMKeys::KI_CURR()), c.icon) << c.record;
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "ex[json"), c.fault) << c.record;
  }
}

TEST(HomeHubTexts, TravelMultiplierNicknameAndAdvertCoins) {
  // Zero is shown as 1, the goal is still appended at 12 itself, and at 13 the number stands
  // alone.
  EXPECT_EQ(ZorVHomeUiController::TravelText(0), "1[6D6D6DFF] / 12");
  EXPECT_EQ(ZorVHomeUiController::TravelText(12), "12[6D6D6DFF] / 12");
  EXPECT_EQ(ZorVHomeUiController::TravelText(13), "13");
  EXPECT_EQ(ZorVHomeUiController::ScoreMultiplierPercent(1.125f), 112) << "112.5 to the even neighbour";
  // 113.5 goes up because 114 is the even neighbour; with 112.5 going down, this rules out both
  // half-up rounding and truncation.
  EXPECT_EQ(ZorVHomeUiController::ScoreMultiplierPercent(1.135f), 114);
  EXPECT_EQ(ZorVHomeUiController::GroupedNumber(1234567), "1,234,567");
  EXPECT_EQ(ZorVHomeUiController::NickNameOf(""), "Nerith");
  EXPECT_EQ(ZorVHomeUiController::NickNameOf(R"({"userName":"x"})"), "Nerith");
  EXPECT_EQ(ZorVHomeUiController::NickNameOf(R"({"nickName":"QW5uYQo="})"), "Anna") << "Base64, line feeds dropped";
  // 18 and 5 give 99 and not their product 90, while 17 and 5 give the plain product 85, so the
  // pair pins both sides of that change.
  EXPECT_EQ(ZorVHomeUiController::Fei10(18, 5), 99);
  EXPECT_EQ(ZorVHomeUiController::Fei10(17, 5), 85);
}

}  // namespace
