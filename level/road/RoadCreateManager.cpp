/*
 * Turns a contact with a road trigger into new roads and a road switch. OnRoadTrigger finds the
 * road from the trigger's parent, lets ReachRoad extend the chain if nothing lies beyond, and then
 * tells the road follower. The road manager and follower are looked up once in Awake on the same
 * object, and either may be absent.
 */
#include "level/road/RoadCreateManager.h"

#include "engine/scene/GameObject.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/Path.h"
#include "level/road/RoadManager.h"
#include "player/RoadFollower.h"

void RoadCreateManager::Awake() {
  roadManager = GetComponent<RoadManager>();
  roadFollower = GetComponent<RoadFollower>();
}

void RoadCreateManager::OnRoadTrigger(engine::GameObject* contact) {
  if (contact == nullptr) return;
  engine::Transform* roadObject = contact->transform()->parent();
  Path* road = roadObject != nullptr ? roadObject->gameObject()->GetComponentInChildren<Path>() : nullptr;
  engine::Transform* carrier = transform()->parent();
  if (contact->name() == "RoadTrigger" && carrier != nullptr && carrier->gameObject()->name() == "Momo" &&
      roadManager != nullptr) {
    // Returning here also skips OnSwitchRoad, so a repeated contact is not passed on twice.
    if (road != nullptr && roadFollower != nullptr && roadFollower->CheckPathTriggerSet(road->transform()->position())) {
      return;  // this road's trigger was handled already
    }
    // Roads are made before the follower switches, so the switch finds the chain already extended.
    ReachRoad(road);
  }
  if (roadFollower != nullptr) roadFollower->OnSwitchRoad(contact->name(), road);
}

void RoadCreateManager::ReachRoad(Path* road) {
  // In the sea section the pipe builder lays the road past this one.
  if (roadManager != nullptr && !roadManager->HasRoadBeyond(road) && !RoadCretor::BuildsPast(road)) {
    roadManager->GenerateNextRoads(road);
  }
}

Path* RoadCreateManager::GetRoadManagerSplitLeft() const {
  return roadManager != nullptr ? roadManager->splitLeft.Get() : nullptr;
}

void RoadCreateManager::SetRoadManagerSplitLeft(Path* path) {
  if (roadManager != nullptr) roadManager->splitLeft = path;
}
