// The run state's screen shakes: the main camera's short knocks at attacks, hits and big effects.
#include <array>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "visuals/camera/CameraManager.h"

namespace {

// A step of a shake: the offset from rest (times the kind's offset) and its time.
struct ShakeStep {
  engine::Vector3 offset;
  float seconds;
};

// Shake: the main camera back at rest, then the steps one after the other, each eased with an
// overshoot; none without a main camera.
template <std::size_t N>
void Shake(const std::array<ShakeStep, N>& steps) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::Transform* view = camera->transform();
  const Player* heroine = Player::sharedPlayer();
  const CameraManager* rig = heroine != nullptr ? heroine->cameraManager.Get() : nullptr;
  if (rig != nullptr) {
    // An unfinished earlier shake is not stopped; only its leftover offset goes.
    view->SetLocalPosition(rig->maiCameraOriginPostion);
    view->SetLocalEulerAngles(rig->maiCameraOriginAngle);
  }
  const engine::Vector3 base = view->localPosition();
  engine::Sequence sequence = engine::Sequence::Create();
  for (const ShakeStep& step : steps) {
    sequence.Append(engine::TransformTweens::LocalMove(view, base + step.offset, step.seconds).SetEase(engine::Ease::OutBack));
  }
}

}  // namespace

engine::Vector3 InGameDataManager::ShakeOffset(ScreeShakeType type) {
  switch (type) {
    case ScreeShakeType::UpAttact:
    case ScreeShakeType::UpAttactFlyMonster: return {0.0f, 0.45f, 0.0f};
    case ScreeShakeType::LeftAttact: return {-0.45f, 0.0f, 0.0f};
    case ScreeShakeType::RightAttact: return {0.45f, 0.0f, 0.0f};
    case ScreeShakeType::Caitou:
    case ScreeShakeType::DownAttact: return {0.0f, -0.45f, 0.0f};
    default: return {0.0f, -1.2f, 0.0f};
  }
}

void InGameDataManager::ScreenShakeEffect(ScreeShakeType _type) {
  const engine::Vector3 o = ShakeOffset(_type);
  Shake(std::array<ShakeStep, 4>{{{o, 0.04f}, {o * -0.8f, 0.064f}, {o * 0.5f, 0.04f}, {engine::Vector3::zero(), 0.016f}}});
}

void InGameDataManager::ScreenShake(float aoeRatio, float timeRatio) {
  const float r = aoeRatio;
  const float t = timeRatio;
  const float o = CAMERA_SHAKE_OFFSET;
  const float s = CAMERA_SHAKE_TIME;
  Shake(std::array<ShakeStep, 5>{{{{o / 3.0f * r, o / 3.0f * r, 0.0f}, s / 3.0f * t},
                                  {{-o * 2.0f / 7.0f * r, o * 2.0f / 7.0f * r, 0.0f}, s * 2.0f / 7.0f * t},
                                  {{o / 4.0f * r, -o / 4.0f * r, 0.0f}, s / 4.0f * t},
                                  {{-o * 2.0f / 9.0f * r, -o * 2.0f / 9.0f * r, 0.0f}, s * 2.0f / 9.0f * t},
                                  {engine::Vector3::zero(), s / 5.0f * t}}});
}

void InGameDataManager::AttackScreenShake() {
  const Player* heroine = Player::sharedPlayer();
  const float ratio = heroine != nullptr && heroine->isFever ? 1.2f : 0.8f;
  ScreenShake(ratio, ratio);
}
