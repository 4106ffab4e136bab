// WeaponPageNeighbours: what the weapon page asks of the world around it that is not built yet or
// lives in another subsystem: the screen class and the payment switch (the gateway), the footer's
// selected button, the hand's animation set, the statistics events, the level modes' progress,
// the themed shops' "can sell" answers, the trial-day runs of the sign-in service, the localized
// price of a weapon sale, and the page's own actions (guides, equip, enhance, transform, get-it,
// the offers and banners, trial end) that come with their own change.
//
// The base answers from what exists (the gateway, the holiday market, the billing service) and,
// for the rest, as a game without that neighbour would: nothing selected, no event sent, no level
// completed, shops closed, no trial days, and actions that only log that they are not built.
// Tests install a recording fake with `Use` and put back what they found.
//
// Example:
//   auto before = WeaponPageNeighbours::Use(std::make_unique<FakeNeighbours>());
//   ...
//   WeaponPageNeighbours::Use(std::move(before));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ResolutionType;
namespace engine {
class GameObject;
}  // namespace engine
class WeaponUiController;
struct Weapon;

class WeaponPageNeighbours {
 public:
  virtual ~WeaponPageNeighbours() = default;
  static WeaponPageNeighbours& Shared();
  // Use: installs `neighbours` (null: the base answers) and returns the one before.
  static std::unique_ptr<WeaponPageNeighbours> Use(std::unique_ptr<WeaponPageNeighbours> neighbours);

  virtual ResolutionType GetResolutionType();
  virtual bool CanPay();
  // SetDeafaultBtn: the home footer's selected button (1 is the weapon page's).
  virtual void SetDeafaultBtn(int /*index*/) {}
  // SetAnimationControllerToWeaponPage: the hand model plays the weapon page's animation set.
  virtual void SetAnimationControllerToWeaponPage(engine::GameObject* /*hand*/) {}
  // LogEvent: one statistics event with its values, fire and forget.
  virtual void LogEvent(std::string_view /*name*/, std::vector<std::string> /*values*/) {}
  virtual bool GetDarkModeLevelisCompelet(int /*level*/) { return false; }
  virtual bool GetGoldCityModeLevelisCompelet(int /*level*/) { return false; }
  // Summer shop and holiday market: whether it can still sell, and whether its entrance hides.
  virtual bool SummerCanBuySaleAndWatchAD() { return false; }
  virtual bool SummerNeedHideEntrance() { return true; }
  virtual bool HolidayCanBuySaleAndWatchAD();
  virtual bool HolidayNeedHideEntrance();
  // GetUserHaveVipCard: the user holds the monthly card.
  virtual bool GetUserHaveVipCard();
  // GetLianxuSigninDays: the consecutive trial days of a weapon.
  virtual int GetLianxuSigninDays(int /*weaponId*/) { return 0; }
  // WeaponSalePrice: the localized store price of the weapon sale of that price band.
  virtual std::string WeaponSalePrice(int price);
  // GetItemIcon: the icon sprite of an item code.
  virtual std::string GetItemIcon(std::string_view code);

  // The page's actions, built with their own change. Each base form logs that it is not built.
  // CheckGuide's base form is the controller's own (it is asked first whether it takes over).
  virtual bool TakesCheckGuide(WeaponUiController& /*page*/) { return false; }
  // AfterEnhanceMax: the increase display; its base form counts the total multiplier up on the
  // background and runs the guide check at its end.
  virtual void AfterEnhanceMax(WeaponUiController& page, float gained);
  virtual void CloseAllGuide(WeaponUiController& /*page*/) {}
  virtual bool isNeedShowWeaponGuide(WeaponUiController& /*page*/) { return false; }
  virtual void CheckTryTimeUP(WeaponUiController& page, int weaponId);
  virtual void ClickEquipButton(WeaponUiController& page);
  virtual void ClickEnhanceButton(WeaponUiController& page);
  virtual void ClickGetItButton(WeaponUiController& page);
  virtual void ClickHuanHuaButton(WeaponUiController& page);
  virtual void OpenIntegrityPage(WeaponUiController& page);
  virtual void CloseWeaponIntegrityPage(WeaponUiController& page);
  // The offers a selection opens (sale banners, windows, the coffee offer), by name and weapon.
  virtual void OpenOffer(WeaponUiController& page, std::string_view offer, int weaponId);
  virtual void ShowGuideBuyWeaponTips(WeaponUiController& page);

 protected:
  static void NotBuilt(std::string_view what);
};
