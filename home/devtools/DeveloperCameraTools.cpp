/*
 * Writes the main camera's local position and angles from developer sliders or presets, opens a
 * window that starts a test level, and makes a mover jump by itself. Both camera panels treat 0.5
 * as a slider's neutral middle and write the same camera transform: the free panel on each Update,
 * the preset panel on a preset change, a slider move or hiding. The free panel hands its pose to
 * the follow camera through a notification handler. The jump component takes its mover from its
 * own object and counts run time in Update.
 */
#include "home/devtools/DeveloperCameraTools.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/start/GameStarter.h"
#include "ui/UiPages.h"
#include "visuals/FollowCamera.h"

using Names = ZorVNotificationConstant;

namespace {

// Looked up on each call and not kept, so callers have to test for null before they use it.
engine::Transform* MainCamera() {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->transform() : nullptr;
}

// A slider that isn't wired reads as 0.5, so its axis gets an offset of zero instead of being
// pushed to one end.
float ValueOf(const engine::Ref<engine::Slider>& slider) { return slider ? slider->value() : 0.5f; }
void SetValue(const engine::Ref<engine::Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}

}  // namespace

// ---- the free camera panel ----

void MainCameraChange::DescribeFields(engine::Fields<MainCameraChange>& fields) {
  fields.Add("SliderPoX", &MainCameraChange::SliderPoX)
      .Add("SliderPoY", &MainCameraChange::SliderPoY)
      .Add("SliderPoZ", &MainCameraChange::SliderPoZ)
      .Add("SliderRoX", &MainCameraChange::SliderRoX)
      .Add("SliderRoY", &MainCameraChange::SliderRoY)
      .Add("SliderRoZ", &MainCameraChange::SliderRoZ);
}

void MainCameraChange::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(MainCameraChange, GetChangeCamera)); }

void MainCameraChange::Call4Init() {
  ViewBase::Call4Init();
  for (const auto* slider : {&SliderPoX, &SliderPoY, &SliderPoZ, &SliderRoX, &SliderRoY, &SliderRoZ}) SetValue(*slider, 0.5f);
}

// Only subscribes; the work is in GetChangeCamera, which the Messages table lists.
void MainCameraChange::Start() { NotificationCenter::DefaultCenter()->AddObserver(this, Names::GET_CHANGE_CAMERA); }

void MainCameraChange::Update() {
  engine::Transform* camera = MainCamera();
  if (camera == nullptr) return;
  // These are absolute local values, not steps from the last pose, so whatever else moved the
  // camera is overwritten. A slider at 0.75 with a range of 15 gives (0.75 - 0.5) * 15 = 3.75; six
  // sliders in the middle give local zero.
  camera->SetLocalPosition({(ValueOf(SliderPoX) - 0.5f) * maxPoX, (ValueOf(SliderPoY) - 0.5f) * maxPoY,
                            (ValueOf(SliderPoZ) - 0.5f) * maxPoZ});
  camera->SetLocalEulerAngles({(ValueOf(SliderRoX) - 0.5f) * maxRoX, (ValueOf(SliderRoY) - 0.5f) * maxRoY,
                               (ValueOf(SliderRoZ) - 0.5f) * maxRoZ});
}

// Reads the pose back from the camera, not from the sliders, and keeps it here even when there is
// no follow camera to receive it.
void MainCameraChange::GetChangeCamera() {
  engine::Transform* camera = MainCamera();
  if (camera == nullptr) return;
  maiCameraOriginPostion = camera->localPosition();
  maiCameraOriginAngle = camera->localEulerAngles();
  if (FollowCamera* follow = FollowCamera::Current()) {
    follow->SetmaiCameraOriginPostion(maiCameraOriginPostion);
    follow->SetmaiCameraOriginAngle(maiCameraOriginAngle);
  }
}

// ---- the preset panel ----

const std::array<MainCameraTransform::Preset, 11> MainCameraTransform::kPresets{{
    {{0.0f, -0.06f, 0.41f}, {0.0f, 0.0f, 0.0f}, 5.0f, 4.0f, 1.8f},
    {{0.75f, -4.61f, 3.29f}, {-30.0f, -9.0f, 9.0f}, 1.0f, 3.0f, 1.8f},
    {{-0.53f, -4.61f, 3.29f}, {-30.0f, 9.0f, -9.0f}, 1.0f, 3.0f, 1.8f},
    {{0.0f, -3.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, 3.0f, 2.0f, 1.8f},
    {{2.76f, -1.42f, 3.9f}, {3.0f, -26.0f, 5.0f}, 3.0f, 3.0f, 1.8f},
    {{-2.76f, -1.42f, 3.9f}, {3.0f, 26.0f, -5.0f}, 3.0f, 3.0f, 1.8f},
    {{0.0f, 5.6f, 4.5f}, {50.0f, 0.0f, 0.0f}, 4.0f, 3.5f, 1.8f},
    {{0.0f, -1.7f, 15.64f}, {-4.5f, 180.0f, 0.0f}, 0.5f, 2.5f, -0.2f},
    {{0.4f, -2.2f, 12.6f}, {5.2f, -171.0f, 2.0f}, 0.5f, 1.5f, 1.8f},
    {{-0.4f, -2.2f, 12.6f}, {5.2f, 171.0f, -2.0f}, 0.5f, 1.5f, 1.8f},
    {{0.0f, 15.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, 15.0f, 12.0f, -0.2f},
}};

void MainCameraTransform::DescribeFields(engine::Fields<MainCameraTransform>& fields) {
  fields.Add("LabCount", &MainCameraTransform::LabCount)
      .Add("SliderHigh", &MainCameraTransform::SliderHigh)
      .Add("SliderWide", &MainCameraTransform::SliderWide);
}

void MainCameraTransform::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(MainCameraTransform, NextCamera));
  table.Add(ZORV_MESSAGE(MainCameraTransform, BackCamera));
}

// CmeraNumb is static, so this rewinds the preset number for every instance of the panel. The
// camera itself isn't touched; both callers move it afterwards.
void MainCameraTransform::Reset() {
  CmeraNumb = 0;
  SetValue(SliderHigh, 0.5f);
  SetValue(SliderWide, 0.5f);
  TempValueY = TempValueX = 0.5f;
  if (LabCount) LabCount->SetText("1");
}

void MainCameraTransform::Call4Init() {
  ViewBase::Call4Init();
  // Has to come before ChangeCamera, which applies whichever preset CmeraNumb holds.
  Reset();
  ChangeCamera();
}

void MainCameraTransform::Call4Hide() {
  Reset();
  if (engine::Transform* camera = MainCamera()) {
    // Written directly and not through ChangeCamera, so no air offset is added even when the
    // player is off the ground.
    camera->SetLocalEulerAngles(kPresets[0].rotation);
    camera->SetLocalPosition(kPresets[0].position);
  }
}

void MainCameraTransform::NextCamera() {
  // 10 is the last index of kPresets. Here and in BackCamera it has to follow the table's size,
  // because ChangeCamera uses the number directly as an index.
  CmeraNumb = CmeraNumb >= 10 ? 0 : CmeraNumb + 1;
  ChangeCamera();
}

void MainCameraTransform::BackCamera() {
  CmeraNumb = CmeraNumb <= 0 ? 10 : CmeraNumb - 1;
  ChangeCamera();
}

void MainCameraTransform::ChangeCamera() {
  const Preset& preset = kPresets[static_cast<std::size_t>(CmeraNumb)];
  maxY = preset.maxY;
  maxX = preset.maxX;
  engine::Transform* camera = MainCamera();
  if (camera != nullptr) {
    const Player* heroine = Player::sharedPlayer();
    // The offset shifts only the height and is read once, so a later landing has no effect until a
    // preset is applied again. The first preset gives y = -0.06 on the ground and -0.06 + 1.8 =
    // 1.74 in the air.
    const float offset = heroine != nullptr && heroine->PlayerisInTheAir() ? preset.airOffset : 0.0f;
    camera->SetLocalEulerAngles(preset.rotation);
    camera->SetLocalPosition({preset.position.x, preset.position.y + offset, preset.position.z});
    // Taken after the move, so the air offset is part of the base that Update's sliders work from.
    CameraStartPosY = camera->localPosition().y;
    CameraStartPosX = camera->localPosition().x;
  }
  if (LabCount) LabCount->SetText(std::to_string(CmeraNumb + 1));
  // Sliders and remembered values go to 0.5 together, so the next Update sees no change and
  // neither moves the camera nor plays the slider sound.
  SetValue(SliderHigh, 0.5f);
  SetValue(SliderWide, 0.5f);
  TempValueY = TempValueX = 0.5f;
}

void MainCameraTransform::Update() {
  engine::Transform* camera = MainCamera();
  // Leaving before the remembered values are updated keeps a slider move pending until there is a
  // camera again.
  if (camera == nullptr) return;
  auto* audio = dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
  const float high = ValueOf(SliderHigh), wide = ValueOf(SliderWide);
  // Only a changed slider writes, and it replaces one coordinate of the position read back, so the
  // other axes stay. With the first preset applied on the ground, high = 1 gives (1 - 0.5) * 5 -
  // 0.06 = 2.44.
  if (high != TempValueY) {
    engine::Vector3 at = camera->localPosition();
    at.y = (high - 0.5f) * maxY + CameraStartPosY;
    camera->SetLocalPosition(at);
    TempValueY = high;
    if (audio != nullptr) audio->PlaytAudioInterruptedNoPitch("SFX_SLIDER", 1.0f);
  }
  if (wide != TempValueX) {
    engine::Vector3 at = camera->localPosition();
    at.x = (wide - 0.5f) * maxX + CameraStartPosX;
    camera->SetLocalPosition(at);
    TempValueX = wide;
    if (audio != nullptr) audio->PlaytAudioInterruptedNoPitch("SFX_SLIDER", 1.0f);
  }
}

// ---- the special levels ----

void ZorvGMGoSpecialLevel::DescribeFields(engine::Fields<ZorvGMGoSpecialLevel>& fields) {
  fields.Add("GobjWindows", &ZorvGMGoSpecialLevel::GobjWindows);
}

void ZorvGMGoSpecialLevel::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvGMGoSpecialLevel, ShowChooseLevelWindows));
  table.Add(ZORV_MESSAGE(ZorvGMGoSpecialLevel, HideChooseLevelWindows));
  table.Add(ZORV_MESSAGE(ZorvGMGoSpecialLevel, GoToAOEShowLevel));
  table.Add(ZORV_MESSAGE(ZorvGMGoSpecialLevel, GoToManyMonsterLeftRightKillLevel));
}

ZorvGMGoSpecialLevel* ZorvGMGoSpecialLevel::Under(engine::Transform* parent) {
  if (parent == nullptr) return nullptr;
  if (auto* chooser = parent->gameObject()->GetComponentInChildren<ZorvGMGoSpecialLevel>(true)) return chooser;
  engine::GameObject* built = UiPages::Load(kTemplate, parent);
  // The component must sit on the template's top object; its children aren't searched here.
  return built != nullptr ? built->GetComponent<ZorvGMGoSpecialLevel>() : nullptr;
}

void ZorvGMGoSpecialLevel::ShowChooseLevelWindows() {
  if (GobjWindows) GobjWindows->SetActive(true);
}
void ZorvGMGoSpecialLevel::HideChooseLevelWindows() {
  if (GobjWindows) GobjWindows->SetActive(false);
}

// The level is registered before the run is started, so that it is already in place when the run
// begins.
void ZorvGMGoSpecialLevel::GoToLevel(const char* functionLevel) {
  HideChooseLevelWindows();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->AddPreloadLevel(functionLevel, true);
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
}

void ZorvGMGoSpecialLevel::GoToAOEShowLevel() { GoToLevel("K_GM_L_AOE"); }
void ZorvGMGoSpecialLevel::GoToManyMonsterLeftRightKillLevel() { GoToLevel("K_GM_L_MM"); }

// ---- the automatic jump ----

void AutomaticNavigation::DescribeFields(engine::Fields<AutomaticNavigation>& fields) {
  fields.Add("rayCastLength", &AutomaticNavigation::rayCastLength).Add("IS_LOG_OPEN", &AutomaticNavigation::IS_LOG_OPEN);
}

void AutomaticNavigation::Start() {
  if (auto* movement = gameObject()->GetComponent<BasicMovement>()) basicMovement = engine::Ref<BasicMovement>(movement);
  isNavigation = true;
}

void AutomaticNavigation::Update() {
  // Drawing the probes on, they look every frame, so a test scene shows them.
  if (IS_LOG_OPEN) CastAll();
  // Time counts only while the mover is moving, so standing still delays the jump and doesn't use
  // up the wait.
  if (!isNavigation || !basicMovement || !basicMovement->GetIsMove()) return;
  dt += Player::dt;
  const RoadFollower* follower = basicMovement->roadFollower.Get();
  // A speed of 250 gives 250 / 125 = 2 seconds. Without a follower the wait is 0 and the jump
  // comes on this same frame. The value is worked out again on each counted frame, so a speed
  // change shifts the moment of the jump.
  launchRayDt = (follower != nullptr ? follower->speed : 0.0f) / 125.0f;
  if (dt >= launchRayDt) {
    dt = 0.0f;
    basicMovement->Jump(6.0f, 0.55f, true);
    // Disarms after one jump. StartNavigation arms it again, and the count then begins at zero
    // because dt was cleared above.
    isNavigation = false;
  }
}

void AutomaticNavigation::CastAll() {
  for (Probe* probe : {&rayMidStright, &rayMidJump, &rayMidSlip, &rayMidCliff, &rayLeftStright, &rayLeftJump, &rayLeftSlip,
                       &rayLeftCliff, &rayRightStright, &rayRightJump, &rayRightSlip, &rayRightCliff}) {
    Cast(*probe);
  }
}

void AutomaticNavigation::Cast(Probe& probe) {
  const engine::Vector3 from = transform()->TransformPoint(probe.origin);
  // The difference of two transformed points: the object's position cancels out, while its turn
  // and scale still act on the direction.
  const engine::Vector3 along = transform()->TransformPoint(probe.origin + probe.direction) - from;
  // hitInfo is shared by the twelve probes and reused by the next cast; the result that lasts for
  // a probe is its canGo.
  const bool hit = engine::Physics::Raycast(from, along, hitInfo, rayCastLength, 1 << 20);
  probe.canGo = !hit;
  if (!IS_LOG_OPEN) return;
  if (!hit) {
    engine::DebugLines::DrawRay(from, along.normalized() * 5.0f, engine::Color::yellow());
    return;
  }
  if (hitInfo.collider) engine::Log::Info("probe hit " + hitInfo.collider->gameObject()->name(), this);
  engine::DebugLines::DrawLine(from, hitInfo.point, engine::Color::red());
}
