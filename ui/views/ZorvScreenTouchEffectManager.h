// ZorvScreenTouchEffectManager: shows the touch wave (its child 0) where a touch button was
// pressed ("ShowClickEffect" with the screen position under "position"), hides it on
// "HideClickEffect", and on "RefreshParticalSpeed" divides the playback speed of its active
// particle systems by the time scale, so the wave plays at its own pace while the game runs
// slower. At time scale 0 (paused) the speeds are left as they are.
// ScreenTouchEffect: the older effect that plays the click sound on the same notification.
//
// Example:
//   NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_UI_SHOW_CLICK_EFFECT,
//       NotificationData{{ZorvScreenTouchEffectManager::POSITION_KEY, engine::Vector3{320, 568, 0}}});
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Notification;
namespace engine {
class AudioSource;
}

class ZorvScreenTouchEffectManager : public engine::ComponentOf<ZorvScreenTouchEffectManager> {
 public:
  ZORV_COMPONENT(ZorvScreenTouchEffectManager);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view POSITION_KEY = "position";
  // kCameraName: the camera that turns a screen point into the wave's place.
  static constexpr const char* kCameraName = "Camera_Lv3";

  void ShowClickEffect(Notification* notification);
  void RefreshParticalSpeed();
  void HideClickEffect();
  void ShowWaveEffect(engine::Vector3 screenPosition);

  engine::Ref<engine::GameObject> clickEffect;

 protected:
  void Start() override;
};

class ScreenTouchEffect : public engine::ComponentOf<ScreenTouchEffect> {
 public:
  ZORV_COMPONENT(ScreenTouchEffect);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view POSITION_KEY = "position";
  static constexpr const char* kWaveName = "bowen";

  void ShowClickEffect(Notification* notification);
  void ShowTouchEffect(engine::Vector3 position);
  // OnShowTouchEffect: the "ShowTouchEffect" notification, with its position under "position".
  void OnShowTouchEffect(Notification* notification);

  engine::Ref<engine::AudioSource> clickSound;
  bool playedAtCurrentFrame = false;
  bool touchedLastFrame = false;
  engine::Ref<engine::GameObject> waveEffect;
  engine::Vector3 touchPosition;

 protected:
  void Start() override;
  void Update() override;

 private:
  // WaveStep: finds the wave object "bowen"; it shows nothing there.
  void WaveStep();
};
