#include "engine/widgets/Table.h"

#include <algorithm>
#include <optional>

#include "engine/templates/Fields.h"

namespace engine {
namespace {

struct Cell {
  Transform* child;
  Vector2 min;  // the content's bounds relative to the child's position, in the table's space
  Vector2 max;
};

Cell Measure(const Transform* table, Transform* child) {
  Cell cell{child, {}, {}};
  std::optional<std::pair<Vector2, Vector2>> box;
  const Vector3 origin = child->localPosition();
  for (const Widget* widget : child->gameObject()->GetComponentsInChildren<Widget>()) {
    for (const Vector3& corner : widget->worldCorners()) {
      const Vector3 local = table->InverseTransformPoint(corner) - origin;
      const Vector2 p{local.x, local.y};
      if (!box) box.emplace(p, p);
      box->first = {std::min(box->first.x, p.x), std::min(box->first.y, p.y)};
      box->second = {std::max(box->second.x, p.x), std::max(box->second.y, p.y)};
    }
  }
  if (box) {
    cell.min = box->first;
    cell.max = box->second;
  }
  return cell;
}

}  // namespace

void Table::Reposition() {
  repositionNow = false;
  std::vector<Cell> cells;
  for (Transform* child : ChildList(transform(), hideInactive, sorting)) cells.push_back(Measure(transform(), child));
  const int count = static_cast<int>(cells.size());
  const int perRow = columns > 0 ? columns : std::max(count, 1);
  const int rows = (count + perRow - 1) / perRow;
  std::vector<float> widths(static_cast<std::size_t>(perRow), 0.0f);
  std::vector<float> heights(static_cast<std::size_t>(rows), 0.0f);
  for (int i = 0; i < count; ++i) {
    const Cell& c = cells[static_cast<std::size_t>(i)];
    auto& w = widths[static_cast<std::size_t>(i % perRow)];
    auto& h = heights[static_cast<std::size_t>(i / perRow)];
    w = std::max(w, c.max.x - c.min.x);
    h = std::max(h, c.max.y - c.min.y);
  }
  float y = 0.0f;
  for (int row = 0; row < rows; ++row) {
    float x = 0.0f;
    for (int column = 0; column < perRow; ++column) {
      const int i = row * perRow + column;
      if (i >= count) break;
      const Cell& c = cells[static_cast<std::size_t>(i)];
      const float z = c.child->localPosition().z;
      const float top = direction == TableDirection::Down ? -(y + padding.y) - c.max.y : y + padding.y - c.min.y;
      c.child->SetLocalPosition({x + padding.x - c.min.x, top, z});
      x += widths[static_cast<std::size_t>(column)] + padding.x * 2.0f;
    }
    y += heights[static_cast<std::size_t>(row)] + padding.y * 2.0f;
  }
  onReposition.Invoke();
}

void Table::Update() {
  if (repositionNow) Reposition();
}

void Table::DescribeFields(Fields<Table>& fields) {
  fields.Add("columns", &Table::columns)
      .Add("direction", &Table::direction, {{"Down", TableDirection::Down}, {"Up", TableDirection::Up}})
      .Add("padding", &Table::padding)
      .Add("sorting", &Table::sorting, {{"None", ChildSorting::None}, {"Alphabetic", ChildSorting::Alphabetic}})
      .Add("hideInactive", &Table::hideInactive);
}

}  // namespace engine
