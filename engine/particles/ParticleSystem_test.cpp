/*
 * Checks a particle system's playback clock, its state changes and its loading from a template.
 * The fixture supplies a one-second looping system, stopped and empty, so that a test decides when
 * playback starts. Step advances the game by frames, 60 to the second as the expected times show,
 * and the tests then compare time() with the playing, emitting, paused and stopped states.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // Runs after both member initialisers below, so sparks already exists and has started; clearing
  // it lets a test begin at time zero with no particles.
  ParticleSystemTest() {
    sparks->main.duration = 1.0f;
    sparks->main.startLifetime = 0.5f;
    sparks->main.playOnAwake = false;
    sparks->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on being added
  }
  // Must stay declared before sparks, whose initialiser uses it.
  GameObject* effect = GameObject::Create("particles/huixue");
  ParticleSystem* sparks = effect->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaybackRunsAfterTheDelayAtTheSimulationSpeedAndLoops) {
  sparks->main.startDelay = 0.25f;
  sparks->main.simulationSpeed = 2.0f;
  sparks->Play();
  EXPECT_TRUE(sparks->isPlaying());
  Step(6);  // 0.1 s of game time, 0.2 s of the delay at double speed
  EXPECT_EQ(sparks->time(), 0.0f);
  // These steps add 0.1 s at double speed: 0.05 s finishes the 0.25 s delay and the other 0.05 s
  // shows up as time.
  Step(3);  // the delay ends half way into this step
  EXPECT_NEAR(sparks->time(), 0.05f, 1e-4f);
  Step(30);  // one more second at double speed: loops round
  EXPECT_NEAR(sparks->time(), 0.05f, 1e-4f);
  EXPECT_TRUE(sparks->isEmitting());

  Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_NEAR(sparks->time(), 0.05f, 1e-4f);
  // With the time scale at zero only unscaled time still advances: 3 steps at double speed add 0.1
  // s to the held 0.05 s.
  sparks->main.useUnscaledTime = true;
  Step(3);
  EXPECT_NEAR(sparks->time(), 0.15f, 1e-4f);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsOnceItsLastParticlesHaveLived) {
  sparks->main.loop = false;
  sparks->Play();
  // 60 steps reach the 1 s duration and end emission, but particles born near the end live up to
  // 0.5 s longer, so the system still counts as playing.
  Step(60);
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FLOAT_EQ(sparks->time(), 1.0f);
  // The last half second is 30 steps; the extra one carries the youngest particles past their
  // lifetime.
  Step(31);
  EXPECT_TRUE(sparks->isStopped());
  sparks->Play();
  EXPECT_EQ(sparks->time(), 0.0f);
  EXPECT_TRUE(sparks->isEmitting());
}

TEST_F(ParticleSystemTest, PauseStopAndClearReachChildrenWhenAsked) {
  GameObject* trail = GameObject::Create("trail");
  trail->transform()->SetParent(effect->transform());
  trail->SetActive(false);
  auto* child = trail->AddComponent<ParticleSystem>();
  child->main.playOnAwake = false;
  sparks->Play();
  EXPECT_TRUE(child->isPlaying());  // inactive children are reached too
  sparks->Play(false);
  Step(30);
  sparks->Pause(false);
  EXPECT_TRUE(sparks->isPaused());
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_FALSE(child->isPaused());
  // Paused steps add nothing: time stays at the 0.5 s gathered before the pause.
  Step(30);
  EXPECT_NEAR(sparks->time(), 0.5f, 1e-4f);
  sparks->Play(false);  // goes on where it was
  Step(6);
  EXPECT_NEAR(sparks->time(), 0.6f, 1e-4f);

  sparks->Stop();
  EXPECT_TRUE(sparks->isPlaying());  // the last particles still live
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(child->isPlaying());
  // Emission has already ended, so removing the remaining particles ends playback, for the child
  // as well.
  sparks->Clear();
  EXPECT_TRUE(sparks->isStopped());
  EXPECT_TRUE(child->isStopped());

  sparks->Play();
  sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(sparks->isStopped());
  EXPECT_TRUE(child->isStopped());
  sparks->Play();
  sparks->Clear();  // still emitting: clearing does not end it
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(ParticleSystemTest, ActivationPlaysAfreshAndDetachingKeepsThePoseAndThePlayback) {
  GameObject* anchor = GameObject::Create("anchor");
  anchor->transform()->SetPosition({1, 2, 3});
  effect->transform()->SetParent(anchor->transform(), false);
  // The world position becomes (1, 2, 3) + (0, -1, 1.5) = (1, 1, 4.5), which must survive the
  // detaching below.
  effect->transform()->SetLocalPosition({0, -1, 1.5f});
  sparks->main.playOnAwake = true;
  effect->SetActive(false);
  EXPECT_TRUE(sparks->isStopped());
  effect->SetActive(true);
  EXPECT_TRUE(sparks->isPlaying());
  Step(30);
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_EQ(sparks->time(), 0.0f);  // restarted, as a pooled effect taken again

  Step(12);
  effect->transform()->SetParent(nullptr, true);
  anchor->transform()->SetPosition({50, 0, 0});
  EXPECT_EQ(effect->transform()->position(), Vector3(1, 1, 4.5f));
  // 12 steps before the detaching and 6 after it make 0.3 s, so changing the parent did not
  // restart the clock.
  Step(6);
  EXPECT_NEAR(sparks->time(), 0.3f, 1e-4f);

  auto* copy = Object::Instantiate(effect)->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(copy->main.duration, 1.0f);
  EXPECT_TRUE(copy->isPlaying());  // plays on its own activation, from the start
  EXPECT_EQ(copy->time(), 0.0f);

  Physics::SetGravity({4, 0, 0});
  sparks->main.gravityModifier = 0.5f;
  EXPECT_EQ(sparks->gravity(), Vector3(2, 0, 0));
}

TEST_F(ParticleSystemTest, TemplatesSetTheModulesByName) {
  auto parsed = ObjectTemplate::Parse(R"({"name": "particles/fever_ruchang", "components": [
      {"type": "ParticleSystem", "fields": {"main.duration": 2, "main.loop": false, "main.startColor": "FF8800",
       "main.startSize": 0.4, "main.playOnAwake": false, "shape.shapeType": "Box", "shape.scale": [2, 1, 1],
       "shape.arcSpeed": 3, "velocityOverLifetime.yMultiplier": 0.5}},
      {"type": "ParticleSystemRenderer", "fields": {"sortingOrder": 7}}]})",
                                      "test");
  ASSERT_TRUE(parsed) << parsed.error();
  GameObject* made = parsed->Instantiate();
  auto* system = made->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_FLOAT_EQ(system->main.duration, 2.0f);
  EXPECT_FALSE(system->main.loop);
  // Hex 88 is 136, hence 136/255 for green; with no alpha digits given, alpha comes out as 1.
  EXPECT_EQ(system->main.startColor, Color(1.0f, 136.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(system->main.startSize, 0.4f);
  EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::Box);
  EXPECT_EQ(system->shape.scale, Vector3(2, 1, 1));
  EXPECT_FLOAT_EQ(system->shape.arcSpeed, 3.0f);
  EXPECT_FLOAT_EQ(system->velocityOverLifetime.yMultiplier, 0.5f);
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(made->GetComponent<ParticleSystemRenderer>()->sortingOrder(), 7);
}

}  // namespace
}  // namespace engine
