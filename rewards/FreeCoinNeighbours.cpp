/*
 * Passes requests to the scene's popup hub or to the shop, and leaves a record of each in public
 * members whether or not a hub exists. One replaceable instance serves all callers, reached
 * through Shared and swapped by Use. Among the hub requests, only the gift and bonus windows do
 * something in place of a missing hub; the others then just leave their record.
 */
#include "rewards/FreeCoinNeighbours.h"

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "engine/scene/GameObject.h"
#include "shop/ShopNeighbours.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

std::unique_ptr<FreeCoinNeighbours>& FreeCoinNeighboursCurrent() {
  static std::unique_ptr<FreeCoinNeighbours> current = std::make_unique<FreeCoinNeighbours>();
  return current;
}

}  // namespace

FreeCoinNeighbours& FreeCoinNeighbours::Shared() { return *FreeCoinNeighboursCurrent(); }

void FreeCoinNeighbours::Use(std::unique_ptr<FreeCoinNeighbours> neighbours) {
  // Replacing destroys the former instance, so a reference kept from Shared must not outlive a
  // call to Use. Null puts the base class back, so Shared has an object to return.
  FreeCoinNeighboursCurrent() = neighbours ? std::move(neighbours) : std::make_unique<FreeCoinNeighbours>();
}

void FreeCoinNeighbours::OpenDiamondSale(int missing, std::function<void()> onBought) {
  lastSaleMissing = missing;
  // Copied, not moved, because the shop call below still needs the callback.
  saleBought = onBought;
  ShopNeighbours::Shared().ShowCurrencyShortfall(RewardCode::DIAMONDS, missing, std::move(onBought));
}

void FreeCoinNeighbours::ShowLastFCPop() {
  ++lastCoinPops;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kLastFreeCoins);
}

void FreeCoinNeighbours::ShowSpinner(bool on) {
  spinnerShown = on;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    if (on) {
      hub->JuhuaShow(false);
    } else {
      hub->JuhuaHide(false);
    }
  }
}

void FreeCoinNeighbours::ShowNotEnoughGems() {
  ++notEnoughGems;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
}

void FreeCoinNeighbours::ShowToast(std::string text) {
  // The hub gets the text first, as the next line moves it into the record.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
  toasts.push_back(std::move(text));
}

void FreeCoinNeighbours::ShowNetworkProblem() {
  ++networkProblems;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupCheckNetwork();
}

void FreeCoinNeighbours::ShowGiftPackagePopup(const std::vector<ZorvReward>& rewards) {
  giftPackages.insert(giftPackages.end(), rewards.begin(), rewards.end());
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    std::vector<Reward> shown;
    for (const ZorvReward& reward : rewards) shown.push_back({reward.rewardType, reward.rewardCount});
    hub->ShowGiftPackagePopup(shown, {}, nullptr);
    return;
  }
  // Without a hub nothing else would hand the gifts over; the return above keeps them from also
  // being granted here when there is one.
  ZorvRewardService* grant = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService();
  for (const ZorvReward& reward : rewards) grant->CollectRewardPure(reward.rewardType, reward.rewardCount);
}

void FreeCoinNeighbours::ShowRichIconBuyWindowsInfoForCoin(std::function<void()> back, std::function<void()> close) {
  ++bonusWindows;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kRichIconForCoin, {std::move(back), std::move(close), false});
  } else if (close) {
    close();
  }
}


