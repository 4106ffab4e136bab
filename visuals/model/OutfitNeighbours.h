// OutfitNeighbours: what the model compounder asks of the outfit, weapon, role and skin
// services: records of parts, hair and weapons, the player's default outfit, trials and the
// current role's bonuses (the default character's id is asked of the player service, the first
// guide of the guide service). Parts, hair, skins, weapons, the role and trial ends come from their
// services; a weapon the weapon service does not know is none. A test puts in its own with Use.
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

#include "core/services/RoleService.h"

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

class OutfitNeighbours {
 public:
  virtual ~OutfitNeighbours() = default;
  static OutfitNeighbours& Shared();
  static void Use(std::unique_ptr<OutfitNeighbours> neighbours);  // null: the neutral answers

  // ---- records ----
  virtual std::optional<HairRecord> HairByModelName(std::string_view modelName);
  virtual std::optional<PartRecord> Part(std::string_view partId);
  virtual std::optional<WeaponRecord> Weapon(int weaponId);
  // ---- the player's outfit ----
  virtual std::vector<std::string> DefaultParts();
  virtual std::string DefaultPart(int slot);
  virtual void SetDefaultPart(int characterId, int slot, std::string_view partId);
  // HairModelNameOfRole: the hair model name of role "c" + three digits.
  virtual std::string HairModelNameOfRole(std::string_view roleId);
  virtual void SetRoleHair(std::string_view hairId);
  virtual SkinRecord WornSkin();
  // Skin: the skin record of a skin id ("k000").
  virtual SkinRecord Skin(std::string_view skinId);
  // DefaultWeapon: the equipped weapon; HighestOwnedWeapon: the owned weapon of the highest level.
  virtual std::optional<WeaponRecord> DefaultWeapon();
  virtual void SetDefaultWeapon(int weaponId);
  virtual std::optional<WeaponRecord> HighestOwnedWeapon();
  virtual RoleBuffs& CurrentRole();
  // ---- trials (whether one has ended is asked of the statistics store) ----
  virtual void ClearPartTrial(std::string_view partId);
  virtual void ClearHairTrial(std::string_view hairId);
  virtual void ClearWeaponTrial(int weaponId);
  // ---- the rest of the game ----
  // IsSpecialEventTime: the special event runs (the gateway's answer), whose trail the run shows.
  virtual bool IsSpecialEventTime();
  // PartSourceExists: a part source's resource is there.
  virtual bool PartSourceExists(std::string_view name);

 private:
  RoleBuffs role_;
};
