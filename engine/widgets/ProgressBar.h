// ProgressBar: a value from 0 to 1 shown by a foreground widget over a background, with an
// optional thumb; Slider adds dragging.
//
// A filled sprite as foreground shows the value as its fill amount; any other foreground is
// resized to that share of the full length (the background's, or its own size when first shown).
// With more than one step the value snaps to the nearest of `numberOfSteps` evenly spaced values.
// Change handlers run whenever the value changes, with `ProgressBar::current` naming the bar;
// they can be added and removed by handle, also from inside a handler.
//
// Example:
//   auto* bar = object->AddComponent<engine::ProgressBar>();
//   bar->SetForeground(fill);
//   int id = bar->AddOnChange([] { Refresh(engine::ProgressBar::current->value()); });
//   bar->SetValue(0.75f);
//   bar->RemoveOnChange(id);
#pragma once

#include <functional>
#include <vector>

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public ComponentOf<ProgressBar> {
 public:
  ZORV_COMPONENT(ProgressBar);
  static void DescribeFields(Fields<ProgressBar>& fields);
  // current: the bar whose change handlers are running, or null.
  static ProgressBar* current;

  float value() const { return value_; }
  // SetValue: clamped to 0..1 and snapped to the steps; handlers run when it changed.
  void SetValue(float value);
  int numberOfSteps() const { return numberOfSteps_; }
  // SetNumberOfSteps: 0 or 1 for a continuous value.
  void SetNumberOfSteps(int steps);
  BarDirection direction() const { return direction_; }
  void SetDirection(BarDirection direction);

  Widget* foreground() const { return foreground_.Get(); }
  void SetForeground(Ref<Widget> widget);
  Widget* background() const { return background_.Get(); }
  void SetBackground(Ref<Widget> widget);
  Transform* thumb() const { return thumb_.Get(); }
  void SetThumb(Ref<Transform> thumb);

  // alpha: of the bar's widgets (foreground, background, the thumb's widget).
  float alpha() const;
  void SetAlpha(float alpha);

  // AddOnChange: a handle for RemoveOnChange.
  int AddOnChange(std::function<void()> handler) { return onChange_.Add(std::move(handler)); }
  bool RemoveOnChange(int handle) { return onChange_.Remove(handle); }
  void ClearOnChange() { onChange_.Clear(); }

  // ForceUpdate: shows the value on the widgets now.
  void ForceUpdate();

 protected:
  void Start() override { ForceUpdate(); }
  // ValueChanged: after the value changed, before the handlers run.
  virtual void ValueChanged() {}
  bool horizontal() const { return direction_ == BarDirection::LeftToRight || direction_ == BarDirection::RightToLeft; }
  bool inverted() const { return direction_ == BarDirection::RightToLeft || direction_ == BarDirection::TopToBottom; }
  // Snap: the value as the steps allow it.
  float Snap(float value) const;

 private:
  float value_ = 1.0f;
  int numberOfSteps_ = 0;
  BarDirection direction_ = BarDirection::LeftToRight;
  Ref<Widget> foreground_;
  Ref<Widget> background_;
  Ref<Transform> thumb_;
  CallbackList<> onChange_;
  int fullLength_ = -1;
};

}  // namespace engine
