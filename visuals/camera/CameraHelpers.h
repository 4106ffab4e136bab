// The run camera's small components.
//
// CameraChangeIndicator: a marker under the heroine's carrier that the level's camera-up triggers
// raise above the main camera (and lower again) over 1 s; each frame it keeps her x and z, so the
// tween moves only its height. CameraRoationManager mirrors the main camera's local placement
// onto its object. CameraFacer and ChangeMainCamera are scene markers without behaviour.
// TunnelSideGameManager swings the run camera to a side view in a tunnel stretch and back.
// TianguangHeight keeps an effect just below the heroine; AoeKeepDown keeps an area effect on
// the ground while she leaves it vertically.
//
// Example:
//   indicator->GetComponent<CameraChangeIndicator>()->tweenUpStart();
//   heroine->GetComponent<TunnelSideGameManager>()->StartTunnelSideGame();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Player;

class CameraChangeIndicator : public engine::ComponentOf<CameraChangeIndicator> {
 public:
  ZORV_COMPONENT(CameraChangeIndicator);
  engine::Ref<engine::GameObject> MainCamera;
  engine::Ref<Player> playerScript;

  void tweenUpStart() { TweenTo(kHeightUp); }
  void tweenUpEnd() { TweenTo(kHeightDown); }
  void Awake() override;
  void Update() override;

 private:
  static constexpr bool kHeightUp = true;
  static constexpr bool kHeightDown = false;
  void TweenTo(bool up);
};

class CameraRoationManager : public engine::ComponentOf<CameraRoationManager> {
 public:
  ZORV_COMPONENT(CameraRoationManager);
  void Update() override;
};

class CameraFacer : public engine::ComponentOf<CameraFacer> {
 public:
  ZORV_COMPONENT(CameraFacer);
};

class ChangeMainCamera : public engine::ComponentOf<ChangeMainCamera> {
 public:
  ZORV_COMPONENT(ChangeMainCamera);
  engine::Ref<engine::GameObject> MainCamera;
};

class TunnelSideGameManager : public engine::ComponentOf<TunnelSideGameManager> {
 public:
  ZORV_COMPONENT(TunnelSideGameManager);
  static constexpr float kSideYaw = -35.0f;
  static constexpr float kSideDistance = -25.5f;
  static constexpr float kSideHeight = 0.0f;
  static constexpr float kSideOffsetZ = 5.0f;
  static constexpr float kSideFarClip = 400.0f;

  bool inTunnel = false;
  float transitionTime = 0.8f;
  float yawBackup = 0.0f;
  float distanceBackup = 0.0f;
  float heightBackup = 0.0f;
  float localOffsetZBackup = 0.0f;
  float cameraFarClipBackup = 0.0f;

  // StartTunnelSideGame: once per tunnel; a second start keeps the first backups.
  void StartTunnelSideGame();
  // EndTunnelSideGame: back to the backups; without a side view there are none, and nothing moves.
  void EndTunnelSideGame();
  bool GetIsInTunnel() const { return inTunnel; }
  // TransitionTime: 0.8 s at road speed 25, shorter when she runs faster.
  float TransitionTime() const;

 private:
  void TweenCamera(float yaw, float distance, float height, float offsetZ, float time);
};

class TianguangHeight : public engine::ComponentOf<TianguangHeight> {
 public:
  ZORV_COMPONENT(TianguangHeight);
  void Update() override;
};

class AoeKeepDown : public engine::ComponentOf<AoeKeepDown> {
 public:
  ZORV_COMPONENT(AoeKeepDown);
  static void DescribeFields(engine::Fields<AoeKeepDown>& fields);
  float positionY = 0.0f;
  void Update() override;
};
