/*
 * Lays text out lazily: setters mark the layout dirty, and the first getter that needs a result
 * runs ProcessLayout, which fills the mutable caches and clears the mark. Several changes in a row
 * therefore cost one layout. In the two resize modes the layout also writes the widget's stored
 * size, so the box follows the text. Draw colour stays out of the caches and is applied when
 * colour runs are asked for.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/crypto/Utf8.h"
#include "engine/templates/Fields.h"

namespace engine {

void Label::SetText(std::string text) {
  // Setting the same text again keeps the layout, so callers can do it every frame at little cost.
  if (text == text_) return;
  text_ = std::move(text);
  layoutDirty_ = true;
}

void Label::AssignText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  layoutDirty_ = true;
}

void Label::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  layoutDirty_ = true;
  // The font is also the widget's material name, so a new one affects more than the layout.
  MaterialChanged();
}

void Label::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == fontSize_) return;
  fontSize_ = size;
  layoutDirty_ = true;
}

void Label::SetOverflow(Overflow mode) {
  if (mode == overflow_) return;
  overflow_ = mode;
  layoutDirty_ = true;
}

void Label::SetSpacing(int x, int y) {
  spacingX_ = x;
  spacingY_ = y;
  layoutDirty_ = true;
}

void Label::SetSupportEncoding(bool on) {
  supportEncoding_ = on;
  layoutDirty_ = true;
}

void Label::SetWidth(int width) {
  Widget::SetWidth(width);
  // The width decides where lines wrap and how far text shrinks. With ResizeFreely the next layout
  // replaces the width set here.
  layoutDirty_ = true;
}

void Label::SetHeight(int height) {
  Widget::SetHeight(height);
  layoutDirty_ = true;
}

Vector2 Label::printedSize() const {
  ProcessLayout();
  return printedSize_;
}

int Label::finalFontSize() const {
  ProcessLayout();
  return finalFontSize_;
}

const std::vector<std::string>& Label::lines() const {
  ProcessLayout();
  return lines_;
}

std::vector<ColorRun> Label::colorRuns() const {
  // With markup off, tags are ordinary characters, so the whole text is one run. The draw colour
  // is read at each call, so a change of alpha needs no new layout.
  if (!supportEncoding_) return {ColorRun{text_, drawColor()}};
  return TextLayout::ColorRuns(text_, drawColor());
}

const std::vector<TaggedCodePoint>& Label::taggedCodePoints() const {
  ProcessLayout();
  return tagged_;
}

const std::vector<std::u32string>& Label::lineCodePoints() const {
  ProcessLayout();
  return lineCodePoints_;
}

void Label::ProcessLayout() const {
  if (!layoutDirty_) return;
  // Cleared before the work, so a call that comes back here during the layout returns at once.
  layoutDirty_ = false;
  TextLayout::Settings s;
  s.fontSize = fontSize_;
  s.spacingX = spacingX_;
  s.spacingY = spacingY_;
  s.encoding = supportEncoding_;
  TextLayout::Result r;
  switch (overflow_) {
    case Overflow::ResizeFreely:
      // A zero stands for no limit on that side: here neither width nor height holds the text,
      // below the width alone does.
      r = TextLayout::Build(text_, s, 0.0f, 0.0f);
      break;
    case Overflow::ResizeHeight:
      r = TextLayout::Build(text_, s, static_cast<float>(storedWidth()), 0.0f);
      break;
    case Overflow::ClampContent:
      r = TextLayout::Build(text_, s, static_cast<float>(storedWidth()), static_cast<float>(storedHeight()),
                            TextLayout::Fit::Clamp);
      break;
    case Overflow::ShrinkContent:
      r = TextLayout::Build(text_, s, static_cast<float>(storedWidth()), static_cast<float>(storedHeight()),
                            TextLayout::Fit::Shrink);
      break;
  }
  lines_ = std::move(r.lines);
  // Both code point caches are rebuilt with the lines, so drawing does not see the lines of one
  // text with the characters of another.
  lineCodePoints_.clear();
  for (const std::string& line : lines_) lineCodePoints_.push_back(Utf8::ToCodePoints(line));
  TextLayout::TaggedCodePoints(text_, supportEncoding_, tagged_);
  printedSize_ = r.size;
  finalFontSize_ = r.fontSize;
  if (overflow_ == Overflow::ResizeFreely) {
    // Rounded up, so a text 49.2 wide gets a box of 50 and is not cut. StoreSize is used because
    // SetWidth and SetHeight would mark the layout dirty again.
    StoreSize(static_cast<int>(std::ceil(r.size.x)), static_cast<int>(std::ceil(r.size.y)));
  } else if (overflow_ == Overflow::ResizeHeight) {
    StoreSize(storedWidth(), static_cast<int>(std::ceil(r.size.y)));
  }
}

void Label::DescribeFields(Fields<Label>& fields) {
  // Text, font and font size go through their setters, so a loaded size below 1 is raised to 1.
  // The gradient and effect values are bound directly; ProcessLayout reads none of them.
  fields.Inherit<Widget>()
      .Add("text", &Label::SetText)
      .Add("font", &Label::SetFont)
      .Add("fontSize", &Label::SetFontSize)
      .Add("overflow", &Label::overflow_,
           {{"ShrinkContent", Overflow::ShrinkContent}, {"ClampContent", Overflow::ClampContent},
            {"ResizeFreely", Overflow::ResizeFreely}, {"ResizeHeight", Overflow::ResizeHeight}})
      .Add("spacingX", &Label::spacingX_)
      .Add("spacingY", &Label::spacingY_)
      .Add("supportEncoding", &Label::SetSupportEncoding)
      .Add("applyGradient", &Label::SetApplyGradient)
      .Add("gradientTop", &Label::gradientTop_)
      .Add("gradientBottom", &Label::gradientBottom_)
      .Add("effect", &Label::effect_,
           {{"None", LabelEffect::None}, {"Shadow", LabelEffect::Shadow}, {"Outline", LabelEffect::Outline}})
      .Add("effectColor", &Label::effectColor_);
}

}  // namespace engine
