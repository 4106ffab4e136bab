/*
 * Drives the trial panels through whole server days on a fake clock. WeaponTrialTest supplies the
 * clock, a temporary save folder and fresh services, and its tests use bare components to check
 * the day counting by the reward code each request leaves behind. WeaponBannerTest builds on it
 * with banners loaded from their templates and checks what they show. Time moves when now is
 * assigned, and a banner must be refreshed afterwards to show the change.
 */
#include "shop/ZorvMarketWeaponTry.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "ui/UiPages.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"

using Quillon::PlayerPrefs;

namespace {

class WeaponTrialTest : public engine::EngineTest {
 protected:
  WeaponTrialTest() {
    // Reads the member at each call, so assigning now moves the time for all code that asks this
    // clock.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    // The save folder is switched before the old factory is dropped, so services created from here
    // on work with this test's folder.
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    page = chestPlayingUIManager::Shared();
  }
  // Pending writes finish before the member folder goes away, and the clock is reset because its
  // lambda holds this fixture's address.
  ~WeaponTrialTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    engine::DateTime::SetClock({});
  }
  template <class Panel>
  Panel* Make() {
    // No template is loaded, so the widget fields stay unset and the panel code runs through its
    // null checks.
    engine::GameObject* object = engine::GameObject::Create("WeaponTry");
    return object->AddComponent<Panel>();
  }
  // Request: one try from the shop; the reward page closes; the code it showed.
  std::string Request(ZorvMarketWeaponTry* panel) {
    // Cleared first, so a refused request returns an empty string instead of the previous code.
    panel->RewardType.clear();
    panel->Buy();
    // Closing the page is what leads to RealCloseRewardCallBack, with its refresh and its event
    // entry.
    engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
    return panel->RewardType;
  }
  // EndTrialCheck: what the weapon page's trial-end check does once a trial is over.
  void EndTrialCheck(int weapon) {
    WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
    // The panel sets this flag to true and never back to false, so the tests call this after
    // moving the clock past the end.
    if (weapons->GetWeaponByWeaponId(weapon)->isTry) weapons->SetWeaponIsTryOrNot(weapon, false);
  }
  Weapon* WeaponOf(int id) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(id); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  chestPlayingUIManager* page = nullptr;
};

TEST_F(WeaponTrialTest, ThreeServerDaysLendTwiceThenGiveTheWeaponAndRepeatsWithinADayAddNothing) {
  auto* panel = Make<ZorvMarketWeaponSale>();
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  EXPECT_EQ(Request(panel), "Wt003");
  EXPECT_EQ(stats->GetTryClothTime("W003"), now.AddSeconds(900).ticks());
  EXPECT_TRUE(WeaponOf(3)->isTry);
  EXPECT_EQ(Request(panel), "") << "a second request in the running trial of the same day";
  EXPECT_EQ(Request(panel), "");
  now = now.AddSeconds(901);
  EndTrialCheck(3);
  EXPECT_EQ(Request(panel), "") << "ended today";
  EXPECT_FALSE(panel->CanTryToday());

  // The clock now reads 2 March 12:15:01: a new server day, with the first trial over.
  now = now.AddDays(1);
  EXPECT_TRUE(panel->CanTryToday());
  EXPECT_EQ(Request(panel), "Wt003");
  now = now.AddSeconds(901);
  EndTrialCheck(3);
  now = now.AddDays(1);
  EXPECT_EQ(Request(panel), "W003");
  EXPECT_TRUE(WeaponOf(3)->isOwned);
  EXPECT_FALSE(WeaponOf(3)->isTry);
}

TEST_F(WeaponTrialTest, AMissedDayRestartsTheRunAndATrialAt2355EndsTheNextDaysRequests) {
  auto* panel = Make<ZorvMarketWeaponSale>();
  // The loan of 900 s crosses midnight and ends on 2 March at 00:10.
  now = engine::DateTime{2024, 3, 1, 23, 55, 0, 0, engine::DateTimeKind::Utc};
  EXPECT_EQ(Request(panel), "Wt003");
  now = engine::DateTime{2024, 3, 2, 0, 20, 0, 0, engine::DateTimeKind::Utc};
  EndTrialCheck(3);
  EXPECT_EQ(Request(panel), "") << "the trial ended today, at 00:10";
  // 1 March is the last day in the run, so 3 March does not continue it and the count restarts at
  // 1.
  now = engine::DateTime{2024, 3, 3, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  EXPECT_EQ(Request(panel), "Wt003") << "day 2 was missed: a new run";
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService()->GetLianxuSigninDays(3), 1);
}

TEST_F(WeaponTrialTest, AW202TrialAddsOneOfTodaysEventEntries) {
  auto* panel = Make<ZorvMarketWeaponPikaSale>();
  EXPECT_EQ(panel->SaleWeaponID, "W202");
  EXPECT_EQ(panel->TryToTalDay, 4);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  // A known start, so the 1 below is the entry added when the reward page closed.
  user->SetEventCanJoinCount(0);
  EXPECT_EQ(Request(panel), "Wt202");
  EXPECT_EQ(user->GetEventCanJoinCount(), 1);
}

// The banners as the market shows them, from their templates.
class WeaponBannerTest : public WeaponTrialTest {
 protected:
  template <class Panel>
  Panel* Banner(const char* path) {
    engine::GameObject* made = UiPages::Load(path, nullptr);
    Panel* panel = made != nullptr ? made->GetComponent<Panel>() : nullptr;
    if (panel != nullptr) {
      panel->ChoseObjBuyButtonFun(false);
      panel->SetCanCelAndHidePanel(false);
      panel->SetisInShop(true);
      panel->Call4Init();
    }
    return panel;
  }
  // Lit: the day lights lit, by their lit marks.
  static int Lit(const ZorvMarketWeaponTryPanel& panel, int mark) {
    // mark has to equal the banner's LitMarkChild, which is protected: 2 for ZorvMarketWeaponSale,
    // 1 for ZorvMarketWeaponPikaSale.
    int lit = 0;
    engine::Transform* lights = panel.GobjLight->transform();
    for (int i = 0; i < lights->childCount(); ++i) lit += lights->GetChild(i)->GetChild(mark)->gameObject()->activeSelf() ? 1 : 0;
    return lit;
  }
  static bool Shown(const engine::Ref<engine::Label>& label) { return label && label->gameObject()->activeSelf(); }
  // TryOnDay: the trial of one server day, run to its end.
  void TryOnDay(ZorvMarketWeaponTry* panel, int weapon) {
    Request(panel);
    now = now.AddSeconds(901);
    EndTrialCheck(weapon);
    now = now.AddDays(1);
  }
};

TEST_F(WeaponBannerTest, TwoDaysTriedShowTwoLightsAndUnlockNowWithoutPrices) {
  auto* banner = Banner<ZorvMarketWeaponSale>("UI/Market/MarketDorudidi");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(Lit(*banner, 2), 0);
  EXPECT_TRUE(Shown(banner->LabPrice)) << "a first day shows the prices";
  TryOnDay(banner, 3);
  TryOnDay(banner, 3);
  // The last refresh came when the reward page closed, before the clock moved; this one sees two
  // tried days and a new day.
  banner->Call4Show();
  EXPECT_EQ(Lit(*banner, 2), 2);
  EXPECT_TRUE(Shown(banner->LabUnLock));
  EXPECT_EQ(banner->LabUnLock->text(), "Unlock now");
  EXPECT_FALSE(Shown(banner->LabPrice));
  EXPECT_FALSE(Shown(banner->LabPrice2));
  EXPECT_TRUE(banner->MyBthBuyButton->gameObject()->activeSelf());
}

TEST_F(WeaponBannerTest, TodaysTrialShowsItsCountdownThenTheNextMidnightsWithTheComeBackButton) {
  auto* banner = Banner<ZorvMarketWeaponSale>("UI/Market/MarketDorudidi");
  ASSERT_NE(banner, nullptr);
  Request(banner);
  // No Call4Show is needed here, as closing the reward page has already redrawn the banner.
  EXPECT_FALSE(banner->MyBthBuyButton->gameObject()->activeSelf());
  EXPECT_TRUE(banner->GobjTimeLeft->activeSelf());
  EXPECT_FALSE(banner->GobjNextTimeButton->activeSelf());
  now = now.AddSeconds(901);
  EndTrialCheck(3);
  banner->Call4Show();
  EXPECT_FALSE(banner->GobjTimeLeft->activeSelf());
  EXPECT_TRUE(banner->GobjNextTimeButton->activeSelf());
  EXPECT_TRUE(Shown(banner->LabNextTime));
  EXPECT_FALSE(Shown(banner->LabPrice));
  EXPECT_FALSE(banner->MyBthBuyButton->gameObject()->activeSelf());
}

TEST_F(WeaponBannerTest, AnOwnedPikaWeaponLightsAllFourDaysAndShowsItsGotLabel) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // Owned before the banner is made, so its first refresh already sees it.
  weapons->SetWeaponToOwn(202);
  weapons->SetWeaponIsTryOrNot(202, false);
  auto* banner = Banner<ZorvMarketWeaponPikaSale>("UI/Market/PikaWeapon");
  ASSERT_NE(banner, nullptr);
  // No day was tried: the four lights come from ownership, not from the run.
  EXPECT_EQ(Lit(*banner, 1), 4);
  EXPECT_TRUE(Shown(banner->LabGotIT));
  EXPECT_FALSE(banner->MyBthBuyButton->gameObject()->activeSelf());
}

}  // namespace
