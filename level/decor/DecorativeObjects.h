// Animated and decorative level objects on pattern objects: bobbing, a fish that spins as the
// heroine comes close, a swinging gate, effects that switch on at contact, a random offset at
// placement, a blocking animation that lets thieves and magic monsters through, an animation
// started at contact, and a falling rock's effect.
//
// Example (pattern-object template components):
//   {"type": "UpAndDown", "fields": {"speed": 1.5, "maxOffset": 0.3}}
//   {"type": "RandomLocationPlacer", "fields": {"leftX": -3, "rightX": 3, "randomZ": 2}}
//   {"type": "EffectEnabler", "fields": {"effectObeject": {"ref": "Glow"}}}   with a trigger collider
#pragma once

#include "core/PoolObjectBehavior.h"
#include "engine/anim/Animation.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "level/road/PathAwareObject.h"

class Player;

// UpAndDown: bobs along its own up axis between -maxOffset and maxOffset, on the run's clock.
class UpAndDown : public engine::ComponentOf<UpAndDown> {
 public:
  ZORV_COMPONENT(UpAndDown);
  static void DescribeFields(engine::Fields<UpAndDown>& fields);
  void Update() override;

  bool isMovingUp = false;
  float speed = 1.0f;
  float maxOffset = 0.3f;
};

// ComingFishRotate: between 50 and 60 units from the heroine it starts a turn, one at a time.
class ComingFishRotate : public engine::ComponentOf<ComingFishRotate> {
 public:
  ZORV_COMPONENT(ComingFishRotate);
  void Update() override;

  engine::Tween tweener;
};

// OnComingFish: a marker.
class OnComingFish : public engine::ComponentOf<OnComingFish> {
 public:
  ZORV_COMPONENT(OnComingFish);
  engine::Ref<Player> playerScript;
};

// QianZiAnimationController: the gate's two halves (its parent's first two children) swing open
// when the heroine arrives, in the right gate's clips or the left one's.
class QianZiAnimationController : public engine::ComponentOf<QianZiAnimationController, PoolObjectBehavior> {
 public:
  ZORV_COMPONENT(QianZiAnimationController);
  void Reset(engine::Transform* bornTransform, engine::Transform* localTransform) override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<engine::Animation> animL;
  engine::Ref<engine::Animation> animR;
};

// RandomLocationPlacer: moved once, when it starts, by a random x in [leftX, rightX] along its
// right axis and a random z in [-randomZ, randomZ] along its forward axis.
class RandomLocationPlacer : public engine::ComponentOf<RandomLocationPlacer, PoolObjectBehavior> {
 public:
  ZORV_COMPONENT(RandomLocationPlacer);
  static void DescribeFields(engine::Fields<RandomLocationPlacer>& fields);
  // The offset is drawn once, at Start, not again when the object first becomes active.
  void Awake() override {}
  void Start() override { Reset(nullptr, nullptr); }
  void Reset(engine::Transform* bornTransform, engine::Transform* localTransform) override;

  float leftX = 0.0f;
  float rightX = 0.0f;
  float randomZ = 0.0f;
};

// EffectEnabler: its effect object hidden when the object is made, shown at the heroine's contact.
class EffectEnabler : public engine::ComponentOf<EffectEnabler, PoolObjectBehavior> {
 public:
  ZORV_COMPONENT(EffectEnabler);
  static void DescribeFields(engine::Fields<EffectEnabler>& fields);
  void Reset(engine::Transform* bornTransform, engine::Transform* localTransform) override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<engine::GameObject> effectObeject;
};

// MyPlayAnimatorWithTrigger: a blocking animation (the first animation player below its first
// child) that plays once per placement when the heroine, a thief or a magic monster arrives;
// each placement puts the animated object back to its first pose.
class MyPlayAnimatorWithTrigger : public engine::ComponentOf<MyPlayAnimatorWithTrigger, PathAwareObject> {
 public:
  ZORV_COMPONENT(MyPlayAnimatorWithTrigger);
  static void DescribeFields(engine::Fields<MyPlayAnimatorWithTrigger>& fields);

  void Awake() override { Record(); }
  void ResetDatas() override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<engine::Animation> animator;
  engine::Vector3 position;
  engine::Vector3 rotation;
  engine::Vector3 scale;
  bool permitThrough = false;

 private:
  void Record();
};

// AnimationPlayerController: plays the animation of another object at the heroine's contact.
class AnimationPlayerController : public engine::ComponentOf<AnimationPlayerController> {
 public:
  ZORV_COMPONENT(AnimationPlayerController);
  static void DescribeFields(engine::Fields<AnimationPlayerController>& fields);
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<engine::GameObject> animationGameObject;
  engine::Ref<engine::Animation> animationInThisGameObject;
};

// RockFall: its effect (the third child) hidden and shown by the rock's animation events.
class RockFall : public engine::ComponentOf<RockFall> {
 public:
  ZORV_COMPONENT(RockFall);
  static void Messages(engine::MessageTable& table);
  void Awake() override;
  void Reset();
  void PlayEffect();

  engine::Ref<engine::GameObject> effect;
};
