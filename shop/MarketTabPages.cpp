/*
 * Collects the ids of the suit sale rows, makes one banner per id under the grid and stacks the
 * banners in sale order. Entry i of `TempSaleList` belongs to child i of the grid, so a new layout
 * moves positions and never reorders children. `InitItem` runs the whole chain, while a purchase
 * comes back through `BuySuccCallBack` and repeats only the layout and the buttons.
 */
#include "shop/MarketTabPages.h"

#include <algorithm>
#include <optional>

#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "shop/MarketListDrag.h"
#include "shop/ShopNames.h"
#include "shop/ZorvMarketSaleItem.h"
#include "ui/UiPages.h"
#include "ui/views/ModelViewWidgets.h"
#include "engine/widgets/PanelSpring.h"

void MarketTab::SpringTo(const engine::Ref<engine::PanelSpring>& spring, float y) {
  if (!spring) return;
  spring->target = {0, y, 0};
  spring->SetEnabled(true);
}

void ZorvMarketSuitSalePage::DescribeFields(engine::Fields<ZorvMarketSuitSalePage>& fields) {
  fields.Add("springPanel", &ZorvMarketSuitSalePage::springPanel).Add("gridContainer", &ZorvMarketSuitSalePage::gridContainer);
}

namespace {
ZorvGameDataService* MarketTabPagesData() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }
bool MarketTabPagesOwned(const std::string& id) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetMarketSaleisOwn(id); }
}  // namespace

void ZorvMarketSuitSalePage::InitItem() {
  ++inits;
  // Other device classes keep the value `normal` already has.
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::Samsun: normal = samsunnormal; break;
    case ResolutionType::iPX: normal = ipxnormal; break;
    default: break;
  }
  if (TempSaleList.empty()) {
    for (const ZorvMarketSaleData& row : MarketTabPagesData()->GetAllMarketSaleData()) {
      if (row.inWhichPage == SaleInWhichPage::suit) TempSaleList.push_back(row.SaleID);
    }
  }
  Scissor::Set4CameraRect("camclip", normal);
  Scissor::Set4CameraRect("parCamera", normal);
  if (!gridContainer) {
    engine::Transform* page = transform();
    // Without a bound container the page's first grandchild serves as the grid, or the page itself
    // when there is none.
    gridContainer = page->childCount() > 0 && page->GetChild(0)->childCount() > 0 ? page->GetChild(0)->GetChild(0) : page;
  }
  IniteSuitSlaeList();
  // This and the drag setup look at the grid's children, so the banners must exist by now.
  CheckUseScrollView();
  MarketListDrag::LetDrag(gridContainer.Get());
}

void ZorvMarketSuitSalePage::IniteSuitSlaeList() {
  engine::Transform* grid = gridContainer.Get();
  const int rows = static_cast<int>(TempSaleList.size());
  // Starting at the child count makes only what is missing: 2 children and 5 rows make banners 2,
  // 3 and 4, and a second call makes none.
  for (int i = grid->childCount(); i < rows; ++i) {
    const ZorvMarketSaleData* row = MarketTabPagesData()->FindMarketsaleByID(TempSaleList[static_cast<std::size_t>(i)]);
    const std::optional<std::string> path = row ? ShopNames::Under("UI/EN_CN/EN/", row->PerfeabName, "PerfeabName") : std::nullopt;
    engine::GameObject* made = path ? UiPages::Load(*path, grid) : nullptr;
    // A row that cannot show keeps its place with an empty object, so rows and children stay paired.
    if (made == nullptr) made = engine::GameObject::Create(TempSaleList[static_cast<std::size_t>(i)]);
    made->transform()->SetParent(grid, false);
    made->transform()->SetLocalScale({1, 1, 1});
  }
  // Children beyond the last row have no sale id, so they are hidden.
  for (int i = rows; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
  RefreshBannerPos();
}

void ZorvMarketSuitSalePage::RefreshBannerPos() {
  NextBannerPos = {0, -175, 0};
  placedOrder.clear();
  std::vector<bool> placed(TempSaleList.size(), false);
  // A child without a sale item or a table row is still marked and recorded in `placedOrder`, but
  // it takes up no height.
  auto place = [this, &placed](std::size_t i) {
    placed[i] = true;
    engine::Transform* child = gridContainer->GetChild(static_cast<int>(i));
    const ZorvMarketSaleData* row = MarketTabPagesData()->FindMarketsaleByID(TempSaleList[i]);
    auto* item = child->gameObject()->GetComponent<ZorvMarketSaleItem>();
    child->gameObject()->SetName(TempSaleList[i]);
    placedOrder.push_back(TempSaleList[i]);
    if (item == nullptr || row == nullptr) return;
    // The tracked reference turns a purchase that ends after the page is destroyed into a no-op.
    engine::Ref<ZorvMarketSuitSalePage> self(this);
    item->IniteSaleItem(*row, false, [self] { if (self) self->BuySuccCallBack(); }, nullptr, false, false);
    // `WinPosInShop` shifts this banner alone; the running position stays free of it.
    child->SetLocalPosition({NextBannerPos.x, NextBannerPos.y + item->WinPosInShop, NextBannerPos.z});
    // The sum is added, so only a negative one moves downwards: a height of -300 with the gap of
    // -30 takes y from -175 to -505.
    NextBannerPos.y += static_cast<float>(item->GetBannerHight(0) + SaleJianJu);
  };
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  if (const std::optional<std::vector<std::string>> pushed = statistics->GetPushLimitSpecailPriceSaleIDS()) {
    // Pushed offers keep the order of `TempSaleList`, not that of the pushed list, and come first
    // even when already bought.
    for (std::size_t i = 0; i < TempSaleList.size(); ++i) {
      if (std::find(pushed->begin(), pushed->end(), TempSaleList[i]) != pushed->end()) place(i);
    }
  }
  for (std::size_t i = 0; i < TempSaleList.size(); ++i) {
    if (!placed[i] && !MarketTabPagesOwned(TempSaleList[i])) place(i);
  }
  for (std::size_t i = 0; i < TempSaleList.size(); ++i) {
    if (!placed[i]) place(i);
  }
}

void ZorvMarketSuitSalePage::BuySuccCallBack() {
  // The layout initialises the banners again, so the bought buttons are set after it.
  RefreshBannerPos();
  RefreshBannerButton();
}

void ZorvMarketSuitSalePage::RefreshBannerButton() {
  for (std::size_t i = 0; i < TempSaleList.size() && static_cast<int>(i) < gridContainer->childCount(); ++i) {
    if (!MarketTabPagesOwned(TempSaleList[i])) continue;
    auto* item = gridContainer->GetChild(static_cast<int>(i))->gameObject()->GetComponent<ZorvMarketSaleItem>();
    if (item != nullptr) item->ShowButton(item->GobjGotBth);
  }
}

void ZorvMarketSuitSalePage::CheckUseScrollView() {
  // Only a grid with two children or fewer turns scrolling off; hidden children and empty
  // placeholders count too.
  if (!gridContainer || gridContainer->childCount() > 2 || gridContainer->parent() == nullptr) return;
  if (auto* scroll = gridContainer->parent()->gameObject()->GetComponent<engine::ScrollView>()) scroll->SetEnabled(false);
}
