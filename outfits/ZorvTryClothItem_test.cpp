/*
 * Checks the trial banner in two ways: built by hand with only some widgets, and made from the
 * banner templates with a press sent through the real button. The countdown control is tested here
 * as well, with the fixture's clock moved by hand.
 */
#include "outfits/ZorvTryClothItem.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "testing/OutfitFixture.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"

namespace {

using TryClothItemTest = OutfitFixture;

TEST_F(TryClothItemTest, TheButtonRunsItsCallbackOnceAndTheGroupsFollowTheTrialState) {
  engine::GameObject* root = engine::GameObject::Create("Banner_Try_e10");
  auto* banner = root->AddComponent<ZorvTryClothItem>();
  engine::GameObject* buy = engine::GameObject::Create("Buy");
  engine::GameObject* time = engine::GameObject::Create("Time");
  banner->GobjBuy = buy;
  banner->GobjTimeinfo = time;
  int clicks = 0;
  banner->SetButtonZhuanTai(false, [&] { ++clicks; });
  EXPECT_TRUE(buy->activeSelf());
  EXPECT_FALSE(time->activeSelf());
  banner->ClickTry();
  // The first press used up the callback, so this one finds nothing to run.
  banner->ClickTry();
  EXPECT_EQ(clicks, 1);
  // Setting the state again arms the button, also for an offer already on trial.
  banner->SetButtonZhuanTai(true, [&] { ++clicks; });
  EXPECT_FALSE(buy->activeSelf());
  EXPECT_TRUE(time->activeSelf());
  banner->ClickTry();
  EXPECT_EQ(clicks, 2);
  // A banner without its icons and labels takes every setter.
  banner->SetGoodsIcon1("Icon_e10");
  banner->SetGoodsIcon2ParentShow(false);
  banner->SetLabGoods1("x1");
  banner->SetNoAD();
  banner->SetTimeInfo(now.AddSeconds(10));
}

TEST_F(TryClothItemTest, TheCountdownShowsHoursUnderTwoDaysAndHidesAtTheEnd) {
  engine::GameObject* root = engine::GameObject::Create("Timer");
  auto* timer = root->AddComponent<DaoJishiTool>();
  EXPECT_EQ(timer->GetTimeinForm(3 * 3600 + 4 * 60 + 5), "03:04:05");
  // One second short of 48 hours is the last value in the hours form. At 172800 seconds the form
  // changes, and only its first character is checked.
  EXPECT_EQ(timer->GetTimeinForm(172799), "47:59:59");
  EXPECT_EQ(timer->GetTimeinForm(59), "00:00:59");
  EXPECT_EQ(timer->GetTimeinForm(172800).substr(0, 1), "3");
  engine::GameObject* text = engine::GameObject::Create("Text");
  timer->LabLeftTime = text->AddComponent<engine::Label>();
  int ends = 0;
  timer->StartRefreshDaoJiShi(now.AddSeconds(2), [&] { ++ends; });
  EXPECT_EQ(timer->LabLeftTime->text(), "00:00:02");
  // The clock goes one second past the end, and the steps then give the timer the updates in which
  // it notices.
  now = now.AddSeconds(3);
  Step(70);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(text->activeSelf());
  // More steps after the end must not run the end callback a second time.
  Step(70);
  EXPECT_EQ(ends, 1);
}

}  // namespace

namespace {

// Uses the plain engine fixture, as loading and pressing a banner needs no outfit data.
class TryClothBannerTemplateTest : public engine::EngineTest {};

TEST_F(TryClothBannerTemplateTest, EveryOfferBannerBindsItsWidgetsAndItsButtonTriesOnce) {
  for (const char* offer : {"e10", "e15", "e16", "e21", "e29", "e30", "e37"}) {
    auto banner = engine::Resources::LoadTemplate(std::string("UI/Market/Banner_Try_") + offer);
    ASSERT_TRUE(banner) << offer;
    engine::GameObject* made = banner->Instantiate();
    auto* item = made->GetComponent<ZorvTryClothItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->LabGoods1 && item->LabGoods2 && item->SprGoodsIcon1 && item->SprGoodsIcon2 && item->SprADICON);
    ASSERT_TRUE(item->GobjBuy && item->GobjTimeinfo && item->TimeTool);
    int tries = 0;
    item->SetButtonZhuanTai(false, [&] { ++tries; });
    auto* button = item->GobjBuy->GetComponent<MyButton>();
    ASSERT_NE(button, nullptr);
    // Pressing through the button's message tests the template's wiring to ClickTry together with
    // the one-time callback.
    button->SendMessage();
    button->SendMessage();
    EXPECT_EQ(tries, 1) << offer;
  }
  EXPECT_TRUE(engine::Resources::LoadTemplate("UI/PlayerUIContianer"));
}

}  // namespace
