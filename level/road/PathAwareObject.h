// PathAwareObject: a pattern object that remembers the road and road fraction it was laid at, and
// can put a road follower of its own onto that road.
//
// The pattern spawner calls setBornPosition for every laid object tagged "PathAware" or
// "RelivePoint"; the base ResetDatas then sets the first road follower on the object to the born
// fraction and stands the first child there, turned to face back along the road.
//
// Example:
//   auto* aware = laid->GetComponent<PathAwareObject>();
//   aware->setBornPosition(road, 0.25f, {3.0f, 0.0f, 29.0f});
//   Path* born = aware->getBornPath();
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/road/Path.h"

class RoadFollower;

class PathAwareObject : public engine::ComponentOf<PathAwareObject> {
 public:
  ZORV_COMPONENT(PathAwareObject);
  static void DescribeFields(engine::Fields<PathAwareObject>& fields);

  virtual void setBornPosition(Path* path, float zProportion, engine::Vector3 bornLocalPosition);
  virtual void ResetDatas();

  Path* getBornPath() const { return path.Get(); }
  float getBornZProportion() const { return zProportion; }
  float GetLocalY() const { return localY; }
  // PlaceFollower: the first road follower on the object (or below it) reset onto the born road
  // at the born proportion, enabled as `activeAtStart` says; null when there is none.
  RoadFollower* PlaceFollower();
  // StandOnLane: the monsters' placement. The object stands on the born road in the road's own
  // pose at the born proportion, whatever turn the pattern node (or the holder it was taken at)
  // gave it, so that its first child's local offset lies across the road as a moving monster's
  // does: the child takes (born x, born y + `lift`, its own z), faces along the road, and its lane
  // mover is told the lane of born x.
  void StandOnLane(float lift);
  // laneIndex: the lane of the born lateral position (lanes are 3 units wide).
  int laneIndex() const { return static_cast<int>(bornLocalPosition.x / 3.0f); }

  bool activeAtStart = false;
  float zProportion = 0.0f;
  engine::Ref<Path> path;
  engine::Vector3 bornLocalPosition;
  float localY = 0.0f;
};

// PathAwareObjectChildForMonster: the monsters' variant: the object itself stands on the road
// and its first child is offset by the born lateral position.
class PathAwareObjectChildForMonster
    : public engine::ComponentOf<PathAwareObjectChildForMonster, PathAwareObject> {
 public:
  ZORV_COMPONENT(PathAwareObjectChildForMonster);
  static void DescribeFields(engine::Fields<PathAwareObjectChildForMonster>& fields);

  void ResetDatas() override;
  // SetMonsterINbornPostion: back to the born place (the monster walking home).
  void SetMonsterINbornPostion();
};
