/*
 * Runs transform tweens through the real engine loop instead of stepping a manager by hand, so
 * time scale, object destruction and world reset act on them as in a game. Each test starts
 * tweens, advances the loop with Step and compares the transform with values worked out from the
 * elapsed share of the duration. Linear easing is set wherever a value is checked midway, which
 * keeps that share equal to the progress.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"

namespace engine {
namespace {

using engine::testing::ExpectNear;

class TransformTweensTest : public EngineTest {
 protected:
  // Made anew for each test, after the EngineTest base has been constructed.
  Transform* piece = GameObject::Create("piece")->transform();
};

TEST_F(TransformTweensTest, LoopSteppedTweensShakeAndSettle) {
  piece->SetLocalPosition({1.0f, 2.0f, 3.0f});
  // An even number of yoyo cycles ends on the way back, so the piece must finish where it started.
  TransformTweens::LocalMove(piece, {1.0f, 1.95f, 3.0f}, 0.08f).SetEase(Ease::Linear).SetLoops(60, LoopType::Yoyo);
  // 0.06 s of 0.08 s is 0.75 of the way, and 2 - 0.75 * 0.05 = 1.9625.
  Step(3, 0.02f);  // three quarters of the way down
  ExpectNear(piece->localPosition(), {1.0f, 1.9625f, 3.0f}, 1e-3f);
  EXPECT_TRUE(Tweens::IsTweening(piece));
  // 60 * 0.08 s is 4.8 s, or 240 steps; the three already taken carry the loop past the end.
  Step(240, 0.02f);  // 60 cycles of 0.08 s
  EXPECT_EQ(piece->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(Tweens::IsTweening(piece));
}

TEST_F(TransformTweensTest, TimeScaleZeroFreezesScaledTweensNotUnscaledOnes) {
  Transform* other = GameObject::Create("other")->transform();
  TransformTweens::MoveX(piece, 10.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time, so it goes on at a time scale of 0.
  TransformTweens::Scale(other, 3.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_EQ(piece->position().x, 0.0f);
  ExpectNear(other->localScale(), {2.0f, 2.0f, 2.0f}, 1e-3f);
  Time::SetTimeScale(0.5f);
  // Sixty steps at half speed give 0.5 s of scaled time, half of the way to 10.
  Step(60);
  EXPECT_NEAR(piece->position().x, 5.0f, 1e-3f);
}

TEST_F(TransformTweensTest, SingleAxesMoveTogether) {
  piece->SetPosition({1.0f, 1.0f, 1.0f});
  TransformTweens::MoveX(piece, 3.0f, 0.5f);
  TransformTweens::MoveY(piece, -1.0f, 0.5f);
  // The piece has no parent, so its local z and world z agree and all three tweens can be checked
  // in one position.
  TransformTweens::LocalMoveZ(piece, 5.0f, 0.5f);
  // One step more than the half second needs, so a sum that rounds just below 0.5 s cannot leave
  // the tweens unfinished.
  Step(31);
  EXPECT_EQ(piece->position(), Vector3(3.0f, -1.0f, 5.0f));
}

TEST_F(TransformTweensTest, RotateModesTurnTheirOwnWay) {
  Transform* fast = GameObject::Create("fast")->transform();
  Transform* shortest = GameObject::Create("shortest")->transform();
  Transform* raw = GameObject::Create("raw")->transform();
  fast->SetEulerAngles({0.0f, 350.0f, 0.0f});
  shortest->SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
  TransformTweens::Rotate(fast, Vector3(0.0f, 90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  TransformTweens::LocalRotate(shortest, Vector3(0.0f, 30.0f, 0.0f), 1.0f, RotateMode::Shortest).SetEase(Ease::Linear);
  TransformTweens::LocalRotate(raw, Vector3(0.0f, 640.0f, 0.0f), 1.0f, RotateMode::Raw).SetEase(Ease::Linear);
  Step(30);
  // 350 + 50 = 400, which reads as 40.
  EXPECT_NEAR(fast->eulerAngles().y, 40.0f, 0.05f);     // half of the 100 degree arc
  // The short way from 350 to 30 is 40 degrees; half of it gives 370, which reads as 10.
  EXPECT_NEAR(shortest->localEulerAngles().y, 10.0f, 0.05f);
  EXPECT_NEAR(raw->localEulerAngles().y, 320.0f, 0.05f);  // not the short way to 280
  Step(31);
  EXPECT_NEAR(fast->eulerAngles().y, 90.0f, 0.05f);
  // 640 less one whole turn is 280.
  EXPECT_NEAR(raw->localEulerAngles().y, 280.0f, 0.05f);
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(TransformTweensTest, DestroyedTargetEndsItsTweenUntouched) {
  int completions = 0;
  Tween move = TransformTweens::Move(piece, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
  Step(10);
  Object::Destroy(piece->gameObject());
  Step(100);
  EXPECT_FALSE(move.IsActive());
  // A tween ended by its link does not run OnComplete.
  EXPECT_EQ(completions, 0);

  // Destroyed in the middle of a sequence by one of its own callbacks: the rest is skipped.
  Transform* box = GameObject::Create("box")->transform();
  Sequence s = Sequence::Create();
  // The box goes while the sequence is being stepped, so the second Scale must be dropped before
  // its getter runs.
  s.Append(TransformTweens::Scale(box, 2.0f, 0.1f).OnComplete([box] { Object::DestroyImmediate(box->gameObject()); }))
      .Append(TransformTweens::Scale(box, 0.0f, 0.1f))
      .AppendCallback([&] { ++completions; });
  Step(60);
  // The count was 0 until here, so the 1 comes from the callback after the skipped part.
  EXPECT_EQ(completions, 1);  // the sequence itself went on
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(TransformTweens::Move(nullptr, {}, 1.0f).IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no transform"));
}

TEST_F(TransformTweensTest, WorldResetKillsTweensAndKeepsTheLoopHook) {
  int completions = 0;
  Tween before = TransformTweens::Move(piece, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { ++completions; });
  World::Reset();
  EXPECT_FALSE(before.IsActive());
  Transform* fresh = GameObject::Create("fresh")->transform();
  TransformTweens::Move(fresh, {1.0f, 0.0f, 0.0f}, 0.5f);
  // The fresh tween moves only if the loop still steps the manager after the reset; the same steps
  // would also have finished the killed one.
  Step(31);
  EXPECT_EQ(fresh->position(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
