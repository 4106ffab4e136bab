// RoadChanger: a simple lane controller a scene may attach to the heroine instead of her own
// swipe handling: it counts her lane between fixed bounds by itself, changes lane only when a
// short side ray finds the neighbouring lane free of obstacles (layer 20), and changes lane with
// the plain lane-change time. Its lane count is its own and follows no other.
//
// Example:
//   RoadChanger* changer = heroine->gameObject()->AddComponent<RoadChanger>();
//   changer->TurnLeftRight(0);   // a left swipe
#pragma once

#include "engine/physics/Physics.h"
#include "core/services/TaskTargetTypes.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Player;

class RoadChanger : public engine::ComponentOf<RoadChanger> {
 public:
  ZORV_COMPONENT(RoadChanger);
  static constexpr int kObstacleMask = 1 << 20;
  static constexpr std::string_view kChangeWaysMeasure = TaskTargetTypes::TARGET_TYPE_CHANGE_WAYS;
  inline static float ROAD_WIDTH = 2.9f;

  void Start() override;

  // TurnLeftRight: a left (0) or right (1) swipe.
  void TurnLeftRight(int userInput);
  bool CheckLeftIsSafe() { return SideIsSafe(true); }
  bool CheckRightIsSafe() { return SideIsSafe(false); }
  void turnLeft() { Turn(true, false); }
  void turnRight() { Turn(false, false); }
  // turnLeftTarget, turnRightTarget: a lane change towards a monster `distence` ahead; the lane
  // change itself is the plain one.
  void turnLeftTarget(float distence) { TurnTowards(true, distence); }
  void turnRightTarget(float distence) { TurnTowards(false, distence); }
  int GetLastLeftRightIndex() const { return lastLeftRightIndex; }
  void SetLastLeftRightSatusToCurrent() { lastLeftRightIndex = currentLeftRightIndex; }
  void SetCurrentLeftRightSatusToLast() { currentLeftRightIndex = lastLeftRightIndex; }

  int LEFT_BOUND = -3;
  int RIGHT_BOUND = 3;
  int currentLeftRightIndex = 0;
  int lastLeftRightIndex = 0;
  engine::Ray rayCastCheck;
  engine::Ref<Player> playerScript;

 private:
  bool SideIsSafe(bool left);
  // Turn: one lane over her lane-change time when her lane gate lets it; false when refused.
  bool Turn(bool left, bool logRefusal);
  void TurnTowards(bool left, float distence);
};
