/*
 * Keeps no values of its own: each call fetches the world's one RenderLook afresh and reads or
 * writes it there, which is how a world reset reaches these settings. Setters store what they are
 * given without clamping or comparing, so a fog start beyond the fog end is kept as it is.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/WorldScopedState.h"

namespace engine {
using Settings = RenderLook;

bool RenderSettings::fog() { return WorldScopedState<Settings>().fog; }
void RenderSettings::SetFog(bool on) { WorldScopedState<Settings>().fog = on; }
FogMode RenderSettings::fogMode() { return WorldScopedState<Settings>().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { WorldScopedState<Settings>().fogMode = mode; }
Color RenderSettings::fogColor() { return WorldScopedState<Settings>().fogColor; }
void RenderSettings::SetFogColor(Color color) { WorldScopedState<Settings>().fogColor = color; }
float RenderSettings::fogDensity() { return WorldScopedState<Settings>().fogDensity; }
void RenderSettings::SetFogDensity(float density) { WorldScopedState<Settings>().fogDensity = density; }
float RenderSettings::fogStartDistance() { return WorldScopedState<Settings>().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { WorldScopedState<Settings>().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return WorldScopedState<Settings>().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { WorldScopedState<Settings>().fogEndDistance = distance; }
Color RenderSettings::ambientLight() { return WorldScopedState<Settings>().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { WorldScopedState<Settings>().ambientLight = color; }
float RenderSettings::ambientIntensity() { return WorldScopedState<Settings>().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { WorldScopedState<Settings>().ambientIntensity = intensity; }
// Returns a copy; changes to it take effect only when handed to SetLook.
RenderLook RenderSettings::look() { return WorldScopedState<Settings>(); }
// Replaces all eight values, so a caller changing a few should start from look(), or the rest fall
// back to whatever its RenderLook holds.
void RenderSettings::SetLook(const RenderLook& look) { WorldScopedState<Settings>() = look; }
// The defaults are the member initialisers of RenderLook, so a new field needs one there.
void RenderSettings::Reset() { WorldScopedState<Settings>() = Settings{}; }

}  // namespace engine
