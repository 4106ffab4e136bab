// SuperJumpManager: a mover's super jump from a springboard. The heroine adds one to her root
// node at her creation; a monster has one on its body (Monster.superJumpManager).
//
// A springboard's trigger prepares the jump (WaitToReadyPosition): the mover is set to the
// approach speed `superJumpSpeed`, and a parabola is anchored at the take-off point that peaks
// H above it halfway along the jump's length L. Each frame while waiting, the mover takes off
// where the parabola rises through its height; the rise is reshaped to peak on time. At the apex
// the mover's listener calls SuperJumpDown, which sets the gravity that lands it at the end of
// L; on landing the old speed comes back (SetSpeedToOrigin).
//
// Example:
//   SuperJumpManager* jumps = Player::sharedPlayer()->superJumpManager;
//   jumps->WaitToReadyPosition(boardZ, 15.0f, 60.0f, boardY, nullptr);  // the heroine's jump
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BasicMovement;
class RoadFollower;

class SuperJumpManager : public engine::ComponentOf<SuperJumpManager> {
 public:
  ZORV_COMPONENT(SuperJumpManager);
  static void DescribeFields(engine::Fields<SuperJumpManager>& fields);

  bool readyToJump = false;
  float superJumpZposition = 0.0f;
  float superjumpOriginHeigth = 0.0f;
  float superJumpHeight = 15.0f;
  float superJumpZLength = 60.0f;
  float jumpTime = 0.0f;
  float jumpVelocityY = 0.0f;
  float jumpGravity = 0.0f;
  float superJumpUpRatio = 1.1f;
  float upTime = 0.0f;
  float superJumpSpeed = 30.0f;
  float originSpeed = 0.0f;
  float originSpeedBackUp = 0.0f;
  // isMonster: the monster's object when the manager is a monster's; none for the heroine.
  engine::Ref<engine::GameObject> isMonster;
  // superJumpRollcancle: a super jump cut a roll short; the heroine's roll end takes it back.
  bool superJumpRollcancle = false;

  void Update() override;

  void WaitToReadyPosition(float superjumpZPositionValue, float superJumpHeigthValue, float superJumpZLengthValue,
                           float originHeigthValue, engine::GameObject* monster);
  // SetReadyToJump: true starts waiting; false stops only a manager that is no longer waiting,
  // so leaving the trigger does not cancel a pending take-off.
  void SetReadyToJump(bool readyValue);
  // GetNowJumpHeigth: the parabola's height at the mover's place now; past the apex the
  // waiting ends. Each call takes one frame step off the rise time.
  float GetNowJumpHeigth();
  void Jump();
  // SuperJumpDown: the descent from the apex of `monster`'s super jump (none: the heroine's).
  void SuperJumpDown(engine::GameObject* monster);
  // SetSpeedToOrigin: back to the speed from before the super jump.
  void SetSpeedToOrigin(engine::GameObject* monster = nullptr);

 private:
  // The mover's parts: its road follower, movement, the node whose world z is its place on the
  // road, and the body whose height rides the parabola.
  RoadFollower* Follower() const;
  BasicMovement* Movement() const;
  engine::Transform* PlaceNode() const;
  engine::Transform* Body() const;
  // FollowerSpeed: the mover's road speed, never zero (a stopped mover would divide by it).
  float FollowerSpeed() const;
  // EndSuperJumpState: the rise time is over: the heroine's manager ends her super jump; a
  // monster's leaves its flight to its landing and never touches the heroine's jump.
  void EndSuperJumpState();
  engine::Routine StopSuperJumpZhuangtai(float jumptime);
  void RestartStopRoutine(float jumptime);
};
