// MoverScene: straight synthetic roads and the heroine's node layout for the movers' tests.
//
// A road runs along world +z from its origin: its first child carries the vertex strip and the
// path, whose waypoints lie `segment` apart on the line x = 3.5 (the road follower puts the mover
// 3.5 to the left of it, on x = 0), with the surface facing up; a "RoadTrigger" child marks its
// start. `MakeHeroine`
// builds "Momo" (the mover node) with the heroine's root "Player" (BasicMovement, CameraManager
// and Player; the body "PlayerNoumenon" at child 0, the model holder at 3, the effect anchor at
// 4) and the two followers "RoadFollowerTrigger" and "FeverFollowerTrigger", and runs Init.
// Header-only: only game tests include it.
//
// Example:
//   engine::testing::MoverScene scene;
//   Path* road = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
//   Player* heroine = scene.MakeHeroine();
//   heroine->roadFollower->OnSwitchRoad("RoadTrigger", road);
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/road/Path.h"
#include "level/road/RoadStripMesh.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "visuals/camera/CameraManager.h"

namespace engine::testing {

class MoverScene {
 public:
  static constexpr float kWaypointLineX = 3.5f;

  // MakeRoad: a road object named `name` at world z `startZ` with `waypoints` waypoints. The path
  // keeps its lists under the road's name, so roads of one name must have one shape.
  Path* MakeRoad(const std::string& name, float startZ, int waypoints, float segment) {
    GameObject* road = GameObject::Create(name);
    road->transform()->SetPosition({0.0f, 0.0f, startZ});
    GameObject* pathNode = GameObject::Create("path");
    pathNode->transform()->SetParent(road->transform(), false);
    GameObject::Create("RoadTrigger")->transform()->SetParent(road->transform(), false);
    auto* strip = pathNode->AddComponent<RoadStripMesh>();
    for (int k = 0; k < waypoints; ++k) {
      const float z = segment * static_cast<float>(k);
      strip->vertices.push_back({-kWaypointLineX, 0.0f, z});
      strip->vertices.push_back({kWaypointLineX, 0.0f, z});
      if (k + 1 == waypoints) break;
      // Wound so that the surface faces up.
      for (int index : {2 * k, 2 * k + 2, 2 * k + 1, 2 * k + 1, 2 * k + 2, 2 * k + 3}) strip->triangles.push_back(index);
    }
    return pathNode->AddComponent<Path>();
  }

  // MakeMover: a mover node with its root (BasicMovement, named `rootName`) and a road follower.
  GameObject* MakeMover(const std::string& moverName, const std::string& rootName) {
    GameObject* mover = GameObject::Create(moverName);
    GameObject* root = GameObject::Create(rootName);
    root->transform()->SetParent(mover->transform(), false);
    GameObject* followerNode = GameObject::Create("RoadFollowerFish");
    followerNode->transform()->SetParent(mover->transform(), false);
    auto* follower = followerNode->AddComponent<RoadFollower>();
    root->AddComponent<BasicMovement>()->roadFollower = follower;
    return mover;
  }

  Player* MakeHeroine(bool init = true) {
    GameObject* momo = GameObject::Create("Momo");
    GameObject* root = GameObject::Create("Player");
    root->transform()->SetParent(momo->transform(), false);
    for (const char* child : {"PlayerNoumenon", "Shadow", "Camera", "Model", "Effects"}) {
      GameObject::Create(child)->transform()->SetParent(root->transform(), false);
    }
    GameObject::Create("Mount")->transform()->SetParent(root->transform()->GetChild(3), false);
    GameObject* under = GameObject::Create("RoadFollowerTrigger");
    under->transform()->SetParent(momo->transform(), false);
    auto* follower = under->AddComponent<RoadFollower>();
    GameObject* fever = GameObject::Create("FeverFollowerTrigger");
    fever->transform()->SetParent(momo->transform(), false);
    fever->AddComponent<RoadFollower>();
    root->AddComponent<BasicMovement>()->roadFollower = follower;
    root->AddComponent<CameraManager>();
    auto* heroine = root->AddComponent<Player>();
    if (init) heroine->Init();
    return heroine;
  }
};

}  // namespace engine::testing
