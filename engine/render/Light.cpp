#include "engine/render/Light.h"

#include "engine/templates/Fields.h"

namespace engine {

void Light::DescribeFields(Fields<Light>& fields) {
  fields.Add("type", &Light::type, {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}})
      .Add("color", &Light::color)
      .Add("intensity", &Light::intensity)
      .Add("range", &Light::range)
      .Add("spotAngle", &Light::spotAngle)
      .Add("shadows", &Light::shadows, {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}})
      .Add("cullingMask", &Light::cullingMask);
}

}  // namespace engine
