// The market's outfit-sale tab: it builds its goods list once (`InitItem`, called again by every
// opening of the market, builds nothing more) and springs its scroll view to the top (target y 61)
// when the tab shows. The sale tab is ZorvMarketSale (shop/ZorvMarketSale.h), the coin tab
// ZorvMarketCoin (shop/ZorvMarketCoin.h).
//
// Example:
//   suits->InitItem();
//   suits->InitPageSetSpringPanel();
#pragma once

#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "shop/ZorvMarketSale.h"

namespace engine {
class GameObject;
class PanelSpring;
class Transform;
}  // namespace engine

namespace MarketTab {
inline constexpr float kTopY = 61;
// SpringTo: aims and enables the page's spring at (0, y, 0); nothing without one.
void SpringTo(const engine::Ref<engine::PanelSpring>& spring, float y);
}  // namespace MarketTab

// ZorvMarketSuitSalePage: the outfit sale tab: the suit sale rows, each a sale pack banner,
// stacked downwards with the pushed limited offers first, then the packs not bought, then the
// bought ones; the layout cameras take the tab's rectangle by the device's screen class. A second
// InitItem builds no more banners; a purchase lays the banners out again.
class ZorvMarketSuitSalePage : public engine::ComponentOf<ZorvMarketSuitSalePage> {
 public:
  ZORV_COMPONENT(ZorvMarketSuitSalePage);
  static void DescribeFields(engine::Fields<ZorvMarketSuitSalePage>& fields);
  void InitItem();
  void InitPageSetSpringPanel() { MarketTab::SpringTo(springPanel, MarketTab::kTopY); }
  void IniteSuitSlaeList();
  void RefreshBannerPos();
  void BuySuccCallBack();
  void RefreshBannerButton();
  void CheckUseScrollView();

  engine::Ref<engine::PanelSpring> springPanel;
  engine::Ref<engine::Transform> gridContainer;
  int SaleJianJu = -30;
  engine::Vector3 NextBannerPos{0, -175, 0};
  engine::Rect normal{0, 0.085f, 1, 0.756f};
  engine::Rect ipxnormal{0, 0.1f, 1, 0.73f};
  engine::Rect samsunnormal{0, 0.079f, 1, 0.767f};
  // TempSaleList: the suit sale rows' ids, in table order, made once.
  std::vector<std::string> TempSaleList;
  // placedOrder: the sale ids in the order last laid out.
  std::vector<std::string> placedOrder;
  int inits = 0;
};
