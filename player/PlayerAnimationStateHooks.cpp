/*
 * Turns animator state callbacks into calls on the shared heroine, who is looked up afresh in each
 * callback, so a hook does nothing while there is none. Dive and fall hooks move her model on each
 * update and reset it on exit, while climb hooks start sound, particle and combo hold on entry.
 * The roll hook acts on exit and may send the animator back into its state. Registration at the
 * end ties each class to the name a controller uses.
 */
#include "player/PlayerAnimationStateHooks.h"

#include "core/ZorvAudioService.h"
#include "engine/anim/Animator.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"

namespace {

// kClimbComboHold: how long a climb keeps the combo from running out, seconds.
constexpr float kClimbComboHold = 1.8f;

// Sound and particle start even without run data; only the combo hold depends on it.
void StartClimb(Player& heroine, bool left) {
  ZorvAudioService::getAudioService()->PlayLoopAudio("SFX_Climb", 1.0f);
  heroine.CreateClimbParticle(left);
  if (InGameDataManager* run = heroine.ingamedatamanager.Get()) {
    run->SetComboCanNotEnd();
    run->SetComboHoldInTargetTiming(kClimbComboHold);
  }
}

// Runs on every update of the state, so a model tween still under way is killed first; otherwise
// both would drive the position.
void MoveModelToBound(Player& heroine, bool onDive) {
  heroine.KillModelTween();
  heroine.SetPosition(onDive);
}

}  // namespace

void OnDiveMovePlayer::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (Player* heroine = Player::sharedPlayer()) MoveModelToBound(*heroine, true);
}

void OnDiveMovePlayer::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (Player* heroine = Player::sharedPlayer()) heroine->SetLocalPostionToORiginal(true);
}

void OnSwitchToJumpDown::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  Player* heroine = Player::sharedPlayer();
  // Only once she no longer rises.
  if (heroine != nullptr && heroine->basicMovement != nullptr && heroine->basicMovement->GetVelocityY() <= 1.0f) {
    MoveModelToBound(*heroine, false);
  }
}

// Resets without testing the velocity, so it also runs when she left the state before any update
// moved the model.
void OnSwitchToJumpDown::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (Player* heroine = Player::sharedPlayer()) heroine->SetLocalPostionToORiginal(false);
}

void OnZorvClimbLeft::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  Player* heroine = Player::sharedPlayer();
  // Leaves the flag unset when there is no heroine, so a later entry can still start the climb.
  if (heroine == nullptr || isEnter) return;
  StartClimb(*heroine, true);
  isEnter = true;
}

void OnZorvClimbLeft::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) { isEnter = false; }

void OnZorvClimbRight::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (Player* heroine = Player::sharedPlayer()) StartClimb(*heroine, false);
}

void OnZorvDownStart::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->basicMovement == nullptr) return;
  // With isRoll true and both death flags false the roll plays again; if crashDie or fallDie is
  // set, the state that follows is left alone.
  if (heroine->basicMovement->isRoll && !heroine->crashDie && !heroine->fallDie) animator.Play("downStart");
}

namespace {
template <class Hook>
void RegisterHook(std::string_view name) {
  // The folder's registration may run more than once in a process (each test program's set-up).
  if (!engine::StateMachineBehaviour::IsRegistered(name)) engine::StateMachineBehaviour::Register<Hook>(name);
}
}  // namespace

void RegisterPlayerAnimationStateHooks() {
  // The strings must match the controller's spelling exactly, "Rigth" included.
  RegisterHook<OnDiveMovePlayer>("OnDiveMovePlayer");
  RegisterHook<OnSwitchToJumpDown>("OnSwitchToJumpDown");
  RegisterHook<OnZorvClimbLeft>("OnZorvClimbLeft");
  RegisterHook<OnZorvClimbRight>("OnZorvClimbRight");
  RegisterHook<OnZorvDownStart>("OnZorvDownStart");
  RegisterHook<OnExitWall>("OnExitWall");
  RegisterHook<OnResultIn>("OnResultIn");
  RegisterHook<OnZorvLeftRigthState>("OnZorvLeftRigthState");
  RegisterHook<OnLeftRigthAttack>("OnLeftRigthAttack");
  RegisterHook<OnUpRiseAttack>("OnUpRiseAttack");
}
