// SpecialMonster and BombToolMonster: two kinds that are not fought like the others.
//
// The treasure monster (SpecialMonster, "E_N_C") never warns, attacks or turns to the heroine;
// its death pays one coin (two during double coin) or, 1 time in 100, a diamond, and bursts
// with the effect of what it paid.
//
// The bomb (BombToolMonster, object "bomb") is knocked forward by the heroine. When it comes to
// rest with a monster on layer 21 in line ahead or behind within the bomb tool's range it
// explodes (ZORV_IN_BOMB_RANGE_MONTSER) and vanishes if the blast reached one; at a checkpoint it
// turns into a chest that flies to her (BombToolInStoragePointTrigger). BombPathAware places it.
//
// Example:
//   auto* bomb = root->AddComponent<BombToolMonster>();
//   if (bomb->GetIsHaveMonsterForward()) bomb->Attack();
#pragma once

#include <string_view>

#include "engine/physics/Physics.h"
#include "level/road/PathAwareObject.h"
#include "monsters/Monster.h"

namespace engine {
class Collider;
}

class SpecialMonster : public engine::ComponentOf<SpecialMonster, Monster> {
 public:
  ZORV_COMPONENT(SpecialMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<SpecialMonster>& fields);

  static constexpr float kBasicScore = 2.0f;
  // kDiamondChance: out of 100 draws, this many pay a diamond.
  static constexpr int kDiamondChance = 1;

  // treasureType: 0 none yet, 1 coin, 2 diamond; it picks the burst.
  int treasureType = 0;

  void PlayDieParticle() override;
  void MonsterWarning() override {}
  void MonsterDieMove(float VelcityZ, bool orientation) override;
  void MonsterTreadDieMove(float VelcityZ, bool orientation) override;
  void AfterReset() override;
  void CheckPlayAttackAnimationDistance() override {}
  float GetMonsterBasicScore() override { return kBasicScore; }
  float GetMonsterFinalScore() override { return kBasicScore + 2.0f * GetMonsterTotalBlood(); }
  void LookAt() override { isLookAtPlayer = false; }

  // GetGift: draws the treasure and credits it to the run.
  void GetGift();
};

class BombToolMonster : public engine::ComponentOf<BombToolMonster, Monster> {
 public:
  ZORV_COMPONENT(BombToolMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<BombToolMonster>& fields);

  static constexpr std::string_view kChestCarrier = "chestParent";
  static constexpr std::string_view kChestCube = "InGameTestCube";

  // monsterIsInrang: some monster was within the reach of the last explosion (all bombs share it).
  inline static bool monsterIsInrang = true;
  float moveToPlayerTime = 0.5f;
  engine::Ref<engine::GameObject> chestParent;
  engine::Ray rayForward;
  engine::Ray rayBack;
  engine::RaycastHit hitInfo;

  void AddNotifacation() override {}
  void AttactedByShield() override {}
  void MonsterDie() override;
  void MonsterHitBackStopMove() override;
  void MonsterDieStopMove() override;
  void CloseColliderWithDelay(MonsterState /*state*/, bool /*isfromPlayer*/) override {}
  void CoinBonus() override {}

  // Attack: posts the explosion; the bomb goes when the blast reached a monster.
  void Attack();
  // BombAttack: explodes when a monster stands in line.
  void BombAttack();
  bool GetIsHaveMonsterForward();
  static void SetIsHaveMonsterInRange(bool inRange) { monsterIsInrang = inRange; }
  // MonsterInStoragePointDie: at a checkpoint of height `destinationY` the bomb becomes a chest.
  void MonsterInStoragePointDie(float destinationY);

 private:
  // Vanish: the bomb's position is fixed and its object switched off.
  void Vanish();
  // ComeToRest: what both stops share once the bomb lies still.
  void ComeToRest();
};

// BombToolInStoragePointTrigger: on the bomb's volume two levels below its root; a "CheckPoint"
// volume turns the bomb into a chest.
class BombToolInStoragePointTrigger : public engine::ComponentOf<BombToolInStoragePointTrigger> {
 public:
  ZORV_COMPONENT(BombToolInStoragePointTrigger);
  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<BombToolMonster> bombToolMonster;
};

// BombPathAware: places the bomb on its road when the road's objects are laid out.
class BombPathAware : public engine::ComponentOf<BombPathAware, PathAwareObject> {
 public:
  ZORV_COMPONENT(BombPathAware);
  void ResetDatas() override;
};
