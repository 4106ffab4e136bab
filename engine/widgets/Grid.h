// Grid: lays its children out in cells of a fixed size, row by row or column by column.
//
// With maxPerLine above 0 a line holds that many cells before the next begins. The pivot says
// which point of the whole block sits on the grid's position (top left: the first cell there).
// Children are placed in their order (or by name), inactive ones skipped unless hideInactive is
// off. The grid lays out when it starts, on Reposition, and in the first Update after
// repositionNow is set or the grid is enabled again (pages switch a grid off and on to re-lay it).
//
// Example:
//   auto* grid = cells->AddComponent<engine::Grid>();
//   grid->cellWidth = 120;
//   grid->cellHeight = 150;
//   grid->maxPerLine = 4;
//   grid->Reposition();
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class GridArrangement { Horizontal, Vertical };
enum class ChildSorting { None, Alphabetic };

class Grid : public ComponentOf<Grid> {
 public:
  ZORV_COMPONENT(Grid);
  static void DescribeFields(Fields<Grid>& fields);
  GridArrangement arrangement = GridArrangement::Horizontal;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int maxPerLine = 0;
  Pivot pivot = Pivot::TopLeft;
  ChildSorting sorting = ChildSorting::None;
  bool hideInactive = true;
  bool repositionNow = false;
  CallbackList<> onReposition;

  void Reposition();
  // GetChildList: the children the grid places, in placing order.
  std::vector<Transform*> GetChildList() const;

  void Update() override;

 protected:
  void Start() override { Reposition(); }
  void OnEnable() override { repositionNow = true; }
};

// ChildList: a layout's children, the inactive ones left out when asked, sorted by name when asked.
std::vector<Transform*> ChildList(const Transform* parent, bool hideInactive, ChildSorting sorting);

}  // namespace engine
