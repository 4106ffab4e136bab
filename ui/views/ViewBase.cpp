/*
 * Finds or creates the shared manager object, looks up a view's camera and passes trigger contacts
 * on to an overridable hook.
 */
#include "ui/views/ViewBase.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace {
// This does not own the manager: once the object is destroyed, Get gives null and gobjMgr searches
// by name again.
engine::Ref<engine::GameObject> m_gobjMgr;
}

engine::GameObject* ViewBase::gobjMgr() {
  if (engine::GameObject* kept = m_gobjMgr.Get()) return kept;
  engine::GameObject* manager = engine::GameObject::Find(kManagerObjectName);
  if (manager == nullptr) manager = engine::GameObject::Create(kManagerObjectName);
  engine::Object::DontDestroyOnLoad(manager);
  m_gobjMgr = manager;
  return manager;
}

engine::Camera* ViewBase::vwCamera() const { return GetComponentInParent<engine::Camera>(true); }

void ViewBase::OnTriggerEnter(engine::Collider* other) {
  if (other != nullptr) Call4TriggerEnter(other->gameObject());
}
