// Label: a widget that shows text, laid out by the built-in font metric (see TextLayout.h).
//
// The overflow mode says how text meets the label's box: ShrinkContent lowers the font size until
// the wrapped text fits, ClampContent wraps and cuts the lines that pass the height, ResizeFreely
// makes the box as large as the text (no wrapping), ResizeHeight wraps at the width and makes the
// box as high as the text. Sizes are up to date as soon as the text is set. Colour markup
// ("[RRGGBB]", "[RRGGBBAA]", "[-]") colours runs of text and takes no room.
//
// Example:
//   auto* name = object->AddComponent<engine::Label>();
//   name->SetOverflow(engine::Overflow::ResizeFreely);
//   name->SetFontSize(24);
//   name->SetText("[FFCC00]Lv.[-]12");
//   int w = name->width();                       // 60: "Lv.12" at 24, the tags take no room
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class LabelEffect { None, Shadow, Outline };

class Label : public ComponentOf<Label, Widget> {
 public:
  ZORV_COMPONENT(Label);
  static void DescribeFields(Fields<Label>& fields);
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // AssignText: the same, reusing the text's storage (a label that cycles through a few texts
  // allocates nothing once it has held the longest).
  void AssignText(std::string_view text);
  // ReserveText: room for a text of `size` characters, for a label whose first long text comes
  // mid-run (AssignText then makes nothing).
  void ReserveText(std::size_t size) { text_.reserve(size); }

  // font: the font asset's name; labels of one font batch together.
  const std::string& font() const { return font_; }
  void SetFont(std::string font);
  int fontSize() const { return fontSize_; }
  // SetFontSize: at least 1.
  void SetFontSize(int size);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow mode);
  int spacingX() const { return spacingX_; }
  int spacingY() const { return spacingY_; }
  void SetSpacing(int x, int y);
  // supportEncoding: whether colour markup is read (on by default).
  bool supportEncoding() const { return supportEncoding_; }
  void SetSupportEncoding(bool on);

  bool applyGradient() const { return applyGradient_; }
  void SetApplyGradient(bool on) { applyGradient_ = on; }
  Color gradientTop() const { return gradientTop_; }
  Color gradientBottom() const { return gradientBottom_; }
  void SetGradient(Color top, Color bottom) { gradientTop_ = top; gradientBottom_ = bottom; }
  LabelEffect effect() const { return effect_; }
  Color effectColor() const { return effectColor_; }
  void SetEffect(LabelEffect effect, Color color = Color::black()) { effect_ = effect; effectColor_ = color; }

  // printedSize: the size the laid-out text takes.
  Vector2 printedSize() const;
  // finalFontSize: the font size drawn (below fontSize when ShrinkContent had to shrink).
  int finalFontSize() const;
  // lines: the visible text of each drawn line, markup removed.
  const std::vector<std::string>& lines() const;
  // colorRuns: the visible text in runs of one colour, with the label's draw colour outside tags.
  std::vector<ColorRun> colorRuns() const;
  // taggedCodePoints / lineCodePoints: the visible text and each laid-out line as code points,
  // kept with the layout so that drawing a label that did not change builds nothing.
  const std::vector<TaggedCodePoint>& taggedCodePoints() const;
  const std::vector<std::u32string>& lineCodePoints() const;

  void SetWidth(int width) override;
  void SetHeight(int height) override;
  void MarkAsChanged() override { layoutDirty_ = true; }
  std::string_view materialName() const override { return font_; }

 protected:
  void ProcessLayout() const override;

 private:
  std::string text_;
  std::string font_ = "Default";
  int fontSize_ = 16;
  Overflow overflow_ = Overflow::ShrinkContent;
  int spacingX_ = 0;
  int spacingY_ = 0;
  bool supportEncoding_ = true;
  bool applyGradient_ = false;
  Color gradientTop_ = Color::white();
  Color gradientBottom_ = Color(0.7f, 0.7f, 0.7f, 1.0f);
  LabelEffect effect_ = LabelEffect::None;
  Color effectColor_ = Color::black();

  mutable bool layoutDirty_ = true;
  mutable std::vector<std::string> lines_;
  mutable std::vector<std::u32string> lineCodePoints_;
  mutable std::vector<TaggedCodePoint> tagged_;
  mutable Vector2 printedSize_;
  mutable int finalFontSize_ = 16;
};

}  // namespace engine
