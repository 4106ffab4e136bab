// FacialExpression: swaps a model's face texture between its normal, smiling and crying looks
// as the run and the interface animations ask, by notification.
//
// The textures are "expression/biaoqing_pingchang_N" (normal), "expression/biaoqing_xiao_N"
// (smiling) and "expression/biaoqing_ku_N" (crying), N = characterId; the one shown becomes the
// main texture of the renderer's own material at expressionIdx. A run blink smiles 0.1 s after
// it is asked and turns normal 1 s later, unless the heroine is in her death animation by then
// (so a death just after a blink keeps the crying face); an interface blink smiles after 1.1 or
// 2.1 s and turns normal 1 s later. Blinks run side by side and stop when the face is hidden.
//
// Example:
//   auto* face = faceRenderer->gameObject()->AddComponent<FacialExpression>();
//   face->characterId = 2;
//   NotificationCenter::Post(player, NotificationConstant::INGAME_ON_EXPRESSION_DIE);   // crying
#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class FacialExpression : public engine::ComponentOf<FacialExpression> {
 public:
  ZORV_COMPONENT(FacialExpression);
  static void DescribeFields(engine::Fields<FacialExpression>& fields);
  static void Messages(engine::MessageTable& table);

  enum class Look { Normal, Smiling, Crying };
  // TexturePath: the resource name of a look for a character.
  static std::string TexturePath(Look look, int characterId);

  void OnExpressionNormal() { Show(Look::Normal); }
  void OnExpressionHappy() { Show(Look::Smiling); }
  void OnExpressionDie() { Show(Look::Crying); }
  void OnExpressionBlink();
  void UIOnExpressionBlink();
  void Show(Look look);
  // current: the look shown last (normal before any); shown: a look has been set at all.
  Look current() const { return current_; }
  bool shown() const { return shown_; }

  int characterId = 0;
  int expressionIdx = 0;

 protected:
  void Awake() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  engine::Routine Blink();
  engine::Routine RecoverUnlessDead();
  engine::Routine UIBlink();
  engine::Routine UIRecover();
  static bool HeroineDying();

  Look current_ = Look::Normal;
  bool shown_ = false;
};
