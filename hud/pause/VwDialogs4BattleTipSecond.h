// VwDialogs4BattleTipSecond: the resume count-down page ("UI/WaitForTimePage"). Shown after every
// resume, it lifts the run's clock scale to 0.0001 so that the run hardly moves, counts 50 frames
// and then runs `exceCallDestroy` (the battle HUD root hands the run back) and hides itself.
//
// Example:
//   page->exceCallDestroy = [] { VwCtrls4Battle::HideWaitTimeUi(); };
//   page->DoShow();   // 50 frames later the run goes on
#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

class VwDialogs4BattleTipSecond : public engine::ComponentOf<VwDialogs4BattleTipSecond, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4BattleTipSecond);
  static constexpr std::string_view kPage = "UI/WaitForTimePage";
  static constexpr int kFrames = 50;
  static constexpr float kClockScale = 0.0001f;

  std::function<void()> exceCallDestroy;

  void Call4Show() override;

 private:
  engine::Routine em4CloseSelf();
};
