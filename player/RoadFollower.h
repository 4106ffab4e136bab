// RoadFollower: carries a mover along the waypoints of its road at `speed` units per second and
// hands it over from road to road, in the least form the endless road needs so far (forward only;
// the heroine's lanes, reverse walking and the queries of the monsters come with the movement
// subsystem).
//
// The follower writes the world pose of its mover node (its topmost ancestor) each advance: the
// point between waypoints index - 1 and index, moved roadWidth / width factor to the left, facing
// along the segment and turning toward the next one. Road triggers queue the next road
// (OnSwitchRoad); at the end of a road the queue shifts (current := next := pathAhead).
//
// Example:
//   RoadFollower* follower = momo->transform()->Find("RoadFollowerTrigger")->GetComponent<RoadFollower>();
//   follower->speed = 30.0f;
//   follower->setPath(firstRoad);
//   follower->setCurrentProportion(0.0f);
//   follower->UpdatePosition(false);                       // once a frame, by the mover's movement
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/Fields.h"
#include "level/road/Path.h"

class RoadCreateManager;

// PositionAndRotation: a point on a road and the facing there.
struct PositionAndRotation {
  engine::Vector3 position;
  engine::Quaternion rotation;
};

class RoadFollower : public engine::ComponentOf<RoadFollower> {
 public:
  ZORV_COMPONENT(RoadFollower);
  static void DescribeFields(engine::Fields<RoadFollower>& fields) { fields.Add("speed", &RoadFollower::speed); }

  // roadWidth: the offset between a road's waypoint line and the running line.
  static constexpr float roadWidth = 3.5f;
  // kRememberedRoads: how many passed roads (and passed road triggers) the follower keeps; older
  // ones lie far behind and are recycled by the road chain.
  static constexpr std::size_t kRememberedRoads = 16;

  void Awake() override;

  // UpdatePosition: advances by one frame step (none with timeFreeze) and places the mover.
  void UpdatePosition(bool timeFreeze);
  // setPath: current road := newPath, no next road, its width factor; the index is unchanged.
  void setPath(Path* newPath);
  // setCurrentProportion: puts the follower at that fraction of its road (moves it next advance).
  void setCurrentProportion(float zProportion);
  // getCurrentProportion: the fraction along the current road; -1 without a road.
  float getCurrentProportion() const;
  // getPositionByProportion: the point at that fraction of a road, moved roadWidth along the road
  // object's right axis, with the facing there.
  static PositionAndRotation getPositionByProportion(Path* path, float proportion);
  // OnSwitchRoad: a road trigger met; queues its road (or takes it when the follower has none).
  void OnSwitchRoad(std::string_view triggerObjectName, Path* triggerObjectPath);
  // CheckPathTriggerSet: whether a road whose trigger was met lies within 1 unit of `position`.
  bool CheckPathTriggerSet(engine::Vector3 position) const;
  // Reset: forgets every road; also the passed triggers with clearPathRoadTriggerSet.
  void Reset(bool clearPathRoadTriggerSet);

  Path* pathScript() const { return pathScript_.Get(); }
  Path* nextPathScript() const { return nextPathScript_.Get(); }
  int index() const { return index_; }

  engine::Ref<Path> pathAhead;
  engine::Ref<Path> lastPath;
  float speed = 0.0f;
  float speedBackup = 0.0f;
  float currentRoadWidthFactor = 1.0f;
  double duration = 0.0;
  double time = 0.04298052936792374;
  bool initialUpdate = true;
  bool justSplitted = false;
  float turningProgress = -1.0f;
  RoadCreateManager* roadCreatManager = nullptr;
  engine::GameObject* rootGameobject = nullptr;
  // pastPaths: roads finished, oldest first; pathRoadTriggerSet: where passed road triggers were.
  // Both are bounded (kRememberedRoads), so a long run keeps a fixed amount of memory.
  std::vector<engine::Ref<Path>> pastPaths;
  std::vector<engine::Vector3> pathRoadTriggerSet;

 private:
  void StartNextSection();
  void HandOver();
  void PlaceMover(double t);
  void switchParentPositionToSide();

  engine::Ref<Path> pathScript_;
  engine::Ref<Path> nextPathScript_;
  int index_ = -1;
};
