// The list pages of the settings page (tool buttons, languages, server lines, feedback entries,
// user icons) keep their items as children of one holder, made from an item template once per
// holder and reused on every opening.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace settings_lists {

// AddItem: one item from `templatePath` under `holder`, at scale 1, no rotation, position 0;
// null (logged) when the template cannot be built.
engine::GameObject* AddItem(std::string_view templatePath, engine::GameObject* holder);
// EnsureItems: items are added until `holder` has `count` children; false when one could not be.
bool EnsureItems(std::string_view templatePath, engine::GameObject* holder, int count);

}  // namespace settings_lists
