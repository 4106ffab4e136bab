// MyButtonStrategyService: the game's one button strategy: the guide lets every object be
// pressed, and a press posts "ShowClickEffect" with its screen position, which the touch-effect
// manager turns into the touch wave.
//
// Example:
//   MyButtonStrategyService::SharedButtonStrategyService()->ShowClicleEffect({320, 568, 0});
#pragma once

#include "core/services/IMyButtonStrategyService.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class MyButtonStrategyService : public engine::ComponentOf<MyButtonStrategyService>, public IMyButtonStrategyService {
 public:
  ZORV_COMPONENT(MyButtonStrategyService);
  static constexpr const char* kObjectName = "MyButtonStrategyService";
  // POSITION_KEY: the data key of the press position (a 3-vector).
  static constexpr std::string_view POSITION_KEY = "position";

  // SharedButtonStrategyService: the one service, on its own object kept across scene loads.
  static MyButtonStrategyService* SharedButtonStrategyService();

  bool GuideCheckIsTrue(engine::GameObject* /*object*/) override { return true; }
  bool GuideSpecialCheckisFail(engine::GameObject* /*object*/) override { return true; }
  void PostGotoNextGuidStep() override {}
  void ShowClicleEffect(engine::Vector3 screenPosition) override;
};
