// SummerService: the summer market: its exchange and sale tables, the four ice creams and the two
// summer chests the player holds, the two daily allowances and the market's life: locked below
// level 5, a 14-day run started by the first unlock check before the close date, then 2 days of
// grace in which sales go on. The game's implementation is SummerServiceImpl (seasonal/), handed
// out by ZorvServiceFactory::GetSummerService.
//
// Ice ids are reward codes as well: "ICE_00" gold, "ICE_01" pink, "ICE_02" green, "ICE_03" white.
// Chests: "SC001" normal, "SC002" paid (from sale packs). Times are ticks of the server clock.
//
// Example:
//   SummerService* summer = ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService();
//   if (summer->GetIsUnlockSummerShop() && !summer->IsStopGetChestFromMonster()) summer->AddSummerMarketChestCount(1);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Market_Data.h"

// The summer market's rows are written as the holiday market's.
using SummerMarketDuiHuanCostItemInfo = Tavori::Market::MarketDuiHuanCostItemInfo;
using SummerMarketDuiHuanData = Tavori::Market::MarketRedeemData;
using SummerMarketSaleData = Tavori::Market::MarketSaleData;
using SummerDuiHuanListComparer = Tavori::Market::RedeemListComparer;

class SummerService {
 public:
  static constexpr std::string_view kIces[] = {"ICE_00", "ICE_01", "ICE_02", "ICE_03"};
  static constexpr std::string_view NormalChestName = "SC001";
  static constexpr std::string_view RmbChestName = "SC002";
  static constexpr int LimitSummerLevel = 5;

  virtual ~SummerService() = default;
  virtual const std::vector<SummerMarketDuiHuanData>& GetSummerMarketDuiHuanDatas() = 0;
  virtual const std::vector<SummerMarketSaleData>& GetSummerMarketSaleData() = 0;
  virtual int GetSummerMarketIceCount(std::string_view IceName) = 0;
  virtual void AddSummerMarketIceCount(std::string_view IceName, int AddCount) = 0;
  virtual int GetSummerMarketOpenAllChestCount() = 0;
  virtual void AddSummerMarketOpenAllChestCount(int AddCount) = 0;
  virtual int GetSummerMarketChestCount() = 0;
  virtual void AddSummerMarketChestCount(int AddCount) = 0;
  virtual int GetSummerMarketRMBChestCount() = 0;
  virtual void AddSummerMarketRMBChestCount(int AddCount) = 0;
  virtual int GetCanWatchADGetGoldIceTimes() = 0;
  virtual void SetCanWatchADGetGoldIceTimes(int num) = 0;
  virtual int GetSummerFreeChestCount() = 0;
  virtual void SetSummerFreeChestCount(int num) = 0;
  virtual bool HaveCanExchangeReward() = 0;
  virtual bool CheckConditionIsComplete(const std::optional<std::vector<std::string>>& Conditions) = 0;
  virtual bool GetItemIsOwn(std::string_view rewardType) = 0;
  virtual std::int64_t GetSummerShopEndTime() = 0;
  virtual bool SummerShopIsTimeOut() = 0;
  // GetIsUnlockSummerShop: the level test; the first success before the close date starts the run.
  virtual bool GetIsUnlockSummerShop() = 0;
  virtual bool GetIsCompleteSummerShop() = 0;
  virtual bool IsStopGetChestFromMonster() = 0;
  virtual bool CanBuySaleAndWatchAD() = 0;
  virtual std::int64_t GetKeepTime() = 0;
  virtual bool NeedHideEntrance() = 0;
};
