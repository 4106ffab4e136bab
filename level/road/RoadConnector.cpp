/*
 * Takes a road from the pool and sets it down where the current road ends. The current path
 * supplies its end point and its frame (along, up), from which position and rotation of the new
 * piece follow. The new path is then corrected, because the next call reads its end from there.
 */
#include "level/road/RoadConnector.h"

#include <cmath>
#include <string>

#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "level/road/Path.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

constexpr float kRoadStep = 116.0f;
constexpr float kFeverWorldX = 4000.0f;

}  // namespace

Path* RoadConnector::ConnectRoad(Path* currentRoad, const RoadSelectResult& result) {
  engine::GameObject* obj = ObjectPool::DefaultObjectPool()->GetObjectFromPool(result.roadName, nullptr, nullptr);
  if (obj == nullptr || obj->transform()->childCount() == 0) {
    engine::Log::Warning("========= road " + std::string(result.roadName) + " cannot be placed =========");
    return nullptr;
  }
  // The path must sit on the road object's first child.
  Path* placed = obj->transform()->GetChild(0)->gameObject()->GetComponent<Path>();
  if (placed == nullptr) {
    engine::Log::Warning("========= road " + std::string(result.roadName) + " has no path =========", obj);
    return nullptr;
  }
  engine::Transform* road = obj->transform();
  // The first road goes to the origin and leaves Index alone.
  if (currentRoad == nullptr) {
    road->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::Euler(-90.0f, 180.0f, 0.0f));
    placed->CorrectPath();
    return placed;
  }
  const engine::Vector3 v = currentRoad->GetV();
  const engine::Vector3 u = currentRoad->GetU();
  const engine::Vector3 up = currentRoad->GetUp();
  const engine::Quaternion q = engine::Quaternion::LookRotation(up, u);
  const engine::Vector3 s = engine::Vector3::Cross(u, up).normalized();
  const engine::Vector3 end = currentRoad->GetPathElement(currentRoad->GetPathLength() - 1);
  const float w = RoadFollower::roadWidth / currentRoad->roadWidthFactor;
  // The path runs along the right edge and s points left: for u (0, 0, 4) and up (0, 28, 0) the
  // cross is (-112, 0, 0), so p0 lies w inward from the edge.
  engine::Vector3 p0 = end + s * w;
  // Each road takes its height from the one before, so small errors are flattened here before they
  // can add up.
  if (p0.y > -0.1f && p0.y < 0.1f) p0.y = 0.0f;
  (void)v;

  if (result.roadName == "road-xiang-right" || result.roadName == "road-xiang-right-haigu") {
    // As p0 is end + s * w, the sideways part equals p0 - s * 14.626.
    road->SetPositionAndRotation(end + (-s) * (14.626f - w) + u.normalized() * 14.5f,
                                 engine::Quaternion::LookRotation(up, -s));
  } else if (result.roadName == "road-xiang-left") {
    road->SetPositionAndRotation(p0 + s * 14.5f + u.normalized() * 14.5f, engine::Quaternion::LookRotation(up, s));
  } else {
    // The sign comes from height itself: 1 raises the road by 2.8, -1 lowers it by 2.8.
    const float k = placed->height > 0 ? ROAD_OFFSET_UP_Y : ROAD_OFFSET_DOWN_Y;
    engine::Vector3 position = p0 + (-s) * (Player::WIDTH_RIGHT * static_cast<float>(result.roadPosX)) +
                               up.normalized() * (k * static_cast<float>(placed->height));
    Player* player = Player::sharedPlayer();
    // A road following "road-vvv" stays in the main world even while the fever flag is set.
    if (player != nullptr && player->CreateRoadFever && currentRoad->roadObject()->name() != "road-vvv") {
      position.x = kFeverWorldX;
    } else {
      position.x = 0.0f;
      // Raised before use, so from Index 0 the second road lands at z = 116. Fever roads and alley
      // turns leave the count alone.
      Index += 1;
      position.z = static_cast<float>(Index) * kRoadStep;
    }
    road->SetPositionAndRotation(position, q);
  }
  placed->CorrectPath();
  return placed;
}
