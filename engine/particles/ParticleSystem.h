// ParticleSystem: a particle effect as data: its settings (main, shape and velocity modules)
// and its playback, which the game starts, pauses, stops and reads.
//
// Playback: Play starts a stopped system from time 0 after its start delay (a paused one goes on
// where it was); time then runs with the scaled frame time (unscaled with main.useUnscaledTime)
// times main.simulationSpeed, once a frame after LateUpdate. A looping system starts over at the
// end of its duration; one that does not loop stops emitting there and stops playing once its
// last particles have lived out main.startLifetime. Stop ends the emission the same way, or at
// once with StopEmittingAndClear; Clear drops the particles of a system that is no longer
// emitting, which ends it. Headless, no particles are simulated: the state above is what there
// is. With `withChildren` the call reaches every particle system under the object too (inactive
// ones included). A system with main.playOnAwake plays from the start each time its object
// becomes active; switching it off stops and clears it. Particles fall with the physics gravity
// (Physics::gravity) times main.gravityModifier. Templates set the modules' fields by
// "main.<field>", "shape.<field>" and "velocityOverLifetime.<field>".
//
// Example:
//   auto* sparks = effect->GetComponent<engine::ParticleSystem>();
//   sparks->main.startColor = feverColor;
//   sparks->shape.radius = 0.5f;
//   sparks->Play();
//   if (!sparks->isPlaying()) pool.Return(effect);
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };

struct ParticleMainModule {
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  float simulationSpeed = 1.0f;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  int maxParticles = 1000;
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float angle = 25.0f;
  float radius = 1.0f;
  float arc = 360.0f;
  float arcSpread = 0.0f;
  float arcSpeed = 1.0f;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale = Vector3::one();
};

struct ParticleVelocityModule {
  bool enabled = false;
  float xMultiplier = 1.0f;
  float yMultiplier = 1.0f;
  float zMultiplier = 1.0f;
  float speedModifierMultiplier = 1.0f;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  ParticleMainModule main;
  ParticleShapeModule shape;
  ParticleVelocityModule velocityOverLifetime;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);

  // isPlaying: started and not paused (also in the start delay and while the last particles
  // live out); isPaused; isStopped: neither; isEmitting: playing and still making particles.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_; }
  // time: seconds into the current pass of the duration (0 during the start delay).
  float time() const { return static_cast<float>(time_); }
  // SetTime: jumps within the duration.
  void SetTime(float seconds);
  // gravity: the acceleration its particles fall with.
  Vector3 gravity() const;

  // Engine-internal: the frame's step, in scaled and unscaled seconds.
  void Advance(float scaledSeconds, float unscaledSeconds);

  void OnEnable() override;
  void OnDisable() override;

  // RegisterComponentType: registers "ParticleSystem" with its module fields as dotted names
  // ("main.duration", ...); RegisterEngineComponents() calls it.
  static bool RegisterComponentType();

 private:
  template <class Apply>
  void ForSystems(bool withChildren, Apply&& apply);
  void PlayOne();
  void StopOne(ParticleSystemStopBehavior behavior);

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  double delayLeft_ = 0.0;
  double time_ = 0.0;
  double lingerLeft_ = 0.0;  // seconds the last particles still live after emission ended
};

}  // namespace engine
