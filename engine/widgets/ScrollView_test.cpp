/*
 * Drives scroll views with simulated touches and frame steps and reads the result from the panel's
 * position and clip offset. On the fixture's screen one pixel equals one unit and the centre is at
 * (320, 568), so finger distances compare directly with scroll distances. Most cases share a
 * five-row list built by MakeList; the last one builds a horizontal list that reuses six cells for
 * a hundred items.
 */
#include "engine/widgets/ScrollView.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WrapContentList.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class ScrollViewTest : public WidgetTest {
 protected:
  // A vertical list showing one 200 x 100 row at a time (screen y 518..618), of five rows.
  ScrollView* MakeList(DragEffect effect) {
    list = Add<Panel>("List");
    list->SetClipping(Clipping::Clip);
    list->SetBaseClipRegion({0, 0, 200, 100});
    auto* view = list->gameObject()->AddComponent<ScrollView>();
    view->movement = ScrollMovement::Vertical;
    view->dragEffect = effect;
    for (int i = 0; i < 5; ++i) {
      auto* row = Add<Widget>("Row " + std::to_string(i), list->gameObject());
      row->SetDimensions(200, 100);
      // Rows are centred at 0 to -400, so the content spans -450 to 50 while the region shows -50
      // to 50. That leaves scroll positions from 0 to 400.
      row->transform()->SetLocalPosition({0, -100.0f * i, 0});
      row->gameObject()->AddComponent<BoxCollider>();
      row->SetAutoResizeBoxCollider(true);
      // Touches land on the rows' colliders, and this component passes them up to the view.
      row->gameObject()->AddComponent<ScrollViewItem>();
    }
    return view;
  }
  float Scrolled() const { return list->transform()->localPosition().y; }

  Panel* list = nullptr;
};

TEST_F(ScrollViewTest, DraggingAnItemMovesTheContentUnderAFixedRegion) {
  ScrollView* view = MakeList(DragEffect::None);
  int started = 0, finished = 0;
  view->onDragStarted.Add([&] { ++started; });
  view->onDragFinished.Add([&] { ++finished; });
  Press({320, 568});
  EXPECT_FALSE(view->isDragging());
  MoveTo({320, 590});
  EXPECT_TRUE(view->isDragging());
  MoveTo({320, 668});
  // Both moves count in full: 22 + 78 pixels.
  EXPECT_NEAR(Scrolled(), 100, 1e-3);
  EXPECT_NEAR(list->clipOffset().y, -100, 1e-3);
  // The region stays put on screen: its world corners are where they were.
  EXPECT_NEAR(list->worldCorners()[1].y, root->transform()->TransformPoint({0, 50, 0}).y, 1e-5);
  Release({320, 668});
  EXPECT_FALSE(view->isDragging());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  Step(30);
  EXPECT_NEAR(Scrolled(), 100, 1e-3);  // no momentum
}

TEST_F(ScrollViewTest, PastTheEndADragMovesAtHalfSpeedAndSpringsBack) {
  ScrollView* view = MakeList(DragEffect::MomentumAndSpring);
  Press({320, 568});
  MoveTo({320, 558});  // the drag threshold
  MoveTo({320, 468});  // 90 more pull the top row down past the start of the list
  // Half of the last 90 pixels; the first 10 contribute nothing.
  EXPECT_NEAR(Scrolled(), -45, 1e-3);
  Release({320, 468});
  // Enough frames for the spring to settle within the tolerance below.
  Step(120);
  EXPECT_NEAR(Scrolled(), 0, 0.05);
  EXPECT_NEAR(list->clipOffset().y, 0, 0.05);
  EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, AFlickCoastsAndStops) {
  ScrollView* view = MakeList(DragEffect::MomentumAndSpring);
  int stopped = 0;
  view->onStoppedMoving.Add([&] { ++stopped; });
  Press({320, 568});
  for (int y = 588; y <= 668; y += 20) MoveTo({320, static_cast<float>(y)});
  Release({320, 668});
  const float released = Scrolled();
  Step(5);
  // The finger is already up, so this distance comes from coasting alone.
  EXPECT_GT(Scrolled(), released + 5.0f);
  Step(120);
  EXPECT_EQ(stopped, 1);
  // At 400 the content's bottom edge, -450, meets the region's at -50; the small margin allows for
  // the spring's last bit.
  EXPECT_LE(Scrolled(), 400.05f);  // never past the last row
  view->ResetPosition();
  EXPECT_NEAR(Scrolled(), 0, 1e-3);
}

TEST_F(ScrollViewTest, ASpringMovesThePanelAndKeepsTheRegionInPlace) {
  MakeList(DragEffect::None);
  int done = 0;
  auto* spring = PanelSpring::Begin(list->gameObject(), {0, 300, 0}, 13.0f);
  // Added after Begin but before any frame has run, so the finish can't be missed.
  spring->onFinished.Add([&] { ++done; });
  Step(10);
  EXPECT_GT(Scrolled(), 100);
  // Checked halfway, because the clip offset has to follow on each step and not just at the end.
  EXPECT_NEAR(Scrolled() + list->clipOffset().y, 0, 1e-3);
  Step(120);
  // The spring lands exactly on its target, reports that once and then disables itself.
  EXPECT_FLOAT_EQ(Scrolled(), 300);
  EXPECT_FLOAT_EQ(list->clipOffset().y, -300);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(spring->enabled());
}

TEST_F(ScrollViewTest, AWrapListOfSixCellsShowsAHundredItemsWithTheRightIndices) {
  // A horizontal region 500 wide shows five cells of 100; the list starts at its left edge.
  list = Add<Panel>("List");
  list->SetClipping(Clipping::Clip);
  list->SetBaseClipRegion({0, 0, 500, 100});
  auto* view = list->gameObject()->AddComponent<ScrollView>();
  auto* content = Child("Content", list->gameObject());
  // Places the centre of item 0 at -200, so its left edge lies on the region's left edge at -250.
  content->transform()->SetLocalPosition({-200, 0, 0});
  auto* wrap = content->AddComponent<WrapContentList>();
  wrap->minIndex = 0;
  wrap->maxIndex = 99;
  std::map<const GameObject*, int> shown;
  int outOfRange = 0;
  wrap->onInitializeItem = [&](GameObject* cell, int, int real) {
    shown[cell] = real;
    if (real < 0 || real > 99) ++outOfRange;
  };
  // Five cells fill the region; the sixth covers the gap when the list stands between two items.
  for (int i = 0; i < 6; ++i) {
    auto* cell = Add<Widget>("Cell " + std::to_string(i), content);
    cell->gameObject()->AddComponent<BoxCollider>();
    cell->SetAutoResizeBoxCollider(true);
    cell->gameObject()->AddComponent<ScrollViewItem>();
  }
  Step();

  auto check = [&] {
    // A failed assertion returns from this lambda only, and the swipes carry on.
    ASSERT_EQ(content->transform()->childCount(), 6);
    const float left = list->finalClipRegion().x - 250.0f;
    for (int k = 0; k <= 99; ++k) {
      const float at = -200.0f + 100.0f * k;  // item k's centre in the panel's space
      // Only items whose centre lies inside the region need a cell, and each must have exactly
      // one, so both gaps and duplicates fail.
      if (at < left || at > left + 500.0f) continue;
      int cells = 0;
      for (Transform* cell : content->transform()->children()) {
        if (std::fabs(cell->localPosition().x - 100.0f * k) > 0.5f) continue;
        ++cells;
        EXPECT_EQ(shown[cell->gameObject()], k);
        EXPECT_EQ(wrap->RealIndexOf(cell), k);
      }
      EXPECT_EQ(cells, 1) << "item " << k;
    }
  };
  check();
  // Swipe left again and again, past the end of the list.
  for (int swipe = 0; swipe < 40; ++swipe) {
    Press({560, 568});
    // Each swipe covers 475 pixels in 19 moves, checking after each one. Forty of them add up to
    // 19000, twice the 9500 available, so the later ones push against the end.
    for (float x = 535; x >= 85; x -= 25) {
      MoveTo({x, 568});
      check();
    }
    Release({85, 568});
    check();
  }
  Step(120);
  check();
  EXPECT_EQ(outOfRange, 0);
  // A hundred cells span -250 to 9750, and a region 500 wide ending there has its centre at 9500.
  EXPECT_NEAR(list->finalClipRegion().x, 9500, 0.5);  // item 99 at the region's right edge
  // Back to the start in one jump.
  view->ResetPosition();
  // After the jump the cells need a frame to move to the items at the start.
  Step();
  check();
  EXPECT_NEAR(list->finalClipRegion().x, 0, 0.5);
}

}  // namespace
}  // namespace engine
