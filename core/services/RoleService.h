// RoleService: the per-character progress records (level, experience, skins and face, bought
// privileges, the buffs of owned items), the current character, the experience, level-up and
// chests a run left pending, and ownership of reward codes and sale packs. The game's
// implementation is ZorvRoleServiceImpl (outfits/ZorvRoleServiceImpl.h); the locator makes it on
// its first request.
//
// Records are the service's own: a holder sees every change at once. Other subsystems set a few
// members directly (expiries, privilege flags, gift and task-tree levels) and save with
// SaveCharactersData.
//
// Example:
//   RoleService* roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
//   RoleDetailData* current = roles->GetDefaultCharacter();
//   bool free = current != nullptr && current->IsFreePower();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GMKeys.h"
#include "core/services/ZorvToolType.h"
#include "core/tables/meta/UserICON.h"

// RoleBuffs: the buffs owned items add to a character; rebuilt in every process (only
// IsGameOver3timeRewardNoAD is read back from storage).
struct RoleBuffs {
  int AddFreeCoinBuff = 0;
  int AddZhanChangGemBuff = 0;
  int AddZhanChangCoinBuff = 0;
  bool PreBuffAddATKNoADS = false;
  int XiXueOneBloodGailv = 0;
  int AddGetNurseBoxGailvBuff = 0;
  int AddMaxEventTicks = 0;
  bool IsGameOver3timeRewardNoAD = false;
  int InjuredGetShield = 0;
  int SummerBoxGailvMultiplier = 0;
  int ChristmasBoxGailvMultiplier = 0;
};

// RoleDetailData: one owned character's record. The privilege members are computed from an
// expiry in ticks and a permanent fallback flag (see PrivilegeHolds).
struct RoleDetailData : RoleBuffs {
  std::string characterId;
  int level = 1;
  int exp = 0;
  // skinIds, curSkinId, curEyeTexcutreId, curMouthTexcutreId: none stands for the stored null.
  std::optional<std::string> skinIds;
  std::optional<std::string> curSkinId;
  std::optional<std::string> curEyeTexcutreId;
  std::optional<std::string> curMouthTexcutreId;
  bool IsNoINSTLlADs = false;
  bool isInfinitePowerForTest = false;
  bool IsINNoADsInFreecoinForTest = false;
  bool IsINTripleInFreecoinForTest = false;
  bool IsINNoADsRebirthForTest = false;
  bool IsSubscription_typeForTest = false;
  std::int64_t IsFreePowerDeletTime = 0;
  std::int64_t IsINNoADsInFreecoinDeletTime = 0;
  std::int64_t IsTripleInFreecoinDeletTime = 0;
  std::int64_t IsINNoADsRebirthDeletTime = 0;
  std::int64_t subscription_type0DeletTime = 0;
  int lastLvfGift = 0;
  int TaskTreeCurOpenLevel = 1;
  // The buffs are the members of RoleBuffs.

  // PrivilegeHolds: an expiry below 1 gives the fallback flag; otherwise the privilege holds
  // while the expiry is at or after `nowTicks` (a passed expiry wins over the flag).
  static bool PrivilegeHolds(std::int64_t expiryTicks, bool fallback, std::int64_t nowTicks) {
    return expiryTicks < 1 ? fallback : expiryTicks >= nowTicks;
  }
  // The computed privileges on the unbiased clock's now (`nowTicks`).
  bool isInfinitePower(std::int64_t nowTicks) const {
    return PrivilegeHolds(IsFreePowerDeletTime, isInfinitePowerForTest, nowTicks);
  }
  bool IsINNoADsInFreecoin(std::int64_t nowTicks) const {
    return PrivilegeHolds(IsINNoADsInFreecoinDeletTime, IsINNoADsInFreecoinForTest, nowTicks);
  }
  bool IsINTripleInFreecoin(std::int64_t nowTicks) const {
    return PrivilegeHolds(IsTripleInFreecoinDeletTime, IsINTripleInFreecoinForTest, nowTicks);
  }
  bool IsINNoADsRebirth(std::int64_t nowTicks) const {
    return PrivilegeHolds(IsINNoADsRebirthDeletTime, IsINNoADsRebirthForTest, nowTicks);
  }
  bool IsSubscription_Type0(std::int64_t nowTicks) const {
    return PrivilegeHolds(subscription_type0DeletTime, IsSubscription_typeForTest, nowTicks);
  }
  // IsFreePower: a run costs no stamina below level 52, with unlimited stamina, or while the
  // farthest travel is below 4.
  bool IsFreePower(std::int64_t nowTicks, int maxTravel) const {
    return level < 52 || isInfinitePower(nowTicks) || maxTravel < 4;
  }
  bool IsSpecialLevelModel() const { return false; }
};

class RoleService {
 public:
  virtual ~RoleService() = default;

  // The panda pack's flags in the save: its free gift claimed, and the three lasting purchases.
  static std::string_view GET_PANDA_FREE_GIFT() { return GMKeys::K_GET_PFREE(); }
  static std::string_view BUY_PANDA_FREEPOWER() { return GMKeys::K_BUY_PFP(); }
  static std::string_view BUY_PANDA_FREECOINNOAD() { return GMKeys::K_BUY_PFCNAD(); }
  static std::string_view BUY_PANDA_REBIRTHNOAD() { return GMKeys::K_BUY_PRNAD(); }

  virtual RoleDetailData* GetCharacter(std::string_view characterId) = 0;
  virtual std::vector<RoleDetailData>& GetAllCharacterList() = 0;
  virtual void BuyCharacter(std::string_view characterId) = 0;
  virtual void SetDefaultCharacter(std::string_view characterId) = 0;
  virtual RoleDetailData* GetDefaultCharacter() = 0;
  // DefaultCharacterHasInfinitePower: the current character's unlimited stamina holds now, on the
  // unbiased clock (false without a current character).
  virtual bool DefaultCharacterHasInfinitePower() = 0;
  // SetCharacterExp: -1 when no level-up is due, else the experience left for the next level.
  virtual int SetCharacterExp(std::string_view characterId, int exp, bool reduceLeft) = 0;
  virtual void CharacterUpGrade(std::string_view characterId) = 0;
  virtual bool GetIsCanNextLevel(std::string_view characterId) = 0;
  virtual bool GetRoleIsOwned(std::string_view characterId) = 0;
  virtual int GetMaxLevel() = 0;
  virtual float GetAllRoleScoreMuliter() = 0;
  virtual float GetDefaultCharacterToolOriginTime(ZORV_TOOL_TYPE toolType) = 0;
  virtual float GetDefaultCharacterClimpOriginTime() = 0;
  virtual void SetNeedAddExp(int needAddExp) = 0;
  virtual void SetNeedAddGrade(int needAddGrade) = 0;
  virtual std::vector<std::string>& GetChestLeft() = 0;
  virtual void ClloctedleftDataLastTurn() = 0;
  virtual void ReduceNeedAddExp(int needReduceExp) = 0;
  virtual void AddNeedOpenChest(std::string_view chestId) = 0;
  virtual void ClearNeedOpenChest() = 0;
  virtual void SaveCharactersData() = 0;
  virtual void getRoleCount(int& nowned, int& totallcount) = 0;
  virtual void SetMarketSaleisOwn(std::string_view _id, bool _isown) = 0;
  virtual bool GetMarketSaleisOwn(std::string_view _id) = 0;
  // GetMarketSaleisOwnByPlayerPrefs: only the stored owned mark (a pack of currencies, which the
  // player can never "own" otherwise).
  virtual bool GetMarketSaleisOwnByPlayerPrefs(std::string_view _id) = 0;
  virtual void SetDefaultCharacterIdRoleCurEyeTexcture(std::string_view TexctureID) = 0;
  virtual std::string GetDefaultCharacterCurEyeTexcture() = 0;
  virtual void SetDefaultCharacterIdRoleCurMouthTexcture(std::string_view TexctureID) = 0;
  virtual std::string GetDefaultCharacterCurMouthTexcture() = 0;
  virtual void OwnItemSetBuff(NewBuffType type, int AddCount) = 0;
  // TakeItemBuff: a trial item's buff taken back off the current record (never below 0; a flag
  // buff is cleared).
  virtual void TakeItemBuff(NewBuffType type, int AddCount) = 0;
  virtual bool IsNoADsFreeCoin() = 0;
  // GetItemIsOwn: ownership of a reward code by its first letter (other letters: true).
  virtual bool GetItemIsOwn(std::string_view itemname) = 0;
};
