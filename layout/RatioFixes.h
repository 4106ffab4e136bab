// The ratio fixes: five components that scale or move their own object once, when created, by
// the screen's width-to-height ratio q against the 640 x 1136 reference (9 x 16 for the first).
// They do not use the device classes.
//
// Example:
//   const float k = RatioFix::Factor(1080, 2340);   // 0.81923
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "engine/scene/Behaviour.h"

namespace RatioFix {
// The float nearest to 640 / 1136.
inline constexpr float kReference = 0.5633803f;
inline constexpr float kNineBySixteen = 0.5625f;
// Ratio: width / height of the engine's screen, in single precision.
float Ratio();
// Factor: the screen's ratio over the reference.
float Factor(int width, int height);
}  // namespace RatioFix

class FixScreenSProportion : public engine::ComponentOf<FixScreenSProportion> {
 public:
  ZORV_COMPONENT(FixScreenSProportion);
  void Start() override;
};

class FixScreenXProportion : public engine::ComponentOf<FixScreenXProportion> {
 public:
  ZORV_COMPONENT(FixScreenXProportion);
  void Start() override;
};

class FixScreenXproportionNew : public engine::ComponentOf<FixScreenXproportionNew> {
 public:
  ZORV_COMPONENT(FixScreenXproportionNew);
  void Start() override;
};

class FixScreenXAndYProportion : public engine::ComponentOf<FixScreenXAndYProportion> {
 public:
  ZORV_COMPONENT(FixScreenXAndYProportion);
  void Start() override;
};

class ScaleToScreenWidth : public engine::ComponentOf<ScaleToScreenWidth> {
 public:
  ZORV_COMPONENT(ScaleToScreenWidth);
  void Start() override;
};
