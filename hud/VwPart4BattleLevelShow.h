// VwPart4BattleLevelShow: the level banner of the battle HUD (the root's "Difficulty_Up"). The
// root shows it when the run's difficulty rises at a save point; it reads the new level (the
// stage number with a leading "0" below 10 in the dark and gold-city modes), marks a new record
// and hides itself 5 s of game time later. Its layout's clip "Animations/LevelBannerShow" plays
// with each show and calls doShowPause a second in, giving back the pause button the save point hid.
//
// Example:
//   banner->DoShow();   // "07" in dark-mode stage 7, hidden again after 5 s
#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine

class VwPart4BattleLevelShow : public engine::ComponentOf<VwPart4BattleLevelShow, ViewBase> {
 public:
  ZORV_COMPONENT(VwPart4BattleLevelShow);
  static void Messages(engine::MessageTable& table);

  // StageText: a challenge stage as the banner shows it ("07", "12").
  static std::string StageText(int index) { return (index <= 9 ? "0" : "") + std::to_string(index); }

  void SetDarkLevelLab();
  void SetGoldCityLevelLab();
  // doShowPause: asks for the pause button; the banner's animation calls it.
  void doShowPause();

  engine::Ref<engine::GameObject> gobgMaxLevelSprite;
  engine::Ref<engine::AtlasSprite> gobjBG;
  engine::Ref<engine::Label> labCurrentLevel;
  float delay_hide = 5.0f;

 protected:
  void Call4Init() override;
  void Call4Show() override;

 private:
  engine::Routine HideLater();
};
