/*
 * Turns the taps of the result page's buttons into calls on the ResultPage of the parent object,
 * or into a restart of the run. Each way to play again ends in RetryGame, which raises the loading
 * cover by a routine and then has startGameNoChangeScen reset the run's counters and load the
 * scene. The kind of run and its level are not passed along: they live in the level-mode service
 * and are read from there again at each stage, so a change of level must be stored before the
 * retry starts.
 */
#include "results/result/ResultPageDetail.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "results/ResultsNeighbours.h"
#include "results/result/ResultPage.h"
#include "run/start/RunNeighbours.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/SceneLoader.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

void ResultPageDetail::DescribeFields(engine::Fields<ResultPageDetail>& fields) {
  fields.Add("Obj_unlockscreen", &ResultPageDetail::Obj_unlockscreen);
}

void ResultPageDetail::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(ResultPageDetail, ShowGameOverRank));
  table.Add(ZORV_MESSAGE(ResultPageDetail, CloseUnlockScreen));
  table.Add(ZORV_MESSAGE(ResultPageDetail, ShowShareDetailPreDo));
  table.Add(ZORV_MESSAGE(ResultPageDetail, CloseShareDetail));
  table.Add(ZORV_MESSAGE(ResultPageDetail, ShowTotalMutiPleDetail));
  table.Add(ZORV_MESSAGE(ResultPageDetail, WuJinRetry));
  table.Add(ZORV_MESSAGE(ResultPageDetail, GoNextLevel));
}

void ResultPageDetail::Call4Init() {
  ViewBase::Call4Init();
  // A reference bound through the field table is kept; otherwise the sixteenth child is taken, and
  // the count is checked first because index 15 needs at least 16 children.
  if (!Obj_unlockscreen && transform()->childCount() > 15) Obj_unlockscreen = transform()->GetChild(15)->gameObject();
  if (Obj_unlockscreen) Obj_unlockscreen->SetActive(false);
}

// The page is built under the object that carries ResultPage, so the lookup goes one step up. It
// gives null without a parent or without that component, and the callers then do nothing.
ResultPage* ResultPageDetail::Page() const {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent->gameObject()->GetComponent<ResultPage>() : nullptr;
}

void ResultPageDetail::ShowGameOverRank() {
  if (ResultPage* page = Page()) page->ShowGameOverRankingUI();
}

void ResultPageDetail::CloseUnlockScreen() {
  if (ResultPage* page = Page()) page->CloseUnlockScreenNow();
}

void ResultPageDetail::shouldShowShareDetail(bool needshow) {
  // The sense is turned round: opening the share detail hides the click effect, and closing it
  // shows the effect again.
  if (ResultPage* page = Page()) page->SetClickEffectHideOrShow(!needshow);
}

void ResultPageDetail::ShowTotalMutiPleDetail() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kMultiplierDetail, {nullptr});
}

void ResultPageDetail::WuJinRetry() {
  // Set before the kind of run is looked at, so that dark, gold-city and normal retries all set
  // it.
  Factory()->GetAdverts()->SetNeedQingQiuIntlAD(true);
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  if (modes.GetisDarkMode()) {
    RetryDarkGame(modes.GetDarkModeIndex());
    return;
  }
  if (modes.GetisGoldCityMode()) {
    RetryGoldeCityGame(modes.GetGoldCityModeIndex());
    return;
  }
  const std::string_view guide = ResultPage::GuideLevelFunction();
  // The name is empty on a level that belongs to no guide function, and then no preload level is
  // added.
  if (!guide.empty()) Factory()->GetFunctionOpenService()->AddPreloadLevel(guide, true);
  RetryGame();
}

void ResultPageDetail::RetryDarkGame(int LevelNum) {
  Analytics::LogDetail(AnalyticsEvent::LevelMode_startDetail, std::to_string(LevelNum));
  // The start is counted under its own level number before the restart, so a retry of level 4
  // counts as one more start of level 4.
  Factory()->GetGameLevelModeStatisticsService()->SetDarkModeLevelStartTimes(LevelNum);
  RetryGame();
}

void ResultPageDetail::RetryGoldeCityGame(int LevelNum) {
  Analytics::LogDetail(AnalyticsEvent::GoldCityLevelMode_startDetail, std::to_string(LevelNum));
  Factory()->GetGameLevelModeStatisticsService()->SetGoldCityModeLevelStartTimes(LevelNum);
  RetryGame();
}

void ResultPageDetail::GoNextLevel() {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  // One level on per page, and never past the mode's last level: a second tap while the scene
  // loads replays the retry of the level already chosen.
  if (!nextLevelAsked_ && (modes.GetisDarkMode() || modes.GetisGoldCityMode())) {
    const bool dark = modes.GetisDarkMode();
    const int index = dark ? modes.GetDarkModeIndex() : modes.GetGoldCityModeIndex();
    const int last = neighbours.LastModeLevel(dark);
    nextLevelAsked_ = true;
    // With a last level of 10, level 4 gives 5 and level 10 stays 10. A last level of 0 or less
    // sets no bound, so 4 still gives 5. WuJinRetry below reads the index stored here.
    neighbours.SetModeLevel(dark, last > 0 ? std::min(index + 1, last) : index + 1);
  }
  WuJinRetry();
}

void ResultPageDetail::RetryGame() {
  ++restarts;
  // A tap during the wait drops the waiting routine and starts a new one, so the half second
  // begins again and one scene load follows. `restarts` therefore counts requests and not loads.
  StopRoutine("ShowSwicthSceneLoadingCover");
  StartRoutine("ShowSwicthSceneLoadingCover", ShowSwicthSceneLoadingCover());
}

engine::Routine ResultPageDetail::ShowSwicthSceneLoadingCover() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_SHOW);
  co_await engine::WaitForSeconds(0.5);
  startGameNoChangeScen();
}

void ResultPageDetail::startGameNoChangeScen() {
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  statistics->SetStartGameWay(modes.GetisDarkMode() ? 3 : modes.GetisGoldCityMode() ? 1 : 0);
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  Analytics::LogDetail(AnalyticsEvent::TouTiaoStartPlay, {});
  statistics->SetEndUITiming();
  RunNeighbours::Shared().Sum(GMKeys::K_STAYHOME(), statistics->StayInHomePageTime());
  Analytics::LogDetail(AnalyticsEvent::Func_Home_Click_Btn_Times, {});
  statistics->SetPlayerLevelByStartGame(neighbours.DefaultRole().level);
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  if (guides != nullptr && guides->IsGuideOccured(0)) statistics->SettryclothPlayTimes(statistics->GettryclothPlayTimes() + 1);
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->ResetDisposableTasks();
  // Cleared after the home page time has been read and reported above. The scene load stays last,
  // when counters, tasks and music are dealt with.
  statistics->ClearCurrentData();
  // The cast gives null for a missing service or one of another type, and the music is then left
  // alone.
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) audio->StopBGM("BGM_ResultPage");
  if (SceneLoader* loader = Factory()->GetSceneLoader()) loader->GoGameScene();
}
