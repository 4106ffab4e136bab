// MagicMonster: the summoner. A shielded monster that waits on the road (RESETIDLE), summons a
// group of child monsters when the heroine comes near, and once she passes it in another lane
// runs ahead of her along a group of path points, changing lanes at them, to wait again at the
// group's last point, where it summons the next group.
//
// What it summons and where it runs come from MagicMonsterInfoService ("MagicMonsterData" by
// level, stop index `resetIdleCount` and a drawn variant; "MagicPointData" by level and point
// group `pointGroupIndex`). Points are written in level z and shifted into world z by how far the
// monster's level lies along the world. A standing summon (callType "1") shows its children after
// the summon animation; a running one ("2") places them hidden ahead and shows each as the
// monster passes it. Without a point group the monster stays where it last waited.
//
// Layout: the base monster's; 2/0/3 is the shield effect (`partical`).
//
// Example:
//   auto* magic = root->AddComponent<MagicMonster>();
//   magic->SetMonsterBlood(true);   // first blow: only the shield breaks
//   magic->MagicMonsterCallUp();    // summons the current stop's children
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/MagicMonsterInfoService.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"
#include "monsters/MonsterTableRules.h"

class MagicMonsterAnimatorController;
class Notification;

class MagicMonster : public engine::ComponentOf<MagicMonster, Monster> {
 public:
  ZORV_COMPONENT(MagicMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<MagicMonster>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr float kBasicScore = 15.0f;
  // kChildRoom: the children a summon makes room for at once.
  static constexpr std::size_t kChildRoom = 4;
  // kHappyReach: further ahead of the heroine than this the taunt is ignored.
  static constexpr float kHappyReach = 150.0f;

  bool isBreakShield = false;
  float callUpDistance = 50.0f;
  float startRunCallUpDistance = 30.0f;
  float monsterSpeedLimitingDistance = 200.0f;
  float callUpOffSet = 5.0f;
  float WaitToCallUpTime = 0.0f;
  int resetIdleCount = 0;
  int pointGroupIndex = 0;
  int pointIndex = 0;
  const TableMap<std::vector<engine::Vector3>>* pointList = nullptr;
  // newPointList: the current group in world z; none (nullopt) when the group does not exist.
  std::optional<std::vector<engine::Vector3>> newPointList;
  float bornZ = 0.0f;
  float monsterPositionZ = 0.0f;
  std::string monsterLevel;
  std::vector<engine::Ref<Monster>> magicChild;
  bool finishCallUp = false;
  bool canRuncallUp = false;
  bool isOverSpeed = false;
  MonsterState stateForPlayerDie = MonsterState::NONE;
  bool isSaveStateForPlayerDie = false;
  engine::Ref<MagicMonsterAnimatorController> magicMonsterAnimatorController;
  // The service outlives every scene; its tables are read once.
  MagicMonsterInfoService* magicMonsterInfoService = nullptr;

  // ---- overrides ----
  void SetMonsterBlood(bool isAttack) override;
  void MonsterAdvanceMove(bool /*orientation*/) override {}
  void MonsterRun(bool isRightNow) override;
  void WhenStopRun() override;
  void PlayMonsterHappyAnimator() override;
  void AfterDie() override;
  void AfterUpdate() override;
  void AfterReset() override;
  // Awake: room for the level name and a summon's children, made as the pool makes the monster,
  // so that its first lay mid-run (AfterReset) allocates nothing.
  void Awake() override;
  float GetMonsterBasicScore() override { return kBasicScore; }
  void MonsterJump(float height, float time) override;
  void AfterHitBackStop() override;
  void AfterAttackBackStop() override { MonsterRun(true); }
  void LetAllMonsterIdel() override;

  // ---- own operations ----
  void MagicMonsterCallUp();
  void IdleCallUp();
  void RunCallUp(bool playerIsDie);
  void MagicResetIdle();
  // ChangeMonsterResetIdelIndex: the counting part of MagicResetIdle alone.
  void ChangeMonsterResetIdelIndex();

  // The notification receivers.
  void PlayerGoToFever();
  void ReturnMonsterStateForPlayerOutToFever();
  void ReturnMonsterStateForPlayerRiberth();

 private:
  // tableKey_: the summon keys' storage, kept from lay to lay.
  MonsterTableKey tableKey_;
  void GetMagicPointDic();
  void GetNewPointList();
  const std::vector<MagicMonsterInfo>* GetCallUpInfo();
  void InitMagicMonsterChild(const std::vector<MagicMonsterInfo>& info, bool isRunCallUp);
  void ResetIdleToAttack();
  void ResetIdleToWarning();
  void MagicIdle();
  void CheckMonsterPosition();
  void CheckChildPosion();
  void ShowMagicChildModel(int callType);
  void CheckPointIndex(float z);
  void CheckMonsterStateForPlayerDie() { SaveStateForHeroineDeath(stateForPlayerDie, isSaveStateForPlayerDie); }
  engine::Routine WaitToIdel();
  engine::Routine WaitStopJump(float time);
  void ShadowOn(bool on);
};

// MagicMonsterAnimatorController: the summoner's own states ("resetIdle", the summons, its run)
// on top of the base driver.
class MagicMonsterAnimatorController
    : public engine::ComponentOf<MagicMonsterAnimatorController, MonsterAnimationController> {
 public:
  ZORV_COMPONENT(MagicMonsterAnimatorController);

  void PlayRunCallUp();
  void PlayIdleCallUp();
  void PlayMagicIdle();
  void PlayResetIdleToWarning();
  void PlayResetIdleToAttack();
  void PlayRunToResetIdle();
  void PlayMagicRun();
  void PlayRandomIdel() override;
  void SetAdvanceIndex(int /*value*/) override {}
  // FeverToIdel: plays "idle"; nothing in the game calls it.
  void FeverToIdel();
  void CheckAnimatorState() override;

 private:
  void SetBools(std::initializer_list<const char*> names, bool value);
};
