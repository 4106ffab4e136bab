// ThiefMonster, RandomTheifMonster, ThiefTween: the thief that carries treasure and flees.
//
// A thief waits on the road (IDEL). When the heroine draws level with it one or two lanes away it
// jumps back in fright (SCAREBACK) and then runs ahead of her (RUN) along a group of thief points
// from "ThiefPointData" (by level, its born z and the point group; a variant of the group drawn
// at random), changing lanes at the points and, a coin thief, dropping a coin of its load every
// `lostDistance` of its run. At the group's last point it waits again, with the next group.
// Coins that fall due while it is off a special road, or jumping, are owed and dropped once it
// can. Killed, it hands its base treasure to the heroine: a diamond thief
// `thiefMonsterBasicDiamondTreasure` diamonds, a coin thief its money bag. It never warns, never
// turns towards her and hurts her only in its own lane.
//
// Layout: the base monster's; 2/0/0/0/2/2 is the carried-treasure effect.
//
// Example:
//   auto* thief = root->AddComponent<ThiefMonster>();
//   thief->isDiamondMonster = false;
//   thief->thiefMonsterCoinTreasure = 3;   // drops 3 coins as it runs
#pragma once

#include <optional>
#include <vector>

#include "core/services/ThiefMonsterInfoService.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTableRules.h"

class ThiefMonster : public engine::ComponentOf<ThiefMonster, Monster> {
 public:
  ZORV_COMPONENT(ThiefMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<ThiefMonster>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr float kBasicScore = 10.0f;
  // kFirstDropDelay: the seconds from the start of a run to its first coin.
  static constexpr float kFirstDropDelay = 0.7f;
  // kDroppedCoinVolume: a dropped coin's trigger volume, a road coin's.
  static constexpr engine::Vector3 kDroppedCoinVolume{0.8f, 0.8f, 0.2f};

  bool isDiamondMonster = true;
  int thiefMonsterCoinTreasure = 0;
  int realThiefMonsterCoinTreasure = 0;
  int everyCoinTreasure = 5;
  int thiefMonsterBasicDiamondTreasure = 10;
  int thiefMonsterDiamondTreasure = 0;
  int lostSomeTreasure = 0;
  float lostDistance = 6.0f;
  float lostTime = 0.0f;
  float treasureY = 1.0f;
  bool canLost = true;
  bool isLosting = false;
  bool isGetBaseTreasure = false;
  engine::Ref<engine::GameObject> treasureObj;
  engine::Ref<engine::GameObject> coinTx;
  engine::Ref<engine::GameObject> diamondTx;
  float scareBackHeight = 1.0f;
  float scareBackVelcityZOffSet = 5.0f;
  float scareDistance = 10.0f;
  float monsterSpeedLimitingDistance = 150.0f;
  bool isOverSpeed = false;
  // pointDic: this thief's point groups (the service's, which outlives every scene), or none.
  const TableMap<std::vector<ThiefPointInfo>>* pointDic = nullptr;
  std::optional<std::vector<engine::Vector3>> newPointList;
  int pointIndex = 0;
  int pointGroupIndex = 0;
  float bornZ = 0.0f;
  float monsterPositionZ = 0.0f;
  MonsterState stateForPlayerDie = MonsterState::NONE;
  bool isSaveStateForPlayerDie = false;
  MonsterState stateForPlayerToFever = MonsterState::NONE;
  float backG = -1.0f;
  float backV = -1.0f;
  ThiefMonsterInfoService* thiefMonsterInfoService = nullptr;

  // ---- overrides ----
  void SelectTriggerRange() override {}
  void MonsterWarning() override {}
  void MonsterRun(bool isRightNow) override;
  void WhenTheRun() override;
  void WhenStopRun() override;
  void GetMonsterTreasure() override;
  void AfterUpdate() override;
  void AfterReset() override;
  float GetMonsterBasicScore() override { return kBasicScore; }
  void MonsterJump(float height, float time) override;
  void AfterHitBackStop() override { MonsterRun(true); }
  void AfterAttackBackStop() override { MonsterRun(true); }
  void LookAt() override { isLookAtPlayer = false; }
  void NotLookAt() override { isLookAtPlayer = false; }

  // ---- own operations ----
  // MagicResetIdle: with true the thief stops at its last point and takes the next group; with
  // false (a stop before the run is over) it logs and runs on.
  void MagicResetIdle(bool isRightNow);
  void ChangeMonsterResetIdelIndex();
  void StartLostTreasure();
  void StopLostTreasuer();
  void CreateTreasure();
  void HideCoinTx();
  void HideDiamondTx();
  void CheckInTheGroud();
  void CheckMonsterPosition();
  void CheckPointIndex();
  void CheckMonsterStateForPlayerDie() { SaveStateForHeroineDeath(stateForPlayerDie, isSaveStateForPlayerDie); }
  void GetThiefPointDic();
  void GetNewPointList();

  // The notification receivers.
  void PlayerGoToFever();
  void ReturnMonsterStateForPlayerOutToFever();
  void ReturnMonsterStateForPlayerRiberth();

 private:
  // tableKey_: the point keys' storage, kept from lay to lay.
  MonsterTableKey tableKey_;
  engine::Routine WaitLostTreasure(float time);
  engine::Routine WaitLostSvaeTreasure(float time);
  engine::Routine WaitStopJump(float time);
  bool CanDropNow() const { return canLost && GetNowSpecialRoadPath() != nullptr; }
  void ResumeRun();
  void ShadowOn(bool on);
};

// RandomTheifMonster: beside the ThiefMonster of a random thief, the chance `coinMonsterRadom` (0
// to 1) of its being a coin thief, else a diamond thief; the pool draws it when it prepares the
// thief. It is a component of its own, not a kind: the thief stays a "ThiefMonster" to the
// contact rules, the road's turners and the kill tallies.
class RandomTheifMonster : public engine::ComponentOf<RandomTheifMonster> {
 public:
  ZORV_COMPONENT(RandomTheifMonster);
  static void DescribeFields(engine::Fields<RandomTheifMonster>& fields);

  float coinMonsterRadom = 0.5f;
};

// ThiefTween: on a coin a thief dropped (the pooled "coinFromMonster", which also serves as the
// kill coin): the coin swells from nothing to `enlargeScale` over `enlargeTime` and back to 1 over
// `shrinkTime`, and goes back to the pool once it lies 5 units behind the heroine, as a road
// pickup does. A kill coin taken from the pool later is left alone (Swell was not called for it).
class ThiefTween : public engine::ComponentOf<ThiefTween> {
 public:
  ZORV_COMPONENT(ThiefTween);
  static void DescribeFields(engine::Fields<ThiefTween>& fields);

  static constexpr float kLeftBehind = 5.0f;

  float enlargeScale = 1.5f;
  float enlargeTime = 0.2f;
  float shrinkTime = 0.2f;
  bool isDropped = false;

  // ReadyOn: the swell and a switched-off trigger volume on a pooled coin (kept if it has them),
  // given as the pool makes the coin, so that a thief's first drop on it adds nothing mid-run;
  // the drop switches the volume on, a kill coin leaves it off. Answers the swell.
  static ThiefTween* ReadyOn(engine::GameObject& coin);
  // Swell: the coin was just dropped.
  void Swell();
  // ScaleTo: a tween of the coin's own scale, this component its target.
  engine::Tween ScaleTo(engine::Vector3 end, float duration);
  void Update() override;
  void OnDisable() override;
  // OnTriggerEnter: a dropped coin the heroine runs into is hers, as a road coin is.
  void OnTriggerEnter(engine::Collider* other) override;
};
