/*
 * Forwards the page's questions and actions to the services, the popup hub and the shop windows,
 * through one replaceable object. Callers reach it with Shared, which gives the installed
 * replacement if there is one and the base otherwise. Most calls look their service up when they
 * run and keep no result. Where a lookup is checked for null, a missing service leads to a fixed
 * answer, another window, a log line or no action.
 */
#include "weapons/page/WeaponPageNeighbours.h"

#include <cmath>
#include <string>

#include "analytics/SecondarySinks.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ITaskService.h"
#include "core/services/Market_Data.h"
#include "core/services/SummerService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "run/ExPub4Cfg.h"
#include "shop/ShopWindows.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/anim/CharacterAnimators.h"
#include "weapons/page/WeaponUiController.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/Store.h"

namespace {

// Returns a reference to the one owning slot, so that Use can replace its content. The slot is
// created on the first call, which makes it usable even during static initialisation.
std::unique_ptr<WeaponPageNeighbours>& Installed() {
  static std::unique_ptr<WeaponPageNeighbours> installed;
  return installed;
}

}  // namespace

// The reference to an installed object lasts only as long as that object, so it should not be held
// across a call to Use. The base lives in its own static and is never replaced.
WeaponPageNeighbours& WeaponPageNeighbours::Shared() {
  static WeaponPageNeighbours base;
  return Installed() ? *Installed() : base;
}

// Ownership of the former object passes to the caller, and dropping the result destroys it. With A
// installed, Use(B) returns A, and a later Use(A) returns B. The first call returns null, and
// passing that null back brings the base into force again.
std::unique_ptr<WeaponPageNeighbours> WeaponPageNeighbours::Use(std::unique_ptr<WeaponPageNeighbours> neighbours) {
  std::unique_ptr<WeaponPageNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

void WeaponPageNeighbours::SetAnimationControllerToWeaponPage(engine::GameObject* hand) {
  auto* switcher = hand != nullptr ? hand->GetComponentInChildren<SwitchAnimationPlayerInUI>(true) : nullptr;
  if (switcher != nullptr) switcher->SetAnimationControllerToWeaponPage();
}

ResolutionType WeaponPageNeighbours::GetResolutionType() { return Factory()->GetGateway()->GetResolutionType(); }

bool WeaponPageNeighbours::HolidayCanBuySaleAndWatchAD() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  return market != nullptr && market->CanBuySaleAndWatchAD();
}

// Without a market the answer is true, the opposite of the buying question above, so both answers
// then say that the sale is not on offer.
bool WeaponPageNeighbours::HolidayNeedHideEntrance() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  return market == nullptr || market->NeedHideEntrance();
}

bool WeaponPageNeighbours::GetUserHaveVipCard() {
  auto* user = Factory()->GetZorvUserInfoService();
  return user != nullptr && user->GetUserHaveVipCard();
}

// Every weapon sold for real money is the one weapon-sale product; "0" is what the store's
// lookup gives for a product it does not have.
std::string WeaponPageNeighbours::WeaponSalePrice(int /*price*/) {
  return Factory()->GetStore()->GetLocalizedPriceString(WeaponUiController::kWeaponProduct, "0");
}

std::string WeaponPageNeighbours::GetItemIcon(std::string_view code) { return ExPub4Cfg::GetIcon(code); }

void WeaponPageNeighbours::OnKPIChanged(std::string_view measure, int amount) {
  // With no task service composed, the progress is dropped and not kept for later.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(measure, amount);
}

void WeaponPageNeighbours::ShowPayPopup(int have, int need, std::function<void(bool)> done, int where) {
  // The hub is preferred, and the return keeps the shop window from opening as well. The callback
  // is moved only inside the branch that runs, so it is still intact for the shop window when
  // there is no hub. The braced values are positional: have, need, callback, source.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) return hub->Open(pages::kPayPopup, {have, need, std::move(done), where});
  ShopWindows::ShowPayPopup(nullptr, have, need, std::move(done), where);
}

void WeaponPageNeighbours::PurchaseDiamondShort(int cost, std::function<void(const std::string&)> success,
                                                std::function<void(const std::string&)> fail, int where) {
  Factory()->GetStore()->PurchaseDiamondShort(cost, std::move(success), std::move(fail), where);
}

void WeaponPageNeighbours::ShowRewardPage(const ZorvReward& reward, std::function<void()> closed) {
  // The single reward is wrapped as a chest opening, and the close callback is handed over with
  // it, so nothing is left to run here afterwards.
  pages::OpenChestOpening(pages::ChestOpening::OneReward(reward, std::move(closed), GetRewardWay::Normal));
}

int WeaponPageNeighbours::YueKaAddHuanHuaCount() {
  auto* user = Factory()->GetZorvUserInfoService();
  return user != nullptr ? user->YueKaAddHuanHuaCount() : 0;
}

void WeaponPageNeighbours::OpenOffer(WeaponUiController& page, std::string_view offer, int weaponId) { page.ShowOffer(offer, weaponId); }
void WeaponPageNeighbours::OpenOtherOffer(WeaponUiController& /*page*/, std::string_view offer, int weaponId) {
  if (offer == "ShowDouYinEventWindow") {
    // Without a hub even this known name falls through to the warning below, so the log line does
    // not prove that the name was wrong.
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) return hub->ShowDouYinEventWindow();
  }
  // A name no window answers comes from a bad get-way row: the selection stays as it is.
  engine::Log::Warning("weapon page: no window answers the offer \"" + std::string(offer) + "\" of weapon " +
                       std::to_string(weaponId) + "; nothing is opened");
}
void WeaponPageNeighbours::ShowSimplePopup(const std::string& text) {
  // Without a hub the text is dropped, with no log line.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}

void WeaponPageNeighbours::LogAttributionEvent(std::string_view token) { SDKADJust::SharedInstance()->LogEvent(token); }


