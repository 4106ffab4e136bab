// ScrollViewContainer: registers the scroll view on its object, at its first frame, in the one
// list that every touch button tests while it is pressed (a dragged list cancels the press).
// Entries stay for the process; a destroyed scroll view's entry reads as gone.
//
// Example:
//   list->gameObject()->AddComponent<ScrollViewContainer>();
//   if (MyButton::IsScrollViewDragging()) ...
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class ScrollView;
}

class ScrollViewContainer : public engine::ComponentOf<ScrollViewContainer> {
 public:
  ZORV_COMPONENT(ScrollViewContainer);
  static std::vector<engine::Ref<engine::ScrollView>>& scrollViews();

 protected:
  void Start() override;
};
