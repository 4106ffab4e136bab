/*
 * Picks an icon sprite name for a reward key: fixed names for the currencies and attack offers,
 * otherwise the icon held in the goods table.
 */
#include "run/ExPub4Cfg.h"

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"

std::string ExPub4Cfg::GetIcon(std::string_view key) {
  if (key == RewardCode::COINS) return "Player_Icon_Coins_Big";
  if (key == RewardCode::DIAMONDS) return "Player_Icon_Gems_Big";
  if (key == RewardCode::REAL_MONEY) return "Player_Icon_meiyuan_Big";
  if (key == RewardCode::NO_CHANGE) return "stive_icon";
  if (key == "ATK" || key == "ATKWatchAD" || key == "ATKWatchADLOGDAY") return "Player_Icon_ARMS_Big";
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // A missing data service is treated like a missing record: both end in the warning and an empty
  // name.
  if (const GoodsInfo* goods = data != nullptr ? data->GetGoodsInfo(key) : nullptr) return goods->icon;
  engine::Log::Warning("ExPub4Cfg: no goods record for the icon of \"" + std::string(key) + "\"");
  return {};
}
