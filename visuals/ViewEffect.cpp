/*
 * Runs the show, count and hide cycle of a particle effect's view. The Reset family sets the limit
 * and zeroes the count, Update advances it while running, and reaching the limit hides the view.
 * Call4Init must have read the longest particle duration before a limit of 0 can work.
 */
#include "visuals/ViewEffect.h"

#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "ui/views/UiRenderSort.h"
#include "visuals/ParticleSystemEx.h"

void ViewEffect::DescribeFields(engine::Fields<ViewEffect>& fields) {
  fields.Inherit<ImplViewBase>().Add("timeOut", &ViewEffect::timeOut);
}

ViewEffect* ViewEffect::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* found = object->GetComponent<ViewEffect>()) return found;
  return object->AddComponent<ViewEffect>();
}

ParticleSystemEx* ViewEffect::psEx() { return ParticleSystemEx::Get(gameObject()); }

void ViewEffect::Call4Init() {
  ViewBase::Call4Init();
  ParticleSystemEx* effect = psEx();
  curLocScale = effect->curScale();
  psMaxTime = effect->maxTime();
}

void ViewEffect::Call4Hide() {
  ViewBase::Call4Hide();
  // Back to -1, so showing the view again does not reuse the old limit; each timed show needs its
  // own ResetAndStart.
  timeOut = -1.0f;
  effectTime = 0.0f;
  isRunning_ = false;
  isOverEnd_ = false;
}

void ViewEffect::Reset(float newTimeOut) {
  timeOut = newTimeOut;
  effectTime = 0.0f;
  isRunning_ = false;
  isOverEnd_ = false;
}

void ViewEffect::ResetAndShow(float newTimeOut) {
  Reset(newTimeOut);
  DoShow();
}

void ViewEffect::ResetAndStart(float newTimeOut) {
  Reset(newTimeOut);
  DoShow();
  isRunning_ = true;
}

void ViewEffect::AddUiRender() {
  UiRenderSort::Get(gameObject());
  (void)psEx();
}

void ViewEffect::SetAlpha(float alpha) { psEx()->SetAlpha(alpha); }

void ViewEffect::Update() {
  if (isPause || timeOut == -1.0f || !isRunning_) return;
  const float limit = timeOut > 0.0f ? timeOut : psMaxTime;
  // Compared before this frame's time is added, so the frame that reaches the limit is still shown
  // and the next one hides.
  isOverEnd_ = limit <= effectTime;
  effectTime += engine::Time::deltaTime();
  if (isOverEnd_) {
    isRunning_ = false;
    DoHide();
  }
}
