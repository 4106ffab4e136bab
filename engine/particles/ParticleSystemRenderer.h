// ParticleSystemRenderer: draws the particles of the ParticleSystem on its object with its
// material (the game fades effects through the material's colour, such as "_TintColor").
//
// Example:
//   auto* look = effect->GetComponent<engine::ParticleSystemRenderer>();
//   look->material()->SetColor("_TintColor", engine::Color(1, 1, 1, alpha));
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public ComponentOf<ParticleSystemRenderer, Renderer> {
 public:
  ZORV_COMPONENT(ParticleSystemRenderer);
  static void DescribeFields(Fields<ParticleSystemRenderer>& fields);
};

}  // namespace engine
