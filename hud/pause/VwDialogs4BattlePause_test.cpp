// The pause dialog in the run scene "SC_Game" as authored: the pause button opens it, it fills
// itself for the run's mode, and its resume, quit, retry, picture, camera and touch-sensitivity
// ways hand the run on.
#include "hud/pause/VwDialogs4BattlePause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/pause/VwDialogs4BattleTipSecond.h"
#include "hud/pause/VwParts4BattlePauseBtn.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "testing/StatisticsTransport.h"
#include "testing/SceneRequests.h"
#include "events/GameLevelModeStatisticsServiceImpl.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "hud/HudRunSceneTest.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace {

using Names = ZorVNotificationConstant;

// Counts the ways out of the pause. ResumeGame still calls the base after counting, so the run is
// handed on as in play, while GoToResultPage stops at the count and opens no result page.
struct PauseNeighbours : HudNeighbours {
  void ResumeGame() override {
    ++resumes;
    HudNeighbours::ResumeGame();
  }
  void GoToResultPage() override { ++results; }
  bool CanStartRecording() override { return canRecord; }
  int resumes = 0;
  int results = 0;
  bool canRecord = false;
};

// Derives from both sides: as a component it can sit on a game object, and as PauseShouGanPage it
// takes the dialog's Init and CloseWindow calls. It only remembers them, so a test sees whether
// the page was opened from the pause and how often it was closed.
class FakeShouGan : public engine::ComponentOf<FakeShouGan>, public PauseShouGanPage {
 public:
  void Init(bool isFromPause) override { openedFromPause = isFromPause; }
  void CloseWindow() override { ++closes; }
  bool openedFromPause = false;
  int closes = 0;
};

// Starts a run in the scene with counting neighbours in place. The mode indices are set but
// neither mode is switched on, so a test gets a normal run unless it turns on dark mode (level 7)
// or gold city (level 4) before the dialog reads the mode.
class BattlePauseTest : public HudRunSceneTest {
 protected:
  BattlePauseTest() {
    modes.SetDarkModeIndex(7);
    modes.SetGoldCityModeIndex(4);
    auto hudNeighbours = std::make_unique<PauseNeighbours>();
    // The raw pointer has to be taken before the move, since Use receives the ownership. The
    // neighbours are installed ahead of StartRun so that the run meets them from its beginning.
    neighbours = hudNeighbours.get();
    HudNeighbours::Use(std::move(hudNeighbours));
    StartRun();
    heroine = Player::sharedPlayer();
  }
  ~BattlePauseTest() override {
    HudNeighbours::Use(nullptr);
    // The mode flags sit in a service the fixture only refers to, and the device facts are static,
    // so both are put back here; otherwise a later test could start in the wrong mode or with a
    // foreign device model.
    modes.SetisDarkMode(false);
    modes.SetisGoldCityMode(false);
    engine::Device::Reset();
  }

  // Pause: the pause button's tap; the dialog it opened.
  VwDialogs4BattlePause* Pause() {
    // Goes through the real button, so the dialog is opened and filled on the HUD's own way rather
    // than by a direct DoShow. A part of another type, or none, gives null, which the tests catch
    // with ASSERT_NE.
    auto* button = dynamic_cast<VwParts4BattlePauseBtn*>(hud->partPauseBtn.Get());
    if (button == nullptr) return nullptr;
    button->Call4OnClick();
    return hud->dialogBattlePause.Get();
  }

  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // Members are constructed before the constructor body runs, so the transport and the scene
  // request recorder already exist when StartRun is called there.
  InstalledStatisticsTransport transport;
  SceneRequests scenes;
  PauseNeighbours* neighbours = nullptr;
  Player* heroine = nullptr;
};

// Counts the posts of one notification name while it lives.
class Counter {
 public:
  // The observer captures this, so a counter must stay where it was made; the destructor removes
  // the observer by its id before the count it writes to is gone.
  explicit Counter(std::string_view name)
      : id_(NotificationCenter::DefaultCenter()->AddObserver(name, [this] { ++count; })) {}
  ~Counter() { NotificationCenter::DefaultCenter()->RemoveObserver(id_); }
  int count = 0;

 private:
  std::uint64_t id_;
};

TEST_F(BattlePauseTest, ThePauseButtonOpensTheFilledDialogAndResumeGivesTheRunBackAfterTheCountDown) {
  ASSERT_NE(hud, nullptr);
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Shown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(heroine->isPause);
  EXPECT_EQ(dialog->transform()->localPosition().z, -2000.0f);
  // A normal run: its own half of the page, the pause buttons instead of the revive buttons.
  EXPECT_TRUE(dialog->GobjNomalModeRebirthParent->activeSelf());
  EXPECT_FALSE(dialog->GobjDarkMode->activeSelf());
  EXPECT_TRUE(dialog->GobjNomalPauseButton->activeSelf());
  EXPECT_FALSE(dialog->GobjNomalRebirthButton->activeSelf());
  EXPECT_EQ(dialog->W_BackGround->height(), VwDialogs4BattlePause::kNormalBackgroundHeight);
  EXPECT_TRUE(dialog->ShouGanBtn->activeSelf());
  EXPECT_FALSE(dialog->gobjEventTips->activeSelf());
  EXPECT_FALSE(dialog->StartRec->activeSelf()) << "no recorder";

  dialog->Resume();
  EXPECT_FALSE(dialog->Shown());
  EXPECT_EQ(neighbours->resumes, 1);
  ASSERT_NE(hud->waitTimePage.Get(), nullptr);
  EXPECT_TRUE(hud->waitTimePage->gameObject()->activeSelf());
  // The count-down waits by frames, not by scaled seconds, so these 50 steps finish it even though
  // the clock scale is 0.0001 meanwhile.
  Step(VwDialogs4BattleTipSecond::kFrames);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(heroine->isControl);
  EXPECT_FALSE(heroine->isPause);
  // A second resume with the dialog hidden and the interface shown does nothing.
  dialog->Resume();
  EXPECT_EQ(neighbours->resumes, 1);
}

TEST_F(BattlePauseTest, ALevelModePauseShowsTheModesHalfWithItsTitle) {
  modes.SetisDarkMode(true);
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->GobjDarkMode->activeSelf());
  EXPECT_FALSE(dialog->GobjNomalModeRebirthParent->activeSelf());
  EXPECT_TRUE(dialog->GobjDarkPauseButton->activeSelf());
  EXPECT_FALSE(dialog->GobjDarkRebirthButton->activeSelf());
  EXPECT_EQ(dialog->TitleICON->spriteName(), "Dark");
  EXPECT_EQ(dialog->TitleName->text(),
            ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("LEVELMODE"));
  EXPECT_EQ(dialog->Gobj_D_BackGround->height(), VwDialogs4BattlePause::kLevelModeBackgroundHeight);
  EXPECT_TRUE(dialog->DarkShouGanBtn->activeSelf());
}

TEST_F(BattlePauseTest, TheRecordButtonNeedsARecorderAndADeviceThatIsNotTooOld) {
  // With recording allowed here, the device model alone decides in this test: iPhone6,1 hides the
  // button and iPhone10,3 shows it.
  neighbours->canRecord = true;
  engine::DeviceFacts old = engine::Device::facts();
  old.model = "iPhone6,1";
  engine::Device::SetFacts(old);
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->StartRec->activeSelf());
  engine::DeviceFacts recent = old;
  recent.model = "iPhone10,3";
  engine::Device::SetFacts(recent);
  // The model changes while the dialog is open, so a refresh is posted to make it judge the device
  // again.
  NotificationCenter::Post(nullptr, Names::ZORV_PAUSE_REFRESH_VIEW);
  EXPECT_TRUE(dialog->StartRec->activeSelf());
  Counter shown(Names::ZORV_INGAME_SHOWRECORNOT);
  dialog->StartRecInps();
  EXPECT_EQ(shown.count, 1);
  EXPECT_FALSE(dialog->StartRec->activeSelf());
}

TEST_F(BattlePauseTest, QuitTakesTheResultRoadOnceAndTheReviveDialogsQuitStaysOut) {
  // The record list is static and may hold earlier entries; emptied, it shows just what this pause
  // and quit send.
  Analytics::Recorded().clear();
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  // The page's quit button reaches every view on the page object.
  dialog->gameObject()->SendMessage("Quit");
  EXPECT_EQ(neighbours->results, 1);
  // The overridden GoToResultPage does nothing but count, so the clock scale of 1 has to come from
  // the quit itself.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(dialog->Shown());
  const AnalyticsRecords& sent = Analytics::Recorded();
  EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const AnalyticsRecord& r) { return r.name == AnalyticsEvent::Game_ReBirthe; }))
      << "the revive dialog was not the one shown";
  dialog->Quit();
  EXPECT_EQ(neighbours->results, 1) << "hidden: nothing";
}

TEST_F(BattlePauseTest, RetryRecordsTheStartWayOfTheRunsModeAndReloadsTheRunScene) {
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  dialog->RestartGame();
  EXPECT_EQ(statistics->NEWStartGameByWay(), "0");
  EXPECT_EQ(scenes.runScenes, 1);
  modes.SetisGoldCityMode(true);
  auto& ladders = dynamic_cast<GameLevelModeStatisticsServiceImpl&>(modes);
  // Level 4 is the gold city index set by the fixture. The check below compares with the former
  // count, so starts already recorded for that level do no harm.
  const int startsBefore = ladders.GetGoldCityModeLevelStartTimes(4);
  dialog->RestartGame();
  EXPECT_EQ(statistics->NEWStartGameByWay(), "1");
  EXPECT_EQ(ladders.GetGoldCityModeLevelStartTimes(4), startsBefore + 1);
  Step();
  const std::vector<std::string> sent = transport->Names();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "ClickButton_GoldCityLevelMode_startDetail4"), 1) << "the retried level's start";
  EXPECT_EQ(scenes.runScenes, 2);
  dialog->DoHide();
  dialog->RestartGame();
  EXPECT_EQ(scenes.runScenes, 2) << "hidden: nothing";
}

TEST_F(BattlePauseTest, APictureModeResumesDirectlyUntilItHasHiddenTheInterfaceItself) {
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  Counter switches(Names::ZORV_ROOT_UISWITCH);
  // Entered with the interface already hidden: leaving resumes directly.
  heroine->ingamedatamanager->IsUIHide = true;
  dialog->ShowPic();
  EXPECT_TRUE(heroine->ingamedatamanager->IsScreen);
  EXPECT_TRUE(dialog->GobjPicture->activeSelf());
  EXPECT_FALSE(dialog->ShouGanBtn->activeSelf());
  dialog->ScreenReturn();
  EXPECT_EQ(switches.count, 0);
  EXPECT_EQ(neighbours->resumes, 1);
  EXPECT_FALSE(heroine->ingamedatamanager->IsScreen);
  // Entered with the interface shown: the picture mode hides it, and from then on every return
  // posts the switch.
  heroine->ingamedatamanager->IsUIHide = false;
  dialog->ShowPic();
  EXPECT_EQ(switches.count, 1);
  EXPECT_TRUE(dialog->IsHideUiInPic);
  dialog->ScreenReturn();
  EXPECT_EQ(switches.count, 2);
  // The third entry finds the interface already hidden and so posts no switch of its own. Its
  // return still posts one, taking the count from 2 to 3, because IsHideUiInPic has stayed true
  // since the second entry; without that flag the return would resume directly, as the first one
  // did.
  heroine->ingamedatamanager->IsUIHide = true;
  dialog->ShowPic();
  dialog->ScreenReturn();
  EXPECT_EQ(switches.count, 3);
}

TEST_F(BattlePauseTest, TwoTrailTogglesBringBothButtonsBack) {
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  // A toggle button shows its state in two places: the alpha of its first child's sprite and the
  // name of the method its next tap calls.
  const auto state = [](engine::GameObject* button) {
    auto* sprite = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>();
    return std::make_pair(sprite->color().a, button->GetComponent<MyButton>()->onClickName);
  };
  dialog->TuoWeiOff();
  EXPECT_FLOAT_EQ(state(dialog->TuoweiShow.Get()).first, VwDialogs4BattlePause::kToggledOffAlpha);
  // After TuoWeiOff the button's tap leads to TuoWeiOn, which is how one button serves both
  // directions. TuoweiShow and TuoweiCamera are both checked because one toggle has to change the
  // two together.
  EXPECT_EQ(state(dialog->TuoweiCamera.Get()).second, "TuoWeiOn");
  dialog->TuoWeiOn();
  for (engine::GameObject* button : {dialog->TuoweiShow.Get(), dialog->TuoweiCamera.Get()}) {
    EXPECT_FLOAT_EQ(state(button).first, 1.0f);
    EXPECT_EQ(state(button).second, "TuoWeiOff");
  }
}

TEST_F(BattlePauseTest, TheTouchSensitivityPagesResumeClosesItAndResumesTheRun) {
  VwDialogs4BattlePause* dialog = Pause();
  ASSERT_NE(dialog, nullptr);
  dialog->CloseShouGan();  // before the page exists: nothing
  engine::GameObject* page = engine::GameObject::Create("ShouGan");
  auto* control = page->AddComponent<FakeShouGan>();
  dialog->ShouGanWindow = page;
  dialog->ShowShouGan();
  EXPECT_TRUE(control->openedFromPause);
  // Takes the page's own way back, a posted notification instead of a call to Resume. The dialog
  // then has to close the page and resume the run, which the two counts prove.
  NotificationCenter::Post(nullptr, Names::ZORV_PAUSE_RESUME);
  EXPECT_EQ(control->closes, 1);
  EXPECT_EQ(neighbours->resumes, 1);
  EXPECT_FALSE(dialog->Shown());
}

}  // namespace
