/*
 * Carries a mover along a chain of road paths, one waypoint segment at a time. index_, duration
 * and time together give its spot: the segment, the time spent on it and the time it takes.
 * UpdatePosition adds the frame's step, StartNextSection measures each new segment, and at a
 * path's end HandOver moves the queued paths up. OnSwitchRoad fills that queue when road triggers
 * are met, and passed roads are kept until RemovePastPaths returns them to the pool. An index_ of
 * -1 means no road has been started. The simulator near the end places its parent from a given
 * proportion instead.
 */
#include "player/RoadFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/Path.h"
#include "level/road/RoadCreateManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "visuals/camera/CameraManager.h"

namespace {

constexpr std::string_view kHeroineCarrierName = "Momo";
constexpr std::string_view kRoadTrigger = "RoadTrigger";
constexpr std::string_view kRoadTriggerEnd = "RoadTriggerEnd";
constexpr std::string_view kPathNull = "== pathscript is null ==";
// kHeroinesRoadLost: said whole, since it comes mid-run, where no line may be put together.
constexpr std::string_view kHeroinesRoadLost =
    "== pathscript is null == the heroine's road ends with no road after it; she dies there";
// kRecycledDistance: a passed road that stands this far from where it was passed has been
// recycled and placed again elsewhere (roads sit 116 apart; the trigger test uses 1).
constexpr float kRecycledDistance = 1.0f;

// A path hangs below the road object that the pool and the name checks work with. A missing path
// or a path without a parent gives null, which callers have to allow for.
engine::GameObject* RoadObject(const Path* path) {
  if (path == nullptr) return nullptr;
  engine::Transform* parent = path->transform()->parent();
  return parent != nullptr ? parent->gameObject() : nullptr;
}

// Segment: the whole-segment part k and the fraction f of a proportion on a path of `count`
// waypoints; the last waypoint ends the last segment.
void Segment(int count, float zProportion, int& k, float& f) {
  // With 5 waypoints there are 4 segments, so a proportion of 0.6 gives 2.4: segment 2, fraction
  // 0.4.
  const float scaled = static_cast<float>(count - 1) * zProportion;
  k = static_cast<int>(std::floor(scaled));
  // A proportion of 1 on 5 waypoints gives 4, which would start a segment at the last waypoint; it
  // becomes segment 3 with fraction 1, so k + 1 is still a waypoint. This needs at least two
  // waypoints, which the callers check.
  if (k >= count - 1) {
    k = count - 2;
    f = 1.0f;
  } else if (k < 0) {
    k = 0;
    f = 0.0f;
  } else {
    f = scaled - static_cast<float>(k);
  }
}

}  // namespace

void RoadFollower::DescribeFields(engine::Fields<RoadFollower>& fields) {
  fields.Add("speed", &RoadFollower::speed)
      .Add("reverse", &RoadFollower::reverse)
      .Add("proportion", &RoadFollower::proportion);
}

void RoadFollower::Awake() {
  currentRoadWidthFactor = 1.0f;
  roadCreatManager = GetComponent<RoadCreateManager>();
  // Room for eight roads is taken now, so the lists need not grow during a run until they hold
  // more.
  pastPaths_.reserve(8);
  pathRoadTriggerSet_.reserve(8);
  Reset(true);
  // Saved after the fields are set and before a blow can boost speed, so that the boost can be
  // given back.
  speedBackup = speed;
  rootGameobject = transform()->root()->gameObject();
}

// Place moves rootGameobject, so a cloned follower has to point at the clone's objects or it would
// move the source's.
void RoadFollower::RemapReferences(const engine::CloneMap& map) {
  rootGameobject = map.Remap(rootGameobject);
  roationGameobject = map.Remap(roationGameobject);
}

// IsHeroinesRoad: the follower that carries her on the level's roads (the fever road ends by the
// fever's own rule).
bool RoadFollower::IsHeroinesRoad() const {
  const Player* heroine = Player::sharedPlayer();
  return !reverse && heroine != nullptr && heroine->underRoadFollower.Get() == this;
}

// Goes by the parent's name alone, so it can hold for a follower that is not her current one,
// while IsHeroinesRoad asks which follower she is using.
bool RoadFollower::IsHeroineFollower() const {
  const engine::Transform* parent = transform()->parent();
  return parent != nullptr && parent->gameObject()->name() == kHeroineCarrierName;
}

// ---- advancing -----------------------------------------------------------------------------

void RoadFollower::StartNextSection() {
  // Always starts the segment at zero. A caller that wants to keep leftover time or a fraction
  // must set duration after this call.
  duration = 0.0;
  Path* path = pathScript();
  if (path == nullptr) {
    engine::Log::Error(kPathNull);
    return;
  }
  // A forward segment runs from index_ - 1 to index_ and a reverse one the other way, so both need
  // index_ between 1 and the last waypoint.
  if (index_ < 1 || index_ >= path->GetPathLength()) {
    engine::Log::Error("== road follower index " + std::to_string(index_) + " outside its path ==");
    return;
  }
  const float length = engine::Vector3::Distance(path->GetPathElement(index_ - 1), path->GetPathElement(index_));
  // A segment of 12 at speed 24 takes 0.5 s. At speed 0 or below, 1000 s stands in, which avoids a
  // division by zero and leaves the mover almost still.
  time = speed > 0.0f ? length / speed : 1000.0;
}

void RoadFollower::UpdatePosition(bool timeFreeze) {
  const Player* heroine = Player::sharedPlayer();
  // A sleepwalking mover has lost its road and just drifts along its parent's forward direction,
  // without touching index_ or duration, until setCurrentProportion puts it on a path again.
  if (sleepWalking) {
    if (engine::Transform* parent = transform()->parent()) {
      parent->SetPosition(parent->position() + parent->forward() * (speed * Player::dt));
    }
    return;
  }
  if (reverse) {
    // An inactive road has gone back to the pool, and its waypoints no longer tell where this
    // mover should run.
    const engine::GameObject* road = RoadObject(pathScript());
    if (road != nullptr && !road->activeInHierarchy()) {
      sleepWalking = true;
      return;
    }
  }
  if (index_ == -1) return;
  // The first advance after a Reset goes through even while she is paused or dead, so the mover is
  // placed on its road; after that a pause, a stop or her death holds it.
  if (initialUpdate) {
    initialUpdate = false;
  } else if (heroine != nullptr && (!heroine->alive || heroine->isPause || heroine->isStop)) {
    return;
  }

  // A frozen step is 0 and not an early return, so the mover is still placed and the pending
  // adjustments below still run.
  const double step = timeFreeze ? 0.0 : (heroine != nullptr && heroine->isFixedDt() ? Player::fixedDt : Player::dt);
  // Done before the loop, so that a road queued here is already there if this same step reaches
  // the end of the current one.
  if (unmetRoad_) WatchUnmetRoad(step);
  duration += step;
  bool handedOver = false;
  // One step can finish several segments: with 0.25 s spent and segments of 0.1 s, the loop passes
  // two and leaves 0.05 s on the third.
  while (duration / time >= 1.0) {
    Path* current = pathScript();
    if (current == nullptr) {
      // Standing at the end of its road: a path queued since then takes over, and the mover
      // goes on from its start by this step (the time spent standing is not made up).
      if (!nextPathScript_) {
        LoseTheRoad();
        return;
      }
      handedOver = true;
      if (!HandOver(nullptr)) {
        LoseTheRoad();
        return;
      }
      StartNextSection();
      duration = step;
      continue;
    }
    // Saved because StartNextSection overwrites time with the next segment's.
    const double finishedTime = time;
    index_ += reverse ? -1 : 1;
    // Going forward the path is used up once index_ equals its length; in reverse at 0, since the
    // last segment there runs from waypoint 1 to waypoint 0.
    if (reverse ? index_ == 0 : index_ >= current->GetPathLength()) {
      handedOver = true;
      if (!HandOver(current)) {
        // Another mover usually leaves the run here (back to the pool); it is told of only if it
        // stands there on a later advance.
        if (IsHeroinesRoad()) LoseTheRoad();
        return;
      }
    }
    // The leftover time is carried into the next segment, so the speed stays even across waypoints
    // and road joints.
    const double remainder = duration - finishedTime;
    StartNextSection();
    duration = remainder;
  }

  Path* path = pathScript();
  if (path == nullptr) return;
  // The loop has brought duration below time, so the blend stays under 1.
  Place(path, duration / time);

  // Height changes are looked at only on the advance that enters a road, so each road lifts or
  // lowers her once. If there is no heroine yet, the flags stay set for a later advance.
  if (handedOver) {
    if (path->height >= 1) adjustHeightUp = true;
    if (path->height < 0) adjustHeightDown = true;
  }
  Player* target = Player::sharedPlayer();
  if (target == nullptr) return;
  if (adjustHeightUp) {
    adjustHeightUp = false;
    target->AdjustHeightUp();
  }
  if (adjustHeightDown) {
    adjustHeightDown = false;
    target->AdjustHeightDown();
  }
  // She and the camera are shifted in the same advance, and the flag is cleared first so that it
  // happens once per request.
  if (needPutPlayerOnRight) {
    needPutPlayerOnRight = false;
    target->putOnRight();
    if (target->cameraManager != nullptr) {
      target->cameraManager->SetCameraPositionX(target->cameraManager->CameraPositionX() + Player::WIDTH_RIGHT);
    }
  }
  if (needPutPlayerOnLeft) {
    needPutPlayerOnLeft = false;
    target->putOnLeft();
    if (target->cameraManager != nullptr) {
      target->cameraManager->SetCameraPositionX(target->cameraManager->CameraPositionX() + Player::WIDTH_LEFT);
    }
  }
}

// LoseTheRoad: the road ended with nothing queued after it. Said once per loss, not every frame
// the mover stands there; the heroine does not stand over the void: she dies there as at an
// obstacle, and the run goes on to its revive offer or its settlement. While a blow cannot kill
// her (enlarged and invincible, in fever) she is tried again on each later advance.
void RoadFollower::LoseTheRoad() {
  const bool heroines = IsHeroinesRoad();
  if (!roadLost_) {
    // Cleared by the next successful HandOver and by Reset, so a later loss is told again.
    roadLost_ = true;
    engine::Log::Error(heroines ? kHeroinesRoadLost : kPathNull);
  }
  Player* heroine = heroines ? Player::sharedPlayer() : nullptr;
  if (heroine != nullptr && heroine->alive) heroine->Die(nullptr, false);
}

// Moves the queue up by one path and sets the mover at the new path's first segment. finished is
// null when the mover was already standing at the end of its road: that road was counted and
// stored when it ended and must not be stored twice. False means there is no road to go on with.
bool RoadFollower::HandOver(Path* finished) {
  if (finished != nullptr) ++passedPathCount_;
  if (!reverse && finished != nullptr) {
    const engine::GameObject* road = RoadObject(finished);
    // These two start sections are not stored as passed roads here, so passing them does not lead
    // RemovePastPaths to return them to the pool.
    const bool startSection = road != nullptr && (road->name() == "road-sea-start" || road->name() == "road-Fever-Start");
    if (!startSection) {
      // The position goes in with the path, because a pooled road keeps its Path object when it is
      // placed elsewhere; only the position tells the two uses apart.
      pastPaths_.push_back({engine::Ref<Path>(finished), finished->transform()->position()});
      GiveBackOtherPipeStart(finished);
    }
    ForgetRecycled();
  }
  if (turningProgress != -1.0f) turningProgress = -1.0f;
  // Next becomes current and the one ahead becomes next. pathAhead is emptied so that the same
  // road is not taken twice.
  pathScript_ = nextPathScript_;
  nextPathScript_ = pathAhead;
  pathAhead.Reset();

  Path* now = pathScript();
  if (now == nullptr) {
    // A reverse mover goes back to having no road, and the next trigger starts one at once. A
    // forward mover keeps its index_ and its spent duration, so each later advance enters the loop
    // again and picks up a path queued since.
    if (reverse) index_ = -1;
    return false;
  }
  if (reverse) {
    const engine::GameObject* road = RoadObject(now);
    if (road != nullptr && !road->activeInHierarchy()) {
      engine::Log::Error("next path of reversed follower is already recycled!");
      sleepWalking = true;
      return false;
    }
    // A reverse mover enters at the far end: on 5 waypoints index_ is 4 and the first segment runs
    // from 4 to 3.
    index_ = now->GetPathLength() - 1;
  } else {
    // Forward, the first segment runs from waypoint 0 to waypoint 1.
    index_ = 1;
    // Her road's trigger normally queued the road after it; with none queued and the trigger not
    // met yet, the trigger step has a few steps left to meet it before the road is reached here.
    unmetRoad_.Reset();
    if (!nextPathScript_ && IsHeroinesRoad() && !CheckPathTriggerSet(now->transform()->position())) {
      unmetRoad_ = now;
      unmetSince_ = 0.0;
    }
    // On the side branch of a split, her lane offset becomes part of the mover's own position, so
    // her lane count starts again from the middle.
    if (now->isLeft || now->isRight) {
      switchParentPositionToSide();
      if (Player* heroine = Player::sharedPlayer()) heroine->leftRightStatus = LeftRightStatus::MIDDLE;
      turningProgress = 0.0f;
    }
  }
  currentRoadWidthFactor = now->roadWidthFactor;
  roadLost_ = false;
  return true;
}

// Gives the direction of segment i, turned towards the next segment's by t. At t = 1 it equals the
// facing with which the next segment starts at t = 0, so there is no jump at a waypoint. Segment i
// takes its normal from element 2i - 1; i has to lie between 1 and count - 1.
engine::Quaternion RoadFollower::FacingOn(Path* path, int i, float t, bool reversed) {
  const int count = path->GetPathLength();
  if (!reversed) {
    const engine::Vector3 a = path->GetPathElement(i - 1);
    const engine::Vector3 b = path->GetPathElement(i);
    engine::Quaternion facing = engine::Quaternion::LookRotation(b - a, path->GetNormalElement(2 * i - 1));
    // The last segment has no next one to turn to and keeps its own direction.
    if (i < count - 1) {
      const engine::Quaternion next =
          engine::Quaternion::LookRotation(path->GetPathElement(i + 1) - b, path->GetNormalElement(2 * i + 1));
      facing = engine::Quaternion::Lerp(facing, next, t);
    }
    return facing;
  }
  // In reverse the segment is looked at from its far end. It takes the same normal as in forward
  // travel, and the next one is segment i - 1, whose normal is element 2i - 3.
  const engine::Vector3 a = path->GetPathElement(i);
  const engine::Vector3 b = path->GetPathElement(i - 1);
  engine::Quaternion facing = engine::Quaternion::LookRotation(b - a, path->GetNormalElement(2 * i - 1));
  // Waypoint i - 2 exists only from i = 2 on; segment 1 is the last in reverse.
  if (i >= 2) {
    const engine::Quaternion next =
        engine::Quaternion::LookRotation(path->GetPathElement(i - 2) - b, path->GetNormalElement(2 * i - 3));
    facing = engine::Quaternion::Lerp(facing, next, t);
  }
  return facing;
}

void RoadFollower::Place(Path* path, double t) {
  engine::GameObject* mover = rootGameobject.Get();
  if (mover == nullptr) return;
  const float blend = static_cast<float>(t);
  // The ends are swapped for reverse travel, so blend counts from the waypoint the mover left in
  // both directions.
  const engine::Vector3 from = path->GetPathElement(reverse ? index_ : index_ - 1);
  const engine::Vector3 to = path->GetPathElement(reverse ? index_ - 1 : index_);
  const engine::Vector3 position = engine::Vector3::Lerp(from, to, blend);
  // The lanes are offsets of the mover's root below; this node runs on the centre line.
  const engine::Vector3 laneCentre = position - engine::Vector3{roadWidth / currentRoadWidthFactor, 0.0f, 0.0f};
  // When a separate object is set for the rotation, only the root's position is written here and
  // its rotation is left alone.
  if (roationGameobject) {
    mover->transform()->SetPosition(laneCentre);
  } else {
    mover->transform()->SetPositionAndRotation(laneCentre, FacingOn(path, index_, blend, reverse));
  }
}

// ---- paths and proportions -----------------------------------------------------------------

Path* RoadFollower::pathScript() const { return pathScript_.Get(); }
void RoadFollower::SetPathScript(Path* path) { pathScript_ = path; }
Path* RoadFollower::nextPathScript() const { return nextPathScript_.Get(); }
void RoadFollower::SetNextPathScript(Path* path) { nextPathScript_ = path; }
Path* RoadFollower::pastPath(std::size_t i) const { return pastPaths_[i].path.Get(); }

// Replaces the path and drops the queued one but leaves index_ and duration as they were, so
// setCurrentProportion should follow to put the mover at a valid spot on the new path.
void RoadFollower::setPath(Path* newPath) {
  pathScript_ = newPath;
  nextPathScript_.Reset();
  if (newPath != nullptr) currentRoadWidthFactor = newPath->roadWidthFactor;
}

// Proportions count segments and not distance: on 5 waypoints each segment is a quarter, however
// long it is. 0.6 gives index_ 3 and 0.4 of that segment's time.
void RoadFollower::setCurrentProportion(float zProportion) {
  sleepWalking = false;
  Path* path = pathScript();
  if (path == nullptr || path->GetPathLength() < 2) return;
  int k = 0;
  float f = 0.0f;
  Segment(path->GetPathLength(), zProportion, k, f);
  index_ = k + 1;
  StartNextSection();
  // Set after StartNextSection, which has just put duration to zero and worked out time for this
  // segment.
  duration = f * time;
}

// The reverse of setCurrentProportion: index_ 3 with 0.4 of the segment done gives (3 - 1 + 0.4) /
// 4 = 0.6. Without a path it gives -1.
float RoadFollower::getCurrentProportion() const {
  const Path* path = pathScript();
  if (path == nullptr) return -1.0f;
  const double segments = static_cast<double>(path->GetPathLength() - 1);
  return static_cast<float>((static_cast<double>(index_) - 1.0 + duration / time) / segments);
}

PositionAndRotation RoadFollower::getPositionByProportion(Path* path, float zProportion) {
  PositionAndRotation result;
  if (path == nullptr || path->GetPathLength() < 2) return result;
  int k = 0;
  float f = 0.0f;
  Segment(path->GetPathLength(), zProportion, k, f);
  const engine::Vector3 a = path->GetPathElement(k);
  const engine::Vector3 b = path->GetPathElement(k + 1);
  const engine::GameObject* road = RoadObject(path);
  // The lane offset follows the road object's own right side, so it also holds on a turned road;
  // without a road object the world's right is used.
  const engine::Vector3 right = road != nullptr ? road->transform()->right() : engine::Vector3::right();
  result.position = a + (b - a) * f + right * roadWidth;
  result.rotation = FacingOn(path, k + 1, f, false);
  return result;
}

std::optional<PositionAndRotation> RoadFollower::GetPostionByDelayTime(float delayTime) {
  Path* path = pathScript();
  if (path == nullptr) return std::nullopt;
  // Steps back in whole segments of the current segment's time, dropping the rest: a delay of 0.5
  // s with 0.2 s per segment goes back 2.
  const int wholeSegments = static_cast<int>(static_cast<double>(delayTime) / time);
  const double p = (duration / time + index_ - wholeSegments - 1) / static_cast<double>(path->GetPathLength() - 1);
  if (p >= 0.0) return getPositionByProportion(path, static_cast<float>(p));
  // A spot before the start of this path lies near the end of the last one: -0.1 becomes about 0.9
  // there. If no last path is known, the current one takes its place and is remembered as such.
  if (!lastPath) lastPath = path;
  return getPositionByProportion(lastPath.Get(), static_cast<float>(p + 1.0 - 0.00136));
}

DestinationData RoadFollower::GetDestinationZpropotionPath(float distance) {
  DestinationData result;
  Path* path = pathScript();
  if (path == nullptr || index_ < 1 || index_ >= path->GetPathLength()) return result;
  const float segment = engine::Vector3::Distance(path->GetPathElement(index_ - 1), path->GetPathElement(index_));
  // The distance is turned into segments by the length of the current one, so the result is exact
  // only where the segments are equally long. With 5 waypoints, index_ 2, half a segment done, a
  // segment of 10 and a distance of 40, z is (0.5 + 4 + 1) / 4 = 1.375: 0.375 into the next path.
  const float r = distance / segment;
  float z = static_cast<float>((duration / time + r + index_ - 1) / static_cast<double>(path->GetPathLength() - 1));
  if (r < 0.0f) {
    result.destinationPath = path;
    if (z < 0.0f) {
      // The path is looked up before z is wrapped, since its whole part and sign choose the path.
      // A z of -0.25 then becomes 0.75 on the path behind.
      result.destinationPath = GetDestinationPath(z);
      z = z - std::trunc(z) + 1.0f;
    }
  } else {
    result.destinationPath = GetDestinationPath(z);
    z = z - std::trunc(z);
  }
  result.destinationZporportion = z;
  return result;
}

// Finds the path that an unwrapped proportion falls on. Below 0 is the path behind, 0 up to 1 the
// follower's own, 1 up to 2 the next one. The order of roads is read from the heroine's follower,
// so a path outside her current, next and ahead roads has no neighbours and gives null.
Path* RoadFollower::GetDestinationPath(float zProportion) const {
  Path* own = pathScript();
  if (own == nullptr) return nullptr;
  if (zProportion >= 0.0f && zProportion < 1.0f) return own;
  const Player* heroine = Player::sharedPlayer();
  const RoadFollower* h = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (h == nullptr) return nullptr;
  const bool behind = zProportion < 0.0f;
  const bool nextOne = zProportion >= 1.0f && zProportion < 2.0f;
  if (own == h->pathScript()) {
    if (behind) return nullptr;
    if (nextOne && h->nextPathScript() != nullptr) return h->nextPathScript();
    // Reached from 2 upwards, and also between 1 and 2 when nothing is queued as next.
    return h->pathAhead.Get();
  }
  if (own == h->pathAhead.Get()) return behind ? h->nextPathScript() : nullptr;
  if (own == h->nextPathScript()) {
    if (behind) return h->pathScript();
    return nextOne ? h->pathAhead.Get() : nullptr;
  }
  return nullptr;
}

// Uses this follower's own index_ and duration on bornPath, so the result has meaning only for a
// path on which that spot applies. It is not wrapped: a value of 1 or more lies beyond the path's
// end.
float RoadFollower::GetZPropotionByDistance(float distance, Path* bornPath) {
  if (bornPath == nullptr || index_ < 1 || index_ >= bornPath->GetPathLength()) return 0.0f;
  const float segment = engine::Vector3::Distance(bornPath->GetPathElement(index_ - 1), bornPath->GetPathElement(index_));
  return static_cast<float>((duration / time + distance / segment + index_ - 1) /
                            static_cast<double>(bornPath->GetPathLength() - 1));
}

engine::Vector3 RoadFollower::getCurrentWaypointPosition() {
  Path* path = pathScript();
  if (path == nullptr || index_ < 1 || index_ >= path->GetPathLength()) return {};
  const engine::Vector3 a = path->GetPathElement(index_ - 1);
  const engine::Vector3 b = path->GetPathElement(index_);
  const engine::Transform* parent = transform()->parent();
  const engine::Vector3 right = parent != nullptr ? parent->right() : engine::Vector3::right();
  // Like Place, this moves the centre line by the road width over its factor, but along the
  // parent's left and not along world x; reverse travel flips it.
  engine::Vector3 offset = -right * (roadWidth / currentRoadWidthFactor);
  if (reverse) offset = -offset;
  return a + (b - a) * static_cast<float>(duration / time) + offset;
}

// ---- road triggers -------------------------------------------------------------------------

void RoadFollower::OnSwitchRoad(std::string_view triggerObjectName, Path* triggerObjectPath) {
  if (triggerObjectName == kRoadTrigger && IsHeroineFollower() && RoadCretor::IsOtherSidesStart(triggerObjectPath)) {
    return;  // the two pipe starts lie side by side: she takes the one on her side
  }
  if (triggerObjectName == kRoadTrigger && IsHeroineFollower()) {
    // Noted even when the road is only queued, so that WatchUnmetRoad does not take it for a road
    // whose trigger was missed.
    if (triggerObjectPath != nullptr) RememberTrigger(triggerObjectPath);
    // Taken before QueueOrStart, which may put the new road in pathScript_.
    lastPath = pathScript_;
    // True only when the road was started at once, and that also means triggerObjectPath is not
    // null in the block below.
    if (QueueOrStart(triggerObjectPath, "== pathscript is null =====name:", triggerObjectName,
                     ",triggerObjectPath,name======")) {
      currentRoadWidthFactor = triggerObjectPath->roadWidthFactor;
      if (gameObject()->name().starts_with("RoadFollowerTrigger")) setCurrentProportion(0.01f);
    }
    return;
  }
  if (!reverse && triggerObjectName == kRoadTrigger) {
    // A trigger of the road it is already on must not queue that road a second time.
    if (triggerObjectPath == pathScript()) return;
    lastPath = pathScript_;
    QueueOrStart(triggerObjectPath, "== pathscript is null =====", triggerObjectName, "");
    return;
  }
  // A reverse mover comes upon a road from its far end, so the end trigger is the one that counts
  // for it.
  if (reverse && triggerObjectName == kRoadTriggerEnd) {
    QueueOrStart(triggerObjectPath, "== pathscript is null ==", triggerObjectName, "");
  }
}

bool RoadFollower::QueueOrStart(Path* path, std::string_view missing, std::string_view name, std::string_view tail) {
  // Once a road has been started, a trigger only queues, replacing what was queued before, and the
  // result is false.
  if (index_ != -1) {
    nextPathScript_ = path;
    return false;
  }
  if (path == nullptr) {
    engine::Log::Error(std::string(missing) + std::string(name) + std::string(tail));
    return false;
  }
  // For reverse travel on 5 waypoints, a proportion of 1 starts at index_ 4 and a proportion of 0
  // is raised to index_ 1.
  pathScript_ = path;
  // A reverse segment runs from index to index - 1, so it cannot start at the first waypoint.
  index_ = reverse ? std::max(1, static_cast<int>(proportion * static_cast<float>(path->GetPathLength() - 1))) : 1;
  StartNextSection();
  return true;
}

void RoadFollower::RememberTrigger(Path* path) {
  // Old entries go first, so that a road put back where a recycled one stood is not mistaken for a
  // duplicate.
  ForgetRecycled();
  const engine::Vector3 position = path->transform()->position();
  for (const PassedRoad& entry : pathRoadTriggerSet_) {
    if (entry.position == position) return;
  }
  pathRoadTriggerSet_.push_back({engine::Ref<Path>(path), position});
}

// WatchUnmetRoad: the road chain grows when her follower meets the trigger volume at a road's
// start, and the trigger step sees her only at its fixed steps: a revive's flight to a point on
// the next road carries her over the volume between two of them, and she takes the road unmet.
// Nothing is queued after such a road (it was the chain's last), so she would die at its end,
// and at every revive after, from then on. Once the trigger step has had its steps to meet it
// (a hand-over at the volume itself meets it in the same frame or the next), the road is
// reached here, as its trigger would have reached it.
void RoadFollower::WatchUnmetRoad(double step) {
  Path* road = unmetRoad_.Get();
  // The watch ends when she has left the road, when a road has been queued after it, or when its
  // trigger has been met after all.
  if (road == nullptr || road != pathScript() || nextPathScript_ || CheckPathTriggerSet(road->transform()->position())) {
    unmetRoad_.Reset();
    return;
  }
  unmetSince_ += step;
  if (unmetSince_ < kUnmetRoadWait) return;
  // Cleared before the road is reached, so that this is done once for each unmet road.
  unmetRoad_.Reset();
  // The roads the manager lays are queued on the heroine's current follower.
  RoadCreateManager* roads = roadCreatManager.Get();
  const Player* heroine = Player::sharedPlayer();
  if (roads == nullptr || heroine == nullptr || heroine->roadFollower.Get() != this) return;
  RememberTrigger(road);
  roads->ReachRoad(road);
  // HandOver takes its new road from nextPathScript_ alone, so a road laid into pathAhead has to
  // move up or she would still find nothing at the end.
  if (pathAhead) {
    nextPathScript_ = pathAhead;
    pathAhead.Reset();
  }
}

bool RoadFollower::CheckPathTriggerSet(engine::Vector3 position) const {
  for (const PassedRoad& entry : pathRoadTriggerSet_) {
    // Within 1 counts as the same place, which allows for small differences in position that an
    // exact comparison would not.
    if (engine::Vector3::Distance(entry.position, position) < 1.0f) return true;
  }
  return false;
}

void RoadFollower::GiveBackOtherPipeStart(const Path* finished) {
  // The pipe start she did not take stays beside her road until it is given back here.
  Path* other = nullptr;
  if (RoadCretor::leftStartSection.Is(finished)) {
    other = RoadCretor::rightStartSection.Get();
  } else if (RoadCretor::rightStartSection.Is(finished)) {
    other = RoadCretor::leftStartSection.Get();
  } else {
    return;
  }
  if (engine::GameObject* road = RoadObject(other)) ObjectPool::DefaultObjectPool()->returnObjectToPool(road);
  // Both are cleared together, so the pair is dealt with once and the road she did take is left to
  // RemovePastPaths.
  RoadCretor::leftStartSection = nullptr;
  RoadCretor::rightStartSection = nullptr;
}

// An entry is stale when its path is destroyed, its road is inactive, or the road now stands at
// least 1 from where it was noted. Removing entries keeps the order of the rest, and
// RemovePastPaths depends on the oldest coming first.
void RoadFollower::ForgetRecycled() {
  const auto recycled = [](const PassedRoad& entry) {
    const Path* path = entry.path.Get();
    if (path == nullptr) return true;
    const engine::GameObject* road = RoadObject(path);
    if (road != nullptr && !road->activeInHierarchy()) return true;
    return engine::Vector3::Distance(path->transform()->position(), entry.position) >= kRecycledDistance;
  };
  std::erase_if(pastPaths_, recycled);
  std::erase_if(pathRoadTriggerSet_, recycled);
}

void RoadFollower::Reset(bool clearPathRoadTriggerSet) {
  if (clearPathRoadTriggerSet) pathRoadTriggerSet_.clear();
  pathScript_.Reset();
  nextPathScript_.Reset();
  lastPath.Reset();
  // With -1 the mover stands still, and the next trigger starts a road at once and does not queue
  // it.
  index_ = -1;
  pastPaths_.clear();
  initialUpdate = true;
  time = kResetTime;
  roadLost_ = false;
}

// Matches by exact position, so it has to run while the road still stands where it was met, before
// the pool can move it.
void RoadFollower::ForgetTrigger(const Path* path) {
  if (path == nullptr) return;
  const engine::Vector3 position = path->transform()->position();
  std::erase_if(pathRoadTriggerSet_, [&](const PassedRoad& entry) { return entry.position == position; });
}

void RoadFollower::RemovePastPaths(bool forceDelete) {
  if (pastPaths_.empty()) return;
  const Player* heroine = Player::sharedPlayer();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  std::size_t removed = 0;
  for (; removed < pastPaths_.size(); ++removed) {
    Path* path = pastPaths_[removed].path.Get();
    // A destroyed path has no road to return, but it still counts as removed, so its entry goes
    // too.
    if (path == nullptr) continue;
    // Goes from the oldest road on and stops at the first whose last waypoint is less than 10 from
    // her. If the third of four ends 6 away, the first two go back and the last two wait.
    // forceDelete, or having no heroine, takes them all.
    if (!forceDelete && heroine != nullptr && path->GetPathLength() > 0 &&
        engine::Vector3::Distance(path->GetPathElement(path->GetPathLength() - 1), heroine->transform()->position()) < 10.0f) {
      break;
    }
    engine::GameObject* road = RoadObject(path);
    // The notices go out before the split road is returned, while it is still in place.
    if (road != nullptr && road->name() == "road-split") {
      NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_LEFT);
    } else if (road != nullptr && road->name() == "road-split-right") {
      NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_RIGHT);
    }
    ForgetTrigger(path);
    pool->returnObjectToPool(road);
  }
  pastPaths_.erase(pastPaths_.begin(), pastPaths_.begin() + static_cast<std::ptrdiff_t>(removed));
  const Path* current = pathScript();
  // Once she is off the side branch, the other part of the split can go as well. The flag is
  // cleared first, so one split starts one routine.
  if (justSplitted && (current == nullptr || (!current->isLeft && !current->isRight))) {
    justSplitted = false;
    StartRoutine(RecycleSplitLeftLater());
  }
}

engine::Routine RoadFollower::RecycleSplitLeftLater() {
  co_await engine::WaitForSeconds(0.5);
  // A receiver added after the follower was not there when the follower woke.
  if (roadCreatManager == nullptr) roadCreatManager = GetComponent<RoadCreateManager>();
  if (roadCreatManager == nullptr) co_return;
  Path* splitLeft = roadCreatManager->GetRoadManagerSplitLeft();
  if (splitLeft == nullptr) co_return;
  ForgetTrigger(splitLeft);
  ObjectPool::DefaultObjectPool()->returnObjectToPool(RoadObject(splitLeft));
  // Cleared so that the same road is not returned to the pool twice.
  roadCreatManager->SetRoadManagerSplitLeft(nullptr);
}

void RoadFollower::deleteAllRoads() {
  const auto collect = [this](const Path* path) {
    if (engine::GameObject* road = RoadObject(path)) roadToDelete.emplace_back(road);
  };
  // The roads are collected before Reset, which drops the references to them.
  for (const PassedRoad& entry : pastPaths_) collect(entry.path.Get());
  collect(pathScript());
  collect(nextPathScript());
  collect(pathAhead.Get());
  Reset(true);
  StartRoutine(ReturnRoadsLater());
}

engine::Routine RoadFollower::ReturnRoadsLater() {
  co_await engine::WaitForSeconds(1.0);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (const auto& road : roadToDelete) {
    // A road destroyed during the second of waiting is empty here and is skipped.
    if (road) pool->returnObjectToPool(road.Get());
  }
  roadToDelete.clear();
}

// Steps one road back: the last path becomes the current one and the current one is queued after
// it, while the roads that were queued are dropped. index_ and duration stay as they were, so the
// caller has to set the spot on the path.
void RoadFollower::SetBackOnPath() {
  if (!lastPath) engine::Log::Error("last path null!!!");
  nextPathScript_ = pathScript_;
  pathScript_ = lastPath;
  lastPath.Reset();
  pathAhead.Reset();
}

// Moves her sideways offset out of her own root and into the follower's parent: with a local x of
// 3 the parent goes 3 to its right and her local x becomes 0.
void RoadFollower::switchParentPositionToSide() {
  justSplitted = true;
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  engine::Transform* root = heroine->transform();
  CameraManager* camera = heroine->cameraManager;
  BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement;
  const float laneX = root->localPosition().x;
  // The lane move's own timer tells whether she is between lanes.
  if (lanes == nullptr || lanes->leftRightDuration == -1.0f) {
    if (camera != nullptr) camera->SetCameraPositionX(camera->CameraPositionX() - laneX);
  } else {
    // Finishing the lane move can change her local x, so the lines below read it again and do not
    // use laneX.
    lanes->completeLeftRightMovement();
    if (camera != nullptr) camera->SetCameraPositionX(0.0f);
    heroine->isAutoTurning = false;
    engine::Log::Error("still tweening");
  }
  if (engine::Transform* parent = transform()->parent()) {
    parent->SetPosition(parent->position() + parent->right() * root->localPosition().x);
  }
  engine::Vector3 local = root->localPosition();
  local.x = 0.0f;
  root->SetLocalPosition(local);
}

// ---- RoadFollowerTriggerDelegate -------------------------------------------------------------

void RoadFollowerTriggerDelegate::OnTriggerEnter(engine::Collider* other) {
  // Only the start trigger is passed on. The trigger sits directly below its road object, and the
  // path is looked for among that road's children.
  if (other == nullptr || other->gameObject()->name() != kRoadTrigger) return;
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || !heroine->roadFollower) return;
  RoadFollower* follower = GetComponent<RoadFollower>();
  engine::Transform* road = other->transform()->parent();
  if (follower == nullptr || road == nullptr) return;
  follower->OnSwitchRoad(other->gameObject()->name(), road->gameObject()->GetComponentInChildren<Path>());
}

// ---- RoadFollowerSimulator -------------------------------------------------------------------

void RoadFollowerSimulator::DescribeFields(engine::Fields<RoadFollowerSimulator>& fields) {
  fields.Add("pathScript", &RoadFollowerSimulator::pathScript)
      .Add("proportion", &RoadFollowerSimulator::proportion)
      .Add("lerpTime", &RoadFollowerSimulator::lerpTime);
}

void RoadFollowerSimulator::Start() {
  if (Path* path = pathScript.Get()) {
    currentRoadWidthFactor = path->roadWidthFactor;
    path->CorrectPath();
  }
  // Starts at the beginning of the path, whatever value the field was given.
  proportion = 0.0f;
}

void RoadFollowerSimulator::setPath(Path* path) {
  // A null path is ignored and the old one stays in use. The proportion is also kept, so the
  // parent goes to the same share of the new path.
  if (path == nullptr) return;
  path->CorrectPath();
  pathScript = path;
  currentRoadWidthFactor = path->roadWidthFactor;
}

void RoadFollowerSimulator::LateUpdate() {
  Path* path = pathScript.Get();
  engine::Transform* parent = transform()->parent();
  if (path == nullptr || parent == nullptr) return;
  const int count = path->GetPathLength();
  if (count < 2) return;
  proportion = std::clamp(proportion, 0.0f, 1.0f);
  // On 5 waypoints 0.5 gives index 3, and 1 is held at index 4. The proportion only chooses the
  // segment; lerpTime alone gives the place within it.
  index = std::min(static_cast<int>(std::floor(static_cast<float>(count - 1) * proportion)), count - 2) + 1;
  if (index >= count) return;
  const engine::Vector3 a = path->GetPathElement(index - 1);
  const engine::Vector3 b = path->GetPathElement(index);
  parent->SetPositionAndRotation(engine::Vector3::Lerp(a, b, lerpTime), RoadFollower::FacingOn(path, index, lerpTime, false));
  // Done after the rotation is set, so the offset follows the right side of the new facing.
  parent->SetPosition(parent->position() - parent->right() * (ROAD_WIDTH / currentRoadWidthFactor));
}

void RoadFollower::AddPastPath(Path* path) {
  // Stores the position beside the path, as HandOver does, so that ForgetRecycled can later tell
  // whether the road has been placed elsewhere.
  if (path != nullptr) pastPaths_.push_back({engine::Ref<Path>(path), path->transform()->position()});
}
