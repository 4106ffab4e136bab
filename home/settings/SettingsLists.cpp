/*
 * Fills list holders with items loaded from a template.
 */
#include "home/settings/SettingsLists.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UiPages.h"

namespace settings_lists {

engine::GameObject* AddItem(std::string_view templatePath, engine::GameObject* holder) {
  if (holder == nullptr) return nullptr;
  return UiPages::Load(templatePath, holder->transform());
}

// Only ever adds: with 2 children and a count of 5 it loads three; extra children stay, and false
// means the holder or an item was missing.
bool EnsureItems(std::string_view templatePath, engine::GameObject* holder, int count) {
  if (holder == nullptr) return false;
  while (holder->transform()->childCount() < count) {
    if (AddItem(templatePath, holder) == nullptr) return false;
  }
  return true;
}

}  // namespace settings_lists
