/*
 * Connects the core's red point, skin ownership and reward interfaces to the outfit, hair, skin
 * and role services. Reward calls arrive with plain ids; the helpers Part and KnownHair turn an id
 * into a record, or into null when the service fell back to another one. Most answers then read
 * one field of that record and give false or 0 for null. Changes are passed on to the owning
 * service, so apart from a count of saves no state is kept here. InstallOutfitSeams must run
 * before the answers are wanted.
 */
#include "outfits/OutfitSeams.h"

#include <memory>

#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "home/widgets/HomeSceneProps.h"
#include "outfits/OutfitLinks.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/EquipmentServiceImpl.h"
#include "outfits/HairServiceImpl.h"

namespace {

ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
EquipmentService* Outfits() { return Factory()->GetEquipmentService(); }
HairService* Hairs() { return Factory()->GetHairService(); }

// Part: the part of that id, none for an id the set table lacks (its fallback set is another's).
const EquipmentPart* Part(std::string_view partId) {
  // The service may answer an unknown id with a part of its fallback set, so the id is compared
  // before the part is used. Without this, an unknown reward id would report another part's
  // ownership or return value.
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter(partId, 0);
  return part != nullptr && part->equipmentPartId == partId ? part : nullptr;
}

// An unknown id gets the default hair from the service: asking for h77_1 yields h00_0. Comparing
// the ids turns that into null, so callers don't read the default hair's fields by mistake.
const Hair* KnownHair(std::string_view hairId) {
  const Hair* hair = Hairs()->GetHair(hairId);
  return hair != nullptr && hair->hairId == hairId ? hair : nullptr;
}

}  // namespace

bool OutfitRedPointSources::AnyNewHair() const {
  HairService* hairs = Factory()->GetHairService();
  // The cast picks the concrete service's own check; other implementations are walked through the
  // interface until one new hair is found.
  if (auto* impl = dynamic_cast<HairServiceImpl*>(hairs)) return impl->AnyNewHair();
  for (Hair* hair : hairs->GetAllHair()) {
    if (hairs->GetHairIsNew(hair->hairId)) return true;
  }
  return false;
}

bool OutfitRedPointSources::AnyNewOwnedOutfitPart() const {
  EquipmentService* outfits = Factory()->GetEquipmentService();
  // Only the concrete service can tell whether a part is new and owned, so another implementation
  // lights no point.
  if (auto* impl = dynamic_cast<EquipmentServiceImpl*>(outfits)) return impl->AnyNewOwnedPart();
  return false;
}

std::vector<RedPointSkin> OutfitRedPointSources::HeroineSkins() const {
  std::vector<RedPointSkin> skins;
  DBSkinOpt& table = DBSkinOpt::instance();
  // The list may be null, in which case no skins are reported.
  if (const std::vector<LocDBSkin*>* list = table.getList4Character("c000")) {
    // The cached flag is brought up to the role record first, so a skin gained since counts.
    for (LocDBSkin* skin : *list) skins.push_back({skin->costType, skin->costVal, table.checkIsGet(*skin)});
  }
  return skins;
}

int OutfitRedPointSources::TotalLoginDays() const { return Factory()->GetGameStatisticsService()->GetLogInTotalDays(); }

// nullopt means the table has no such skin, which differs from false, a known skin not yet owned.
std::optional<bool> SkinTableOwnership::SkinIsGet(std::string_view skinId) {
  DBSkinOpt& table = DBSkinOpt::instance();
  LocDBSkin* skin = table.getLocDBSkinByKey(skinId);
  if (skin == nullptr) return std::nullopt;
  return table.checkIsGet(*skin);
}

std::optional<std::string> SkinTableOwnership::SkinIcon(std::string_view skinId) {
  const LocDBSkin* skin = DBSkinOpt::instance().getLocDBSkinByKey(skinId);
  if (skin == nullptr) return std::nullopt;
  return skin->skinIconStr;
}

namespace {
// Carries the null check for both skin lookups below, so a missing skin becomes nullopt.
std::optional<SkinTextures> TexturesOf(const LocDBSkin* skin) {
  if (skin == nullptr) return std::nullopt;
  return SkinTextures{skin->textrueID, skin->EyesTextrueID, skin->MouthTextrueID};
}
}  // namespace

std::optional<SkinTextures> SkinTableOwnership::Skin(std::string_view skinId) {
  return TexturesOf(DBSkinOpt::instance().getLocDBSkinByKey(skinId));
}

std::optional<SkinTextures> SkinTableOwnership::DefaultSkin() { return TexturesOf(DBSkinOpt::instance().getDefSkin("")); }

void OutfitRewardNeighbours::SaveCharactersData() {
  // Counted on each call, whatever the role service then does with the save.
  ++saves;
  Factory()->GetZorvRoleService()->SaveCharactersData();
}

// Sets one flag on the default character's record; a name that matches none of the four changes
// nothing. The comparison is exact, so case matters. This doesn't save: SaveCharactersData has to
// follow for the flag to outlast the session.
void OutfitRewardNeighbours::SetRoleFlag(std::string_view flag) {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  if (role == nullptr) return;
  if (flag == "freepower") role->isInfinitePowerForTest = true;
  if (flag == "noadsfreecoin") role->IsINNoADsInFreecoinForTest = true;
  if (flag == "freecointriplecard") role->IsINTripleInFreecoinForTest = true;
  if (flag == "noadsrebirth") role->IsINNoADsRebirthForTest = true;
}

// The role decides from two values handed to it, the unbiased clock and the longest travel so far.
// The clock comes through OutfitLinks, so a replacement put in with Use also governs this answer.
// Without a default character there is no free power.
bool OutfitRewardNeighbours::IsFreePower() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr &&
         role->IsFreePower(OutfitLinks::Shared().UnbiasedNowTicks(), Factory()->GetGameStatisticsService()->GetMaxTravel());
}

// Ownership and trial are separate flags on the part, so a part on trial isn't reported as owned
// unless isOwn is set too.
bool OutfitRewardNeighbours::GetEquipmentPartIsOwned(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr && part->isOwn;
}

bool OutfitRewardNeighbours::GetEquipmentPartIsTry(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr && part->isTry;
}

void OutfitRewardNeighbours::SetEquipmentPartToTry(bool isTry, std::string_view partId) {
  Outfits()->SetEquipmentPartToTry(isTry, partId, 0);
}

void OutfitRewardNeighbours::SetEquipmentPartToOwn(std::string_view partId) { Outfits()->SetEquipmentPartToOwn(partId, 0); }

// Asks about the whole set the part belongs to. The Part check comes first, because for an unknown
// id the service could answer for its fallback set.
bool OutfitRewardNeighbours::GetEquipmentPartsIsOwned(std::string_view partId) {
  return Part(partId) != nullptr && Outfits()->GetEquipmentPartsIsOwned(partId, 0);
}

void OutfitRewardNeighbours::SetHaveNewCompleteEquipment(bool value) { Outfits()->SetHaveNewCompleteEquipment(value); }

// An unknown part returns 0, so nothing is paid back for it.
int OutfitRewardNeighbours::EquipmentReturnCurrency(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr ? part->returnCurrency : 0;
}

int OutfitRewardNeighbours::EquipmentReturnGoldFish(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr ? part->returnGoldFish : 0;
}

// Needs no KnownHair check, since the service itself reports an unknown hair as not owned.
bool OutfitRewardNeighbours::GetHairIsOwn(std::string_view hairId) { return Hairs()->GetHairIsOwn(hairId); }

bool OutfitRewardNeighbours::GetHairIsTry(std::string_view hairId) {
  const Hair* hair = KnownHair(hairId);
  return hair != nullptr && hair->isTry;
}

// The service takes these two arguments in the opposite order, the flag before the id.
void OutfitRewardNeighbours::SetHairIsTry(std::string_view hairId, bool isTry) { Hairs()->SetHairIsTry(isTry, hairId); }
void OutfitRewardNeighbours::SetHairIsOwn(std::string_view hairId, bool isOwn) { Hairs()->SetHairIsOwn(hairId, isOwn); }

// The id is checked first so that no new mark is set for a hair the table lacks.
void OutfitRewardNeighbours::SetHairIsNew(std::string_view hairId, bool isNew) {
  if (KnownHair(hairId) != nullptr) Hairs()->SetHairIsNew(hairId, isNew);
}

int OutfitRewardNeighbours::HairReturnGoldFish(std::string_view hairId) {
  const Hair* hair = KnownHair(hairId);
  return hair != nullptr ? hair->returnGoldFish : 0;
}

// An unknown key counts as not owned. For a known one, checkIsGet brings the cached flag up to the
// role record before answering.
bool OutfitRewardNeighbours::SkinIsGot(std::string_view skinKey) {
  DBSkinOpt& table = DBSkinOpt::instance();
  LocDBSkin* skin = table.getLocDBSkinByKey(skinKey);
  return skin != nullptr && table.checkIsGet(*skin);
}

void OutfitRewardNeighbours::RecordGetSkin(std::string_view skinKey) {
  // A reward naming a skin the table lacks is logged and dropped, so the role record never gains
  // an id through here that has no table row.
  if (DBSkinOpt::instance().getLocDBSkinByKey(skinKey) == nullptr) {
    engine::Log::Warning("reward: no skin \"" + std::string(skinKey) + "\"; nothing granted");
    return;
  }
  DBSkinOpt::instance().recordGetSkin(skinKey, "");
}

// Each call hands over ownership of a new object. Running it again replaces all three, and the
// count of saves starts over with the new reward object.
void InstallOutfitSeams() {
  RewardNeighbours::Use(std::make_unique<OutfitRewardNeighbours>());
  IRedPointSources::Install(std::make_unique<OutfitRedPointSources>());
  SkinOwnership::Install(std::make_unique<SkinTableOwnership>());
}

// The check goes through one route only: the scene's holder when there is one, else the base
// class.
void OutfitRedPointSources::CheckRedPoint() {
  if (UiPlayer* holder = UiPlayer::sharedPlayer()) holder->CheckRedPoint();
  else NoRedPointSources::CheckRedPoint();
}
