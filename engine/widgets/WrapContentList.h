// WrapContentList: a long list shown with a few cells that are moved round as it scrolls.
//
// It sits under a scroll view's panel; its children are the cells, one `itemSize` apart along
// the scroll view's direction. When a cell leaves the panel's region by more than half the cells'
// span, it moves to the other end and its item-initialise callback runs with the cell, its wrap
// index (its place among the cells) and its real index: its position along the list divided by
// the item size, so 0, 1, 2, ... going right, and 0, -1, -2, ... going down. With minIndex below
// maxIndex, cells never move to a real index outside that range and the scroll view is kept
// within it; with both equal the list is endless. Subclasses may override UpdateItem to place
// or fill cells their own way.
//
// Example:
//   auto* list = content->AddComponent<engine::WrapContentList>();
//   list->itemSize = 120;
//   list->minIndex = 1 - static_cast<int>(rows.size());   // a vertical list of rows.size() rows
//   list->maxIndex = 0;
//   list->onInitializeItem = [&](engine::GameObject* cell, int, int real) { Fill(cell, rows[-real]); };
//   list->SortBasedOnScrollMovement();
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

class Panel;
class ScrollView;

class WrapContentList : public ComponentOf<WrapContentList> {
 public:
  ZORV_COMPONENT(WrapContentList);
  static void DescribeFields(Fields<WrapContentList>& fields);
  int itemSize = 100;
  int minIndex = 0;
  int maxIndex = 0;
  std::function<void(GameObject* item, int wrapIndex, int realIndex)> onInitializeItem;

  // SortBasedOnScrollMovement: takes the cells in their current order along the list and lines
  // them up from real index 0; SortAlphabetically does the same in name order.
  void SortBasedOnScrollMovement();
  void SortAlphabetically();
  // WrapContent: moves the cells that left the region round to the other end (re-wrap).
  void WrapContent();
  // horizontal: the list runs along x (its scroll view moves horizontally).
  bool horizontal() const;
  // RealIndexOf: a cell's real index from its position.
  int RealIndexOf(const Transform* item) const;
  const std::vector<Transform*>& items() const { return items_.value; }

  void Update() override;

 protected:
  void Start() override;
  // UpdateItem: a cell took a new place; by default it runs onInitializeItem.
  virtual void UpdateItem(Transform* item, int wrapIndex);
  // ResetChildPositions: lines the cells up one item size apart from the list's origin; a list
  // whose first cell has a height of its own places them its way after this.
  virtual void ResetChildPositions();

 private:
  void Find();
  bool InRange(int realIndex) const { return minIndex == maxIndex || (realIndex >= minIndex && realIndex <= maxIndex); }

  detail::Uncopied<std::vector<Transform*>> items_;
  detail::Uncopied<Ref<Behaviour>> panel_;
  detail::Uncopied<Ref<Behaviour>> scrollView_;
  detail::Uncopied<Vector2> lastClipOffset_;
  detail::Uncopied<bool> wrapped_;
};

}  // namespace engine
