/*
 * Steps a particle effect's view through its explicit, default and uncounted time-outs and watches
 * whether its object stays active.
 */
#include "visuals/ViewEffect.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "testing/WidgetTest.h"

namespace {

using EffectViewTest = engine::WidgetTest;

TEST_F(EffectViewTest, AnEffectViewHidesAtItsTimeOutButNotWhilePaused) {
  engine::GameObject* object = Child("LevelUp");
  object->AddComponent<engine::ParticleSystem>()->main.duration = 0.5f;
  ViewEffect* effect = ViewEffect::Get(object);
  Step();
  effect->ResetAndStart(0.25f);
  effect->isPause = true;
  Step(30);
  EXPECT_TRUE(object->activeSelf());
  effect->isPause = false;
  // With steps of 1/60 s, the 15th frame compares 14/60, about 0.233, with 0.25 and stays; the
  // 16th compares 0.25 and hides.
  Step(15);
  EXPECT_TRUE(object->activeSelf());
  Step(2);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FLOAT_EQ(effect->timeOut, -1.0f);

  effect->ResetAndStart(0.0f);  // the longest particle duration, 0.51 s
  Step(30);
  EXPECT_TRUE(object->activeSelf());
  Step(3);
  EXPECT_FALSE(object->activeSelf());
  // Shown without counting, so the 0.1 s limit never takes effect.
  effect->ResetAndShow(0.1f);
  Step(30);
  EXPECT_TRUE(object->activeSelf());
}

}  // namespace
