#include "layout/PageClip.h"

#include <gtest/gtest.h>

#include "engine/widgets/Panel.h"
#include "services/net/GameGate.h"
#include "testing/WidgetTest.h"

namespace {

TEST(PageClipTest, EachClassWithItsOwnRectangleTakesItAndEveryOtherTheNormalOne) {
  const layout::PageClipRects rects{{0, 0.1f, 1, 0.8f}, {0, 0.2f, 1, 0.7f}, {0, 0.3f, 1, 0.6f},
                                    {0, 0.4f, 1, 0.5f}, {0, 0.5f, 1, 0.4f}, {0, 0.6f, 1, 0.3f}};
  const struct {
    ResolutionType screen;
    float y;
  } cases[] = {{ResolutionType::iPX, 0.2f},         {ResolutionType::Samsun, 0.3f},   {ResolutionType::iPadPro, 0.4f},
               {ResolutionType::SonyXperia1, 0.5f}, {ResolutionType::HuaWei, 0.6f},   {ResolutionType::SBSamsun, 0.1f},
               {ResolutionType::iphone, 0.1f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(layout::PageClipRect(c.screen, rects).y, c.y) << static_cast<int>(c.screen);
}

class PageClipPanelTest : public engine::WidgetTest {};

// A page's rectangle cut to its list's clipping region (on this 640 x 1136 screen one pixel is
// one unit): a rectangle reaching past the list loses what lies over the page's header and
// buttons; one inside the list, or one the list does not meet, stays as it is.
TEST_F(PageClipPanelTest, AClipRectangleIsCutToItsListsRegion) {
  auto* list = Add<engine::Panel>("List");
  list->SetClipping(engine::Clipping::Clip);
  list->SetBaseClipRegion({0, -80, 600, 750});  // x 20 to 620, y 113 to 863 on the screen
  Step();
  const engine::Rect cut = layout::WithinPanel({0, 0.094f, 1, 0.806f}, *list);
  EXPECT_NEAR(cut.x, 20.0f / 640, 1e-4f);
  EXPECT_NEAR(cut.xMax(), 620.0f / 640, 1e-4f);
  EXPECT_NEAR(cut.y, 113.0f / 1136, 1e-4f) << "the buttons under the list are clipped";
  EXPECT_NEAR(cut.yMax(), 863.0f / 1136, 1e-4f) << "the header over the list is clipped";
  const engine::Rect inside{0.2f, 0.3f, 0.5f, 0.3f};
  EXPECT_EQ(layout::WithinPanel(inside, *list), inside);
  const engine::Rect apart{0, 0.9f, 1, 0.1f};
  EXPECT_EQ(layout::WithinPanel(apart, *list), apart) << "a rectangle the list does not meet";
}

}  // namespace
