#include "player/RoadFollower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "level/road/Path.h"
#include "level/road/RoadCreateManager.h"
#include "player/Player.h"

namespace {

engine::Quaternion Facing(Path* path, int i, double t) {
  const int count = path->GetPathLength();
  const engine::Vector3 a = path->GetPathElement(i - 1);
  const engine::Vector3 b = path->GetPathElement(i);
  const engine::Quaternion along = engine::Quaternion::LookRotation(b - a, path->GetNormalElement(2 * i - 1));
  if (i >= count - 1) return along;
  const engine::Vector3 c = path->GetPathElement(i + 1);
  const engine::Quaternion next = engine::Quaternion::LookRotation(c - b, path->GetNormalElement(2 * i + 1));
  return engine::Quaternion::Lerp(along, next, static_cast<float>(t));
}

template <class T>
void PushBounded(std::vector<T>& list, T value) {
  if (list.size() >= RoadFollower::kRememberedRoads) list.erase(list.begin());
  list.push_back(std::move(value));
}

}  // namespace

void RoadFollower::Awake() {
  engine::Transform* top = transform();
  while (top->parent() != nullptr) top = top->parent();
  rootGameobject = top->gameObject();
  roadCreatManager = GetComponent<RoadCreateManager>();
  pastPaths.reserve(kRememberedRoads);
  pathRoadTriggerSet.reserve(kRememberedRoads);
  Reset(true);
  speedBackup = speed;
}

void RoadFollower::Reset(bool clearPathRoadTriggerSet) {
  if (clearPathRoadTriggerSet) pathRoadTriggerSet.clear();
  pathScript_.Reset();
  nextPathScript_.Reset();
  lastPath.Reset();
  index_ = -1;
  pastPaths.clear();
  initialUpdate = true;
  time = 0.04298052936792374;
}

void RoadFollower::setPath(Path* newPath) {
  pathScript_ = newPath;
  nextPathScript_.Reset();
  if (newPath != nullptr) currentRoadWidthFactor = newPath->roadWidthFactor;
}

void RoadFollower::StartNextSection() {
  duration = 0.0;
  Path* path = pathScript_.Get();
  if (path == nullptr) {
    engine::Log::Error("== pathscript is null ==", this);
    return;
  }
  const float length =
      engine::Vector3::Distance(path->GetPathElement(index_ - 1), path->GetPathElement(index_));
  time = speed > 0.0f ? static_cast<double>(length) / speed : 1000.0;
}

void RoadFollower::setCurrentProportion(float zProportion) {
  Path* path = pathScript_.Get();
  if (path == nullptr) return;
  const int last = path->GetPathLength() - 1;
  int k = static_cast<int>(std::floor(last * zProportion));
  double f = last * static_cast<double>(zProportion) - k;
  if (k >= last) {
    k = last - 1;
    f = 1.0;
  }
  k = std::max(k, 0);
  index_ = k + 1;
  StartNextSection();
  duration = f * time;
}

float RoadFollower::getCurrentProportion() const {
  Path* path = pathScript_.Get();
  if (path == nullptr || index_ < 0) return -1.0f;
  const double last = path->GetPathLength() - 1;
  return static_cast<float>((index_ - 1 + duration / time) / last);
}

PositionAndRotation RoadFollower::getPositionByProportion(Path* path, float proportion) {
  PositionAndRotation result;
  if (path == nullptr || path->GetPathLength() < 2) return result;
  const int last = path->GetPathLength() - 1;
  int k = static_cast<int>(std::floor(last * proportion));
  double f = last * static_cast<double>(proportion) - k;
  if (k >= last) {
    k = last - 1;
    f = 1.0;
  }
  k = std::max(k, 0);
  const engine::Vector3 a = path->GetPathElement(k);
  const engine::Vector3 b = path->GetPathElement(k + 1);
  const engine::Vector3 right = path->roadObject()->transform()->right();
  result.position = a + (b - a) * static_cast<float>(f) + right * roadWidth;
  result.rotation = Facing(path, k + 1, f);
  return result;
}

void RoadFollower::UpdatePosition(bool timeFreeze) {
  if (index_ == -1) return;
  if (initialUpdate) {
    initialUpdate = false;
  } else if (Player* player = Player::sharedPlayer(); player != nullptr && (!player->alive || player->isPause)) {
    return;
  }
  duration += timeFreeze ? 0.0 : static_cast<double>(Player::dt);
  while (pathScript_ && duration / time >= 1.0) {
    ++index_;
    const double finished = time;
    if (index_ >= pathScript_->GetPathLength()) {
      HandOver();
      if (!pathScript_) return;
    }
    duration -= finished;
    const double carried = duration;
    StartNextSection();
    duration = carried;
  }
  if (!pathScript_) return;
  PlaceMover(duration / time);
}

void RoadFollower::HandOver() {
  Path* finished = pathScript_.Get();
  const std::string& name = finished->roadObject()->name();
  if (name != "road-sea-start" && name != "road-Fever-Start") PushBounded(pastPaths, engine::Ref<Path>(finished));
  turningProgress = -1.0f;
  pathScript_ = nextPathScript_;
  nextPathScript_ = pathAhead;
  pathAhead.Reset();
  Path* now = pathScript_.Get();
  if (now == nullptr) return;  // stands at the end of its road until given a new one
  index_ = 1;
  if (now->isLeft || now->isRight) {
    switchParentPositionToSide();
    turningProgress = 0.0f;
  }
  currentRoadWidthFactor = now->roadWidthFactor;
}

void RoadFollower::switchParentPositionToSide() {
  justSplitted = true;
  Player* player = Player::sharedPlayer();
  engine::Transform* parent = transform()->parent();
  if (player == nullptr || parent == nullptr) return;
  engine::Transform* heroine = player->transform();
  const engine::Vector3 local = heroine->localPosition();
  parent->SetPosition(parent->position() + parent->right() * local.x);
  heroine->SetLocalPosition({0.0f, local.y, local.z});
}

void RoadFollower::PlaceMover(double t) {
  Path* path = pathScript_.Get();
  const float blend = static_cast<float>(std::clamp(t, 0.0, 1.0));
  const engine::Vector3 a = path->GetPathElement(index_ - 1);
  const engine::Vector3 b = path->GetPathElement(index_);
  engine::Vector3 position = a + (b - a) * blend;
  position.x -= roadWidth / currentRoadWidthFactor;
  rootGameobject->transform()->SetPositionAndRotation(position, Facing(path, index_, blend));
}

void RoadFollower::OnSwitchRoad(std::string_view triggerObjectName, Path* triggerObjectPath) {
  if (triggerObjectName != "RoadTrigger") return;
  engine::Transform* parent = transform()->parent();
  const bool heroine = parent != nullptr && parent->gameObject()->name() == "Momo";
  if (!heroine && triggerObjectPath != nullptr && pathScript_.Is(triggerObjectPath)) return;
  if (heroine && triggerObjectPath != nullptr) {
    PushBounded(pathRoadTriggerSet, triggerObjectPath->transform()->position());
  }
  lastPath = pathScript_;
  if (index_ != -1) {
    nextPathScript_ = triggerObjectPath;
    return;
  }
  if (triggerObjectPath == nullptr) {
    engine::Log::Error("== pathscript is null =====" + std::string(triggerObjectName), this);
    return;
  }
  pathScript_ = triggerObjectPath;
  index_ = 1;
  if (heroine) currentRoadWidthFactor = triggerObjectPath->roadWidthFactor;
  StartNextSection();
  if (gameObject()->name().starts_with("RoadFollowerTrigger")) setCurrentProportion(0.01f);
}

bool RoadFollower::CheckPathTriggerSet(engine::Vector3 position) const {
  return std::any_of(pathRoadTriggerSet.begin(), pathRoadTriggerSet.end(),
                     [position](engine::Vector3 passed) { return engine::Vector3::Distance(passed, position) < 1.0f; });
}
