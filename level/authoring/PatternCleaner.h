// PatternCleaner: an authoring-scene tool. When it starts it copies every pattern object of the
// scene (each object with an ObstacleSorter) into bare objects under a new root "cleaned objs":
// each node keeps its name, tag and local placement and loses every component, so the copies
// can be stored as plain pattern layouts. Nodes tagged "composite" keep their children, cleaned
// the same way; any other node is copied without them.
//
// Example (an authoring scene):
//   engine::GameObject::Create("cleaner")->AddComponent<PatternCleaner>();
//   engine::Loop::Step();                        // Start: "cleaned objs" holds the copies
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PatternCleaner : public engine::ComponentOf<PatternCleaner> {
 public:
  ZORV_COMPONENT(PatternCleaner);
  static constexpr const char* kRootName = "cleaned objs";
  static constexpr const char* kCompositeTag = "composite";

  void Start() override;
  // Clean: the bare copy of `node` (its tree too when it is tagged "composite"), not yet placed.
  static engine::GameObject* Clean(const engine::Transform& node);
};
