// SwitchLaneAnimationPlayerNew: the heroine's run animator driver, on her model beside its
// Animator ("Animators/Player"). It decides nothing about movement: the heroine, fever mode, the
// revive, the run start, the result page and the guide post notifications (their names are the
// handlers' names) or call it, and it plays or cross-fades the named states of her controller and
// sets its bool parameters. It ties the animator's speed to the run's clock scale, loops the
// footstep sound, keeps the leading hand ("isLeftHand", so strikes alternate), returns her to
// running after a strike, starts the falling pose after an air strike, and posts the facial
// expressions of a joyful moment. Playing the states is what makes the state hooks of her
// controller (player/PlayerAnimationStateHooks.h) run. The heroine reaches it as `animationPlayer`.
//
// Example:
//   heroine->animationPlayer->ChangeLeftHad();            // a left move leads with the left hand
//   NotificationCenter::Post(heroine, NotificationConstant::INGAME_ON_DIE);   // plays "die"
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Player;
namespace engine {
class AnimatorController;
class MessageTable;
}  // namespace engine

class SwitchLaneAnimationPlayerNew : public engine::ComponentOf<SwitchLaneAnimationPlayerNew> {
 public:
  ZORV_COMPONENT(SwitchLaneAnimationPlayerNew);
  static void DescribeFields(engine::Fields<SwitchLaneAnimationPlayerNew>& fields);
  static void Messages(engine::MessageTable& table);

  // HashedName: a state or parameter name with its hash worked out when the program is compiled,
  // for the checks Update makes every frame (hashing a name walks its characters).
  struct HashedName {
    std::string_view text;
    int hash;
  };

  engine::Ref<engine::Animator> animator;
  float speedBackup = 1.0f;
  std::shared_ptr<const engine::AnimatorController> runTimeAnimationController;
  // runTimeAnimationControllerFever: the fever controller's resource, set in the scene; none keeps
  // the road controller in fever.
  std::string runTimeAnimationControllerFever;
  engine::AnimatorStateInfo stateInfo;
  engine::Ref<Player> playerScript;
  int hashCanReturnToRun = 0;
  bool isPause = false;
  bool isResult = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- notification handlers ----
  void onSwitchLeft() { SwitchLane(true); }
  void onSwitchRight() { SwitchLane(false); }
  void onSwitchReadyAttackLeft() { ReadyAttack(true); }
  void onSwitchReadyAttackRight() { ReadyAttack(false); }
  void onSwitchLeftAttack() { SideStrike(true); }
  void onSwitchRightAttack() { SideStrike(false); }
  void OnSpecialAttack();
  void onSwimupRise();
  void onSwimupDecline();
  void onSwimupDeclineForce();
  void onSwimupLand();
  void onDeclineAfterAttack();
  void onSwimDownStart();
  void onSwimDownEnd();
  void onJumpDownAttack();
  void onJumpUpAttack();
  void onSwitchBeattack();
  void OnAttackedByWall();
  void WallBumperLeft() { WallBumper(true); }
  void WallBumperRigth() { WallBumper(false); }
  void OnClimbLeft() { ClimbStart(true); }
  void OnClimbRight();
  void OnClimbLeftEnd() { ClimbEnd(true); }
  void OnClimbRightEnd() { ClimbEnd(false); }
  void OnDive();
  void AttackRecoverRun();
  void onSwitchTread();
  void onSuperJump();
  void outSuperJump();
  void onDie();
  void onRebirth();
  void RebirthUp();
  void Rebirth();
  void RebirthDown();
  void onHappy();
  void onIdle();
  void onGo();
  void onVictory();
  void onSwitchResultIn();
  void ferverEnter();
  void ferverEnterLiuchengAnimation() {}
  void ferverDestinationDown();
  void ferverHalfWayDown();
  void ChangeControllerTofever();
  void ChangeControllerToRoad();
  void PauseGame();
  void ReturnGame();

  // ---- direct calls ----
  void onSwitchReadyAttackForward();
  void onSwitchForwardAttack();
  void onSwitchReadyJumpRushAttack();
  void onSwitchReadyPitchDownAttack();
  void onSwitchPitchDownAttack();
  bool GetIsLeftHand() const;
  void ChangeHad();
  void ChangeLeftHad();
  void ChangeRightHad();
  void setIsPause(bool pause);
  void setAnimatorSpeed(float speed);
  // ifStepSound: true unless "GoDie" or "InUI" is set (the footstep events ask it).
  bool ifStepSound() const;
  // CutScene: the state is a fever cut scene ("feverEnter", "feverFinalExit", "feverHalfExit").
  bool CutScene() const;
  void StopSwimupDeclineAfterAttack();
  void RebirthDownComplete();
  void SetAttackSpeedToZero() {}
  void SetAttackSpeedToOne() {}

 private:
  // Acts: most handlers act only while enabled or while the heroine is not under control.
  bool Acts() const;
  bool In(std::string_view state) const { return stateInfo.IsName(state); }
  bool In(HashedName state) const { return state.hash == stateInfo.fullPathHash || state.hash == stateInfo.shortNameHash; }
  bool InAny(std::initializer_list<std::string_view> states) const;
  bool InAny(std::initializer_list<HashedName> states) const;
  bool InRise() const { return InAny({"R_upRise", "L_upRise"}); }
  bool InDecline() const { return InAny({"R_upDecline", "L_upDecline"}); }
  bool InClimb() const { return InAny({"leftClimbWall", "rightClimbWall"}); }
  bool InStrike() const;
  // ByHand: "L_" + name (or name + "_L") when the left hand leads, else the right one.
  std::string_view ByHand(std::string_view left, std::string_view right) const;
  void Refresh();
  void PlayFromStart(std::string_view state) { PlayAt(state, 0.0f); }
  void PlayAt(std::string_view state, float normalizedTime);
  void PlayBare(std::string_view state);
  void Fade(std::string_view state, float duration);
  void SetBool(std::string_view name, bool value);
  void SetBool(HashedName name, bool value);
  bool GetBool(std::string_view name) const;
  void SetHand(bool left) { SetBool("isLeftHand", left); }
  bool HeroineOnGround() const;
  bool HeroineHigherThan(float height) const;
  bool HeroineClimbing() const;
  void SwitchLane(bool left);
  void ReadyAttack(bool left);
  void SideStrike(bool left);
  void WallBumper(bool left);
  void ClimbStart(bool left);
  void ClimbEnd(bool left);
  // StartReturnToRun: the automatic return to running after a strike.
  void StartReturnToRun();
  void EndRunningRoll();

  engine::Routine ReturnToRun();
  engine::Routine DeclineAfterAttack();
  engine::Routine Joy();

  bool registered_ = false;
  std::shared_ptr<const engine::AnimatorController> feverController_;
};
