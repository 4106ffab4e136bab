// VwParts4BattleEnegy: the battle HUD's energy bar. It fills as the heroine collects energy; a
// full bar shows the fever button (VwParts4FeverBth) with a shine, a sound and a voice line when
// fever is unlocked, and is turned into score at once when it is not. During fever the bar shows
// the heroine's fever blood. Each fever makes the next bar bigger: the run's first fill takes the
// run state's maximum, the second 200 and every later one 300.
//
// VwFabs4Enegy is one of the bar's particle effects with an alpha that fever mode's camera moves
// fade; VwParts4FeverBth is the fever button, whose tap posts the fever start.
//
// Example:
//   hud->partEnegy->updateEnergy(run->getEnergy(), false);   // on each energy change
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"
#include "visuals/ViewEffect.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine
class Notification;
class VwParts4FeverBth;

class VwFabs4Enegy : public engine::ComponentOf<VwFabs4Enegy, ViewEffect> {
 public:
  ZORV_COMPONENT(VwFabs4Enegy);
  static void Messages(engine::MessageTable& table);

  void ZorvUiAlphaHide(Notification* notification);
  void ZorvUiAlphaShow(Notification* notification);
  float curAlpha = 1.0f;

 private:
  void FadeTo(float alpha, float seconds);
  engine::Tween fade_;
};

class VwParts4BattleEnegy : public engine::ComponentOf<VwParts4BattleEnegy, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleEnegy);
  static void Messages(engine::MessageTable& table);

  static constexpr float kFullFeverBlood = 5.0f;
  // BarSize: the energy of a full bar after `fevers` fevers (`first` for the run's first).
  static float BarSize(int fevers, float first) { return fevers == 0 ? first : fevers == 1 ? 200.0f : 300.0f; }

  void updateEnergy(float nowEnergy, bool isInit);
  void ReckonStayPos(float sign);
  void changeViweState();
  void HideFeverEntryBth();

  // ---- notifications ----
  void ZorvChangeEnergyToScore();
  void DoubleEnergyShow();
  void DoubleEnergyHide();
  void ZorvFerverUiShow();
  void ZorvFerverUiHide();
  void ZorvFerverUiBloodRefresh();
  void ZorvFerverUiLooseBlood();

  engine::Ref<engine::Label> labVal;
  engine::Ref<engine::Slider> sldPro;
  engine::Ref<engine::AtlasSprite> sprsldPro, sprBg;
  engine::Ref<engine::GameObject> energy_max;
  engine::Ref<VwFabs4Enegy> eftOneStay, eftTwoStay, eftOneDo, eftTwoDo, eftFever;
  engine::Ref<VwParts4FeverBth> FeverJinru;
  bool canfever = true;
  engine::Vector3 locPos{-274.0f, 553.0f, 0.0f};
  float maxEnergy = -1.0f;
  float signType = 0.0f;
  float defLocPosY = -254.0f;
  bool isInFever = false;
  bool isUnLockFever = false;

  // PrepareEffects: the five effects found, given their behaviour and their render order where
  // they lack one. The first show does it too; the run scene's preload calls it beforehand so
  // that the first show, mid-run, adds no component. Harmless a second time.
  void PrepareEffects();

 protected:
  void Call4Init() override;

 private:
  engine::Routine ShowMax();
  float Cover() const;
};

class VwParts4FeverBth : public engine::ComponentOf<VwParts4FeverBth> {
 public:
  ZORV_COMPONENT(VwParts4FeverBth);
  static void Messages(engine::MessageTable& table);

  // FeverEnter: the button's tap: fever starts unless the run forbids it now.
  void FeverEnter();
  // CanEnter: whether a tap starts fever now.
  static bool CanEnter();

 protected:
  void Start() override;
};
