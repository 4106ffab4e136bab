/*
 * Finds the page controller once at Start and passes it each row that the scrolling list needs
 * filled.
 */
#include "weapons/page/WeaponListWrapContent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "weapons/page/WeaponUiController.h"

void WeaponListWrapContent::Start() {
  const engine::Transform* up = transform();
  for (int level = 0; level < 4 && up != nullptr; ++level) up = up->parent();
  // Rows are laid out 177 apart.
  itemSize = 177;
  weaponUiController = up != nullptr ? up->gameObject()->GetComponent<WeaponUiController>() : nullptr;
  engine::Ref<WeaponListWrapContent> self = this;
  onInitializeItem = [self](engine::GameObject* row, int /*wrapIndex*/, int realIndex) {
    // Both handles are tested at each call, so nothing is filled once the list or the page is
    // gone.
    if (self && self->weaponUiController) self->weaponUiController->ResetWeaponById(-realIndex, row);
  };
  // Comes last, so the row height and callback are in place before the base class starts.
  engine::WrapContentList::Start();
}
