// One drawn frame of the run scene at 540 x 960 on the software rasteriser (offscreen, no
// display): the run scene "SC_Game" as authored, a second into the run, drawn again and again.
// Reports frames per second with the GPU's work finished each frame, the CPU side of a frame
// (culling, sorting, uniform upload and issuing the draws, without waiting for the pixels), draw
// calls per frame and heap allocations per frame.
// And one frame of a page showing the heroine's model through a model view (a 560 x 700 view over
// a full-screen backdrop, her idle clip playing): frames per second and allocations per frame,
// which a steady page keeps at 0.
#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include "engine/gpu/GpuModule.h"
#include "engine/gpu/SceneDrawer.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "seasonal/SeasonalModel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RenderRunFrame(benchmark::State& state) {
  bench::StartGameWorld();
  engine::SceneFiles::Use();
  engine::SceneManager::LoadScene("SC_Game");
  engine::Loop::Run(6 * 60, kFrame);
  if (!engine::gpu::GpuModule::StartOffscreen(540, 960)) {
    state.SkipWithError("no offscreen OpenGL here");
    return;
  }
  engine::gpu::SceneDrawer* drawer = engine::gpu::GpuModule::drawer();
  engine::RenderSystem& render = engine::RenderSystem::Shared();
  for (int i = 0; i < 30; ++i) render.RenderFrame();  // the GPU copies are made
  drawer->Finish();

  const long long before = bench::Allocations();
  // The CPU side is this thread's own time: the rasteriser's threads, and waiting for them, are
  // the GPU's part.
  auto threadSeconds = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
  };
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    const double start = threadSeconds();
    render.RenderFrame();
    cpuSeconds += threadSeconds() - start;
    drawer->Finish();
  }
  state.counters["allocations_per_frame"] = bench::PerIteration(before, state);
  state.counters["frames_per_second"] = bench::FramesPerSecond(state);
  state.counters["cpu_ms_per_frame"] = 1000.0 * cpuSeconds / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["draw_calls_per_frame"] = drawer->lastFrame().drawCalls;
  state.counters["renderers_culled"] = drawer->lastFrame().renderersCulled;
  engine::gpu::GpuModule::Stop();
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_RenderRunFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderModelViewPage(benchmark::State& state) {
  bench::StartGameWorld();
  if (!engine::gpu::GpuModule::StartOffscreen(540, 960)) {
    state.SkipWithError("no offscreen OpenGL here");
    return;
  }
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  auto child = [root](const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(engine::WidgetRoot::uiLayer());
    object->transform()->SetParent(root->transform(), false);
    return object;
  };
  auto* backdrop = child("Backdrop")->AddComponent<engine::TextureWidget>();
  backdrop->SetTexture("no/such/texture");
  backdrop->SetDimensions(720, 1280);
  engine::GameObject* holder = child("ModelPoint");
  holder->transform()->SetLocalPosition({0, -300, -200});
  holder->transform()->SetLocalEulerAngles({0, 180, 0});
  holder->transform()->SetLocalScale({300, 300, 300});
  engine::Ref<engine::GameObject> model;
  if (!SeasonalModel::Show(model, holder->transform(), {"e28_0", "e28_1", "e28_2", "e28_3", "h51_4", "", "114"},
                           SeasonalModel::SkinOf("k000"))) {
    state.SkipWithError("no heroine model template");
    return;
  }
  auto* view = child("ModelView")->AddComponent<engine::ModelViewWidget>();
  view->SetDimensions(560, 700);
  view->SetDepth(1);
  view->SetSubject(holder);
  engine::gpu::SceneDrawer* drawer = engine::gpu::GpuModule::drawer();
  engine::Loop::Run(30, kFrame);  // the GPU copies and the view's texture are made
  drawer->Finish();

  const long long before = bench::Allocations();
  for (auto _ : state) {
    engine::Loop::Run(1, kFrame);
    drawer->Finish();
  }
  state.counters["allocations_per_frame"] = bench::PerIteration(before, state);
  state.counters["frames_per_second"] = bench::FramesPerSecond(state);
  state.counters["draw_calls_per_frame"] = drawer->lastFrame().drawCalls;
  state.counters["renderers_drawn"] = drawer->lastFrame().renderersDrawn;
  engine::gpu::GpuModule::Stop();
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_RenderModelViewPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
