/*
 * Drives InputField through touches, keys and injected text, and also by direct calls, checking
 * value, caret and label text. The fixture's field logs its value on each change, so a test can
 * check how often the handler ran as well as the result. Touches and typed text need a frame to
 * take effect, which the helpers run.
 */
#include "engine/widgets/InputField.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/widgets/TouchRouter.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class InputFieldTest : public WidgetTest {
 protected:
  InputField* MakeField() {
    auto* box = Add<Widget>("NameBox");
    box->SetDimensions(300, 60);
    box->gameObject()->AddComponent<BoxCollider>();
    box->SetAutoResizeBoxCollider(true);
    auto* label = Add<Label>("Label", box->gameObject());
    // Set before SetLabel, which takes this text as the placeholder.
    label->SetText("Enter a name");
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->SetLabel(label);
    field->onChange.Add([this] { changes.push_back(InputField::current->value()); });
    return field;
  }
  void Key(const char* name) {
    Frame(InputEvent::KeyDown(name));
    Frame(InputEvent::KeyUp(name));
  }
  void Type(std::string_view text) {
    Input::InjectText(text);
    Step();
  }
  std::vector<std::string> changes;
};

TEST_F(InputFieldTest, ATouchedFieldTakesTypedTextAtItsCaret) {
  InputField* field = MakeField();
  Step();
  EXPECT_EQ(field->label()->text(), "Enter a name");
  EXPECT_FALSE(Application::textInput());
  Touch({320, 568});
  EXPECT_TRUE(field->isSelected());
  EXPECT_TRUE(Application::textInput()) << "the desktop is asked for typed text while the field is edited";
  EXPECT_EQ(field->label()->text(), "");
  Type("W");
  Type("2");
  Key("left");
  // The caret stood at 2 and moved left to 1, so the text goes between W and 2 and leaves the
  // caret at 1 + 2 = 3.
  Type("I!");
  Key("a");  // a key alone is no text: the desktop sends the text it makes
  EXPECT_EQ(field->value(), "WI!2");
  EXPECT_EQ(field->label()->text(), "WI!2") << "the field shows what is typed";
  EXPECT_EQ(field->caret(), 3);
  Key("backspace");
  Type("\t\n");  // control characters are no part of the value
  EXPECT_EQ(field->value(), "WI2");
  // The tab and return add no entry: with nothing selected, an insert left empty by the filter
  // returns before the handlers.
  EXPECT_EQ(changes, (std::vector<std::string>{"W", "W2", "WI!2", "WI2"}));

  Touch({20, 20});  // elsewhere
  EXPECT_FALSE(field->isSelected());
  EXPECT_FALSE(Application::textInput());
  // Update returns at once for a field that is not selected, so the text is not read.
  Type("z");
  EXPECT_EQ(field->value(), "WI2");
  field->SetValue("");
  EXPECT_EQ(field->label()->text(), "Enter a name");
}

TEST_F(InputFieldTest, LimitCountsCharactersAndInsertReplacesTheSelection) {
  InputField* field = MakeField();
  field->characterLimit = 4;
  field->SetValue("你好世界再见");
  // The characters take three bytes each; a limit counted in bytes would have kept just one.
  EXPECT_EQ(field->value(), "你好世界");
  field->SetSelection(1, 3);
  field->Insert("xyz");  // two selected characters make room for two
  EXPECT_EQ(field->value(), "你xy界");
  EXPECT_EQ(field->caret(), 3);
  field->SetSelection(4, 0);
  // The reversed selection puts the caret at 0, yet the four characters go, because a selection is
  // handled before the caret is looked at.
  field->DeleteBackward();
  EXPECT_EQ(field->value(), "");
  field->Insert("bad\xFFtext");
  // The invalid byte becomes U+FFFD, three bytes but one character, so it fills the fourth place
  // and "text" is cut.
  EXPECT_EQ(field->value(), "bad\xEF\xBF\xBD");
  int submitted = 0;
  field->onSubmit.Add([&] { ++submitted; });
  field->Submit();
  EXPECT_EQ(submitted, 1);
}

TEST_F(InputFieldTest, TheValueIsShownAsPlainText) {
  InputField* field = MakeField();
  field->label()->SetOverflow(Overflow::ResizeFreely);
  field->label()->SetFontSize(20);
  field->SetValue("[FF0000]x");
  EXPECT_FALSE(field->label()->supportEncoding());
  // Nine characters at 10 units each: the tag is measured as text.
  EXPECT_EQ(field->label()->width(), 90);
  field->SetValue("");
  EXPECT_TRUE(field->label()->supportEncoding());
}

}  // namespace
}  // namespace engine
