/*
 * Gives the outfit code one replaceable object through which it reaches level progress, daily
 * tasks, the task service and the clocks. Calls go through Shared(), which hands out whatever
 * object Use() last put in place, or a base object made on first access.
 */
#include "outfits/OutfitLinks.h"

#include "core/ServiceFactory.h"
#include "core/ZorvServerTimeService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ITaskService.h"

namespace {

std::unique_ptr<OutfitLinks>& Current() {
  static std::unique_ptr<OutfitLinks> current = std::make_unique<OutfitLinks>();
  return current;
}

}  // namespace

OutfitLinks& OutfitLinks::Shared() { return *Current(); }

bool OutfitLinks::DarkLevelComplete(int level) { return GameLevelModeStatisticsService::Shared().GetDarkModeLevelisCompelet(level); }
bool OutfitLinks::GoldCityLevelComplete(int level) {
  return GameLevelModeStatisticsService::Shared().GetGoldCityModeLevelisCompelet(level);
}

// Null puts a fresh base object back, so Shared() always has something to return. The replaced
// object is destroyed here, which ends references taken from Shared() earlier.
void OutfitLinks::Use(std::unique_ptr<OutfitLinks> links) {
  Current() = links ? std::move(links) : std::make_unique<OutfitLinks>();
}

// The request is only recorded in dailyTasks; nothing is forwarded.
void OutfitLinks::CheckChangeDailyTaskJindu(int type, int amount, std::string_view condition) {
  dailyTasks.push_back({type, amount, std::string(condition)});
}

void OutfitLinks::OnKPIChanged(std::string_view targetType, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

std::int64_t OutfitLinks::ServerNowTicks() { return ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks(); }

std::int64_t OutfitLinks::UnbiasedNowTicks() { return ZorvServerTimeService::LocalNow().ticks(); }
