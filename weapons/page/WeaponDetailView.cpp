/*
 * Drives the older detail view: Awake binds the widgets, and RefrushWeaponDetailUI redraws the
 * whole view for one weapon id. No field holds the shown weapon; its id is written into the model
 * holder's name, and Equip and LevelUp read it back through ShownWeaponId, so a redraw must come
 * before either of them. Both actions change the weapon service first and then redraw from it, so
 * the widgets follow the saved state. The money counters are also registered for REFRUSH_MONEY
 * from Awake until OnDestroy.
 */
#include "weapons/page/WeaponDetailView.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageWidgets.h"

using namespace weapon_page;

namespace {

// Follows child indexes down from the root, counted from 0: {3, 1} is the second child of the
// fourth child.
engine::GameObject* Path(engine::GameObject* root, std::initializer_list<int> steps) {
  engine::GameObject* at = root;
  for (int step : steps) at = ChildAt(at, step);
  return at;
}

// Leaves an object that is missing or has no AtlasSprite alone, so callers need not check first.
void WeaponDetailViewSetSprite(engine::GameObject* object, const char* name) {
  if (object == nullptr) return;
  if (auto* sprite = object->GetComponent<engine::AtlasSprite>()) sprite->SetSpriteName(name);
}

// The position is written even when the button is being hidden, and y and z go back to 0 with it.
void PlaceAt(engine::GameObject* button, bool shown, float x) {
  if (button == nullptr) return;
  button->SetActive(shown);
  button->transform()->SetLocalPosition({x, 0.0f, 0.0f});
}

// The addition is a fraction: 0.125 gives "12.5%". %.7g drops trailing zeros.
std::string Percent(float addition) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(addition * 100.0f));
  return text;
}

// Pay: takes `cost` in `currency` (coins or gems) and runs `buy` in one write; false, taking
// nothing, when short or when the currency is neither.
bool Pay(const std::string& currency, int cost, const std::function<void()>& buy) {
  // The code is turned into a Currency before the purse is touched, so an unknown one is refused
  // without a Spend call.
  const std::optional<Currency> paidIn = CurrencyOfCode(currency);
  if (!paidIn) {
    engine::Log::Warning("weapon detail view: an upgrade paid in " + currency + " is refused");
    return false;
  }
  // Any result but Spent counts as a refusal, and LevelUp then stops before its redraw.
  return Factory()->GetPurse()->Spend(*paidIn, cost, buy) == SpendResult::Spent;
}

}  // namespace

void WeaponDetaillController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(WeaponDetaillController, Equip));
  table.Add(ZORV_MESSAGE(WeaponDetaillController, LevelUp));
  table.Add(ZORV_MESSAGE(WeaponDetaillController, BreakThrough));
  table.Add(ZORV_MESSAGE(WeaponDetaillController, RefrushMoney));
}

void WeaponDetaillController::Awake() {
  // Every lookup below goes by child position, so reordering the prefab's children binds the wrong
  // widgets. Parents such as levelUp and informationBlock are bound before the labels looked up
  // through them.
  engine::GameObject* p = ChildAt(gameObject(), 0);
  equip = Path(p, {3, 0});
  levelUp = Path(p, {3, 1});
  alreadyEquip = Path(p, {3, 2});
  breakThrough = Path(p, {3, 3});
  goShop = Path(p, {3, 4});
  levelUpMoneyLable = LabelOf(ChildAt(levelUp.Get(), 0));
  informationBlock = ChildAt(p, 2);
  levelLabel = LabelOf(Path(informationBlock.Get(), {0, 0}));
  nameLabel = LabelOf(ChildAt(informationBlock.Get(), 1));
  pipRow = ChildAt(informationBlock.Get(), 2);
  additionDes = ChildAt(informationBlock.Get(), 3);
  additionLable = LabelOf(ChildAt(additionDes.Get(), 2));
  additionLableOfMaxObject = ChildAt(informationBlock.Get(), 4);
  additionLableOfMax = LabelOf(additionLableOfMaxObject.Get());
  coinLabel = LabelOf(Path(p, {0, 2, 1}));
  diamondLabel = LabelOf(Path(p, {0, 3, 1}));
  engine::GameObject* turntable = ChildAt(p, 1);
  rotationController = turntable != nullptr ? turntable->GetComponent<WeaponRotationController>() : nullptr;
  zorvModel = ChildAt(turntable, 0);
  modelHolder = ChildAt(zorvModel.Get(), 0);
  // Paired with the RemoveObserver in OnDestroy; the two must name the same notification.
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::REFRUSH_MONEY);
}

void WeaponDetaillController::OnDestroy() {
  NotificationCenter::DefaultCenter()->RemoveObserver(this, ZorVNotificationConstant::REFRUSH_MONEY);
}

// from_chars reads the leading digits: "16" gives 16, while a name that starts with a letter
// leaves id at 0, as does a missing holder.
int WeaponDetaillController::ShownWeaponId() const {
  if (!modelHolder) return 0;
  const std::string& name = modelHolder->name();
  int id = 0;
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

void WeaponDetaillController::RefrushMoney() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  SetText(coinLabel.Get(), std::to_string(user->GetCoinCount()));
  SetText(diamondLabel.Get(), std::to_string(user->GetDiamondCount()));
}

// Both the model node and the holder inside it are turned back to zero, since a rotation left on
// either would still tilt the weapon.
void WeaponDetaillController::RefrushWeaponRotation() {
  if (!zorvModel) return;
  zorvModel->transform()->SetLocalEulerAngles({});
  if (engine::GameObject* inner = ChildAt(zorvModel.Get(), 0)) inner->transform()->SetLocalEulerAngles({});
}

void WeaponDetaillController::RefrushWeaponDetailUI(int weaponId) {
  // 1, 2. The turntable free, the balances, every pip dark and hidden.
  if (rotationController) rotationController->canRotate = true;
  RefrushMoney();
  engine::Transform* pips = pipRow ? pipRow->transform() : nullptr;
  // A missing pip row gives a count of 0, which keeps the loops below from using the null pips
  // pointer.
  const int pipCount = pips != nullptr ? std::min(kPips, pips->childCount()) : 0;
  // Later steps only switch pips on, so without this reset a weapon with a short range would keep
  // the pips of the one shown before.
  for (int i = 0; i < pipCount; ++i) {
    WeaponDetailViewSetSprite(pips->GetChild(i)->gameObject(), "ange");
    pips->GetChild(i)->gameObject()->SetActive(false);
  }
  // 3. The weapon's figures.
  WeaponService* weapons = Weapons();
  Weapon* weapon = weapons->GetWeaponByWeaponId(weaponId);
  // The balances and pips are already reset here, but the holder keeps its old name and neither
  // notification is posted.
  if (weapon == nullptr) {
    engine::Log::Warning("weapon detail view: no weapon " + std::to_string(weaponId));
    return;
  }
  // Both bonus labels get the same text; the top-level check further down decides which of them is
  // visible.
  SetText(additionLable.Get(), Percent(weapon->scoreAdditionAtTopLevel));
  SetText(additionLableOfMax.Get(), Percent(weapon->scoreAdditionAtTopLevel));
  SetText(nameLabel.Get(), Text(weapon->weaponName));
  SetText(levelLabel.Get(), std::to_string(weapon->level));
  // 4. The model, from the pool, under the holder named after the weapon.
  if (modelHolder) {
    // The found weapon's own id is used, not the parameter, so Equip and LevelUp act on the weapon
    // actually drawn.
    modelHolder->SetName(std::to_string(weapon->locUniqueId));
    engine::Transform* holder = modelHolder->transform();
    if (holder->childCount() > 0) engine::Object::Destroy(holder->GetChild(0)->gameObject());
    // The pool keeps the weapon models under "Weapon/"; this view names them "W0" and at least two digits.
    char name[24];
    // Id 7 gives "Weapon/W007" and id 16 "Weapon/W016". The longest int needs 21 characters with
    // the terminator, so the buffer fits them all.
    std::snprintf(name, sizeof name, "Weapon/W0%02d", weapon->locUniqueId);
    if (engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name)) {
      engine::Transform* placed = model->transform();
      placed->SetParent(holder, false);
      // Set after SetParent, so position, angles and scale are measured from the holder.
      placed->SetLocalPosition({0.0f, -35.0f, 0.0f});
      placed->SetLocalEulerAngles({-60.0f, 90.0f, -90.0f});
      placed->SetLocalScale({300.0f, 300.0f, 300.0f});
      if (placed->childCount() > 0) placed->GetChild(0)->SetLocalPosition({0.0f, 0.0f, -0.2f});
    }
  }
  // 5, 6. The block by the top level; the pips of the weapon's range (the row holds ten).
  const bool top = weapons->WeaponIsTopLevel(*weapon);
  WeaponDetailViewSetSprite(informationBlock.Get(), top ? "diban_jin" : "dibanxiangqing");
  SetActive(additionDes.Get(), !top);
  SetActive(additionLableOfMaxObject.Get(), top);
  // One pip for each upgrade in the range: start level 1 and top level 6 show five. A longer range
  // is cut to the pips there are.
  for (int i = 0; i < std::min(pipCount, weapon->topLevel - weapon->startlevel); ++i) pips->GetChild(i)->gameObject()->SetActive(true);
  // 7, 8. The buttons.
  if (!weapon->isOwned || weapon->isTry) {
    // A weapon on trial is treated like one not owned: the shop button alone is offered and its
    // pips stay dark.
    for (engine::GameObject* button : {equip.Get(), alreadyEquip.Get(), levelUp.Get(), breakThrough.Get()}) SetActive(button, false);
    SetActive(goShop.Get(), true);
  } else {
    SetText(levelUpMoneyLable.Get(), std::to_string(weapons->GetUpgradeInfo(weapon->level).enhanceCurrencyCost));
    // Lit pips count the upgrades already made: start level 1 and level 4 light three.
    for (int i = 0; i < std::min(pipCount, weapon->level - weapon->startlevel); ++i) WeaponDetailViewSetSprite(pips->GetChild(i)->gameObject(), "liangge");
    const bool equipped = weapons->GetDefaultWeaponId() == weapon->locUniqueId;
    // Exactly one of equip and alreadyEquip is shown. At the top level the upgrade button is
    // hidden, so the visible one moves to x 0; below it, it stays at kButtonX beside the upgrade
    // button.
    PlaceAt(equip.Get(), !equipped, top && !equipped ? 0.0f : kButtonX);
    PlaceAt(alreadyEquip.Get(), equipped, top && equipped ? 0.0f : kButtonX);
    SetActive(levelUp.Get(), !top);
    SetActive(breakThrough.Get(), false);
    SetActive(goShop.Get(), false);
  }
  // 9. The page around gives way.
  NotificationCenter::Post(this, ZorVNotificationConstant::HIDE_WEAPON_BG_PARENT);
  NotificationCenter::Post(this, ZorVNotificationConstant::SHOW_WEAPON_DETAIL_PARENT);
}

// The redraw compares the default weapon's id again, which swaps equip for alreadyEquip.
void WeaponDetaillController::Equip() {
  const int id = ShownWeaponId();
  Weapons()->SetDefaultWeaponAndIsNotNew(id);
  RefrushWeaponDetailUI(id);
}

void WeaponDetaillController::LevelUp() {
  const int id = ShownWeaponId();
  WeaponService* weapons = Weapons();
  Weapon* weapon = weapons->GetWeaponByWeaponId(id);
  if (weapon == nullptr || weapons->WeaponIsTopLevel(*weapon)) return;
  // The row of the present level prices the next one: at level 3, row 3 is paid and level 4 is
  // set.
  const WeaponUpgradeInfo upgrade = weapons->GetUpgradeInfo(weapon->level);
  // The price and the level it buys reach the save together.
  if (!Pay(upgrade.enhanceCurrencyType, upgrade.enhanceCurrencyCost, [&] { weapons->SetWeaponLevel(id, weapon->level + 1); })) return;
  RefrushWeaponDetailUI(id);
  // The redraw has already updated this view's own counters; the post is for the other observers
  // of the balance.
  NotificationCenter::Post(this, ZorVNotificationConstant::REFRUSH_MONEY);
}
