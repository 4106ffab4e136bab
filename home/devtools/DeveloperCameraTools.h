// The developer's camera and level tools, for developer builds only:
// - MainCameraChange: six sliders move and turn the run's main camera (positions ±7.5 units,
//   turns ±45, ±45 and ±22.5 degrees about the middle); leaving the pause dialog's camera mode
//   ("GetChangeCamera") makes where it stands the follow camera's new origin.
// - MainCameraTransform: eleven camera presets stepped through with wrap-around, with two
//   sliders for height and width about the preset.
// - ZorvGMGoSpecialLevel: the window that starts one of the two test levels ("K_GM_L_AOE",
//   "K_GM_L_MM") as the first level map of this run only; the choose-game page's developer
//   button builds it ("UI/GMLevelChoose") under the page and opens it.
// - AutomaticNavigation: makes its mover jump once, after road speed ÷ 125 seconds of run time;
//   with IS_LOG_OPEN its twelve probes look every frame and draw their rays as debug lines.
//
// Example:
//   presets->NextCamera();                 // preset 10 -> 0
//   levels->GoToAOEShowLevel();            // the test level, then a normal run
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
class Slider;
class Transform;
}  // namespace engine
class BasicMovement;

class MainCameraChange : public engine::ComponentOf<MainCameraChange, ViewBase> {
 public:
  ZORV_COMPONENT(MainCameraChange);
  static void DescribeFields(engine::Fields<MainCameraChange>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::Slider> SliderPoX, SliderPoY, SliderPoZ, SliderRoX, SliderRoY, SliderRoZ;
  float maxPoX = 15.0f, maxPoY = 15.0f, maxPoZ = 15.0f, maxRoX = 90.0f, maxRoY = 90.0f, maxRoZ = 45.0f;
  engine::Vector3 maiCameraOriginPostion, maiCameraOriginAngle;

  void Call4Init() override;
  void Start() override;
  void Update() override;
  void GetChangeCamera();
};

class MainCameraTransform : public engine::ComponentOf<MainCameraTransform, ViewBase> {
 public:
  ZORV_COMPONENT(MainCameraTransform);
  static void DescribeFields(engine::Fields<MainCameraTransform>& fields);
  static void Messages(engine::MessageTable& table);

  struct Preset {
    engine::Vector3 position, rotation;
    float maxY, maxX, airOffset;
  };
  static const std::array<Preset, 11> kPresets;
  static inline int CmeraNumb = 0;

  engine::Ref<engine::Label> LabCount;
  engine::Ref<engine::Slider> SliderHigh, SliderWide;
  float CameraStartPosY = -0.06f, CameraStartPosX = 0.0f;
  float TempValueY = 0.5f, TempValueX = 0.5f;
  float maxY = 5.0f, maxX = 4.0f;

  void Call4Init() override;
  void Call4Hide() override;
  void Update() override;
  void NextCamera();
  void BackCamera();
  // ChangeCamera: the current preset applied to the main camera.
  void ChangeCamera();

 private:
  void Reset();
};

class ZorvGMGoSpecialLevel : public engine::ComponentOf<ZorvGMGoSpecialLevel> {
 public:
  ZORV_COMPONENT(ZorvGMGoSpecialLevel);
  static void DescribeFields(engine::Fields<ZorvGMGoSpecialLevel>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/GMLevelChoose";

  engine::Ref<engine::GameObject> GobjWindows;

  // Under: the level chooser under `parent`, built from its template on first use; null when the
  // template does not load.
  static ZorvGMGoSpecialLevel* Under(engine::Transform* parent);
  void ShowChooseLevelWindows();
  void HideChooseLevelWindows();
  void GoToAOEShowLevel();
  void GoToManyMonsterLeftRightKillLevel();

 private:
  void GoToLevel(const char* functionLevel);
};

class AutomaticNavigation : public engine::ComponentOf<AutomaticNavigation> {
 public:
  ZORV_COMPONENT(AutomaticNavigation);
  static void DescribeFields(engine::Fields<AutomaticNavigation>& fields);

  // Probe: one ray of the twelve (a lane and a kind), its result and its drawing.
  struct Probe {
    engine::Vector3 origin, direction{0.0f, 0.0f, 1.0f};
    bool canGo = false;
  };

  engine::Ref<BasicMovement> basicMovement;
  bool isNavigation = false;
  float dt = 0.0f;
  float launchRayDt = 0.0f;
  float rayCastLength = 10.0f;
  bool IS_LOG_OPEN = false;
  engine::RaycastHit hitInfo;
  Probe rayMidStright, rayMidJump, rayMidSlip, rayMidCliff, rayLeftStright, rayLeftJump, rayLeftSlip, rayLeftCliff,
      rayRightStright, rayRightJump, rayRightSlip, rayRightCliff;
  bool isDeathLeft = false, isDeathRight = false, isDeathMid = false;

  void Start() override;
  void Update() override;
  void StartNavigation() { isNavigation = true; }
  void StopNavigation() { isNavigation = false; }
  // The twelve probes: each casts its ray against layer 20 only; clear means it may go.
  void RayMidStraight() { Cast(rayMidStright); }
  void RayMidJump() { Cast(rayMidJump); }
  void RayMidSlip() { Cast(rayMidSlip); }
  void RayMidCliff() { Cast(rayMidCliff); }
  void RayLeftStraight() { Cast(rayLeftStright); }
  void RayLeftJump() { Cast(rayLeftJump); }
  void RayLeftSlip() { Cast(rayLeftSlip); }
  void RayLeftCliff() { Cast(rayLeftCliff); }
  void RayRightStraight() { Cast(rayRightStright); }
  void RayRightJump() { Cast(rayRightJump); }
  void RayRightSlip() { Cast(rayRightSlip); }
  void RayRightCliff() { Cast(rayRightCliff); }
  // CastAll: the twelve probes; with IS_LOG_OPEN each frame casts them.
  void CastAll();

 private:
  void Cast(Probe& probe);
};
