#include "weapons/page/WeaponPageNeighbours.h"

#include <cmath>
#include <string>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/Market_Data.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "run/ExPub4Cfg.h"
#include "server/net/GameGate.h"
#include "shop/CurrencySalePopups.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponUiController.h"
#include "server/user/ZorvUserInfoServiceImpl.h"
#include "shop/ZorvBillingService.h"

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

// Every weapon sold for real money is the one weapon-sale product; "0" is what the store's
// lookup gives for a product it does not have.
std::string WeaponPageNeighbours::WeaponSalePrice(int /*price*/) {
  return ZorvBillingService::SharedZorvBillingService().GetLocalizedPriceString(WeaponUiController::kWeaponProduct, "0");
}

std::string WeaponPageNeighbours::GetItemIcon(std::string_view code) { return ExPub4Cfg::GetIcon(code); }

void WeaponPageNeighbours::NotBuilt(std::string_view what) {
  engine::Log::Info("weapon page: " + std::string(what) + " is not built yet");
}

void WeaponPageNeighbours::OnKPIChanged(std::string_view measure, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, amount);
}

namespace {
// CurrencySalePopup: the coin or gem sale pop-up for `need`, under the popup hub; `bought` runs
// after its purchase.
void CurrencySalePopup(bool gems, int need, std::function<void()> bought) {
  auto made = engine::Resources::LoadTemplate(gems ? "UI/DiamondSale" : "UI/CoinSalePop");
  if (!made) {
    engine::Log::Error(std::string("weapon page: no ") + (gems ? "gem" : "coin") + " sale pop-up");
    return;
  }
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::GameObject* object = made->Instantiate(hub ? hub->transform() : nullptr);
  object->transform()->SetLocalPosition({0, 0, -3500});
  if (auto* popup = object->GetComponent<CurrencySalePopupBase>()) popup->PopupCurrencySaleWindow(need, std::move(bought), nullptr);
}
}  // namespace

void WeaponPageNeighbours::ShowPayPopup(int /*have*/, int need, std::function<void(bool)> done, int /*where*/) {
  CurrencySalePopup(false, need, [done] {
    if (done) done(true);
  });
}

void WeaponPageNeighbours::PurchaseDiamondShort(int cost, std::function<void(const std::string&)> success,
                                                std::function<void(const std::string&)> /*fail*/, int /*where*/) {
  CurrencySalePopup(true, cost, [success] {
    if (success) success("q001");
  });
}

void WeaponPageNeighbours::ShowRewardPage(const ZorvReward& reward, std::function<void()> closed) {
  chestPlayingUIManager::Shared()->ChestRwdShowNEW(reward, std::move(closed), GetRewardWay::Normal);
}

int WeaponPageNeighbours::YueKaAddHuanHuaCount() {
  auto* user = dynamic_cast<ZorvUserInfoServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService());
  return user != nullptr ? user->YueKaAddHuanHuaCount() : 0;
}

void WeaponPageNeighbours::OpenOffer(WeaponUiController& page, std::string_view offer, int weaponId) { page.ShowOffer(offer, weaponId); }
void WeaponPageNeighbours::OpenOtherOffer(WeaponUiController& /*page*/, std::string_view offer, int weaponId) {
  if (offer == "ShowDouYinEventWindow") {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) return hub->ShowDouYinEventWindow();
  }
  NotBuilt(std::string(offer) + " for weapon " + std::to_string(weaponId));
}
void WeaponPageNeighbours::ShowSimplePopup(const std::string& text) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}
