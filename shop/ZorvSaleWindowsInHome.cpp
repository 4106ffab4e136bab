/*
 * Runs the home screen's sale carousel over the data service's own offer list. Opening it shows
 * entry 0, and the arrows look up the shown offer by id and step to a neighbour. Both paths go
 * through InstanPerfeber, which clears the previous banner, then either loads a template or hands
 * the icon offer to the popup hub. CurrecutSaleItemInfo carries the shown offer between calls, and
 * the market button and the purchase report read it. Leaving goes through RealCloseWindow, which
 * hides the window and drops the banner.
 */
#include "shop/ZorvSaleWindowsInHome.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "shop/ShopNames.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"

void ZorvSaleWindowsInHome::DescribeFields(engine::Fields<ZorvSaleWindowsInHome>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("GobjShowPerfebParent", &ZorvSaleWindowsInHome::GobjShowPerfebParent)
      .Add("GobjWindows", &ZorvSaleWindowsInHome::GobjWindows)
      .Add("GobjNextButton", &ZorvSaleWindowsInHome::GobjNextButton)
      .Add("GobjLastButton", &ZorvSaleWindowsInHome::GobjLastButton)
      .Add("GobjCloseBth", &ZorvSaleWindowsInHome::GobjCloseBth)
      .Add("GobjZombieTips", &ZorvSaleWindowsInHome::GobjZombieTips);
}

void ZorvSaleWindowsInHome::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvSaleWindowsInHome, NextOne));
  table.Add(ZORV_MESSAGE(ZorvSaleWindowsInHome, LastOne));
  table.Add(ZORV_MESSAGE(ZorvSaleWindowsInHome, GotoShop));
  table.Add(ZORV_MESSAGE(ZorvSaleWindowsInHome, GotoShopSale));
  table.Add(ZORV_MESSAGE(ZorvSaleWindowsInHome, Close));
}

void ZorvSaleWindowsInHome::ShowZorvSaleWindowsInHome() {
  // The pointer is taken again at each opening and refers to the service's list, not a copy, so an
  // offer that leaves the list is noticed at the next arrow step.
  HomeSaleList = &Factory()->GetZorvGameDataService()->GetZorvHomeSaleItemList();
  if (!HomeSaleList->empty()) {
    IniteItem();
    GameStatisticsService* stats = Factory()->GetGameStatisticsService();
    INewbieGuideService* guides = Factory()->GetNewbieGuideService();
    // Guide number 20002 serves as a seen-once marker: the opening that finds it unset logs the
    // first-show event and sets it, while later openings reset the play count to 0 instead.
    if (guides->IsGuideOccured(kFirstSaleGuide)) {
      stats->SetPlayTimesFromShowmSale(0);
    } else {
      Analytics::Log(AnalyticsEvent::Func_Home_FirstShowsale, {});
      guides->BanGuideOccurrence(kFirstSaleGuide);
    }
    stats->SetSaleShownInHomeTimes();
    engine::SetActiveIfPresent(GobjWindows, true);
    ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  }
  // Sits outside the list check, so the hint follows the ownership of "Zombie" even when there are
  // no offers and the window stays hidden.
  engine::SetActiveIfPresent(GobjZombieTips, !Factory()->GetZorvRoleService()->GetMarketSaleisOwn("Zombie"));
}

// Needs a non-empty list, which its caller checks, because it reads entry 0. The arrows are
// decided here only, once per opening: 1 entry hides both, 2 or more show both.
void ZorvSaleWindowsInHome::IniteItem() {
  bool arrows = HomeSaleList->size() > 1;
  engine::SetActiveIfPresent(GobjNextButton, arrows);
  engine::SetActiveIfPresent(GobjLastButton, arrows);
  InstanPerfeber((*HomeSaleList)[0]);
}

// Swaps the banner on show for the one of the given offer. The old banner and the hub's rich
// window both go first, whichever kind comes next, so two offers are not on show together.
void ZorvSaleWindowsInHome::InstanPerfeber(const HomeSaleItemInfo& entry) {
  HomeSaleItemInfo shown = entry;  // `entry` may be an element of the list the banner changes
  CurrecutSaleItemInfo = shown;
  if (GobjSaleItem) engine::Object::Destroy(GobjSaleItem.Get());
  GobjSaleItem = nullptr;
  // Back to the default for each offer, since "3TO1" raises it to 320 and that height would
  // otherwise carry over to the next banner.
  CloseBthPos = {250, 260, 0};
  ShopNeighbours& hub = ShopNeighbours::Shared();
  hub.CloseRichWindowNotFun();
  // The icon offer has no banner of its own here: the hub shows its window and GobjSaleItem stays
  // null, so code that uses GobjSaleItem must test it first.
  if (shown.SaleType == SaleItemType::ICONSaleItem) {
    hub.ShowRichIconBuyWindowsInfoForCoin(nullptr, nullptr, true);
    SetCloseBthPos(CloseBthPos);
  } else if (auto path = ShopNames::Under(ZorvMarketWeaponSaleItem::kTemplatePrefix, shown.ItemName, "ItemName")) {
    auto banner = engine::Resources::LoadTemplate(*path);
    if (!banner || !GobjShowPerfebParent) {
      engine::Log::Error("ZorvSaleWindowsInHome: no banner " + *path + " for " + shown.ItemID);
    } else {
      engine::GameObject* made = banner->Instantiate(GobjShowPerfebParent->transform());
      made->SetName(shown.ItemName);
      made->transform()->SetLocalScale({1, 1, 1});
      made->transform()->SetLocalRotation(engine::Quaternion::identity());
      GobjSaleItem = made;
      // The purchase can finish after the carousel is gone, so the callbacks hold a Ref and test
      // it instead of capturing a bare this.
      engine::Ref<ZorvSaleWindowsInHome> self(this);
      auto bought = [self] {
        if (self) self->BuySucCBUpBuySaleInfoToflurry();
      };
      ZorvGameDataService* data = Factory()->GetZorvGameDataService();
      // Weapon sales have their own cell type and data lookup; any other kind that reaches this
      // point is treated as a sale pack. If the lookup or the cell is missing, the banner is still
      // placed and shown, just not filled.
      if (shown.SaleType == SaleItemType::WeaponSaleItem) {
        auto* cell = made->GetComponentInChildren<ZorvMarketWeaponSaleItem>(true);
        if (WeaponSaleData* sale = data->GetTheWeaponSaleDataBySaleID(shown.ItemID); sale && cell) {
          cell->IniteWeaponItem(*sale, false, bought, nullptr, true);
          cell->SetWeaponModeLayer(false);
          cell->SetNeetVObutton(true);
        }
        made->transform()->SetLocalPosition({0, 30, 0});
      } else {
        auto* cell = made->GetComponentInChildren<ZorvMarketSaleItem>(true);
        ZorvMarketSaleData* pack = data->FindMarketsaleByID(shown.ItemID);
        if (pack && cell) {
          cell->IniteSaleItem(*pack, false, bought, nullptr, true, false);
          cell->SetPatLayer(false, true);
        }
        // A free pack's second button leads to the market through GotoShopSale. The cost type is
        // tested before the id, so a free pack sits at height 40 whatever its id.
        if (pack && pack->costType == "free") {
          if (cell) cell->SetClickBth2FuncTion([self] {
            if (self) self->GotoShopSale();
          });
          made->transform()->SetLocalPosition({0, 40, 0});
        } else if (shown.ItemID == "3TO1") {
          made->transform()->SetLocalPosition({0, 30, 0});
          // Only stored here; the SetCloseBthPos call after the branches moves the button, so this
          // must be set before it.
          CloseBthPos = {250, 320, 0};
        } else {
          made->transform()->SetLocalPosition({0, 0, 0});
        }
      }
      SetCloseBthPos(CloseBthPos);
      made->SetActive(true);
    }
  }
  // Reached by icon offers as well as banners, so the shown mark is kept per offer id and not per
  // template.
  Factory()->GetGameStatisticsService()->SetBannerIsShownInHome(shown.ItemID, true);
}

// Matches by id because the list can shrink while a banner is up, which would make a remembered
// index point at another offer. Returns -1 before the first opening or when the shown offer has
// left the list.
int ZorvSaleWindowsInHome::IndexOnShow() const {
  if (!HomeSaleList) return -1;
  for (std::size_t i = 0; i < HomeSaleList->size(); ++i) {
    if ((*HomeSaleList)[i].ItemID == CurrecutSaleItemInfo.ItemID) return static_cast<int>(i);
  }
  return -1;
}

void ZorvSaleWindowsInHome::NextOne() {
  int index = IndexOnShow();
  // With the offer gone from the list there is no neighbour to step to, so the same offer is built
  // again. This also keeps an empty list away from the modulo below, as an index of 0 or more
  // means at least one entry.
  if (index < 0) {
    InstanPerfeber(CurrecutSaleItemInfo);
    return;
  }
  InstanPerfeber((*HomeSaleList)[(static_cast<std::size_t>(index) + 1) % HomeSaleList->size()]);
}

void ZorvSaleWindowsInHome::LastOne() {
  int index = IndexOnShow();
  if (index < 0) {
    InstanPerfeber(CurrecutSaleItemInfo);
    return;
  }
  std::size_t size = HomeSaleList->size();
  // The size is added before subtracting because the arithmetic is unsigned. With 3 entries, index
  // 0 gives (0 + 3 - 1) % 3 = 2, the last one; a plain 0 - 1 would wrap to a huge number whose
  // remainder here is 0.
  InstanPerfeber((*HomeSaleList)[(static_cast<std::size_t>(index) + size - 1) % size]);
}

// Picks the notification from the kind of the offer on show, so it must run while
// CurrecutSaleItemInfo still describes that offer. The window closes after the post.
void ZorvSaleWindowsInHome::GotoShop() {
  ShopNeighbours::Shared().CloseRickWindowInHome(false);
  switch (CurrecutSaleItemInfo.SaleType) {
    case SaleItemType::WeaponSaleItem: NotificationCenter::Post(this, ZorVNotificationConstant::HOME_TO_MARKETWEAPONSALE); break;
    case SaleItemType::ClothSaleItem: NotificationCenter::Post(this, ZorVNotificationConstant::HOME_TO_MARKETCLOTHSALE); break;
    case SaleItemType::ICONSaleItem: NotificationCenter::Post(this, ZorVNotificationConstant::HOME_TO_MARKETCOIN); break;
  }
  RealCloseWindow();
}

void ZorvSaleWindowsInHome::GotoShopSale() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_TO_MARKET);
  RealCloseWindow();
}

void ZorvSaleWindowsInHome::Close() {
  ShopNeighbours::Shared().CloseRickWindowInHome(true);
  RealCloseWindow();
}

// CurrecutSaleItemInfo is left as it was, but the next opening starts at entry 0 again. Calling
// this twice is harmless, as the banner reference is cleared after the destroy.
void ZorvSaleWindowsInHome::RealCloseWindow() {
  engine::SetActiveIfPresent(GobjWindows, false);
  if (GobjSaleItem) engine::Object::Destroy(GobjSaleItem.Get());
  GobjSaleItem = nullptr;
}

void ZorvSaleWindowsInHome::SetCloseBthPos(engine::Vector3 position) {
  if (GobjCloseBth) GobjCloseBth->transform()->SetLocalPosition(position);
}

// Handed to the banner cells as their bought callback. While the first-buy flag is unset a
// purchase logs three events and sets the flag; once it is set, a purchase logs two.
void ZorvSaleWindowsInHome::BuySucCBUpBuySaleInfoToflurry() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  if (!stats->GetSaleisFristBuy()) {
    Analytics::Log(AnalyticsEvent::Func_Home_SaleFirstBuy, {CurrecutSaleItemInfo.ItemID});
    stats->SetSaleFristBuy();
  }
  Analytics::Log(AnalyticsEvent::Func_Home_SaleBuy, {CurrecutSaleItemInfo.ItemID});
  Analytics::Log(AnalyticsEvent::Sale_Buy_Local, {CurrecutSaleItemInfo.ItemID, "1"});
}
