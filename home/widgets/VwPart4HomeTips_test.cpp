// The home tips: one hint by priority, visit flags, the forced guide and the guide bubble.
#include "home/widgets/VwPart4HomeTips.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/HomeLinks.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "outfits/role/ZorvLoveSinginWindows.h"
#include "rewards/FreeCoins.h"
#include "rewards/LevelGift.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/ServerClientFixture.h"

namespace {

struct EventsDue : HomeWidgetNeighbours {
  bool CheckisHaveReward(int) override { return reward; }
  bool CheckHaveNewEvent() override { return fresh; }
  bool reward = false, fresh = false;
};

class HomeTipsTest : public ServerClientFixture {
 protected:
  HomeTipsTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    auto around = std::make_unique<EventsDue>();
    events = around.get();
    HomeWidgetNeighbours::Use(std::move(around));
    VwParts4FreeCoins::CangetFreecoin = false;
    VwParts4LvlGive::isCanGetLVGift = false;
    engine::GameObject* root = engine::GameObject::Create("HomeTips");
    for (const char* name : {"Backdrop", "Frame"}) Child(root, name);
    tips = root->AddComponent<VwPart4HomeTips>();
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
    HomeWidgetNeighbours::Use(nullptr);
    VwParts4FreeCoins::CangetFreecoin = false;
    VwParts4LvlGive::isCanGetLVGift = false;
  }

  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }
  static INewbieGuideService& Guides() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

  EventsDue* events = nullptr;
  VwPart4HomeTips* tips = nullptr;
};

TEST_F(HomeTipsTest, NoHintBeforeTheFreeCoinGuideWhateverElseHolds) {
  VwParts4FreeCoins::CangetFreecoin = true;
  tips->CheckGuideNeedShow();
  EXPECT_EQ(tips->shownHint, "");
  EXPECT_FALSE(tips->transform()->GetChild(0)->gameObject()->activeSelf());
}

// Each case turns one more condition on (in falling priority) or visits a hint; the hint shown is
// always the first whose condition holds.
TEST_F(HomeTipsTest, TheFirstHintWhoseConditionHoldsIsTheOnlyOneShown) {
  Guides().BanGuideOccurrence(10200);
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* shown;
  };
  const std::vector<Case> cases{
      {"a fresh player: the free chest", [] {}, "GobjFreeChestTips"},
      {"its hint clicked: the shop still has it", [&] { tips->ShowFreeChest(); }, "GobjShop"},
      {"the free chest taken: the sign-up hint",
       [] { ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetCanGetFreeChestTimes(0); }, "GobjSignUpTips"},
      {"sign-up clicked", [&] { tips->JumpToSignUp(); }, "GobjisFixName"},
      {"the nickname changed", [] { ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetNickNameIsChange(true); },
       "GobjStartGameTips"},
      {"a new event", [&] { events->fresh = true; }, "GobjNewEventTips"},
      {"an event reward", [&] { events->reward = true; }, "GobjEventRewardTips"},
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
    for (int i = 2; i < tips->transform()->childCount(); ++i) shown += tips->transform()->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1) << c.what;
  }
}

TEST_F(HomeTipsTest, TheFollowUsHintOpensTheSocialPageInTheBrowser) {
  tips->CilckFollowUs();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Open URL: " + HomeLinks::SocialPage()));
}

TEST_F(HomeTipsTest, AScoreGainCountsFromOneHundredthWithHalvesToEven) {
  EXPECT_FALSE(VwPart4HomeTips::ScoreUpShows(0.5));
  EXPECT_TRUE(VwPart4HomeTips::ScoreUpShows(1.5));
  EXPECT_TRUE(VwPart4HomeTips::ScoreUpShows(0.51));
}

TEST_F(HomeTipsTest, TheForcedGuideEndsWithTheFirstHintClickAndAClickWithoutItLeavesTheGuideAlone) {
  tips->ShowFreeCoin();
  EXPECT_FALSE(Guides().IsGuideOccured(10102));
  tips->transform()->SetLocalPosition({0.0f, 0.0f, -1000.0f});
  tips->SetQiangzhiGuide();
  EXPECT_TRUE(tips->IsInTipsGuide);
  EXPECT_TRUE(tips->GobjStartGameTips->activeSelf());
  tips->ShowTapToPlay();
  EXPECT_FALSE(tips->IsInTipsGuide);
  EXPECT_TRUE(Guides().IsGuideOccured(10102));
  EXPECT_FLOAT_EQ(tips->transform()->localPosition().z, 0.0f);
}

// The banner carries the love window: the window is told it is the page variant, and its callback
// brings the banner back after the chest page hid it.
TEST_F(HomeTipsTest, TheLoveBannerOpensTheLoveWindowWhoseCallbackShowsTheBannerAgain) {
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
  banner->SetActive(false);
  love->GetLoveHairCallBack();
  EXPECT_TRUE(banner->activeSelf());
}

TEST(HomeTipsLayout, TheLoveBannerSitsByScreenClass) {
  EXPECT_FLOAT_EQ(VwPart4HomeTips::LoveBannerX(1), -106.0f);
  EXPECT_FLOAT_EQ(VwPart4HomeTips::LoveBannerX(5), -36.0f);
  EXPECT_FLOAT_EQ(VwPart4HomeTips::LoveBannerX(0), 0.0f);
}

}  // namespace
