/*
 * Loads four sale tables on demand and answers questions about which offers to show. The loaders
 * fill a cached list once, together with indexes by SaleID; the lookups call the loader first and
 * then search. Limited-time choices combine the cached packs with ownership, the stored window
 * times and the server clock, all asked through links_. The home carousel joins packs, weapon
 * sales and one icon into a list of its own, which later calls edit in place.
 */
#include "core/tables/meta/SaleTables.h"

#include <algorithm>

#include "core/RewardCode.h"
#include "core/tables/meta/RewardListCell.h"
#include "core/tables/meta/TableKeys.h"
#include "engine/log/Log.h"

SaleInWhichPage SaleTables::GetSalePage(std::string_view word) {
  if (word == "suit") return SaleInWhichPage::suit;
  if (word == "weapon") return SaleInWhichPage::weapon;
  if (word == "currency") return SaleInWhichPage::currency;
  if (word == "home") return SaleInWhichPage::home;
  // An unknown or empty word falls back to the sale page instead of failing the row.
  return SaleInWhichPage::sale;
}

SaleBuyInHomeNeedGoPage SaleTables::GetSaleBuyInHomeNeedGoPage(std::string_view word) {
  if (word == "role") return SaleBuyInHomeNeedGoPage::role;
  if (word == "weapon") return SaleBuyInHomeNeedGoPage::weapon;
  if (word == "equipment") return SaleBuyInHomeNeedGoPage::equipment;
  if (word == "shop") return SaleBuyInHomeNeedGoPage::shop;
  return SaleBuyInHomeNeedGoPage::none;
}

IosSubscriptionType SaleTables::GetIosSubscriptionType(std::string_view saleId) {
  // Every ID other than "WeekCard" counts as month, which matters for the duplicate check when the
  // offers are loaded.
  return saleId == "WeekCard" ? IosSubscriptionType::week : IosSubscriptionType::month;
}

void SaleTables::IniteAllMarketSaleData() {
  if (marketSaleDataList) return;
  // Setting the cache before reading means that a call arriving during the read finds a list and
  // does not start a second load.
  marketSaleDataList.emplace();
  std::vector<ZorvMarketSaleData>& packs = *marketSaleDataList;
  links_.Read("ZorvMarketSaleDataNew", {}, [&](const TableRow& row) {
    row.Require(27);
    ZorvMarketSaleData pack;
    pack.SaleID = row.Text(0);
    pack.HomeICONName = row.Text(1);
    pack.BannerName = row.Text(2);
    pack.SaleRewardlist = RewardListCell::Read(row, 3, RewardListMode::Lenient);
    pack.Icon1Name = row.Text(4);
    pack.Icon1count = row.Text(5);
    pack.Icon2Name = row.Text(6);
    pack.Icon2count = row.Text(7);
    pack.Icon3Name = row.Text(8);
    pack.Icon3count = row.Text(9);
    pack.Icon4Name = row.Text(10);
    pack.Icon4count = row.Text(11);
    pack.costType = row.Text(12);
    pack.price = row.Text(13);
    pack.realmoneytype = row.Text(14);
    pack.ShowRewardType = row.Text(15) == "0" ? ShowRewardType::ChestplayingUI : ShowRewardType::GiftPackagePopup;
    pack.Zhekou = row.Float(16);
    pack.isShowSpecialInfo = row.Bool(17);
    pack.PerfeabName = row.Text(18);
    pack.XianshiMiao = row.Int(19);
    pack.inWhichPage = GetSalePage(row.Text(20));
    pack.beiyongrealmoneytype = row.Text(21);
    pack.GoPage = GetSaleBuyInHomeNeedGoPage(row.Text(22));
    pack.BannerWeaponInfo = row.Text(23);
    pack.PushOrder = row.Int(24);
    pack.IsInHomeSaleList = row.Bool(25);
    pack.zorvLoclizationDataID = row.Text(26);
    // packs.size() is the position the push below gives this pack. The index entry must be made
    // first, because the move empties pack.SaleID.
    TableKeys::AddUnique(DicmarketSaleDataList, pack.SaleID, packs.size(), 0);
    packs.push_back(std::move(pack));
  });
  // The list is complete before anything points into it.
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // One pack can land in both groups. The limited list holds addresses and the home index holds
    // positions, so the pack list must not grow or be reordered after this loop.
    if (packs[i].XianshiMiao != 0) marketLimitSpecialPriceSaleDataList.push_back(&packs[i]);
    if (packs[i].inWhichPage == SaleInWhichPage::home) InHomeSpecialMarketSaleDatas.emplace(packs[i].SaleID, i);
  }
  // Stable, so packs with equal PushOrder keep table order: A, B, C with orders 3, 1, 3 become B,
  // A, C.
  std::stable_sort(marketLimitSpecialPriceSaleDataList.begin(), marketLimitSpecialPriceSaleDataList.end(),
                   [](const ZorvMarketSaleData* a, const ZorvMarketSaleData* b) { return a->PushOrder < b->PushOrder; });
}

std::vector<ZorvMarketSaleData>& SaleTables::GetAllMarketSaleData() {
  IniteAllMarketSaleData();
  return *marketSaleDataList;
}

ZorvMarketSaleData* SaleTables::FindMarketsaleByID(std::string_view _ID) {
  IniteAllMarketSaleData();
  return TableKeys::Find(*marketSaleDataList, DicmarketSaleDataList, _ID);
}

ZorvMarketSaleData* SaleTables::FindInHomeSpecialMarketSaleData(std::string_view _ID) {
  IniteAllMarketSaleData();
  return TableKeys::Find(*marketSaleDataList, InHomeSpecialMarketSaleDatas, _ID);
}

std::vector<ZorvMarketSaleData*>& SaleTables::GetLimitSpecialPriceSaleDataList() {
  IniteAllMarketSaleData();
  return marketLimitSpecialPriceSaleDataList;
}

ZorvMarketSaleData* SaleTables::GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(std::string_view SaleID) {
  std::vector<ZorvMarketSaleData*>& limited = GetLimitSpecialPriceSaleDataList();
  // The asked pack stays even when owned, because its position is needed to find the one after it.
  // Take A, B, C with A and B owned: asking for B leaves B, C and returns C; asking for C next
  // drops B, leaves C alone and returns null.
  std::erase_if(limited, [&](const ZorvMarketSaleData* pack) {
    return pack->SaleID != SaleID && links_.GetMarketSaleisOwn(pack->SaleID);
  });
  if (limited.empty()) return nullptr;
  // By now the owned packs are gone, so "-1" yields the first pack not owned.
  if (SaleID == "-1") return limited.front();
  ZorvMarketSaleData* result = nullptr;
  for (std::size_t i = 0; i < limited.size(); ++i) {
    if (limited[i]->SaleID != SaleID) continue;
    if (i + 1 < limited.size()) {
      result = limited[i + 1];
    } else if (limited.front()->SaleID != SaleID) {
      result = limited.front();
    }
  }
  return result;
}

ZorvMarketSaleData* SaleTables::GetNeedShowXianShiZorvmarketData() {
  // Until the GetisEntryCloth flag is set nothing is offered and no window opens.
  if (!links_.GetisEntryCloth()) return nullptr;
  IniteAllMarketSaleData();
  const std::int64_t now = links_.GetCurSvDateTime().ticks();
  for (ZorvMarketSaleData& pack : *marketSaleDataList) {
    // Packs are tried in table order, not by PushOrder, and those bought with anything but real
    // money are passed over.
    if (pack.costType != RewardCode::REAL_MONEY || pack.XianshiMiao == 0 || links_.GetMarketSaleisOwn(pack.SaleID)) continue;
    // First selection: a pack with XianshiMiao 3600 picked at 12:00 gets 13:00 as its stored end.
    // The flag makes later calls compare with that time instead of opening a new window.
    if (!links_.GetSaleXianshiIsShow(pack.SaleID)) {
      const engine::DateTime end = links_.GetCurSvDateTime().AddSeconds(pack.XianshiMiao);
      links_.SetSaleEndTime(pack.SaleID, end.ticks());
      links_.SetSaleXianshiIsShow(pack.SaleID, true);
      return &pack;
    }
    // In that example the pack is returned at 12:59 but no longer at 13:00 exactly; the loop then
    // moves on and may open the window of a later pack.
    if (now < links_.GetSaleEndTime(pack.SaleID)) return &pack;
  }
  return nullptr;
}

std::vector<ZorvMarketSaleData*> SaleTables::GetAllMarketSaleNotOwn() {
  std::vector<ZorvMarketSaleData*> notOwned;
  for (ZorvMarketSaleData& pack : GetAllMarketSaleData()) {
    if (!links_.GetMarketSaleisOwn(pack.SaleID)) notOwned.push_back(&pack);
  }
  return notOwned;
}

void SaleTables::InitWeaponSales() {
  if (marketWeaponSaleDataList) return;
  marketWeaponSaleDataList.emplace();
  links_.Read("ZorvWeaponSaleData", {}, [&](const TableRow& row) {
    row.Require(9);
    WeaponSaleData sale;
    sale.SaleID = row.Text(0);
    sale.WeaponID = row.Int(1);
    sale.price = row.Text(2);
    sale.realmoneytype = row.Text(3);
    sale.zhekou = row.Float(4);
    sale.BannerPerfbName = row.Text(5);
    sale.FreeReward = row.Text(6);
    sale.FreeRewardName = row.Text(7);
    sale.BeiYonRealmoneytype = row.Text(8);
    // As with the packs, the position is recorded before the push and before the move empties
    // sale.SaleID.
    TableKeys::AddUnique(DicmarketWeaponSaleDataList, sale.SaleID, marketWeaponSaleDataList->size(), 0);
    marketWeaponSaleDataList->push_back(std::move(sale));
  });
}

std::vector<WeaponSaleData>& SaleTables::GetAllMarketWeaponSaleData() {
  InitWeaponSales();
  return *marketWeaponSaleDataList;
}

WeaponSaleData* SaleTables::GetTheWeaponSaleDataBySaleID(std::string_view SaleID) {
  InitWeaponSales();
  return TableKeys::Find(*marketWeaponSaleDataList, DicmarketWeaponSaleDataList, SaleID);
}

WeaponSaleData* SaleTables::FindMarketWeaponsaleByWeaponID(int _ID) {
  WeaponSaleData* found = nullptr;
  for (WeaponSaleData& sale : GetAllMarketWeaponSaleData()) {
    // No early exit, so a later match replaces an earlier one; with weapon 7 in the first and
    // third rows, the third is returned. No match leaves null.
    if (sale.WeaponID == _ID) found = &sale;
  }
  return found;
}

std::vector<HomeSaleItemInfo>& SaleTables::GetZorvHomeSaleItemList() {
  if (ZorvHomeSaleItemList) return *ZorvHomeSaleItemList;
  // Both tables must be loaded before the loops below, which dereference the cached lists
  // directly.
  IniteAllMarketSaleData();
  InitWeaponSales();
  std::vector<HomeSaleItemInfo>& list = ZorvHomeSaleItemList.emplace();
  // Any switch value other than "price_low" selects the second product id, and with it the price
  // shown for the packs.
  const bool suitLow = links_.testSuitSalePrice() == "price_low";
  for (const ZorvMarketSaleData& pack : *marketSaleDataList) {
    if (links_.GetMarketSaleisOwn(pack.SaleID) || !pack.IsInHomeSaleList) continue;
    list.push_back({pack.SaleID, pack.PerfeabName,
                    links_.GetProductPrice(suitLow ? pack.realmoneytype : pack.beiyongrealmoneytype),
                    links_.GetBannerIsShownInHome(pack.SaleID), SaleItemType::ClothSaleItem});
  }
  // Weapon sales have a switch of their own, so packs and weapons can use different price columns
  // at the same time.
  const bool weaponLow = links_.testWeaponSalePrice() == "fire_30";
  for (const WeaponSaleData& sale : *marketWeaponSaleDataList) {
    if (links_.GetWeaponIsOwned(sale.WeaponID)) continue;
    list.push_back({sale.SaleID, sale.BannerPerfbName,
                    links_.GetProductPrice(weaponLow ? sale.realmoneytype : sale.BeiYonRealmoneytype),
                    links_.GetBannerIsShownInHome(sale.SaleID), SaleItemType::WeaponSaleItem});
  }
  constexpr std::string_view kSpecialIcon = "a212";
  // The icon competes in the same sort as the packs and weapons, and a missing table row costs
  // only this one entry.
  if (!links_.GetUserIconIsOwn(kSpecialIcon)) {
    if (const UserICON* icon = icons_.GetUserICONFromSprName(kSpecialIcon)) {
      list.push_back({icon->UserIconID, icon->ICONName, links_.GetProductPrice(icon->PurchaseID),
                      links_.GetBannerIsShownInHome(icon->UserIconID), SaleItemType::ICONSaleItem});
    } else {
      engine::Log::Warning("========= the home sale icon \"a212\" is not in the icon table =========");
    }
  }
  // Shown banners first, then ascending price: a strict order (the shown entries among
  // themselves, and equal prices, keep the order they were added in).
  std::stable_sort(list.begin(), list.end(), [](const HomeSaleItemInfo& a, const HomeSaleItemInfo& b) {
    // Shown S1 at 30, unshown U1 at 20, shown S2 at 10 and unshown U2 at 5 come out as S1, S2, U2,
    // U1: price is ignored among shown entries.
    if (a.ItemisShowInHome != b.ItemisShowInHome) return a.ItemisShowInHome;
    return !a.ItemisShowInHome && a.ItemPrice < b.ItemPrice;
  });
  return list;
}

void SaleTables::DeleteTheHomeSaleItemInfo(std::string_view _SaleID) {
  // With no carousel built there is nothing to remove, and this call does not build one; a later
  // build leaves out owned offers itself.
  if (!ZorvHomeSaleItemList) return;
  auto& list = *ZorvHomeSaleItemList;
  const auto found = std::find_if(list.begin(), list.end(), [&](const HomeSaleItemInfo& e) { return e.ItemID == _SaleID; });
  if (found != list.end()) list.erase(found);
}

void SaleTables::SetHomeShowItemIsPush(std::string_view SaleID) {
  for (HomeSaleItemInfo& entry : GetZorvHomeSaleItemList()) {
    if (entry.ItemID == SaleID) {
      // Only the cached entry changes: the list is not sorted again, so the entry keeps its place,
      // and the statistics store is not written here. An unknown SaleID changes nothing.
      entry.ItemisShowInHome = true;
      return;
    }
  }
}

const ZorvMarketVipSaleData& SaleTables::GetZorvMarketVipSaleData() {
  if (MarketVipSaleData) return *MarketVipSaleData;
  // Starts from a default record, so the reference returned below is valid even when no row is
  // accepted.
  MarketVipSaleData.emplace();
  links_.Read("MarketVipSaleData", {.endsAtBlankRow = false}, [&](const TableRow& row) {
    row.Require(10);
    // The row is built in a local record and replaces the cached one only when complete, so a row
    // that fails midway leaves the previous row's values untouched.
    ZorvMarketVipSaleData vip;
    vip.SaleID = row.Text(0);
    vip.HomeICONName = row.Text(1);
    vip.PerfeabName = row.Text(2);
    vip.AddEventTicketLimit = row.Int(3);
    vip.AddWatchAdHuanHua = row.Int(4);
    vip.AddFreeChestTimes = row.Int(5);
    vip.SaleRewardlist = RewardListCell::Read(row, 6, RewardListMode::Strict);
    vip.costType = row.Text(7);
    vip.price = row.Text(8);
    vip.realmoneytype = row.Text(9);
    *MarketVipSaleData = std::move(vip);
  });
  return *MarketVipSaleData;
}

void SaleTables::InitZorvMarketIosSubscriptionData() {
  if (m_iosSubscriptionData) return;
  m_iosSubscriptionData.emplace();
  links_.Read("IosSubscriptionData", {}, [&](const TableRow& row) {
    row.Require(9);
    ZorvMarketIosSubscriptionData offer;
    offer.SaleID = row.Text(0);
    offer.HomeICONName = row.Text(1);
    offer.OneTimeReward = RewardListCell::Read(row, 2, RewardListMode::Strict);
    offer.CoinCount = row.Int(3);
    offer.GemCount = row.Int(4);
    offer.RebToolCount = row.Int(5);
    offer.costType = row.Text(6);
    offer.price = row.Text(7);
    offer.realmoneytype = row.Text(8);
    // The first offer of a type wins. With rows "WeekCard", "MonthCard" and "YearCard", the third
    // also maps to month and is refused. The offer is copied into the map, not moved, so its
    // SaleID can still be used in the message.
    if (!m_iosSubscriptionData->emplace(GetIosSubscriptionType(offer.SaleID), offer).second) {
      TableRow::Fail(0, "a second offer of the subscription type of \"" + offer.SaleID + "\"");
    }
  });
}

const ZorvMarketIosSubscriptionData* SaleTables::GetIOSSubscriptionData(IosSubscriptionType type) {
  InitZorvMarketIosSubscriptionData();
  const auto found = m_iosSubscriptionData->find(type);
  return found == m_iosSubscriptionData->end() ? nullptr : &found->second;
}
