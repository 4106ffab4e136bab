/*
 * Controls a flying monster's height, its choice of contact volume and the pause after a knock.
 * AfterReset stores the model's rest height and clears the lock; the per-frame step then measures
 * the heroine's distance, decides whether to lock on, and moves root children 0 and 3. The lock
 * lives between frames in isCanFollow and rangeIsCanFollow, so a reused monster has to pass
 * through AfterReset before it can judge her afresh.
 */
#include "monsters/FlyMonster.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

engine::Transform* Child(const engine::Transform* t, int index) {
  return t != nullptr && index < t->childCount() ? t->GetChild(index) : nullptr;
}

float FlyMonsterLocalY(const engine::Transform* t) { return t != nullptr ? t->localPosition().y : 0.0f; }

void FlyMonsterSetLocalY(engine::Transform* t, float y) {
  if (t == nullptr) return;
  const engine::Vector3 at = t->localPosition();
  t->SetLocalPosition({at.x, y, at.z});
}

}  // namespace

void FlyMonster::DescribeFields(engine::Fields<FlyMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("followPlayerDistance", &FlyMonster::followPlayerDistance)
      .Add("followPlayerHight", &FlyMonster::followPlayerHight)
      .Add("canfollowPlayerHight", &FlyMonster::canfollowPlayerHight)
      .Add("attackTriggerOtherSideSize", &FlyMonster::attackTriggerOtherSideSize)
      .Add("attackTriggerOtherSideCenter", &FlyMonster::attackTriggerOtherSideCenter);
}

void FlyMonster::AfterReset() {
  Monster::AfterReset();
  flyMonsterLocalY = FlyMonsterLocalY(Child(transform(), 0));
  isCanFollow = false;
  rangeIsCanFollow = false;
  firstInRangeIsCanFollow = true;
}

// Adds the same amount to both parts, which keeps the offset between them; a missing child is
// skipped.
void FlyMonster::Lift(float dy) {
  for (int index : {0, 3}) {
    engine::Transform* part = Child(transform(), index);
    FlyMonsterSetLocalY(part, FlyMonsterLocalY(part) + dy);
  }
}

void FlyMonster::CheackPlayerPostionToFollow() {
  const Player* heroine = playerScript();
  engine::Transform* flyer = Child(transform(), 0);
  if (heroine == nullptr || flyer == nullptr) return;
  // The floor is 1 below the rest height: a model that rested at 5 is not left under 4.
  const float low = flyMonsterLocalY - 1.0f;
  const float dt = Player::dt;
  const RoadFollower* road = heroine->roadFollower.Get();
  const float s = road != nullptr ? road->speedBackup : 0.0f;
  const engine::Vector3 her = heroine->transform()->position();
  const engine::Transform* point = Child(transform(), 2);
  Zdist = transform()->position().z - her.z;
  Ydist = her.y - (point != nullptr ? point->position().y : transform()->position().y);

  if (Zdist > kNearLimit && Zdist < followPlayerDistance) {
    // A limit of 0 means no height test. Otherwise the test is made once, on the first frame in
    // range: with a limit of 3 and Ydist 4 the monster stays unlocked until the next reset.
    if (canfollowPlayerHight == 0.0f) {
      rangeIsCanFollow = true;
    } else if (firstInRangeIsCanFollow) {
      firstInRangeIsCanFollow = false;
      rangeIsCanFollow = Ydist <= canfollowPlayerHight;
    }
  }
  const bool downed = heroine->fallDie || heroine->crashDie;
  if (rangeIsCanFollow && Ydist >= followPlayerHight && FlyMonsterLocalY(flyer) >= low && !downed) isCanFollow = true;
  if (!isCanFollow) return;
  // Sinking through the floor drops the lock and puts the model back on it; rangeIsCanFollow stays
  // set, so a later frame may lock on again.
  if (FlyMonsterLocalY(flyer) < low) {
    isCanFollow = false;
    FlyMonsterSetLocalY(flyer, low);
  }
  if (!isCanFollow || monsterBlood <= 0.0f) return;

  const auto timeLeft = [&] { return TimeToHoldDistance(Zdist, s); };
  const float p = heroine->transform()->localPosition().y;
  if (p > low) {
    if (Zdist >= kHoldDistance) {
      // Spreads the remaining gap over the time left: Zdist 40 at speed 20 leaves 1 s, so a gap of
      // 3 moves 0.06 in a 0.02 s frame.
      Lift((Ydist - followPlayerHight) / timeLeft() * dt);
    } else {
      for (int index : {0, 3}) FlyMonsterSetLocalY(Child(transform(), index), p - followPlayerHight);
    }
  } else if (FlyMonsterLocalY(flyer) > low) {
    // With her at or below the floor, the near case lifts by exactly the difference that lands the
    // model on it.
    Lift(Zdist >= kHoldDistance ? (Ydist - followPlayerHight) / timeLeft() * dt : low - FlyMonsterLocalY(flyer));
  }
}

float FlyMonster::TimeToHoldDistance(float zDistance, float speed) {
  // A standing road (no speed), or a monster exactly at the hold distance, would divide by zero.
  const float t = speed != 0.0f ? (zDistance - kHoldDistance) / speed : 0.0f;
  return t == 0.0f ? 0.001f : t;
}

void FlyMonster::SelectTriggerRange() {
  SetSelectColider(true);
  const Player* heroine = playerScript();
  const int herLane = heroine != nullptr && heroine->basicLeftRigthMovement != nullptr
                          ? heroine->basicLeftRigthMovement->GetNowRoadIndex()
                          : 0;
  engine::BoxCollider* box = attackTrigger.Get();
  const int lane = LaneIndex();
  if (lane == herLane) {
    if (box != nullptr) {
      box->SetSize(attackTriggerforwardSize);
      box->SetCenter(attackTriggerforwardCenter);
    }
    NotLookAt();
  } else if (box != nullptr) {
    // Lanes below hers take the other-side volume and lanes above hers the side volume; without a
    // heroine her lane counts as 0.
    box->SetSize(lane < herLane ? attackTriggerOtherSideSize : attackTriggerSideSize);
    box->SetCenter(lane < herLane ? attackTriggerOtherSideCenter : attackTriggerSideCenter);
  }
}

void FlyMonster::CloseColliderWithDelay(MonsterState /*state*/, bool /*isfromPlayer*/) {
  // Each knock starts a pause of its own; an earlier one runs on to its end.
  if (gameObject()->activeInHierarchy()) StartRoutine(DelayShowCllider());
}

engine::Routine FlyMonster::DelayShowCllider() {
  SetTriggers(false, false, false);
  co_await engine::WaitForSeconds(kColliderPause);
  // Blood is read after the wait, so a monster killed during the pause keeps its volumes off.
  if (monsterBlood > 0.0f) SetTriggers(true, true, true);
}
