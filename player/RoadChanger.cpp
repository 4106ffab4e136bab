/*
 * Turns one swipe into at most one lane change. TurnLeftRight lets a swipe through only if
 * control, intro and lane bound allow it, then uses a side ray and the heroine's own target rays
 * to choose between the plain turn and the turn towards a monster. Both end in Turn, which asks
 * her lane gate, moves the count, starts her lane movement, posts the switch notice and advances
 * the lane-change measure.
 */
#include "player/RoadChanger.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"

void RoadChanger::Start() {
  playerScript = Player::sharedPlayer();
  currentLeftRightIndex = 0;
}

void RoadChanger::TurnLeftRight(int userInput) {
  Player* heroine = playerScript.Get();
  if (heroine == nullptr) return;
  const float intro = heroine->GetIntroType();
  // A negative intro type means no intro is running, and then she must be under control; during an
  // intro the swipe passes without it.
  if (!heroine->isControl && intro < 0.0f) return;
  RayCastManager* rays = heroine->rayCastManager.Get();
  // A swipe at its bound matches neither branch and returns from the last one, so it does not end
  // the intro.
  if (userInput == 0 && currentLeftRightIndex > LEFT_BOUND) {
    // Intro type 0 accepts only a left swipe and type 1 only a right one; -1 accepts both.
    if (intro != 0.0f && intro != -1.0f) return;
    // With an obstacle beside her the target check is not called at all, so it cannot take a
    // target in a lane she is kept from.
    const float d = CheckLeftIsSafe() && rays != nullptr ? rays->MoveLeftRayCastCheck(false, false) : -1.0f;
    if (d != -1.0f) {
      turnLeftTarget(d);
    } else {
      turnLeft();
    }
  } else if (userInput == 1 && currentLeftRightIndex < RIGHT_BOUND) {
    if (intro != 1.0f && intro != -1.0f) return;
    const float d = CheckRightIsSafe() && rays != nullptr ? rays->MoveRightRayCastCheck(false, false) : -1.0f;
    if (d != -1.0f) {
      turnRightTarget(d);
    } else {
      turnRight();
    }
  } else {
    return;
  }
  heroine->endIntroIfNecessary();
}

bool RoadChanger::SideIsSafe(bool left) {
  const Player* heroine = playerScript.Get();
  if (heroine == nullptr) return false;
  const engine::Transform* root = heroine->transform();
  // The ray starts at the root's first child, which moves with her body, and at the root itself
  // only when there is no child.
  const engine::Transform* from = root->childCount() > 0 ? root->GetChild(0) : root;
  rayCastCheck = engine::Ray(from->position(), left ? -root->right() : root->right());
  return !engine::Physics::Raycast(rayCastCheck.origin, rayCastCheck.direction, ROAD_WIDTH, kObstacleMask);
}

bool RoadChanger::Turn(bool left, bool logRefusal) {
  Player* heroine = playerScript.Get();
  // The gate is asked before the count changes, so a refused turn leaves the lane count, the
  // notice and the measure untouched.
  if (heroine == nullptr || !heroine->canTurnLeftRight()) {
    if (logRefusal) engine::Log::Error("can't turn", this);
    return false;
  }
  currentLeftRightIndex += left ? -1 : 1;
  if (BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement.Get()) {
    if (left) {
      lanes->TurnLeft(heroine->leftRightTime);
    } else {
      lanes->TurnRigth(heroine->leftRightTime);
    }
  }
  NotificationCenter::Post(heroine, left ? NotificationConstant::INGAME_ON_SWITCH_LEFT : NotificationConstant::INGAME_ON_SWITCH_RIGHT);
  heroine->shouldNotBounce = false;
  InGameDataManager::AdvanceMeasure(kChangeWaysMeasure);
  return true;
}

// A lane change towards a target is the plain one: the heroine's own attacking lane change is
// what stretches to meet a monster and strikes it.
void RoadChanger::TurnTowards(bool left, float /*distence*/) { Turn(left, !left); }
