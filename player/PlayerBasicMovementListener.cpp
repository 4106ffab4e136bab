/*
 * Reacts to the ends and turning points of the heroine's movement by changing her state and
 * posting notifications. The listener stores nothing itself: handlers that need the heroine fetch
 * her from Player::sharedPlayer() on each call and write to her, her movement and her managers.
 * TurnOver and LandOver replay the remembered swipe as their last step, after gravity, wall state
 * or combo timing is settled. Several handlers stop a sound or post before testing for a heroine,
 * so those effects happen even when there is none.
 */
#include "player/PlayerBasicMovementListener.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/log/Log.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/SuperJumpManager.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"
#include "visuals/camera/CameraManager.h"

void PlayerBasicMovementListener::TurnOver() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->isInResult) return;
  // 0 asks for the left wall and 1 for the right; with another value no climb is tried.
  if (heroine->readyTryClimb == 0) {
    heroine->TryClimbLeft();
  } else if (heroine->readyTryClimb == 1) {
    heroine->TryClimbRight();
  }
  BasicMovement* movement = heroine->basicMovement;
  if (movement == nullptr) return;
  // A steep dive that ended in a lane change goes back to normal falling.
  if (movement->GetNowSpecialRoadPath() == nullptr && movement->GetGravity() <= -400.0f) {
    // The limit is inclusive: gravity -400 is reset, -399 is kept. Zeroing the vertical speed as
    // well keeps the dive's speed out of the normal fall.
    movement->SetGravityToNormal();
    movement->SetVelocityY(0.0f);
  }
  if (movement->GetGravity() != 0.0f) heroine->UpDeclineAnimation();
  heroine->RcoverLastOperate();
}

void PlayerBasicMovementListener::FallStart() { NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_DECLINE); }

void PlayerBasicMovementListener::FallOver() {
  Player* heroine = Player::sharedPlayer();
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_LAND);
  if (heroine == nullptr) return;
  heroine->ingamedatamanager->SetComboCanEnd();
  heroine->basicMovement->StopClimb(true, true, true, true);
  if (heroine->IsSuperJumping()) heroine->SetIsSuperJump(false, true);
}

void PlayerBasicMovementListener::LandOver() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  BasicMovement* movement = heroine->basicMovement;
  InGameDataManager* run = heroine->ingamedatamanager;
  // -1 matches neither side in ClimbOver, which tests for 0 and 1.
  movement->SetLeftRightWallStatue(-1);
  if (heroine->IsSuperJumping()) heroine->SetIsSuperJump(false, true);
  const float height = heroine->transform()->localPosition().y;
  const float ground = movement->GetCurrentGroundLevel();
  // Index 3 is a remembered down swipe. It leaves the combo timing alone unless an impact is
  // charged, which grants the air combo its 0.5 s.
  if (heroine->recoverLastOperateIndex != 3) {
    // The heights are compared exactly: 5.01 over a ground of 5 still counts as being in the air.
    if (height == ground) {
      run->SetComboCanEnd();
    } else {
      run->SetSpecialAirComboDurationTiming(0.5f);
    }
  } else if (heroine->impactReady) {
    run->SetSpecialAirComboDurationTiming(0.5f);
  }
  // Under the road (a fall to death), above it or in a forced descent she has not landed.
  if (height < 1.0f || height != ground || ground == -1.0f || movement->isDown) return;
  if (heroine->isFever) heroine->SwimRoll(0.6f);
  heroine->ImpactRelease();
  heroine->RcoverLastOperate();
}

void PlayerBasicMovementListener::RollOver() {
  Player* heroine = Player::sharedPlayer();
  SuperJumpManager* superJump = heroine != nullptr ? heroine->superJumpManager.Get() : nullptr;
  // A super jump that cut the roll short sets its own speed: the roll's speed-up ends at once.
  if (superJump != nullptr && superJump->superJumpRollcancle) {
    // Cleared here so that the flag cancels one roll only; the next RollOver takes the normal end
    // below.
    superJump->superJumpRollcancle = false;
    heroine->zorvSpeedManager->OnRollAcceleratorEndImmediately();
    return;
  }
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMDOWN_END);
  if (heroine != nullptr) heroine->zorvSpeedManager->OnRollAcceleratorEnd();
}

void PlayerBasicMovementListener::ClimbOver() {
  ZorvAudioService::getAudioService()->StopAudio("SFX_Climb");
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  heroine->RecycleClimbParticle();
  if (heroine->isFever) {
    // In fever only the sound and the particle are ended: the follower's speed stays as it is and
    // no climb-end notification goes out.
    engine::Log::Error("exit wall  when in fever ....  ");
    return;
  }
  if (RoadFollower* follower = heroine->roadFollower.Get()) follower->speed = follower->GetSpeedBackUp();
  const int wall = heroine->basicMovement->GetLeftRightWallStatue();
  if (wall == 1) {
    NotificationCenter::Post(this, NotificationConstant::INGAME_ON_CLIMB_RIGHT_END);
  } else if (wall == 0) {
    NotificationCenter::Post(this, NotificationConstant::INGAME_ON_CLIMB_LEFT_END);
  }
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ADD_SOORE_BY_CLIMB_END);
}

void PlayerBasicMovementListener::SavePlayerGroundLevel(float groundLevel) {
  if (Player* heroine = Player::sharedPlayer()) heroine->playerGroudLevel = groundLevel;
}

void PlayerBasicMovementListener::JumpClimax() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->isInResult) return;
  // A super jump keeps its own gravity at the top and is sent down by its manager in the next step
  // instead.
  if (heroine->HeightAboveGround() > 1.0f && !heroine->IsSuperJumping()) heroine->basicMovement->SetGravityToNormal();
  if (heroine->IsSuperJumping() && heroine->superJumpManager != nullptr) heroine->superJumpManager->SuperJumpDown(nullptr);
  if (!heroine->rayCastManager->CheckHasTarget()) NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_DECLINE);
}

void PlayerBasicMovementListener::HeightIncrease() {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->cameraManager != nullptr) heroine->cameraManager->FixCameraHeigth();
}

void PlayerBasicMovementListener::TreadOver() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->transform()->localPosition().y < 1.0f) return;
  heroine->AOTIsAttacke = false;
  if (!heroine->isReadyTread) return;
  heroine->basicMovement->SetLeftRightWallStatue(-1);
  // On a miss isReadyTread stays set, so a later TreadOver tries the attack again.
  if (heroine->rayCastManager->DownAttackMonster(false)) {
    heroine->isReadyTread = false;
    // The rebound is half as high again in the same time: a jumpUpHeight of 2 gives 3.
    heroine->basicMovement->Jump(1.5f * heroine->jumpUpHeight, heroine->jumpUpTime, true);
  }
}

void PlayerBasicMovementListener::ClimbStatusDefeult() {
  ZorvAudioService::getAudioService()->StopAudio("SFX_Climb");
  if (Player* heroine = Player::sharedPlayer()) heroine->RecycleClimbParticle();
}

engine::Routine PlayerBasicMovementListener::DelayRollOver() {
  co_await engine::WaitForSeconds(0.5);
  // She is looked up after the wait, not before it, because she may have gone in that half second.
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->OnRollAcceleratorEnd();
}
