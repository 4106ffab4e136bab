// Frames per second of a scene of 1,000 objects, each with an Update and a running routine, and
// the heap allocations per frame in steady state (counted by the allocation counter).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace {

class Walker : public engine::ComponentOf<Walker> {
 public:
  void Update() override {
    transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(0.0f, 0.0f, 0.01f));
  }
  engine::Routine Blink() {
    for (;;) {
      visible = !visible;
      co_await nullptr;
    }
  }
  bool visible = false;
};

void BM_EngineLoop(benchmark::State& state) {
  engine::World::Reset();
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    auto* walker = engine::GameObject::Create("walker")->AddComponent<Walker>();
    walker->StartRoutine(walker->Blink());
  }
  engine::Loop::Run(10);  // every Start done, every list at its steady size

  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Step(1.0f / 60.0f);
  const long long allocated = bench::Allocations() - before;

  state.counters["frames_per_second"] = bench::FramesPerSecond(state);
  state.counters["allocations_per_frame"] = bench::PerIterationOf(allocated, state);
  engine::World::Reset();
}

BENCHMARK(BM_EngineLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

class Listener : public engine::ComponentOf<Listener> {
 public:
  static void Messages(engine::MessageTable& table) {
    table.Add(ZORV_MESSAGE(Listener, OnCoin));
    table.Add(ZORV_MESSAGE(Listener, OnScore));
  }
  void OnCoin() { ++coins; }
  void OnScore(int value) { score += value; }
  int coins = 0;
  int score = 0;
};

// One message to an object of six components, two of which handle it.
void BM_SendMessage(benchmark::State& state) {
  engine::World::Reset();
  engine::GameObject* object = engine::GameObject::Create("observer");
  for (int i = 0; i < 2; ++i) {
    object->AddComponent<Listener>();
    object->AddComponent<Walker>();
  }
  object->AddComponent<Walker>();
  const long long before = bench::Allocations();
  for (auto _ : state) object->SendMessage("OnScore", 5);
  state.counters["allocations_per_message"] = bench::PerIteration(before, state);
  engine::World::Reset();
}

BENCHMARK(BM_SendMessage);

}  // namespace

BENCHMARK_MAIN();
