/*
 * Checks how Label measures, wraps, shrinks and colours text in its four overflow modes. The tests
 * set text and read sizes straight away, with no frame between, since a getter brings the layout
 * up to date. MakeLabel fixes the font size at 20, where the characters used for widths are 10
 * wide and a line is 20 high, so the expected numbers can be counted by hand.
 */
#include "engine/widgets/Label.h"

#include <gtest/gtest.h>

#include "testing/WidgetTest.h"

namespace engine {
namespace {

class LabelTest : public WidgetTest {
 protected:
  Label* MakeLabel(Overflow mode, int width = 100, int height = 20) {
    auto* label = Add<Label>("Label");
    label->SetFontSize(20);
    // In the modes that resize, the sides that follow the text are replaced at the next layout.
    label->SetDimensions(width, height);
    label->SetOverflow(mode);
    return label;
  }
};

TEST_F(LabelTest, ResizeHeightGrowsWithItsTextAtAFixedWidth) {
  Label* label = MakeLabel(Overflow::ResizeHeight);
  label->SetText("one");
  EXPECT_EQ(label->height(), 20);
  label->SetText("one two three four");  // 180 units of text wrap into two lines of 100
  EXPECT_EQ(label->width(), 100);
  EXPECT_EQ(label->height(), 40);
  label->SetSpacing(0, 6);
  // Spacing goes between lines, not after the last: 20 + 6 + 20 = 46.
  EXPECT_EQ(label->height(), 46);
  label->SetText("[FF0000]one[-] [00FF00]two[-] [0000FF]three[-]");  // tags take no room: "one two" fits
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"one two", "three"}));
}

TEST_F(LabelTest, ResizeFreelyMeasuresTheTextWithoutItsMarkup) {
  Label* label = MakeLabel(Overflow::ResizeFreely);
  label->SetText("Lv.12");
  const int plain = label->width();
  label->SetText("[FFCC00]Lv.[-]12");
  EXPECT_EQ(label->width(), plain);
  EXPECT_EQ(plain, 50);
  EXPECT_EQ(label->height(), 20);
  label->SetText("Lv.12\n[FFCC00AA]second line[-]");
  // The wider line decides: "second line" has 11 characters, so 110.
  EXPECT_EQ(label->width(), 110);
  EXPECT_EQ(label->height(), 40);
  label->SetSupportEncoding(false);
  // 10 characters of opening tag, 11 of text and 3 of closing tag make 24, so 240.
  EXPECT_EQ(label->width(), 240);  // "[FFCC00AA]second line[-]" is now all text
}

TEST_F(LabelTest, ShrinkAndClampKeepTheBoxAndFitTheText) {
  Label* shrink = MakeLabel(Overflow::ShrinkContent, 60, 20);
  shrink->SetText("abcdefghijkl");
  EXPECT_EQ(shrink->width(), 60);
  // A character is half as wide as the font size: at 10 the twelve take 12 * 5 = 60 and just fit.
  // At 11 they would need 66, and two lines would be 22 high in a box of 20.
  EXPECT_EQ(shrink->finalFontSize(), 10);
  EXPECT_LE(shrink->printedSize().x, 60);

  Label* clamp = MakeLabel(Overflow::ClampContent, 40, 45);
  clamp->SetText("aa bb cc dd");
  // "aa bb" would be 50 wide in a box of 40, so each word gets a line; a third line would reach
  // 60, past the height of 45.
  EXPECT_EQ(clamp->lines(), (std::vector<std::string>{"aa", "bb"}));
  EXPECT_EQ(clamp->height(), 45);
}

TEST_F(LabelTest, ColourRunsCarryTheLabelsFinalAlpha) {
  Label* label = MakeLabel(Overflow::ResizeFreely);
  label->SetColor(Color(1, 1, 1, 0.5f));
  rootPanel->SetAlpha(0.5f);
  label->SetText("a[FF0000]b[-]");
  const auto runs = label->colorRuns();
  ASSERT_EQ(runs.size(), 2u);
  // The label's alpha times the panel's: 0.5 * 0.5 = 0.25. A tag without alpha replaces the colour
  // and keeps this alpha.
  EXPECT_FLOAT_EQ(runs[0].color.a, 0.25f);
  EXPECT_EQ(runs[1].color, Color(1, 0, 0, 0.25f));
}

// The code points kept for drawing follow every change of the text and of the markup switch.
TEST_F(LabelTest, TheCodePointsKeptForDrawingFollowTheTextAndTheMarkupSwitch) {
  Label* label = MakeLabel(Overflow::ResizeFreely);
  label->SetText("a[FF0000]b");
  ASSERT_EQ(label->taggedCodePoints().size(), 2u);
  // An empty tag means the character takes the label's draw colour.
  EXPECT_FALSE(label->taggedCodePoints()[0].tag.has_value());
  EXPECT_EQ(label->taggedCodePoints()[1].tag, Color(1, 0, 0, 1));
  label->SetSupportEncoding(false);
  // With markup off the 8 characters of the tag count too: 1 + 8 + 1 = 10.
  EXPECT_EQ(label->taggedCodePoints().size(), 10u);
  label->SetText("\xE4\xBD\xA0 x");
  ASSERT_EQ(label->lineCodePoints().size(), 1u);
  EXPECT_EQ(label->lineCodePoints()[0], U"\u4F60 x");
}

TEST_F(LabelTest, PivotDecidesWhichWayAResizedLabelGrows) {
  Label* label = MakeLabel(Overflow::ResizeFreely);
  label->SetPivot(Pivot::Left);
  label->SetText("abcd");
  // A left pivot holds the left edge at x = 0, so the 40 units of text extend to the right and the
  // height of 20 is split evenly about y = 0.
  EXPECT_EQ(label->localCorners()[0], Vector3(0, -10, 0));
  EXPECT_EQ(label->localCorners()[2], Vector3(40, 10, 0));
  label->SetPivot(Pivot::TopRight);
  // The same 40 by 20 box now hangs left and down from the pivot, which puts its centre at half
  // its size.
  EXPECT_EQ(label->localCenter(), Vector3(-20, -10, 0));
}

}  // namespace
}  // namespace engine
