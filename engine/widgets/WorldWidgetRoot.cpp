/*
 * Finds the active world root governing a transform, and asks for the main camera afresh on each
 * call.
 */
#include "engine/widgets/WorldWidgetRoot.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* WorldWidgetRoot::viewCamera() const { return Camera::main(); }

WorldWidgetRoot* WorldWidgetRoot::Above(const Transform* at) {
  for (; at != nullptr; at = at->parent()) {
    auto* root = at->gameObject()->GetComponent<WorldWidgetRoot>();
    // A disabled root does not end the walk; one higher up may still match.
    if (root != nullptr && root->isActiveAndEnabled()) return root;
  }
  return nullptr;
}

}  // namespace engine
