/*
 * Checks the dark ladder's join counter, its clock label and its buy window against a simulated
 * store. Each test wires a hand-built control or window, drives it through DarkJoins and its own
 * click handlers, and reads back label texts and active panels. Expected numbers come from
 * DarkJoins::Record(), so a changed record needs no change here. The fixture resets the simulated
 * device before and after a test, so a refused purchase set in one does not reach the next.
 */
#include "events/ladder/DarkJoinTimes.h"

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/Store.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "services/payment/PaymentDelivery.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/store/ZorvBillingService.h"
#include "testing/ServerClientFixture.h"

namespace {

GameStatisticsService* JoinStats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

engine::GameObject* JoinChild(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

class DarkJoinsTest : public ServerClientFixture {
 protected:
  DarkJoinsTest() {
    ZorvBillingService::UseSimulatedStore(true);
    RewardNeighbours::Device() = SimulatedStoreDevice{};
    // The constructor runs once per test, so registration is skipped when the delivery for this
    // product is already there.
    if (!PaymentDelivery::IsRegistered(DarkJoins::Record().RMBType)) PaymentDelivery::RegisterGameDeliveries();
  }
  ~DarkJoinsTest() override { RewardNeighbours::Device() = SimulatedStoreDevice{}; }

  DarkJoinTimesControl* Control() {
    engine::GameObject* root = engine::GameObject::Create("Time");
    auto* control = root->AddComponent<DarkJoinTimesControl>();
    control->JoinTimesCount = JoinChild(root, "Count")->AddComponent<engine::Label>();
    control->JoinTimesSeconds = JoinChild(root, "Seconds")->AddComponent<engine::Label>();
    return control;
  }
  ZorvBuyDarkCiShuWindow* Window() {
    engine::GameObject* root = engine::GameObject::Create("DarkBuyCishuWindow");
    auto* window = root->AddComponent<ZorvBuyDarkCiShuWindow>();
    window->GobjBuyWindow = JoinChild(root, "Buy");
    window->GobjBuyWindowVessra = JoinChild(root, "BuyVessra");
    window->GobjAddWindow = JoinChild(root, "Add");
    window->LabBuyPrice = JoinChild(window->GobjBuyWindowVessra.Get(), "Price")->AddComponent<engine::Label>();
    window->AddCount = JoinChild(window->GobjAddWindow.Get(), "Count")->AddComponent<engine::Label>();
    return window;
  }
  // Ends when Spend refuses, which leaves fewer joins than one spend takes. Tests that then expect
  // a count of 0 rely on the count being a multiple of JoinUseTimes.
  static void SpendAll() {
    while (DarkJoins::Spend()) {
    }
  }
};

TEST_F(DarkJoinsTest, AFreshSaveShowsTheCapTwiceAndMaxAndAGiftAboveItKeepsTheCap) {
  const int cap = DarkJoins::Record().maxJoinTimes;
  ASSERT_GT(cap, 0);
  DarkJoinTimesControl* control = Control();
  Step();
  EXPECT_EQ(control->JoinTimesCount->text(), std::to_string(cap) + " / " + std::to_string(cap));
  EXPECT_EQ(control->JoinTimesSeconds->text(), "MAX");
  // The gift arrives while the count is full. With a cap of 10 and one join per spend, the count
  // must read 10 after the gift and 9 after the spend; a hidden surplus would hold it at 10.
  JoinStats()->GetDarkCanJoinTimesByWatchAD();
  EXPECT_EQ(DarkJoins::Count(), cap) << "a gift at the cap shows the cap";
  EXPECT_TRUE(DarkJoins::Spend());
  EXPECT_EQ(DarkJoins::Count(), cap - DarkJoins::Record().JoinUseTimes) << "the gift above the cap was kept in the clock";
}

TEST_F(DarkJoinsTest, TheWaitShowsMinutesAndSecondsOnly) {
  // 3900 seconds are 65 minutes, and the whole hour is dropped: 65 - 60 leaves "05:00".
  EXPECT_EQ(DarkJoins::TimeText(3900), "05:00");
  EXPECT_EQ(DarkJoins::TimeText(59), "00:59");
  DarkJoinTimesControl* control = Control();
  Step();
  SpendAll();
  EXPECT_FALSE(DarkJoins::Spend()) << "short of joins nothing is spent";
  EXPECT_EQ(DarkJoins::Count(), 0);
  // The labels are refreshed by hand, so the check needs no further Step after the spends.
  control->RefreshJoinTimeCount2();
  EXPECT_EQ(control->JoinTimesCount->text(), "0 / " + std::to_string(DarkJoins::Record().maxJoinTimes));
  EXPECT_NE(control->JoinTimesSeconds->text(), "MAX");
}

TEST_F(DarkJoinsTest, TheWindowStartsItsLevelOnceAndShowsTheFallbackPrice) {
  ZorvBuyDarkCiShuWindow* window = Window();
  std::vector<int> started;
  int refreshed = 0;
  // The start callback collects levels in a vector, so one comparison checks both the level passed
  // on and how often it was started.
  window->ShowBuyWindow(DarkJoins::Record(), 7, [&] { ++refreshed; }, [&](int level) { started.push_back(level); });
  EXPECT_TRUE(window->GobjBuyWindowVessra->activeSelf());
  EXPECT_FALSE(window->GobjBuyWindow->activeSelf());
  EXPECT_EQ(window->LabBuyPrice->text(), Factory()->GetStore()->GetLocalizedPriceString(DarkJoins::Record().RMBType, "0.99"));
  window->OnClickComfir();
  // A second confirm, as from a double tap, must leave the list at a single 7.
  window->OnClickComfir();
  EXPECT_EQ(started, std::vector<int>{7});
  EXPECT_FALSE(window->GobjBuyWindowVessra->activeSelf()) << "confirming closes every panel";
}

TEST_F(DarkJoinsTest, APurchaseAddsItsJoinsOnceThroughItsDeliveryAndARefusalNone) {
  ZorvBuyDarkCiShuWindow* window = Window();
  const int bought = DarkJoins::Record().RMBBuyTimes;
  // Starting from an empty count means that the spends counted after the purchase can come only
  // from the bought joins.
  SpendAll();
  int refreshed = 0;
  window->ShowBuyWindow(DarkJoins::Record(), 0, [&] { ++refreshed; }, nullptr);
  window->ClickRealMoney();
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(window->GobjAddWindow->activeSelf());
  EXPECT_EQ(window->AddCount->text(), "+" + std::to_string(bought));
  int spent = 0;
  while (DarkJoins::Spend()) ++spent;
  // For example, 10 joins bought at 2 per spend allow 5 spends; if the page added them as well as
  // the delivery, there would be 10.
  EXPECT_EQ(spent, bought / DarkJoins::Record().JoinUseTimes) << "the joins were added once, not by the page as well";

  // The same window is used again, so the add panel opened by the first purchase must also be
  // closed. `refreshed` stays at 1 from that purchase, as a refusal calls no refresh.
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  window->ShowBuyWindow(DarkJoins::Record(), 0, [&] { ++refreshed; }, nullptr);
  window->ClickRealMoney();
  EXPECT_EQ(DarkJoins::Count(), 0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(window->GobjAddWindow->activeSelf());
}

}  // namespace
