// The device layout: the largest branch of the battle HUD's table (about thirty adjustments, one
// tall class) applied to its parts, and every layout table read and checked from its text.
// Targets: the branch under 10 us with no allocation (its parts are resolved when the table
// loads); all tables under 2 ms.
#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "engine/particles/ParticleSystem.h"
#include "layout/HomeLayouts.h"
#include "layout/LayoutTable.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"
#include "server/net/GameGate.h"

namespace {

using Hud = ZorvIpxGameCameraLV1;

// BM_Branch: the table of T's branch for `type`, applied again and again to parts that carry what
// the branch adjusts.
template <class T, ResolutionType type>
void BM_Branch(benchmark::State& state) {
  bench::StartGameWorld();
  struct Owner {
    std::array<engine::GameObject*, T::kPartNames.size()> parts{};
  } owner;
  engine::GameObject* self = engine::GameObject::Create("Page");
  for (std::size_t i = 0; i < owner.parts.size(); ++i) {
    owner.parts[i] = engine::GameObject::Create(std::string(T::kPartNames[i]));
    owner.parts[i]->transform()->SetParent(self->transform(), false);
    owner.parts[i]->template AddComponent<engine::BoxCollider>();
    owner.parts[i]->template AddComponent<engine::Widget>()->SetDimensions(300, 600);
    owner.parts[i]->template AddComponent<engine::ParticleSystem>();
  }
  const layout::LayoutTable& table = T::Table();
  const layout::Target target{self, &owner,
                              [](const void* o, int i) { return static_cast<const Owner*>(o)->parts[static_cast<std::size_t>(i)]; },
                              [](const void*, int) { return 36; }};
  const layout::LayoutTable::Branch* branch = table.BranchFor(type);
  const long long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(table.Apply(target, type, false));
  state.counters["allocs/apply"] = bench::PerIteration(before, state);
  state.counters["adjustments"] = branch != nullptr ? static_cast<double>(branch->adjustments.size()) : 0.0;
  engine::World::Reset();
}
// The largest branch of the battle HUD (a tall class) and of the home page.
BENCHMARK(BM_Branch<Hud, ResolutionType::SonyXperia1>)->Name("BM_LargestHudBranch")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Branch<ZorvIpxContralCamera_Lv1, ResolutionType::SonyXperia1>)->Name("BM_HomeBranch")->Unit(benchmark::kMicrosecond);

template <class T>
void Parse(const std::string& text) {
  benchmark::DoNotOptimize(layout::LayoutTable::Parse(T::kLayoutName, text, {T::kPartNames, {}}));
}

void BM_AllLayoutTables(benchmark::State& state) {
  bench::StartGameWorld();
  const auto text = [](std::string_view name) {
    const auto asset = engine::Resources::LoadText("layout/" + std::string(name));
    return asset ? asset->text() : std::string();
  };
  const std::string hud = text(Hud::kLayoutName);
  const std::array<std::string, 6> pages{text(ZorvipxscoreMulxiaolian::kLayoutName), text(ZorvIpxPreUseBuffes::kLayoutName),
                                         text(ZorvIpxGuide::kLayoutName), text(ZorVIpxMultiplier::kLayoutName),
                                         text(ZorvIpxRebirth::kLayoutName), text(ZorvIpxResultPage::kLayoutName)};
  for (auto _ : state) {
    benchmark::DoNotOptimize(layout::LayoutTable::Parse(Hud::kLayoutName, hud, {Hud::kPartNames, Hud::kAmountNames}));
    Parse<ZorvipxscoreMulxiaolian>(pages[0]);
    Parse<ZorvIpxPreUseBuffes>(pages[1]);
    Parse<ZorvIpxGuide>(pages[2]);
    Parse<ZorVIpxMultiplier>(pages[3]);
    Parse<ZorvIpxRebirth>(pages[4]);
    Parse<ZorvIpxResultPage>(pages[5]);
  }
  engine::World::Reset();
}
BENCHMARK(BM_AllLayoutTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
