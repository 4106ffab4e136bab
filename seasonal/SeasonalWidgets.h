// SeasonalWidgets: the small steps the themed shops' pages share: finding a widget by name
// anywhere under a page, showing, labelling and tinting what a template may lack (a missing
// widget is skipped), the tab sound and the popup hub's language toast.
//
// Example:
//   engine::Ref<engine::Label> count = SeasonalWidgets::Named<engine::Label>(transform(), "COUNT_chest");
//   SeasonalWidgets::SetText(count, std::to_string(chests));
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine

namespace SeasonalWidgets {

// FindNamed: the first object of that name under `root` (depth first, inactive ones too).
engine::GameObject* FindNamed(engine::Transform* root, std::string_view name);
template <class T>
engine::Ref<T> Named(engine::Transform* root, std::string_view name) {
  engine::GameObject* found = FindNamed(root, name);
  return engine::Ref<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}
inline engine::Ref<engine::GameObject> NamedObject(engine::Transform* root, std::string_view name) {
  return engine::Ref<engine::GameObject>(FindNamed(root, name));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown);
void SetText(const engine::Ref<engine::Label>& label, const std::string& text);
void Tint(const engine::Ref<engine::AtlasSprite>& sprite, engine::Color32 colour);
void SetSprite(const engine::Ref<engine::AtlasSprite>& sprite, const std::string& name);
void PlayWindowSound();
void Toast(std::string_view languageKey);
// Language: the text of a language key.
std::string Language(std::string_view key);
// ShowWeaponIntro: the popup hub's weapon intro of a weapon code ("w" and its number) with the
// weapon's name and skill texts; "????" for both when the code names no weapon.
void ShowWeaponIntro(std::string_view weaponCode);

}  // namespace SeasonalWidgets
