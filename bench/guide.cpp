// Guide: a run frame with 30 idle guide volumes along the road and the idle guide overlay, beside
// the same frame without them (the difference should stay under 20 µs, with no allocation), and
// the overlay drawing a talk step of the first battle (under 50 µs).
#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "engine/widgets/WidgetRoot.h"
#include "guide/overlay/NewbieGuideUIManager.h"
#include "guide/triggers/VwFabs4TriggerGuide.h"
#include "ui/UiPages.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Body: a box named like the heroine's body, walking along the road past the volumes' side.
engine::GameObject* Body() {
  engine::GameObject* body = engine::GameObject::Create("PlayerNoumenon");
  body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.0f, 0.5f});
  return body;
}

NewbieGuideUIManager* Overlay() {
  engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
  engine::GameObject* page = UiPages::Load("UI/NewbieGuideUI", root->transform());
  return page != nullptr ? page->GetComponent<NewbieGuideUIManager>() : nullptr;
}

void World(bool withGuide) {
  bench::StartGameWorld();
  engine::SceneManager::RegisterScene("SC_Game", [] {});
  (void)engine::SceneManager::LoadScene("SC_Game");
  if (!withGuide) return;
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* volume = engine::GameObject::Create(i % 2 == 0 ? "forntGuideTrigger" : "GuideStop");
    volume->transform()->SetPosition({6.0f, 0.5f, 10.0f * static_cast<float>(i)});
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 4.0f, 0.5f});
    volume->AddComponent<VwFabs4TriggerGuide>();
  }
  (void)Overlay();
}

void Frames(benchmark::State& state, bool withGuide) {
  World(withGuide);
  engine::GameObject* body = Body();
  float z = 0.0f;
  auto frame = [&] {
    z = z > 300.0f ? 0.0f : z + 0.4f;
    body->transform()->SetPosition({0.0f, 0.5f, z});
    engine::Loop::Step(kFrame);
  };
  for (int i = 0; i < 120; ++i) frame();
  const long long before = bench::Allocations();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
}

void BM_FrameWithoutGuide(benchmark::State& state) { Frames(state, false); }
void BM_FrameWithIdleGuide(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_FrameWithoutGuide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleGuide)->Unit(benchmark::kMicrosecond);

void BM_TalkStepShown(benchmark::State& state) {
  World(false);
  NewbieGuideUIManager* overlay = Overlay();
  engine::Loop::Step(kFrame);
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  guides->SetGuideIndex(0);
  guides->InputEvent("DoNotPremisson", InputType::SLICE);
  for (auto _ : state) overlay->TryShowGuide();
  engine::Time::SetTimeScale(1.0f);
}
BENCHMARK(BM_TalkStepShown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
