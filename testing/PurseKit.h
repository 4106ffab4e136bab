// PurseKit: what a purse test reads and sets on the composed game's user record: the purse, a
// balance set outright (as a scene's set-up, not a spend), and the totals spent and got that the
// purse keeps with the balance. For game tests only.
//
// Example:
//   engine::testing::SetBalance(Currency::Coins, 500);
//   const int spent = engine::testing::Spent(Currency::Coins);
//   (void)engine::testing::Wallet().Spend(Currency::Coins, 120, buy);   // Spent() grows by 120
#pragma once

#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/ZorvUserInfoService.h"

namespace engine::testing {

inline Purse& Wallet() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetPurse(); }
inline ZorvUserInfoService& UserRecord() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

inline void SetBalance(Currency currency, int count) {
  ZorvUserInfoService& user = UserRecord();
  if (currency == Currency::Coins) user.AddCoinCount(count - user.GetCoinCount());
  else user.AddDiamondCount(count - user.GetDiamondCount(), false);
}

inline int Spent(Currency currency) {
  ZorvUserInfoService& user = UserRecord();
  return currency == Currency::Coins ? user.GetUserTotalCostCoin() : user.GetUserTotalCostDiamond();
}

inline int Got(Currency currency) {
  ZorvUserInfoService& user = UserRecord();
  return currency == Currency::Coins ? user.GetUserTotalGetCoin() : user.GetUserTotalGetDiamond();
}

}  // namespace engine::testing
