// Market_Panel_Base: the base of the seasonal market window and of its four tabs: a panel is
// built once per window (`Init`, with the window as parent for a tab) and opened and closed with
// its object. FindProperty binds nothing here; the window's template holds the references.
//
// Example:
//   class Market_Panel_Chest : public engine::ComponentOf<Market_Panel_Chest, Market_Panel_Base> {
//     void Init(Market_Panel_Base* parent) override { Market_Panel_Base::Init(parent); Refresh(); }
//   };
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class Market_Panel_Manager;

class Market_Panel_Base : public engine::ComponentOf<Market_Panel_Base> {
 public:
  ZORV_COMPONENT(Market_Panel_Base);

  virtual void FindProperty() {}
  virtual void Init(Market_Panel_Base* /*_parentPanel*/) { HasInit = true; }
  virtual void AddListener() {}
  virtual void RemoveListener() {}
  virtual void Open();
  virtual void Close();

  bool IsOpen = false;
  bool HasInit = false;

 protected:
  // ManagerOf: the parent when it is the window, else null.
  static Market_Panel_Manager* ManagerOf(Market_Panel_Base* parent);
};
