/*
 * Turns the heroine's lane switches into short sideways effects: a gravity push, a tilt of an
 * object and two values that decay to zero. Each component registers with the notification centre,
 * and its message table connects the posted names to its handlers. The handlers take their
 * duration from LaneTime, so the effects keep pace with the heroine's own switch time. The forcer
 * and the blink advance in Update by Player::dt, while the tilts, the flourish and the decaying
 * values run as tweens.
 */
#include "visuals/SwitchLaneParticles.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "player/Player.h"
#include "player/SpeedManager.h"
#include "visuals/camera/CameraHelpers.h"

namespace {

float LaneTime(float timeFactor) {
  const Player* heroine = Player::sharedPlayer();
  const float lane = heroine != nullptr ? heroine->leftRightTime : 0.16f;
  return timeFactor != 0.0f ? lane / timeFactor : 0.0f;
}

// Registering alone is not enough: the observer's class must also list onSwitchLeft and
// onSwitchRight in its Messages table for the posts to reach its handlers.
void ObserveSwitches(engine::Component* observer) {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(observer, NotificationConstant::INGAME_ON_SWITCH_LEFT);
  centre->AddObserver(observer, NotificationConstant::INGAME_ON_SWITCH_RIGHT);
}

// TweenToZero: the value (a field of `keeper`) from `from` to 0; the tween reaches the keeper by
// reference, so a keeper destroyed meanwhile is left alone.
void TweenToZero(SwitchLaneParticleVelocity* keeper, float SwitchLaneParticleVelocity::*value, float from,
                 float seconds) {
  // Set before the tween is made, because the tween reads its starting value through the getter
  // below.
  keeper->*value = from;
  engine::Ref<SwitchLaneParticleVelocity> ref(keeper);
  engine::Tween::To([ref, value] { return ref != nullptr ? ref.Get()->*value : 0.0f; },
                    [ref, value](float v) {
                      if (ref != nullptr) ref.Get()->*value = v;
                    },
                    0.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(keeper);
}

}  // namespace

// From 4 to 0 over 0.5 s, a step to 0.25 s gives 4 + 0.5 × (0 − 4) = 2. The last step returns the
// end value itself, so an overlong dt cannot overshoot, and marks the change as stopped. A total
// of 0 counts as finished at the first step, which also avoids dividing by it.
float LinearChange::Step(float current, float dt) {
  if (elapsed < 0.0f) return current;
  elapsed += dt;
  const float ratio = total > 0.0f ? elapsed / total : 1.0f;
  if (ratio >= 1.0f) {
    elapsed = -1.0f;
    return end;
  }
  return start + ratio * (end - start);
}

// ---- the forcer ----------------------------------------------------------------------------

void SwitchLaneParticleForcer::DescribeFields(engine::Fields<SwitchLaneParticleForcer>& fields) {
  fields.Add("maxForceLeftRight", &SwitchLaneParticleForcer::maxForceLeftRight)
      .Add("timeFactor", &SwitchLaneParticleForcer::timeFactor);
}

void SwitchLaneParticleForcer::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SwitchLaneParticleForcer, onSwitchLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneParticleForcer, onSwitchRight));
}

void SwitchLaneParticleForcer::Start() { ObserveSwitches(this); }

void SwitchLaneParticleForcer::Switched(float force) {
  // The force must be stored first, since the tail takes its starting value from gravityX. A
  // switch during a running tail starts it afresh from the full force.
  gravityX = force;
  startTweenTailGravityX(LaneTime(timeFactor), 0.0f);
}

void SwitchLaneParticleForcer::Update() {
  const Player* heroine = Player::sharedPlayer();
  const engine::Transform* parent = heroine != nullptr ? heroine->transform()->parent() : nullptr;
  const engine::Vector3 right = parent != nullptr ? parent->right().normalized() : engine::Vector3::right();
  // This replaces the whole gravity vector, so gravity is zero once the tail has ended. It is set
  // before the tail advances, so the first update after a switch applies the full force. The
  // direction is the right axis of the heroine's parent, which keeps the push sideways when that
  // parent turns; without one, the world's right is used.
  engine::Physics::SetGravity(right * gravityX);
  gravityX = tail.Step(gravityX, Player::dt);
}

// ---- the turner ----------------------------------------------------------------------------

void SwitchLaneParticleTurner::DescribeFields(engine::Fields<SwitchLaneParticleTurner>& fields) {
  fields.Add("maxAngle", &SwitchLaneParticleTurner::maxAngle)
      .Add("maxRoll", &SwitchLaneParticleTurner::maxRoll)
      .Add("maxAngleUpwards", &SwitchLaneParticleTurner::maxAngleUpwards)
      .Add("timeFactor", &SwitchLaneParticleTurner::timeFactor);
}

void SwitchLaneParticleTurner::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SwitchLaneParticleTurner, onSwitchLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneParticleTurner, onSwitchRight));
  table.Add(ZORV_MESSAGE(SwitchLaneParticleTurner, StartBlink));
  table.Add(ZORV_MESSAGE(SwitchLaneParticleTurner, EndBlink));
}

void SwitchLaneParticleTurner::Awake() {
  ObserveSwitches(this);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // "onSwimupRise" is not observed: the jump handler is onSwimup, so the rise would reach nothing.
  centre->AddObserver(this, NotificationConstant::INGAME_ON_START_BLINK);
  centre->AddObserver(this, NotificationConstant::INGAME_ON_END_BLINK);
  skinnedRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  const engine::Vector3 flourish{-30.0f, -170.0f, 0.0f};
  // Built once and kept for reuse: SetAutoKill(false) lets turnBack restart it after it has
  // finished, and the Pause below keeps it from playing before the first call. It takes 0.2 s to
  // reach the pose, 1.0 s to hold it by rotating to the same angles, and 0.2 s to return, 1.4 s in
  // all. The expression is posted when the pose is reached.
  turnBackSeq = engine::Sequence::Create();
  turnBackSeq.AppendCallback([this] { turnBackComplete(); })
      .Append(engine::TransformTweens::LocalRotate(transform(), flourish, 0.2f).OnComplete([this] { showExpression(); }))
      .Append(engine::TransformTweens::LocalRotate(transform(), flourish, 1.0f).SetEase(engine::Ease::Linear))
      .Append(engine::TransformTweens::LocalRotate(transform(), engine::Vector3::zero(), 0.2f).SetEase(engine::Ease::Linear))
      .SetAutoKill(false);
  turnBackSeq.Pause();
}

void SwitchLaneParticleTurner::Tilt(engine::Vector3 euler) {
  if (!enabled() || isTurningBack) return;
  // This is the time for each half, so the tilt and its return together take twice as long: about
  // 0.107 s for a lane time of 0.16 s and a factor of 3.
  const float seconds = LaneTime(timeFactor);
  engine::Sequence::Create()
      .Append(engine::TransformTweens::LocalRotate(transform(), euler, seconds).SetEase(engine::Ease::Linear))
      .Append(engine::TransformTweens::LocalRotate(transform(), engine::Vector3::zero(), seconds).SetEase(engine::Ease::Linear));
}

void SwitchLaneParticleTurner::onSwimDownEnd() {
  if (!enabled()) return;
  const Player* heroine = Player::sharedPlayer();
  const float seconds = heroine != nullptr ? heroine->swimDownTransitionTime : 0.1f;
  const engine::Vector3 at = transform()->localPosition();
  engine::TransformTweens::LocalMove(transform(), {at.x, 0.0f, at.z}, seconds).SetEase(engine::Ease::Linear);
  engine::Transform* four = heroine != nullptr && heroine->transform()->childCount() > 3 ? heroine->transform()->GetChild(3) : nullptr;
  engine::Transform* part = four;
  // Walks from the heroine's fourth child through child 0, child 0 and child 2. The path depends
  // on the order of children in her hierarchy; if a link is missing, part becomes null, stays null
  // for the rest of the loop, and only this object is moved.
  for (int index : {0, 0, 2}) part = part != nullptr && part->childCount() > index ? part->GetChild(index) : nullptr;
  if (part != nullptr) engine::TransformTweens::LocalMove(part, engine::Vector3::zero(), seconds).SetEase(engine::Ease::Linear);
}

void SwitchLaneParticleTurner::turnBack() {
  Player* heroine = Player::sharedPlayer();
  // The flourish is refused while she is in the accelerator, dying or in the tunnel. A manager
  // component she lacks does not block it, and without a heroine no check applies.
  if (heroine != nullptr) {
    const auto* accelerator = heroine->GetComponent<SpeedManager>();
    const auto* tunnel = heroine->GetComponent<TunnelSideGameManager>();
    if ((accelerator != nullptr && accelerator->isInAccelerator()) || heroine->inDieAnimation ||
        (tunnel != nullptr && tunnel->GetIsInTunnel())) {
      return;
    }
  }
  isTurningBack = true;
  // Restart plays from the beginning even if an earlier flourish is still under way.
  turnBackSeq.Restart();
}

void SwitchLaneParticleTurner::showExpression() {
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_EXPRESSION_BLINK);
}

void SwitchLaneParticleTurner::EndBlink() {
  blinkDuration = -1.0f;
  // The blink can stop at any point of its cycle, so full alpha is restored here; otherwise the
  // mesh would stay partly faded.
  SetAlpha(1.0f);
}

void SwitchLaneParticleTurner::SetAlpha(float alpha) {
  engine::SkinnedMeshRenderer* mesh = skinnedRenderer.Get();
  if (mesh == nullptr) return;
  for (const auto& material : mesh->materials()) {
    if (material != nullptr) material->SetFloat("_Alpha", alpha);
  }
}

void SwitchLaneParticleTurner::FlashUpdate(float duration) {
  // PingPong runs from 0 up to duration and back, so with 0.2 a full blink takes 0.4 s. At time
  // 0.1 p is 0.1, the ratio 0.5 and the alpha 0.6. The duration must not be 0, as it is the
  // divisor.
  const float p = engine::Mathf::PingPong(engine::Time::time(), duration);
  SetAlpha(engine::Mathf::Lerp(1.0f, 0.2f, p / duration));
}

void SwitchLaneParticleTurner::Update() {
  const Player* heroine = Player::sharedPlayer();
  // A negative blinkDuration means no blink. Once StartBlink sets it to 0 it only grows, so the
  // blinking goes on until EndBlink; a pause holds the alpha where it is.
  if (heroine == nullptr || heroine->isPause || blinkDuration < 0.0f) return;
  blinkDuration += Player::dt;
  FlashUpdate(0.2f);
}

// ---- the velocity keeper -------------------------------------------------------------------

void SwitchLaneParticleVelocity::DescribeFields(engine::Fields<SwitchLaneParticleVelocity>& fields) {
  fields.Add("maxForceLeftRight", &SwitchLaneParticleVelocity::maxForceLeftRight)
      .Add("maxForceX", &SwitchLaneParticleVelocity::maxForceX)
      .Add("timeFactor", &SwitchLaneParticleVelocity::timeFactor);
}

void SwitchLaneParticleVelocity::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SwitchLaneParticleVelocity, onSwitchLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneParticleVelocity, onSwitchRight));
}

void SwitchLaneParticleVelocity::Start() { ObserveSwitches(this); }

// Both values jump to their signed maximum and fall linearly over the same time, so they reach
// zero together. With the default fields a left switch starts both at +15 and a right switch at
// −15.
void SwitchLaneParticleVelocity::Switched(float sign) {
  const float seconds = LaneTime(timeFactor);
  TweenToZero(this, &SwitchLaneParticleVelocity::gravityX, sign * maxForceLeftRight, seconds);
  TweenToZero(this, &SwitchLaneParticleVelocity::forceX, sign * maxForceX, seconds);
}
