/*
 * Scales or shifts each component's own transform once, in Start, by the screen's width-to-height
 * ratio over a reference. Fixes that multiply the present value would compound if Start ran again;
 * those that assign a value would not.
 */
#include "layout/RatioFixes.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

float RatioFix::Ratio() { return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()); }

float RatioFix::Factor(int width, int height) { return (static_cast<float>(width) / static_cast<float>(height)) / kReference; }

void FixScreenSProportion::Start() {
  const float q = RatioFix::Ratio();
  if (q == RatioFix::kNineBySixteen) return;
  engine::Vector3 scale = transform()->localScale();
  scale.x *= q / RatioFix::kNineBySixteen;
  transform()->SetLocalScale(scale);
}

void FixScreenXProportion::Start() {
  const float q = RatioFix::Ratio();
  if (q == RatioFix::kReference) return;
  engine::Vector3 at = transform()->localPosition();
  at.x *= q / RatioFix::kReference;
  transform()->SetLocalPosition(at);
}

void FixScreenXproportionNew::Start() {
  const float q = RatioFix::Ratio();
  engine::Vector3 at = transform()->localPosition();
  // The old x is discarded, unlike in FixScreenXProportion, and kept only at the exact reference
  // ratio. On 1080 x 2340, 0.81923 * 320 - 124.7722 gives about 137.38.
  if (q != RatioFix::kReference) at.x = q / RatioFix::kReference * 640.0f * 0.5f - 124.7722f;
  transform()->SetLocalPosition(at);
}

void FixScreenXAndYProportion::Start() {
  const float k = RatioFix::Ratio() / RatioFix::kReference;
  transform()->SetLocalScale({k, k, 1.0f});
}

void ScaleToScreenWidth::Start() { transform()->SetLocalScale({RatioFix::Ratio() / RatioFix::kReference, 1.0f, 1.0f}); }
