/*
 * Runs a particle effect's playback as a small state machine and makes its module fields settable
 * from templates. The constructors and destructor keep an instance on the shared roster, through
 * which Advance moves its clocks. The public calls go through ForSystems to the per-system steps,
 * which set the flags and timers that Advance then uses up. paused_ and emitting_ are true only
 * while playing_ is true, and any new transition has to keep that.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/particles/ParticleSystemSet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

// ModuleField: a template field that writes one member of one of the system's modules.
template <class Module, class V>
FieldEntry ModuleField(std::string name, Module ParticleSystem::*module, V Module::*member) {
  // The field type comes from the member's own type V, so the two cannot drift apart. The cast to
  // ParticleSystem is unchecked: an entry may only be applied to a component of that class.
  return FieldEntry{std::move(name), detail::TypeOf<V>(),
                    [module, member](Component& component, const FieldValue& value, const std::vector<GameObject*>& nodes) {
                      (static_cast<ParticleSystem&>(component).*module).*member = detail::ValueOf<V>(value, nodes);
                    }};
}

}  // namespace

bool ParticleSystem::RegisterComponentType() {
  ComponentType type;
  type.name = "ParticleSystem";
  type.cppType = &typeid(ParticleSystem);
  type.create = [] { return std::unique_ptr<Component>(std::make_unique<ParticleSystem>()); };
  // A reference into type, so every push must come before type is moved into the registry at the
  // end.
  auto& m = type.fields;
  using P = ParticleSystem;
  m.push_back(ModuleField("main.duration", &P::main, &ParticleMainModule::duration));
  m.push_back(ModuleField("main.loop", &P::main, &ParticleMainModule::loop));
  m.push_back(ModuleField("main.startDelay", &P::main, &ParticleMainModule::startDelay));
  m.push_back(ModuleField("main.startLifetime", &P::main, &ParticleMainModule::startLifetime));
  m.push_back(ModuleField("main.startSpeed", &P::main, &ParticleMainModule::startSpeed));
  m.push_back(ModuleField("main.startSize", &P::main, &ParticleMainModule::startSize));
  m.push_back(ModuleField("main.startColor", &P::main, &ParticleMainModule::startColor));
  m.push_back(ModuleField("main.gravityModifier", &P::main, &ParticleMainModule::gravityModifier));
  m.push_back(ModuleField("main.simulationSpeed", &P::main, &ParticleMainModule::simulationSpeed));
  m.push_back(ModuleField("main.playOnAwake", &P::main, &ParticleMainModule::playOnAwake));
  m.push_back(ModuleField("main.useUnscaledTime", &P::main, &ParticleMainModule::useUnscaledTime));
  m.push_back(ModuleField("main.maxParticles", &P::main, &ParticleMainModule::maxParticles));
  m.push_back(ModuleField("shape.enabled", &P::shape, &ParticleShapeModule::enabled));
  m.push_back(ModuleField("shape.angle", &P::shape, &ParticleShapeModule::angle));
  m.push_back(ModuleField("shape.radius", &P::shape, &ParticleShapeModule::radius));
  m.push_back(ModuleField("shape.arc", &P::shape, &ParticleShapeModule::arc));
  m.push_back(ModuleField("shape.arcSpread", &P::shape, &ParticleShapeModule::arcSpread));
  m.push_back(ModuleField("shape.arcSpeed", &P::shape, &ParticleShapeModule::arcSpeed));
  m.push_back(ModuleField("shape.position", &P::shape, &ParticleShapeModule::position));
  m.push_back(ModuleField("shape.rotation", &P::shape, &ParticleShapeModule::rotation));
  m.push_back(ModuleField("shape.scale", &P::shape, &ParticleShapeModule::scale));
  m.push_back(ModuleField("velocityOverLifetime.enabled", &P::velocityOverLifetime, &ParticleVelocityModule::enabled));
  m.push_back(ModuleField("velocityOverLifetime.xMultiplier", &P::velocityOverLifetime, &ParticleVelocityModule::xMultiplier));
  m.push_back(ModuleField("velocityOverLifetime.yMultiplier", &P::velocityOverLifetime, &ParticleVelocityModule::yMultiplier));
  m.push_back(ModuleField("velocityOverLifetime.zMultiplier", &P::velocityOverLifetime, &ParticleVelocityModule::zMultiplier));
  m.push_back(ModuleField("velocityOverLifetime.speedModifierMultiplier", &P::velocityOverLifetime,
                          &ParticleVelocityModule::speedModifierMultiplier));
  FieldType shapeType = detail::TypeOf<ParticleSystemShapeType>();
  // The numbers must match the order of ParticleSystemShapeType; reordering that enum without this
  // table would make a name select another shape.
  shapeType.enumNames = {{"Sphere", 0}, {"Hemisphere", 1}, {"Cone", 2}, {"Box", 3}, {"Circle", 4}, {"Edge", 5}};
  FieldEntry shapeEntry = ModuleField("shape.shapeType", &P::shape, &ParticleShapeModule::shapeType);
  shapeEntry.type = std::move(shapeType);
  m.push_back(std::move(shapeEntry));
  return ComponentRegistry::Register(std::move(type));
}

ParticleSystem::ParticleSystem() { ParticleSystemSet::Shared().systems().Add(this); }

// A copy takes the settings, not the playback.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentOf<ParticleSystem>(other), main(other.main), shape(other.shape), velocityOverLifetime(other.velocityOverLifetime) {
  // The roster holds addresses, so a copy has to add its own. The playback members are left out of
  // the initialiser list and start at their defaults, that is, stopped.
  ParticleSystemSet::Shared().systems().Add(this);
}

ParticleSystem::~ParticleSystem() { ParticleSystemSet::Shared().systems().Remove(this); }

template <class Apply>
void ParticleSystem::ForSystems(bool withChildren, Apply&& apply) {
  // Without a game object there is no hierarchy to search, so the call then reaches this system
  // alone.
  if (!withChildren || gameObject() == nullptr) {
    apply(*this);
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::PlayOne() {
  // Resuming only lifts the pause; the clocks and any remaining delay stay as they were.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0;
  lingerLeft_ = 0.0;
  delayLeft_ = std::max(0.0, static_cast<double>(main.startDelay));
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
  // From here on the system is playing or paused, so the later branches need not handle a stopped
  // one.
  if (!playing_ && !paused_) return;
  // Nothing was made yet during the start delay, so nothing is left to live out.
  const bool clear = behavior == ParticleSystemStopBehavior::StopEmittingAndClear || delayLeft_ > 0.0;
  if (emitting_ && !clear) {
    emitting_ = false;
    paused_ = false;
    // Particles made just before the stop live longest, so a full startLifetime covers them all.
    lingerLeft_ = std::max(0.0, static_cast<double>(main.startLifetime));
    time_ = 0.0;
    return;
  }
  // Returning here keeps a repeated StopEmitting from refilling lingerLeft_ and drawing out the
  // ending.
  if (!emitting_ && !clear) return;  // already winding down
  playing_ = paused_ = emitting_ = false;
  time_ = lingerLeft_ = delayLeft_ = 0.0;
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) { system.PlayOne(); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    if (system.playing_) system.paused_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& system) { system.StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // Without emission a system is either stopped, where StopOne does nothing, or winding down,
    // where it ends at once.
    if (!system.emitting_) system.StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
  });
}

void ParticleSystem::SetTime(float seconds) {
  // With a duration of 5, 7 becomes 5 and -1 becomes 0; NaN and infinity leave the time unchanged.
  if (std::isfinite(seconds)) time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(std::max(main.duration, 0.0f)));
}

Vector3 ParticleSystem::gravity() const { return Physics::gravity() * main.gravityModifier; }

// The step is spent on the delay, then the emission, then the linger, each handing on what it did
// not use, so no time is lost where one phase ends inside a frame.
void ParticleSystem::Advance(float scaledSeconds, float unscaledSeconds) {
  if (!playing_ || paused_) return;
  const float frame = main.useUnscaledTime ? unscaledSeconds : scaledSeconds;
  // A negative or non-finite frame counts as 0, and a negative speed does too, so time never runs
  // backwards here.
  double left = std::isfinite(frame) && frame > 0.0f ? static_cast<double>(frame) * std::max(main.simulationSpeed, 0.0f) : 0.0;
  if (delayLeft_ > 0.0) {
    // With 0.1 s of delay left and a step of 0.3, the delay ends and 0.2 goes on to the emission.
    const double waited = std::min(delayLeft_, left);
    delayLeft_ -= waited;
    left -= waited;
  }
  if (emitting_) {
    // The floor of 0.05 keeps the fmod below from dividing by zero when duration is 0.
    const double duration = std::max(static_cast<double>(main.duration), 0.05);
    time_ += left;
    if (time_ < duration) return;
    if (main.loop) {
      // Keeps the overshoot, even across several passes: 12 with a duration of 5 becomes 2.
      time_ = std::fmod(time_, duration);
      return;
    }
    // Reaching 5.2 with a duration of 5 leaves 0.2, which is taken off the linger in this same
    // step.
    left = time_ - duration;
    time_ = duration;
    emitting_ = false;
    lingerLeft_ = std::max(0.0, static_cast<double>(main.startLifetime));
  }
  lingerLeft_ -= left;
  if (lingerLeft_ <= 0.0) {
    playing_ = false;
    lingerLeft_ = 0.0;
  }
}

void ParticleSystem::OnEnable() {
  if (!main.playOnAwake) return;
  // Play also reaches inactive systems, so this one may already be playing or paused; PlayOne
  // would then not restart it. Clearing first makes it begin from time 0 with its full delay.
  StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
  PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(ParticleSystemStopBehavior::StopEmittingAndClear); }

}  // namespace engine
