/*
 * Answers the outfit code's questions about hair, parts, skins, weapons and the current role by
 * asking the game's services and turning their objects into small records. One replaceable
 * instance is reached through Shared, and Use swaps it. The services are fetched anew on each
 * call, not stored. Missing data becomes an empty optional, a default record or a fallback name,
 * so callers need not handle the services' null pointers.
 */
#include "visuals/model/OutfitNeighbours.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GateConfiguration.h"
#include "core/services/HairService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/resources/Resources.h"
#include "core/services/SkinOwnership.h"

namespace {

// Created on first use, so the holder is filled before anyone can read it.
std::unique_ptr<OutfitNeighbours>& Current() {
  static std::unique_ptr<OutfitNeighbours> current = std::make_unique<OutfitNeighbours>();
  return current;
}

EquipmentService* Outfits() { return Factory()->GetEquipmentService(); }
HairService* Hairs() { return Factory()->GetHairService(); }

// No skin gives a default record, not an empty optional.
SkinRecord RecordOf(const std::optional<SkinTextures>& skin) {
  return skin ? SkinRecord{skin->textrueID, skin->EyesTextrueID, skin->MouthTextrueID} : SkinRecord{};
}

// Can be null while no skin ownership is installed, so both callers test it first.
SkinOwnership* Skins() { return SkinOwnership::Installed(); }

}  // namespace

OutfitNeighbours& OutfitNeighbours::Shared() { return *Current(); }

// Replacing destroys the previous instance, so references taken from Shared before this call must
// not be used afterwards. Passing null brings back a plain default instance, which means that
// Shared always has something to return.
void OutfitNeighbours::Use(std::unique_ptr<OutfitNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<OutfitNeighbours>();
}

std::optional<HairRecord> OutfitNeighbours::HairByModelName(std::string_view modelName) {
  const Hair* hair = Hairs()->GetHairFromModelName(modelName);
  if (hair == nullptr) return std::nullopt;
  return HairRecord{hair->hairId, hair->isShowFace, hair->isOwn, hair->isTry};
}

std::optional<PartRecord> OutfitNeighbours::Part(std::string_view partId) {
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter(partId, 0);
  // A part that comes back under another id is treated as not found, so a caller never gets the
  // flags of a different part.
  if (part == nullptr || part->equipmentPartId != partId) return std::nullopt;
  return PartRecord{part->isOwn, part->isTry};
}

std::vector<std::string> OutfitNeighbours::DefaultParts() {
  std::vector<std::string> ids;
  for (const EquipmentPart* part : Outfits()->GetDefaultEquipmentParts()) {
    // A null part still takes its place, because callers use the position as the slot number. A
    // null in second position becomes "e00_1", since one id is already in the list.
    ids.push_back(part != nullptr ? part->equipmentPartId : "e00_" + std::to_string(ids.size()));
  }
  return ids;
}

// A slot outside the list gets the same kind of fallback name: slot 7 of a five-part list gives
// "e00_7". The whole list is built on each call.
std::string OutfitNeighbours::DefaultPart(int slot) {
  const std::vector<std::string> parts = DefaultParts();
  return slot >= 0 && slot < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(slot)]
                                                             : "e00_" + std::to_string(slot);
}

std::string OutfitNeighbours::HairModelNameOfRole(std::string_view roleId) {
  const Hair* hair = Hairs()->GetCharaterHair(roleId);
  return hair != nullptr ? hair->hairModelName : "c00_h00";
}

// The hair is stored on the default character; without one the call does nothing.
void OutfitNeighbours::SetRoleHair(std::string_view hairId) {
  if (const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter()) {
    Hairs()->SetCharaterHair(role->characterId, hairId);
  }
}

// Only the skin texture comes from the ownership record. The eye and mouth values are then
// overwritten with the role service's current ones, so the order of these steps matters.
SkinRecord OutfitNeighbours::WornSkin() {
  SkinRecord worn = RecordOf(Skins() != nullptr ? Skins()->DefaultSkin() : std::nullopt);
  RoleService* roles = Factory()->GetZorvRoleService();
  worn.EyesTextrueID = roles->GetDefaultCharacterCurEyeTexcture();
  worn.MouthTextrueID = roles->GetDefaultCharacterCurMouthTexcture();
  return worn;
}

SkinRecord OutfitNeighbours::Skin(std::string_view skinId) {
  return RecordOf(Skins() != nullptr ? Skins()->Skin(skinId) : std::nullopt);
}

// Without a default character the reference points to this object's own role_, so callers can read
// and write without a null check, and such writes stay in this instance.
RoleBuffs& OutfitNeighbours::CurrentRole() {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? static_cast<RoleBuffs&>(*role) : role_;
}


// The false flag comes first here and for hair, but last in the weapon call further down.
// Character 0 matches the lookup in Part.
void OutfitNeighbours::ClearPartTrial(std::string_view partId) { Outfits()->SetEquipmentPartToTry(false, partId, 0); }

void OutfitNeighbours::ClearHairTrial(std::string_view hairId) { Hairs()->SetHairIsTry(false, hairId); }

namespace {

WeaponService* Weapons() { return Factory()->GetWeaponService(); }

// Maps by name, so the numeric values of the two enums need not agree. There is no default case,
// which lets compilers warn when an enumerator is not handled; a value outside the list falls
// through to NOTYPE.
WeaponBuffType BuffTypeOf(NewBuffType type) {
  switch (type) {
    case NewBuffType::AddFreeCoin: return WeaponBuffType::AddFreeCoin;
    case NewBuffType::AddZhanChangGem: return WeaponBuffType::AddZhanChangGem;
    case NewBuffType::AddZhanChangCoin: return WeaponBuffType::AddZhanChangCoin;
    case NewBuffType::AddATK: return WeaponBuffType::AddATK;
    case NewBuffType::PreBuffAddATKNoAD: return WeaponBuffType::PreBuffAddATKNoAD;
    case NewBuffType::XiXue: return WeaponBuffType::XiXue;
    case NewBuffType::AddGetNurseBoxGailv: return WeaponBuffType::AddGetNurseBoxGailv;
    case NewBuffType::NOTYPE: return WeaponBuffType::NOTYPE;
    case NewBuffType::AddMaxEventTicks: return WeaponBuffType::AddMaxEventTicks;
    case NewBuffType::IsGameOver3timeRewardNoAD: return WeaponBuffType::IsGameOver3timeRewardNoAD;
    case NewBuffType::InjuredGetShield: return WeaponBuffType::InjuredGetShield;
    case NewBuffType::SummerBoxGailvMultiplier: return WeaponBuffType::SummerBoxGailvMultiplier;
    case NewBuffType::ChristmasBoxGailvMultiplier: return WeaponBuffType::ChristmasBoxGailvMultiplier;
    case NewBuffType::NoStatusBuff: return WeaponBuffType::NoStatusBuff;
  }
  return WeaponBuffType::NOTYPE;
}

// Passes a null weapon on as an empty optional, which lets the weapon getters below forward a
// service result unchecked.
std::optional<WeaponRecord> RecordOf(const ::Weapon* weapon) {
  if (weapon == nullptr) return std::nullopt;
  WeaponRecord record;
  // The record's id is the weapon's locUniqueId; localID is a separate value and is kept beside
  // it.
  record.id = weapon->locUniqueId;
  record.localID = weapon->localID;
  record.TuoWei = weapon->TuoWei;
  record.Daoguang = weapon->Daoguang;
  record.quality = weapon->quality;
  record.level = weapon->level;
  record.own = weapon->isOwned;
  record.onTrial = weapon->isTry;
  record.buffType = BuffTypeOf(weapon->WeaponBuffType);
  record.BuffAddCount = weapon->BuffAddCount;
  return record;
}

}  // namespace

std::optional<WeaponRecord> OutfitNeighbours::Weapon(int weaponId) { return RecordOf(Weapons()->GetWeaponByWeaponId(weaponId)); }

std::optional<WeaponRecord> OutfitNeighbours::DefaultWeapon() { return RecordOf(Weapons()->GetDefaultWeapon()); }

void OutfitNeighbours::SetDefaultWeapon(int weaponId) { Weapons()->SetDefaultWeaponAndIsNotNew(weaponId); }

std::optional<WeaponRecord> OutfitNeighbours::HighestOwnedWeapon() { return RecordOf(Weapons()->GetOwnMaxLevelWeapon()); }

void OutfitNeighbours::ClearWeaponTrial(int weaponId) { Weapons()->SetWeaponIsTryOrNot(weaponId, false); }

// With no gate configuration the answer is no.
bool OutfitNeighbours::IsSpecialEventTime() {
  const GateConfiguration* gate = Factory()->GetGateConfiguration();
  return gate != nullptr && gate->isSpecialEventTime();
}

// The service takes the character last, so the arguments are reordered here.
void OutfitNeighbours::SetDefaultPart(int characterId, int slot, std::string_view partId) {
  Outfits()->SetDefaultEquipmentPart(slot, partId, characterId);
}

// Existence is tested by actually loading the template and dropping the result, so a call costs
// more than a name lookup.
bool OutfitNeighbours::PartSourceExists(std::string_view name) { return static_cast<bool>(engine::Resources::LoadTemplate(name)); }
