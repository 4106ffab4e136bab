/*
 * Runs the photo page: the heroine stands over the front camera's live picture, is posed by touch,
 * and the framed part of the screen becomes a PNG. The parts talk mostly through
 * NotificationCenter: showing the page posts the camera's PLAY, closing it posts STOP, and the
 * shutter hides the controls and pauses the picture before it reads the screen. The static
 * isfrontcamera tells the controls which camera mode holds. The loading cover, the spinner and the
 * button freeze are shared, so an opening that is cut short must release them itself. A capture
 * has to fill byt and photoname before SaveARPhoto can write anything.
 */
#include "photo/ZorvARUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/cipher/Base64Ex.h"
#include "core/services/Gateway.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "events/ranking/RankingRules.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetRoot.h"
#include "photo/PhotoFiles.h"
#include "photo/PhotoReports.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Names = ZorVNotificationConstant;

void ARUIPost(engine::Component* sender, std::string_view name) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
// Without a popup instance the call does nothing, so the openings run the same with no spinner to
// show.
void ARUISpinner(bool shown) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    if (shown) {
      hub->JuhuaShow(false);
    } else {
      hub->JuhuaHide(false);
    }
  }
}
// ARInfo: the photo mode's usage event (page shown, photos taken, camera switches).
void ARInfo(int showAR, int takePhotos, int changeCameraTimes) {
  // Each caller marks one slot: ZorvARUIShow sends (1, 0, 0) and TakePhotos sends (0, 1, 0).
  photo::clicksSent.emplace_back("AR_Click_AR_Info");
  FlurryStatisticsGame::AR_Click_AR_Info(showAR, takePhotos, changeCameraTimes);
}
// UiPixelSize: interface units per screen pixel of the widget root over `camera`, 1 without one.
float UiPixelSize(const engine::GameObject* camera) {
  // The widget root is looked for on the camera's direct parent only; a root higher up is not
  // found and the factor stays 1.
  if (camera == nullptr) return 1.0f;
  const engine::Transform* parent = camera->transform()->parent();
  const engine::WidgetRoot* root = parent != nullptr ? parent->gameObject()->GetComponent<engine::WidgetRoot>() : nullptr;
  return root != nullptr ? root->pixelSizeAdjustment() : 1.0f;
}
// FirstChildXScale: the x scale of the camera's first child (1 when it has none or it is 0).
float FirstChildXScale(const engine::GameObject* camera) {
  if (camera == nullptr || camera->transform()->childCount() == 0) return 1.0f;
  const float x = camera->transform()->GetChild(0)->localScale().x;
  // Callers divide by this result, so a zero scale is turned into 1 here.
  return x != 0.0f ? x : 1.0f;
}

}  // namespace

// ---- front camera ----------------------------------------------------------------------------

void ZorvARFrontCamera::DescribeFields(engine::Fields<ZorvARFrontCamera>& fields) {
  fields.Add("webTextureQuad", &ZorvARFrontCamera::webTextureQuad)
      .Add("ARFrontcamera", &ZorvARFrontCamera::ARFrontcamera)
      .Add("ARUICamera", &ZorvARFrontCamera::ARUICamera);
}

void ZorvARFrontCamera::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvARFrontCamera, FrontCameraPlay));
  table.Add(ZORV_MESSAGE(ZorvARFrontCamera, FrontCameraStop));
  table.Add(ZORV_MESSAGE(ZorvARFrontCamera, FrontCameraPause));
  table.Add(ZORV_MESSAGE(ZorvARFrontCamera, FrontCameraResum));
  table.Add(ZORV_MESSAGE(ZorvARFrontCamera, NoARcameraShow));
}

// From here on the object hears the page: ZorvARUIManager posts PLAY, STOP and NOARCAMERASHOW,
// while ZorvARUIFunction posts PAUSE when the controls hide and RESUME when they return.
void ZorvARFrontCamera::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_AR_UI_FRONTCAMERA_PLAY, Names::ZORV_AR_UI_FRONTCAMERA_STOP,
                                Names::ZORV_AR_UI_FRONTCAMERA_PAUSE, Names::ZORV_AR_UI_FRONTCAMERA_RESUME,
                                Names::ZORV_AR_UI_FRONTCAMERA_NOARCAMERASHOW}) {
    center->AddObserver(this, name);
  }
}

// The first front-facing entry wins: with the list back, front, front the result is 1. With none
// it is -1, which WaitForCameraPrepare takes as "open without a picture".
int ZorvARFrontCamera::GetfrontCamerIndex() {
  const std::vector<engine::WebCamDevice>& cameras = engine::DeviceCameras::devices();
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i].isFrontFacing) return static_cast<int>(i);
  }
  // A device with cameras but none to the front is worth a warning; a platform that has no camera
  // at all (the desktop) says so on every opening, which is no fault.
  if (cameras.empty()) {
    engine::Log::Info("No PlayingCamera Found!!!");
  } else {
    engine::Log::Warning("No PlayingCamera Found!!!");
  }
  return -1;
}

// isfrontcamera is set even when the index is -1, so the shutter and the size bar work in front
// mode on a device without a camera. An opening still under way is stopped first, so two routines
// never work on the same quad and texture.
void ZorvARFrontCamera::FrontCameraPlay() {
  ARUIPost(this, Names::ZORV_AR_HIDE_TIPS);
  const int index = GetfrontCamerIndex();
  isfrontcamera = true;
  StopRoutine("WaitForCameraPrepare");
  StartRoutine("WaitForCameraPrepare", WaitForCameraPrepare(index));
}

// Releases what WaitForCameraPrepare took: the cover, the spinner and the button freeze. The
// routine calls it at its normal end and FrontCameraStop calls it when the routine is cut short;
// clearing opening_ keeps a later stop from releasing them a second time.
void ZorvARFrontCamera::EndOpening() {
  opening_ = false;
  ARUIPost(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  ARUISpinner(false);
  MyButton::SetIsFreeze(false);
}

// Hides the quad and covers the page, asks for camera permission and waits for the answer, starts
// the picture, gives it time to deliver a real size, then shapes the quad and uncovers the page.
// An index below zero skips the permission and both waits.
engine::Routine ZorvARFrontCamera::WaitForCameraPrepare(int cameraindex) {
  opening_ = true;
  engine::SetActiveIfPresent(webTextureQuad, false);
  ARUISpinner(true);
  ARUIPost(this, Names::ZORV_AR_COVER_SHOW);
  MyButton::SetIsFreeze(true);
  const bool camera = cameraindex >= 0;
  if (camera) {
    engine::DeviceCameras::RequestUserAuthorization();
    co_await engine::WaitUntil([] { return engine::DeviceCameras::AuthorizationAnswered(); });
  }
  engine::SetActiveIfPresent(ARFrontcamera, true);
  // An empty texture comes first so that CameraTexture is never null below: the rotation angle is
  // read from it without a check, also when the camera is missing or permission was refused.
  CameraTexture = std::make_shared<engine::WebCamTexture>();
  // A refusal leaves the empty texture in place, yet the opening wait still runs, because that
  // wait depends only on the index.
  if (camera && engine::DeviceCameras::HasUserAuthorization()) {
    CameraTexture = std::make_shared<engine::WebCamTexture>(engine::DeviceCameras::devices()[static_cast<std::size_t>(cameraindex)].name,
                                                            engine::Screen::width(), engine::Screen::height(), 60);
    CameraTexture->Play();
    SetQuadTexture(webTextureQuad, CameraTexture);
  }
  // Without a camera nothing is awaited: the page opens at once.
  if (camera) co_await engine::WaitForSeconds(kOpeningSeconds);
  // Has to come after Play and the wait, since it reads the playing texture's size and mirror flag
  // and fills webTextureQuadScale, which is applied just below.
  SetwebTextureQuad();
  if (webTextureQuad) {
    engine::Transform* quad = webTextureQuad->transform();
    quad->SetLocalScale(webTextureQuadScale);
    quad->SetLocalPosition({0.0f, 35.0f, 2800.0f});
    // The quad is turned by the angle the camera reports. Its longer side lies on x, so a report
    // of 90 stands that side upright.
    quad->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(CameraTexture->videoRotationAngle())});
  }
  EndOpening();
  engine::SetActiveIfPresent(webTextureQuad, true);
}

// Works out the quad's scale with the picture's long side on x and the screen's width on y. With a
// pixel size of 1, a child scale of 1, a screen 1080 wide and a 1280 x 720 picture, the ratio is
// 1.78 and the scale becomes 1920 by 1080, with the sign of x set by the mirror flag.
void ZorvARFrontCamera::SetwebTextureQuad() {
  webTextureQuadScalewidth = UiPixelSize(ARUICamera.Get()) * static_cast<float>(engine::Screen::width()) /
                             FirstChildXScale(ARUICamera.Get());
  // A picture that never played has no size of its own: the screen's shape stands in for it.
  const bool playing = CameraTexture && CameraTexture->isPlaying();
  const float w = static_cast<float>(playing ? CameraTexture->width() : engine::Screen::width());
  const float h = static_cast<float>(playing ? CameraTexture->height() : engine::Screen::height());
  // Long side over short side, whichever way the picture lies: 640 x 480 and 480 x 640 both give
  // 1.33. The lower bound of 1 on the divisor guards against a size of zero.
  xishu = h < w ? w / std::max(h, 1.0f) : h / std::max(w, 1.0f);
  webTextureQuadScalehigh = webTextureQuadScalewidth * xishu;
  // A negative x scale flips the picture along its long side; it is left unflipped only when the
  // texture reports itself vertically mirrored.
  const float mirror = CameraTexture && CameraTexture->videoVerticallyMirrored() ? 1.0f : -1.0f;
  webTextureQuadScale = {webTextureQuadScalehigh * mirror, webTextureQuadScalewidth, 1.0f};
}

// Can be called at any moment, also when nothing was opened.
void ZorvARFrontCamera::FrontCameraStop() {
  isfrontcamera = false;
  StopRoutine("WaitForCameraPrepare");
  // A stopped routine never reaches its own EndOpening, so it is run here. Without the test, a
  // plain stop would also lift a cover or a freeze that belongs to someone else.
  if (opening_) EndOpening();
  if (CameraTexture) CameraTexture->Stop();
  SetQuadTexture(webTextureQuad, nullptr);
  engine::SetActiveIfPresent(webTextureQuad, false);
  engine::SetActiveIfPresent(ARFrontcamera, false);
}

// Holds the live picture still while the shutter reads the screen; FrontCameraResum sets it going
// again when the controls come back.
void ZorvARFrontCamera::FrontCameraPause() {
  if (CameraTexture) CameraTexture->Pause();
}

void ZorvARFrontCamera::FrontCameraResum() {
  if (CameraTexture) CameraTexture->Play();
}

// Only the first child is switched off. The object itself stays active, and so does this component
// with its observers and routines.
void ZorvARFrontCamera::NoARcameraShow() {
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

// ---- front posing ----------------------------------------------------------------------------

void ZorvARFrontTouchManager::DescribeFields(engine::Fields<ZorvARFrontTouchManager>& fields) {
  fields.Add("Model", &ZorvARFrontTouchManager::Model)
      .Add("scale", &ZorvARFrontTouchManager::scale)
      .Add("GobjUISliderAnniu", &ZorvARFrontTouchManager::GobjUISliderAnniu)
      .Add("Role", &ZorvARFrontTouchManager::Role)
      .Add("ARPhotoUI", &ZorvARFrontTouchManager::ARPhotoUI)
      .Add("maxScale", &ZorvARFrontTouchManager::maxScale)
      .Add("minScale", &ZorvARFrontTouchManager::minScale)
      .Add("ipxscalexishu", &ZorvARFrontTouchManager::ipxscalexishu);
}

// Puts the holder back to its starting pose and fills it with a copy of the heroine if it is
// empty. Both OnEnable and Start call it, so the child count check is what prevents a second
// heroine.
void ZorvARFrontTouchManager::SetModel() {
  float v = 0.5f;
  if (scale) {
    scale->SetValue(0.5f);
    // The value is read back, so the size follows what the slider really holds; without a slider
    // the middle, 0.5, is used.
    v = scale->value();
    scale->gameObject()->SetActive(true);
  }
  if (!Model) return;
  engine::Transform* holder = Model->transform();
  if (holder->childCount() == 0) {
    // The role page's own object is copied, not moved. When it is not found the holder stays empty
    // but still gets its position, scale and tilt.
    if (engine::GameObject* heroine = HeroineModel(Role.Get())) {
      engine::Object::Instantiate(heroine, engine::Vector3{0, 0, 0}, engine::Quaternion::identity(), holder);
    }
  }
  holder->SetLocalPosition({-0.1f, 3.0f, -62.5f});
  if (holder->childCount() > 0) {
    // The child keeps scale 1 and a fixed offset; slider size, drag and tilt all act on the holder
    // above it.
    engine::Transform* model = holder->GetChild(0);
    model->SetLocalScale({1, 1, 1});
    model->SetLocalPosition({-0.12f, -1.42f, 0.0f});
  }
  // A straight line between the limits: with minScale 0.4 and maxScale 1.2, a slider at 0.5 gives
  // 0.4 + 0.5 x 0.8 = 0.8. Scalchange uses the same formula and the two must stay alike.
  const float s = minScale + v * (maxScale - minScale);
  holder->SetLocalScale({s, s, s});
  holder->SetLocalEulerAngles({-15.0f, 4.0f, 0.0f});
}

void ZorvARFrontTouchManager::OnEnable() {
  // The page is built inside the home scene from its own template, which cannot name the role
  // page's display root: it is found by its scene path, as the page manager finds its home objects.
  if (!Role) {
    if (engine::GameObject* role = engine::GameObject::Find("UIRoot_Home/RoleUi")) Role = role->transform();
  }
  SetModel();
  // Added after SetModel, so moving the slider to the middle does not call back through this
  // listener. The handle is kept for OnDisable to remove it.
  if (scale) eventDelegate_ = scale->AddOnChange([this] { Scalchange(); });
}

// The limits are multiplied here and not in OnEnable, where every enabling would multiply them
// again. SetModel then runs once more so that the holder's scale follows the new limits.
void ZorvARFrontTouchManager::Start() {
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  if (screen == ResolutionType::Samsun || screen == ResolutionType::iPX) {
    maxScale *= ipxscalexishu;
    minScale *= ipxscalexishu;
  }
  SetModel();
}

// The copy is destroyed with the page, so the next opening takes the heroine as the role page has
// her by then.
void ZorvARFrontTouchManager::OnDisable() {
  if (Model && Model->transform()->childCount() > 0) {
    engine::Object::Destroy(Model->transform()->GetChild(0)->gameObject());
    if (scale) scale->RemoveOnChange(eventDelegate_);
    eventDelegate_ = 0;
  }
}

// Changes the size only, so the position the player dragged her to is kept.
void ZorvARFrontTouchManager::Scalchange() {
  if (!Model || !scale) return;
  const float s = minScale + scale->value() * (maxScale - minScale);
  Model->transform()->SetLocalScale({s, s, s});
}

// Takes one finger's input in order: nothing while the photo page is open or the screen is
// untouched, then the size slider, then dragging.
void ZorvARFrontTouchManager::Update() {
  if ((ARPhotoUI && ARPhotoUI->activeInHierarchy()) || engine::Input::touchCount() == 0) return;
  const engine::GameObject* selected = engine::TouchRouter::selectedObject();
  // A touch on the slider or its knob must not drag the heroine as well. The null test comes first
  // because an unset knob field would otherwise equal "nothing selected".
  if (selected != nullptr && ((scale && selected == scale->gameObject()) || selected == GobjUISliderAnniu.Get())) {
    Scalchange();
    return;
  }
  const engine::Touch& touch = engine::Input::GetTouch(0);
  // The first frame of a touch only records its position; moving then would make the heroine jump
  // by the distance from the previous touch.
  if (touch.phase != engine::TouchPhase::Began) {
    MoveModel(touch.position.y - start.y);
    MoveModelX(touch.position.x - start.x);
  }
  // The reference point follows the finger, so each frame moves her by that frame's step and not
  // by the whole drag so far.
  start = touch.position;
}

namespace {
// Adds the step and stops at the limits: 3.4 with a step of 0.2 in the range 2.5 to 3.5 would be
// 3.6 and returns 3.5.
float Clamped(float value, float step, float low, float high) {
  if (value + step <= low) return low;
  if (value + step >= high) return high;
  return value + step;
}
}  // namespace

// Turns screen pixels into local units: a drag of 100 pixels up lifts her by 0.2, from the
// starting 3.0 to 3.2. The limits allow 0.5 either way from that start.
void ZorvARFrontTouchManager::MoveModel(float juli) {
  if (!Model) return;
  engine::Vector3 at = Model->transform()->localPosition();
  at.y = Clamped(at.y, juli * 0.002f, 2.5f, 3.5f);
  Model->transform()->SetLocalPosition(at);
}

// The range is uneven around the starting x of -0.1: 0.3 to the left, reached after 150 pixels,
// and 0.9 to the right.
void ZorvARFrontTouchManager::MoveModelX(float juli) {
  if (!Model) return;
  engine::Vector3 at = Model->transform()->localPosition();
  at.x = Clamped(at.x, juli * 0.002f, -0.4f, 0.8f);
  Model->transform()->SetLocalPosition(at);
}

// ---- the page --------------------------------------------------------------------------------

void ZorvARUIManager::DescribeFields(engine::Fields<ZorvARUIManager>& fields) {
  fields.Add("arCameraContainer", &ZorvARUIManager::arCameraContainer)
      .Add("TVRI", &ZorvARUIManager::TVRI)
      .Add("Maincamera", &ZorvARUIManager::Maincamera)
      .Add("rolepage", &ZorvARUIManager::rolepage)
      .Add("footpage", &ZorvARUIManager::footpage)
      .Add("iPadHide", &ZorvARUIManager::iPadHide)
      .Add("Momo", &ZorvARUIManager::Momo)
      .Add("HidePandle", &ZorvARUIManager::HidePandle)
      .Add("contralzhedang", &ZorvARUIManager::contralzhedang)
      .Add("ScaleSlide", &ZorvARUIManager::ScaleSlide)
      .Add("logoCn", &ZorvARUIManager::logoCn)
      .Add("logoEn", &ZorvARUIManager::logoEn)
      .Add("logoJp", &ZorvARUIManager::logoJp)
      .Add("logoCn_new", &ZorvARUIManager::logoCn_new)
      .Add("ARsimpTipsWindows", &ZorvARUIManager::ARsimpTipsWindows)
      .Add("ARTipsText", &ZorvARUIManager::ARTipsText);
}

void ZorvARUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvARUIManager, ZorvARUIShow));
  table.Add(ZORV_MESSAGE(ZorvARUIManager, ZorvARUIHide));
  table.Add(ZORV_MESSAGE(ZorvARUIManager, HideARTips));
  table.Add(ZORV_MESSAGE(ZorvARUIManager, showPutGirlTips));
  table.Add(ZORV_MESSAGE(ZorvARUIManager, ClickHideAR));
}

// Fills only the fields that are still empty, so it can be called again and never replaces what
// the template set. Start and each ZorvARUIShow call it, which gives an object not found earlier
// another chance.
void ZorvARUIManager::FindParts() {
  if (!arUI && transform()->childCount() > 0) arUI = transform()->GetChild(0)->gameObject();
  // The page is built from its own template inside the home scene: the home objects it hides
  // are found by their scene paths when the template could not name them.
  auto find = [](engine::Ref<engine::GameObject>& field, std::string_view path) {
    if (!field) field = engine::GameObject::Find(path);
  };
  find(Maincamera, "HomeCamera");
  find(Momo, "Momo");
  find(rolepage, "UIRoot_Home/RoleUi");
  find(footpage, "UIRoot_Home/FooterPage");
  // Depends on arUI, so it has to stay after the line that finds it.
  if (!_ZorvARUIFunction && arUI) _ZorvARUIFunction = arUI->GetComponent<ZorvARUIFunction>();
}

void ZorvARUIManager::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_AR_UI_SHOW, Names::ZORV_AR_UI_Hide, Names::ZORV_AR_HIDE_TIPS,
                                Names::ZORV_AR_SHOW_PUTGIRLTIPS}) {
    center->AddObserver(this, name);
  }
  FindParts();
  RefreshLogo();
}

// All four logos go off before one goes on, so the result does not depend on which ones the
// template left active.
void ZorvARUIManager::RefreshLogo() {
  for (const auto* logo : {&logoJp, &logoEn, &logoCn_new, &logoCn}) engine::SetActiveIfPresent(*logo, false);
  engine::SetActiveIfPresent(logoCn_new, true);
}

// Opens the page: asks for the heroine if the role page is empty, starts the front camera, hides
// the home scene, then shows the controls at once or through the covered first opening.
void ZorvARUIManager::ZorvARUIShow() {
  FindParts();
  // The posing code copies its heroine from under this same role object, so an empty one is asked
  // to fill before the page appears.
  if (rolepage && rolepage->transform()->childCount() == 0) ARUIPost(this, Names::ZORV_ROLE_UI_SHOW);
  ARInfo(1, 0, 0);
  ARUIPost(this, Names::ZORV_AR_UI_FRONTCAMERA_NOARCAMERASHOW);
  engine::SetActiveIfPresent(arCameraContainer, false);
  ARUIPost(this, Names::ZORV_AR_UI_FRONTCAMERA_PLAY);
  for (const auto* hidden : {&TVRI, &Maincamera, &rolepage, &iPadHide, &Momo, &footpage, &HidePandle}) engine::SetActiveIfPresent(*hidden, false);
  // Set only at the very end of delayshow. A first opening that was closed early leaves it false,
  // and the next show runs the covered opening again.
  if (creatpanlfinsh) {
    engine::SetActiveIfPresent(arUI, true);
    engine::SetActiveIfPresent(contralzhedang, false);
    return;
  }
  StopRoutine("delayshow");
  StartRoutine("delayshow", delayshow());
}

// The first opening builds the interface behind a cover with the buttons frozen, then uncovers it
// after a fixed time. While firstOpening_ is true, ZorvARUIHide knows it has to undo the cover,
// the spinner, the blocker and the freeze.
engine::Routine ZorvARUIManager::delayshow() {
  firstOpening_ = true;
  engine::SetActiveIfPresent(HidePandle, false);
  engine::SetActiveIfPresent(contralzhedang, true);
  ARUIPost(this, Names::ZORV_AR_COVER_SHOW);
  MyButton::SetIsFreeze(true);
  if (_ZorvARUIFunction) _ZorvARUIFunction->ZorvARShowControlButton();
  engine::SetActiveIfPresent(arUI, true);
  ARUISpinner(true);
  co_await engine::WaitForSeconds(kFirstOpeningSeconds);
  firstOpening_ = false;
  ARUIPost(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  ARUISpinner(false);
  engine::SetActiveIfPresent(HidePandle, true);
  engine::SetActiveIfPresent(contralzhedang, false);
  MyButton::SetIsFreeze(false);
  creatpanlfinsh = true;
}

void ZorvARUIManager::ZorvARUIHide() {
  // A page closed during its first opening leaves nothing covered or frozen behind it.
  if (firstOpening_) {
    // Stopping the routine skips its closing half, so the release steps are repeated by hand here.
    // A step added to the end of delayshow may be needed here too.
    StopRoutine("delayshow");
    firstOpening_ = false;
    ARUIPost(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
    ARUISpinner(false);
    engine::SetActiveIfPresent(contralzhedang, false);
    MyButton::SetIsFreeze(false);
  }
  // Lets the camera object stop its texture and end its own opening, which runs separately from
  // delayshow.
  ARUIPost(this, Names::ZORV_AR_UI_FRONTCAMERA_STOP);
  engine::SetActiveIfPresent(arCameraContainer, false);
  engine::SetActiveIfPresent(arUI, false);
  for (const auto* shown : {&TVRI, &Maincamera, &rolepage, &footpage, &iPadHide, &Momo}) engine::SetActiveIfPresent(*shown, true);
  engine::SetActiveIfPresent(ScaleSlide, false);
  HideARTips();
}

// The player's way out: closes the page, drops the photo's texture and brings the home interface
// back.
void ZorvARUIManager::ClickHideAR() {
  ZorvARUIHide();
  // Nothing shows the photo once the page closes, and the next shutter takes a new one: its
  // screen-wide pixels are not kept for the rest of the game.
  ZorvARUIFunction::Global_ScreenShot_Tex.reset();
  // Posted after ZorvARUIHide has switched the home objects on again. The role page is told to
  // hide on every close, whether or not this page had asked for it.
  ARUIPost(this, Names::ZORV_HOME_PLAYER_REFRESH);
  ARUIPost(this, Names::ZORV_HOME_UI_SHOW);
  ARUIPost(this, Names::ZORV_ROLE_UI_HIDE);
}

void ZorvARUIManager::showPutGirlTips() {
  showARTips(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("AR_PlaceGirl_Tips"));
}

// The window has no timer: it stays until HideARTips runs, on the hide notification or when the
// page closes.
void ZorvARUIManager::showARTips(const std::string& _text) {
  if (ARTipsText) ARTipsText->SetText(_text);
  engine::SetActiveIfPresent(ARsimpTipsWindows, true);
}

void ZorvARUIManager::HideARTips() { engine::SetActiveIfPresent(ARsimpTipsWindows, false); }

// ---- the controls and the capture --------------------------------------------------------------

void ZorvARUIFunction::DescribeFields(engine::Fields<ZorvARUIFunction>& fields) {
  fields.Add("Button", &ZorvARUIFunction::Button)
      .Add("Decorate", &ZorvARUIFunction::Decorate)
      .Add("DisInfo", &ZorvARUIFunction::DisInfo)
      .Add("scale_bar", &ZorvARUIFunction::scale_bar)
      .Add("ScreeEffect", &ZorvARUIFunction::ScreeEffect)
      .Add("shanping", &ZorvARUIFunction::shanping)
      .Add("SwitchCam_Obj", &ZorvARUIFunction::SwitchCam_Obj)
      .Add("ScreenQuad", &ZorvARUIFunction::ScreenQuad)
      .Add("ARUIDownline", &ZorvARUIFunction::ARUIDownline)
      .Add("ARUIUpLine", &ZorvARUIFunction::ARUIUpLine)
      .Add("ARCamera", &ZorvARUIFunction::ARCamera)
      .Add("zorvModelOriginPos", &ZorvARUIFunction::zorvModelOriginPos);
}

void ZorvARUIFunction::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvARUIFunction, TakePhotos));
  table.Add(ZORV_MESSAGE(ZorvARUIFunction, ZorvChangeCamera));
  table.Add(ZORV_MESSAGE(ZorvARUIFunction, ZorvARShowControlButton));
  table.Add(ZORV_MESSAGE(ZorvARUIFunction, ZorvARHideControlButton));
}

float ZorvARUIFunction::PixelSize() const { return UiPixelSize(ARCamera.Get()); }

void ZorvARUIFunction::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_AR_UI_SHOW_CONTROL_BUTTON);
  engine::SetActiveIfPresent(Button, true);
  engine::SetActiveIfPresent(Decorate, true);
  engine::SetActiveIfPresent(DisInfo, true);
  engine::SetActiveIfPresent(scale_bar, false);
  if (shanping) shanping->gameObject()->SetActive(false);
  PlayerInfoDisplay();
  // The interface is centred on the screen: a line's height in units over the units per pixel.
  if (ARUIDownline) {
    // Counts pixels up from the bottom edge: on a screen 1920 high with a pixel size of 0.5, a
    // line at y -300 gives 960 - 600 = 360. The capture starts its reading at this row.
    ScreenStartY = static_cast<float>(engine::Screen::height()) / 2.0f + ARUIDownline->transform()->localPosition().y / PixelSize();
  }
}

// Measured and filled in anew at each enabling, so a changed nickname or best score shows at the
// next opening.
void ZorvARUIFunction::OnEnable() {
  SetphotoFilterQuad();
  if (DisInfo) PlayerInfoDisplay();
}

// Stretches the quad over the full screen width and between the two lines: with a pixel size and
// child scale of 1, a width of 1080 and lines at 800 and -700, it becomes 1080 by 1500.
// CaptureSize takes the photo's proportions from this scale, so a change here changes the photo
// too.
void ZorvARUIFunction::SetphotoFilterQuad() {
  if (!ScreenQuad || !ARUIUpLine || !ARUIDownline) return;
  const float width = PixelSize() * static_cast<float>(engine::Screen::width()) / FirstChildXScale(ARCamera.Get());
  const float height = ARUIUpLine->transform()->localPosition().y - ARUIDownline->transform()->localPosition().y;
  ScreenQuad->transform()->SetLocalScale({width, height, 0.0f});
}

void ZorvARUIFunction::PlayerInfoDisplay() {
  if (!DisInfo) return;
  engine::Transform* info = DisInfo->transform();
  // Labels are found by child position, 0 for the name and 1 for the best score, so reordering the
  // children swaps them. A missing child or label gives null and is skipped.
  auto label = [info](int child) -> engine::Label* {
    return info->childCount() > child ? info->GetChild(child)->gameObject()->GetComponent<engine::Label>() : nullptr;
  };
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  std::string nickname;
  const engine::JsonParseResult user = engine::ParseJsonObject(factory->GetZorvUserInfoService()->GetZorvUserInfo());
  if (user) {
    if (std::optional<std::string> stored = engine::JsonString(user.value, "nickName")) {
      // The nickname is stored in Base64. Line breaks are removed after decoding so that it stays
      // on one line; user data that cannot be parsed, or an empty name, ends as "Player".
      nickname = Core::Kernel::Cipher::Base64Ex::Decode(*stored);
      std::erase(nickname, '\n');
    }
  }
  if (engine::Label* name = label(0)) name->SetText(nickname.empty() ? "Player" : nickname);
  if (engine::Label* best = label(1)) best->SetText(RankFormatString(factory->GetGameStatisticsService()->GetHistoryMaxScore()));
}

// Brings the controls back and sets the matching camera going again. The size bar appears when a
// heroine has been placed or the front camera is in use.
void ZorvARUIFunction::ZorvARShowControlButton() {
  engine::SetActiveIfPresent(SwitchCam_Obj, false);
  engine::SetActiveIfPresent(Button, true);
  engine::SetActiveIfPresent(Decorate, true);
  if (zorvModelOriginPos && zorvModelOriginPos->childCount() > 0) engine::SetActiveIfPresent(scale_bar, true);
  if (ZorvARFrontCamera::isfrontcamera) {
    ARUIPost(this, Names::ZORV_AR_UI_FRONTCAMERA_RESUME);
    engine::SetActiveIfPresent(scale_bar, true);
  } else {
    ARUIPost(this, Names::ZORV_AR_START);
  }
}

// Counterpart of ZorvARShowControlButton: it pauses whichever camera mode is active, so both must
// choose by the same flag.
void ZorvARUIFunction::ZorvARHideControlButton() {
  engine::SetActiveIfPresent(Button, false);
  engine::SetActiveIfPresent(scale_bar, false);
  ARUIPost(this, ZorvARFrontCamera::isfrontcamera ? Names::ZORV_AR_UI_FRONTCAMERA_PAUSE : Names::ZORV_AR_PAUSE);
}

void ZorvARUIFunction::ZorvChangeCamera() {
  photo::ToastText("UNABLE TO SWITCH");
  (void)FlurryStatisticsGame::SumTime("ARChangeCameraTimes");
}

// The usage event is sent for every press, also for one that is then refused. The rear mode needs
// a placed heroine and otherwise shows a tip; the front mode always has its own.
void ZorvARUIFunction::TakePhotos() {
  ARInfo(0, 1, 0);
  const bool placed = zorvModelOriginPos && zorvModelOriginPos->childCount() > 0;
  if (!placed && !ZorvARFrontCamera::isfrontcamera) {
    ARUIPost(this, Names::ZORV_AR_SHOW_PUTGIRLTIPS);
    return;
  }
  // A second press during a capture is ignored, because a second routine would overwrite byt and
  // photoname halfway through.
  if (capturing_) return;
  // The effect and the controls go off before the routine waits for the end of the frame, which
  // keeps them out of the photo. The effect returns when the capture ends; the controls wait for
  // ZorvARShowControlButton.
  engine::SetActiveIfPresent(ScreeEffect, false);
  ZorvARHideControlButton();
  StartRoutine("WaitForScreenShot", WaitForScreenShot());
}

// Keeps the quad's proportions at the full screen width: a scale of 1080 by 1500 on a screen 1440
// wide gives 1440 by 2000. Signs are dropped, and an x of zero counts as 1 to avoid dividing by
// it.
std::pair<int, int> ZorvARUIFunction::CaptureSize(engine::Vector3 quadScale, int screenWidth) {
  const float x = quadScale.x != 0.0f ? std::fabs(quadScale.x) : 1.0f;
  return {screenWidth, static_cast<int>(std::fabs(quadScale.y) * static_cast<float>(screenWidth) / x)};
}

engine::Routine ZorvARUIFunction::WaitForScreenShot() {
  capturing_ = true;
  ARUIPost(this, Names::PLAY_UI_ANIMATOR_PAUSE);
  ARUIPost(this, Names::ZORV_TUOWEI_STOP_TUOWEIPARTICAL);
  // The screen can be read only once the frame is fully drawn, with the controls already gone from
  // it.
  co_await engine::WaitForEndOfFrame{};
  const engine::Vector3 quad = ScreenQuad ? ScreenQuad->transform()->localScale() : engine::Vector3{1, 1, 1};
  auto [w, h] = CaptureSize(quad, engine::Screen::width());
  // The frame is clamped to the screen: a region above its top edge would be read as clear.
  const int startY = std::clamp(static_cast<int>(ScreenStartY), 0, std::max(engine::Screen::height() - 1, 0));
  // Cuts the height to what lies above the starting row: on a screen 1920 high starting at 260, a
  // height of 2000 becomes 1660. The inner max keeps the upper bound at 1 or more, as std::clamp
  // needs a bound that is not below the lower one.
  h = std::clamp(h, 1, std::max(engine::Screen::height() - startY, 1));
  auto photo = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGB24, true);
  photo->ReadPixels(engine::Rect{0.0f, static_cast<float>(startY), static_cast<float>(w), static_cast<float>(h)}, 0, 0);
  photo->Apply();
  // The PNG stays in memory; nothing is written until SaveARPhoto is called.
  byt = photo->EncodeToPNG();
  picName = photo::TickFileName();
  const std::string& folder = engine::Application::persistentDataPath();
  // The folder is made once at start-up; one removed since would make the photo's save fail.
  std::string folderError;
  if (!engine::Files::DirectoryExists(folder) && !engine::Files::CreateDirectory(folder, &folderError)) {
    // Only a warning: the capture goes on, the photo can still be shown, and a failed write is
    // reported by SaveARPhoto.
    engine::Log::Warning("ZorvARUIFunction: the data folder " + folder + " cannot be made: " + folderError);
  }
  photoname = folder + "/" + picName;
  // Takes the place of the previous photo, whose texture is freed once no one else holds it.
  Global_ScreenShot_Tex = photo;
  if (shanping) {
    shanping->gameObject()->SetActive(true);
    shanping->SetAlpha(1.0f);
  }
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio("SFX_chesee", 1.0f);
  co_await engine::WaitForSeconds(kFlashSeconds);
  // The white flash stays full for kFlashSeconds and then fades over the same time again; halfway
  // through the fade its alpha is 0.5. Awaiting nullptr passes one frame.
  for (float fading = 0.0f; fading < kFlashSeconds; fading += engine::Time::deltaTime()) {
    if (shanping) shanping->SetAlpha(1.0f - fading / kFlashSeconds);
    co_await nullptr;
  }
  if (shanping) shanping->gameObject()->SetActive(false);
  // Cleared only after the fade, so the shutter stays blocked until the photo page is about to
  // open.
  capturing_ = false;
  ARUIPost(this, Names::ZORV_PHOTO_UI_SHOW_IOS);
  engine::SetActiveIfPresent(ScreeEffect, true);
}

// Writes the last capture to the path chosen when it was taken, so saving twice writes the same
// file again. With no capture yet nothing is written, and the player gets the same failure message
// as for a write error.
bool ZorvARUIFunction::SaveARPhoto() {
  std::string error;
  const bool saved = !byt.empty() && !photoname.empty() && engine::Files::WriteAllBytes(photoname, byt, &error);
  if (!saved) {
    engine::Log::Warning("ZorvARUIFunction: the photo cannot be saved" + (error.empty() ? std::string() : ": " + error));
    photo::Toast("AR_FailSave_Tips");
  }
  return saved;
}

// Walks a fixed path, first child, then its second child, then that one's first, and returns null
// when a step is missing. The result still belongs to the role page, so a caller that wants to
// change it must copy it, as SetModel does.
engine::GameObject* HeroineModel(engine::Transform* root) {
  if (root == nullptr || root->childCount() < 1) return nullptr;
  engine::Transform* first = root->GetChild(0);
  if (first->childCount() < 2) return nullptr;
  engine::Transform* second = first->GetChild(1);
  return second->childCount() >= 1 ? second->GetChild(0)->gameObject() : nullptr;
}

// A null texture takes the picture off the quad, which is how FrontCameraStop uses it. A missing
// quad, renderer or material makes the call do nothing.
void SetQuadTexture(const engine::Ref<engine::GameObject>& quad, std::shared_ptr<engine::Texture> texture) {
  if (!quad) return;
  if (auto* renderer = quad->GetComponent<engine::MeshRenderer>()) {
    if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetMainTexture(std::move(texture));
  }
}
