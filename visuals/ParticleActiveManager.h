// ParticleActiveManager: the heroine's run effects: pickups, hurts and heals, monster deaths,
// shields, climbing and landing dust, fever entry and exit, revive. The heroine adds it at her
// creation and keeps it in `Player::particleActiveManager`.
//
// Each operation takes a pooled effect by its path ("particles/<name>") from the scene's object
// pool, places it (under the effect anchor, the heroine's child 4, unless another parent is
// given), and either hands it back after a lifetime of game time or keeps it until the matching
// recycle operation. A slot remembers the effect taken last for its kind; the pool owns it. Slots
// that recycle operations test start on a placeholder object, so "holds an effect" means neither
// empty nor the placeholder. An effect the pool cannot supply shows nothing.
//
// Example:
//   ParticleActiveManager* effects = Player::sharedPlayer()->particleActiveManager;
//   effects->CreateGetCoinParticle(0.15f);                 // back in the pool 0.15 s later
//   effects->PlayShieldParticle(anchor);                   // kept until ReCycleShieldParticle
#pragma once

#include <optional>
#include <string>

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ParticleActiveManager : public engine::ComponentOf<ParticleActiveManager> {
 public:
  using Slot = engine::Ref<engine::GameObject>;

  void Start() override;

  // ---- heroine movement, hurts and heals ----
  void CreateClimbParticle(bool isLeft);
  void RecycleClimbParticle();
  void CreateClimbChangeRoad();
  void CreateFeedBackOfJumpParticle(float time);
  void ReSetSlopeParticle();
  void CreateFallDownDust();
  void ReSetFallDownDust();
  void CreateKnockDust(bool left);
  void CreateGetHurtParticle(float time);
  void CreateHurtCoverParticle(engine::Transform* trans);
  void CreateGetShieldHurtParticle(engine::Transform* trans);
  void RecyclgetHurtCover();
  void RecyclSheildHurt();
  void CreateAddBloodParticle(float time);
  // CreateAddSuduxian: a speed-line effect, at most SuduxianParticleMaxCount at once.
  void CreateAddSuduxian(float time);

  // ---- pickups ----
  void CreateGetCoinParticle(float time);
  void CreateGetQianDaiParticle(float time);
  void CreateGetTongguoGuoTVRI(float time);
  void CreatePlayerPickEnergy(float time);
  void CreatePlayerAddEnergyByKill(float time);
  void CreateUIEnergyChangeParticles(engine::Transform* trans);
  void PickUpTool(engine::Transform* transParent);
  void CreateEatDiamondParticle();
  void CreateIngamePitchDiamondParticle();
  void CreateCrossCheckPoint(engine::Transform* trs);
  void CreateUnlockFunctionParticle(float time, engine::Transform* transformParent, bool isFromResult);

  // ---- monster deaths ----
  void CreateElectricMonsterDieParticle(float time, engine::Transform* monsterTrans);
  void CreateHugeMonsterDieParticle(float time, engine::Transform* monsterTrans);
  // CreateMonsterDieFrontParticle: the effect name comes from the "monsterDieFront" row of the
  // particle table; without that row nothing is shown. `time` is not used (0.8 s).
  void CreateMonsterDieFrontParticle(float time, engine::Transform* monsterTrans, engine::Vector3 offset, bool rongjie);
  // CreateSpecialMonsterDieFrontParticle: `index` 0, 1 or 2; any other shows nothing.
  void CreateSpecialMonsterDieFrontParticle(float time, engine::Transform* monsterTrans, engine::Vector3 offset,
                                            int index);

  // ---- fever ----
  void Createfeverjinru();
  void Recyclefeverjinru();
  void CreateFeverInParticle(float time, engine::Transform* transParent);
  void RecycleFeverInParticle();
  void CreateFeverSpeedLineParticle(float time, engine::Transform* transParent);
  void HideFverSpeedLine();
  void ReturnFeverSpeedLineParticle();
  void CreateFeverOutHalfParticle(float time, engine::Transform* transParent);
  void CreateFeverOutFinalParticle(float time, engine::Transform* transParent);
  void CreateFeverLoseBlood(float /*time*/, engine::Transform* /*transParent*/) {}

  // ---- shields and revive ----
  void PlayShieldParticle(engine::Transform* transParent);
  void ReCycleShieldParticle();
  void PlayPreGameToolGetShieldParticle(engine::Transform* transParent);
  void PlayPreGameToolGetShieldBeHurtParticle(engine::Transform* transParent);
  void ReCyclePreGameToolShieldParticle();
  void ReCyclePreGameToolShieldBeHurtParticle();
  void PlayXiaoHuDunParticle(engine::Transform* transParent);
  void ReCycleXiaoHuDunParticle();
  void ReCycleElectricleParticle();
  void CreateRebirthParticle(engine::Transform* transParent);
  void ReturnRebirthParticle(float time);
  void CreateRebirthAoeParticle(float time, engine::Transform* transParent);

  // TVRIDust: the dust of the run's start, restarted on each call.
  void TVRIDust();

  // ---- weapon trails (ParticleActiveManagerTrails.cpp) ----
  // The trail set: the fever's in fever, else the special event's, else the equipped weapon's
  // own, else its quality colour ("0" white .. "4" gold). DaoGuangBasePath: the base trail path of
  // that set; none (logged) for a weapon without its own set whose quality is outside "0".."4".
  static std::optional<std::string> DaoGuangBasePath(bool inFever, bool specialEventTime, std::string_view huodongDaoGuang,
                                                      std::string_view daoguang, std::string_view attackEffectType);
  // WriteDaoGuangBasePath: the same into `path` (its storage reused); false for no set.
  static bool WriteDaoGuangBasePath(bool inFever, bool specialEventTime, std::string_view huodongDaoGuang,
                                    std::string_view daoguang, std::string_view attackEffectType, std::string& path);
  // GetDaoGuangPerfeb: a swing trail of the current set (the white set for an unknown quality).
  engine::GameObject* GetDaoGuangPerfeb();
  void CreateattackUpParticle(float time);
  void PlayerPitchDownAttack(float time);
  void CreateAttackToLeftParticle(float time);
  void CreateAttackToRightParticle(float time);
  void CreateAttackSpark(engine::Vector3 _position, float _time, bool isChangeTimeScaleToSlow);
  void CreateSlopeAOEParticle(float time);
  void CreateTreadParticle(float time);
  void CreateForwardAttack(engine::Transform* trs, float time);
  void JumpLastMonster();
  void PlayerRollAttckParticle();
  Slot rollAttackParticle, feverJumpLast;

  // Anchor: the effect anchor (the heroine's child 4; her own transform on a model without it).
  engine::Transform* Anchor() const;
  // HoldsEffect: the slot holds an effect (neither empty nor the placeholder).
  bool HoldsEffect(const Slot& slot) const;

  int SuduxianParticleMaxCount = 3;
  int SuduxianParticleCurrectCount = 0;

  Slot nullObj;
  Slot attackToRight, attackToLeft, feedBackOfJump, slopeAOE, getHurt, getHurtCover, monsterBack, monsterDieFront,
      treadHead, addEnergyByKill, energyChangeParticles, forwardAttack, fallDownDust, attackUp, tvriParticle, attack,
      baodian1, monsterElectricDie, hugeMonsterDie, juesehuixue, SheildHurt, suduxian, climb, climbChangeRoad,
      rebirthAoe, shield, PreGameToolShield, PreGameToolShield2, xiaoHudun, electricle, pickUpTool, feverjinru;
  Slot juesedengqiang, getCoin, getQianDai, playerPickEnergy, getDiamodeParticle, cross_checkPoint,
      unlockFunctionParticle, feverBlankPoint, speedLine, feverEixtHalf, feverEixtfinal, rebirth;

 private:
  // Lifetime of a kept effect: no delayed return.
  static constexpr float kKept = -1.0f;

  // Show: takes `path` into `slot`, places it under `parent` (the anchor when null) at `local`,
  // detaches it when asked and starts its return after `lifetime` (kKept: none). Null when the
  // pool has no such effect.
  engine::GameObject* Show(std::string_view path, Slot* slot, engine::Transform* parent, engine::Vector3 local,
                           float lifetime, bool detach = false);
  // ReturnNow: hands the slot's effect back at once (an empty slot is left alone).
  void ReturnNow(const Slot& slot);
  // ReturnAndReset: returns the slot's effect when it holds one, then puts the placeholder in it.
  void ReturnAndReset(Slot& slot);
  void HitFeedback();
  bool InFeverMode() const;
  bool HeroineFever() const;
  std::string_view EnergyPath() const;

  engine::Routine RecycleSuduxian(float time);
  engine::Routine SetMonsterBackParent();
  engine::Routine TVRIDustDelay();
  // The trails' helpers: the set's base path now, a suffixed blow's effect, the swing placement,
  // the fever's slow clock and stored input after a blow, and the fever swing's restart.
  // CurrentTrailBase: the set's base path now into trailPath_; false when there is none.
  bool CurrentTrailBase();
  engine::GameObject* ShowBlow(std::string_view suffix, Slot* slot, engine::Vector3 local, float lifetime);
  void PlaceSwing(Slot* slot, engine::Vector3 childAngles, engine::Vector3 childPosition, engine::Vector3 rootPosition,
                  float time);
  void FeverSlowAfterBlow(bool slowFirst);
  void Shake(int type);
  engine::Routine DelayShowParticle();

  // pathScratch_: a death effect's path is put together here, so a death allocates no text.
  std::string pathScratch_;
  // trailPath_: the weapon trail's path, put together here for each swing and blow.
  std::string trailPath_;
};
