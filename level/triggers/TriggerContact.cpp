/*
 * Identifies colliders by object name and place in the hierarchy. A null collider or an incomplete
 * parent chain gives false or null, so callers can test the result directly.
 */
#include "level/triggers/TriggerContact.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "monsters/Monster.h"

bool TriggerContact::IsNamed(const engine::Collider* other, std::string_view name) {
  return other != nullptr && other->gameObject()->name() == name;
}

bool TriggerContact::IsHeroineOnRoad(const engine::Collider* other) {
  // Has to come first: it also rejects null, which the parent lookup below does not check.
  if (!IsNamed(other, kHeroineRoadFollower)) return false;
  const engine::Transform* parent = other->transform()->parent();
  return parent != nullptr && parent->gameObject()->name() == kHeroineCarrier;
}

engine::GameObject* TriggerContact::MonsterObjectOf(const engine::Collider* other) {
  if (!IsNamed(other, kMonsterSide)) return nullptr;
  const engine::Transform* parent = other->transform()->parent();
  // A missing parent must stop the climb here, before its own parent is asked for.
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  return grandparent != nullptr ? grandparent->gameObject() : nullptr;
}

Monster* TriggerContact::MonsterOf(const engine::Collider* other) {
  engine::GameObject* object = MonsterObjectOf(other);
  return object != nullptr ? object->GetComponent<Monster>() : nullptr;
}
