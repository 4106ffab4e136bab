#include "player/PlayerBasicMovementListener.h"

#include "player/BasicMovement.h"
#include "player/Player.h"

void PlayerBasicMovementListener::TurnOver() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->isInResult) return;
  if (heroine->readyTryClimb == 0) {
    heroine->TryClimbLeft();
  } else if (heroine->readyTryClimb == 1) {
    heroine->TryClimbRight();
  }
  BasicMovement* movement = heroine->basicMovement;
  if (movement == nullptr) return;
  // A steep dive that ended in a lane change goes back to normal falling.
  if (movement->GetNowSpecialRoadPath() == nullptr && movement->GetGravity() <= -400.0f) {
    movement->SetGravityToNormal();
    movement->SetVelocityY(0.0f);
  }
  if (movement->GetGravity() != 0.0f) heroine->UpDeclineAnimation();
  heroine->RcoverLastOperate();
}

void PlayerBasicMovementListener::SavePlayerGroundLevel(float groundLevel) {
  if (Player* heroine = Player::sharedPlayer()) heroine->playerGroudLevel = groundLevel;
}
