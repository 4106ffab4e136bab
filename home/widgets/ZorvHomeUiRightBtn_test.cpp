// The home page's right-side column: its stack, its badges and the limited-sale rotation.
#include "home/widgets/ZorvHomeUiRightBtn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "core/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "services/rewards/RewardNeighbours.h"
#include "testing/ServerClientFixture.h"
#include "testing/StatisticsTransport.h"

namespace {

// Builds a bare column: a root, its "Other" container and six buttons. Badges and market objects
// stay unbound, so these tests also depend on the widget skipping empty references.
class RightColumnTest : public ServerClientFixture {
 protected:
  RightColumnTest() {
    // Must come before the first Factory() call, so that the services a test changes are not the
    // ones left by the test before it.
    ZorvServiceFactory::DestoryServiceFactory();
    HomeWidgetNeighbours::Use(nullptr);
    engine::GameObject* root = engine::GameObject::Create("RightBtn");
    column = root->AddComponent<ZorvHomeUiRightBtn>();
    // With the default step of -90 the slots are 200, 110, 20, -70 and -160.
    column->FirstY = 200.0f;
    engine::GameObject* other = Child(root, "Other");
    for (auto* slot : {&column->GobjXinshouSaleBtn, &column->GobjDailyTaskBtn, &column->GobjVipWindowBtn,
                       &column->GobYuRenMarketBth, &column->GobjHuShiShopBtn, &column->GobjSuperBoxBtn}) {
      *slot = engine::Ref<engine::GameObject>(Child(other, "Button"));
    }
    // Binds GobjOther by its name. The market button is unset, so no countdown is looked for.
    column->FindProperty();
  }
  ~RightColumnTest() override { HomeWidgetNeighbours::Use(nullptr); }

  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }
  static ZorvServiceFactory& Factory() { return *ZorvServiceFactory::SharedZorvServiceFactory(); }
  static GameStatisticsService& Stats() { return *Factory().GetGameStatisticsService(); }
  static float Y(const engine::Ref<engine::GameObject>& button) { return button->transform()->localPosition().y; }

  ZorvHomeUiRightBtn* column = nullptr;
};

TEST_F(RightColumnTest, EveryShownButtonTakesTheNextSlotAndTheVipButtonNone) {
  Factory().GetNewbieGuideService()->BanGuideOccurrence(10200);
  // Level 2 is the lowest level at which the daily task button may show.
  Factory().GetZorvRoleService()->GetDefaultCharacter()->level = 2;
  column->CheckRightBtnShow();
  ASSERT_TRUE(column->GobjOther->activeSelf());
  EXPECT_FALSE(column->GobjVipWindowBtn->activeSelf());
  EXPECT_EQ(column->IsShowBtnCount, 5);
  EXPECT_FLOAT_EQ(Y(column->GobjXinshouSaleBtn), 200.0f);
  EXPECT_FLOAT_EQ(Y(column->GobjDailyTaskBtn), 110.0f);
  EXPECT_FLOAT_EQ(Y(column->GobYuRenMarketBth), 20.0f);
  EXPECT_FLOAT_EQ(Y(column->GobjHuShiShopBtn), -70.0f);
  EXPECT_FLOAT_EQ(Y(column->GobjSuperBoxBtn), -160.0f);
}

TEST_F(RightColumnTest, ALoneSuperBoxSitsAtFirstY) {
  Factory().GetNewbieGuideService()->BanGuideOccurrence(10200);
  // Three of the guided buttons are unbound and the character's level is left alone, so the daily
  // task button is hidden too. The super box, last in the order, then takes slot 0 and not the
  // fifth one.
  for (auto* absent : {&column->GobjXinshouSaleBtn, &column->GobYuRenMarketBth, &column->GobjHuShiShopBtn}) *absent = {};
  column->CheckRightBtnShow();
  EXPECT_EQ(column->IsShowBtnCount, 1);
  EXPECT_FLOAT_EQ(Y(column->GobjSuperBoxBtn), 200.0f);
}

TEST_F(RightColumnTest, BeforeTheFreeCoinGuideALevelOneCharacterSeesNoStackedButton) {
  column->CheckRightBtnShow();
  EXPECT_EQ(column->IsShowBtnCount, 0);
  EXPECT_FALSE(column->GobjDailyTaskBtn->activeSelf()) << "level 1 never sees the daily tasks";
  EXPECT_FALSE(column->GobjSuperBoxBtn->activeSelf());
}

// The nurse button's first showing is sent once a save, however often it is drawn.
TEST_F(RightColumnTest, TheNurseButtonsFirstShowingIsReportedOnce) {
  // Installed before the column is drawn, so that it records the first report as well.
  InstalledStatisticsTransport transport;
  Factory().GetNewbieGuideService()->BanGuideOccurrence(10200);
  column->CheckOtherBth();
  column->CheckOtherBth();
  const std::vector<std::string> sent = transport->Names();
  // The event is sent under a name ending in "Page", although the constant the widget reports ends
  // in "Btn".
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "HuShiEvent_FirstShowHushiPage"), 1);
  EXPECT_TRUE(Quillon::PlayerPrefs::HasKey("K_F_S_NS")) << "the save keeps it";
}

TEST_F(RightColumnTest, TheLimitedSaleRotationPushesTheNextPackOnlyWhenNothingPushedIsLeft) {
  column->CheckLimitSale();
  EXPECT_FALSE(Stats().GetPushLimitSpecailPriceSaleIDS()) << "never entered the outfit page: no rotation";

  Stats().SetisFirstEntryCloth(true);
  column->CheckLimitSale();
  ASSERT_TRUE(Stats().GetPushLimitSpecailPriceSaleIDS());
  // There was no list yet, so the search started from "-1" and found the first sale.
  EXPECT_EQ(*Stats().GetPushLimitSpecailPriceSaleIDS(), std::vector<std::string>{"LimitA"});
  EXPECT_EQ(Stats().GetTodayNeedShowLimitSpecailPriceSaleID(), std::optional<std::string>("LimitA"));

  column->CheckLimitSale();
  EXPECT_EQ(Stats().GetPushLimitSpecailPriceSaleIDS()->size(), 1u) << "a running sale stops the rotation";

  Stats().AddPushLimitSpecailPriceSaleIDS("LimitB");
  // Moves past the end of LimitA and LimitB alike. Today's id is still LimitA, so its successor
  // LimitB is pushed again right after being removed.
  Advance(8000.0);
  column->CheckLimitSale();
  EXPECT_EQ(*Stats().GetPushLimitSpecailPriceSaleIDS(), std::vector<std::string>{"LimitB"})
      << "both ended ids removed in one pass, then the sale after today's pushed";
  EXPECT_EQ(Stats().GetTodayNeedShowLimitSpecailPriceSaleID(), std::optional<std::string>("LimitB"));

  Advance(8000.0);
  Stats().SetTodayNeedShowLimitSpecailPriceSaleID("");
  // LimitB has ended and is removed, but an empty today's id stops the call before a new push. The
  // list is now present and empty, which differs from the missing list at the start of the test.
  column->CheckLimitSale();
  EXPECT_TRUE(Stats().GetPushLimitSpecailPriceSaleIDS()->empty()) << "no today's sale: nothing new is pushed";
}

}  // namespace
