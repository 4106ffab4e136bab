// The market's coin and outfit-sale tabs in their least form: each builds its goods list once
// (`InitItem`, called again by every opening of the market, builds nothing more) and springs its
// scroll view to the top (target y 61) when the tab shows. The sale tab is ZorvMarketSale
// (shop/ZorvMarketSale.h).
//
// Example:
//   coins->InitItem();
//   coins->InitPageSetSpringPanel();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "shop/ZorvMarketSale.h"

namespace engine {
class GameObject;
class PanelSpring;
}  // namespace engine

namespace MarketTab {
inline constexpr float kTopY = 61;
// SpringTo: aims and enables the page's spring at (0, y, 0); nothing without one.
void SpringTo(const engine::Ref<engine::PanelSpring>& spring, float y);
}  // namespace MarketTab

class ZorvMarketCoin : public engine::ComponentOf<ZorvMarketCoin> {
 public:
  ZORV_COMPONENT(ZorvMarketCoin);
  static void DescribeFields(engine::Fields<ZorvMarketCoin>& fields);
  void InitItem() { ++inits; }
  void InitPageSetSpringPanel() { MarketTab::SpringTo(springPanel, MarketTab::kTopY); }

  engine::Ref<engine::PanelSpring> springPanel;
  int inits = 0;
};

class ZorvMarketSuitSalePage : public engine::ComponentOf<ZorvMarketSuitSalePage> {
 public:
  ZORV_COMPONENT(ZorvMarketSuitSalePage);
  static void DescribeFields(engine::Fields<ZorvMarketSuitSalePage>& fields);
  void InitItem() { ++inits; }
  void InitPageSetSpringPanel() { MarketTab::SpringTo(springPanel, MarketTab::kTopY); }

  engine::Ref<engine::PanelSpring> springPanel;
  int inits = 0;
};
