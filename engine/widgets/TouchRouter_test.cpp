/*
 * Feeds simulated touches, mouse and key events through whole frames and compares the messages
 * that widgets receive, in order, with an expected list. Box builds a widget whose listener
 * appends to a shared log, and Take hands that log over and empties it, so an assertion sees only
 * what happened since the previous Take. Later tests apply the same input to buttons, colliders
 * sized by their widgets and a page built from a template.
 */
#include "engine/widgets/TouchRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class TouchRouterTest : public WidgetTest {
 protected:
  // Box: a touchable widget centred at a screen point, that logs what reaches it.
  Widget* Box(const std::string& name, Vector2 screen, int size, int depth, GameObject* parent = nullptr) {
    auto* widget = Add<Widget>(name, parent);
    widget->gameObject()->AddComponent<BoxCollider>();
    widget->SetAutoResizeBoxCollider(true);
    widget->SetDimensions(size, size);
    widget->SetDepth(depth);
    // Goes through the camera so that tests can give positions in the same screen pixels as their
    // touches.
    const Vector3 world = root->camera()->ScreenToWorldPoint({screen.x, screen.y, 0});
    widget->transform()->SetPosition(world);
    auto* listener = EventListener::Get(widget->gameObject());
    // The name is captured by value because the handlers outlive this call, and its parameter is
    // only a reference.
    listener->onPress = [this, name](GameObject*, bool down) { events.push_back(name + (down ? " down" : " up")); };
    listener->onClick = [this, name](GameObject*) { events.push_back(name + " click"); };
    listener->onDoubleClick = [this, name](GameObject*) { events.push_back(name + " double"); };
    listener->onSelect = [this, name](GameObject*, bool on) { events.push_back(name + (on ? " selected" : " unselected")); };
    listener->onHover = [this, name](GameObject*, bool on) { events.push_back(name + (on ? " hover" : " unhover")); };
    listener->onDragStart = [this, name](GameObject*) { events.push_back(name + " drag start"); };
    listener->onDrag = [this, name](GameObject*, Vector2 d) {
      // The x movement is cut to a whole number, which makes drag entries exact text to compare.
      events.push_back(name + " drag " + std::to_string(static_cast<int>(d.x)));
    };
    listener->onDragOver = [this, name](GameObject*, GameObject* what) { events.push_back(name + " over by " + what->name()); };
    listener->onDragOut = [this, name](GameObject*, GameObject* what) { events.push_back(name + " out by " + what->name()); };
    listener->onDragEnd = [this, name](GameObject*) { events.push_back(name + " drag end"); };
    return widget;
  }
  using Events = std::vector<std::string>;
  Events Take() { return std::exchange(events, {}); }

  Events events;
};

TEST_F(TouchRouterTest, ATouchLandsOnTheTopmostWidgetByPanelThenWidgetDepth) {
  Box("low", {320, 568}, 100, 1);
  Widget* high = Box("high", {330, 568}, 100, 5);
  // Both boxes cover this point: low spans x 270 to 370 and high 280 to 380, so depth 5 against 1
  // decides.
  Touch({325, 568});
  EXPECT_EQ(Take(), (Events{"high down", "high selected", "high up", "high click"}));

  // A panel above wins whatever its widgets' depth.
  auto* popup = Add<Panel>("Popup");
  popup->SetDepth(3);
  Box("popup", {320, 568}, 100, -10, popup->gameObject());
  Touch({325, 568});
  // The old selection is dropped after "popup down" because Press sends OnPress before it changes
  // the selected object.
  EXPECT_EQ(Take(), (Events{"popup down", "high unselected", "popup selected", "popup up", "popup click"}));
  EXPECT_EQ(TouchRouter::selectedObject()->name(), "popup");
  (void)high;
}

TEST_F(TouchRouterTest, AWidgetClippedAwayByItsPanelIsNotTouched) {
  Box("behind", {320, 400}, 200, 0);
  auto* list = Add<Panel>("List");
  list->SetDepth(1);
  list->SetClipping(Clipping::Clip);
  list->SetBaseClipRegion({0, 0, 200, 200});  // screen 220..420 x 468..668
  Box("shown", {320, 568}, 60, 0, list->gameObject());
  Box("scrolled away", {320, 400}, 60, 0, list->gameObject());
  // The list's panel lies higher, but y 400 is outside its 468 to 668 region, so its widget there
  // is passed over and the touch reaches the box behind.
  Touch({320, 400});
  EXPECT_EQ(Take(), (Events{"behind down", "behind selected", "behind up", "behind click"}));
  Touch({320, 568});
  EXPECT_EQ(Take(), (Events{"shown down", "behind unselected", "shown selected", "shown up", "shown click"}));
  // Scrolling the region over it makes it touchable.
  list->SetClipOffset({0, -168});
  // An offset of -168 moves the region to y 300 to 500, which takes in 400.
  EXPECT_EQ(TouchRouter::Raycast({320, 400})->name(), "scrolled away");
}

TEST_F(TouchRouterTest, AClickCancelledDuringThePressIsNotDelivered) {
  Widget* item = Box("item", {320, 568}, 100, 0);
  // Replaces the logging handler Box installed, so it has to write the down and up entries itself.
  EventListener::Get(item->gameObject())->onPress = [this](GameObject*, bool down) {
    events.push_back(down ? "item down" : "item up");
    if (down) TouchRouter::CancelClick();
  };
  Touch({320, 568});
  EXPECT_EQ(Take(), (Events{"item down", "item selected", "item up"}));
  // The next touch clicks again; cancelling between frames works too.
  EventListener::Get(item->gameObject())->onPress = nullptr;
  Touch({320, 568});
  // Just the click is logged: the press handler is gone and the item was already selected. It is
  // no double click either, since the cancelled touch was not remembered as a click.
  EXPECT_EQ(Take(), (Events{"item click"}));
  Press({320, 568});
  // No pointer is being routed between frames, but the router still holds the last one, and
  // cancelling acts on that.
  TouchRouter::CancelClick();
  Release({320, 568});
  EXPECT_EQ(Take(), Events{});
}

TEST_F(TouchRouterTest, DragsStartPastTheThresholdAndCrossOtherWidgets) {
  Box("a", {200, 568}, 100, 0);
  Box("b", {400, 568}, 100, 0);
  Press({200, 568});
  MoveTo({205, 568});  // within the drag threshold
  EXPECT_EQ(Take(), (Events{"a down", "a selected"}));
  MoveTo({230, 568});
  // The offset is now 30, past the drag threshold of 10, yet the drag reports 25, the movement
  // since the previous frame.
  EXPECT_EQ(Take(), (Events{"a drag start", "a drag 25"}));
  MoveTo({400, 568});
  EXPECT_EQ(Take(), (Events{"a out by a", "b over by a", "a drag 170"}));
  Release({400, 568});
  // No click follows, because the touch lifts over b and not over the pressed a. Box b gets the
  // out message since the drag ends above it.
  EXPECT_EQ(Take(), (Events{"a up", "b out by a", "a drag end"}));
  EXPECT_EQ(TouchRouter::selectedObject()->name(), "a");

  // Travel past the click threshold and back: no click.
  Press({200, 568});
  // 50 pixels exceed the click limit of 40, and returning to the start does not restore the click.
  MoveTo({250, 568});
  Release({200, 568});
  const Events travelled = Take();
  EXPECT_EQ(std::count(travelled.begin(), travelled.end(), "a click"), 0);
  // A small wobble still clicks.
  Step(30);
  Press({200, 568});
  MoveTo({215, 568});
  Release({215, 568});
  const Events wobble = Take();
  // 15 pixels are enough to drag but within the click limit. The click is sent after the drag end,
  // which makes it the last entry.
  EXPECT_EQ(wobble.back(), "a click");
}

TEST_F(TouchRouterTest, ASecondQuickClickIsADoubleClickAndPressingNothingClearsTheSelection) {
  Box("icon", {320, 568}, 100, 0);
  Touch({320, 568});
  Touch({320, 568});
  Events both = Take();
  // The second touch sends its ordinary click first and the double click after it.
  EXPECT_EQ(both.back(), "icon double");
  Step(30);
  Touch({320, 568});
  // The double click also reset the remembered time, so this touch counts as a first click.
  EXPECT_EQ(Take().back(), "icon click");
  Touch({20, 20});
  // Nothing lies under the point, so the selection becomes null and only the old object gets a
  // message.
  EXPECT_EQ(Take(), (Events{"icon unselected"}));
  EXPECT_EQ(TouchRouter::selectedObject(), nullptr);
}

TEST_F(TouchRouterTest, ADisabledButtonGetsNoClickAndTouchesFallThrough) {
  Box("under", {320, 568}, 200, 0);
  Widget* face = Box("face", {320, 568}, 100, 5);
  auto* button = face->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Touch({320, 568});
  EXPECT_EQ(clicks, 1);
  // Discards the first touch's entries, so the list compared further down belongs to the touch on
  // the disabled button.
  Take();

  button->SetIsEnabled(false);
  EXPECT_EQ(button->state(), ButtonState::Disabled);
  EXPECT_EQ(face->color(), button->disabled);
  Touch({320, 568});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Take(), (Events{"under down", "face unselected", "under selected", "under up", "under click"}));
  // Sent directly, without the router, to show that a disabled button refuses the click itself and
  // does not depend on touches missing it.
  face->gameObject()->SendMessage(WidgetMessages::OnClick);
  EXPECT_EQ(clicks, 1);

  button->SetIsEnabled(true);
  EXPECT_EQ(face->color(), Color::white());
  Touch({320, 568});
  EXPECT_EQ(clicks, 2);
}

TEST_F(TouchRouterTest, ColourButtonFollowsPressAndDragAndTweensBack) {
  Widget* face = Box("face", {320, 568}, 100, 0);
  Box("other", {520, 568}, 100, 0);
  auto* tint = face->gameObject()->AddComponent<ColorButton>();
  Press({320, 568});
  // Gives the colour change frames to finish before the exact comparison.
  Step(20);
  EXPECT_EQ(face->color(), tint->pressed);
  MoveTo({520, 568});
  Step(20);
  // Dragging off the face returns it to normal although the finger is still down; coming back over
  // it presses it again.
  EXPECT_EQ(tint->state(), ButtonState::Normal);
  EXPECT_EQ(face->color(), Color::white());
  MoveTo({330, 568});
  EXPECT_EQ(tint->state(), ButtonState::Pressed);
  Release({330, 568});
  Step();
  EXPECT_NE(face->color(), Color::white());  // on its way back over 0.2 s
  Step(20);
  EXPECT_EQ(face->color(), Color::white());
}

TEST_F(TouchRouterTest, TheMouseHoversAndClicksWhenNoFingerIsDown) {
  Box("icon", {320, 568}, 100, 0);
  Frame(InputEvent::MouseMove({320, 568}));
  EXPECT_EQ(Take(), (Events{"icon hover"}));
  Frame(InputEvent::MouseDown(0, {320, 568}));
  // Two pixels stay below the mouse's drag threshold of 4 and click threshold of 10, so the result
  // is a plain click.
  Frame(InputEvent::MouseUp(0, {322, 568}));
  EXPECT_EQ(Take(), (Events{"icon down", "icon selected", "icon up", "icon click"}));
  Frame(InputEvent::MouseMove({20, 20}));
  // One unhover and no second hover before it, because the release left the icon recorded as
  // hovered.
  EXPECT_EQ(Take(), (Events{"icon unhover"}));
}

TEST_F(TouchRouterTest, TheBackKeyIsReported) {
  int backs = 0;
  const int id = TouchRouter::AddBackKeyListener([&] { ++backs; });
  Frame(InputEvent::KeyDown("escape"));
  EXPECT_TRUE(TouchRouter::backKeyDown());
  Frame(InputEvent::KeyUp("escape"));
  // The flag is worked out anew in each frame's Route, so it lasts for the frame of the key press
  // alone.
  EXPECT_FALSE(TouchRouter::backKeyDown());
  // The listener refers to a local variable, so it must be gone before the test returns. The key
  // press that follows shows it no longer runs.
  TouchRouter::RemoveBackKeyListener(id);
  Frame(InputEvent::KeyDown("escape"));
  EXPECT_EQ(backs, 1);
}

TEST_F(TouchRouterTest, ALabelsColliderFollowsItsSize) {
  auto* label = Add<Label>("Name");
  auto* box = label->gameObject()->AddComponent<BoxCollider>();
  label->SetOverflow(Overflow::ResizeFreely);
  label->SetPivot(Pivot::Left);
  label->SetFontSize(20);
  label->SetAutoResizeBoxCollider(true);
  label->SetText("abcdef");
  EXPECT_EQ(label->width(), 60);
  EXPECT_EQ(box->size().x, 60);
  // With a left pivot the label's origin is on its left edge, so a box 60 wide has its centre at
  // 60 / 2 = 30.
  EXPECT_EQ(box->center(), Vector3(30, 0, 0));
}

// A page's button whose box the template leaves unsized takes presses anywhere on the button, not
// only on its exact middle: a press a few pixels off reaches it rather than the backdrop behind.
TEST_F(TouchRouterTest, AWidgetsUnsizedBoxCoversTheWidget) {
  const auto page = ObjectTemplate::Parse(R"({
    "name": "Window", "layer": 5, "active": false,
    "components": [{"type": "Widget", "fields": {"width": 640, "height": 1136, "autoResizeBoxCollider": true}},
                   {"type": "BoxCollider"}],
    "children": [
      {"name": "Close", "layer": 5, "position": [200, 400, 0],
       "components": [{"type": "Widget", "fields": {"width": 60, "height": 40, "depth": 2}}, {"type": "BoxCollider"}]},
      {"name": "Sized", "layer": 5, "position": [-200, 400, 0],
       "components": [{"type": "Widget", "fields": {"width": 60, "height": 60, "depth": 2}},
                      {"type": "BoxCollider", "fields": {"size": [10, 10, 1]}}]}]
  })", "test window");
  // Stops the test here on a parse error, since the lines below use the parsed page.
  ASSERT_TRUE(page) << page.error();
  GameObject* window = page->Instantiate(root->transform());
  // The template is marked inactive, so the window has to be switched on before the frame that
  // follows.
  window->SetActive(true);
  Step();
  const auto* close = window->transform()->Find("Close")->gameObject()->GetComponent<BoxCollider>();
  EXPECT_EQ(close->size(), Vector3(60, 40, 1));
  // A size the template gives is kept.
  EXPECT_EQ(window->transform()->Find("Sized")->gameObject()->GetComponent<BoxCollider>()->size(), Vector3(10, 10, 1));
  const Vector3 middle = root->camera()->WorldToScreenPoint(window->transform()->Find("Close")->position());
  // The offsets stay within the 60 by 40 button, which reaches 30 pixels sideways and 20 up and
  // down from its middle. The window's own box fills the page, so a miss would show up as
  // "Window", not as null.
  for (const Vector2 off : {Vector2{0, 0}, Vector2{12, 0}, Vector2{0, -9}}) {
    const GameObject* hit = TouchRouter::Raycast({middle.x + off.x, middle.y + off.y});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Close") << "a press " << off.x << ", " << off.y << " px from the middle";
  }
}

}  // namespace
}  // namespace engine
