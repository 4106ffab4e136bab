// The panda pack page from its template on the composed game, its goods bought in the simulated
// store through the payment road's deliveries.
#include "blindbox/ZorvMarketPanda.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "outfits/ZorvRoleServiceImpl.h"
#include "services/rewards/RewardNeighbours.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

// Each test gets a page built from its template over a fresh temporary save, with a fixed clock
// and a store that accepts purchases. A test that needs another payment outcome changes the device
// after this setup.
class PandaPageTest : public engine::EngineTest {
 protected:
  PandaPageTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    engine::GameObject* built = UiPages::Load(ZorvMarketPanda::kTemplate, nullptr);
    page = built != nullptr ? built->GetComponent<ZorvMarketPanda>() : nullptr;
    Step();
  }
  // This body runs before the members are destroyed, so pending writes finish while the temporary
  // folder still exists, and the clock lambda that reads now through this is replaced before now
  // is gone.
  ~PandaPageTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    engine::DateTime::SetClock({});
  }
  // Plays the reveal through to its end, since the rewards are granted as the reveal goes on. The
  // limit of 80 rounds turns a reveal that never closes into a failed assertion rather than an
  // endless loop. The ASSERT leaves only this helper; the calling test carries on.
  void CloseRewardPages() {
    chestPlayingUIManager* reveal = chestPlayingUIManager::Shared();
    for (int guard = 0; guard < 80 && reveal->pageUI() != nullptr; ++guard) {
      Step(180);
      reveal->ContinueOpenTreasureChest();
      Step();
    }
    ASSERT_EQ(reveal->pageUI(), nullptr);
  }
  static std::string Text(std::string_view key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  ZorvMarketPanda* page = nullptr;
};

TEST_F(PandaPageTest, TheGiftWaitsForAllThreeGoodsAndIsTakenOnce) {
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->GobjInfinitePower->BuyButton->activeSelf());
  page->BuyInfinitePower();
  CloseRewardPages();
  page->BuyNoADsFreecoin();
  CloseRewardPages();
  EXPECT_TRUE(page->FreePower());
  EXPECT_TRUE(page->NoADsInFreecoin());
  EXPECT_TRUE(page->GobjInfinitePower->Got->activeSelf());
  EXPECT_FALSE(page->GobjInfinitePower->BuyButton->activeSelf());
  // Two bought: the gift is shown as to come, its button hidden, and pressing it gives nothing.
  EXPECT_FALSE(page->GobjGetGiftButton->activeSelf());
  EXPECT_TRUE(page->LabFreeGift->gameObject()->activeSelf());
  EXPECT_EQ(page->LabFreeGift->text(), Text("FREE"));
  page->GetTheFreeGift();
  EXPECT_FALSE(page->isGetFreeGift());
  EXPECT_EQ(chestPlayingUIManager::Shared()->pageUI(), nullptr);

  page->BuyNoADsRebirth();
  CloseRewardPages();
  EXPECT_TRUE(page->GobjGetGiftButton->activeSelf()) << "all three bought";
  EXPECT_FALSE(page->LabFreeGift->gameObject()->activeSelf());
  // Read after the third good's reveal has closed, so the later difference of 1600 holds the
  // gift's coins and none of the goods' rewards.
  const int coins = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetCoinCount();
  page->GetTheFreeGift();
  EXPECT_TRUE(page->isGetFreeGift());
  CloseRewardPages();
  // Compared only once the reveal is closed, because the press queues the gift and the coins
  // arrive with the reveal.
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetCoinCount(), coins + 1600);
  EXPECT_FALSE(page->GobjGetGiftButton->activeSelf());
  EXPECT_EQ(page->LabFreeGift->text(), Text("GOT"));
  page->GetTheFreeGift();
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty()) << "a second press gives nothing";
  EXPECT_EQ(chestPlayingUIManager::Shared()->pageUI(), nullptr);
}

TEST_F(PandaPageTest, ItsCloseControlHidesThePage) {
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GobjClose, nullptr);
  auto* close = page->GobjClose->GetComponent<MyButton>();
  ASSERT_NE(close, nullptr);
  // Sends the button's own message, so the test covers the route from the template's control to
  // the page, and not just the method that hides it. A message nobody receives would show up as an
  // error in the log.
  close->SendMessage();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "the close control's method has no receiver";
}

// A refused purchase runs no delivery, so the flag stays unset, the buy button stays and nothing
// is queued for the reveal.
TEST_F(PandaPageTest, AFailedPaymentSetsNothing) {
  ASSERT_NE(page, nullptr);
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  page->BuyNoADsRebirth();
  EXPECT_FALSE(page->NoADsRebirth());
  EXPECT_TRUE(page->GobjNoADsRebirth->BuyButton->activeSelf());
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
}

}  // namespace
