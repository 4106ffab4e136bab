// The physics of a run-sized scene: 2,000 colliders along a road (1,600 solid obstacles and road
// pieces, 300 trigger volumes, 100 movers running through them). Measures one trigger step with
// its events, and ray casts on one layer and on all, with the heap allocations per step.
#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace {

// Builds a straight road of colliders and times the physics on it. Road fills the world with
// obstacles, trigger boxes and movers, and clears it again when destroyed, so each benchmark
// starts from the same layout. In the step benchmark Advance must come before Step, since the
// movers' new positions are what cause the enter, stay and exit events. The ray benchmark leaves
// the movers still and moves the ray's origin instead.
constexpr float kRoadLength = 2000.0f;

// Sits on both triggers and movers, so a contact has a receiver on each side and the cost of
// delivering events is part of the step.
class Counter : public engine::ComponentOf<Counter> {
 public:
  int events = 0;
  void OnTriggerEnter(engine::Collider*) override { ++events; }
  void OnTriggerStay(engine::Collider*) override { ++events; }
  void OnTriggerExit(engine::Collider*) override { ++events; }
};

struct Road {
  std::vector<engine::Transform*> movers;

  Road() {
    engine::World::Reset();
    for (int i = 0; i < 1600; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Obstacle");
      // One obstacle in sixteen, 100 in all, goes on layer 21 and the rest on 20, which gives the
      // single-layer ray few candidates.
      object->SetLayer(i % 16 == 0 ? 21 : 20);
      // Three lanes at x = -3, 0 and 3, with 1.25 units between neighbours: obstacle 5 stands at x
      // = 3, z = 6.25.
      object->transform()->SetPosition({static_cast<float>(i % 3 - 1) * 3.0f, 0.5f, i * kRoadLength / 1600.0f});
      object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 0.5f});
    }
    for (int i = 0; i < 300; ++i) {
      engine::GameObject* object = engine::GameObject::Create("RoadTrigger");
      object->transform()->SetPosition({static_cast<float>(i % 3 - 1) * 3.0f, 1.0f, i * kRoadLength / 300.0f});
      object->AddComponent<Counter>();
      auto* box = object->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      box->SetSize({2.0f, 2.0f, 2.0f});
    }
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* object = engine::GameObject::Create("PlayerNoumenon");
      object->transform()->SetPosition({static_cast<float>(i % 3 - 1) * 3.0f, 1.0f, i * kRoadLength / 100.0f});
      object->AddComponent<Counter>();
      object->AddComponent<engine::SphereCollider>();
      movers.push_back(object->transform());
    }
  }
  ~Road() { engine::World::Reset(); }

  void Advance() {
    for (engine::Transform* mover : movers) {
      engine::Vector3 p = mover->position();
      p.z += 0.2f;
      // Subtracting the length keeps the overshoot, so 2000.1 becomes 0.1 and the spacing between
      // movers survives the wrap.
      if (p.z > kRoadLength) p.z -= kRoadLength;
      mover->SetPosition(p);
    }
  }
};

void BM_TriggerStep(benchmark::State& state) {
  Road road;
  engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  // Long enough for every mover to pass several triggers, so the buffers have grown.
  for (int i = 0; i < 500; ++i) {
    road.Advance();
    world.Step();
  }
  const long long before = bench::Allocations();
  for (auto _ : state) {
    road.Advance();
    world.Step();
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
  state.counters["colliders"] = static_cast<double>(world.colliders().size());
  state.counters["contacts"] = world.contactCount();
}

void BM_Raycast(benchmark::State& state) {
  Road road;
  // The benchmark argument is the layer mask itself: bit 21 alone, or all layers.
  const int mask = static_cast<int>(state.range(0));
  float z = 0.0f;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(engine::Physics::Raycast({0.0f, 0.5f, z}, {0.0f, 0.0f, 1.0f}, hit, 20.0f, mask));
    // The origin creeps along the middle lane, so the rays see changing distances. Layer 21
    // obstacles there are 60 units apart and the ray is 20 long, so many of the single-layer rays
    // hit nothing.
    z = z > kRoadLength ? 0.0f : z + 0.7f;
  }
  state.counters["allocs/ray"] = bench::PerIteration(before, state);
}

}  // namespace

BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast)->Arg(1 << 21)->Arg(engine::Physics::AllLayers)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
