// The heroine's automatic turning, and the clear-lane search the revive and the monsters share:
// - RaycastAutoTurner, LeftRightRaycastAutoTurner: on her root node; while she is invincible
//   they look ahead with a fan of forward rays against the obstacles (layer 20) a few times a
//   second, and roll under, jump over or change lane past what blocks her lane. They differ only
//   in the ray length (saved speed / 2.5, or current speed / 2.5) and in the debug log of the
//   first.
// - AutoTurner: a level trigger that puts her on a given lane and may freeze her lane changes
//   while she is inside it.
// - AutoTurnerRayCast: the nearest lane to the left or right of a mover whose way ahead is free,
//   bounded by the road's edge or by a side wall (layer 25).
//
// Example:
//   {"type": "AutoTurner", "fields": {"givenPos": 1, "freezeLeftRight": true}}  (a trigger)
//   int lane = heroine->gameObject()->AddComponent<AutoTurnerRayCast>()->GetClearRoadIndex(momo);
#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/triggers/HeroineTrigger.h"

class Player;

class RaycastAutoTurnerBase : public engine::ComponentOf<RaycastAutoTurnerBase> {
 public:
  static constexpr int kObstacleMask = 1 << 20;

  void Start() override;
  void Update() override;
  // LaunchRay: one decision pass.
  void LaunchRay();

  bool RayMidStraight() { return Clear(rayMidStright, canGoMidStright); }
  bool RayMidSlip() { return Clear(rayMidSlip, canGoMidSlip); }
  bool RayMidJump() { return Clear(rayMidJump, canGoMidJump); }
  bool RayLeftStraight() { return Clear(rayLeftStright, canGoLeftStright); }
  bool RayLeftSlip() { return Clear(rayLeftSlip, canGoLeftSlip); }
  bool RayLeftJump() { return Clear(rayLeftJump, canGoLeftJump); }
  bool RayRightStraight() { return Clear(rayRightStright, canGoRightStright); }
  bool RayRightSlip() { return Clear(rayRightSlip, canGoRightSlip); }
  bool RayRightJump() { return Clear(rayRightJump, canGoRightJump); }
  bool RayMidCliff() { return Clear(rayMidCliff, canGoMidCliff); }
  bool RayLeftCliff() { return Clear(rayLeftCliff, canGoLeftCliff); }
  bool RayRightCliff() { return Clear(rayRightCliff, canGoRightCliff); }

  engine::Ref<engine::GameObject> playerNoumenon;
  engine::RaycastHit hitInfo;
  engine::Ray rayMidStright, rayMidJump, rayMidSlip, rayMidCliff;
  engine::Ray rayLeftStright, rayLeftJump, rayLeftSlip, rayLeftCliff;
  engine::Ray rayRightStright, rayRightJump, rayRightSlip, rayRightCliff;
  bool canGoMidStright = true, canGoMidJump = true, canGoMidSlip = true, canGoMidCliff = true;
  bool canGoLeftStright = true, canGoLeftJump = true, canGoLeftSlip = true, canGoLeftCliff = true;
  bool canGoRightStright = true, canGoRightJump = true, canGoRightSlip = true, canGoRightCliff = true;
  bool isDeathLeft = false, isDeathRight = false, isDeathMid = false;
  float dt = 0.0f;
  float launchRayDt = 0.2f;
  float rayCastLength = 10.0f;

 protected:
  // RayLength: the length of every ray of a pass.
  virtual float RayLength(const Player& heroine) const = 0;
  virtual bool LogsRays() const { return false; }

 private:
  bool Clear(const engine::Ray& ray, bool& flag);
  void PlaceRays(const Player& heroine);
  // RollOrJump: past what blocks the lane she turns to: a roll when its low ray is clear.
  void RollOrJump(Player& heroine, bool slipClear);
  // Counted: the run's record of automatic turns.
  static void Counted(Player& heroine);
};

class RaycastAutoTurner : public engine::ComponentOf<RaycastAutoTurner, RaycastAutoTurnerBase> {
 public:
  ZORV_COMPONENT(RaycastAutoTurner);
  static void DescribeFields(engine::Fields<RaycastAutoTurner>& fields);
  // IS_LOG_OPEN: log each ray of a pass (what it hit, or that it ran clear).
  bool IS_LOG_OPEN = false;

 protected:
  float RayLength(const Player& heroine) const override;
  bool LogsRays() const override { return IS_LOG_OPEN; }
};

class LeftRightRaycastAutoTurner : public engine::ComponentOf<LeftRightRaycastAutoTurner, RaycastAutoTurnerBase> {
 public:
  ZORV_COMPONENT(LeftRightRaycastAutoTurner);

 protected:
  float RayLength(const Player& heroine) const override;
};

class AutoTurner : public engine::ComponentOf<AutoTurner, HeroineTrigger> {
 public:
  ZORV_COMPONENT(AutoTurner);
  static void DescribeFields(engine::Fields<AutoTurner>& fields);

  void OnHeroineEnter(Player& heroine) override;
  void OnHeroineExit(Player& heroine) override;
  void PutOnCorrectLane(int givenPos);

  int givenPos = -1;
  bool freezeLeftRight = false;
  bool isApplicableToEnlarge = true;
};

class AutoTurnerRayCast : public engine::ComponentOf<AutoTurnerRayCast> {
 public:
  ZORV_COMPONENT(AutoTurnerRayCast);
  static constexpr int kObstacleMask = 1 << 20;
  static constexpr int kWallMask = 1 << 25;

  void Awake() override;

  int GetClearRoadIndex(engine::GameObject* go);
  int GetOtherClearRoadIndex(engine::GameObject* go);
  int GetLeftClearRoadIndex(engine::GameObject* go) { return Search(go, true, false).value_or(0); }
  int GetRigthClearRoadIndex(engine::GameObject* go);
  // GetlittleWallSideRoadIndex: the lane of a side wall, from its own record or from its box.
  static int GetlittleWallSideRoadIndex(engine::GameObject* sideWall, bool isLeft);

  engine::Ref<Player> playerScript;
  float checkWallLength = 20.0f;
  engine::RaycastHit hitInfo;
  engine::Ray forwardCheck, leftCheck, leftForwardCheck, rigthCheck, rigthForwardCheck;
  int layerMask = 0;

 private:
  // Search: the nearest clear lane on one side, or none (logged with `logFailure`).
  std::optional<int> Search(engine::GameObject* go, bool left, bool logFailure);
};
