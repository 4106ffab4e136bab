/*
 * Drives a button with simulated presses, moves and releases and checks three outcomes: the
 * payload that reaches the shop, the number of wave notifications, and whether the press is still
 * held. The fixture builds one shop and one button for each test, and a test then changes just the
 * setting it is about.
 */
#include "ui/controls/MyButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"
#include "ui/controls/ScrollViewContainer.h"

namespace {

// Shop: a click target that takes the payload from the button it is given.
class Shop : public engine::ComponentOf<Shop> {
 public:
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(Shop, OnClickBuy)); }
  // A call without a button is stored as -1, which keeps it apart from the payload of 7 the
  // fixture sets.
  void OnClickBuy(MyButton* button) { bought.push_back(button != nullptr ? button->param_Int : -1); }
  std::vector<int> bought;
};

class MyButtonTest : public engine::WidgetTest {
 protected:
  static constexpr engine::Vector2 kAt{320, 568};

  MyButtonTest() {
    shop = Child("ShopPage")->AddComponent<Shop>();
    engine::GameObject* object = Child("BuyButton");
    auto* area = object->AddComponent<engine::Widget>();
    object->AddComponent<engine::BoxCollider>();
    area->SetAutoResizeBoxCollider(true);
    area->SetDimensions(200, 100);
    button = object->AddComponent<MyButton>();
    button->target = shop->gameObject();
    button->onClickName = "OnClickBuy";
    button->param_Int = 7;
    waves = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_UI_SHOW_CLICK_EFFECT,
                                                              [this] { ++waveCount; });
    Step();
  }
  // The freeze is static and outlives the fixture, so it is cleared here; otherwise a test that
  // stops while frozen would block the clicks of later tests.
  ~MyButtonTest() override { MyButton::SetIsFreeze(false); }

  Shop* shop = nullptr;
  MyButton* button = nullptr;
  std::uint64_t waves = 0;
  int waveCount = 0;
};

TEST_F(MyButtonTest, AClickCallsTheTargetsMethodByNameWithTheButton) {
  Touch(kAt);
  EXPECT_EQ(shop->bought, (std::vector<int>{7}));
  EXPECT_EQ(waveCount, 1);
  EXPECT_FALSE(button->isTouching());
}

TEST_F(MyButtonTest, AFrozenUiDeliversNoClickAndShowsNoPressUntilTheFreezeIsCleared) {
  engine::GameObject* held = Child("Held", button->gameObject());
  engine::GameObject* idle = Child("Idle", button->gameObject());
  button->pressed = held;
  button->unPressed = idle;
  button->NotChangePicture = false;
  // Starts hidden, so a press that wrongly got through the freeze would show up as an active
  // image.
  held->SetActive(false);

  MyButton::SetIsFreeze(true);
  Press(kAt);
  EXPECT_FALSE(held->activeSelf());
  Release(kAt);
  EXPECT_TRUE(shop->bought.empty());
  EXPECT_EQ(waveCount, 0);

  MyButton::SetIsFreeze(false);
  Press(kAt);
  EXPECT_TRUE(held->activeSelf());
  Release(kAt);
  EXPECT_EQ(shop->bought.size(), 1u);
  EXPECT_TRUE(idle->activeSelf());
}

TEST_F(MyButtonTest, AReleaseFartherThanTheMoveDistanceKeepsThePressWithoutAClick) {
  button->CanShowClickEffect = false;
  Press(kAt);
  // 60 pixels is past the default MaxTouchMoveDis of 50, so the release does not count as a click.
  MoveTo({kAt.x + 60, kAt.y});
  Release({kAt.x + 60, kAt.y});
  EXPECT_TRUE(shop->bought.empty());
  EXPECT_TRUE(button->isTouching());
  EXPECT_EQ(waveCount, 0);
}

TEST_F(MyButtonTest, DraggingARegisteredListEndsThePressWithoutAClick) {
  engine::GameObject* listObject = Child("List");
  listObject->AddComponent<engine::Panel>();
  auto* list = listObject->AddComponent<engine::ScrollView>();
  listObject->AddComponent<ScrollViewContainer>();
  // A frame has to pass first: the container registers its scroll view in Start, and the button
  // can only notice a registered one.
  Step();
  Press(kAt);
  ASSERT_TRUE(button->isTouching());
  // The list is dragged directly while the touch stays at kAt, so the button loses its press to
  // the dragging list and not to the distance rule.
  list->Press(true);
  list->Drag({0, 40});
  Step();
  EXPECT_FALSE(button->isTouching());
  list->Press(false);
  Release(kAt);
  EXPECT_TRUE(shop->bought.empty());
}

TEST_F(MyButtonTest, ATargetWithoutTheMethodIsReportedAndAnInactiveOneGetsNothing) {
  button->onClickName = "OnClickSell";
  Touch(kAt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has the method 'OnClickSell'"));

  // The valid name is restored first, which leaves the inactive target as the one reason for the
  // missing purchase.
  button->onClickName = "OnClickBuy";
  shop->gameObject()->SetActive(false);
  Touch(kAt);
  EXPECT_TRUE(shop->bought.empty());
}

}  // namespace
