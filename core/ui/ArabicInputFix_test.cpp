#include "core/ui/ArabicInputFix.h"

#include <gtest/gtest.h>

#include "engine/crypto/Utf8.h"
#include "engine/physics/BoxCollider.h"
#include "testing/WidgetTest.h"

namespace {

// Letters that shape one to one (no lam-alef ligature), so display and logical lengths agree.
constexpr const char* kBa = "\u0628";
constexpr const char* kTa = "\u062A";
constexpr const char* kTha = "\u062B";
constexpr const char* kJeem = "\u062C";
constexpr const char* kAlef = "\u0627";

class ArabicInputFixTest : public engine::WidgetTest {
 protected:
  ArabicInputFixTest() {
    auto* box = Add<engine::Widget>("NameBox");
    box->SetDimensions(300, 60);
    box->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetAutoResizeBoxCollider(true);
    field = box->gameObject()->AddComponent<engine::InputField>();
    field->SetLabel(Add<engine::Label>("Label", box->gameObject()));
    fix = box->gameObject()->AddComponent<ArabicInputFix>();
    Step();
    Touch({320, 568});  // selects the field
  }
  void Type(std::string_view text) {
    for (char32_t c : engine::Utf8::ToCodePoints(text)) field->Insert(engine::Utf8::FromCodePoints(std::u32string(1, c)));
  }
  void Backspace() {
    Frame(engine::InputEvent::KeyDown("backspace"));
    Frame(engine::InputEvent::KeyUp("backspace"));
  }
  engine::InputField* field = nullptr;
  ArabicInputFix* fix = nullptr;
};

TEST_F(ArabicInputFixTest, LatinTextPassesThroughUnshaped) {
  ASSERT_TRUE(field->isSelected());
  Type("ab12");
  EXPECT_EQ(fix->textStore, "ab12");
  EXPECT_EQ(field->value(), "ab12");
  Backspace();
  EXPECT_EQ(fix->textStore, "ab1");
  EXPECT_EQ(field->value(), "ab1");
}

TEST_F(ArabicInputFixTest, TypingKeepsTheLogicalTextWhileTheFieldShowsTheShapedOne) {
  Type(kBa);
  EXPECT_EQ(fix->textStore, kBa);
  EXPECT_EQ(field->value(), kBa);  // the first letter stays as typed
  EXPECT_EQ(field->caret(), 0);

  Type(kTa);
  Type(kTha);
  const std::string logical = std::string(kBa) + kTa + kTha;
  EXPECT_EQ(fix->textStore, logical);
  EXPECT_EQ(field->value(), ArabicInputFix::DisplayForm(logical));
  EXPECT_NE(field->value(), logical);
  EXPECT_EQ(field->caret(), 0);

  // At the left edge the field removes nothing; the newest logical letter goes.
  Backspace();
  EXPECT_EQ(fix->textStore, std::string(kBa) + kTa);
  EXPECT_EQ(field->value(), ArabicInputFix::DisplayForm(std::string(kBa) + kTa));
}

TEST_F(ArabicInputFixTest, BackspaceInsideTheTextRemovesTheLettersShownThere) {
  const std::string logical = std::string(kAlef) + kBa + kTa + kTha + kJeem;
  for (const char* letter : {kAlef, kBa, kTa, kTha, kJeem}) Type(letter);
  ASSERT_EQ(fix->textStore, logical);
  ASSERT_EQ(engine::Utf8::ToCodePoints(field->value()).size(), 5u);

  // Display positions 1..3 hold the logical letters 1..3 mirrored: ba, ta, tha.
  field->SetSelection(1, 4);
  Backspace();
  EXPECT_EQ(fix->textStore, std::string(kAlef) + kJeem);

  // One letter: "alef jeem" shows as jeem, alef; the caret after the alef removes the alef.
  field->SetSelection(2, 2);
  Backspace();
  EXPECT_EQ(fix->textStore, kJeem);
  EXPECT_EQ(field->value(), ArabicInputFix::DisplayForm(kJeem));
}

TEST_F(ArabicInputFixTest, LeadingDigitsStayFirstAndTwoOfThemRotateOnEachInsertion) {
  Type("12");
  Type(kBa);
  EXPECT_EQ(fix->textStore, std::string("12") + kBa);
  Type(kTa);
  EXPECT_EQ(fix->textStore, std::string("21") + kBa + kTa);
  EXPECT_TRUE(ArabicInputFix::IsArabicText(fix->textStore));
  EXPECT_FALSE(ArabicInputFix::IsArabicText("21"));
}

}  // namespace
