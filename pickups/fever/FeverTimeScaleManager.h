// FeverTimeScaleManager: the rhythm of a fever attack through the engine's global time scale:
// fast (1.2) while the attack reaches its target, slow (0.8) for a moment after the hit, then
// normal (1). Starting an attack also opens the fever swipe queue. Every change is immediate;
// while the game is paused (time scale 0) no request changes the scale and an error is logged.
// It sits on the heroine's object beside FeverModeManager.
//
// Example:
//   scale->SetTimeScaleToFast(AttackType::LEFTRIGHTATTACK);   // 1.2 until the hit
//   scale->SetTimeScaleToSlow();                              // 0.8, then 1 after 0.2 s
#pragma once

#include <optional>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "monsters/AttackType.h"

namespace engine {
class GameObject;
}  // namespace engine

class FeverTimeScaleManager : public engine::ComponentOf<FeverTimeScaleManager> {
 public:
  ZORV_COMPONENT(FeverTimeScaleManager);
  static void DescribeFields(engine::Fields<FeverTimeScaleManager>& fields);

  // Rhythm: the fast and slow scales and the slow-to-normal delay of one attack kind.
  struct Rhythm {
    float fast;
    float slow;
    float slowToNormalDelay;
  };

  AttackType nowAttackType = AttackType::NONE;
  float normalTimeScale = 1.0f;
  float timeScaleTweenLastEnd = 1.0f;
  float nowTimeScale = 1.0f;
  float leftRigthFastTimeScale = 1.2f;
  float leftRigthSlowTimeScale = 0.8f;
  float leftRigthSetTimeScaleSlowToNormalDelayTime = 0.2f;
  float jumpAttackFastTimeScale = 1.2f;
  float jumpAttackSlowTimeScale = 0.8f;
  float jumpAttackSetTimeScaleSlowToNormalDelayTime = 0.2f;
  float rollAttackFastTimeScale = 1.2f;
  float rollAttackSlowTimeScale = 0.8f;
  float rollAttackSetTimeScaleSlowToNormalDelayTime = 0.2f;
  float aoeAttackFastTimeScale = 1.2f;
  float aoeAttackSlowTimeScale = 0.8f;
  float aoeAttackSetTimeScaleSlowToNormalDelayTime = 0.2f;
  float downAttackFastTimeScale = 1.2f;
  float downAttackSlowTimeScale = 0.8f;
  float downAttackSetTimeScaleSlowToNormalDelayTime = 0.2f;
  float forwardAttackFastTimeScale = 1.2f;
  float forwardAttackSlowTimeScale = 0.8f;
  float forwardAttackSetTimeScaleSlowToNormalDelayTime = 0.2f;
  float pitchdownAttackFastTimeScale = 1.2f;
  float pitchdownAttackSlowTimeScale = 0.8f;
  float pitchdownAttackSetTimeScaleSlowToNormalDelayTime = 0.2f;

  void SetTimeScaleToFast(AttackType attackType);
  void SetTimeScaleToSlow();
  void SetTimeScaleToNormal(AttackType attackType);
  void SetTimeScaleToFastForHugeMonster(engine::GameObject* /*monster*/, AttackType /*attackType*/) {}
  // SetFeverTimeScale: control returns on the fever road; ResetData: a fever ends.
  void SetFeverTimeScale();
  void ResetData();

  // RhythmOf: the kind's rhythm, or null for a kind fever does not slow.
  std::optional<Rhythm> RhythmOf(AttackType attackType) const;

 private:
  void SetScale(float scale);
  engine::Routine SetTimeScaleSlowToNormal();
};
