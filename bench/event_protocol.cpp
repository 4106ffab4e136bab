// The event protocol's replies: a 100-event list read with its milestone tasks rebuilt and stored
// (under 3 ms), and a 150-row ranking reply read into the kept hundred and the own rank (under
// 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/platform/Application.h"
#include "events/ZorvEventServiceImpl.h"

namespace {

void Prepare() {
  bench::StartGameWorld();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorv-bench-event-protocol";
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserId("77");
}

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
  state.counters["tasks"] = static_cast<double>(events->GetAllProcessTask().size());
}
BENCHMARK(EventListWithMilestones)->Unit(benchmark::kMillisecond);

void RankingReply(benchmark::State& state) {
  Prepare();
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  const std::string reply = Ranking(150, 120);
  for (auto _ : state) events->GetUserEventRankListCallBack(reply, true, 1001, nullptr);
  state.counters["own rank"] = events->GeEventRank(1001);
}
BENCHMARK(RankingReply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
