#include "shop/ShopNeighbours.h"

#include "core/tables/ZorvReward.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
std::unique_ptr<ShopNeighbours>& Slot() {
  static std::unique_ptr<ShopNeighbours> neighbours;
  return neighbours;
}
}  // namespace

ShopNeighbours& ShopNeighbours::Shared() {
  if (!Slot()) Slot() = std::make_unique<ShopNeighbours>();
  return *Slot();
}

void ShopNeighbours::Use(std::unique_ptr<ShopNeighbours> neighbours) { Slot() = std::move(neighbours); }

void ShopNeighbours::ShowSaleSpecialeRwInfoWindow(const std::string& spriteName, const std::string& name,
                                                  const std::string& text, const std::string& /*atlas*/) {
  opened.push_back("SaleSpecialeRwInfo " + spriteName);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowIllustratePopup(name, spriteName, text);
}

void ShopNeighbours::ShowGiftPackagePopup(const std::vector<Reward>& rewards, const std::vector<ZorvReward>& direct,
                                          std::function<void()> onClose) {
  opened.push_back("GiftPackagePopup " + std::to_string(rewards.size()) + " " + std::to_string(direct.size()));
  closeActions.push_back(std::move(onClose));
}

void ShopNeighbours::ShowTotalMutiPleDetail(std::function<void()> onClose) {
  opened.push_back("TotalMutiPleDetail");
  closeActions.push_back(std::move(onClose));
}
