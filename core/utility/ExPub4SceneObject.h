// ExPub4SceneObject: re-parenting shortcuts for scene objects.
//
// With `isLocal` the child is reset to its new parent's frame: local position and rotation
// zero, local scale one. A null parent makes the child a root.
//
// Example:
//   ExPub4SceneObject::parentTrsf(effect, player->gameObject(), true);   // sits on the player
//   ExPub4SceneObject::parentTrsf(effect->transform(), nullptr, false);  // back to the root
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ExPub4SceneObject {
 public:
  static void parentTrsf(engine::GameObject* gobj, engine::GameObject* gobjParent, bool isLocal);
  static void parentTrsf(engine::Transform* trsf, engine::Transform* trsfParent, bool isLocal);
};
