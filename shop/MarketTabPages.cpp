#include "shop/MarketTabPages.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/PanelSpring.h"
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
  if (!weaponTry) IniteDoRudIdi();
}

void ZorvMarketSale::IniteDoRudIdi() { weaponTry = ZorvMarketWeaponTry::ShowTryPanel(transform(), false); }
