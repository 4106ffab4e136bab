#include "core/tables/meta/MetaTables.h"

#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/DownLoadServer.h"
#include "server/ZorvServerTimeServiceImpl.h"

MetaTables::MetaTables() : MetaTables(LiveLinks()) {}

MetaTableNeighbours MetaTables::LiveLinks() {
  MetaTableNeighbours live;
  live.LoadTable = [](std::string_view table) { return DownLoadServer::GetInstance()->Load(table, true); };
  live.GetTxtFileWithName = [](std::string_view name) { return AssetBundelPool::Instance().GetTxtFileWithName(name); };
  live.GetCurSvDateTime = [] { return ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->GetCurSvDateTime(); };
  live.GetLogInTotalDays = [] {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetLogInTotalDays();
  };
  live.testSuitSalePrice = [] { return ZorvServiceFactory::SharedZorvServiceFactory()->testSuitSalePrice; };
  live.testWeaponSalePrice = [] { return ZorvServiceFactory::SharedZorvServiceFactory()->testWeaponSalePrice; };
  return live;
}
