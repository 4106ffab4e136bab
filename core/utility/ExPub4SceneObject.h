// ExPub4SceneObject: re-parenting and collider shortcuts for scene objects.
//
// With `isLocal` the child is reset to its new parent's frame: local position and rotation
// zero, local scale one. A null parent makes the child a root.
//
// Example:
//   ExPub4SceneObject::parentTrsf(effect, player->gameObject(), true);   // sits on the player
//   ExPub4SceneObject::parentTrsf(effect->transform(), nullptr, false);  // back to the root
//   ExPub4SceneObject::setBoxCollider(box, {0, 1, 0}, {2, 2, 1});
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

class ExPub4SceneObject {
 public:
  static void parentTrsf(engine::GameObject* gobj, engine::GameObject* gobjParent, bool isLocal);
  static void parentTrsf(engine::Transform* trsf, engine::Transform* trsfParent, bool isLocal);
  static void setBoxCollider(engine::BoxCollider* boxCol, engine::Vector3 center, engine::Vector3 size);
};
