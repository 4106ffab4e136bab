// The photo mode: the front posing and the album's swipe detector each for one frame of a finger
// that moves, and the shutter's capture: 1080 x 900 pixels read from the drawn frame and encoded
// as PNG (the one-frame spike of a photo, reported).
// Targets: the touch frames under 2 us with no allocation; the capture under 100 ms.
#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "photo/PhotoComponentRegistration.h"
#include "photo/ZorvARUI.h"
#include "photo/ZorvPhotoUITouchManager.h"

namespace {

// MovingFinger: one finger down, then moved each frame, so every Update handles a Moved touch.
void MovingFinger(int frame) {
  if (frame == 0) {
    engine::Input::Inject(engine::InputEvent::TouchDown(0, {500, 500}));
  } else {
    engine::Input::Inject(engine::InputEvent::TouchMove(0, {500.0f + static_cast<float>(frame % 7), 500.0f}));
  }
  engine::Input::BeginFrame();
}

template <class Touch>
void BM_TouchFrame(benchmark::State& state) {
  bench::StartGameWorld();
  RegisterPhotoComponents();
  engine::GameObject* object = engine::GameObject::Create("Touch");
  Touch* touch = object->AddComponent<Touch>();
  if constexpr (std::is_same_v<Touch, ZorvARFrontTouchManager>) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetParent(object->transform(), false);
    touch->Model = holder;
  }
  int frame = 0;
  for (int warm = 0; warm < 4; ++warm) {
    MovingFinger(frame++);
    touch->Update();
  }
  const long long before = bench::Allocations();
  for (auto _ : state) {
    state.PauseTiming();
    MovingFinger(frame++);
    state.ResumeTiming();
    touch->Update();
  }
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
}
BENCHMARK(BM_TouchFrame<ZorvARFrontTouchManager>)->Name("front posing frame");
BENCHMARK(BM_TouchFrame<ZorvPhotoUITouchManager>)->Name("album swipe frame");

void BM_Capture(benchmark::State& state) {
  bench::StartGameWorld();
  engine::Screen::SetResolution(1080, 1920);
  for (auto _ : state) {
    auto photo = std::make_shared<engine::Texture2D>(1080, 900, engine::TextureFormat::RGB24, true);
    photo->ReadPixels(engine::Rect{0.0f, 510.0f, 1080.0f, 900.0f}, 0, 0);
    std::vector<std::uint8_t> png = photo->EncodeToPNG();
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_Capture)->Name("shutter capture 1080 x 900")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
