// SeasonMarketData: the seasonal market for real (see core/services/Market_Data.h for what it
// answers). It reads the data asset "Market/Market_Data" (a JSON object whose members carry the
// asset's field names; a missing member keeps the class's value, a member of the wrong type is
// logged and kept too), the exchange and sale tables the asset names (plain table names, read
// enciphered like every configuration table), and keeps the counters in the save store, each
// write flushed. Now is the server clock.
//
// Example:
//   auto data = std::make_unique<SeasonMarketData>();
//   data->Init();                                  // the locator does this once
//   std::int64_t end = data->GetShopEndTime();     // starts the season for a level-5 player
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Market_Data.h"

class SeasonMarketData : public Market_Data {
 public:
  static constexpr std::string_view kAssetPath = "Market/Market_Data";

  // LoadAsset: a market with the asset's values applied (the class's values when it is missing).
  static std::unique_ptr<Market_Data> LoadAsset();
  // ApplyJson: the asset's members from `text`; false (logged) when it is not a JSON object.
  bool ApplyJson(std::string_view text);

  void Init() override;
  void InitMarketDuiHuanData();
  void InitMarketSaleData();
  void InitCloseTime();

  bool IsUnlockShop() override;
  std::int64_t GetShopEndTime() override;
  bool GetShopIsSetEndTime() override;
  bool IsShopTimeOut() override;
  std::int64_t GetKeepTime() override;
  bool CanBuySaleAndWatchAD() override;
  bool IsClosed() override;
  bool NeedHideEntrance() override;
  bool IsStopGetChestFromMonster() override;
  bool IsCompleteShop() override;
  bool HaveCanExchangeReward() override;
  bool GetItemIsOwn(std::string_view rewardType) override;
  bool CheckConditionIsComplete(const std::optional<std::vector<std::string>>& Conditions) override;
  const std::vector<Tavori::Market::MarketRedeemData>& GetMarketDuiHuanDatas() override;
  const std::vector<Tavori::Market::MarketSaleData>& GetMarketSaleData() override;
  int GetMarketIceCount(std::string_view IceName) override;
  void AddMarketCoinCount(std::string_view IceName, int AddCount) override;
  int Get_MarketChestCount() override;
  int GetMarketRMBChestCount() override;
  void AddMarketChestCount(int AddCount) override;
  void AddMarketRMBChestCount(int AddCount) override;
  int GetMarketOpenAllChestCount() override;
  void AddMarketOpenAllChestCount(int AddCount) override;
  int GetFreeChestCount() override;
  void SetFreeChestCount(int num) override;
  int GetCanWatchADGetGoldCoinTimes() override;
  void SetCanWatchADGetGoldIceTimes(int num) override;
  std::string SpecailRewardType() override;
  bool HaveSpecailRewardNeedPop() override;
  engine::DateTime CurSvTime() override;
  void HoldSaves(bool hold) override;

  int GetHaveMaxTimeCount(std::string_view _KEY, int StartNum);
  void SetHaveMaxTimeCount(std::string_view _KEY, int MaxNum, int num);
  std::string CloseTimeString();

  // The key texts: the season's name and the short key.
  std::string MARKET_END_TIME() const;
  std::string MARKET_CHEST_COUNT() const;
  std::string MARKET_OPENCHEST_COUNT() const;
  std::string MARKET_FREECHEST_COUNT() const;
  std::string MARKET_FREEICE_TIMES() const;
  std::string MARKET_CoinCOUNT() const;
  std::string MARKET_ISSTART_JISHI() const;

  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  static inline engine::DateTime CloseTime;
  std::optional<std::vector<Tavori::Market::MarketRedeemData>> list_marketRedeemData;
  std::optional<std::vector<Tavori::Market::MarketSaleData>> list_marketSaleData;

 private:
  std::string Key(std::string_view shortKey) const;
  int DailyCounter(std::string_view key, int maximum);
  int AddToInt(std::string_view key, int add);
  // AddToKey: AddToInt on the season's `shortKey` followed by `name`.
  int AddToKey(std::string_view shortKey, std::string_view name, int add);
  bool savesHeld_ = false;
};
