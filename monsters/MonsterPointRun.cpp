// The monsters that run ahead of the heroine along a list of path points (the magic monster and
// the thief): what their runs share.
#include <cmath>
#include <cstdlib>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/road/PathAwareObject.h"
#include "monsters/Monster.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"

bool Monster::HeroineInFever() const {
  const Player* heroine = playerScript();
  // A missing heroine or fever manager counts as not being in fever.
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

bool Monster::HeroineIsDown() const {
  const Player* heroine = playerScript();
  // Falling and crashing count alike; without a heroine nobody is down.
  return heroine != nullptr && (heroine->fallDie || heroine->crashDie);
}

bool Monster::IsHeroineTarget() const {
  const RayCastManager* rays = raycastmanager.Get();
  if (rays == nullptr) return false;
  const engine::GameObject* self = gameObject();
  // Compares by identity with this monster's own game object, in either of the two hit slots. Self
  // is never null here in practice, so an empty slot doesn't match.
  return rays->beCrashObj_1.Get() == self || rays->beCrashObj_2.Get() == self;
}

bool Monster::HeroineLetsRunAhead() const {
  const Player* heroine = playerScript();
  if (heroine == nullptr) return false;
  // Positive means she is past the monster. At monster z 100 she may be as far as 102 and it still
  // runs; at 102.5 it doesn't.
  if (heroine->transform()->position().z - transform()->position().z > 2.0f) return false;
  const FeverModeManager* fever = heroine->feverModeManager.Get();
  // Without a fever manager nothing can forbid the run; with one, both the camera flight and the
  // fever itself do.
  return fever == nullptr || (!fever->isPlayInCameraAnimation && !fever->isInFever);
}

void Monster::RunAheadOfHeroine() {
  SetTouchTrigger(false);
  NotLookAt();
  // The child count is tested first because GetChild(0) needs a child. The half turn about y is
  // set as an absolute local angle, so running this twice doesn't turn the model back.
  if (centralPivot != nullptr && centralPivot->transform()->childCount() > 0) {
    centralPivot->transform()->GetChild(0)->SetLocalEulerAngles({0.0f, -180.0f, 0.0f});
  }
  const Player* heroine = playerScript();
  const RoadFollower* road = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  // The speed builds on the road follower's speedBackup: with 24 there and offSet 0 the monster
  // moves at 41. Without a heroine or road follower it is 17 plus offSet.
  const float speed = (road != nullptr ? road->speedBackup : 0.0f) + 17.0f + offSet;
  if (basicMovement != nullptr) basicMovement->StartMove(speed, false);
}

bool Monster::TurnTowardsPoint(engine::Vector3 point) {
  // False while the point is 3 or more ahead. A point already behind gives a negative difference
  // and so counts as reached.
  if (point.z - transform()->position().z >= 3.0f) return false;
  const int from = static_cast<int>(MoverLocalX());
  const int to = static_cast<int>(point.x);
  // Lanes are 3 wide: from x 3 to x -3 is |-6 / 3| = 2 lanes to the left. Both ends are cut to
  // whole numbers first, and the division drops any remainder.
  const int lanes = std::abs((to - from) / 3);
  if (to > from) {
    MonsterTurnRightN(lanes);
  } else if (to < from) {
    MonsterTurnLeftN(lanes);
  }
  // True tells that the point was reached, even when it lies in the present lane and no turn was
  // made.
  return true;
}

int Monster::PointsAtOrBehind(const std::vector<engine::Vector3>& points, float z) {
  int count = 0;
  // A point exactly at z is counted: for points at 10, 20 and 30 and z 20 the result is 2. On a
  // list sorted by z that is also the index of the first point still ahead.
  for (const engine::Vector3& point : points) count += point.z <= z ? 1 : 0;
  return count;
}

float Monster::LevelToWorldZ(float z, float monsterPositionZ, float bornZ) {
  // The shift is cut to whole units towards zero: level z 50, a monster at 30.5 and born z 0 give
  // 50 + 30 = 80.
  return z + std::trunc(monsterPositionZ - bornZ);
}

void Monster::SaveStateForHeroineDeath(MonsterState& saved, bool& isSaved) {
  // isSaved makes the save happen once per death: a later call would otherwise overwrite the saved
  // state with whatever the monster changed to since. The caller's flag has to be lowered again
  // before another death can be saved.
  if (isSaved || !HeroineIsDown()) return;
  isSaved = true;
  saved = mosterState;
  // A monster being knocked back keeps its movement, so the knock can play out; in other states it
  // stops.
  if (mosterState != MonsterState::BEHITBACK && basicMovement != nullptr) basicMovement->StopMove(false);
}

float Monster::BornZ() const {
  const auto* placed = GetComponent<PathAwareObjectChildForMonster>();
  return placed != nullptr ? placed->bornLocalPosition.z : 0.0f;
}

float Monster::PlacedWorldZ() const {
  // The placement resets the monster before it moves the root onto the road: the road position
  // of the born proportion is where the root is about to stand.
  const auto* placed = GetComponent<PathAwareObjectChildForMonster>();
  // Without a born path the root's present position is the best answer, which holds only if the
  // root already stands where it belongs.
  if (placed == nullptr || placed->getBornPath() == nullptr) return transform()->position().z;
  return RoadFollower::getPositionByProportion(placed->getBornPath(), placed->getBornZProportion()).position.z;
}

float Monster::MoverLocalX() const {
  const engine::Transform* body = modelContainer();
  return body != nullptr ? body->localPosition().x : 0.0f;
}

void Monster::SetMoverLocalX(float x) {
  engine::Transform* body = modelContainer();
  if (body == nullptr) return;
  const engine::Vector3 at = body->localPosition();
  body->SetLocalPosition({x, at.y, at.z});
}

void Monster::ClearRunnerPoints(std::optional<std::vector<engine::Vector3>>& list) {
  if (list) {
    // The buffer is moved out before the reset, which would free it. The clear below then drops
    // the points but keeps the capacity for the next list.
    runnerPointSpare_ = std::move(*list);
    list.reset();
  }
  runnerPointSpare_.clear();
}

// Empties the list and refills it with the spare buffer, so a new group of points that fits the
// old capacity needs no allocation. The reference is into the caller's optional and ends with the
// next clear.
std::vector<engine::Vector3>& Monster::NewRunnerPoints(std::optional<std::vector<engine::Vector3>>& list) {
  ClearRunnerPoints(list);
  return list.emplace(std::move(runnerPointSpare_));
}

void Monster::AddRunnerNotifications() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::RETURN_MONSTER_STATE_FOR_PLAYER_RIBERTH);
  centre->AddObserver(this, ZorVNotificationConstant::PLAYER_GO_TO_FEVER);
  centre->AddObserver(this, ZorVNotificationConstant::RETURN_MONSTER_STATE_FOR_PLAYER_OUT_TO_FEVER);
}
