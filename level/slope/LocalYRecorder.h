// LocalYRecorder, SlopeResetter: remember a pattern object's local height from when it was last
// reset; slopes and the auto-jump trigger read it as the height their effect starts from.
// SlopeResetter also carries whether the heroine has entered one of its slopes.
//
// Example:
//   auto* recorder = slopeRoot->AddComponent<SlopeResetter>();   // records its local y when made
//   float base = recorder->GetLocalY();
#pragma once

#include "core/PoolObjectBehavior.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentDeclaration.h"

class LocalYRecorder : public engine::ComponentOf<LocalYRecorder, PoolObjectBehavior> {
 public:
  ZORV_COMPONENT(LocalYRecorder);

  void Reset(engine::Transform* /*bornTransform*/, engine::Transform* localTransform) override {
    localY = localTransform->localPosition().y;
  }
  float GetLocalY() const { return localY; }

  float localY = 0.0f;
};

class SlopeResetter : public engine::ComponentOf<SlopeResetter, LocalYRecorder> {
 public:
  ZORV_COMPONENT(SlopeResetter);

  void Reset(engine::Transform* bornTransform, engine::Transform* localTransform) override {
    hasEntered = false;
    LocalYRecorder::Reset(bornTransform, localTransform);
  }

  bool hasEntered = false;
};
