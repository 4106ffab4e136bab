/*
 * Checks three of the widget components on live widgets: the nickname check, the label cleaner and
 * the position snap. Each test adds a component, steps a frame so that its start or update code
 * runs, and then reads the widget back.
 */
#include "ui/controls/WidgetFixes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Transform.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "testing/WidgetTest.h"

namespace {

class WidgetFixesTest : public engine::WidgetTest {};

TEST_F(WidgetFixesTest, NicknameCheckNamesEachForbiddenCharacter) {
  auto* input = Add<engine::InputField>("Name");
  auto* fix = input->gameObject()->AddComponent<UIInputCharFix>();
  Step();
  struct Case {
    const char* text;
    const char* matches;
  };
  // The cases cover letters of several scripts, which pass, and an underscore, a space, ASCII
  // punctuation, an emoji beyond the BMP and full-width letters, which do not. Two hits show that
  // the order is kept and that each is followed by a comma.
  const Case cases[] = {{"ab1", ""},          {"你好", ""},        {"Zoë", ""},       {"ab_1", "_,"},
                        {"a b", " ,"},        {"hi😀", "😀,"},    {"x!y?", "!,?,"}, {"ＡＢ", "Ａ,Ｂ,"}};
  for (const Case& c : cases) EXPECT_EQ(fix->HasSpecialChar(c.text), c.matches) << c.text;

  input->SetValue("ab_1");
  EXPECT_FALSE(fix->CheckCurrentInputText());
  EXPECT_FALSE(fix->lastCheckClean);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "昵称中含有特殊符号（需要翻译）:_,"));
  EXPECT_EQ(input->value(), "ab_1");  // left as typed
  input->SetValue("ab1");
  EXPECT_TRUE(fix->CheckCurrentInputText());
}

TEST_F(WidgetFixesTest, LabelCleanerDoublesTheResolutionByOverflowMode) {
  auto* label = Add<engine::Label>("Text");
  // In this mode only the width is doubled along with the font size, so the test sets and checks
  // no height.
  label->SetOverflow(engine::Overflow::ResizeHeight);
  label->SetWidth(100);
  label->SetFontSize(20);
  label->gameObject()->AddComponent<UILableCleaner>();
  Step();
  EXPECT_EQ(label->width(), 200);
  EXPECT_EQ(label->fontSize(), 40);
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.5f);
}

TEST_F(WidgetFixesTest, PositionSnapsOnceToTheTarget) {
  engine::GameObject* target = Child("Target");
  target->transform()->SetLocalPosition({30.0f, 40.0f, 0.0f});
  auto* snap = Add<FixPositonToParentOrTarget>("Badge");
  snap->targent = target;
  Step();
  const engine::Vector3 snapped = snap->transform()->position();
  EXPECT_EQ(snapped, target->transform()->position());
  // The target moves after the snap; the badge must stay where the first step put it.
  target->transform()->SetLocalPosition({90.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(snap->transform()->position(), snapped);
}

}  // namespace
