// The null-safe reads and writes the small-reward views make on the widgets their templates
// give them: a widget a template lacks is left alone, and reads as hidden or empty.
//
// Example:
//   rewards_kit::Show(GobjSingleGetBtn, !card);
//   rewards_kit::SetText(LabCanGetCoin, std::to_string(CanGetCoin));
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"

namespace rewards_kit {

inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
inline bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
inline void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
inline std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : std::string(); }
inline void SetLocalPosition(const engine::Ref<engine::GameObject>& object, engine::Vector3 position) {
  if (object) object->transform()->SetLocalPosition(position);
}

}  // namespace rewards_kit
