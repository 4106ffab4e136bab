// Camera, scene-colour and visibility triggers: switch the follow camera's target, lift and lower
// the camera, change the scene's colour theme at a gate, and hide or show scenery and ground
// monsters as the run moves between the ground and the fever mode.
//
// HideGameobject listens through callbacks rather than by method name: the objects it switches
// off for the fever must still hear the notification that switches them on again, and method
// calls do not reach inactive objects.
//
// Example (pattern-object template components):
//   {"type": "CameraUpStart"}  ...  {"type": "CameraUpEnd"}               with trigger colliders
//   {"type": "HideGameobject", "fields": {"isGameobjectInGround": false}}  on fever-only scenery
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector4.h"
#include "level/triggers/HeroineTrigger.h"

class NotificationCenter;
namespace engine {
class MeshRenderer;
}

class CameraSwitchOff : public engine::ComponentOf<CameraSwitchOff, HeroineTrigger> {
 public:
  ZORV_COMPONENT(CameraSwitchOff);
  void OnHeroineEnter(Player& heroine) override;
};

class CameraSwitchOn : public engine::ComponentOf<CameraSwitchOn, HeroineTrigger> {
 public:
  ZORV_COMPONENT(CameraSwitchOn);
  void OnHeroineEnter(Player& heroine) override;
};

// CameraUpStart, CameraUpEnd: the camera-change indicator (the third child of her carrier)
// rises, and descends and goes away.
class CameraUpStart : public engine::ComponentOf<CameraUpStart, HeroineTrigger> {
 public:
  ZORV_COMPONENT(CameraUpStart);
  void OnHeroineEnter(Player& heroine) override;
};

class CameraUpEnd : public engine::ComponentOf<CameraUpEnd, HeroineTrigger> {
 public:
  ZORV_COMPONENT(CameraUpEnd);
  void OnHeroineEnter(Player& heroine) override;
};

class CameraGroundChangeDown : public engine::ComponentOf<CameraGroundChangeDown, HeroineTrigger> {
 public:
  ZORV_COMPONENT(CameraGroundChangeDown);
  void OnHeroineEnter(Player& heroine) override;
};

// ChangeSceneColorTrigger: a gate whose quad (its first child) shows from the door animation on;
// passing it resets the scene's colours, or in guide levels, dark mode, the gold city and event
// 903 starts the scene anew.
class ChangeSceneColorTrigger : public engine::ComponentOf<ChangeSceneColorTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(ChangeSceneColorTrigger);
  static void DescribeFields(engine::Fields<ChangeSceneColorTrigger>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view UNLOCK_FLYMONSTER_AND_FYZB_GUIDE = "K_G_FMFYZB";
  static constexpr std::string_view UNLOCK_HUGEMONSTER_GUIDE = "K_G_HM";
  static constexpr std::string_view GM_AOE_1 = "K_GM_L_AOE";
  static constexpr std::string_view GM_MANYMONSTER_LR = "K_GM_L_MM";
  static constexpr int kEventWithNewScene = 903;

  void Awake() override;
  void OpenDoorAnimation();
  void CloseQuad() { ShowQuad(false); }
  void SetQuadColor();
  void OnHeroineEnter(Player& heroine) override;
  void OnOtherEnter(engine::Collider* other) override;

  engine::Ref<engine::MeshRenderer> permanentParticle1;
  engine::Vector4 CheckPointcolor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Vector4 hottweenCheckPointtocolor{1.0f, 1.0f, 1.0f, 0.19607843f};
  float hottweenCheckPointColortime = 0.2f;

 private:
  void ShowQuad(bool shown);
  void PostShadow();
};

// HideGameobject: ground scenery (its first child) hides in fever; fever scenery (its own
// object) shows only in fever.
class HideGameobject : public engine::ComponentOf<HideGameobject> {
 public:
  ZORV_COMPONENT(HideGameobject);
  static void DescribeFields(engine::Fields<HideGameobject>& fields);

  HideGameobject() = default;
  // A copy listens for itself once it starts.
  HideGameobject(const HideGameobject& other)
      : ComponentOf(other), isGameobjectInGround(other.isGameobjectInGround), isRayUsed(other.isRayUsed) {}

  void Start() override;
  void OnDestroy() override;
  void HideGroundGameobject();
  void ShowGroundGameobject();
  void HideFeverGameobject();
  void ShowFeverGameobject();
  // HideGameObject, ShowGameObject: the fever manager's calls for the objects it tracks.
  void HideGameObject();
  void ShowGameObject();

  bool isGameobjectInGround = true;
  bool isRayUsed = true;

 private:
  void ShowFirstChild(bool shown);

  engine::Ref<NotificationCenter> center_;
  std::vector<std::uint64_t> subscriptions_;
};

// HideGroundMonster: the ground monster (its first child) hides and shows with the fever.
class HideGroundMonster : public engine::ComponentOf<HideGroundMonster> {
 public:
  ZORV_COMPONENT(HideGroundMonster);
  static void Messages(engine::MessageTable& table);
  void Start() override;
  void HideGroudMosnter();
  void ShowGroudMosnter();
};

// FogRecover, SmallSceneSwitcher: markers.
class FogRecover : public engine::ComponentOf<FogRecover, HeroineTrigger> {
 public:
  ZORV_COMPONENT(FogRecover);
  static void DescribeFields(engine::Fields<FogRecover>& fields);
  engine::Ref<engine::GameObject> tianguang;
};

class SmallSceneSwitcher : public engine::ComponentOf<SmallSceneSwitcher, HeroineTrigger> {
 public:
  ZORV_COMPONENT(SmallSceneSwitcher);
};
