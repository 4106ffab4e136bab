/*
 * Holds a value between 0 and 1 and shows it on a foreground widget and a thumb. A change passes
 * through SetValue, which snaps it, redraws through ForceUpdate, calls the ValueChanged hook and
 * then runs the handlers. Setters for the direction and the widgets go straight to ForceUpdate, so
 * they redraw without notifying.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"

namespace engine {

ProgressBar* ProgressBar::current = nullptr;

float ProgressBar::Snap(float value) const {
  value = std::clamp(value, 0.0f, 1.0f);
  if (numberOfSteps_ > 1) {
    // N steps leave N - 1 gaps: with 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
    const float last = static_cast<float>(numberOfSteps_ - 1);
    value = std::round(value * last) / last;
  }
  return value;
}

void ProgressBar::SetValue(float value) {
  value = Snap(value);
  if (value == value_) return;
  value_ = value;
  ForceUpdate();
  ValueChanged();
  // The widgets already show the new value when handlers run. Restoring the previous bar keeps
  // `current` right when a handler sets another bar's value.
  ProgressBar* previous = current;
  current = this;
  onChange_.Invoke();
  current = previous;
}

void ProgressBar::SetNumberOfSteps(int steps) {
  numberOfSteps_ = std::max(steps, 0);
  // Snaps the present value again: 0.33 becomes 0.25 on changing to 5 steps, and handlers run for
  // that change.
  SetValue(value_);
}

void ProgressBar::SetDirection(BarDirection direction) {
  direction_ = direction;
  ForceUpdate();
}

void ProgressBar::SetForeground(Ref<Widget> widget) {
  foreground_ = widget;
  // -1 means not measured yet, so the new widget's own length is taken instead of the old one's.
  fullLength_ = -1;
  ForceUpdate();
}

void ProgressBar::SetBackground(Ref<Widget> widget) {
  background_ = widget;
  ForceUpdate();
}

void ProgressBar::SetThumb(Ref<Transform> thumb) {
  thumb_ = thumb;
  ForceUpdate();
}

float ProgressBar::alpha() const {
  if (const Widget* w = foreground()) return w->alpha();
  if (const Widget* w = background()) return w->alpha();
  return 1.0f;
}

void ProgressBar::SetAlpha(float alpha) {
  if (Widget* w = foreground()) w->SetAlpha(alpha);
  if (Widget* w = background()) w->SetAlpha(alpha);
  if (Transform* t = thumb()) {
    // The thumb is kept as a transform and may carry no widget.
    if (auto* w = t->gameObject()->GetComponent<Widget>()) w->SetAlpha(alpha);
  }
}

void ProgressBar::ForceUpdate() {
  const float shown = inverted() ? 1.0f - value_ : value_;
  auto* filled = dynamic_cast<AtlasSprite*>(foreground());
  if (filled != nullptr && filled->type() != SpriteType::Filled) filled = nullptr;
  if (Widget* fg = foreground()) {
    if (AtlasSprite* sprite = filled) {
      sprite->SetFillDirection(horizontal() ? FillDirection::Horizontal : FillDirection::Vertical);
      sprite->SetInvert(inverted());
      sprite->SetFillAmount(value_);
    } else {
      // Measured once, before the first resize. Reading it again would shrink the bar repeatedly:
      // 200 at 0.3 gives 60, then 18.
      if (fullLength_ < 0) fullLength_ = horizontal() ? fg->width() : fg->height();
      int full = fullLength_;
      if (const Widget* bg = background()) full = horizontal() ? bg->width() : bg->height();
      const int length = static_cast<int>(std::lround(static_cast<float>(full) * value_));
      if (horizontal()) fg->SetWidth(length);
      else fg->SetHeight(length);
    }
  }
  Transform* t = thumb();
  const Widget* track = background() != nullptr ? background() : foreground();
  if (t == nullptr || track == nullptr) return;
  // The thumb sits on the track's middle line, at the value's share of its length; on a resized
  // foreground that is the foreground's far end.
  const float at = track == foreground() && filled == nullptr ? (inverted() ? 0.0f : 1.0f) : shown;
  const auto corners = track->worldCorners();
  const Vector3 left = (corners[0] + corners[1]) * 0.5f;
  const Vector3 right = (corners[2] + corners[3]) * 0.5f;
  const Vector3 bottom = (corners[0] + corners[3]) * 0.5f;
  const Vector3 top = (corners[1] + corners[2]) * 0.5f;
  const Vector3 world = horizontal() ? Vector3::LerpUnclamped(left, right, at) : Vector3::LerpUnclamped(bottom, top, at);
  // The thumb keeps its own z, so only its place on the track changes.
  t->SetPosition({world.x, world.y, t->position().z});
}

void ProgressBar::DescribeFields(Fields<ProgressBar>& fields) {
  // The measured length and the handlers are not listed as fields.
  fields.Add("numberOfSteps", &ProgressBar::numberOfSteps_)
      .Add("direction", &ProgressBar::direction_,
           {{"LeftToRight", BarDirection::LeftToRight}, {"RightToLeft", BarDirection::RightToLeft},
            {"BottomToTop", BarDirection::BottomToTop}, {"TopToBottom", BarDirection::TopToBottom}})
      .Add("foreground", &ProgressBar::foreground_)
      .Add("background", &ProgressBar::background_)
      .Add("thumb", &ProgressBar::thumb_)
      .Add("value", &ProgressBar::value_);
}

}  // namespace engine
