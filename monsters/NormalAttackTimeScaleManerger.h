// NormalAttackTimeScaleManerger: while the heroine dashes at a monster outside fever the whole
// game runs faster. An attack raises the engine's global time scale by a factor of its kind;
// clearing her targets brings it back. The heroine adds it at her creation.
//
// The global time scale is shared: the fever's own time scale and the slow motions of other
// parts write it too, and the last write wins. Only a change made here is undone here
// (`isChangeSpeed`), so normalising twice, or without an attack, leaves the scale alone.
//
// Example:
//   Player::sharedPlayer()->normalAttackTimeScaleManerger->SetTimeScaleToFast(AttackType::ROLL_ATTACK);
//   ...                                                    // 2.5 times as fast
//   Player::sharedPlayer()->normalAttackTimeScaleManerger->NormalizedTimeScale();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "monsters/AttackType.h"

class NormalAttackTimeScaleManerger : public engine::ComponentOf<NormalAttackTimeScaleManerger> {
 public:
  ZORV_COMPONENT(NormalAttackTimeScaleManerger);
  static void DescribeFields(engine::Fields<NormalAttackTimeScaleManerger>& fields);

  // nowAttackType: the attack under way (NONE once normal); lastAttackType: the last one that
  // asked for a time scale.
  AttackType nowAttackType = AttackType::NONE;
  AttackType lastAttackType = AttackType::NONE;
  float normalTimeScale = 1.0f;
  // FastTimeScale: side, roll, forward and pitch-down attacks.
  float FastTimeScale = 2.5f;
  float AoeFastTimeScale = 2.0f;
  // CaiTouFastTimeScale: landing on a monster's head.
  float CaiTouFastTimeScale = 1.0f;
  // ShangTiaoTimeScale: the upward jump attack.
  float ShangTiaoTimeScale = 2.0f;
  // isChangeSpeed: a fast time scale may be in force; set by every attack, even one of a kind
  // with no factor (left, right, none), so that the next normalising applies.
  bool isChangeSpeed = false;

  // Awake: the heroine's run starts at the normal time scale, whatever the end of the run before
  // left in force (her death's slow motion, an attack cut short).
  void Awake() override { SetTimeScaleToNormal(); }
  // SetTimeScaleToFast: an attack of `attackType` starts.
  void SetTimeScaleToFast(AttackType attackType);
  // NormalizedTimeScale: the normal scale again, when an attack had armed it.
  void NormalizedTimeScale();
  // SetTimeScaleToNormal: the normal scale and no attack, without disarming.
  void SetTimeScaleToNormal();
  // TweenTimeScale: the global time scale becomes `timeScaleEnd` at once.
  void TweenTimeScale(float timeScaleEnd);
};
