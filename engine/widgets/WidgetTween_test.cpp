/*
 * Runs tweens on real components through the widget fixture, stepping frames and checking the
 * resulting properties. The expected numbers rest on 60 frames to a second, so a default
 * one-second tween is halfway after 30. Together the tests cover finishing, repeat styles, delay,
 * time scale, reversal and the separate properties.
 */
#include "engine/widgets/WidgetTween.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class WidgetTweenTest : public WidgetTest {};

TEST_F(WidgetTweenTest, AnAlphaTweenOnAPanelReachesItsChildren) {
  auto* page = Add<Panel>("Page");
  auto* title = Add<Label>("Title", page->gameObject());
  auto* icon = Add<Widget>("Icon", Child("Row", page->gameObject()));
  // The icon's own alpha multiplies with the page's: 0.5 * 0.5 gives the 0.25 expected at the
  // halfway point.
  icon->SetAlpha(0.5f);
  int finished = 0;
  auto* fade = WidgetTweenAlpha::Begin(page->gameObject(), 0.5f, 0.0f);
  fade->onFinished.Add([&] {
    ++finished;
    EXPECT_EQ(WidgetTween::current, fade);
  });
  Step(15);
  EXPECT_NEAR(page->alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(title->finalAlpha(), 0.5f, 1e-4);
  EXPECT_NEAR(icon->finalAlpha(), 0.25f, 1e-4);
  // Only 15 more frames are needed; the extra 5 would show a handler running twice.
  Step(20);
  EXPECT_FLOAT_EQ(title->finalAlpha(), 0.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade->enabled());
}

TEST_F(WidgetTweenTest, StylesDelayAndTimeScale) {
  // x is progress times 100. At 90 frames Loop and PingPong both stand at 50; at 105 progress is
  // 1.75, which PingPong folds to 25 where Loop would show 75. The delayed case spends 30 of its
  // 60 frames waiting.
  const struct { TweenStyle style; float delay; bool ignoreTimeScale; float timeScale; int frames; float x; } cases[] = {
      {TweenStyle::Once, 0.0f, true, 1.0f, 30, 50},
      {TweenStyle::Once, 0.0f, true, 1.0f, 90, 100},
      {TweenStyle::Loop, 0.0f, true, 1.0f, 90, 50},
      {TweenStyle::PingPong, 0.0f, true, 1.0f, 90, 50},
      {TweenStyle::PingPong, 0.0f, true, 1.0f, 105, 25},
      {TweenStyle::Once, 0.5f, true, 1.0f, 60, 50},
      {TweenStyle::Once, 0.0f, true, 0.0f, 30, 50},    // a paused game does not stop interface motion
      {TweenStyle::Once, 0.0f, false, 0.0f, 30, 0},    // unless the tween follows game time
      {TweenStyle::Once, 0.0f, false, 0.5f, 60, 50},
  };
  int i = 0;
  for (const auto& c : cases) {
    auto* tween = Child("Mover " + std::to_string(i++))->AddComponent<WidgetTweenPosition>();
    tween->from = {0, 0, 0};
    tween->to = {100, 0, 0};
    tween->style = c.style;
    tween->delay = c.delay;
    tween->ignoreTimeScale = c.ignoreTimeScale;
    Time::SetTimeScale(c.timeScale);
    Step(c.frames);
    // i has already been advanced, so the message counts cases from 1.
    EXPECT_NEAR(tween->transform()->localPosition().x, c.x, 1e-2) << "case " << i;
    Time::SetTimeScale(1.0f);
    Object::DestroyImmediate(tween->gameObject());
  }
}

TEST_F(WidgetTweenTest, ReversePausesAndResetsToTheBeginning) {
  auto* tween = Child("Mover")->AddComponent<WidgetTweenPosition>();
  tween->to = {100, 0, 0};
  tween->method = Ease::OutQuad;
  Step(30);
  // OutQuad at half progress is 1 - 0.5 * 0.5 = 0.75, hence 75, while tweenFactor stays at the
  // linear 0.5.
  EXPECT_NEAR(tween->transform()->localPosition().x, 75, 1e-2);
  tween->SetEnabled(false);
  Step(30);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
  tween->PlayReverse();
  Step(60);
  EXPECT_NEAR(tween->transform()->localPosition().x, 0, 1e-3);
  EXPECT_FALSE(tween->enabled());
  tween->PlayForward();
  // Called after PlayForward, because in reverse the beginning would be factor 1.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
  Step(60);
  EXPECT_NEAR(tween->transform()->localPosition().x, 100, 1e-3);
}

TEST_F(WidgetTweenTest, EachPropertyReachesItsTarget) {
  auto* label = Add<Label>("Label");
  label->SetOverflow(Overflow::ClampContent);
  GameObject* o = label->gameObject();
  WidgetTweenScale::Begin(o, 0.2f, {2, 2, 1});
  WidgetTweenRotation::Begin(o, 0.2f, {0, 0, 90});
  WidgetTweenColor::Begin(o, 0.2f, Color(1, 0, 0, 1));
  WidgetTweenWidth::Begin(o, 0.2f, 300);
  WidgetTweenHeight::Begin(o, 0.2f, 40);
  // 6 of the 12 frames in 0.2 s, so the width is halfway from 100 to 300.
  Step(6);
  EXPECT_EQ(label->width(), 200);
  Step(10);
  EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 1));
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 90, 1e-3);
  EXPECT_EQ(label->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(label->width(), 300);
  EXPECT_EQ(label->height(), 40);
  // Zero duration lands at once.
  WidgetTweenWidth::Begin(o, 0.0f, 120);
  // No Step comes first: Begin reuses the earlier width tween and Restart applies the target
  // itself.
  EXPECT_EQ(label->width(), 120);
}

}  // namespace
}  // namespace engine
