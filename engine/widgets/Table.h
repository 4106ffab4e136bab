// Table: lays its children out in rows of `columns` cells, each cell as large as its content.
//
// A child's size is the bounds of the widgets in its tree; a column is as wide as its widest
// cell and a row as high as its highest, plus `padding` on each side. Rows run down (or up).
// With columns at 0 all children share one row. It lays out like Grid: at start, on Reposition,
// and after repositionNow or being enabled again.
//
// Example:
//   auto* table = rows->AddComponent<engine::Table>();
//   table->columns = 1;
//   table->padding = {0, 4};
//   table->Reposition();                       // rows of different heights, 8 apart
#pragma once

#include "engine/math/Vector2.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/Grid.h"

namespace engine {

enum class TableDirection { Down, Up };

class Table : public ComponentOf<Table> {
 public:
  ZORV_COMPONENT(Table);
  static void DescribeFields(Fields<Table>& fields);
  int columns = 0;
  TableDirection direction = TableDirection::Down;
  Vector2 padding;
  ChildSorting sorting = ChildSorting::None;
  bool hideInactive = true;
  bool repositionNow = false;
  CallbackList<> onReposition;

  void Reposition();
  void Update() override;

 protected:
  void Start() override { Reposition(); }
  void OnEnable() override { repositionNow = true; }
};

}  // namespace engine
