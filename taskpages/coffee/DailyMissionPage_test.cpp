// The coffee page as the popup hub opens it, on the game's daily-task, weapon and user services
// and the real save store.
#include "taskpages/coffee/DailyMissionPage.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvDailyTaskService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"

namespace coffee_page {

// Fetched on every use because the fixture destroys the service factory for each test.
WeaponService& Weapons() { return *Factory()->GetWeaponService(); }
ZorvDailyTaskService& Daily() { return *Factory()->GetDailyTaskService(); }
ZorvUserInfoServiceImpl& User() { return *ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); }

// Gives each test its own save folder and fresh services, opens the page through the hub and
// counts how often the two refresh callbacks run.
class CoffeePageTest : public PopupHubTest {
 protected:
  // The save is redirected before the factory is destroyed, so the services created afterwards
  // start on the temporary folder. The weapon list is read last, since its pointers must come from
  // the new service.
  CoffeePageTest() {
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    order = Weapons().GetDailyMissionWeaponList();
  }
  // The body of a destructor runs before the members are destroyed, so pending writes finish while
  // the folder object still exists.
  ~CoffeePageTest() override { (void)Quillon::PlayerPrefs::WaitForPendingWrites(); }
  // Clears first because the service call adds to what is held; the result is exactly the given
  // amount.
  void SetCoffee(int coffee) {
    User().CleanUserGotCoffee();
    User().AddUserCoffeeCount(coffee);
  }
  // Steps once after opening, then finds the page under the hub's parent object. The defaults
  // stand for opening from home with no weapon chosen.
  DailyMissionPageController* Open(bool inHome = true, int weaponId = -1) {
    hub->Open(pages::kDailyCoffee, {nullptr, [this] { ++weaponRefreshes; }, [this] { ++homeRefreshes; }, weaponId, inHome});
    Step();
    page = hub->PopParent()->gameObject()->GetComponentInChildren<DailyMissionPageController>();
    return page;
  }
  // An unset reference counts as off, so a false result alone doesn't prove that the block exists.
  static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  DailyMissionItemBar* Row(int i) {
    return page->GobjMissionInfo->transform()->GetChild(i)->gameObject()->GetComponent<DailyMissionItemBar>();
  }

  engine::testing::TempFolder folder;
  std::vector<Weapon*> order;
  DailyMissionPageController* page = nullptr;
  int weaponRefreshes = 0;
  int homeRefreshes = 0;
};

// The page derives weapon numbers and exchange order from child names, so the template has to
// agree with the service's list position by position.
TEST_F(CoffeePageTest, TheTemplateNamesTheDailyMissionWeaponsInExchangeOrder) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(page->WeaponParent->childCount(), static_cast<int>(order.size()));
  for (int i = 0; i < static_cast<int>(order.size()); ++i) EXPECT_EQ(page->GetWeaponId(i), order[static_cast<std::size_t>(i)]->locUniqueId);
}

TEST_F(CoffeePageTest, AnExchangeSpendsAllTheCoffeeAndGrantsTheNextWeapon) {
  Weapon* first = order.front();
  const int price = DailyMissionPageController::ExchangeWeaponCost(first);
  ASSERT_GT(price, 0);
  // The 50 above the price shows the difference between spending the price and spending
  // everything: the first would leave 50, the second 0.
  SetCoffee(price + 50);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(On(page->ExchangeWeaponTips));
  EXPECT_TRUE(On(page->GetWeaponBtn));
  EXPECT_FALSE(On(page->GobjChangeWeaponBtn)) << "no browsing with the get button up";
  page->ClickGetWeapon();
  EXPECT_EQ(User().GetUserHaveCoffeeCount(), 0) << "all the coffee, not only the price";
  EXPECT_EQ(page->lastExchange, (std::vector<ZorvReward>{{first->localID, 1}}));
  // Plays the reveal to its end, which is what grants the weapon. The page was opened from home,
  // so it is shown again and the pointer stays usable.
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_TRUE(first->isOwned);
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  EXPECT_EQ(page->NeedShowWeaponObjIndex, 1) << "the next weapon to exchange";
  EXPECT_GE(homeRefreshes, 1);

  page->ClickGetWeapon();  // no coffee left: only the toast
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  EXPECT_FALSE(order.at(1)->isOwned);
}

// The large coffee amount would satisfy the exchange rule too, so this pins the order in which the
// rules are tested.
TEST_F(CoffeePageTest, WithEveryWeaponOwnedThePageSaysSoWhateverTheCoffee) {
  for (Weapon* weapon : order) Weapons().SetWeaponToOwn(weapon->locUniqueId);
  SetCoffee(100000);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(On(page->GobjGetAllTips));
  EXPECT_FALSE(On(page->ExchangeWeaponTips));
  EXPECT_TRUE(On(page->GobjGot));
  EXPECT_FALSE(On(page->GetWeaponBtn));
}

TEST_F(CoffeePageTest, FromTheWeaponPageItShowsTheWeaponLookedAtUnlessTheNextCanBeHad) {
  Weapon* second = order.at(1);
  SetCoffee(0);
  ASSERT_NE(Open(false, second->locUniqueId), nullptr);
  EXPECT_EQ(page->NeedShowWeaponObjIndex, 1);
  EXPECT_TRUE(On(page->UnlockBeforTips)) << "the earlier weapon comes first";
  EXPECT_NE(page->LabUnlockBefor->text().find("01"), std::string::npos);
  // Closed and stepped before the second opening, so the count of one weapon refresh belongs to
  // this page alone.
  page->CloseWindow();
  Step();
  EXPECT_EQ(weaponRefreshes, 1);

  // Coffee equal to the price is the boundary: it is already enough, so the next weapon wins over
  // the one passed in.
  SetCoffee(DailyMissionPageController::ExchangeWeaponCost(order.front()));
  ASSERT_NE(Open(false, second->locUniqueId), nullptr);
  EXPECT_EQ(page->NeedShowWeaponObjIndex, 0);
}

// Sets the index directly to the last weapon, so one step forward and one back cross both ends.
TEST_F(CoffeePageTest, BrowsingWrapsAroundBothEnds) {
  ASSERT_NE(Open(), nullptr);
  const int n = static_cast<int>(order.size());
  page->NeedShowWeaponObjIndex = n - 1;
  page->NextWeapon();
  EXPECT_EQ(page->NeedShowWeaponObjIndex, 0);
  page->PreviousWeapon();
  EXPECT_EQ(page->NeedShowWeaponObjIndex, n - 1);
}

TEST_F(CoffeePageTest, TaskRowsCapTheirProgressAndClaimOnlyWhenComplete) {
  // The best weapon meets the next coffee weapon's start level, so the task rows show.
  Weapon* strong = Weapons().GetDefaultWeapon();
  Weapons().SetWeaponToOwn(strong->locUniqueId);
  Weapons().SetWeaponLevel(strong->locUniqueId, order.front()->startlevel);
  SetCoffee(0);
  Daily().RefreshTodayDailyTask();
  const ZorvDailyTask* pingGan = Daily().GetTodayPingGanTask();
  ASSERT_NE(pingGan, nullptr);
  // Two past the target, so the label and bar checks below fail if the progress isn't capped.
  Daily().SetCurPingGanJindu(pingGan->TargetCount + 2);
  ASSERT_NE(Open(), nullptr);
  // The message prints which other block won and the two levels compared, as any earlier rule
  // would hide the rows.
  ASSERT_TRUE(On(page->GobjMissionInfo)) << "atk " << On(page->MaxAtkTips) << " wait " << On(page->GobjWaitNextDay)
                                         << " exchange " << On(page->ExchangeWeaponTips) << " all " << On(page->GobjGetAllTips)
                                         << " best " << (Weapons().GetOwnMaxLevelWeapon() ? Weapons().GetOwnMaxLevelWeapon()->level : -1)
                                         << " start " << order.front()->startlevel;
  EXPECT_EQ(Row(0)->LabJinDuSlider->text(), std::to_string(pingGan->TargetCount) + " / " + std::to_string(pingGan->TargetCount));
  EXPECT_FLOAT_EQ(Row(0)->JinDuSlider->value(), 1.0f);
  EXPECT_TRUE(Row(0)->CanGetRedpoint->activeSelf());

  // Calls the handler directly, as a press would; the unfinished task must leave its claim flag
  // unset.
  Row(1)->GetCoffee();  // the QuWei task is not done
  EXPECT_FALSE(Daily().ISGetToadyQuWeiReward());

  const int reward = pingGan->RewardCoffCount;
  Row(0)->GetCoffee();
  EXPECT_TRUE(Daily().ISGetToadyPingGanReward());
  // Coffee started at 0, so the total equals the reward only if it was credited exactly once.
  EXPECT_EQ(User().GetUserHaveCoffeeCount(), reward);
  EXPECT_EQ(User().GetUserCompleteDailyMissionCount(), 1);
  // Steps past the animation and its pause: 0.5 s plus 0.7 s at 60 steps a second is about 72,
  // with 5 to spare.
  Step(static_cast<int>((DailyMissionPageController::kSliderSeconds + DailyMissionPageController::kSliderPauseSeconds) * 60) + 5);
  EXPECT_EQ(page->LabChangeSlider->text(),
            std::to_string(reward) + " / " + std::to_string(page->ExchangeWeaponCost(order.front())));

  // Both claimed, too little coffee, the start level met: the wait-for-tomorrow note.
  Daily().SetISGetToadyQuWeiReward(true);
  // Setting the flag on the service redraws nothing, so the page is refreshed by hand.
  page->RefreshMissionInfo();
  EXPECT_TRUE(On(page->GobjWaitNextDay));
  EXPECT_FALSE(On(page->GobjMissionInfo));
}

}  // namespace coffee_page
