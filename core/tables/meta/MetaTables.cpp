#include "core/tables/meta/MetaTables.h"

#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/DownLoadServer.h"

namespace {

GameStatisticsService* Statistics() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

}  // namespace

MetaTables::MetaTables() : MetaTables(LiveLinks()) {}

MetaTableNeighbours MetaTables::LiveLinks() {
  MetaTableNeighbours live;
  live.LoadTable = [](std::string_view table) { return DownLoadServer::GetInstance()->Load(table, true); };
  live.GetTxtFileWithName = [](std::string_view name) { return AssetBundelPool::Instance().GetTxtFileWithName(name); };
  live.GetCurSvDateTime = [] { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); };
  live.GetLogInTotalDays = [] { return Statistics()->GetLogInTotalDays(); };
  live.GetisEntryCloth = [] { return Statistics()->GetisEntryCloth(); };
  live.GetSaleXianshiIsShow = [](std::string_view id) { return Statistics()->GetSaleXianshiIsShow(std::string(id)); };
  live.SetSaleXianshiIsShow = [](std::string_view id, bool shown) {
    Statistics()->SetSaleXianshiIsShow(std::string(id), shown);
  };
  live.GetSaleEndTime = [](std::string_view id) { return Statistics()->GetSaleEndTime(std::string(id)); };
  live.SetSaleEndTime = [](std::string_view id, std::int64_t ticks) {
    Statistics()->SetSaleEndTime(std::string(id), ticks);
  };
  live.GetBannerIsShownInHome = [](std::string_view id) {
    return Statistics()->GetBannerIsShownInHome(std::string(id));
  };
  live.GetOwnMarketDuiHuanInfoInPrefs = [](std::string_view id, std::string_view code) {
    return Statistics()->GetOwnMarketDuiHuanInfoInPrefs(std::string(id), std::string(code));
  };
  live.GetUserIconIsOwn = [](std::string_view id) {
    ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
    return user != nullptr && user->GetUserIconIsOwn(id);
  };
  live.OwnItemSetBuff = [](NewBuffType buff, int count) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->OwnItemSetBuff(buff, count);
  };
  live.GetMarketSaleisOwn = [](std::string_view id) {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetMarketSaleisOwn(id);
  };
  live.testSuitSalePrice = [] { return ZorvServiceFactory::SharedZorvServiceFactory()->testSuitSalePrice; };
  live.testWeaponSalePrice = [] { return ZorvServiceFactory::SharedZorvServiceFactory()->testWeaponSalePrice; };
  return live;
}
