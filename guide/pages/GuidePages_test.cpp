/*
 * Opens the guide's pages through the popup hub, or loads the story page beside it, and checks
 * what they leave behind: guide marks, queued levels, posted notifications and visible panels.
 * Button actions are called directly or sent by message name. Waits are counted in steps of a
 * sixtieth of a second. Expected texts come from the same language table the pages read, so no
 * wording is fixed here.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "guide/overlay/NewbieGuideUIManager.h"
#include "guide/pages/GuideStoryPages.h"
#include "guide/pages/ZorvGuideTipsPopup.h"
#include "guide/triggers/GuideTestKit.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Gives each test a fresh hub under its own widget root, in the home scene.
class GuidePagesTest : public GuideKitTest {
 public:
  GuidePagesTest() : GuideKitTest("SC_Home") {
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    hub = UiPages::Load(UiPages::kCommonPopup, root->transform())->GetComponent<ZorvCommonPopup>();
    Step();
  }
  static std::string Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
  ZorvCommonPopup* hub = nullptr;
};

TEST_F(GuidePagesTest, TheTipsPopupOpensItsGuidesByBestTravelAndALockedOneTellsTheDistance) {
  ASSERT_NE(hub, nullptr);
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // A best travel of 5 opens the flying-monster guide but not the huge-monster one, which needs 6.
  statistics->SetMaxTravel(5);
  hub->Open(pages::kGuideTips);
  auto* popup = hub->gameObject()->GetComponentInChildren<ZorvGuideTipsPopup>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->container->gameObject()->activeSelf());
  EXPECT_EQ(popup->LabFMFYZBGuideButtonText->text(), "GO");
  EXPECT_EQ(popup->LabJuguaiGuideButtonText->text(), Text("LOCKING"));
  EXPECT_NE(Text("LOCKING"), "LOCKING") << "the caption reads";
  engine::LogCapture log(true);
  popup->ShowJuGuaiGuide();
  EXPECT_TRUE(popup->container->gameObject()->activeSelf()) << "a locked guide starts no run";
  // The distance sits between two colour codes, so the search proves both the number and its place
  // in the markup.
  EXPECT_NE(ZorvGuideTipsPopup::LockedToast(6).find(" [FFFFFFFF]6[898989FF]"), std::string::npos);

  statistics->SetMaxTravel(6);
  // Captions are worked out when the popup is shown, so the new distance takes effect on this
  // call.
  popup->ShowTheGuideTipsPopup();
  EXPECT_EQ(popup->LabJuguaiGuideButtonText->text(), "GO");
}

TEST_F(GuidePagesTest, ReplayingTheFirstBattleMakesItAndItsIntrosDueAndStartsARun) {
  // Guide 1 is the control: it is banned with the others but must stay banned after the replay.
  for (const int guide : {0, 1, 14, 15, 20000}) Guides()->BanGuideOccurrence(guide);
  int& starts = Posts("StartGame");
  hub->Open(pages::kGuideTips);
  auto* popup = hub->gameObject()->GetComponentInChildren<ZorvGuideTipsPopup>(true);
  popup->StartNewGuide();
  EXPECT_FALSE(popup->container->gameObject()->activeSelf());
  for (const int guide : {0, 14, 15, 20000}) EXPECT_FALSE(Guides()->IsGuideOccured(guide)) << guide;
  EXPECT_TRUE(Guides()->IsGuideOccured(1));
  EXPECT_EQ(starts, 1);
}

TEST_F(GuidePagesTest, HelpPagesOpenOnlyHttpsAddresses) {
  // Relies on no override being set in the environment, so the built-in address comes back.
  EXPECT_EQ(GuideHelpLinks::Address(GuideHelpLinks::Subject::WallRun, true), "https://help.zorv.invalid/cn/wall-run");
  ::setenv("ZORV_HELP_FLYMONSTER_EN", "javascript:alert(1)", 1);
  engine::LogCapture log(true);
  // The override fails the https test and is refused outright; the built-in address does not step
  // in for it.
  EXPECT_EQ(GuideHelpLinks::Address(GuideHelpLinks::Subject::FlyMonster, false), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ZORV_HELP_FLYMONSTER_EN"));
  ::unsetenv("ZORV_HELP_FLYMONSTER_EN");
}

TEST_F(GuidePagesTest, AConversationClickInTheWeaponGuideSendsTheMaxWeaponOnlyAtItsTalk) {
  int& sent = Posts("SendMaxLevelWeapon");
  auto* click = engine::GameObject::Create("Box")->AddComponent<ConversationClick>();
  // Selecting the guide leaves it at its gate, where a click must send nothing; step 1 is the
  // talk.
  Guides()->SetGuideIndex(6);
  click->OnClick();
  EXPECT_EQ(sent, 0) << "at the gate";
  Guides()->SetGuideStep(1);
  click->OnClick();
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(Guides()->IsGuideOccured(6));
  Guides()->SetGuideIndex(-1);
  click->OnClick();
  EXPECT_EQ(sent, 1);
}

// ---- the story pages -----------------------------------------------------------------------

class StoryTest : public GuidePagesTest {
 public:
  // Loaded beside the hub, under the same parent. The step lets Start run, which fills in the text
  // and begins the freeze.
  StoryTest() {
    engine::GameObject* page = UiPages::Load(StoryPlayingUIcontiner::kTemplate, hub->transform()->parent());
    story = page->GetComponent<StoryPlayingUIcontiner>();
    Step();
  }
  // Tap: the page's button as a touch would press it.
  void Tap() {
    // Sends whatever name the button holds at that moment, so a tap follows the page's changes of
    // click name.
    if (!MyButton::isFreeze()) story->gameObject()->SendMessage(story->GetComponent<MyButton>()->onClickName);
    Step();
  }
  // A Ref, because the page destroys itself and the test must then read null rather than a
  // dangling pointer.
  engine::Ref<StoryPlayingUIcontiner> story;
};

TEST_F(StoryTest, TapsWaitForTheStoryThenReadOnAndCloseAndThePageGoes) {
  EXPECT_EQ(story->lab_story_effect->text(), Text("StoryWord"));
  Tap();
  // About 242 steps have passed, near 4.03 s, so the first tap was swallowed. The next 20 bring it
  // to about 4.37 s, past the 4.2 s freeze.
  Step(60 * 4);
  EXPECT_TRUE(story->lable->activeSelf()) << "frozen for 4.2 s";
  Step(20);
  Tap();
  EXPECT_TRUE(story->lableBackup->activeSelf());
  Tap();
  EXPECT_FALSE(Guides()->IsGuideOccured(30000)) << "the second quick tap falls in the freeze";
  // A full second on top of the earlier taps, which ends the one-second freeze.
  Step(60);
  Tap();
  EXPECT_TRUE(Guides()->IsGuideOccured(30000));
  Step(60 * 4 + 2);
  EXPECT_EQ(story.Get(), nullptr) << "destroyed 4 s after closing";
}

TEST_F(StoryTest, AfterTwentySecondsOneTapCloses) {
  // The timer starts after the freeze: 4.2 + 20 = 24.2 s. At 24.5 s the button already carries the
  // closing action.
  Step(static_cast<int>(60 * 24.5f));
  Tap();
  EXPECT_TRUE(Guides()->IsGuideOccured(30000));
}

TEST_F(GuidePagesTest, SkippingAnInvitationMarksItsGuidesDropsItsLevelAndSparesOtherPagesTweens) {
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  functions->AddPreloadLevel("K_G_FMFYZB", false);
  ASSERT_EQ(functions->GetNextNeedLoadLevel(), functions->GetFunctionLevelMapName("K_G_FMFYZB"));
  float other = 0.0f;
  bool otherDone = false;
  // A tween without the invitation as its target. Opening the page kills tweens by target, so this
  // one must still complete within its half second.
  engine::Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).OnComplete([&] { otherDone = true; });
  // Argument 1 selects FLYMONSTERANDFYZB.
  hub->Open(pages::kPartyInvite, {1});
  auto* invite = hub->gameObject()->GetComponentInChildren<PartyInvite>(true);
  ASSERT_NE(invite, nullptr);
  EXPECT_TRUE(invite->TrasFLYMONSTERANDFYZBPage->gameObject()->activeSelf());
  EXPECT_EQ(invite->LabelFLYMONSTERANDFYZBPageNeiRong->text(), Text("PARTY_INVITE_intro"));
  Step(60);
  EXPECT_TRUE(otherDone) << "another page's tween ran to its end";
  invite->SkipFMFYZBGuide();
  for (const int guide : {25, 26, 27}) EXPECT_TRUE(Guides()->IsGuideOccured(guide));
  EXPECT_EQ(functions->GetNextNeedLoadLevel(), "") << "the next run loads no guided level";
  EXPECT_FALSE(invite->TrasFLYMONSTERANDFYZBPage->gameObject()->activeSelf());

  // Either page can be left by its close button: the guide stays due and its level queued.
  functions->AddPreloadLevel("K_G_HM", false);
  // The hub reuses the page it built before, so the pointer from the first opening is still valid.
  hub->Open(pages::kPartyInvite, {0});
  ASSERT_TRUE(invite->TrasHUGEMONSTERPage->gameObject()->activeSelf());
  // Goes through the button's own message, so the template's wiring is tested along with Close.
  invite->TrasHUGEMONSTERPage->Find("Close")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_FALSE(invite->TrasHUGEMONSTERPage->gameObject()->activeSelf());
  EXPECT_FALSE(Guides()->IsGuideOccured(22));
  EXPECT_EQ(functions->GetNextNeedLoadLevel(), functions->GetFunctionLevelMapName("K_G_HM"));
}

}  // namespace
