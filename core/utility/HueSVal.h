// HueSVal: a colour as hue, saturation and value.
//
// Example:
//   HueSVal sky(0.58f, 0.4f, 0.9f);
//   float brighter = sky.value + 0.1f;
#pragma once

struct HueSVal {
  HueSVal() = default;
  HueSVal(float h, float s, float v) : hue(h), saturation(s), value(v) {}

  float hue = 0.0f;
  float saturation = 0.0f;
  float value = 0.0f;
};
