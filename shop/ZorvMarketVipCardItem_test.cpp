/*
 * Drives the VIP card item through its two uses, a window that goes away after a purchase and a
 * banner that stays, and checks when the market's list contains it. The fixture takes the offer
 * row from the game data service, builds the item from the template that row names, and fills it
 * with IniteSaleItem. The simulated store device decides how a purchase ends, so its outcome has
 * to be set before BuyVipSaleCallBack. A successful purchase opens the reward page, and the
 * opener's callback is expected after that page has been closed.
 */
#include "shop/ZorvMarketVipCardItem.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTween.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "shop/MarketTabPages.h"
#include "shop/ShopPurchaseFixture.h"
#include "testing/EngineTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

class VipCardItemTest : public ShopPurchaseFixture {
 protected:
  static const ZorvMarketVipSaleData& Row() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvMarketVipSaleData();
  }
  static ZorvUserInfoServiceImpl* User() { return dynamic_cast<ZorvUserInfoServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()); }
  // Builds a new card from the template named by the row's PerfeabName. A failed load comes back
  // as null, which a test has to rule out before it touches the card.
  static ZorvMarketVipCardItem* MakeCard() {
    engine::GameObject* made = UiPages::Load("UI/EN_CN/EN/" + Row().PerfeabName, nullptr);
    return made != nullptr ? made->GetComponent<ZorvMarketVipCardItem>() : nullptr;
  }
  void CloseRewardPage() {
    engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
    ASSERT_EQ(page->pageUI(), nullptr);
  }

};

TEST_F(VipCardItemTest, AWindowShowsTheHeldCardAndClosesItselfAfterAPurchaseWhateverItsOutcome) {
  ZorvMarketVipCardItem* card = MakeCard();
  ASSERT_NE(card, nullptr);
  // The owned state is set before the fill because IniteSaleItem is what chooses between the got
  // and the buy button.
  User()->SetUserHaveVipCard(true);
  card->IniteSaleItem(Row(), true, nullptr, true);
  EXPECT_TRUE(card->GobjGotBtn->activeSelf());
  EXPECT_FALSE(card->GobjBuyBtn->activeSelf());
  EXPECT_TRUE(card->GobjHidePanel->activeSelf()) << "the backdrop of a window";
  User()->SetUserHaveVipCard(false);

  // A refused purchase closes the window and runs nothing.
  int calls = 0;
  card->IniteSaleItem(Row(), true, [&] { ++calls; }, true);
  EXPECT_TRUE(card->GobjBuyBtn->activeSelf());
  // The Ref turns false once its object is destroyed, so it can still be asked about the window
  // when the raw card pointer may no longer be used.
  engine::Ref<engine::GameObject> object(card->gameObject());
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  card->BuyVipSaleCallBack();
  Step();
  EXPECT_FALSE(object) << "destroyed on closing";
  EXPECT_EQ(calls, 0);
  // No page UI means that the refusal never reached the reward step.
  EXPECT_EQ(page->pageUI(), nullptr);

  // A bought card: the window closes at once, the opener's callback waits for the reward page.
  card = MakeCard();
  // The Ref is pointed at the second card, or the check after the purchase would only see the
  // first one, which is already gone.
  object = card->gameObject();
  card->IniteSaleItem(Row(), true, [&] { ++calls; }, true);
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
  // The count is taken before buying and compared after the reward page has closed, so the rise
  // covers whatever the rewards added in between.
  const int gems = User()->GetDiamondCount();
  card->BuyVipSaleCallBack();
  EXPECT_EQ(RewardNeighbours::Device().bought.back(), Row().realmoneytype);
  Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(calls, 0);
  CloseRewardPage();
  EXPECT_EQ(calls, 1);
  EXPECT_GT(User()->GetDiamondCount(), gems) << "the row's rewards were granted";
}

TEST_F(VipCardItemTest, ABannerStaysAndItsButtonsFollowTheCardWhenTheRewardPageCloses) {
  ZorvMarketVipCardItem* card = MakeCard();
  ASSERT_NE(card, nullptr);
  int calls = 0;
  card->IniteSaleItem(Row(), false, [&] { ++calls; }, false);
  EXPECT_FALSE(card->GobjHidePanel->activeSelf());
  card->SetButtonText("$4.99");
  EXPECT_EQ(card->LabButton->text(), "$4.99");
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Refuse;
  card->BuyVipSaleCallBack();
  ASSERT_TRUE(card->gameObject()->activeSelf()) << "a banner stays after a refused purchase";
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
  // This purchase uses the same fill as the refused one. The final count of 1 therefore shows both
  // that the refusal ran no callback and that it left the callback in place for the later success.
  card->BuyVipSaleCallBack();
  // The grant of the card itself comes from its rewards; here it is switched on by hand.
  User()->SetUserHaveVipCard(true);
  // The card has to be switched on before this call, because the banner picks its buttons when the
  // page closes.
  CloseRewardPage();
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_TRUE(card->GobjGotBtn->activeSelf());
  EXPECT_FALSE(card->GobjBuyBtn->activeSelf());
  EXPECT_EQ(calls, 1);
  // The banner's height grows by what is asked and is reported downwards.
  const int height = card->GetHightSprite->height();
  EXPECT_EQ(card->GetBannerHight(), -height);
  EXPECT_EQ(card->GetBannerHight(46), -(height + 46));
}

TEST_F(VipCardItemTest, TheWindowPopsUpOnlyWhenAsked) {
  for (const bool tanTan : {true, false}) {
    SCOPED_TRACE(tanTan ? "pop-up" : "no pop-up");
    ZorvMarketVipCardItem* card = MakeCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->TanTanTan) << "the template binds its pop-up";
    engine::Transform* body = card->GobjWindows->transform();
    Step(60);  // the template's own tween has run out: a pop-up must start it over
    card->IniteSaleItem(Row(), true, nullptr, tanTan);
    Step();
    // One frame into a pop-up the body is still below 0.9 of its size, and 30 more frames bring it
    // to full scale. Without a pop-up it has to be at 1 after the first frame already.
    if (tanTan) {
      EXPECT_LT(body->localScale().x, 0.9f);
      Step(30);
    }
    EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
    // Holds in both rounds: the tween has either finished its run or was never started by the
    // fill.
    EXPECT_FALSE(card->TanTanTan->enabled());
    engine::Object::Destroy(card->gameObject());
  }
}

TEST_F(VipCardItemTest, TheMarketsListOffersTheCardOnlyToAPlayerWithoutIt) {
  // The owned state is set before InitItem, which decides whether the list gets a card: not held
  // gives a card, held leaves vipCard empty.
  for (const bool held : {false, true}) {
    User()->SetUserHaveVipCard(held);
    auto* sale = engine::GameObject::Create("Sale")->AddComponent<ZorvMarketSale>();
    sale->InitItem();
    EXPECT_EQ(static_cast<bool>(sale->vipCard), !held);
    if (!held) {
      EXPECT_FALSE(sale->vipCard->IsInHome);
      EXPECT_FALSE(sale->vipCard->LabButton->text().empty()) << "the store's price or the row's";
    }
    engine::Object::Destroy(sale->gameObject());
    // Lets a frame pass after the destroy before the next round creates its own Sale object.
    Step();
  }
}

}  // namespace
