// ObstacleFlyaway: obstacles knocked off the road by an enlarged, invincible heroine fly up and
// sideways, spin, fall and vanish in a puff. The mover sits on the heroine's object and moves
// every flying obstacle each frame on the run's frame step (not while the run is paused);
// launches alternate left and right, the first one going left.
//
// A flight starts upward at 30 units a second under a pull of 75, so the obstacle rises about 6
// units in 0.4 s; once it is falling below 5 units of its launch height (about 0.56 s after the
// launch) it is switched off and a disappear effect shows at its place; its entry is forgotten a
// second later. Some names (platforms, valley walls and a few wall pieces) never fly.
//
// ObstacleFlyawayTrigger: on obstacles; the heroine's body entering it while she is enlarged and
// invincible launches the whole placed pattern object.
//
// ObstacleCreator: when the heroine passes it, makes one of "Obstacle_1" to "Obstacle_3" (not
// from the pool) 20 units ahead and destroys it 5.4 s later, pausing with the game.
//
// Example:
//   auto* flyaway = heroineObject->AddComponent<ObstacleFlyaway>();
//   flyaway->Flyaway(pattern);                  // what the trigger does on contact
//   bool flying = flyaway->isFlyingaway(pattern);
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/obstacles/SceneryLife.h"
#include "level/triggers/HeroineTrigger.h"

// FlyawayStatus: one flying obstacle.
struct FlyawayStatus {
  engine::Vector3 up, forward, right;
  engine::Vector3 flyPosition;
  float velocityY = 0.0f;
  float velocityZ = 0.0f;
  float velocityX = 0.0f;
  // rotateVelocityZ, rotateVelocityX: degrees a frame about the object's own axes.
  float rotateVelocityZ = 0.0f;
  float rotateVelocityX = 0.0f;
  float gravity = 0.0f;
  float localY = 0.0f;
  bool finished = false;
};

class ObstacleFlyaway : public engine::ComponentOf<ObstacleFlyaway> {
 public:
  ZORV_COMPONENT(ObstacleFlyaway);

  // goLeft: the side of the last launch; flipped before each one.
  static inline bool goLeft = false;

  void Update() override;
  void Flyaway(engine::GameObject* gameobj);
  bool isFlyingaway(const engine::GameObject* obj) const;
  void ShowEffect(engine::GameObject* obj);

  std::vector<std::pair<engine::Ref<engine::GameObject>, FlyawayStatus>> objectRotations;

 private:
  engine::Routine ForgetLater(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> effect);
};

class ObstacleFlyawayTrigger : public engine::ComponentOf<ObstacleFlyawayTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(ObstacleFlyawayTrigger);
  void Start() override;
  void OnHeroineEnter(Player& heroine) override;

  engine::Ref<ObstacleFlyaway> flyaway;
};

class ObstacleCreator : public engine::ComponentOf<ObstacleCreator, SceneryLife> {
 public:
  ZORV_COMPONENT(ObstacleCreator);
  void OnHeroineEnter(Player& heroine) override;
  void Expire() override;
  float limit() const override { return 5.4f; }

  engine::Ref<engine::GameObject> obstacle;
};
