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

// RenderLook: every scene-wide value at once, with the defaults of a reset world. A scene's
// template data (SceneRenderSettings) is one of these too.
struct RenderLook {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
};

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

  // look, SetLook: all values at once.
  static RenderLook look();
  static void SetLook(const RenderLook& look);

  // Reset: the defaults; also run by every world reset.
  static void Reset();
};

}  // namespace engine
