/*
 * Checks the love chest from its pure rules up to a window loaded from its template. The first
 * tests call the static outcome and date functions directly. The fixture tests press GetLoveChest,
 * look at the queued chests, and then call LoveCallBack themselves in place of the chest page's
 * closing. The last test stops the opening after each write and compares the waiting reward with
 * the day's mark.
 */
#include "outfits/role/ZorvLoveSinginWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/GMKeys.h"
#include "core/services/IZorvUserService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/role/RolePageNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "tasks/reminders/ZorvPushNotificationService.h"
#include "testing/OutfitFixture.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

TEST(LoveChestOutcome, TheChanceDecidesAndOnlyTheDrawingBandDraws) {
  struct Case {
    int chance, draw;
    std::string_view outcome;
  };
  // The rows sit on the edges: 79 and 80 around the start of drawing, draws 24 and 25 around the
  // last winning one, 99 and 100 around the sure win. The 130 row shows that a chance above 100
  // still wins.
  for (const Case& c : {Case{10, 0, "gailv"}, Case{79, 0, "gailv"}, Case{80, 24, "h00_48"}, Case{80, 25, "gailv"},
                        Case{99, 0, "h00_48"}, Case{99, 99, "gailv"}, Case{100, 99, "h00_48"}, Case{130, 99, "h00_48"}}) {
    EXPECT_EQ(ZorvLoveSinginWindows::LoveOutcome(c.chance, c.draw), c.outcome) << c.chance << " " << c.draw;
  }
  EXPECT_EQ(ZorvLoveSinginWindows::GetBoxNameFromReward({"gailv", 1}), "lovebox1");
  EXPECT_EQ(ZorvLoveSinginWindows::GetBoxNameFromReward({"h00_48", 1}), "lovebox2");
}

TEST(LoveChestOutcome, TheNextDayAfterTheLastOfTheYearIsTheFirstOfTheNext) {
  const engine::DateTime next =
      ZorvLoveSinginWindows::NextServerDay(engine::DateTime(2024, 12, 31, 23, 59, 30, 0, engine::DateTimeKind::Utc));
  // Both the month and the year roll over, and the UTC kind is kept.
  EXPECT_EQ(next, engine::DateTime(2025, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
}

// The window as a page opens it, from its template, with the popup hub in the scene.
class LoveChestTest : public OutfitFixture {
 protected:
  LoveChestTest() {
    Write("HairDataNeiGou", "h\nh00_0\ti\tc00_h00\t0\t0\t0\t-1\tTrue\tNOTYPE\t0\t5\n"
                            "h00_48\ti\tc00_h48\t3\t0\t0\t-1\tTrue\tNOTYPE\t0\t5\n");
    UseBuiltAssets();
    engine::Screen::SetResolution(640, 1136);
    // The popup messages are static and outlive a test, so they are cleared both before and after
    // each one.
    ZorvCommonPopup::messages().clear();
    RolePageNeighbours::Use(nullptr);
    root = engine::WidgetRoot::Create();
    root->gameObject()->AddComponent<engine::Panel>();
    // The hub is loaded because the second press of a day reports through it, and Toast reads its
    // label.
    UiPages::Load(UiPages::kCommonPopup, root->transform());
    window = UiPages::Load(ZorvLoveSinginWindows::kTemplate, root->transform())->GetComponent<ZorvLoveSinginWindows>();
    Step();
  }
  ~LoveChestTest() override {
    RolePageNeighbours::Use(nullptr);
    ZorvCommonPopup::messages().clear();
    engine::Screen::Reset();
  }

  int Chance() { return Factory()->GetGameStatisticsService()->GetLanMaWeiGaiLv(); }
  // The chance is changed by adding a difference: from 10, a target of 100 adds 90.
  void SetChance(int chance) { Factory()->GetGameStatisticsService()->addLanMaWeiGaiLv(chance - Chance()); }
  std::vector<std::string>& Chests() { return chestPlayingUIManager::Shared()->m_ChestList; }
  // Gives an empty string while the simple popup is hidden, so an old label text is not taken for
  // a new message.
  std::string Toast() {
    ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
    if (!hub->simplePopupContiner->activeSelf()) return "";
    return hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  }
  bool BodyShown() { return window->transform()->GetChild(0)->gameObject()->activeSelf(); }

  engine::WidgetRoot* root = nullptr;
  ZorvLoveSinginWindows* window = nullptr;
};

TEST_F(LoveChestTest, FirstUseStartsAtTenAndOneOpeningADayRaisesIt) {
  window->ShowLanMaWeiWindows(false);
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt(GMKeys::K_LMW_GL), 10);  // created on first use
  EXPECT_EQ(window->LabGaiLv->text(), "10");
  // The gauge is the chance over 100, so 10 gives 0.1.
  EXPECT_FLOAT_EQ(window->SliGaiLv->value(), 0.1f);
  EXPECT_TRUE(window->GobjGetitBth->activeSelf());
  EXPECT_FALSE(window->GobjNextTimeBT->activeSelf());
  EXPECT_FALSE(window->LabGot->gameObject()->activeSelf());
  EXPECT_TRUE(window->GobjHidepanel->activeSelf());

  // The chest list is shared, so it is emptied to make the last entry come from this press.
  Chests().clear();
  window->GetLoveChest();
  // No luck is involved: a chance of 10 lies below the drawing band that starts at 80.
  EXPECT_EQ(window->LoveTempReward, (ZorvReward{"gailv", 1}));
  ASSERT_FALSE(Chests().empty());
  EXPECT_EQ(Chests().back(), "lovebox1");
  window->LoveCallBack();  // the chest page is done: it granted "gailv"
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt(GMKeys::K_LMW_GT), 1);
  EXPECT_TRUE(BodyShown());  // no opener callback: redrawn in place
  EXPECT_FALSE(window->GobjGetitBth->activeSelf());
  EXPECT_TRUE(window->GobjNextTimeBT->activeSelf());

  // Again the same server day: the popup, and no chest.
  const std::size_t opened = Chests().size();
  window->GetLoveChest();
  EXPECT_EQ(Toast(), Factory()->GetZorvGameDataService()->GetLanguage("ZorvCommonPopup_SimplePopup_TodayFinsh"));
  EXPECT_EQ(Chests().size(), opened);

  // The next server day the chest can be opened again.
  now = now.AddDays(1);
  // The button keeps its state until a redraw, so the window is refreshed after the clock has
  // moved.
  window->RefreshWindows();
  EXPECT_TRUE(window->GobjGetitBth->activeSelf());
}

TEST_F(LoveChestTest, WinningTheHairRunsTheOpenersCallbackOnceAndShowsMax) {
  // At 100 the hair is certain, which keeps the test independent of the random stream.
  SetChance(100);
  int won = 0;
  window->SetCallBack([&won] { ++won; });
  window->ShowLanMaWeiWindows(false);
  Chests().clear();
  window->GetLoveChest();
  EXPECT_FALSE(BodyShown());  // an opener's window closes for the chest page
  ASSERT_FALSE(Chests().empty());
  EXPECT_EQ(Chests().back(), "lovebox2");
  // Must come before LoveCallBack, whose redraw asks the hair service for ownership; without it
  // the gauge would show the number instead of "MAX".
  Hairs()->SetHairIsOwn("h00_48", true);  // what the chest page's grant does
  auto* push = dynamic_cast<ZorvPushNotificationService*>(Factory()->GetPushNotificationService());
  ASSERT_NE(push, nullptr) << "the game's own reminder service";
  ASSERT_FALSE(Factory()->GetZorvUserService()->GetGradeIsPushed());
  // Cleared first, so that finding it true later proves this callback set it.
  push->CanShowGrade = false;
  window->LoveCallBack();
  EXPECT_EQ(won, 1);
  // An empty member shows that the callback was used up and cannot run for a later chest.
  EXPECT_FALSE(window->GetLoveHairCallBack);
  EXPECT_TRUE(push->CanShowGrade) << "a won hair is a good moment to ask for a rating";
  EXPECT_EQ(window->LabGaiLv->text(), "MAX");
  EXPECT_FLOAT_EQ(window->SliGaiLv->value(), 1.0f);
  EXPECT_TRUE(window->LabGot->gameObject()->activeSelf());
  EXPECT_FALSE(window->GobjGetitBth->activeSelf());
  EXPECT_FALSE(window->GobjNextTimeBT->activeSelf());

  // Owned: the button does nothing, even on a new day.
  now = now.AddDays(1);
  Chests().clear();
  // Ownership is tested before the day, so a reopened day does not let another chest through.
  window->GetLoveChest();
  EXPECT_TRUE(Chests().empty());
}

TEST_F(LoveChestTest, AChanceRiseFromAnOpenerReopensThePageVariant) {
  // The callback does nothing but counts as set, which is enough to make the window close for the
  // chest page and come back afterwards.
  window->SetCallBack([] {});
  window->ShowLanMaWeiWindows(true);  // the shop variant: no covering background
  EXPECT_FALSE(window->GobjHidepanel->activeSelf());
  EXPECT_EQ(window->GobjParticle->layer(), ZorvLoveSinginWindows::kShopLayer);
  window->GetLoveChest();
  EXPECT_FALSE(BodyShown());
  // The reward was a chance rise, so the callback stays and the window returns through
  // ShowLanMaWeiWindows(false), which moves it from the shop layer to the page layer.
  window->LoveCallBack();
  EXPECT_TRUE(BodyShown());
  EXPECT_TRUE(window->GobjHidepanel->activeSelf());
  EXPECT_EQ(window->GobjParticle->layer(), ZorvLoveSinginWindows::kPageLayer);
  EXPECT_TRUE(window->GetLoveHairCallBack);  // kept until the hair is won
}

}  // namespace

namespace {

// A stop between any two writes of today's opening: the chest (or what it gave) waits in the
// save exactly when today is marked done, so no stop lets a second opening in on the same day.
TEST_F(LoveChestTest, AStopBetweenAnyTwoWritesOfAnOpeningKeepsTheChestAndTodaysMarkTogether) {
  int chance = 0;
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            engine::testing::FreshRewardPage([this](int frames) { Step(frames); });
            // Removes the day's mark, so every round starts with a chest that can be opened.
            Quillon::PlayerPrefs::DeleteKey(std::string(GMKeys::K_T_DLAST_()) + std::string(GMKeys::K_T_LOVE_C));
            // The baseline for the check: a chance above it means the chest has already paid out.
            chance = Chance();
          },
      .act =
          [&] {
            ASSERT_TRUE(window->CanGetLoveChest());
            window->GetLoveChest();
            Step();
          },
      .check =
          [&] {
            // Compares two truths for equality, so it fails both ways: a reward with the day still
            // open would allow a second draw, and a closed day without a reward would lose the
            // chest.
            EXPECT_EQ(engine::testing::RewardsWaiting() || Chance() > chance, !window->CanGetLoveChest());
          },
  });
}

}  // namespace
