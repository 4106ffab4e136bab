// VwParts4BattleCombo: the combo counter of the battle HUD. Each combo step shows the count,
// coloured by its band, with a pop; every tenth step up to 60 (and 100) brings a banner for 2 s
// and a voice line; the run state's "close to lapsing" fades the part to 0.3, the next step makes
// it opaque again, and the combo's end, the heroine's death or a broken fever hide it. The combo
// itself (counting, timing) is the run state's.
//
// The waits (0.1 s before the banner check, the banner's 2 s) count game time in the part's own
// frame step, so a combo step costs no routine of its own; hiding the part drops them.
//
// Example:
//   combo->OnInitData(false);
//   combo->DoShow();
//   combo->ZorvTriggerComboUIShow(notification);   // COMBO_AMOUNT_KEY 10: "10" and the first banner
#pragma once

#include <array>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "hud/parts/HudTweens.h"
#include "ui/views/ViewBase.h"

class Notification;
namespace engine {
class Label;
class Widget;
}  // namespace engine

class VwParts4BattleCombo : public engine::ComponentOf<VwParts4BattleCombo, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleCombo);
  static void Messages(engine::MessageTable& table);

  // ---- called by the HUD root ----
  void ZorvTriggerComboUIShow(Notification* notification);
  void ZorvTriggerComboUIShow(int count, bool playAudio);
  void OnInitData(bool isFeverCombo) {
    isFever = isFeverCombo;
    isPreFever = isFeverCombo;
  }

  // ---- notifications ----
  void ZorvPreEndHideComboUI();
  void ZorvEndComboUI() { DoHide(); }
  void ZorvHideUiImmediately() { DoHide(); }
  void ZorvCombohide() { DoHide(); }

  // BannerIndex: the banner of a combo count, 0 for none (10 to 60 by tens, and 100 as the sixth).
  static int BannerIndex(int count);
  // SetLabelColor: the number's colour by band (white in fever's run-up), the caption white.
  void SetLabelColor(engine::Label* label, int count);
  void comboAndLableEffect();
  void comboPraiseShow(int index);
  void playComboSound(int index, bool play);
  void initAttrsStates();

  engine::Ref<engine::Label> labCombo;
  engine::Ref<engine::Label> labComboLevel;
  engine::Ref<engine::Label> labTit;
  engine::Ref<engine::Widget> widgetSelf;
  std::array<std::string, 6> levelArrs;
  bool isPraising = false;
  bool isFever = false;
  bool isPreFever = false;
  HudPulse comboParticleSequence;
  HudPulse comboParticleSequenceNumber;
  float enlargeTime = 0.05f;
  float shrinkTime = 0.05f;
  float normalTotalEnlargeScale = 1.17f;
  float feverTotalEnlargeScale = 1.17f;
  engine::Tween hotTwnAlpha;
  float duration_alpha = 0.8f;

  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override;

 protected:
  void Update() override;

 private:
  void StopFade();

  // The pending banner check (count and audio flag) and the time left of the one showing.
  float checkIn_ = -1.0f;
  int checkCount_ = 0;
  bool checkAudio_ = false;
  float praiseLeft_ = -1.0f;
};
