// ShopPurchaseFixture: the set-up of the shop's purchase tests: a save in a folder of its own, a
// fresh service factory, no frozen buttons, the simulated store answering every purchase as
// bought at once (delivering as the road does: these tests are about the pages; the purchase road
// itself, order, payment, check and delivery, is bought on in services/payment/Purchase_test.cpp), and the
// reward reveal page the purchases end on. The destructor puts the store's
// answer back and waits for the save's writes.
//
// Example:
//   class ShopWindowsTest : public ShopPurchaseFixture {};
//   TEST_F(ShopWindowsTest, ...) { ...; ASSERT_NE(page, nullptr); }
#pragma once

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"

class ShopPurchaseFixture : public engine::EngineTest {
 protected:
  ShopPurchaseFixture() {
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    page = chestPlayingUIManager::Shared();
    Step();
  }
  ~ShopPurchaseFixture() override {
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();
  }

  engine::testing::TempFolder folder;
  chestPlayingUIManager* page = nullptr;
};
