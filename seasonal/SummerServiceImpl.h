// SummerServiceImpl: the summer market over its two tables and the save store. The tables are
// read when the service is made and again on a later request while a list is missing; every
// player value is read from the store on each call and every write flushes, so a caller's
// `PlayerPrefs::OneWrite` makes a payment and what it buys one write.
//
// The daily allowances (the gold ice and the free chest, 1 a day each) come back only through
// their getters, on the first read of a new server day; once sales are over both read 0.
//
// Example:
//   auto* summer = dynamic_cast<SummerServiceImpl*>(factory->GetSummerService());
//   summer->SetSummerFreeChestCount(5);   // stores 1
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/SummerService.h"
#include "engine/date/DateTime.h"

class SummerServiceImpl : public SummerService {
 public:
  static constexpr int WatchADGetItemMaxTimesOneDay = 1;
  static constexpr int SummerFreeChestCountOneDay = 1;
  static constexpr int KeepSaleDays = 2;
  static constexpr int RunDays = 14;
  static constexpr std::string_view kCloseTime = "2020-09-23 00:00:00";
  static constexpr std::string_view kDuiHuanTable = "SummerMarketDuiHuanData";
  static constexpr std::string_view kSaleTable = "SummerMarketSaleData";

  SummerServiceImpl();

  const std::vector<SummerMarketDuiHuanData>& GetSummerMarketDuiHuanDatas() override;
  const std::vector<SummerMarketSaleData>& GetSummerMarketSaleData() override;
  int GetSummerMarketIceCount(std::string_view IceName) override;
  void AddSummerMarketIceCount(std::string_view IceName, int AddCount) override;
  int GetSummerMarketOpenAllChestCount() override;
  void AddSummerMarketOpenAllChestCount(int AddCount) override;
  int GetSummerMarketChestCount() override;
  void AddSummerMarketChestCount(int AddCount) override;
  int GetSummerMarketRMBChestCount() override;
  void AddSummerMarketRMBChestCount(int AddCount) override;
  int GetCanWatchADGetGoldIceTimes() override;
  void SetCanWatchADGetGoldIceTimes(int num) override;
  int GetSummerFreeChestCount() override;
  void SetSummerFreeChestCount(int num) override;
  bool HaveCanExchangeReward() override;
  bool CheckConditionIsComplete(const std::optional<std::vector<std::string>>& Conditions) override;
  bool GetItemIsOwn(std::string_view rewardType) override;
  std::int64_t GetSummerShopEndTime() override;
  bool SummerShopIsTimeOut() override;
  bool GetIsUnlockSummerShop() override;
  bool GetIsCompleteSummerShop() override;
  bool IsStopGetChestFromMonster() override;
  bool CanBuySaleAndWatchAD() override;
  std::int64_t GetKeepTime() override;
  bool NeedHideEntrance() override;

  // Beyond the interface.
  void InitSummerService();
  void InitSummerMarketDuiHuanData();
  void InitSummerMarketSaleData();
  void InitCloseTime();
  bool SummerIsClosed();
  bool GetSummerShopIsSetEndTime();
  void SetSummerShopIsSetEndTime();
  void SetSummerShopEndTime(std::int64_t ticks);
  static int GetHaveMaxTimeCount(std::string_view key, int startNum);
  static void SetHaveMaxTimeCount(std::string_view key, int maxNum, int num);
  engine::DateTime CloseTime() const { return closeTime_; }
  // ReadTables: both tables anew from these texts (tests and the benchmark).
  void ReadTables(std::string_view duiHuan, std::string_view sale);
  static engine::DateTime Now();
  static void Log(std::string_view text);
  static void LogError(std::string_view text, const std::exception& error);

  static inline bool IsOpenDebug = false;

 private:
  bool PlayerReachesLevel();
  int DailyCounter(std::string_view key, int maximum);

  std::optional<std::vector<SummerMarketDuiHuanData>> duiHuan_;
  std::optional<std::vector<SummerMarketSaleData>> sale_;
  engine::DateTime closeTime_;
};
