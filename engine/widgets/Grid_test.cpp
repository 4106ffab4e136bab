/*
 * Checks the positions that Grid, Table and Anchor give to objects against values worked out by
 * hand. Grid and Table are laid out by a direct Reposition call or, once the grid is enabled
 * again, by the Step that follows; Anchor does its work in a Step. Y points up, so lower rows have
 * smaller y values.
 */
#include "engine/widgets/Grid.h"

#include <gtest/gtest.h>

#include "engine/widgets/Anchor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/WidgetCamera.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class LayoutTest : public WidgetTest {
 protected:
  std::vector<Vector3> Positions(GameObject* parent) {
    std::vector<Vector3> out;
    for (Transform* child : parent->transform()->children()) out.push_back(child->localPosition());
    return out;
  }
};

TEST_F(LayoutTest, GridPlacesCellsByLineAndPivot) {
  auto* grid = Add<Grid>("Grid");
  for (const char* name : {"e", "b", "d", "a", "c"}) Child(name, grid->gameObject());
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  grid->Reposition();
  EXPECT_EQ(Positions(grid->gameObject()),
            (std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}, {0, -100, 0}}));

  grid->arrangement = GridArrangement::Vertical;
  grid->pivot = Pivot::Center;  // the block of 3 columns by 2 rows centred on the grid
  grid->sorting = ChildSorting::Alphabetic;
  grid->Reposition();
  // The centre pivot moves the first cell by half the distance between the outer cells: 2 * 100 /
  // 2 = 100 to the left and 1 * 50 / 2 = 25 up. Columns fill first, so e, the fifth name, opens
  // the third column.
  EXPECT_EQ(grid->transform()->Find("a")->localPosition(), Vector3(-100, 25, 0));
  EXPECT_EQ(grid->transform()->Find("b")->localPosition(), Vector3(-100, -25, 0));
  EXPECT_EQ(grid->transform()->Find("e")->localPosition(), Vector3(100, 25, 0));

  // Re-enabling lays out again, leaving out inactive cells.
  grid->transform()->Find("a")->gameObject()->SetActive(false);
  grid->SetEnabled(false);
  grid->SetEnabled(true);
  Step();
  // The four cells left make two columns of two, so the first one sits at -100 / 2 = -50.
  EXPECT_EQ(grid->transform()->Find("b")->localPosition(), Vector3(-50, 25, 0));
}

TEST_F(LayoutTest, TableRowsTakeTheirTallestCell) {
  auto* table = Add<Table>("Table");
  table->columns = 2;
  table->padding = {5, 4};
  const int heights[] = {20, 60, 30};
  for (int i = 0; i < 3; ++i) {
    auto* cell = Add<Widget>("Cell " + std::to_string(i), table->gameObject());
    cell->SetPivot(Pivot::TopLeft);
    cell->SetDimensions(80 + 20 * i, heights[i]);
  }
  table->Reposition();
  // Padding counts on both sides of a cell: x is 5 + 120 + 5 + 5 = 135, and y is -(4 + 60 + 4 + 4)
  // = -72.
  EXPECT_EQ(Positions(table->gameObject()), (std::vector<Vector3>{{5, -4, 0}, {135, -4, 0}, {5, -72, 0}}));  // column 0 is 120 wide (cell 2)
  table->direction = TableDirection::Up;
  table->Reposition();
  // Positions are those of the top left pivot, so the cell's own height of 30 comes on top of the
  // 72.
  EXPECT_EQ(table->transform()->GetChild(2)->localPosition(), Vector3(5, 72 + 30, 0));
}

TEST_F(LayoutTest, AnchorsPlaceOnceOnTheScreenOrAContainer) {
  auto* close = Child("Close");
  auto* anchor = close->AddComponent<Anchor>();
  anchor->side = Pivot::TopRight;
  anchor->pixelOffset = {-60, -60};
  Step();
  // The screen's top right corner lies at (320, 568) from the centre; the offset takes 60 off
  // both.
  EXPECT_EQ(close->transform()->localPosition(), Vector3(260, 508, 0));
  EXPECT_FALSE(anchor->enabled());

  close->transform()->SetLocalPosition({0, 0, 0});
  Step();
  // The anchor switched itself off after placing, so a later move by code stays.
  EXPECT_EQ(close->transform()->localPosition(), Vector3(0, 0, 0));
  auto* frame = Add<Widget>("Frame");
  frame->SetDimensions(200, 100);
  frame->transform()->SetLocalPosition({50, 50, 0});
  anchor->SetContainer(frame->gameObject());
  anchor->side = Pivot::BottomLeft;
  anchor->relativeOffset = {0.5f, 0};
  anchor->pixelOffset = {};
  anchor->SetEnabled(true);
  Step();
  // The frame's bottom left corner is (50 - 100, 50 - 50) = (-50, 0), and half its width of 200
  // adds 100 to x.
  EXPECT_EQ(close->transform()->localPosition(), Vector3(50, 0, 0));
}

}  // namespace
}  // namespace engine
