/*
 * Computes the pose of the run camera rig and writes it to the rig's transform, along with the
 * scene's linear fog. Awake finds the rig and aim and creates four helper objects that Apply later
 * uses as scratch transforms. Update runs two clocks, the lane change hold and the fog tween, and
 * LateUpdate then calls Apply while following is on. Apply remembers the rig's pose from before
 * the move, because the hold at its end puts that height and pitch back. The background calls go
 * straight to the current GameBackGround and do nothing when there is none.
 */
#include "visuals/FollowCamera.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/SpecialRoadPath.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/scene/GameBackGround.h"

namespace {

// Truncate: cut to `scale` (10000: 4 decimals) toward zero.
float Truncate(float value, float scale) { return static_cast<float>(static_cast<long long>(value * scale)) / scale; }

}  // namespace

// Creates the object on first use and hands back the same one afterwards, so repeated calls with
// one slot do not pile up objects in the scene.
engine::GameObject* FollowCamera::Dummy(engine::Ref<engine::GameObject>& slot, const char* name) {
  if (slot == nullptr) slot = engine::GameObject::Create(name);
  return slot.Get();
}

void FollowCamera::Awake() {
  current_ = this;
  FindParts();
  Dummy(dummyCamera, "dummy camera");
  Dummy(dummyCenter, "dummy center");
  Dummy(dummyPastTarget, "past dummy target");
  Dummy(dummyPastMomo, "past dummy momo");
}

// Fills only the references that are still empty, so a rig or aim set from outside is kept. Apply
// calls it again while either is missing.
void FollowCamera::FindParts() {
  if (cameraTransform == nullptr) {
    if (engine::Camera* camera = engine::Camera::main()) {
      // The camera's parent is what gets moved; the camera's own local position and angles are
      // recorded here as its rest pose and stay untouched by the following.
      cameraTransform = camera->transform()->parent();
      _maiCameraOriginPostion = camera->transform()->localPosition();
      _maiCameraOriginAngle = camera->transform()->localEulerAngles();
    }
  }
  if (targetObject == nullptr) targetObject = engine::GameObject::Find(kTargetName);
}

void FollowCamera::OnDestroy() {
  // Clears the pointer only if it still names this follower, so one that registered later is not
  // wiped out by an older one going away.
  if (current_ == this) current_ = nullptr;
}

void FollowCamera::Start() {
  if (!followPositionOnly) AdjustCamera();
  finalHeightBackup = heightBackUp;
  distanceBackUp = distance;
}

void FollowCamera::SetshouldFollowCamera(bool follow) {
  FollowCameraValues::shouldFollowCamera = follow;
  if (Player* heroine = Player::sharedPlayer()) heroine->SetPlayerCamerashouldFollowCamera(follow);
}

// Starts the hold clock from zero; a second call during a hold starts it over. The hold lasts the
// lane change plus 0.1 s, plus the manager's delay if there is one: with time 0.2 and no delay,
// endTime is 0.3.
void FollowCamera::StartRefrezzeYAxis(float time) {
  delayTime = 0.0f;
  isTurnNing = true;
  const Player* heroine = Player::sharedPlayer();
  const CameraManager* manager = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  endTime = (manager != nullptr ? manager->delayedTime : 0.0f) + time + 0.1f;
}

void FollowCamera::Update() {
  // A negative delayTime means no hold is running; the clock is put back to -1 once it passes
  // endTime.
  if (delayTime >= 0.0f) {
    delayTime += Player::dt;
    if (delayTime > endTime) {
      isTurnNing = false;
      delayTime = -1.0f;
    }
  }
  StepFog(Player::dt);
}

void FollowCamera::LateUpdate() {
  if (FollowCameraValues::shouldFollowCamera) {
    Apply();
  } else if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->basicMovement != nullptr) {
    heroine->basicMovement->SetStartPsition();
  }
}

void FollowCamera::Apply() {
  // The rig and the aim lie under the heroine, who is switched on only at her run's start.
  if (cameraTransform == nullptr || targetObject == nullptr) FindParts();
  engine::Transform* rig = cameraTransform.Get();
  engine::GameObject* aimObject = targetObject.Get();
  Player* heroine = Player::sharedPlayer();
  if (rig == nullptr || aimObject == nullptr || heroine == nullptr) return;
  const engine::Transform* aim = aimObject->transform();
  // Must be read before the rig is moved. As a held frame writes the same height and pitch back,
  // the next frame reads them again and the hold carries on unchanged.
  cameraLastFramePosition = rig->position();
  eulerAnglesX = rig->eulerAngles().x;

  const CameraManager* manager = heroine->cameraManager.Get();
  engine::Vector3 at;
  if (manager != nullptr && manager->delayedTime != 0.0f && manager->isInitDelayedData && usedDaleyPosition) {
    RoadFollower* follower = heroine->roadFollower.Get();
    const std::optional<PositionAndRotation> past =
        follower != nullptr ? follower->GetPostionByDelayTime(manager->delayedTime) : std::nullopt;
    // With no past pose to aim from, the rig keeps its place for this frame instead of jumping to
    // the normal placement.
    if (!past) return;
    engine::Transform* momo = dummyPastMomo->transform();
    momo->SetPositionAndRotation(past->position, past->rotation);
    momo->SetLocalScale(engine::Vector3::one());
    engine::Transform* target = dummyPastTarget->transform();
    // Hung under the past road frame with no rotation of its own, so its up and forward are the
    // axes the road had at that time.
    target->SetParent(momo, false);
    target->SetLocalPosition(manager->targetDelayedLocalPosition);
    target->SetLocalRotation(engine::Quaternion::identity());
    target->SetLocalScale(engine::Vector3::one());
    // Takes the aim's local height off along its own up, so that the target's local height can
    // take its place on the next line.
    at = aim->position() - aim->up() * aim->localPosition().y;
    at += target->up().normalized() * target->localPosition().y;
    // In this placement backward both pulls back and lifts: with distance -8, backward 1 and
    // targetDelayedHeight 3 the rig goes 9 behind and 4 up.
    at += target->forward().normalized() * (distance - backward);
    at += target->up().normalized() * (manager->targetDelayedHeight + backward);
  } else {
    // With distance -8 and backward 1 this is 9 units behind the aim; height 3 and heigthOffset
    // 0.5 then lift it by 3.5.
    at = aim->position() + aim->forward() * (distance - backward);
    at += aim->up() * (FollowCameraValues::height + heigthOffset);
  }
  const engine::Vector3 forward = aim->forward();
  const engine::Vector3 toAim = aim->position() - at;
  // The right-hand rotation faces along the aim's forward with its up, then the left-hand one
  // swings that view onto the aim. This way the roll follows the road instead of the world's up.
  rig->SetPositionAndRotation(
      at, engine::Quaternion::FromToRotation(forward, toAim) * engine::Quaternion::LookRotation(forward, aim->up()));

  // Yaw and pitch about the heroine's road frame (the aim's parent).
  const engine::Transform* frame = aim->parent() != nullptr ? aim->parent() : heroine->transform()->parent();
  engine::Transform* centre = dummyCenter->transform();
  engine::Transform* camera = dummyCamera->transform();
  if (frame != nullptr) centre->SetPositionAndRotation(frame->position(), frame->rotation());
  camera->SetParent(nullptr, false);
  camera->SetPositionAndRotation(rig->position(), rig->rotation());
  // Reparented with its world pose kept, so turning the centre swings the camera round the road
  // frame's origin and does not merely turn it on the spot.
  camera->SetParent(centre, true);
  // Multiplied on the right, so pitch and yaw are about the frame's own axes, tilted with the
  // road.
  centre->SetRotation(centre->rotation() * engine::Quaternion::Euler(pitch, yaw, 0.0f));
  engine::Vector3 placed = camera->position();
  // A height of 5.12349 becomes 5.1234, and -1.23456 becomes -1.2345.
  placed.y = Truncate(placed.y, 10000.0f);
  rig->SetPositionAndRotation(placed, camera->rotation());
  engine::Vector3 angles = rig->eulerAngles();
  angles.x = Truncate(angles.x, 1000.0f);
  rig->SetRotation(engine::Quaternion::Euler(angles));

  if (const engine::Transform* road = heroine->transform()->parent()) {
    // Added after the aiming, so the offset shifts the picture without turning the view back to
    // the aim.
    rig->SetLocalPosition(rig->localPosition() + road->right() * localOffsetAfterAiming.x +
                          road->up() * localOffsetAfterAiming.y + road->forward() * localOffsetAfterAiming.z);
  }

  const bool fever = heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
  if (fever || !isTurnNing) return;
  const BasicMovement* movement = heroine->basicMovement.Get();
  const SpecialRoadPath* road = movement != nullptr ? movement->GetNowSpecialRoadPath() : nullptr;
  // On a slope the height has to change with the road, so the hold is given up there; with no
  // special road it is allowed.
  isCanRefrezze = road == nullptr || (!road->isSlowpUp && !road->isSlowpDown);
  const float ground = movement != nullptr ? movement->GetCurrentGroundLevel() : 0.0f;
  // At 2.9 above the ground the height is still held, at 3.1 the camera follows her up.
  if (heroine->transform()->localPosition().y - ground > 3.0f) {
    isCanRefrezze = false;
    return;
  }
  if (!isCanRefrezze) return;
  engine::Vector3 held = rig->position();
  // Only the height and, below, the pitch are put back; x, z and yaw keep this frame's values, so
  // the camera still moves along with the lane change.
  held.y = cameraLastFramePosition.y;
  rig->SetPosition(held);
  engine::Vector3 heldAngles = rig->eulerAngles();
  heldAngles.x = eulerAnglesX;
  rig->SetRotation(engine::Quaternion::Euler(heldAngles));
}

// Measures from a point 10 units in front of the rig. With the rig at (0, 5, -8) looking along +z
// and the player at the origin, that point is (0, 5, 2): cameraBaseFront 2, cameraBaseHeight 5,
// height 0 and distance -10.
void FollowCamera::SetupCameraByPosition() {
  engine::Transform* rig = cameraTransform.Get();
  const engine::GameObject* player = engine::GameObject::Find("Player");
  if (rig == nullptr || player == nullptr) return;
  const engine::Vector3 p = rig->position() + rig->forward().normalized() * 10.0f;
  const engine::Vector3 her = player->transform()->position();
  cameraBaseFront = p.z - her.z;
  cameraBaseHeight = p.y - her.y;
  FollowCameraValues::height = heightBackUp = rig->position().y - p.y;
  distance = rig->position().z - p.z;
}

void FollowCamera::AdjustCamera() {
  if (GameBackGround* background = GameBackGround::Current()) background->AdjustCamera();
}
void FollowCamera::ShowFerverStart() {
  if (GameBackGround* background = GameBackGround::Current()) background->ShowFerverStart();
}
void FollowCamera::ShowFerverEnd() {
  if (GameBackGround* background = GameBackGround::Current()) background->ShowFerverEnd();
}
void FollowCamera::SetBackGroundColorToFever() {
  if (GameBackGround* background = GameBackGround::Current()) background->SetBackGroundColorToFever();
}
void FollowCamera::SetBaclGroundColorToGround() {
  if (GameBackGround* background = GameBackGround::Current()) background->SetBaclGroundColorToGround();
}
void FollowCamera::TweenBackGroundColor(float time) {
  if (GameBackGround* background = GameBackGround::Current()) background->TweenBackGroundColor(time);
}
void FollowCamera::HideWall1() {
  if (GameBackGround* background = GameBackGround::Current()) background->HideWall1();
}
void FollowCamera::ChangeBigSkyRenderActive(bool isShowNomal) {
  if (GameBackGround* background = GameBackGround::Current()) background->ChangeBigSkyRenderActive(isShowNomal);
}

// Resets the range to 0..100 on every call, so a caller that wants another end distance has to set
// it afterwards, as EnterReverseFog does.
void FollowCamera::setFog() {
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
  engine::Color colour = engine::RenderSettings::fogColor();
  colour.a = 1.0f;
  engine::RenderSettings::SetFogColor(colour);
  engine::RenderSettings::SetFogStartDistance(0.0f);
  engine::RenderSettings::SetFogEndDistance(100.0f);
}

// Moves the fog's end from 100 to 130 in `time` seconds, passing 115 halfway. Starting it replaces
// a tween still running, since both fog tweens share the same four values.
void FollowCamera::TweenFogToSkyBox(float time) {
  fogDistance = 100.0f;
  setFog();
  fogFrom_ = fogDistance;
  fogTo_ = 130.0f;
  fogTotal_ = time;
  fogElapsed_ = 0.0f;
}

void FollowCamera::EnterReverseFog(float time) {
  fogElapsed_ = -1.0f;
  fogDistance = 15.0f;
  setFog();
  // The end stays at 0 until the next StepFog, which takes over from 15 upwards. With time 2 it
  // stands at 57.5 after one second.
  engine::RenderSettings::SetFogEndDistance(0.0f);
  fogFrom_ = fogDistance;
  fogTo_ = 100.0f;
  fogTotal_ = time;
  fogElapsed_ = 0.0f;
}

void FollowCamera::StepFog(float dt) {
  if (fogElapsed_ < 0.0f) return;
  fogElapsed_ += dt;
  // A tween of zero length counts as finished on its first step, which also avoids dividing by
  // zero.
  const float ratio = fogTotal_ > 0.0f ? fogElapsed_ / fogTotal_ : 1.0f;
  // The last step lands exactly on fogTo_, even when a long frame overshoots the total.
  fogDistance = ratio >= 1.0f ? fogTo_ : fogFrom_ + (fogTo_ - fogFrom_) * ratio;
  engine::RenderSettings::SetFogEndDistance(fogDistance);
  if (ratio >= 1.0f) fogElapsed_ = -1.0f;
}

void FollowCamera::DescribeFields(engine::Fields<FollowCamera>& fields) {
  // height and shouldFollowCamera are taken from the base class by name, because this class has
  // accessors that hide them.
  fields.Add("distance", &FollowCamera::distance)
      .Add("backward", &FollowCamera::backward)
      .Add("heigthOffset", &FollowCamera::heigthOffset)
      .Add("heightBackUp", &FollowCamera::heightBackUp)
      .Add("height", &FollowCameraValues::height)
      .Add("yaw", &FollowCamera::yaw)
      .Add("pitch", &FollowCamera::pitch)
      .Add("cameraBaseHeight", &FollowCamera::cameraBaseHeight)
      .Add("cameraBaseFront", &FollowCamera::cameraBaseFront)
      .Add("jumpCameraTargetHeightRatio", &FollowCamera::jumpCameraTargetHeightRatio)
      .Add("jumpCameraHeightRatio", &FollowCamera::jumpCameraHeightRatio)
      .Add("localOffsetAfterAiming", &FollowCamera::localOffsetAfterAiming)
      .Add("usedDaleyPosition", &FollowCamera::usedDaleyPosition)
      .Add("followPositionOnly", &FollowCamera::followPositionOnly)
      .Add("shouldFollowCamera", &FollowCameraValues::shouldFollowCamera);
}
