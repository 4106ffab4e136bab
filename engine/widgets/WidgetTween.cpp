/*
 * Moves one property of an object over time by turning frame time into linear progress, easing it
 * and handing the result to a subclass. The Begin functions find or add the tween, take the
 * present value as the start and call Restart; from then on Update advances factor_ while the
 * component is enabled. Values reach the object through Sample, which eases and then calls the
 * virtual Apply. factor_, direction_ and delayLeft_ persist while a tween is disabled, which is
 * why Play resumes instead of starting over.
 */
#include "engine/widgets/WidgetTween.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// Unclamped, so an easing that overshoots carries through: from 0 to 100 at t = 1.1 gives 110.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

template <class T>
T* TweenOn(GameObject* object) {
  // A tween already on the object is reused, so its style, delay, method and finished handlers
  // carry over into the new run.
  if (object == nullptr) return nullptr;
  if (T* tween = object->GetComponent<T>()) return tween;
  return object->AddComponent<T>();
}

// The start value is read before Restart because a duration of 0 or less applies the target inside
// that call. A null object gives null.
template <class T, class V, class Current>
T* BeginOn(GameObject* object, float duration, V to, Current current) {
  auto* tween = TweenOn<T>(object);
  if (tween == nullptr) return nullptr;
  tween->from = current(*tween);
  tween->to = to;
  tween->Restart(duration);
  return tween;
}

const Widget* WidgetOf(const Component& c) { return c.GetComponent<Widget>(); }

}  // namespace

WidgetTween* WidgetTween::current = nullptr;

// Leaves factor_ and the delay alone. Playing forward a Once tween that already stands at 1
// therefore finishes again, handlers included, on its next Update.
void WidgetTween::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  SetEnabled(true);
}

// The start depends on the direction, 0 forward and 1 in reverse, so choose the direction before
// calling this. The property is set at once, but the tween is not enabled.
void WidgetTween::ResetToBeginning() {
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  delayLeft_ = -1.0f;
  Sample(factor_);
}

void WidgetTween::Sample(float factor) { Apply(EaseCurve::Evaluate(method, factor)); }

void WidgetTween::Restart(float newDuration) {
  duration = newDuration;
  direction_ = 1;
  factor_ = 0.0f;
  delayLeft_ = -1.0f;
  // With no time to run, the target is applied here and the tween stops without running its
  // finished handlers. Otherwise the property stays untouched until the first Update past the
  // delay.
  if (duration <= 0.0f) {
    factor_ = 1.0f;
    Sample(1.0f);
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
}

// Settling applies the `to` end whatever the direction, runs no handlers and leaves factor_ as it
// was.
void WidgetTween::RestartOrSettle(bool restart) {
  if (restart) {
    Restart(duration);
    return;
  }
  Sample(1.0f);
  SetEnabled(false);
}

void WidgetTween::Update() {
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // A negative value marks a delay not yet loaded. Once counted down it rests at 0, so pausing and
  // resuming does not wait again.
  if (delayLeft_ < 0.0f) delayLeft_ = delay;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // The part of the frame beyond the delay goes to the motion: with 0.01 s left and a 0.03 s
    // frame, the tween advances by 0.02 s.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  // Without a positive duration there is no period to repeat, so Loop and PingPong then finish
  // like Once.
  const bool repeats = style != TweenStyle::Once && duration > 0.0f;
  factor_ += (duration > 0.0f ? dt / duration : 1.0f) * static_cast<float>(direction_);
  if (repeats && style == TweenStyle::Loop) {
    // Wraps in both directions: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75.
    factor_ -= std::floor(factor_);
  } else if (repeats) {
    // Reflects until progress is back in range, since one long frame can cross both ends: 2.4
    // becomes -0.4, then 0.4 going forward.
    while (factor_ > 1.0f || factor_ < 0.0f) {
      if (factor_ > 1.0f) {
        factor_ = 2.0f - factor_;
        direction_ = -1;
      } else {
        factor_ = -factor_;
        direction_ = 1;
      }
    }
  } else if ((direction_ > 0 && factor_ >= 1.0f) || (direction_ < 0 && factor_ <= 0.0f)) {
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_);
    // Disabled before the handlers run, so a handler that restarts or replays this tween leaves it
    // enabled.
    SetEnabled(false);
    // Saved and restored so that a tween finishing inside another's handler gives `current` back
    // to the outer one.
    WidgetTween* previous = current;
    current = this;
    onFinished.Invoke();
    current = previous;
    return;
  }
  Sample(factor_);
}

void WidgetTweenPosition::Apply(float eased) { transform()->SetLocalPosition(Vector3::LerpUnclamped(from, to, eased)); }

void WidgetTweenScale::Apply(float eased) { transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, eased)); }

void WidgetTweenRotation::Apply(float eased) {
  // Each angle is interpolated as a plain number, so 350 to 10 turns back through 180 and not
  // across 0.
  transform()->SetLocalRotation(Quaternion::Euler(Vector3::LerpUnclamped(from, to, eased)));
}

// Looks up the widget and panel once and keeps them; while neither is present, each call searches
// again. It is const, filling mutable fields, so that value() can use it.
void WidgetTweenAlpha::Find() const {
  if (found_.value && (widget_.value || panel_.value)) return;
  found_.value = true;
  widget_.value = GetComponent<Widget>();
  panel_.value = GetComponent<Panel>();
}

float WidgetTweenAlpha::value() const {
  Find();
  if (const auto* widget = static_cast<const Widget*>(widget_.value.Get())) return widget->alpha();
  if (const auto* panel = static_cast<const Panel*>(panel_.value.Get())) return panel->alpha();
  return 1.0f;
}

void WidgetTweenAlpha::Apply(float eased) {
  Find();
  const float alpha = Lerp(from, to, eased);
  if (auto* widget = static_cast<Widget*>(widget_.value.Get())) widget->SetAlpha(alpha);
  else if (auto* panel = static_cast<Panel*>(panel_.value.Get())) panel->SetAlpha(alpha);
}

void WidgetTweenColor::Apply(float eased) {
  if (auto* widget = GetComponent<Widget>()) {
    widget->SetColor({Lerp(from.r, to.r, eased), Lerp(from.g, to.g, eased), Lerp(from.b, to.b, eased),
                      Lerp(from.a, to.a, eased)});
  }
}

template <bool Height>
void WidgetTweenDimension<Height>::Apply(float eased) {
  if (auto* widget = this->template GetComponent<Widget>()) {
    // Sizes are whole units, so the eased value is rounded: 100 to 300 at 0.5 gives 200.
    const int size = Mathf::RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), eased));
    if (Height) widget->SetHeight(size);
    else widget->SetWidth(size);
  }
}

template <bool Height>
WidgetTweenDimension<Height>* WidgetTweenDimension<Height>::Begin(GameObject* object, float duration, int to) {
  return BeginOn<WidgetTweenDimension>(object, duration, to, [to](const auto& t) {
    const Widget* w = WidgetOf(t);
    // Without a widget the start equals the target, so the tween runs its time with nothing to
    // change.
    return w == nullptr ? to : (Height ? w->height() : w->width());
  });
}

WidgetTweenPosition* WidgetTweenPosition::Begin(GameObject* object, float duration, Vector3 to) {
  return BeginOn<WidgetTweenPosition>(object, duration, to, [](const auto& t) { return t.transform()->localPosition(); });
}

WidgetTweenScale* WidgetTweenScale::Begin(GameObject* object, float duration, Vector3 to) {
  return BeginOn<WidgetTweenScale>(object, duration, to, [](const auto& t) { return t.transform()->localScale(); });
}

WidgetTweenRotation* WidgetTweenRotation::Begin(GameObject* object, float duration, Vector3 to) {
  return BeginOn<WidgetTweenRotation>(object, duration, to,
                                      [](const auto& t) { return t.transform()->localEulerAngles(); });
}

WidgetTweenAlpha* WidgetTweenAlpha::Begin(GameObject* object, float duration, float to) {
  return BeginOn<WidgetTweenAlpha>(object, duration, to, [](const auto& t) { return t.value(); });
}

WidgetTweenColor* WidgetTweenColor::Begin(GameObject* object, float duration, Color to) {
  return BeginOn<WidgetTweenColor>(object, duration, to, [](const auto& t) {
    const Widget* w = WidgetOf(t);
    return w != nullptr ? w->color() : Color::white();
  });
}

void WidgetTween::DescribeFields(Fields<WidgetTween>& fields) {
  // Lists settings only; progress, direction, remaining delay and finished handlers are not among
  // the fields.
  fields.Add("duration", &WidgetTween::duration)
      .Add("delay", &WidgetTween::delay)
      .Add("style", &WidgetTween::style,
           {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop}, {"PingPong", TweenStyle::PingPong}})
      .Add("method", &WidgetTween::method,
           {{"Default", Ease::Default}, {"Linear", Ease::Linear}, {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad},
            {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
            {"InOutCubic", Ease::InOutCubic}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
            {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}})
      .Add("ignoreTimeScale", &WidgetTween::ignoreTimeScale);
}

// The subclasses' fields: the base's, then their own from and to.
template <class T>
void FromTo(Fields<T>& fields) {
  fields.template Inherit<WidgetTween>().Add("from", &T::from).Add("to", &T::to);
}

void WidgetTweenPosition::DescribeFields(Fields<WidgetTweenPosition>& fields) { FromTo(fields); }
void WidgetTweenScale::DescribeFields(Fields<WidgetTweenScale>& fields) { FromTo(fields); }
void WidgetTweenRotation::DescribeFields(Fields<WidgetTweenRotation>& fields) { FromTo(fields); }
void WidgetTweenAlpha::DescribeFields(Fields<WidgetTweenAlpha>& fields) { FromTo(fields); }
void WidgetTweenColor::DescribeFields(Fields<WidgetTweenColor>& fields) { FromTo(fields); }
template <bool Height>
void WidgetTweenDimension<Height>::DescribeFields(Fields<WidgetTweenDimension>& fields) {
  FromTo(fields);
}

// The member bodies are defined in this source file, so both forms are instantiated here for other
// sources to link against.
template class WidgetTweenDimension<false>;
template class WidgetTweenDimension<true>;

}  // namespace engine
