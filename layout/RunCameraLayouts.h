// The run scene's camera layouts: the battle HUD's arrangement per device class with its top
// gradient following fever (ZorvIpxGameCameraLV1), the main camera's start pose and its move to
// the running pose when a run begins (ZorvIpxGameMainCamerScale), a main camera's offset on the
// tall classes (ZorvIpxMainCamerScale), the zoom factor the HUD's score views read too
// (ZorvCameraScale), a shrink on screens at least twice as high as wide (ZorvCameraScale_game)
// and a smaller particle effect on the 19.5:9 class pair (ZorvIpxParticleStartSize).
//
// Example:
//   const float zoom = ZorvCameraScale::CameraSuoFang();   // 0.82 on iPX
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "layout/LayoutComponent.h"

namespace engine {
class MessageTable;
class ParticleSystem;
}  // namespace engine

enum class ResolutionType;

class ZorvIpxGameCameraLV1 : public layout::LayoutComponent<ZorvIpxGameCameraLV1, 33, 3> {
 public:
  ZORV_COMPONENT(ZorvIpxGameCameraLV1);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kLayoutName = "ZorvIpxGameCameraLV1";
  static constexpr std::array<std::string_view, 33> kPartNames{
      "Pausebotton", "Difficulty_Up", "Combo", "WeaponAttack", "eventaddtion", "COMPETEINFO", "jiasu",
      "Player_blood", "LevelTaskPanel", "daojishi", "qiansantexiao", "Rec_Button", "Rec_Me", "RankingUI",
      "chestchestPlayingUI", "SettlementUI", "NengLiangCao", "Buffes", "JinDuTiao", "Timeifo", "FenShu",
      "FenShuJC", "ShiShiPM", "PlayerBlood_UI", "RenWu_UI", "FeverFenshu", "MonsterBLoodGui", "DarkHudun",
      "Xinshou", "XinShouJiantou", "FeverJinRu", "BloodParticle1", "jianbian_top"};
  // The wide classes' sideways steps.
  static constexpr std::array<std::string_view, 3> kAmountNames{"Gpad", "Other1", "Other2"};
  static constexpr std::array<int, 3> kAmountDefaults{36, 22, 18};

  void Start() override;
  // The fever's notifications: the HUD's top gradient hides while fever runs.
  void jianbian_topHide();
  void jianbian_topShow();
};

class ZorvIpxGameMainCamerScale : public engine::ComponentOf<ZorvIpxGameMainCamerScale> {
 public:
  ZORV_COMPONENT(ZorvIpxGameMainCamerScale);
  static void Messages(engine::MessageTable& table);
  static constexpr float kMoveSeconds = 0.5f;

  // StartPose, RunningPose: the camera's local position at creation and after the start move.
  static engine::Vector3 StartPose(ResolutionType type);
  static engine::Vector3 RunningPose(ResolutionType type);

  void Start() override;
  // StartGameSetMainCameraPOS: the run has begun; the camera moves to its running pose.
  void StartGameSetMainCameraPOS();

 private:
  engine::Tween move_;
};

class ZorvIpxMainCamerScale : public engine::ComponentOf<ZorvIpxMainCamerScale> {
 public:
  ZORV_COMPONENT(ZorvIpxMainCamerScale);
  void Start() override;
};

class ZorvCameraScale : public engine::ComponentOf<ZorvCameraScale> {
 public:
  ZORV_COMPONENT(ZorvCameraScale);
  // CameraSuoFang: the zoom factor of the device's class (1.0 where the template fits).
  static float CameraSuoFang();
  static float ZoomOf(ResolutionType type);
  void Start() override;
};

class ZorvCameraScale_game : public engine::ComponentOf<ZorvCameraScale_game> {
 public:
  ZORV_COMPONENT(ZorvCameraScale_game);
  static constexpr float kScale = 0.82f;
  // Shrinks: the screen rule (not the class): two known models, or height / width (whole
  // numbers) of at least 2.
  static bool Shrinks(int width, int height, std::string_view model);
  void Start() override;
};

class ZorvIpxParticleStartSize : public engine::ComponentOf<ZorvIpxParticleStartSize> {
 public:
  ZORV_COMPONENT(ZorvIpxParticleStartSize);
  static void DescribeFields(engine::Fields<ZorvIpxParticleStartSize>& fields);
  static constexpr float kStartSize = 0.4f;
  engine::Ref<engine::ParticleSystem> particsystem1;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
