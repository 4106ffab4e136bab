// RenderSettings: the scene-wide look: distance fog and the ambient light.
//
// Fog fades what is far towards the fog colour: linearly between the start and end distances,
// or exponentially by the density (squared exponential by default). The values are kept as given;
// a world reset brings back the defaults (fog off, grey, density 0.01, 0 to 300, ambient dark grey).
//
// Example:
//   engine::RenderSettings::SetFog(true);
//   engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
//   engine::RenderSettings::SetFogColor(feverFogColor);
//   engine::RenderSettings::SetFogEndDistance(120.0f);
#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static Color fogColor();
  static void SetFogColor(Color color);
  static float fogDensity();
  static void SetFogDensity(float density);
  static float fogStartDistance();
  static void SetFogStartDistance(float distance);
  static float fogEndDistance();
  static void SetFogEndDistance(float distance);
  static Color ambientLight();
  static void SetAmbientLight(Color color);
  static float ambientIntensity();
  static void SetAmbientIntensity(float intensity);

  // Reset: the defaults; also run by every world reset.
  static void Reset();
};

}  // namespace engine
