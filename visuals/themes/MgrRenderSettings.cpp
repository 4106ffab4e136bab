/*
 * Passes fog settings straight to the engine's scene-wide RenderSettings. The longer overloads are
 * built from the single-value ones, and the type of the arguments decides which setting is
 * written: true is the switch, 0.02f the density, two floats the start and end distances.
 * Overloads without a bool leave the fog switched on or off as it was.
 */
#include "visuals/themes/MgrRenderSettings.h"

using engine::Color;
using engine::FogMode;
using engine::RenderSettings;

MgrRenderSettings& MgrRenderSettings::instance() {
  // Built on the first call and shared by all callers afterwards.
  static MgrRenderSettings shared;
  return shared;
}

void MgrRenderSettings::SetFog(bool isFog) { RenderSettings::SetFog(isFog); }
void MgrRenderSettings::SetFog(Color color) { RenderSettings::SetFogColor(color); }
void MgrRenderSettings::SetFog(FogMode mode) { RenderSettings::SetFogMode(mode); }
void MgrRenderSettings::SetFog(float density) { RenderSettings::SetFogDensity(density); }

void MgrRenderSettings::SetFog(float disStart, float disEnd) {
  RenderSettings::SetFogStartDistance(disStart);
  RenderSettings::SetFogEndDistance(disEnd);
}

void MgrRenderSettings::SetFog(Color color, float density, float disStart, float disEnd, FogMode mode) {
  SetFog(color, density, mode);
  SetFog(disStart, disEnd);
}

void MgrRenderSettings::SetFog(bool isFog, Color color, float density, float disStart, float disEnd, FogMode mode) {
  SetFog(isFog);
  SetFog(color, density, disStart, disEnd, mode);
}

void MgrRenderSettings::SetFog(Color color, float density, FogMode mode) {
  SetFog(color);
  SetFog(mode);
  SetFog(density);
}

// Differs from the density overload only in its last argument: a float there means distances and
// linear mode, a FogMode means density with that mode.
void MgrRenderSettings::SetFog(Color color, float disStart, float disEnd) {
  SetFog(color);
  SetFog(FogMode::Linear);
  SetFog(disStart, disEnd);
}

void MgrRenderSettings::SetFogLinear(bool isFog, Color color, float disStart, float disEnd) {
  SetFog(isFog);
  SetFog(color, disStart, disEnd);
}

// Sets colour, linear mode and distances but does not turn the fog on; the overload with a bool
// does that.
void MgrRenderSettings::SetFogLinear(Color color, float disStart, float disEnd) { SetFog(color, disStart, disEnd); }
void MgrRenderSettings::SetFogExponential(Color color, float density) { SetFog(color, density, FogMode::Exponential); }

void MgrRenderSettings::SetFogExponential(bool isFog, Color color, float density) {
  SetFog(isFog);
  SetFogExponential(color, density);
}

void MgrRenderSettings::SetFogExp2(Color color, float density) { SetFog(color, density, FogMode::ExponentialSquared); }

void MgrRenderSettings::SetFogExp2(bool isFog, Color color, float density) {
  SetFog(isFog);
  SetFogExp2(color, density);
}
