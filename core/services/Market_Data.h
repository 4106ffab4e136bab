// Market_Data: the seasonal holiday market: its configuration (the data asset "Market/Market_Data",
// members named as the asset names them), its exchange and sale rows, the player's counters in
// the save store (every key begins with the season's name) and the season clock. One object per
// process, from ZorvServiceFactory::MarketData(), which runs Init once.
//
// The season starts the first time its end is asked for while the player is at level 5 or more:
// the end is then now + HuoDongDays days on the server clock, stored. It runs until that end,
// keeps its sale, daily gift and free chest for KeepSaleDays more, and is complete once every
// exchange reward is owned. The operations are virtual with the answers of a game without the
// market (locked, closed, nothing held); the shop's implementation answers for real.
//
// Example:
//   Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
//   if (market->IsUnlockShop() && !market->IsStopGetChestFromMonster()) market->AddMarketChestCount(1);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/date/DateTime.h"
#include "engine/math/Color.h"

namespace Tavori::Market {

struct MarketDuiHuanCostItemInfo {
  std::string ItemName;
  int DuiHuanCost = 0;
};

struct MarketRedeemData {
  std::string ID;
  ZorvReward DuiHuanReward;
  MarketDuiHuanCostItemInfo GoldIceCostInfo, PinkIceCostInfo, GreenIceCostInfo, WhiteIceCostInfo;
  int sortIndex = 0;
  // DuiHuanCondition: the codes to own first; absent when the row has none.
  std::optional<std::vector<std::string>> DuiHuanCondition;
};

struct MarketSaleData {
  std::string SaleID;
  // RewardList: absent when the table's reward cell does not parse (such a pack is not sold).
  std::optional<std::vector<ZorvReward>> RewardList;
  int GoldIceCount = 0, PinkIceCount = 0, GreenIceCount = 0, WhiteIceCount = 0;
  int ChestCount = 0;
  std::string CostType;
  std::string Price;
  bool NeedShowTuiJian = false;

  const std::string& RealMoneyID() const { return realMoneyID_; }
  // SetRealMoneyID: only while the id is empty; later sets are ignored.
  void SetRealMoneyID(std::string id) {
    if (realMoneyID_.empty()) realMoneyID_ = std::move(id);
  }

 private:
  std::string realMoneyID_;
};

// RedeemListComparer: greater sortIndex first.
struct RedeemListComparer {
  bool operator()(const MarketRedeemData& a, const MarketRedeemData& b) const { return a.sortIndex > b.sortIndex; }
};

struct MarketSaleDataBasicClass {
  std::string SaleID;
  std::vector<ZorvReward> RewardList;
  std::string costType, price, realmoneytype;
};

}  // namespace Tavori::Market

class Market_Data {
 public:
  enum class HolidayMarketType { Summer = 0, Halloween = 1, ThanksGiving = 2, Christmas = 3, Easter = 4, Count = 5 };
  static constexpr int LimitLevel = 5;
  static inline bool IsOpenDebug = false;
  // HolidayMarketTypeName: the member's name, which prefixes every storage key of the market.
  static std::string_view HolidayMarketTypeName(HolidayMarketType type) {
    constexpr std::string_view names[] = {"Summer", "Halloween", "ThanksGiving", "Christmas", "Easter", "Count"};
    int index = static_cast<int>(type);
    return index >= 0 && index <= 5 ? names[index] : names[1];
  }

  virtual ~Market_Data() = default;

  virtual void Init() {}
  virtual bool IsUnlockShop() { return false; }
  virtual std::int64_t GetShopEndTime() { return CurSvTime().ticks(); }
  virtual bool GetShopIsSetEndTime() { return false; }
  virtual bool IsShopTimeOut() { return false; }
  virtual std::int64_t GetKeepTime() { return 0; }
  virtual bool CanBuySaleAndWatchAD() { return false; }
  virtual bool IsClosed() { return true; }
  virtual bool NeedHideEntrance() { return true; }
  virtual bool IsStopGetChestFromMonster() { return true; }
  virtual bool IsCompleteShop() { return true; }
  virtual bool HaveCanExchangeReward() { return false; }
  virtual bool GetItemIsOwn(std::string_view /*rewardType*/) { return false; }
  virtual bool CheckConditionIsComplete(const std::optional<std::vector<std::string>>& /*Conditions*/) { return false; }
  virtual const std::vector<Tavori::Market::MarketRedeemData>& GetMarketDuiHuanDatas() { return noRedeem_; }
  virtual const std::vector<Tavori::Market::MarketSaleData>& GetMarketSaleData() { return noSale_; }
  virtual int GetMarketIceCount(std::string_view /*IceName*/) { return 0; }
  virtual void AddMarketCoinCount(std::string_view /*IceName*/, int /*AddCount*/) {}
  virtual int Get_MarketChestCount() { return 0; }
  virtual int GetMarketRMBChestCount() { return 0; }
  virtual void AddMarketChestCount(int /*AddCount*/) {}
  virtual void AddMarketRMBChestCount(int /*AddCount*/) {}
  virtual int GetMarketOpenAllChestCount() { return 0; }
  virtual void AddMarketOpenAllChestCount(int /*AddCount*/) {}
  virtual int GetFreeChestCount() { return 0; }
  virtual void SetFreeChestCount(int /*num*/) {}
  virtual int GetCanWatchADGetGoldCoinTimes() { return 0; }
  virtual void SetCanWatchADGetGoldIceTimes(int /*num*/) {}
  virtual std::string SpecailRewardType() { return {}; }
  virtual bool HaveSpecailRewardNeedPop() { return false; }
  // CurSvTime: now on the server clock (the system clock without one).
  virtual engine::DateTime CurSvTime() { return engine::DateTime::utcNow(); }
  // HoldSaves: while held, counter changes wait for one save write at the release (a batch of
  // chests writes its counters together, with the same final values).
  virtual void HoldSaves(bool /*hold*/) {}

  // The asset's members, with the class's own values until the asset is applied.
  HolidayMarketType CurMarketType = HolidayMarketType::Halloween;
  int HuoDongDays = 14;
  int KeepSaleDays = 2;
  std::string DuiHuan_Redeem_Data_txt;
  std::string CuXiao_Sale_Data_txt;
  std::string 货币1_Name = "Candy_00", 货币2_Name = "Candy_01", 货币3_Name = "Candy_02", 货币4_Name = "Candy_03";
  std::string NormalChestName = "GhostChest001";
  std::string RmbChestName = "GhostChest002";
  std::string 打开Market时_sourceName = "SFX_Halloween";
  float 打开Market时_sourceName_Volume = 0.4f;
  std::string VessraADJiFeiDian = "SALE_CANDY_GOLD_0";
  std::string Home界面_主背景音乐 = "BGM_UIZorv(BPM120)";
  float Home界面_主背景音乐_Volume = 1.0f;
  std::string UI预制体Resource路径 = "PrimitiveObjects/BigEvent/ChristmasPre/Christmas_MARKET_NeiGou";
  std::vector<std::string> Model界面_模型equipmentID{"e36_0", "e36_1", "e36_2", "e36_3", "h59_4", "312"};
  engine::Color32 Choose_Color{255, 171, 200, 255}, choose_Color_Label{255, 255, 255, 255};
  engine::Color32 NotChoose_Color{125, 221, 255, 255}, notChoose_Color_Label{255, 255, 255, 255};
  engine::Color32 ShopIsStop_Color{120, 120, 120, 120}, shopIsStop_Color_Label{255, 255, 255, 255};
  engine::Color32 Get按钮_背景_数量不够{126, 221, 255, 255}, Get按钮_背景阴影_数量不够{100, 177, 204, 128};
  engine::Color32 Get按钮_文字_数量不够{0, 0, 0, 128}, Get按钮_文字阴影_数量不够{0, 0, 0, 128};
  engine::Color32 Get按钮_背景_数量够{255, 171, 200, 255}, Get按钮_背景阴影_数量够{226, 144, 172, 255};
  engine::Color32 Get按钮_文字_数量够{0, 0, 0, 255}, Get按钮_文字阴影_数量够{0, 0, 0, 255};
  engine::Color32 CoinBox_背景_数量不够{162, 239, 255, 255};
  std::string CoinBox_SpriteName_数量不够 = "Player_saishi_Jiangpin_bg_liang";
  engine::Color32 CoinBox_背景_数量够{255, 170, 200, 255};
  std::string CoinBox_SpriteName_数量够 = "BOX01";
  engine::Color Lock_解锁套件_主颜色{122 / 255.0f, 72 / 255.0f, 1.0f, 1.0f}, Lock_解锁套件_阴影颜色{0, 0, 0, 50 / 255.0f};
  engine::Color Lock_未解锁套件_主颜色{122 / 255.0f, 72 / 255.0f, 1.0f, 1.0f}, Lock_未解锁套件_阴影颜色{0, 0, 0, 50 / 255.0f};
  std::string Redeem界面_翻译词条_集齐 = "SUMMER_COLLECT_PART_TIPS";
  std::string Redeem界面_翻译词条_糖果不足 = "HOLIDAYMARKET_NEED_MORE_ITEM_Halloween";
  std::string Redeem界面_Item路径 = "UI/Market/HallowHuanItem";
  std::string Chest界面_Shop_TimeOut_Tips = "HolidayMarket_TimeOut_Tips_Halloween";
  std::string Chest界面_Shop_Complete_Tips = "HolidayMarket_Complete_Tips_Halloween";
  std::string Chest界面_Shop_OpenChest_Tips = "HolidayMarket_OpenChest_Tips_Halloween";
  std::string Sale界面_奇讯LogEvent = "qx7k2m";
  std::string Sale界面_看广告奖励内容rewardType = "Candy_03";
  int Sale界面_看广告奖励数量 = 1;
  int WatchADGetItemMaxTimesOneDay = 1;
  int FreeChestCountOneDay = 1;

 private:
  std::vector<Tavori::Market::MarketRedeemData> noRedeem_;
  std::vector<Tavori::Market::MarketSaleData> noSale_;
};
