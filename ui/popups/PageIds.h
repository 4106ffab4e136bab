// PageIds: the ids of the pages the popup hub opens for any caller, with what each opener takes,
// in the order its callers pass it. The folder named over each group registers the openers of its
// pages (in its Register<Folder>Components); an id nobody registered answers as closed.
//
// Example:
//   hub->Open(pages::kMultiplierDetail, {[this] { RefreshPage(); }});
//   hub->Open(pages::kPayPopup, {coins, cost, [this](bool paid) { if (paid) Buy(); }, 9});
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/GetRewardWay.h"
#include "core/services/ZorvEventService.h"
#include "core/tables/ZorvReward.h"
#include "core/tables/meta/UserICON.h"
#include "ui/popups/PageOpeners.h"

namespace engine {
class Atlas;
}

namespace pages {

using Action = std::function<void()>;
using PayCallback = std::function<void(const std::string& result)>;

// Closes: the answer as closed of a page whose closing is the callback `Member`.
template <class Args, Action Args::*Member>
void Closes(Args& args) {
  if (args.*Member) (args.*Member)();
}

// ---- outfits/ ----
// The score-multiplier panel of the hub's template with its sounds; `confirm` runs when the player
// confirms it (at once without the panel).
struct ScoreMultiplier {
  float gained = 0.0f;
  Action confirm;
  int where = 0;
};
inline constexpr PageId<ScoreMultiplier> kScoreMultiplier{"ShowScoreMultiplierPanel",
                                                          &Closes<ScoreMultiplier, &ScoreMultiplier::confirm>};
// The multiplier detail page "UI/MUTIPLE", built once and kept.
struct MultiplierDetail {
  Action closed;
};
inline constexpr PageId<MultiplierDetail> kMultiplierDetail{"ShowTotalMutiPleDetailPage",
                                                            &Closes<MultiplierDetail, &MultiplierDetail::closed>};

// ---- rewards/ ----
// The free-coin pop-up of an earlier day's coins, the weapon coin window for `travel`, the
// level-gift window with the callback of a gift taken: windows of the hub's template.
struct LastFreeCoins {};
inline constexpr PageId<LastFreeCoins> kLastFreeCoins{"ShowLastFCPop"};
struct WeaponFreeCoins {
  int travel = 0;
};
inline constexpr PageId<WeaponFreeCoins> kWeaponFreeCoins{"ShowWeaponFreeCoinWindows"};
struct LevelGift {
  Action rewardTaken;
};
inline constexpr PageId<LevelGift> kLevelGift{"ShowLevelGiftWindow"};
// The buy-stamina page, its paying or non-paying face by whether this device can pay.
struct BuyStrength {};
inline constexpr PageId<BuyStrength> kBuyStrength{"showBuyStrengthPage"};
// The reveal page (rewards/reveal/), in the form its caller hands over. The page grants what it
// reveals, so a claim and its grant stay one save write wherever it is opened from.
enum class RevealForm {
  // `chests` through the open-chest pool, then `rewards` (queued by the page first, unless
  // `rewardsQueued` says they wait there already); `closed` runs once it has shown all.
  ChestPool,
  // `rewards.front()` alone, from `way`; `closed` runs when it closes.
  OneReward,
  // `rewards`, queued by the page first, then revealed and granted one by one.
  Rewards,
  // `rewards`, waiting on the reveal queue already: granted from there, never queued again.
  QueuedRewards,
  // The treasure-chest page on `chests`: each waits for its tap, or all open at once (`openAll`).
  Chests,
  // The unlock presentation of `rewards`; `closed` runs when it closes.
  Unlocks,
};
struct ChestOpening {
  std::vector<std::string> chests;
  std::vector<ZorvReward> rewards;
  Action closed;
  RevealForm form = RevealForm::ChestPool;
  GetRewardWay way = GetRewardWay::Normal;
  bool openAll = false;
  bool rewardsQueued = false;
  // pageClosed: runs when the page closes, whatever form it showed; when given (even empty) it
  // takes the place of one asked for before, unset it leaves that one.
  std::optional<Action> pageClosed;

  // ChestPool: the open-chest pool's form; `rewardsQueued` says the rewards wait on the queue.
  static ChestOpening ChestPool(std::vector<std::string> chests, std::vector<ZorvReward> rewards, Action closed, bool rewardsQueued = false) {
    ChestOpening args = Of(RevealForm::ChestPool, std::move(rewards), std::move(closed), GetRewardWay::Normal, std::nullopt);
    args.chests = std::move(chests);
    args.rewardsQueued = rewardsQueued;
    return args;
  }
  static ChestOpening OneReward(ZorvReward reward, Action closed, GetRewardWay way) {
    return Of(RevealForm::OneReward, {std::move(reward)}, std::move(closed), way, std::nullopt);
  }
  static ChestOpening Rewards(std::vector<ZorvReward> rewards, Action closed, GetRewardWay way, std::optional<Action> pageClosed = std::nullopt) {
    return Of(RevealForm::Rewards, std::move(rewards), std::move(closed), way, std::move(pageClosed));
  }
  static ChestOpening QueuedRewards(std::vector<ZorvReward> waiting, Action closed, GetRewardWay way,
                                    std::optional<Action> pageClosed = std::nullopt) {
    return Of(RevealForm::QueuedRewards, std::move(waiting), std::move(closed), way, std::move(pageClosed));
  }
  static ChestOpening Chests(std::vector<std::string> chests, bool openAll, std::optional<Action> pageClosed = std::nullopt) {
    ChestOpening args = Of(RevealForm::Chests, {}, nullptr, GetRewardWay::Normal, std::move(pageClosed));
    args.chests = std::move(chests);
    args.openAll = openAll;
    return args;
  }
  static ChestOpening Unlocks(std::vector<ZorvReward> unlocks, Action closed) {
    return Of(RevealForm::Unlocks, std::move(unlocks), std::move(closed), GetRewardWay::Normal, std::nullopt);
  }

 private:
  static ChestOpening Of(RevealForm form, std::vector<ZorvReward> rewards, Action closed, GetRewardWay way,
                         std::optional<Action> pageClosed) {
    ChestOpening args;
    args.form = form;
    args.rewards = std::move(rewards);
    args.closed = std::move(closed);
    args.way = way;
    args.pageClosed = std::move(pageClosed);
    return args;
  }
};
// ClosesChestOpening: the answer as closed of the reveal page: both of its callbacks.
inline void ClosesChestOpening(ChestOpening& args) {
  if (args.closed) args.closed();
  if (args.pageClosed && *args.pageClosed) (*args.pageClosed)();
}
inline constexpr PageId<ChestOpening> kChestOpening{"OpenRewardPageChest", &ClosesChestOpening};
// OpenChestOpening: `args` on the reveal page, by its id through the scene's popup hub. Every
// scene builds its hub; a bare one without it gets one from the hub's template first (logged), as
// the reveal grants what it shows and must not be skipped.
void OpenChestOpening(ChestOpening args);

// ---- shop/ ----
// The special sale window of a pack, no countdown; nothing for an empty path.
struct MarketWindow {
  std::string saleId;
  std::string templatePath;
  Action closed;
  Action bought;
};
inline constexpr PageId<MarketWindow> kMarketWindow{"ShowMarketWindow", &Closes<MarketWindow, &MarketWindow::closed>};
// The special sale window of a template's own pack.
struct HomeSpecialSale {
  std::string preName;
  bool canStartCountdown = false;
  bool timeOut = false;
  std::int64_t tick = 0;
  Action closed;
  Action bought;
};
inline constexpr PageId<HomeSpecialSale> kHomeSpecialSale{"ShowHomeSpecialMarketSale",
                                                          &Closes<HomeSpecialSale, &HomeSpecialSale::closed>};
// The holiday market's special sale window (the "Quenby" pack).
struct QuenbyMarket {
  Action closed;
  Action bought;
};
inline constexpr PageId<QuenbyMarket> kQuenbyMarket{"ShowQuenbyMarketWindow", &Closes<QuenbyMarket, &QuenbyMarket::closed>};
// The buy-coins panel for `need` missing coins; `done(true)` after coins were bought and granted,
// `done(false)` when the panel is closed.
struct PayPopup {
  int now = 0;
  int need = 0;
  std::function<void(bool paid)> done;
  int source = 0;
};
inline constexpr PageId<PayPopup> kPayPopup{"ShowPayPopup", [](PayPopup& args) {
                                              if (args.done) args.done(false);
                                            }};
// The home sale carousel "UI/SaleWindowsInHome", built once.
struct SaleCarousel {};
inline constexpr PageId<SaleCarousel> kSaleCarousel{"ShowSaleWindows"};
// The rich-icon purchase: the user icon for real money, with 3000 coins and 300 gems; `ignored` is
// accepted and never run.
struct RichIcon {
  UserICON icon;
  PayCallback paid;
  PayCallback failed;
  Action back;
  Action ignored;
  bool inHome = false;
};
inline constexpr PageId<RichIcon> kRichIcon{"ShowRichIconBuyWindowsInfo", &Closes<RichIcon, &RichIcon::back>};
// The same offer bought from the free-coin pages: a purchase grants the three rewards through the
// reward page, whose closing runs `afterClose` once (only the latest one asked for).
struct RichIconForCoin {
  Action back;
  Action afterClose;
  bool inHome = false;
};
inline constexpr PageId<RichIconForCoin> kRichIconForCoin{"ShowRichIconBuyWindowsInfoForCoin",
                                                          &Closes<RichIconForCoin, &RichIconForCoin::back>};
// Closing the rich-icon window and forgetting it: away from home, or in home (back to the home).
struct CloseRichIcon {
  bool inHome = false;
  bool backHome = false;
};
inline constexpr PageId<CloseRichIcon> kCloseRichIcon{"CloseRichIconWindow"};

// ---- server/ ----
// A new nickname page, plain or with the gender choice. The naming page has no sign-in step to
// follow yet, so `signInFollows` is not passed on.
struct Naming {
  bool withGender = false;
  bool signInFollows = false;
};
inline constexpr PageId<Naming> kNaming{"ShowGiveName"};
// The real-name verification window with its two outcomes.
struct RealName {
  Action success;
  Action failure;
};
inline constexpr PageId<RealName> kRealName{"ShowRealNameindows", &Closes<RealName, &RealName::failure>};

// ---- home/ ----
// The gender page "UI/ChangeGender", built once and shown again.
struct Gender {};
inline constexpr PageId<Gender> kGender{"ShowChangeGender"};
// A new rate-the-game window in front of everything.
struct RateGame {};
inline constexpr PageId<RateGame> kRateGame{"ShowHaoPingWindows"};
// The order-repair notice "UI/HuaWeiBuDan", built once.
struct OrderRepairNotice {};
inline constexpr PageId<OrderRepairNotice> kOrderRepairNotice{"ShowBuDanTips"};
// The developer level chooser of the developer tools (a build without them has none).
struct DeveloperLevels {};
inline constexpr PageId<DeveloperLevels> kDeveloperLevels{"ShowGMLevelChoose"};

// ---- events/ranking/ ----
// The ranked player's details with the player's own data: the open ranking page's details, else
// the details page alone "UI/RankShowPlayerInfo", built once.
struct OwnPlayerDetails {};
inline constexpr PageId<OwnPlayerDetails> kOwnPlayerDetails{"ShowSelfPage"};

// ---- events/ladder/ ----
// The dark mode's buy-joins window of the hub's template, for the level `level` the page would
// start; `refresh` redraws the page's join count after joins came, `start` runs the level once
// the player confirms.
struct DarkBuyCishu {
  int level = 0;
  Action refresh;
  std::function<void(int)> start;
};
inline constexpr PageId<DarkBuyCishu> kDarkBuyCishu{"ShowBuyDarkCiShuWindow"};

// ---- events/detail/ ----
// The event ticket window "UI/EventBuyTicksWindow" for the event `eventId`: `success` once a way
// gave the run (the detail page starts it), `back` kept, as the page asks, never run by it.
struct BuyEventTickets {
  int eventId = 0;
  Action success;
  Action back;
};
inline constexpr PageId<BuyEventTickets> kBuyEventTickets{"ShowBuyTicksWindows", &Closes<BuyEventTickets, &BuyEventTickets::back>};
// The gold-ticket success popup of that window, with the tickets added.
struct EventGoldBought {
  int added = 0;
};
inline constexpr PageId<EventGoldBought> kEventGoldBought{"showSuccessBuyGoldWindows"};

// ---- the event reward page (events/prize/) ----
struct EventRankPrize {
  std::vector<ZorvReward> rewards;
  int userRank = 0;
  std::string text;
  Action callback;
};
inline constexpr PageId<EventRankPrize> kEventRankPrize{"ShowEventRewardPageWithRankPrize",
                                                        &Closes<EventRankPrize, &EventRankPrize::callback>};
struct EventProcessPrize {
  std::vector<ZorvEventInfo> events;
};
inline constexpr PageId<EventProcessPrize> kEventProcessPrize{"CheckEventProcessPrize"};
struct GuideTips {};
inline constexpr PageId<GuideTips> kGuideTips{"ShowGuideTipsPopup"};
// The invitation into a monster guide's run (`guideType` 0 the huge monster, 1 the flying one).
struct PartyInviteArgs {
  int guideType = 0;
};
inline constexpr PageId<PartyInviteArgs> kPartyInvite{"ShowPartyInvitePage"};
struct DailyCoffee {
  Action backKey;
  Action refreshWeapons;
  Action refreshHome;
  int weaponId = -1;
  bool inHome = false;
};
inline constexpr PageId<DailyCoffee> kDailyCoffee{"ShowDailyCoffee", &Closes<DailyCoffee, &DailyCoffee::backKey>};
struct Subscription {
  bool isWindow = false;
  Action closed;
  Action bought;
  std::function<void(std::string)> failed;
};
inline constexpr PageId<Subscription> kSubscription{"ShowIOSDingYueWindow",
                                                    &Closes<Subscription, &Subscription::closed>};
struct MissionBox {};
inline constexpr PageId<MissionBox> kMissionBox{"ShowMissonBoxPage"};
struct Museum {
  Action closed;
};
inline constexpr PageId<Museum> kMuseum{"ShowBoWuGuangPage", &Closes<Museum, &Museum::closed>};
struct BadgeChange {
  Action closed;
};
inline constexpr PageId<BadgeChange> kBadgeChange{"ShowHuiZhangChange", &Closes<BadgeChange, &BadgeChange::closed>};
struct SeasonPass {
  Action bought;
  Action closed;
};
inline constexpr PageId<SeasonPass> kSeasonPass{"ShowBuySeasonPassWindow",
                                                &Closes<SeasonPass, &SeasonPass::closed>};

}  // namespace pages
