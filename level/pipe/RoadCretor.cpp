#include "level/pipe/RoadCretor.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "level/road/RoadManager.h"
#include "level/road/RoadStripMesh.h"
#include "level/triggers/TriggerContact.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

using Status = RoadLeftRightStatus;

struct NextPiece {
  const char* name;
  Status next;
};

NextPiece PieceAfter(Status state) {
  switch (state) {
    case Status::LEFT2: return {"pipecurveleft", Status::LEFT3};
    case Status::RIGHT2: return {"pipecurveright", Status::RIGHT3};
    case Status::LEFT3: return {"pipestraightleftEnd", Status::LEFT4};
    case Status::RIGHT3: return {"pipestraightright", Status::RIGHT4};
    case Status::LEFT4: return {"road-seaaaa", Status::LEFT5};
    case Status::RIGHT4: return {"road-seaaaa", Status::RIGHT5};
    case Status::LEFT5:
    case Status::RIGHT5: return {"road-seaaaa", Status::NORMAL};
    default: return {"road-seaaaa", state};
  }
}

// Take: a piece from the pool with its path, or null (logged) when the pool has none.
engine::GameObject* Take(const char* name, Path*& path) {
  engine::GameObject* piece = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name);
  path = piece != nullptr ? piece->GetComponentInChildren<Path>() : nullptr;
  if (path == nullptr) engine::Log::Warning(std::string("RoadCretor: no road piece \"") + name + "\" with a path to place");
  return piece;
}

// Place: puts a laid piece in its place; its own builder lays on after it unless the piece hands
// the road back to the chain.
void Place(engine::GameObject* piece, engine::Vector3 position, engine::Quaternion rotation, bool buildsNext) {
  piece->transform()->SetRotation(rotation);
  piece->transform()->SetPosition(position);
  if (auto* builder = piece->GetComponentInChildren<RoadCretor>()) builder->buildsNext = buildsNext;
}

// LaidAhead: the heroine's road chain learns of the piece laid furthest ahead, so that it places
// nothing in the section, and the piece takes the chain's next road slot. A piece laid as the
// next road is also her follower's road ahead (the split's two starts are not: she takes the one
// whose trigger she meets).
void LaidAhead(Player& heroine, Path* path, bool isNextRoad) {
  RoadConnector::Index += 1;
  RoadFollower* follower = heroine.roadFollower.Get();
  if (follower == nullptr) return;
  if (isNextRoad) follower->pathAhead = path;
  if (auto* chain = follower->GetComponent<RoadManager>()) chain->newestRoad = path;
}

}  // namespace

void RoadCretor::ResetForRun() {
  splitFreezer = nullptr;
  leftRightStatus = Status::NORMAL;
  lastLeftRightStatus = Status::SPLIT;
  nextRoadPath = nullptr;
  leftStartSection = nullptr;
  rightStartSection = nullptr;
}

bool RoadCretor::IsOtherSidesStart(const Path* road) {
  const bool left = leftStartSection.Is(road);
  if (road == nullptr || (!left && !rightStartSection.Is(road))) return false;
  bool leftChosen = false;
  switch (leftRightStatus) {
    case Status::LEFT2:
    case Status::LEFT3:
    case Status::LEFT4:
    case Status::LEFT5: leftChosen = true; break;
    case Status::TBD: {
      const Player* heroine = Player::sharedPlayer();
      leftChosen = heroine != nullptr && heroine->isOnLeftLane();
      break;
    }
    default: break;
  }
  return left != leftChosen;
}

bool RoadCretor::BuildsPast(const Path* road) {
  const engine::GameObject* piece = road != nullptr ? road->roadObject() : nullptr;
  const RoadCretor* builder = piece != nullptr ? piece->GetComponentInChildren<RoadCretor>() : nullptr;
  return builder != nullptr && (piece->name() == kSeaStart || builder->buildsNext);
}

void RoadCretor::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(RoadCretor, CreateRoad));
  table.Add(ZORV_MESSAGE(RoadCretor, PauseGame));
  table.Add(ZORV_MESSAGE(RoadCretor, ReturnGame));
  table.Add(ZORV_MESSAGE(RoadCretor, DeleteRoad));
  table.Add(ZORV_MESSAGE(RoadCretor, FishPauseTime));
}

void RoadCretor::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  pauseCenter = center;
  deleteRoadCenter = center;
  center->AddObserver(this, NotificationConstant::INGAME_PAUSE_GAME);
  center->AddObserver(this, NotificationConstant::INGAME_RETURN_GAME);
  center->AddObserver(this, NotificationConstant::INGAME_DELETE_ROAD);
  center->AddObserver(this, NotificationConstant::FISH_PAUSE_TIME);
}

void RoadCretor::OnDestroy() {
  splitFreezer = nullptr;
  leftStartSection = nullptr;
  rightStartSection = nullptr;
  nextRoadPath = nullptr;
}

// The road follower's volume, not her body: a body in the air over the volume (a jump, a roll's
// hop) would leave the section without its next piece and her without a road to run on.
void RoadCretor::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineOnRoad(other)) CreateRoad();
}

void RoadCretor::CreateRoad() {
  engine::Transform* roadObject = transform()->parent();
  Path* current = roadObject != nullptr ? roadObject->GetComponentInChildren<Path>() : nullptr;
  Player* heroine = Player::sharedPlayer();
  if (current == nullptr || current->GetPathLength() < 2 || heroine == nullptr) {
    engine::Log::Warning("RoadCretor " + name() + ": no road under it to build on, or no heroine", this);
    return;
  }
  if (!BuildsPast(current)) return;  // past the section: the road chain lays the road
  if (std::fabs(current->roadWidthFactor - 3.0f) <= 0.001f && leftRightStatus == Status::TBD) {
    // The lanes are frozen from the split on, so a heroine in the middle lane could never reach
    // a side: she takes the right pipe, as the state below does.
    if (current->isLeft != heroine->isOnLeftLane()) return;
  }
  // The two starts lie side by side and she may brush the other one's volume too; the road goes on
  // only from the start she runs on.
  if (IsOtherSidesStart(current)) return;
  if (leftRightStatus == Status::TBD) leftRightStatus = heroine->isOnLeftLane() ? Status::LEFT2 : Status::RIGHT2;
  playerEnterTrigger = true;

  // The end frame of the current piece: its last waypoint, the direction of its last segment
  // and the direction across its end.
  const int n = current->GetPathLength();
  const engine::Vector3 end = current->GetPathElement(n - 1);
  const engine::Vector3 dir = end - current->GetPathElement(n - 2);
  engine::Vector3 across = engine::Vector3::right();
  engine::Transform* strip = roadObject->childCount() > 0 ? roadObject->GetChild(0) : nullptr;
  const RoadStripMesh* mesh = strip != nullptr ? strip->gameObject()->GetComponent<RoadStripMesh>() : nullptr;
  if (mesh != nullptr && mesh->vertices.size() >= 2) {
    const std::size_t last = mesh->vertices.size() - 1;
    across = strip->TransformPoint(mesh->vertices[last]) - strip->TransformPoint(mesh->vertices[last - 1]);
  }
  const engine::Vector3 fwd = engine::Vector3::Cross(across, dir);
  const engine::Quaternion q = engine::Quaternion::LookRotation(fwd, dir);
  const engine::Vector3 side = engine::Vector3::Cross(dir, fwd).normalized();
  const float w = RoadFollower::roadWidth / current->roadWidthFactor;
  lastLeftRightStatus = leftRightStatus;

  if (leftRightStatus == Status::SPLIT) {
    leftRightStatus = Status::TBD;
    const engine::Vector3 start = end + side * w;
    Path* path = nullptr;
    if (engine::GameObject* left = Take("pipestraightleftStart", path); path != nullptr) {
      leftStartSection = path;
      Place(left, start + (-side) * Player::WIDTH_LEFT, q, true);
      path->CorrectPath();
    }
    if (engine::GameObject* right = Take("pipestraightright", path); path != nullptr) {
      rightStartSection = path;
      Place(right, start + (-side) * Player::WIDTH_RIGHT, q, true);
      path->CorrectPath();
      LaidAhead(*heroine, path, false);
    }
    ObjectPool* pool = ObjectPool::DefaultObjectPool();
    if (engine::GameObject* old = splitFreezer.Get(); old != nullptr && old->activeInHierarchy()) pool->returnObjectToPool(old);
    splitFreezer = pool->GetObjectFromPool("LeftRightFreezer");
    if (engine::GameObject* freezer = splitFreezer.Get()) Place(freezer, start, q, false);
    return;
  }

  const NextPiece next = PieceAfter(leftRightStatus);
  const bool handsBack = next.next == Status::NORMAL && leftRightStatus != Status::NORMAL;
  leftRightStatus = next.next;
  Path* path = nullptr;
  engine::GameObject* piece = Take(next.name, path);
  if (piece != nullptr && path != nullptr) {
    nextRoad = piece;
    nextRoadPath = path;
    piece->transform()->SetRotation(q);
    Place(piece, end + piece->transform()->right() * w, q, !handsBack);
    path->CorrectPath();
    LaidAhead(*heroine, path, true);
  }
  if (leftRightStatus == Status::NORMAL) leftRightStatus = Status::SPLIT;
}

void RoadCretor::DescribeFields(engine::Fields<RoadCretor>& fields) {
  fields.Add("wayPoint", &RoadCretor::wayPoint).Add("existLife", &RoadCretor::existLife);
}
