// ZorvMarketWeaponSale, ZorvMarketWeaponPikaSale: the two weapon banners the weapon page opens
// over itself (weapons 3 and 202), least forms until the market's own banners land. The buy
// button buys the weapon's real-money product; the weapon is granted through the reward page,
// then the after-reward callback runs. The cancel control closes the banner.
//
// Example:
//   sale->SetBuySuccCallBack([page] { page->BuyDorudidiSuccessCallBack(); });
//   sale->Call4Init();
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class MessageTable;
}  // namespace engine

class ZorvMarketWeaponSale : public engine::ComponentOf<ZorvMarketWeaponSale> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponSale);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponSale>& fields);
  static void Messages(engine::MessageTable& table);
  // The product of a weapon bought for real money, one a purchase (consumable).
  static constexpr std::string_view kWeaponProduct = "SALE_WEAPON_FENX";
  void SetCanCelAndHidePanel(bool show) { showCancel = show; }
  void ChoseObjBuyButtonFun(bool inHome) { buyInHome = inHome; }
  void SetisInShop(bool inShop) { isInShop = inShop; }
  void SetBuySuccCallBack(std::function<void()> callback) { buySuccess = std::move(callback); }
  void SetCloseCallBack(std::function<void()> callback) { closed = std::move(callback); }
  void Call4Init();
  void BuyItem();
  void CloseWindows();
  int weaponId = 3;
  bool showCancel = false, buyInHome = false, isInShop = true;
  std::string price;
  std::function<void()> buySuccess, closed;
};

class ZorvMarketWeaponPikaSale : public engine::ComponentOf<ZorvMarketWeaponPikaSale, ZorvMarketWeaponSale> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponPikaSale);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponPikaSale>& fields);
  ZorvMarketWeaponPikaSale() { weaponId = 202; }
};
