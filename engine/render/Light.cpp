/*
 * Enters each light in the shared render system's list for exactly as long as it exists, and names
 * its fields for templates.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"
#include "engine/templates/Fields.h"

namespace engine {

Light::Light() { RenderSystem::Shared().lights().Add(this); }

// The list holds addresses, so a copy has to enter itself. Fields are copied by hand: one added to
// the class but not here would keep its default in copies.
Light::Light(const Light& other)
    : ComponentOf<Light>(other),
      type(other.type),
      color(other.color),
      intensity(other.intensity),
      range(other.range),
      spotAngle(other.spotAngle),
      shadows(other.shadows),
      cullingMask(other.cullingMask) {
  RenderSystem::Shared().lights().Add(this);
}

Light::~Light() { RenderSystem::Shared().lights().Remove(this); }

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
