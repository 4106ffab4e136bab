/*
 * Opens reward pages through the popup hub and checks what the player would see and which
 * callbacks run. The tests drive the real hub and chest page, both found through their static
 * instances, so a chest page has to be destroyed and a frame stepped before the next one is
 * opened. Callbacks are counted in local variables to show that they run once, and not early.
 */
#include "rewards/RewardPageOpeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "rewards/Stamina.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/net/GameGate.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The hub as the game builds it, with the openers the reward folder registered.
class RewardPagesTest : public PopupHubTest {};

TEST_F(RewardPagesTest, ClosingTheRewardPopupHandsChestsAndExtraRewardsOnToTheChestPageWhichCallsBack) {
  ASSERT_NE(hub, nullptr);
  int called = 0;
  // b001 is the entry expected in the chest list after the popup closes; q000 must not appear
  // there.
  hub->ShowRewardPopup({{"q000", 1}, {"b001", 1}}, {}, [&called] { ++called; });
  hub->HideRewardPopup();
  chestPlayingUIManager* chests = chestPlayingUIManager::chestPlayingUIManagerInstance();
  ASSERT_NE(chests, nullptr);
  EXPECT_NE(chests->pageUI(), nullptr) << "the chest page opened";
  EXPECT_EQ(chests->m_ChestList, std::vector<std::string>{"b001"});
  EXPECT_EQ(called, 0) << "the chest page calls back once it has shown everything";
  EXPECT_TRUE(hub->chestString().empty()) << "handed on once";
  // Stands in for the chest page finishing, which is the moment the caller's callback is due.
  chests->rewardPopCallBack();
  EXPECT_EQ(called, 1);
  // The first page must be gone before the second half, or the instance lookup below could return
  // the old page with its old state.
  engine::Object::Destroy(chests->gameObject());
  Step();

  // The vector types are spelled out because the two lists hold different reward types. There is
  // no chest this time, so the extra reward alone has to bring up the chest page.
  hub->ShowRewardPopup(std::vector<Reward>{{"q000", 1}}, std::vector<ZorvReward>{{"t004", 1}}, nullptr);
  hub->HideRewardPopup();
  chests = chestPlayingUIManager::chestPlayingUIManagerInstance();
  ASSERT_NE(chests, nullptr);
  EXPECT_EQ(chests->lastRevealed, (ZorvReward{"t004", 1})) << "the extra reward is shown on the chest page";
}

TEST_F(RewardPagesTest, TheBuyStaminaPageShowsItsCountAndTheFaceThisDeviceCanUseAndClosesOnItsButton) {
  ASSERT_NE(hub, nullptr);
  auto* window = hub->gameObject()->GetComponentInChildren<UiBuyStrengthWindowManager>(true);
  ASSERT_NE(window, nullptr) << "the page is in the hub's template";
  ASSERT_TRUE(window->strengthPage);
  EXPECT_FALSE(window->strengthPage->activeSelf()) << "hidden until opened";
  // Cleared so that the events checked below can only come from this opening.
  Analytics::Recorded().clear();

  hub->Open(pages::kBuyStrength);
  Step();
  // Whether paying is possible depends on the device running the test, so the expected face is
  // read from the gate and not fixed.
  const bool canPay = GameGate::sharedInstance()->CanPay();
  EXPECT_TRUE(window->strengthPage->activeInHierarchy());
  EXPECT_EQ(window->GobjCanPay->activeSelf(), canPay);
  EXPECT_EQ(window->GobjNoPay->activeSelf(), !canPay);
  EXPECT_FALSE(window->ObjShareBth->activeSelf()) << "no share option";
  EXPECT_EQ(window->TiliNowLabel->text(), window->TiliNow);
  EXPECT_NE(window->TiliNow.find(" / "), std::string::npos) << "the count and the maximum";
  EXPECT_EQ(window->UnlimitedPayPriceLabel->text(), window->UnlimitedPayPrice);
  ASSERT_FALSE(Analytics::Recorded().empty());
  EXPECT_EQ(Analytics::Recorded().back().name, "Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times");
  EXPECT_EQ(Analytics::Recorded().back().args, (std::vector<std::string>{"1", "0", "0"}));

  // The press goes through the button's own message, so the template's wiring is tested along with
  // the handler.
  window->strengthPage->transform()->Find("Close")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_FALSE(window->strengthPage->activeSelf());
  EXPECT_FALSE(window->strengthPageShown);
}

// Each form a caller hands the reveal page by its id reaches the page as that form's show; a
// page-closed callback runs once the page has shown everything.
TEST_F(RewardPagesTest, EachFormOpensItsShowOnTheRevealPageAndItsPageClosedCallbackRunsWhenItCloses) {
  ASSERT_NE(hub, nullptr);
  // An empty reward type in revealed, or an empty chests list, means that the case skips that
  // check.
  struct Case {
    const char* what;
    pages::ChestOpening args;
    ZorvReward revealed;
    std::vector<std::string> chests;
  };
  int closed = 0;
  auto count = [&closed] { ++closed; };
  const std::vector<Case> cases = {
      {"one reward", pages::ChestOpening::OneReward({"t004", 1}, count, GetRewardWay::Normal), {"t004", 1}, {}},
      {"a list the page queues", pages::ChestOpening::Rewards({{"t004", 2}}, nullptr, GetRewardWay::Normal, count), {"t004", 2}, {}},
      {"chests, each tapped", pages::ChestOpening::Chests({"b001", "b001"}, false, count), {}, {"b001", "b001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closed = 0;
    pages::OpenChestOpening(c.args);
    chestPlayingUIManager* page = chestPlayingUIManager::chestPlayingUIManagerInstance();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->pageUI(), nullptr) << "the page opened";
    if (!c.chests.empty()) {
      EXPECT_EQ(page->m_ChestList, c.chests);
    }
    // Cases that reveal a reward are played to the end and must close exactly once; the tapped
    // chests are checked only as a list.
    if (!c.revealed.rewardType.empty()) {
      EXPECT_EQ(page->lastRevealed, c.revealed);
      engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
      EXPECT_EQ(closed, 1) << "its closing ran once";
    }
    // Gives the next case a new page, so that neither lastRevealed nor m_ChestList carries over.
    engine::Object::Destroy(page->gameObject());
    Step();
  }
}

}  // namespace

