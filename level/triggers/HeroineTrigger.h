// HeroineTrigger: the base of level components that act when the heroine's body enters or leaves
// their trigger volume. It keeps the heroine in `playerScript` from her first contact and hands
// the contact on; contacts of every other object go to OnOtherEnter. A class that only marks its
// object derives from it and overrides nothing.
//
// Example:
//   class LeftRightFreezer : public engine::ComponentOf<LeftRightFreezer, HeroineTrigger> {
//    public:
//     ZORV_COMPONENT(LeftRightFreezer);
//     void OnHeroineEnter(Player& heroine) override { heroine.setFreezeLeftRight(true); }
//   };
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Player;

class HeroineTrigger : public engine::ComponentOf<HeroineTrigger> {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  virtual void OnHeroineEnter(Player& /*heroine*/) {}
  virtual void OnHeroineExit(Player& /*heroine*/) {}
  // OnOtherEnter: any other object entered.
  virtual void OnOtherEnter(engine::Collider* /*other*/) {}

  engine::Ref<Player> playerScript;
};
