// HeroineArena: the heroine running along one long straight road, under the player's control,
// and monsters to put in her lanes; for the tests of her swipes, rays and speed. Header-only:
// only game tests include it.
//
// Example:
//   engine::testing::HeroineArena arena;
//   Player* heroine = arena.Run(24.0f);                 // at 24 units per second, saved speed too
//   Monster* monster = arena.PlaceMonster("E_1", -1, 16.0f);  // lane -1, 16 ahead of her
//   heroine->UserInput(0);                              // a left swipe strikes it
#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "monsters/Monster.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/MoverScene.h"

namespace engine::testing {

// ArenaMonster: keeps the blood the arena gives it; the blood rule would give a monster of a
// made-up name 1 at its start.
class ArenaMonster : public ComponentOf<ArenaMonster, Monster> {
 public:
  float arenaBlood = 1.0f;
  void Start() override {
    Monster::Start();
    monsterTotalBlood = arenaBlood;
    monsterBlood = arenaBlood;
  }
};

// ChildObject: a new object `name` under `parent` at local position `at`; the test kits build
// monster layouts with it.
inline GameObject* ChildObject(GameObject* parent, const std::string& name, Vector3 at) {
  GameObject* child = GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition(at);
  return child;
}

class HeroineArena {
 public:
  // Run: the heroine on a 1000-unit road at `speed` (also her saved speed).
  Player* Run(float speed) {
    heroine_ = scene_.MakeHeroine();
    road_ = scene_.MakeRoad("road-vvv", 0.0f, 201, 5.0f);
    heroine_->isControl = true;
    RoadFollower* follower = heroine_->roadFollower.Get();
    follower->OnSwitchRoad("RoadTrigger", road_);
    follower->SetSpeedBackUp(speed);
    follower->speed = speed;
    follower->setCurrentProportion(0.01f);
    heroine_->basicMovement->StartMove(speed, false);
    return heroine_;
  }

  // PlaceMonster: a monster whose model (with its hit collider on layer 21) stands in `lane`,
  // `ahead` units in front of the heroine now, at local height `height` (her ground is at 1).
  Monster* PlaceMonster(const std::string& name, int lane, float ahead, float height = 1.0f, int blood = 1) {
    const Vector3 her = heroine_->transform()->position();
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition({0.0f, 0.0f, her.z + ahead});
    GameObject* model = GameObject::Create("model");
    model->SetLayer(Monster::kHitLayer);
    model->transform()->SetParent(root->transform(), false);
    model->transform()->SetLocalPosition({3.0f * static_cast<float>(lane), height, 0.0f});
    auto* box = model->AddComponent<BoxCollider>();
    box->SetSize({1.2f, 4.0f, 1.2f});
    auto* monster = root->AddComponent<ArenaMonster>();
    monster->arenaBlood = static_cast<float>(blood);
    monster->monsterTotalBlood = monster->arenaBlood;
    monster->monsterBlood = monster->arenaBlood;
    return monster;
  }

 private:
  MoverScene scene_;
  // road_, heroine_: made by Run for one test; they go only with that test's world.
  Path* road_ = nullptr;
  Player* heroine_ = nullptr;
};

}  // namespace engine::testing
