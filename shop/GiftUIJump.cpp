/*
 * Turns a gift into popup input, posts the notifications that lead back to the home page, and sets
 * render layers on a model tree. A gift flows from collectGift, which sorts the codes by first
 * letter with help from ShownDirectly, to the popup, whose closing callback reaches
 * collectGiftDelegate. That method and GiftToHome post the same notification, so both ways out
 * look alike to observers.
 */
#include "shop/GiftUIJump.h"

#include <cctype>
#include <charconv>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/WeaponService.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "outfits/DBSkinOpt.h"
#include "shop/ShopNeighbours.h"
#include "ui/popups/ZorvCommonPopup.h"

void GiftUIJump::DescribeFields(engine::Fields<GiftUIJump>&) {}
void GiftIconShow::DescribeFields(engine::Fields<GiftIconShow>& fields) {
  fields.Add("HomeUIManager", &GiftIconShow::HomeUIManager);
}
void GiftGoods::DescribeFields(engine::Fields<GiftGoods>&) {}

void GiftUIJump::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(GiftUIJump, GiftToHome));
  table.Add(ZORV_MESSAGE(GiftUIJump, PayFail));
  table.Add(ZORV_MESSAGE(GiftUIJump, BuyButton));
  table.Add(ZORV_MESSAGE(GiftUIJump, PaySuccess));
}

void GiftUIJump::GiftToHome() { NotificationCenter::Post(this, ZorVNotificationConstant::GIFT_TO_HOME); }

// The first letter, in either case, picks the lookup. For a weapon the rest must be a whole
// number: "w003" gives 3, while "w" and "w3x" fail to parse and return false. Other letters, such
// as the q of "q000", also return false.
bool GiftUIJump::ShownDirectly(std::string_view code) {
  if (code.empty()) return false;
  char first = static_cast<char>(std::tolower(static_cast<unsigned char>(code[0])));
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  if (first == 'w') {
    int number = 0;
    auto [end, error] = std::from_chars(code.data() + 1, code.data() + code.size(), number);
    if (error != std::errc() || end != code.data() + code.size()) return false;
    const Weapon* weapon = factory->GetWeaponService()->GetWeaponByWeaponId(number);
    return weapon && weapon->locUniqueId == number && weapon->isOwned;
  }
  if (first == 'e') {
    const EquipmentPart* part = factory->GetEquipmentService()->GetEquipmentPartByCharacter(code, 0);
    // A part that is merely being tried on does not count as owned.
    return part && part->isOwn && !part->isTry;
  }
  return false;
}

void GiftUIJump::collectGift(std::string_view gift1, int count1, std::string_view gift2, int count2,
                             std::string_view gift3, int count3) {
  std::vector<Reward> rewards{{std::string(gift1), count1}, {std::string(gift2), count2}, {std::string(gift3), count3}};
  std::vector<ZorvReward> direct;
  // The popup gets all three rewards, empty codes included; this loop only picks the direct ones.
  // With "w003", "e10_0" and "q000", the first two join the direct list if owned, and the last
  // never does.
  for (const Reward& reward : rewards) {
    if (reward.rewardType.empty()) continue;
    char first = static_cast<char>(std::tolower(static_cast<unsigned char>(reward.rewardType[0])));
    if (first == 'k') DBSkinOpt::instance().recordGetSkin(reward.rewardType, "");
    else if (ShownDirectly(reward.rewardType)) direct.push_back({reward.rewardType, reward.rewardCount});
  }
  engine::Ref<GiftUIJump> self(this);
  // The popup closes later, so the callback tests its reference to the page before using it.
  ShopNeighbours::Shared().ShowGiftPackagePopup(rewards, direct, [self] {
    if (self) self->collectGiftDelegate();
  });
}

void GiftUIJump::collectGiftDelegate() {
  engine::Log::Info("=========================>>collectGiftDelegate");
  NotificationCenter::Post(this, ZorVNotificationConstant::GIFT_TO_HOME);
}

void GiftUIJump::PayFail() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void GiftGoods::ChangeLayersRecursively(engine::Transform* trans, std::string_view name) {
  int layer = engine::LayerMask::NameToLayer(name);
  // A null transform or an unknown layer name ends the call before anything is touched.
  if (!trans || layer < 0) return;
  trans->gameObject()->SetLayer(layer);
  for (engine::Transform* child : trans->children()) ChangeLayersRecursively(child, name);
}
