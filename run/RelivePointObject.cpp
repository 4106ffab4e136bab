#include "run/RelivePointObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/road/RoadCreateManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

// PlaceOnPath: the follower reset onto `path` at `proportion`, its mover carried there.
void PlaceOnPath(RoadFollower* follower, Path* path, float proportion, Path* next, engine::Transform* carrier) {
  follower->Reset(false);
  follower->SetEnabled(true);
  follower->setPath(path);
  follower->setCurrentProportion(proportion);
  follower->SetNextPathScript(next);
  const PositionAndRotation at = RoadFollower::getPositionByProportion(path, proportion);
  if (carrier != nullptr) carrier->SetPositionAndRotation(at.position, at.rotation);
}

}  // namespace

int RelivePointObject::LaneOf(float x) {
  if (x > 3000.0f) x -= 4000.0f;
  if (x > 10.5f) return 4;
  if (x <= -10.5f) return -4;
  // Bands 3 wide around 0, each open below and closed above: (-1.5, 1.5] is lane 0.
  for (int lane = -3; lane <= 3; ++lane) {
    if (x <= 1.5f + 3.0f * static_cast<float>(lane)) return lane;
  }
  return 4;
}

void RelivePointObject::ResetDatas() { CurrrentRoadIndex = LaneOf(bornLocalPosition.x); }

void RelivePointObject::SetPlayerToRelivePoint() {
  Player* heroine = Player::sharedPlayer();
  Path* pointPath = path.Get();
  if (heroine == nullptr || heroine->basicMovement == nullptr || pointPath == nullptr) return;
  RoadFollower* follower = heroine->basicMovement->roadFollower.Get();
  if (follower == nullptr || follower->pathAhead.Get() == pointPath) return;
  Path* previousNext = follower->nextPathScript();
  if (previousNext == pointPath) {
    // She is set down past the start of the next road, where her contact would have made the
    // roads after it: they are made now, or the chain (and the patterns on it) ends there.
    if (RoadCreateManager* roads = follower->roadCreatManager.Get()) roads->ReachRoad(pointPath);
    follower->AddPastPath(follower->pathScript());
  }
  // A point on a road she has already left (she reached its end while coming down) is not one to
  // go back to: that road leads nowhere now. She lands where she is, in the point's lane.
  if (follower->pathScript() == pointPath || previousNext == pointPath) {
    Path* next = previousNext == pointPath ? follower->pathAhead.Get() : previousNext;
    PlaceOnPath(follower, pointPath, zProportion, next, heroine->transform()->parent());
  }
  const engine::Vector3 root = heroine->transform()->localPosition();
  heroine->transform()->SetLocalPosition({root.x, bornLocalPosition.y, root.z});
  if (BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement.Get()) {
    lanes->SetCurrentLeftRigthIndex(CurrrentRoadIndex);
    lanes->SetToMiddleWithIndex(CurrrentRoadIndex);
  }
}

void RelivePointObject::RelivePlayers() {
  Player* heroine = Player::sharedPlayer();
  Path* pointPath = path.Get();
  RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr || pointPath == nullptr) return;
  Path* next = follower->nextPathScript();
  follower->Reset(false);
  follower->SetEnabled(activeAtStart);
  follower->setPath(pointPath);
  follower->setCurrentProportion(zProportion);
  if (next != nullptr) {
    const PositionAndRotation here = RoadFollower::getPositionByProportion(pointPath, zProportion);
    const PositionAndRotation there = RoadFollower::getPositionByProportion(next, 0.0f);
    if ((there.position - here.position).magnitude() > 120.0f) {
      heroine->isPause = true;
      heroine->isControl = false;
    }
  }
  if (bornLocalPosition.x >= -1.0f && bornLocalPosition.x <= 1.0f) {
    heroine->setToMiddle();
  } else if (bornLocalPosition.x < -1.0f) {
    heroine->putOnLeft();
  } else {
    heroine->putOnRight();
  }
  const engine::Vector3 root = heroine->transform()->localPosition();
  heroine->transform()->SetLocalPosition({root.x, bornLocalPosition.y, root.z});
}

void RelivePointObject::DescribeFields(engine::Fields<RelivePointObject>& fields) { fields.Inherit<PathAwareObject>(); }
