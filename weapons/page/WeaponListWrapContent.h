// WeaponListWrapContent: the weapon page's list adapter: a wrap-content list of a few row objects
// that asks the page controller (the object four levels up) to fill a row with the weapons of
// row number -(real index) as the list scrolls (the toolkit counts rows downward 0, -1, -2 ...).
#pragma once

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"

class WeaponUiController;

class WeaponListWrapContent : public engine::ComponentOf<WeaponListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(WeaponListWrapContent);
  engine::Ref<WeaponUiController> weaponUiController;

 protected:
  void Start() override;
};
