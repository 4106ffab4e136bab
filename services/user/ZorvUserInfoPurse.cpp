// The user record as the game's Purse: every page's spend and grant of coins and diamonds comes
// here, and only here (and the reward grant beside it) calls AddCoinCount / AddDiamondCount.
#include <string>

#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "services/user/ZorvUserInfoServiceImpl.h"

namespace {

const char* NameOf(Currency currency) { return currency == Currency::Coins ? "coins" : "diamonds"; }

void Log(const PurseStatistic& statistic) {
  if (statistic.event) Analytics::Log(*statistic.event, statistic.values);
}

}  // namespace

int ZorvUserInfoServiceImpl::Balance(Currency currency) {
  return currency == Currency::Coins ? GetCoinCount() : GetDiamondCount();
}

SpendResult ZorvUserInfoServiceImpl::Spend(Currency currency, int price, const std::function<void()>& buy,
                                           const PurseStatistic& statistic) {
  if (price < 0) {
    engine::Log::Warning("purse: a price of " + std::to_string(price) + " " + NameOf(currency) + " is refused; nothing is bought");
    return SpendResult::BadPrice;
  }
  if (Balance(currency) < price) return SpendResult::Short;
  {
    // The price, what it buys and the record of the purchase reach the disk together.
    Quillon::PlayerPrefs::OneWrite together;
    if (price > 0) {
      if (currency == Currency::Coins) AddCoinCount(-price);
      else AddDiamondCount(-price, false);
    }
    if (buy) buy();
  }
  Log(statistic);
  return SpendResult::Spent;
}

void ZorvUserInfoServiceImpl::Grant(Currency currency, int amount, const PurseStatistic& statistic, GrantSound sound) {
  if (amount < 0) {
    engine::Log::Warning("purse: a grant of " + std::to_string(amount) + " " + NameOf(currency) + " is ignored");
    return;
  }
  if (amount > 0) {
    // The balance and its totals are one change.
    Quillon::PlayerPrefs::OneWrite together;
    if (currency == Currency::Coins) AddCoinCount(amount);
    else AddDiamondCount(amount, sound == GrantSound::Chime);
  }
  Log(statistic);
}
