// StatisticsNeighbours: what the player-statistics store asks of the services around it where the
// answer is more than one service's own: shaped (one weapon's, outfit part's or skin's state, a
// hair's model name, the default character's level and special-level flag, the configuration
// tables' rows, none where a table lacks one), kept safe where a service may be missing (the task
// measures, the newbie guide, the gate configuration's dates, the time service's counters) or
// wired by the composition root (the store channel's account, analytics and the attribution
// wrapper). What a service answers as asked (whether the run is a ladder or an event run and the
// event's bonus, the score additions of weapons, outfit sets and characters, complete sets, hair,
// icons, the days signed in, free chests, money spent, the home carousel's push) the store asks of
// that service itself.
//
// The base class answers from the composed game's services; where one is missing it answers as
// the game does then: no table rows, nothing owned, a time service that never used a counter, and
// reports that go nowhere. Tests install a fake through GameStatisticsServiceImpl::SetNeighbours.
//
// Example:
//   class GuideDone : public StatisticsNeighbours {
//     bool IsGuideOccured(int) override { return true; }
//   };
//   GameStatisticsServiceImpl::SetNeighbours(std::make_unique<GuideDone>());
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/SceneTables.h"
#include "engine/date/DateTime.h"

// DarkJoinAllowance: the dark-mode join record of the configuration tables.
struct DarkJoinAllowance {
  int maxJoinTimes = 0;  // the most joins held
  int RecoverTimes = 0;  // seconds to recover one join
  int JoinUseTimes = 0;  // joins one dark-mode run uses
  int RMBBuyTimes = 0;   // joins a purchase gives
  int ADGetTimes = 0;    // joins an advert gives
};

// ItemState: whether an item is owned and whether it is only lent for a trial.
struct ItemState {
  bool isOwned = false;
  bool isTry = false;
};

class StatisticsNeighbours {
 public:
  virtual ~StatisticsNeighbours() = default;

  // OnKPIChanged: the task service's KPI (the task tree and the battle pass are reported to
  // straight, core/services/ProgressReports.h).
  virtual void OnKPIChanged(std::string_view targetType, int amount);

  // CharacterLevelScoreMultiper: the level-up table's `scoreMultiper` of `level`; none when the
  // table has no row for it.
  virtual std::optional<float> CharacterLevelScoreMultiper(int level);
  // MostPriceScorePartPrice: the price of character 0's dearest outfit part obtained by total
  // score; none when no part is obtained that way.
  virtual std::optional<int> MostPriceScorePartPrice();
  // IsSpecialLevelModel: the default character's special-level flag.
  virtual bool IsSpecialLevelModel();

  // IsGuideOccured: whether the numbered guide has occurred.
  virtual bool IsGuideOccured(int guideIndex);

  // Weapons: one weapon's state.
  virtual ItemState GetWeaponByWeaponId(int weaponId);
  // Outfits: one part of character `characterId` (none when the table lacks it).
  virtual std::optional<ItemState> GetEquipmentPartByCharacter(std::string_view partId, int characterId);
  // HairModelName: a hair's model name (empty for a hair the table lacks).
  virtual std::string HairModelName(std::string_view hairId);
  // SkinIsGet: whether the skin is obtained; none when the skin table lacks it.
  virtual std::optional<bool> SkinIsGet(std::string_view skinId);
  // Roles: the default character's level (its number is asked of the player service itself).
  virtual int DefaultCharacterLevel();

  // Configuration tables. TryEquipIDs: the try-outfit rows' `TryEQUIPID`s in table order, none
  // when the table is missing. GetGoodsInfo: none for an id the goods table lacks.
  virtual std::optional<std::vector<std::string>> TryEquipIDs();
  virtual std::optional<GoodsInfo> GetGoodsInfo(std::string_view goodsId);
  virtual std::optional<DarkJoinAllowance> GetDarkJoinTimeData();
  // MarkMarketDuiHuanOwned: the cached exchange row becomes owned.
  virtual void MarkMarketDuiHuanOwned(std::string_view duiHuanId);
  // HomeSaleItemCount: entries of the home sale carousel; none when there is no list.
  virtual std::optional<int> HomeSaleItemCount();
  // MarketSaleXianshiMiao: a sale pack's time limit in seconds; none when the table lacks it.
  virtual std::optional<int> MarketSaleXianshiMiao(std::string_view saleId);
  // FreeCoinLimitTimeCount: entries of the timed free coins' wait table.
  virtual int FreeCoinLimitTimeCount() { return 6; }

  // The gate configuration's nurse-chance window; none when the configuration lacks a value.
  virtual std::optional<engine::DateTime> StartNurseGailvUpTime();
  virtual std::optional<engine::DateTime> endNurseGailvUpTime();
  // The store channel's account: real-name verified, adult, as the channel's account service last
  // reported (the composition root tells where that is read; false until it does).
  virtual bool GetisRealNameVerifie();
  virtual bool GetisAdult();
  struct ChannelAccount {
    std::function<bool()> realNameVerified;
    std::function<bool()> adult;
  };
  static void UseChannelAccount(ChannelAccount account);

  // The time service. SetLastDateTime records today's server date under the counter `key`;
  // GetLastDateTime reads it back (none when nothing was recorded). A regenerating counter never
  // used before holds its full allowance.
  virtual void SetLastDateTime(std::string_view key);
  virtual std::optional<engine::DateTime> GetLastDateTime(std::string_view key);
  virtual int GetCountDownAmountByMaxCount(std::string_view key, int maxCount, int coolDown);
  virtual void UseAbsoluteCount(std::string_view key, int maxCount, int coolDown, int useCount);

  // LogAdjustEvent: one attribution event by its token. LogStatisticsEvent: one analytics event
  // with its value. The composition root tells where they go (the analytics facade and its
  // attribution sink); nowhere until it does.
  virtual void LogAdjustEvent(std::string_view token);
  virtual void LogStatisticsEvent(std::string_view name, int value);
  struct Analytics {
    std::function<void(std::string_view token)> adjustEvent;
    std::function<void(std::string_view name, int value)> statisticsEvent;
  };
  static void UseAnalytics(Analytics analytics);
};
