// RoadFollower: carries a mover along the waypoint path of its road and hands it to the next road.
//
// The follower sits on a node below the mover's top node (the *mover node*, its topmost
// ancestor), and writes the mover node's world position and facing: on the segment from waypoint
// `index`-1 to `index` (reverse: `index` to `index`-1), shifted 3.5 ÷ the road's width factor
// towards world -x onto the lane centre line. It does not advance by itself: the mover's
// BasicMovement calls UpdatePosition once a frame. A segment's time (length ÷ `speed`) is fixed
// when the segment starts, so a speed change takes effect at the next waypoint; a long step
// carries its remainder across segments and roads. The road trigger at the start of each road
// queues the next path; at a path's end the queue shifts (current := next := `pathAhead`).
//
// A position along a path is a proportion z = (index - 1 + duration ÷ time) ÷ (waypoints - 1):
// every segment has the same share; values below 0 or from 1 up name the heroine's previous or
// following queued paths.
//
// Passed paths wait in `pastPaths` and the positions of passed road triggers in
// `pathRoadTriggerSet` (so a trigger met twice creates roads once). Both drop an entry as soon as
// its road has been recycled (inactive, or moved away from where it was passed), so neither grows
// over a run.
//
// Also here: RoadFollowerTriggerDelegate (road-trigger contacts to the follower on its object),
// RoadFollowerSimulator (places its parent at a fixed proportion of a path) and the result
// records PositionAndRotation, DestinationData, RoadFollowerStatus.
//
// Example:
//   follower->OnSwitchRoad("RoadTrigger", firstPath);   // no path yet: it becomes the current one
//   follower->speed = 24.0f;
//   follower->UpdatePosition(false);                    // one frame step of Player::dt
//   float z = follower->getCurrentProportion();
//   DestinationData ahead = follower->GetDestinationZpropotionPath(30.0f);
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Path;
class RoadCreateManager;

struct PositionAndRotation {
  engine::Vector3 position;
  engine::Quaternion rotation;
};

struct DestinationData {
  float destinationZporportion = 0.0f;
  engine::Ref<Path> destinationPath;
};

struct RoadFollowerStatus {
  float index = 0.0f;
  float singleProportion = 0.0f;
};

// CoinSkipGenerationResult: a walking state (path, the index ending the segment, the time spent
// in the segment and its total time) where a coin arc stopped, for the next arc to go on from.
struct CoinSkipGenerationResult {
  engine::Ref<Path> path;
  int index = -1;
  double duration = 0.0;
  double time = 0.0;
};

class RoadFollower : public engine::ComponentOf<RoadFollower> {
 public:
  ZORV_COMPONENT(RoadFollower);
  static void DescribeFields(engine::Fields<RoadFollower>& fields);

  // roadWidth: from the waypoint line to the lane centre line the mover runs on.
  static constexpr float roadWidth = 3.5f;
  // kResetTime: the segment time a reset follower starts with.
  static constexpr double kResetTime = 0.04298052936792374;

  engine::Ref<Path> simulateNextPathScript;
  // pathAhead: the path after the next one; the road chain writes it.
  engine::Ref<Path> pathAhead;
  float speed = 0.0f;
  float speedBackup = 0.0f;
  // levelSpeedChanges: how often a level speed gate (SpeedUp, SpeedResetter) gave this follower
  // a new speed or saved speed; the run summaries report it.
  int levelSpeedChanges = 0;
  bool reverse = false;
  // proportion: where a reverse follower starts on its first path (a scene value).
  float proportion = 0.0f;
  float currentRoadWidthFactor = 1.0f;
  engine::Ref<Path> lastPath;
  bool adjustHeightUp = false;
  bool adjustHeightDown = false;
  bool willAdjustHeight = false;
  bool initialUpdate = true;
  float cachedPathSingleSectionLength = -1.0f;
  bool sleepWalking = false;
  double duration = 0.0;
  double time = kResetTime;
  double simulateDuration = 0.0;
  double simulateTime = 0.0;
  int simulateIndex = 0;
  engine::Ref<Path> simulatePathScript;
  bool needPutPlayerOnLeft = false;
  bool needPutPlayerOnRight = false;
  engine::Ref<engine::GameObject> rootGameobject;
  // roationGameobject: while set, the follower writes no rotation.
  engine::Ref<engine::GameObject> roationGameobject;
  std::vector<engine::Ref<engine::GameObject>> roadToDelete;
  float turningProgress = -1.0f;
  bool justSplitted = false;
  // roadCreatManager: on the follower's own object; reaches the road manager's pending split road.
  engine::Ref<RoadCreateManager> roadCreatManager;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // UpdatePosition: one frame step (0 with timeFreeze; 1/45 s in the heroine's fixed-step mode;
  // else Player::dt). Nothing moves without a path, or while the heroine is dead, paused or
  // stopped, except on the first advance after a reset.
  void UpdatePosition(bool timeFreeze);

  Path* pathScript() const;
  void SetPathScript(Path* path);
  Path* nextPathScript() const;
  void SetNextPathScript(Path* path);
  Path* GetNextPathScript() const { return nextPathScript(); }
  int index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  int getCurrentIndex() const { return index_; }
  int GetPathIndex() const { return index_; }
  double getTime() const { return time; }
  double getDuration() const { return duration; }
  float getTurningProgress() const { return turningProgress; }
  void setTurningPorgress(float progress) { turningProgress = progress; }
  float GetSpeedBackUp() const { return speedBackup; }
  void SetSpeedBackUp(float backup) { speedBackup = backup; }
  float getScaledSpeed() const { return speed; }

  // setPath: current := newPath, no next path, its width factor; the index is kept.
  void setPath(Path* newPath);
  // setCurrentProportion: at that proportion of the current path (the last waypoint ends the
  // last segment); the mover moves on the next advance.
  void setCurrentProportion(float zProportion);
  // getCurrentProportion: -1 without a path.
  float getCurrentProportion() const;
  // getPositionByProportion: the point 3.5 along the road's right vector (no width factor) from
  // the waypoint line at that proportion, facing as a forward follower would.
  static PositionAndRotation getPositionByProportion(Path* path, float zProportion);
  // GetPostionByDelayTime: about `delayTime` seconds behind, on this or the previous path; none
  // without a path.
  std::optional<PositionAndRotation> GetPostionByDelayTime(float delayTime);
  DestinationData GetDestinationZpropotionPath(float distance);
  // GetDestinationPath: which of the heroine's queued paths holds a proportion counted from this
  // follower's path; none when it lies outside them.
  Path* GetDestinationPath(float zProportion) const;
  float GetZPropotionByDistance(float distance, Path* bornPath);
  float getZProportionByPosition(engine::Vector3 /*position*/) const { return 0.0f; }
  engine::Vector3 getCurrentWaypointPosition();

  // OnSwitchRoad: a road-trigger contact ("RoadTrigger" for forward followers, "RoadTriggerEnd"
  // for reverse ones) with the first path of the trigger's road.
  void OnSwitchRoad(std::string_view triggerObjectName, Path* triggerObjectPath);
  // CheckPathTriggerSet: whether a road trigger within 1 unit of `position` has been passed.
  bool CheckPathTriggerSet(engine::Vector3 position) const;
  std::size_t pathRoadTriggerCount() const { return pathRoadTriggerSet_.size(); }
  // passedPathCount: the paths this follower has walked to their end.
  long long passedPathCount() const { return passedPathCount_; }

  // Reset: forgets every path (and the passed triggers when asked).
  void Reset(bool clearPathRoadTriggerSet);
  // pastPaths: the finished paths still waiting to be recycled, oldest first.
  std::size_t pastPathCount() const { return pastPaths_.size(); }
  Path* pastPath(std::size_t i) const;
  // AddPastPath: a path left behind by a jump to another (a revive), recycled like a passed one.
  void AddPastPath(Path* path);
  // RemovePastPaths: gives the finished paths' roads back to the pool, oldest first; unless
  // forced it stops at the first whose end lies within 10 units of the heroine.
  void RemovePastPaths(bool forceDelete);
  void ReMovePostPathInPlayer() { RemovePastPaths(false); }
  // CreateSkipCoin: lays coins along `sectionCount` consecutive jumps (at least one) simulated
  // from `lastResult` in steps of 1/45 s along this follower's roads, jump k starting upwards at
  // flyPath[skipIndex + k]: a coin every 10 units of travel and one at each landing. Returns
  // where it stopped, or none (logged) after 1000 steps or without a road to go on. The places
  // of the coins go into `placed` too when it is given. The follower itself does not move.
  std::optional<CoinSkipGenerationResult> CreateSkipCoin(const CoinSkipGenerationResult& lastResult, int sectionCount,
                                                         const std::vector<int>& flyPath, int skipIndex,
                                                         std::vector<engine::Vector3>* placed = nullptr);
  // deleteAllRoads: every road the follower knows goes back to the pool 1 s later, and it forgets
  // them (the heroine moved to another road set).
  void deleteAllRoads();
  // SetBackOnPath: back onto the path before the latest hand-over (monsters walking back).
  void SetBackOnPath();
  void switchParentPositionToSide();
  // StartNextSection: times the current segment.
  void StartNextSection();
  // FacingOn: the facing on segment i at t (0..1) of a path: along the segment with the normal
  // of vertex 2i - 1 as up, turning towards the next segment's facing as it nears the waypoint.
  static engine::Quaternion FacingOn(Path* path, int i, float t, bool reverse);

 private:
  // A passed path or trigger with where its road stood then: a road that has left that place
  // (or gone inactive) has been recycled, and the entry goes.
  struct PassedRoad {
    engine::Ref<Path> path;
    engine::Vector3 position;
  };

  bool HandOver(Path* finished);
  void LoseTheRoad();
  void ForgetTrigger(const Path* path);
  engine::Routine RecycleSplitLeftLater();
  engine::Routine ReturnRoadsLater();
  // QueueOrStart: a trigger's path is queued next while a path runs, else it becomes the current
  // path (logging `missing` + `name` + `tail` when there is none). True when it was started.
  bool QueueOrStart(Path* path, std::string_view missing, std::string_view name, std::string_view tail);
  void Place(Path* path, double t);
  void RememberTrigger(Path* path);
  void WatchUnmetRoad(double step);
  void ReachUnmetRoad(Path* road);
  void ForgetRecycled();
  // GiveBackOtherPipeStart: leaving one pipe start of a lane choice returns the other to the pool.
  void GiveBackOtherPipeStart(const Path* finished);
  bool IsHeroineFollower() const;
  bool IsHeroinesRoad() const;

  engine::Ref<Path> pathScript_;
  engine::Ref<Path> nextPathScript_;
  int index_ = -1;
  long long passedPathCount_ = 0;
  // roadLost_: the latest hand-over found no path; cleared by the next path and by Reset.
  bool roadLost_ = false;
  std::vector<PassedRoad> pastPaths_;
  // pathRoadTriggerSet_: a few entries at most, so a flat list beats a hashed set.
  std::vector<PassedRoad> pathRoadTriggerSet_;
  // unmetRoad_: her road, taken with nothing queued after it before its trigger was met, and the
  // run time since (WatchUnmetRoad); kUnmetRoadWait: five of the trigger step's fixed steps.
  static constexpr double kUnmetRoadWait = 0.1;
  engine::Ref<Path> unmetRoad_;
  double unmetSince_ = 0.0;
};

// RoadFollowerTriggerDelegate: passes contacts with "RoadTrigger" objects to the follower on its
// own object, while the heroine and her road follower exist.
class RoadFollowerTriggerDelegate : public engine::ComponentOf<RoadFollowerTriggerDelegate> {
 public:
  ZORV_COMPONENT(RoadFollowerTriggerDelegate);
  void OnTriggerEnter(engine::Collider* other) override;
};

// RoadFollowerSimulator: after each frame places its parent at `lerpTime` into the segment that
// holds `proportion` of its path.
class RoadFollowerSimulator : public engine::ComponentOf<RoadFollowerSimulator> {
 public:
  ZORV_COMPONENT(RoadFollowerSimulator);
  static void DescribeFields(engine::Fields<RoadFollowerSimulator>& fields);

  static constexpr float ROAD_WIDTH = 3.5f;
  engine::Ref<Path> pathScript;
  int index = 0;
  float currentRoadWidthFactor = 1.0f;
  float proportion = 0.0f;
  float lerpTime = 0.0f;

  void Start() override;
  void LateUpdate() override;
  void setPath(Path* path);
};
