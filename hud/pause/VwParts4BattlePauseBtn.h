// VwParts4BattlePauseBtn: the pause button of the run interface. A tap runs `action4Click`, which
// the battle HUD root sets to its pause; the button draws its normal or fever look
// (refreshBtnView) and hides on the two hide notifications. Its upper place sits lower on the
// tall screens.
//
// Example:
//   button->action4Click = [hud] { hud->funcPauseBattleGame(); };
//   button->refreshBtnView(true);   // the fever look
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
}

class VwParts4BattlePauseBtn : public engine::ComponentOf<VwParts4BattlePauseBtn, ViewBtn> {
 public:
  ZORV_COMPONENT(VwParts4BattlePauseBtn);
  static void Messages(engine::MessageTable& table);

  void refreshBtnView(bool fever);
  void HidePauseBtn() { DoHide(); }
  void HideFeverPauseBtn() { DoHide(); }
  void PauseBtnUp1();
  void PauseBtnDown1();
  void PauseBtnUp2();
  void PauseBtnDown2();
  bool isFever() const { return isFever_; }

  engine::Ref<engine::AtlasSprite> sprBtn;
  std::string normarImg = "ingame_zanting";
  std::string feverImg = "ingame_fever_zanting";
  engine::Vector3 uppos, downpos;
  std::function<void()> action4Click;

  void Call4Init() override;
  void Call4OnClick() override;

 private:
  engine::Tween MoveTo(engine::Vector3 at);
  engine::Tween up1, down2;
  bool isFever_ = false;
};
