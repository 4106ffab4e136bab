/*
 * Moves an object sideways between numbered lanes. A turn changes the lane index at once and hands
 * the target x to StartMove; Update then carries x there over the following frames and tells the
 * listeners on arrival. The index therefore names the lane being headed for, not where the object
 * is while a move runs. Meeting a side wall first corrects the index, then reverses the running
 * move. A negative leftRightDuration means no move, and the other methods rely on that.
 */
#include "player/BasicLeftRigthMovement.h"

#include <cmath>
#include <cstdlib>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/slope/SideWallRoadIndex.h"
#include "player/BacicMovementStrategy.h"
#include "player/BaisicMovementListener.h"
#include "player/BasicMovement.h"
#include "player/Player.h"

void BasicLeftRigthMovement::DescribeFields(engine::Fields<BasicLeftRigthMovement>& fields) {
  fields.Add("leftRightTime", &BasicLeftRigthMovement::leftRightTime)
      .Add("ROAD_WIDTH", &BasicLeftRigthMovement::ROAD_WIDTH)
      .Add("LEFT_BOUND", &BasicLeftRigthMovement::LEFT_BOUND)
      .Add("RIGHT_BOUND", &BasicLeftRigthMovement::RIGHT_BOUND)
      .Add("feverModeRoadBound", &BasicLeftRigthMovement::feverModeRoadBound);
}

// Later uses check this for null, so lane moves also run without a BasicMovement; only the
// listeners and the strategy are then left out.
void BasicLeftRigthMovement::Start() { basicMovement_ = GetComponent<BasicMovement>(); }

float BasicLeftRigthMovement::PositionX() const { return transform()->localPosition().x; }

void BasicLeftRigthMovement::SetPositionX(float x) {
  engine::Vector3 local = transform()->localPosition();
  local.x = x;
  transform()->SetLocalPosition(local);
}

void BasicLeftRigthMovement::Update() {
  dt = Player::dt;
  upLRTotalTime = leftRightTotalTime;
  // The zero test also guards the division below: a move started with total time 0 is neither
  // stepped nor finished.
  if (leftRightTotalTime == 0.0f || leftRightDuration < 0.0f) return;
  leftRightDuration += dt;
  const float r = leftRightDuration / leftRightTotalTime;
  SetPositionX(leftRightXStart + r * (leftRightXEnd - leftRightXStart));
  if (r < 1.0f) return;
  // The last step usually overshoots, so x is set to the exact end. With 0.18 s and steps of 0.05,
  // the fourth gives r = 1.11, which from 0 to 3 would leave x at 3.33.
  SetPositionX(leftRightXEnd);
  isTurnning = false;
  lastLeftRightIndex = currentLeftRightIndex;
  // Cleared before the listeners run, so a move started from TurnOver is kept. The bounce flag
  // falls only after them, so a one-lane turn asked for in TurnOver at the end of a bounce is
  // refused.
  leftRightDuration = -1.0f;
  if (basicMovement_ != nullptr) {
    for (BaisicMovementListener* listener : basicMovement_->GetBaisicMovementListener()) listener->TurnOver();
  }
  isBouncingFromSide = false;
}

void BasicLeftRigthMovement::StartMove(float endX, float totalTime) {
  // Starting from the present x lets a new move take over a running one without a jump; it gets
  // its full time again.
  leftRightXStart = PositionX();
  leftRightXEnd = endX;
  leftRightTotalTime = totalTime;
  leftRightDuration = 0.0f;
}

int BasicLeftRigthMovement::OuterLeftBound() const {
  const Player* heroine = Player::sharedPlayer();
  // Fever is read from the shared heroine, so it changes the bound for every mover, not just for
  // her.
  return heroine != nullptr && heroine->isFever ? -feverModeRoadBound : LEFT_BOUND;
}

int BasicLeftRigthMovement::OuterRightBound() const {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever ? feverModeRoadBound : RIGHT_BOUND;
}

void BasicLeftRigthMovement::TurnLeft(float time) {
  if (isBouncingFromSide || currentLeftRightIndex <= OuterLeftBound()) return;
  if (time == 0.0f) time = leftRightTime;
  // In mid-move the lane headed for becomes the last lane, though it was not reached: two quick
  // turns from 0 give last -1 and current -2.
  if (leftRightDuration >= 0.0f) lastLeftRightIndex = currentLeftRightIndex;
  isTurnning = true;
  currentLeftRightIndex -= 1;
  StartMove(ROAD_WIDTH * static_cast<float>(currentLeftRightIndex), time);
}

void BasicLeftRigthMovement::TurnRigth(float time) {
  if (isBouncingFromSide || currentLeftRightIndex >= OuterRightBound()) return;
  if (time == 0.0f) time = leftRightTime;
  if (leftRightDuration >= 0.0f) lastLeftRightIndex = currentLeftRightIndex;
  isTurnning = true;
  currentLeftRightIndex += 1;
  StartMove(ROAD_WIDTH * static_cast<float>(currentLeftRightIndex), time);
}

float BasicLeftRigthMovement::TurnRightNIndex(float time, int index) {
  const int from = currentLeftRightIndex;
  if (from >= OuterRightBound()) return -1.0f;
  if (time == 0.0f) time = leftRightTime;
  // Fever's bound decides only the refusal above; the target is clamped to the normal one. From
  // lane 1 with index 3 the target is 3, and the length is two lanes' time.
  const int target = std::min(from + index, RIGHT_BOUND);
  const float length = time * static_cast<float>(target - from);
  currentLeftRightIndex = target;
  StartMove(ROAD_WIDTH * static_cast<float>(target), length);
  return length;
}

float BasicLeftRigthMovement::TurnLeftNIndex(float time, int index) {
  const int from = currentLeftRightIndex;
  if (from <= OuterLeftBound()) return -1.0f;
  if (time == 0.0f) time = leftRightTime;
  int target = from - index;
  if (target < LEFT_BOUND) {
    // The time covers only lanes really crossed: from -2 with index 3 the target stops at -3, so
    // one lane's time is used.
    index = std::abs(from - LEFT_BOUND);
    target = LEFT_BOUND;
  }
  const float length = time * static_cast<float>(index);
  currentLeftRightIndex = target;
  StartMove(ROAD_WIDTH * static_cast<float>(target), length);
  return length;
}

void BasicLeftRigthMovement::moveBackLeftRight(engine::Vector3 sideWallInverseTransformPlayer, engine::GameObject* sildWall) {
  // Equal ends give no direction to turn back from; this is also the state after Reset.
  if (leftRightXStart == leftRightXEnd) return;
  const bool movingRight = leftRightXEnd > leftRightXStart;
  const float x = sideWallInverseTransformPlayer.x;
  if (movingRight ? !(x > leftRightXStart) : !(x < leftRightXStart)) return;

  SideWallRoadIndex* wallLane = sildWall != nullptr ? sildWall->GetComponent<SideWallRoadIndex>() : nullptr;
  if (wallLane != nullptr) {
    const int k = wallLane->CurrrentRoadIndex();
    currentLeftRightIndex = k;
    lastLeftRightIndex = movingRight ? k - 1 : k + 1;
  } else {
    FixCurrentIndex(movingRight ? 1 : -1, sildWall);
  }
  // A second contact during the bounce still corrects the lanes above but does not reverse the
  // move again.
  if (isBouncingFromSide) return;
  isBouncingFromSide = true;
  if (basicMovement_ != nullptr) {
    BacicMovementStrategy* strategy = basicMovement_->GetBacicMovementStrategy();
    if (strategy != nullptr && strategy->GetMovementType()) {
      if (Player* heroine = Player::sharedPlayer()) heroine->shouldNotBounce = true;
    }
  }
  reverseLeftRightMovement();
}

// Swaps the ends and mirrors the elapsed time, which keeps x unbroken when the return lane is the
// one the move began in. From 0 to 3 in 0.18 s, at 0.06 s x is 1; reversed, it runs from 3 to 0 at
// 0.12 s, again x = 1. The current lane must already be corrected.
void BasicLeftRigthMovement::reverseLeftRightMovement() {
  leftRightXStart = leftRightXEnd;
  leftRightXEnd = ROAD_WIDTH * static_cast<float>(currentLeftRightIndex);
  leftRightDuration = leftRightTotalTime - leftRightDuration;
}

void BasicLeftRigthMovement::FixCurrentIndex(int direction, engine::GameObject* sildWall) {
  if (sildWall == nullptr) return;
  const auto* box = sildWall->GetComponent<engine::BoxCollider>();
  const float centreX = box != nullptr ? box->center().x : 0.0f;
  const float sizeX = box != nullptr ? box->size().x : 0.0f;
  const float x = sildWall->transform()->position().x + centreX;
  if (direction == -1) {
    const int k = GetFixIndex(x + 0.5f * (sizeX - 2.0f));
    lastLeftRightIndex = k;
    currentLeftRightIndex = k + 1;
  } else {
    // Samples one unit inside the face that was met. A wall 4 wide centred at x 4 gives 4 - 1 = 3,
    // lane 1, so a mover going right returns to lane 0.
    const int k = GetFixIndex(x - 0.5f * (sizeX - 2.0f));
    lastLeftRightIndex = k;
    currentLeftRightIndex = k - 1;
  }
}

int BasicLeftRigthMovement::GetFixIndex(float x) {
  // Comparisons with NaN are false, so without this it would fall through to -4.
  if (std::isnan(x)) return 0;
  // Bands take their upper edge and leave out their lower one: 1.5 is lane 0, -1.5 is lane -1 and
  // -4.5 is lane -2. They stay 3 wide whatever ROAD_WIDTH is.
  if (x > -1.5f && x <= 1.5f) return 0;
  if (x > 1.5f) {
    if (x <= 4.5f) return 1;
    if (x <= 7.5f) return 2;
    if (x <= 10.5f) return 3;
    return 4;
  }
  if (x > -4.5f) return -1;
  if (x > -7.5f) return -2;
  if (x > -10.5f) return -3;
  return -4;
}

void BasicLeftRigthMovement::SetToMiddle() {
  currentLeftRightIndex = 0;
  // Sets y and z as well as x, unlike SetToMiddleWithIndex.
  transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
}

void BasicLeftRigthMovement::SetToMiddleSlow(float time) {
  currentLeftRightIndex = 0;
  StartMove(0.0f, time);
}

void BasicLeftRigthMovement::SetToMiddleWithIndex(int index) {
  currentLeftRightIndex = index;
  SetPositionX(ROAD_WIDTH * static_cast<float>(index));
}

void BasicLeftRigthMovement::startLeftRightMovement(float _leftRightXEnd, float _leftRightTotalTime) {
  // The lane index is left alone, so a caller that changes lane this way sets it separately. A
  // time of 0 is not replaced by leftRightTime here.
  StartMove(_leftRightXEnd, _leftRightTotalTime);
}

void BasicLeftRigthMovement::completeLeftRightMovement() {
  // Jumps to the end outside Update, so no TurnOver is sent and the last lane keeps its value.
  SetPositionX(leftRightXEnd);
  leftRightDuration = -1.0f;
}

// Drops the move and its flags but keeps both lane indices and x.
void BasicLeftRigthMovement::Reset() {
  leftRightDuration = -1.0f;
  leftRightXStart = -1.0f;
  leftRightXEnd = -1.0f;
  leftRightTotalTime = -1.0f;
  isTurnning = false;
  isBouncingFromSide = false;
}
