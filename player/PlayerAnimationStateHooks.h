// The heroine's animation state hooks: small behaviours that her animator controller attaches to
// states of her run animation ("Animators/Player"). They act on the shared heroine when a state
// is entered, on each animator step while it plays, or when it is left:
//   OnDiveMovePlayer      dive: the model moves towards the dive bound; back to rest when left
//   OnSwitchToJumpDown    falling after a jump: the same with the jump bound, once she no longer
//                         rises (vertical velocity 1 or less)
//   OnZorvClimbLeft       left wall climb: the looping climb sound, the climb particle on her
//                         left, and the combo held for 1.8 s; once per stay in the state
//   OnZorvClimbRight      right wall climb: the same on the right, on every entry
//   OnZorvDownStart       roll: played again when it ends while she still rolls and lives
//   OnExitWall, OnResultIn, OnZorvLeftRigthState, OnLeftRigthAttack, OnUpRiseAttack: no behaviour
// Every hook does nothing while no heroine lives. They are registered with the folder's
// components (RegisterPlayerComponents).
//
// Example (a controller state naming a hook):
//   {"name": "leftClimbWall", "clip": "leftClimbWall", "behaviours": ["OnZorvClimbLeft"]}
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

class OnDiveMovePlayer : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class OnSwitchToJumpDown : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class OnZorvClimbLeft : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  // isEnter: the climb sound and particle run for this stay in the state already.
  bool isEnter = false;
};

class OnZorvClimbRight : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class OnZorvDownStart : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class OnExitWall : public engine::StateMachineBehaviour {};
class OnResultIn : public engine::StateMachineBehaviour {};
class OnZorvLeftRigthState : public engine::StateMachineBehaviour {};
class OnLeftRigthAttack : public engine::StateMachineBehaviour {};
class OnUpRiseAttack : public engine::StateMachineBehaviour {};

// RegisterPlayerAnimationStateHooks: makes every hook above known by its class name.
void RegisterPlayerAnimationStateHooks();
