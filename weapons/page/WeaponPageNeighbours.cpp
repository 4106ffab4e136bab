#include "weapons/page/WeaponPageNeighbours.h"

#include <cmath>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "engine/log/Log.h"
#include "run/ExPub4Cfg.h"
#include "server/net/GameGate.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"
#include "server/user/ZorvUserInfoServiceImpl.h"

namespace {

std::unique_ptr<WeaponPageNeighbours>& Installed() {
  static std::unique_ptr<WeaponPageNeighbours> installed;
  return installed;
}

}  // namespace

WeaponPageNeighbours& WeaponPageNeighbours::Shared() {
  static WeaponPageNeighbours base;
  return Installed() ? *Installed() : base;
}

std::unique_ptr<WeaponPageNeighbours> WeaponPageNeighbours::Use(std::unique_ptr<WeaponPageNeighbours> neighbours) {
  std::unique_ptr<WeaponPageNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

ResolutionType WeaponPageNeighbours::GetResolutionType() { return GameGate::sharedInstance()->GetResolutionType(); }

bool WeaponPageNeighbours::CanPay() { return GameGate::sharedInstance()->CanPay(); }

bool WeaponPageNeighbours::HolidayCanBuySaleAndWatchAD() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  return market != nullptr && market->CanBuySaleAndWatchAD();
}

bool WeaponPageNeighbours::HolidayNeedHideEntrance() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  return market == nullptr || market->NeedHideEntrance();
}

bool WeaponPageNeighbours::GetUserHaveVipCard() {
  auto* user = dynamic_cast<ZorvUserInfoServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService());
  return user != nullptr && user->GetUserHaveVipCard();
}

// The store sells no weapon sale by price band yet; "0" is what the store's lookup gives for a
// product it does not have.
std::string WeaponPageNeighbours::WeaponSalePrice(int /*price*/) { return "0"; }

std::string WeaponPageNeighbours::GetItemIcon(std::string_view code) { return ExPub4Cfg::GetIcon(code); }

void WeaponPageNeighbours::NotBuilt(std::string_view what) {
  engine::Log::Info("weapon page: " + std::string(what) + " is not built yet");
}

void WeaponPageNeighbours::AfterEnhanceMax(WeaponUiController& page, float gained) {
  engine::Ref<WeaponUiController> kept = &page;
  auto checkGuide = [kept] {
    if (kept) kept->CheckGuide();
  };
  WeaponBgController* bg = page.weaponBgController.Get();
  if (bg == nullptr) {
    checkGuide();
    return;
  }
  bg->counttoAnim(bg, static_cast<int>(std::nearbyint(gained * 100.0f)), page.completeEquipmentNowScoreMultiplier, checkGuide, nullptr);
}
void WeaponPageNeighbours::CheckTryTimeUP(WeaponUiController& /*page*/, int /*weaponId*/) { NotBuilt("the trial end"); }
void WeaponPageNeighbours::ClickEquipButton(WeaponUiController& /*page*/) { NotBuilt("equipping"); }
void WeaponPageNeighbours::ClickEnhanceButton(WeaponUiController& /*page*/) { NotBuilt("enhancing"); }
void WeaponPageNeighbours::ClickGetItButton(WeaponUiController& /*page*/) { NotBuilt("getting a weapon"); }
void WeaponPageNeighbours::ClickHuanHuaButton(WeaponUiController& /*page*/) { NotBuilt("transforming"); }
void WeaponPageNeighbours::OpenIntegrityPage(WeaponUiController& /*page*/) { NotBuilt("the expanded list"); }
void WeaponPageNeighbours::CloseWeaponIntegrityPage(WeaponUiController& /*page*/) { NotBuilt("the expanded list"); }
void WeaponPageNeighbours::OpenOffer(WeaponUiController& /*page*/, std::string_view offer, int weaponId) {
  NotBuilt(std::string(offer) + " for weapon " + std::to_string(weaponId));
}
void WeaponPageNeighbours::ShowGuideBuyWeaponTips(WeaponUiController& /*page*/) { NotBuilt("the buy-guide tip"); }
