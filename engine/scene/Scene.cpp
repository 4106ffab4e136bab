/*
 * Answers a scene handle's queries by looking them up in the world state at each call, so a handle
 * kept after its scene was removed simply stops being valid.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"

namespace engine {

const std::string& Scene::name() const {
  // Static, because the returned reference must outlive the call.
  static const std::string none;
  const detail::SceneRecord* record = detail::FindScene(handle_);
  return record != nullptr ? record->name : none;
}

bool Scene::IsValid() const { return detail::FindScene(handle_) != nullptr; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : detail::State().objects) {
    if (object != nullptr && object->scene().handle() == handle_ && object->transform()->parent() == nullptr) {
      roots.push_back(object.get());
    }
  }
  return roots;
}

int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

}  // namespace engine
