// ZorvMisteryShopService: the mystery shop's offer, kept in the save store: eight goods from the
// three price levels of "MisteryShopGoodsList" (four of level 0, two of level 1, two of level 2,
// distinct within a level and never one of the offer they replace), their sold flags, the next
// natural refresh (03:00 on the shop clock, the server clock less 8 hours), the manual refresh
// count and its price index, and the shop's currency. One instance serves the process
// (`Shared()`); its table is read before the first offer is read or built.
//
// Failure handling: too few rows for a refresh is a logged table error and the offer stays; an
// unreadable stored offer or moment is logged and rebuilt.
//
// Example:
//   ZorvMisteryShopService& shop = ZorvMisteryShopService::Shared();
//   shop.CheckIsNeedNaturalRefresh();
//   std::vector<MisteryShopGoodInfo> goods = shop.GetCurrentMisteryShopGoodSlist();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date/DateTime.h"

struct MisteryShopGoodInfo {
  std::string goodTypeId;
  int count = 0;
  int price = 0;
};

class ZorvMisteryShopService {
 public:
  virtual ~ZorvMisteryShopService() = default;
  static ZorvMisteryShopService& Shared();
  // Use: another service in Shared()'s place (null: a fresh one); for tests.
  static void Use(std::unique_ptr<ZorvMisteryShopService> service);

  virtual void InitMisteryShopGoodsProbability() = 0;
  virtual std::string GetNextNaturalRefreshTiming() = 0;
  virtual void CheckIsNeedNaturalRefresh() = 0;
  virtual void NaturalRefresh() = 0;
  virtual bool GetMisteryShopGoodIsPaid(int index) = 0;
  virtual void SetMisteryShopGoodIsPaid(int index, bool isPaid) = 0;
  virtual std::vector<MisteryShopGoodInfo> GetCurrentMisteryShopGoodSlist() = 0;
  virtual void ManuralRefresh() = 0;
  virtual int GetMisteryShopManualRefreshCount() = 0;
  virtual void AddMisteryShopManualRefreshCount() = 0;
  virtual int GetMisteryShopManualRefreshPriceIndex() = 0;
  virtual int GetMisteryShopCurrencyCount() = 0;
  virtual void AddMisteryShopCurrencyCount(int delta) = 0;
};

class ZorvMisteryShopServiceImpl : public ZorvMisteryShopService {
 public:
  static constexpr std::string_view CURRENT_LEVEL_ONE_GOODS_KEY = "CURRENT_LEVEL_ONE_GOODS_KEY";
  static constexpr std::string_view CURRENT_LEVEL_TWO_GOODS_KEY = "CURRENT_LEVEL_TWO_GOODS_KEY";
  static constexpr std::string_view CURRENT_LEVEL_THREE_GOODS_KEY = "CURRENT_LEVEL_THREE_GOODS_KEY";
  static constexpr std::string_view NEXT_NATURAL_REFRESH_TIMING = "NEXT_NATURAL_REFRESH_TIMING";
  static constexpr std::string_view SHOP_GOOD_IS_PAID = "SHOP_GOOD_IS_PAID";
  static constexpr std::string_view MANUAL_REFRESH_COUNT = "MANUAL_REFRESH_COUNT";
  static constexpr int kSlots = 8;

  // ShopClock: the server clock less 8 hours.
  static engine::DateTime ShopClock();
  // NextRefreshAfter: the 03:00 that follows `shopClock` (the same day before 03:00).
  static engine::DateTime NextRefreshAfter(engine::DateTime shopClock);
  static int PriceIndexFor(int manualRefreshes);

  void InitMisteryShopGoodsProbability() override;
  // ReadTable: the goods table from its text (the three level lists anew).
  void ReadTable(std::string_view text);
  std::string GetNextNaturalRefreshTiming() override;
  void CheckIsNeedNaturalRefresh() override;
  void NaturalRefresh() override;
  bool GetMisteryShopGoodIsPaid(int index) override;
  void SetMisteryShopGoodIsPaid(int index, bool isPaid) override;
  std::vector<MisteryShopGoodInfo> GetCurrentMisteryShopGoodSlist() override;
  void ManuralRefresh() override { RefreshCurrentGoosList(); }
  int GetMisteryShopManualRefreshCount() override;
  void AddMisteryShopManualRefreshCount() override;
  int GetMisteryShopManualRefreshPriceIndex() override { return PriceIndexFor(GetMisteryShopManualRefreshCount()); }
  int GetMisteryShopCurrencyCount() override;
  void AddMisteryShopCurrencyCount(int delta) override;
  void RefreshCurrentGoosList();
  void ReadGoodsList();
  std::string CalculateNextNaturalRefreshTiming();
  void SetNextNaturalRefreshTiming(const std::string& nextNaturalRefreshTiming);
  void ResetMisteryShopManualRefreshCount();
  const std::vector<int>& level(int i) const { return current_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<std::vector<MisteryShopGoodInfo>> misteryShopGoodsInfolist;
  std::vector<int> current_[3];
  bool loaded_ = false;
};
