// The market's goods bar on its own template ("UI/Market/MarketItemBar"): its buttons reach the
// callbacks through their touch buttons, as a tap does.
#include "shop/ZorvMarketItemBar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

// Loads the real bar template, so the tests also cover that the template's buttons carry what Wire
// needs.
class MarketItemBarTest : public engine::EngineTest {
 protected:
  MarketItemBarTest() {
    // The freeze flag is static and shared by all buttons; it is cleared here so that one left set
    // elsewhere cannot affect the taps.
    MyButton::SetIsFreeze(false);
    engine::GameObject* made = UiPages::Load("UI/Market/MarketItemBar", engine::GameObject::Create("List")->transform());
    bar = made != nullptr ? made->GetComponent<ZorvMarketItemBar>() : nullptr;
    Step();
  }
  // Tap: what the touch button of `button` sends, as a tap on it.
  static void Tap(const engine::Ref<engine::GameObject>& button) {
    // A failed ASSERT returns from this helper only, not from the test that called it, so the
    // calling test still runs its later checks.
    ASSERT_TRUE(button);
    MyButton* touch = button->GetComponent<MyButton>();
    ASSERT_NE(touch, nullptr) << button->name() << " takes no touch";
    touch->SendMessage();
  }
  ZorvMarketItemBar* bar = nullptr;
  std::vector<std::pair<std::string, std::string>> clicks;
  // The callback writes into the fixture's list, so it must not be pressed after the fixture is
  // gone.
  ZorvMarketItemBar::Click Record() {
    return [this](std::string count, std::string id) { clicks.emplace_back(std::move(count), std::move(id)); };
  }
};

TEST_F(MarketItemBarTest, TheTimesBadgeShowsOnlyAPositiveCount) {
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->Cishu);
  ASSERT_TRUE(bar->BuyButtonCishu);
  struct Case {
    int n;
    bool shown;
  };
  // The final 1 follows two hidden cases, to show that the badge comes back as well as goes.
  for (const Case c : {Case{3, true}, Case{0, false}, Case{-1, false}, Case{1, true}}) {
    bar->SetBuyButtonCishu(c.n);
    EXPECT_EQ(bar->Cishu->activeSelf(), c.shown) << c.n;
    EXPECT_EQ(bar->BuyButtonCishu->gameObject()->activeSelf(), c.shown) << c.n;
    // The text is expected to follow the number even while hidden, "-1" included.
    EXPECT_EQ(bar->BuyButtonCishu->text(), std::to_string(c.n));
  }
}

TEST_F(MarketItemBarTest, TheBuyAndWatchButtonsShareTheLastWiring) {
  ASSERT_NE(bar, nullptr);
  bar->SetOnclick("1000", "COIN_GOODS_2000", Record());
  bar->SetWatchOnclick("1", "CHANGE_NAME_GOODS", Record());
  Tap(bar->GobjBuy);
  Tap(bar->GobjWatchADBuy);
  const std::vector<std::pair<std::string, std::string>> expected{{"1", "CHANGE_NAME_GOODS"}, {"1", "CHANGE_NAME_GOODS"}};
  EXPECT_EQ(clicks, expected);
  // The later one-argument wiring takes the buy button over; the watch button keeps its call.
  int seconds = 0;
  bar->SetOnclick2([&] { ++seconds; });
  Tap(bar->GobjBuy);
  Tap(bar->GobjWatchADBuy);
  EXPECT_EQ(seconds, 1);
  // Two entries came from the first two taps and the third from the watch button; the buy button's
  // last tap went to seconds instead.
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(MarketItemBarTest, AnOwnedMarkWithoutATouchButtonIsNeverWired) {
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->Got);
  ASSERT_EQ(bar->Got->GetComponent<MyButton>(), nullptr) << "this template's owned mark is a label";
  bool called = false;
  bar->SetGotButtonOnclick("Infinite_Power", [&](const std::string&) { called = true; });
  // The handler is called directly, as this template has no touch button that could send it.
  bar->OnclickGot();
  EXPECT_FALSE(called);
  EXPECT_TRUE(bar->GotButton.empty());
}

TEST_F(MarketItemBarTest, AZeroPositionOrTurnLeavesTheDiscountLabelWhereItIs) {
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->LabSaleOff);
  engine::Transform* label = bar->LabSaleOff->transform();
  bar->SetSaleOffPOS({12, -8, 0});
  bar->SetSaleOffRot({0, 0, 30});
  // The zero calls come after real values, so that ignoring them can be told apart from resetting
  // the label.
  bar->SetSaleOffPOS({0, 0, 0});
  bar->SetSaleOffRot({0, 0, 0});
  EXPECT_FLOAT_EQ(label->localPosition().x, 12);
  EXPECT_FLOAT_EQ(label->localPosition().y, -8);
  EXPECT_NEAR(label->localEulerAngles().z, 30, 1e-3);
}

}  // namespace
