// The AR photo mode's page: the heroine over the front camera's picture, posed by touch, and a
// shutter that puts the framed part of the screen on the photo page.
//
// ZorvARUIManager (the page root): opening over home (the role page built first when missing,
// the home objects hidden, a touch blocker for the first 5 s of the first opening) and closing
// back to home. ZorvARUIFunction (the root's first child): the controls, the player's nickname
// and best score, the photo frame, the capture with flash and "SFX_chesee", and writing the
// photo (SaveARPhoto). ZorvARFrontCamera: the front camera's picture; without a front camera it
// logs "No PlayingCamera Found!!!" and opens at once without a picture (quad sized from the
// screen, cover open, spinner hidden, buttons free), front mode staying live so posing and the
// shutter work. ZorvARFrontTouchManager: the heroine's copy in front of the camera, dragged in a
// small box and sized by a slider.
//
// A stopped front opening, or a page closed during its first opening, undoes the cover, the
// spinner and the button freeze. The capture rectangle is clamped to the screen.
//
// Example:
//   arPage->GetComponent<ZorvARUIManager>()->ZorvARUIShow();   // the role page's AR button
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class MessageTable;
class Slider;
class Texture;
class Texture2D;
class Transform;
class WebCamTexture;
}  // namespace engine
class ZorvARUIFunction;

class ZorvARFrontCamera : public engine::ComponentOf<ZorvARFrontCamera> {
 public:
  ZORV_COMPONENT(ZorvARFrontCamera);
  static void DescribeFields(engine::Fields<ZorvARFrontCamera>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kOpeningSeconds = 2.0f;

  void Start() override;
  void FrontCameraPlay();
  void FrontCameraStop();
  void FrontCameraPause();
  void FrontCameraResum();
  void NoARcameraShow();
  static int GetfrontCamerIndex();
  void SetwebTextureQuad();
  bool opening() const { return opening_; }

  engine::Ref<engine::GameObject> webTextureQuad;
  engine::Ref<engine::GameObject> ARFrontcamera;
  engine::Ref<engine::GameObject> ARUICamera;
  std::shared_ptr<engine::WebCamTexture> CameraTexture;
  float webTextureQuadScalewidth = 0.0f;
  float xishu = 1.0f;
  float webTextureQuadScalehigh = 0.0f;
  engine::Vector3 webTextureQuadScale;
  static inline bool isfrontcamera = false;

 private:
  engine::Routine WaitForCameraPrepare(int cameraindex);
  void EndOpening();
  bool opening_ = false;
};

class ZorvARFrontTouchManager : public engine::ComponentOf<ZorvARFrontTouchManager> {
 public:
  ZORV_COMPONENT(ZorvARFrontTouchManager);
  static void DescribeFields(engine::Fields<ZorvARFrontTouchManager>& fields);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void SetModel();
  void Scalchange();
  void MoveModel(float juli);
  void MoveModelX(float juli);

  engine::Ref<engine::GameObject> Model;
  engine::Ref<engine::Slider> scale;
  engine::Ref<engine::GameObject> GobjUISliderAnniu;
  engine::Ref<engine::Transform> Role;
  engine::Ref<engine::GameObject> ARPhotoUI;
  float maxScale = 4.0f;
  float minScale = 2.0f;
  float ipxscalexishu = 0.82f;
  engine::Vector2 start;

 private:
  int eventDelegate_ = 0;
};

class ZorvARUIManager : public engine::ComponentOf<ZorvARUIManager> {
 public:
  ZORV_COMPONENT(ZorvARUIManager);
  static void DescribeFields(engine::Fields<ZorvARUIManager>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kFirstOpeningSeconds = 5.0f;

  void Start() override;
  void ZorvARUIShow();
  void ClickHideAR();
  void ZorvARUIHide();
  void RefreshLogo();
  void showPutGirlTips();
  void showARTips(const std::string& _text);
  void HideARTips();

  engine::Ref<engine::GameObject> arUI;
  engine::Ref<ZorvARUIFunction> _ZorvARUIFunction;
  engine::Ref<engine::GameObject> arCameraContainer, TVRI, Maincamera, rolepage, footpage, iPadHide, Momo;
  engine::Ref<engine::GameObject> HidePandle, contralzhedang, ScaleSlide;
  engine::Ref<engine::GameObject> logoCn, logoEn, logoJp, logoCn_new;
  engine::Ref<engine::GameObject> ARsimpTipsWindows;
  engine::Ref<engine::Label> ARTipsText;
  bool creatpanlfinsh = false;

 private:
  engine::Routine delayshow();
  void FindParts();
  bool firstOpening_ = false;
};

class ZorvARUIFunction : public engine::ComponentOf<ZorvARUIFunction> {
 public:
  ZORV_COMPONENT(ZorvARUIFunction);
  static void DescribeFields(engine::Fields<ZorvARUIFunction>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kFlashSeconds = 0.5f;

  void Start() override;
  void OnEnable() override;
  void TakePhotos();
  void ZorvChangeCamera();
  void ZorvARShowControlButton();
  void ZorvARHideControlButton();
  void PlayerInfoDisplay();
  void SetphotoFilterQuad();
  // SaveARPhoto: writes the last photo; false (with "AR_FailSave_Tips") when there is none or it
  // cannot be written.
  bool SaveARPhoto();
  const std::string& GetPhotoreadAddr() const { return photoname; }
  // CaptureSize: the photo's pixels for a frame quad of that scale on a screen that wide.
  static std::pair<int, int> CaptureSize(engine::Vector3 quadScale, int screenWidth);
  bool capturing() const { return capturing_; }

  engine::Ref<engine::GameObject> Button, Decorate, DisInfo, scale_bar, ScreeEffect, SwitchCam_Obj, ScreenQuad;
  engine::Ref<engine::AtlasSprite> shanping;
  engine::Ref<engine::GameObject> ARUIDownline, ARUIUpLine;
  engine::Ref<engine::GameObject> ARCamera;
  engine::Ref<engine::Transform> zorvModelOriginPos;
  float ScreenStartY = 210.1f;
  std::vector<std::uint8_t> byt;
  std::string photoname;
  static inline std::string picName;
  static inline std::shared_ptr<engine::Texture2D> Global_ScreenShot_Tex;

 private:
  engine::Routine WaitForScreenShot();
  float PixelSize() const;
  bool capturing_ = false;
};

// HeroineModel: the display root's heroine (first child, its second child, that one's first);
// null when the root is not laid out so.
engine::GameObject* HeroineModel(engine::Transform* root);
// SetQuadTexture: the quad's material shows `texture` (none clears it); a quad without a mesh
// renderer is left alone.
void SetQuadTexture(const engine::Ref<engine::GameObject>& quad, std::shared_ptr<engine::Texture> texture);
