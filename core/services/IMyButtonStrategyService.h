// IMyButtonStrategyService: what a touch button asks before and after a press: the newbie
// guide's checks and the touch wave. The interface framework's MyButtonStrategyService answers
// it; the service factory hands it out (GetButtonStrategyService).
//
// Example:
//   IMyButtonStrategyService* strategy = ZorvServiceFactory::SharedZorvServiceFactory()->GetButtonStrategyService();
//   if (strategy->GuideCheckIsTrue(button)) strategy->ShowClicleEffect(pressedAt);
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

class IMyButtonStrategyService {
 public:
  virtual ~IMyButtonStrategyService() = default;
  // GuideCheckIsTrue: the guide lets this object be pressed.
  virtual bool GuideCheckIsTrue(engine::GameObject* object) = 0;
  // GuideSpecialCheckisFail: the object is subject to the guide's special check.
  virtual bool GuideSpecialCheckisFail(engine::GameObject* object) = 0;
  virtual void PostGotoNextGuidStep() = 0;
  // ShowClicleEffect: the touch wave at a screen position.
  virtual void ShowClicleEffect(engine::Vector3 screenPosition) = 0;
};
