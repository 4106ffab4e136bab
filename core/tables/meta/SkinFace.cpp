/*
 * Answers how far the player has come toward a face item's price, picking the counter by cost
 * type, and which tip explains how to get it.
 */
#include "core/tables/meta/SkinFace.h"

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"

int SkinFace::UserCollect() const {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // Without a user record, coins, gems and payments count as 0; the advert count comes from the
  // statistics store and does not need one.
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  if (costtype == RewardCode::COINS) return user != nullptr ? user->GetCoinCount() : 0;
  if (costtype == RewardCode::DIAMONDS) return user != nullptr ? user->GetDiamondCount() : 0;
  if (costtype == RewardCode::WATCH_AD) return factory->GetGameStatisticsService()->GetWatchADItemTimes(textrueID);
  if (costtype == "paytimes") return user != nullptr ? user->GetUserPayTimes() : 0;
  return 0;
}

std::string SkinFace::GetWayTips() const { return costtype == RewardCode::WATCH_AD ? "MouthGetWayTips_watchad" : ""; }
