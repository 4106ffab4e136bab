// The event protocol's replies: a 100-event list read with its milestone tasks rebuilt and stored
// (under 3 ms), and a 150-row ranking reply read into the kept hundred and the own rank (under
// 1 ms). CardRedraw: the run's task card redrawn on a progress change, as a run's KPI reports ask
// for it ("allocs/redraw" should read 0 after the first).
#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "events/ZorvEventServiceImpl.h"
#include "hud/task/LevelTaskPageControllerNew.h"

namespace {

void Prepare() {
  bench::StartGameWorld();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorv-bench-event-protocol";
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
  // Ranking writes this same id into the player's row, so the two must change together or no row
  // of the reply belongs to the player.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserId("77");
}

// Builds the reply as one JSON object: "index" holds the count and "event0", "event1" and so on
// hold the events. Because "index" is always written first, each event can start with a comma, and
// 0 events still gives valid JSON. Ids run from 1001, and the end day is 11 + i % 15, so it stays
// within 11 to 25, before the delet day, the 30th.
std::string EventList(int events) {
  std::string text = R"({"index":)" + std::to_string(events);
  for (int i = 0; i < events; ++i) {
    text += R"(,"event)" + std::to_string(i) + R"(":{"id":)" + std::to_string(1001 + i) +
            R"(,"event_type":1,"event_type_count":100,"show_time":"3/10/2024 9:00:00 AM","start_time":"3/10/2024 10:00:00 AM",)"
            R"("end_time":"3/)" + std::to_string(11 + i % 15) + R"(/2024 12:00:00 PM","delet_time":"3/30/2024 1:00:00 PM",)"
            R"("target_id":"0007","rank_type":"0","land_rank_des":"Event_LandRank_Des","dogs":"Ann,a001,900",)"
            R"("eventFinalRankRewardList":[{"start_num":1,"end_num":10,"rewards":"q001,50"}],)"
            R"("eventLandRankRewardList":[{"trophy_id":"q000","trophy_count":100,"mark_count":3},)"
            R"({"trophy_id":"t001","trophy_count":2,"mark_count":10},{"trophy_id":"q001","trophy_count":20,"mark_count":25}]})";
  }
  return text + "}";
}

// Rows come best first: row i has id i + 1 and result 100000 - 10 * i, so row 120 has id 121 and
// result 98,800. The row at index playerAt alone carries the player's id; a playerAt outside 0 to
// rows - 1 leaves the player out of the reply.
std::string Ranking(int rows, int playerAt) {
  std::string text = R"({"index":)" + std::to_string(rows);
  for (int i = 0; i < rows; ++i) {
    EventResult row;
    row.id = i + 1;
    row.event_id = 1001;
    row.user_id = i == playerAt ? "77" : "r" + std::to_string(i);
    row.result = 100000 - i * 10;
    row.progress = 12;
    row.exts = "False;3;1;h001;0;e1;e2;e3;e4;5;120;30;1000;Runner;a101;False;MALE;eye1;mouth1";
    row.pic_string = "a101";
    row.nick_name = "Runner " + std::to_string(i);
    text += R"(,"eventResult)" + std::to_string(i) + R"(":)" + row.ToJson();
  }
  return text + "}";
}

void EventListWithMilestones(benchmark::State& state) {
  Prepare();
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  const std::string reply = EventList(100);
  for (auto _ : state) {
    events->SetAllEventList(reply);
    benchmark::DoNotOptimize(events->GetAssignEventTask(11000002));
  }
  // Read once after the loop, so it shows what the service holds after the last pass. The reply
  // carries 300 milestone rows, 3 for each of the 100 events.
  state.counters["tasks"] = static_cast<double>(events->GetAllProcessTask().size());
}
BENCHMARK(EventListWithMilestones)->Unit(benchmark::kMillisecond);

void RankingReply(benchmark::State& state) {
  Prepare();
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  // Index 120 is the 121st row, so the player's own row is not among the first hundred.
  const std::string reply = Ranking(150, 120);
  for (auto _ : state) events->GetUserEventRankListCallBack(reply, true, 1001, nullptr);
  state.counters["own rank"] = events->GeEventRank(1001);
}
BENCHMARK(RankingReply)->Unit(benchmark::kMicrosecond);

void CardRedraw(benchmark::State& state) {
  Prepare();
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  guides->BanGuideOccurrence(0);
  guides->BanGuideOccurrence(kLevelTaskGuide);
  engine::SceneFiles::Use();
  if (!engine::SceneManager::LoadScene("SC_Game")) {
    state.SkipWithError("the run scene did not load");
    // SkipWithError only marks the benchmark as failed and does not leave the function, so the
    // return is needed.
    return;
  }
  constexpr float kFrame = 1.0f / 60.0f;
  engine::Loop::Run(6 * 60, kFrame);
  auto* card = engine::Object::FindObjectOfType<LevelTaskPageControllerNew>(true);
  if (card == nullptr) {
    state.SkipWithError("the battle HUD carries no task card");
    return;
  }
  // A task the redraws never complete, so every redraw draws progress and its gain only.
  Task task;
  task.id = 99001;
  task.taskType = TaskType::LEVEL_TASK;
  task.targetMode = 1;
  task.targetType = ITaskService::TARGET_TYPE_JUMP;
  task.targetCount = 1000000;
  task.rewards = {{"q000", 50}};
  // The card is handed the address of a local, so the task has to stay in scope until World::Reset
  // at the end of this function. The card is given the task before it is told to show that id.
  card->SetCurrentLevelTask(&task);
  card->InGameTaskShow(task.id, false);
  engine::Loop::Run(30, kFrame);
  ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
  int progress = 0;
  // Only the card's redraw is counted, not the task service's record of the new progress.
  long long counted = 0;
  // One timed step is the whole lambda, so the time includes recording the progress, while the
  // allocation count covers only the Post.
  const auto redraw = [&] {
    // The increment comes before the remainder, so the values run 1, 2 and so on to 899,999, then
    // 0. Each call therefore reports a changed progress, and the highest stays below the target of
    // 1,000,000.
    tasks->SetTaskProgressCurrentCount(task.id, ++progress % 900000);
    const long long before = bench::Allocations();
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_INGAME_LEVEL_TASK_REFRESH);
    counted += bench::Allocations() - before;
  };
  // The order matters: the first redraw does the one-time work, the save writes it may have caused
  // are finished, and only then is the count set back to 0, which drops what that redraw added.
  redraw();
  bench::FinishSaveWrites();
  counted = 0;
  for (auto _ : state) redraw();
  // PerIterationOf takes the sum gathered inside the lambda; a single reading from before the loop
  // would also take in the allocations of SetTaskProgressCurrentCount.
  state.counters["allocs/redraw"] = bench::PerIterationOf(counted, state);
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}
BENCHMARK(CardRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
