// The home tips: one hint by priority, visit flags, the forced guide and the guide bubble.
#include "home/widgets/VwPart4HomeTips.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/ZorvServerTimeService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/HomeLinks.h"
#include "events/ZorvEventServiceImpl.h"
#include "outfits/role/ZorvLoveSinginWindows.h"
#include "rewards/FreeCoins.h"
#include "rewards/LevelGift.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/ServerClientFixture.h"

namespace {

// EventAround: an event whose window sits around the server's now, ending `endsInSeconds` from it.
ZorvEventInfo EventAround(int id, double endsInSeconds) {
  // All five times derive from one reading of the server's clock, so they keep their distances. A
  // negative endsInSeconds gives an event that is over but still kept: with -60 it ended a minute
  // ago, while delet_time lies two hours ahead.
  const engine::DateTime now = ZorvServerTimeService::Shared()->GetCurSvDateTime();
  ZorvEventInfo info;
  info.id = id;
  info.show_time = now.AddSeconds(-7200).ToString();
  info.start_time = now.AddSeconds(-3600).ToString();
  info.end_time = now.AddSeconds(endsInSeconds).ToString();
  info.delet_time = now.AddSeconds(7200).ToString();
  return info;
}

// Builds the component by hand, without its page template, and starts each test with fresh
// services and both gift flags off. Tests then change one condition at a time and read shownHint
// or the children's active state.
class HomeTipsTest : public ServerClientFixture {
 protected:
  HomeTipsTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    // These two flags are statics and outlive a test, so they are cleared here and again in the
    // destructor.
    VwParts4FreeCoins::CangetFreecoin = false;
    VwParts4LvlGive::isCanGetLVGift = false;
    engine::GameObject* root = engine::GameObject::Create("HomeTips");
    // The two plain children must be created first: they take indices 0 and 1, so the hints start
    // at index 2, where the priority test begins its count.
    for (const char* name : {"Backdrop", "Frame"}) Child(root, name);
    tips = root->AddComponent<VwPart4HomeTips>();
    // Each field gets its own child, but all share the name "Hint", so a test tells them apart by
    // shownHint or by the field. The guide bubble, GobjGuideHomeTishi, is among them and is
    // counted like a hint when it is active. GobjLoveBanner stays empty until IniteLoveSignIn
    // fills it.
    for (auto* hint : {&tips->GobjStartGameTips, &tips->GobjUpgradeWeaponTips, &tips->GobjBuyWeaponTips, &tips->GobjSkinTishi,
                       &tips->GobjFreeCoinTips, &tips->GobjLevelGiftTips, &tips->GobjFreeChestTips, &tips->GobjEventRewardTips,
                       &tips->GobjNewEventTips, &tips->GobjEquipmentScroeUpTips, &tips->GobjWeaponScroeUpTips, &tips->GobjXINSHOU,
                       &tips->GobjShop, &tips->GobjLevelMODE, &tips->GobjFollowUsTips, &tips->GobjSignUpTips, &tips->GobjisFixName,
                       &tips->GobjGuideHomeTishi}) {
      *hint = engine::Ref<engine::GameObject>(Child(root, "Hint"));
    }
    tips->DoInit();
  }
  ~HomeTipsTest() override {
    // NewEvent and EventReward put their events on a shared instance, which would carry them into
    // the next test.
    ZorvEventServiceImpl::ClearsharedInstance();
    VwParts4FreeCoins::CangetFreecoin = false;
    VwParts4LvlGive::isCanGetLVGift = false;
  }

  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }
  // Fetched on each call rather than stored, because the constructor destroys the factory that
  // hands the service out.
  static INewbieGuideService& Guides() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

  // NewEvent: an open event the player has not seen, on the game's own event service.
  static void NewEvent() { ZorvEventServiceImpl::SharedZorvEventService()->SetZorvEventInfoList({EventAround(30001, 3600)}); }
  // EventReward: beside it, an ended event whose final ranking put the player inside its last band.
  static void EventReward() {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s011");
    ZorvEventInfo ended = EventAround(30002, -60);
    // The single band runs from 1 to 10, and the 10 given to SetEventRank below sits on its upper
    // edge.
    ended.eventFinalRankRewardList = std::vector<EventFinalRankReward>{{1, 10, "q000,500"}};
    ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
    // The open event 30001 is listed again beside the ended one, so the new-event hint still has
    // its reason to show once the reward hint has been clicked.
    events->SetZorvEventInfoList({EventAround(30001, 3600), ended});
    events->SetDownLoadEventRankStatusAfterEventFinished(30002, true);
    EventResult own;
    own.event_id = 30002;
    own.exts = "False;3";
    events->SetUserSelfRankInfo(own);
    events->SetEventRank(10, 30002, false);
  }

  VwPart4HomeTips* tips = nullptr;
};

// Guide 10200 has not occurred here, so even free coins, which outrank the other conditions tried
// in the priority test, bring up nothing. Child 0 is the backdrop, which must be hidden along with
// the hints.
TEST_F(HomeTipsTest, NoHintBeforeTheFreeCoinGuideWhateverElseHolds) {
  VwParts4FreeCoins::CangetFreecoin = true;
  tips->CheckGuideNeedShow();
  EXPECT_EQ(tips->shownHint, "");
  EXPECT_FALSE(tips->transform()->GetChild(0)->gameObject()->activeSelf());
}

// Each case turns one more condition on (in falling priority) or visits a hint; the hint shown is
// always the first whose condition holds.
TEST_F(HomeTipsTest, TheFirstHintWhoseConditionHoldsIsTheOnlyOneShown) {
  // BanGuideOccurrence marks a guide as having occurred; without this call the selection would
  // stay empty in each case below.
  Guides().BanGuideOccurrence(10200);
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* shown;
  };
  // The cases run in order on one fixture and their changes add up, so they cannot be reordered.
  // For example, the chest click retires only the chest hint and the shop hint takes over; setting
  // the free chest count to 0 then removes the reason for both, and sign-up is next. Near the end
  // CangetFreecoin stays true, yet ShowTapToPlay moves the choice on to the level gift, so that
  // click retires the free-coin hint too.
  const std::vector<Case> cases{
      {"a fresh player: the free chest", [] {}, "GobjFreeChestTips"},
      {"its hint clicked: the shop still has it", [&] { tips->ShowFreeChest(); }, "GobjShop"},
      {"the free chest taken: the sign-up hint",
       [] { ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetCanGetFreeChestTimes(0); }, "GobjSignUpTips"},
      {"sign-up clicked", [&] { tips->JumpToSignUp(); }, "GobjisFixName"},
      {"the nickname changed", [] { ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetNickNameIsChange(true); },
       "GobjStartGameTips"},
      {"a new event", NewEvent, "GobjNewEventTips"},
      {"an event reward", EventReward, "GobjEventRewardTips"},
      {"its hint clicked", [&] { tips->ShowEventListPage(); }, "GobjNewEventTips"},
      {"a level gift", [] { VwParts4LvlGive::isCanGetLVGift = true; }, "GobjLevelGiftTips"},
      {"free coins", [] { VwParts4FreeCoins::CangetFreecoin = true; }, "GobjFreeCoinTips"},
      {"the start-a-run hint clicked", [&] { tips->ShowTapToPlay(); }, "GobjLevelGiftTips"},
      {"the level gift clicked", [&] { tips->ShowLvGift(); }, "GobjNewEventTips"},
  };
  for (const Case& c : cases) {
    c.change();
    tips->CheckGuideNeedShow();
    EXPECT_EQ(tips->shownHint, c.shown) << c.what;
    int shown = 0;
    // Starts after Backdrop and Frame. Each active child adds 1, so a hint left over from the case
    // before, or a guide bubble, would make the sum 2.
    for (int i = 2; i < tips->transform()->childCount(); ++i) shown += tips->transform()->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1) << c.what;
  }
}

TEST_F(HomeTipsTest, TheFollowUsHintOpensTheSocialPageInTheBrowser) {
  tips->CilckFollowUs();
  // The page address is compared through the log line, which is where opening a page leaves its
  // trace in the test.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Open URL: " + HomeLinks::SocialPage()));
}

// The argument is already multiplied by 100. 0.5 lies halfway and goes to the even 0, so it does
// not show; 0.51 goes to 1 and 1.5 to 2, so both do. Rounding halves upward would turn the first
// result around.
TEST_F(HomeTipsTest, AScoreGainCountsFromOneHundredthWithHalvesToEven) {
  EXPECT_FALSE(VwPart4HomeTips::ScoreUpShows(0.5));
  EXPECT_TRUE(VwPart4HomeTips::ScoreUpShows(1.5));
  EXPECT_TRUE(VwPart4HomeTips::ScoreUpShows(0.51));
}

TEST_F(HomeTipsTest, TheForcedGuideEndsWithTheFirstHintClickAndAClickWithoutItLeavesTheGuideAlone) {
  // No forced guide is running yet, so this click must leave guide 10102 unmarked; the same guide
  // is marked by the click that ends the forced guide below.
  tips->ShowFreeCoin();
  EXPECT_FALSE(Guides().IsGuideOccured(10102));
  // Starts away from z 0, so the last check proves that ending the guide moves the component back.
  tips->transform()->SetLocalPosition({0.0f, 0.0f, -1000.0f});
  tips->SetQiangzhiGuide();
  EXPECT_TRUE(tips->IsInTipsGuide);
  EXPECT_TRUE(tips->GobjStartGameTips->activeSelf());
  tips->ShowTapToPlay();
  EXPECT_FALSE(tips->IsInTipsGuide);
  EXPECT_TRUE(Guides().IsGuideOccured(10102));
  EXPECT_FLOAT_EQ(tips->transform()->localPosition().z, 0.0f);
}

// A guided tip stands in front of home with its bubble; when the next choice of tip comes, the
// guide goes with the tip it pointed at and home is in front again.
TEST_F(HomeTipsTest, AGuidedTipsFrontGoesWithTheTip) {
  // With 10200 marked, the later CheckGuideNeedShow makes a real choice of hint instead of
  // stopping with none.
  Guides().BanGuideOccurrence(10200);
  tips->transform()->SetLocalPosition({0.0f, 0.0f, -2000.0f});
  tips->SetQiangzhiGuide();
  // These two must hold before the next selection, otherwise the checks for false after it would
  // pass without anything having been closed.
  ASSERT_TRUE(tips->IsInTipsGuide);
  ASSERT_TRUE(tips->GobjGuideHomeTishi->activeSelf());
  tips->CheckGuideNeedShow();
  EXPECT_FALSE(tips->IsInTipsGuide);
  EXPECT_FALSE(tips->GobjGuideHomeTishi->activeSelf());
  EXPECT_FLOAT_EQ(tips->transform()->localPosition().z, 0.0f) << "home left behind a tip that has gone";
}

// The banner carries the love window: the window is told it is the page variant, and its callback
// brings the banner back after the chest page hid it.
TEST_F(HomeTipsTest, TheLoveBannerOpensTheLoveWindowWhoseCallbackShowsTheBannerAgain) {
  // The fixture's root has no parent, and the banner is expected beside the tips under their
  // common parent, so one is supplied before IniteLoveSignIn runs.
  engine::GameObject* home = engine::GameObject::Create("HomeUi");
  tips->transform()->SetParent(home->transform());
  tips->IniteLoveSignIn();
  ASSERT_TRUE(tips->GobjLoveBanner);
  engine::GameObject* banner = tips->GobjLoveBanner.Get();
  EXPECT_EQ(banner->name(), "Love_Market");
  EXPECT_EQ(banner->transform()->parent(), home->transform());
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().z, -2200.0f);
  EXPECT_TRUE(tips->HaveShowLoving);
  auto* love = banner->GetComponent<ZorvLoveSinginWindows>();
  ASSERT_NE(love, nullptr);
  EXPECT_TRUE(love->GobjHidepanel->activeSelf());
  ASSERT_TRUE(love->GetLoveHairCallBack);
  // Hides the banner by hand, as the chest page would, so that only the callback can make it
  // active again.
  banner->SetActive(false);
  love->GetLoveHairCallBack();
  EXPECT_TRUE(banner->activeSelf());
}

// LoveBannerX is static and depends on its argument alone, so no fixture is needed. Classes 1 and
// 5 have offsets of their own, while class 0 stays at x 0.
TEST(HomeTipsLayout, TheLoveBannerSitsByScreenClass) {
  EXPECT_FLOAT_EQ(VwPart4HomeTips::LoveBannerX(1), -106.0f);
  EXPECT_FLOAT_EQ(VwPart4HomeTips::LoveBannerX(5), -36.0f);
  EXPECT_FLOAT_EQ(VwPart4HomeTips::LoveBannerX(0), 0.0f);
}

}  // namespace
