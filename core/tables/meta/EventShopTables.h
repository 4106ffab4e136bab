// EventShopTables: the event sale ("ZorvMarketYuRenSale"), the nurse-shop sale
// ("ZorvMarketHuShiSale"), the event exchanges ("ZorvMarketHuoDongDuiHuan"), the nurse-shop
// exchange items ("ZorvNurseDuiHuan"), the home page's try-outfit offers ("ZorvTryClothData")
// and the settings page's buttons ("SettingToolButtonData_byte").
//
// Each is read on first use and kept. Nurse items are listed by UnlockOrder, highest first.
// Try-outfit offers keep table order except the day's special offer (by the player's total
// login days), which goes last. An exchange remembers at reading whether the player owns it.
// The "Followus" button exists only in the builds of the channels that have that page.
//
// Example:
//   EventShopTables shops(links);
//   std::vector<ZorvMarketDuiHuanData*> big = shops.GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType::BigReward);
//   const ZorvNurseDuiHuanItemInfo* next = shops.GetNurseDuiHuanLastInfoByID(current.ID);
//   const ZorvTryClothData* offer = shops.FindNextTryClothDataFromTryID(lastOffer);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "core/tables/meta/MetaTableNeighbours.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

enum class DuiHuanRewardType { SpecialReward, BigReward, NormalReward, SmallReward };

struct ZorvYuRenSaleData {
  std::string SaleID;
  std::vector<ZorvReward> YuRenSaleRewardlist;
  std::string Reward1Name, Reward1count, Reward2Name, Reward2count, Reward3Name, Reward3count;
  std::string costType, price, realmoneytype;
};

struct ZorvHuShiSaleData {
  std::string SaleID;
  std::vector<ZorvReward> HuShiSaleRewardlist;
  std::string Reward1Name, Reward1count, Reward2Name, Reward2count, Reward3Name, Reward3count, Reward4Name,
      Reward4count, Reward5Name, Reward5count;
  std::string costType, price, realmoneytype;
};

struct ZorvMarketDuiHuanData {
  std::string DuiHuanID;
  ::DuiHuanRewardType DuiHuanRewardType = ::DuiHuanRewardType::SpecialReward;
  std::string costType;
  int price = 0;
  std::string icon;
  std::vector<ZorvReward> Rewardlist;
  bool isOwn = false;
};

struct ZorvNurseDuiHuanItemInfo {
  std::string ID;
  ZorvReward NurseDuiHuanReward;
  int NeedLanYao = 0;
  int NeedHongYao = 0;
  int NeedJinYao = 0;
  int NeedLanHongYao = 0;
  engine::Vector3 RewardLocalPos, RewardLocalRot, RewardLocalScale;
  std::string UnlockDescribe;
  int UnlockOrder = 0;
};

struct ZorvTryClothData {
  std::string TryEQUIPID;
  std::string HomeICONName;
  std::string BannerName;
  std::vector<ZorvReward> SaleRewardlist;
  ZorvReward Goods1, Goods2;
  engine::Color BuyButtonColor{0.0f, 0.0f, 0.0f, 0.0f};
  std::string ParticalName;  // not in the table
};

struct ToolBtnItem {
  std::string GameObjName, ButtonName, OnClickName;
  engine::Color32 ButtonBgColor;
  int FontSize_En = 0, FontSize_Cn = 0, FontSize_CnT = 0, FontSize_KO = 0, FontSize_JP = 0, FontSize_GE = 0,
      FontSize_FR = 0, FontSize_PO = 0, FontSize_SP = 0, FontSize_AR = 0, FontSize_RU = 0;
};

class EventShopTables {
 public:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  explicit EventShopTables(const MetaTableNeighbours& links) : links_(links) {}
  EventShopTables(const EventShopTables&) = delete;
  EventShopTables& operator=(const EventShopTables&) = delete;

  std::vector<ZorvYuRenSaleData>& GetAllYuRenSaleData();
  ZorvYuRenSaleData* GetYuRenDataFromListByID(std::string_view _id);
  std::vector<ZorvHuShiSaleData>& GetAllHuShiSaleData();

  std::vector<ZorvMarketDuiHuanData>& GetAllMarketDuiHuanData();
  ZorvMarketDuiHuanData* GetNeedMarketDuiHuanData(std::string_view DuiHuanID);
  // GetNeedMarketDuiHuanDataByRewardType: a new list of the exchanges of that class.
  std::vector<ZorvMarketDuiHuanData*> GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType RewardType);

  // GetNurseDuiHuanList: the nurse items, highest UnlockOrder first.
  std::vector<ZorvNurseDuiHuanItemInfo>& GetNurseDuiHuanList();
  // GetNurseDuiHuanListByRewardType: item id to its place in GetNurseDuiHuanList.
  const ByName<std::size_t>& GetNurseDuiHuanListByRewardType();
  // GetNurseDuiHuanLastInfoByID: the item after the one with that id; null after the last.
  ZorvNurseDuiHuanItemInfo* GetNurseDuiHuanLastInfoByID(std::string_view ID);
  void InitNurseDuiHuanItemData();
  // GetVcetor3fromStrings: x, y, z from a cell cut at ";" (every piece must be a number); the
  // zero vector for fewer than three pieces.
  static engine::Vector3 GetVcetor3fromStrings(const TableRow& row, std::size_t cell);

  std::vector<ZorvTryClothData>& GetAllTryClothData();
  // FindTryClothDataFromTryID: the last offer of that outfit, or null.
  ZorvTryClothData* FindTryClothDataFromTryID(std::string_view _tryID);
  // FindNextTryClothDataFromTryID: the offer after it, the first after the last; null when unlisted.
  ZorvTryClothData* FindNextTryClothDataFromTryID(std::string_view _tryID);
  // SpecialTryClothID: the day's special offer for a total of `loginDays` ("" on days without).
  static std::string_view SpecialTryClothID(int loginDays);

  std::vector<ToolBtnItem>& GetToolBtnItemData();

 private:
  const MetaTableNeighbours& links_;
  std::optional<std::vector<ZorvYuRenSaleData>> marketYuRenSaleDataList;
  std::optional<std::vector<ZorvHuShiSaleData>> marketHushiSaleDataList;
  std::optional<std::vector<ZorvMarketDuiHuanData>> marketDuiHuanDataList;
  ByName<std::size_t> marketDuiHuanDataDic;
  std::optional<std::vector<ZorvNurseDuiHuanItemInfo>> ZorvNurseDuiHuanItemList;
  ByName<std::size_t> ZorvNurseDuiHuanItemListByID;
  std::optional<std::vector<ZorvTryClothData>> marketTryClothDataList;
  std::optional<std::vector<ToolBtnItem>> toolBtnItems;
};
