// HugeMonster: the giant. It stands across its lane and the next higher one, commits to the
// heroine's lane and a hand at `hugeMonsterAttackComfirmDistance`, shifts sideways as far as walls
// and ground allow, shows a warning sign over the threatened lane, slows the game while she runs
// straight at the strike, then strikes; its strike and its back kill her outright. Her first two
// hits only break its two shields. It dies with a dissolve and is parked out of sight, then goes
// back to the pool.
//
// Layout (children of the root): 0 the mover; 2/0 the animator, 2/0/0/0 the body mesh,
// 2/0/0/1 the dissolvable piece, 2/0/1/0/0/0 the strike trigger, 2/2 and 2/3 the left and right
// warning signs. Both meshes dissolve through the float "_RAmount".
//
// Example:
//   huge->StartStatusToAttacking();   // from its start-attack trigger: ATTACKING, strike live
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Physics.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

class HugeMonsterAnimationController;

class HugeMonster : public engine::ComponentOf<HugeMonster, Monster> {
 public:
  ZORV_COMPONENT(HugeMonster);
  std::string_view MonsterTypeName() const override { return kComponentName; }
  static void DescribeFields(engine::Fields<HugeMonster>& fields);

  static constexpr float kBasicScore = 50.0f;
  static constexpr int kNoLane = -10;
  static constexpr int kWallLayer = 25;
  static constexpr int kGroundLayer = 23;

  int attckDirection = 0;
  float hugeMonsterAttackComfirmDistance = 60.0f;
  bool confirmAttack = false;
  int attckRoadIndex = kNoLane;
  engine::Ref<HugeMonsterAnimationController> hugeMonsterAnimationController;
  float attackingSlowTimeScale = 0.5f;
  bool isSlowTimeScale = false;
  bool isBreakShield = false;
  bool isBreakShield2 = false;
  engine::Ref<engine::GameObject> disolvePiece;
  std::shared_ptr<engine::Material> disolveMaterial;
  engine::Ref<engine::GameObject> body;
  std::shared_ptr<engine::Material> disolveBody;
  engine::Ref<engine::GameObject> ObjJuGuaiTishi_L;
  engine::Ref<engine::GameObject> ObjJuGuaiTishi_R;
  float rAmount = 0.0f;
  float bAmount = 0.0f;
  float tweenDisolveTime = 0.01f;
  float tweenDisappearTime = 0.5f;
  float waringDistanceRatio = 0.2f;
  float attactComfirmDistanceRatio = 0.1f;
  float HugemontserPlayAttackAnimationDisRatio = 0.16f;
  float hugeMonsterBackDistance = 30.0f;
  engine::Ref<engine::BoxCollider> hugeAttacingTrigger;
  // strikeCenter: the strike volume's centre as the template has it (none until first reset).
  std::optional<engine::Vector3> strikeCenter;
  engine::Ref<engine::BoxCollider> StartAttackTrigger;
  engine::Ray rayCheck;
  float ChangeDelayTime = 0.01f;
  int changeCount = 0;

  // ---- overrides ----
  void SetBackDirection(engine::Vector3 backDirectionVector, bool isLeftRigthAttack, AttackType attackType) override;
  void SetModelConvertPostion(engine::GameObject* convert, engine::Vector3 convertLocalPostion) override;
  void ChangeStatusToAttacking() override {}
  void SetMonsterBlood(bool isAttack) override;
  void PlayDieParticle() override;
  void SetComfirmStatus(bool canComfirmStatus) override { confirmAttack = canComfirmStatus; }
  void SelectTriggerRange() override;
  void CloseColliderWithDelay(MonsterState state, bool isfromPlayer) override;
  bool GetCanHideMonsterAttackMonsterTrrigger() override { return false; }
  void PlayMonsterHappyAnimator() override;
  void moveBackLeftRight(engine::GameObject* sideWall, engine::GameObject* monster) override;
  void AfterUpdate() override;
  void AfterReset() override;
  float GetMonsterBasicScore() override { return kBasicScore; }
  void HideMonster() override;
  void AfterHitBackStop() override;
  void AfterAttackBackStop() override;
  void LookAt() override;
  void RotateMonsterModle(int /*index*/) override {}
  bool GetIsCanAttackMonster() override;

  // ---- own operations ----
  void StartStatusToAttacking();
  void StartHugeMonsterSlowCamera();
  void ReturnToNormalTimeScale();
  void CloseHugeMonsterWarming();
  // GetLeftWall, GetRightWall: the side wall (layer 25) one lane width beside the mover, offset
  // `newX` along x (-1: none); a hit snaps the monster back onto its own lane.
  engine::GameObject* GetLeftWall(float newX);
  engine::GameObject* GetRightWall(float newX);
  // GetCurrentGroudHasRoad: road ground (layer 23) under the mover offset `newX` along x.
  bool GetCurrentGroudHasRoad(int newX);
  void TweenDisolve();

 // AimStrike: the strike volume over the heroine's lane `attckRoadIndex`, wherever the hand and
  // the sideways shift left the model (the template's volume lies over the monster's own lane,
  // the left hand's; the right hand strikes one lane higher). Kept each frame once committed.
  void AimStrike();

 private:
  void MonsterReadyAttack();
  void ChangeWeaponHand(int _playerIndex, int _monsterIndex);
  void ChangeRoad(int _playerIndex, int _monsterIndex);
  engine::GameObject* GetWall(float newX, bool right);
  engine::Routine DelayChangeLeft();
  engine::Routine DelayChangeRight();
  engine::Routine PlayHugeMonsterHitAudio();
  engine::Routine AttackingPlayerDelayToSlow();
  engine::Routine DelayShowCllider(MonsterState state, bool isHideMonster);
  void SetTimeScaleToNormal();
  void HideHugeMonsterCuiziTrriger();
  void ShowHugeMonsterTrigger();
  void HideDissolve();
  void TweenDisolveBody();
  void Disappear();
  void HideDisappear();
  void ShowWarningSign(bool left, bool right);
  int HeroineLane() const;
  int MoverLane() const;
};

// HugeMonsterAnimationController: the left- and right-hand variants of the huge monster's poses.
class HugeMonsterAnimationController
    : public engine::ComponentOf<HugeMonsterAnimationController, MonsterAnimationController> {
 public:
  ZORV_COMPONENT(HugeMonsterAnimationController);

  int weaponHand() const { return _weaponHand; }
  void setWeaponHand(int hand) { _weaponHand = hand; }

  void PlayWarningAnimation() override;
  void PlayAttackAnimation() override;
  void PlayHitBackAnimation() override;
  void PlayAttackBackAnimation() override;
  void PlayDieAnimation() override;
  void PlayHappyAnimation() override;
  void SetAdvanceIndex(int /*value*/) override {}
  void PlayRandomIdel() override {}
  void ResetState() override {}
  void AfterReset() override { _weaponHand = 0; }
  void AfterUpdate() override;

  void SetWeaponHand(int hand) { _weaponHand = hand; }
  void PlayChangeWeaponAnimation(int direction);
  void TurnLeft();
  void TurnRight();
  void CloseTurn();
  void HugeSetToIdle();
  void SetAllFalse();

 private:
  engine::Routine SetToIdle();
  void Bool(const char* name, bool value) const;
  bool GetBool(const char* name) const;
  // ByHand: the right-hand name when the weapon is in the right hand.
  const char* ByHand(const char* left, const char* right) const { return _weaponHand == 1 ? right : left; }
  int _weaponHand = 0;
};

// The three trigger volumes of the huge monster; each reacts to the heroine's "PlayerNoumenon".
class HugeMonsterStartAttackTrigger : public engine::ComponentOf<HugeMonsterStartAttackTrigger> {
 public:
  ZORV_COMPONENT(HugeMonsterStartAttackTrigger);
  engine::Ref<Player> playerScript;
  engine::Ref<HugeMonster> monster;
  bool isSlowCamar = false;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

class HugeMonsterAttaking : public engine::ComponentOf<HugeMonsterAttaking> {
 public:
  ZORV_COMPONENT(HugeMonsterAttaking);
  engine::Ref<Player> playerScript;
  engine::Ref<HugeMonster> monster;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

class HugeMonsterBehindBack : public engine::ComponentOf<HugeMonsterBehindBack> {
 public:
  ZORV_COMPONENT(HugeMonsterBehindBack);
  engine::Ref<Player> playerScript;
  engine::Ref<HugeMonster> monster;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
