// ImplViewBase: the root class of every page, dialog, window, list item and battle widget.
//
// It turns the engine's callbacks into one fixed sequence of hooks that subclasses override
// (each override runs the base version first):
//   Call4Init     once in the view's life, before its first Call4Show or Call4Start: bind child
//                 widgets (by name, path or index) and register notifications here;
//   Call4Show     each time the view becomes active (after Call4Init the first time): refresh;
//   Call4Start    once, before the view's first frame (after the first Call4Show);
//   Call4Hide     each time the view becomes inactive (and before it is destroyed): the base
//                 stops every routine the view runs, so a hidden page does no more work;
//   Call4Destroy  once, when the view is destroyed: its kept self references are forgotten.
// A view created active runs init, show, start; later activations run show, deactivations
// hide. A view whose object starts inactive runs nothing until it is first shown. In Call4Hide
// and Call4Destroy the view's children still exist; after Call4Destroy nothing may touch them.
//
// Touches: the widget toolkit's "OnPress" and "OnClick" reach Call4OnPress and Call4OnClick,
// unless the view obeys the view click freeze (`isCanFreeze`) and the freeze is on. The freeze
// (`isFreeze4Click`) is one flag for every view; touch buttons have their own (MyButton). A
// subclass with message handlers of its own lists them after `ImplViewBase::Messages(table)`.
//
// Example:
//   class VwParts4Coin : public ImplViewBase {
//    protected:
//     void Call4Init() override { ImplViewBase::Call4Init(); label_ = FindComponent<engine::Label>("Count", false); }
//     void Call4Show() override { ImplViewBase::Call4Show(); label_->SetText("0"); }
//   };
//   page->DoShow();   // init (first time), then show
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class BoxCollider;
}

// IViewBase: the life-cycle commands every view answers.
class IViewBase {
 public:
  virtual ~IViewBase() = default;
  virtual void DoInit() = 0;
  virtual void DoShow() = 0;
  virtual void DoHide() = 0;
  virtual void DoDestroy() = 0;
};

class ImplViewBase : public engine::ComponentOf<ImplViewBase>, public IViewBase {
 public:
  ZORV_COMPONENT(ImplViewBase);
  static void DescribeFields(engine::Fields<ImplViewBase>& fields);
  static void Messages(engine::MessageTable& table);

  // isFreeze4Click: the view click freeze, for every view that sets isCanFreeze.
  static bool isFreeze4Click();
  static void SetIsFreeze4Click(bool freeze);

  // ---- life-cycle commands ----
  void DoInit() override;
  // DoShow: isVisibled = true and activates the object (Call4Show runs only when it was inactive).
  void DoShow() override;
  // DoHide: isVisibled = false and deactivates the object (Call4Hide runs when it was active).
  void DoHide() override;
  // DoDestroy: destroys the object at the end of the frame (Call4Hide and Call4Destroy follow).
  void DoDestroy() override;
  // OnReady: runs DoInit once, as the first activation would, without Call4Show.
  void OnReady();

  // ---- hooks ----
  virtual void Call4Init();
  virtual void Call4Start();
  virtual void Call4Show();
  virtual void Call4Hide();
  virtual void Call4Destroy();
  virtual void Call4OnPress(bool isDown);
  virtual void Call4OnClick();

  // ---- placement and lookup ----
  // SetParent, AddTo: parents this view under `parent` (null: the scene root); with isLocal its
  // local position and rotation become zero and its local scale one.
  void SetParent(engine::Transform* parent, bool isLocal);
  void SetParent(engine::GameObject* parent, bool isLocal);
  void AddTo(engine::Transform* parent, bool isLocal) { SetParent(parent, isLocal); }
  void AddTo(engine::GameObject* parent, bool isLocal) { SetParent(parent, isLocal); }
  // AddChild: parents `child` under this view by the same rule.
  void AddChild(engine::Transform* child, bool isLocal);
  void AddChild(engine::GameObject* child, bool isLocal);
  // Find: the child transform at the "a/b" path below this view, or null.
  engine::Transform* Find(std::string_view path) const;
  engine::GameObject* FindGobj(std::string_view path) const;
  // GetComponent, AddComponent of an object or transform: null for none.
  using engine::Component::GetComponent;
  template <class T>
  static T* GetComponent(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* GetComponent(engine::Transform* at) {
    return at != nullptr ? at->gameObject()->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* AddComponent(engine::GameObject* object) {
    return object != nullptr ? object->AddComponent<T>() : nullptr;
  }
  template <class T>
  static T* AddComponent(engine::Transform* at) {
    return at != nullptr ? at->gameObject()->AddComponent<T>() : nullptr;
  }
  // FindComponent: T on the object; when it has none and isNullAdd, a new T added to it. A null
  // object (or a path that names no child, which is logged) gives null.
  template <class T>
  static T* FindComponent(engine::GameObject* object, bool isNullAdd) {
    if (object == nullptr) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return isNullAdd ? object->AddComponent<T>() : nullptr;
  }
  template <class T>
  static T* FindComponent(engine::Transform* at, bool isNullAdd) {
    return FindComponent<T>(at != nullptr ? at->gameObject() : nullptr, isNullAdd);
  }
  template <class T>
  T* FindComponent(std::string_view path, bool isNullAdd) const {
    return FindComponent<T>(FindOrReport(path), isNullAdd);
  }
  virtual void SetPos(engine::Vector3 pos, bool isLocal);
  virtual void SetScale(float scale);
  virtual void SetScale(engine::Vector3 scale);
  engine::Vector3 GetScale(bool isLocal) const;
  static void setBoxCollider(engine::BoxCollider* collider, engine::Vector3 center, engine::Vector3 size);
  // printSelf: one trace line when isCanPrint; an empty value reads "pars obj is null".
  void printSelf(std::string_view value) const;

  // ---- state ----
  engine::Transform* trsfSelf() const { return transform(); }
  engine::GameObject* gobjSelf() const { return gameObject(); }
  // nmGobj: the view's name; while empty it takes the object's name and keeps it.
  const std::string& nmGobj();
  void SetNmGobj(std::string name) { nmGobj_ = std::move(name); }
  bool isVisibled() const { return isVisibled_; }
  bool isInit() const { return isInit_; }

  bool isCanPrint = false;
  bool isCanFreeze = false;
  // isPause: for subclasses; the base class never reads it.
  bool isPause = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Touch handlers of the widget toolkit's messages.
  void OnPress(bool isDown);
  void OnClick();
  void Trace(std::string_view what) const;

 private:
  bool Frozen() const { return isCanFreeze && isFreeze4Click(); }
  void InitOnce();
  engine::GameObject* FindOrReport(std::string_view path) const;

  bool isVisibled_ = false;
  bool isInit_ = false;
  std::string nmGobj_;
};
