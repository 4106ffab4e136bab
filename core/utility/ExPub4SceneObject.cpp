/*
 * Moves objects under a new parent and sizes box colliders, doing nothing when the object to
 * change is null. The object overload hands its transforms to the transform overload, which does
 * the work.
 */
#include "core/utility/ExPub4SceneObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ExPub4SceneObject::parentTrsf(engine::GameObject* gobj, engine::GameObject* gobjParent, bool isLocal) {
  if (gobj == nullptr) return;
  // A null parent is passed on as a null transform, not treated as an error.
  parentTrsf(gobj->transform(), gobjParent != nullptr ? gobjParent->transform() : nullptr, isLocal);
}

void ExPub4SceneObject::parentTrsf(engine::Transform* trsf, engine::Transform* trsfParent, bool isLocal) {
  if (trsf == nullptr) return;
  // Attached before the reset, because the local values below are meant in the new parent's frame.
  trsf->SetParent(trsfParent);
  if (!isLocal) return;
  trsf->SetLocalPosition({0.0f, 0.0f, 0.0f});
  trsf->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  trsf->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ExPub4SceneObject::setBoxCollider(engine::BoxCollider* boxCol, engine::Vector3 center, engine::Vector3 size) {
  if (boxCol == nullptr) return;
  boxCol->SetCenter(center);
  boxCol->SetSize(size);
}
