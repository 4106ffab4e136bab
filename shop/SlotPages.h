// SlotPages: what the older market pages share: a grid (the first child of the page's first
// child) of prepared slots, each named by its row number, with labels at fixed child places.
//
// Example:
//   const int row = slot_pages::SlotIndex(transform()->parent());
//   slot_pages::Text(slot_pages::Child(slot, 1), "x60");
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"

namespace slot_pages {
// Whole: the text as a whole number, 0 when it is none.
inline int Whole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
inline engine::Transform* Child(engine::Transform* parent, int i) {
  return parent != nullptr && i >= 0 && i < parent->childCount() ? parent->GetChild(i) : nullptr;
}
template <class T>
T* On(engine::Transform* object) {
  return object != nullptr ? object->gameObject()->GetComponent<T>() : nullptr;
}
inline void Text(engine::Transform* object, const std::string& text) {
  if (auto* label = On<engine::Label>(object)) label->SetText(text);
}
inline void Show(engine::Transform* object, bool shown) {
  if (object != nullptr) object->gameObject()->SetActive(shown);
}
// Grid: the first child of the page's first child (the page itself without one).
inline engine::Transform* Grid(engine::Transform* page) {
  engine::Transform* first = Child(page, 0);
  return Child(first, 0) != nullptr ? Child(first, 0) : page;
}
// SlotIndex: the row a slot stands for, by its name.
inline int SlotIndex(engine::Transform* slot) { return slot != nullptr ? Whole(slot->gameObject()->name()) : 0; }
}  // namespace slot_pages
