/*
 * Lays out a transform's children in rows or columns of equal cells, shifted so that the chosen
 * pivot of the block sits at the parent's origin. Reposition takes the list from ChildList, places
 * each child and then calls onReposition. Setting repositionNow defers this to the next Update, so
 * several changes before it cost one layout.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "engine/templates/Fields.h"

namespace engine {

std::vector<Transform*> ChildList(const Transform* parent, bool hideInactive, ChildSorting sorting) {
  std::vector<Transform*> list;
  for (Transform* child : parent->children()) {
    // Tests the child's own flag, so children under an inactive parent are still listed.
    if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
  }
  if (sorting == ChildSorting::Alphabetic) {
    // Stable, so children with equal names keep their child order.
    std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) { return a->name() < b->name(); });
  }
  return list;
}

std::vector<Transform*> Grid::GetChildList() const { return ChildList(transform(), hideInactive, sorting); }

void Grid::Reposition() {
  // Cleared first, so an onReposition handler that sets it again gets another layout at the next
  // Update.
  repositionNow = false;
  const std::vector<Transform*> children = GetChildList();
  const int count = static_cast<int>(children.size());
  if (count > 0) {
    const bool rows = arrangement == GridArrangement::Horizontal;
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const int lines = (count + perLine - 1) / perLine;
    const int columns = rows ? perLine : lines;
    const int rowCount = rows ? lines : perLine;
    // The block spans (0, 0) to ((columns - 1) w, -(rowCount - 1) h) before the pivot moves it.
    const Vector2 pivotAt = Widget::PivotOffset(pivot);
    // For 3 columns and a pivotAt.x of 0.5 the shift is one cellWidth, so x runs from -cellWidth
    // to cellWidth.
    const float shiftX = pivotAt.x * static_cast<float>(columns - 1) * cellWidth;
    const float shiftY = (1.0f - pivotAt.y) * static_cast<float>(rowCount - 1) * cellHeight;
    for (int i = 0; i < count; ++i) {
      const int inLine = i % perLine;
      const int line = i / perLine;
      const int x = rows ? inLine : line;
      const int y = rows ? line : inLine;
      Transform* child = children[static_cast<std::size_t>(i)];
      const float z = child->localPosition().z;
      child->SetLocalPosition({static_cast<float>(x) * cellWidth - shiftX, -static_cast<float>(y) * cellHeight + shiftY, z});
    }
  }
  // Runs even when there are no children to place.
  onReposition.Invoke();
}

void Grid::Update() {
  if (repositionNow) Reposition();
}

void Grid::DescribeFields(Fields<Grid>& fields) {
  fields.Add("arrangement", &Grid::arrangement,
             {{"Horizontal", GridArrangement::Horizontal}, {"Vertical", GridArrangement::Vertical}})
      .Add("cellWidth", &Grid::cellWidth)
      .Add("cellHeight", &Grid::cellHeight)
      .Add("maxPerLine", &Grid::maxPerLine)
      .Add("sorting", &Grid::sorting, {{"None", ChildSorting::None}, {"Alphabetic", ChildSorting::Alphabetic}})
      .Add("hideInactive", &Grid::hideInactive);
  AddPivotField(fields, "pivot", &Grid::pivot);
}

}  // namespace engine
