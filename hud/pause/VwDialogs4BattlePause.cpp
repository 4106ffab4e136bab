/*
 * Runs the battle's pause page: fills it for the normal, dark or gold city mode, and leaves it by
 * resuming, going to the result page or loading the game scene again. Notifications and button
 * presses reach the handlers by name through the message table. Mode and run state are read from
 * shared objects, not kept here. The picture and camera views remember whether they hid the
 * interface, and their return handlers use this to choose how the run goes on.
 */
#include "hud/pause/VwDialogs4BattlePause.h"

#include <array>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/pause/VwDialogs4Competenfo.h"
#include "hud/pause/VwDialogs4ProgressInfo.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/SceneLoader.h"
#include "core/services/ZorvEventService.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "visuals/model/ZorvModeCompounder.h"

using Names = ZorVNotificationConstant;

namespace {

// FirstChildSprite: the picture of a toggle button, its child 0.
engine::AtlasSprite* FirstChildSprite(engine::GameObject* button) {
  if (button == nullptr || button->transform()->childCount() == 0) return nullptr;
  return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>();
}

// A toggle's look and its next action change together: the first child's alpha shows the state,
// and onClickName holds the message for the next press, so it must match an entry in Messages. A
// button without a sprite or a MyButton skips that half.
void SetToggle(engine::GameObject* button, float alpha, std::string_view onClick) {
  if (engine::AtlasSprite* sprite = FirstChildSprite(button)) sprite->SetAlpha(alpha);
  if (auto* touch = button != nullptr ? button->GetComponent<MyButton>() : nullptr) touch->onClickName = std::string(onClick);
}

// HeroineEffects: the heroine's effect anchor, her child 4.
engine::GameObject* HeroineEffects() {
  Player* heroine = Player::sharedPlayer();
  // GetChild(4) needs at least five children; with fewer the result is null and the callers change
  // nothing.
  if (heroine == nullptr || heroine->transform()->childCount() <= 4) return nullptr;
  return heroine->transform()->GetChild(4)->gameObject();
}

// False when there is no run state, so callers then treat the interface as shown.
bool UiHidden() {
  const InGameDataManager* run = VwDialogs4BattlePause::ingamedatamanager();
  return run != nullptr && run->IsUIHide;
}

void SetIsScreen(bool on) {
  if (InGameDataManager* run = VwDialogs4BattlePause::ingamedatamanager()) run->IsScreen = on;
}
}  // namespace

// ---- access ------------------------------------------------------------------------------------

Player* VwDialogs4BattlePause::curPlay() { return VwCtrls4Battle::curPlay(); }
InGameDataManager* VwDialogs4BattlePause::ingamedatamanager() { return VwCtrls4Battle::ingamedatamanager(); }
GameStatisticsService* VwDialogs4BattlePause::m_GameStatistics() { return Factory()->GetGameStatisticsService(); }
GameLevelModeStatisticsService& VwDialogs4BattlePause::m_GameLevelModeStatisticsService() {
  return *Factory()->GetGameLevelModeStatisticsService();
}
bool VwDialogs4BattlePause::isDarkMode() { return VwCtrls4Battle::isDarkMode(); }
bool VwDialogs4BattlePause::isGoldCityMode() { return VwCtrls4Battle::isGoldCityMode(); }

// Compares whole model names: iPhone7,2 counts as too old, iPhone8,1 does not. A model that is not
// listed passes, and RefreshView then still asks HudNeighbours whether recording can start.
bool VwDialogs4BattlePause::TooOldToRecord(std::string_view model) {
  static constexpr std::array<std::string_view, 12> kOld{"iPhone3,1", "iPhone3,2", "iPhone3,3", "iPhone4,1",
                                                         "iPhone5,1", "iPhone5,2", "iPhone5,3", "iPhone5,4",
                                                         "iPhone6,1", "iPhone6,2", "iPhone7,1", "iPhone7,2"};
  for (std::string_view old : kOld) {
    if (old == model) return true;
  }
  return false;
}

// ---- wiring ------------------------------------------------------------------------------------

void VwDialogs4BattlePause::Messages(engine::MessageTable& table) {
  // TuoWeiOff, TuoWeiOn, ParOff and ParOn also appear as plain strings in SetTrail and SetEffects.
  // Renaming one means changing both places, and the compiler does not catch a mismatch there.
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, PuasePageHide));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, RefreshView));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, Resume));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, ShowCameraChange));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, Quit));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, RestartGame));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, ShowShouGan));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, StartRecInps));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, ShowPic));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, ScreenReturn));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, Screen));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, TuoWeiOff));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, TuoWeiOn));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, ParOff));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, ParOn));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, CameraReturn));
  table.Add(ZORV_MESSAGE(VwDialogs4BattlePause, PauseWindowsForAndBack));
}

// The paths must match the page's hierarchy. LevelMode is the tree shared by dark and gold city
// mode, RebirthParent the one for normal mode, and several widgets exist in both, such as GMButton
// and GMButtonD.
void VwDialogs4BattlePause::Call4Init() {
  ViewBase::Call4Init();
  GobjNomalModeRebirthParent = FindGobj("RebirthParent");
  PauseCompetenfo = GetComponent<VwDialogs4Competenfo>(FindGobj("RebirthParent/COMPETEINFO"));
  NomalPauseProgressInfo = GetComponent<VwDialogs4ProgressInfo>(FindGobj("RebirthParent/WrapNoChange/1_Progress"));
  gobjEventTips = FindGobj("RebirthParent/Event");
  GobjNomalRebirthButton = FindGobj("RebirthParent/RebirthButton");
  GobjNomalPauseButton = FindGobj("RebirthParent/PauseButton");
  W_BackGround = GetComponent<engine::AtlasSprite>(FindGobj("RebirthParent/4_BG/W_BackGround"));
  GMButton = FindGobj("RebirthParent/PauseButton/GMBtn");
  ShouGanBtn = FindGobj("RebirthParent/ShouGan");
  GobjDarkMode = FindGobj("LevelMode");
  GobjDarkPauseButton = FindGobj("LevelMode/PauseButton");
  GobjDarkRebirthButton = FindGobj("LevelMode/RebirthButton");
  Gobj_D_BackGround = GetComponent<engine::AtlasSprite>(FindGobj("LevelMode/BG/W_BackGround"));
  DarkPauseProgressInfo = GetComponent<VwDialogs4ProgressInfo>(FindGobj("LevelMode/WrapNoChange/1_Progress"));
  GMButtonD = FindGobj("LevelMode/PauseButton/GMBtn");
  DarkShouGanBtn = FindGobj("LevelMode/PauseButton/ShouGan");
  TitleICON = GetComponent<engine::AtlasSprite>(FindGobj("LevelMode/LevelModeBiaoZhi/LevelModeICON"));
  TitleName = GetComponent<engine::Label>(FindGobj("LevelMode/LevelModeBiaoZhi/Label"));
  const bool levelMode = isDarkMode() || isGoldCityMode();
  // Each tree has its own recording button. The one for the mode at init time is kept, and
  // RefreshView and StartRecInps act on that one.
  StartRec = FindGobj(levelMode ? "LevelMode/PauseButton/Photo/2_StartRec" : "RebirthParent/PauseButton/Photo/2_StartRec");
  gobjShouganParent = FindGobj("ShouganParent");
  RebirthDailyDiamond = FindGobj("MarketDiamondDaliy");
  RebirthNormalDiamond = FindGobj("MarketDiamondNormal");
  GobjPicture = FindGobj("Pic");
  GobjPicBUTTON = FindGobj("Pic/BUTTON");
  GobjShine = FindGobj("Pic/Shine");
  TuoweiShow = FindGobj("Pic/BUTTON/TUOWEI/TUOWEI");
  ParShow = FindGobj("Pic/BUTTON/PAR/PAR");
  GobjCameraChange = FindGobj("Camera");
  TuoweiCamera = FindGobj("Camera/BUTTON/buttons/TUOWEI");
  ParCamera = FindGobj("Camera/BUTTON/buttons/PAR");
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::ZORV_PAUSE_PAGE_HIDE, Names::ZORV_PAUSE_REFRESH_VIEW, Names::ZORV_PAUSE_SHOW_CAMERA_CHANGE, Names::ZORV_PAUSE_RESUME}) {
    centre->AddObserver(this, name);
  }
}

void VwDialogs4BattlePause::Call4Show() {
  ViewBase::Call4Show();
  // The revive dialog's show activates the shared page too; only this dialog's own show counts.
  if (!isVisibled()) return;
  // Set only past the visibility test, so that Call4Hide reports a closed pause page only after
  // one was reported as opened.
  openedAsPause_ = true;
  m_GameStatistics()->call4OpenedPauseGamesUI();
  for (engine::GameObject* hidden : {RebirthDailyDiamond.Get(), RebirthNormalDiamond.Get(), GobjPicture.Get(),
                                     GobjCameraChange.Get(), GobjShine.Get()}) {
    engine::SetActiveIfPresent(hidden, false);
  }
  engine::SetActiveIfPresent(ShouGanBtn.Get(), true);
  NotificationCenter::Post(this, Names::Enable_CAber_HIDE);
}

void VwDialogs4BattlePause::Call4Hide() {
  ViewBase::Call4Hide();
  if (!openedAsPause_) return;
  openedAsPause_ = false;
  m_GameStatistics()->call4ClosedPauseGamesUI();
}

// ---- filling -----------------------------------------------------------------------------------

void VwDialogs4BattlePause::RefreshView() {
  if (!Shown()) return;
  HudNeighbours& neighbours = HudNeighbours::Current();
  if (StartRec) {
    const bool canRecord = !TooOldToRecord(engine::Device::facts().model) && neighbours.CanStartRecording();
    StartRec->SetActive(canRecord);
  }
  // Dark mode wins if both modes are reported, since goldCity is then false. Either one makes
  // levelMode true and picks the shared LevelMode tree.
  const bool dark = isDarkMode();
  const bool goldCity = !dark && isGoldCityMode();
  const bool levelMode = dark || goldCity;
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  engine::GameObject* shouGan = ShouGanBtn.Get();
  if (levelMode) {
    if (TitleName) TitleName->SetText(data->GetLanguage(dark ? "LEVELMODE" : "StartGame_Button_Light"));
    if (TitleICON) TitleICON->SetSpriteName(dark ? "Dark" : "GoldCity");
    if (Gobj_D_BackGround) Gobj_D_BackGround->SetHeight(kLevelModeBackgroundHeight);
    engine::SetActiveIfPresent(GobjDarkPauseButton.Get(), true);
    engine::SetActiveIfPresent(GobjDarkRebirthButton.Get(), false);
    if (DarkPauseProgressInfo) DarkPauseProgressInfo->RefreshProgress();
    shouGan = DarkShouGanBtn.Get();
  } else {
    if (W_BackGround) W_BackGround->SetHeight(kNormalBackgroundHeight);
    engine::SetActiveIfPresent(GobjNomalPauseButton.Get(), true);
    engine::SetActiveIfPresent(GobjNomalRebirthButton.Get(), false);
    PauseRefreshCompeteInfo();
    if (NomalPauseProgressInfo) NomalPauseProgressInfo->RefreshProgress();
  }
  engine::SetActiveIfPresent(shouGan, true);
  engine::SetActiveIfPresent(gobjEventTips.Get(), Factory()->GetZorvEventService()->GetEventModeStatus());
  // The two trees get opposite states, so the normal and the level-mode layout do not show
  // together.
  engine::SetActiveIfPresent(GobjNomalModeRebirthParent.Get(), !levelMode);
  engine::SetActiveIfPresent(GobjDarkMode.Get(), levelMode);
  ShowGMButtons();
}

void VwDialogs4BattlePause::PauseRefreshCompeteInfo() {
  if (!PauseCompetenfo) return;
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    PauseCompetenfo->RfreshCompeteInfoINEvent();
  } else {
    PauseCompetenfo->RfreshCompeteInfoINNormall();
  }
}

// Sets the buttons of both trees, whichever is active. The photo views hide GMButton, and their
// return handlers call this to bring it back where it belongs.
void VwDialogs4BattlePause::ShowGMButtons() {
  const bool special = RunNeighbours::Shared().IsSpecialLevelModel();
  engine::SetActiveIfPresent(GMButton.Get(), special);
  engine::SetActiveIfPresent(GMButtonD.Get(), special);
}

void VwDialogs4BattlePause::PuasePageHide() {
  if (Shown()) DoHide();
}

// ---- resume, quit, retry -----------------------------------------------------------------------

void VwDialogs4BattlePause::Resume() {
  // Resuming also works with the dialog closed as long as the interface is hidden, which is why
  // the hide at the end tests Shown again. With the dialog closed and the interface visible the
  // call is ignored.
  if (!UiHidden() && !Shown()) return;
  engine::Time::SetTargetFrameRate(60);
  HudNeighbours::Current().ResumeGame();
  CloseShouGan();
  if (Shown()) DoHide();
}

void VwDialogs4BattlePause::Quit() {
  if (!Shown()) return;
  NotificationCenter::Post(this, Names::ZORV_PREGAME_TOOL_ACTIVE_PANEL_HIDE);
  // The revive and the tools are stopped before the result page opens. The time scale goes back to
  // 1 because it is engine-wide and would carry over to that page.
  if (Player* heroine = curPlay()) heroine->StopRebirth();
  ToolManager::sharedToolManager()->KillAllTool();
  engine::Time::SetTimeScale(1.0f);
  HudNeighbours::Current().GoToResultPage();
  DoHide();
}

void VwDialogs4BattlePause::RestartGame() {
  if (!Shown()) return;
  // Dark mode is tested first, as in RefreshView. Both level modes retry their current level index
  // and end in RetryGame like the normal mode.
  if (isDarkMode()) {
    RetryDarkModeCallBack(Factory()->GetGameLevelModeStatisticsService()->GetDarkModeIndex());
  } else if (isGoldCityMode()) {
    RetryGoldCityModeCallBack(Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeIndex());
  } else {
    RetryGame();
  }
}

// Adds the per-level records of a new start, which RetryGame does not make, before the shared
// restart. Level 7 is logged as the text 7.
void VwDialogs4BattlePause::RetryDarkModeCallBack(int level) {
  Analytics::LogDetail(AnalyticsEvent::LevelMode_startDetail, std::to_string(level));
  Factory()->GetGameLevelModeStatisticsService()->SetDarkModeLevelStartTimes(level);
  RetryGame();
}

void VwDialogs4BattlePause::RetryGoldCityModeCallBack(int level) {
  Analytics::LogDetail(AnalyticsEvent::GoldCityLevelMode_startDetail, std::to_string(level));
  Factory()->GetGameLevelModeStatisticsService()->SetGoldCityModeLevelStartTimes(level);
  RetryGame();
}

void VwDialogs4BattlePause::RetryGame() {
  // Shared end of the three retry paths. The same stops as in Quit come first, then the figures
  // for a new start. The scene load stands last, after the current statistics data is cleared, so
  // the new run does not begin with it.
  RunNeighbours& run = RunNeighbours::Shared();
  if (Player* heroine = curPlay()) heroine->StopRebirth();
  ToolManager::sharedToolManager()->KillAllTool();
  engine::Time::SetTimeScale(1.0f);
  GameStatisticsService* statistics = m_GameStatistics();
  statistics->SetStartGameWay(StartGameWay(isDarkMode(), isGoldCityMode()));
  Analytics::LogDetail(AnalyticsEvent::TouTiaoStartPlay, {});
  statistics->SetEndUITiming();
  run.Sum(GMKeys::K_STAYHOME(), statistics->StayInHomePageTime());
  Analytics::LogDetail(AnalyticsEvent::Func_Home_Click_Btn_Times, {});
  statistics->SetPlayerLevelByStartGame(run.DefaultCharacterLevel());
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  // The count goes up only once guide 0 has occurred, and a missing guide service counts as not
  // occurred. A stored 2 becomes 3.
  if (guides != nullptr && guides->IsGuideOccured(0)) statistics->SettryclothPlayTimes(statistics->GettryclothPlayTimes() + 1);
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->ResetDisposableTasks();
  statistics->ClearCurrentData();
  if (SceneLoader* loader = Factory()->GetSceneLoader()) loader->GoGameScene();
}

// ---- touch sensitivity -------------------------------------------------------------------------

PauseShouGanPage* VwDialogs4BattlePause::ShouGanControl() const {
  // Null until ShowShouGan has loaded the page, so CloseShouGan does nothing if the player never
  // opened it.
  return ShouGanWindow ? ShouGanWindow->GetComponentInChildren<PauseShouGanPage>(true) : nullptr;
}

void VwDialogs4BattlePause::ShowShouGan() {
  // The page is built on the first opening and kept for later ones. If loading fails nothing is
  // kept, so the next press tries again.
  if (!ShouGanWindow) {
    engine::Transform* parent = gobjShouganParent ? gobjShouganParent->transform() : transform();
    engine::GameObject* page = UiPages::Load(kShouGanPage, parent);
    if (page == nullptr) {
      engine::Log::Error("Pause dialog: the touch-sensitivity page \"" + std::string(kShouGanPage) + "\" cannot be built");
      return;
    }
    page->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    ShouGanWindow = page;
  }
  PauseShouGanPage* control = ShouGanControl();
  if (control == nullptr) {
    engine::Log::Error("Pause dialog: the touch-sensitivity page has no controller");
    return;
  }
  control->Init(true);
  ShouGanWindow->SetActive(true);
}

void VwDialogs4BattlePause::CloseShouGan() {
  if (PauseShouGanPage* control = ShouGanControl()) control->CloseWindow();
}

// ---- recording ---------------------------------------------------------------------------------

void VwDialogs4BattlePause::StartRecInps() {
  HudNeighbours::Current().StartRecording();
  NotificationCenter::Post(this, Names::ZORV_INGAME_SHOWRECORNOT);
  engine::SetActiveIfPresent(StartRec.Get(), false);
}

// ---- picture and camera modes ------------------------------------------------------------------

bool VwDialogs4BattlePause::EnterPhotoView(engine::GameObject* panel) {
  // IsScreen must be set before the switch is posted, or the switch would not know this as a photo
  // view. The result is true only when this call hid the interface; if it was hidden already,
  // another switch would show it again.
  SetIsScreen(true);
  engine::SetActiveIfPresent(panel, true);
  for (engine::GameObject* hidden : {ShouGanBtn.Get(), GMButton.Get(), GobjDarkMode.Get(), GobjNomalModeRebirthParent.Get()}) {
    engine::SetActiveIfPresent(hidden, false);
  }
  if (UiHidden()) return false;
  // With IsScreen set the switch hides the interface without resuming the run.
  NotificationCenter::Post(this, Names::ZORV_ROOT_UISWITCH);
  return true;
}

void VwDialogs4BattlePause::ShowPic() {
  if (EnterPhotoView(GobjPicture.Get())) IsHideUiInPic = true;
}

void VwDialogs4BattlePause::ShowCameraChange() {
  if (EnterPhotoView(GobjCameraChange.Get())) IsHideUiInCamera = true;
}

void VwDialogs4BattlePause::Screen() {
  // A second press during a shot restarts it; the new routine hides the buttons again and brings
  // them back at its end.
  StopRoutine("ScreenShot");
  StartRoutine("ScreenShot", ScreenShot());
}

engine::Routine VwDialogs4BattlePause::ScreenShot() {
  // The buttons go off before the shot is announced and come back only after the frame has ended,
  // so the frame drawn in between is without them.
  engine::SetActiveIfPresent(GobjPicBUTTON.Get(), false);
  NotificationCenter::Post(this, Names::ZORV_START_SCREENSHOT);
  co_await engine::WaitForEndOfFrame();
  engine::SetActiveIfPresent(GobjPicBUTTON.Get(), true);
}

void VwDialogs4BattlePause::ScreenReturn() {
  // Cleared before the switch below is posted; with IsScreen still set, the switch would not
  // resume the run.
  SetIsScreen(false);
  engine::SetActiveIfPresent(GobjPicture.Get(), false);
  ShowGMButtons();
  // The trail and the heroine's effects come back on whatever the toggles left, whereas
  // CameraReturn keeps the player's choice.
  if (ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder()) compounder->ZorvShowTuoWeiInGame();
  engine::SetActiveIfPresent(HeroineEffects(), true);
  if (IsHideUiInPic) {
    // The switch shows the interface, resumes the run and hides this dialog.
    NotificationCenter::Post(this, Names::ZORV_ROOT_UISWITCH);
  } else {
    HudNeighbours::Current().ResumeGame();
  }
  if (engine::AtlasSprite* sprite = FirstChildSprite(TuoweiShow.Get())) sprite->SetAlpha(1.0f);
  engine::SetActiveIfPresent(ParShow.Get(), true);
}

void VwDialogs4BattlePause::CameraReturn() {
  NotificationCenter::Post(this, Names::GET_CHANGE_CAMERA);
  // Cleared before the switch for the same reason as in ScreenReturn. The run goes on in both
  // branches: directly while IsHideUiInCamera is unset, otherwise through the switch.
  SetIsScreen(false);
  engine::SetActiveIfPresent(GobjCameraChange.Get(), false);
  ShowGMButtons();
  if (!IsHideUiInCamera) {
    HudNeighbours::Current().ResumeGame();
  } else {
    NotificationCenter::Post(this, Names::ZORV_ROOT_UISWITCH);
  }
}

// The camera and picture panels each have a trail button, and both are set so that they agree.
// After SetTrail(false) both stand at kToggledOffAlpha and their next press sends TuoWeiOn.
// Without a compounder only the buttons change.
void VwDialogs4BattlePause::SetTrail(bool on) {
  const float alpha = on ? 1.0f : kToggledOffAlpha;
  const std::string_view next = on ? "TuoWeiOff" : "TuoWeiOn";
  SetToggle(TuoweiCamera.Get(), alpha, next);
  SetToggle(TuoweiShow.Get(), alpha, next);
  if (ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder()) {
    if (on) {
      compounder->ZorvShowTuoWeiInGame();
    } else {
      compounder->ZorvHideTuoWeiInGame();
    }
  }
}

// Works like SetTrail, but the effects are a scene object: off deactivates the heroine's child 4
// and with it everything below.
void VwDialogs4BattlePause::SetEffects(bool on) {
  const float alpha = on ? 1.0f : kToggledOffAlpha;
  const std::string_view next = on ? "ParOff" : "ParOn";
  SetToggle(ParCamera.Get(), alpha, next);
  SetToggle(ParShow.Get(), alpha, next);
  engine::SetActiveIfPresent(HeroineEffects(), on);
}

// ---- back key ----------------------------------------------------------------------------------

void VwDialogs4BattlePause::PauseWindowsForAndBack() {
  // Only announces the back key; what happens to the pause is left to the observers.
  NotificationCenter::Post(this, Names::ZORV_INGAME_GAMEPAUSE_FOR_ANDBACK);
}
