// SaleTables: the sale packs ("ZorvMarketSaleDataNew"), weapon sales ("ZorvWeaponSaleData"),
// the VIP card ("MarketVipSaleData") and the subscriptions ("IosSubscriptionData"), and the
// choices made over them: the limited-time pack to show now and the one after a given pack,
// the packs not owned yet, and the home page's sale carousel.
//
// Limited-time packs (XianshiMiao > 0) follow one another by PushOrder; asking for the pack
// after one drops the packs the player owns from that sequence for the rest of the run. A
// real-money limited pack opens its window on its first selection and is offered until the
// window's end on the server clock, never again after it. The carousel is built once: first the
// entries whose banner was already shown (in the order they were added), then the others by
// ascending price (equal prices keep their order).
//
// Example:
//   SaleTables sales(links);
//   if (const ZorvMarketSaleData* now = sales.GetNeedShowXianShiZorvmarketData()) Push(*now);
//   const ZorvMarketSaleData* next = sales.GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(shown);
//   for (const HomeSaleItemInfo& entry : sales.GetZorvHomeSaleItemList()) AddBanner(entry.ItemName);
//   sales.SetHomeShowItemIsPush(entry.ItemID);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "core/tables/meta/MetaTableNeighbours.h"
#include "core/tables/meta/UserIconTable.h"

enum class SaleInWhichPage { sale, weapon, suit, currency, home };
enum class SaleBuyInHomeNeedGoPage { none, role, weapon, equipment, shop };
enum class ShowRewardType { ChestplayingUI, GiftPackagePopup };
enum class SaleItemType { WeaponSaleItem, ClothSaleItem, ICONSaleItem };
enum class IosSubscriptionType { month, week };

struct ZorvMarketSaleData {
  std::string SaleID;
  std::string HomeICONName;
  std::string BannerName;
  std::vector<ZorvReward> SaleRewardlist;
  std::string Icon1Name, Icon1count, Icon2Name, Icon2count, Icon3Name, Icon3count, Icon4Name, Icon4count;
  std::string costType;
  std::string price;
  std::string realmoneytype;
  ::ShowRewardType ShowRewardType = ::ShowRewardType::ChestplayingUI;
  float Zhekou = 0.0f;
  bool isShowSpecialInfo = false;
  std::string PerfeabName;
  int XianshiMiao = 0;  // seconds of the limited-time window; 0: not a limited-time pack
  SaleInWhichPage inWhichPage = SaleInWhichPage::sale;
  std::string beiyongrealmoneytype;  // fallback product id
  SaleBuyInHomeNeedGoPage GoPage = SaleBuyInHomeNeedGoPage::none;
  std::string BannerWeaponInfo;
  int PushOrder = 0;
  bool IsInHomeSaleList = false;
  std::string zorvLoclizationDataID;
};

struct WeaponSaleData {
  std::string SaleID;
  int WeaponID = 0;
  std::string price;
  std::string realmoneytype;
  float zhekou = 0.0f;
  std::string BannerPerfbName;
  std::string FreeReward;
  std::string FreeRewardName;
  std::string BeiYonRealmoneytype;
};

struct ZorvMarketVipSaleData {
  std::string SaleID, HomeICONName, PerfeabName;
  int AddEventTicketLimit = 0;
  int AddWatchAdHuanHua = 0;
  int AddFreeChestTimes = 0;
  std::vector<ZorvReward> SaleRewardlist;
  std::string costType, price, realmoneytype;
};

struct ZorvMarketIosSubscriptionData {
  std::string SaleID, HomeICONName;
  std::vector<ZorvReward> OneTimeReward;
  int CoinCount = 0;
  int GemCount = 0;
  int RebToolCount = 0;
  std::string costType, price, realmoneytype;
};

struct HomeSaleItemInfo {
  std::string ItemID;
  std::string ItemName;
  int ItemPrice = 0;
  bool ItemisShowInHome = false;
  SaleItemType SaleType = SaleItemType::ClothSaleItem;
};

class SaleTables {
 public:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  SaleTables(const MetaTableNeighbours& links, UserIconTable& icons) : links_(links), icons_(icons) {}
  SaleTables(const SaleTables&) = delete;
  SaleTables& operator=(const SaleTables&) = delete;

  // GetAllMarketSaleData: the packs in table order.
  std::vector<ZorvMarketSaleData>& GetAllMarketSaleData();
  ZorvMarketSaleData* FindMarketsaleByID(std::string_view _ID);
  ZorvMarketSaleData* FindInHomeSpecialMarketSaleData(std::string_view _ID);
  // GetLimitSpecialPriceSaleDataList: the limited-time packs by ascending PushOrder.
  std::vector<ZorvMarketSaleData*>& GetLimitSpecialPriceSaleDataList();
  // GetNextDayShowLimitSpecialPriceSaleDateFromSaleID: the limited pack after `SaleID` ("-1":
  // the first), wrapping from the last to the first; null (the empty record) when `SaleID` is
  // not listed, is the only pack, or no pack is left. Owned packs other than `SaleID` leave the
  // sequence first.
  ZorvMarketSaleData* GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(std::string_view SaleID);
  // GetNeedShowXianShiZorvmarketData: the real-money limited pack to show now, or null.
  ZorvMarketSaleData* GetNeedShowXianShiZorvmarketData();
  // GetAllMarketSaleNotOwn: a new list of the packs not owned, in table order.
  std::vector<ZorvMarketSaleData*> GetAllMarketSaleNotOwn();
  void IniteAllMarketSaleData();

  static SaleInWhichPage GetSalePage(std::string_view word);
  static SaleBuyInHomeNeedGoPage GetSaleBuyInHomeNeedGoPage(std::string_view word);
  static IosSubscriptionType GetIosSubscriptionType(std::string_view saleId);

  std::vector<WeaponSaleData>& GetAllMarketWeaponSaleData();
  WeaponSaleData* GetTheWeaponSaleDataBySaleID(std::string_view SaleID);
  // FindMarketWeaponsaleByWeaponID: the sale of that weapon nearest the end of the table.
  WeaponSaleData* FindMarketWeaponsaleByWeaponID(int _ID);

  std::vector<HomeSaleItemInfo>& GetZorvHomeSaleItemList();
  void DeleteTheHomeSaleItemInfo(std::string_view _SaleID);
  void SetHomeShowItemIsPush(std::string_view SaleID);

  // GetZorvMarketVipSaleData: the last row of the VIP table.
  const ZorvMarketVipSaleData& GetZorvMarketVipSaleData();
  // GetIOSSubscriptionData: the offer of that type, or null when the table has none.
  const ZorvMarketIosSubscriptionData* GetIOSSubscriptionData(IosSubscriptionType type);
  void InitZorvMarketIosSubscriptionData();

 private:
  void InitWeaponSales();

  const MetaTableNeighbours& links_;
  UserIconTable& icons_;
  std::optional<std::vector<ZorvMarketSaleData>> marketSaleDataList;
  ByName<std::size_t> DicmarketSaleDataList;
  std::vector<ZorvMarketSaleData*> marketLimitSpecialPriceSaleDataList;
  ByName<std::size_t> InHomeSpecialMarketSaleDatas;
  std::optional<std::vector<WeaponSaleData>> marketWeaponSaleDataList;
  ByName<std::size_t> DicmarketWeaponSaleDataList;
  std::optional<std::vector<HomeSaleItemInfo>> ZorvHomeSaleItemList;
  std::optional<ZorvMarketVipSaleData> MarketVipSaleData;
  std::optional<std::map<IosSubscriptionType, ZorvMarketIosSubscriptionData>> m_iosSubscriptionData;
};
