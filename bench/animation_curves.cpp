// Per-frame cost of posing characters by their clips' curves: 200 animated objects of 20 bones
// each, every bone keyed in position and rotation (smooth), running a looping cycle and every
// tenth of a second a tenth of them cross-fading into a jump and back, so blending is part of it.
// Target: under 0.5 ms a frame, with no heap allocations ("allocations_per_frame" reads 0).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace {

constexpr int kBones = 20;

std::string BoneName(int bone) { return "Bone" + std::to_string(bone); }

// Curves: every bone's position and rotation, five keys over the clip, `lift` raising the pose.
std::string Curves(float length, float swing, float lift) {
  std::string out;
  for (int bone = 0; bone < kBones; ++bone) {
    const float phase = 0.1f * static_cast<float>(bone);
    if (!out.empty()) out += ",";
    out += R"({"path": ")" + BoneName(bone) + R"(", "property": "euler", "interpolation": "smooth", "keys": [)";
    for (int key = 0; key <= 4; ++key) {
      const float t = length * static_cast<float>(key) / 4.0f;
      const float angle = key % 2 == 0 ? 0.0f : (key == 1 ? swing + phase : -swing - phase);
      out += (key > 0 ? "," : "") + std::string("[") + std::to_string(t) + "," + std::to_string(angle) + ",0,0]";
    }
    out += "]},";
    out += R"({"path": ")" + BoneName(bone) + R"(", "property": "position", "interpolation": "smooth", "keys": [)";
    for (int key = 0; key <= 4; ++key) {
      const float t = length * static_cast<float>(key) / 4.0f;
      const float y = 0.2f + lift + (key % 2 == 1 ? 0.05f : 0.0f);
      out += (key > 0 ? "," : "") + std::string("[") + std::to_string(t) + ",0," + std::to_string(y) + ",0]";
    }
    out += "]}";
  }
  return out;
}

std::string Controller() {
  return R"({"parameters": [{"name": "Jump", "type": "trigger"}],
    "clips": [{"name": "run", "length": 0.6, "loop": true, "curves": [)" +
         Curves(0.6f, 30.0f, 0.0f) + R"(]},
              {"name": "jump", "length": 0.4, "curves": [)" +
         Curves(0.4f, 60.0f, 0.5f) + R"(]}],
    "layers": [{"name": "Base Layer", "default": "run", "states": [
      {"name": "run", "clip": "run", "transitions": [{"to": "jump", "duration": 0.1, "conditions": [{"parameter": "Jump"}]}]},
      {"name": "jump", "clip": "jump", "transitions": [{"to": "run", "exitTime": 1.0, "duration": 0.2}]}]}]})";
}

void BM_PoseCharacters(benchmark::State& state) {
  engine::World::Reset();
  const std::string text = Controller();
  auto controller = engine::AnimatorController::Parse(text, "Character").shared();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* character = engine::GameObject::Create("character");
    // A chain of bones under the root, as a spine with its limbs would nest.
    engine::Transform* parent = character->transform();
    for (int bone = 0; bone < kBones; ++bone) {
      engine::GameObject* node = engine::GameObject::Create(BoneName(bone));
      node->transform()->SetParent(bone % 5 == 0 ? character->transform() : parent, false);
      parent = node->transform();
    }
    auto* animator = character->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animators.push_back(animator);
  }
  int frame = 0;
  auto step = [&] {
    if (++frame % 6 == 0) {
      for (std::size_t i = static_cast<std::size_t>(frame / 6 % 10); i < animators.size(); i += 10) {
        animators[i]->SetTrigger("Jump");
      }
    }
    engine::Loop::Step(1.0f / 60.0f);
  };
  // Warm-up: each character binds each clip's curves on its first frame in it.
  for (int i = 0; i < 240; ++i) step();
  const long long before = bench::Allocations();
  for (auto _ : state) step();
  const long long made = bench::Allocations() - before;
  state.counters["frames_per_second"] = bench::FramesPerSecond(state);
  state.counters["allocations_per_frame"] = bench::PerIterationOf(made, state);
  state.counters["bones"] = static_cast<double>(state.range(0) * kBones);
  engine::World::Reset();
}

BENCHMARK(BM_PoseCharacters)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
