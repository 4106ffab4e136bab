/*
 * Places, moves and scales the run scene's cameras, HUD and one particle effect to suit the
 * device's screen. The components act in Start, mostly by layout::DeviceClass(), while
 * ZorvCameraScale_game goes by pixel size and model. Two of them also register with
 * NotificationCenter: one toggles a HUD part, the other tweens its camera from the start pose to
 * the running pose. That move shares its target with CameraManager and FollowCamera where they
 * exist.
 */
#include "layout/RunCameraLayouts.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/Gateway.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "player/Player.h"
#include "visuals/FollowCamera.h"
#include "visuals/camera/CameraManager.h"

namespace {

// SBSamsun is outside this pair: it takes the default start and running poses and keeps the
// particle size, but has its own branch in ZorvIpxMainCamerScale.
bool Tall19(ResolutionType type) { return type == ResolutionType::iPX || type == ResolutionType::Samsun; }

}  // namespace

// ---- ZorvIpxGameCameraLV1 ----

void ZorvIpxGameCameraLV1::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvIpxGameCameraLV1, jianbian_topHide));
  table.Add(ZORV_MESSAGE(ZorvIpxGameCameraLV1, jianbian_topShow));
}

void ZorvIpxGameCameraLV1::Start() {
  ApplyLayout();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_JIANBIAN_TOP_HIDE);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_JIANBIAN_TOP_SHOW);
}

void ZorvIpxGameCameraLV1::jianbian_topHide() {
  // Index 32 is "jianbian_top", the last entry of kPartNames; inserting a name before it shifts
  // the index here and in jianbian_topShow. A missing part is skipped.
  if (engine::GameObject* top = Part(32)) top->SetActive(false);
}

void ZorvIpxGameCameraLV1::jianbian_topShow() {
  if (engine::GameObject* top = Part(32)) top->SetActive(true);
}

// ---- ZorvIpxGameMainCamerScale ----

void ZorvIpxGameMainCamerScale::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvIpxGameMainCamerScale, StartGameSetMainCameraPOS));
}

engine::Vector3 ZorvIpxGameMainCamerScale::StartPose(ResolutionType type) {
  return Tall19(type) ? engine::Vector3{0.0f, -0.43f, 0.43f} : engine::Vector3{0.0f, -0.34f, 0.41f};
}

engine::Vector3 ZorvIpxGameMainCamerScale::RunningPose(ResolutionType type) {
  if (Tall19(type)) return {0.0f, -0.1f, -1.2f};
  if (type == ResolutionType::SonyXperia1) return {0.0f, -0.37f, -1.2f};
  return {0.0f, -0.1f, -0.4f};
}

void ZorvIpxGameMainCamerScale::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::Zaz_GameScene_StartGame_MainCamera);
  transform()->SetLocalPosition(StartPose(layout::DeviceClass()));
}

void ZorvIpxGameMainCamerScale::StartGameSetMainCameraPOS() {
  const engine::Vector3 target = RunningPose(layout::DeviceClass());
  // The rest pose a screen shake returns to is the running pose from the move's first frame.
  const Player* heroine = Player::sharedPlayer();
  // Either the player or its camera manager may be absent; the move itself still runs.
  CameraManager* rig = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (rig != nullptr) {
    rig->maiCameraOriginAngle = engine::Vector3::zero();
    rig->maiCameraOriginPostion = target;
  }
  // FollowCamera keeps its own copy of the rest pose, so both holders must get the same target.
  if (FollowCamera* follow = FollowCamera::Current()) {
    follow->SetmaiCameraOriginAngle(engine::Vector3::zero());
    follow->SetmaiCameraOriginPostion(target);
  }
  // A repeated start notification would otherwise leave two tweens writing the same position.
  move_.Kill();
  engine::Transform* self = transform();
  // The tween starts from wherever the camera is now. On iPX, from the start pose, z goes from
  // 0.43 to -1.2 in half a second. The lambdas hold a raw Transform pointer, so the tween is
  // linked to the object that owns it.
  move_ = engine::Tween::To<engine::Vector3>([self] { return self->localPosition(); },
                                             [self](engine::Vector3 at) { self->SetLocalPosition(at); }, target, kMoveSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLink(gameObject());
}

// ---- ZorvIpxMainCamerScale ----

void ZorvIpxMainCamerScale::Start() {
  const ResolutionType type = layout::DeviceClass();
  if (Tall19(type)) {
    transform()->SetLocalPosition({0.0f, 0.1f, 0.15f});
  } else if (type == ResolutionType::SonyXperia1 || type == ResolutionType::SBSamsun) {
    // Classes in neither branch keep the position the object was created with.
    transform()->SetLocalPosition({0.0f, 0.1f, -0.2f});
  }
}

// ---- ZorvCameraScale ----

float ZorvCameraScale::ZoomOf(ResolutionType type) {
  switch (type) {
    case ResolutionType::Samsun: return 0.87f;
    case ResolutionType::iPX: return 0.82f;
    case ResolutionType::iPadPro: return 0.94f;
    case ResolutionType::SonyXperia1: return 0.76f;
    case ResolutionType::HuaWei: return 0.89f;
    case ResolutionType::SBSamsun: return 0.73f;
    default: return 1.0f;
  }
}

float ZorvCameraScale::CameraSuoFang() { return ZoomOf(layout::DeviceClass()); }

void ZorvCameraScale::Start() {
  if (transform()->childCount() == 0) {
    engine::Log::Error("layout ZorvCameraScale: " + gameObject()->name() + " has no child to scale");
    return;
  }
  // Only the first child is scaled, and its previous scale is overwritten: on iPX it becomes 0.82
  // on all three axes.
  transform()->GetChild(0)->SetLocalScale(engine::Vector3::one() * CameraSuoFang());
}

// ---- ZorvCameraScale_game ----

bool ZorvCameraScale_game::Shrinks(int width, int height, std::string_view model) {
  if (model == "iPhone10,3" || model == "iPhone10,6") return true;
  // The width test also guards the division. Whole-number division drops the fraction: 1080 x 2160
  // gives 2 and shrinks, 1080 x 2159 gives 1 and does not.
  return width > 0 && height / width >= 2;
}

void ZorvCameraScale_game::Start() {
  if (Shrinks(engine::Screen::width(), engine::Screen::height(), engine::Device::facts().model)) {
    transform()->SetLocalScale(engine::Vector3::one() * kScale);
  }
}

// ---- ZorvIpxParticleStartSize ----

void ZorvIpxParticleStartSize::DescribeFields(engine::Fields<ZorvIpxParticleStartSize>& fields) {
  fields.Add("particsystem1", &ZorvIpxParticleStartSize::particsystem1);
}

// A cloned component must have its reference passed through the clone map, or it could still point
// at the source's particle system.
void ZorvIpxParticleStartSize::RemapReferences(const engine::CloneMap& map) { particsystem1 = map.Remap(particsystem1); }

void ZorvIpxParticleStartSize::Start() {
  // Other classes leave before the reference is checked, so an unassigned particsystem1 is logged
  // only on iPX and Samsun.
  if (!Tall19(layout::DeviceClass())) return;
  if (!particsystem1) {
    engine::Log::Error("layout ZorvIpxParticleStartSize: particsystem1 is not assigned");
    return;
  }
  particsystem1->main.startSize = kStartSize;
}
