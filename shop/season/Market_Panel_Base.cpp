/*
 * Keeps a panel's IsOpen flag in step with its object's active state, and narrows a parent panel
 * to the window type.
 */
#include "shop/season/Market_Panel_Base.h"

#include "engine/scene/GameObject.h"
#include "shop/season/Market_Panel_Manager.h"

void Market_Panel_Base::Open() {
  IsOpen = true;
  gameObject()->SetActive(true);
}

void Market_Panel_Base::Close() {
  IsOpen = false;
  gameObject()->SetActive(false);
}

Market_Panel_Manager* Market_Panel_Base::ManagerOf(Market_Panel_Base* parent) {
  return dynamic_cast<Market_Panel_Manager*>(parent);
}
