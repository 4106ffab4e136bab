/*
 * These tests build by hand the child layout that ConmonPop looks up by index, then drive it
 * through posted notifications and direct button calls. Stepping the fixture's time lets Start run
 * and the fades finish. The message queue outlives each component, so the fixture empties it
 * before and after every test.
 */
#include "ui/popups/ConmonPop.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "testing/WidgetTest.h"

namespace {

// The older message component with the children it finds by index: 0 the queued popup, 1 the
// simple message panel, 2 the notice, 3 and 4 unused, 5 / 0 the confirmation dialog.
class OlderMessagesTest : public engine::WidgetTest {
 protected:
  // The order of creation sets the child indices, so new children must keep popup, simple panel,
  // notice and confirmation at 0, 1, 2 and 5.
  OlderMessagesTest() {
    ConmonPop::messages().clear();
    engine::GameObject* object = Child("ConmonPop");
    engine::GameObject* popup = Child("Popup", object);
    popupLabel = Child("Label", popup)->AddComponent<engine::Label>();
    popup->SetActive(false);
    engine::GameObject* simple = Child("Simple", object);
    engine::GameObject* holder = Child("Holder", simple);
    simpleLabel = Child("Label", holder)->AddComponent<engine::Label>();
    // Lets the label's size follow its text, which the background size check depends on.
    simpleLabel->SetOverflow(engine::Overflow::ResizeFreely);
    simpleBackground = Child("Background", holder)->AddComponent<engine::AtlasSprite>();
    simple->SetActive(false);
    // Fills indices 2, 3 and 4, so that the Confirm object created next lands at 5.
    for (const char* unused : {"Notice", "Unused3", "Unused4"}) Child(unused, object);
    confirm = Child("Dialog", Child("Confirm", object));
    Child("Label", confirm)->AddComponent<engine::Label>();
    pop = object->AddComponent<ConmonPop>();
    // Gives the component its Start, which registers the observers; a notification posted earlier
    // would not reach it.
    Step();
  }
  ~OlderMessagesTest() override { ConmonPop::messages().clear(); }

  // Goes through the center instead of calling GeneralPop, so the registration is tested as well.
  void General(const std::string& text) {
    NotificationCenter::DefaultCenter()->PostNotification(pop, NotificationConstant::UI_GENERAL_POP,
                                                          NotificationData{{ConmonPop::GENERAL_MESSAGE_KEY, text}});
  }
  // The label's parent is the popup object that ConmonPop switches on and off.
  bool PopupShown() const { return popupLabel->transform()->parent()->gameObject()->activeSelf(); }

  ConmonPop* pop = nullptr;
  engine::Label* popupLabel = nullptr;
  engine::Label* simpleLabel = nullptr;
  engine::AtlasSprite* simpleBackground = nullptr;
  engine::GameObject* confirm = nullptr;
};

TEST_F(OlderMessagesTest, QueuedMessagesShowOneByOneAndTheLastCloseHidesThePopup) {
  General("one");
  General("two");
  // Posted without data, so the third message is the placeholder. The count of 3 below includes
  // "one", which is already on display.
  NotificationCenter::DefaultCenter()->PostNotification(pop, NotificationConstant::UI_GENERAL_POP_SIMPLE);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(popupLabel->text(), "one");
  EXPECT_EQ(ConmonPop::GetMessageCount(), 3);
  pop->GeneralPopClose();
  EXPECT_EQ(popupLabel->text(), "two");
  pop->GeneralPopClose();
  EXPECT_EQ(popupLabel->text(), ConmonPop::kPlaceholder);
  pop->GeneralPopClose();
  EXPECT_FALSE(PopupShown());
  pop->GeneralPopClose();  // nothing queued: still nothing shown, nothing broken
  EXPECT_EQ(ConmonPop::GetMessageCount(), 0);
}

TEST_F(OlderMessagesTest, ASimpleMessageSizesItsBackgroundToItsTextAndFadesAway) {
  ConmonPop::passShowSimpleMessage(pop, {10, 20, 0}, "A message of some length", true);
  // Two parents up from the label is the panel itself; the first parent is the holder that
  // receives the position.
  ASSERT_TRUE(simpleLabel->transform()->parent()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(simpleBackground->width(), simpleLabel->width() - 49);
  EXPECT_EQ(simpleBackground->height(), simpleLabel->height() + 12);
  EXPECT_EQ(simpleLabel->transform()->parent()->localPosition(), engine::Vector3(10, 20, 0));
  Step(60);  // 1 s shown
  EXPECT_FLOAT_EQ(simpleLabel->alpha(), 1.0f);
  // The fade ends 1.5 s after the start, which is 90 steps at 60 a second; 95 have run by now,
  // five to spare.
  Step(35);  // the half-second fade is over
  EXPECT_FALSE(simpleLabel->transform()->parent()->parent()->gameObject()->activeSelf());
}

TEST_F(OlderMessagesTest, TheConfirmationRunsItsCallbackOnEnsureOnly) {
  int ensured = 0;
  pop->GeneralPopHaveEnsure("Quit?", [&] { ++ensured; });
  EXPECT_TRUE(confirm->activeSelf());
  pop->CancleClicle();
  EXPECT_FALSE(confirm->activeSelf());
  EXPECT_EQ(ensured, 0);
  // Asked again after the cancel, so the final count of 1 shows that only the ensure button ran a
  // callback.
  pop->GeneralPopHaveEnsure("Quit?", [&] { ++ensured; });
  pop->EnsureClicle();
  EXPECT_FALSE(confirm->activeSelf());
  EXPECT_EQ(ensured, 1);
}

}  // namespace
