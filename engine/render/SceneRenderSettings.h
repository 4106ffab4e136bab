// SceneRenderSettings: a scene's look as template data: its fog and ambient light, handed to
// RenderSettings each time the component is switched on, so a scene file says how it looks.
//
// Example (a scene template):
//   {"type": "SceneRenderSettings", "fields": {"fog": true, "fogMode": "Linear",
//    "fogColor": [0.62, 0.8, 0.93, 1], "fogStartDistance": 40, "fogEndDistance": 160}}
#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class SceneRenderSettings : public ComponentOf<SceneRenderSettings> {
 public:
  ZORV_COMPONENT(SceneRenderSettings);
  static void DescribeFields(Fields<SceneRenderSettings>& fields);

  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;

  // Apply: these values into RenderSettings (OnEnable calls it).
  void Apply() const;
  void OnEnable() override { Apply(); }
};

}  // namespace engine
