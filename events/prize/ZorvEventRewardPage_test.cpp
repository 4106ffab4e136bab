// The event reward page of the popup hub on the composed game and the real save: what it shows
// for a milestone and for a rank prize, and the hand-over to the reveal page on closing.
#include "events/prize/ZorvEventRewardPage.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelViewWidget.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "events/prize/ZorvEventProcessRewardItem.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"

namespace event_prize {

// The service is dereferenced without a check, so the shared factory must be up and hold it by the
// time a test calls this.
ZorvUserInfoService& User() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

// Each number picks a child of the transform reached so far: {1, 1, 0} is the first child of the
// second child of the second child. The node at the end must carry a Label. The paths follow the
// template's child order, so moving a node there changes what the tests read.
std::string Text(engine::Transform* parent, std::initializer_list<int> path) {
  for (int index : path) parent = parent->GetChild(index);
  return parent->gameObject()->GetComponent<engine::Label>()->text();
}

class EventRewardPageTest : public PopupHubTest {
 protected:
  EventRewardPageTest() {
    // PopupHubTest has already been constructed here, so the save moves to the temporary folder
    // after the hub exists and before the test body runs.
    engine::testing::UseSaveIn(folder);
    // The freeze is set for the whole class, not for one button, so a value left by an earlier
    // test would carry over.
    MyButton::SetIsFreeze(false);
    // Without a hub or its page object this stays null, which is why the tests that use the page
    // assert it first.
    page = hub != nullptr && hub->zorvEventRewardPageController ? hub->zorvEventRewardPageController->GetComponent<ZorvEventRewardPageController>()
                                                                 : nullptr;
  }
  // The body runs before the members are destroyed, so pending writes finish while the folder
  // still exists.
  ~EventRewardPageTest() override { (void)Quillon::PlayerPrefs::WaitForPendingWrites(); }
  // Counts by each cell's own active flag: a cell that stays in the list but is switched off is
  // not shown, and hiding the whole page does not change the number.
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
  // Goes through the hub's opener, so the page id, the hub's routing and the page are tested
  // together. The arguments are two rewards, the place 12, the event's title and the completion.
  hub->Open(pages::kEventRankPrize, {{{"q000", 50}, {"q001", 3}}, 12, "summer dash", [&] { ++completed; }});
  Step();
  ASSERT_TRUE(page->gameObject()->activeSelf());
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_EQ(Text(page->container->transform(), {0}), "RANK REWARDS");
  // The tips' first child belongs to the milestone view and must be off here; the rank's title and
  // place are read under the second child.
  EXPECT_FALSE(page->trafRewardTips->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {1, 0}), "SUMMER DASH");
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {1, 1, 0}), "12");
  EXPECT_EQ(Text(page->trafRewardList.Get(), {0, 0}), "x50");
  // Read after the page has opened, so the difference checked below counts what is granted from
  // closing on. A grant by both the page and the reveal would give +100 instead of +50.
  const int coins = User().GetCoinCount();
  page->CloseEventRewardPage();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_EQ(completed, 0) << "the reveal page runs the completion once it has shown everything";
  // The reveal needs frames to play, so the helper gets a callback that steps the engine. The
  // completion count must be 0 before this call and 1 after it.
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(User().GetCoinCount(), coins + 50) << "granted once, by the reveal page";
  EXPECT_EQ(completed, 1);
}

TEST_F(EventRewardPageTest, AMilestoneShowsItsStepAndClosingWithoutRewardsRunsTheCompletionAtOnce) {
  ASSERT_NE(page, nullptr);
  int completed = 0;
  // Called on the page itself, without the hub. The step is shown as passed, with no offset: 2
  // gives the text "2".
  page->ShowProcessTaskReward({"q000", 20}, 2, "coins for the road", [&] { ++completed; });
  EXPECT_EQ(ShownCells(), 1);
  EXPECT_EQ(Text(page->container->transform(), {0}), "PROCESS REWARDS");
  EXPECT_TRUE(page->trafRewardTips->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {0, 0}), "COINS FOR THE ROAD");
  EXPECT_EQ(Text(page->trafRewardTips.Get(), {0, 1, 0, 0}), "2");
  EXPECT_EQ(page->duplicateResultRewardList.size(), 1u);

  // Shown again without closing the milestone first, so the new completion must replace the old
  // one. Adding 10 tells them apart: 1 would mean the old one ran, 11 both, and 10 the new one
  // alone.
  page->ShowRankReward({}, 4, "", [&] { completed += 10; });
  EXPECT_EQ(ShownCells(), 0);
  page->CloseEventRewardPage();
  EXPECT_EQ(completed, 10) << "nothing to hand over: the completion at once";
  // Either state proves that no reveal was opened: no manager at all, or a manager that has no
  // page.
  EXPECT_EQ(chestPlayingUIManager::chestPlayingUIManagerInstance() == nullptr ||
                chestPlayingUIManager::chestPlayingUIManagerInstance()->pageUI() == nullptr,
            true);
}

TEST_F(EventRewardPageTest, AMilestoneCellShowsItsTargetOrCompleteItsStepAndItsRewardInTheStepsColours) {
  engine::GameObject* object = UiPages::Load(ZorvEventDetailProcess::kCellTemplate, nullptr);
  auto* cell = object != nullptr ? object->GetComponent<ZorvEventProcessRewardItem>() : nullptr;
  ASSERT_NE(cell, nullptr) << "the strip's cell template carries the milestone cell";
  struct Case {
    bool complete, yesterday, current;
    const char* target;
    engine::Color32 targetColour, background;
  };
  // The text depends on `complete` alone. Its colour depends on `yesterday` too, but just while
  // the step is incomplete, and the background differs for all four pairs of the two flags. The
  // index background follows `current` alone.
  for (const Case& c : {Case{true, false, false, "COMPLETE", {255, 227, 0, 255}, {23, 21, 83, 152}},
                        Case{true, true, false, "COMPLETE", {255, 227, 0, 255}, {255, 0, 32, 152}},
                        Case{false, false, true, "300", {157, 234, 233, 255}, {110, 157, 234, 76}},
                        Case{false, true, false, "300", {255, 157, 166, 255}, {234, 110, 125, 76}}}) {
    // One cell serves all four cases, so each setter must overwrite what the case before it left.
    // The third case, for example, has to switch the got-it mark off again after two completed
    // ones.
    cell->SetTagetCount(300, c.complete, c.yesterday);
    cell->SetProcessIndexText(2);
    cell->SetProcessSprRewardICON("q000", "HeadIcons", "Goods");
    cell->SetLabRewardCountText(100);
    cell->SetRewardIndexBG(c.current);
    cell->SetRewardItemBg(c.complete, c.yesterday);
    EXPECT_EQ(cell->LabMainIntro->text(), c.target);
    EXPECT_EQ(cell->LabMainIntro->color().ToColor32(), c.targetColour) << c.target;
    EXPECT_EQ(cell->SprProcessGotit->gameObject()->activeSelf(), c.complete);
    EXPECT_EQ(cell->ItemBG->color().ToColor32(), c.background) << c.complete << c.yesterday;
    EXPECT_EQ(cell->ItemBG->spriteName(), "Player_white_point");
    EXPECT_EQ(cell->SprIndexBG->color().ToColor32(), c.current ? (engine::Color32{255, 127, 0, 255}) : (engine::Color32{17, 15, 24, 100}));
  }
  EXPECT_EQ(cell->LabProcessIndex->text(), "2");
  EXPECT_EQ(cell->LabRewardCount->text(), "x100");
  EXPECT_EQ(cell->SprRewardICON->atlas()->name(), "Goods");
  EXPECT_TRUE(cell->SprRewardICON->enabled());
  // The code chooses between the two atlas names passed in: "q000" took the second, "a101" takes
  // the first.
  cell->SetProcessSprRewardICON("a101", "HeadIcons", "Goods");
  EXPECT_EQ(cell->SprRewardICON->atlas()->name(), "HeadIcons");
  cell->SetProcessSprRewardICON("w101", "HeadIcons", "Goods");
  EXPECT_FALSE(cell->SprRewardICON->enabled()) << "a weapon shows its model, not a sprite";
  cell->CleanObj();
  // Counted without a step in between, so CleanObj must detach the model during the call itself.
  EXPECT_EQ(cell->SprRewardICON->transform()->childCount(), 0) << "the model went back to the pool";
}

// A chest shows closed (its lid hidden) in both the page's cell and the strip's; the strip's
// models draw on its clip layer and go back to the pool on the UI layer.
TEST_F(EventRewardPageTest, AChestRewardShowsClosedAndTheStripsModelsLeaveTheirClipLayerInThePool) {
  ASSERT_NE(page, nullptr);
  int completed = 0;
  page->ShowRankReward({{"b000", 1}, {"q000", 10}}, 3, "chests", [&] { ++completed; });
  // The chest alone is listed here; the plain reward "q000" beside it must not be.
  ASSERT_EQ(page->chestString, std::vector<std::string>{"b000"}) << "the chest is opened by the reveal page";
  engine::Transform* holder = page->trafRewardList->GetChild(0)->GetChild(1);
  ASSERT_EQ(holder->childCount(), 1);
  engine::Transform* chest = holder->GetChild(0);
  EXPECT_EQ(chest->localScale().x, 16.9f) << "the big cell's chest";
  // The lid is the chest's second child. A model with fewer children has no lid to check, hence
  // the guard.
  if (chest->childCount() > 1) { EXPECT_FALSE(chest->GetChild(1)->gameObject()->activeSelf()); }
  // The interface is drawn over the cameras: only the cell's own picture shows its model.
  engine::Transform* picture = page->trafRewardList->GetChild(0)->Find("ModelPicture");
  auto* view = picture != nullptr ? picture->gameObject()->GetComponent<engine::ModelViewWidget>() : nullptr;
  ASSERT_NE(view, nullptr) << "the cell has no picture of its model";
  // The picture watches the holder, not the chest, so it does not depend on which model is placed
  // under it.
  EXPECT_EQ(view->subject(), holder);

  engine::GameObject* object = UiPages::Load(ZorvEventDetailProcess::kCellTemplate, nullptr);
  auto* cell = object != nullptr ? object->GetComponent<ZorvEventProcessRewardItem>() : nullptr;
  ASSERT_NE(cell, nullptr);
  cell->SetProcessSprRewardICON("b000", "HeadIcons", "Goods");
  ASSERT_EQ(cell->SprRewardICON->transform()->childCount(), 1);
  // The pointer is taken before CleanObj and used after it. That works because the model is handed
  // back to the pool and not destroyed, and it lets the test read the layer the next user would
  // get.
  engine::GameObject* model = cell->SprRewardICON->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(model->layer(), engine::LayerMask::NameToLayer("weaponclip"));
  EXPECT_EQ(model->transform()->localScale().x, 11.0f);
  cell->CleanObj();
  EXPECT_EQ(model->layer(), engine::LayerMask::NameToLayer("UI")) << "back in the pool on the UI layer";
}

}  // namespace event_prize
