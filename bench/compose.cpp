// The heroine's model assembled from her parts: BM_ComposeHeroine builds her model template and
// puts her default outfit, hair and weapon on it part by part (bones re-bound by name), then
// merges the outfit into one skinned mesh with its 512 × 512 texture atlas (target: under 5 ms).
// BM_AtlasMergeOnly measures the merge alone on a built model.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/GameWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

std::vector<engine::SkinnedMeshRenderer*> OutfitParts(engine::Transform* node) {
  std::vector<engine::SkinnedMeshRenderer*> parts;
  engine::Transform* modelRoot = node->GetChild(0)->GetChild(0);
  for (int slot = 0; slot < 5; ++slot) {
    if (auto* skin = modelRoot->GetChild(slot)->GetComponent<engine::SkinnedMeshRenderer>()) parts.push_back(skin);
  }
  return parts;
}

bool Compose(engine::Transform* node, engine::GameObject* merged) {
  ZorvModeCompounder::sharedModeCompounder()->ChangeCharacter(0, node, false);
  if (node->childCount() == 0) return false;
  auto* nodes = node->GetChild(0)->GetComponent<ModelNodeAttrs>();
  nodes->materials.clear();
  return MgrCombineSkin::CombineObject3(merged, nodes->trsfRootBone->gameObject(), OutfitParts(node), nodes->materials, true);
}

void BM_ComposeHeroine(benchmark::State& state) {
  bench::StartGameWorld();
  engine::Transform* node = engine::GameObject::Create("Mount")->transform();
  engine::GameObject* merged = engine::GameObject::Create("Merged");
  if (!Compose(node, merged)) {  // the first build loads the templates
    state.SkipWithError("the heroine's model template does not load (build the content first)");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Compose(node, merged));
  state.counters["parts"] = static_cast<double>(OutfitParts(node).size());
  engine::World::Reset();
}

void BM_AtlasMergeOnly(benchmark::State& state) {
  bench::StartGameWorld();
  engine::Transform* node = engine::GameObject::Create("Mount")->transform();
  engine::GameObject* merged = engine::GameObject::Create("Merged");
  if (!Compose(node, merged)) {
    state.SkipWithError("the heroine's model template does not load (build the content first)");
    return;
  }
  auto* nodes = node->GetChild(0)->GetComponent<ModelNodeAttrs>();
  const auto parts = OutfitParts(node);
  for (auto _ : state) {
    nodes->materials.clear();
    benchmark::DoNotOptimize(MgrCombineSkin::CombineObject3(merged, nodes->trsfRootBone->gameObject(), parts, nodes->materials, true));
  }
  engine::World::Reset();
}

}  // namespace

BENCHMARK(BM_ComposeHeroine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtlasMergeOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
