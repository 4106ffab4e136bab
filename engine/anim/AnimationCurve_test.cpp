#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineComponentRegistration.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/json/Json.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

std::shared_ptr<AnimationClip> ClipOf(const std::string& text) {
  JsonParseResult parsed = ParseJsonObject(text);
  EXPECT_TRUE(parsed) << parsed.error;
  LoadResult<AnimationClip> clip = AnimationClip::FromJson(parsed.value, "test");
  EXPECT_TRUE(clip) << clip.error();
  return clip.shared();
}

ClipCurve CurveOf(const std::string& text) {
  JsonParseResult parsed = ParseJsonObject(text);
  EXPECT_TRUE(parsed) << parsed.error;
  std::string error;
  std::optional<ClipCurve> curve = ClipCurve::FromJson(parsed.value, "test", error);
  EXPECT_TRUE(curve) << error;
  return curve.value_or(ClipCurve{});
}

float YawOf(const CurveValue& value) { return AsQuaternion(value).eulerAngles().y; }

TEST(AnimationCurveTest, KnownCurvesGiveKnownValuesAtKnownTimes) {
  struct Case {
    const char* what;
    const char* curve;
    float time;
    float expected;  // the first number of the value (the yaw, in degrees, for rotations)
  };
  const Case cases[] = {
      {"linear, half way", R"({"property": "position", "keys": [[0, 0, 0, 0], [1, 2, 0, 0]]})", 0.5f, 1.0f},
      {"before the first key", R"({"property": "position", "keys": [[0.5, 3, 0, 0], [1, 2, 0, 0]]})", 0.1f, 3.0f},
      {"after the last key", R"({"property": "position", "keys": [[0, 0, 0, 0], [1, 2, 0, 0]]})", 4.0f, 2.0f},
      {"constant holds until the next key",
       R"({"property": "scale", "interpolation": "constant", "keys": [[0, 1, 1, 1], [0.5, 2, 2, 2]]})", 0.49f, 1.0f},
      {"constant takes the key at its time",
       R"({"property": "scale", "interpolation": "constant", "keys": [[0, 1, 1, 1], [0.5, 2, 2, 2]]})", 0.5f, 2.0f},
      // Hermite with flat ends is the smoothstep: 3s^2 - 2s^3 at s = 0.25 is 0.15625.
      {"smooth, flat ends",
       R"({"property": "position", "interpolation": "smooth", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]})", 0.25f, 0.15625f},
      // Given tangents of 1 on a line of slope 1 keep the line.
      {"smooth, given tangents",
       R"({"property": "position", "interpolation": "smooth",
           "keys": [{"t": 0, "v": [0, 0, 0], "out": [1, 0, 0]}, {"t": 1, "v": [1, 0, 0], "in": [1, 0, 0]}]})",
       0.3f, 0.3f},
      // The middle key's tangent is the slope of its neighbours (2 per second), the ends flat:
      // at s = 0.5 of the second span: 0.5 * 1 + 0.125 * 1 * 2 + 0.5 * 4 - 0.125 * 0 = 2.75.
      {"smooth, slope of the neighbours",
       R"({"property": "position", "interpolation": "smooth", "keys": [[0, 0, 0, 0], [1, 1, 0, 0], [2, 4, 0, 0]]})",
       1.5f, 2.75f},
      {"component float", R"({"component": "Light", "property": "intensity", "keys": [[0, 1], [2, 0]]})", 1.5f, 0.25f},
      {"material colour",
       R"({"path": "Body", "property": "material._Color", "keys": [[0, 1, 1, 1, 1], [1, 0, 0, 0, 1]]})", 0.75f, 0.25f},
  };
  for (const Case& c : cases) {
    const ClipCurve curve = CurveOf(c.curve);
    EXPECT_NEAR(curve.Sample(c.time)[0], c.expected, 1e-5f) << c.what;
  }
}

// A cursor only saves the search: whatever order the times come in, and whatever curve the cursor
// was last used on, the value is the one found without it.
TEST(AnimationCurveTest, ACursorGivesWhatTheSearchGivesWhereverTimeGoes) {
  const ClipCurve curve = CurveOf(R"({"property": "position", "interpolation": "smooth",
      "keys": [[0, 0, 0, 0], [0.2, 1, 0, 0], [0.4, 3, 1, 0], [0.4, 2, 1, 0], [0.7, 5, 0, 2], [1, 4, 0, 0]]})");
  const ClipCurve turn = CurveOf(R"({"property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 0, 90, 0], [1, 0, 180, 0]]})");
  struct Step {
    const char* what;
    float time;
  };
  const Step steps[] = {{"the start", 0.0f},          {"a frame on", 0.016f},     {"into the next span", 0.21f},
                        {"on a key", 0.2f},           {"on a doubled key", 0.4f}, {"past it", 0.41f},
                        {"several keys on", 0.95f},   {"back to the start", 0.01f}, {"after the last key", 1.5f},
                        {"back inside", 0.69f},       {"before the first", -1.0f}, {"the last key", 1.0f},
                        {"one span back", 0.5f}};
  for (const ClipCurve* tested : {&curve, &turn}) {
    for (int start : {0, 3, 99, -7}) {  // fresh, mid-curve, and left by a longer or a damaged curve
      int cursor = start;
      for (const Step& step : steps) {
        EXPECT_EQ(tested->Sample(step.time, false, &cursor), tested->Sample(step.time, false))
            << step.what << " at " << step.time << ", cursor from " << start;
      }
    }
  }
}

TEST(AnimationCurveTest, RotationsTurnTheShortWayAndCyclesRunOnAcrossTheSeam) {
  // 170 to -170 degrees of yaw is 20 degrees through 180, not 340 through 0.
  const ClipCurve turn = CurveOf(R"({"property": "rotation", "keys": [[0, 0, 170, 0], [1, 0, -170, 0]]})");
  EXPECT_NEAR(std::fabs(YawOf(turn.Sample(0.5f))), 180.0f, 0.01f);
  EXPECT_NEAR(YawOf(turn.Sample(0.25f)), 175.0f, 0.01f);
  const ClipCurve bent = CurveOf(R"({"property": "euler", "interpolation": "smooth",
                                     "keys": [[0, 0, 170, 0], [1, 0, -170, 0]]})");
  EXPECT_NEAR(std::fabs(YawOf(bent.Sample(0.5f))), 180.0f, 0.01f);
  const ClipCurve quaternion = CurveOf(R"({"property": "rotation", "keys": [[0, 0, 0, 0, 1], [1, 0, 0.70710678, 0, 0.70710678]]})");
  EXPECT_NEAR(YawOf(quaternion.Sample(0.5f)), 45.0f, 0.01f);

  // A cycle whose ends match: the seam's tangent is the slope from the key before the end to the
  // second key, so the value just after the start rises as it does just before the end falls.
  const ClipCurve bob = CurveOf(R"({"property": "position", "interpolation": "smooth",
                                    "keys": [[0, 0, 0, 0], [0.25, 1, 0, 0], [0.5, 0, 0, 0], [0.75, -1, 0, 0], [1, 0, 0, 0]]})");
  const float justAfter = bob.Sample(0.01f)[0];
  const float justBefore = bob.Sample(0.99f)[0];
  EXPECT_GT(justAfter, 0.0f);
  EXPECT_NEAR(justAfter, -justBefore, 1e-5f);
}

TEST(AnimationCurveTest, ClipsLoadWithAndWithoutCurvesAndLeaveOutDamagedOnes) {
  LogCapture capture(true);
  const auto bare = ClipOf(R"({"name": "StartCamera", "length": 3.2})");
  EXPECT_TRUE(bare->curves().empty());
  const auto mixed = ClipOf(R"({"name": "run", "length": 0.6, "loop": true, "curves": [
      {"path": "Hips", "property": "position", "keys": [[0, 0, 1, 0], [0.3, 0, 2, 0]]},
      {"path": "Hips", "property": "wobble", "keys": [[0, 1]]},
      {"path": "Leg_L", "property": "rotation", "keys": [[0, 1, 2]]},
      {"path": "Leg_R", "property": "rotation"},
      {"path": "Spine", "property": "position", "keys": [[0, "x", 0, 0]]}]})");
  ASSERT_EQ(mixed->curves().size(), 1u);
  EXPECT_EQ(mixed->curves()[0].path, "Hips");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "unknown property \"wobble\""));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "neither three angles nor four numbers"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no keys"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a list of numbers"));
}

// A small rig: Root / Model / Hips / Leg_L, the player on Root.
class CurvePlaybackTest : public EngineTest {
 protected:
  CurvePlaybackTest() {
    RegisterEngineComponents();
    model->transform()->SetParent(root->transform(), false);
    hips->transform()->SetParent(model->transform(), false);
    leg->transform()->SetParent(hips->transform(), false);
    hips->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
  }
  GameObject* root = GameObject::Create("Root");
  GameObject* model = GameObject::Create("Model");
  GameObject* hips = GameObject::Create("Hips");
  GameObject* leg = GameObject::Create("Leg_L");
};

TEST_F(CurvePlaybackTest, TheClipPlayerPosesNamedDescendantsLoopsAndHoldsTheEndOfAOnceClip) {
  auto* player = root->AddComponent<Animation>();
  player->AddClip(ClipOf(R"({"name": "bob", "length": 1, "wrapMode": "loop", "curves": [
      {"path": "Hips", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 3, 0]]},
      {"path": "Model/Hips/Leg_L", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 90, 0, 0]]}]})"),
                  "bob");
  player->AddClip(ClipOf(R"({"name": "rise", "length": 0.5, "curves": [
      {"path": "Hips", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 2, 2, 2]]}]})"),
                  "rise");
  ASSERT_TRUE(player->Play("bob"));
  Step(30);  // 0.5 s
  EXPECT_NEAR(hips->transform()->localPosition().y, 1.5f, 1e-4f);
  EXPECT_NEAR(leg->transform()->localEulerAngles().x, 45.0f, 0.01f);
  Step(42);  // 1.2 s: the loop wrapped to 0.2 s
  EXPECT_NEAR(hips->transform()->localPosition().y, 0.6f, 1e-4f);

  ASSERT_TRUE(player->Play("rise"));
  Step(60);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(hips->transform()->localScale().x, 2.0f, 1e-5f);
  // What the clip left no longer moves: the player writes nothing once it stopped.
  hips->transform()->SetLocalPosition({0.0f, 9.0f, 0.0f});
  Step(2);
  EXPECT_EQ(hips->transform()->localPosition().y, 9.0f);
}

// A pose held on its last frame writes the same rotation every frame; a bone that code turned in
// between is turned back all the same.
TEST_F(CurvePlaybackTest, AHeldPoseTurnsBackABoneThatCodeTurned) {
  auto* player = root->AddComponent<Animation>();
  player->AddClip(ClipOf(R"({"name": "hold", "length": 0.5, "wrapMode": "clampForever", "curves": [
      {"path": "Leg_L", "property": "rotation", "interpolation": "smooth", "keys": [[0, 0, 0, 0], [0.5, 0, 60, 0]]}]})"),
                  "hold");
  ASSERT_TRUE(player->Play("hold"));
  Step(45);
  EXPECT_NEAR(leg->transform()->localEulerAngles().y, 60.0f, 0.01f);
  const Quaternion held = leg->transform()->localRotation();
  for (const Quaternion turned : {Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::identity()}) {
    leg->transform()->SetLocalRotation(turned);
    Step();
    const Quaternion now = leg->transform()->localRotation();
    EXPECT_EQ(std::vector<float>({now.x, now.y, now.z, now.w}), std::vector<float>({held.x, held.y, held.z, held.w}));
  }
}

TEST_F(CurvePlaybackTest, CurvesBindToObjectsThatArriveLaterAndToComponentsAndMaterials) {
  auto* player = root->AddComponent<Animation>();
  player->AddClip(ClipOf(R"({"name": "glow", "length": 1, "wrapMode": "clampForever", "curves": [
      {"path": "Weapon", "property": "position", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
      {"path": "Lamp", "component": "Light", "property": "intensity", "keys": [[0, 2], [1, 0]]},
      {"path": "Body", "property": "material._Color", "keys": [[0, 1, 1, 1, 1], [1, 1, 0, 0, 1]]}]})"),
                  "glow");
  GameObject* lamp = GameObject::Create("Lamp");
  lamp->transform()->SetParent(hips->transform(), false);
  auto* light = lamp->AddComponent<Light>();
  GameObject* body = GameObject::Create("Body");
  body->transform()->SetParent(model->transform(), false);
  auto* renderer = body->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Zorv/Rim")));
  ASSERT_TRUE(player->Play());
  Step(30);
  EXPECT_NEAR(light->intensity, 1.0f, 1e-4f);
  EXPECT_NEAR(renderer->material()->color().g, 0.5f, 1e-4f);
  EXPECT_TRUE(renderer->ownsMaterial()) << "the curve tints the renderer's own material, not the shared one";

  // The weapon is hung on the rig only now, as a model compounder does.
  GameObject* weapon = GameObject::Create("Weapon");
  weapon->transform()->SetParent(hips->transform(), false);
  Step(15);
  EXPECT_NEAR(weapon->transform()->localPosition().x, 0.75f, 1e-4f);
  Step(60);  // clamp forever: it stays on its last frame
  EXPECT_NEAR(weapon->transform()->localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(light->intensity, 0.0f, 1e-5f);
}

// A template's animator gets its controller before the template's children are made: the one
// change of the hierarchy that follows must not count as a look-up already tried.
TEST_F(CurvePlaybackTest, AnAnimatorSetUpBeforeItsChildrenAnimatesThemFromTheFirstFrame) {
  auto controller = AnimatorController::Parse(R"({
    "clips": [{"name": "pop", "length": 1.0, "curves": [
                 {"path": "Spark", "property": "scale", "keys": [[0, 1, 1, 1], [1, 2, 2, 2]]}]}],
    "layers": [{"name": "Base Layer", "default": "pop", "states": [{"name": "pop", "clip": "pop"}]}]})",
                                              "Pop");
  ASSERT_TRUE(controller) << controller.error();
  auto* animator = root->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller.shared());
  GameObject* spark = GameObject::Create("Spark");
  spark->transform()->SetParent(root->transform(), false);
  Step(30);
  EXPECT_NEAR(spark->transform()->localScale().x, 1.5f, 1e-3f);
}

constexpr const char* kRig = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "clips": [{"name": "run", "length": 1.0, "loop": true, "curves": [
               {"path": "Hips", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]},
               {"path": "Leg_L", "property": "euler", "keys": [[0, 0, 0, 0], [1, 0, 0, 0]]}]},
            {"name": "jump", "length": 1.0, "curves": [
               {"path": "Hips", "property": "position", "keys": [[0, 4, 0, 0], [1, 4, 0, 0]]}]},
            {"name": "wave", "length": 1.0, "loop": true, "curves": [
               {"path": "Leg_L", "property": "euler", "keys": [[0, 80, 0, 0], [1, 80, 0, 0]]}]}],
  "layers": [{"name": "Base Layer", "default": "run",
              "states": [{"name": "run", "clip": "run", "speed": 2},
                         {"name": "jump", "clip": "jump",
                          "transitions": [{"to": "run", "exitTime": 1.0, "duration": 0.5, "fixedDuration": true}]}]},
             {"name": "Arms", "default": "wave", "weight": 0.5, "states": [{"name": "wave", "clip": "wave"}]}]
})";

TEST_F(CurvePlaybackTest, AnimatorStatesBlendThroughCrossFadesByTheirSpeedAndLayerWeights) {
  auto controller = AnimatorController::Parse(kRig, "Rig");
  ASSERT_TRUE(controller) << controller.error();
  leg->transform()->SetLocalEulerAngles({20.0f, 0.0f, 0.0f});  // the leg's rest pose
  auto* animator = root->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller.shared());

  Step(15);  // 0.25 s at the state's speed 2: half way through the run's second
  EXPECT_NEAR(hips->transform()->localPosition().y, 1.0f, 1e-4f);
  // The arms layer at half weight: half of the wave's 80 degrees over the run's 0.
  EXPECT_NEAR(leg->transform()->localEulerAngles().x, 40.0f, 0.05f);
  animator->SetLayerWeight(1, 1.0f);
  Step(1);
  EXPECT_NEAR(leg->transform()->localEulerAngles().x, 80.0f, 0.05f);
  animator->SetLayerWeight(1, 0.0f);

  // From the run into the jump over a run's length (0.5 s: 30 frames). Half way through, the
  // hips are at the mean of the two states, and the leg, which only the run poses (at 0), half
  // way back to its rest pose of 20 degrees.
  animator->Play("run", 0, 0.0f);
  animator->CrossFade("jump", 1.0f, 0);
  Step(15);
  ASSERT_TRUE(animator->IsInTransition(0));
  const float runY = 2.0f * (15.0f * 2.0f / 60.0f);
  EXPECT_NEAR(hips->transform()->localPosition().y, 0.5f * runY, 1e-3f);
  EXPECT_NEAR(hips->transform()->localPosition().x, 0.5f * 4.0f, 1e-3f);
  EXPECT_NEAR(leg->transform()->localEulerAngles().x, 10.0f, 0.05f);
  Step(15);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_NEAR(hips->transform()->localPosition().x, 4.0f, 1e-4f);
  EXPECT_NEAR(hips->transform()->localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(leg->transform()->localEulerAngles().x, 20.0f, 0.05f) << "the rest pose: the jump leaves the leg alone";
}

TEST_F(CurvePlaybackTest, WhatALeftStateAnimatedGoesBackToRestButCodeKeepsWhatNoClipTouches) {
  auto controller = AnimatorController::Parse(R"({
    "clips": [{"name": "die", "length": 0.5, "curves": [
                 {"path": "Model", "property": "euler", "keys": [[0, 0, 0, 0], [0.5, -80, 0, 0]]}]},
              {"name": "run", "length": 0.5, "loop": true, "curves": [
                 {"path": "Hips", "property": "position", "keys": [[0, 0, 0.5, 0], [0.5, 0, 0.5, 0]]}]}],
    "layers": [{"name": "Base Layer", "default": "die", "states": [{"name": "die", "clip": "die"},
                                                                  {"name": "run", "clip": "run"}]}]})",
                                              "Revive");
  ASSERT_TRUE(controller) << controller.error();
  auto* animator = root->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller.shared());
  Step(40);
  EXPECT_NEAR(model->transform()->localEulerAngles().x, 280.0f, 0.05f) << "lying after the fall";
  leg->transform()->SetLocalPosition({0.0f, -0.1f, 0.0f});  // a node no clip animates
  animator->Play("run");
  Step(1);
  EXPECT_NEAR(Quaternion::Angle(model->transform()->localRotation(), Quaternion::identity()), 0.0f, 0.01f)
      << "the revived run stands her up again";
  EXPECT_EQ(leg->transform()->localPosition().y, -0.1f);
}

}  // namespace
}  // namespace engine
