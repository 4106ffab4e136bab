// The event reward page of the popup hub on the composed game and the real save: what it shows
// for a milestone and for a rank prize, and the hand-over to the reveal page on closing.
#include "events/prize/ZorvEventRewardPage.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"

namespace event_prize {

ZorvUserInfoService& User() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

std::string Text(engine::Transform* parent, std::initializer_list<int> path) {
  for (int index : path) parent = parent->GetChild(index);
  return parent->gameObject()->GetComponent<engine::Label>()->text();
}

class EventRewardPageTest : public PopupHubTest {
 protected:
  EventRewardPageTest() {
    engine::testing::UseSaveIn(folder);
    MyButton::SetIsFreeze(false);
    page = hub != nullptr && hub->zorvEventRewardPageController ? hub->zorvEventRewardPageController->GetComponent<ZorvEventRewardPageController>()
                                                                 : nullptr;
  }
  ~EventRewardPageTest() override { (void)Quillon::PlayerPrefs::WaitForPendingWrites(); }
  int ShownCells() {
    int shown = 0;
    for (int i = 0; i < page->trafRewardList->childCount(); ++i) shown += page->trafRewardList->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }

  engine::testing::TempFolder folder;
  ZorvEventRewardPageController* page = nullptr;
};

TEST_F(EventRewardPageTest, ARankPrizeShowsItsRewardsAndTheRevealPageGrantsThemOnceWhenItCloses) {
  ASSERT_NE(page, nullptr) << "the hub carries the page";
  int completed = 0;
  hub->Open(pages::kEventRankPrize, {{{"q000", 50}, {"q001", 3}}, 12, "summer dash", [&] { ++completed; }});
  Step();
  ASSERT_TRUE(page->gameObject()->activeSelf());
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_EQ(Text(page->container->transform(), {0}), "RANK REWARDS");
  EXPECT_FALSE(page->trafRewardTips->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {1, 0}), "SUMMER DASH");
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {1, 1, 0}), "12");
  EXPECT_EQ(Text(page->trafRewardList.Get(), {0, 0}), "x50");
  const int coins = User().GetCoinCount();
  page->CloseEventRewardPage();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_EQ(completed, 0) << "the reveal page runs the completion once it has shown everything";
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(User().GetCoinCount(), coins + 50) << "granted once, by the reveal page";
  EXPECT_EQ(completed, 1);
}

TEST_F(EventRewardPageTest, AMilestoneShowsItsStepAndClosingWithoutRewardsRunsTheCompletionAtOnce) {
  ASSERT_NE(page, nullptr);
  int completed = 0;
  page->ShowProcessTaskReward({"q000", 20}, 2, "coins for the road", [&] { ++completed; });
  EXPECT_EQ(ShownCells(), 1);
  EXPECT_EQ(Text(page->container->transform(), {0}), "PROCESS REWARDS");
  EXPECT_TRUE(page->trafRewardTips->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {0, 0}), "COINS FOR THE ROAD");
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {0, 1, 0, 0}), "2");
  EXPECT_EQ(page->duplicateResultRewardList.size(), 1u);

  page->ShowRankReward({}, 4, "", [&] { completed += 10; });
  EXPECT_EQ(ShownCells(), 0);
  page->CloseEventRewardPage();
  EXPECT_EQ(completed, 10) << "nothing to hand over: the completion at once";
  EXPECT_EQ(chestPlayingUIManager::chestPlayingUIManagerInstance() == nullptr ||
                chestPlayingUIManager::chestPlayingUIManagerInstance()->pageUI() == nullptr,
            true);
}

}  // namespace event_prize
