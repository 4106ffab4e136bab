/*
 * Connects the ramp volumes to the heroine: the two slope kinds find their parent's resetter in
 * Awake, and on contact they mark it, add an offset to the recorded height and hand the result to
 * the shared player, which does the moving. Contacts are told apart by object name, so other
 * colliders are ignored. The end trigger reports a finished descent and can also start a routine
 * that takes a block from the pool and returns it shortly after.
 */
#include "level/slope/Slope.h"

#include "core/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "level/pattern/ObstacleManager.h"
#include "level/slope/LocalYRecorder.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

bool IsHeroine(const engine::Collider* other) {
  return other != nullptr && other->gameObject()->name() == "PlayerNoumenon";
}

SlopeResetter* ParentResetter(const engine::Component& self) {
  engine::Transform* parent = self.transform()->parent();
  return parent != nullptr ? parent->gameObject()->GetComponent<SlopeResetter>() : nullptr;
}

// Searches further up than the direct parent, so the height can come from a recorder that
// ParentResetter does not reach. With no recorder the base is 0 and the target is the offset
// alone.
float RecordedY(const engine::Component& self) {
  const auto* recorder = self.gameObject()->GetComponentInParent<LocalYRecorder>(true);
  return recorder != nullptr ? recorder->GetLocalY() : 0.0f;
}

void MarkEntered(SlopeResetter* resetter) {
  if (resetter == nullptr) return;
  // Cleared first so that every entry counts as a new one.
  resetter->hasEntered = false;
  resetter->hasEntered = true;
}

}  // namespace

void Slope::Awake() { resetter = ParentResetter(*this); }

void Slope::OnTriggerEnter(engine::Collider* other) {
  Player* player = Player::sharedPlayer();
  if (!IsHeroine(other) || player == nullptr) return;
  MarkEntered(resetter);
  // With a recorded height of 2 and the default offset of 5.3 the target is 7.3.
  player->slopeUp(RecordedY(*this) + heightOffset, shouldFallUponLeftRightTurn);
}

void Slope::OnTriggerExit(engine::Collider* other) {
  Player* player = Player::sharedPlayer();
  if (IsHeroine(other) && player != nullptr) player->leaveSlopeBox();
}

void SlopeDown::Awake() { resetter = ParentResetter(*this); }

void SlopeDown::OnTriggerEnter(engine::Collider* other) {
  Player* player = Player::sharedPlayer();
  if (!IsHeroine(other) || player == nullptr) return;
  MarkEntered(resetter);
  player->SetGravity(0.0f);
  player->SetVelocityY(0.0f);
  player->slopeDown(RecordedY(*this) + 1.0f, shouldFallUponLeftRightTurn);
}

void SlopeDownEndTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  if (IsHeroine(other)) {
    if (Player* player = Player::sharedPlayer()) player->SlopeDownHasComplete();
    if (transform()->position().z < kPreloadBelowZ) StartRoutine(FristPreloadRoad());
    return;
  }
  if (other->gameObject()->name() != "RoadFollowerFish") return;
  // The follower volume sits two levels below the monster's root, so the component is looked up on
  // the grandparent.
  engine::Transform* parent = other->transform()->parent();
  engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  if (grandparent == nullptr) return;
  if (auto* monster = grandparent->gameObject()->GetComponent<Monster>()) monster->SlopeDownHasComplete();
}

engine::Routine SlopeDownEndTrigger::FristPreloadRoad() {
  co_await engine::WaitForSeconds(0.1);
  Player* player = Player::sharedPlayer();
  if (player == nullptr || player->roadFollower == nullptr) co_return;
  engine::Transform* follower = player->roadFollower->transform();
  if (follower->childCount() < 2) co_return;
  auto* spawner = follower->GetChild(1)->gameObject()->GetComponent<ObstacleManager>();
  if (spawner == nullptr) co_return;
  const std::vector<std::string> names = spawner->GetCurrentLvPrefanbName();
  // Index 1 is the second block, so a list of one name has nothing to preload.
  if (names.size() < 2) co_return;
  engine::Ref<engine::GameObject> block = ObjectPool::DefaultObjectPool()->GetObjectFromPool(names[1], transform(), transform());
  co_await engine::WaitForSeconds(0.1);
  // The reference is tested after the wait: the pool may have given nothing, or the block may be
  // gone by now.
  if (block) ObjectPool::DefaultObjectPool()->returnObjectToPool(block.Get());
}

void Slope::DescribeFields(engine::Fields<Slope>& fields) {
  fields.Add("heightOffset", &Slope::heightOffset)
      .Add("slopeUpRatio", &Slope::slopeUpRatio)
      .Add("shouldFallUponLeftRightTurn", &Slope::shouldFallUponLeftRightTurn);
}

void SlopeDown::DescribeFields(engine::Fields<SlopeDown>& fields) {
  fields.Add("slopeUpRatio", &SlopeDown::slopeUpRatio)
      .Add("shouldFallUponLeftRightTurn", &SlopeDown::shouldFallUponLeftRightTurn);
}
