// The device layout: the largest branch of the battle HUD's table (about thirty adjustments, one
// tall class) and the home page's applied to their parts, every layout table read and checked
// from its text, and the layout of an equipment page made from its template.
// Targets: the branches under 10 us with no allocation (their parts are resolved when the table
// loads); all tables under 2 ms; the equipment page's layout under 20 us.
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
#include "layout/LayoutComponentRegistration.h"
#include "layout/OutfitPageLayouts.h"
#include "layout/LayoutTable.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"
#include "services/net/GameGate.h"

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

void BM_AllLayoutTables(benchmark::State& state) {
  bench::StartGameWorld();
  std::vector<std::string> texts;
  for (const layout::TableOf& table : layout::EveryTable()) {
    const auto asset = engine::Resources::LoadText("layout/" + std::string(table.component));
    texts.push_back(asset ? asset->text() : std::string());
  }
  for (auto _ : state) {
    std::size_t i = 0;
    for (const layout::TableOf& table : layout::EveryTable()) {
      benchmark::DoNotOptimize(layout::LayoutTable::Parse(table.component, texts[i++], table.names));
    }
  }
  state.counters["tables"] = static_cast<double>(texts.size());
  engine::World::Reset();
}
BENCHMARK(BM_AllLayoutTables)->Unit(benchmark::kMicrosecond);

// BM_EquipmentPageLayout: the equipment page made from its template, then only its layout timed
// (the tallest branch of the part lists, with the lists' first children placed).
void BM_EquipmentPageLayout(benchmark::State& state) {
  bench::StartGameWorld();
  GameGate::sharedInstance()->_CurResolution = ResolutionType::SonyXperia1;
  GameGate::sharedInstance()->isSetFenBianLv = true;
  engine::GameObject* root = engine::GameObject::Create("Pages");
  const auto page = engine::Resources::LoadTemplate("UI/EquipmentManager");
  long long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* made = page ? page->Instantiate(root->transform()) : nullptr;
    ZorvIpxEquipmentUI* layout = made != nullptr ? made->GetComponent<ZorvIpxEquipmentUI>() : nullptr;
    const long long before = bench::Allocations();
    state.ResumeTiming();
    benchmark::DoNotOptimize(layout != nullptr ? layout->ApplyLayout() : nullptr);
    state.PauseTiming();
    allocations += bench::Allocations() - before;
    engine::Object::DestroyImmediate(made);
    state.ResumeTiming();
  }
  state.counters["allocs/page"] = state.iterations() > 0 ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0.0;
  GameGate::sharedInstance()->_CurResolution = ResolutionType::iphone;
  engine::World::Reset();
}
BENCHMARK(BM_EquipmentPageLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
