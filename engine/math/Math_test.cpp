/*
 * Pins down the conventions of the maths types: rounding, angle wrapping, the direction of
 * rotations, matrix inverses, hex colours and seeded random numbers. Rotations are mostly checked
 * by turning a known direction and comparing the result, since a quaternion and its negation
 * describe the same turn. The random stream tests reseed the shared state with InitState before
 * each comparison, so every series starts from its first draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "testing/ExpectNear.h"

namespace engine {
namespace {

using engine::testing::ExpectNear;

TEST(Mathf, RoundsHalvesToEvenAndWrapsAngles) {
  EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
  EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
  // -1 / 3 floors to -1, so one whole length is added: -1 + 3 = 2.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  // Wrapped into [0, 6) the value stays 4, one past the turning point at 3, so it comes back to 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  // 10 - 350 = -340 wraps to 20, the short way across zero.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  // The 0.1 left is less than the step, so the target itself is returned.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  // Ten seconds of 60 Hz steps against a smooth time of 0.3. `velocity` has to be carried from
  // step to step, as the spring keeps its speed there.
  for (int i = 0; i < 600; ++i) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Quaternion, EulerYawTurnsForwardToRightAndRoundTrips) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  const Vector3 angles{30.0f, 200.0f, 45.0f};
  ExpectNear(Quaternion::Euler(angles).eulerAngles(), angles, 1e-3f);
  EXPECT_TRUE(Quaternion::Euler(Quaternion::Euler(10, 20, 30).eulerAngles()) == Quaternion::Euler(10, 20, 30));
}

TEST(Quaternion, LookAndFromToRotationsPointWhereAsked) {
  const Vector3 dir = Vector3{1, 2, 3}.normalized();
  const Quaternion look = Quaternion::LookRotation(dir, Vector3::up());
  ExpectNear(look * Vector3::forward(), dir);
  // The right axis stays level, so looking along `dir` adds no roll.
  EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
  // Forward parallel to up leaves no sideways axis to build from; this takes the fallback through
  // FromToRotation.
  ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
  // Exactly opposite directions have a zero cross product, so the axis has to come from elsewhere.
  ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
  const Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);
  // Lerp clamps t, so 2 ends at the target instead of turning on to 180 degrees.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 2.0f),
                                Quaternion::Euler(0, 90, 0)), 0.0f, 1e-2f);
}

TEST(Matrix4x4, TrsInverseRoundTripsPoints) {
  const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 50, -20), {2, 2, 0.5f});
  const Vector3 p{0.3f, -4.0f, 7.0f};
  ExpectNear(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-3f);
  // A direction ignores translation.
  ExpectNear(Matrix4x4::Translate({1, 0, 0}).MultiplyVector({0, 1, 0}), {0, 1, 0});
  // A zero scale flattens x and cannot be undone, so inverse returns the zero matrix.
  EXPECT_TRUE(Matrix4x4::Scale({0, 1, 1}).inverse().GetColumn(0) == Vector4::zero());
}

TEST(Color, ParsesAndWritesHex) {
  ASSERT_TRUE(Color::FromHex("FF8000").has_value());
  EXPECT_EQ(Color::FromHex("#FF800080")->ToHex(true), "FF800080");
  EXPECT_FLOAT_EQ(Color::FromHex("FF8000")->a, 1.0f);
  EXPECT_FALSE(Color::FromHex("FF80").has_value());
  EXPECT_FALSE(Color::FromHex("GG8000").has_value());
}

TEST(Random, RangesFollowTheEngineBoundsAndSeedsRepeat) {
  Random a(7), b(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
  // Integer ranges leave out the second bound, also when it is the lower one: (-75, -78) yields
  // -75, -76 and -77. With 2000 draws, missing one of three values is practically impossible.
  std::set<int> ints, reversed;
  for (int i = 0; i < 2000; ++i) {
    ints.insert(a.NextRange(0, 3));
    reversed.insert(a.NextRange(-75, -78));
    const float f = a.NextRange(-106.0f, -75.0f);
    ASSERT_GE(f, -106.0f);
    ASSERT_LE(f, -75.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(reversed, (std::set<int>{-75, -76, -77}));
  // An empty range returns its bound.
  EXPECT_EQ(a.NextRange(5, 5), 5);
}

TEST(RandomStreams, EachStreamFollowsTheSeedAloneAndStartsOverWhenARunIsSeeded) {
  const RandomStreamName spawner{"test.spawner"};
  const RandomStreamName loot{"test.loot"};
  Random::InitState(11);
  Random& stream = Random::Stream(spawner);
  std::vector<std::uint32_t> alone;
  // The reference series, drawn with no other generator in use.
  for (int i = 0; i < 20; ++i) alone.push_back(stream.NextUInt());

  // Draws on another stream, on the shared generator and a stream first used mid-run move nothing.
  Random::InitState(11);
  std::vector<std::uint32_t> mixed;
  for (int i = 0; i < 20; ++i) {
    (void)Random::Range(loot, 0, 100);
    (void)Random::Range(0.0f, 1.0f);
    mixed.push_back(Random::Stream(spawner).NextUInt());
  }
  EXPECT_EQ(mixed, alone);
  EXPECT_EQ(&Random::Stream(spawner), &stream);  // reseeded in place
  Random::InitState(11);
  // A generator made by ForStream begins with the same number as the shared stream after InitState
  // with that seed.
  EXPECT_EQ(Random::Stream(loot).NextUInt(), Random::ForStream(11, loot).NextUInt());

  // Other names and other seeds give other numbers.
  Random::InitState(11);
  EXPECT_NE(Random::Stream(loot).NextUInt(), alone[0]);
  Random::InitState(12);
  EXPECT_NE(Random::Stream(spawner).NextUInt(), alone[0]);
  // Only the case of one letter differs, and that already makes another stream.
  EXPECT_NE(Random::ForStream(11, "test.spawneR").NextUInt(), alone[0]);
}

}  // namespace
}  // namespace engine
