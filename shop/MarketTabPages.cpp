#include "shop/MarketTabPages.h"

#include <algorithm>

#include "core/ZorvServiceFactory.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/PanelSpring.h"
#include "ui/UiPages.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "shop/ZorvMarketWeaponTry.h"

void MarketTab::SpringTo(const engine::Ref<engine::PanelSpring>& spring, float y) {
  if (!spring) return;
  spring->target = {0, y, 0};
  spring->SetEnabled(true);
}

void ZorvMarketCoin::DescribeFields(engine::Fields<ZorvMarketCoin>& fields) {
  fields.Add("springPanel", &ZorvMarketCoin::springPanel);
}

void ZorvMarketSuitSalePage::DescribeFields(engine::Fields<ZorvMarketSuitSalePage>& fields) {
  fields.Add("springPanel", &ZorvMarketSuitSalePage::springPanel);
}

void ZorvMarketSale::DescribeFields(engine::Fields<ZorvMarketSale>& fields) {
  fields.Add("springPanel", &ZorvMarketSale::springPanel).Add("FreeChest", &ZorvMarketSale::FreeChest);
}

float ZorvMarketSale::SpringTarget(bool IsClickFreeChestHomeTips) const {
  if (!IsClickFreeChestHomeTips || !FreeChest) return MarketTab::kTopY;
  return std::max(MarketTab::kTopY, -336.0f - FreeChest->transform()->localPosition().y);
}

void ZorvMarketSale::SetSpringPanel(bool IsClickFreeChestHomeTips) { MarketTab::SpringTo(springPanel, SpringTarget(IsClickFreeChestHomeTips)); }

void ZorvMarketSale::InitItem() {
  ++inits;
  if (inits > 1) return;
  NextSaleLocalPos = 0.0f;
  IniteDoRudIdi();
  // The trial panel has no height sprite: the next offer follows after the gap alone.
  if (weaponTry) NextSaleLocalPos += static_cast<float>(Jianju);
  IniteVipCard();
}

void ZorvMarketSale::IniteDoRudIdi() { weaponTry = ZorvMarketWeaponTry::ShowTryPanel(transform(), false); }

void ZorvMarketSale::IniteVipCard() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  if (factory->GetZorvUserInfoService()->GetUserHaveVipCard()) return;
  const ZorvMarketVipSaleData& row = factory->GetZorvGameDataService()->GetZorvMarketVipSaleData();
  engine::GameObject* made = UiPages::Load("UI/EN_CN/EN/" + row.PerfeabName, transform());
  ZorvMarketVipCardItem* card = made != nullptr ? made->GetComponent<ZorvMarketVipCardItem>() : nullptr;
  if (card == nullptr) {
    if (made != nullptr) engine::Object::Destroy(made);
    return;
  }
  // After a purchase the free chest and transformation card bars would take the card's bonus;
  // neither is listed yet.
  card->IniteSaleItem(row, false, nullptr, false);
  card->SetButtonText(Store::Shared().GetLocalizedPriceString(row.realmoneytype, row.price));
  made->transform()->SetLocalPosition({0.0f, NextSaleLocalPos + card->WinPosInShop, 0.0f});
  NextSaleLocalPos += static_cast<float>(card->GetBannerHight() + Jianju);
  vipCard = card;
}
