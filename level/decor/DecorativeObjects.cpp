/*
 * Moves, spins, plays or shows decorative level objects. Some work frame by frame in Update,
 * others wait for a trigger contact or a message sent by name. The contact-driven ones look up
 * their animation or hide their effect beforehand, in Reset, ResetDatas, Awake or Start, and the
 * handlers do nothing where a reference is empty. Contacts are sorted by TriggerContact, so the
 * handlers here decide only what happens next.
 */
#include "level/decor/DecorativeObjects.h"

#include <string>

#include "core/RandomStreams.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/ThiefMonster.h"
#include "player/Player.h"

namespace {

// Index 1 needs at least two children; a missing parent or too few children gives null, which Play
// accepts.
engine::Animation* AnimationOfChild(const engine::Transform* parent, int index) {
  if (parent == nullptr || parent->childCount() <= index) return nullptr;
  return parent->GetChild(index)->gameObject()->GetComponent<engine::Animation>();
}

// LetsThrough: a monster that a blocking animation lets pass: a thief or a magic monster.
bool LetsThrough(const engine::GameObject* monster) {
  if (monster->GetComponent<ThiefMonster>() != nullptr) return true;
  for (int i = 0; i < monster->componentCount(); ++i) {
    // Compared by the exact type name, so a type that reports another name is not let through,
    // even if it derives from this one.
    if (monster->GetComponentAtIndex(i)->GetTypeName() == "MagicMonster") return true;
  }
  return false;
}

// Ignores a null player, so a gate with one animated half still moves that half.
void Play(engine::Animation* player, std::string_view clip) {
  if (player != nullptr) player->Play(clip);
}

}  // namespace

void UpAndDown::Update() {
  const Player* heroine = Player::sharedPlayer();
  const float clock = heroine != nullptr ? heroine->clockScale : 1.0f;
  // With speed 1, dt 0.1 and clock 2 the step is 0.2 up or down; without a heroine the clock
  // counts as 1.
  const float step = speed * Player::dt * clock * (isMovingUp ? 1.0f : -1.0f);
  transform()->Translate({0.0f, step, 0.0f}, engine::Space::Self);
  const float y = transform()->localPosition().y;
  // The direction is set, not toggled, so several frames beyond a limit cannot flip it back and
  // forth. The position is not clamped and may pass a limit by part of a step. The limits apply to
  // local y itself, so the bob centres on local 0, not on the height where the object was placed.
  if (y >= maxOffset) {
    isMovingUp = false;
  } else if (y < -maxOffset) {
    isMovingUp = true;
  }
}

void ComingFishRotate::Update() {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  const float distance = engine::Vector3::Distance(transform()->position(), heroine->transform()->position());
  // Both ends are excluded: at exactly 50 or 60 units no turn starts. A turn already running is
  // not stopped by leaving the band.
  if (distance <= 50.0f || distance >= 60.0f) return;
  if (tweener.IsActive() && !tweener.IsComplete()) return;
  tweener = engine::TransformTweens::Rotate(transform(), engine::Vector3{0.0f, 0.0f, 359.99f}, 0.5f);
}

void QianZiAnimationController::Reset(engine::Transform* /*bornTransform*/, engine::Transform* /*localTransform*/) {
  const engine::Transform* parent = transform()->parent();
  animL = AnimationOfChild(parent, 0);
  animR = AnimationOfChild(parent, 1);
}

void QianZiAnimationController::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  const engine::Transform* parent = transform()->parent();
  // The parent's exact name picks the clips; any other name gets the second pair. The clips belong
  // to child positions 0 and 1, so reordering the parent's children would send them to the wrong
  // halves.
  if (parent != nullptr && parent->name() == "ATW_QZ_r") {
    Play(animL.Get(), "ATW_Qz_r_r");
    Play(animR.Get(), "ATW_Qz_r_L");
  } else {
    Play(animL.Get(), "ATW_Qz_l_B");
    Play(animR.Get(), "ATW_Qz_l");
  }
}

void RandomLocationPlacer::Reset(engine::Transform* /*bornTransform*/, engine::Transform* /*localTransform*/) {
  // Both numbers come from one stream, x first; swapping the draws would change the layout a given
  // seed produces.
  const float x = engine::Random::Range(RandomStreams::kDecor, leftX, rightX);
  const float z = engine::Random::Range(RandomStreams::kDecor, -randomZ, randomZ);
  engine::Log::Warning("z " + std::to_string(z), this);
  engine::Transform* self = transform();
  // Added to the current position, so a second call would shift the object further. Unrotated at
  // (0, 0, 10), x = 2 and z = -1 give (2, 0, 9).
  self->SetPosition(self->position() + self->right() * x + self->forward() * z);
}

void EffectEnabler::Reset(engine::Transform* /*bornTransform*/, engine::Transform* /*localTransform*/) {
  if (effectObeject) effectObeject->SetActive(false);
}

void EffectEnabler::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineBody(other) && effectObeject) effectObeject->SetActive(true);
}

// Remembers the pose that ResetDatas restores, so it has to run before the animation first moves
// the object. If no animation is found, animator stays empty and ResetDatas tries again.
void MyPlayAnimatorWithTrigger::Record() {
  if (transform()->childCount() == 0) return;
  animator = transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::Animation>(true);
  if (!animator) return;
  const engine::Transform* animated = animator->transform();
  position = animated->localPosition();
  rotation = animated->localEulerAngles();
  scale = animated->localScale();
}

void MyPlayAnimatorWithTrigger::ResetDatas() {
  if (!animator) Record();
  if (!animator) return;
  animator->Play();
  animator->SetEnabled(false);
  permitThrough = true;
  engine::Transform* animated = animator->transform();
  // The pose is written last, so it wins over anything Play may have applied.
  animated->SetLocalPosition(position);
  animated->SetLocalEulerAngles(rotation);
  animated->SetLocalScale(scale);
}

void MyPlayAnimatorWithTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!permitThrough || !animator) return;
  const engine::GameObject* monster = TriggerContact::MonsterObjectOf(other);
  // The null test comes before LetsThrough, which dereferences the monster.
  if (!TriggerContact::IsHeroineBody(other) && (monster == nullptr || !LetsThrough(monster))) return;
  // ResetDatas left the player disabled, so it is enabled before it plays.
  animator->SetEnabled(true);
  animator->Play();
  permitThrough = false;
}

void AnimationPlayerController::Start() {
  // Looked up once; changing animationGameObject later does not change what is played.
  animationInThisGameObject = animationGameObject ? animationGameObject->GetComponent<engine::Animation>() : nullptr;
}

void AnimationPlayerController::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineBody(other) && animationInThisGameObject) animationInThisGameObject->Play();
}

void RockFall::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(RockFall, Reset));
  table.Add(ZORV_MESSAGE(RockFall, PlayEffect));
}

void RockFall::Awake() {
  // With fewer than three children effect stays empty, and both messages do nothing.
  if (transform()->childCount() > 2) effect = transform()->GetChild(2)->gameObject();
}

void RockFall::Reset() {
  if (effect) effect->SetActive(false);
}

void RockFall::PlayEffect() {
  if (effect) effect->SetActive(true);
}

void UpAndDown::DescribeFields(engine::Fields<UpAndDown>& fields) {
  // The strings are the field keys used in the templates, so renaming one breaks the templates
  // that set it.
  fields.Add("isMovingUp", &UpAndDown::isMovingUp).Add("speed", &UpAndDown::speed).Add("maxOffset", &UpAndDown::maxOffset);
}

void RandomLocationPlacer::DescribeFields(engine::Fields<RandomLocationPlacer>& fields) {
  fields.Add("leftX", &RandomLocationPlacer::leftX).Add("rightX", &RandomLocationPlacer::rightX).Add("randomZ", &RandomLocationPlacer::randomZ);
}

void EffectEnabler::DescribeFields(engine::Fields<EffectEnabler>& fields) { fields.Add("effectObeject", &EffectEnabler::effectObeject); }

void MyPlayAnimatorWithTrigger::DescribeFields(engine::Fields<MyPlayAnimatorWithTrigger>& fields) { fields.Inherit<PathAwareObject>(); }

void AnimationPlayerController::DescribeFields(engine::Fields<AnimationPlayerController>& fields) {
  fields.Add("animationGameObject", &AnimationPlayerController::animationGameObject);
}
