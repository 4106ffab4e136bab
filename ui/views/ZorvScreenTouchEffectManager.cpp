/*
 * Shows a wave effect where the screen is pressed, driven by notifications. The manager keeps its
 * first child as the wave, places and restarts it, hides it, and adapts its particle speed to the
 * time scale. ScreenTouchEffect also watches touch and mouse itself, and uses two flags to avoid
 * answering one press twice when a notification for it arrives as well.
 */
#include "ui/views/ZorvScreenTouchEffectManager.h"

#include <optional>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/WidgetCamera.h"

// ---- ZorvScreenTouchEffectManager ---------------------------------------------------------------

void ZorvScreenTouchEffectManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvScreenTouchEffectManager, ShowClickEffect));
  table.Add(ZORV_MESSAGE(ZorvScreenTouchEffectManager, RefreshParticalSpeed));
  table.Add(ZORV_MESSAGE(ZorvScreenTouchEffectManager, HideClickEffect));
}

void ZorvScreenTouchEffectManager::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_UI_SHOW_CLICK_EFFECT);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_UI_RFRESH_CLICK_EFFECT_SPEED);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_UI_HIDE_CLICK_EFFECT);
  // Without a child clickEffect stays empty, and both showing and hiding then do nothing.
  if (transform()->childCount() > 0) {
    clickEffect = transform()->GetChild(0)->gameObject();
    clickEffect->SetActive(false);
  }
}

void ZorvScreenTouchEffectManager::ShowClickEffect(Notification* notification) {
  const engine::Vector3* at = notification != nullptr ? notification->Find<engine::Vector3>(POSITION_KEY) : nullptr;
  // A notification without a position shows nothing, because the manager has no earlier position
  // to fall back on.
  if (at != nullptr) ShowWaveEffect(*at);
}

void ZorvScreenTouchEffectManager::ShowWaveEffect(engine::Vector3 screenPosition) {
  engine::GameObject* wave = clickEffect.Get();
  if (wave == nullptr) return;
  // The level-3 camera when the scene has one; else the interface camera that draws the wave,
  // which is the camera its touch was read through.
  engine::GameObject* cameraObject = engine::GameObject::Find(kCameraName);
  std::optional<engine::Vector3> world;
  // A found object without a Camera component also leads to the interface camera in the next
  // branch.
  if (const engine::Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr) {
    world = camera->ScreenToWorldPoint(screenPosition);
  } else if (const engine::WidgetCamera* ui = engine::WidgetCamera::FindForLayer(wave->layer())) {
    world = ui->ScreenToWorldPoint(screenPosition);
  }
  // With no camera at all the wave is still restarted, at the place it had before.
  if (world) {
    engine::Transform* parent = wave->transform()->parent();
    const engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(*world) : *world;
    // The position is set in the parent's space, and the wave keeps its own z so that the camera's
    // depth does not move it: a local point (12, 5, -9) on a wave with z 2 becomes (12, 5, 2).
    wave->transform()->SetLocalPosition({local.x, local.y, wave->transform()->localPosition().z});
  }
  // Switching on an object that is already on changes nothing, so it is switched off first to get
  // a new activation for each press.
  wave->SetActive(false);
  wave->SetActive(true);
}

void ZorvScreenTouchEffectManager::RefreshParticalSpeed() {
  const float scale = engine::Time::timeScale();
  // Paused (scale 0): there is no pace to make up for, and dividing would make the speeds endless.
  if (scale <= 0.0f) {
    engine::Log::Warning("ZorvScreenTouchEffectManager: the touch wave keeps its speed while the game is paused", this);
    return;
  }
  for (auto* system : GetComponentsInChildren<engine::ParticleSystem>(false)) {
    // At scale 0.5 a speed of 1 becomes 2, and 2 * 0.5 keeps the visible pace at 1. The division
    // works on the current speed, so a second call at the same scale takes it to 4.
    system->main.simulationSpeed /= scale;
  }
}

void ZorvScreenTouchEffectManager::HideClickEffect() {
  if (clickEffect) clickEffect->SetActive(false);
}

// ---- ScreenTouchEffect --------------------------------------------------------------------------

void ScreenTouchEffect::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ScreenTouchEffect, ShowClickEffect));
  table.Add<&ScreenTouchEffect::OnShowTouchEffect>(NotificationConstant::UI_SHOW_TOUCH_EFFECT);
}

void ScreenTouchEffect::Start() {
  const auto sources = GetComponents<engine::AudioSource>();
  // The second audio source on the object is the click sound; with fewer than two, clicks stay
  // silent.
  if (sources.size() > 1) clickSound = sources[1];
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_UI_SHOW_CLICK_EFFECT);
  center->AddObserver(this, NotificationConstant::UI_SHOW_TOUCH_EFFECT);
}

void ScreenTouchEffect::ShowClickEffect(Notification* /*notification*/) {
  // Setting the flag makes the next Update skip both its pending wave and its input check.
  playedAtCurrentFrame = true;
  WaveStep();
  if (clickSound) clickSound->Play();
}

void ScreenTouchEffect::ShowTouchEffect(engine::Vector3 /*position*/) {
  playedAtCurrentFrame = true;
  WaveStep();
}

void ScreenTouchEffect::OnShowTouchEffect(Notification* notification) {
  const engine::Vector3* at = notification != nullptr ? notification->Find<engine::Vector3>(POSITION_KEY) : nullptr;
  // Without a position, the last press recorded by Update is used.
  ShowTouchEffect(at != nullptr ? *at : touchPosition);
}

void ScreenTouchEffect::Update() {
  // A press is answered one Update later, which leaves time for a notification to answer it first.
  // Frame 1 records the press; frame 2 runs WaveStep only if playedAtCurrentFrame is still false.
  if (touchedLastFrame && !playedAtCurrentFrame) {
    playedAtCurrentFrame = true;
    WaveStep();
  }
  touchedLastFrame = false;
  if (!playedAtCurrentFrame) {
    if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
      const engine::Vector2 at = engine::Input::GetTouch(0).position;
      touchPosition = {at.x, at.y, 0.0f};
      touchedLastFrame = true;
    } else if (engine::Input::GetMouseButtonDown(0)) {
      const engine::Vector2 at = engine::Input::mousePosition();
      touchPosition = {at.x, at.y, 0.0f};
      touchedLastFrame = true;
    }
  }
  // Clearing the flag last lets calls made between this Update and the next one count for the
  // next.
  playedAtCurrentFrame = false;
}

void ScreenTouchEffect::WaveStep() {
  if (!waveEffect) waveEffect = engine::GameObject::Find(kWaveName);
}
