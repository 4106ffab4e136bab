// Pages built from their templates: a list page of 200 cells (each an item that reports its
// index, with an icon and a text) under the interface root with the popup hub beside it.
// BM_BuildAndShowListPage builds the page and its cells from their templates, fills and shows
// them and runs the frame that lays them out (target: under 2 ms); BM_ShownListPageFrame runs one
// loop frame of the shown page with the heap allocations of each frame counted (target: under
// 0.1 ms, "allocs/frame" 0).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "ui/UiPages.h"
#include "ui/controls/ItemBar.h"

namespace {

constexpr int kCells = 200;
int clicked = -1;

engine::WidgetRoot* StartInterface() {
  bench::StartGameWorld();
  engine::Screen::SetResolution(640, 1136);
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  UiPages::Load(UiPages::kCommonPopup, root->transform(), {0.0f, 0.0f, -200.0f});
  return root;
}

// BuildListPage: the page and its cells from their templates, filled; shown with the next frame.
engine::GameObject* BuildListPage(engine::Transform* parent, const engine::ObjectTemplate& cell,
                                  const std::vector<std::string>& texts) {
  engine::GameObject* page = UiPages::Load(UiPages::kListPage, parent);
  engine::Transform* grid = page->transform()->Find("Scroll/Grid");
  for (int i = 0; i < kCells; ++i) {
    auto* item = cell.Instantiate(grid)->GetComponent<ItemBar>();
    item->SetMainIntro(texts[static_cast<std::size_t>(i)], engine::Color::white());
    item->SetClickFunc(i, [](int index) { clicked = index; });
  }
  grid->gameObject()->GetComponent<engine::Grid>()->Reposition();
  return page;
}

std::vector<std::string> CellTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < kCells; ++i) texts.push_back("Reward " + std::to_string(i + 1));
  return texts;
}

void BM_BuildAndShowListPage(benchmark::State& state) {
  engine::WidgetRoot* root = StartInterface();
  const auto cell = engine::Resources::LoadTemplate(UiPages::kListCell);
  if (!cell) {
    state.SkipWithError("the list cell template does not load (build the content first)");
    return;
  }
  const std::vector<std::string> texts = CellTexts();
  engine::Loop::Run(2);
  for (auto _ : state) {
    engine::GameObject* page = BuildListPage(root->transform(), *cell, texts);
    engine::Loop::Step(1.0f / 60.0f);  // shown: started, laid out, drawn into its draw calls
    state.PauseTiming();
    engine::Object::Destroy(page);
    engine::Loop::Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["cells"] = kCells;
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

void BM_ShownListPageFrame(benchmark::State& state) {
  engine::WidgetRoot* root = StartInterface();
  const auto cell = engine::Resources::LoadTemplate(UiPages::kListCell);
  if (!cell) {
    state.SkipWithError("the list cell template does not load (build the content first)");
    return;
  }
  BuildListPage(root->transform(), *cell, CellTexts());
  engine::Loop::Run(3);  // starts, first layout and draw calls

  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Step(1.0f / 60.0f);
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  state.counters["cells"] = kCells;
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

}  // namespace

BENCHMARK(BM_BuildAndShowListPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShownListPageFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
