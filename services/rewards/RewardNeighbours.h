// RewardNeighbours: what the reward grant asks across folders in the grant's own terms: outfit
// parts of the default character and hair (their services' rows), avatars and skins (the user
// record, the skin table), the role records and flags, the market, nurse and summer counters, the
// task service's measure, and the simulated billing device. Its statistics go to the facade
// (analytics/Analytics.h).
//
// The base class answers from the composed game's services (an id their tables lack is neither
// owned nor on trial and returns nothing; a counter no service keeps goes nowhere), and
// holds the simulated billing device of `Device()`. Tests put in a fake with `Use`.
//
// Example:
//   class OwnsHair : public RewardNeighbours {
//     bool GetHairIsOwn(std::string_view) override { return true; }
//   };
//   RewardNeighbours::Use(std::make_unique<OwnsHair>());
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>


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

class RewardNeighbours {
 public:
  virtual ~RewardNeighbours() = default;

  static RewardNeighbours& Shared();
  static void Use(std::unique_ptr<RewardNeighbours> neighbours);
  // Device: the simulated store.
  static SimulatedStoreDevice& Device();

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

  int saves = 0;
};
