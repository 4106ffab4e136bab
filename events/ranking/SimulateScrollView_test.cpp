/*
 * Drives the guide scroll through injected touches and stepped frames, from an ignored swipe to
 * the handover. The small tree copies what the component relies on: two siblings before it to be
 * shown, and a first child to be hidden.
 */
#include "events/ranking/SimulateScrollView.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "testing/WidgetTest.h"

namespace {

class GuideScrollTest : public engine::WidgetTest {
 protected:
  // The test changes a global input setting, so it is put back here for the tests that follow.
  ~GuideScrollTest() override { engine::Input::SetSimulateMouseWithTouches(true); }
};

TEST_F(GuideScrollTest, ASwipeUpScrollsTheListItsDistanceThenHandsOverToTheNextStep) {
  engine::GameObject* list = engine::GameObject::Create("List");
  list->transform()->SetParent(root->transform(), false);
  list->AddComponent<engine::Panel>();
  auto* scroll = list->AddComponent<engine::ScrollView>();
  engine::GameObject* holder = engine::GameObject::Create("Guide");
  holder->transform()->SetParent(root->transform(), false);
  engine::GameObject* hand = engine::GameObject::Create("Hand");
  hand->transform()->SetParent(holder->transform(), false);
  engine::GameObject* step = engine::GameObject::Create("Step");
  step->transform()->SetParent(holder->transform(), false);
  engine::GameObject* guide = engine::GameObject::Create("Scroll");
  guide->transform()->SetParent(holder->transform(), false);
  engine::GameObject* finger = engine::GameObject::Create("Finger");
  finger->transform()->SetParent(guide->transform(), false);
  // Starts hidden, so that finding it active at the end proves the handover.
  step->SetActive(false);
  auto* scroller = guide->AddComponent<SimulateScrollView>();
  // Set directly, so the component does not need the event page to find its list.
  scroller->scrollView = scroll;
  Step();

  // A swipe down does nothing; one up by 30 or more starts the scroll. (A touch that stands in
  // for the mouse is a press, which starts it as well.)
  engine::Input::SetSimulateMouseWithTouches(false);
  const float start = list->transform()->localPosition().y;
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {100, 300}));
  Step();
  // 280 - 300 is a rise of -20; the later swipe gives 340 - 300 = 40, past the 30 needed.
  engine::Input::Inject(engine::InputEvent::TouchUp(0, {100, 280}));
  Step();
  EXPECT_FALSE(scroller->isTween);
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {100, 300}));
  Step();
  engine::Input::Inject(engine::InputEvent::TouchUp(0, {100, 340}));
  Step();
  EXPECT_TRUE(scroller->isTween);
  EXPECT_FALSE(finger->activeSelf());
  // 140 frames of 0.01 s make 1.4 s, just over the 1.3 s the scroll takes.
  Step(140, 0.01f);
  // The tolerance covers the last frame, which ends the scroll without moving the list.
  EXPECT_NEAR(list->transform()->localPosition().y - start, SimulateScrollView::kDistance, 10.0f);
  EXPECT_TRUE(scroller->isOver);
  EXPECT_FALSE(guide->activeSelf());
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_TRUE(step->activeSelf());
}

}  // namespace
