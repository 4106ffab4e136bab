// The sign-in page as the home interface opens it, on the game's services, the real save store,
// the sign-in table and a hand-set clock.
#include "taskpages/signin/ZorvSignInUI.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SmallTables.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace signin_page {

// Gives each test its own save folder, new services and a clock that reads `now`, so a test turns
// the day by moving `now`. The page is opened through the notification, as in the game.
class SignInPageTest : public PopupHubTest {
 protected:
  SignInPageTest() {
    // The save folder is switched before the services are dropped, so those created afterwards
    // read this test's save.
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    // The freeze is a static switch shared by all buttons; a test that ended inside a wait would
    // leave it on for the next one.
    MyButton::SetIsFreeze(false);
    engine::DateTime::SetLocalOffset(engine::TimeSpan::zero());
    engine::DateTime::SetClock([this] { return now.ticks(); });
    controller = Add<ZorVSignInUIController>("SignInUI");
    Step();
  }
  // Waits for the writes in this body because the members, `folder` among them, are destroyed
  // right after it.
  ~SignInPageTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    // The clock lambda captures this fixture and would read a destroyed `now` if it stayed
    // installed.
    engine::DateTime::SetClock(nullptr);
  }

  // An empty action leaves its key out of the payload, so the controller takes its path for a
  // missing key.
  void Show(std::function<void()> done = nullptr, std::function<void()> back = nullptr) {
    NotificationData data;
    if (done) data.emplace("callFunc", std::move(done));
    if (back) data.emplace("AndroidBackBtn", std::move(back));
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW, data);
    Step();
  }
  ZorvSignInUIDeteailPage* Page() { return controller->page(); }
  // Picks the list by the same switch RefreshSingInUI uses, so it reads the cells that were just
  // drawn.
  ZorvSignInGiftItem* Cell(int i) {
    ZorvSignInUIDeteailPage* page = Page();
    engine::Transform* holder = ZorvSignInUIDeteailPage::iSNewSigInType() ? page->TransGiftnewList.Get() : page->TransGiftList.Get();
    return holder->GetChild(i)->gameObject()->GetComponent<ZorvSignInGiftItem>();
  }
  bool Today(int i) { return Cell(i)->SprTodayBG->activeSelf(); }
  bool Signed(int i) { return Cell(i)->GobjGetIT->activeSelf(); }
  // Reads the drawn button, not the service, so it is also false while a sign-in is under way.
  bool Due() { return Page()->ObjNormalSign->activeSelf(); }
  // Sign: the press, its 0.2 s, then the player through the reveal page.
  void Sign() {
    Page()->SigIn();
    Step(20);
    engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  }
  int Coins() { return Factory()->GetZorvUserInfoService()->GetCoinCount(); }
  const ZorvSignInData& Row(int day) { return Factory()->GetZorvGameDataService()->GetZorvSignInDataList().at(day); }

  engine::testing::TempFolder folder;
  engine::DateTime now{2027, 1, 7, 10};
  ZorVSignInUIController* controller = nullptr;
};

// Walks one player over two days: on the first the highlight stays on index 0 before and after
// signing, and on the second it moves to index 1 while index 0 keeps its mark.
TEST_F(SignInPageTest, TheDayCellsFollowTheSignedDaysAndTheServerDay) {
  int completed = 0;
  Show([&completed] { ++completed; });
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Due());
  EXPECT_FALSE(Page()->HideButton->enabled()) << "no way out while a sign-in is due";
  EXPECT_TRUE(Today(0));
  EXPECT_FALSE(Signed(0));

  const int before = Coins();
  Sign();
  EXPECT_EQ(Coins() - before, Row(1).NewWaySIRCount) << "a fresh player signs in the new way";
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Due());
  EXPECT_TRUE(Page()->ObjConfirm->activeSelf());
  EXPECT_TRUE(Page()->HideButton->enabled());
  EXPECT_TRUE(Today(0)) << "later that day: the signed day is today's";
  EXPECT_TRUE(Signed(0));

  // The reveal page has closed and `signing` is down again, so it is CanSigUp alone that turns
  // both calls away.
  Page()->SigIn();  // a late press
  Page()->WatchSuccess();  // a late advert answer
  Step(20);
  EXPECT_EQ(Factory()->GetZorvSignInService()->GetNewSignInTotalDays(), 1) << "one sign-in a server day";

  now = now.AddDays(1);
  // The open page does not watch the clock; another show is what redraws it for the new day.
  Show();
  EXPECT_TRUE(Due());
  EXPECT_TRUE(Today(1));
  EXPECT_FALSE(Today(0));
  EXPECT_TRUE(Signed(0));
  EXPECT_FALSE(Signed(1));
}

// Calls WatchSuccess directly, which leaves out the advert and its wait. Day 1 covers the doubled
// case and day 2 the two-entry case.
TEST_F(SignInPageTest, TheAdvertDoublesACurrencyAndAddsItsOwnRewardOtherwise) {
  Show();
  const int before = Coins();
  Page()->WatchSuccess();
  Step(20);
  EXPECT_EQ(Page()->lastRewards,
            (std::vector<ZorvReward>{{"q000", Row(1).NewWaySIRCount * 2}}));
  EXPECT_EQ(Factory()->GetZorvSignInService()->GetNewSignInTotalDays(), 1);
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(Coins() - before, Row(1).NewWaySIRCount * 2);
  // An empty queue after the reveal shows that the next home has nothing left to grant a second
  // time.
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());

  now = now.AddDays(1);
  Show();
  Page()->WatchSuccess();
  Step(20);
  const ZorvSignInData& second = Row(2);
  // Checks the premise: if the second row became a 'q' type, the doubled path would run and the
  // comparison below would test the wrong case. That comparison also fixes the order, advert
  // reward first.
  ASSERT_NE(second.NewWaySIRType.front(), 'q');
  EXPECT_EQ(Page()->lastRewards,
            (std::vector<ZorvReward>{{second.NewWayWatchADRewardType, second.NewWayWatchADRewardCount},
                                     {second.NewWaySIRType, second.NewWaySIRCount}}));
}

// RecordSignIn is static, so the record can be written with no page open and nothing to reveal it.
TEST_F(SignInPageTest, AStopAfterTheRecordLeavesTheGrantQueuedForTheNextStart) {
  const std::vector<ZorvReward> rewards{{"q000", Row(1).NewWaySIRCount}};
  ZorvSignInUIDeteailPage::RecordSignIn(rewards);
  // The write has to reach the disk before the reload, or the reload could bring back the state
  // from before the record.
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  (void)PlayerPrefs::ReloadFromDisk(true);  // the game stopped before the reveal page granted them
  EXPECT_EQ(Factory()->GetZorvSignInService()->GetNewSignInTotalDays(), 1);
  EXPECT_FALSE(Factory()->GetZorvSignInService()->CanSigUp());
  EXPECT_EQ(RevealQueues::ReadRewardList(), rewards) << "the next home's queued reveal grants them";
}

TEST_F(SignInPageTest, WithEveryRowSignedNoSignInIsOffered) {
  const int rows = static_cast<int>(Factory()->GetZorvGameDataService()->GetZorvSignInDataList().size());
  // Sets the count straight to the last row, so the next lookup asks for row `rows` + 1, which
  // does not exist.
  PlayerPrefs::SetInt(GMKeys::K_S_TOT_D_N, rows, false);
  // The mark makes the last sign-in today's. With 7 rows the highlight is on index 6; a day later
  // it would be index 7, which no cell has.
  Factory()->GetTimeService()->SetLastDateTime(GMKeys::K_T_SI_DATA);
  Show();
  EXPECT_FALSE(Due());
  EXPECT_TRUE(Today(rows - 1)) << "the last signed day, on its own day";
  for (int i = 0; i < rows; ++i) EXPECT_TRUE(Signed(i));
  now = now.AddDays(1);
  Show();
  EXPECT_FALSE(Due());
  for (int i = 0; i < rows; ++i) EXPECT_FALSE(Today(i)) << i;
}

TEST_F(SignInPageTest, DayLabelsPutTheNumberFirstInTheEastAsianLanguages) {
  const std::string day = Factory()->GetZorvGameDataService()->GetLanguage("DAY");
  EXPECT_EQ(ZorvSignInUIDeteailPage::DayLabel(3, "Korean"), "3 " + day);
  EXPECT_EQ(ZorvSignInUIDeteailPage::DayLabel(3, "ChineseTraditional"), "3 " + day);
  EXPECT_EQ(ZorvSignInUIDeteailPage::DayLabel(3, "English"), day + " 3");
  // Arabic stands for the languages outside the list, which put the word first.
  EXPECT_EQ(ZorvSignInUIDeteailPage::DayLabel(3, "Arabic"), day + " 3");
}

TEST_F(SignInPageTest, ASecondShowRefreshesTheOpenPageAndTheEquipmentRouteOpensIt) {
  auto* equipment = Add<EquipmentUiController>("Equipment");
  equipment->ShowSignInWindows();
  Step();
  ZorvSignInUIDeteailPage* first = Page();
  ASSERT_NE(first, nullptr);
  int backs = 0;
  // The back action arrives with the second show, so the later check on `backs` also proves that a
  // show hands its actions to a page already open.
  Show(nullptr, [&backs] { ++backs; });
  EXPECT_EQ(Page(), first);
  // One child under the controller shows that the second show built no second page.
  EXPECT_EQ(controller->transform()->childCount(), 1);
  Sign();
  // Closing works only because Sign has finished; with the day still due the page would refuse to
  // close.
  Page()->ZorvSignInUIHide();
  Step();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Page(), nullptr);
}

}  // namespace signin_page
