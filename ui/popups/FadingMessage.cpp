/*
 * Play starts four tweens, a growth and a fade for each of two widgets, and keeps their handles so
 * that the next Play can stop them. The fades wait out the hold as a delay, side by side with the
 * growth.
 */
#include "ui/popups/FadingMessage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Widget.h"

namespace {

engine::Tween Grow(engine::Widget* widget, float scale, float seconds) {
  if (widget == nullptr) return {};
  return engine::TransformTweens::Scale(widget->transform(), scale, seconds).SetEase(engine::Ease::Linear);
}

engine::Tween Fade(engine::Widget* widget, float delay, float seconds) {
  if (widget == nullptr) return {};
  // The tween reads and writes through this reference and tests it each time, so a widget that is
  // gone is skipped.
  engine::Ref<engine::Widget> kept(widget);
  return engine::Tween::To<float>([kept] { return kept ? kept->alpha() : 0.0f; },
                                  [kept](float alpha) {
                                    if (kept) kept->SetAlpha(alpha);
                                  },
                                  0.0f, seconds)
      .SetDelay(delay)
      .SetEase(engine::Ease::Linear)
      .SetLink(widget->gameObject());
}

}  // namespace

void FadingMessage::Play(engine::Widget* label, engine::Widget* background, const Timing& timing,
                         std::function<void()> onFaded) {
  // Otherwise an older fade would keep lowering the alpha, and its callback would hide the new
  // message.
  Kill();
  labelGrow_ = Grow(label, timing.labelScale, timing.grow);
  backgroundGrow_ = Grow(background, timing.backgroundScale, timing.grow);
  labelFade_ = Fade(label, timing.hold, timing.fade);
  backgroundFade_ = Fade(background, timing.hold, timing.fade);
  if (onFaded) labelFade_.OnComplete(std::move(onFaded));
}

void FadingMessage::Kill() {
  labelGrow_.Kill();
  backgroundGrow_.Kill();
  labelFade_.Kill();
  backgroundFade_.Kill();
  Forget();
}

void FadingMessage::Forget() { labelFade_ = backgroundFade_ = labelGrow_ = backgroundGrow_ = {}; }
