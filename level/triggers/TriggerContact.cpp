#include "level/triggers/TriggerContact.h"

#include "engine/physics/Collider.h"
#include "monsters/Monster.h"

bool TriggerContact::IsNamed(const engine::Collider* other, std::string_view name) {
  return other != nullptr && other->gameObject()->name() == name;
}

engine::GameObject* TriggerContact::MonsterObjectOf(const engine::Collider* other) {
  if (!IsNamed(other, kMonsterSide)) return nullptr;
  const engine::Transform* parent = other->transform()->parent();
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  return grandparent != nullptr ? grandparent->gameObject() : nullptr;
}

Monster* TriggerContact::MonsterOf(const engine::Collider* other) {
  engine::GameObject* object = MonsterObjectOf(other);
  return object != nullptr ? object->GetComponent<Monster>() : nullptr;
}
