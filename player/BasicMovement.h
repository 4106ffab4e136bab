// BasicMovement: the forward and vertical movement of a mover (the heroine and every monster).
//
// It sits on the mover's root node. Each frame it advances the mover's road follower, which
// carries the mover node along the road, and moves the root node in its local y: gravity and
// vertical velocity, jumps that reach a height in a given time, timed vertical moves (drops,
// climbs onto a wall top, descents), wall climbs, rolls and dives. The ground is the height of
// the special road the mover is inside, else a fixed base level. Events go to the listeners
// (BaisicMovementListener.h), questions to the strategy (BacicMovementStrategy.h). The
// heroine's movement is the one on the object named "Player"; a few steps treat it specially.
//
// One frame step, in order: fixed position; choose the special road; freeze on flat ground when
// the strategy says so; a stop deferred until the mover is on the ground; advance the follower
// by the shared `dt`; settle window; ground; fall start; ride the special road; gravity and
// height; top of a jump; landing; climb; timed move; roll timer.
//
// Example:
//   movement->SetBasicMovementStrategy(strategy);
//   movement->AddBaisicMovementListener(listener);
//   movement->StartMove(24.0f, false);        // the follower runs at 24 units per second
//   movement->Jump(6.0f, 0.55f, false);       // up by exactly 6 in 0.55 s, then back down
//   movement->Roll(1.0f);
#pragma once

#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class BaisicMovementListener;
class BacicMovementStrategy;
class RoadFollower;
class SpecialRoadPath;

class BasicMovement : public engine::ComponentOf<BasicMovement> {
 public:
  ZORV_COMPONENT(BasicMovement);
  static void DescribeFields(engine::Fields<BasicMovement>& fields);

  // The special roads' ground lies on this layer (mask 0x800000).
  static constexpr int kSpecialRoadMask = 1 << 23;
  // SettleTime: the settle window after a landing, in which no further landing is taken.
  static constexpr float kSettleTime = 0.1f;

  engine::Ref<RoadFollower> roadFollower;
  // specialRoadPool: the special roads whose volume the mover is inside (see EnterSpecialRoadTrigger).
  std::vector<engine::Ref<SpecialRoadPath>> specialRoadPool;
  float downDuration = -1.0f;
  bool isJumping = false;
  bool isDown = false;
  bool isRoll = false;
  bool isClimbing = false;
  bool isDiveDown = false;
  bool isLanding = false;
  bool CanLog = false;
  float velocityY = 0.0f;
  float gravity = 0.0f;
  float jumpStartY = 0.0f;
  float JumpStartYforAoe = 0.0f;
  float jumpWithOutGravityStartY = 0.0f;
  float jumpOriginSpeed = 0.0f;
  float velocityZ = 0.0f;
  bool isCanMove = false;
  bool isReverse = false;
  float dt = 0.0f;
  // currentGroundLevel: -1 switches the ground clamp of the height step off.
  float currentGroundLevel = 1.0f;
  engine::Ref<SpecialRoadPath> currRoad;
  float currentGroundLevelOrigin = 1.0f;
  float lastGroundLevel = 0.0f;
  float middleLayerMargin = 0.001f;
  float heightAboveWaypoint = 6.1f;
  float normalJumpUpHeight = 6.0f;
  float normalJumpUpTime = 0.55f;
  float normalGravity = 0.0f;
  float normalUpVelocityY = 0.0f;
  float constraintTime = -1.0f;
  float constraintPassedTime = 0.0f;
  float constraintLerpStartY = 0.0f;
  float constraintLerpTime = 0.0f;
  float downTotalTime = 1.0f;
  float finalRollTotalTime = 1.0f;
  float localYStart = 0.0f;
  float localYEnd = 0.0f;
  float localYDuration = -1.0f;
  float localYTotalTime = 0.0f;
  bool isImmediatelyStop = false;
  bool isSlowpDown = false;
  bool isStopping = false;
  bool fixedPostion = false;
  bool canSetGravity = false;
  bool onlyMoveOnZAxis = false;
  float climbCurrentTime = -1.0f;
  float climbTotalTime = -1.0f;
  float climbTargetHeight = -1.0f;
  int leftOrRightWall = -1;
  bool climbOverMove = false;
  float lastClimbTime = 0.0f;
  bool localYEndNotif = true;
  float jumpTotalTime = 0.0f;
  float jumpCurrentTime = -1.0f;
  float fallGravaty = 0.0f;
  bool jumpFallNotifiIsOn = false;
  float jumpTargetHeight = 0.0f;
  bool isClimbDownCalibration = false;
  float localYOffsetLastFrame = 0.0f;

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Forward movement: StartMove switches the follower on at `_velocityZ` units per second.
  void StartMove(float _velocityZ, bool _isReverse);
  // StopMove: at once, or (false) on the first frame the mover is on the ground.
  void StopMove(bool isImmediately);
  void PauseMove() { isCanMove = false; }
  void ReStartMove() { isCanMove = true; }
  bool GetIsMove() const { return isCanMove; }
  // Reset: a pooled mover back at rest (its follower off, at speed 5).
  void Reset();

  // SetGravity: a non-zero gravity on the heroine's movement also re-bases the jump and tells
  // the camera; SetGravityToNormal gives the normal gravity that way.
  void SetGravity(float g);
  void SetGravityToNormal() { SetGravity(normalGravity); }
  float GetGravity() const { return gravity; }
  float GetVelocityY() const { return velocityY; }
  void SetVelocityY(float v);

  // Jump: h > 0 with t > 0 rises under gravity to exactly h above the start in t seconds (the
  // free flight would overshoot to 1.05 h); h > 0 with t = 0 steps up at once; h <= 0 is a timed
  // drop by h after which gravity -20 takes over. A negative t does nothing.
  void Jump(float jumpHeigth, float _jumpTime, bool _isNotifiOpen);
  // JumpWithGravityAndVelocity: the given physics, topping out at the absolute height `_heigth`.
  void JumpWithGravityAndVelocity(float _gravity, float _velovity, float _heigth);
  // JumpWithOutGravity: a timed move to a height; then only forward movement until
  // SetOnlyZAxisMove(false).
  void JumpWithOutGravity(float downTargetY, float downTime);
  // Down: a forced timed descent; gravity -20 when it ends.
  void Down(float downTargetY, float downTime);
  void DiveDown(float _initalSpeed, float _gravityAddition, bool _isAddNormalGravity);

  void Roll(float downTime);
  void Roll() {}
  void EndRoll();
  void BreakRoll() { EndRoll(); }
  void SetRollTotalTime(float t) { downTotalTime = t; }
  void SetClimbTotalTime(float t) { climbTotalTime = t; }
  void SetLastClimbTime(float t) { lastClimbTime = t; }

  // ClimbWall: rise to `_climbHeight`, stick to it and jump off after `_climbTotaltime` seconds;
  // a wall of -1 does nothing.
  void ClimbWall(float _climbHeight, float _climbTotaltime, int _leftOrRightWall);
  void StopClimb(bool _setDownWall, bool _setGravity, bool _setClimbingStatus, bool _postNotifi);

  // startTweenLocalY: a linear move of the height to `_localYEnd`; a non-positive time sets it at
  // once. A timed move does not end below 1 unless it ends on the ground level.
  void startTweenLocalY(float _localYEnd, float __localYTotalTime, bool _LocalYEndNotif, bool _isLanding);
  void ResetLocalYDuring() {
    localYDuration = -1.0f;
    climbCurrentTime = -1.0f;
  }

  // Special roads: the movers' contact handling tells the movement which volumes it is inside.
  void EnterSpecialRoadTrigger(SpecialRoadPath* road);
  void ExitSpecialRoadTrigger(SpecialRoadPath* road);
  SpecialRoadPath* GetNowSpecialRoadPath() const;
  // SetNowSpecialRoadPath: none also empties the pool.
  void SetNowSpecialRoadPath(SpecialRoadPath* road);

  float GetCurrentGroundLevel() const { return currentGroundLevel; }
  float SetCurrentGroundLevel(float level) { return currentGroundLevel = level; }
  void SetOriginalCurrentGroundLevel(float level) { currentGroundLevelOrigin = level; }
  float GetOriginalCurrentGroundLevel() const { return currentGroundLevelOrigin; }
  // GetCurrentGroudLevelByRay: the special road under the mover by a ray on layer 23, or the
  // current ground when the ray finds none.
  float GetCurrentGroudLevelByRay();
  float GetCurrentDistYFormPlayerToGround() const;
  // isInMiddleLayer: in the settle window, or within middleLayerMargin + 0.2 of the ground.
  bool isInMiddleLayer() const;
  bool isTweenY() const { return localYDuration >= 0.0f; }
  float GetTweenLocalYOffset() const;
  float GetTotalYMove() const;
  void SetStartPsition();

  float GetJumpOriginSpeed() const { return jumpOriginSpeed; }
  float GetvelocityZ() const { return velocityZ; }
  float GetNormalGravity() const { return normalGravity; }
  float GetNomalVlocity() const { return normalUpVelocityY; }
  float GetCurrentClimbTime() const { return climbCurrentTime; }
  float GetLastClimbTime() const { return lastClimbTime; }
  int GetLeftRightWallStatue() const { return leftOrRightWall; }
  void SetLeftRightWallStatue(int wall) { leftOrRightWall = wall; }
  void SetFixPostion(bool fixed) { fixedPostion = fixed; }
  void SetOnlyZAxisMove(bool only) { onlyMoveOnZAxis = only; }

  // AddBaisicMovementListener: once each, in the order added. Listeners live on the mover's
  // own object, so they go with the movement.
  void AddBaisicMovementListener(BaisicMovementListener* listener);
  const std::vector<BaisicMovementListener*>& GetBaisicMovementListener() const { return wiring_.listenerLists; }
  void SetBasicMovementStrategy(BacicMovementStrategy* strategy) { wiring_.bacicMovementStrategy = strategy; }
  BacicMovementStrategy* GetBacicMovementStrategy() const { return wiring_.bacicMovementStrategy; }
  void SlopeDownHasComplete() {}

  // isPlayerMovement: whether this is the heroine's movement (its object is named "Player").
  bool isPlayerMovement() const { return isPlayer_; }
  // height: the root node's local y.
  float height() const;

 private:
  void SetHeight(float y);
  void RestoreNormalGravityUnlessTargeting();
  void LerpToMiddle();
  void EndTimedMove();
  void CancelTimedMove() { localYDuration = -1.0f; }
  void CameraTakesOrigin() const;
  // TellHeightIncrease: a rise starts; heard only while localYEndNotif is set.
  void TellHeightIncrease();
  bool HeroineDying() const;
  // HeroineFallingToDeath: this mover is the heroine's and she falls to her death.
  bool HeroineFallingToDeath() const;
  engine::Routine DelayRcoverLastOperate(float seconds);

  // Tell: the event to every listener, in order; a listener added meanwhile hears the next one.
  template <class Event>
  void Tell(Event event) {
    const std::size_t count = wiring_.listenerLists.size();
    for (std::size_t i = 0; i < count && i < wiring_.listenerLists.size(); ++i) event(*wiring_.listenerLists[i]);
  }

  // The listeners and the strategy belong to the mover that registered them; a copy of the
  // movement (a cloned mover) starts unwired and is wired by its own mover. They are interfaces,
  // not handles: the mover wires components of this same object, which go when the movement goes.
  struct Wiring {
    Wiring() = default;
    Wiring(const Wiring&) {}
    Wiring& operator=(const Wiring&) { return *this; }
    BacicMovementStrategy* bacicMovementStrategy = nullptr;
    std::vector<BaisicMovementListener*> listenerLists;
  };
  Wiring wiring_;
  bool isPlayer_ = false;
};
