// MonsterAnimationController: drives a monster model's animator (content/Animators/Monster) by
// the parameter and state names its controller holds. The monster asks for an animation; most
// requests set their parameters at once and also leave a request flag, which is applied again
// the next time the model stands in "idle" (a request made during a cross-fade into idle is not
// lost), then cleared.
//
// It sits on the model (the monster root's child 2 / 0) beside the animator. Outside fever the
// animator runs at speed 1 whatever the run's clock; in fever it follows the heroine's clock.
//
// Example:
//   MonsterAnimationController* anim = monster->monsterAnimationController;
//   anim->PlayWarningAnimation();
//   anim->PlayHitBackToAttack();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class Animator;
}

class MonsterAnimationController : public engine::ComponentOf<MonsterAnimationController> {
 public:
  ZORV_COMPONENT(MonsterAnimationController);

  engine::Ref<engine::Animator> monsterAnimator;
  bool isAttack = false;
  bool isAdvance = false;
  bool isHitBack = false;
  bool isIdle = false;
  bool isDie = false;
  bool isHappy = false;
  bool isHitStandUp = false;
  bool isWarning = false;
  bool isRun = false;
  bool born = false;
  bool isScare = false;
  bool isAttackBack = false;
  bool isAttackStandUp = false;
  bool isRunOver = false;
  bool haveShield = true;
  float speedBackup = 1.0f;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  // GetAnimator: the animator of the monster root's child 2 / 0 (or of this object).
  virtual void GetAnimator();
  virtual void PlayWarningAnimation();
  virtual void PlayAttackAnimation();
  virtual void PlayHitBackAnimation();
  virtual void PlayAttackBackAnimation();
  virtual void PlayDieAnimation();
  virtual void PlayHappyAnimation();
  virtual void SetAdvanceIndex(int value);
  virtual void SetWarnAttackIndex(int value);
  virtual void PlayRandomIdel();
  virtual void AfterReset() {}
  virtual void AfterUpdate() {}
  virtual void ResetState();
  virtual void CheckAnimatorState();

  void Resett();
  void ResetIdel();
  void PlayAdvanceAnimation();
  void PlayScareAnimation();
  void PlayScareRunAnimation();
  void PlayRunToIdelAnimation();
  void PlayRunAnimationByPlayerRiberth();
  void PlayJumpAnimation();
  void PlayStopJumpAnimation();
  void PlayHitStandUpAnimation();
  void PlayAttackStandUpAnimation();
  void SetHaveShield(bool value);
  void PlayBornAnimation();
  void PlayIdelAnimation();
  void PlayTurnBackAnimation();
  void PlayHitBackToWarning();
  void PlayHitBackToAttack();
  void PlayAttackBackToWarning();
  void PlayAttackBackToAttack();
  void PlayHitGetUpToWarning();
  void PlayHitGetUpToAttack();
  void PlayAttackGetUpToWarning();
  void PlayAttackGetUpToAttack();

 private:
  // Acting: the component is enabled (most requests do nothing otherwise) and has an animator.
  engine::Animator* Acting() const;
  void Set(const char* name, bool value) const;
  // Transition: clears one request flag and its parameter and sets the target parameter.
  void Transition(bool& flag, const char* clears, const char* sets);
  std::string_view OwnerName() const;
};

// MonsterRandomIdle: the state behaviour on the monster animator's idle state; entering the
// state does nothing of its own.
class MonsterRandomIdle : public engine::StateMachineBehaviour {};

void RegisterMonsterAnimationStateHooks();
