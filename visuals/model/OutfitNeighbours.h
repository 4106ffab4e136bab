// OutfitNeighbours: what the model compounder asks of the outfit, weapon, role and skin
// services: records of parts, hair and weapons, the player's default outfit, trials and the
// current role's weapon bonuses. Until those services arrive the neutral answers describe a
// player who owns the default outfit (set e21, hair h00), weapon 0 and no trials; a test or the
// services put in their own with Use.
//
// Example:
//   OutfitNeighbours& outfits = OutfitNeighbours::Shared();
//   std::vector<std::string> parts = outfits.DefaultParts();      // slot = index
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HairRecord {
  std::string hairId;  // the hair's item id ("h05_4")
  bool isShowFace = true;
  bool own = true;
  bool onTrial = false;
};

struct PartRecord {
  bool own = true;
  bool onTrial = false;
};

struct SkinRecord {
  std::string textrueID;
  std::string EyesTextrueID;
  std::string MouthTextrueID;
};

enum class WeaponBuffType {
  NOTYPE, AddATK, NoStatusBuff, AddFreeCoin, AddZhanChangGem, AddZhanChangCoin, PreBuffAddATKNoAD, XiXue,
  AddGetNurseBoxGailv, AddMaxEventTicks, IsGameOver3timeRewardNoAD, InjuredGetShield, SummerBoxGailvMultiplier,
  ChristmasBoxGailvMultiplier
};

struct WeaponRecord {
  int id = 0;
  std::string localID = "w000";
  std::string TuoWei;
  std::string Daoguang;
  int quality = 0;
  int level = 1;
  bool own = true;
  bool onTrial = false;
  WeaponBuffType buffType = WeaponBuffType::NOTYPE;
  int BuffAddCount = 0;
};

// RoleBuffs: the bonuses a weapon adds to the current role.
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

class OutfitNeighbours {
 public:
  virtual ~OutfitNeighbours() = default;
  static OutfitNeighbours& Shared();
  static void Use(std::unique_ptr<OutfitNeighbours> neighbours);  // null: the neutral answers

  // ---- records ----
  virtual std::optional<HairRecord> HairByModelName(std::string_view modelName);
  virtual std::optional<PartRecord> Part(std::string_view partId) { (void)partId; return PartRecord{}; }
  virtual std::optional<WeaponRecord> Weapon(int weaponId);
  // ---- the player's outfit ----
  virtual int DefaultCharacterId() { return 0; }
  virtual std::vector<std::string> DefaultParts() { return {"e21_0", "e21_1", "e21_2", "e21_3"}; }
  virtual std::string DefaultPart(int slot) { return "e21_" + std::to_string(slot); }
  virtual void SetDefaultPart(int characterId, int slot, std::string_view partId);
  // HairModelNameOfRole: the hair model name of role "c" + three digits.
  virtual std::string HairModelNameOfRole(std::string_view roleId) { (void)roleId; return "c00_h00"; }
  virtual void SetRoleHair(std::string_view hairId) { (void)hairId; }
  virtual SkinRecord WornSkin() { return {}; }
  // Skin: the skin record of a skin id ("k000").
  virtual SkinRecord Skin(std::string_view skinId) { (void)skinId; return {}; }
  virtual std::optional<WeaponRecord> DefaultWeapon() { return WeaponRecord{}; }
  virtual void SetDefaultWeapon(int weaponId) { (void)weaponId; }
  virtual std::optional<WeaponRecord> HighestOwnedWeapon() { return WeaponRecord{}; }
  virtual RoleBuffs& CurrentRole() { return role_; }
  // ---- trials ----
  virtual bool IsTryTimeOver(std::string_view itemId) { (void)itemId; return false; }
  virtual void ClearPartTrial(std::string_view partId) { (void)partId; }
  virtual void ClearHairTrial(std::string_view hairId) { (void)hairId; }
  virtual void ClearWeaponTrial(int weaponId) { (void)weaponId; }
  // ---- the rest of the game ----
  virtual bool IsGuideOccured(int guideIndex);
  virtual bool IsSpecialEventTime() { return false; }
  // PartSourceExists: a part source's resource is there.
  virtual bool PartSourceExists(std::string_view name);

 private:
  RoleBuffs role_;
};
