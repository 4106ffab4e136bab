// VwDialogs4FeverSettleMent: the fever settlement on the battle screen. Shown after a fever has
// ended ("ShowFeverSettleMentUI", by the battle HUD root), it hands the fever's coins and event
// coins to the run's tallies and shows the fever's score; on "StartFeverSettleMent" (3 s after the
// fever's end) the score flies to the HUD's score and is added to the run with the fever
// multiplier, once a showing. Hidden before the fly ends (the run going to its result page), it
// still adds the score, so no fever score is lost. The HUD root finds it at "FeverSettleMent".
//
// Example:
//   dialog->DoShow();                 // the loot moves, the score shows
//   NotificationCenter::Post(run, ZorVNotificationConstant::ZORV_START_FEVER_SETTLE_MENT);
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"
#include "run/TrophyData.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Label;
class MessageTable;
class Transform;
}  // namespace engine

class VwDialogs4FeverSettleMent : public engine::ComponentOf<VwDialogs4FeverSettleMent, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4FeverSettleMent);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::Transform> trsfWrapScore;
  engine::Ref<engine::Label> labScore;
  TrophyData currentFeverTrophyData;
  int currentFeverSocre = 0;
  engine::Sequence hotSeqScore;
  bool isCompleteScore = false;
  float scoreFlyTime = 0.3f;
  float scoreFlyEndScale = 0.6f;
  engine::Vector3 scoreToPos{-213.0f, 532.0f, 0.0f};
  static constexpr engine::Vector3 kScoreRestPos{-213.0f, 450.0f, 0.0f};

  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override;
  void StartFeverSettleMent();
  void CloseFeverSettleMentUI() {}
  // GainFeverScoreImmediate: the fever score into the run, once a showing.
  void GainFeverScoreImmediate();

 private:
  void CallCompleteScore();
};
