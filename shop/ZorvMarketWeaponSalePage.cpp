/*
 * Turns the weapon sale table into a vertical stack of banner objects under the page's grid, each
 * filled from its own row. InitItem does the building and uses gridContainer both as the parent of
 * the banners and as the mark that the work is done. InitPageSetSpringPanel touches nothing but
 * the scroll spring, so it can run at each showing.
 */
#include "shop/ZorvMarketWeaponSalePage.h"

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "shop/MarketListDrag.h"
#include "shop/MarketTabPages.h"
#include "shop/ShopNames.h"
#include "shop/ZorvMarketWeaponSaleItem.h"

void ZorvMarketWeaponSalePage::DescribeFields(engine::Fields<ZorvMarketWeaponSalePage>& fields) {
  fields.Add("gridContainer", &ZorvMarketWeaponSalePage::gridContainer)
      .Add("FirstPos", &ZorvMarketWeaponSalePage::FirstPos)
      .Add("SaleHegiht", &ZorvMarketWeaponSalePage::SaleHegiht)
      .Add("springPanel", &ZorvMarketWeaponSalePage::springPanel);
}

void ZorvMarketWeaponSalePage::InitItem() {
  engine::Transform* page = transform();
  // The test runs left to right, so GetChild(0) is not reached on a page without children.
  if (page->childCount() == 0 || page->GetChild(0)->childCount() == 0) {
    engine::Log::Error("ZorvMarketWeaponSalePage: the page has no grid (child 0 of child 0)", gameObject());
    return;
  }
  // The page is built once: a second opening of the same market page keeps its banners.
  if (gridContainer) return;
  gridContainer = page->GetChild(0)->GetChild(0);
  auto& sales = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllMarketWeaponSaleData();
  int index = 0;
  for (const WeaponSaleData& sale : sales) {
    auto path = ShopNames::Under(ZorvMarketWeaponSaleItem::kTemplatePrefix, sale.BannerPerfbName, "BannerPerfbName");
    if (!path) continue;
    auto banner = engine::Resources::LoadTemplate(*path);
    if (!banner) {
      engine::Log::Error("ZorvMarketWeaponSalePage: no banner template " + *path + " for " + sale.SaleID);
      continue;
    }
    engine::GameObject* made = banner->Instantiate(gridContainer.Get());
    // Both offsets are negative, so the stack grows downwards: with the defaults the first three
    // banners sit at y -154, -482 and -810.
    made->transform()->SetLocalPosition({0, FirstPos + static_cast<float>(index) * SaleHegiht, 0});
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetLocalRotation(engine::Quaternion::identity());
    made->SetActive(true);
    made->SetName(sale.SaleID);
    if (auto* item = made->GetComponent<ZorvMarketWeaponSaleItem>()) item->IniteWeaponItem(sale, false, nullptr, nullptr, false);
    else engine::Log::Error("ZorvMarketWeaponSalePage: banner " + *path + " has no ZorvMarketWeaponSaleItem");
    // Counted here rather than once per row, so a row skipped above for a bad name or an
    // unloadable template leaves no gap in the stack.
    ++index;
  }
  // Counts the grid's children, not the table's rows, so skipped offers do not keep a short list
  // scrolling.
  if (gridContainer->childCount() <= 2) {
    if (engine::Transform* parent = gridContainer->parent()) {
      if (auto* scroll = parent->GetComponent<engine::ScrollView>()) scroll->SetEnabled(false);
    }
  }
  MarketListDrag::LetDrag(gridContainer.Get());
}

void ZorvMarketWeaponSalePage::InitPageSetSpringPanel() { MarketTab::SpringTo(springPanel, MarketTab::kTopY); }
