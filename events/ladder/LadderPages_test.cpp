/*
 * Drives the dark and gold-city ladder pages from the outside: a page template is loaded under the
 * popup hub, told to reset to the current level, and sent start requests as notifications. The
 * outcome is then read back from the rows and cells, the mode service, the toast label and the
 * statistics that went out. The fixture keeps the save in a temporary folder and begins with a max
 * travel of 0, so a test that needs further levels raises it first. Within one test the steps
 * build on each other, because completions, claims and start counts stay in the same save.
 */
#include "events/ladder/LadderPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/MissionType.h"
#include "core/services/RevealQueues.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "events/GameLevelModeStatisticsServiceImpl.h"
#include "events/ladder/DarkJoinTimes.h"
#include "events/ladder/LadderCells.h"
#include "events/ladder/LadderRows.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/payment/PaymentDelivery.h"
#include "testing/PopupHubTest.h"
#include "testing/ProgressTables.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "testing/StatisticsTransport.h"
#include "testing/StopSweep.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

using Quillon::PlayerPrefs;
using State = TiaoZhanZhuangTai;

GameStatisticsService* LadderStats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// The shipped ladders on a fresh save, with the popup hub for the toasts.
class LadderPageTest : public PopupHubTest {
 protected:
  // The save moves to the temporary folder before the first service call, so what the services
  // store lands there. The Flurry counters and the sink are emptied last, after the setup calls.
  LadderPageTest() {
    engine::testing::UseSaveIn(folder);
    LadderStats()->SetMaxTravel(0);
    modes = GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService();
    FlurryStatisticsGame::ResetForTesting();
    AnalyticsSink::Clear();
  }
  // The pages go first, while the hub and its root still exist: the base class is torn down after
  // this body. The button freeze and the resolution are shared by the whole process and would
  // otherwise carry over into the next test.
  ~LadderPageTest() override {
    for (engine::GameObject* page : pages) {
      if (page != nullptr) engine::Object::DestroyImmediate(page);
    }
    MyButton::SetIsFreeze(false);
    GameGate::sharedInstance()->_CurResolution = ResolutionType::iphone;
    FlurryStatisticsGame::ResetForTesting();
    PlayerPrefs::ResetForTesting();
  }

  // The statistics events sent since the last Clear, in order; Sent, IndexOf: one of them.
  void Clear() {
    // Two separate channels are emptied: Sent and IndexOf read the transport's posts, Attributed
    // reads the sink's calls. The Flurry sums are left running, so tap counts must be compared as
    // differences.
    transport->posts.clear();
    AnalyticsSink::Clear();
  }
  bool Sent(std::string_view name) const { return IndexOf(name) >= 0; }
  // Gives the position of the first event with this name, or -1. Position 0 is a hit, which is why
  // Sent tests for >= 0.
  int IndexOf(std::string_view name) const {
    const std::vector<std::string> names = transport->Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  // Calls without arguments are passed over before args[0] is read.
  bool Attributed(std::string_view token) const {
    for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
      if (call.sink == "SDKADJust" && !call.args.empty() && call.args[0] == token) return true;
    }
    return false;
  }

  template <class Page>
  Page* Open(std::string_view path, std::string_view message, int level) {
    // Gives null when the template does not load or carries no Page component, so callers assert
    // on the result. A built page is recorded before anything else happens to it, so the
    // destructor removes it even if the component is missing. One frame passes between loading and
    // the reset message.
    engine::GameObject* built = UiPages::Load(path, root->transform());
    if (built == nullptr) return nullptr;
    pages.push_back(built);
    Step();
    built->SendMessage(std::string(message), level);
    return built->GetComponent<Page>();
  }
  ZorvDarkPageContral* OpenDark() { return Open<ZorvDarkPageContral>("UI/EN_CN/EN/DarkPage_NeiGou", "ResetDarkList", modes->GetcurDarkModeLevel()); }
  ZorvGoldCityPageContral* OpenGold() {
    return Open<ZorvGoldCityPageContral>("UI/EN_CN/EN/Golden_city", "ResetGoldCityList", modes->GetcurGoldCityModeLevel());
  }
  // On a page opened at the first level, child 0 is the special row. Child n is then travel n + 3
  // in the dark list (child 1 is travel 4) and travel n in the gold-city list. The index must be
  // below the list's child count.
  static engine::GameObject* Row(engine::GameObject* list, int index) { return list->transform()->GetChild(index)->gameObject(); }
  // Expects the toast's label on the container's first child itself, so a toast must have been
  // shown before this is called.
  std::string Toast() const {
    return hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  }
  // The open page of the same mode answers this notification, so a test opens that page before it
  // requests a start.
  static void Request(const LadderMode& mode, int level) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, mode.StartName(), LadderMode::StartData(level));
  }

  // Declared ahead of the other members, so it is destroyed after them and the save folder
  // outlives the transport.
  engine::testing::TempFolder folder;
  GameLevelModeStatisticsServiceImpl* modes = nullptr;
  std::vector<engine::GameObject*> pages;
  InstalledStatisticsTransport transport;
};

// Checks the two pure helpers without opening a page: the header's texts and switches for a level
// and the best travel reached, then the list's opening offset.
TEST_F(LadderPageTest, TheHeaderTellsTheLevelOrTheTravelStillToReach) {
  const LadderMode& dark = LadderMode::Dark();
  struct Case {
    int level, best;
    const char *number, *travel, *name;
    bool fight, unlock, max;
  };
  // Dark travels hold three levels each from level 13 in travel 4. Level 28 is (28 - 13) / 3 = 5
  // travels further, in travel 9, shown as "09"; level 37 is 8 further, in travel 12, the last,
  // whose name stays hidden. Level 39 is the last of travel 12 and brings the max button once that
  // travel is reached. For level 100 the number reads "--".
  const Case cases[] = {
      {0, 4, "00", "", "", true, false, false},
      {37, 5, "", "12", "???", false, true, false},
      {28, 3, "", "09", "DarkTravelName6", false, true, false},
      {39, 12, "39", "", "", false, false, true},
      {100, 12, "--", "", "", false, false, true},
  };
  for (const Case& c : cases) {
    const LadderHeader header = LadderHeaderFor(dark, c.level, c.best);
    EXPECT_EQ(header.levelNumber, c.number) << c.level;
    EXPECT_EQ(header.unlockTravel, c.travel) << c.level;
    // A case's name is empty, the hidden-name marks, or a text key, and just the key is looked up.
    // The std::string conversions make these comparisons of contents, not of pointers.
    EXPECT_EQ(header.levelName, std::string(c.name).empty() ? "" : c.name == std::string("???") ? "???" : LadderText(c.name)) << c.level;
    EXPECT_EQ(header.showFight, c.fight) << c.level;
    EXPECT_EQ(header.showTravelUnlock, c.unlock) << c.level;
    EXPECT_EQ(header.showMaxButton, c.max) << c.level;
  }
  EXPECT_EQ(LadderHeaderFor(LadderMode::Gold(), 13, 0).levelName, "???") << "the gold city's last travel is 6";
  // Gold-city travels hold two levels: 3 and 4 in travel 1, 5 in travel 2, 7 in travel 3, 9 in
  // travel 4, 13 in travel 6.
  EXPECT_EQ(LadderHeaderFor(LadderMode::Gold(), 7, 0).levelName, LadderText("LightTravelName3"));

  const LadderMode& gold = LadderMode::Gold();
  // At index 0 the offset is chosen by mode and resolution; the same 230 row height gives six
  // different results here.
  EXPECT_EQ(LadderOpenY(dark, 0, 230, ResolutionType::iphone), -200);
  EXPECT_EQ(LadderOpenY(dark, 0, 230, ResolutionType::iPX), -280);
  EXPECT_EQ(LadderOpenY(dark, 0, 230, ResolutionType::SBSamsun), -383);
  EXPECT_EQ(LadderOpenY(gold, 0, 230, ResolutionType::Gpad), -182);
  EXPECT_EQ(LadderOpenY(gold, 0, 230, ResolutionType::Samsun), -262);
  EXPECT_EQ(LadderOpenY(gold, 0, 230, ResolutionType::SonyXperia1), -361);
  // Past index 0 the offset is the rows before it plus half a row. The odd height shows the
  // whole-number half: 3 * 231 = 693 and 231 / 2 = 115, together -808.
  EXPECT_EQ(LadderOpenY(dark, 3, 231, ResolutionType::iphone), -(3 * 231) - 115);
}

TEST_F(LadderPageTest, TheDarkPageOpensWithItsRowsGuideAndJoins) {
  GameGate::sharedInstance()->isSetFenBianLv = true;
  // The resolution is in place before the page opens, because the rectangle and openY checked
  // below follow from it. The -383 is the dark value for SBSamsun at index 0.
  GameGate::sharedInstance()->_CurResolution = ResolutionType::SBSamsun;
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->normal, (engine::Vector4{0, 0.088f, 1, 0.823f})) << "an SBSamsun keeps the default rectangle";
  EXPECT_EQ(page->openY, -383);

  // Rows: the special row alone, the numbered rows from travel 4, the last travel's name hidden.
  engine::GameObject* list = page->GobjList.Get();
  // One special row and nine numbered rows, for travels 4 to 12.
  ASSERT_EQ(list->transform()->childCount(), 10);
  auto* special = Row(list, 0)->GetComponent<ZorvTiaoZhanArenItem>();
  EXPECT_FALSE(special->GobjNorRewardList->activeSelf());
  EXPECT_TRUE(special->GobjWeapon->activeSelf()) << "level 0's big reward is a weapon";
  auto* first = Row(list, 1)->GetComponent<ZorvTiaoZhanArenItem>();
  EXPECT_EQ(first->LabTravelName->text(), LadderText("DarkTravelName1"));
  // Row 9 is travel 12. Its rewards are unclaimed on a fresh save, so SetTravelName hides the
  // name.
  EXPECT_EQ(Row(list, 9)->GetComponent<ZorvTiaoZhanArenItem>()->LabTravelName->text(), "???");
  auto* cell = first->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvDarkTiaoZhanNormalItem>();
  // Travel 4 holds levels 13, 14 and 15; the first small slot takes 13 and the big reward is 15.
  EXPECT_EQ(cell->LevelIndex, 13);
  EXPECT_TRUE(cell->GobjFeature->activeSelf());
  EXPECT_TRUE(Row(list, 2)->GetComponent<ZorvTiaoZhanArenItem>()->GobjEquipmentAndIcon->activeSelf()) << "travel 5's part";
  EXPECT_EQ(Row(list, 0)->transform()->localPosition().y, -169.0f);
  // Numbered rows sit at the special height plus their index times the row size, counted from row
  // 0: -169 + 2 * 230 = 291. Row 0 has a height field of its own, which here also comes to -169.
  EXPECT_EQ(Row(list, 2)->transform()->localPosition().y, -169.0f + 2 * 230);

  // The first opening's guide: its close answers only after 11.5 s.
  EXPECT_TRUE(page->GobjGuideTips->activeSelf());
  EXPECT_EQ(page->LabGuidIntro->text(), LadderText("Dark_Guide_intro"));
  auto* ok = page->GobjGuideTips->GetComponentInChildren<MyButton>(true);
  EXPECT_FALSE(ok->enabled());
  // 112 steps of 0.1 s make 11.2 s, just short of the delay; five more make 11.7 s, just past it.
  Step(112, 0.1f);
  EXPECT_FALSE(ok->enabled());
  Step(5, 0.1f);
  EXPECT_TRUE(ok->enabled());
  EXPECT_TRUE(page->GobjGuideIntro->activeSelf());
  page->CloseGuideTips();
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10501));
  EXPECT_TRUE(page->GobjDarkTimeInfo->activeSelf()) << "the joins stay in view";
}

TEST_F(LadderPageTest, AtTheHighestLevelTheDarkHeaderShowsOnlyItsMaxButton) {
  // Travel 12 is the dark ladder's last, so no level is held back by its travel and the header
  // turns on the level alone.
  LadderStats()->SetMaxTravel(12);
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->GobjMaxLevelStartBth->activeSelf()) << "below the highest level";
  EXPECT_TRUE(page->GobjFight->activeSelf());
  const int highest = modes->GetDarkLevelModeMaxLevel();
  // Completing a level moves the current level on by one. The loop stops before the highest level,
  // which leaves that one current and not yet completed.
  for (int level = 0; level < highest; ++level) modes->SetDarkModeLevelisCompelet(level);
  ASSERT_EQ(modes->GetcurDarkModeLevel(), highest);
  // Rebuilds the header on the open page, since the levels were completed directly in the service.
  page->SetLevelNumb();
  EXPECT_TRUE(page->GobjMaxLevelStartBth->activeSelf());
  EXPECT_FALSE(page->GobjFight->activeSelf());
  EXPECT_FALSE(page->GobjTravelUnlock->activeSelf());
}

TEST_F(LadderPageTest, ALevelWithoutARecordHidesItsCell) {
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  auto* row = Row(page->GobjList.Get(), 1)->GetComponent<ZorvTiaoZhanArenItem>();
  // The record is made by hand and passed straight to the row, because level 999 is not in the
  // mode's table.
  ZorvLevelModeRewardData unknown;
  unknown.LevelIndex = 999;
  unknown.levelRewards = {"w12", 1};
  ASSERT_EQ(LadderMode::Dark().Record(999), nullptr);
  row->RefreshSmallRewardList({unknown});
  EXPECT_FALSE(row->GobjNorRewardList->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(row->GobjNorRewardList->transform()->GetChild(1)->gameObject()->activeSelf()) << "the slots past it keep theirs";
  // Both holders end hidden by two different steps: the one the reward code does not pick is
  // switched off first, then the picked one for want of a record.
  row->RefreshBigReward(unknown);
  EXPECT_FALSE(row->GobjWeapon->activeSelf());
  EXPECT_FALSE(row->GobjEquipmentAndIcon->activeSelf());
  // One warning comes from the small list and one from the big reward; both contain these words.
  EXPECT_EQ(Lines(engine::LogLevel::Warning, "has no record"), 2);
}

// Opened at the first level, each page's list comes to rest with its special row wholly inside the
// list's clip. Measured once the spring has settled, on the row that shows the special row, in the
// panel's own space, so the check leans on no frame count and no template offset.
template <class Row>
void SpecialRowRestsInView(engine::GameObject* scroll, engine::GameObject* list) {
  // Waits at most 600 frames of 1/60 s, ten seconds. The spring is looked up afresh each frame,
  // and a missing one counts as settled just like a disabled one.
  for (int frame = 0; frame < 600; ++frame) {
    const auto* spring = scroll->GetComponent<engine::PanelSpring>();
    if (spring == nullptr || !spring->enabled()) break;
    engine::Loop::Step(1.0f / 60.0f);
  }
  const auto* spring = scroll->GetComponent<engine::PanelSpring>();
  // Tells a settled spring from a loop that ran out of frames. A failed ASSERT leaves this helper
  // but not the calling test, so the caller goes on to its next page.
  ASSERT_TRUE(spring == nullptr || !spring->enabled()) << "the spring comes to rest";
  engine::Transform* special = nullptr;
  for (int i = 0; i < list->transform()->childCount(); ++i) {
    engine::Transform* row = list->transform()->GetChild(i);
    // The row is found by its flag and not by its place among the children. Each child must carry
    // the Row component, as the result is used without a check.
    if (row->gameObject()->GetComponent<Row>()->showsSpecial) special = row;
  }
  ASSERT_NE(special, nullptr);
  const auto* panel = scroll->GetComponent<engine::Panel>();
  const engine::Vector4 clip = panel->finalClipRegion();
  // The row's origin goes to world space and back into the scroll's own space, where the clip is
  // given. The clip holds its centre in y and its full height in w, so the edges lie at y + w / 2
  // and y - w / 2.
  const float centre = scroll->transform()->InverseTransformPoint(special->TransformPoint({0, 0, 0})).y;
  // The row is taken as 210 units high, which fits within the 230 step between dark rows.
  constexpr float kHalfRow = 105;
  EXPECT_LE(centre + kHalfRow, clip.y + clip.w / 2);
  EXPECT_GE(centre - kHalfRow, clip.y - clip.w / 2);
}

TEST_F(LadderPageTest, EachPageOpensWithItsFirstLevelsRowWhollyInView) {
  GameGate::sharedInstance()->isSetFenBianLv = true;
  GameGate::sharedInstance()->_CurResolution = ResolutionType::iphone;
  ZorvDarkPageContral* dark = OpenDark();
  ASSERT_NE(dark, nullptr);
  {
    // The inner block ends this trace before the gold-city page is checked, so a failure there is
    // not labelled with both names.
    SCOPED_TRACE("dark");
    SpecialRowRestsInView<ZorvTiaoZhanArenItem>(dark->GobjscrollViewClose.Get(), dark->GobjList.Get());
  }
  ZorvGoldCityPageContral* gold = OpenGold();
  ASSERT_NE(gold, nullptr);
  SCOPED_TRACE("gold city");
  SpecialRowRestsInView<ZorvGoldTiaoZhanArenItem>(gold->GobjscrollViewClose.Get(), gold->GobjList.Get());
}

TEST_F(LadderPageTest, ADarkStartSpendsItsJoinsOnceAndATooFarLevelToastsItsOwnTravel) {
  // Travel 5 lets level 13 of travel 4 start and refuses level 37 of travel 12.
  LadderStats()->SetMaxTravel(5);
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  // Level 37 needs travel 12; the toast names it, whatever the current level.
  Request(LadderMode::Dark(), 37);
  EXPECT_NE(Toast().find("12"), std::string::npos) << Toast();
  EXPECT_FALSE(modes->GetisDarkMode());

  const int before = DarkJoins::Count();
  // With fewer joins than one start costs, the request below would open the buy-times window
  // instead of starting.
  ASSERT_GE(before, DarkJoins::Record().JoinUseTimes);
  Clear();
  Request(LadderMode::Dark(), 13);
  EXPECT_TRUE(modes->GetisDarkMode());
  EXPECT_EQ(modes->GetDarkModeIndex(), 13);
  EXPECT_EQ(DarkJoins::Count(), before - DarkJoins::Record().JoinUseTimes);
  EXPECT_EQ(modes->GetDarkModeLevelStartTimes(13), 1) << "the run starter counted the start";
  EXPECT_TRUE(Sent("ClickButton_LevelMode_startDetail13"));

  // Short of joins: the buy-times window opens and nothing starts; its confirm starts once.
  while (DarkJoins::Spend()) {
  }
  // The first start left the mode on. It is switched off here so that the next check sees what
  // this attempt does.
  modes->SetisDarkMode(false);
  page->RealStartDarkMode(13);
  EXPECT_FALSE(modes->GetisDarkMode());
  // The search includes inactive objects, so the window is found even if it is hidden; the active
  // check after it then tells whether it was opened.
  auto* window = hub->gameObject()->GetComponentInChildren<ZorvBuyDarkCiShuWindow>(true);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->gameObject()->activeInHierarchy());
  // Refills the joins just spent, so the confirm can pay for its start.
  LadderStats()->GetDarkCanJoinTimesByWatchAD();
  // Confirmed twice before any frame passes. The start count for level 13 must go from 1 to 2 and
  // not to 3.
  window->OnClickComfir();
  window->OnClickComfir();
  EXPECT_TRUE(MyButton::isFreeze()) << "the delayed start freezes every button";
  // 40 steps of 0.02 s make 0.8 s, enough for the delayed start to run and lift the freeze.
  Step(40, 0.02f);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_TRUE(modes->GetisDarkMode());
  EXPECT_EQ(modes->GetDarkModeLevelStartTimes(13), 2);
}

// The run starter reads the mode and level the page set; each page's statistics fall on their
// side of it (the tap counter after it in both pages, the gold city's guide step before it).
TEST_F(LadderPageTest, EachPageRecordsItsLevelBeforeTheRunStarterAndCountsTheTapAfter) {
  LadderStats()->SetMaxTravel(12);
  struct Case {
    bool dark;
    int level;
    const char* detail;
    const char* beforeStarter;
    const char* tapCounter;
  };
  // The dark page has no guide step to check ahead of the starter, so its detail event fills both
  // columns. The levels lie in travel 4 and travel 1, within the max travel set above.
  const Case cases[] = {
      {true, 13, "ClickButton_LevelMode_startDetail13", "ClickButton_LevelMode_startDetail13", "K_F_CTPLAYD"},
      {false, 3, "ClickButton_GoldCityLevelMode_startDetail3", "Guide_FirstTimeStarGoldCityLevel", "K_F_CTPLAYG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    if (c.dark) {
      ASSERT_NE(OpenDark(), nullptr);
    } else {
      ASSERT_NE(OpenGold(), nullptr);
    }
    // Emptied after the page is open, so an event sent during opening cannot pass for one sent by
    // the start.
    Clear();
    bool starterRan = false, modeSet = false, sentBefore = false;
    int tapsAtStarter = -1;
    // Runs inside the request, at the moment the run is told to play, and notes what has happened
    // by then. Checking after the request could not tell the order.
    const std::uint64_t id = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_PLAY_TVRI_LIGHT, [&] {
      starterRan = true;
      modeSet = c.dark ? modes->GetisDarkMode() && modes->GetDarkModeIndex() == c.level
                       : modes->GetisGoldCityMode() && modes->GetGoldCityModeIndex() == c.level;
      sentBefore = Sent(c.detail) && Sent(c.beforeStarter);
      tapsAtStarter = FlurryStatisticsGame::GetSumTime(c.tapCounter);
    });
    Request(c.dark ? LadderMode::Dark() : LadderMode::Gold(), c.level);
    // Removed before the first ASSERT: a failing one would leave the function with an observer
    // still holding references to these locals.
    NotificationCenter::DefaultCenter()->RemoveObserver(id);
    ASSERT_TRUE(starterRan);
    EXPECT_TRUE(modeSet);
    EXPECT_TRUE(sentBefore);
    EXPECT_EQ(FlurryStatisticsGame::GetSumTime(c.tapCounter), tapsAtStarter + 1) << "the tap is counted after the starter";
    // Both modes are switched off so that the next turn starts with neither flag set.
    modes->SetisDarkMode(false);
    modes->SetisGoldCityMode(false);
  }
}

TEST_F(LadderPageTest, CellsClaimOnlyACompletedLevelOnceAndSkipFromTheFrontier) {
  LadderStats()->SetMaxTravel(12);
  ZorvDarkPageContral* page = OpenDark();
  ASSERT_NE(page, nullptr);
  engine::GameObject* list = page->GobjList.Get();
  auto* row = Row(list, 1)->GetComponent<ZorvTiaoZhanArenItem>();  // travel 4: levels 13, 14 and big 15
  auto* coins = row->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvDarkTiaoZhanNormalItem>();
  ASSERT_EQ(coins->LevelIndex, 13);

  struct Case {
    State state;
    bool claims;
  };
  // Completing 1..12 moves the frontier to 13; 13 is then open, not completed.
  for (int level = 1; level <= 12; ++level) modes->SetDarkModeLevelisCompelet(level);
  Clear();
  // Level 13 is the frontier here, so it can be played but its reward cannot be taken yet.
  coins->GetReward();
  EXPECT_FALSE(modes->GetDarkModeRewardisGet(13)) << "an open level claims nothing";
  modes->SetDarkModeLevelisCompelet(13);
  ASSERT_EQ(modes->GetTiaoZhanZhuangTai(13), State::COMPLETED);
  coins->GetReward();
  coins->GetReward();
  EXPECT_TRUE(modes->GetDarkModeRewardisGet(13));
  int coinEvents = 0;
  // The comparison adds 1 for a matching event and 0 for another.
  for (const std::string& name : transport->Names()) coinEvents += name == "Coin_Get_Way_DarkReward";
  EXPECT_EQ(coinEvents, 1) << "a double tap grants once";

  // The big cell claims without reporting an advert; a weapon reward reports the weapon.
  modes->SetDarkModeLevelisCompelet(14);
  modes->SetDarkModeLevelisCompelet(15);
  auto* big = row->GobjEquipmentAndIcon->GetComponentInChildren<ZorvDarkTiaoZhanBigRewardItem>(true);
  ASSERT_EQ(big->LevelNum, 15);
  Clear();
  big->GetReward();
  EXPECT_TRUE(modes->GetDarkModeRewardisGet(15));
  EXPECT_FALSE(Sent("WatchAD_GetDarkModeReward"));
  EXPECT_FALSE(row->GobjCompleteBiaoZhi->activeSelf()) << "the big reward claimed, small reward 14 not";
  // The claim of 14 is written straight to the service, which does not redraw the row. The big
  // cell's callback makes the row look again, and by then 13, 14 and 15 are claimed.
  modes->SetDarkModeRewardisGet(14);
  big->GetRewardCallBack();
  EXPECT_TRUE(row->GobjCompleteBiaoZhi->activeSelf()) << "every reward of travel 4 claimed";

  // The claim's statistics by reward code.
  Clear();
  LadderMode::Dark().ReportClaim({"q000", 500}, 3, true);
  EXPECT_TRUE(Sent("Coin_Get_Way_DarkReward"));
  Clear();
  LadderMode::Dark().ReportClaim({"w12", 1}, 3, true);
  EXPECT_FALSE(Sent("Coin_Get_Way_DarkReward"));
  EXPECT_FALSE(Sent("Diamond_Get_Way_DarkReward"));

  // Skip: only the frontier level started twice shows it; a skip moves the frontier and hides it.
  modes->SetDarkModeLevelStartTimes(16);
  modes->SetDarkModeLevelStartTimes(16);
  ASSERT_EQ(modes->GetDarkModeUnlcokIndex(), 16);
  auto* next = Row(list, 2)->GetComponent<ZorvTiaoZhanArenItem>()->GobjNorRewardList->transform()->GetChild(0)->gameObject()
                   ->GetComponent<ZorvDarkTiaoZhanNormalItem>();
  // The start counts changed in the service alone, so the cell is given its record again to work
  // out whether the skip shows.
  next->RefreshDarkNomalItem(*LadderMode::Dark().Record(16));
  EXPECT_TRUE(next->GobjWatchADSkip->activeSelf());
  ::setenv(LadderMode::kDarkSkipTokenSetting, "dk7skp", 1);
  // The attribution token comes from an environment setting that is present just for this call and
  // removed right after it, so later tests do not find it.
  next->ClickWatchADUnlockLevel();
  ::unsetenv(LadderMode::kDarkSkipTokenSetting);
  EXPECT_EQ(modes->GetDarkModeUnlcokIndex(), 17);
  EXPECT_FALSE(next->GobjWatchADSkip->activeSelf());
  EXPECT_TRUE(Attributed("dk7skp")) << "the skip's attribution event";
}

// A stop after any write of a ladder claim: the claimed mark and the reward waiting for the
// reveal reach the save together, the reveal's grant takes it off the queue in its own write, and
// the next start's reveal grants what was kept, once. Both modes run the same claim.
TEST_F(LadderPageTest, AStopAtAnyWriteOfALadderClaimLosesAndDoublesNothing) {
  LadderStats()->SetMaxTravel(12);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  chestPlayingUIManager* reveal = engine::testing::FreshRewardPage([this](int frames) { Step(frames); });
  auto finish = [&] { engine::testing::FinishRewardPage(*reveal, [this](int frames) { Step(frames); }); };
  // Adds up the counts waiting under the reward's code. A reward queued twice would give double
  // the count and fail the comparison with a single one.
  auto waiting = [](const ZorvReward& reward) {
    int found = 0;
    for (const ZorvReward& entry : RevealQueues::ReadRewardList()) found += entry.rewardType == reward.rewardType ? entry.rewardCount : 0;
    return found;
  };
  for (const LadderMode* mode : {&LadderMode::Dark(), &LadderMode::Gold()}) {
    SCOPED_TRACE(mode->dark ? "dark" : "gold city");
    const int level = mode->dark ? 13 : 1;
    ASSERT_NE(mode->Record(level), nullptr);
    const ZorvReward reward = mode->Record(level)->levelRewards;
    ASSERT_EQ(reward.rewardType, "q000") << "a coin reward shows in the balance";
    // Dark levels 1 to 13 are completed in turn to bring the frontier past 13. The gold-city loop
    // starts at its target and completes level 1 alone.
    for (int done = mode->dark ? 1 : level; done <= level; ++done) {
      mode->dark ? modes->SetDarkModeLevelisCompelet(done) : modes->SetGoldCityModeLevelisCompelet(done);
    }
    ASSERT_EQ(mode->State(level), State::COMPLETED);
    ASSERT_FALSE(mode->RewardGot(level));
    // Written out before the snapshot is taken, since each run of the claim starts again from that
    // saved text.
    ASSERT_TRUE(PlayerPrefs::Flush());
    const std::string before = PlayerPrefs::GetSerializedOutput();
    int coins = 0;
    engine::testing::StopAfterEveryWrite({
        .prepare = [&] { coins = user->GetCoinCount(); },
        .act =
            [&] {
              // The page closes at the end of the reveal, so the flag is looked at after finish
              // and not straight after the claim.
              bool closed = false;
              ASSERT_TRUE(LadderClaim(*mode, level, reward, false, [&closed] { closed = true; }));
              finish();
              EXPECT_TRUE(closed) << "the claim's page closed";
            },
        .check =
            [&] {
              // Three outcomes are allowed. With, say, 1000 coins and a reward of 500: unclaimed,
              // 1000 and nothing queued; claimed and queued, 1000 and 500 waiting; claimed and
              // granted, 1500 and nothing queued. After the next reveal the last two both end at
              // 1500.
              const bool claimed = mode->RewardGot(level);
              const bool kept = waiting(reward) == reward.rewardCount;
              const bool granted = user->GetCoinCount() == coins + reward.rewardCount;
              EXPECT_TRUE(granted || user->GetCoinCount() == coins) << user->GetCoinCount() << " coins";
              EXPECT_EQ(claimed, kept || granted) << "the mark comes with the reward kept or granted";
              EXPECT_FALSE(kept && granted) << "a granted reward leaves the queue in its write";
              // The next start's reveal grants what waits.
              if (kept) {
                PaymentDelivery::RevealQueued(nullptr);
                finish();
              }
              EXPECT_EQ(user->GetCoinCount(), coins + (claimed ? reward.rewardCount : 0)) << "what was claimed is granted once";
              EXPECT_EQ(waiting(reward), 0);
            },
        .fromSave = before,
    });
  }
}

// A start counts on the battle pass always, and on the task tree only while its switch is on.
TEST_F(LadderPageTest, AStartCountsOnTheTaskTreeOnlyWhileItIsSwitchedOnAndOnTheBattlePassAlways) {
  LadderStats()->SetMaxTravel(12);
  ProgressTables progress({{MissionType::JoinDark, ZorvDailyTaskType::JoinNormal},
                           {MissionType::JoinGoldCity, ZorvDailyTaskType::JoinGoldCity}});
  // Both pages are open from the start, so requests for either mode are answered on every turn of
  // the loops.
  ASSERT_NE(OpenDark(), nullptr);
  ASSERT_NE(OpenGold(), nullptr);
  for (const bool treeOn : {false, true}) {
    for (const bool dark : {true, false}) {
      SCOPED_TRACE(std::string(dark ? "dark" : "gold city") + (treeOn ? ", tree on" : ", tree off"));
      Factory()->IsNewTaskSystemVerson = treeOn;
      const MissionType measure = dark ? MissionType::JoinDark : MissionType::JoinGoldCity;
      // The counts carry over from turn to turn, so each turn compares against its own starting
      // values.
      const int tree = progress.Tree(measure), pass = progress.Pass(measure);
      if (dark) LadderStats()->GetDarkCanJoinTimesByWatchAD();  // joins enough for the start
      Request(dark ? LadderMode::Dark() : LadderMode::Gold(), dark ? 13 : 3);
      ASSERT_TRUE(dark ? modes->GetisDarkMode() : modes->GetisGoldCityMode()) << "the run started";
      EXPECT_EQ(progress.Tree(measure) - tree, treeOn ? 1 : 0);
      EXPECT_EQ(progress.Pass(measure) - pass, 1);
      // Without this the ASSERT above could pass on the flag left by an earlier turn.
      modes->SetisDarkMode(false);
      modes->SetisGoldCityMode(false);
    }
  }
}

TEST_F(LadderPageTest, TheGoldCityCountsBeforeTheStarterAndMarksATooLowTravel) {
  // Travel 1 opens levels 3 and 4 and leaves level 5 of travel 2 and level 9 of travel 4 out of
  // reach.
  LadderStats()->SetMaxTravel(1);
  ZorvGoldCityPageContral* page = OpenGold();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->GobjGuideTips->activeSelf()) << "no guide on opening";
  // The guide step is on record after opening even though no tips are shown.
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10511));
  EXPECT_EQ(page->openY, -182);
  auto* row = Row(page->GobjList.Get(), 3)->GetComponent<ZorvGoldTiaoZhanArenItem>();
  EXPECT_EQ(row->LabTravelName->text(), LadderText("LightTravelName3"));

  Request(LadderMode::Gold(), 9);  // travel 4
  EXPECT_NE(Toast().find("4"), std::string::npos) << Toast();
  EXPECT_TRUE(page->isUnLockTravelNeedTips());
  EXPECT_TRUE(page->GobjGuideCloseToUpWeapon->activeSelf());
  EXPECT_TRUE(LadderStats()->GetisNeedClickChooseGame());

  Clear();
  Request(LadderMode::Gold(), 3);
  EXPECT_TRUE(modes->GetisGoldCityMode());
  EXPECT_EQ(modes->GetGoldCityModeIndex(), 3);
  EXPECT_TRUE(Sent("ClickButton_GoldCityLevelMode_startDetail3"));
  EXPECT_EQ(modes->GetGoldCityModeLevelStartTimes(3), 1) << "the run starter counted the start";
  // A gold-city cell's unlock tip shows the same mark through its notification.
  page->GobjGuideCloseToUpWeapon->SetActive(false);
  auto* cell = row->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvGoldCityTiaoZhanNormalItem>();
  cell->ShowUnlockLevel();
  EXPECT_TRUE(page->GobjGuideCloseToUpWeapon->activeSelf());

  // A skip whose next level needs a travel not reached tells that travel: travel 1's big level
  // 4 skips to level 5 of travel 2. A normal cell's tip also shows the mark, a big cell's does not.
  auto* firstRow = Row(page->GobjList.Get(), 1)->GetComponent<ZorvGoldTiaoZhanArenItem>();
  auto* big = firstRow->GobjWeapon->GetComponentInChildren<ZorvGoldCityTiaoZhanBigRewardItem>(true);
  ASSERT_EQ(big->LevelNum, 4);
  page->GobjGuideCloseToUpWeapon->SetActive(false);
  big->ClickWatchADUnlockLevel();
  // The number is matched together with its colour code and the bracket after it, so a 2 elsewhere
  // in the text or a longer number such as 20 does not pass.
  EXPECT_NE(Toast().find("[FFE163FF]2["), std::string::npos) << Toast();
  EXPECT_FALSE(page->GobjGuideCloseToUpWeapon->activeSelf());
  auto* secondCell = Row(page->GobjList.Get(), 2)->GetComponent<ZorvGoldTiaoZhanArenItem>()->GobjNorRewardList->transform()
                         ->GetChild(0)->gameObject()->GetComponent<ZorvGoldCityTiaoZhanNormalItem>();
  ASSERT_EQ(secondCell->LevelIndex, 5);
  secondCell->ClickWatchADUnlockLevel();
  EXPECT_TRUE(page->GobjGuideCloseToUpWeapon->activeSelf());
  EXPECT_EQ(modes->GetGoldCityModeUnlcokIndex(), modes->GetcurGoldCityModeLevel()) << "a refused skip moves nothing";

  // Travel 1's mark shows once its last reward is claimed through a cell.
  auto* small = firstRow->GobjNorRewardList->transform()->GetChild(0)->gameObject()->GetComponent<ZorvGoldCityTiaoZhanNormalItem>();
  ASSERT_EQ(small->LevelIndex, 3);
  // Completes the levels up to 4, so that both rewards of travel 1, levels 3 and 4, can be
  // claimed.
  for (int level = 1; level <= 4; ++level) modes->SetGoldCityModeLevelisCompelet(level);
  small->GetReward();
  // The callback is called directly, without playing the reveal, and makes the row count its
  // claims again.
  small->GetRewardCallBack();
  EXPECT_FALSE(firstRow->GobjCompleteBiaoZhi->activeSelf()) << "the big reward is still to claim";
  big->RefreshGoldCityModeBigRewardItem(*LadderMode::Gold().Record(4));
  big->GetReward();
  big->GetRewardCallBack();
  EXPECT_TRUE(firstRow->GobjCompleteBiaoZhi->activeSelf());
  // The special row's mark is level 0's claim.
  auto* special = Row(page->GobjList.Get(), 0)->GetComponent<ZorvGoldTiaoZhanArenItem>();
  EXPECT_FALSE(special->GobjCompleteBiaoZhi->activeSelf());
  modes->SetGoldCityModeRewardisGet(0);
  // The claim was written to the service alone. The refresh must follow the row's showsSpecial
  // flag; filling it as a numbered row would lose level 0's mark.
  special->GoldCitySkipLevelRefreshAren();
  EXPECT_TRUE(special->GobjCompleteBiaoZhi->activeSelf()) << "a skip refresh leaves the special row special";
}

}  // namespace
