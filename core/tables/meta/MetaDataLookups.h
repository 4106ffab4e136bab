// MetaDataLookups: the data service's lookups over the meta tables (player icons, small tables,
// shop goods, sale packs, event shops), as every caller of ZorvGameDataService sees them.
//
// Each lookup forwards to the table set `Meta()` returns, which loads a table on its first use
// and keeps it; lists come back as the cached list itself, records as pointers into it (null
// when there is none). A service (or a test's fake) provides `Meta()`.
//
// Example:
//   ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
//   for (ZorvMarketToolData& tool : data->GetAllMarketToolData()) Show(tool);
//   if (ZorvMarketSaleData* pack = data->FindMarketsaleByID("Zombie")) Offer(*pack);
//   data->SetHomeShowItemIsPush(entry.ItemID);
#pragma once

#include "core/tables/meta/MetaTables.h"

// Gives callers one flat interface over the icon, small, goods, sale and shop tables: a lookup
// passes its arguments to one member of the set that Meta() returns and hands back the answer
// unchanged. The class holds no data, so objects whose Meta() returns the same set share its
// lists, and a change made through a non-const reference or pointer shows up for the other
// callers. Some sale lookups do more than read: asking for the next limited pack can shorten a
// shared list, and asking for the pack to show can start its time window.
class MetaDataLookups {
 public:
  // Virtual, so that deleting an implementer through a MetaDataLookups pointer also runs the
  // implementer's own destructor.
  virtual ~MetaDataLookups() = default;
  // Meta: the table set behind every lookup below.
  virtual MetaTables& Meta() = 0;

  // Player icons.
  std::vector<UserICON>& GetUserICON() { return Meta().icons.GetUserICON(); }
  // Check the result before use: the home carousel asks for "a212" here and leaves its icon entry
  // out when the answer is null.
  UserICON* GetUserICONFromSprName(std::string_view SprName) { return Meta().icons.GetUserICONFromSprName(SprName); }

  // Small tables.
  const FreeCoinTypePriceInfo& GetFreeCoinBasePrice() { return Meta().small.GetFreeCoinBasePrice(); }
  const ZorvStrengthData& GetStrengthData() { return Meta().small.GetStrengthData(); }
  const DarkJoinTimesData& GetDarkJoinTimeData() { return Meta().small.GetDarkJoinTimeData(); }
  const std::map<int, ZorvSignInData>& GetZorvSignInDataList() { return Meta().small.GetZorvSignInDataList(); }
  const SmallTables::ByName<RegionServerData>& GetDicRegionServerDataFromCountryCode() {
    return Meta().small.GetDicRegionServerDataFromCountryCode();
  }
  const std::vector<Disanfang>& GetDisanfangFromQudaoPla(std::string_view App_Chn, std::string_view Pla_Chn) {
    return Meta().small.GetDisanfangFromQudaoPla(App_Chn, Pla_Chn);
  }
  const std::vector<Eyes>& GetEyesList() { return Meta().small.GetEyesList(); }
  // Comes back by value, unlike the references around it, so the caller owns the text.
  std::string GetDoZadKey(std::string_view Key) { return Meta().small.GetDoZadKey(Key); }
  const SmallTables::ByName<std::string>& GetAssetBundleInfoList() { return Meta().small.GetAssetBundleInfoList(); }

  // Shop goods and currencies.
  std::vector<ZorvMarketToolData>& GetAllMarketToolData() { return Meta().goods.GetAllMarketToolData(); }
  std::vector<ZorvMarketChestData>& GetAllMarketChestData() { return Meta().goods.GetAllMarketChestData(); }
  std::vector<ZorvMarketCoinData>& GetAllMarketCoinData() { return Meta().goods.GetAllMarketCoinData(); }
  std::vector<ZorvMarketCoinData>& GetAllMarkeSaletDiamondData() { return Meta().goods.GetAllMarkeSaletDiamondData(); }
  std::vector<ZorvMarketFunctionData>& GetAllMarketFuctionData() { return Meta().goods.GetAllMarketFuctionData(); }
  std::vector<ZorvMarketDiamondData>& GetAllMarketDiamondData() { return Meta().goods.GetAllMarketDiamondData(); }
  std::vector<ZorvMarketSaleCoin>& GetAllMarketSaleCoinData() { return Meta().goods.GetAllMarketSaleCoinData(); }
  std::vector<ZorvMarketSaleGemData>& GetAllGemsSaleData() { return Meta().goods.GetAllGemsSaleData(); }
  std::vector<zorvmarketDaimondDaily>& GetMarketDiamondDailyData() { return Meta().goods.GetMarketDiamondDailyData(); }
  ZorvMarketFunctionData* GetMarketFuctionDataFromRealMoneyType(std::string_view _RealMoneyType) {
    return Meta().goods.GetMarketFuctionDataFromRealMoneyType(_RealMoneyType);
  }
  ZorvMarketCoinData* GetNeedMarketCoinData(int needCount, std::string_view HuobiType) {
    return Meta().goods.GetNeedMarketCoinData(needCount, HuobiType);
  }

  // Sale packs, weapon sales, the home carousel, VIP and subscriptions.
  std::vector<ZorvMarketSaleData>& GetAllMarketSaleData() { return Meta().sales.GetAllMarketSaleData(); }
  // The pointer goes into the list GetAllMarketSaleData returns, so adding to or erasing from that
  // list can leave it dangling.
  ZorvMarketSaleData* FindMarketsaleByID(std::string_view _ID) { return Meta().sales.FindMarketsaleByID(_ID); }
  // Finds only packs whose page word in the table is "home"; a pack of another page gives null
  // here although FindMarketsaleByID finds it.
  ZorvMarketSaleData* FindInHomeSpecialMarketSaleData(std::string_view _ID) {
    return Meta().sales.FindInHomeSpecialMarketSaleData(_ID);
  }
  // This is the very vector that the next-pack lookup below erases owned packs from, so a loop
  // over it must not call that lookup.
  std::vector<ZorvMarketSaleData*>& GetLimitSpecialPriceSaleDataList() {
    return Meta().sales.GetLimitSpecialPriceSaleDataList();
  }
  ZorvMarketSaleData* GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(std::string_view SaleID) {
    return Meta().sales.GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(SaleID);
  }
  // Not a plain read: for a pack with no window yet it stores an end time and sets the shown flag,
  // which starts the countdown. Call it when the pack is really going to be shown.
  ZorvMarketSaleData* GetNeedShowXianShiZorvmarketData() { return Meta().sales.GetNeedShowXianShiZorvmarketData(); }
  // Ownership is asked again at each call, and the result is a snapshot: a pack bought afterwards
  // stays in a vector already returned.
  std::vector<ZorvMarketSaleData*> GetAllMarketSaleNotOwn() { return Meta().sales.GetAllMarketSaleNotOwn(); }
  std::vector<WeaponSaleData>& GetAllMarketWeaponSaleData() { return Meta().sales.GetAllMarketWeaponSaleData(); }
  WeaponSaleData* GetTheWeaponSaleDataBySaleID(std::string_view SaleID) {
    return Meta().sales.GetTheWeaponSaleDataBySaleID(SaleID);
  }
  // Takes a weapon id, not a sale id. When two rows sell the same weapon, the later row is the
  // answer.
  WeaponSaleData* FindMarketWeaponsaleByWeaponID(int _ID) { return Meta().sales.FindMarketWeaponsaleByWeaponID(_ID); }
  // Built on the first call and then kept, with ownership, prices and shown flags as they were at
  // that moment.
  std::vector<HomeSaleItemInfo>& GetZorvHomeSaleItemList() { return Meta().sales.GetZorvHomeSaleItemList(); }
  // Erasing moves the later entries down, so iterators and references from the erased entry
  // onwards stop being valid; do not call this inside a range loop over the carousel.
  void DeleteTheHomeSaleItemInfo(std::string_view _SaleID) { Meta().sales.DeleteTheHomeSaleItemInfo(_SaleID); }
  // Expects the entry's ItemID, which for the icon entry is its UserIconID and not the ID of a
  // sale.
  void SetHomeShowItemIsPush(std::string_view SaleID) { Meta().sales.SetHomeShowItemIsPush(SaleID); }
  // There is no null answer here: when no row could be read, the record has empty texts and zero
  // counts.
  const ZorvMarketVipSaleData& GetZorvMarketVipSaleData() { return Meta().sales.GetZorvMarketVipSaleData(); }
  // The pointer goes into a map that is filled once, so it stays usable as long as the table set
  // lives.
  const ZorvMarketIosSubscriptionData* GetIOSSubscriptionData(IosSubscriptionType type) {
    return Meta().sales.GetIOSSubscriptionData(type);
  }

  // Event shops, exchanges, try-outfit offers and the settings buttons.
  std::vector<ZorvYuRenSaleData>& GetAllYuRenSaleData() { return Meta().shops.GetAllYuRenSaleData(); }
  ZorvYuRenSaleData* GetYuRenDataFromListByID(std::string_view _id) { return Meta().shops.GetYuRenDataFromListByID(_id); }
  std::vector<ZorvHuShiSaleData>& GetAllHuShiSaleData() { return Meta().shops.GetAllHuShiSaleData(); }
  std::vector<ZorvMarketDuiHuanData>& GetAllMarketDuiHuanData() { return Meta().shops.GetAllMarketDuiHuanData(); }
  ZorvMarketDuiHuanData* GetNeedMarketDuiHuanData(std::string_view DuiHuanID) {
    return Meta().shops.GetNeedMarketDuiHuanData(DuiHuanID);
  }
  // The vector is the caller's own, so sorting or trimming it changes no table; the records it
  // points to are not copies.
  std::vector<ZorvMarketDuiHuanData*> GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType RewardType) {
    return Meta().shops.GetNeedMarketDuiHuanDataByRewardType(RewardType);
  }
  std::vector<ZorvNurseDuiHuanItemInfo>& GetNurseDuiHuanList() { return Meta().shops.GetNurseDuiHuanList(); }
  const EventShopTables::ByName<std::size_t>& GetNurseDuiHuanListByRewardType() {
    return Meta().shops.GetNurseDuiHuanListByRewardType();
  }
  ZorvNurseDuiHuanItemInfo* GetNurseDuiHuanLastInfoByID(std::string_view ID) {
    return Meta().shops.GetNurseDuiHuanLastInfoByID(ID);
  }
  std::vector<ZorvTryClothData>& GetAllTryClothData() { return Meta().shops.GetAllTryClothData(); }
  ZorvTryClothData* FindTryClothDataFromTryID(std::string_view _tryID) {
    return Meta().shops.FindTryClothDataFromTryID(_tryID);
  }
  ZorvTryClothData* FindNextTryClothDataFromTryID(std::string_view _tryID) {
    return Meta().shops.FindNextTryClothDataFromTryID(_tryID);
  }
  std::vector<ToolBtnItem>& GetToolBtnItemData() { return Meta().shops.GetToolBtnItemData(); }
};
