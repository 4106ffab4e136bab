/*
 * Extends the road chain by one request to the selector and tells the parts that depend on new
 * roads. GenerateNextRoads records the last placed road in newestRoad, and HasRoadBeyond compares
 * against it to tell whether the chain already goes on.
 */
#include "level/road/RoadManager.h"

#include "engine/scene/GameObject.h"
#include "level/pattern/ObstacleManager.h"
#include "level/pattern/PatternManager.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "level/road/RoadSelector.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

void RoadManager::Awake() { roadSelector = GetComponent<RoadSelector>(); }

void RoadManager::GenerateNextRoads(Path* currentRoad) {
  if (roadSelector == nullptr) return;
  const RoadSelectResults results = roadSelector->GetNextRoads();
  Player* player = Player::sharedPlayer();
  for (int i = 0; i < results.size(); ++i) {
    Path* next = RoadConnector::ConnectRoad(currentRoad, results[i]);
    // A branch that cannot be placed is skipped; the other one is still tried.
    if (next == nullptr) continue;
    newestRoad = next;
    // Both branches connect to the same currentRoad, and this keeps the first of them.
    if (i == 0 && results.size() > 1) splitLeft = next;
    // After a split this ends up as the second branch, if that was placed.
    if (player != nullptr && player->roadFollower != nullptr) player->roadFollower->pathAhead = next;
    if (i == 0) {
      if (auto* patterns = GetComponent<PatternManager>()) patterns->OnNextRoadReady(next);
    } else if (i == 1) {
      engine::GameObject* holder = engine::GameObject::Find("roadblockSelector");
      if (holder == nullptr || holder->transform()->childCount() == 0) continue;
      engine::GameObject* spawnerObject = holder->transform()->GetChild(0)->gameObject();
      spawnerObject->SetActive(true);
      if (auto* spawner = spawnerObject->GetComponent<ObstacleManager>()) {
        // Reset comes before the switch, so the spawner starts the new branch without the state of
        // an earlier one.
        spawner->OnResetObstacleManager();
        spawner->OnSwitchToNextRoadWithPath(next);
      }
    }
  }
}

bool RoadManager::HasRoadBeyond(const Path* road) const {
  const Path* newest = newestRoad.Get();
  if (newest == nullptr || road == nullptr || newest == road) return false;
  // A road back in the pool lies beyond nothing: the alley's transfer gives the chain's roads back
  // and the alley's own road goes on from where she runs.
  if (!newest->gameObject()->activeInHierarchy()) return false;
  // With a split at z = 116 and 232, the left branch sees 232 > 117 and makes nothing; the right
  // one is the newest itself, so the chain goes on from there.
  return newest->transform()->position().z > road->transform()->position().z + 1.0f;
}
