// WorldWidgetRoot: the top of an interface tree that stands in the 3D scene rather than on the
// screen. Its widgets are drawn where the scene's main camera sees them, in perspective, so a
// mark placed at a monster's head sits over that head however the run camera moves.
//
// The root's transform is an ordinary scene transform: its scale turns interface units into
// world units (0.01 makes a 120-unit bar 1.2 world units wide) and a widget faces the camera when
// its object's +z points away from it. What is under the root is drawn after the world and before
// the screen's interface, without the world's depth: a mark is never hidden by the body it
// floats over, and every page and banner still covers it. A widget any of whose corners is not in
// front of the camera is not drawn; panels under the root do not clip. Nothing under it takes
// touches (no interface camera routes them to the scene).
//
// Example:
//   auto* root = engine::GameObject::Create("UIRoot3D")->AddComponent<engine::WorldWidgetRoot>();
//   root->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
//   engine::GameObject* marks = engine::GameObject::Create("Marks");
//   marks->AddComponent<engine::Panel>();
//   marks->transform()->SetParent(root->transform(), false);   // a bar under it shows over the world
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class Camera;
class Transform;

class WorldWidgetRoot : public ComponentOf<WorldWidgetRoot> {
 public:
  ZORV_COMPONENT(WorldWidgetRoot);

  // viewCamera: the camera the tree is seen through: the main camera, or null without one.
  Camera* viewCamera() const;

  // Above: the enabled world root on `at` or nearest above it, or null for a tree on the screen.
  static WorldWidgetRoot* Above(const Transform* at);
};

}  // namespace engine
