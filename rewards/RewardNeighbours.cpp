/*
 * Connects the reward code to services outside it: analytics, the store, the user record, the
 * market counts and the popup hub. Calls arrive through the one shared RewardNeighbours object,
 * which Use can replace, while the event log and the simulated store device are separate statics
 * that outlive a replacement. The device either answers a purchase or advert at once or holds its
 * callbacks until Release is called.
 */
#include "rewards/RewardNeighbours.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "server/user/ZorvUserInfoServiceImpl.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

std::unique_ptr<RewardNeighbours>& Current() {
  static std::unique_ptr<RewardNeighbours> current = std::make_unique<RewardNeighbours>();
  return current;
}

}  // namespace

RewardNeighbours& RewardNeighbours::Shared() { return *Current(); }

// Null puts a fresh default object back. The previous object is destroyed here, so a reference
// kept from an earlier Shared() call is no longer valid.
void RewardNeighbours::Use(std::unique_ptr<RewardNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<RewardNeighbours>();
}

std::vector<AnalyticsRecord>& RewardNeighbours::Recorded() {
  static std::vector<AnalyticsRecord> recorded;
  return recorded;
}

SimulatedStoreDevice& RewardNeighbours::Device() {
  static SimulatedStoreDevice device;
  return device;
}

void RewardNeighbours::LogEvent(std::string_view name, std::vector<std::string> args) {
  Recorded().push_back({std::string(name), std::move(args)});
}

void SimulatedStoreDevice::Buy(std::string_view goodsId, int /*source*/, std::function<void()> onSuccess,
                               std::function<void()> onFail) {
  heldGoods_ = std::string(goodsId);
  heldSuccess_ = std::move(onSuccess);
  heldFail_ = std::move(onFail);
  // With Hold the callbacks stay stored until someone calls Release; another Buy or ShowRewardedAd
  // before that replaces them.
  if (purchase != Outcome::Hold) Release(purchase);
}

void SimulatedStoreDevice::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail) {
  // Empty goods mark the pending request as an advert, so Release adds nothing to bought.
  heldGoods_.clear();
  heldSuccess_ = std::move(onSuccess);
  heldFail_ = std::move(onFail);
  if (advert != Outcome::Hold) Release(advert);
}

void SimulatedStoreDevice::Release(Outcome outcome) {
  // Both callbacks are moved out before either runs, so a callback can start a new purchase or
  // advert without its stored callbacks being wiped on return.
  std::function<void()> success = std::move(heldSuccess_);
  std::function<void()> fail = std::move(heldFail_);
  heldSuccess_ = {};
  heldFail_ = {};
  if (outcome == Outcome::Succeed) {
    if (!heldGoods_.empty()) bought.push_back(heldGoods_);
    if (success) success();
    return;
  }
  if (fail) fail();
  if (outcome == Outcome::NoNetwork) ++checkNetworkShown;
}

void RewardNeighbours::AddMarketCount(std::string_view what, std::string_view code, int count) {
  if (what == "Mouth") {
    // A mouth reward's code is the mouth's texture id; the user record owns it from now on.
    ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetMouthIsOwn(code, true);
    return;
  }
  if (what == "NurseChest" || what == "NurseSaleChest") {
    ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
    if (what == "NurseChest") user->AddNurseChestCount(count);
    else user->AddNurseSaleChestCount(count);
    return;
  }
  // Only the three market kinds pass this test and reach the save below; an unknown kind changes
  // nothing.
  if (what != "MarketChest" && what != "MarketRMBChest" && what != "MarketCoin") return;
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  if (what == "MarketChest") market->AddMarketChestCount(count);
  else if (what == "MarketRMBChest") market->AddMarketRMBChestCount(count);
  else market->AddMarketCoinCount(code, count);
  SaveCharactersData();
}

bool RewardNeighbours::GetUserIconIsOwn(std::string_view iconId) {
  return ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetUserIconIsOwn(iconId);
}

void RewardNeighbours::SetUserIconIsOwn(std::string_view iconId) {
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  user->SetUserIconIsOwn(iconId, true, true);
  user->SetUserIconisNew(iconId, true);
}

void RewardNeighbours::ShowPayFailPopup() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}
