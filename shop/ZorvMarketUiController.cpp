/*
 * Turns market notifications into calls on one lazily loaded page. Awake subscribes the
 * controller, the message table makes its handlers callable by name, and each handler gets the
 * page through Page() before calling it. The container reference is the only state kept between
 * notifications, so an open page is reused. When Page() returns null, the handler does nothing.
 */
#include "shop/ZorvMarketUiController.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "shop/MarketUiJump.h"

void ZorvMarketUiController::DescribeFields(engine::Fields<ZorvMarketUiController>&) {}

// A handler missing from this table cannot be reached by name, so a new notification needs an
// entry here as well as a name in Awake.
void ZorvMarketUiController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketUiController, ZorvMarketShow));
  table.Add(ZORV_MESSAGE(ZorvMarketUiController, ZorMarketShowGoFreeChest));
  table.Add(ZORV_MESSAGE(ZorvMarketUiController, ZorvMarketCoinPageShow));
  table.Add(ZORV_MESSAGE(ZorvMarketUiController, ZorvMarketClothSalePageShow));
  table.Add(ZORV_MESSAGE(ZorvMarketUiController, ZorvMarketWeaponSalePageShow));
  table.Add(ZORV_MESSAGE(ZorvMarketUiController, HomeToMarket));
}

void ZorvMarketUiController::Awake() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {ZorVNotificationConstant::ZORV_MARKET_UI_SHOW, ZorVNotificationConstant::ZORV_MARKET_UI_SHOW_GOFREECHEST,
        ZorVNotificationConstant::ZORV_MARKET_COIN_PAGE_UI_SHOW, ZorVNotificationConstant::ZORV_MARKET_CLOTHSALE_PAGE_UI_SHOW,
        ZorVNotificationConstant::ZORV_MARKET_WEAPONSALE_PAGE_UI_SHOW, ZorVNotificationConstant::ZORV_HOME_TO_MARKET}) {
    center->AddObserver(this, name);
  }
}

MarketUiJump* ZorvMarketUiController::Page() {
  // The reference tests false once the page has been destroyed, so the next notification after a
  // close loads a fresh page instead of calling a dead one.
  if (container) return container.Get();
  auto page = engine::Resources::LoadTemplate(kPageTemplate);
  if (!page) {
    engine::Log::Error("ZorvMarketUiController: the market page " + std::string(kPageTemplate) + " cannot be loaded", gameObject());
    return nullptr;
  }
  engine::GameObject* made = page->Instantiate(transform());
  container = made->GetComponent<MarketUiJump>();
  if (!container) engine::Log::Error("ZorvMarketUiController: the market page has no MarketUiJump", made);
  return container.Get();
}

void ZorvMarketUiController::ZorvMarketShow() {
  if (MarketUiJump* page = Page()) page->ZorvMarketShow();
}

void ZorvMarketUiController::ZorMarketShowGoFreeChest() {
  if (MarketUiJump* page = Page()) page->ZorvMarketShowGoFreeChest();
}

// ZorvMarketShow runs first because it opens the market on its sale tab; the coin tab then
// replaces that. In the opposite order the sale tab would end up on top.
void ZorvMarketUiController::ZorvMarketCoinPageShow() {
  if (MarketUiJump* page = Page()) {
    page->ZorvMarketShow();
    page->ShowCoinPageList();
  }
}

void ZorvMarketUiController::ZorvMarketClothSalePageShow() {
  if (MarketUiJump* page = Page()) {
    page->ZorvMarketShow();
    page->ShowSuitSalePageList();
  }
}

void ZorvMarketUiController::ZorvMarketWeaponSalePageShow() {
  if (MarketUiJump* page = Page()) {
    page->ZorvMarketShow();
    page->ShowWeaponSalePageList();
  }
}
