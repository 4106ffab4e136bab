// BaisicMovementListener: what a mover's forward and vertical movement tells the mover about.
//
// The heroine and every monster implement it (on their own object) and register with their
// BasicMovement; the movement calls every listener in the order they were added. Each event
// names the moment it is sent in BasicMovement.h; `TurnOver` comes from the lane movement.
//
// Example:
//   class MonsterListener : public engine::ComponentOf<MonsterListener>, public BaisicMovementListener {
//     void FallOver() override { landed = true; }
//     ...
//   };
//   movement->AddBaisicMovementListener(object->AddComponent<MonsterListener>());
#pragma once

class BaisicMovementListener {
 public:
  virtual ~BaisicMovementListener() = default;

  virtual void TurnOver() = 0;
  virtual void FallStart() = 0;
  virtual void FallOver() = 0;
  virtual void LandOver() = 0;
  virtual void RollOver() = 0;
  virtual void ClimbOver() = 0;
  // SavePlayerGroundLevel: every frame step that updates the ground, with the previous ground.
  virtual void SavePlayerGroundLevel(float groundLevel) = 0;
  virtual void JumpClimax() = 0;
  virtual void HeightIncrease() = 0;
  virtual void TreadOver() = 0;
  virtual void ClimbStatusDefeult() = 0;
};
