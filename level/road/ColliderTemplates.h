// The engine's box collider under the name "BoxCollider" for the level templates, with its
// fields "size", "center" and "isTrigger" (the collider's own setters).
//
// Included by the level code that instantiates road and pattern templates, so the type is known
// to every program that can place them.
//
// Example (a template component):
//   {"type": "BoxCollider", "fields": {"size": [10, 3, 4], "center": [0, 0, 2], "isTrigger": true}}
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"

namespace level_templates {

inline bool RegisterBoxCollider() {
  engine::ComponentType type;
  type.name = "BoxCollider";
  type.cppType = &typeid(engine::BoxCollider);
  type.create = [] { return std::unique_ptr<engine::Component>(std::make_unique<engine::BoxCollider>()); };
  engine::Fields<engine::BoxCollider> fields;
  fields.Add("size", &engine::BoxCollider::SetSize)
      .Add("center", &engine::BoxCollider::SetCenter)
      .Add("isTrigger", &engine::BoxCollider::SetIsTrigger);
  type.fields = fields.Take();
  return engine::ComponentRegistry::Register(std::move(type));
}

inline const bool boxColliderRegistered = RegisterBoxCollider();

}  // namespace level_templates
