// The task-tree page, its badge displays and the home list, opened through the popup hub on the
// game's task-tree, role and user services and the real save store, the tree switched on.
#include "taskpages/tree/TaskTreePage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/CurrencySalePopups.h"
#include "taskpages/tree/TaskTreeBadges.h"
#include "taskpages/tree/TaskTreeInHome.h"
#include "tasks/tree/TaskTreeServiceImpl.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"

namespace task_tree_pages {

using Quillon::PlayerPrefs;

// Twelve levels, each its own badge run: three tasks, then four, two, one, five, then one each.
// The last two cells are the hint and skip switches, "0" for on.
constexpr const char* kLevels =
    "TaskLevel\tSprite\tStars\tIntro\tUnlockType\tCost\n"
    "1\tHuiZhang_01\t0\tI\tScore\t1\n2\tHuiZhang_02\t1\tI\tScore\t1\n3\tHuiZhang_03\t2\tI\tScore\t1\n"
    "4\tHuiZhang_04\t0\tI\tScore\t1\n5\tHuiZhang_05\t0\tI\tScore\t1\n6\tHuiZhang_06\t0\tI\tScore\t1\n"
    "7\tHuiZhang_07\t0\tI\tScore\t1\n8\tHuiZhang_08\t0\tI\tScore\t1\n9\tHuiZhang_09\t0\tI\tScore\t1\n"
    "10\tHuiZhang_10\t0\tI\tScore\t1\n11\tHuiZhang_11\t0\tI\tScore\t1\n12\tHuiZhang_12\t0\tI\tScore\t1\n";
// Indexes are the level times 100 plus the task's place, so 1001 is level 10's first task. The
// tests pick rows and entries by place: level 1 has three different measures, so Progress can fill
// one row at a time, and level 5 puts GetHair second and WatchAD fourth for the home-list tests.
// Moving a row, or changing a target, reward count or switch cell, changes the numbers expected
// below.
constexpr const char* kTasks =
    "index\tTaskLevel\tRule\tAllGame\tSpecialRule\tContent\tMission\tTarget\tNeiRong\tTips\tReward\tCount\tShowTips\tCanSkip\n"
    "101\t1\tCollect\t0\tNone\t-1\tGetCoin\t100\tTASKTREE_GETCOIN\tTASKTREE_TIPS_GETCOIN\tq000\t1\t1\t0\n"
    "102\t1\tCollect\t0\tNone\t-1\tWatchAD\t5\tTASKTREE_WATCHAD\tTASKTREE_TIPS_WATCHAD\tq000\t200\t1\t1\n"
    "103\t1\tCollect\t0\tNone\t-1\tAllKillAnyMonster\t10\tTASKTREE_ALLKILLANYMONSTER\tT\tq001\t3\t1\t0\n"
    "201\t2\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "202\t2\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "203\t2\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "204\t2\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "301\t3\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t0\n"
    "302\t3\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t0\n"
    "401\t4\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t0\n"
    "501\t5\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "502\t5\tCollect\t0\tNone\t-1\tGetHair\t10\tTASKTREE_GETHAIR\tT\tq000\t1\t1\t1\n"
    "503\t5\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "504\t5\tCollect\t0\tNone\t-1\tWatchAD\t10\tTASKTREE_WATCHAD\tTASKTREE_TIPS_WATCHAD\tq000\t1\t1\t1\n"
    "505\t5\tCollect\t0\tNone\t-1\tGetCoin\t10\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t1\n"
    "601\t6\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n701\t7\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n"
    "801\t8\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n901\t9\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n"
    "1001\t10\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n1101\t11\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n"
    "1201\t12\tCollect\t0\tNone\t-1\tGetCoin\t10\tN\tT\tq000\t1\t1\t1\n";

ZorvUserInfoService& User() { return *Factory()->GetZorvUserInfoService(); }
// A null object counts as not shown, so callers need no check of their own.
bool On(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
template <class T>
bool On(const engine::Ref<T>& ref) {
  // A Ref to a GameObject is asked directly, while a Ref to a component is asked through the
  // object that holds it. An unset Ref counts as not shown in both branches.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return ref && ref->activeSelf();
  } else {
    return ref && ref->gameObject()->activeSelf();
  }
}
// The position is relative to the parent, so the expected values are the layout's own offsets,
// such as -130 for the second row, wherever the page itself stands.
engine::Vector3 At(const engine::GameObject* object) { return object->transform()->localPosition(); }

// Runs the real services on a save of its own. Each test sets the level and progress first and
// opens the page afterwards; Row, Mark and ShownRows read `page`, so they need a successful
// OpenPage before them.
class TaskTreePagesTest : public PopupHubTest {
 protected:
  // The order matters. The save folder is chosen before anything is read from the save, and Reload
  // comes last because it uses `tree` at once and takes the open level from that save. The freeze
  // flag is static, so one left set by an earlier test is cleared here.
  TaskTreePagesTest() {
    engine::testing::UseSaveIn(folder);
    MyButton::SetIsFreeze(false);
    Factory()->IsNewTaskSystemVerson = true;
    tree = dynamic_cast<TaskTreeService*>(Factory()->GetTaskTreeService());
    Reload();
  }
  // Undoes what outlives the fixture: the tree switch, the service's levels and a badge change
  // still owed. A test that calls CompleteLevel itself, as the skip test does, leaves such a
  // change, and the next test's page would play it. Pending writes are waited for here because
  // `folder` is destroyed only after this body has run.
  ~TaskTreePagesTest() override {
    Factory()->IsNewTaskSystemVerson = false;
    task_tree::TakeOwedBadgeChange();
    tree->InitTaskLevelInfos();
    (void)PlayerPrefs::WaitForPendingWrites();
  }
  // Reload: the tables again, so the badge list follows a level set in the save.
  void Reload() { tree->LoadTables(kLevels, kTasks); }
  // The save holds the open level counted from 0, so OpenLevel(7) stores 6. The tables are loaded
  // again because the badge list is built from the saved level at load time.
  void OpenLevel(int level) {
    PlayerPrefs::SetInt(GMKeys::K_NT_LIO, level - 1, true);
    Reload();
  }
  // The None rule and the content "-1" match those cells in each row of kTasks, so the amount
  // counts towards the tasks with the given measure.
  void Progress(MissionType type, int amount) { tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", type, amount); }
  // The Step gives the hub a frame to build the page before it is looked up. The result is null
  // when no page came up, which is why tests assert on it before they touch `page`.
  TaskTreePageManager* OpenPage() {
    hub->Open(pages::kMissionBox);
    Step();
    page = root->GetComponentInChildren<TaskTreePageManager>();
    return page;
  }
  // Rows are found by their place under the list's parent, which follows the level's task order.
  // Hidden rows stay there as children, so an index past the level's tasks can still give a row
  // from a longer level.
  TaskTreeSingleItem* Row(int i) { return page->TaskListParent->transform()->GetChild(i)->gameObject()->GetComponent<TaskTreeSingleItem>(); }
  engine::GameObject* Mark(int i) { return page->CompleteBiaoJiParent->transform()->GetChild(i)->gameObject(); }
  // Counts active rows rather than children, because a shorter level hides its surplus rows and
  // keeps them under the parent.
  int ShownRows() {
    int shown = 0;
    for (int i = 0; i < page->TaskListParent->transform()->childCount(); ++i) shown += On(Row(i)->gameObject()) ? 1 : 0;
    return shown;
  }
  // Drives the reveal page to its end frame by frame. The claim's `closed` callback runs only when
  // that page closes, so what a claim changes on the page or the list can be checked only after
  // this. A reveal must already be open, since the shared manager is dereferenced.
  void FinishReveal() {
    engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  }

  // Holds the save of this one test, so claims, coins and skips do not carry over into the next.
  engine::testing::TempFolder folder;
  TaskTreeService* tree = nullptr;
  TaskTreePageManager* page = nullptr;
};

// ---- the badge displays ----

TEST_F(TaskTreePagesTest, TheStripHidesTheCellsBeforeTheFirstAndAfterTheLastBadge) {
  ASSERT_NE(OpenPage(), nullptr);
  // With the first of twelve badges current there is nothing to its left, so both Last cells are
  // hidden, while three more badges follow and even Next3 is shown. Level 12 below is the mirror
  // case.
  TaskTreeUpHuiZhangController& strip = *page->HuiZhangController;
  EXPECT_FALSE(On(strip.Last1HuiZhang));
  EXPECT_FALSE(On(strip.Last2HuiZhang));
  EXPECT_TRUE(On(strip.Next3HuiZhang));
  EXPECT_EQ(strip.CurHuiZhang->LabTaskIndex->text(), "01");
  EXPECT_EQ(strip.CurHuiZhang->SprHuiZhang->spriteName(), "HuiZhang_01");
  // The first page has to be gone before the next OpenPage, which takes the first page it finds
  // under `root` and could otherwise return this one. The Step lets the destruction take effect.
  engine::Object::Destroy(page->gameObject());
  Step();

  OpenLevel(12);
  ASSERT_NE(OpenPage(), nullptr);
  TaskTreeUpHuiZhangController& last = *page->HuiZhangController;
  EXPECT_TRUE(On(last.Last2HuiZhang));
  EXPECT_FALSE(On(last.Next1HuiZhang));
  EXPECT_FALSE(On(last.Next2HuiZhang));
  EXPECT_FALSE(On(last.Next3HuiZhang));
  EXPECT_EQ(last.CurHuiZhang->LabTaskIndex->text(), "12");
}

// A badge's third star moves the strip on: it slides left by one badge and, as its clip ends and
// the page refills it, stands in its place again.
TEST_F(TaskTreePagesTest, TheBadgeChangeSlidesTheStripOnAndPutsItBack) {
  ASSERT_NE(OpenPage(), nullptr);
  TaskTreeUpHuiZhangController& badges = *page->HuiZhangController;
  const engine::Transform* strip = badges.HuiZhangAnimator->transform();
  const engine::Vector3 rest = strip->localPosition();
  badges.PlayAnimation("HuizhangUi_tween");
  // The lowest x over the 60 frames is kept because the end position alone cannot tell a strip
  // that slid and returned from one that never moved.
  float leftmost = rest.x;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    leftmost = std::min(leftmost, strip->localPosition().x);
  }
  EXPECT_LT(leftmost, rest.x - 100.0f) << "it slides on to the next badge";
  EXPECT_EQ(strip->localPosition(), rest) << "and stands in its place again";
}

TEST_F(TaskTreePagesTest, TheMuseumShowsFullRowsLitUpToTheCurrentBadge) {
  OpenLevel(7);  // the seventh badge: row 1, cell 1
  hub->Open(pages::kMuseum, {});
  Step();
  auto* museum = root->GetComponentInChildren<TaskTreeShowHuiZhangPage>();
  ASSERT_NE(museum, nullptr);
  ASSERT_EQ(museum->HuiZhangeSpriteNames().size(), 2u) << "twelve badges: two full rows, the last two in none";
  engine::Transform* rows = museum->GobjHuiZhangParent->transform();
  ASSERT_EQ(rows->childCount(), 2);
  auto* row0 = rows->GetChild(0)->gameObject()->GetComponent<TaskTreeHuiZhangRowController>();
  auto* row1 = rows->GetChild(1)->gameObject()->GetComponent<TaskTreeHuiZhangRowController>();
  EXPECT_EQ(At(row0->gameObject()).y, 400.0f);
  EXPECT_EQ(At(row1->gameObject()).y, 200.0f);
  EXPECT_EQ(row0->JiaoBiaoLeft->color().ToColor32(), (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(row1->JiaoBiaoLeft->color().ToColor32(), (engine::Color32{84, 84, 84, 255}));
  auto cell = [](TaskTreeHuiZhangRowController* row, int k) {
    return row->HuiZhangParent->transform()->GetChild(k)->gameObject()->GetComponent<TaskTreeHuiZhangItem>();
  };
  const engine::Color32 lit{255, 255, 255, 255}, dim{65, 65, 65, 255};
  // Badge places count from 0 along the rows, five to a row, and a badge is lit up to the current
  // one. Level 7 is place 6, so row 0 (places 0 to 4) is fully lit and row 1 is lit at cells 0 and
  // 1 (places 5 and 6) and dim from cell 2.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cell(row0, k)->SprHuiZhang->color().ToColor32(), lit) << k;
  EXPECT_EQ(cell(row1, 0)->SprHuiZhang->color().ToColor32(), lit);
  EXPECT_EQ(cell(row1, 1)->SprHuiZhang->color().ToColor32(), lit) << "the current badge";
  EXPECT_EQ(cell(row1, 2)->SprHuiZhang->color().ToColor32(), dim);
  // Row 1, cell 4 is place 5 + 4 = 9, and labels count from 1, hence "10".
  EXPECT_EQ(cell(row1, 4)->LabTaskIndex->text(), "10");
  EXPECT_EQ(At(cell(row1, 4)->gameObject()).x, 240.0f);
}

TEST_F(TaskTreePagesTest, BadgeLightsFollowTheSpritesLastCharacterAndStarsShowByCount) {
  EXPECT_EQ(task_tree::BadgeLightColour("HuiZhang_03"), (engine::Color32{0, 116, 255, 255}));
  EXPECT_EQ(task_tree::BadgeLightColour("HuiZhang_09"), (engine::Color32{255, 255, 255, 255}));
  engine::GameObject* built = UiPages::Load("UI/HuiZhangItem", root->transform());
  ASSERT_NE(built, nullptr);
  auto* cell = built->GetComponent<TaskTreeHuiZhangItem>();
  // The same cell goes from two stars to none, which shows that ShowStar also hides what an
  // earlier call had shown. Cells are refilled for other badges, so this has to hold.
  cell->ShowStar(2);
  EXPECT_TRUE(On(cell->Gobj2StarParent));
  cell->ShowStar(0);
  EXPECT_FALSE(On(cell->Gobj1StarParent));
  EXPECT_FALSE(On(cell->Gobj2StarParent));
}

// ---- the page ----

TEST_F(TaskTreePagesTest, MarksAndRowsFollowTheLevelsTaskCount) {
  ASSERT_NE(OpenPage(), nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(On(Mark(i)));
    // The first mark stands at -(count - 1) × 50 / 2, which centres the row on 0. Three marks give
    // -50, 0 and 50; the four of level 2 below give -75, -25, 25 and 75.
    EXPECT_EQ(At(Mark(i)).x, -50.0f + 50.0f * static_cast<float>(i));
    EXPECT_EQ(At(Row(i)->gameObject()).y, -130.0f * static_cast<float>(i));
  }
  EXPECT_FALSE(On(Mark(3)));
  EXPECT_EQ(ShownRows(), 3);

  // Refills the page for a given level without completing one, so the service's open level stays
  // at 1. Going from three tasks to four and then to two covers both adding rows and hiding them.
  page->CompleteHuiZhangChangeDo(*tree->GetNewTaskLevelInfo(2));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(Mark(i)).x, -75.0f + 50.0f * static_cast<float>(i));
  EXPECT_EQ(ShownRows(), 4) << "a level with more tasks adds rows";
  page->CompleteHuiZhangChangeDo(*tree->GetNewTaskLevelInfo(3));
  EXPECT_EQ(ShownRows(), 2) << "and one with fewer hides the rest";
  EXPECT_FALSE(On(Mark(2)));
}

TEST_F(TaskTreePagesTest, ARowShowsProgressCappedAtItsTargetTheRewardCountAndWhatCanBeDone) {
  // 150 against a target of 100 overshoots on purpose: both the text and the bar have to stop at
  // the target.
  Progress(MissionType::GetCoin, 150);
  ASSERT_NE(OpenPage(), nullptr);
  TaskTreeSingleItem& coins = *Row(0);
  EXPECT_EQ(coins.LabTaskSchedule->text(), "100 / 100");
  EXPECT_FLOAT_EQ(coins.SliTaskSchedule->value(), 1.0f);
  EXPECT_TRUE(On(coins.GobjGetBtn));
  // Task 101 may be skipped by its switch cell, yet the button is hidden because the task is
  // already finished and offers its claim instead.
  EXPECT_FALSE(On(coins.GobjSkipBtn));
  EXPECT_FALSE(On(coins.LabRewardCount)) << "a count of 1";
  TaskTreeSingleItem& advert = *Row(1);
  EXPECT_TRUE(On(advert.LabRewardCount));
  EXPECT_EQ(advert.LabRewardCount->text(), "200");
  EXPECT_TRUE(On(advert.GobjGoBtn));
  EXPECT_FALSE(On(advert.GobjSkipBtn)) << "this task cannot be skipped";
  EXPECT_TRUE(On(Row(2)->GobjSkipBtn));
  EXPECT_EQ(Row(2)->LabTaskSchedule->text(), "0 / 10");
}

TEST_F(TaskTreePagesTest, SkipsCostMoreEachTimeInALevelAndAShortPurseAsksTheSaleForTheRest) {
  OpenLevel(3);
  ASSERT_NE(OpenPage(), nullptr);
  TaskTreeSingleItem& first = *Row(0);
  // The cost is 2500 × level × (skips + 1): 2500 × 3 × 1 = 7500 here, and 2500 × 3 × 2 = 15000
  // after one skip.
  EXPECT_EQ(first.SkipCost(), 7500);
  // Adds the difference, which may be negative, so the purse holds exactly 7500 whatever the new
  // save started with.
  User().AddCoinCount(7500 - User().GetCoinCount());
  first.SkipCurTask();
  EXPECT_EQ(User().GetCoinCount(), 0) << "coins equal to the cost are all spent";
  EXPECT_TRUE(On(first.GobjGetBtn)) << "the skip reaches the target";
  EXPECT_EQ(Row(1)->SkipCost(), 15000);
  EXPECT_EQ(Row(1)->LabSkipCost->text(), "15000") << "every row shows the new cost";

  User().AddCoinCount(100);
  Row(1)->SkipCurTask();
  auto* sale = page->GetComponentInChildren<PopupCoinSale>();
  ASSERT_NE(sale, nullptr) << "the coin sale opens over the page";
  // The sale is asked only for what is lacking: 15000 - 100 = 14900.
  EXPECT_EQ(sale->NeedCurrency, 14900);
  EXPECT_EQ(User().GetCoinCount(), 100) << "nothing is spent until the skip is paid";
  // The skip that could not be paid is not counted, so the next price stays at 15000.
  EXPECT_EQ(tree->GetCurLevelSkipTimes(), 1);

  // A skip only brings a task to its target and does not claim it. CompleteLevel wants each task
  // of the level claimed, so 301 is marked here too, although it was skipped above.
  tree->SetTaskIsComplete(301);
  tree->SetTaskIsComplete(302);
  ASSERT_TRUE(task_tree::CompleteLevel(3));
  EXPECT_EQ(tree->GetCurLevelSkipTimes(), 0);
  page->CompleteHuiZhangChangeDo(*tree->GetCurOpenTaskLevel());
  // Level 4 with its skip count back at 0 costs 2500 × 4 × 1 = 10000.
  EXPECT_EQ(Row(0)->SkipCost(), 10000) << "a new level starts again from one skip";
}

TEST_F(TaskTreePagesTest, TheLastClaimCompletesTheLevelOnceAndPlaysTheBadgeChange) {
  Progress(MissionType::GetCoin, 100);
  Progress(MissionType::WatchAD, 5);
  Progress(MissionType::AllKillAnyMonster, 10);
  ASSERT_NE(OpenPage(), nullptr);
  // Task 101 pays one coin, so a second tap that got through would show as two coins more.
  const int coins = User().GetCoinCount();
  Row(0)->ClickGetItButton();
  Row(0)->ClickGetItButton();  // a second tap while the reveal opens
  FinishReveal();
  EXPECT_EQ(User().GetCoinCount(), coins + 1) << "granted once";
  EXPECT_TRUE(On(Row(0)->GobjGotBtn));
  Row(1)->ClickGetItButton();
  FinishReveal();
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 1) << "an earlier claim only lights its mark";
  Row(2)->ClickGetItButton();
  FinishReveal();
  // The page waits before it opens the badge change, and these frames carry it past that wait. The
  // level itself is already completed by then, so the service and the character record both read 2
  // while the change still shows level 1's badge.
  Step(90);
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 2);
  EXPECT_EQ(Factory()->GetZorvRoleService()->GetDefaultCharacter()->TaskTreeCurOpenLevel, 2);
  EXPECT_EQ(Lines(engine::LogLevel::Info, "task tree: level 1 completed"), 1);
  auto* change = root->GetComponentInChildren<ChangeHuiZhang>();
  ASSERT_NE(change, nullptr) << "the badge change opened after the rows' particles";
  EXPECT_EQ(change->HuiZhangSpr->spriteName(), "HuiZhang_01");
  // Ends as soon as the change has closed itself. The limit of 600 frames only keeps a change that
  // never closes from hanging the test; the assertion after it then fails.
  for (int frame = 0; frame < 600 && root->GetComponentInChildren<ChangeHuiZhang>() != nullptr; ++frame) Step();
  ASSERT_EQ(root->GetComponentInChildren<ChangeHuiZhang>(), nullptr) << "the change closes by its own state's end";
  const engine::Transform* badge = page->HuiZhangController->CurHuiZhang->transform();
  // The swell lasts only part of the clip, so the largest scale is recorded on the way and the
  // final scale is checked separately.
  float largest = 1.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    largest = std::max(largest, badge->localScale().x);
  }
  EXPECT_GT(largest, 1.15f) << "the badge swells as it wins its star";
  EXPECT_NEAR(badge->localScale().x, 1.0f, 0.01f) << "and settles";
  EXPECT_FALSE(MyButton::isFreeze());
  // Level 1 has three rows and level 2 has four, so the count shows which level fills the page.
  EXPECT_EQ(ShownRows(), 4) << "the strip's clip refilled the page for level 2";
  EXPECT_EQ(Lines(engine::LogLevel::Info, "task tree: level 1 completed"), 1);
  EXPECT_FALSE(task_tree::TakeOwedBadgeChange()) << "the page played its own change";
}

TEST_F(TaskTreePagesTest, AClaimsMarkAndItsQueuedRewardReachTheDiskTogether) {
  Progress(MissionType::WatchAD, 5);
  // The progress has to be on disk before the sweep begins, so that the writes it counts are those
  // of the claim.
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  // A copy, so the lambdas hold no reference into the service's levels while the claim changes
  // them. This is task 102, whose reward is the {"q000", 200} expected on the queue.
  const NewTaskInfo task = tree->GetCurOpenTaskLevel()->TaskInfos[1];
  // The check runs for each point at which writing could stop. After no write neither the mark nor
  // the reward may be there, and from the first write on both must be, which would fail if the
  // claim split them over two writes.
  engine::testing::StopAfterEveryWrite({
      .act = [&] { task_tree::Claim(task, nullptr); },
      .checkAfter =
          [&](int writes) {
            if (writes == 0) {  // stopped before the claim's write
              EXPECT_FALSE(tree->GetTaskIsComplete(task.index));
              EXPECT_TRUE(RevealQueues::ReadRewardList().empty()) << "neither the mark nor the reward";
            } else {  // the claim's write: the reveal page's grant comes later
              EXPECT_TRUE(tree->GetTaskIsComplete(task.index));
              EXPECT_EQ(RevealQueues::ReadRewardList(), (std::vector<ZorvReward>{{"q000", 200}}))
                  << "the next home's queued reveal grants it";
            }
          },
  });
}

TEST_F(TaskTreePagesTest, TheGoButtonJumpsByMeasureOrShowsTheTasksHint) {
  ASSERT_NE(OpenPage(), nullptr);
  Row(0)->ClickGoBtn();
  EXPECT_TRUE(On(page->GobjTaskTipsWindow)) << "a GetCoin task has no place to go";
  EXPECT_EQ(page->LabTaskTips->text(), Factory()->GetZorvGameDataService()->GetLanguage("TASKTREE_TIPS_GETCOIN"));
  page->HideTipsWindow();
  // The jump destroys the page, after which the raw `page` pointer must not be used. The Ref turns
  // false instead, and that is what the test reads.
  engine::Ref<TaskTreePageManager> held(page);
  Row(2)->ClickGoBtn();
  Step();
  EXPECT_FALSE(held) << "a kill task leaves the page for a run";
}

// ---- the home list ----

class TaskTreeHomeListTest : public TaskTreePagesTest {
 protected:
  // Builds the list by hand, without the home page. TaskList is set before the first Step so that
  // the component has it when its first frame runs. The entry loaded here only proves that the
  // template exists and is destroyed at once. The list stays empty until a test calls Init.
  TaskTreeInHomeListController* Build() {
    engine::GameObject* holder = engine::GameObject::Create("ListHolder");
    holder->transform()->SetParent(root->transform(), false);
    engine::GameObject* made = UiPages::Load(TaskTreeInHomeListController::kEntryTemplate, holder->transform());
    EXPECT_NE(made, nullptr);
    if (made != nullptr) engine::Object::Destroy(made);
    list = holder->AddComponent<TaskTreeInHomeListController>();
    engine::GameObject* tasks = engine::GameObject::Create("Tasks");
    tasks->transform()->SetParent(holder->transform(), false);
    list->TaskList = tasks;
    Step();
    return list;
  }
  // Entries are found by place, like the page's rows. The k-th entry is the k-th unclaimed task at
  // the last Init, so it matches the level's k-th task only while nothing was claimed before.
  TaskTreeInHomeMiniTaskItem* Entry(int k) {
    return list->TaskList->transform()->GetChild(k)->gameObject()->GetComponent<TaskTreeInHomeMiniTaskItem>();
  }
  int Shown() {
    int shown = 0;
    for (int k = 0; k < list->TaskList->transform()->childCount(); ++k) shown += On(Entry(k)->gameObject()) ? 1 : 0;
    return shown;
  }
  TaskTreeInHomeListController* list = nullptr;
};

TEST_F(TaskTreeHomeListTest, TheListHoldsTheUnclaimedTasksAndShrinksAfterAClaim) {
  OpenLevel(5);
  tree->SetTaskIsComplete(502);
  tree->SetTaskIsComplete(504);
  Build()->Init(*tree->GetCurOpenTaskLevel());
  ASSERT_EQ(Shown(), 3);
  // With 502 and 504 claimed the other three close up without gaps, at 0, -80 and -160.
  const int expected[] = {501, 503, 505};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Entry(k)->CurTaskInfo.index, expected[k]);
    EXPECT_EQ(At(Entry(k)->gameObject()).y, -80.0f * static_cast<float>(k));
  }
  tree->SetTaskIsComplete(503);
  list->Init(*tree->GetCurOpenTaskLevel());
  EXPECT_EQ(Shown(), 2) << "the surplus entry is hidden";
  OpenLevel(2);
  list->Init(*tree->GetCurOpenTaskLevel());
  EXPECT_EQ(Shown(), 4) << "a level with more tasks lists them all";
}

TEST_F(TaskTreeHomeListTest, UnfinishedEntriesGoNowhereForAHairAndToastAnAdvertsHint) {
  OpenLevel(5);
  Build()->Init(*tree->GetCurOpenTaskLevel());
  // The toast's label is looked up with inactive objects included, because the toast may be hidden
  // until it has something to show. Its text is kept so that a tap without a hint can be told from
  // one with a hint.
  engine::Label* toast = hub->simplePopupContiner ? hub->simplePopupContiner->GetComponentInChildren<engine::Label>(true) : nullptr;
  ASSERT_NE(toast, nullptr);
  const std::string before = toast->text();
  // Task 502 has a text in its Tips cell all the same, so the toast staying unchanged comes from
  // the GetHair measure and not from an empty hint.
  Entry(1)->ClickItem();  // GetHair
  Step();
  EXPECT_EQ(toast->text(), before) << "no hint";
  Entry(3)->ClickItem();  // WatchAD
  EXPECT_EQ(toast->text(), Factory()->GetZorvGameDataService()->GetLanguage("TASKTREE_TIPS_WATCHAD"));
  EXPECT_NE(toast->text(), before);
}

TEST_F(TaskTreeHomeListTest, TwoQuickArrowTapsLeaveTheListFoldedAndItsColliderOff) {
  Build();
  engine::GameObject* bg = engine::GameObject::Create("Bg");
  bg->transform()->SetParent(list->transform(), false);
  list->Bg = bg->AddComponent<engine::AtlasSprite>();
  auto* collider = bg->AddComponent<engine::BoxCollider>();
  list->ClickJianTou();
  Step(3);
  // The second tap comes three frames after the first, while the list may still be unfolding. The
  // fold has to win: if the end of the unfolding ran afterwards, it would leave the collider on
  // over a folded list. The third tap below, given time to finish, shows that the list still opens
  // normally.
  list->ClickJianTou();
  Step(30);
  EXPECT_FALSE(list->IsOpening);
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(list->Bg->height(), 0);
  list->ClickJianTou();
  Step(30);
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(list->Bg->width(), 200);
}

TEST_F(TaskTreeHomeListTest, TheLastClaimFromTheListCompletesTheLevelAndThePagePlaysTheChangeLater) {
  Progress(MissionType::GetCoin, 100);
  Progress(MissionType::WatchAD, 5);
  Progress(MissionType::AllKillAnyMonster, 10);
  Build()->Init(*tree->GetCurOpenTaskLevel());
  // Claimed entries keep their places until the next Init, so k runs through tasks 101, 102 and
  // 103 and each can still be checked after its claim. The third claim completes the level with no
  // page open, which leaves the badge change owed.
  for (int k = 0; k < 3; ++k) {
    Entry(k)->ClickItem();
    FinishReveal();
    EXPECT_TRUE(On(Entry(k)->GobjGotBtn)) << k;
  }
  EXPECT_EQ(tree->GetCurOpenTaskLevel()->TaskLevel, 2);
  EXPECT_EQ(Factory()->GetZorvRoleService()->GetDefaultCharacter()->TaskTreeCurOpenLevel, 2);
  ASSERT_NE(OpenPage(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<ChangeHuiZhang>(), nullptr) << "the change the list's claim owed";
  // On this path the page is already filled for level 2 while the owed change is showing. After a
  // claim on the page itself, the rows are refilled only once the change and the strip's clip have
  // played.
  EXPECT_EQ(ShownRows(), 4);
}

}  // namespace task_tree_pages
