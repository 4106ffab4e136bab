/*
 * Turns the hide, show and refresh notifications into alpha tweens, on a panel in one component
 * and on a shared material in the other. Each component holds a single tween and kills it before
 * starting the next, so two fades never write the same alpha at once. The panel fade continues
 * from the alpha it finds, while the marker fade jumps to a fixed starting value.
 */
#include "ui/views/ZorVUiTween.h"

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/widgets/Panel.h"

namespace {
// A missing notification or a missing key gives 0 seconds.
float Seconds(const Notification* notification, const char* key) {
  const float* value = notification != nullptr ? notification->Find<float>(key) : nullptr;
  return value != nullptr ? *value : 0.0f;
}
}  // namespace

// ---- ZorVUiTween ----

void ZorVUiTween::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorVUiTween, ZorvUiAlphaHide));
  table.Add(ZORV_MESSAGE(ZorVUiTween, ZorvUiAlphaShow));
}

void ZorVUiTween::Start() {
  // If Reset was already called by hand, resetDo keeps Start from adding the observers a second
  // time.
  if (!resetDo) Reset();
}

void ZorVUiTween::Reset() {
  resetDo = true;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_UI_ALPHA_HIDE);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_UI_ALPHA_SHOW);
  uiPanel = gameObject()->GetComponent<engine::Panel>();
}

void ZorVUiTween::FadeTo(float alpha, float seconds) {
  if (!uiPanel) return;
  fade_.Kill();
  // The start is read from the panel, so a show that interrupts a hide at 0.25 rises from 0.25 and
  // not from 0. Both functions test uiPanel again because the panel may go away while the tween
  // runs.
  fade_ = engine::Tween::To<float>([this] { return uiPanel ? uiPanel->alpha() : 0.0f; },
                                  [this](float value) {
                                    if (uiPanel) uiPanel->SetAlpha(value);
                                  },
                                  alpha, seconds)
              .SetLink(gameObject());
}

void ZorVUiTween::ZorvUiAlphaHide(Notification* notification) { FadeTo(0.0f, Seconds(notification, "time")); }

void ZorVUiTween::ZorvUiAlphaShow(Notification* notification) { FadeTo(1.0f, Seconds(notification, "timeShow")); }

// ---- ZorVUiTweenCundangdian ----

void ZorVUiTweenCundangdian::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorVUiTweenCundangdian, ZorvUiAlphaRefresh));
  table.Add(ZORV_MESSAGE(ZorVUiTweenCundangdian, ZorvUiAlphaHide));
  table.Add(ZORV_MESSAGE(ZorVUiTweenCundangdian, ZorvUiAlphaShow));
}

void ZorVUiTweenCundangdian::Awake() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_UI_ALPHA_REFRESH);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_UI_ALPHA_HIDE);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_UI_ALPHA_SHOW);
  // The material is picked up only here, so one assigned to the renderer later is not followed.
  // Without a renderer it stays null and the fades change only the stored number.
  if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) material = renderer->sharedMaterial();
}

void ZorVUiTweenCundangdian::SetMarticleTintColor() {
  if (material) material->SetFloat(kAlphaProperty, renderShaderMaterialAlph);
}

void ZorVUiTweenCundangdian::FadeFrom(float from, float to, float seconds) {
  fade_.Kill();
  // The tween reads its start from this field, so it must be set first. Writing it to the material
  // at once makes the jump visible before the first tween step.
  renderShaderMaterialAlph = from;
  SetMarticleTintColor();
  fade_ = engine::Tween::To<float>([this] { return renderShaderMaterialAlph; },
                                  [this](float value) {
                                    renderShaderMaterialAlph = value;
                                    SetMarticleTintColor();
                                  },
                                  to, seconds)
              .SetLink(gameObject());
}

void ZorVUiTweenCundangdian::ZorvUiAlphaRefresh() {
  // The kill comes first, or a running fade would overwrite the 1 on its next step.
  fade_.Kill();
  renderShaderMaterialAlph = 1.0f;
  SetMarticleTintColor();
}

// Even when the markers are already half faded, a hide starts again from 1.
void ZorVUiTweenCundangdian::ZorvUiAlphaHide(Notification* notification) { FadeFrom(1.0f, 0.0f, Seconds(notification, "time")); }

void ZorVUiTweenCundangdian::ZorvUiAlphaShow(Notification* notification) {
  FadeFrom(0.0f, 1.0f, Seconds(notification, "timeShow"));
}
