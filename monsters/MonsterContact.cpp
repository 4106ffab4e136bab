/*
 * Decides what happens when a monster touches the heroine and when two monsters touch each other.
 * For the heroine, OnTriggerEnter first drops the touches that do not count, then takes the fever
 * path, the invulnerable path or the ordinary hurt path; Decide holds the rules by monster type,
 * and helpers apply the push, the monster's reaction and the blood loss in that order. Between
 * monsters, the component kinds, the relative position and the other monster's state choose who is
 * thrown back or dies. The trigger parts expect their Monster two levels up in the hierarchy and
 * do nothing when it is not there.
 */
#include "monsters/MonsterContact.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "monsters/Monster.h"
#include "monsters/MonsterNeighbours.h"
#include "monsters/ShieldMonster.h"
#include "monsters/TreasureAndBombMonsters.h"
#include "monsters/MonsterRunTally.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"

namespace {

constexpr int kContactHugeMonsterGuide = 24;

// Gives null when the part has no grandparent or the grandparent has no Monster.
Monster* GrandparentMonster(const engine::Component* part) {
  const engine::Transform* parent = part->transform()->parent();
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  return grandparent != nullptr ? grandparent->gameObject()->GetComponent<Monster>() : nullptr;
}

// Makes the same two-level climb from the touched collider, so a collider at another depth yields
// null or a different object's monster.
Monster* MonsterOfTouch(const engine::Collider* other) {
  const engine::Transform* parent = other->transform()->parent();
  const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  return grandparent != nullptr ? grandparent->gameObject()->GetComponent<Monster>() : nullptr;
}

// Compares exact classes: asking for "Monster" does not match an object whose component is a
// ShieldMonster, although that class derives from Monster.
bool HasKind(const engine::GameObject* obj, std::string_view type) {
  if (obj == nullptr) return false;
  // By the registered class, so that a touch does not demangle names; a kind no template can
  // make (not registered) is on no monster.
  const engine::ComponentType* kind = engine::ComponentRegistry::Find(type);
  if (kind == nullptr || kind->cppType == nullptr) return false;
  for (int i = 0; i < obj->componentCount(); ++i) {
    if (typeid(*obj->GetComponentAtIndex(i)) == *kind->cppType) return true;
  }
  return false;
}

int HeroineLane(const Player& heroine) {
  // Without a movement component she counts as being in lane 0.
  return heroine.basicLeftRigthMovement != nullptr ? heroine.basicLeftRigthMovement->GetNowRoadIndex() : 0;
}

bool IsFeverTarget(const engine::GameObject* target) { return target != nullptr && target->name().starts_with("E_F"); }

}  // namespace

// ---- heroine contact -----------------------------------------------------------------------

void MonsterAttackTrigger::Awake() { monster = GrandparentMonster(this); }

Player* MonsterAttackTrigger::playerScript() const { return Player::sharedPlayer(); }

Monster* MonsterAttackTrigger::TakeMonster() {
  // The lookup is repeated at each accepted touch, so the reference taken in Awake is replaced if
  // the part now hangs under another monster.
  monster = GrandparentMonster(this);
  return monster.Get();
}

// Works from the given facts alone and changes nothing. Fever outranks invulnerability, which
// outranks being hurt. A ShieldMonster with its shield intact in the next lane gives push and
// blood; a ThiefMonster there gives kHurt with neither; a HugeMonster gives death from any lane.
ContactOutcome MonsterAttackTrigger::Decide(const ContactFacts& f) {
  ContactOutcome out;
  if (f.fever) {
    out.kind = ContactOutcome::Kind::kFever;
    return out;
  }
  if (f.invulnerable) {
    out.kind = f.sameLane ? ContactOutcome::Kind::kCounterBlow : ContactOutcome::Kind::kIgnored;
    return out;
  }
  out.kind = ContactOutcome::Kind::kHurt;
  // The push applies to a touch from another lane; once the shield is broken, blood is still lost
  // but she is not pushed.
  out.push = f.monsterType == "ShieldMonster" && !f.sameLane && f.shieldIntact;
  if (f.monsterType == "SpecialMonster" || f.monsterType == "ThiefMonster") {
    out.blood = f.sameLane;
  } else if (f.monsterType == "HugeMonster") {
    out.death = true;
  } else {
    out.blood = true;
  }
  return out;
}

void MonsterAttackTrigger::OnTriggerEnter(engine::Collider* other) {
  Monster* own = monster.Get();
  // The cheap name checks run on the cached monster before the hierarchy is climbed again.
  if (own == nullptr || own->gameObject()->name() == "Enemy" || other == nullptr ||
      other->gameObject()->name() != Player::kBodyName) {
    return;
  }
  own = TakeMonster();
  Player* heroine = playerScript();
  if (own == nullptr || heroine == nullptr) return;
  // The lane comparison is made once, before the push can send her to another lane, so the
  // monster's reaction and the blood loss judge the same moment.
  const bool sameLane = own->LaneIndex() == HeroineLane(*heroine);
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  // While she is dying, being reborn, diving down, shielded or marked impactReady, a touch has no
  // effect at all.
  if (heroine->impactReady || !heroine->alive || heroine->fallDie || heroine->crashDie || RebirthManager::isRebirthing ||
      (heroine->basicMovement != nullptr && heroine->basicMovement->isDiveDown) || neighbours.InShield()) {
    return;
  }
  const RayCastManager* rays = heroine->rayCastManager.Get();
  const engine::GameObject* target1 = rays != nullptr ? rays->beCrashObj_1.Get() : nullptr;
  const engine::GameObject* target2 = rays != nullptr ? rays->beCrashObj_2.Get() : nullptr;
  // A monster held in either of the ray manager's two crash slots is left out of this contact
  // path.
  if (target1 == own->gameObject() || target2 == own->gameObject()) return;
  if (heroine->GetIsInvincible()) return;

  InGameDataManager* run = heroine->ingamedatamanager.Get();
  // In fever a touch costs the combo, the score multiplier and energy; this branch returns before
  // any blood is taken.
  if (heroine->isFever) {
    if (run != nullptr) {
      run->EndCombo();
      run->SetFeverScoreMultiplier(1);
    }
    NotificationCenter::Post(this, ZorVNotificationConstant::REDUCE_ENERGY_PERATTACTED);
    own->FeverMontserAttackPlayer();
    NotificationCenter::Post(this, ZorVNotificationConstant::UI_SHOW_HURT_COVER);
    return;
  }
  // This comes after the fever branch, so fever targets block the touch just when she is not in
  // fever herself.
  if (neighbours.IsPlayInCameraAnimation() || !own->canAttackedByPlayer || heroine->invincibleMonsterBuff ||
      IsFeverTarget(target1) || IsFeverTarget(target2)) {
    return;
  }
  // She loses no blood here; in the same lane the monster takes the blow instead.
  if (heroine->iswudiforMonster()) {
    SetMonsterByWuDiAttack(sameLane);
    return;
  }
  const auto* shield = HasKind(own->gameObject(), "ShieldMonster") ? own->GetComponent<ShieldMonster>() : nullptr;
  // Fever and invulnerability are passed as false because both cases have returned above, so
  // Decide goes to its hurt rules.
  const ContactOutcome outcome =
      Decide({own->MonsterTypeName(), sameLane, false, false, shield != nullptr && !shield->isBreakShield});
  if (outcome.push) PlayerBeShildMonsterAttacked();
  SetMonsterStartAttackNeedDo(sameLane);
  CantrolPlayerBlood(sameLane);
}

// Runs for any collider that leaves, not just the heroine's body.
void MonsterAttackTrigger::OnTriggerExit(engine::Collider* /*other*/) {
  if (Monster* own = monster.Get()) own->ResetIdelState();
}

void MonsterAttackTrigger::SetMonsterByWuDiAttack(bool sameLane) {
  Monster* own = monster.Get();
  if (own == nullptr || !sameLane) return;
  const std::string_view type = own->MonsterTypeName();
  // SpecialMonster and FlyMonster go straight to DIEBACK, whatever blood they have.
  if (type == "SpecialMonster") {
    own->MonsterBackMove(true, MonsterState::DIEBACK, false, true, false, false, true, true);
    return;
  }
  if (type == "FlyMonster") {
    own->MonsterBackMove(true, MonsterState::DIEBACK, false, false, false, false, false, false);
    return;
  }
  // Must come before the move, which picks its state from the blood this leaves: above 0 is
  // BEATTACKBACK, 0 or less is DIEBACK.
  own->SetMonsterBlood(false);
  own->MonsterBackMove(true, own->monsterBlood > 0.0f ? MonsterState::BEATTACKBACK : MonsterState::DIEBACK, true, true,
                       false, type == "ThiefMonster", true, false);
}

void MonsterAttackTrigger::PlayerBeShildMonsterAttacked() {
  Player* heroine = playerScript();
  Monster* own = monster.Get();
  // While beAttacking is set, further touches cannot push her again; WaitSetBeAttack clears it
  // after 0.1 s.
  if (heroine == nullptr || own == nullptr || heroine->beAttacking) return;
  // A monster in lane 0 with the heroine in lane 1 gives 1; a monster in a higher lane than hers
  // gives 0.
  const int push = own->LaneIndex() < HeroineLane(*heroine) ? 1 : 0;
  // During a turn the push is stored as her operation to recover rather than fed in as new input.
  if (heroine->basicLeftRigthMovement != nullptr && heroine->basicLeftRigthMovement->isTurnning) {
    heroine->PublicSetRecoverLastOperateIndex(push);
  } else {
    heroine->UserInput(push);
  }
  heroine->beAttacking = true;
  heroine->beMonsterAttackToClimb = true;
  StartRoutine("WaitSetBeAttack", WaitSetBeAttack());
}

engine::Routine MonsterAttackTrigger::WaitSetBeAttack() {
  co_await engine::WaitForSeconds(0.1f);
  // The heroine is fetched again after the wait, since she may be gone by then.
  if (Player* heroine = playerScript()) heroine->beAttacking = false;
}

void MonsterAttackTrigger::SetMonsterStartAttackNeedDo(bool sameLane) {
  Monster* own = monster.Get();
  if (own == nullptr) return;
  own->PlayAttackSound();
  const std::string_view type = own->MonsterTypeName();
  // The attack sound has already played by now, so a monster in another lane and a FlyMonster are
  // heard but do not react further.
  if (!sameLane || type == "FlyMonster") return;
  own->SetBackDirection(engine::Vector3::zero(), false, AttackType::NONE);
  // A ThiefMonster keeps its blood, so its state below is chosen from the untouched value.
  if (type != "ThiefMonster") own->SetMonsterBlood(false);
  if (type == "SpecialMonster") {
    own->MonsterBackMove(true, MonsterState::DIEBACK, false, true, false, false, true, true);
  } else if (HasKind(own->gameObject(), "BombToolMonster")) {
    own->MonsterBackMove(true, MonsterState::BEHITBACK, false, true, false, false, false, false);
  } else {
    own->MonsterBackMove(true, own->monsterBlood > 0.0f ? MonsterState::BEATTACKBACK : MonsterState::DIEBACK, true,
                         true, false, false, true, false);
  }
}

void MonsterAttackTrigger::CantrolPlayerBlood(bool sameLane) {
  Monster* own = monster.Get();
  Player* heroine = playerScript();
  if (own == nullptr || heroine == nullptr) return;
  // The shield is passed as broken because it affects just the push, which is not read here.
  const ContactOutcome outcome = Decide({own->MonsterTypeName(), sameLane, false, false, false});
  if (outcome.death) {
    InGameDataManager* run = heroine->ingamedatamanager.Get();
    if (run != nullptr) {
      const int before = run->getBlood();
      run->SubBloodToDeath(false);
      // The tally gets the blood really lost: falling from 3 to 0 counts 3, and a value that did
      // not fall counts 0.
      MonsterRunTally::CountBloodLost(std::max(0, before - run->getBlood()));
    }
    // Deaths by a huge monster enter the statistics just as long as this guide has not occurred.
    if (!Factory()->GetNewbieGuideService()->IsGuideOccured(kContactHugeMonsterGuide)) Factory()->GetGameStatisticsService()->addPlayerDieByHMTimes(1);
    return;
  }
  if (outcome.blood) SubPlayerBlood();
}

void MonsterAttackTrigger::SubPlayerBlood() {
  Player* heroine = playerScript();
  Monster* own = monster.Get();
  if (heroine == nullptr || own == nullptr) return;
  // Fever is asked of its manager here, a second check beside the isFever flag tested on touch.
  if (heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever) return;
  if (heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->OnRollAcceleratorEndImmediately();
  InGameDataManager* run = heroine->ingamedatamanager.Get();
  if (run == nullptr) return;
  // At 1 blood this hit is the last, so diePost and the death sound are set off before the blood
  // is taken.
  if (run->getBlood() == 1) {
    if (!heroine->diePost) heroine->diePost = true;
    ZorvAudioService::getAudioService()->PlaytAudio("KnockToDeath", 1.0f);
  }
  const int before = run->getBlood();
  // The first argument is false for a SpecialMonster and true for the other types.
  run->subBlood(own->MonsterTypeName() != "SpecialMonster", -1);
  MonsterRunTally::CountBloodLost(std::max(0, before - run->getBlood()));
  own->ClearPerfectAttackMutiple(true);
}

// ---- monster to monster --------------------------------------------------------------------

void MonsterAttackMonster::Awake() {
  playerScript = Player::sharedPlayer();
  moster = GrandparentMonster(this);
}

void MonsterAttackMonster::OnTriggerEnter(engine::Collider* other) {
  Monster* own = moster.Get();
  if (own == nullptr || other == nullptr) return;
  const std::string_view otherName = other->gameObject()->name();
  Monster* them = MonsterOfTouch(other);
  // The touched collider must be another monster's touch trigger; a monster's own parts are passed
  // over.
  if (otherName == Monster::kTouchTriggerName && them != nullptr && them != own) {
    engine::GameObject* theirs = them->gameObject();
    engine::GameObject* mine = own->gameObject();
    // The kind checks run in order and the first match settles the touch. Flying, magic and fever
    // kinds are therefore spared even by a huge monster, and a SpecialMonster goes to DIEBACK
    // instead of MonsterDie.
    if (HasKind(theirs, "FlyMonster") || HasKind(theirs, "MagicMonster")) return;
    if (HasKind(theirs, "SpecialMonster")) {
      them->MonsterBackMove(true, MonsterState::DIEBACK, true, false, false, false, false, true);
      return;
    }
    if (HasKind(theirs, "FerverFlyMonster") || HasKind(theirs, "FerverMonster")) return;
    // Bombs are told apart by object name. Two of them destroy each other; a single one attacks
    // whatever it touched.
    if (theirs->name() == "bomb" && mine->name() == "bomb") {
      them->MonsterDie();
      own->MonsterDie();
      return;
    }
    if (mine->name() == "bomb") {
      if (auto* bomb = mine->GetComponent<BombToolMonster>()) bomb->Attack();
      return;
    }
    // This monster's position in the other's space: a positive z means it stands ahead of the
    // other one.
    const engine::Vector3 local = theirs->transform()->InverseTransformPoint(mine->transform()->position());
    // Tested before the position, so a huge monster kills from either side.
    if (HasKind(mine, "HugeMonster")) {
      them->MonsterDie();
      return;
    }
    // Lets one side of a pair act. With unturned transforms at z = 10 and z = 12, the monster at
    // 12 sees local z = 2 and goes on, while the one at 10 sees -2 and stops.
    if (local.z < 0.0f) return;
    // Two monsters on the same spot have no front or back, so the other is moved ahead, for
    // example from z = 10 to 10.5, and no one is thrown.
    if (local == engine::Vector3::zero()) {
      if (HasKind(mine, "FerverFlyMonster")) return;
      engine::Vector3 at = theirs->transform()->position();
      at.z += 0.5f;
      theirs->transform()->SetPosition(at);
      // The type name is compared first because static_cast makes no check of its own.
      if (them->mosterState == MonsterState::BEATTACKBACK && them->MonsterTypeName() == ShieldMonster::kComponentName) {
        static_cast<ShieldMonster*>(them)->BreackShield();
      }
      return;
    }
    const bool ownFlies = HasKind(mine, "FlyMonster");
    // The other monster's state decides who is thrown. If it was standing, advancing, attacking or
    // warning, it is hit back and this one's collider closes; if it was already thrown or getting
    // up, the roles swap. A flying monster of this side causes neither.
    switch (them->mosterState) {
      case MonsterState::IDEL:
      case MonsterState::ADVANCE:
      case MonsterState::ATTACKING:
      case MonsterState::WARNING:
        if (!ownFlies) {
          them->MonsterBackMove(true, MonsterState::BEHITBACK, true, false, false, false, false, false);
          own->CloseColliderWithDelay(MonsterState::BEHITBACK, false);
        }
        break;
      case MonsterState::BEATTACKBACK:
      case MonsterState::BEHITBACK:
      case MonsterState::ATTACKGETUP:
      case MonsterState::HITGETUP:
        if (!ownFlies) {
          them->CloseColliderWithDelay(MonsterState::BEHITBACK, false);
          own->MonsterBackMove(true, MonsterState::BEHITBACK, true, false, false, false, false, false);
        }
        break;
      // In the remaining states the touch changes nothing for either monster.
      default:
        break;
    }
  }
  // A huge monster that meets a side wall kills the monster the wall belongs to, without the
  // exemptions by kind that apply to a touch trigger.
  if (otherName == Monster::kSideWallName && HasKind(own->gameObject(), "HugeMonster") && them != nullptr) {
    them->MonsterDie();
  }
}

// The heroine is taken once, at awake, whereas MonsterAttackTrigger asks for her at each touch.
void PlayerAttackForwardMonsterTrigger::Awake() { playerScript = Player::sharedPlayer(); }
