/*
 * Checks the copy bubble from layout through the timed hold to the clipboard. Each test builds its
 * labels through one fixture helper, then drives the component by calling its methods directly and
 * stepping frames. The expected numbers follow from the helper's fixed width of 120 and depth of
 * 10.
 */
#include "ui/popups/PopupCopy.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"
#include "testing/WidgetTest.h"

namespace {

class PopupCopyTest : public engine::WidgetTest {
 protected:
  // The time scale is global and one test sets it to 0; restoring it here keeps later tests
  // running at normal speed, even after a failed assertion.
  ~PopupCopyTest() override { engine::Time::SetTimeScale(1.0f); }

  // Copyable: a label of `text`, 120 wide at depth 10, with its bubble built.
  PopupCopy* Copyable(const std::string& text, engine::Vector3 at = {}) {
    auto* label = Add<engine::Label>("Name");
    label->SetText(text);
    label->SetWidth(120);
    label->SetDepth(10);
    label->transform()->SetLocalPosition(at);
    auto* copy = label->gameObject()->AddComponent<PopupCopy>();
    // Refreshing comes after text, width and depth are set, because the bubble's place and depths
    // are computed from them.
    copy->RefreshItem();
    return copy;
  }
  static engine::GameObject* Bubble(PopupCopy* copy) { return copy->popCopyItem()->UILabel_Show->gameObject(); }
};

TEST_F(PopupCopyTest, BubbleSitsRightOfTheTextAboveItAndStartsClosed) {
  PopupCopy* copy = Copyable("Player 42");
  PopupCopyItem* item = copy->popCopyItem();
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(Bubble(copy)->activeSelf());
  EXPECT_FLOAT_EQ(item->orginPos_UILabel_Show().x, 120.0f + item->UILabel_Show->width() * 0.5f);
  EXPECT_EQ(item->UILabel_Show->depth(), 12);
  EXPECT_EQ(item->UISprite_Background->depth(), 11);
  EXPECT_NE(copy->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
  // A second refresh builds no second bubble.
  copy->RefreshItem();
  EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(PopupCopyTest, HoldingOneSecondOpensEvenWhenPausedAndAnEarlyLiftCancels) {
  PopupCopy* copy = Copyable("Player 42");
  copy->OnPress(true);
  Step(30);
  copy->OnPress(false);                          // lifted after 0.5 s
  // 30 frames before the lift and 60 after it add up to 1.5 s, so a hold that survived the lift
  // would have opened the bubble by now.
  Step(60);
  EXPECT_FALSE(Bubble(copy)->activeSelf());

  engine::Time::SetTimeScale(0.0f);              // the hold counts real time
  copy->OnPress(true);
  // At 60 frames a second, 59 frames stop just short of the 1 s hold; the 3 that follow carry it
  // past the end.
  Step(59);
  EXPECT_FALSE(Bubble(copy)->activeSelf());
  Step(3);
  EXPECT_TRUE(Bubble(copy)->activeSelf());
  EXPECT_EQ(copy->currentFingerState(), PopupCopy::FingerState::Down);
}

// Opens both bubbles directly, without the hold, to test the shared last-shown label, then calls
// the button's handlers as a touch would.
TEST_F(PopupCopyTest, TouchingTheBubbleCopiesTheTextAndOnlyOneBubbleIsOpen) {
  PopupCopy* first = Copyable("Player 42");
  PopupCopy* second = Copyable("ID 1234567", {0.0f, -200.0f, 0.0f});
  first->OpenPopupCopy();
  EXPECT_TRUE(Bubble(first)->activeSelf());
  second->OpenPopupCopy();
  EXPECT_FALSE(Bubble(first)->activeSelf());
  EXPECT_TRUE(Bubble(second)->activeSelf());

  PopupCopyItem* item = second->popCopyItem();
  // The resting position is taken before the press, so both the sinking and the return are
  // compared with the same value.
  const engine::Vector3 rest = item->orginPos_UILabel_Show();
  item->button_Copy->onPress(Bubble(second), true);     // pressed: sinks 2 units
  EXPECT_FLOAT_EQ(Bubble(second)->transform()->localPosition().y, rest.y - 2.0f);
  item->button_Copy->onClick(Bubble(second));
  EXPECT_EQ(engine::Application::clipboardText(), "ID 1234567");
  EXPECT_FLOAT_EQ(Bubble(second)->transform()->localPosition().y, rest.y);
  EXPECT_TRUE(Bubble(second)->activeSelf());            // the bubble stays open
}

}  // namespace
