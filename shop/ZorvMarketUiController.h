// ZorvMarketUiController: opens the market. It observes the market notifications, loads the page
// "UI/MarketUiContianer" under its own object when no page is there (the page destroys itself
// when it closes), and calls the page's entry: the sale tab, the sale tab at the free chest, or
// the sale tab followed by the coin, outfit-sale or weapon-sale tab.
//
// Example:
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_MARKET_COIN_PAGE_UI_SHOW);
#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class MarketUiJump;

class ZorvMarketUiController : public engine::ComponentOf<ZorvMarketUiController> {
 public:
  ZORV_COMPONENT(ZorvMarketUiController);
  static void DescribeFields(engine::Fields<ZorvMarketUiController>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kPageTemplate = "UI/MarketUiContianer";

  void Awake() override;

  // Notification handlers, by the notifications' texts.
  void ZorvMarketShow();
  void ZorMarketShowGoFreeChest();
  void ZorvMarketCoinPageShow();
  void ZorvMarketClothSalePageShow();
  void ZorvMarketWeaponSalePageShow();
  void HomeToMarket() { ZorvMarketShow(); }

  // Page: the page's root component, loaded when missing; null when the template cannot load.
  MarketUiJump* Page();

  engine::Ref<MarketUiJump> container;
};
