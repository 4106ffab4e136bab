// The market's sale, coin and outfit-sale tabs in their least form: each builds its goods list
// once (`InitItem`, called again by every opening of the market, builds nothing more) and
// springs its scroll view to the top (target y 61) when the tab shows. The sale tab springs to
// its free chest instead when the market was opened from the free-chest tip.
//
// Example:
//   sale->InitItem();
//   sale->SetSpringPanel(true);   // scrolled to the free chest
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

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

class ZorvMarketWeaponTry;
class ZorvMarketVipCardItem;

class ZorvMarketSale : public engine::ComponentOf<ZorvMarketSale> {
 public:
  ZORV_COMPONENT(ZorvMarketSale);
  static void DescribeFields(engine::Fields<ZorvMarketSale>& fields);
  // InitItem: the weapon trial panel and the VIP card offer (the other goods are not listed yet),
  // made once, one below the other.
  void InitItem();
  // SetSpringPanel: the top, or with the flag -336 minus the free chest's y, at least the top.
  void SetSpringPanel(bool IsClickFreeChestHomeTips);
  float SpringTarget(bool IsClickFreeChestHomeTips) const;
  // IniteDoRudIdi: the shop's weapon trial panel (W003, else W202 while not owned for good).
  void IniteDoRudIdi();
  // IniteVipCard: the VIP card offer, unless the player holds the card.
  void IniteVipCard();

  engine::Ref<engine::PanelSpring> springPanel;
  engine::Ref<engine::GameObject> FreeChest;
  engine::Ref<ZorvMarketWeaponTry> weaponTry;
  engine::Ref<ZorvMarketVipCardItem> vipCard;
  // Jianju: the gap after each offer; NextSaleLocalPos: where the next offer goes (the list grows down).
  int Jianju = -30;
  float NextSaleLocalPos = 0.0f;
  int inits = 0;
};
