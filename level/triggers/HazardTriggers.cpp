/*
 * Handles contact with the hurting obstacle and with small obstacles and walls at the side of the
 * lane. Each enter handler first sorts out whose collider it got, the heroine's, a missile's or a
 * monster's, and a monster's state then decides whether a side piece pushes it away. Deaths go
 * through Demise::KillMonster, so the combo rule is the same for each hazard.
 */
#include "level/triggers/HazardTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/templates/Fields.h"
#include "level/triggers/Demise.h"
#include "level/triggers/LevelNeighbours.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "run/RebirthManager.h"

namespace {

// PushedOffObstacle: the states in which a side obstacle pushes a monster away: every state up to
// RUNCALLUP except ADVANCE, IDE and IDLECALLUP.
bool PushedOffObstacle(MonsterState state) {
  switch (state) {
    case MonsterState::IDEL:
    case MonsterState::ATTACKING:
    case MonsterState::BEATTACKBACK:
    case MonsterState::BEHITBACK:
    case MonsterState::DIEBACK:
    case MonsterState::TREADDIEBACK:
    case MonsterState::WARNING:
    case MonsterState::RUN:
    case MonsterState::SCARERUN:
    case MonsterState::ATTACKGETUP:
    case MonsterState::HITGETUP:
    case MonsterState::SCAREBACK:
    case MonsterState::RUNCALLUP: return true;
    // A state added to the enum lands here and is not pushed until it is listed above.
    default: return false;
  }
}

// Narrower than PushedOffObstacle: a monster in RUN is pushed off a small obstacle but not off a
// side wall.
bool KnockedBack(MonsterState state) {
  return state == MonsterState::BEATTACKBACK || state == MonsterState::BEHITBACK || state == MonsterState::DIEBACK;
}

}  // namespace

void HurtTrigger::OnTriggerEnter(engine::Collider* other) {
  Player* heroine = Player::sharedPlayer();
  // While she is being revived this test fails even for her body, and control moves on to the
  // monster check below.
  if (TriggerContact::IsHeroineBody(other) && !RebirthManager::isRebirthing) {
    if (heroine == nullptr || LevelNeighbours::Shared().inShield()) return;
    // A forward attack costs no blood here, whether or not she was enlarged.
    if (heroine->playerAttackStatus() == PlayerAttackStatus::FORWARD_ATTACK) {
      heroine->SetEnlargeInvincible(false);
    } else {
      LevelNeighbours::Shared().subBlood(false, -1);
    }
    return;
  }
  if (Monster* monster = TriggerContact::MonsterOf(other)) Demise::KillMonster(monster);
}

void LittleObstacleSide::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineBody(other)) {
    playerScript = Player::sharedPlayer();
    return;
  }
  // Missiles are handled before ignoreMonster is looked at, so they blow up on obstacles that let
  // monsters through as well.
  if (TriggerContact::IsNamed(other, "Missile")) {
    LevelNeighbours::Shared().MissleBomb(other->gameObject());
    return;
  }
  if (ignoreMonster) return;
  Monster* monster = TriggerContact::MonsterOf(other);
  if (monster != nullptr && PushedOffObstacle(monster->mosterState)) {
    monster->moveBackLeftRight(gameObject(), monster->gameObject());
  }
}

void LittleObstacleSide::DescribeFields(engine::Fields<LittleObstacleSide>& fields) {
  fields.Add("canClimb", &LittleObstacleSide::canClimb).Add("ignoreMonster", &LittleObstacleSide::ignoreMonster);
}

void LittleWallSide::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineBody(other)) {
    playerScript = Player::sharedPlayer();
    // The reference is refreshed on each contact and tested before use, as there may be no shared
    // player.
    if (playerScript && !playerScript->shouldNotBounce) playerScript->moveBackLeftRight(gameObject());
    return;
  }
  Monster* monster = TriggerContact::MonsterOf(other);
  if (monster != nullptr && KnockedBack(monster->mosterState)) {
    monster->moveBackLeftRight(gameObject(), monster->gameObject());
    monster->SetBackAttactTimeForMonster();
  }
}

void FallDemise::Awake() { gameObject()->SetLayer(Demise::kLayer); }
