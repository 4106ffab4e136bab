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
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public ComponentOf<Light> {
 public:
  ZORV_COMPONENT(Light);
  static void DescribeFields(Fields<Light>& fields);

  Light();
  Light(const Light& other);
  ~Light() override;

  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  int cullingMask = -1;
};

}  // namespace engine
