/*
 * Launches a jump that follows a parabola of given height and length along the road, for the
 * heroine or for one monster. WaitToReadyPosition computes the arc and the jump speed, Update
 * waits until the body is at or below the arc, and Jump then hands gravity and velocity to the
 * jumper's movement. SuperJumpDown sets up the fall, and a timer ends the heroine's jump state
 * after the rise. isMonster selects whom the helpers act on, so it must be set before they are
 * called.
 */
#include "player/SuperJumpManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "monsters/Monster.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"

namespace {

// kLeastSpeed, kLeastTime: floors for a stopped mover and for a time that came out zero or
// negative, so that no height or gravity divides by zero.
constexpr float kLeastSpeed = 0.01f;
constexpr float kLeastTime = 1.0f / 60.0f;

Player* Heroine() { return Player::sharedPlayer(); }

Monster* MonsterOn(const engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<Monster>() : nullptr;
}

// MonsterObject: the monster's own object, given it or its body (the monster's movement
// listener passes its body).
engine::GameObject* MonsterObject(engine::GameObject* object) {
  // Looks at most one level up. An object with no monster on it or its parent comes back
  // unchanged, and MonsterMovement then finds no movement for it.
  if (object == nullptr || MonsterOn(object) != nullptr) return object;
  engine::Transform* parent = object->transform()->parent();
  return parent != nullptr && MonsterOn(parent->gameObject()) != nullptr ? parent->gameObject() : object;
}

BasicMovement* MonsterMovement(const engine::GameObject* object) {
  const Monster* monster = MonsterOn(object);
  return monster != nullptr ? monster->basicMovement.Get() : nullptr;
}

}  // namespace

void SuperJumpManager::DescribeFields(engine::Fields<SuperJumpManager>& fields) {
  fields.Add("superJumpHeight", &SuperJumpManager::superJumpHeight);
  fields.Add("superJumpZLength", &SuperJumpManager::superJumpZLength);
  fields.Add("superJumpUpRatio", &SuperJumpManager::superJumpUpRatio);
  fields.Add("superJumpSpeed", &SuperJumpManager::superJumpSpeed);
}

// The follower comes from the monster's movement when isMonster is set, otherwise from the
// heroine; null when a link is absent.
RoadFollower* SuperJumpManager::Follower() const {
  if (isMonster) {
    BasicMovement* movement = MonsterMovement(isMonster.Get());
    return movement != nullptr ? movement->roadFollower.Get() : nullptr;
  }
  const Player* heroine = Heroine();
  return heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
}

BasicMovement* SuperJumpManager::Movement() const {
  if (isMonster) return MonsterMovement(isMonster.Get());
  const Player* heroine = Heroine();
  return heroine != nullptr ? heroine->basicMovement.Get() : nullptr;
}

engine::Transform* SuperJumpManager::PlaceNode() const {
  if (isMonster) return isMonster->transform();
  Player* heroine = Heroine();
  if (heroine == nullptr) return nullptr;
  engine::Transform* root = heroine->transform();
  // Progress along the road is read from the node above her root, while Body gives her root
  // itself, whose height the jump sets.
  return root->parent() != nullptr ? root->parent() : root;
}

engine::Transform* SuperJumpManager::Body() const {
  if (isMonster) {
    engine::Transform* top = isMonster->transform();
    // A monster's height belongs to its first child; a monster without children is moved as a
    // whole.
    return top->childCount() > 0 ? top->GetChild(0) : top;
  }
  Player* heroine = Heroine();
  return heroine != nullptr ? heroine->transform() : nullptr;
}

float SuperJumpManager::FollowerSpeed() const {
  const RoadFollower* follower = Follower();
  // The floor keeps the time in GetNowJumpHeigth finite when the follower stands still or is
  // absent.
  return std::max(follower != nullptr ? follower->speed : 0.0f, kLeastSpeed);
}

void SuperJumpManager::WaitToReadyPosition(float superjumpZPositionValue, float superJumpHeigthValue,
                                           float superJumpZLengthValue, float originHeigthValue,
                                           engine::GameObject* monster) {
  if (monster == nullptr) {
    Player* heroine = Heroine();
    if (heroine == nullptr) return;
    isMonster = nullptr;
    if (heroine->IsSuperJumping()) heroine->SetIsSuperJump(false, true);
    RoadFollower* follower = heroine->roadFollower.Get();
    // A jump still waiting is dropped first, and her saved run speed is given back before the new
    // jump speed is set.
    if (readyToJump) {
      readyToJump = false;
      if (follower != nullptr) follower->speed = follower->speedBackup;
    }
    superJumpRollcancle = true;
    if (heroine->basicMovement != nullptr) heroine->basicMovement->EndRoll();
    heroine->isReadyForSuperJump = true;
    if (follower != nullptr) {
      // Taken from the saved speed, as the current one may already be changed by another effect.
      originSpeed = follower->speedBackup;
      follower->speed = superJumpSpeed;
    }
  } else {
    // Set before Follower is called, which would otherwise return the heroine's follower.
    isMonster = MonsterObject(monster);
    if (RoadFollower* follower = Follower()) {
      originSpeed = follower->speed;
      follower->speed = superJumpSpeed;
    }
  }
  // Half the flight time, which is the time to the apex: length 20 at speed 20 gives 0.5 s.
  const float a = std::max(superJumpZLengthValue / std::max(superJumpSpeed, kLeastSpeed) * 0.5f, kLeastTime);
  upTime = a * superJumpUpRatio;
  // Gravity and take-off speed follow from reaching the height with no speed left after a seconds.
  // Height 4 and a = 0.5 give gravity -32 and velocity 16, and 16 * 0.5 - 16 * 0.25 is 4 again.
  jumpGravity = -2.0f * superJumpHeigthValue / (a * a);
  jumpVelocityY = -a * jumpGravity;
  jumpTime = a;
  superJumpHeight = superJumpHeigthValue;
  superJumpZLength = superJumpZLengthValue;
  superJumpZposition = superjumpZPositionValue;
  superjumpOriginHeigth = originHeigthValue;
  readyToJump = true;
  // The timer already covers the wait, so her jump state is ended even if she never meets the arc;
  // Jump restarts it.
  RestartStopRoutine(upTime);
}

void SuperJumpManager::SetReadyToJump(bool readyValue) {
  // A false request while a jump is waiting changes nothing, neither the wait nor her ready flag.
  if (!readyValue && readyToJump) return;
  readyToJump = readyValue;
  Player* heroine = Heroine();
  if (heroine != nullptr && heroine->isReadyForSuperJump) heroine->isReadyForSuperJump = false;
}

// More than a getter: each call updates jumpTime, takes one frame off upTime and may end the wait,
// so an extra call shifts the timing of the rise.
float SuperJumpManager::GetNowJumpHeigth() {
  const engine::Transform* place = PlaceNode();
  const float z = place != nullptr ? place->position().z : superJumpZposition;
  // Past the apex the arc only falls, so waiting stops there: with length 20, after 10 beyond the
  // start. The height is still returned, and Update can still jump in this frame.
  if (z - superJumpZposition > superJumpZLength * 0.5f) readyToJump = false;
  // Before the start point t is negative and the arc lies below the origin height. In the example
  // above, 2 short of the start at speed 20 gives t = -0.1 and a height of -1.76, so a body on the
  // ground keeps waiting.
  const float t = (z - superJumpZposition) / FollowerSpeed();
  jumpTime = t;
  upTime -= Player::dt;
  return superjumpOriginHeigth + jumpVelocityY * t + 0.5f * jumpGravity * t * t;
}

void SuperJumpManager::Update() {
  if (!readyToJump) return;
  const engine::Transform* body = Body();
  if (body == nullptr) return;
  const float y = body->position().y;
  if (y <= GetNowJumpHeigth()) {
    readyToJump = false;
    Jump();
  }
}

void SuperJumpManager::Jump() {
  engine::Transform* body = Body();
  if (body == nullptr) return;
  const engine::Vector3 local = body->localPosition();
  // Puts the body exactly on the arc, so that the rise below is measured from a known height.
  body->SetLocalPosition({local.x, GetNowJumpHeigth(), local.z});
  const float rise = superJumpHeight - (body->localPosition().y - superjumpOriginHeigth);
  // Waiting may have used up the rise time: the apex then comes one frame after take-off.
  const float up = std::max(upTime, kLeastTime);
  // Solved again for the height and time that are left: from 1 up to an apex of 4 in 0.3 s the
  // rise is 3, gravity about -66.7 and velocity 20.
  jumpGravity = -2.0f * rise / (up * up);
  jumpVelocityY = -jumpGravity * up;
  const float apex = superjumpOriginHeigth + superJumpHeight;
  if (isMonster) {
    if (BasicMovement* movement = Movement()) movement->JumpWithGravityAndVelocity(jumpGravity, jumpVelocityY, apex);
    if (Monster* jumper = MonsterOn(isMonster.Get())) jumper->isSuperjumping = true;
  } else if (Player* heroine = Heroine()) {
    heroine->isReadyForSuperJump = false;
    heroine->AnyHeigthSuperJump(jumpGravity, jumpVelocityY, apex);
    if (heroine->ingamedatamanager != nullptr) ++heroine->ingamedatamanager->superJumpCount;
  }
  // Replaces the timer set at the start of the wait, so the state now ends when the rise does.
  RestartStopRoutine(up);
}

void SuperJumpManager::SuperJumpDown(engine::GameObject* monster) {
  if (monster != nullptr) isMonster = MonsterObject(monster);
  const engine::Transform* place = PlaceNode();
  const float z = place != nullptr ? place->position().z : superJumpZposition;
  const RoadFollower* follower = Follower();
  // A monster's fall is timed by its current speed, the heroine's by her saved run speed.
  float speed = follower != nullptr ? (isMonster ? follower->speed : follower->speedBackup) : 0.0f;
  speed = std::max(speed, kLeastSpeed);
  // Time to cover the rest of the length: 10 of 20 left at speed 20 gives 0.5 s, and a height of 4
  // then needs gravity -32 from rest. Beyond the end the distance is negative and the floor
  // applies.
  const float t = std::max((superJumpZLength - (z - superJumpZposition)) / speed, kLeastTime);
  jumpTime = t;
  jumpGravity = -2.0f * superJumpHeight / (t * t);
  jumpVelocityY = 0.0f;
  BasicMovement* movement = Movement();
  if (movement == nullptr) return;
  float gravity = jumpGravity;
  // She never falls faster than her normal gravity lets her; she then lands beyond the length.
  if (!isMonster && gravity < movement->GetNormalGravity()) gravity = movement->GetNormalGravity();
  movement->SetGravity(gravity);
  // The fall formula assumes a start from rest, so any upward speed left over is removed.
  movement->SetVelocityY(0.0f);
}

void SuperJumpManager::SetSpeedToOrigin(engine::GameObject* monster) {
  if (monster != nullptr) isMonster = MonsterObject(monster);
  if (RoadFollower* follower = Follower()) follower->speed = originSpeed;
}

void SuperJumpManager::EndSuperJumpState() {
  // A monster's flight is ended by its own landing, which gives its speed back; its rise time
  // must not end the heroine's jump.
  if (isMonster) return;
  if (Player* heroine = Heroine()) heroine->CancelSuperJumpZhuangtai();
}

void SuperJumpManager::RestartStopRoutine(float jumptime) {
  // Stopped by name before starting, so that an older timer cannot end the new jump early.
  StopRoutine("StopSuperJumpZhuangtai");
  StartRoutine("StopSuperJumpZhuangtai", StopSuperJumpZhuangtai(jumptime));
}

engine::Routine SuperJumpManager::StopSuperJumpZhuangtai(float jumptime) {
  // The time was passed by value, so later changes to upTime do not move the end of this wait.
  co_await engine::WaitForSeconds(jumptime);
  EndSuperJumpState();
}
