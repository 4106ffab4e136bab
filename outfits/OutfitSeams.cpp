#include "outfits/OutfitSeams.h"

#include <memory>

#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/EquipmentServiceImpl.h"
#include "outfits/HairServiceImpl.h"

namespace {

ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

}  // namespace

bool OutfitRedPointSources::AnyNewHair() const {
  HairService* hairs = Factory()->GetHairService();
  if (auto* impl = dynamic_cast<HairServiceImpl*>(hairs)) return impl->AnyNewHair();
  for (Hair* hair : hairs->GetAllHair()) {
    if (hairs->GetHairIsNew(hair->hairId)) return true;
  }
  return false;
}

bool OutfitRedPointSources::AnyNewOwnedOutfitPart() const {
  EquipmentService* outfits = Factory()->GetEquipmentService();
  if (auto* impl = dynamic_cast<EquipmentServiceImpl*>(outfits)) return impl->AnyNewOwnedPart();
  return false;
}

std::vector<RedPointSkin> OutfitRedPointSources::HeroineSkins() const {
  std::vector<RedPointSkin> skins;
  DBSkinOpt& table = DBSkinOpt::instance();
  if (const std::vector<LocDBSkin*>* list = table.getList4Character("c000")) {
    for (LocDBSkin* skin : *list) skins.push_back({skin->costType, skin->costVal, skin->isGet});
  }
  return skins;
}

int OutfitRedPointSources::TotalLoginDays() const { return Factory()->GetGameStatisticsService()->GetLogInTotalDays(); }

std::optional<bool> SkinTableOwnership::SkinIsGet(std::string_view skinId) {
  DBSkinOpt& table = DBSkinOpt::instance();
  LocDBSkin* skin = table.getLocDBSkinByKey(skinId);
  if (skin == nullptr) return std::nullopt;
  return table.checkIsGet(*skin);
}

void InstallOutfitSeams() {
  IRedPointSources::Install(std::make_unique<OutfitRedPointSources>());
  SkinOwnership::Install(std::make_unique<SkinTableOwnership>());
}
