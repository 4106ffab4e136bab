#include "weapons/page/WeaponSaleBanner.h"

#include <memory>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "shop/ShopRewards.h"
#include "shop/ZorvBillingService.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponPageKit.h"

void ZorvMarketWeaponSale::DescribeFields(engine::Fields<ZorvMarketWeaponSale>& fields) { fields.Add("weaponId", &ZorvMarketWeaponSale::weaponId); }

void ZorvMarketWeaponSale::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponSale, BuyItem));
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponSale, CloseWindows));
}

void ZorvMarketWeaponPikaSale::DescribeFields(engine::Fields<ZorvMarketWeaponPikaSale>& fields) {
  fields.Inherit<ZorvMarketWeaponSale>();
}

void ZorvMarketWeaponSale::Call4Init() {
  ZorvBillingService& billing = ZorvBillingService::SharedZorvBillingService();
  price = billing.GetLocalizedPriceString(billing.GetPurchaseStringByRealmoneytype(kWeaponProduct), "0");
}

void ZorvMarketWeaponSale::BuyItem() {
  engine::Ref<ZorvMarketWeaponSale> self(this);
  auto rewards = std::make_shared<std::vector<ZorvReward>>(std::vector<ZorvReward>{{"w" + weapon_page::ThreeDigits(weaponId), 1}});
  ZorvBillingService& billing = ZorvBillingService::SharedZorvBillingService();
  billing.Purchase(
      billing.GetPurchaseStringByRealmoneytype(kWeaponProduct),
      [self, rewards](const std::string&) {
        ShopRewards::ShowOnRewardPage(rewards.get(), [self, rewards] {
          if (self && self->buySuccess) self->buySuccess();
        });
      },
      [](const std::string&) {
        if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
      },
      -1);
}

void ZorvMarketWeaponSale::CloseWindows() {
  gameObject()->SetActive(false);
  if (closed) closed();
}
