// SwitchLaneAnimation: the older run animator driver, still on the role models a role selector
// places under the heroine (SelectCharacter::SelectRole switches it on). The heroine's
// notifications (their names are the handlers' names) only leave pending flags; the flags reach
// the animator's bools when the model stands in the "empty" state, and each bool is cleared once
// its state is reached. It keeps the animator's speed with the run's clock and loops the
// footstep sound while the model runs.
//
// Example:
//   auto* older = model->AddComponent<SwitchLaneAnimation>();
//   older->onSwitchLeft();   // pending: goLeft, handed over in "empty"
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Animator;
class MessageTable;
}  // namespace engine

class SwitchLaneAnimation : public engine::ComponentOf<SwitchLaneAnimation> {
 public:
  ZORV_COMPONENT(SwitchLaneAnimation);
  static void DescribeFields(engine::Fields<SwitchLaneAnimation>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::Animator> animator;
  float speedBackup = 1.0f;
  bool isResult = false;
  bool randomLeftRightAnim = false;
  bool inUI = false;
  bool goRight = false;
  bool goLeft = false;
  bool goUp = false;
  bool goDownStart = false;
  bool goDownEnd = false;
  bool goDie = false;
  bool goHappy = false;
  bool goLeftAttack = false;
  bool goRightAttack = false;
  bool goJumpAttack = false;

  void Awake() override;
  void Update() override;

  // ---- notification handlers ----
  void onSwitchLeft() { Switch(true); }
  void onSwitchRight() { Switch(false); }
  void onSwitchLeftAttack() { SideAttack(true); }
  void onSwitchRightAttack() { SideAttack(false); }
  void onSwitchReadyAttackLeft();
  void onSwitchReadyAttackRight();
  // onSwimup: the jump. The notification "onSwimupRise" carries another name and does not reach it.
  void onSwimup();
  void onJumpDownAttack();
  void onSwimDownStart();
  void onSwimDownEnd();
  void onDie();
  void onRebirth();
  void onHappy();
  void onIdle();
  void onGo();
  void PauseGame();
  void ReturnGame();
  // ifStepSound: a footstep may sound (not dead, not on a page).
  bool ifStepSound() const;

 private:
  void Switch(bool left);
  void SideAttack(bool left);
  void SetBool(const char* name, bool value);
  bool GetBool(const char* name) const;
  void Play(const char* state);
  void ClearMoves();
  engine::Routine Joy();
};
