// Widget tweens: components that move one property of their object from `from` to `to`.
//
// A tween runs while it is enabled: after `delay` it advances by the frame time over `duration`
// seconds (real time unless ignoreTimeScale is false, so interface motion goes on while the game
// is paused), eased by `method`. Once stops at the end, disables itself and runs its finished
// handlers (with `WidgetTween::current` naming it); Loop starts over; PingPong turns back at
// each end. PlayForward and PlayReverse set the direction and enable it; ResetToBeginning puts
// it back to the start of its direction (and restarts the delay). Switching a tween off and on
// pauses and resumes it. The properties: local position, local scale, local rotation (Euler
// angles), alpha of the object's widget (or else its panel), colour and width or height of the
// object's widget.
//
// Example:
//   auto* fade = engine::WidgetTweenAlpha::Begin(panelObject, 0.5f, 0.0f);   // from now to 0
//   fade->onFinished.Add([] { Hide(); });
//   auto* pulse = icon->AddComponent<engine::WidgetTweenScale>();
//   pulse->from = {1, 1, 1};
//   pulse->to = {1.2f, 1.2f, 1};
//   pulse->style = engine::TweenStyle::PingPong;
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

class Widget;
class Panel;

enum class TweenStyle { Once, Loop, PingPong };

class WidgetTween : public ComponentOf<WidgetTween> {
 public:
  static void DescribeFields(Fields<WidgetTween>& fields);
  // current: the tween whose finished handlers are running, or null.
  static WidgetTween* current;

  float duration = 1.0f;
  float delay = 0.0f;
  TweenStyle style = TweenStyle::Once;
  Ease method = Ease::Linear;
  bool ignoreTimeScale = true;
  CallbackList<> onFinished;

  // tweenFactor: linear progress 0..1 along from -> to.
  float tweenFactor() const { return factor_; }
  // direction: 1 forward, -1 reverse.
  int direction() const { return direction_; }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Toggle: plays the other way from where it stands.
  void Toggle() { Play(direction_ < 0); }
  void ResetToBeginning();
  // Sample: sets the property for a progress, without moving the tween.
  void Sample(float factor);

  void Update() override;
  // Restart: from the start, forward, over `newDuration` (0 or less: at the end at once).
  void Restart(float newDuration);
  // RestartOrSettle: a tween that may have run already (a window set up again) starts over when
  // `restart`, and otherwise stands at its end, stopped.
  void RestartOrSettle(bool restart);

 protected:
  // Apply: sets the property for an eased progress (which may overshoot 0..1).
  virtual void Apply(float eased) = 0;

 private:
  float factor_ = 0.0f;
  int direction_ = 1;
  float delayLeft_ = -1.0f;  // below 0: the delay has not started counting
};

class WidgetTweenPosition : public ComponentOf<WidgetTweenPosition, WidgetTween> {
 public:
  ZORV_COMPONENT(WidgetTweenPosition);
  static void DescribeFields(Fields<WidgetTweenPosition>& fields);
  Vector3 from, to;
  static WidgetTweenPosition* Begin(GameObject* object, float duration, Vector3 to);

 protected:
  void Apply(float eased) override;
};

class WidgetTweenScale : public ComponentOf<WidgetTweenScale, WidgetTween> {
 public:
  ZORV_COMPONENT(WidgetTweenScale);
  static void DescribeFields(Fields<WidgetTweenScale>& fields);
  Vector3 from = Vector3::one(), to = Vector3::one();
  static WidgetTweenScale* Begin(GameObject* object, float duration, Vector3 to);

 protected:
  void Apply(float eased) override;
};

class WidgetTweenRotation : public ComponentOf<WidgetTweenRotation, WidgetTween> {
 public:
  ZORV_COMPONENT(WidgetTweenRotation);
  static void DescribeFields(Fields<WidgetTweenRotation>& fields);
  Vector3 from, to;  // Euler angles in degrees
  static WidgetTweenRotation* Begin(GameObject* object, float duration, Vector3 to);

 protected:
  void Apply(float eased) override;
};

class WidgetTweenAlpha : public ComponentOf<WidgetTweenAlpha, WidgetTween> {
 public:
  ZORV_COMPONENT(WidgetTweenAlpha);
  static void DescribeFields(Fields<WidgetTweenAlpha>& fields);
  float from = 1.0f, to = 1.0f;
  static WidgetTweenAlpha* Begin(GameObject* object, float duration, float to);
  // value: the alpha of the object's widget, or else of its panel (1 when it has neither).
  float value() const;

 protected:
  void Apply(float eased) override;

 private:
  void Find() const;
  mutable detail::Uncopied<bool> found_;
  mutable detail::Uncopied<Ref<Behaviour>> widget_;
  mutable detail::Uncopied<Ref<Behaviour>> panel_;
};

class WidgetTweenColor : public ComponentOf<WidgetTweenColor, WidgetTween> {
 public:
  ZORV_COMPONENT(WidgetTweenColor);
  static void DescribeFields(Fields<WidgetTweenColor>& fields);
  Color from = Color::white(), to = Color::white();
  static WidgetTweenColor* Begin(GameObject* object, float duration, Color to);

 protected:
  void Apply(float eased) override;
};

// WidgetTweenDimension: the widget's width (WidgetTweenWidth) or height (WidgetTweenHeight).
template <bool Height>
class WidgetTweenDimension : public ComponentOf<WidgetTweenDimension<Height>, WidgetTween> {
 public:
  ZORV_COMPONENT_NAMED(WidgetTweenDimension, Height ? "WidgetTweenHeight" : "WidgetTweenWidth");
  static void DescribeFields(Fields<WidgetTweenDimension>& fields);
  int from = 100, to = 100;
  static WidgetTweenDimension* Begin(GameObject* object, float duration, int to);

 protected:
  void Apply(float eased) override;
};

using WidgetTweenWidth = WidgetTweenDimension<false>;
using WidgetTweenHeight = WidgetTweenDimension<true>;

}  // namespace engine
