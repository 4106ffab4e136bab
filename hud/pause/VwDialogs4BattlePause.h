// VwDialogs4BattlePause: the dialog of a paused run. The battle HUD root builds the page it
// shares with the revive dialog ("UI/RebirthPageContainer_newQORNEL") once, shows this dialog at
// every pause and posts the refresh that fills it; the root has stopped the run (clock scale 0,
// music stopped, save store flushed) by then.
//
// The dialog shows where the run stands (the progress panel; in normal runs the competitor panel
// too) and offers: resume (the heroine's resume, whose count-down page gives the run back), retry
// (a new run scene), quit (the result road), the touch-sensitivity page, screen recording, a
// picture mode and a camera mode that hide the run's interface. Normal runs (event runs too) use
// the "RebirthParent" half of the page, dark-mode and gold-city runs the "LevelMode" half.
//
// The revive dialog sits on the same page object, so its activation also reaches this view's
// show and hide hooks: the hooks (and the notifications) act only while this dialog is the one
// shown (`DoShow`). The touch-sensitivity page ("UI/ShouGan") is the settings page's: its
// controller implements PauseShouGanPage, is opened with Init(true) and posts the pause's
// resume notification when it closes the pause.
//
// Example:
//   dialog->DoShow();
//   NotificationCenter::Post(hud, ZorVNotificationConstant::ZORV_PAUSE_REFRESH_VIEW);
//   dialog->Resume();   // the count-down page, then the run goes on
#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine
class GameLevelModeStatisticsService;
class GameStatisticsService;
class InGameDataManager;
class Player;
class VwDialogs4Competenfo;
class VwDialogs4ProgressInfo;

// PauseShouGanPage: what the pause dialog needs of the touch-sensitivity page's controller.
class PauseShouGanPage {
 public:
  virtual ~PauseShouGanPage() = default;
  // Init: fills the page; isFromPause is true when the pause dialog opened it.
  virtual void Init(bool isFromPause) = 0;
  virtual void CloseWindow() = 0;
};

class VwDialogs4BattlePause : public engine::ComponentOf<VwDialogs4BattlePause, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4BattlePause);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kShouGanPage = "UI/ShouGan";
  static constexpr int kNormalBackgroundHeight = 392;
  static constexpr int kLevelModeBackgroundHeight = 262;
  static constexpr float kToggledOffAlpha = 0.3f;

  // TooOldToRecord: the device models that cannot record the screen.
  static bool TooOldToRecord(std::string_view model);
  // StartGameWay: the statistics store's start way of a retried run (3 dark, 1 gold city, 0).
  static int StartGameWay(bool dark, bool goldCity) { return dark ? 3 : goldCity ? 1 : 0; }

  static Player* curPlay();
  static InGameDataManager* ingamedatamanager();
  static GameStatisticsService* m_GameStatistics();
  static GameLevelModeStatisticsService& m_GameLevelModeStatisticsService();
  static bool isDarkMode();
  static bool isGoldCityMode();

  // ---- notifications ----
  void PuasePageHide();
  void RefreshView();
  void Resume();
  void ShowCameraChange();

  // ---- buttons ----
  void Quit();
  void RestartGame();
  void ShowShouGan();
  void StartRecInps();
  void ShowPic();
  void ScreenReturn();
  void Screen();
  void TuoWeiOff() { SetTrail(false); }
  void TuoWeiOn() { SetTrail(true); }
  void ParOff() { SetEffects(false); }
  void ParOn() { SetEffects(true); }
  void CameraReturn();
  void PauseWindowsForAndBack();

  // ---- the rest ----
  void PauseRefreshCompeteInfo();
  void CloseShouGan();
  void RetryGame();
  void RetryDarkModeCallBack(int level);
  void RetryGoldCityModeCallBack(int level);

  // Shown: this dialog (not the revive dialog on the same page) is up.
  bool Shown() const { return isVisibled() && gameObject()->activeInHierarchy(); }

  engine::Ref<engine::GameObject> GobjNomalModeRebirthParent, gobjEventTips, GobjNomalRebirthButton, GobjNomalPauseButton,
      GMButton, ShouGanBtn, GobjDarkMode, GobjDarkPauseButton, GobjDarkRebirthButton, GMButtonD, DarkShouGanBtn, StartRec,
      gobjShouganParent, RebirthDailyDiamond, RebirthNormalDiamond, GobjPicture, GobjPicBUTTON, GobjShine, TuoweiShow,
      ParShow, GobjCameraChange, TuoweiCamera, ParCamera, ShouGanWindow;
  engine::Ref<VwDialogs4Competenfo> PauseCompetenfo;
  engine::Ref<VwDialogs4ProgressInfo> NomalPauseProgressInfo, DarkPauseProgressInfo;
  engine::Ref<engine::AtlasSprite> W_BackGround, Gobj_D_BackGround, TitleICON;
  engine::Ref<engine::Label> TitleName;
  bool IsHideUiInPic = false;
  bool IsHideUiInCamera = false;

 protected:
  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override;

 private:
  void SetTrail(bool on);
  void SetEffects(bool on);
  void ShowGMButtons();
  // EnterPhotoView: the picture or camera panel takes over; true when it hid the run's interface.
  bool EnterPhotoView(engine::GameObject* panel);
  engine::Routine ScreenShot();
  PauseShouGanPage* ShouGanControl() const;

  // openedAsPause_: the show hook ran for this dialog (its hide hook then closes the timing).
  bool openedAsPause_ = false;
};
