/*
 * Launches the coins that burst from a kill and flies each one home to the heroine. BurstFromKill
 * takes coins from the pool, places them and starts one of two flights. A side burst arms the
 * per-axis moves that Update advances, and a routine ends them; a double burst hands the flight to
 * a tween and continues from its completion. Both flights meet in StartMoveToPlayer, whose routine
 * waits, draws the coin in and returns it to the pool. Parent and position must be set before a
 * burst starts, because the burst reads the local position as its origin.
 */
#include "monsters/MonsterBonusCoinManager.h"

#include "core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "monsters/ThiefMonster.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "pickups/CoinsAndEnergy.h"
#include "player/Player.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// Step: one frame of an axis move on coordinate `axis`; an elapsed time that reaches the total
// ends the move after this frame, the position taken from the unclamped ratio.
void Step(engine::Transform* at, int axis, float dt, float total, float& elapsed, engine::Vector3 start,
          engine::Vector3 destination) {
  // A negative elapsed time marks the axis as idle, so Update can call this for all three axes
  // without asking which are moving.
  if (elapsed < 0.0f) return;
  elapsed += dt;
  // A total of zero gives ratio 1, so the move lands on its destination in its first frame and
  // nothing is divided by zero.
  const float ratio = total > 0.0f ? elapsed / total : 1.0f;
  if (ratio >= 1.0f) elapsed = -1.0f;
  // The current position is read afresh and just one coordinate replaced, so the x, y and z moves
  // of one frame build on each other. The ratio is not clamped: from 1 to -2 over 0.4 s, an
  // elapsed 0.45 gives 1.125 and x = -2.375.
  engine::Vector3 p = at->localPosition();
  const float from = axis == 0 ? start.x : axis == 1 ? start.y : start.z;
  const float to = axis == 0 ? destination.x : axis == 1 ? destination.y : destination.z;
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = from + ratio * (to - from);
  at->SetLocalPosition(p);
}

// Without a run tally the coin still flies, but nothing is counted.
void CreditOneCoin() {
  if (TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun()) tallies->GainCoin(1);
}

}  // namespace

int MonsterBonusCoinManager::BurstFromKill(engine::Vector3 from, int count) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || count <= 0) return 0;
  engine::Transform* her = heroine->transform();
  // With fewer than five children the coins gather at the heroine's own transform instead.
  engine::Transform* point = her->childCount() > 4 ? her->GetChild(4) : her;
  int burst = 0;
  // At most two coins burst: a count of 5 starts two and returns 2, leaving 3 to the caller.
  for (; burst < count && burst < 2; ++burst) {
    engine::GameObject* coin = ObjectPool::DefaultObjectPool()->GetObjectFromPool(kTemplate, nullptr, nullptr);
    auto* manager = coin != nullptr ? coin->GetComponent<MonsterBonusCoinManager>() : nullptr;
    // Stopping here keeps the return value equal to the number of coins that started and credited
    // themselves.
    if (manager == nullptr) break;
    // The parent comes first so that the world position set next becomes a local position under
    // the collection point, the space in which the bursts and the approach work.
    coin->transform()->SetParent(point, false);
    coin->transform()->SetPosition(from);
    if (count == 1) {
      // The coin flies away from the heroine; at equal x it goes right.
      if (from.x < her->position().x) {
        manager->LeftMove();
      } else {
        manager->RigthMove();
      }
    } else if (burst == 0) {
      manager->StartDoubleCoinLeftMove();
    } else {
      manager->StartDoubleCoinRigthMove();
    }
  }
  return burst;
}

void MonsterBonusCoinManager::Awake() { (void)ThiefTween::ReadyOn(*gameObject()); }

void MonsterBonusCoinManager::Update() {
  // The step is taken once, so all three axes advance by the same time in a frame.
  dt = Player::dt;
  engine::Transform* at = transform();
  Step(at, 0, dt, leftRigthMoveTotalTime, lelfRigthMoveDuringTime, lelfRigthMoveStart, lelfRigthMoveDestination);
  Step(at, 1, dt, widthYMoveTotalTime, widthYMoveDuringTime, widthYMoveStart, widthYMoveDestination);
  Step(at, 2, dt, lenghZMoveTotalTime, lenghZMoveDuringTime, lenghZMoveMoveStart, lenghZMoveDestination);
}

void MonsterBonusCoinManager::StartLeftRigthMove(engine::Vector3 destination, float time) {
  lelfRigthMoveDestination = destination;
  leftRigthMoveTotalTime = time;
  // The start is wherever the coin is now, so calling this during a move begins a new one from
  // that point. Elapsed time 0 arms the axis for Step.
  lelfRigthMoveStart = transform()->localPosition();
  lelfRigthMoveDuringTime = 0.0f;
}

void MonsterBonusCoinManager::StartHeigthYMove(engine::Vector3 destination, float time) {
  widthYMoveDestination = destination;
  widthYMoveTotalTime = time;
  widthYMoveStart = transform()->localPosition();
  widthYMoveDuringTime = 0.0f;
}

void MonsterBonusCoinManager::StartLenghZMove(engine::Vector3 destination, float time) {
  lenghZMoveDestination = destination;
  lenghZMoveTotalTime = time;
  lenghZMoveMoveStart = transform()->localPosition();
  lenghZMoveDuringTime = 0.0f;
}

void MonsterBonusCoinManager::BeginBurst() {
  // The spinning model sits on child 0 of child 0; a template without it only skips the tilt.
  engine::Transform* at = transform();
  if (at->childCount() > 0 && at->GetChild(0)->childCount() > 0) {
    if (auto* spin = at->GetChild(0)->GetChild(0)->gameObject()->GetComponent<BonousCoinRoatation>()) spin->ResetTiltAngle();
  }
  // A coin that has been through MoveToPlayer comes back at endScaleRation, so each burst sets the
  // starting size again.
  at->SetLocalScale(engine::Vector3{bornScaleRatio, bornScaleRatio, bornScaleRatio});
}

void MonsterBonusCoinManager::SideBurst(float sideSign) {
  BeginBurst();
  // Leftovers of an earlier use are made idle on all axes; x and y are armed again below, while z
  // stays idle and keeps its value.
  lelfRigthMoveDuringTime = widthYMoveDuringTime = lenghZMoveDuringTime = -1.0f;
  const engine::Vector3 here = transform()->localPosition();
  // Step reads just the x of this destination and just the y of the next one. From local (1, 0, 5)
  // a left burst with the default widths heads for x = -2 and y = 3.
  StartLeftRigthMove(here + engine::Vector3{sideSign * leftRigthMoveWidthX, 0.0f, 0.0f}, leftRigthMoveTime);
  StartHeigthYMove(here + engine::Vector3{0.0f, leftRigthMoveHeigthY, 0.0f}, leftRigthMoveTime);
  // A pending snap from an earlier burst would cut this flight short, so it is stopped before the
  // new one is scheduled.
  StopRoutine("DelayStartMoveToPlayer");
  StartRoutine("DelayStartMoveToPlayer", DelayStartMoveToPlayer());
  CreditOneCoin();
}

void MonsterBonusCoinManager::LeftMove() { SideBurst(-1.0f); }
void MonsterBonusCoinManager::RigthMove() { SideBurst(1.0f); }

void MonsterBonusCoinManager::DoubleBurst(float xOffset, float yOffset) {
  CreditOneCoin();
  BeginBurst();
  // The tween can outlast the component, so the callback holds a Ref and checks it before the
  // call.
  const engine::Ref<MonsterBonusCoinManager> self(this);
  engine::TransformTweens::LocalMove(transform(), transform()->localPosition() + engine::Vector3{xOffset, yOffset, 0.0f},
                                     leftRigthMoveTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->DoubleCoinMoveComplete();
      });
}

void MonsterBonusCoinManager::StartDoubleCoinLeftMove() { DoubleBurst(doubleBonusCion1XOffset, doubleBonusCion1YOffset); }
void MonsterBonusCoinManager::StartDoubleCoinRigthMove() { DoubleBurst(doubleBonusCion2XOffset, doubleBonusCion2YOffset); }
void MonsterBonusCoinManager::StartDoubleCoinUpMove() { DoubleBurst(doubleBonusCion3XOffset, doubleBonusCion3YOffset); }
void MonsterBonusCoinManager::StartDoubleCoinDownMove() { DoubleBurst(doubleBonusCion4XOffset, doubleBonusCion4YOffset); }
void MonsterBonusCoinManager::DoubleCoinMoveComplete() { StartMoveToPlayer(); }

void MonsterBonusCoinManager::StartMoveToPlayer() {
  // Restarting by name leaves a single approach running, whichever burst led here.
  StopRoutine("MoveToPlayer");
  StartRoutine("MoveToPlayer", MoveToPlayer());
}

engine::Routine MonsterBonusCoinManager::DelayStartMoveToPlayer() {
  co_await engine::WaitForSeconds(leftRigthMoveTime);
  engine::Transform* at = transform();
  // Replaces any overshoot with the exact x and y destinations; z is kept because a side burst
  // does not move it.
  at->SetLocalPosition({lelfRigthMoveDestination.x, widthYMoveDestination.y, at->localPosition().z});
  StartMoveToPlayer();
}

engine::Routine MonsterBonusCoinManager::MoveToPlayer() {
  co_await engine::WaitForSeconds(waitMoveToPlater);
  // Local zero is the parent's origin, so the coin homes in on the collection point even while the
  // heroine runs on.
  engine::TransformTweens::LocalMove(transform(), engine::Vector3::zero(), moveToPlayerTime).SetEase(engine::Ease::InQuad);
  engine::TransformTweens::Scale(transform(), endScaleRation, moveToPlayerTime);
  // This wait matches the length of both tweens, so the coin reaches the pool after it has arrived
  // and shrunk.
  co_await engine::WaitForSeconds(moveToPlayerTime);
  ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
}

void MonsterBonusCoinManager::DescribeFields(engine::Fields<MonsterBonusCoinManager>& fields) {
  using M = MonsterBonusCoinManager;
  // Just the tuning values are described; the timers, starts and destinations that change during a
  // flight are left out.
  fields.Add("leftRigthMoveTime", &M::leftRigthMoveTime)
      .Add("leftRigthMoveHeigthY", &M::leftRigthMoveHeigthY)
      .Add("leftRigthMoveWidthX", &M::leftRigthMoveWidthX)
      .Add("moveToPlayerTime", &M::moveToPlayerTime)
      .Add("waitMoveToPlater", &M::waitMoveToPlater)
      .Add("bornScaleRatio", &M::bornScaleRatio)
      .Add("endScaleRation", &M::endScaleRation)
      .Add("doubleBonusCion1XOffset", &M::doubleBonusCion1XOffset)
      .Add("doubleBonusCion1YOffset", &M::doubleBonusCion1YOffset)
      .Add("doubleBonusCion2XOffset", &M::doubleBonusCion2XOffset)
      .Add("doubleBonusCion2YOffset", &M::doubleBonusCion2YOffset)
      .Add("doubleBonusCion3XOffset", &M::doubleBonusCion3XOffset)
      .Add("doubleBonusCion3YOffset", &M::doubleBonusCion3YOffset)
      .Add("doubleBonusCion4XOffset", &M::doubleBonusCion4XOffset)
      .Add("doubleBonusCion4YOffset", &M::doubleBonusCion4YOffset);
}
