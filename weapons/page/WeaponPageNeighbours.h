// WeaponPageNeighbours: what the weapon page asks of the folders around it, adapted to its
// questions: the screen class (the gateway), the footer's selected button, the hand's animation
// set, the statistics events, the trial-day runs of the sign-in service, the localized price of a
// weapon sale, the popup hub's toast, and the page's own actions (the offers and banners, trial
// end) that come with their own change. The summer shop's answers, the dark mode's lock and
// whether paying is allowed (the store) are asked of their services.
//
// The base answers from what exists (the gateway, the holiday market, the billing service) and,
// for the rest, as a game without that neighbour would: nothing selected, no event sent, no level
// completed, no trial days, and actions that only log a line.
// Tests install a recording fake with `Use` and put back what they found.
//
// Example:
//   auto before = WeaponPageNeighbours::Use(std::make_unique<FakeNeighbours>());
//   ...
//   WeaponPageNeighbours::Use(std::move(before));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"

enum class ResolutionType;
namespace engine {
class GameObject;
}  // namespace engine
class WeaponUiController;
struct Weapon;
struct ZorvReward;

class WeaponPageNeighbours {
 public:
  virtual ~WeaponPageNeighbours() = default;
  static WeaponPageNeighbours& Shared();
  // Use: installs `neighbours` (null: the base answers) and returns the one before.
  static std::unique_ptr<WeaponPageNeighbours> Use(std::unique_ptr<WeaponPageNeighbours> neighbours);

  virtual ResolutionType GetResolutionType();
  // SetAnimationControllerToWeaponPage: the hand model's animation switcher (on it or below it)
  // plays the weapon page's animation set; a hand without one stays as it is.
  virtual void SetAnimationControllerToWeaponPage(engine::GameObject* hand);
  // LogEvent: one statistics event with its values, fire and forget.
  virtual void LogEvent(StatisticsEvent name, std::vector<std::string> values) { Analytics::Log(name, values); }
  virtual bool HolidayCanBuySaleAndWatchAD();
  virtual bool HolidayNeedHideEntrance();
  // GetUserHaveVipCard: the user holds the monthly card.
  virtual bool GetUserHaveVipCard();
  // WeaponSalePrice: the localized store price of the weapon sale of that price band.
  virtual std::string WeaponSalePrice(int price);
  // GetItemIcon: the icon sprite of an item code.
  virtual std::string GetItemIcon(std::string_view code);
  // ShowSimplePopup: the popup hub's short text toast.
  virtual void ShowSimplePopup(const std::string& text);
  // LogAttributionEvent: the attribution sink's event under `token`.
  virtual void LogAttributionEvent(std::string_view token);

  // The page's actions, built with their own change. Each base form logs that it is not built.
  // OnKPIChanged: the task service's measure advanced by `amount`.
  virtual void OnKPIChanged(std::string_view measure, int amount);
  // ShowPayPopup: the popup hub's buy-coins panel for `need` coins more than `have`, source
  // `where`; `done(true)` once bought, `done(false)` when declined.
  virtual void ShowPayPopup(int have, int need, std::function<void(bool)> done, int where);
  // PurchaseDiamondShort: the billing service's purchase of the gems short of `cost`, which
  // reports `success` or `fail` with the pay type.
  virtual void PurchaseDiamondShort(int cost, std::function<void(const std::string&)> success,
                                    std::function<void(const std::string&)> fail, int where);
  // ShowRewardPage: the reward-reveal page grants `reward` as it shows it; `closed` runs when it closes.
  virtual void ShowRewardPage(const ZorvReward& reward, std::function<void()> closed);
  // YueKaAddHuanHuaCount: the month card's extra transformation cards on a batch not bought with
  // real money (0 without the card).
  virtual int YueKaAddHuanHuaCount();
  // OpenOffer: the offer a selection opens (sale banners, windows, the coffee offer), by name and
  // weapon; the base opens the page's own. OpenOtherOffer: one the page has none of (the group
  // notice window, through the popup hub); any other name is logged and opens nothing.
  virtual void OpenOffer(WeaponUiController& page, std::string_view offer, int weaponId);
  virtual void OpenOtherOffer(WeaponUiController& page, std::string_view offer, int weaponId);
};
