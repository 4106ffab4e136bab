// The rear-camera arrangement of the photo mode and the free model controller.
//
// zorvARmanger: the heroine placed on a spot with a flat shadow under her, turned by a one-finger
// drag over the touch area and sized by a slider. ZorvARTouchController: a model seen through the
// model camera, dragged in the camera's view plane by one finger, pinched (snapping to 6 and 0.3)
// or twisted by two. ZorvARCameraController: the rear camera's picture at 1200 x 900 and its
// photo, named by a counter in the platform settings store ("screenShotIndexString", never
// reset; the previous photo is deleted), read back from the screenshot file. With no camera at
// all the rear start and switch do nothing; a capture whose file never comes gives up after 200
// polls and opens no photo page. ZorvARModelCameraController: the model camera turned each frame
// by the device's attitude (engine::Gyroscope), left as it is on a device without one.
//
// Example:
//   rear->CreatePlayer({120, 300, 0});     // the placing control of the page template
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class MessageTable;
class Slider;
class Texture2D;
class Transform;
class WebCamTexture;
}  // namespace engine

class zorvARmanger : public engine::ComponentOf<zorvARmanger> {
 public:
  ZORV_COMPONENT(zorvARmanger);
  static void DescribeFields(engine::Fields<zorvARmanger>& fields);
  static void Messages(engine::MessageTable& table);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void CreatePlayer(engine::Vector3 position);
  void showshader(engine::Vector3 position);
  static void SetTextureColor(engine::Material* mat, engine::Color _Pancol);
  void turnplayer(int fangxiang);
  void ManageTouch();
  void Scalchange();
  void SetStartPos(engine::Vector2 pos) { startpos = pos; }
  void ClickDo() { startpos = cleanpos; }
  void CleanStartPos() { startpos = cleanpos; }
  void playermove();
  void ARstart();
  void ARPause() {}
  void ARRestart();
  engine::GameObject* model() const;

  engine::Ref<engine::GameObject> player, shader, ARUICanTouchRange, ARUIFrontCamera;
  engine::Ref<engine::MeshRenderer> shaderMeshRenderer;
  engine::Ref<engine::Slider> scale;
  engine::Vector2 startpos{-2000.0f, -2000.0f};
  engine::Vector2 cleanpos{-2000.0f, -2000.0f};
  float maxScale = 1.0f;
  float minScale = 0.1f;
  float changeRoation = 0.5f;
  float RoationRate = 0.8f;

 private:
  engine::Routine DelayShowAR();
  int eventDelegate_ = 0;
};

class ZorvARTouchController : public engine::ComponentOf<ZorvARTouchController> {
 public:
  ZORV_COMPONENT(ZorvARTouchController);
  static void DescribeFields(engine::Fields<ZorvARTouchController>& fields);

  void Start() override { FindTarget(); }
  void OnEnable() override { FindTarget(); }
  void Update() override;

  engine::Ref<engine::Transform> targetPosparent, modelCameraPos, targetPos;
  engine::Vector2 oldPosition1, oldPosition2;
  float leftRightRate = 0.004f;
  float turnLeftRightRate = 2.0f;
  float scaleRate = 0.1f;
  float maxScale = 6.0f;
  float minScale = 0.3f;

 private:
  void FindTarget();
};

class ZorvARCameraController : public engine::ComponentOf<ZorvARCameraController> {
 public:
  ZORV_COMPONENT(ZorvARCameraController);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view screenShotIndexS = "screenShotIndexString";
  static constexpr int kPolls = 200;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void CameraStart();
  void ZorvAROPENCamera() { CameraStart(); }
  void ZorvARSwitchCamera();
  void ZorvARTakePhotos();
  static int GetScreenShotIndex();

  std::string deviceName;
  std::shared_ptr<engine::WebCamTexture> tex;
  engine::Ref<engine::GameObject> webTextureQuad;
  int widthDetail = 1200;
  int heightDetail = 900;
  bool isCameraOn = false;
  std::string picName;
  std::string lastPicName;
  static inline std::shared_ptr<engine::Texture2D> Global_ScreenShot_Tex;

 private:
  void FindQuad();
  engine::Routine startCamera();
  engine::Routine getTexture();
};

class ZorvARModelCameraController : public engine::ComponentOf<ZorvARModelCameraController> {
 public:
  ZORV_COMPONENT(ZorvARModelCameraController);

  void Start() override { CheckGyro(); }
  void Update() override { GyroRefreshCamera(); }
  // CheckGyro: turns the gyroscope on when the device has one and it is off.
  static void CheckGyro();
  // GyroRefreshCamera: the attitude (x, y, z, w) turned to this camera's (-x, -y, z, w).
  void GyroRefreshCamera();
};
