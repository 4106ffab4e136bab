// Per-frame cost of the presentation systems in steady state: 1,000 animators running a
// controller with a looping clip event and state behaviours, 1,000 looping particle systems, and
// a camera with a chain of two image effects; frames per second and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace {

// Times whole loop frames of a crowded scene once it has settled. One benchmark fills the world
// with animators that share the controller below, the other with particle systems and a camera
// carrying two image effects. Both run ten frames first, so start-up work stays out of the
// figures, and both hand their allocation count to Report. The names in this JSON are bound to the
// code: StepCounter and FootStep must match the class and the message below.
constexpr const char* kRunner = R"({
  "parameters": [{"name": "Speed", "type": "float", "default": 1.0}, {"name": "Jump", "type": "trigger"}],
  "clips": [{"name": "run", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "FootStep", "int": 1}]},
            {"name": "jump", "length": 0.4}],
  "layers": [{"name": "Base Layer", "default": "run", "states": [
    {"name": "run", "clip": "run", "behaviours": ["StepCounter"],
     "transitions": [{"to": "jump", "duration": 0.1, "conditions": [{"parameter": "Jump"}]}]},
    {"name": "jump", "clip": "jump", "transitions": [{"to": "run", "exitTime": 1.0, "duration": 0.1}]}]}]})";

// Named in the run state's behaviour list. The counter gives each update call a small effect, so
// the figure covers the dispatch of state behaviours.
class StepCounter : public engine::StateMachineBehaviour {
 public:
  ZORV_STATE_BEHAVIOUR(StepCounter);
  void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++updates; }
  int updates = 0;
};

class Feet : public engine::ComponentOf<Feet> {
 public:
  // The clip event finds its receiver by this message name. With a 0.5 s loop, a running animator
  // raises it about once every 30 frames.
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(Feet, FootStep)); }
  void FootStep(int foot) { steps += foot; }
  int steps = 0;
};

// Copies the source on without a material, so the measured cost is that of the effect chain and
// not of a costly shader.
class Glow : public engine::ComponentOf<Glow, engine::ImageEffect> {
 public:
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override {
    engine::Graphics::Blit(&source, destination, nullptr, 0);
  }
};

// Takes a finished difference rather than a starting count, so allocations made by adding the
// counters are not charged to the frames.
void Report(benchmark::State& state, long long allocated) {
  state.counters["frames_per_second"] = bench::FramesPerSecond(state);
  state.counters["allocations_per_frame"] = bench::PerIterationOf(allocated, state);
}

void BM_Animators(benchmark::State& state) {
  engine::World::Reset();
  // Parsed once and shared by all animators; parsing is not part of the timing.
  auto controller = engine::AnimatorController::Parse(kRunner, "Runner").shared();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* runner = engine::GameObject::Create("runner");
    runner->AddComponent<Feet>();
    auto* animator = runner->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animators.push_back(animator);
  }
  engine::Loop::Run(10);
  int frame = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    // Every tenth of a second a tenth of them jump, so transitions and cross-fades are part of it.
    if (++frame % 6 == 0) {
      // Frame 6 triggers animators 1, 11, 21 and so on, and frame 60 triggers 0, 10, 20. Each
      // animator therefore jumps once in 60 frames, which leaves time for the 0.4 s jump to finish
      // and fade back to running.
      for (std::size_t i = static_cast<std::size_t>(frame / 6 % 10); i < animators.size(); i += 10) animators[i]->SetTrigger("Jump");
    }
    engine::Loop::Step(1.0f / 60.0f);
  }
  Report(state, bench::Allocations() - before);
  engine::World::Reset();
}

BENCHMARK(BM_Animators)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ParticlesAndCamera(benchmark::State& state) {
  engine::World::Reset();
  for (int i = 0; i < state.range(0); ++i) {
    auto* system = engine::GameObject::Create("particles/suduxian")->AddComponent<engine::ParticleSystem>();
    // Durations rise from 0.5 s to 1.499 s over 1,000 systems, so their loops do not all restart
    // on the same frame.
    system->main.duration = 0.5f + 0.001f * static_cast<float>(i);
  }
  engine::GameObject* rig = engine::GameObject::Create("Main Camera");
  rig->SetTag("MainCamera");
  rig->AddComponent<engine::Camera>();
  rig->AddComponent<Glow>();
  // The second copy makes it a chain: the first effect's output has to pass through an
  // intermediate target to reach the next.
  rig->AddComponent<Glow>();
  engine::Loop::Run(10);
  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Step(1.0f / 60.0f);
  Report(state, bench::Allocations() - before);
  engine::World::Reset();
}

BENCHMARK(BM_ParticlesAndCamera)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
