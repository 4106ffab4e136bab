// Slider: a ProgressBar the player drags: pressing the bar or its thumb and moving sets the value
// to the touch's place along the bar.
//
// The bar's own object needs a box collider; a thumb with a collider of its own drags too. Drag
// finished handlers run when the touch lifts.
//
// Example:
//   auto* volume = barObject->AddComponent<engine::Slider>();
//   volume->SetBackground(track);
//   volume->SetForeground(fill);
//   volume->SetThumb(knob->transform());
//   volume->onDragFinished.Add([volume] { Save(volume->value()); });
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetMessages.h"

namespace engine {

class Slider : public ComponentOf<Slider, ProgressBar> {
 public:
  ZORV_COMPONENT(Slider);
  static void DescribeFields(Fields<Slider>& fields);
  CallbackList<> onDragFinished;

  // ValueAt: the value a touch at that screen point would give.
  float ValueAt(Vector2 screenPoint) const;

  static void Messages(MessageTable& table);
  void OnPress(bool down);
  void OnDrag(DragDelta* drag);

 protected:
  void Start() override;
};

}  // namespace engine
