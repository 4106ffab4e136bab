// The task service as the game composes it, on the real save store, with a task table of the
// test's own; the live events (not part of this folder) and the heroine are stood in by the
// event service and heroine seams a run would fill.
#include "tasks/TaskService.h"

#include <atomic>
#include <climits>
#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/HeroineState.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "testing/EngineTest.h"

using Quillon::PlayerPrefs;

namespace {

constexpr std::string_view kTable =
    "id\tkind\tmode\tc1\tc2\tname\tx\tlt\tdisp\tcode\tcount\tgroup\tdisc\ttier\texp\treward\tcount\n"
    "3001\tLEVEL_TASK\t1\t-1\t-1\tJump\t0\t0\t1\t64\t5\t0\tD\t0\t0\tq000\t100\n"
    "3002\tLEVEL_TASK\t4\t-1\t-1\tOff\t0\t0\t1\t64\t5\t0\tD\t0\t0\n"
    "9001\tLEVEL_TASK\t1\t-1\t-1\tFever\t0\t0\t1\t67\t1\t0\tD\t0\t0\n"
    "3101\tLEVEL_TASK\t1\t-1\t-1\tKill\t0\t0\t0\t41\t10\t1\tD\t0\t0\n"
    "3201\tLEVEL_TASK\t1\t-1\t-1\tRoll\t0\t0\t1\t65\t6\t2\tD\t0\t0\n"
    "999\tLEVEL_TASK\t1\t-1\t-1\tFeverGuide\t0\t0\t1\t67\t1\t2\tD\t0\t0\n"
    "3301\tLEVEL_TASK\t1\t-1\t-1\tFinish\t0\t0\t0\t82\t2\t2\tD\t0\t0\n"
    "1001\tMAIN_TASK\t1\t-1\t-1\tFirst\t0\t0\t0\t81\t1\t0\tD\t0\t0\n"
    "1002\tMAIN_TASK\t1\t-1\t-1\tSecond\t0\t0\t0\t81\t3\t0\tD\t0\t0\n"
    "2001\tDAILY_TASK\t1\t-1\t-1\tCombo\t0\t0\t0\t84\t30\t0\tD\t1\t0\n"
    "2002\tDAILY_TASK\t1\t-1\t-1\tCoins\t0\t0\t1\t69\t50\t0\tD\t1\t0\n"
    "4001\tBADGE_TASK\t1\t-1\t-1\tB0\t0\t0\t0\t85\t1\t0\tD\t0\t0\n"
    "4002\tBADGE_TASK\t1\t-1\t-1\tB1\t0\t0\t0\t85\t1\t0\tD\t0\t0\n"
    "4003\tBADGE_TASK\t1\t-1\t-1\tB2\t0\t0\t0\t85\t1\t0\tD\t0\t0\n"
    "5001\tACHIEVEMENT_TASK\t1\t-1\t-1\tChests\t0\t0\t0\t71\t10\t0\tD\t0\t0\n"
    "6001\tSKILL_TASK\t1\t-1\t-1\tPerfect\t0\t0\t0\t87\t3\t0\tD\t0\t0\n";

// TestHeroine: the run's checkpoint, guide level and event multiple as a run would answer them.
struct TestHeroine : IHeroineState {
  std::optional<AudioRun> SceneRun() const override { return std::nullopt; }
  std::optional<int> DifficultLevel() const override { return std::nullopt; }
  int CurSmallLevelModeNumb() const override { return 0; }
  int CurrentCheckPointIndex() const override { return checkpoint; }
  bool IsGuideRun() const override { return guide; }
  int AddtionMutiple() const override { return multiple; }
  int checkpoint = 0;
  bool guide = false;
  int multiple = 1;
};

// EventRun: the live-event service's answers: whether this is an event run, and its measure.
struct EventRun : ZorvEventService {
  bool GetEventModeStatus() override { return eventRun; }
  std::optional<ZorvEventInfo> GetNewStartEventInfo() override {
    ZorvEventInfo info;
    info.id = 7;
    info.rank_type = "64";
    return info;
  }
  bool eventRun = false;
};

Task Milestone(int land, std::string_view code) {
  Task task;
  task.id = ZorvEventService::GetEventTaskIdByEventId(7, land);
  task.taskType = TaskType::EVENT_PROCESS_TASK;
  task.targetMode = 2;
  task.targetType = std::string(code);
  task.targetCount = 100;
  return task;
}

std::vector<int> Ids(const std::vector<const Task*>& tasks) {
  std::vector<int> ids;
  for (const Task* task : tasks) ids.push_back(task->id);
  return ids;
}

class TaskServiceTest : public engine::EngineTest {
 protected:
  TaskServiceTest() {
    PlayerPrefs::ResetForTesting();
    creators = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators mine = *creators;
    mine.eventService = [this] { return &events; };
    ZorvServiceFactory::SetServiceCreators(mine);
    heroineBefore = IHeroineState::Install(std::make_unique<TestHeroine>());
    heroine = static_cast<TestHeroine*>(const_cast<IHeroineState*>(&IHeroineState::Current()));
    service = TaskService::SharedTaskService();
    service->LoadTasks(kTable);
    refreshes = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_INGAME_LEVEL_TASK_REFRESH,
                                                                 std::function<void()>([this] { ++redraws; }));
    // The tasks function's opening is written at once; the writes counted come after it.
    ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s009");
    PlayerPrefs::SetFlushInterruptForTesting([this](PlayerPrefs::FlushStep step) {
      if (step == PlayerPrefs::FlushStep::Serialized) ++flushes;
      return true;
    });
  }
  ~TaskServiceTest() override {
    PlayerPrefs::SetFlushInterruptForTesting(nullptr);
    (void)PlayerPrefs::WaitForPendingWrites();
    IHeroineState::Install(std::move(heroineBefore));
    ZorvServiceFactory::SetServiceCreators(creators);
  }

  void Report(std::string_view code, int amount) { service->OnKPIChanged(code, amount); }
  int Progress(int id) { return service->GetTaskProgressCurrentCount(id); }
  bool Complete(int id) { return service->GetTaskIsComplete(id); }

  EventRun events;
  std::optional<ZorvServiceCreators> creators;
  std::unique_ptr<IHeroineState> heroineBefore;
  TestHeroine* heroine = nullptr;
  TaskService* service = nullptr;
  std::uint64_t refreshes = 0;
  int redraws = 0;
  std::atomic<int> flushes = 0;
};

TEST_F(TaskServiceTest, FiveJumpsCompleteALevelTaskWithFiveRedrawsAndOneWrite) {
  service->AddActiveTask({3001, 3002});
  for (int jump = 1; jump <= 4; ++jump) Report(ITaskService::TARGET_TYPE_JUMP, 1);
  EXPECT_EQ(Progress(3001), 4);
  EXPECT_EQ(flushes, 0) << "progress below the target stays in memory";
  Report(ITaskService::TARGET_TYPE_JUMP, 1);
  EXPECT_EQ(Progress(3001), 5);
  EXPECT_TRUE(Complete(3001));
  EXPECT_EQ(redraws, 5);
  EXPECT_EQ(flushes, 1);
  // A sixth jump changes nothing; the task of counting switch 4 never moved.
  Report(ITaskService::TARGET_TYPE_JUMP, 1);
  EXPECT_EQ(Progress(3001), 5);
  EXPECT_EQ(redraws, 5);
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(Progress(3002), 0);
  EXPECT_FALSE(Complete(3002));
}

// The table's keys are made as it loads; a save of the old key form read afterwards (a restored
// cloud copy) is counted under its own keys, not under those made before it.
TEST_F(TaskServiceTest, ASaveOfTheOtherKeyFormReadAfterTheTableLoadedCountsUnderItsOwnKeys) {
  service->AddActiveTask({3001});
  Report(ITaskService::TARGET_TYPE_JUMP, 1);
  ASSERT_TRUE(PlayerPrefs::HasKey("KT_P_3001"));
  GMKeys::IsNewKey = false;
  Report(ITaskService::TARGET_TYPE_JUMP, 1);
  const int oldForm = PlayerPrefs::GetInt("TASK_PROGRESS_KEY3001");
  const int newForm = PlayerPrefs::GetInt("KT_P_3001");
  GMKeys::IsNewKey = true;
  EXPECT_EQ(oldForm, 1) << "counted afresh under the old form's key";
  EXPECT_EQ(newForm, 1) << "the new form's key is left as it was";
}

TEST_F(TaskServiceTest, EachKindCountsItsOwnWay) {
  struct Case {
    const char* what;
    int task;
    std::string_view code;
    std::vector<int> reports;
    int progress;
    bool complete;
  };
  const Case cases[] = {
      {"the highest combo takes the latest amount", 2001, ITaskService::TARGET_TYPE_HIGHEST_COMBO, {12, 7}, 7, false},
      {"a highest combo past the target is capped", 2001, ITaskService::TARGET_TYPE_HIGHEST_COMBO, {12, 7, 31}, 30, true},
      {"an achievement keeps its whole sum", 5001, ITaskService::TARGET_TYPE_OPEN_CHEST, {25}, 25, true},
      {"an achievement goes on counting", 5001, ITaskService::TARGET_TYPE_OPEN_CHEST, {25, 3}, 28, true},
      {"a skill task restarts at its target", 6001, ITaskService::TARGET_TYPE_PERFECT_ATTACK, {1, 2}, 0, false},
      {"a skill task below its target", 6001, ITaskService::TARGET_TYPE_PERFECT_ATTACK, {2}, 2, false},
      {"sums saturate at the int range", 5001, ITaskService::TARGET_TYPE_OPEN_CHEST, {INT_MAX, 5}, INT_MAX, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::ResetForTesting();
    service->LoadTasks(kTable);
    service->AddActiveTask({c.task});
    for (int amount : c.reports) Report(c.code, amount);
    EXPECT_EQ(Progress(c.task), c.progress);
    EXPECT_EQ(Complete(c.task), c.complete);
  }
}

TEST_F(TaskServiceTest, EventRunsCountOnlyMilestonesTimesTheMultipleAndNormalRunsTheOthers) {
  heroine->multiple = 2;
  service->AddActiveTask({3001});
  service->ReduceEventMilestoneTask();
  service->AddEventMilestoneTask(Milestone(0, "64"));
  service->AddEventMilestoneTask(Milestone(1, "64"));
  service->AddEventMilestoneTask(Milestone(2, "69"));
  events.eventRun = true;
  Report(ITaskService::TARGET_TYPE_JUMP, 10);
  EXPECT_EQ(Progress(70000), 20);
  EXPECT_EQ(Progress(70001), 20);
  EXPECT_EQ(Progress(3001), 0) << "a level task waits in an event run";
  EXPECT_EQ(service->GetCurrentGameTotalCount(), 20) << "once per report, not per task";
  EXPECT_EQ(service->GetCurrentGameRankTypeTotalCount(), 20);
  EXPECT_EQ(redraws, 2);
  // A measure that is not the event's rank measure adds to the total only.
  Report(ITaskService::TARGET_TYPE_GET_COIN, 3);
  EXPECT_EQ(Progress(70002), 6);
  EXPECT_EQ(service->GetCurrentGameTotalCount(), 26);
  EXPECT_EQ(service->GetCurrentGameRankTypeTotalCount(), 20);
  // In a normal run the milestones wait and the level task counts the plain amount.
  events.eventRun = false;
  Report(ITaskService::TARGET_TYPE_JUMP, 1);
  EXPECT_EQ(Progress(3001), 1);
  EXPECT_EQ(Progress(70000), 20);
  EXPECT_EQ(service->GetCurrentGameTotalCount(), 26);
  service->Inite();
  EXPECT_EQ(service->GetCurrentGameTotalCount(), 0);
  EXPECT_EQ(service->GetCurrentGameRankTypeTotalCount(), 0);
  // Milestone tasks go on counting past their mark, and leave with the next event's entry.
  events.eventRun = true;
  Report(ITaskService::TARGET_TYPE_JUMP, 60);
  EXPECT_EQ(Progress(70000), 140);
  EXPECT_TRUE(Complete(70000));
  service->ReduceEventMilestoneTask();
  EXPECT_EQ(service->ActiveTaskCount(ITaskService::TARGET_TYPE_JUMP), 1u);
}

TEST_F(TaskServiceTest, AReportMadeWhileARedrawIsDeliveredWalksItsOwnList) {
  service->AddActiveTask({3001, 3301});
  int nested = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_INGAME_LEVEL_TASK_REFRESH,
                                                   std::function<void()>([&] {
                                                     if (service->GetTaskIsComplete(3001) && nested++ == 0) {
                                                       service->OnKPIChanged(ITaskService::TARGET_TYPE_FINISH_LEVEL_TASK, 1);
                                                       // A milestone taken out inside the walk stays alive until it ends.
                                                       service->AddEventMilestoneTask(Milestone(0, "82"));
                                                       service->ReduceEventMilestoneTask();
                                                     }
                                                   }));
  Report(ITaskService::TARGET_TYPE_JUMP, 5);
  EXPECT_TRUE(Complete(3001));
  EXPECT_EQ(Progress(3301), 1) << "the nested report counted the finished-task measure";
  EXPECT_EQ(nested, 2) << "the nested report's own redraw reached the observer too";
  EXPECT_EQ(flushes, 1);
}

TEST_F(TaskServiceTest, ACheckpointDrawsOneTaskOfItsGroupAndStartsItAfresh) {
  ASSERT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetFunctionIsOpen("s009"));
  // Checkpoint 7 of three groups draws from the last group, and the drawn task starts at 0.
  heroine->checkpoint = 7;
  PlayerPrefs::SetInt("KT_P_3201", 4, false);
  PlayerPrefs::SetBool("KT_IC_3201", true, false);
  PlayerPrefs::SetBool("KT_IG_ 3201", true, false);
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<int> drawn = Ids(service->GetNewLevelTask());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0] == 3201 || drawn[0] == 999 || drawn[0] == 3301) << drawn[0];
    EXPECT_EQ(service->ActiveTaskCount(service->GetTaskWithTaskId(drawn[0])->targetType), 1u) << "the last choice left";
  }
  bool drawn3201 = false;
  for (int draw = 0; draw < 200 && !drawn3201; ++draw) drawn3201 = Ids(service->GetNewLevelTask()) == std::vector<int>{3201};
  ASSERT_TRUE(drawn3201);
  EXPECT_EQ(Progress(3201), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("KT_IC_3201"));
  EXPECT_FALSE(PlayerPrefs::HasKey("KT_IG_ 3201"));
  EXPECT_EQ(Ids(service->GetCurrentLevelTask()), std::vector<int>{3201});

  // While the fever is locked (the late-fever switch below its level), no fever task is drawn.
  heroine->checkpoint = 0;
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->isTestLaterFever = true;
  for (int draw = 0; draw < 40; ++draw) {
    const std::vector<int> drawn = Ids(service->GetNewLevelTask());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0], 9001);
  }
  factory->isTestLaterFever = false;

  // The fever level before guide 3 takes the fever guide's task 999, once.
  heroine->checkpoint = 2;
  service->SetIsFeverLevel(true);
  EXPECT_EQ(Ids(service->GetNewLevelTask()), std::vector<int>{999});
  EXPECT_FALSE(service->IsFeverLevel());
  factory->GetNewbieGuideService()->BanGuideOccurrence(3);
  service->SetIsFeverLevel(true);
  bool other = false;
  for (int draw = 0; draw < 20 && !other; ++draw) other = Ids(service->GetNewLevelTask()) != std::vector<int>{999};
  EXPECT_TRUE(other) << "after guide 3 the draw stands";

  // A guide level has no level task.
  heroine->guide = true;
  EXPECT_TRUE(service->GetNewLevelTask().empty());
}

// ClosedTasks: the function-unlock service of a save whose tasks function is closed.
struct ClosedTasks : UnlockFunctionService {
  void IniteData() override {}
  std::string GetFunctionSpriteName(std::string_view) override { return {}; }
  bool GetFunctionIsOpen(std::string_view) override { return false; }
  void SetFunctionOpenStatus(std::string_view) override {}
  std::string GetFunctionLockDescription(std::string_view) override { return {}; }
  std::string GetFunctionUnLockDescription(std::string_view) override { return {}; }
  std::string GetFunctionName(std::string_view) override { return {}; }
  std::string GetNextNeedLoadLevel() override { return {}; }
  void RemovePreloadLevel(std::string_view) override {}
  void AddPreloadLevel(std::string_view, bool) override {}
  std::string_view GetFunctionLevelMapName(std::string_view) override { return {}; }
};

TEST_F(TaskServiceTest, WithTheTasksFunctionClosedNothingCountsAndNoTaskIsDrawn) {
  ZorvServiceCreators closed = *ZorvServiceFactory::SetServiceCreators(std::nullopt);
  closed.functionOpenService = {[] { return std::make_unique<ClosedTasks>(); }, {}};
  ZorvServiceFactory::SetServiceCreators(closed);
  ZorvServiceFactory::DestoryServiceFactory();
  service->AddActiveTask({3001});
  Report(ITaskService::TARGET_TYPE_JUMP, 5);
  EXPECT_EQ(Progress(3001), 0);
  EXPECT_TRUE(service->GetNewLevelTask().empty());
  ZorvServiceFactory::DestoryServiceFactory();
}

TEST_F(TaskServiceTest, TheRunStartResetsOnlyUnfinishedDisposableDailyAndLevelTasks) {
  service->AddActiveTask({3001, 3101, 2002, 5001});
  for (int id : {3001, 3101, 2002, 5001}) service->SetTaskProgressCurrentCount(id, 3);
  service->SetTaskIsComplete(2002, true, false);
  service->ResetDisposableTasks();
  EXPECT_EQ(Progress(3001), 0) << "disposable, unfinished";
  EXPECT_EQ(Progress(3101), 3) << "not disposable";
  EXPECT_EQ(Progress(2002), 3) << "complete";
  EXPECT_EQ(Progress(5001), 3) << "an achievement";
}

TEST_F(TaskServiceTest, KeysIconsBadgesMainAndDailyAnswers) {
  service->SetTaskIsGetReward(12, true);
  EXPECT_TRUE(PlayerPrefs::HasKey("KT_IG_ 12")) << "the reward key keeps its blank";
  EXPECT_TRUE(service->GetTaskIsGetReward(12));
  for (auto [code, icon] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"87", "Player_Icon_Renwu_Perfect"}, {"41", "Player_Icon_Renwu_Monster"}, {"32", "Player_Icon_Renwu_Monster"},
           {"85", "Player_Icon_Jiangbei_Big"}, {"84", "Player_Icon_Renwu_Combo"}, {"81", "Player_Icon_Renwu_Save"}, {"86", "Score"}}) {
    EXPECT_EQ(service->GetTaskIconByType(code), icon) << code;
    // The event pages show the measure's icon from the event atlas.
    const std::shared_ptr<const engine::Atlas> events = engine::Atlas::Find("Event");
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->GetSprite(icon), nullptr) << icon;
  }
  EXPECT_EQ(Ids(service->GetBadgeTasks(1)), std::vector<int>{4001});
  EXPECT_EQ(Ids(service->GetBadgeTasks(2)), (std::vector<int>{4002, 4003}));
  EXPECT_TRUE(service->GetBadgeTasks(5).empty());
  // Main tasks follow the stored step; past the last there is none.
  ASSERT_NE(service->GetMainTasks(), nullptr);
  EXPECT_EQ(service->GetMainTasks()->id, 1001);
  service->SetMainTasksStep(2);
  EXPECT_EQ(service->GetMainTasks(), nullptr);
  EXPECT_EQ(service->GetTargetMainTaskStepById(1002), 1);
  // Without a stored daily list there is no daily task.
  EXPECT_TRUE(service->GetTodayDailyTasks().empty());
  EXPECT_EQ(service->GetDailyTaskCompleteTimes(), 0);
  EXPECT_EQ(service->GetDailyTaskRefreshCount(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("K_DT_R_N"));
  // A text that is no measure is logged once.
  Report("TARGET_TYPE_JUMP", 1);
  Report("TARGET_TYPE_JUMP", 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(TaskServiceTest, AStoredDailyListIsActiveAndADailySelectionRebuildsTheLists) {
  PlayerPrefs::SetString(GMKeys::K_DT_LIST(), "[2001, \"2002\"]", false);
  PlayerPrefs::SetBool("KT_IC_2001", true, false);
  service->LoadTasks(kTable);
  EXPECT_EQ(Ids(service->GetTodayDailyTasks()), (std::vector<int>{2001, 2002}));
  EXPECT_EQ(service->GetDailyTaskCompleteTimes(), 1);
  EXPECT_EQ(service->ActiveTaskCount(ITaskService::TARGET_TYPE_GET_COIN), 1u);
  EXPECT_EQ(service->ActiveTaskCount(ITaskService::TARGET_TYPE_HIGHEST_COMBO), 0u) << "a complete one stays out";
  // Two daily tasks of the tier are fewer than a selection takes: the new list is empty.
  service->AddActiveTask({3001});
  service->RefreshTodayDailyTaskList();
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_DT_LIST(), ""), "[]");
  EXPECT_EQ(service->ActiveTaskCount(ITaskService::TARGET_TYPE_JUMP), 0u) << "the lists are built afresh";
}

TEST_F(TaskServiceTest, ADestroyedServiceComesBackFreshFromTheSave) {
  PlayerPrefs::SetString(GMKeys::K_DT_LIST(), "[2002]", false);
  TaskService* first = TaskService::SharedTaskService();
  first->SetTaskProgressCurrentCount(2002, 7);
  ServiceFactory::DestroyTaskService();
  EXPECT_EQ(engine::GameObject::Find("Default TaskService"), nullptr);
  TaskService* fresh = TaskService::SharedTaskService();
  EXPECT_EQ(fresh->GetTaskProgressCurrentCount(2002), 7);
  EXPECT_EQ(fresh->GetCurrentGameTotalCount(), 0);
  // The shipped table has a daily task 2002 counting coins: it is active again from the save.
  EXPECT_EQ(fresh->ActiveTaskCount(ITaskService::TARGET_TYPE_GET_COIN), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the shipped table reads without a bad row";
}

// An event run started on a service made in the same frame (a fresh world, a new log-in) keeps
// its milestones through the engine's start of that service and through a new day's daily list.
TEST_F(TaskServiceTest, AnEventRunsMilestonesOutliveTheNewServicesFirstFrameAndANewDailyList) {
  ServiceFactory::DestroyTaskService();
  TaskService* fresh = TaskService::SharedTaskService();
  fresh->ReduceEventMilestoneTask();
  fresh->AddEventMilestoneTask(Milestone(0, "64"));
  engine::Loop::Step(1.0f / 60.0f);
  EXPECT_EQ(fresh->ActiveTaskCount(ITaskService::TARGET_TYPE_JUMP), 1u) << "the engine's start loaded the service again";
  fresh->RefreshTodayDailyTaskList();
  events.eventRun = true;
  fresh->OnKPIChanged(ITaskService::TARGET_TYPE_JUMP, 3);
  EXPECT_EQ(fresh->GetTaskProgressCurrentCount(70000), 3) << "the daily list dropped the milestone";
}

}  // namespace
