// MovementTestKit: a listener that counts the movement events and a strategy with settable
// answers, for the movers' tests. Header-only; only tests include it.
//
// Example:
//   auto* events = root->AddComponent<EventCounter>();
//   movement->AddBaisicMovementListener(events);
//   Step(40);
//   EXPECT_EQ(events->jumpClimax, 1);
#pragma once

#include "engine/scene/Behaviour.h"
#include "player/BacicMovementStrategy.h"
#include "player/BaisicMovementListener.h"

class EventCounter : public engine::ComponentOf<EventCounter>, public BaisicMovementListener {
 public:
  int turnOver = 0, fallStart = 0, fallOver = 0, landOver = 0, rollOver = 0, climbOver = 0;
  int jumpClimax = 0, heightIncrease = 0, treadOver = 0, climbStatusDefeult = 0;
  float lastSavedGround = 0.0f;
  // heightAtClimax: the mover's height when the top of the jump was reported.
  float heightAtClimax = 0.0f;

  void TurnOver() override { ++turnOver; }
  void FallStart() override { ++fallStart; }
  void FallOver() override { ++fallOver; }
  void LandOver() override { ++landOver; }
  void RollOver() override { ++rollOver; }
  void ClimbOver() override { ++climbOver; }
  void SavePlayerGroundLevel(float groundLevel) override { lastSavedGround = groundLevel; }
  void JumpClimax() override {
    ++jumpClimax;
    heightAtClimax = transform()->localPosition().y;
  }
  void HeightIncrease() override { ++heightIncrease; }
  void TreadOver() override { ++treadOver; }
  void ClimbStatusDefeult() override { ++climbStatusDefeult; }
};

struct SettableStrategy : BacicMovementStrategy {
  bool lerpToMid = true, updatePosition = true, movementType = false, enterChildRoad = false, lerpToGround = true;
  bool GetIsCanLerpToMid() override { return lerpToMid; }
  bool GetIsCanUpdatePostion() override { return updatePosition; }
  bool GetMovementType() override { return movementType; }
  bool GetCanEnterChildRoadPoint() override { return enterChildRoad; }
  bool GetIsCanLerpToGroundLevel() override { return lerpToGround; }
};
