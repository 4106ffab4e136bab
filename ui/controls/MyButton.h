// MyButton: the game's touch button. It reads the first touch and the mouse itself each frame,
// decides whether a press and a release on its own object make a click, and then calls the
// method named `onClickName` on the components of `target`, passing itself (a receiver reads
// the `param_*` payload from the button it is given).
//
// Three rules set it apart from the toolkit's click: the finger may move at most
// `MaxTouchMoveDis` screen pixels between press and release; a press ends without a click as
// soon as a registered scroll view is dragged (ScrollViewContainer); and the one static flag
// `isFreeze` stops every button at once. Whoever sets the freeze (a server call, a purchase, an
// advertisement) clears it on every outcome. A press in progress survives the freeze and goes
// on once it is cleared. Guide checks and the touch wave come from the button strategy service.
//
// Example (a page's click target):
//   static void Messages(engine::MessageTable& t) { t.Add(ZORV_MESSAGE(VwPage4Shop, OnClickBuy)); }
//   void OnClickBuy(MyButton* button) { Buy(button->param_Int); }
//   // in its template: {"type": "MyButton", "fields": {"target": {"ref": ".."}, "onClickName": "OnClickBuy"}}
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class IMyButtonStrategyService;

class MyButton : public engine::ComponentOf<MyButton> {
 public:
  ZORV_COMPONENT(MyButton);
  static void DescribeFields(engine::Fields<MyButton>& fields);

  // isFreeze: the freeze of every touch button.
  static bool isFreeze();
  static void SetIsFreeze(bool freeze);

  float PublicMaxTouchMoveDis() const { return MaxTouchMoveDis; }
  void SetPublicMaxTouchMoveDis(float distance) { MaxTouchMoveDis = distance; }

  // ButtonDown, ButtonUp: show the held or the released image (only with both images set and
  // NotChangePicture false).
  void ButtonDown();
  void ButtonUp();
  // BeginTouch: a press starts, unless the guide refuses it.
  void BeginTouch();
  // EndTouch: the press ends, clicking when shouldClick and the button is still the selected object.
  void EndTouch(engine::Vector3 position, bool shouldClick);
  // SendMessage: `onClickName` on every component of an active `target`, with this button.
  virtual void SendMessage();
  // IsScrollViewDragging: a registered scroll view that still exists, is active and is dragged.
  static bool IsScrollViewDragging();
  // Record: the guide's analytics record of a finished step.
  static void Record(int index);

  bool isTouching() const { return isTouching_; }

  engine::Ref<engine::GameObject> target;
  std::string onClickName;
  engine::Ref<engine::GameObject> pressed;
  engine::Ref<engine::GameObject> unPressed;
  bool NotChangePicture = true;
  engine::Vector3 touchPosition;
  float MaxTouchMoveDis = 50.0f;
  bool CanShowClickEffect = true;
  std::string param_String;
  int param_Int = 0;
  float param_Float = 0.0f;
  bool param_Bool = false;
  // backKey: what the device's back key makes of this button (MyButtonBackKey): "" decides by
  // `onClickName`; "leave" marks a page's way out whatever its method is called ("MarketToHome");
  // "pass" a close the key passes by (a block inside a page); "refuse" a page that ignores the
  // key, which then says it cannot be used now.
  std::string backKey;

 protected:
  void Awake() override;
  void Update() override;
  // Frozen: the freeze this button obeys (the one of every touch button).
  virtual bool Frozen() const;

 private:
  bool IsSelected() const;
  bool WithinMoveDistance(engine::Vector3 at) const;

  bool isTouching_ = false;
  // The service lives for the whole process (its object survives scene loads).
  IMyButtonStrategyService* iMyButtonStrategyService_ = nullptr;
};
