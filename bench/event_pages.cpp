// Event pages: the event list of 30 events rebuilt (goal under 2 ms, and no panel made after the
// first build: "panels made/step" 0), and a detail page of 30 milestones, 10 bands of 4 rewards and
// 8 bonus items filled (goal under 3 ms).
#include <benchmark/benchmark.h>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "engine/date/DateTime.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/detail/ZorvEventDetailPageController.h"
#include "events/pages/ZorvEventListPageController.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "ui/UiPages.h"

namespace {

void FreshSave() {
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
}

// Open: an event of `id` open for a day around the server's now.
ZorvEventInfo Open(int id) {
  // The server clock gives milliseconds, and the integer division turns them into the seconds that
  // FromUnixTimeSeconds takes.
  const std::int64_t now = ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->GetCurSvTimebyms() / 1000;
  ZorvEventInfo event;
  event.id = id;
  // The four times must stay in the order show, start, end, delet, with now between start and end.
  // With now = 1,000,000 they are 992,800, 996,400, 1,086,400 and 1,172,800.
  event.show_time = engine::DateTime::FromUnixTimeSeconds(now - 7200).ToString();
  event.start_time = engine::DateTime::FromUnixTimeSeconds(now - 3600).ToString();
  event.end_time = engine::DateTime::FromUnixTimeSeconds(now + 86400).ToString();
  event.delet_time = engine::DateTime::FromUnixTimeSeconds(now + 2 * 86400).ToString();
  event.pic_name = "w101";
  event.event_name = "g" + std::to_string(id);
  return event;
}

void Listed(std::vector<ZorvEventInfo> events) {
  ZorvEventServiceImpl* service = ZorvEventServiceImpl::SharedZorvEventService();
  service->SetZorvEventInfoList(std::move(events));
  service->SetDownLoadingEventListSuccessStatus(true);
}

void EventListRebuilt(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  std::vector<ZorvEventInfo> events;
  // The ids cycle through four thousands while i keeps them distinct: i = 0 gives 1000, i = 1
  // gives 2001, i = 4 gives 1004 and i = 29 gives 2029.
  for (int i = 0; i < 30; ++i) events.push_back(Open((1 + i % 4) * 1000 + i));
  Listed(std::move(events));
  engine::GameObject* root = UiPages::Load("UI/EventListPage", nullptr);
  auto* list = root->GetComponent<ZorvEventListPageController>();
  list->container->SetActive(true);
  // The first call is a server day's first visit: it resets the joins and asks for the list.
  list->DownloadEventInfoListComplete();
  list->DownloadEventInfoListComplete();
  // The baseline is read after two untimed builds, so the panels those make do not count; the
  // counter after the loop is the growth in children since this point.
  const int made = list->eventListObj->transform()->childCount();
  for (auto _ : state) list->DownloadEventInfoListComplete();
  state.counters["panels made/step"] = static_cast<double>(list->eventListObj->transform()->childCount() - made);
  // The library may call this function several times while it settles the iteration count, and
  // each call loads its own page, so this one is removed before returning.
  engine::Object::DestroyImmediate(root);
}
BENCHMARK(EventListRebuilt)->Unit(benchmark::kMillisecond);

void DetailPageFilled(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  // Offline: the fill asks the server nothing.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  ZorvEventInfo event = Open(1001);
  std::vector<EventLandRankReward> lands(30);
  for (int i = 0; i < 30; ++i) lands[static_cast<std::size_t>(i)] = {"q000", 100, 10 * (i + 1), i + 1, 1001};
  event.eventLandRankRewardList = lands;
  std::vector<EventFinalRankReward> bands(10);
  // The rank bands join without gap or overlap: i = 0 covers 1 to 10 and i = 9 covers 91 to 100.
  // The rewards string holds four id,count pairs parted by semicolons, with q000 and q001 each
  // given twice.
  for (int i = 0; i < 10; ++i) bands[static_cast<std::size_t>(i)] = {i * 10 + 1, i * 10 + 10, "q000,100;q001,10;q000,50;q001,5", i, 1001};
  event.eventFinalRankRewardList = bands;
  std::vector<EventAdditionInfo> bonuses(8);
  for (int i = 0; i < 8; ++i) {
    EventAdditionInfo& bonus = bonuses[static_cast<std::size_t>(i)];
    bonus.bonus_id = "W10" + std::to_string(i);
    bonus.bonus_value = "10";
    bonus.bonus_getway = 1;
    bonus.bonus_getwayprice = 500;
    bonus.bonus_modol = "0";
  }
  event.eventAdditonInfoList = bonuses;
  // The braces copy the event, so this must come after the three reward lists are attached; the
  // page below is filled from the local event with the same content.
  Listed({event});
  engine::GameObject* root = UiPages::Load("UI/EventDetailPage", nullptr);
  auto* detail = root->GetComponent<ZorvEventDetailPageController>();
  detail->container->SetActive(true);
  // One untimed fill comes first, so the loop times refilling a page that has been filled before.
  detail->RefreshEventDetailPage(event);
  for (auto _ : state) detail->RefreshEventDetailPage(event);
  engine::Object::DestroyImmediate(root);
}
BENCHMARK(DetailPageFilled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
