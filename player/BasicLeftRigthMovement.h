// BasicLeftRigthMovement: the lane of a mover and its linear moves between lanes.
//
// It sits on the mover's root node beside BasicMovement. Lanes are integers (0 middle, negative
// left, positive right); lane n lies at local x = ROAD_WIDTH × n. A move runs linearly from the
// current x to the target x over its time, stepped each frame by the heroine's `dt`; on arrival
// the listeners of the mover's BasicMovement hear `TurnOver`. One-lane turns stop at the bounds
// (±3, or ±feverModeRoadBound while the heroine is in fever); a side wall that the mover runs
// into turns the move round to the lane it came from (`moveBackLeftRight`).
//
// Example:
//   lanes->TurnLeft(0.0f);                        // one lane left in leftRightTime (0.18 s)
//   float length = lanes->TurnRightNIndex(0.2f, 2);  // two lanes right in 0.4 s, -1 if refused
//   int lane = lanes->GetNowRoadIndex();
//   int band = BasicLeftRigthMovement::GetFixIndex(4.0f);   // 1
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ComponentDeclaration.h"

class BasicMovement;

class BasicLeftRigthMovement : public engine::ComponentOf<BasicLeftRigthMovement> {
 public:
  ZORV_COMPONENT(BasicLeftRigthMovement);
  static void DescribeFields(engine::Fields<BasicLeftRigthMovement>& fields);

  int currentLeftRightIndex = 0;
  int lastLeftRightIndex = 0;
  // leftRightDuration: time into the running move; -1 = none.
  float leftRightDuration = -1.0f;
  float leftRightXStart = -1.0f;
  float leftRightXEnd = -1.0f;
  // leftRightTotalTime: 0 stops all lane stepping.
  float leftRightTotalTime = -1.0f;
  float upLRTotalTime = -1.0f;
  float leftRightTime = 0.18f;
  float ROAD_WIDTH = 3.0f;
  int LEFT_BOUND = -3;
  int RIGHT_BOUND = 3;
  float dt = 0.0f;
  bool isTurnning = false;
  bool isBouncingFromSide = false;
  int feverModeRoadBound = 2;
  bool isMovingBackWall = false;

  void Start() override;
  void Update() override;

  // PositionX: the root node's local x (setting it keeps y and z).
  float PositionX() const;
  void SetPositionX(float x);

  // TurnLeft, TurnRigth: one lane (time 0 = leftRightTime); refused at the bound or while
  // bouncing off a side wall.
  void TurnLeft(float time);
  void TurnRigth(float time);
  // TurnLeftNIndex, TurnRightNIndex: up to `index` lanes, stopping at the normal bound; returns
  // the move's length, -1 when already at the bound.
  float TurnLeftNIndex(float time, int index);
  float TurnRightNIndex(float time, int index);
  // moveBackLeftRight: the mover met the side wall `sildWall`; `sideWallInverseTransformPlayer`
  // is where the mover is, seen from the wall.
  void moveBackLeftRight(engine::Vector3 sideWallInverseTransformPlayer, engine::GameObject* sildWall);
  // reverseLeftRightMovement: the move turns back towards the current lane on the spot.
  void reverseLeftRightMovement();
  // FixCurrentIndex: the lanes from a wall's box: its inner face's lane is where the mover came
  // from, the next one away from the wall where it returns to.
  void FixCurrentIndex(int direction, engine::GameObject* sildWall);
  // GetFixIndex: the lane whose 3-unit band holds x (bands closed on their outer side; up to ±4).
  static int GetFixIndex(float x);

  void SetToMiddle();
  void SetToMiddleSlow(float time);
  void SetToMiddleWithIndex(int index);
  void startLeftRightMovement(float _leftRightXEnd, float _leftRightTotalTime);
  void completeLeftRightMovement();
  void StopLeftRigthMovement() { leftRightDuration = -1.0f; }
  void SetEnd(float end) { leftRightXEnd = end; }
  void SetCurrentLeftRigthIndex(int index) {
    lastLeftRightIndex = currentLeftRightIndex;
    currentLeftRightIndex = index;
  }
  void SetNowRoadIndex(int index) { currentLeftRightIndex = index; }
  int GetNowRoadIndex() const { return currentLeftRightIndex; }
  int GetLastRoadIndex() const { return lastLeftRightIndex; }
  void SetLeftRigthBund(int count) {
    LEFT_BOUND = -count;
    RIGHT_BOUND = count;
  }
  int GetLeftrigthBound() const { return RIGHT_BOUND; }
  float GetTurnTime(float time) const { return time == 0.0f ? leftRightTime : time; }
  void Reset();

 private:
  void StartMove(float endX, float totalTime);
  int OuterLeftBound() const;
  int OuterRightBound() const;

  engine::Ref<BasicMovement> basicMovement_;
};
