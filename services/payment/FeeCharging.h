// The fee table and the pending purchases the purchase road rests on.
//
// LocDBFeeChargingOpt: "CfgFeeCharging" in memory: each row maps a product id (goods type) of an
// app and pay channel to the store channel's goods code, a price in fen and a name. Every line is
// a row (no header); cells are split at tabs and spaces. A row of fewer than five cells, a
// repeated id, a price that is not whole yuan (this channel charges whole yuan) or a key already
// taken is left out with one log line naming the row; the rest loads.
//
// BuyRecordsOpt: purchases started and not yet settled, kept in the save store under
// "BuyRecords" as a JSON array of records (members "item_id", "user_id", "transaction_id",
// "receipt", "pay_time", "status", in that order). A product with a record cannot be bought again
// until its order is settled. Save only sets the key; the caller flushes (so a delivery and the
// record's removal land in one flush).
//
// Example:
//   LocDBFeeChargingOpt::instance().init();
//   const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().getFee("Infinite_Power");
//   BuyRecordsOpt::instance().NewRecord("Infinite_Power", "1001", "", true);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LocDBFeeCharging {
  std::string ID;
  std::string App_Chn;
  std::string Pay_Chn;
  std::string goodsType;
  std::string goodsCode;
  int price = 0;
  std::optional<std::string> goodsName;
  std::optional<std::string> goodsInfo;
};

class LocDBFeeChargingOpt {
 public:
  static constexpr std::string_view kTable = "CfgFeeCharging";
  using OrderCallback = std::function<void(const LocDBFeeCharging& row, const std::string& reply)>;

  static LocDBFeeChargingOpt& instance();
  static void DoClear();

  void init() { initLocData(); }
  void initLocData();
  // LoadText: the rows of a table text (init reads the configuration loader's).
  void LoadText(std::string_view text);
  const LocDBFeeCharging* getFee(std::string_view goodsType) const;
  const LocDBFeeCharging* getFee(std::string_view appChn, std::string_view payChn, std::string_view goodsType) const;
  const LocDBFeeCharging* getFeeByGoodsCode(std::string_view goodsCode) const;
  const LocDBFeeCharging* getFeeByGoodsCode(std::string_view appChn, std::string_view payChn,
                                            std::string_view goodsCode) const;
  // findByGoodsCode: the same lookup without the log line, for a code that may be a product id.
  const LocDBFeeCharging* findByGoodsCode(std::string_view goodsCode) const;
  // MakePayOrder: asks the game server's order servlet for an order of `goodsType` at the row's
  // price; `onOrder` gets the row and the reply text.
  void MakePayOrder(std::string_view goodsType, OrderCallback onOrder);
  void clearData();

  std::map<std::string, LocDBFeeCharging, std::less<>> dicAllVals;
  std::map<std::string, std::vector<const LocDBFeeCharging*>, std::less<>> dicChnVals;
  std::map<std::string, const LocDBFeeCharging*, std::less<>> dicChnFeeCode;
  std::map<std::string, const LocDBFeeCharging*, std::less<>> dicReallyJiFeiIDFee;
  bool loaded = false;
};

struct BuyRecords {
  std::string item_id;
  std::string user_id;
  std::string transaction_id;
  std::string receipt;
  std::string pay_time;
  int status = 0;
};

class BuyRecordsOpt {
 public:
  static constexpr std::string_view m_key = "BuyRecords";

  static BuyRecordsOpt& instance();
  static void DoClear();

  void init();
  const BuyRecords* GetBy(std::string_view itemId) const;
  bool CheckBuyItem(std::string_view itemId) const { return GetBy(itemId) != nullptr; }
  std::optional<BuyRecords> RemoveBy(std::string_view itemId, bool save);
  // NewRecord: a record of `itemId` unless one is kept; `transactionId` is the order it waits on.
  void NewRecord(std::string_view itemId, std::string_view transactionId, std::string_view receipt, bool save);
  // SetOrder: the order a kept record waits on.
  void SetOrder(std::string_view itemId, std::string_view transactionId, bool save);
  void Save();
  void clearData() { dicAllVals.clear(); }
  std::vector<BuyRecords> All() const;

  std::map<std::string, BuyRecords, std::less<>> dicAllVals;
};
