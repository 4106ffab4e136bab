// Monster: hits, knock moves along the road, what follows each move, the perfect-hit window,
// death, the kill's score, energy and statistics, and the area blasts (see Monster.h).
#include <algorithm>
#include <cmath>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GateConfiguration.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ProgressReports.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"
#include "monsters/MonsterBonusCoinManager.h"
#include "monsters/MonsterLifeBar.h"
#include "monsters/MonsterNeighbours.h"
#include "monsters/TreasureAndBombMonsters.h"
#include "monsters/MonsterRunTally.h"
#include "pickups/FeverModeManager.h"
#include "pickups/InGameChests.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "level/road/Path.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

// Reads as false when there is no heroine or no fever manager, so callers need no null check of
// their own.
bool InFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

// Null whenever the heroine or her run state is absent, so each caller tests the pointer before
// using it.
InGameDataManager* RunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

bool IsFeverKind(std::string_view type) { return type == "FerverMonster" || type == "FerverFlyMonster"; }

// Compares by object identity with the two crash objects held by the heroine's ray manager. A
// match keeps CheckIsPerfect from opening the perfect window and AttactedByShield from killing the
// monster. Without a heroine or ray manager nothing counts as a crash target.
bool IsCrashTarget(const Monster& monster) {
  const Player* heroine = Player::sharedPlayer();
  const RayCastManager* rays = heroine != nullptr ? heroine->rayCastManager.Get() : nullptr;
  if (rays == nullptr) return false;
  const engine::GameObject* self = monster.gameObject();
  return rays->beCrashObj_1.Get() == self || rays->beCrashObj_2.Get() == self;
}

// Reached: the follower is on the destination's path at or past its proportion, or it moved on
// to the next path (its proportion fell by more than 0.6) while the destination lay near the end.
bool Reached(const RoadFollower& follower, const DestinationData& destination, float lastProportion) {
  const float now = follower.getCurrentProportion();
  const Path* path = follower.pathScript();
  if (path == destination.destinationPath.Get() && now >= destination.destinationZporportion) return true;
  // Example: the destination is at 0.9 of the old path, the last frame stood at 0.95 and this one
  // at 0.05 of the next path. The fall of 0.9 exceeds 0.6, so the destination was passed between
  // two frames even though the paths no longer match.
  return lastProportion - now > 0.6f && destination.destinationZporportion > 0.8f &&
         path != destination.destinationPath.Get();
}

// The position goes to the monster's root but the rotation only to the model container. A
// destination without a path leaves both as they were.
void PutOnDestination(Monster& monster, const DestinationData& destination) {
  Path* path = destination.destinationPath.Get();
  if (path == nullptr) return;
  const PositionAndRotation at = RoadFollower::getPositionByProportion(path, destination.destinationZporportion);
  monster.transform()->SetPosition(at.position);
  if (engine::Transform* body = monster.modelContainer()) body->SetRotation(at.rotation);
}

ZorvAudioService* Audio() { return ZorvAudioService::getAudioService(); }

}  // namespace

// ---- blood ---------------------------------------------------------------------------------

void Monster::SetMonsterBlood(bool isAttack) {
  // The first blow costs the run's jiaosegongji value (1 without tallies) and each later blow
  // costs 1. Example: with blood 3 and a value of 2, the first blow leaves 1 and the second leaves
  // 0. The life bar is given the same cost, so both stay in step.
  float cost = 1.0f;
  if (isFirstBeAttack) {
    const InGameDataManager* run = RunState();
    TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
    cost = static_cast<float>(tallies != nullptr ? tallies->jiaosegongji() : 1);
    isFirstBeAttack = false;
  }
  monsterBlood -= cost;
  if (monsterLifeBar != nullptr) monsterLifeBar->SubtractLifeBar(cost);
  if (isAttack) {
    const int r = engine::Random::Range(RandomStreams::kMonsters, 0, 100);
    // A draw of 0 is excluded, so a chance of 0 never heals. With a chance of 5, the draws 1 to 5
    // each give one blood.
    if (r > 0 && r <= MonsterNeighbours::Shared().LifeStealChance()) {
      if (InGameDataManager* run = RunState()) run->addBlood(false, 1);
    }
  }
}

// ---- the knock dispatcher ------------------------------------------------------------------

void Monster::MonsterBackMove(bool isNeedJump, MonsterState state, bool isMonster, bool isfromPlayer,
                              bool isBombAttack, bool isThiefMonster, bool isBeAttacked, bool isSpecialMonster) {
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  MonsterState s = state;
  // While the shield is up, other knocks, the tread death included, turn into a plain die-back. A
  // scare stays a scare. From here on the code works with s, while state keeps what the caller
  // asked for.
  if (neighbours.InShield() && state != MonsterState::DIEBACK && state != MonsterState::SCAREBACK) {
    s = MonsterState::DIEBACK;
  }
  if (!InFever()) {
    if (isSpecialMonster) {
      Audio()->StopAudio("SFX_Case_Attack");
      Audio()->PlaytAudio("SFX_Case_Attack", 1.0f);
    } else if (s != MonsterState::BEHITBACK && s != MonsterState::SCAREBACK) {
      PlayRandowAttckAudio();
    }
  }
  // A monster already dying takes no second knock: this return comes before the kill report, the
  // combo and the move, so none of them repeats. Only its touch trigger is closed again.
  if (mosterState == MonsterState::DIEBACK || isDie) {
    SetTouchTrigger(false);
    return;
  }
  if (s == MonsterState::DIEBACK || monsterBlood <= 0.0f) {
    // The report must come before isDie is set, because ReportKill returns at once for a dead
    // monster. The later call from MonsterDie then does nothing, which keeps one kill at one
    // report.
    ReportKill();
    if (IsFeverKind(MonsterTypeName())) CoinBonus();
    isDie = true;
    // A blow that leaves no blood is a die-back whatever the attacker asked for.
    if (s != MonsterState::TREADDIEBACK) s = MonsterState::DIEBACK;
  }
  isByOtherMonsterTouch = isMonster;
  // Touches by another monster, blows flagged isBeAttacked and scares do not feed the combo. This
  // comes after ReportKill, so the combo sent with a kill does not yet include the killing blow.
  if (!isMonster && !isBeAttacked && s != MonsterState::SCAREBACK) {
    if (InGameDataManager* run = RunState()) run->TriggerCombo();
  }

  // Applies to blasts only and reads backDirection, which must be set before the knock. With z at
  // -2 the body is thrown in the reverse orientation, with z at 0.2 the road speed becomes 0, and
  // with z at 3 it keeps its normal speed forward.
  const auto bombRule = [&](float& v, bool& o) {
    if (!isBombAttack) return;
    o = backDirection.z < -0.5f;
    if (backDirection.z >= -0.5f && backDirection.z <= 0.5f) v = 0.0f;
  };
  switch (s) {
    case MonsterState::DIEBACK: {
      SetDieExplosionPriority(1);
      float v = backDieVelcityZ;
      bool o = false;
      bombRule(v, o);
      MonsterDieMove(v, o);
      break;
    }
    case MonsterState::TREADDIEBACK: {
      float v = backTreadDieVelcityZ;
      bool o = false;
      bombRule(v, o);
      MonsterTreadDieMove(v, o);
      break;
    }
    case MonsterState::BEATTACKBACK:
      MonsterAttackMove(backAttackVelcityZ, false);
      break;
    case MonsterState::BEHITBACK:
      perfectComboCount = 1;
      // Must be stored before MonsterHitBackMove, which overwrites mosterState with BEHITBACK.
      if (isMonster) beforByMonsterHitState = mosterState;
      MonsterHitBackMove(backVelcityZ, false);
      break;
    case MonsterState::SCAREBACK:
      perfectComboCount = 1;
      SetTouchTrigger(false);
      MonsterHitScareBackMove(backScareVelcityZ, false);
      break;
    default:
      break;
  }

  const float side = GetBackDirection(s).x;
  // A sideways part between -0.5 and 0.5 keeps the monster in its lane. Example: x of 0.3 gives 0,
  // x of 1.2 gives 1 (right), x of -0.8 gives -1 (left).
  const int direction = side > 0.5f ? 1 : (side < -0.5f ? -1 : 0);
  if (direction != 0 && basicLeftRigthMovement != nullptr) {
    const auto turn = [&](float time, int lanes) {
      if (direction > 0) {
        basicLeftRigthMovement->TurnRightNIndex(time, lanes);
      } else {
        basicLeftRigthMovement->TurnLeftNIndex(time, lanes);
      }
    };
    // Picks lanes by the final state: an attack or hit knock crosses one lane, a thief monster
    // stays in its lane on a hit, and a die-back crosses landCount lanes. Scares and tread deaths
    // do not change lane.
    if (s == MonsterState::BEATTACKBACK) {
      turn(backAttackTime, 1);
    } else if (s == MonsterState::BEHITBACK && !isThiefMonster) {
      turn(backTime, 1);
    } else if (s == MonsterState::DIEBACK && landCount != 0) {
      // The turn gets the death time divided by the lane count: 0.6 seconds and 3 lanes pass 0.2.
      // The landCount test above also keeps this division from dividing by zero.
      turn(backDieTime / static_cast<float>(landCount), landCount);
      RotateMonsterModle(direction > 0 ? 1 : 2);
    }
  }
  if (isNeedJump && basicMovement != nullptr) {
    // Each hop passes half of its move's time to Jump, so height and time must be tuned together
    // with the length of the move.
    const auto hop = [this](float height, float time) { basicMovement->Jump(height, time / 2.0f, true); };
    switch (s) {
      case MonsterState::BEATTACKBACK: hop(attackBackJumpHeight, backAttackTime); break;
      case MonsterState::SCAREBACK: hop(hitScareBackJumpHeight, backScareTime); break;
      case MonsterState::BEHITBACK:
        if (!isThiefMonster) hop(hitBackJumpHeight, backTime);
        break;
      case MonsterState::TREADDIEBACK: hop(treadDieBackJumpHeight, backTreadDieTime); break;
      case MonsterState::DIEBACK: hop(dieBackJumpHeight, backDieTime); break;
      default: break;
    }
  }
  // Passes the final state, not the requested one, since the wait before the triggers return
  // depends on it.
  CloseColliderWithDelay(s, isfromPlayer);
}

// Only the vector is kept. It stays until the next call or until a blast writes backDirection
// directly, so it must be set before MonsterBackMove, which reads it for lane, turn and blast
// orientation.
void Monster::SetBackDirection(engine::Vector3 backDirectionVector, bool /*isLeftRigthAttack*/, AttackType /*type*/) {
  backDirection = backDirectionVector;
}

engine::Vector3 Monster::GetBackDirection(MonsterState /*state*/) { return backDirection; }

// Travel time plus 0.3 seconds: a distance of 6 at speed 12 gives 0.5 + 0.3 = 0.8. A speed of 0
// gives 0.3 instead of a division by zero. TrackBackMoves puts the time back to the bare travel
// time when the move ends.
void Monster::SetBackAttactTimeForMonster() { backAttackTime = (backAttackVelcityZ != 0.0f ? backAttackDistance / backAttackVelcityZ : 0.0f) + 0.3f; }

// The travel time without the extra 0.3 seconds, and 0 for a speed of 0. DelayShowCllider also
// uses it as the trigger pause for the states other than BEHITBACK.
float Monster::GetYiedTime() { return backAttackVelcityZ != 0.0f ? backAttackDistance / backAttackVelcityZ : 0.0f; }

// ---- the moves -----------------------------------------------------------------------------

namespace {

// Without a follower or a current path the result is an empty destination. TrackBackMoves checks
// destinationPath for null and then ends the hit, scare and attack moves by their timers.
DestinationData DestinationAhead(Monster& monster, float distance) {
  RoadFollower* follower = monster.basicMovement != nullptr ? monster.basicMovement->roadFollower.Get() : nullptr;
  return follower != nullptr && follower->pathScript() != nullptr ? follower->GetDestinationZpropotionPath(distance)
                                                                  : DestinationData{};
}

void StartMoving(Monster& monster, float v, bool o) {
  if (monster.basicMovement != nullptr) monster.basicMovement->StartMove(v, o);
}

}  // namespace

void Monster::MonsterHitBackMove(float VelcityZ, bool orientation) {
  canAttackedByPlayer = false;
  // The destination is measured from where the monster stands now, so it is taken before
  // StartMoving sets the body going.
  backZpoportion = DestinationAhead(*this, backDistance);
  // lastState outlives the move: 1 marks a hit or scare knock, 2 an attack knock. CheckFall reads
  // it later to decide whether a fall counts for the combo.
  lastState = 1;
  backTotalTime = 0.0f;
  StartMoving(*this, VelcityZ, orientation);
  mosterState = MonsterState::BEHITBACK;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayHitBackAnimation();
}

// Runs like the hit knock but with its own destination and timer, so the two moves never share
// progress. The voice is stopped before it is played so that it starts afresh when several
// monsters are scared.
void Monster::MonsterHitScareBackMove(float VelcityZ, bool orientation) {
  canAttackedByPlayer = false;
  backScareZpoportion = DestinationAhead(*this, backScareDistance);
  Audio()->StopAudio("VO_Enemy_Scare");
  Audio()->PlaytAudio("VO_Enemy_Scare", 1.0f);
  lastState = 1;
  backScareTotalTime = 0.0f;
  StartMoving(*this, VelcityZ, orientation);
  mosterState = MonsterState::SCAREBACK;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayHitBackAnimation();
}

void Monster::MonsterAttackMove(float VelcityZ, bool orientation) {
  canAttackedByPlayer = false;
  backAttackZpoportion = DestinationAhead(*this, backAttackDistance);
  if (Shadow != nullptr) Shadow->SetActive(false);
  CloseZhunXin();
  CloseGuideTips();
  // The value 2 makes a fall after this blow add to the combo in CheckFall.
  lastState = 2;
  backAttackTotalTime = 0.0f;
  StartMoving(*this, VelcityZ, orientation);
  mosterState = MonsterState::BEATTACKBACK;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayAttackBackAnimation();
}

void Monster::MonsterDieMove(float VelcityZ, bool orientation) {
  canAttackedByPlayer = false;
  // A reversed throw looks for its destination behind the monster, hence the negative distance: 8
  // becomes -8. The sign must agree with the orientation given to StartMoving.
  backDieZpoportion = DestinationAhead(*this, orientation ? -backDieDistance : backDieDistance);
  SetTouchTrigger(false);
  if (Shadow != nullptr) Shadow->SetActive(false);
  CloseZhunXin();
  CloseGuideTips();
  // Score and energy are granted as the body starts to fly. Both calls are guarded by their own
  // flags, so the AddKillScore in MonsterDie adds nothing for this kill.
  AddKillScore();
  AddKillEnergy();
  backDieTotalTime = 0.0f;
  canAdvancing = false;
  StartMoving(*this, VelcityZ, orientation);
  mosterState = MonsterState::DIEBACK;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayDieAnimation();
}

// Follows MonsterDieMove with the tread distance and destination, but leaves the shadow and the
// touch trigger as they are. Both death timers are cleared, while TrackBackMoves advances only the
// tread one in this state.
void Monster::MonsterTreadDieMove(float VelcityZ, bool orientation) {
  canAttackedByPlayer = false;
  backTreadDieZpoportion = DestinationAhead(*this, orientation ? -backTreadDieDistance : backTreadDieDistance);
  AddKillScore();
  AddKillEnergy();
  backDieTotalTime = 0.0f;
  backTreadDieTotalTime = 0.0f;
  canAdvancing = false;
  StartMoving(*this, VelcityZ, orientation);
  mosterState = MonsterState::TREADDIEBACK;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayDieAnimation();
}

// ---- tracking the moves each frame ---------------------------------------------------------

void Monster::TrackBackMoves() {
  const float dt = Player::dt;
  RoadFollower* follower = basicMovement != nullptr ? basicMovement->roadFollower.Get() : nullptr;
  // Taken before any move ends, so that Reached can compare this frame with lastProportion from
  // the frame before.
  const float now = follower != nullptr ? follower->getCurrentProportion() : 0.0f;
  switch (mosterState) {
    case MonsterState::BEHITBACK: {
      backTotalTime += dt;
      // No planned point on the road, so the timer alone ends the knock.
      if (backZpoportion.destinationPath == nullptr) {
        if (backTotalTime >= backTime) MonsterHitBackStopMove();
      } else if (follower != nullptr && Reached(*follower, backZpoportion, lastProportion)) {
        MonsterHitBackStopMove();
        // Placed after the stop, so the distance overshot within this frame is removed and the
        // monster rests exactly on the planned point.
        PutOnDestination(*this, backZpoportion);
        // Clears only the pivot's local z and keeps x and y, which leaves sideways offset and
        // height untouched.
        if (centralPivot != nullptr) {
          engine::Transform* pivot = centralPivot->transform();
          const engine::Vector3 at = pivot->localPosition();
          pivot->SetLocalPosition({at.x, at.y, 0.0f});
        }
      }
      lastProportion = now;
      break;
    }
    case MonsterState::SCAREBACK: {
      SetTouchTrigger(false);
      backScareTotalTime += dt;
      if (backScareZpoportion.destinationPath == nullptr) {
        if (backScareTotalTime >= backScareTime) MonsterHitScareBackStopMove();
      } else if (follower != nullptr && Reached(*follower, backScareZpoportion, lastProportion)) {
        MonsterHitScareBackStopMove();
        PutOnDestination(*this, backScareZpoportion);
      }
      lastProportion = now;
      break;
    }
    case MonsterState::BEATTACKBACK: {
      backAttackTotalTime += dt;
      // Drops the extra 0.3 seconds that SetBackAttactTimeForMonster may have added, so it applies
      // to one knock only.
      const auto resetTime = [this] { backAttackTime = GetYiedTime(); };
      if (backAttackZpoportion.destinationPath == nullptr) {
        if (backAttackTotalTime >= backAttackTime || needPlayHappy) {
          MonsterAttackBackStopMove();
          resetTime();
        }
      } else if (needPlayHappy || (follower != nullptr && Reached(*follower, backAttackZpoportion, lastProportion))) {
        lastProportion = 0.0f;
        MonsterAttackBackStopMove();
        resetTime();
        if (follower != nullptr) {
          const float c = follower->getCurrentProportion();
          const float z = backAttackZpoportion.destinationZporportion;
          // A small overshoot on the road is pulled back: at 0.53 with a destination of 0.50 the
          // follower returns to 0.50. Gaps of 0.1 or more are left alone.
          if (c - z > 0.0f && c - z < 0.1f) {
            follower->setCurrentProportion(z);
          } else if (c < 0.1f && c < z && z > 0.9f) {
            // The monster slid onto the next path, for example at 0.03 with a destination of 0.95.
            // The follower must go back to its former path first, because 0.95 would otherwise be
            // applied to the new one.
            follower->SetBackOnPath();
            follower->setCurrentProportion(z);
          }
          follower->UpdatePosition(true);
        }
      }
      // Read again instead of using now, because the follower may just have been moved back. A
      // stale value could look like a path change in the next frame.
      lastProportion = follower != nullptr ? follower->getCurrentProportion() : 0.0f;
      break;
    }
    case MonsterState::DIEBACK: {
      SetTouchTrigger(false);
      backDieTotalTime += dt;
      // Deaths end by time, not by reaching the destination. A ratio of 0.5 with a death time of
      // 0.8 ends the flight after 0.4 seconds.
      if (backDieTotalTime >= backDieTime * backDieTimeRatio) {
        // Only a full-length forward flight is set on its planned point. A shortened one has not
        // covered the distance, and placing it there would make the body jump.
        if (backDieTimeRatio == 1.0f && follower != nullptr && !follower->reverse) PutOnDestination(*this, backDieZpoportion);
        MonsterDieStopMove();
      }
      break;
    }
    case MonsterState::TREADDIEBACK: {
      backTreadDieTotalTime += dt;
      if (backTreadDieTotalTime >= backTreadDieTime * backTreadDieTimeRatio) {
        if (backTreadDieTimeRatio == 1.0f && follower != nullptr && !follower->reverse) {
          PutOnDestination(*this, backTreadDieZpoportion);
        }
        MonsterDieStopMove();
      }
      break;
    }
    default:
      break;
  }
}

// ---- ends of the moves ---------------------------------------------------------------------

void Monster::MonsterHitBackStopMove() {
  // Undoes the block set when the knock began. Without it the player could not hit the monster
  // again.
  canAttackedByPlayer = true;
  if (basicMovement != nullptr) basicMovement->StopMove(false);
  LookAt();
  SetComfirmStatus(false);
  // The happy request is used up here: the flag is cleared and the monster goes idle instead of
  // taking its usual next step, AfterHitBackStop.
  if (needPlayHappy) {
    mosterState = MonsterState::IDEL;
    needPlayHappy = false;
    if (monsterAnimationController != nullptr) monsterAnimationController->PlayHappyAnimation();
  } else {
    AfterHitBackStop();
  }
}

void Monster::MonsterHitScareBackStopMove() {
  canAttackedByPlayer = true;
  if (basicMovement != nullptr) basicMovement->StopMove(false);
  LookAt();
  if (needPlayHappy) {
    mosterState = MonsterState::IDEL;
    needPlayHappy = false;
    if (monsterAnimationController != nullptr) monsterAnimationController->PlayHappyAnimation();
  } else {
    // A scared monster goes straight back to running, without the distance check that can follow a
    // hit or attack knock.
    MonsterRun(false);
  }
}

void Monster::MonsterAttackBackStopMove() {
  if (basicMovement != nullptr) basicMovement->StopMove(false);
  canAttackedByPlayer = true;
  LookAt();
  SetComfirmStatus(false);
  if (needPlayHappy) {
    mosterState = MonsterState::IDEL;
    needPlayHappy = false;
    if (monsterAnimationController != nullptr) monsterAnimationController->PlayHappyAnimation();
  } else {
    AfterAttackBackStop();
  }
  // Shows the shadow that MonsterAttackMove hid. It stands after both branches, so the happy
  // ending restores it as well.
  if (Shadow != nullptr) Shadow->SetActive(true);
}

namespace {

// StandUpChoice: 0 stands up, 1 warns, 2 attacks, by the heroine's distance.
int StandUpChoice(const Monster& monster, MonsterState still) {
  const Player* heroine = Player::sharedPlayer();
  // With no heroine, or while she is not under control, the monster only warns and never attacks.
  if (heroine == nullptr || !heroine->isControl) return 1;
  const float d = std::abs(monster.transform()->position().z - heroine->transform()->position().z);
  // Only the distance along z counts, not the lane. Example with a warning distance of 20 and an
  // attack distance of 8: at 25 it stands up if still in the knock state and warns otherwise, at
  // 12 it warns, at 5 it attacks. Exactly 20 warns and exactly 8 attacks.
  if (d > monster.warningTriggerDistance) return monster.mosterState == still ? 0 : 1;
  return d > monster.playAttackAnimationDistance ? 1 : 2;
}

}  // namespace

void Monster::CheckDistanceForHitBackStop() {
  switch (StandUpChoice(*this, MonsterState::BEHITBACK)) {
    case 0: MonsterHitStandUp(); break;
    case 2: HitBackToAttack(); break;
    default: HitBackToWarning(); break;
  }
}

void Monster::CheckDistanceForAttackBackStop() {
  switch (StandUpChoice(*this, MonsterState::BEATTACKBACK)) {
    case 0: MonsterAttackStandUp(); break;
    case 2: AttackBackToAttack(); break;
    default: AttackBackToWarning(); break;
  }
}

// The state is written after the animation call, so the given state holds whatever the controller
// does, and it is set even when there is no controller.
void Monster::PlayInto(void (MonsterAnimationController::*play)(), MonsterState state) {
  if (MonsterAnimationController* controller = monsterAnimationController.Get()) (controller->*play)();
  mosterState = state;
}

void Monster::MonsterHitStandUp() { PlayInto(&MonsterAnimationController::PlayHitStandUpAnimation, MonsterState::HITGETUP); }

void Monster::MonsterAttackStandUp() { PlayInto(&MonsterAnimationController::PlayAttackStandUpAnimation, MonsterState::ATTACKGETUP); }

void Monster::HitBackToWarning() {
  PlayInto(&MonsterAnimationController::PlayHitBackToWarning, MonsterState::WARNING);
  PlayWarningSound();
}

void Monster::HitBackToAttack() { PlayInto(&MonsterAnimationController::PlayHitBackToAttack, MonsterState::ATTACKING); }

void Monster::AttackBackToWarning() {
  PlayInto(&MonsterAnimationController::PlayAttackBackToWarning, MonsterState::WARNING);
  PlayWarningSound();
}

void Monster::AttackBackToAttack() { PlayInto(&MonsterAnimationController::PlayAttackBackToAttack, MonsterState::ATTACKING); }

void Monster::MonsterDieStopMove() {
  SetComfirmStatus(false);
  if (basicMovement != nullptr) basicMovement->StopMove(true);
  backDieTotalTime = 0.0f;
  // The state leaves the die-back before MonsterDie runs, so TrackBackMoves will not end the same
  // death twice.
  mosterState = MonsterState::IDE;
  if (InFever() && monsterAnimationController != nullptr) monsterAnimationController->PlayDieAnimation();
  // Restores the shadow hidden by MonsterDieMove before MonsterDie returns the object to the pool,
  // so that it does not come out again without one.
  if (Shadow != nullptr) Shadow->SetActive(true);
  MonsterDie();
}

// ---- trigger pause -------------------------------------------------------------------------

void Monster::CloseColliderWithDelay(MonsterState state, bool isfromPlayer) {
  // An inactive object, such as one already back in the pool, starts no trigger pause.
  if (!gameObject()->activeInHierarchy()) return;
  // A new blow restarts the wait. Otherwise the pause of an earlier blow could end in the middle
  // of this knock and switch the triggers back on too soon.
  StopRoutine("DelayShowCllider");
  StartRoutine("DelayShowCllider", DelayShowCllider(state, isfromPlayer));
}

engine::Routine Monster::DelayShowCllider(MonsterState state, bool isfromPlayer) {
  if (attackTrigger != nullptr) attackTrigger->SetEnabled(false);
  // A blow from the player leaves monsterTrigger on, while other knocks pause it too.
  if (!isfromPlayer && monsterTrigger != nullptr) monsterTrigger->SetEnabled(false);
  if (GetCanHideMonsterAttackMonsterTrrigger()) SetTouchTrigger(true);
  co_await engine::WaitForSeconds(state == MonsterState::BEHITBACK ? backTime : GetYiedTime());
  // The blood is read after the wait, so a monster that died meanwhile stays without triggers
  // unless CanShowTrigger allows them.
  if (monsterBlood > 0.0f || CanShowTrigger()) SetTriggers(true, true, true);
}

// ---- perfect hits --------------------------------------------------------------------------

void Monster::CheckIsPerfect(bool /*_beattack*/) {
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  Player* heroine = playerScript();
  if (heroine == nullptr) return;
  // Worked out again on every call, so a tool that starts or ends changes the window at once.
  perfectDist = neighbours.InAttackAccure() ? usingToolPerfectAttackRatio : normalPerfectAttackRatio;
  // The window widens to 20 until guide 0 has occurred, and also during a guide on a level whose
  // name does not begin with lv_preLevel. This overrides the tool's ratio as well.
  if (!Factory()->GetNewbieGuideService()->IsGuideOccured(0) ||
      (heroine->isGuide() && !heroine->RealCurrectLevelName.starts_with("lv_preLevel"))) {
    perfectDist = 20.0f;
  }
  if (mosterState == MonsterState::BEATTACKBACK) return;
  // Example with perfectDist 4: a distance of 3 opens the window and 5 closes it again. A negative
  // distance neither opens nor closes it, so an open window stays open.
  const bool within = distanceWithPlayer >= 0.0f && distanceWithPlayer <= perfectDist;
  if (!isPerfectStatus && within && !IsCrashTarget(*this) && !isDie) {
    isPerfectStatus = true;
    if (monsterLifeBar != nullptr) monsterLifeBar->PreChangeToPerfectBar();
  } else if (isPerfectStatus && distanceWithPlayer > perfectDist && !isDie) {
    isPerfectStatus = false;
    if (monsterLifeBar != nullptr) monsterLifeBar->ChangeToNormalBar();
  }
}

// isPerfectStatus says the window is open, isPerfectAttack says this blow was perfect. Normally
// the blow copies the window; forcing sets both, so they agree.
void Monster::SetIsPerfectAttack(bool isForceSet) {
  if (isForceSet) {
    isPerfectStatus = true;
    isPerfectAttack = true;
  } else {
    isPerfectAttack = isPerfectStatus;
  }
}

void Monster::FinalAttackPerfectChangge() {
  if (isPerfectAttack) return;
  // Works on blows that were not perfect. A count of 2 drops to 1 and the blow stays ordinary,
  // while a count of 5 is not lowered and makes the blow perfect.
  if (perfectComboCount > 1 && perfectComboCount != 5) --perfectComboCount;
  if (perfectComboCount > 1) isPerfectAttack = true;
}

void Monster::AddPerfectAttackCount() { perfectComboCount = std::min(perfectComboCount + 1, 2); }

void Monster::ClearPerfectAttackMutiple(bool _clearComboMutiple) {
  if (_clearComboMutiple) perfectComboCount = 1;
}

// The priority only rises: after 1 and then 2, another 1 leaves it at 2. The order in which
// several death causes report therefore does not matter. PlayDieParticle checks for 3.
void Monster::SetDieExplosionPriority(int priority) { dieExplosionEeffectsPriority = std::max(dieExplosionEeffectsPriority, priority); }

// ---- death ---------------------------------------------------------------------------------

void Monster::ReportKill() {
  // Makes the report happen once per life. Callers must set isDie after this call, never before.
  if (isDie) return;
  if (InGameDataManager* run = RunState()) {
    run->KillMonsterKPIChange(MonsterTypeName(), killState_KillType, isPerfectAttack, run->GetCurrentCombo());
  }
  ReportDailyTask(ZorvDailyTaskType::KillMonster, 1);
  MonsterRunTally::CountKill(MonsterTypeName());
}

void Monster::MonsterDie() {
  // Does nothing for knock deaths, which were reported in MonsterBackMove. It counts the deaths
  // that skip the knock, such as a fall.
  ReportKill();
  isDie = true;
  canAttackedByPlayer = false;
  SetEnabled(false);
  PlayMonsterDieSound();
  const std::string_view name = gameObject()->name();
  Player* heroine = playerScript();
  // Names starting with E_N_T give their treasure. The others may roll for an event chest, except
  // fever kinds and kills during a guide.
  if (name.starts_with("E_N_T")) {
    GetMonsterTreasure();
  } else if (!IsFeverKind(MonsterTypeName()) && (heroine == nullptr || !heroine->isGuide())) {
    ChestBonus();
  }
  if (monsterLifeBar != nullptr) monsterLifeBar->HideAllBlood();
  // Matters for deaths without a death move, such as a fall. After MonsterDieMove or
  // MonsterTreadDieMove the flag makes it do nothing.
  AddKillScore();
  // Must come before HideMonster, which moves the body far away; the effect is given that body for
  // its place.
  PlayDieParticle();
  if (monsterAnimationController != nullptr) monsterAnimationController->ResetIdel();
  HideMonster();
  if (basicMovement != nullptr) {
    basicMovement->StopMove(true);
    basicMovement->SetFixPostion(true);
  }
  if (monsterAnimationController != nullptr) monsterAnimationController->ResetState();
  AfterDie();
}

void Monster::DieImmediately() {
  if (basicMovement != nullptr) basicMovement->StopMove(true);
}

void Monster::PlayMonsterDieSound() {
  if (InFever()) return;
  Audio()->StopAudio("SFX_Enemy_Dead_boom");
  Audio()->PlaytAudio("SFX_Enemy_Dead_boom", 1.0f);
}

void Monster::PlayDieParticle() {
  // The heroine's effect manager picks the death effect's art (the particle table's row, the
  // fever and event variants) and takes it from the pool.
  engine::Transform* body = modelContainer();
  const Player* heroine = playerScript();
  ParticleActiveManager* effects = heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr;
  if (body == nullptr || effects == nullptr) return;
  // Priority 3 picks the electric effect, which gets no random offset. Other priorities get the
  // front effect, scattered in x and y.
  if (dieExplosionEeffectsPriority == 3) {
    effects->CreateElectricMonsterDieParticle(resetMonsterDieParticleTime, body);
    return;
  }
  const engine::Vector3 offset{engine::Random::Range(RandomStreams::kMonsters, lowX, upX),
                               engine::Random::Range(RandomStreams::kMonsters, lowY, upY), -2.0f};
  effects->CreateMonsterDieFrontParticle(resetMonsterDieParticleTime, body, offset, false);
}

void Monster::HideMonster() {
  // The parking place below has a negative z, so this test keeps a second call from overwriting
  // the real place of death with it.
  if (const engine::Transform* body = modelContainer(); body != nullptr && body->position().z > 0.0f) {
    diePosition = body->position();
  }
  const int n = engine::Random::Range(RandomStreams::kMonsters, 1, 20);
  // Parks the object well away from the road, at varied depths: n of 3 gives z = -200 - 15 = -215.
  // The object goes back to the pool only after the move.
  transform()->SetPosition({100.0f, 100.0f, -200.0f - 5.0f * static_cast<float>(n)});
  ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
}

// Removes the monster without ReportKill, score or coins, so a fever touch that goes through here
// adds nothing to the kill counts.
void Monster::FeverMontserAttackPlayer() {
  PlayDieParticle();
  HideMonster();
  HideColliderImmediate();
}

void Monster::ferverMontserDisaper() {
  if (const engine::Transform* body = modelContainer(); body != nullptr && body->position().z > 0.0f) {
    diePosition = body->position();
  }
  if (monsterLifeBar != nullptr) monsterLifeBar->ReturnLifeBar();
  // Only objects whose name starts with E_F are moved away. Others just record their place and
  // give up their life bar.
  if (gameObject()->name().starts_with("E_F")) {
    const int n = engine::Random::Range(RandomStreams::kMonsters, 1, 20);
    transform()->SetPosition({100.0f, 100.0f, -200.0f - 5.0f * static_cast<float>(n)});
  }
}

// ---- score, energy, coins ------------------------------------------------------------------

float Monster::GetMonsterBasicScore() {
  // Chosen by the prefix of the object's name, not by MonsterTypeName, so renaming an object
  // changes its score. A name that matches no prefix earns 10.
  const std::string_view name = gameObject()->name();
  if (name.starts_with("E_F_F")) return 10.0f;
  if (name.starts_with("E_F_N")) return 5.0f;
  if (name.starts_with("E_N_F")) return 10.0f;
  if (name.starts_with("E_N_G")) return 15.0f;
  if (name.starts_with("E_N_N")) return 5.0f;
  if (name.starts_with("E_N_TC") || name.starts_with("E_N_TD") || name.starts_with("E_N_TR")) return 10.0f;
  if (name.starts_with("E_N_S")) return 30.0f;
  if (name.starts_with("E_N_H")) return 500.0f;
  return 10.0f;
}

float Monster::GetMonsterFinalScore() {
  const float basic = GetMonsterBasicScore();
  // Uses the total blood, not what is left, and the bonus stops at 60. Example for a basic score
  // of 5: blood 3 gives 5 + 15 = 20, and blood 12 and 15 both give 65.
  return monsterTotalBlood > 12.0f ? basic + 60.0f : basic + 5.0f * monsterTotalBlood;
}

void Monster::AddKillScore() {
  if (isAddScoreByKillMonster) return;
  isAddScoreByKillMonster = true;
  // The count rises to at most 2, and a blow that was not perfect brings 2 back to 1. From 1, a
  // perfect kill scores with 2 and an ordinary kill with 1.
  perfectComboCount = std::min(perfectComboCount + 1, 2);
  if (!isPerfectAttack && perfectComboCount == 2) perfectComboCount = 1;
  const engine::Transform* body = modelContainer();
  const engine::Vector3 at = (body != nullptr ? body->position() : transform()->position()) + engine::Vector3{0.0f, 1.0f, 0.0f};
  if (InGameDataManager* run = RunState()) run->AddScoreByKillMonster(GetMonsterFinalScore(), at, isPerfectAttack, perfectComboCount);
}

void Monster::AddKillEnergy() {
  if (isAddKillEnergy) return;
  // Set before the conditions below, so a kill that earns no energy now cannot earn it in a later
  // call.
  isAddKillEnergy = true;
  const Player* heroine = playerScript();
  if (InFever() || heroine == nullptr || !heroine->isEnegyMax()) return;
  if (InGameDataManager* run = RunState()) run->addEnergyByKillMonster(isPerfectAttack);
}

void Monster::CoinBonus() {
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  const int n = neighbours.InDoubleCoin() ? 2 : 1;
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  if (tallies == nullptr) return;
  const bool fever = IsFeverKind(MonsterTypeName());
  const GateConfiguration* gate = Factory()->GetGateConfiguration();
  // During the special event the kill pays event coins instead of ordinary ones, and no coins
  // burst from the body.
  if (gate != nullptr && gate->isSpecialEventTime()) {
    tallies->GainYuRenbi(n);
    if (fever) tallies->FromFeverMonsterYRCoin += n;
    return;
  }
  // The coins that burst from the body credit themselves as they start.
  const engine::Transform* body = modelContainer();
  const int burst = MonsterBonusCoinManager::BurstFromKill((body != nullptr ? body : transform())->position(), n);
  // Pays only the part that did not burst: with n at 2 and one coin burst, one more is credited
  // here. The fever tally below still counts all n.
  if (burst < n) tallies->GainCoin(n - burst);
  if (fever) tallies->FromFeverMonsterCoin += n;
}

bool Monster::ChestCountAtCap(int count, int level) {
  const double l = level;
  // Example: level 10 gives 5 - 1.25 = 3.75, rounded up to 4 and lifted to the minimum of 5. The
  // curve itself peaks at level 20 with 10 - 5 = 5.
  return count >= std::max(5, static_cast<int>(std::ceil(0.5 * l - 0.0125 * l * l)));
}

int Monster::ChristmasChestThreshold(int level, int multiplier) {
  const double l = level;
  // Example: level 3 gives 7.2 - 2.16 + 8 = 13.04, cut to 13. A multiplier of 50 makes it 1.5 * 13
  // = 19.5, cut to 19. At level 12 the formula gives 2, so the minimum of 8 applies.
  int t = std::max(8, static_cast<int>(2.4 * l - 0.24 * l * l + 8.0));
  if (multiplier >= 1) t = static_cast<int>((multiplier * 0.01 + 1.0) * t);
  return t;
}

int Monster::NurseChestThreshold(int level, bool chanceUp, int buff, int upGaiLv) {
  const double l = level;
  // The inner cast drops the fraction before 5.72 is added: level 3 gives 6.12, then 6, then
  // 11.72, cut to 11. With the chance raised, buff 2 and upGaiLv 1 give (30 + 11) * 1.1 = 45.1,
  // cut to 45.
  int t = std::max(8, static_cast<int>(static_cast<int>(2.4 * l - 0.12 * l * l) + 5.72));
  if (chanceUp) t = static_cast<int>((buff * 15.0 + t) * (upGaiLv * 0.1 + 1.0));
  return t;
}

bool Monster::CanGetChristmasChest() {
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  if (!neighbours.ChristmasChestsOpen() || tallies == nullptr) return false;
  const int level = CurrectGameLevel();
  // Checked before TakeFirstChristmasChest, so a run at its cap does not use up the first chest.
  if (ChestCountAtCap(tallies->currentTrophyData.ChristmasChestCount, level)) return false;
  // The first chest needs no draw, so it also takes nothing from the kill-chest random stream.
  if (neighbours.TakeFirstChristmasChest()) return true;
  const int t = ChristmasChestThreshold(level, neighbours.ChristmasChestMultiplier());
  const int draws = Factory()->GetGameStatisticsService()->GetMaxTravel() < 9 ? 1600 : 2300;
  // A draw equal to the threshold wins too, so 13 accepts the values 0 to 13. The smaller range
  // for a best travel below 9 makes a win likelier.
  return engine::Random::Range(RandomStreams::kKillChests, 0, draws) <= t;
}

bool Monster::CanGetHuShiChest() {
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  if (!neighbours.NurseEventOpen() || tallies == nullptr) return false;
  const int level = CurrectGameLevel();
  if (ChestCountAtCap(tallies->currentTrophyData.HushiChestCount, level)) return false;
  const bool up = neighbours.NurseChanceUp();
  // The buff and level are asked for only while the chance is raised; otherwise zeros are passed,
  // which NurseChestThreshold does not use.
  const int t = NurseChestThreshold(level, up, up ? neighbours.NurseChestBuff() : 0, up ? neighbours.NurseUpGaiLv() : 0);
  return engine::Random::Range(RandomStreams::kKillChests, 0, 1800) <= t;
}

void Monster::ChestBonus() {
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  if (tallies == nullptr) return;
  std::string_view effectName;
  // The nurse chest is drawn only when the Christmas one fails, so a kill gives at most one chest.
  // Swapping the two would change both the odds and the order of random draws.
  if (CanGetChristmasChest()) {
    tallies->GainChristmasChest(1);
    effectName = "XueRenChestTexiao";
  } else if (CanGetHuShiChest()) {
    tallies->GainHushiChest(1);
    effectName = "HushiChestTexiao";
  } else {
    return;
  }
  Audio()->PlaytAudio("lucky", 1.0f);
  engine::GameObject* effect = ObjectPool::DefaultObjectPool()->GetObjectFromPool(effectName);
  // The chest is already credited at this point, so an empty pool costs only the flying effect.
  if (effect == nullptr) return;
  if (effectName == "HushiChestTexiao") HushiBoxTexiao = effect;
  const Player* heroine = playerScript();
  if (engine::Transform* holder = heroine != nullptr ? ChildAt(heroine->transform(), {4}) : nullptr) {
    effect->transform()->SetParent(holder, true);
  }
  // Set after the parent, as a world position, so the effect starts at the monster's body although
  // it hangs under the heroine.
  if (const engine::Transform* body = modelContainer()) effect->transform()->SetPosition(body->position());
  effect->transform()->SetLocalRotation(engine::Quaternion::identity());
  if (auto* fly = effect->GetComponent<ChestFlyInGame>()) fly->FlyToChareter();
}

void Monster::PlayRandowAttckAudio() {
  if (gameObject()->name().starts_with("E_N_H")) Audio()->StopAudio("SFX_Huge_Hit");
  Audio()->PlaytAudio("SFX_Attack0", 0.7f);
  Audio()->PlaytAudio("SFX_Attack2", 0.7f);
}

// ---- area blasts ---------------------------------------------------------------------------

void Monster::AttactedByShield() {
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  const Player* heroine = playerScript();
  if (heroine == nullptr || !neighbours.InShield()) return;
  const engine::Transform* body = modelContainer();
  const engine::Vector3 at = body != nullptr ? body->position() : transform()->position();
  const engine::Vector3 her = heroine->transform()->position();
  // Measured in all three axes, and a monster exactly at the range is not hit.
  if ((at - her).magnitude() >= neighbours.ShieldRange()) return;
  // The shield's kill is counted once, by the knock's own kill report (with kill type 5): the
  // monster stays in range for several frames and flies on through it dead.
  if (mosterState == MonsterState::DIEBACK || isDie || IsCrashTarget(*this)) return;
  // Must be set before the knock, because ReportKill reads the kill type inside MonsterBackMove.
  SetMonsterKillState(5);
  backDirection = at - her;
  MonsterBackMove(true, MonsterState::DIEBACK, false, false, false, false, false, false);
  // Raises the priority above the 1 that the die-back sets during the knock.
  SetDieExplosionPriority(2);
}

namespace {

std::optional<engine::Vector3> BlastCentre(Notification* notification) {
  if (notification == nullptr) return std::nullopt;
  // A notification without bombPostion gives no centre, and the blast handlers then leave the
  // monster alone.
  if (const auto* at = notification->Find<engine::Vector3>("bombPostion")) return *at;
  return std::nullopt;
}

}  // namespace

void Monster::ZorvInBombRangeMonster(Notification* notification) {
  const std::optional<engine::Vector3> centre = BlastCentre(notification);
  const engine::Transform* body = modelContainer();
  if (!centre || body == nullptr) return;
  if ((body->position() - *centre).magnitude() > MonsterNeighbours::Shared().BombRange()) return;
  // Points from the blast to the monster and keeps its length. Example: a monster at z 10 and a
  // blast at z 12 give -2, which MonsterBackMove turns into a reversed throw because the blast
  // flag is passed as true.
  backDirection = body->position() - *centre;
  BombToolMonster::SetIsHaveMonsterInRange(true);
  MonsterBackMove(true, MonsterState::DIEBACK, false, false, true, false, false, false);
}

// Uses the missile's range and the same blast rule for the throw, but does not set the
// BombToolMonster flag. A monster exactly at the range is hit.
void Monster::ZorvInGuidedMissileRangeMonster(Notification* notification) {
  const std::optional<engine::Vector3> centre = BlastCentre(notification);
  const engine::Transform* body = modelContainer();
  if (!centre || body == nullptr) return;
  if ((body->position() - *centre).magnitude() > MonsterNeighbours::Shared().MissileRange()) return;
  backDirection = body->position() - *centre;
  MonsterBackMove(true, MonsterState::DIEBACK, false, false, true, false, false, false);
}

void Monster::ZorvRebirthAoe(Notification* notification) {
  const Player* heroine = playerScript();
  const engine::Transform* body = modelContainer();
  if (notification == nullptr || heroine == nullptr || body == nullptr) return;
  const auto* length = notification->Find<float>("aoeLength");
  if (length == nullptr) return;
  const engine::Vector3 her = heroine->transform()->position();
  // Only the distance along z counts, so monsters in every lane are struck, both ahead of her and
  // behind.
  if (std::abs(body->position().z - her.z) >= *length) return;
  // Both flags are set before the knock, because the kill report and the score inside it read
  // isPerfectAttack.
  isPerfectStatus = true;
  isPerfectAttack = true;
  backDirection = body->position() - her;
  MonsterBackMove(true, MonsterState::DIEBACK, false, false, true, false, false, false);
}

// ---- falling -------------------------------------------------------------------------------

void Monster::CheckFall() {
  // The fall takes two calls: one notices the drop below the road and speeds it up, the next one
  // ends the monster here.
  if (isfalldie) {
    canAttackedByPlayer = false;
    if (lastState == 2) {
      if (InGameDataManager* run = RunState()) run->TriggerCombo();
    }
    MonsterDie();
    // Fever kinds are paid here because the payment in MonsterBackMove is reached only by a knock.
    // The flag is then cleared so the death runs once.
    if (IsFeverKind(MonsterTypeName())) CoinBonus();
    isfalldie = false;
    return;
  }
  const engine::Transform* body = modelContainer();
  if (body == nullptr || basicMovement == nullptr) return;
  const float y = body->localPosition().y;
  // Only a living monster with its body between -3 and -1 starts to fall: -2 counts, while -0.5
  // does not. One killed by a knock is left to its own death move.
  if (y > -3.0f && y < -1.0f && monsterBlood > 0.0f && !isDie) {
    isfalldie = true;
    fallDieFrom = body->position();
    basicMovement->SetGravity(-30.0f);
    basicMovement->SetVelocityY(-30.0f);
  }
}
