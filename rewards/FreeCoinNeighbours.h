// FreeCoinNeighbours: what the free coins ask of the pages above their floor, in their own
// terms: the popup hub's windows (the earlier day's coins, the not-enough-gems toast, the
// bonus purchase) and the shop's diamond-sale popup. The free coins ask the reminder service, the
// ad bridge's interstitial switch, the locator's first-gold-city test switch and the guide
// service's stored keys themselves.
//
// The base class forwards what the scene's popup hub holds (the earlier day's pop-up, toasts,
// the spinner, the gift pop-up, the bonus purchase; without a hub the gift pop-up grants through
// the reward service) and counts each request, so tests read what was asked. Tests put in a fake
// with `Use`.
//
// Example:
//   FreeCoinNeighbours::Shared().OpenDiamondSale(40, [] { /* retry */ });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"

class FreeCoinNeighbours {
 public:
  virtual ~FreeCoinNeighbours() = default;

  static FreeCoinNeighbours& Shared();
  static void Use(std::unique_ptr<FreeCoinNeighbours> neighbours);

  // The popup hub: the pop-up of an earlier day's unclaimed coins, the not-enough-gems toast,
  // the purchase window of the free-coin bonus.
  // ShowLastFCPop: the popup hub's pop-up of an earlier day's coins (nothing without a hub).
  virtual void ShowLastFCPop();
  // ShowSpinner: the hub's busy spinner, shown or hidden.
  virtual void ShowSpinner(bool on);
  // The hub's toasts go to the scene's popup hub when there is one.
  virtual void ShowNotEnoughGems();
  virtual void ShowToast(std::string text);
  virtual void ShowNetworkProblem();
  // The hub's gift pop-up: grants each reward and shows it.
  virtual void ShowGiftPackagePopup(const std::vector<ZorvReward>& rewards);
  // ShowRichIconBuyWindowsInfoForCoin: the hub's purchase window of the bonus, away from the home
  // sale, `close` after a purchase; without a hub `close` runs at once.
  virtual void ShowRichIconBuyWindowsInfoForCoin(std::function<void()> back, std::function<void()> close);
  // OpenDiamondSale: the shop's diamond-sale popup ("UI/DiamondSale") for `missing` diamonds;
  // `onBought` runs after a purchase.
  virtual void OpenDiamondSale(int missing, std::function<void()> onBought);

  int lastCoinPops = 0;
  bool spinnerShown = false;
  int notEnoughGems = 0;
  int bonusWindows = 0;
  int lastSaleMissing = 0;
  std::function<void()> saleBought;
  std::vector<std::string> toasts;
  int networkProblems = 0;
  std::vector<ZorvReward> giftPackages;
};
