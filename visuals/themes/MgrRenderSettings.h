// MgrRenderSettings: the game's calls on the scene-wide fog, each writing RenderSettings at
// once; it keeps no state of its own. The camera and fever code set and tween fog through it.
//
// Example:
//   MgrRenderSettings::instance().SetFogLinear(true, feverFog, 20.0f, 120.0f);
//   MgrRenderSettings::instance().SetfogEndDistance(90.0f);
#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

class MgrRenderSettings {
 public:
  static MgrRenderSettings& instance();

  void SetFog(bool isFog);
  void SetFog(engine::Color color);
  void SetFog(engine::FogMode mode);
  void SetFog(float density);
  void SetFog(float disStart, float disEnd);
  void SetFog(engine::Color color, float density, float disStart, float disEnd, engine::FogMode mode);
  void SetFog(bool isFog, engine::Color color, float density, float disStart, float disEnd, engine::FogMode mode);
  void SetFog(engine::Color color, float density, engine::FogMode mode);
  void SetFog(engine::Color color, float disStart, float disEnd);  // linear
  void SetFogLinear(bool isFog, engine::Color color, float disStart, float disEnd);
  void SetFogLinear(engine::Color color, float disStart, float disEnd);
  void SetFogExponential(engine::Color color, float density);
  void SetFogExponential(bool isFog, engine::Color color, float density);
  void SetFogExp2(engine::Color color, float density);
  void SetFogExp2(bool isFog, engine::Color color, float density);
  float fogEndDistance() const { return engine::RenderSettings::fogEndDistance(); }
  void SetfogEndDistance(float distance) { engine::RenderSettings::SetFogEndDistance(distance); }
};
