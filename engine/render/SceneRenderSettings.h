// SceneRenderSettings: a scene's look as template data: its fog and ambient light, handed to
// RenderSettings each time the component is switched on, so a scene file says how it looks.
//
// Example (a scene template):
//   {"type": "SceneRenderSettings", "fields": {"fog": true, "fogMode": "Linear",
//    "fogColor": [0.62, 0.8, 0.93, 1], "fogStartDistance": 40, "fogEndDistance": 160}}
#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

// The values are RenderSettings' own look type; the component only carries them in a scene.
class SceneRenderSettings : public ComponentOf<SceneRenderSettings>, public RenderLook {
 public:
  ZORV_COMPONENT(SceneRenderSettings);
  static void DescribeFields(Fields<SceneRenderSettings>& fields);

  // Apply: these values into RenderSettings (OnEnable calls it).
  void Apply() const { RenderSettings::SetLook(*this); }
  void OnEnable() override { Apply(); }
};

}  // namespace engine
