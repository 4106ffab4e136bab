// The lane-switch trail components of the run scene. They hear the heroine's lane switches
// ("onSwitchLeft", "onSwitchRight") and act on the effects around her:
//   SwitchLaneParticleForcer   bends the scene's gravity sideways against the move, then lets it
//                              fall back to zero over leftRightTime / timeFactor;
//   SwitchLaneParticleTurner   tilts its object into a switch or a rise and back, plays a turn-back
//                              flourish, and makes a skinned mesh blink by its "_Alpha";
//   SwitchLaneParticleVelocity keeps two values that fall back to zero after each switch.
//
// Example:
//   auto* forcer = trail->AddComponent<SwitchLaneParticleForcer>();
//   NotificationCenter::Post(nullptr, NotificationConstant::INGAME_ON_SWITCH_LEFT);  // gravity x +4
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"

class Notification;

namespace engine {
class MessageTable;
class SkinnedMeshRenderer;
}  // namespace engine

// LinearChange: a timed linear change: an elapsed time of -1 is stopped; each step adds dt and a
// ratio of 1 or more gives the end value.
struct LinearChange {
  float start = 0.0f;
  float end = 0.0f;
  float elapsed = -1.0f;
  float total = 0.0f;
  void Start(float from, float to, float seconds) {
    start = from;
    end = to;
    elapsed = 0.0f;
    total = seconds;
  }
  // Step: the value after `dt` more seconds, or `current` while stopped.
  float Step(float current, float dt);
};

class SwitchLaneParticleForcer : public engine::ComponentOf<SwitchLaneParticleForcer> {
 public:
  ZORV_COMPONENT(SwitchLaneParticleForcer);
  static void DescribeFields(engine::Fields<SwitchLaneParticleForcer>& fields);
  static void Messages(engine::MessageTable& table);

  float maxForceLeftRight = 4.0f;
  float timeFactor = 0.3f;
  float gravityX = 0.0f;
  LinearChange tail;

  void Start() override;
  void Update() override;
  void onSwitchLeft() { Switched(maxForceLeftRight); }
  void onSwitchRight() { Switched(-maxForceLeftRight); }
  void startTweenTailGravityX(float _TailTotaltime, float _tailEnd) { tail.Start(gravityX, _tailEnd, _TailTotaltime); }

 private:
  void Switched(float force);
};

class SwitchLaneParticleTurner : public engine::ComponentOf<SwitchLaneParticleTurner> {
 public:
  ZORV_COMPONENT(SwitchLaneParticleTurner);
  static void DescribeFields(engine::Fields<SwitchLaneParticleTurner>& fields);
  static void Messages(engine::MessageTable& table);

  float maxAngle = 15.0f;
  float maxRoll = 0.0f;
  float maxAngleUpwards = 15.0f;
  float timeFactor = 3.0f;
  engine::Sequence turnBackSeq;
  bool isTurningBack = false;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedRenderer;
  float blinkDuration = -1.0f;

  void Awake() override;
  void Update() override;
  // OnDestroy: the kept-alive flourish goes with the component that its callbacks call.
  void OnDestroy() override { turnBackSeq.Kill(); }
  void onSwitchLeft() { Tilt({0.0f, -maxAngle, maxRoll}); }
  void onSwitchRight() { Tilt({0.0f, maxAngle, -maxRoll}); }
  // onSwimup: the jump tilt; the rise notification is named otherwise and does not reach it.
  void onSwimup() { Tilt({maxAngleUpwards, 0.0f, 0.0f}); }
  void onSwimDownEnd();
  void turnBack();
  void showExpression();
  void turnBackComplete() { isTurningBack = false; }
  void StartBlink() { blinkDuration = 0.0f; }
  void EndBlink();
  void SetAlpha(float alpha);
  void FlashUpdate(float duration);

 private:
  void Tilt(engine::Vector3 euler);
};

class SwitchLaneParticleVelocity : public engine::ComponentOf<SwitchLaneParticleVelocity> {
 public:
  ZORV_COMPONENT(SwitchLaneParticleVelocity);
  static void DescribeFields(engine::Fields<SwitchLaneParticleVelocity>& fields);
  static void Messages(engine::MessageTable& table);

  float maxForceLeftRight = 15.0f;
  float maxForceX = 15.0f;
  float timeFactor = 3.0f;
  float gravityX = 0.0f;
  float forceX = 0.0f;

  void Start() override;
  void onSwitchLeft() { Switched(1.0f); }
  void onSwitchRight() { Switched(-1.0f); }

 private:
  void Switched(float sign);
};
