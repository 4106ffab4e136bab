// MyUIButtonColor: a colour-state button that follows drags only for its own press: a drag that
// began on another object and moves across it leaves its colour as it is.
//
// Example:
//   auto* tint = buttonObject->AddComponent<MyUIButtonColor>();
//   tint->SetTweenTarget(background->gameObject());
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/ColorButton.h"

class MyUIButtonColor : public engine::ComponentOf<MyUIButtonColor, engine::ColorButton> {
 public:
  ZORV_COMPONENT(MyUIButtonColor);
  static void DescribeFields(engine::Fields<MyUIButtonColor>& fields);
  void OnDragOver(engine::GameObject* dragged) override;
  void OnDragOut(engine::GameObject* dragged) override;

 private:
  bool OwnPress() const;
};
