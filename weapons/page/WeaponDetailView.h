// WeaponDetaillController: the older full-screen detail view of one weapon, with its own equip
// and upgrade buttons, a turntable model, a row of ten level pips and the coin and gem counters.
// It takes its widgets from fixed child positions of its first child P when it is created:
//   P/3/0..4 the buttons equip, levelUp, alreadyEquip, breakThrough, goShop (P/3/1/0 the cost
//   label); P/2 the information block (its sprite the block's background; 2/0/0 the level,
//   2/1 the name, 2/2 the ten pips, 2/3 the bonus line with its label at 2/3/2, 2/4 the bonus at
//   the top level); P/0/2/1 and P/0/3/1 the coin and gem labels; P/1 the turntable, whose
//   child 0 holds the model holder, named after the shown weapon's id.
//
// An upgrade is paid in its upgrade row's currency before the level rises, and refused when the
// balance is short. Nothing in the game opens the view; a page that wants it calls
// RefrushWeaponDetailUI with the weapon.
//
// Example:
//   view->RefrushWeaponDetailUI(16);
//   view->LevelUp();   // level + 1 when the balance covers the row's cost
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
}  // namespace engine
class WeaponRotationController;

class WeaponDetaillController : public engine::ComponentOf<WeaponDetaillController> {
 public:
  ZORV_COMPONENT(WeaponDetaillController);
  static void Messages(engine::MessageTable& table);
  static constexpr int kPips = 10;
  static constexpr float kButtonX = -145.0f;

  void Equip();
  void LevelUp();
  void BreakThrough() {}
  void RefrushWeaponDetailUI(int weaponId);
  void RefrushWeaponRotation();
  void RefrushMoney();
  // ShownWeaponId: the model holder's name read as a weapon id (0 when it is no number).
  int ShownWeaponId() const;

  engine::Ref<engine::GameObject> equip, levelUp, alreadyEquip, breakThrough, goShop, informationBlock, additionDes,
      additionLableOfMaxObject, pipRow, zorvModel, modelHolder;
  engine::Ref<engine::Label> levelUpMoneyLable, levelLabel, nameLabel, additionLable, additionLableOfMax, coinLabel,
      diamondLabel;
  engine::Ref<WeaponRotationController> rotationController;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
