// ParticleSystemEx: the game's wrapper over the particle systems of one effect object. At its
// creation it records each system's settings (24 values a system), so the effect can be scaled
// (setScale: sizes, speeds, gravity, shape and velocity from the recorded values), resized
// (setSize), paused and played (changeState) and faded (SetAlpha) as a whole.
// ParticleHelper restarts an effect; GameObjectLayerController puts objects on render layers at
// start; SizeChangeController plays a three-step scale at start.
//
// Example:
//   ParticleSystemEx* effect = ParticleSystemEx::Get(wave);   // added when missing
//   effect->setScale(2.0f);                                    // twice the recorded sizes
//   float hideAfter = effect->maxTime();                       // longest delay + duration + 0.01 s
//   effect->SetAlpha(128);                                     // above 1: read as 0..255
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

class ParticleSystemEx : public engine::ComponentOf<ParticleSystemEx> {
 public:
  ZORV_COMPONENT(ParticleSystemEx);

  // kRecorded: the settings recorded per system, by index: 0, 1 start size min and max; 2, 3
  // gravity modifier min and max; 4, 5 start speed min and max; 6 simulation speed; of the shape
  // 7 random direction, 8 spherical direction, 9 angle, 10 arc, 11 arc spread, 12-14 scale,
  // 15 mesh scale, 16 radius, 17, 18 arc speed min and max, 19 arc speed curve multiplier, 20 arc
  // speed multiplier; 21-23 the velocity-over-lifetime multipliers. Settings our particle systems
  // keep as one constant fill both min and max; those they lack are recorded as 0.
  static constexpr int kRecorded = 24;
  using Record = std::array<float, kRecorded>;

  // Get: the wrapper on the object, added when missing; null for no object.
  static ParticleSystemEx* Get(engine::GameObject* object);

  void Awake() override;

  float curScale() const { return curScale_; }
  // maxTime: the longest start delay plus duration of its systems (at least 0.1) plus 0.01 s.
  float maxTime() const { return maxTime_ + 0.01f; }
  // setScale: nothing below 0, without systems or at the current scale; else every system's
  // sizes, speeds, gravity, shape and velocity multipliers are the recorded ones × scale.
  void setScale(float _scale);
  // setSize: nothing below 0, without systems or at the current size; else every system's start
  // size is `size`.
  void setSize(float size);
  // changeState: pauses (true) or plays (false) every system; nothing when already so.
  void changeState(bool _isPause);
  // SetAlpha: nothing below 0; otherwise the alpha of "_Color" and "_TintColor" of every
  // renderer's current material, divided by 255 when above 1.
  void SetAlpha(float alpha);

  std::vector<engine::Ref<engine::ParticleSystem>> listAll;
  std::vector<engine::Ref<engine::Renderer>> listAllRenders;
  std::map<int, Record> dicDefaultScale;
  int lens = 0;
  float curSize = -1.0f;
  float showCurScale = 1.0f;

 private:
  void Collect();
  float curScale_ = 1.0f;
  bool _curState = false;
  float maxTime_ = 0.1f;
  bool collected_ = false;
};

// ParticleHelper: restarts every active particle system of an object and its children.
class ParticleHelper {
 public:
  static void ResetAllParticles(engine::GameObject* obj);
};

// GameObjectLayerController: at start, each of `Vfxs` goes onto the render layer of the same
// index of `Layers` (and its direct children too while `NeedChangeChild`).
class GameObjectLayerController : public engine::ComponentOf<GameObjectLayerController> {
 public:
  ZORV_COMPONENT(GameObjectLayerController);
  static void DescribeFields(engine::Fields<GameObjectLayerController>& fields);

  std::vector<engine::Ref<engine::GameObject>> Vfxs;
  std::vector<int> Layers;
  bool NeedChangeChild = true;

  void Start() override;
  const std::vector<engine::Ref<engine::GameObject>>& Parents();
  void SetGobjLayer(engine::GameObject* gobj, int layer);

 private:
  std::vector<engine::Ref<engine::GameObject>> parents;
  bool parentsCopied_ = false;
};

// SizeChangeController: at start, from the local origin, three scale steps with a cubic ease-out.
class SizeChangeController : public engine::ComponentOf<SizeChangeController> {
 public:
  ZORV_COMPONENT(SizeChangeController);
  static void DescribeFields(engine::Fields<SizeChangeController>& fields);

  float timeA = 0.0f, scaleA = 1.0f, timeB = 0.0f, scaleB = 1.0f, timeC = 0.0f, scaleC = 1.0f;

  void Start() override;
  void StartTweenThreeTimes(float timeA, float positonA, float timeB, float positonB, float timeC, float positonC);
};
