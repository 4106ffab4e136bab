/*
 * Answers the movement's questions from two shared facts, the heroine's fallDie flag and
 * RebirthManager::isRebirthing.
 */
#include "player/PlayerBasicMovementStrategy.h"

#include "player/Player.h"
#include "run/RebirthManager.h"

namespace {
bool FallingToDeath() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->fallDie;
}
}  // namespace

bool PlayerBasicMovementStrategy::GetIsCanLerpToMid() { return !FallingToDeath() && !RebirthManager::isRebirthing; }

bool PlayerBasicMovementStrategy::GetCanEnterChildRoadPoint() { return RebirthManager::isRebirthing; }

// A revive wins over fallDie here, whereas GetIsCanLerpToMid refuses in both cases.
bool PlayerBasicMovementStrategy::GetIsCanLerpToGroundLevel() {
  return RebirthManager::isRebirthing || !FallingToDeath();
}
