/*
 * Drives the confirm-buy window against a simulated store device, so a real-money purchase
 * succeeds or is refused by the outcome set on RewardNeighbours::Device(). The fixture ties three
 * counters to the window's callbacks, and the tests read those counters, the IsRmbBuy flag and the
 * panel's active state after BuyItem.
 */
#include "shop/ZorvTempConfirmBuyWindows.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "services/rewards/RewardNeighbours.h"
#include "shop/ShopNeighbours.h"
#include "testing/EngineTest.h"

namespace {

class ConfirmBuyTest : public engine::EngineTest {
 protected:
  ConfirmBuyTest() {
    window = engine::GameObject::Create("HuanHuaBuyWindows")->AddComponent<ZorvTempConfirmBuyWindows>();
    window->GobjBuyWindows = engine::GameObject::Create("Window");
    window->SetNoPayFucCallBack("SALE_CARD", [this] { ++alternatives; }, [this](const std::string&) { ++successes; },
                                [this](const std::string&) { ++failures; }, true);
    window->ShowTempBuyWindows();
  }
  // The outcome lives on a device outside the fixture, so the Refuse set by one test has to be put
  // back before another test buys.
  ~ConfirmBuyTest() override { RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed; }

  ZorvTempConfirmBuyWindows* window = nullptr;
  int successes = 0, failures = 0, alternatives = 0;
};

TEST_F(ConfirmBuyTest, ARealMoneySuccessRunsOnceClosesAndAnAlternativeAfterItIsNotRealMoney) {
  EXPECT_TRUE(window->GobjBuyWindows->activeSelf());
  window->BuyItem();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(window->IsRmbBuy);
  EXPECT_FALSE(window->GobjBuyWindows->activeSelf());
  window->SuccessCallBack("SALE_CARD");
  EXPECT_EQ(successes, 1) << "cleared after its call";
  // With the last argument false, BuyItem runs the alternative callback, so the success and
  // failure callbacks can be null.
  window->SetNoPayFucCallBack("SALE_CARD", [this] { ++alternatives; }, nullptr, nullptr, false);
  window->BuyItem();
  EXPECT_EQ(alternatives, 1);
  EXPECT_FALSE(window->IsRmbBuy);
}

TEST_F(ConfirmBuyTest, AFailureRunsOnceAndLeavesTheWindowOpen) {
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  window->BuyItem();
  // The second purchase is refused as well, yet the count stays at 1: the failure callback is
  // dropped after its first call.
  window->BuyItem();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(window->GobjBuyWindows->activeSelf());
  EXPECT_FLOAT_EQ(ZorvTempConfirmBuyWindows::FreeLabelHeight("Chinese"), -4.0f);
  EXPECT_FLOAT_EQ(ZorvTempConfirmBuyWindows::FreeLabelHeight("English"), -8.0f);
}

TEST_F(ConfirmBuyTest, TheHubsWindowBindsItsWidgets) {
  ZorvTempConfirmBuyWindows* hub = ShopNeighbours::Shared().HuanHuaBuyWindows();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->GobjBuyWindows && hub->GobjBuyBth && hub->GobjWatchBuyBth && hub->LabFreeGetit && hub->LabNeedBuyPrice);
  EXPECT_EQ(ShopNeighbours::Shared().HuanHuaBuyWindows(), hub);
  hub->SetLabItemAddCount(3);
  EXPECT_EQ(hub->LabDecrib->text(), "+3");
}

}  // namespace
