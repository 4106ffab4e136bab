/*
 * Rebuilds each sorter's object as a bare tree under one new root, leaving the source nodes as
 * they are. Start makes the pattern objects and calls Clean for their children; Clean calls itself
 * for composite groups, so nested groups are followed to any depth.
 */
#include "level/authoring/PatternCleaner.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/authoring/ObstacleSorter.h"

namespace {

void PlaceLike(engine::Transform& copy, const engine::Transform& node) {
  copy.SetLocalPosition(node.localPosition());
  copy.SetLocalRotation(node.localRotation());
  copy.SetLocalScale(node.localScale());
}

}  // namespace

engine::GameObject* PatternCleaner::Clean(const engine::Transform& node) {
  engine::GameObject* copy = engine::GameObject::Create(node.gameObject()->name());
  copy->SetTag(node.gameObject()->tag());
  PlaceLike(*copy->transform(), node);
  // A composite inside a plain node is not reached, because the plain node's children are not
  // visited.
  if (node.gameObject()->tag() != kCompositeTag) return copy;
  for (const engine::Transform* child : node.children()) {
    engine::GameObject* cleaned = Clean(*child);
    cleaned->transform()->SetParent(copy->transform(), false);
    PlaceLike(*cleaned->transform(), *child);
  }
  return copy;
}

void PatternCleaner::Start() {
  engine::GameObject* root = engine::GameObject::Create(kRootName);
  for (ObstacleSorter* sorter : engine::Object::FindObjectsOfType<ObstacleSorter>()) {
    engine::GameObject* pattern = engine::GameObject::Create(sorter->gameObject()->name());
    // This sorter starts with empty childIndices; SortChildren has to be called on the copy before
    // its order can be used.
    pattern->AddComponent<ObstacleSorter>();
    pattern->transform()->SetParent(root->transform(), false);
    for (const engine::Transform* child : std::vector<engine::Transform*>(sorter->transform()->children())) {
      Clean(*child)->transform()->SetParent(pattern->transform(), false);
    }
  }
}
