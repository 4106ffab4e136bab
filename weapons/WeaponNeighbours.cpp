#include "weapons/WeaponNeighbours.h"

#include "analytics/SecondarySinks.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/BattlePassService.h"
#include "core/services/ZorvSignInService.h"

bool WeaponNeighbours::isEndTryClothTime(const std::string& trialName) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->isEndTryClothTime(trialName);
}

void WeaponNeighbours::OwnItemSetBuff(NewBuffType type, int count) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->OwnItemSetBuff(type, count);
}

void WeaponNeighbours::TakeItemBuff(NewBuffType type, int count) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->TakeItemBuff(type, count);
}

void WeaponNeighbours::LogAttributionEvent(std::string_view token) { SDKADJust::SharedInstance()->LogEvent(token); }
