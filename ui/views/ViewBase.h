// ViewBase: a view (ImplViewBase) with the game's manager object, its camera and a trigger hook;
// ViewBtn: a ViewBase that obeys the view click freeze.
//
// `gobjMgr` is the persistent object "MgrCtrls" that hosts the long-lived managers (HTTP
// transport, scene loader, scene colours, gateway): it adopts an object of that name when the
// scene has one, else makes it, and keeps it across scene loads.
//
// Example:
//   auto* loader = ViewBase::gobjMgr()->GetComponent<MgrLoadScene>();
//   class VwBtn4Pause : public engine::ComponentOf<VwBtn4Pause, ViewBtn> { ... };   // freezable
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ImplViewBase.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

class ViewBase : public engine::ComponentOf<ViewBase, ImplViewBase> {
 public:
  ZORV_COMPONENT(ViewBase);
  static constexpr const char* kManagerObjectName = "MgrCtrls";

  // gobjMgr: the manager object "MgrCtrls", adopted or made on first use, kept for the process.
  static engine::GameObject* gobjMgr();
  // vwCamera: the camera on the view's object or its nearest ancestor that has one, or null.
  engine::Camera* vwCamera() const;
  // Call4TriggerEnter: another collider entered a trigger volume on the view's object.
  virtual void Call4TriggerEnter(engine::GameObject* /*other*/) {}

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};

class ViewBtn : public engine::ComponentOf<ViewBtn, ViewBase> {
 public:
  ZORV_COMPONENT(ViewBtn);
  void Call4Init() override {
    ViewBase::Call4Init();
    isCanFreeze = true;
  }
};
