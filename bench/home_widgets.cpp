// Home widgets: one refresh of the right-side column plus one hint selection, as showing the
// home page runs them (goal under 0.5 ms), and one frame of the model stage coasting after a
// drag (goal: "allocs/step" 0).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "home/widgets/HomeSceneProps.h"
#include "home/widgets/VwPart4HomeTips.h"
#include "home/widgets/ZorvHomeUiRightBtn.h"

namespace {

// Called once the world is started and before the services are asked for, so that the column and
// the hints are set up on a store that has just been reset, not on what an earlier benchmark left.
void FreshSave() {
  Quillon::PlayerPrefs::ResetForTesting();
  Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{"", ""});
  Quillon::PlayerPrefs::StopFlush();
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform());
  return child;
}

// Everything before the loop is set-up and is not timed. An iteration is one column refresh plus
// one hint selection, and the loop changes no input between iterations, so the time is that of a
// repeated refresh on a settled page.
void RightColumnAndHint(benchmark::State& state) {
  bench::StartGameWorld();
  FreshSave();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetNewbieGuideService()->BanGuideOccurrence(10200);
  factory->GetZorvRoleService()->GetDefaultCharacter()->level = 12;
  engine::GameObject* root = engine::GameObject::Create("RightBtn");
  auto* column = root->AddComponent<ZorvHomeUiRightBtn>();
  engine::GameObject* other = Child(root, "Other");
  // Each slot gets a button of its own under "Other", and the slots are filled before FindProperty
  // and the first refresh run.
  for (auto* slot : {&column->GobjXinshouSaleBtn, &column->GobjDailyTaskBtn, &column->GobjVipWindowBtn,
                     &column->GobYuRenMarketBth, &column->GobjHuShiShopBtn, &column->GobjSuperBoxBtn}) {
    *slot = engine::Ref<engine::GameObject>(Child(other, "Button"));
  }
  column->FindProperty();
  engine::GameObject* tipsRoot = engine::GameObject::Create("HomeTips");
  auto* tips = tipsRoot->AddComponent<VwPart4HomeTips>();
  for (auto* hint : {&tips->GobjStartGameTips, &tips->GobjUpgradeWeaponTips, &tips->GobjFreeChestTips, &tips->GobjSignUpTips}) {
    *hint = engine::Ref<engine::GameObject>(Child(tipsRoot, "Hint"));
  }
  tips->DoInit();
  for (auto _ : state) {
    column->CheckRightBtnShow();
    tips->CheckGuideNeedShow();
  }
}
BENCHMARK(RightColumnAndHint)->Unit(benchmark::kMicrosecond);

// The drag handlers and Update are called directly, so once the set-up step is done no engine loop
// runs and the measure holds this one component's work.
void StageCoastFrame(benchmark::State& state) {
  bench::StartGameWorld();
  engine::GameObject* stage = engine::GameObject::Create("Stage");
  Child(stage, "Model");
  auto* rotation = stage->AddComponent<PlayRoation>();
  engine::Loop::Step(1.0f / 60.0f);
  rotation->DragStart(nullptr);
  rotation->Drag(nullptr, {-40.0f, 0.0f});
  rotation->DragEnd(nullptr);
  rotation->lastDragTime = 1e9f;  // no turn back during the measure: the coasting frame alone
  // Counted from here, so what the set-up and the drag allocate stays out of "allocs/step".
  const long long before = bench::Allocations();
  for (auto _ : state) {
    // Starts the coast again once it is spent: 0.5 is left to run on, 5e-7 is put back to 20.
    // Otherwise a long run could end up timing a stage at rest.
    if (rotation->rotate_Result == 0.0f || std::abs(rotation->rotate_Result) < 1e-6f) rotation->rotate_Result = 20.0f;
    rotation->Update();
  }
  state.counters["allocs/step"] = bench::PerIteration(before, state);
}
BENCHMARK(StageCoastFrame);

}  // namespace

BENCHMARK_MAIN();
