// Rankings: the home ranking page drawn from a list of 100 entries (goal under 2 ms), one frame
// of its own-row pinning while the list scrolls (goal: "allocs/step" 0), and the event ranking
// page drawn from a reply of 100 rows, the reply read included (goal under 3 ms).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "engine/crypto/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollView.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorvEventRankPageController.h"
#include "ui/UiPages.h"

namespace {

using Manager = ZorVHomePageRankUIManager;

void FreshSave() {
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
}

// OpenWithList: the page open with a reply of 100 rows in which the player is 40th.
Manager* OpenWithList() {
  bench::StartGameWorld();
  FreshSave();
  std::vector<ZORVRankItemInfo> rows(100);
  for (int i = 0; i < 100; ++i) {
    ZORVRankItemInfo& row = rows[static_cast<std::size_t>(i)];
    row.nick_name = engine::Base64::Encode(std::string_view("Runner " + std::to_string(i + 1)));
    row.pic_string = "a" + std::to_string(100 + i % 20);
    row.highest_score = 98'000 - 600 * i;
    row.player_id = std::to_string(900'001 + i);
  }
  Manager::globalPlayerRankItemInfoList() = rows;
  Manager::globalPlayerCurrentRank() = 40;
  auto* manager = engine::GameObject::Create("HomePageRankUIManager")->AddComponent<Manager>();
  manager->ZorvRankingUIShow();
  manager->globalCurrentPlayerRankInfo = rows[39];
  manager->isUserInRank = true;
  return manager;
}

void HomeRankingDrawn(benchmark::State& state) {
  Manager* manager = OpenWithList();
  for (auto _ : state) manager->DrawList();
}
BENCHMARK(HomeRankingDrawn)->Unit(benchmark::kMillisecond);

void PinningFrame(benchmark::State& state) {
  Manager* manager = OpenWithList();
  manager->DrawList();
  engine::Transform* scroll = manager->scrollView->transform();
  float y = 0;
  manager->Update();
  const long long before = bench::Allocations();
  for (auto _ : state) {
    y = y > 11'000 ? 0 : y + 37;
    scroll->SetLocalPosition({0, y, 0});
    manager->Update();
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
}
BENCHMARK(PinningFrame);

// EventRankingDrawn: the event service reads a reply of 100 rows (the player 40th) and the open
// page draws it.
void EventRankingDrawn(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  ZorvEventInfo event;
  event.id = 1001;
  event.rank_type = "0";
  event.show_time = "3/10/2024 9:00:00 AM";
  event.start_time = "3/10/2024 10:00:00 AM";
  event.end_time = "3/17/2024 10:00:00 AM";
  event.delet_time = "3/18/2024 10:00:00 AM";
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  events->SetZorvEventInfoList({event});
  const std::string self = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetZorvUserId();
  std::string reply = R"({"index":100)";
  for (int i = 0; i < 100; ++i) {
    EventResult row;
    row.event_id = event.id;
    row.user_id = i == 39 ? self : std::to_string(900'001 + i);
    row.result = 98'000 - 600 * i;
    row.nick_name = engine::Base64::Encode(std::string_view("Runner " + std::to_string(i + 1)));
    row.pic_string = "a101";
    reply += R"(,"eventResult)" + std::to_string(i) + R"(":)" + row.ToJson();
  }
  reply += "}";
  engine::GameObject* root = UiPages::Load("UI/EventRankPage", nullptr);
  auto* page = root != nullptr ? root->GetComponent<ZorvEventRankPageController>() : nullptr;
  if (page == nullptr || !page->container) {
    state.SkipWithError("no event ranking page");
    return;
  }
  ZorvEventRankPageController::currentZorvEventInfo() = event;
  page->container->SetActive(true);
  for (auto _ : state) {
    events->GetUserEventRankListCallBack(reply, true, event.id, nullptr);
    page->DownloadEventRankListComplete();
  }
}
BENCHMARK(EventRankingDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
