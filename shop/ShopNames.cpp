/*
 * Checks a table-given name before it becomes a path, and searches an object tree by name; the two
 * functions share no state.
 */
#include "shop/ShopNames.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

std::optional<std::string> ShopNames::Under(std::string_view prefix, std::string_view name, std::string_view field) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) {
    engine::Log::Warning("shop: " + std::string(field) + " \"" + std::string(name) +
                         "\" is not a plain name; nothing is opened");
    return std::nullopt;
  }
  return std::string(prefix) + std::string(name);
}

engine::Transform* ShopNames::Descendant(engine::Transform* at, std::string_view name) {
  if (at == nullptr) return nullptr;
  // A child is compared before its own subtree, and that subtree before the next sibling. The
  // starting object itself is never compared.
  for (int i = 0; i < at->childCount(); ++i) {
    engine::Transform* child = at->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (engine::Transform* found = Descendant(child, name)) return found;
  }
  return nullptr;
}
