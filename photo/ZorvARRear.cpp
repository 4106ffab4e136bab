/*
 * Puts a model over the rear camera's picture, lets touches move, turn and size it, and takes the
 * photo. The placing code keeps the model as its own first child and posts for a tip while there
 * is none. The camera code shows the device camera on a quad once permission is given; for a photo
 * it pauses that picture, captures the screen to a numbered file and loads the file into a texture
 * before the photo page is told to open. Placing and camera code announce their steps through
 * NotificationCenter, and the gyroscope code turns the model camera.
 */
#include "photo/ZorvARRear.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gyroscope.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "photo/ZorvARUI.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TouchRouter.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Names = ZorVNotificationConstant;

void ARRearPost(engine::Component* sender, std::string_view name) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
void ARRearSpinner(bool shown) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    if (shown) {
      hub->JuhuaShow(false);
    } else {
      hub->JuhuaHide(false);
    }
  }
}

}  // namespace

// ---- rear placing ------------------------------------------------------------------------------

void zorvARmanger::DescribeFields(engine::Fields<zorvARmanger>& fields) {
  fields.Add("player", &zorvARmanger::player)
      .Add("shader", &zorvARmanger::shader)
      .Add("shaderMeshRenderer", &zorvARmanger::shaderMeshRenderer)
      .Add("ARUICanTouchRange", &zorvARmanger::ARUICanTouchRange)
      .Add("ARUIFrontCamera", &zorvARmanger::ARUIFrontCamera)
      .Add("scale", &zorvARmanger::scale)
      .Add("maxScale", &zorvARmanger::maxScale)
      .Add("minScale", &zorvARmanger::minScale)
      .Add("changeRoation", &zorvARmanger::changeRoation)
      .Add("RoationRate", &zorvARmanger::RoationRate);
}

// Start subscribes without giving a callback, so these entries are what ties a name to a method.
void zorvARmanger::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(zorvARmanger, ARstart));
  table.Add(ZORV_MESSAGE(zorvARmanger, ARPause));
  table.Add(ZORV_MESSAGE(zorvARmanger, ARRestart));
}

// The first child is the only record of the placed model, so nothing else may be put at index 0 of
// this transform. The null result means that nothing is placed yet, and the callers use it as that
// state.
engine::GameObject* zorvARmanger::model() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

void zorvARmanger::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_AR_START, Names::ZORV_AR_PAUSE, Names::ZORV_AR_RESTART}) center->AddObserver(this, name);
}

void zorvARmanger::OnEnable() {
  if (engine::GameObject* placed = model()) {
    placed->transform()->SetLocalScale({1, 1, 1});
    placed->transform()->SetLocalRotation(engine::Quaternion::identity());
  }
  ARstart();
  if (scale) eventDelegate_ = scale->AddOnChange([this] { Scalchange(); });
}

void zorvARmanger::OnDisable() {
  if (ARUIFrontCamera) ARUIFrontCamera->SetActive(false);
  // The slider stays hidden after this until CreatePlayer places a new model and shows it again.
  if (scale) scale->gameObject()->SetActive(false);
  if (engine::GameObject* placed = model()) {
    engine::Object::Destroy(placed);
    if (shader) shader->SetActive(false);
    if (scale) scale->RemoveOnChange(eventDelegate_);
    eventDelegate_ = 0;
  }
}

void zorvARmanger::Update() {
  // Exactly one finger, and only one that the router gave to the touch range: a finger on a button
  // or the slider must not turn the model, and two fingers are ignored.
  if (engine::Input::touchCount() == 1 && ARUICanTouchRange && engine::TouchRouter::selectedObject() == ARUICanTouchRange.Get()) {
    ManageTouch();
  }
}

void zorvARmanger::ManageTouch() {
  const engine::Touch& touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      startpos = touch.position;
      break;
    case engine::TouchPhase::Moved:
      // A finger down at (100, 200) and moved to (102, 200) has gone 2 and turns nothing; at (104,
      // 200) it has gone 4 and does. startpos then becomes cleanpos, so later moves of the same
      // touch are measured from there. A purely vertical move counts as direction 0.
      if (engine::Vector2::Distance(touch.position, startpos) > 3.0f) {
        const int direction = touch.deltaPosition.x > 0.0f ? 1 : 0;
        startpos = cleanpos;
        turnplayer(direction);
      }
      break;
    case engine::TouchPhase::Ended:
      if (engine::Vector2::Distance(startpos, touch.position) <= 3.0f) startpos = cleanpos;
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
      break;
  }
}

void zorvARmanger::turnplayer(int fangxiang) {
  engine::GameObject* placed = model();
  if (placed == nullptr || engine::Input::touchCount() == 0) return;
  const float k = changeRoation * RoationRate;
  // The whole length of the move sets the size of the turn and fangxiang only its sign: with k =
  // 0.5, a move of {3, 4} has length 5 and shifts the angle by 2.5, up for 0 and down otherwise.
  const float m = engine::Input::GetTouch(0).deltaPosition.magnitude();
  engine::Transform* turned = placed->transform();
  // The quaternion's y component is added as if it were degrees: the turn as the page has it.
  const float q = turned->localRotation().y;
  const float a = fangxiang == 0 ? q + k * m : q - k * m;
  turned->SetLocalRotation(engine::Quaternion::Euler(0.0f, a, 0.0f) * turned->rotation());
}

void zorvARmanger::Scalchange() {
  if (!scale) return;
  // A slider at 0 gives minScale and at 1 maxScale; with limits 0.5 and 2, a value of 0.5 gives
  // 1.25. The model and the shader object take the same size so that they keep matching.
  const float s = minScale + scale->value() * (maxScale - minScale);
  if (engine::GameObject* placed = model()) placed->transform()->SetLocalScale({s, s, s});
  if (shader) shader->transform()->SetLocalScale({s, s, s});
}

void zorvARmanger::SetTextureColor(engine::Material* mat, engine::Color _Pancol) {
  if (mat != nullptr && mat->HasProperty("_TintColor")) mat->SetColor("_TintColor", _Pancol);
}

void zorvARmanger::showshader(engine::Vector3 position) {
  if (!shader) return;
  shader->transform()->SetLocalPosition(position);
  // Black at alpha 120 of 255, a little under half opaque. A material without _TintColor is left
  // as it is.
  if (shaderMeshRenderer) SetTextureColor(shaderMeshRenderer->material().get(), engine::Color::FromColor32({0, 0, 0, 120}));
  shader->SetActive(true);
}

void zorvARmanger::CreatePlayer(engine::Vector3 position) {
  // Placing again only moves the model that is there, so there are never two, and its size and the
  // slider stay as the player set them.
  if (engine::GameObject* placed = model()) {
    placed->transform()->SetLocalPosition(position);
    showshader(position);
    return;
  }
  startpos = cleanpos;
  float value = 0.5f;
  if (scale) {
    scale->SetValue(0.5f);
    value = scale->value();
  }
  const float s = minScale + value * (maxScale - minScale);
  if (engine::GameObject* heroine = HeroineModel(player ? player->transform() : nullptr)) {
    // Making the clone a child of this transform is what lets model() find it afterwards. Its size
    // is set here because a slider change fired before this point had no model to act on.
    engine::GameObject* clone = engine::Object::Instantiate(heroine, position, engine::Quaternion::identity(), transform());
    clone->transform()->SetLocalScale({s, s, s});
  }
  showshader(position);
  if (scale) scale->gameObject()->SetActive(true);
}

void zorvARmanger::playermove() {
  startpos = cleanpos;
  if (engine::Input::touchCount() == 0) return;
  const engine::Vector2 at = engine::Input::GetTouch(0).position;
  if (engine::GameObject* placed = model()) {
    placed->transform()->SetLocalPosition({at.x, at.y, placed->transform()->localPosition().z});
  }
  // A touch has no depth, so the model and the shader object each keep their own z.
  showshader({at.x, at.y, shader ? shader->transform()->localPosition().z : 0.0f});
}

void zorvARmanger::ARstart() {
  if (model() == nullptr) ARRearPost(this, Names::ZORV_AR_SHOW_PUTGIRLTIPS);
}

void zorvARmanger::ARRestart() {
  // A restart during the three second wait drops the older run, whose end would otherwise hide the
  // cover and unfreeze the buttons too early for the new one.
  StopRoutine("DelayShowAR");
  StartRoutine("DelayShowAR", DelayShowAR());
}

// The buttons are frozen before the cover goes up and freed only after it is hidden, so no press
// lands during the wait. The tip is checked again at the end because a model may still be missing
// when the cover goes.
engine::Routine zorvARmanger::DelayShowAR() {
  ARstart();
  MyButton::SetIsFreeze(true);
  ARRearSpinner(true);
  ARRearPost(this, Names::ZORV_AR_COVER_SHOW);
  co_await engine::WaitForSeconds(3.0f);
  ARRearPost(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  ARRearSpinner(false);
  MyButton::SetIsFreeze(false);
  if (model() == nullptr) ARRearPost(this, Names::ZORV_AR_SHOW_PUTGIRLTIPS);
}

// ---- free controller ---------------------------------------------------------------------------

void ZorvARTouchController::DescribeFields(engine::Fields<ZorvARTouchController>& fields) {
  fields.Add("targetPosparent", &ZorvARTouchController::targetPosparent)
      .Add("modelCameraPos", &ZorvARTouchController::modelCameraPos)
      .Add("leftRightRate", &ZorvARTouchController::leftRightRate)
      .Add("turnLeftRightRate", &ZorvARTouchController::turnLeftRightRate)
      .Add("scaleRate", &ZorvARTouchController::scaleRate)
      .Add("maxScale", &ZorvARTouchController::maxScale)
      .Add("minScale", &ZorvARTouchController::minScale);
}

// With no model found the target is null, and Update then ignores all touches.
void ZorvARTouchController::FindTarget() {
  engine::GameObject* found = HeroineModel(targetPosparent.Get());
  targetPos = found != nullptr ? found->transform() : nullptr;
}

void ZorvARTouchController::Update() {
  if (!targetPos) return;
  const bool selected = engine::TouchRouter::selectedObject() == gameObject();
  const int touches = engine::Input::touchCount();
  if (touches == 1) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved && selected && modelCameraPos) {
      engine::Transform* model = targetPos.Get();
      // The finger's movement is applied along the camera's own right and up axes, so the model
      // follows the finger on the screen even when the camera is turned.
      model->SetLocalPosition(model->localPosition() + modelCameraPos->right() * (touch.deltaPosition.x * leftRightRate));
      model->SetLocalPosition(model->localPosition() + modelCameraPos->up() * (touch.deltaPosition.y * leftRightRate));
    }
    return;
  }
  if (touches < 2) return;
  const engine::Touch& first = engine::Input::GetTouch(0);
  const engine::Touch& second = engine::Input::GetTouch(1);
  // Both fingers have to move in the same frame. Otherwise the stored positions stay as they are,
  // and the next frame in which both move is compared with them.
  if (first.phase != engine::TouchPhase::Moved || second.phase != engine::TouchPhase::Moved) return;
  if (!selected) return;
  const float before = engine::Vector2::Distance(oldPosition1, oldPosition2);
  const float now = engine::Vector2::Distance(first.position, second.position);
  engine::Transform* model = targetPos.Get();
  if (model->childCount() >= 2) {
    engine::Transform* child0 = model->GetChild(0);
    engine::Transform* child1 = model->GetChild(1);
    // The change in finger distance decides between sizing and twisting. From 200 to 215 is 15,
    // over 12, so the model grows; from 200 to 205 is 5, so only a twist is considered.
    if (std::fabs(before - now) > 12.0f) {
      const float x = child1->localScale().x;
      const float step = 0.05f * first.deltaPosition.magnitude() * scaleRate;
      const engine::Vector3 delta{step, step, step};
      if (before < now) {
        // The x scale of child1 decides for both children, so they reach the limit in the same
        // frame.
        const engine::Vector3 grown = x < maxScale ? child1->localScale() + delta : engine::Vector3{6, 6, 6};
        const engine::Vector3 grown0 = x < maxScale ? child0->localScale() + delta : engine::Vector3{6, 6, 6};
        child1->SetLocalScale(grown);
        child0->SetLocalScale(grown0);
      } else {
        const engine::Vector3 shrunk = x > minScale ? child1->localScale() - delta : engine::Vector3{0.3f, 0.3f, 0.3f};
        const engine::Vector3 shrunk0 = x > minScale ? child0->localScale() - delta : engine::Vector3{0.3f, 0.3f, 0.3f};
        child1->SetLocalScale(shrunk);
        child0->SetLocalScale(shrunk0);
      }
    } else {
      const float d0 = first.deltaPosition.x;
      const float d1 = second.deltaPosition.x;
      // Fingers moving in opposite directions do not twist. The smaller signed value is used: 4
      // and 6 turn by 4, -4 and -6 by -6, each times turnLeftRightRate. The twist is multiplied on
      // the left, so it turns about the world's z axis and not the child's own.
      if ((d0 > 0.0f && d1 > 0.0f) || (d0 < 0.0f && d1 < 0.0f)) {
        const engine::Quaternion twist = engine::Quaternion::AngleAxis(std::min(d0, d1) * turnLeftRightRate, {0, 0, 1});
        child1->SetRotation(twist * child1->rotation());
        child0->SetRotation(twist * child0->rotation());
      }
    }
  }
  oldPosition1 = first.position;
  oldPosition2 = second.position;
}

// ---- rear camera -------------------------------------------------------------------------------

void ZorvARCameraController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvARCameraController, ZorvARTakePhotos));
  table.Add(ZORV_MESSAGE(ZorvARCameraController, ZorvAROPENCamera));
  table.Add(ZORV_MESSAGE(ZorvARCameraController, ZorvARSwitchCamera));
}

void ZorvARCameraController::FindQuad() {
  engine::Transform* self = transform();
  // The counts are checked first because GetChild needs an existing index. If the children are not
  // there, webTextureQuad keeps its earlier value.
  if (self->childCount() >= 2 && self->GetChild(1)->childCount() >= 1) webTextureQuad = self->GetChild(1)->GetChild(0)->gameObject();
}

void ZorvARCameraController::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_AR_UI_TAKE_PHOTOS);
  FindQuad();
}

void ZorvARCameraController::OnEnable() {
  FindQuad();
  if (!isCameraOn) CameraStart();
}

void ZorvARCameraController::OnDisable() {
  if (tex) tex->Stop();
  isCameraOn = false;
}

void ZorvARCameraController::CameraStart() {
  const std::vector<engine::WebCamDevice>& cameras = engine::DeviceCameras::devices();
  if (cameras.empty()) return;
  // A list that starts with a rear camera uses entry 0; one that starts with a front camera uses
  // entry 1, and a lone front camera starts nothing. The same flag picks the sign of the quad's y
  // scale below, 4.6 or -4.6, which mirrors the picture.
  const bool frontFirst = cameras[0].isFrontFacing;
  if (frontFirst && cameras.size() < 2) return;
  deviceName = cameras[frontFirst ? 1 : 0].name;
  if (webTextureQuad) {
    webTextureQuad->transform()->SetLocalEulerAngles({0, 0, -90});
    webTextureQuad->transform()->SetLocalScale({8.1f, frontFirst ? 4.6f : -4.6f, 1.0f});
  }
  if (!isCameraOn) StartRoutine("startCamera", startCamera());
}

engine::Routine ZorvARCameraController::startCamera() {
  co_await engine::WaitForSeconds(0.2f);
  engine::DeviceCameras::RequestUserAuthorization();
  co_await engine::WaitUntil([] { return engine::DeviceCameras::AuthorizationAnswered(); });
  // After a refusal isCameraOn is still false, so the next OnEnable tries again. The flag is set
  // last, once the texture is playing.
  if (!engine::DeviceCameras::HasUserAuthorization()) co_return;
  tex = std::make_shared<engine::WebCamTexture>(deviceName, widthDetail, heightDetail, 30);
  SetQuadTexture(webTextureQuad, tex);
  tex->Play();
  isCameraOn = true;
}

void ZorvARCameraController::ZorvARSwitchCamera() {
  const std::vector<engine::WebCamDevice>& cameras = engine::DeviceCameras::devices();
  if (cameras.size() < 2) return;
  if (tex) tex->Stop();
  SetQuadTexture(webTextureQuad, nullptr);
  // A startCamera still in its wait must not go on, or it would open a texture of its own beside
  // the one started below. This also ends a getTexture in progress.
  StopAllRoutines();
  // This platform takes the Android branch: the quad's scale stays.
  if (deviceName == cameras[0].name || deviceName == cameras[1].name) {
    deviceName = deviceName == cameras[0].name ? cameras[1].name : cameras[0].name;
    if (webTextureQuad) webTextureQuad->transform()->SetLocalEulerAngles({0, 0, -90});
  }
  isCameraOn = false;
  StartRoutine("startCamera", startCamera());
}

// Hands out the stored number and then raises it: the first call returns 0, the next 1. If saving
// fails the count still rises in memory, so names stay distinct while the game runs.
int ZorvARCameraController::GetScreenShotIndex() {
  engine::Prefs& settings = engine::Prefs::Shared();
  if (!settings.HasKey(screenShotIndexS)) settings.SetInt(screenShotIndexS, 0);
  const int n = settings.GetInt(screenShotIndexS);
  settings.SetInt(screenShotIndexS, n + 1);
  if (!settings.Save()) engine::Log::Warning("ZorvARCameraController: the photo counter is kept in memory only");
  return n;
}

void ZorvARCameraController::ZorvARTakePhotos() {
  // Pausing first holds the camera picture at the moment of the press, since the capture itself
  // comes at least 0.3 s later. getTexture plays it again at its end.
  if (tex) tex->Pause();
  StopRoutine("getTexture");
  StartRoutine("getTexture", getTexture());
}

engine::Routine ZorvARCameraController::getTexture() {
  ARRearPost(this, Names::ZORV_AR_UI_HIDE_CONTROL_BUTTON);
  co_await engine::WaitForSeconds(0.3f);
  co_await engine::WaitForEndOfFrame{};
  auto photo = std::make_shared<engine::Texture2D>(64, 114, engine::TextureFormat::RGB24, false);
  const int n = GetScreenShotIndex();
  const std::string folder = engine::Application::persistentDataPath();
  picName = "screenshot" + std::to_string(n) + ".png";
  lastPicName.clear();
  // Only the newest picture is kept: with n = 5 the new file is screenshot5.png and
  // screenshot4.png is deleted. Number 0 has no picture before it.
  if (n != 0) {
    lastPicName = "screenshot" + std::to_string(n - 1) + ".png";
    if (engine::Files::Exists(folder + "/" + lastPicName)) (void)engine::Files::Delete(folder + "/" + lastPicName);
  }
  const std::string path = folder + "/" + picName;
  engine::ScreenCapture::CaptureScreenshot(picName);
  bool secondAttempt = false;
  co_await engine::WaitForSeconds(0.1f);
  for (int i = 0;; ++i) {
    if (engine::Files::Exists(path)) {
      if (std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(path)) (void)photo->LoadImage(*bytes);
      co_await engine::WaitForSeconds(0.1f);
      photo->Apply();
      break;
    }
    // The file may appear some time after the capture call, so it is polled every 0.1 s. At i =
    // 81, a little over 8 s in, one more capture is asked for; secondAttempt keeps it from being
    // repeated on each later poll.
    if (i > 80 && !secondAttempt) {
      engine::ScreenCapture::CaptureScreenshot(path);
      secondAttempt = true;
    }
    if (i + 1 >= kPolls) {
      // The page still opens, on the empty picture: the player keeps her way back out of the camera.
      engine::Log::Warning("ZorvARCameraController: no photo after " + std::to_string(kPolls) + " polls");
      break;
    }
    co_await engine::WaitForSeconds(0.1f);
  }
  // The texture is set before the notification, so that an observer opening the page already finds
  // this photo.
  Global_ScreenShot_Tex = photo;
  co_await engine::WaitForSeconds(0.3f);
  ARRearPost(this, Names::ZORV_PHOTO_UI_SHOW_IOS);
  co_await engine::WaitForSeconds(0.05f);
  // The same notification goes out twice, 0.05 s apart, so its observers run twice for each photo.
  ARRearPost(this, Names::ZORV_PHOTO_UI_SHOW_IOS);
  if (tex) tex->Play();
}

// ---- model camera ------------------------------------------------------------------------------

void ZorvARModelCameraController::CheckGyro() {
  if (engine::Gyroscope::supported() && !engine::Gyroscope::enabled()) engine::Gyroscope::SetEnabled(true);
}

void ZorvARModelCameraController::GyroRefreshCamera() {
  if (!engine::Gyroscope::supported()) return;
  const engine::Quaternion attitude = engine::Gyroscope::attitude();
  // Negating x and y while keeping z and w gives the same turn in axes whose z is reversed, as
  // between a right-handed and a left-handed system. A quarter turn about x, (0.707, 0, 0, 0.707),
  // becomes (-0.707, 0, 0, 0.707), while a turn about z is unchanged. The rotation is replaced
  // each time and not added to, so no error builds up.
  transform()->SetLocalRotation(engine::Quaternion(-attitude.x, -attitude.y, attitude.z, attitude.w));
}
