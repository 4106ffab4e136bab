// PoolObjectBehavior: the base of scripts on pooled objects that reset themselves when the pool
// makes their object. Reset runs once, when the component first becomes active, with the
// component's own transform for both arguments.
//
// Example:
//   class Marker : public engine::ComponentOf<Marker, PoolObjectBehavior> {
//    public:
//     void Reset(engine::Transform* born, engine::Transform* local) override { y = local->localPosition().y; }
//     float y = 0.0f;
//   };
#pragma once

#include "engine/scene/Behaviour.h"

class PoolObjectBehavior : public engine::ComponentOf<PoolObjectBehavior> {
 public:
  virtual void Reset(engine::Transform* bornTransform, engine::Transform* localTransform) = 0;
  void Awake() override { Reset(transform(), transform()); }
};
