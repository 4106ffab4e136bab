// PageSlot: a place in a scene that holds a page part kept in a template of its own (the home
// screen's free-coin view, level-gift button and daily-advert part). When its object wakes it
// builds the template `page` under itself, once; a template that does not load is logged by
// UiPages and the slot stays empty.
//
// Example (in a scene):
//   {"name": "FreeCoin", "components": [{"type": "PageSlot", "fields": {"page": "UI/FreeCoinView"}}]}
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}  // namespace engine

class PageSlot : public engine::ComponentOf<PageSlot> {
 public:
  ZORV_COMPONENT(PageSlot);
  static void DescribeFields(engine::Fields<PageSlot>& fields);

  void Awake() override;

  std::string page;
  // built: the page built in the slot, or null.
  engine::Ref<engine::GameObject> built;
};
