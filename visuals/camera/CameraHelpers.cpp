/*
 * Lines helper objects up with the heroine or the main camera every frame, and swings the follow
 * camera to a side view and back for tunnels. The per-frame followers look their target up anew
 * each time and skip the frame when there is none. The side view does not move the camera itself:
 * it tweens the values in the heroine's FollowCameraValues and sets only the far clip on the
 * camera. Its start saves the values that its end plays back, so the two calls must come in pairs.
 */
#include "visuals/camera/CameraHelpers.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "visuals/camera/CameraManager.h"

namespace {

// Null when there is no heroine or she has no camera manager, so callers check before use.
FollowCameraValues* HeroineFollowCamera() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || !heroine->cameraManager) return nullptr;
  return heroine->cameraManager->followCamera;
}

engine::Camera* RunCamera() { return engine::Camera::main(); }

}  // namespace

// ---- CameraChangeIndicator -------------------------------------------------------------------

void CameraChangeIndicator::Awake() {
  MainCamera = engine::GameObject::Find("Main Camera");
  // The lookup by name can fail, in which case the engine's main camera stands in. If both are
  // missing, TweenTo warns and does not move.
  if (!MainCamera) {
    if (engine::Camera* camera = RunCamera()) MainCamera = camera->gameObject();
  }
  gameObject()->SetActive(false);
}

void CameraChangeIndicator::Update() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  const engine::Vector3 her = heroine->transform()->position();
  // Only x and z are taken from her. The object keeps its own y, so the height reached by
  // TweenTo's tween survives this write.
  transform()->SetPosition({her.x, transform()->position().y, her.z});
}

void CameraChangeIndicator::TweenTo(bool up) {
  // Its first activation (the trigger's) ran Awake, which puts it to sleep: the tween wakes it.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  playerScript = Player::sharedPlayer();
  if (!playerScript || !MainCamera) {
    engine::Log::Warning("camera change indicator: no heroine or main camera to rise against", this);
    return;
  }
  const engine::Vector3 her = playerScript->transform()->position();
  // The target height is fixed at the call: a camera that moves during the one-second tween does
  // not shift it. The x and z are fixed too, and it is Update that keeps the object over a running
  // heroine.
  const float y = MainCamera->transform()->position().y + (up ? Player::HEIGHT_UP : Player::HEIGHT_DOWN);
  engine::TransformTweens::Move(transform(), {her.x, y, her.z}, 1.0f).SetEase(engine::Ease::Linear).SetLink(this);
}

// ---- CameraRoationManager --------------------------------------------------------------------

void CameraRoationManager::Update() {
  engine::Camera* camera = RunCamera();
  if (camera == nullptr) return;
  // Local values are copied, so the two coincide in the world only if their parents' transforms
  // match.
  transform()->SetLocalRotation(camera->transform()->localRotation());
  transform()->SetLocalPosition(camera->transform()->localPosition());
}

// ---- TunnelSideGameManager -------------------------------------------------------------------

float TunnelSideGameManager::TransitionTime() const {
  // The heroine on this object is preferred, and the shared one is the fallback.
  Player* heroine = GetComponent<Player>();
  if (heroine == nullptr) heroine = Player::sharedPlayer();
  const float speed = heroine != nullptr && heroine->roadFollower ? heroine->roadFollower->speed : 0.0f;
  // A standing heroine would give an endless transition: take the base time then.
  return speed > 0.0f ? transitionTime * 25.0f / speed : transitionTime;
}

void TunnelSideGameManager::StartTunnelSideGame() {
  // A second start would overwrite the backups with the side view's own values, and the end could
  // then no longer restore the road view.
  if (inTunnel) return;
  FollowCameraValues* follow = HeroineFollowCamera();
  if (follow == nullptr) {
    engine::Log::Warning("tunnel side view: the heroine has no camera follower", this);
    return;
  }
  // Set only once the follower is known to exist, so a start that failed is not treated as one to
  // undo.
  inTunnel = true;
  if (engine::Camera* camera = RunCamera()) {
    cameraFarClipBackup = camera->farClipPlane();
    camera->SetFarClipPlane(kSideFarClip);
  }
  // These must be read before TweenCamera begins to change them. Of the aiming offset only z is
  // kept, since the tween takes x and y to 0 in both directions.
  yawBackup = follow->yaw;
  distanceBackup = follow->distance;
  heightBackup = follow->heightBackUp;
  localOffsetZBackup = follow->localOffsetAfterAiming.z;
  TweenCamera(kSideYaw, kSideDistance, kSideHeight, kSideOffsetZ, TransitionTime());
}

void TunnelSideGameManager::EndTunnelSideGame() {
  if (!inTunnel) {
    engine::Log::Warning("tunnel side view: an end without a start keeps the camera as it is", this);
    return;
  }
  inTunnel = false;
  engine::Camera* camera = RunCamera();
  if (camera != nullptr && cameraFarClipBackup > 0.0f) camera->SetFarClipPlane(cameraFarClipBackup);
  // The time is worked out again from her present speed, so leaving can take longer or shorter
  // than entering. At speed 50 it is half of transitionTime, at 12.5 double.
  TweenCamera(yawBackup, distanceBackup, heightBackup, localOffsetZBackup, TransitionTime());
}

// All four tweens share one duration, so yaw, distance, height and offset arrive together. They
// are linked to this component, not to the follower they write to.
void TunnelSideGameManager::TweenCamera(float yaw, float distance, float height, float offsetZ, float time) {
  FollowCameraValues* follow = HeroineFollowCamera();
  if (follow == nullptr) return;
  // The follower lives as long as the heroine, whose object carries this component too.
  engine::Tween::To<float>([follow] { return follow->yaw; }, [follow](float v) { follow->yaw = v; }, yaw, time).SetLink(this);
  engine::Tween::To<float>([follow] { return follow->distance; }, [follow](float v) { follow->distance = v; }, distance, time)
      .SetLink(this);
  engine::Tween::To<float>([follow] { return follow->heightBackUp; }, [follow](float v) { follow->heightBackUp = v; },
                           height, time)
      .SetLink(this);
  engine::Tween::To<engine::Vector3>([follow] { return follow->localOffsetAfterAiming; },
                                     [follow](engine::Vector3 v) { follow->localOffsetAfterAiming = v; },
                                     engine::Vector3{0.0f, 0.0f, offsetZ}, time)
      .SetLink(this);
}

// ---- height followers ------------------------------------------------------------------------

void TianguangHeight::Update() {
  Player* heroine = Player::sharedPlayer();
  // While she is not really alive the object stays at its last height.
  if (heroine == nullptr || !heroine->isRealLive()) return;
  engine::Vector3 local = transform()->localPosition();
  // Stays one unit below her local height: at 3 it sits at 2. Its own x and z are untouched.
  local.y = heroine->transform()->localPosition().y - 1.0f;
  transform()->SetLocalPosition(local);
}

void AoeKeepDown::DescribeFields(engine::Fields<AoeKeepDown>& fields) { fields.Add("positionY", &AoeKeepDown::positionY); }

void AoeKeepDown::Update() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // Stays 0 when she is outside fever and has no basicMovement, which puts the object at its
  // parent's origin.
  float a = 0.0f;
  if (heroine->isFever) {
    a = heroine->transform()->localPosition().y - 1.0f;
  } else if (heroine->basicMovement) {
    a = heroine->basicMovement->GetTotalYMove();
  }
  // The sign is flipped, so the object sinks as she rises: in fever at local height 5, a is 4 and
  // the local y becomes -4. Any x or z offset set elsewhere is overwritten with 0 each frame.
  transform()->SetLocalPosition({0.0f, -a, 0.0f});
}
