/*
 * Checks value snapping, the change handlers and the two ways a foreground shows the value. The
 * bars are driven through their public setters, and the results are read back from the widgets
 * they control.
 */
#include "engine/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include "engine/widgets/AtlasSprite.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class ProgressBarTest : public WidgetTest {};

TEST_F(ProgressBarTest, StepsSnapTheValue) {
  auto* bar = Add<ProgressBar>("Bar");
  const struct { int steps; float in, out; } cases[] = {
      {0, 0.33f, 0.33f}, {0, 1.7f, 1.0f}, {0, -2.0f, 0.0f}, {5, 0.3f, 0.25f}, {5, 0.4f, 0.5f}, {2, 0.49f, 0.0f},
  };
  // Steps are set first, since the value is snapped as it is set: with 5 steps 0.4 * 4 = 1.6
  // rounds to 2, which is 0.5.
  for (const auto& c : cases) {
    bar->SetNumberOfSteps(c.steps);
    bar->SetValue(c.in);
    EXPECT_FLOAT_EQ(bar->value(), c.out) << c.steps << " steps, " << c.in;
  }
}

TEST_F(ProgressBarTest, HandlersRunOnChangeAndCanBeRemovedWhileTheyRun) {
  auto* bar = Add<ProgressBar>("Bar");
  std::vector<std::string> calls;
  int second = 0;
  bar->AddOnChange([&] {
    calls.push_back("first " + std::to_string(ProgressBar::current->value()).substr(0, 3));
    // Removes the second handler before its turn in the same run, so it must not be called even
    // once. `second` is captured by reference because its handle is only known afterwards.
    bar->RemoveOnChange(second);
  });
  second = bar->AddOnChange([&] { calls.push_back("second"); });
  bar->SetValue(0.5f);
  bar->SetValue(0.5f);  // no change, no call
  bar->SetValue(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 0.5", "first 0.2"}));
  EXPECT_EQ(ProgressBar::current, nullptr);
  EXPECT_FALSE(bar->RemoveOnChange(second));
}

TEST_F(ProgressBarTest, FilledForegroundFillsAndOtherForegroundsResize) {
  auto* filled = Add<ProgressBar>("Energy");
  auto* fill = Add<AtlasSprite>("Fill", filled->gameObject());
  fill->SetType(SpriteType::Filled);
  filled->SetForeground(fill);
  filled->SetDirection(BarDirection::TopToBottom);
  filled->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_EQ(fill->fillDirection(), FillDirection::Vertical);
  EXPECT_TRUE(fill->invert());

  auto* sized = Add<ProgressBar>("Blood");
  auto* back = Add<Widget>("Back", sized->gameObject());
  back->SetDimensions(200, 20);
  auto* front = Add<Widget>("Front", sized->gameObject());
  // With a left pivot at -100 the widget grows rightwards from the background's left edge.
  front->SetPivot(Pivot::Left);
  front->transform()->SetLocalPosition({-100, 0, 0});
  auto* thumb = Child("Thumb", sized->gameObject());
  sized->SetBackground(back);
  sized->SetForeground(front);
  sized->SetThumb(thumb->transform());
  sized->SetValue(0.3f);
  EXPECT_EQ(front->width(), 60);
  // 30 percent of the 200 wide track from its left end: -100 + 60 = -40.
  EXPECT_NEAR(thumb->transform()->localPosition().x, -40, 1e-3);
  sized->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(back->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(sized->alpha(), 0.5f);
}

}  // namespace
}  // namespace engine
