/*
 * Drives a locally owned TweenManager by hand with fixed time steps and checks the animated
 * values, handle states and callback counts after each one. Most cases share a fixture whose
 * tweens write one float, and the last goes through the shared manager instead. Linear easing and
 * steps such as 0.25 s are common because they give values that can be worked out by hand. Values
 * that must land exactly are compared with EXPECT_EQ, in-between ones mostly with a tolerance.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Each test gets a fresh manager and a value of 0, so no tween carries over from one test to the
// next.
class TweenTest : public ::testing::Test {
 protected:
  // The getter and setter both reach the fixture's `value`, so two such tweens running at once
  // write the same float and the one stepped later wins. The returned handle may be dropped,
  // because the manager owns the record.
  Tween FloatTo(float end, float duration) {
    return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // Steps `frames` frames of `dt` seconds on both clocks.
  void Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }

  TweenManager tweens;
  float value = 0.0f;
};

TEST(EaseCurve, EveryCurvePinsItsEndsAndDefaultIsOutQuad) {
  for (Ease e : {Ease::Default, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                 Ease::OutCubic, Ease::InOutCubic, Ease::OutBack, Ease::InOutBack, Ease::InBounce, Ease::OutBounce}) {
    // Exact equality matters here: a curve that ended at 0.9999 would leave tweens just short of
    // their end value.
    EXPECT_EQ(EaseCurve::Evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(EaseCurve::Evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
    // Input outside 0 to 1 is clamped to the nearer end and not extrapolated.
    EXPECT_EQ(EaseCurve::Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseCurve::Evaluate(e, 1.5f), 1.0f);
  }
  struct Case { Ease ease; float t; float expected; };
  // Worked values: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 * 0.0625 =
  // 0.125, and InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Default, 0.5f, 0.75f},    {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.expected, 1e-5f) << c.t;
  EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.7f), 1.05f);
  EXPECT_LT(EaseCurve::Evaluate(Ease::InOutBack, 0.15f), 0.0f);
}

TEST_F(TweenTest, OutBackOvershootsEndsExactlyAndCompletesOnce) {
  value = 0.1f;
  int completions = 0;
  Tween t = FloatTo(0.7f, 1.0f).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
  float highest = value;
  // 70 frames of 1/60 s make about 1.17 s, so several frames run after the end and would expose a
  // second completion.
  for (int i = 0; i < 70; ++i) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    highest = std::max(highest, value);
  }
  // The range is 0.6 wide from 0.1, so passing 0.75 needs an eased factor above about 1.083.
  EXPECT_GT(highest, 0.75f);
  EXPECT_EQ(value, 0.7f);  // exactly, not within a tolerance
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  // A finished handle stays harmless.
  t.Kill(true);
  t.Complete();
  t.Restart();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(value, 0.0f);
  value = 4.0f;  // moved by someone else before the tween starts
  // The first step used 0.25 s of the delay. This one spends the remaining 0.25 s and carries the
  // rest into the tween: 4 + (10 - 4) * 0.25 = 5.5.
  tweens.Update(0.5f, 0.5f);  // 0.25 s into the tween
  EXPECT_FLOAT_EQ(value, 5.5f);
  Run(3, 0.25f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoLoopsBackAndRestartJumps) {
  Tween yoyo = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  tweens.Update(0.75f, 0.75f);
  EXPECT_FLOAT_EQ(value, 0.75f);
  // The total is now 1.25 s, so the second cycle is at 0.25 and plays backwards: 1 - 0.25 = 0.75.
  tweens.Update(0.5f, 0.5f);  // 0.25 s into the way back
  EXPECT_FLOAT_EQ(value, 0.75f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  // At 2.25 s both cycles are over. An even number of yoyo cycles finishes on the start value,
  // hence 0 and not 1.
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());

  value = 0.0f;
  Tween restart = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  // 2.25 s is two whole cycles plus 0.25 of the third, and only that remainder shows in the value.
  tweens.Update(2.25f, 2.25f);  // several cycles in one large step
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(restart.IsPlaying());
  restart.Complete();  // an endless tween completes on its end value
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(restart.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  float other = 0.0f;
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // The scaled clock stands still while the unscaled one gains 30 / 60 = 0.5 s, which moves only
  // the tween with SetUpdate(true).
  for (int i = 0; i < 30; ++i) tweens.Update(0.0f, 1.0f / 60.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_NEAR(other, 0.5f, 1e-5f);
  tweens.Update(-1.0f, std::numeric_limits<float>::quiet_NaN());  // bad clocks move nothing
  EXPECT_EQ(value, 0.0f);
  EXPECT_NEAR(other, 0.5f, 1e-5f);
}

TEST_F(TweenTest, KillLeavesTheValueKillCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween a = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  tweens.Update(0.5f, 0.5f);
  a.Kill();
  Run(3, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(completions, 0);

  // This tween starts from the 0.5 the killed one left behind. Its odd cycle count makes the last
  // cycle run forwards, so completing lands on the end value.
  Tween b = FloatTo(3.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
  tweens.Update(0.25f, 0.25f);
  b.Kill(true);
  EXPECT_EQ(value, 3.0f);  // three cycles there, back and there again
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(b.IsActive());

  // A stale handle does not reach the tween that reuses its slot.
  Tween c = FloatTo(10.0f, 1.0f);
  // Both handles are dead by now; their generation no longer matches, so neither call may touch c
  // even if it sits in one of their slots.
  a.Kill(true);
  b.Pause();
  EXPECT_TRUE(c.IsPlaying());
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, KeptAliveTweenCompletesAndRestarts) {
  int completions = 0;
  Tween t = FloatTo(2.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
  Run(2, 0.75f);
  EXPECT_EQ(value, 2.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  // Restart writes the start value back at once, without waiting for an Update. The getter is not
  // read again, or it would give the current 2.
  t.Restart();
  EXPECT_EQ(value, 0.0f);  // the start value read the first time
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  Run(2, 0.5f);
  EXPECT_EQ(completions, 2);
  t.Kill();
  EXPECT_FALSE(t.IsActive());

  // A completion callback that restarts its own tween keeps it, even without SetAutoKill(false).
  completions = 0;
  value = 0.0f;
  // The handle is declared before it is assigned because the callback captures it by reference and
  // uses it later.
  Tween again;
  again = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
    if (++completions < 3) again.Restart();
  });
  // Each run takes two steps of 0.5 s, so four steps give two completions, both of which restart.
  // The third completion skips the restart, and auto-kill then removes the tween.
  Run(4, 0.5f);
  EXPECT_TRUE(again.IsActive());
  EXPECT_EQ(value, 0.0f);  // restarted a second time
  Run(2, 0.5f);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.Update(0.25f, 0.25f);
  t.Pause();
  Run(4, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // The 1 s spent paused is not caught up: the tween goes on from 0.25 to 0.5.
  tweens.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, EveryValueTypeInterpolatesAndEndsOnItsValue) {
  int i = 0;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Color c = Color::black();
  Quaternion q = Quaternion::identity();
  const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  tweens.To<int>([&] { return i; }, [&](int v) { i = v; }, 5, 1.0f).SetEase(Ease::Linear);
  tweens.To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1.0f).SetEase(Ease::Linear);
  tweens.To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
  tweens.To<Vector4>([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4(2, 4, 6, 8), 1.0f).SetEase(Ease::Linear);
  tweens.To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
  tweens.To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; }, turned, 1.0f).SetEase(Ease::Linear);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(i, 2);  // 2.5 rounds half to even
  EXPECT_EQ(v2, Vector2(1, 2));
  EXPECT_EQ(v3, Vector3(1, 2, 3));
  EXPECT_EQ(v4, Vector4(1, 2, 3, 4));
  // Black is opaque, so alpha runs from 1 to 0 and stands at 0.5 halfway, along with the other
  // channels.
  EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(v3, Vector3(2, 4, 6));
  EXPECT_EQ(q.y, turned.y);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, AnglesTurnTheShortWayOrRaw) {
  Vector3 shortest(0.0f, 350.0f, 0.0f);
  Vector3 raw;
  // From 350 to 10 the short way is +20 degrees, so y passes 360 and ends on 370. The result is
  // not wrapped back to 10.
  tweens.ToAngles([&] { return shortest; }, [&](Vector3 v) { shortest = v; }, Vector3(0, 10, 0), 1.0f, true)
      .SetEase(Ease::Linear);
  tweens.ToAngles([&] { return raw; }, [&](Vector3 v) { raw = v; }, Vector3(0, 640, 0), 1.0f, false)
      .SetEase(Ease::Linear);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(shortest.y, 360.0f);
  EXPECT_FLOAT_EQ(raw.y, 320.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(shortest.y, 370.0f);
  EXPECT_FLOAT_EQ(raw.y, 640.0f);
}

TEST_F(TweenTest, KillAndIsTweeningByTarget) {
  int owner = 0;
  int other = 0;
  int completions = 0;
  Tween a = FloatTo(1.0f, 1.0f).SetTarget(&owner).OnComplete([&] { ++completions; });
  Tween b = FloatTo(1.0f, 1.0f).SetTarget(&owner).SetAutoKill(false);
  Tween c = FloatTo(1.0f, 1.0f).SetTarget(&other);
  a.Pause();
  EXPECT_TRUE(tweens.IsTweening(&owner));  // paused counts
  // A null target matches nothing, even though tweens without a target also hold null.
  EXPECT_FALSE(tweens.IsTweening(nullptr));
  b.Complete();
  a.Kill();
  EXPECT_FALSE(tweens.IsTweening(&owner));  // completed (kept alive) does not
  // Only b is counted, since a is already dead. The completion counter belongs to a, which was
  // killed without completing, so it stays 0.
  EXPECT_EQ(tweens.Kill(&owner, true), 1);
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(c.IsActive());
  EXPECT_EQ(tweens.Kill(nullptr), 0);
  EXPECT_EQ(tweens.KillAll(), 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillCreateAndReplaceTweens) {
  float other = 0.0f;
  Tween second;
  Tween first = FloatTo(1.0f, 0.5f).SetEase(Ease::Linear);
  // OnUpdate runs after the setter, so the callback already sees this step's value, 0.5 on the
  // first Update.
  first.OnUpdate([&] {
    if (value >= 1.0f) return;
    second.Kill();  // kill a tween not yet stepped in this frame
    first.OnUpdate([&] { first.Kill(); });  // replace itself; runs from the next step
  });
  second = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  Tween spawned;
  // A tween of zero duration completes on its first step, which makes `spawned` in the middle of
  // an Update.
  FloatTo(0.0f, 0.0f).OnComplete([&] {
    spawned = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 5.0f, 0.1f);
  });
  tweens.Update(0.25f, 0.25f);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(other, 0.0f);
  EXPECT_TRUE(first.IsActive());
  EXPECT_TRUE(spawned.IsActive());
  // The spawned tween lasts 0.1 s, so this single step of 0.25 s takes it to its end.
  tweens.Update(0.25f, 0.25f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FLOAT_EQ(other, 5.0f);  // the spawned tween moved on the frame after it was made

  int calls = 0;
  Tween once = FloatTo(1.0f, 1.0f);
  once.OnUpdate([&] {
    ++calls;
    once.OnUpdate(nullptr);  // a callback may remove itself
  });
  // Three steps cover 0.3 s of a 1 s tween, so it is still running and the count stays at 1 only
  // because the callback was removed.
  Run(3, 0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, BadCallsLogAndDoNothing) {
  LogCapture log(true);
  // A missing getter yields an inactive handle, not a tween that fails later.
  EXPECT_FALSE(tweens.To<float>(nullptr, [](float) {}, 1.0f, 1.0f).IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "getter and a setter"));
  Tween t = FloatTo(1.0f, 1.0f);
  // The nested Update is refused. Had its 1 s been applied, the 1 s tween would have finished and
  // t would not be active below.
  t.OnUpdate([&] { tweens.Update(1.0f, 1.0f); });
  tweens.Update(0.5f, 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a tween callback"));
  EXPECT_TRUE(t.IsActive());
}

TEST(Tweens, SharedManagerServesTheStaticCalls) {
  float x = 0.0f;
  // The lambdas capture the local x, and the shared manager outlives this test, so its tweens must
  // be killed before x goes away.
  Tween t = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetTarget(&x);
  EXPECT_TRUE(Tweens::IsTweening(&x));
  TweenManager::Shared().Update(0.5f, 0.5f);
  EXPECT_GT(x, 0.0f);
  EXPECT_EQ(Tweens::Kill(&x), 1);
  EXPECT_FALSE(t.IsActive());
  Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);  // the end value picks the type
  // A count of 1 also shows that the earlier Kill left nothing behind in the shared manager.
  EXPECT_EQ(Tweens::KillAll(), 1);
}

}  // namespace
}  // namespace engine
