// ZorvRoleServiceImpl: the role records of every owned character, stored as one JSON array
// under "K_C_DATA"; the current character ("K_C_D_ID"); experience and level-ups; the work a
// run left pending ("K_C_NEXP", "K_C_N_GRADE", "K_C_NOCHEST"); ownership of reward codes and
// sale packs; the buffs of owned items.
//
// A stored "K_C_DATA" that is not an array of objects is logged and replaced by the default
// record; a stored level above the level-up table's highest is lowered and saved. The pending
// experience applied at start levels up only when a level-up is due, so a restart gives no free
// level. Unknown characters, packs and item ids are not owned.
//
// Example:
//   ZorvRoleServiceImpl roles;                              // reads the save store
//   int left = roles.SetCharacterExp("c000", 120, false);
//   if (left >= 0) roles.CharacterUpGrade("c000");
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/RoleService.h"

struct ZorvLevelUpConfiguredData;

class ZorvRoleServiceImpl : public RoleService {
 public:
  ZorvRoleServiceImpl();
  // kRecordRoom: records a process may add by purchase before the list has to grow (and move).
  static constexpr std::size_t kRecordRoom = 64;

  RoleDetailData* GetCharacter(std::string_view characterId) override;
  std::vector<RoleDetailData>& GetAllCharacterList() override { return characterList; }
  void BuyCharacter(std::string_view characterId) override;
  void SetDefaultCharacter(std::string_view characterId) override;
  RoleDetailData* GetDefaultCharacter() override { return GetCharacter(defaultCharacterId); }
  bool DefaultCharacterHasInfinitePower() override;
  int SetCharacterExp(std::string_view characterId, int exp, bool reduceLeft) override;
  void CharacterUpGrade(std::string_view characterId) override;
  bool GetIsCanNextLevel(std::string_view characterId) override;
  bool GetRoleIsOwned(std::string_view characterId) override { return GetCharacter(characterId) != nullptr; }
  int GetMaxLevel() override;
  float GetAllRoleScoreMuliter() override;
  float GetDefaultCharacterToolOriginTime(ZORV_TOOL_TYPE toolType) override;
  float GetDefaultCharacterClimpOriginTime() override;
  void SetNeedAddExp(int needAddExp) override;
  void SetNeedAddGrade(int needAddGrade) override;
  std::vector<std::string>& GetChestLeft() override;
  void ClloctedleftDataLastTurn() override;
  void ReduceNeedAddExp(int needReduceExp) override;
  void AddNeedOpenChest(std::string_view chestId) override;
  void ClearNeedOpenChest() override;
  void SaveCharactersData() override;
  void getRoleCount(int& nowned, int& totallcount) override;
  void SetMarketSaleisOwn(std::string_view _id, bool _isown) override;
  bool GetMarketSaleisOwn(std::string_view _id) override;
  void SetDefaultCharacterIdRoleCurEyeTexcture(std::string_view TexctureID) override;
  std::string GetDefaultCharacterCurEyeTexcture() override;
  void SetDefaultCharacterIdRoleCurMouthTexcture(std::string_view TexctureID) override;
  std::string GetDefaultCharacterCurMouthTexcture() override;
  void OwnItemSetBuff(NewBuffType type, int AddCount) override;
  void TakeItemBuff(NewBuffType type, int AddCount) override;
  bool IsNoADsFreeCoin() override;
  bool GetItemIsOwn(std::string_view itemname) override;

  static std::string GetAddItemName(std::string_view ItemID);
  bool GetMarketSaleisOwnByPlayerPrefs(std::string_view _id) override;
  std::vector<std::string> GetNeedOpenChest();
  void UpGradeLastTurn();
  void ClloctedPrize(int maxLevel, const ZorvLevelUpConfiguredData& levelUpData, RoleDetailData& roleDetailData);
  void ResetNeedAddExp();
  void ResetNeedAddGrade();
  void UnlockFunction(int level, std::string_view unlockId);
  void addStrength4UpSuccess() {}

  // CharactersJson: the stored text of the records (the "K_C_DATA" array).
  std::string CharactersJson() const;

  static std::string_view CHARACTER_DEFAULT_ID();
  static std::string_view CHARACTER_DATA_KEY();
  static std::string_view CHARACTER_DATA_NEED_ADD_EXP();
  static std::string_view CHARACTER_DATA_NEED_ADD_GRADE();
  static std::string_view CHARACTER_DATA_NOT_OPENED_CHEST();
  static std::string_view MARKET_SALE_ID();

 private:
  void LoadCharacters(std::string_view text);
  std::string FaceTexture(bool eyes);
  int TopLevel(std::string_view characterId);

  std::string defaultCharacterId;
  std::vector<RoleDetailData> characterList;
  std::vector<std::string> chestIdList;
  std::vector<std::string> chestNotOpened;
};
