// A page of 500 widgets (sprites, labels, textures and touch areas in rows under one panel) with
// 50 running widget tweens, one loop frame per iteration, with the heap allocations of each frame
// counted ("allocs/frame" should read 0). Target: under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTween.h"

namespace {

// The page comes to 500 / 10 = 50 rows. A tween goes on every 500 / 50 = 10th widget, so kTweens
// must not exceed kWidgets: the quotient would be 0, and the modulo by it in BuildPage undefined.
constexpr int kWidgets = 500;
constexpr int kTweens = 50;
constexpr int kPerRow = 10;

// The parent is set before the object is returned, so the local positions BuildPage gives
// afterwards count from the root or the row.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetLayer(engine::WidgetRoot::uiLayer());
  object->transform()->SetParent(parent->transform(), false);
  return object;
}

void BuildPage() {
  engine::Atlas atlas("Common");
  atlas.AddSprite({.name = "icon", .width = 80, .height = 80});
  atlas.AddSprite({.name = "frame", .width = 40, .height = 40, .borderLeft = 10, .borderBottom = 10,
                   .borderRight = 10, .borderTop = 10});
  // The atlas is moved from here, so its sprites must be added before this line; the widgets below
  // use only the returned handle.
  const auto common = engine::Atlas::Register(std::move(atlas));

  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  root->gameObject()->AddComponent<engine::Panel>();
  engine::GameObject* row = nullptr;
  int tweens = 0;
  for (int i = 0; i < kWidgets; ++i) {
    if (i % kPerRow == 0) {
      row = Child("Row " + std::to_string(i / kPerRow), root->gameObject());
      // Rows run from y = 500 down to 500 - 20 * 49 = -480 and columns from x = -270 to 270; steps
      // of 60 by 20 leave room for the 50 by 20 size set below.
      row->transform()->SetLocalPosition({0.0f, 500.0f - 20.0f * static_cast<float>(i / kPerRow), 0.0f});
    }
    engine::GameObject* object = Child("W" + std::to_string(i), row);
    object->transform()->SetLocalPosition({-270.0f + 60.0f * static_cast<float>(i % kPerRow), 0.0f, 0.0f});
    engine::Widget* widget = nullptr;
    switch (i % 4) {
      case 0: {
        auto* sprite = object->AddComponent<engine::AtlasSprite>();
        sprite->SetAtlas(common);
        // Indices divisible by 8 (0, 8, 16) show the simple icon, the other multiples of 4 (4, 12,
        // 20) the sliced frame.
        sprite->SetSpriteName(i % 8 == 0 ? "icon" : "frame");
        sprite->SetType(i % 8 == 0 ? engine::SpriteType::Simple : engine::SpriteType::Sliced);
        widget = sprite;
        break;
      }
      case 1: {
        auto* label = object->AddComponent<engine::Label>();
        label->SetOverflow(engine::Overflow::ResizeFreely);
        label->SetText("[FFCC00]x" + std::to_string(i) + "[-] coins");
        widget = label;
        break;
      }
      case 2: {
        auto* texture = object->AddComponent<engine::TextureWidget>();
        texture->SetTexture("SceneBg/card", 64, 64);
        widget = texture;
        break;
      }
      default: {
        widget = object->AddComponent<engine::Widget>();
        object->AddComponent<engine::BoxCollider>();
        widget->SetAutoResizeBoxCollider(true);
        break;
      }
    }
    widget->SetDepth(i % 10);
    widget->SetDimensions(50, 20);
    // Picks i = 0, 10, 20 up to 490. Even picks (0, 20, 40) are sprites and move; odd ones (10,
    // 30, 50) are textures, as 10 % 4 = 2, and fade. The cap on tweens matters once the division
    // leaves a remainder.
    if (tweens < kTweens && i % (kWidgets / kTweens) == 0) {
      if (tweens % 2 == 0) {
        auto* move = object->AddComponent<engine::WidgetTweenPosition>();
        move->from = object->transform()->localPosition();
        move->to = move->from + engine::Vector3{0.0f, 10.0f, 0.0f};
        // PingPong here and Loop below repeat, so the tweens keep running however many frames are
        // measured.
        move->style = engine::TweenStyle::PingPong;
        move->duration = 0.5f;
      } else {
        auto* fade = object->AddComponent<engine::WidgetTweenAlpha>();
        fade->from = 1.0f;
        fade->to = 0.2f;
        fade->style = engine::TweenStyle::Loop;
        fade->method = engine::Ease::OutQuad;
      }
      ++tweens;
    }
  }
}

// The benchmark library may call this several times while it settles the iteration count, so each
// call starts from a reset world and clears up after itself.
void BM_WidgetPageFrame(benchmark::State& state) {
  engine::World::Reset();
  engine::Screen::SetResolution(640, 1136);
  BuildPage();
  engine::Loop::Run(3);  // starts, first layout and draw calls

  // Read after the warm-up frames, so that what building and first layout allocate stays out of
  // the average.
  const long long before = bench::Allocations();
  for (auto _ : state) engine::Loop::Step(1.0f / 60.0f);
  state.counters["allocs/frame"] = bench::PerIteration(before, state);
  state.counters["widgets"] = kWidgets;
  state.counters["tweens"] = kTweens;
  // The world goes first, so the sprites are gone before their atlas is unregistered.
  engine::World::Reset();
  engine::Atlas::UnregisterAll();
}

}  // namespace

BENCHMARK(BM_WidgetPageFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
