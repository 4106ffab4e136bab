/*
 * Checks list items by real touches and by their setters, and the bag list's wrapping arithmetic.
 * The fixture builds cells at known places, so a touch position can be worked out from the row
 * number. The log is part of what is tested: a missing widget has to stay silent until isDebug is
 * on.
 */
#include "ui/controls/ItemBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "testing/WidgetTest.h"
#include "ui/controls/PlayerBagWrapContent.h"

namespace {

class ListItemTest : public engine::WidgetTest {
 protected:
  // Cell: a list cell of 600 x 100 at row `row` from the top, with a label but no icon.
  ItemBar* Cell(int row) {
    engine::GameObject* object = Child("Cell" + std::to_string(row));
    auto* background = object->AddComponent<engine::AtlasSprite>();
    object->AddComponent<engine::BoxCollider>();
    // Set before the dimensions, so that the collider, which the touch has to hit, follows the 600
    // x 100 size.
    background->SetAutoResizeBoxCollider(true);
    background->SetDimensions(600, 100);
    // Rows are 110 apart for a height of 100, leaving a gap of 10. Row 0 sits at y = 400 and row 2
    // at 400 - 220 = 180.
    object->transform()->SetLocalPosition({0.0f, 400.0f - 110.0f * static_cast<float>(row), 0.0f});
    auto* item = object->AddComponent<ItemBar>();
    item->ItemBG = background;
    item->LabMainIntro = Child("Intro", object)->AddComponent<engine::Label>();
    return item;
  }
};

TEST_F(ListItemTest, ClickedItemsReportTheirIndex) {
  std::vector<int> clicked;
  for (int row = 0; row < 4; ++row) Cell(row)->SetClickFunc(row, [&](int index) { clicked.push_back(index); });
  Step();
  // Adding 320 and 568 turns a cell's local position into a screen position, so row 2 is touched
  // at y = 748. Touching row 2 before row 0 shows that the reports follow the clicks, not the
  // order of creation.
  Touch({320, 568 + 400 - 110 * 2});  // row 2
  Touch({320, 568 + 400});            // row 0
  EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
}

TEST_F(ListItemTest, SettersSkipWidgetsTheTemplateLacks) {
  ItemBar* item = Cell(0);
  item->SetMainICON("icon_coin", engine::Color::red());  // no icon: nothing, and no error
  item->SetMainIntro("Coins", engine::Color::green());
  EXPECT_EQ(item->LabMainIntro->text(), "Coins");

  item->SetSpriteName(item->ItemBG.Get(), "cell");
  item->SetSpriteNameandColor(item->ItemBG.Get(), engine::Color::blue(), "");
  EXPECT_EQ(item->ItemBG->spriteName(), "cell");
  EXPECT_EQ(item->ItemBG->color(), engine::Color::blue());
  // This has to stand before isDebug is switched on, since the same missing icon then writes an
  // error line.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));

  item->isDebug = true;
  item->SetMainICON("icon_coin", engine::Color::red());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ItemBar.SetMainICON"));
}

TEST(PlayerBagWrapContentTest, AJumpReWrapsOncePerFullSetOfCellsAndAnEmptyListNever) {
  struct Case {
    int rows, cells, rewraps;
  };
  // The expected counts equal (rows - 1) / cells rounded down: 9 / 5 = 1, 9 / 11 = 0, 11 / 5 = 2
  // and 4 / 5 = 0. With no cells the division is impossible, and 0 is expected.
  for (const Case& c : {Case{10, 5, 1}, Case{10, 11, 0}, Case{12, 5, 2}, Case{5, 5, 0}, Case{10, 0, 0}}) {
    EXPECT_EQ(PlayerBagWrapContent::RewrapCount(c.rows, c.cells), c.rewraps) << c.rows << " rows, " << c.cells << " cells";
  }
}

TEST_F(ListItemTest, AnEmptyBagListMovesItsPanelWithoutReWrapping) {
  engine::GameObject* content = Child("Content");
  auto* panel = content->AddComponent<engine::Panel>();
  auto* bag = Child("Bag", content)->AddComponent<PlayerBagWrapContent>();
  bag->itemSize = 100;
  Step();
  ASSERT_EQ(bag->myChildrenCount, 0);
  bag->UiWrapWithLong(3);
  // Three rows of 100 move the content up by 300, and the clip offset goes down by the same
  // amount, so the visible window stays where it was.
  EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 300.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset().y, -300.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without cells"));
}

}  // namespace
