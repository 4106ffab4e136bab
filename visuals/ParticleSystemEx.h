// ParticleSystemEx: the game's wrapper over the particle systems of one effect object: its
// scale, its longest duration and one alpha for all of its renderers.
//
// Example:
//   ParticleSystemEx* effect = ParticleSystemEx::Get(wave);   // added when missing
//   float hideAfter = effect->maxTime();                       // longest duration + 0.01 s
//   effect->SetAlpha(128);                                     // above 1: read as 0..255
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ParticleSystemEx : public engine::ComponentOf<ParticleSystemEx> {
 public:
  ZORV_COMPONENT(ParticleSystemEx);

  // Get: the wrapper on the object, added when missing; null for no object.
  static ParticleSystemEx* Get(engine::GameObject* object);
  // curScale: the effect's current scale (its object's local x scale).
  float curScale() const;
  // maxTime: the longest duration of its particle systems (inactive ones included) plus 0.01 s.
  float maxTime() const;
  // SetAlpha: nothing below 0; otherwise the alpha of "_Color" and "_TintColor" of every
  // renderer's current material, divided by 255 when above 1.
  void SetAlpha(float alpha);
};
