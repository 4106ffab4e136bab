// The weapon page over 200 weapons: an opening ("ShowWeaponManager": the list re-sorted and
// rebuilt, the layout, the model; target under 2 ms), and a frame of a scroll that refills one
// row of the normal list (target under 100 µs) with the heap allocations of each such frame
// counted after the first pass over the list ("allocs/frame" should read 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "bench/WeaponPageWorld.h"
#include "core/OwnedService.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "weapons/WeaponServiceImpl.h"
#include "weapons/page/WeaponUiController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_OpenWeaponPage200(benchmark::State& state) {
  PageOver200Weapons world(state);
  if (world.page == nullptr) return;
  world.page->ShowWeaponManager();
  engine::Loop::Run(60, kFrame);
  for (auto _ : state) {
    world.page->ShowWeaponManager();
    state.PauseTiming();
    world.page->HideWeaponManager();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWeaponPage200)->Unit(benchmark::kMicrosecond);

void BM_ScrollFrameRefillsOneRow(benchmark::State& state) {
  PageOver200Weapons world(state);
  if (world.page == nullptr) return;
  world.page->ShowWeaponManager();
  engine::Loop::Run(60, kFrame);
  engine::Transform* rows = world.page->gridClose->transform();
  const int rowCount = 100;
  // The first pass over the list warms up the pool of every model the list shows.
  for (int row = 0; row < rowCount; ++row) {
    world.page->ResetWeaponById(row, rows->GetChild(row % rows->childCount())->gameObject());
    engine::Loop::Step(kFrame);
  }
  long long allocations = 0;
  int row = 0;
  for (auto _ : state) {
    const long long before = bench::Allocations();
    world.page->ResetWeaponById(row, rows->GetChild(row % rows->childCount())->gameObject());
    engine::Loop::Step(kFrame);
    allocations += bench::Allocations() - before;
    row = (row + 1) % rowCount;
  }
  state.counters["allocs/frame"] = bench::PerIterationOf(allocations, state);
}
BENCHMARK(BM_ScrollFrameRefillsOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
