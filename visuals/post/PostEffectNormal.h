// The run camera's screen effects:
//   ScreenImageEffect and its kinds  the full-screen image effects on a camera's object (hue focus,
//                    chromatic aberration, 3x3 convolution, grayscale, vintage look-up, bleach
//                    bypass, hue/saturation/value, photo filter), kept as data that the drawing
//                    backend reads: switched on and off here, with the hue focus's parameters
//   PostEffectNormal switches them by the scene-colour theme (grayscale in theme 9, hue focus in
//                    10 and 11), flashes the colour fringe on every hit, sharpens the picture when
//                    the heroine dies, and shows the loop-camera overlay after a theme cycle at
//                    difficulty 12; in fever ("ZorvCameraHide") the theme filters are off
//   ContralPostEffect applies the device's filter switch to another camera's effects
//   ScreenPostEffectBase the base of the game's own shader effects: the material they draw with
//   InverseMVP       feeds a shader the inverse model-view-projection matrix of its object
// The filter switch is GameGate::_OpenLvjing (the player's setting, or a capable device).
//
// Example:
//   NotificationCenter::Post(sender, ZorVNotificationConstant::Notify_Hit_Monster);  // 0.2 s fringe
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

class Notification;
namespace engine {
class GameObject;
class Material;
class MessageTable;
class Renderer;
class Shader;
}  // namespace engine

class ScreenImageEffect : public engine::ComponentOf<ScreenImageEffect> {};
class HueFocusEffect : public engine::ComponentOf<HueFocusEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(HueFocusEffect);
  float hue = 0.0f;
  float range = 30.0f;
  float boost = 0.5f;
  float amount = 1.0f;
};
class ChromaticAberrationEffect : public engine::ComponentOf<ChromaticAberrationEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(ChromaticAberrationEffect);
};
class Convolution3x3Effect : public engine::ComponentOf<Convolution3x3Effect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(Convolution3x3Effect);
};
class GrayscaleEffect : public engine::ComponentOf<GrayscaleEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(GrayscaleEffect);
};
class VintageFastEffect : public engine::ComponentOf<VintageFastEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(VintageFastEffect);
};
class BleachBypassEffect : public engine::ComponentOf<BleachBypassEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(BleachBypassEffect);
};
class HueSaturationValueEffect : public engine::ComponentOf<HueSaturationValueEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(HueSaturationValueEffect);
};
class PhotoFilterEffect : public engine::ComponentOf<PhotoFilterEffect, ScreenImageEffect> {
 public:
  ZORV_COMPONENT(PhotoFilterEffect);
};

class PostEffectNormal : public engine::ComponentOf<PostEffectNormal, ViewBase> {
 public:
  ZORV_COMPONENT(PostEffectNormal);
  static void DescribeFields(engine::Fields<PostEffectNormal>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<HueFocusEffect> m_peHueFocus;
  engine::Ref<ChromaticAberrationEffect> m_peCAber;
  engine::Ref<Convolution3x3Effect> m_peCon3;
  engine::Ref<GrayscaleEffect> Grayscale;
  engine::Ref<VintageFastEffect> m_VinFast;
  engine::Ref<BleachBypassEffect> m_BleBypss;
  engine::Ref<HueSaturationValueEffect> m_HueSatur;
  engine::Ref<engine::GameObject> m_gobjLoopCam;
  int m_curIndex = 0;
  int cur_loop_time = 0;
  float m_timeDuaKillMon = 0.2f;
  float m_timePlayerDie = 0.3f;

  // NeedShowLvJING: the device's screen-filter switch.
  static bool NeedShowLvJING();

  void Call4Init() override;
  void NotifyChangePostEffectNomal(Notification* notification);
  void ZorvCameraHide();
  void ZorvCameraShow();
  void NotifyHitMonster();
  void Notify_PlayerDieEffect();
  void EnableCAberHIDE() { EnableCAber(false); }
  void NotifyEndSettlementEffect();
  void CloseLoopCamEffect();

  void EnableHueFoucs(bool isEnable);
  void EnableGrayscales(bool isEnable);
  void SetLoopCamEffect(bool isActive);
  void ExcuteCurrPostEffect();
  void EnableCAber(bool isEnable);
  void EnableCon3(bool isEnable);
  void EnablePhotoFilter(bool /*isEnable*/) {}

 private:
  engine::Routine CorouEftKillMonster();
  engine::Routine CorouEftPlayerDie();
  engine::Routine delayVoTime();
};

class ContralPostEffect : public engine::ComponentOf<ContralPostEffect, ViewBase> {
 public:
  ZORV_COMPONENT(ContralPostEffect);
  void Call4Init() override;
  engine::Ref<PhotoFilterEffect> m_pePhotoFilter;
  engine::Ref<HueSaturationValueEffect> m_HueSatur;
  engine::Ref<VintageFastEffect> m_VinFast;
  engine::Ref<BleachBypassEffect> m_BleBypss;
  engine::Ref<HueFocusEffect> m_peHueFocus;
  engine::Ref<ChromaticAberrationEffect> m_peCAber;
  engine::Ref<Convolution3x3Effect> m_peCon3;
  engine::Ref<GrayscaleEffect> Grayscale;
};

class ScreenPostEffectBase : public engine::ComponentOf<ScreenPostEffectBase> {
 public:
  ZORV_COMPONENT(ScreenPostEffectBase);

  std::shared_ptr<const engine::Shader> m_shader;
  bool m_isNewMat = false;

  // m_material: the stored material, generated from m_shader when there is none.
  std::shared_ptr<engine::Material> m_material();
  // GenerateMaterial: none for a missing or unsupported shader; the material itself when it
  // already uses the shader; else a new material with the shader, not saved with the scene.
  std::shared_ptr<engine::Material> GenerateMaterial(const std::shared_ptr<const engine::Shader>& shader,
                                                     const std::shared_ptr<engine::Material>& material);
  void ReGenerateMaterial(const std::shared_ptr<const engine::Shader>& shader, const std::shared_ptr<engine::Material>& material);
  void CheckSupported();
  bool IsSystemSupported() const { return supported_; }
  void Reset();

  void Start() override { CheckSupported(); }
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Material> material_;
  bool supported_ = true;
};

class InverseMVP : public engine::ComponentOf<InverseMVP> {
 public:
  ZORV_COMPONENT(InverseMVP);
  engine::Ref<engine::Renderer> render;
  engine::Matrix4x4 P, V, M;
  inline static engine::Matrix4x4 MVP;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};
