// Purse: the one door every coin and diamond goes through. A spend checks the balance and, when
// it holds, takes the price and runs what it buys in one write of the save
// (PlayerPrefs::OneWrite): the price, the goods and the record that says they were bought reach
// the disk together or not at all. A grant adds prizes and payouts. Each logs its statistics
// event (an AnalyticsEvent name with its values) once the change is made. The game's purse is the
// user record (ZorvUserInfoServiceImpl, services/user/), reached through
// ZorvServiceFactory::GetPurse.
//
// A price of 0 is spent without touching the balance (a guided or free purchase still buys); a
// negative price is refused, a negative grant is logged and ignored. Not enough is an answer the
// caller reads: nothing is taken, nothing is bought, and the page shows its shortfall.
//
// Example:
//   Purse& purse = *Factory()->GetPurse();
//   const SpendResult paid = purse.Spend(Currency::Coins, cost, [&] { weapons->SetWeaponLevel(id, level + 1); },
//                                        {AnalyticsEvent::Coin_Use_Way_WeaponLevelUp, {std::to_string(cost)}});
//   if (paid == SpendResult::Short) OfferCoins(cost - purse.Balance(Currency::Coins));
//   purse.Grant(Currency::Diamonds, 5, {AnalyticsEvent::Diamond_Get_Way_LevelUp, {"5"}}, GrantSound::Chime);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AnalyticsEvent.h"
#include "core/RewardCode.h"

enum class Currency { Coins, Diamonds };

// CurrencyOfCode: the currency a reward or cost code names (RewardCode::COINS, DIAMONDS); none
// for every other code.
inline std::optional<Currency> CurrencyOfCode(std::string_view code) {
  if (code == RewardCode::COINS) return Currency::Coins;
  if (code == RewardCode::DIAMONDS) return Currency::Diamonds;
  return std::nullopt;
}

// SpendResult: Spent (taken and bought), Short (the balance is below the price: nothing taken,
// nothing bought), BadPrice (a negative price: refused, logged).
enum class [[nodiscard]] SpendResult { Spent, Short, BadPrice };

// GrantSound: whether a diamond grant plays the gem sound (coins have none).
enum class GrantSound { Quiet, Chime };

// PurseStatistic: the event a change logs through the statistics facade (a name of the list,
// checked as the code compiles), with its values; none logs nothing.
struct PurseStatistic {
  PurseStatistic() = default;
  PurseStatistic(StatisticsEvent event, std::vector<std::string> values = {}) : event(event), values(std::move(values)) {}
  std::optional<StatisticsEvent> event;
  std::vector<std::string> values;
};

class Purse {
 public:
  virtual ~Purse() = default;
  // Balance: what the player holds now.
  virtual int Balance(Currency currency) = 0;
  // Spend: `price` taken and `buy` run in one write when the balance holds it; `statistic`
  // logged after. `buy` may be empty where the caller's own OneWrite holds what is bought.
  virtual SpendResult Spend(Currency currency, int price, const std::function<void()>& buy = {},
                            const PurseStatistic& statistic = {}) = 0;
  // Grant: `amount` added (a prize, a payout, an exchange's yield), then `statistic` logged.
  virtual void Grant(Currency currency, int amount, const PurseStatistic& statistic = {},
                     GrantSound sound = GrantSound::Quiet) = 0;
};
