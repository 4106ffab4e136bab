// The run scene's preload: BM_RunPreload loads the run scene "SC_Game" as authored and steps it
// until its preloader has run its 45 steps, timing the wall clock of those frames ("preload ms")
// and the longest of them ("longest frame ms": the preload is sliced so that the loading cover
// keeps moving, so no one of its frames may take long), then runs the heroine by herself for 60 simulated seconds and reports the pool's instantiations
// in that minute ("made after"; the preload should leave nothing to make at once). BM_ZorvHomeShow:
// the home scene "SC_Home" after its preload and arrival, and one full refresh of the home page
// ("ZorvHomeShow") per iteration.
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "home/hub/ZorVHomeUiController.h"
#include "services/scenes/ObjectPreloader.h"
#include "services/scenes/ZorvUiPreLoader.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RunPreload(benchmark::State& state) {
  double preloadMs = 0.0;
  double longestFrameMs = 0.0;
  int madeAfter = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::StartGameWorld();
    ZorvServiceFactory::SharedZorvServiceFactory()->ZiDongPao = true;
    engine::SceneFiles::Use();
    (void)engine::SceneManager::LoadScene("SC_Game");
    engine::Loop::Step(kFrame);
    const ObjectPreloader* preloader = engine::GameObject::Find("RunScene")->GetComponent<ObjectPreloader>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    longestFrameMs = 0.0;
    for (int frame = 0; frame < 600 && !preloader->done; ++frame) {
      const auto frameStart = std::chrono::steady_clock::now();
      engine::Loop::Step(kFrame);
      longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
    }
    preloadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    const int made = ObjectPool::DefaultObjectPool()->instantiateCount();
    engine::Loop::Run(60 * 60, kFrame);
    madeAfter = ObjectPool::DefaultObjectPool()->instantiateCount() - made;
    ZorvServiceFactory::SharedZorvServiceFactory()->ZiDongPao = false;
    state.ResumeTiming();
  }
  state.counters["preload ms"] = preloadMs;
  state.counters["longest frame ms"] = longestFrameMs;
  state.counters["made after"] = madeAfter;
}
BENCHMARK(BM_RunPreload)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZorvHomeShow(benchmark::State& state) {
  bench::StartGameWorld();
  engine::SceneFiles::Use();
  (void)engine::SceneManager::LoadScene("SC_Home");
  engine::Loop::Step(kFrame);
  const ZorvUiPreLoader* preloader = engine::GameObject::Find("HomeScene")->GetComponent<ZorvUiPreLoader>();
  for (int frame = 0; frame < 600 && !preloader->done; ++frame) engine::Loop::Step(kFrame);
  ZorVHomeUiController* hub = engine::GameObject::Find("HomeUi")->GetComponent<ZorVHomeUiController>();
  for (auto _ : state) hub->ZorvHomeShow();
}
BENCHMARK(BM_ZorvHomeShow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
