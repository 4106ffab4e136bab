// Toggle: an on/off switch flipped by clicks, optionally one of a group of which one is on.
//
// A click turns it over; in a group (group != 0) a click turns it on and the others of the group
// off, and turns it off only when optionCanBeNone. The active sprite shows while it is on.
// Change handlers run on every change, with `Toggle::current` naming the toggle.
//
// Example:
//   auto* music = object->AddComponent<engine::Toggle>();
//   music->SetActiveSprite(check);
//   music->onChange.Add([] { SetMusic(engine::Toggle::current->value()); });
//   music->Set(true);
#pragma once

#include <vector>

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetMessages.h"

namespace engine {

class Toggle : public ComponentOf<Toggle> {
 public:
  ZORV_COMPONENT(Toggle);
  static void DescribeFields(Fields<Toggle>& fields);
  static Toggle* current;

  int group = 0;
  bool optionCanBeNone = false;
  // startsActive: the value at Start, unless code set one before.
  bool startsActive = false;
  CallbackList<> onChange;

  bool value() const { return value_; }
  // Set: notify false changes the value without running the handlers.
  void Set(bool on, bool notify = true);
  Widget* activeSprite() const { return activeSprite_.Get(); }
  void SetActiveSprite(Ref<Widget> sprite);

  // GetActiveToggle: the enabled toggle of the group that is on, or null.
  static Toggle* GetActiveToggle(int group);

  static void Messages(MessageTable& table);
  void OnClick();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  bool value_ = false;
  bool valueSet_ = false;
  Ref<Widget> activeSprite_;
};

}  // namespace engine
