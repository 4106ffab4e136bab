/*
 * Checks the render queue that the sorter gives to models under a panel, how long it keeps
 * working, and how the touch wave reacts to notifications. The fixture builds models with
 * materials of their own, and TouchWaveTest adds a manager with a particle system as its wave. The
 * tests change the time scale and the atlas registry, which outlive a single test, so both are put
 * back.
 */
#include "ui/views/UiRenderSort.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "testing/WidgetTest.h"
#include "ui/views/ZorvScreenTouchEffectManager.h"

namespace {

class EffectViewsTest : public engine::WidgetTest {
 protected:
  // The time scale is global, so a test that ends at 0 would otherwise leave the following ones
  // paused.
  ~EffectViewsTest() override { engine::Time::SetTimeScale(1.0f); }

  // Model: a mesh renderer with a shared material, under `parent`.
  engine::MeshRenderer* Model(engine::GameObject* parent) {
    auto* renderer = Child("Model", parent)->AddComponent<engine::MeshRenderer>();
    // Each model gets a fresh material, so a queue written for one cannot show up on another.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
    return renderer;
  }
};

TEST_F(EffectViewsTest, ModelsDrawRightAfterTheirPanelsWidgetsOrAtTheForcedQueue) {
  auto* panel = Child("Page")->AddComponent<engine::Panel>();
  panel->SetRenderQueue(engine::RenderQueue::StartAt);
  panel->SetStartingRenderQueue(3000);
  engine::Atlas atlas("Sorted");
  atlas.AddSprite({.name = "a", .width = 8, .height = 8});
  const auto sorted = engine::Atlas::Register(std::move(atlas));
  for (const char* name : {"A", "B"}) {
    auto* sprite = Child(name, panel->gameObject())->AddComponent<engine::AtlasSprite>();
    sprite->SetAtlas(sorted);
    sprite->SetSpriteName("a");
    // Depths 1 and 3 leave room for the label at 2, which keeps the two sprites from being
    // neighbours although they share an atlas.
    sprite->SetDepth(name[0] == 'A' ? 1 : 3);
  }
  Child("Text", panel->gameObject())->AddComponent<engine::Label>()->SetDepth(2);  // another material between
  engine::GameObject* effect = Child("Effect", panel->gameObject());
  engine::MeshRenderer* model = Model(effect);
  UiRenderSort::Get(effect);
  Step();
  // The expected value is built from the panel's own count, so the test does not fix how many draw
  // calls the widgets produce.
  EXPECT_EQ(model->sharedMaterial()->renderQueue(), 3000 + panel->drawCallCount());

  auto* forced = UiRenderSort::Get(Child("Forced", panel->gameObject()));
  engine::MeshRenderer* other = Model(forced->gameObject());
  // This object sits under the same panel, so reaching 3100 shows that the forced value wins over
  // the one derived from the panel.
  forced->forceRenderQueue = 3100;
  forced->RefreshRenderQueue();
  Step();
  EXPECT_EQ(other->sharedMaterial()->renderQueue(), 3100);
  engine::Atlas::UnregisterAll();
}

TEST_F(EffectViewsTest, TheSorterStopsAfterItsLateFramesUntilRefreshed) {
  auto* panel = Child("Page")->AddComponent<engine::Panel>();
  auto* sorter = UiRenderSort::Get(Child("Effect", panel->gameObject()));
  engine::MeshRenderer* model = Model(sorter->gameObject());
  // The counter starts at -1, so eleven frames bring it to the limit of 10.
  Step(11);
  EXPECT_EQ(sorter->currLateUpdate, 10);
  // The 1 is a marker: another pass would replace it with 3200, because the forced queue differs
  // from the one written last.
  model->sharedMaterial()->SetRenderQueue(1);
  sorter->forceRenderQueue = 3200;
  Step();
  EXPECT_EQ(model->sharedMaterial()->renderQueue(), 1);  // no longer counting
  // The refresh restarts the counter and forgets the last queue, so the next frame writes again.
  sorter->RefreshRenderQueue();
  Step();
  EXPECT_EQ(model->sharedMaterial()->renderQueue(), 3200);
}

class TouchWaveTest : public EffectViewsTest {
 protected:
  TouchWaveTest() {
    manager = Child("TouchEffects")->AddComponent<ZorvScreenTouchEffectManager>();
    // The wave must exist before the Step, because the manager takes its first child as the effect
    // when it starts.
    wave = Child("Wave", manager->gameObject())->AddComponent<engine::ParticleSystem>();
    Step();
  }
  void Post(std::string_view name) { NotificationCenter::DefaultCenter()->PostNotification(manager, name); }

  ZorvScreenTouchEffectManager* manager = nullptr;
  engine::ParticleSystem* wave = nullptr;
};

TEST_F(TouchWaveTest, TheWaveKeepsItsPaceInSlowMotionAndItsSpeedWhilePaused) {
  // The speed refresh looks at active particle systems only, and the manager has hidden the wave
  // at start.
  manager->clickEffect->SetActive(true);
  engine::Time::SetTimeScale(0.5f);
  Post(ZorVNotificationConstant::ZORV_UI_RFRESH_CLICK_EFFECT_SPEED);
  // Each post divides the current speed by the scale, so two posts at 0.5 take it from 1 to 2 and
  // then to 4.
  Post(ZorVNotificationConstant::ZORV_UI_RFRESH_CLICK_EFFECT_SPEED);
  EXPECT_FLOAT_EQ(wave->main.simulationSpeed, 4.0f);

  engine::Time::SetTimeScale(0.0f);
  Post(ZorVNotificationConstant::ZORV_UI_RFRESH_CLICK_EFFECT_SPEED);
  EXPECT_FLOAT_EQ(wave->main.simulationSpeed, 4.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "paused"));
}

TEST_F(TouchWaveTest, APressShowsTheWaveAndHideClickEffectTakesItAway) {
  EXPECT_FALSE(manager->clickEffect->activeSelf());
  manager->ShowWaveEffect({100, 100, 0});
  EXPECT_TRUE(manager->clickEffect->activeSelf());
  Post(ZorVNotificationConstant::ZORV_UI_HIDE_CLICK_EFFECT);
  EXPECT_FALSE(manager->clickEffect->activeSelf());
}

}  // namespace
