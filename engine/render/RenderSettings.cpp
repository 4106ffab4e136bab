#include "engine/render/RenderSettings.h"

#include "engine/render/WorldScopedState.h"

namespace engine {
namespace {

struct Settings {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
};

}  // namespace

bool RenderSettings::fog() { return WorldScopedState<Settings>().fog; }
void RenderSettings::SetFog(bool on) { WorldScopedState<Settings>().fog = on; }
FogMode RenderSettings::fogMode() { return WorldScopedState<Settings>().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { WorldScopedState<Settings>().fogMode = mode; }
Color RenderSettings::fogColor() { return WorldScopedState<Settings>().fogColor; }
void RenderSettings::SetFogColor(Color color) { WorldScopedState<Settings>().fogColor = color; }
float RenderSettings::fogDensity() { return WorldScopedState<Settings>().fogDensity; }
void RenderSettings::SetFogDensity(float density) { WorldScopedState<Settings>().fogDensity = density; }
float RenderSettings::fogStartDistance() { return WorldScopedState<Settings>().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { WorldScopedState<Settings>().fogStart = distance; }
float RenderSettings::fogEndDistance() { return WorldScopedState<Settings>().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { WorldScopedState<Settings>().fogEnd = distance; }
Color RenderSettings::ambientLight() { return WorldScopedState<Settings>().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { WorldScopedState<Settings>().ambientLight = color; }
float RenderSettings::ambientIntensity() { return WorldScopedState<Settings>().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { WorldScopedState<Settings>().ambientIntensity = intensity; }
void RenderSettings::Reset() { WorldScopedState<Settings>() = Settings{}; }

}  // namespace engine
