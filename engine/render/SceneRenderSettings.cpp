/*
 * Binds template field names to the look values the component inherits from RenderLook, which
 * Apply() then hands to RenderSettings.
 */
#include "engine/render/SceneRenderSettings.h"

#include "engine/templates/Fields.h"

namespace engine {

void SceneRenderSettings::DescribeFields(Fields<SceneRenderSettings>& fields) {
  fields.Add("fog", &SceneRenderSettings::fog)
      .Add("fogMode", &SceneRenderSettings::fogMode,
           {{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential},
            {"ExponentialSquared", FogMode::ExponentialSquared}})
      .Add("fogColor", &SceneRenderSettings::fogColor)
      .Add("fogDensity", &SceneRenderSettings::fogDensity)
      .Add("fogStartDistance", &SceneRenderSettings::fogStartDistance)
      .Add("fogEndDistance", &SceneRenderSettings::fogEndDistance)
      .Add("ambientLight", &SceneRenderSettings::ambientLight)
      .Add("ambientIntensity", &SceneRenderSettings::ambientIntensity);
}

}  // namespace engine
