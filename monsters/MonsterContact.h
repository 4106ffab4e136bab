// The contact rules between a monster and the heroine and between two monsters.
//
// MonsterAttackTrigger sits on a monster's attack volume (body child 0, two levels below the
// root) and resolves the heroine's body ("PlayerNoumenon") touching it, every exclusion in its
// order: she is not hurt while she strikes, is down, revives, dives, has a shield, or targets
// this monster; in fever a touch ends the combo and removes the monster; during her short
// invulnerability after a hit a monster in her lane is beaten instead; a shield monster in a
// neighbouring lane pushes her one lane away; then the monster reacts to its own attack and
// she loses blood by the kind's rule (Decide gives the decision as data, for the tests).
//
// MonsterAttackMonster sits on the monster-to-monster volume ("TounchTrigger") and knocks the
// monster in front back when one runs into it. PlayerAttackForwardMonsterTrigger is inert.
//
// Example:
//   attackVolume->AddComponent<MonsterAttackTrigger>();
//   touchVolume->AddComponent<MonsterAttackMonster>();
#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Monster;
class Player;

namespace engine {
class Collider;
}

// ContactOutcome: what one counted touch of the heroine does.
struct ContactOutcome {
  enum class Kind { kIgnored, kFever, kCounterBlow, kHurt };
  Kind kind = Kind::kIgnored;
  // push: a shield monster in another lane pushes her away first (kHurt only).
  bool push = false;
  // blood: she loses blood (the run state's rule: 1, 2 above difficulty 14, the shield first).
  bool blood = false;
  // death: a huge monster strikes her down (the special shield may absorb it).
  bool death = false;
};

// ContactFacts: what the decision looks at.
struct ContactFacts {
  std::string_view monsterType;
  bool sameLane = false;
  bool fever = false;
  bool invulnerable = false;
  bool shieldIntact = false;
};

class MonsterAttackTrigger : public engine::ComponentOf<MonsterAttackTrigger> {
 public:
  ZORV_COMPONENT(MonsterAttackTrigger);
  engine::Ref<Monster> monster;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // Decide: the decision table of a touch that passed every exclusion.
  static ContactOutcome Decide(const ContactFacts& facts);

  Player* playerScript() const;
  void SetMonsterByWuDiAttack(bool sameLane);
  void PlayerBeShildMonsterAttacked();
  void SetMonsterStartAttackNeedDo(bool sameLane);
  void CantrolPlayerBlood(bool sameLane);
  void SubPlayerBlood();

 private:
  engine::Routine WaitSetBeAttack();
  Monster* TakeMonster();
};

class MonsterAttackMonster : public engine::ComponentOf<MonsterAttackMonster> {
 public:
  ZORV_COMPONENT(MonsterAttackMonster);
  engine::Ref<Player> playerScript;
  engine::Ref<Monster> moster;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

class PlayerAttackForwardMonsterTrigger : public engine::ComponentOf<PlayerAttackForwardMonsterTrigger> {
 public:
  ZORV_COMPONENT(PlayerAttackForwardMonsterTrigger);
  engine::Ref<Player> playerScript;
  void Awake() override;
};
