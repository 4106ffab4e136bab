// SceneThemeLook: puts the scene colour theme on the air and the sky: on each background change
// the fog and the main camera's clear colour take the theme's background colour, so the road
// fades into the theme's sky. The scene's authored fog distances and ambient stay as they are.
//
// Example (a scene template):
//   {"name": "SceneLook", "components": [{"type": "SceneThemeLook"}]}
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class Notification;
namespace engine {
class MessageTable;
}

class SceneThemeLook : public engine::ComponentOf<SceneThemeLook> {
 public:
  ZORV_COMPONENT(SceneThemeLook);
  static void Messages(engine::MessageTable& table);

  void Awake() override;
  void NotifyChangeBgColorTexture(Notification* notification);
};
