/*
 * Answers the core's questions about red points and skin ownership from the hair, outfit, weapon,
 * level-mode and statistics services and the skin table. InstallOutfitNeighbourAnswers puts both
 * answering objects in place, and from then on the core reaches them through its own interfaces.
 * The objects keep no state here: each call fetches its service or table again, so a replaced
 * service or a cleared skin cache is picked up.
 */
#include "outfits/OutfitNeighbourAnswers.h"

#include <memory>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "home/widgets/HomeSceneProps.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/EquipmentServiceImpl.h"
#include "outfits/HairServiceImpl.h"

// The concrete service has a direct answer. Another HairService, such as a fake, is asked hair by
// hair through the interface, stopping at the first new one.
bool OutfitRedPointSources::AnyNewHair() const {
  HairService* hairs = Factory()->GetHairService();
  if (auto* impl = dynamic_cast<HairServiceImpl*>(hairs)) return impl->AnyNewHair();
  for (Hair* hair : hairs->GetAllHair()) {
    if (hairs->GetHairIsNew(hair->hairId)) return true;
  }
  return false;
}

bool OutfitRedPointSources::AnyNewOwnedWeapon() const {
  WeaponService* weapons = Factory()->GetWeaponService();
  for (const Weapon* weapon : weapons->GetSortedAllWeapons()) {
    // The new mark is asked last, and only for weapons owned for good, so a weapon on trial
    // neither lights the point nor has its mark queried.
    if (weapon != nullptr && weapon->isOwned && !weapon->isTry && weapons->GetWeaponIsNew(weapon->locUniqueId))
      return true;
  }
  return false;
}

// Unlike hair, there is no walk through the interface: a service of another class reports no new
// part.
bool OutfitRedPointSources::AnyNewOwnedOutfitPart() const {
  EquipmentService* outfits = Factory()->GetEquipmentService();
  if (auto* impl = dynamic_cast<EquipmentServiceImpl*>(outfits)) return impl->AnyNewOwnedPart();
  return false;
}

std::vector<RedPointSkin> OutfitRedPointSources::HeroineSkins() const {
  std::vector<RedPointSkin> skins;
  DBSkinOpt& table = DBSkinOpt::instance();
  // A character without a skin list gives an empty result.
  if (const std::vector<LocDBSkin*>* list = table.getList4Character("c000")) {
    // The cached flag is brought up to the role record first, so a skin gained since counts.
    for (LocDBSkin* skin : *list) skins.push_back({skin->costType, skin->costVal, table.checkIsGet(*skin)});
  }
  return skins;
}

// The level-mode skins (k006, k007) light their red point once their level is complete.
bool OutfitRedPointSources::DarkLevelComplete(int level) const {
  return Factory()->GetGameLevelModeStatisticsService()->GetDarkModeLevelisCompelet(level);
}
bool OutfitRedPointSources::GoldCityLevelComplete(int level) const {
  return Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeLevelisCompelet(level);
}

int OutfitRedPointSources::TotalLoginDays() const { return Factory()->GetGameStatisticsService()->GetLogInTotalDays(); }

// The result has three states: nullopt for an id the table lacks, otherwise true or false. Callers
// must test for a value before reading it, as false means a known skin that is not owned.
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
// Turns a missing skin into nullopt, so the lookup by key and the default skin share one null
// check.
std::optional<SkinTextures> TexturesOf(const LocDBSkin* skin) {
  if (skin == nullptr) return std::nullopt;
  return SkinTextures{skin->textrueID, skin->EyesTextrueID, skin->MouthTextrueID};
}
}  // namespace

std::optional<SkinTextures> SkinTableOwnership::Skin(std::string_view skinId) {
  return TexturesOf(DBSkinOpt::instance().getLocDBSkinByKey(skinId));
}

std::optional<SkinTextures> SkinTableOwnership::DefaultSkin() { return TexturesOf(DBSkinOpt::instance().getDefSkin("")); }

std::optional<std::string> SkinTableOwnership::DefaultSkinId() {
  const LocDBSkin* skin = DBSkinOpt::instance().getDefSkin("");
  return skin != nullptr ? std::optional(skin->id) : std::nullopt;
}

// The key is checked first, so an unknown id records nothing and returns false. True means the id
// was known and passed on, also when the skin was already owned.
bool SkinTableOwnership::RecordGetSkin(std::string_view skinId) {
  if (DBSkinOpt::instance().getLocDBSkinByKey(skinId) == nullptr) return false;
  DBSkinOpt::instance().recordGetSkin(skinId, "");
  return true;
}

void SkinTableOwnership::DropCache() { DBSkinOpt::DoClear(); }

// Run this before the core asks for red points or skin ownership; until then it gets the answers
// of whatever was installed earlier.
void InstallOutfitNeighbourAnswers() {
  IRedPointSources::Install(std::make_unique<OutfitRedPointSources>());
  SkinOwnership::Install(std::make_unique<SkinTableOwnership>());
}

void OutfitRedPointSources::CheckRedPoint() {
  if (UiPlayer* holder = UiPlayer::sharedPlayer()) holder->CheckRedPoint();
  else NoRedPointSources::CheckRedPoint();
}
