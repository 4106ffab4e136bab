// The fever controller: set-up, accepting a start, fever hits, the per-frame checks, the scenery
// ray, the fog tween and the camera poses of the slope triggers. The entry and exit sequences are
// in fever/FeverEntry.cpp and fever/FeverExit.cpp.
#include "pickups/FeverModeManager.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/triggers/ViewTriggers.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "ui/controls/MyButton.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/themes/MgrRenderSettings.h"

namespace {

using Names = ZorVNotificationConstant;
// The scenery the camera ray looks for lies on this layer.
constexpr int kSceneryLayer = 25;
// The node of the heroine's model the ray aims at (her model holder).
constexpr int kModelChild = 3;

template <class T>
T* FindOrAdd(engine::GameObject* object) {
  T* found = object->GetComponent<T>();
  return found != nullptr ? found : object->AddComponent<T>();
}

// ShowGroupsUnder: asks every HideGameobject under `parent` to show (or hide) its first child.
void ShowGroupsUnder(engine::Transform* parent, bool show) {
  if (parent == nullptr) return;
  for (HideGameobject* group : parent->gameObject()->GetComponentsInChildren<HideGameobject>(true)) {
    if (show) {
      group->ShowGameObject();
    } else {
      group->HideGameObject();
    }
  }
}

}  // namespace

// The quoted names are the keys by which templates set these fields, so their spelling has to stay
// as it is. The _normal poses and the slope durations are not listed and keep their header
// defaults unless code assigns them.
void FeverModeManager::DescribeFields(engine::Fields<FeverModeManager>& fields) {
  fields.Add("feverMaxBlood", &FeverModeManager::feverMaxBlood)
      .Add("ferverEndHeight", &FeverModeManager::ferverEndHeight)
      .Add("enterFogComeTime", &FeverModeManager::enterFogComeTime)
      .Add("exitFogComeTime", &FeverModeManager::exitFogComeTime)
      .Add("showUiTime", &FeverModeManager::showUiTime)
      .Add("eixtFeverAnimationTime", &FeverModeManager::eixtFeverAnimationTime)
      .Add("eixtFeverAnimationTimeHalf", &FeverModeManager::eixtFeverAnimationTimeHalf)
      .Add("eixtInFloorTime", &FeverModeManager::eixtInFloorTime)
      .Add("eixtHalfInFloorTime", &FeverModeManager::eixtHalfInFloorTime)
      .Add("hideGroundGameobjectDelatTime", &FeverModeManager::hideGroundGameobjectDelatTime)
      .Add("yawOfsset", &FeverModeManager::yawOfsset)
      .Add("cameraHeigthOffset", &FeverModeManager::cameraHeigthOffset)
      .Add("camerBackWard", &FeverModeManager::camerBackWard)
      .Add("eulerAnglesX", &FeverModeManager::eulerAnglesX);
}

// Awake subscribes without naming a handler, so the methods that answer the notifications have to
// be listed here.
void FeverModeManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(FeverModeManager, StartFever));
  table.Add(ZORV_MESSAGE(FeverModeManager, ReduceEnergyPerAttacted));
  table.Add(ZORV_MESSAGE(FeverModeManager, EndFeverMode));
}

void FeverModeManager::Awake() {
  if (!registered_) {
    registered_ = true;
    NotificationCenter* centre = NotificationCenter::DefaultCenter();
    centre->AddObserver(this, Names::STARTEFEVER);
    centre->AddObserver(this, Names::REDUCE_ENERGY_PERATTACTED);
    centre->AddObserver(this, Names::END_FEVER_MODE);
  }
  feverTimeScaleManager = FindOrAdd<FeverTimeScaleManager>(gameObject());
  feverStorageInput = FindOrAdd<FeverStorageInput>(gameObject());
  lastRollHits.clear();
}

void FeverModeManager::Start() {
  playerScript = Player::sharedPlayer();
  ruchangUI = engine::GameObject::Find("EnterFeverUi");
}

// ---- accepting a start --------------------------------------------------------------------------

void FeverModeManager::StartFever() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  const InGameDataManager* run = heroine->ingamedatamanager.Get();
  // A missing run does not refuse the start, since the blood is read only when there is one. The
  // height test is strict: y = 0 is accepted and y = -0.5 is refused.
  if (heroine->isInResult || heroine->isInCheckPoint || !isCanNextFever || (run != nullptr && run->getBlood() < 1) ||
      heroine->fallDie || heroine->crashDie || heroine->transform()->localPosition().y < 0.0f) {
    return;
  }
  // Cleared before AcceptStart so that another StartFever during the entry stops at the check
  // above and cannot restart the sequence.
  isCanNextFever = false;
  if (isTweenFog) return;
  AcceptStart();
}

// ---- fever hits ---------------------------------------------------------------------------------

void FeverModeManager::ReduceEnergyPerAttacted() {
  // Hits during the 0.1 s lock are dropped: with hits at 0 s, 0.05 s and 0.15 s, the blood falls
  // by 2 and not by 3.
  if (isAttacking) return;
  isAttacking = true;
  StopRoutine("SetIsAttacked");
  StartRoutine("SetIsAttacked", SetIsAttacked());
  --feverBlood;
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->StopAudio("SFX_Beat");
  audio->PlaytAudio("SFX_Beat", 1.0f);
  NotificationCenter::Post(this, Names::ZORV_FERVER_UI_LOOSE_BLOOD);
  NotificationCenter::Post(this, Names::ZORV_FERVER_UI_BLOOD_REFRESH);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWITCH_BEATTACK);
  // Starting from 5 blood, the first four hits end here; the fifth brings 1 down to 0 and goes on
  // to the half-way exit.
  if (feverBlood >= 1) return;
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  if (run != nullptr) run->SetFeverScoreMultiplier(1);
  // EndFever raises fallToGround, but Update's destination exit also asks for a feverBlood of at
  // least 1, so with the blood gone only the half-way exit runs.
  EndFever();
  EndFeverInHalfWay();
  if (run != nullptr) run->enterFever = false;
  NotificationCenter::Post(this, Names::ZORV_FEVER_PAUSE_BTN_HIDE);
}

engine::Routine FeverModeManager::SetIsAttacked() {
  co_await engine::WaitForSeconds(0.1f);
  isAttacking = false;
}

void FeverModeManager::EndFever() {
  MyButton::SetIsFreeze(true);
  fallToGround = true;
}

// ---- the frame ----------------------------------------------------------------------------------

void FeverModeManager::Update() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // Runs whether or not isFever is set, because the fog already closes during the entry, before
  // she is on the fever road.
  StepFog(Player::dt);
  if (startRay && heroine->isFever) StepCameraRay();
  BasicMovement* movement = heroine->basicMovement.Get();
  const BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement.Get();
  const bool turning = lanes != nullptr && lanes->isTurnning;
  const float y = heroine->transform()->localPosition().y;
  // The comparison is exact, so any height above the ground level, however small, counts as being
  // in the air. Without a movement component she never counts as grounded.
  const bool onGround = movement != nullptr && y == movement->GetCurrentGroundLevel();
  if (heroine->isFever) {
    dt = Player::dt;
    if (fallToGround) {
      // Set as soon as the end is requested, not when the exit starts, so swipes are already
      // ignored while she is still coming down.
      isInoutCmeraAnimation = true;
      if (feverBlood >= 1 && onGround && !turning) {
        EndFeverInDestination();
        if (heroine->ingamedatamanager != nullptr) heroine->ingamedatamanager->enterFever = false;
      }
    }
  }
  // Kept outside the isFever block because the last hit has already cleared isFever by now. The
  // half-way exit waits until she simply runs on the ground, with no jump, roll, landing or turn
  // in progress.
  if (endFeverDuring && movement != nullptr && onGround && !movement->isJumping && !movement->isRoll && !movement->isLanding && !turning) {
    StartHalfWayExitProper();
  }
}

// Compares this frame's hits with the last non-empty ones, shows old groups first and then hides
// the current ones. The order matters, since a group may be in both lists. With old hits A and B
// and new hits B and C, where C is last, A and B are shown, then B and C are hidden, which leaves
// only A visible.
void FeverModeManager::StepCameraRay() {
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* target = HeroineChild(kModelChild);
  if (camera == nullptr || target == nullptr) return;
  const engine::Vector3 from = camera->transform()->position();
  // The vector reaches exactly to the heroine's model, and its length limits the ray, so scenery
  // behind her is not hit.
  const engine::Vector3 towards = target->position() - from;
  // Into the same vector every frame: the fever casts this ray each frame and allocates nothing for it.
  engine::Physics::RaycastAll(from, towards, towards.magnitude(), 1 << kSceneryLayer, rollHits);
  for (const engine::RaycastHit& last : lastRollHits) {
    if (rollHits.empty() || rollHits.back().collider == last.collider) continue;
    if (engine::Transform* hit = last.transform()) ShowGroupsUnder(hit->parent(), true);
  }
  // With no hit, lastRollHits stays as it was, and the groups hidden last remain hidden until the
  // ray meets scenery again.
  if (rollHits.empty()) return;
  lastRollHits = rollHits;
  for (const engine::RaycastHit& hit : rollHits) {
    if (engine::Transform* at = hit.transform()) ShowGroupsUnder(at->parent(), false);
  }
}

// ---- fog ----------------------------------------------------------------------------------------

void FeverModeManager::TweenFog(float from, float to, float time) {
  // A new call replaces a tween still under way, wherever it stands. Setting the elapsed time to 0
  // marks the tween as running, and the start value is applied at once so that the fog need not
  // wait for the next StepFog.
  fogFrom_ = from;
  fogTo_ = to;
  fogTotal_ = time;
  fogElapsed_ = 0.0f;
  fogDistance = from;
  MgrRenderSettings::instance().SetfogEndDistance(fogDistance);
}

void FeverModeManager::StepFog(float step) {
  if (fogElapsed_ < 0.0f) return;
  fogElapsed_ += step;
  // A duration of 0 or less counts as finished at the first step, which also avoids dividing by
  // zero. A tween from 80 to 208 over 0.5 s has ratio 0.5 after 0.25 s and so stands at 144.
  const float ratio = fogTotal_ > 0.0f ? fogElapsed_ / fogTotal_ : 1.0f;
  if (ratio >= 1.0f) {
    fogDistance = fogTo_;
    fogElapsed_ = -1.0f;
  } else {
    fogDistance = fogFrom_ + (fogTo_ - fogFrom_) * ratio;
  }
  MgrRenderSettings::instance().SetfogEndDistance(fogDistance);
}

// ---- camera poses -------------------------------------------------------------------------------

void FeverModeManager::PlayerComeEndCameraAnimation() {
  Player* heroine = Player::sharedPlayer();
  CameraManager* camera = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (camera == nullptr) return;
  camera->StaertTweenYawWithOutBack(yawOfsset, enterSlopeUpAnimationDuring);
  camera->StartTweenHeigthOffset(cameraHeigthOffset, enterSlopeUpAnimationDuring);
  camera->StartTweenBackWard(camerBackWard, enterSlopeUpAnimationDuring);
  camera->StopEulerAnglesTween(eulerAnglesX);
}

// Yaw and pitch rest at 0, but height offset and backward distance rest at the camera manager's
// own origin values, which need not be 0.
void FeverModeManager::PlayerOutEndCamerAnimation() {
  Player* heroine = Player::sharedPlayer();
  CameraManager* camera = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (camera == nullptr) return;
  camera->StaertTweenYawWithOutBack(0.0f, outSlopeUpAnimationDuring);
  camera->StartTweenHeigthOffset(camera->originHeigthOffset, outSlopeUpAnimationDuring);
  camera->StartTweenBackWard(camera->originBackWard, outSlopeUpAnimationDuring);
  camera->StopEulerAnglesTween(0.0f);
}

// Uses a separate set of values with the same defaults as the fever pose, so tuning one leaves the
// other unchanged.
void FeverModeManager::PlayerComeEndCameraAnimationInNormal() {
  Player* heroine = Player::sharedPlayer();
  CameraManager* camera = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (camera == nullptr) return;
  camera->StaertTweenYawWithOutBack(yawOfsset_normal, enterSlopeUpAnimationDuring_normal);
  camera->StartTweenHeigthOffset(cameraHeigthOffset_normal, enterSlopeUpAnimationDuring_normal);
  camera->StartTweenBackWard(camerBackWard_normal, enterSlopeUpAnimationDuring_normal);
  camera->StopEulerAnglesTween(eulerAnglesX_normal);
}

void FeverModeManager::PlayerOutEndCamerAnimationInNormal() {
  Player* heroine = Player::sharedPlayer();
  CameraManager* camera = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (camera == nullptr) return;
  camera->StaertTweenYawWithOutBack(0.0f, outSlopeUpAnimationDuring_normal);
  camera->StartTweenHeigthOffset(camera->originHeigthOffset, outSlopeUpAnimationDuring_normal);
  camera->StartTweenBackWard(camera->originBackWard, outSlopeUpAnimationDuring_normal);
  camera->StopEulerAnglesTween(0.0f);
}

// Gives the same rest pose as the two Out methods, but through calls without a duration. When the
// camera manager does not allow a reset, the current pose is left alone.
void FeverModeManager::SetCameraParament() {
  Player* heroine = Player::sharedPlayer();
  CameraManager* camera = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (camera == nullptr || !camera->GetIsCanReset()) return;
  camera->StopYaw(0.0f);
  camera->StopHeightOffset(camera->originHeigthOffset);
  camera->stopBackWard(camera->originBackWard);
  camera->StopEulerAnglesTween(0.0f);
}

// ---- shared helpers of the sequences ------------------------------------------------------------

engine::Transform* FeverModeManager::HeroineChild(int index) const {
  // Only the upper end is checked, so index has to be 0 or more. Callers get null when she has too
  // few children: index 3 needs at least four.
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || index >= heroine->transform()->childCount()) return nullptr;
  return heroine->transform()->GetChild(index);
}

engine::Transform* FeverModeManager::CameraRig() const {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->transform()->parent() : nullptr;
}

int FeverModeManager::SharedCount() { return RunNeighbours::Shared().fevertimes(); }
