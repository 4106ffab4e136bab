// The message box and the task tree's pages. BM_BuildMessageBox builds the box from its warm
// template with 50 messages listed (target: under 3 ms); BM_OpenTaskTreePage opens the task-tree
// page over a level of 8 tasks (target: under 2 ms); BM_HomeListFoldFrame runs frames of the home
// list's fold with the heap allocations counted (target: "allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMessageService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Panel.h"
#include "home/messages/ZorvMessageBox.h"
#include "taskpages/tree/TaskTreeInHome.h"
#include "taskpages/tree/TaskTreePage.h"
#include "tasks/tree/TaskTreeServiceImpl.h"
#include "ui/UiPages.h"

namespace {

// One simulated frame, about 16.7 ms. The loop is handed this fixed step, so Run(30, kFrame)
// advances half a second of game time however fast the machine is.
constexpr float kFrame = 1.0f / 60.0f;

// Builds one JSON object: the "index" field comes first, so each message can open with a comma,
// and the last line adds the closing brace. Messages(0) is still valid JSON with just the index.
// Keys count from msg0 while id, title number and msg_type count from 1.
std::string Messages(int count) {
  std::string text = R"({"index":")" + std::to_string(count) + R"(")";
  for (int i = 0; i < count; ++i) {
    // The day is 1 + i % 28, which stays within 1 to 28 and so exists in any month: i = 27 gives
    // day 28, i = 28 wraps to day 1, and i = 49 gives day 22.
    text += R"(,"msg)" + std::to_string(i) + R"(":{"id":)" + std::to_string(i + 1) + R"(,"show_time":"12/)" +
            std::to_string(1 + i % 28) + R"(/2026 8:00:00 AM","close_time":"","prompt_type":1,"title":"Message )" +
            std::to_string(i + 1) + R"(","msg_text":"x","msg_type":)" + std::to_string(i + 1) +
            R"(,"rewards":"q000,10","user_id":"0"})";
  }
  return text + "}";
}

void BM_BuildMessageBox(benchmark::State& state) {
  bench::StartGameWorld();
  // The messages go in before any box is made, since ShowMessageList is what the loop times.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->ResetAllMsg(Messages(50));
  engine::GameObject* warm = UiPages::Load(ZorvMessageBoxUIManager::kTemplate, nullptr);
  if (warm == nullptr) {
    state.SkipWithError("no message box template (build the content first)");
    return;
  }
  engine::Object::Destroy(warm);
  engine::Loop::Run(2, kFrame);
  std::size_t rows = 0;
  for (auto _ : state) {
    ZorvMessageBoxUIManager* box = ZorvMessageBoxUIManager::Shared(nullptr);
    box->ShowMessageList();
    state.PauseTiming();
    // Read while the box still exists, because it is destroyed on the next line. Teardown and its
    // frame stay outside the timing.
    rows = box->rows.size();
    engine::Object::Destroy(box->gameObject());
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

constexpr const char* kLevels = "TaskLevel\tSprite\tStars\tIntro\tUnlockType\tCost\n1\tHuiZhang_01\t0\tI\tScore\t1\n2\tHuiZhang_02\t0\tI\tScore\t1\n";

// Tab-separated rows in the header's order of 14 columns; a new column needs a value in both row
// strings. Level 1 gets indexes 101 to 108 with Count 10 to 17, and row 201 gives level 2 of
// kLevels a task of its own.
std::string EightTasks() {
  std::string text = "index\tTaskLevel\tRule\tAllGame\tSpecialRule\tContent\tMission\tTarget\tNeiRong\tTips\tReward\tCount\tShowTips\tCanSkip\n";
  for (int i = 0; i < 8; ++i) {
    text += std::to_string(101 + i) + "\t1\tCollect\t0\tNone\t-1\tGetCoin\t100\tTASKTREE_GETCOIN\tT\tq000\t" + std::to_string(10 + i) + "\t1\t0\n";
  }
  return text + "201\t2\tCollect\t0\tNone\t-1\tGetCoin\t100\tTASKTREE_GETCOIN\tT\tq000\t1\t1\t0\n";
}

void BM_OpenTaskTreePage(benchmark::State& state) {
  bench::StartGameWorld();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // This flag and the loaded tables sit in shared services that outlive the function, which is why
  // the end of the benchmark sets the flag to false and then calls InitTaskLevelInfos.
  factory->IsNewTaskSystemVerson = true;
  auto* tree = dynamic_cast<TaskTreeService*>(factory->GetTaskTreeService());
  tree->LoadTables(kLevels, EightTasks());
  engine::GameObject* warm = UiPages::Load(TaskTreePageManager::kTemplate, nullptr);
  if (warm == nullptr) {
    state.SkipWithError("no task-tree page template (build the content first)");
    return;
  }
  // The warm page is also shown, not just loaded, so that first-time work in ShowTaskTreePage
  // falls outside the measurement.
  warm->GetComponent<TaskTreePageManager>()->ShowTaskTreePage();
  engine::Object::Destroy(warm);
  engine::Loop::Run(2, kFrame);
  int rows = 0;
  for (auto _ : state) {
    engine::GameObject* page = UiPages::Load(TaskTreePageManager::kTemplate, nullptr);
    auto* manager = page->GetComponent<TaskTreePageManager>();
    manager->ShowTaskTreePage();
    state.PauseTiming();
    // Counts the children under the list parent, so the "rows" counter shows whether the timed
    // page was really filled.
    rows = manager->TaskListParent->transform()->childCount();
    engine::Object::Destroy(page);
    engine::Loop::Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  factory->IsNewTaskSystemVerson = false;
  tree->InitTaskLevelInfos();
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_HomeListFoldFrame(benchmark::State& state) {
  bench::StartGameWorld();
  engine::GameObject* holder = engine::GameObject::Create("TaskList");
  auto* list = holder->AddComponent<TaskTreeInHomeListController>();
  const auto child = [holder](const char* name) {
    engine::GameObject* made = engine::GameObject::Create(name);
    made->transform()->SetParent(holder->transform(), false);
    return made;
  };
  // The controller's fields are wired by hand to bare objects here, with no template involved, and
  // all are set before the first frame runs.
  list->Bg = child("Bg")->AddComponent<engine::AtlasSprite>();
  list->Bg->gameObject()->AddComponent<engine::BoxCollider>();
  list->JiantouBg = child("ArrowBg")->AddComponent<engine::AtlasSprite>();
  list->jiantou = child("Arrow");
  list->ListPanel = child("Panel")->AddComponent<engine::Panel>();
  list->TaskList = child("Tasks");
  engine::Loop::Run(2, kFrame);
  list->ClickJianTou();
  engine::Loop::Run(30, kFrame);  // a first fold warms the tween storage
  bench::FinishSaveWrites();
  int frame = 0;
  long long counted = 0;
  for (auto _ : state) {
    // Taps fall on frames 0, 24, 48 and so on, 0.4 s of game time apart, so the measured frames
    // keep covering fresh movement.
    if (frame++ % 24 == 0) {
      // A tap starts the tweens (their making is the tap's, not a frame's).
      state.PauseTiming();
      list->ClickJianTou();
      state.ResumeTiming();
    }
    // PauseTiming stops the clock but not the allocation count, so the count is taken around Step
    // alone, after any tap, and summed. A single difference over the whole loop would include the
    // taps' allocations.
    const long long before = bench::Allocations();
    engine::Loop::Step(kFrame);
    counted += bench::Allocations() - before;
  }
  state.counters["allocs/frame"] = bench::PerIterationOf(counted, state);
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

}  // namespace

// Results print in microseconds, so a 3 ms target reads as 3000.
BENCHMARK(BM_BuildMessageBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenTaskTreePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeListFoldFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
