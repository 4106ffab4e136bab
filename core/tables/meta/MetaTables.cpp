/*
 * Connects the meta tables to the running game by filling a set of links with lambdas that call
 * the live services. A lambda looks its service up when it is called, not when the links are made,
 * so building a MetaTables touches none of these services. Price and free-coin questions go
 * through one process-wide pair of functions, which start-up code installs and which answer 0
 * until then.
 */
#include "core/tables/meta/MetaTables.h"

#include <utility>

#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/DownLoadServer.h"

namespace {

GameStatisticsService* Statistics() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// A function-local static is created on first use, so installing links works even during the
// start-up of other static objects.
MetaTables::LiveShopNeighbours& LiveShop() {
  static MetaTables::LiveShopNeighbours links;
  return links;
}

}  // namespace

MetaTables::MetaTables() : MetaTables(LiveNeighbours()) {}

// Handing back the previous links lets a caller put them back later. Existing MetaTables see the
// change too, since their price lambdas read LiveShop() at each call.
MetaTables::LiveShopNeighbours MetaTables::UseLiveShopNeighbours(LiveShopNeighbours links) { return std::exchange(LiveShop(), std::move(links)); }

MetaTableNeighbours MetaTables::LiveNeighbours() {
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
    // Without a user info service the icon counts as not owned.
    return user != nullptr && user->GetUserIconIsOwn(id);
  };
  live.OwnItemSetBuff = [](NewBuffType buff, int count) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->OwnItemSetBuff(buff, count);
  };
  live.GetMarketSaleisOwn = [](std::string_view id) {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetMarketSaleisOwn(id);
  };
  live.GetWeaponIsOwned = [](int weaponId) {
    const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(weaponId);
    // A weapon returned for a different id does not count, and neither does one with isTry set, so
    // such a weapon keeps its sale in the home carousel.
    return weapon != nullptr && weapon->locUniqueId == weaponId && weapon->isOwned && !weapon->isTry;
  };
  live.GetProductPrice = [](std::string_view product) {
    // Calling an empty std::function throws, hence the test before the call.
    return LiveShop().GetProductPrice ? LiveShop().GetProductPrice(product) : 0;
  };
  live.GetCanFreeCoin = [] { return LiveShop().GetCanFreeCoin ? LiveShop().GetCanFreeCoin() : 0; };
  live.testSuitSalePrice = [] { return ZorvServiceFactory::SharedZorvServiceFactory()->testSuitSalePrice; };
  live.testWeaponSalePrice = [] { return ZorvServiceFactory::SharedZorvServiceFactory()->testWeaponSalePrice; };
  return live;
}
