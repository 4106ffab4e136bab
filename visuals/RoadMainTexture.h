// RoadMainTexture: marks a level block whose road texture follows the scene's colour theme; the
// theme switching itself comes with the visual-effects subsystem.
//
// Example:
//   RoadMainTexture* texture = RoadMainTexture::Get(levelBlock);   // added when missing
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ComponentDeclaration.h"

class RoadMainTexture : public engine::ComponentOf<RoadMainTexture> {
 public:
  ZORV_COMPONENT(RoadMainTexture);

  // Get: the object's road-texture component, added when it has none; null for no object.
  static RoadMainTexture* Get(engine::GameObject* obj) {
    if (obj == nullptr) return nullptr;
    if (auto* found = obj->GetComponent<RoadMainTexture>()) return found;
    return obj->AddComponent<RoadMainTexture>();
  }
};
