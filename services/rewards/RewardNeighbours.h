// RewardNeighbours: what the reward grant, the chest draw, the function unlocks and stamina ask
// of services that have no form of their own yet: the tool stock, outfit parts, hair, avatars,
// skins, the role records and flags, the summer and holiday markets, blind boxes, the battle
// pass, the task service's progress and fever flag, the player statistics' extras, analytics,
// and the simulated billing device.
//
// The base class answers as a game without those services would: nothing owned, nothing on
// trial, stocks and counters that go nowhere, the role free of stamina only by its flag, and the
// simulated billing device of `Device()`. Analytics go to a recording sink (`Recorded()`, the
// latest events in storage made as the program starts), which the main job and tests read. Tests put in a fake with `Use`.
//
// Example:
//   class OwnsHair : public RewardNeighbours {
//     bool GetHairIsOwn(std::string_view) override { return true; }
//   };
//   RewardNeighbours::Use(std::make_unique<OwnsHair>());
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/ReusedTexts.h"

// SimulatedStoreDevice: the instant store the game's test programs put in place of the real-money
// road (ZorvBillingService::UseSimulatedStore). Each purchase ends by its `outcome`: success, a
// refusal, no network, or held (neither callback until `Release`). Adverts play on the device's
// advert provider (payment/device/SimulatedAdvertDevice), through the advert dispatcher.
class SimulatedStoreDevice {
 public:
  enum class Outcome { Succeed, Refuse, NoNetwork, Hold };

  Outcome purchase = Outcome::Succeed;
  bool canPay = true;

  // Buy: hands `goodsId` to billing; `onSuccess` or `onFail` by the purchase outcome.
  void Buy(std::string_view goodsId, int source, std::function<void()> onSuccess, std::function<void()> onFail);
  // Release: ends a held purchase by `outcome`.
  void Release(Outcome outcome);
  // GetLocalizedPrice: the store's price text of `goodsId`, `fallback` here.
  std::string GetLocalizedPrice(std::string_view /*goodsId*/, std::string_view fallback) const { return std::string(fallback); }

  // bought: the goods ids whose purchase succeeded; checkNetworkShown: no-network pop-ups.
  std::vector<std::string> bought;
  int checkNetworkShown = 0;

 private:
  std::function<void()> heldSuccess_;
  std::function<void()> heldFail_;
  std::string heldGoods_;
};

// AnalyticsRecord: one analytics event with its arguments as text.
struct AnalyticsRecord {
  std::string name;
  std::vector<std::string> args;
};

// AnalyticsRecords: the recording sink's events, oldest first: the latest kKept of them, in
// records made with the sink whose texts keep their storage when a newer event takes their place
// (the oldest makes room), so recording an event inside a frame allocates nothing once the
// records have held texts of its size. Read as a list: begin/end, size, back, clear.
class AnalyticsRecords {
 public:
  static constexpr std::size_t kKept = 512;

  AnalyticsRecords();
  // Add: `name` with `args` as the newest record.
  void Add(std::string_view name, const std::vector<std::string>& args);

  const AnalyticsRecord* begin() const { return records_.data(); }
  const AnalyticsRecord* end() const { return records_.data() + size_; }
  std::reverse_iterator<const AnalyticsRecord*> rbegin() const { return std::reverse_iterator(end()); }
  std::reverse_iterator<const AnalyticsRecord*> rend() const { return std::reverse_iterator(begin()); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const AnalyticsRecord& back() const { return records_[size_ - 1]; }
  const AnalyticsRecord& operator[](std::size_t i) const { return records_[i]; }
  // clear: no records; their storage stays for the next.
  void clear() { size_ = 0; }

 private:
  std::vector<AnalyticsRecord> records_;  // all made at once; the first size_ are in use
  std::size_t size_ = 0;
  ReusedTexts spareArgs_;                  // argument texts a shorter list gave back
};

class RewardNeighbours {
 public:
  virtual ~RewardNeighbours() = default;

  static RewardNeighbours& Shared();
  static void Use(std::unique_ptr<RewardNeighbours> neighbours);
  // Recorded: the events handed to the statistics facade, as tests read them; Device: the
  // simulated store.
  static AnalyticsRecords& Recorded();
  static SimulatedStoreDevice& Device();

  // LogEvent: one statistics event to the facade (FlurryStatisticsGame) and into Recorded.
  virtual void LogEvent(std::string_view name, const std::vector<std::string>& args);
  // LogValue, LogDetail: LogEvent with one number, or with the texts `detail` holds between
  // commas (none for an empty detail), their list built in storage kept from event to event,
  // so that a report inside a frame allocates nothing.
  void LogValue(std::string_view name, int value);
  void LogDetail(std::string_view name, std::string_view detail);

  // Role records: the role service's default character (its test flags and stamina rule).
  virtual void SaveCharactersData();
  virtual void SetRoleFlag(std::string_view flag);
  virtual bool IsFreePower();
  // Outfit parts of character 0 (the equipment service's; an id the set table lacks is neither
  // owned nor on trial and returns nothing), owned, on trial.
  virtual bool GetEquipmentPartIsOwned(std::string_view partId);
  virtual bool GetEquipmentPartIsTry(std::string_view partId);
  virtual void SetEquipmentPartToTry(bool isTry, std::string_view partId);
  virtual void SetEquipmentPartToOwn(std::string_view partId);
  virtual bool GetEquipmentPartsIsOwned(std::string_view partId);
  virtual void SetHaveNewCompleteEquipment(bool value);
  virtual int EquipmentReturnCurrency(std::string_view partId);
  virtual int EquipmentReturnGoldFish(std::string_view partId);
  // Hair (the hair service's; an id the hair table lacks is not marked new and returns nothing),
  // avatars, skins.
  virtual bool GetHairIsOwn(std::string_view hairId);
  virtual bool GetHairIsTry(std::string_view hairId);
  virtual void SetHairIsTry(std::string_view hairId, bool isTry);
  virtual void SetHairIsOwn(std::string_view hairId, bool isOwn);
  virtual void SetHairIsNew(std::string_view hairId, bool isNew);
  virtual int HairReturnGoldFish(std::string_view hairId);
  // SetUserIconIsOwn: the user record's icon ownership (asked of the user record itself); a
  // granted icon is owned and marked new.
  virtual void SetUserIconIsOwn(std::string_view iconId);
  // UserIconReturnGoldFish: the icon table's gold fish for an icon owned already (0 for an icon
  // the table lacks).
  virtual int UserIconReturnGoldFish(std::string_view iconId);
  // SkinIsGot, RecordGetSkin: the skin table's (a skin it lacks is not got and not granted).
  virtual bool SkinIsGot(std::string_view skinKey);
  virtual void RecordGetSkin(std::string_view skinKey);
  // Markets, blind boxes, the battle pass: `what` names the counter, `code` the currency.
  // The seasonal market's counters ("MarketChest", "MarketRMBChest", "MarketCoin") go to the
  // factory's market data, the summer market's ("SummerMarketChest", "SummerMarketRMBChest",
  // "SummerMarketIce") to the summer service, the nurse chests and pills ("NurseChest",
  // "NurseSaleChest", "NursePill") to the user record; the others go nowhere yet.
  virtual void AddMarketCount(std::string_view what, std::string_view code, int count);
  // OnKPIChanged: the task service's measure.
  virtual void OnKPIChanged(std::string_view targetType, int amount);
  // Popups of the hub: pay failed, check network.
  // ShowPayFailPopup: the popup hub's payment-failed toast.
  virtual void ShowPayFailPopup();
  // ShowSelfPage: the ranked player's details with the player's own data (the stamina window's
  // share), opened by id through the scene's hub wherever the button is pressed; without a hub
  // it logs and shows nothing.
  virtual void ShowSelfPage();

  int saves = 0;
};
