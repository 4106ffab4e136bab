#include "shop/ShopNeighbours.h"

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
