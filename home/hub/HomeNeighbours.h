// HomeNeighbours: what the home hub asks that its own folder cannot answer or reach: pages of
// other page folders it opens or starts (the reward-reveal page's unlock, chest and reward views,
// the popup hub's windows, the themed shops and the weapon offers, the ladder pages), answers that
// combine services (the default character's level and last-run chests, the parts an unlock
// kind unlocks, the level gifts) and the store channel's purchase query, the fee table, the
// subscription checks, the account upload and the gateway's statistics of the services floor.
// The hub asks the services with a core/services interface (events, level modes, messages,
// sign-in, daily tasks, the battle pass, the summer shop) itself.
//
// Every page the hub opens is also recorded in `opened` (tests and the main job read it).
//
// Example:
//   class NoChests : public HomeNeighbours {
//     std::vector<std::string> ChestsLeftLastRun() override { return {}; }
//   };
//   HomeNeighbours::Use(std::make_unique<NoChests>());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"

namespace engine {
class GameObject;
}  // namespace engine

class HomeNeighbours {
 public:
  virtual ~HomeNeighbours() = default;
  static HomeNeighbours& Shared();
  static void Use(std::unique_ptr<HomeNeighbours> neighbours);

  // opened: every page or window the hub asked for, in order ("ShowUnlockPage", ...).
  std::vector<std::string> opened;
  void Open(std::string what) { opened.push_back(std::move(what)); }

  // ---- the default character (roles and outfits) ----
  // DefaultCharacterLevel: the role service's default character's level (1 without one).
  virtual int DefaultCharacterLevel();
  virtual int LastLevelGiftLevel();
  // ChestsLeftLastRun: the role service first takes in what the last run left (its experience,
  // grade and chests), then answers the chests left unopened.
  virtual std::vector<std::string> ChestsLeftLastRun();
  // UnlockedOutfitParts: the parts of character 0 not really owned that unlock kind `kind` (the
  // equipment service's GetAway) unlocks at `value`, cheapest first, one reward each.
  virtual std::vector<ZorvReward> UnlockedOutfitParts(int kind, int value);
  // SubscriptionLapsed: the default character's record has the subscription's end but not its flag.
  virtual bool SubscriptionLapsed(std::string_view purchasableId);

  // ---- reward, chest and unlock pages ----
  virtual void ShowUnlockPage(const std::vector<ZorvReward>& rewards);
  virtual void ShowChestPage(const std::vector<std::string>& chestIds, bool popAll, std::function<void()> onClose);
  virtual void ShowRewardPage(const std::vector<ZorvReward>& rewards);

  // ---- popups of the popup hub, shop windows, offers ----
  virtual void ShowWeaponFreeCoinWindows(int travel);
  // ShowSaleWindows: the popup hub's home sale carousel (shop/).
  virtual void ShowSaleWindows();
  // ShowSimplePopup: the popup hub's simple popup (also recorded as "ShowSimplePopup " + text).
  virtual void ShowSimplePopup(const std::string& text);
  // ShowRudiravMarketWindow: the popup hub's special market window, `closed` when it closes and
  // no purchase action; ShowMissonBoxPage: its mission-box page; ShowADCoinsTips: its advert-coins
  // tip, which grants the coins; ShowBuDanTips: its order-repair notice; ShowNewGiveName: its
  // naming page.
  virtual void ShowRudiravMarketWindow(std::function<void()> closed);
  virtual void ShowMissonBoxPage();
  virtual void ShowADCoinsTips(int coins);
  virtual void ShowSimplePopupCheckNetwork();
  virtual void ShowBuDanTips();
  virtual void ShowNewGiveName(bool canSignIn);
  virtual bool CanGetFreeCoin();

  // ---- mail and the level gifts ----
  // InitMessageData: the message service's list, and the home's message box built beside it.
  virtual void InitMessageData();
  // AfterLoadingPostMessage: the message box pops the unread messages up one after another and
  // calls `done` once when the last is closed (at once without any).
  virtual void AfterLoadingPostMessage(std::function<void()> done);
  // CanTakeLevelGift: the level-up table has a gift above `lastGiftLevel` to take.
  virtual bool CanTakeLevelGift(int level, int lastGiftLevel);

  // ---- live events and the challenge modes ----
  // LeaveEventMode: the event service's event mode, new start and return from a result cleared.
  virtual void LeaveEventMode();
  // StartGuanQiaMode, StartGoldCityMode: the mode page, for a home without the choose-game
  // page's mode buttons (the hub starts the pages through the buttons when it holds them): the
  // page built under the interface root and reset to the mode's current level.
  virtual void StartGuanQiaMode();
  virtual void StartGoldCityMode();

  // ---- the themed shops, the battle pass and the weapon offers ----
  // StartThemedShop: the page the hub built for `shop` ("YuRenMarket", "HuShiShop", "BlindBoxShop",
  // "SummerShop", "HolidayMarket", "BattlePass") starts its own work: the event-currency market's
  // chest view, the nurse page's Init, the super-box shop, the summer market, the holiday market
  // panel, the battle-pass page. The event-currency market, the holiday market (shop/), the
  // blind-box shop (blindbox/), the summer market and the nurse shop (seasonal/) and the battle
  // pass (taskpages/) start their pages; a name of none of them only records the call. `closed`
  // is the battle-pass page's close callback.
  virtual void StartThemedShop(std::string_view shop, engine::GameObject* page, std::function<void()> closed = {});
  // HolidayMarketPage: the market data's page template ("" when none).
  virtual std::string HolidayMarketPage();
  // StartWeaponOffer: the weapon-offer component on `window` (the first or the second offer)
  // starts in home mode with its two close actions; a window without one stays as it is.
  virtual void StartWeaponOffer(engine::GameObject* window, bool pika, std::function<void()> rewardClosed,
                                std::function<void()> windowClosed);
  // RMBBuySalePlaceDetail: the analytics facade's real-money sale report.
  virtual void RMBBuySalePlaceDetail(std::string_view place, int weapon, int shown, int bought, int closed);

  // ---- the home widgets ----
  virtual void CheckRightBtnShow() {}

  // ---- billing, adverts, the store channel ----
  // HasFee: the fee table sells the product.
  virtual bool HasFee(std::string_view purchasableId);
  // ValidRenewal: the subscription page's renewal check.
  virtual void ValidRenewal(std::string_view purchasableId, std::function<void()> done);
  virtual void ShowInstl(std::function<void()> success, std::function<void(std::string)> fail);
  // The store channel's purchase query: one shared success handler, failure handlers as added;
  // each list is cleared once it has fired. The query goes to the Huawei bridge, whose sender sends
  // nothing in this channel build; an answer its SDK sends runs them.
  std::function<void()> purchaseQuerySuccess;
  std::vector<std::function<void()>> purchaseQueryFailures;
  virtual void HuaWeiqueryPurchases();

  // ---- the server and the cloud save ----
  virtual void LogStatistics(int status);
  virtual void SaveUserData();
  // PlayIdleCamera: "IdleCamera" on the main camera's parent, when it has an animation.
  virtual void PlayIdleCamera();
};
