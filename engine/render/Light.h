// Light: a light source on an object: directional (along the object's forward axis), point or
// spot, with colour, intensity, range, cone angle and shadows.
//
// Example:
//   auto* sun = lamp->AddComponent<engine::Light>();
//   sun->type = engine::LightType::Directional;
//   sun->color = engine::Color(1.0f, 0.95f, 0.85f);
//   sun->intensity = 1.2f;
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/Fields.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public ComponentOf<Light> {
 public:
  ZORV_COMPONENT(Light);
  static void DescribeFields(Fields<Light>& fields) {
    fields.Add("type", &Light::type, {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}})
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("range", &Light::range)
        .Add("spotAngle", &Light::spotAngle)
        .Add("shadows", &Light::shadows, {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}})
        .Add("cullingMask", &Light::cullingMask);
  }

  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  int cullingMask = -1;
};

}  // namespace engine
