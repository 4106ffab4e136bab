/*
 * Keeps a switch's value, its sprite's alpha and its group in step through Set, which clicks, code
 * and Start reach. OnEnable and OnDisable maintain one shared list of enabled toggles; group
 * switching and GetActiveToggle both search it, so disabled toggles take no part in either.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

#include "engine/templates/Fields.h"

namespace engine {
namespace {

std::vector<Toggle*>& ToggleEnabled() {
  static std::vector<Toggle*> toggles;
  return toggles;
}

}  // namespace

Toggle* Toggle::current = nullptr;

void Toggle::Set(bool on, bool notify) {
  valueSet_ = true;
  if (on == value_) return;
  value_ = on;
  if (on && group != 0) {
    // Loops over a copy, because handlers run by the nested Set may enable or disable toggles and
    // so change the list.
    for (Toggle* other : std::vector<Toggle*>(ToggleEnabled())) {
      if (other != this && other->group == group && other->value_) other->Set(false, notify);
    }
  }
  Show();
  if (!notify) return;
  // Saved and restored so that a handler which sets another toggle finds its own one in current
  // again afterwards.
  Toggle* previous = current;
  current = this;
  onChange.Invoke();
  current = previous;
}

void Toggle::SetActiveSprite(Ref<Widget> sprite) {
  activeSprite_ = sprite;
  Show();
}

void Toggle::Show() {
  if (Widget* sprite = activeSprite()) sprite->SetAlpha(value_ ? 1.0f : 0.0f);
}

Toggle* Toggle::GetActiveToggle(int group) {
  for (Toggle* toggle : ToggleEnabled()) {
    if (toggle->group == group && toggle->value_) return toggle;
  }
  return nullptr;
}

void Toggle::Messages(MessageTable& table) { table.Add<&Toggle::OnClick>(WidgetMessages::OnClick); }

void Toggle::OnClick() {
  if (!enabled()) return;
  if (group != 0 && value_ && !optionCanBeNone) return;
  Set(!value_);
}

void Toggle::Start() {
  // Set returns early when startsActive equals the current value, so the Show below gives the
  // sprite its first alpha.
  if (!valueSet_) Set(startsActive, false);
  Show();
}

void Toggle::OnEnable() { ToggleEnabled().push_back(this); }

void Toggle::OnDisable() { std::erase(ToggleEnabled(), this); }

void Toggle::DescribeFields(Fields<Toggle>& fields) {
  fields.Add("group", &Toggle::group)
      .Add("optionCanBeNone", &Toggle::optionCanBeNone)
      .Add("startsActive", &Toggle::startsActive)
      .Add("activeSprite", &Toggle::activeSprite_);
}

}  // namespace engine
