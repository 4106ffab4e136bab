/*
 * Drives the battle screen's task card in a started run and checks what it draws, pays and moves.
 * A test writes progress or completion into the shared task service, posts a notification by name,
 * and then reads the card's labels, bar and child objects or the run's tallies. Writing to the
 * service does not redraw the card, so the post has to come after the write. What depends on time,
 * such as the fly-in, the gain pop-up and the change of land, needs Step calls before it is read.
 * The event fixture reuses the normal one but puts the event service into event mode first.
 */
#include "hud/task/LevelTaskPageControllerNew.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/ProgressBar.h"
#include "events/ZorvEventServiceImpl.h"
#include "hud/HudNeighbours.h"
#include "hud/HudRunSceneTest.h"
#include "player/Player.h"
#include "run/TemporarySavePointDataManager.h"

namespace {
using Names = ZorVNotificationConstant;

// Progress, completion and the reward-taken mark are kept in this service by task id; the Task
// given to the card carries only the target and the rewards.
ITaskService* Tasks() { return ServiceFactory::SharedFactory()->GetTaskService(); }

// The level task the tests give the card: 5 jumps for 50 coins and 5 diamonds.
Task FiveJumps() {
  Task task;
  task.id = 99001;
  task.taskType = TaskType::LEVEL_TASK;
  task.targetMode = 1;
  task.targetType = ITaskService::TARGET_TYPE_JUMP;
  task.targetCount = 5;
  // The payout test ties the codes to the tallies: q000 adds to the coins and q001 to the
  // diamonds.
  task.rewards = {{"q000", 50}, {"q001", 5}};
  return task;
}

class LevelTaskCardTest : public HudRunSceneTest {
 protected:
  void SetUp() override {
    // The run has to start before the lookup, because the card is found among the scene's objects.
    // If it is not found, the fatal assertion in SetUp makes gtest skip the test body, so the
    // bodies use card without a null check.
    StartRun();
    card = engine::Object::FindObjectOfType<LevelTaskPageControllerNew>(true);
    ASSERT_NE(card, nullptr) << "the battle HUD carries the task card";
  }

  // Show: the card shows `task` as a run's first task would.
  void Show(const Task& task) {
    // The record is set before the show, which receives only the id. This skips
    // GetCurrentLevelTask, so the card takes this task and not one drawn by the service. The card
    // copies the task, so a caller's local may go out of scope. The steps let the fly-in finish.
    card->SetCurrentLevelTask(&task);
    card->InGameTaskShow(task.id, false);
    Step(30);
  }

  // Looks the child up from the current taskPanel at each call, so it follows the card from task
  // to task. A missing child or label gives "(none)", which fails the comparison with a readable
  // message instead of crashing.
  std::string Text(const char* path) {
    engine::Transform* at = card->taskPanel->transform()->Find(path);
    engine::Label* label = at != nullptr ? at->gameObject()->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  float Bar() { return card->taskPanel->transform()->Find("Bar")->gameObject()->GetComponent<engine::ProgressBar>()->value(); }
  TemporarySavePointDataManager* Tallies() { return TemporarySavePointDataManager::OfTheRun(); }

  LevelTaskPageControllerNew* card = nullptr;
};

TEST_F(LevelTaskCardTest, ARunShowsItsLevelTaskOnTheCardNamedByItsId) {
  ASSERT_TRUE(card->currentLevelTask()) << "the pre-run page's close showed the first level task";
  EXPECT_EQ(card->eventModeStatus, 1);
  EXPECT_TRUE(card->activeTras->activeInHierarchy());
  EXPECT_EQ(card->taskPanel->name(), std::to_string(card->currentLevelTask()->id));
  EXPECT_EQ(Text("Desc"), card->currentLevelTask()->disc());
  EXPECT_EQ(Tasks()->CurrectId(), card->currentLevelTask()->id);
  // 130 is the y of destinationPostionUp0, the end point of the fly-in.
  EXPECT_NEAR(card->taskPanel->transform()->localPosition().y, 130.0f, 0.01f) << "flown in";
}

// A weapon or outfit-part reward shows its model inside the large icon, drawn by the card's model
// picture, with the icon's own picture, the small icon and the count hidden; a coin reward after
// it shows the large icon's picture again and no model.
TEST_F(LevelTaskCardTest, AWeaponOrPartRewardShowsItsModelInTheLargeIcon) {
  engine::Transform* big = card->taskPanel->transform()->Find("BigIcon");
  engine::Transform* picture = card->taskPanel->transform()->Find("ModelPicture");
  ASSERT_TRUE(big != nullptr && picture != nullptr);
  const auto* view = picture->gameObject()->GetComponent<engine::ModelViewWidget>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->subject(), big) << "the card's picture draws another object than the large icon";
  const auto shown = [&](const char* path) { return card->taskPanel->transform()->Find(path)->gameObject()->activeInHierarchy(); };
  const engine::AtlasSprite* icon = big->gameObject()->GetComponent<engine::AtlasSprite>();
  struct Case {
    const char* code;
    bool model;
  };
  // The order matters. The second model must replace the first, leaving one child and not two, and
  // the coin reward comes last to prove that the model is taken out and the icon's picture is
  // switched on again.
  for (const Case& row : {Case{"w016", true}, Case{"e10_1", true}, Case{"q000", false}}) {
    SCOPED_TRACE(row.code);
    Task task = FiveJumps();
    // The task is built anew in each pass, so all three cases use id 99002.
    task.id += 1;
    task.taskType = TaskType::EVENT_PROCESS_TASK;
    task.rewards = {{row.code, 1}};
    Show(task);
    EXPECT_TRUE(big->gameObject()->activeInHierarchy()) << "the large icon is hidden";
    EXPECT_EQ(big->childCount(), row.model ? 1 : 0);
    // EXPECT_EQ does not stop the test, so the count is checked again before GetChild(0) is
    // called.
    if (row.model && big->childCount() == 1) { EXPECT_TRUE(big->GetChild(0)->gameObject()->activeInHierarchy()); }
    EXPECT_EQ(icon->enabled(), !row.model) << "the large icon's own picture";
    EXPECT_EQ(shown("Reward/Icon"), !row.model);
    EXPECT_EQ(shown("Reward/Count"), !row.model);
  }
}

TEST_F(LevelTaskCardTest, ProgressShowsCappedAtTheTargetWithItsBarAndGain) {
  const Task task = FiveJumps();
  Show(task);
  struct Case {
    int stored;
    const char* shown;
    float bar;
  };
  // A stored 3 of 5 fills the bar to 0.6. A stored 7 is drawn as 5 with a full bar. The pop-up
  // reads "+1" both times although the stored count rose by 3 and then by 4: it shows the gain per
  // action, not the difference between redraws.
  for (const Case& c : {Case{3, "3[B9E1FF] / 5", 0.6f}, Case{7, "5[B9E1FF] / 5", 1.0f}}) {
    Tasks()->SetTaskProgressCurrentCount(task.id, c.stored);
    NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
    EXPECT_EQ(Text("Progress"), c.shown);
    EXPECT_NEAR(Bar(), c.bar, 1e-4f);
    EXPECT_EQ(Text("Gain/Label"), "+1");
    EXPECT_TRUE(card->countOnceParent->activeSelf()) << c.stored;
  }
  Step(2 * 60);
  EXPECT_FALSE(card->countOnceParent->activeSelf()) << "the gain pop-up hides 1.5 s later";
}

TEST_F(LevelTaskCardTest, ACompletedLevelTaskPaysItsCoinsAndDiamondsOnceAndOnlyAfterTheFever) {
  const Task task = FiveJumps();
  Show(task);
  // Read before the completion, so that the payout is checked as a difference whatever the run has
  // already collected.
  const int coins = Tallies()->currentTrophyData.coinCount;
  const int diamonds = Tallies()->currentTrophyData.diamondCount;
  Tasks()->SetTaskProgressCurrentCount(task.id, 5);
  Tasks()->SetTaskIsComplete(task.id, true, false);
  Player::sharedPlayer()->isFever = true;
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  // Adding both tallies catches a payment that went to the fever tally instead of the normal one.
  EXPECT_EQ(Tallies()->currentFeverTrophyData.coinCount + Tallies()->currentTrophyData.coinCount, coins) << "nothing in fever";
  EXPECT_FALSE(Tasks()->GetTaskIsGetReward(task.id));
  Player::sharedPlayer()->isFever = false;
  // The fever settlement's close asks for the redraw that pays.
  for (int i = 0; i < 2; ++i) NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  EXPECT_EQ(Tallies()->currentTrophyData.coinCount, coins + 50);
  EXPECT_EQ(Tallies()->currentTrophyData.diamondCount, diamonds + 5);
  EXPECT_EQ(Tallies()->TaskTrophyCoin, 50);
  EXPECT_EQ(Tallies()->FromTaskTrophyDiamond, 5);
  EXPECT_TRUE(Tasks()->GetTaskIsGetReward(task.id));
  EXPECT_TRUE(card->SuccessObj->activeSelf());
  EXPECT_TRUE(card->taskPanel->transform()->Find("Reward/Complete")->gameObject()->activeSelf());
  // Opens the card's own refresh flag again, so that the last post is not held back by it and the
  // single payment rests on the reward-taken mark.
  card->panelCanRefresh = true;
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  EXPECT_EQ(Tallies()->currentTrophyData.coinCount, coins + 50) << "paid once";
}

TEST_F(LevelTaskCardTest, TheActiveAreaStandsByTheScreenClassAndStepsAsideForThePause) {
  struct Gpad : HudNeighbours {
    ScreenClass Screen() override { return ScreenClass::Gpad; }
  };
  // Installed before Show because the area's x is chosen when the card is shown. Use hands back
  // the previous object, which the last line puts back for later tests.
  auto before = HudNeighbours::Use(std::make_unique<Gpad>());
  Show(FiveJumps());
  EXPECT_EQ(card->activeTras->transform()->localPosition().x, 36.0f);
  NotificationCenter::Post(nullptr, Names::ZORV_LEVEL_TASK_PAUSE_MOVE);
  EXPECT_TRUE(card->InPauseMove);
  EXPECT_EQ(card->activeTras->transform()->localPosition().x, -30.0f);
  EXPECT_EQ(card->activeTras->transform()->localPosition().z, -2000.0f);
  NotificationCenter::Post(nullptr, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
  // The return from the pause does not restore the 36 of the first show: ActiveAreaX has a
  // separate value for after a pause, 33 on this screen class.
  EXPECT_EQ(card->activeTras->transform()->localPosition().x, 33.0f);
  EXPECT_EQ(card->activeTras->transform()->localPosition().z, 0.0f);
  HudNeighbours::Use(std::move(before));
}

TEST_F(LevelTaskCardTest, TheMoneyBagShowsItsCountOnTheRewardPopup) {
  // The count travels in the notification's data under "val0" and appears as text on the same
  // pop-up that a completed level task opens. No task has to be shown for it.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, Names::ZORV_LEVEL_TASK_SUCCESS_GETREWARD, NotificationData{{"val0", 120}});
  EXPECT_TRUE(card->SuccessObj->activeSelf());
  EXPECT_EQ(card->SuccessObj->transform()->Find("Count")->gameObject()->GetComponent<engine::Label>()->text(), "120");
}

// An event run whose first two lands are done, with a multiplying bonus of 3.
class EventTaskCardTest : public LevelTaskCardTest {
 protected:
  // The event, its bonus and the finished lands are set up before the base SetUp starts the run,
  // because the card settles the run's kind at its first choice of task and keeps it.
  void SetUp() override {
    auto* events = static_cast<ZorvEventServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService());
    ZorvEventInfo event;
    event.id = 1001;
    event.target_id = ITaskService::TARGET_TYPE_JUMP;
    event.show_time = "3/10/2024 9:00:00 AM";
    event.start_time = "3/10/2024 10:00:00 AM";
    event.end_time = "3/10/2030 12:00:00 PM";
    event.delet_time = "3/11/2030 1:00:00 PM";
    // The third number of an entry is the land's target: land index 2 needs 15 and land index 3
    // needs 20, as the progress texts and completions below use them.
    event.eventLandRankRewardList = std::vector<EventLandRankReward>{{"q000", 10, 5}, {"q000", 20, 10}, {"q000", 30, 15}, {"q000", 40, 20}};
    EventAdditionInfo multiplies;
    multiplies.bonus_modol = "1";
    event.eventAdditonInfoList = {multiplies};
    events->SetZorvEventInfoList({event});
    ASSERT_TRUE(events->EnterEventRun(1001, 2));
    events->SetAddtionSum(3);
    for (int land : {0, 1}) Tasks()->SetTaskIsComplete(ZorvEventService::GetEventTaskIdByEventId(1001, land), true, false);
    LevelTaskCardTest::SetUp();
    // A failed assertion in the base SetUp returns only from that function, so card may still be
    // null here. The show is asked for only if the start of the run has not already brought a
    // task.
    if (card != nullptr && !card->currentLevelTask()) card->ShowInGameNewLevelTask();
  }
  // The event mode sits in a shared service and would outlast this fixture; left on, a later
  // normal-run test could start as an event run.
  void TearDown() override { ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->SetEventModeStatus(false); }
};

TEST_F(EventTaskCardTest, TheCardShowsTheFirstUnfinishedLandWithItsNumberAndTheMultipliedGain) {
  ASSERT_TRUE(card->currentLevelTask());
  EXPECT_EQ(card->eventModeStatus, 0);
  // Lands count from 0 in the id and from 1 on the card: with lands 0 and 1 done, index 2 gives id
  // 10010002 and the label "3".
  EXPECT_EQ(card->currentLevelTask()->id, 10010002);
  EXPECT_EQ(card->eventlevel, 3);
  EXPECT_FALSE(card->islastTask);
  EXPECT_EQ(Text("Land"), "3");
  EXPECT_EQ(card->showcount, 3);
  Tasks()->SetTaskProgressCurrentCount(10010002, 6);
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  // The bonus of 3 multiplies the gain shown, while the progress text keeps the stored 6 as it is.
  EXPECT_EQ(Text("Gain/Label"), "+3");
  EXPECT_EQ(Text("Progress"), "6[B9E1FF] / 15");
}

TEST_F(EventTaskCardTest, ACompletedLandSlidesAwayAndTheLastLandsCardStays) {
  Tasks()->SetTaskProgressCurrentCount(10010002, 15);
  Tasks()->SetTaskIsComplete(10010002, true, false);
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  // Long enough for the 2.5 s wait before the slide and for the next land's card to fly in.
  Step(4 * 60);
  ASSERT_TRUE(card->currentLevelTask());
  EXPECT_EQ(card->currentLevelTask()->id, 10010003) << "the next land flew in";
  EXPECT_TRUE(card->islastTask);
  EXPECT_EQ(Text("Land"), "4");
  Tasks()->SetTaskProgressCurrentCount(10010003, 20);
  Tasks()->SetTaskIsComplete(10010003, true, false);
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  // Checked before any step: the redraw itself sets this flag, and the steps that follow show that
  // no further card replaces the last one.
  EXPECT_TRUE(card->EventlastTaskComplete);
  Step(4 * 60);
  EXPECT_EQ(card->currentLevelTask()->id, 10010003) << "the last land's card stays";
}

}  // namespace
