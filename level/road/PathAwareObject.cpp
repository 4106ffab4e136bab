#include "level/road/PathAwareObject.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "level/road/Path.h"
#include "monsters/Monster.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/RoadFollower.h"

RoadFollower* PathAwareObject::PlaceFollower() {
  RoadFollower* follower = GetComponentInChildren<RoadFollower>();
  if (follower == nullptr) return nullptr;
  follower->Reset(true);
  follower->SetEnabled(activeAtStart);
  follower->setPath(path.Get());
  follower->setCurrentProportion(zProportion);
  return follower;
}

void PathAwareObject::setBornPosition(Path* bornPath, float bornZProportion, engine::Vector3 bornLocal) {
  path = bornPath;
  zProportion = bornZProportion;
  bornLocalPosition = bornLocal;
  localY = bornLocal.y;
  ResetDatas();
}

void PathAwareObject::ResetDatas() {
  if (PlaceFollower() == nullptr) return;
  const PositionAndRotation p = RoadFollower::getPositionByProportion(path.Get(), zProportion);
  if (transform()->childCount() == 0) return;
  engine::Transform* child = transform()->GetChild(0);
  child->SetPositionAndRotation(p.position, p.rotation);
  child->SetLocalRotation(child->localRotation() * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void PathAwareObject::StandOnLane(float lift) {
  const PositionAndRotation p = RoadFollower::getPositionByProportion(path.Get(), zProportion);
  // The root takes the road's rotation, not only its position: the child's offset is local to the
  // root, and a pattern node turned to face the heroine would otherwise mirror it to the other
  // side of the road until the road follower first moves the root.
  transform()->SetPositionAndRotation(p.position, p.rotation);
  if (transform()->childCount() == 0) return;
  engine::Transform* child = transform()->GetChild(0);
  child->SetRotation(p.rotation);
  child->SetLocalPosition({bornLocalPosition.x, bornLocalPosition.y + lift, child->localPosition().z});
  // The lane mover must agree with the offset, or the monster's first lane change starts from the
  // middle lane wherever it was placed.
  if (auto* mover = child->gameObject()->GetComponent<BasicLeftRigthMovement>()) {
    mover->SetCurrentLeftRigthIndex(laneIndex());
  }
}

void PathAwareObjectChildForMonster::ResetDatas() {
  if (PlaceFollower() == nullptr) return;
  if (Monster* monster = GetComponent<Monster>()) monster->Reset();
  StandOnLane(1.0f);
}

void PathAwareObjectChildForMonster::SetMonsterINbornPostion() {
  const PositionAndRotation p = RoadFollower::getPositionByProportion(path.Get(), zProportion);
  transform()->SetPositionAndRotation(p.position, p.rotation);
  if (transform()->childCount() > 0) transform()->GetChild(0)->SetRotation(p.rotation);
  if (auto* follower = GetComponentInChildren<RoadFollower>()) follower->setCurrentProportion(zProportion);
}

void PathAwareObject::DescribeFields(engine::Fields<PathAwareObject>& fields) {
  fields.Add("activeAtStart", &PathAwareObject::activeAtStart);
}

void PathAwareObjectChildForMonster::DescribeFields(engine::Fields<PathAwareObjectChildForMonster>& fields) {
  fields.Inherit<PathAwareObject>();
}
