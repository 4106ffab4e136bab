/*
 * Turns a play request into a loaded run in two stages. The normal and the event start each write
 * their start way, report their progress and log their events, then both end in the shared
 * StartGame, which prepares the statistics and tasks and launches the routine that covers the
 * screen and loads the scene. Guide occurrences and the first-start and second-start marks in the
 * statistics store decide which events go out. Only a normal start sets the first mark; either
 * kind can set the second.
 */
#include "run/start/GameStarter.h"

#include "analytics/Analytics.h"
#include "core/ABTest.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/SharedObject.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/ProgressReports.h"
#include "core/statistics/GameStatisticsService.h"
#include "run/start/RunNeighbours.h"
#include "core/services/SceneLoader.h"
#include "core/services/GameLevelModeStatisticsService.h"

namespace {

// Built on first use, and returned by reference so that SharedObject can store the starter in it.
engine::Ref<GameStarter>& Instance() {
  static engine::Ref<GameStarter> instance;
  return instance;
}

INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }
bool Occured(int guide) { return Guides()->IsGuideOccured(guide); }

}  // namespace

GameStarter* GameStarter::SharedGameStarter() { return SharedObject(Instance(), kObjectName); }

GameStatisticsService* GameStarter::m_GameStatistics() const {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
}

void GameStarter::StartZorvEventGame(int eventId) {
  GameStatisticsService* statistics = m_GameStatistics();
  statistics->SetStartGameWay(eventId);
  Analytics::LogDetail(AnalyticsEvent::Guide_UpgradeWeaponStartGame, "Event");
  if (Occured(10200) && !statistics->GetCompelteFreeCoinStartGame()) {
    Analytics::LogDetail(AnalyticsEvent::Complete_FreeCoin_StartGame_Detail, {});
  }
  // An event run counts as the second start only after a normal run has set the first mark. With
  // guide 1 behind the player, an event, a normal and another event start therefore set the second
  // mark on the third call; the first one logs nothing here.
  if (Occured(1) && !statistics->GetisSecondTimeStartGame() && statistics->GetisFirstTimeStartGame()) {
    Analytics::LogDetail(AnalyticsEvent::Guide_Comeplete_SecondTime_TapToStartGameByMode, "Event");
    ::FlurryStatisticsGame::isSecondTimePlayGame = true;
    statistics->SetISSecondTimeStartGame(true);
  }
  // The HUD, the result page and the card read the totals as this event run's own result.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->Inite();
  ReportDailyTask(ZorvDailyTaskType::JoinEvent, 1);
  ReportTaskTree(TaskSpecialRuleType::None, "", MissionType::JoinEvent, 1);
  ReportBattlePass(MissionType::JoinEvent, 1);
  StartGame();
}

void GameStarter::StartZorvNormalGame() {
  GameStatisticsService* statistics = m_GameStatistics();
  Guides()->SetFreeCoinGuidePlayTime();
  std::string_view startName;
  // Dark mode is asked first, so with both modes on the run starts as dark (way 3) and gold city's
  // counter and guide stay untouched.
  if (Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode()) {
    statistics->SetStartGameWay(kDarkWay);
    Factory()->GetGameLevelModeStatisticsService()->SetDarkModeLevelStartTimes(Factory()->GetGameLevelModeStatisticsService()->GetDarkModeIndex());
    startName = "Dark";
  } else if (Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode()) {
    statistics->SetStartGameWay(kGoldCityWay);
    Factory()->GetGameLevelModeStatisticsService()->SetGoldCityModeLevelStartTimes(Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeIndex());
    if (!Occured(10510)) Guides()->BanGuideOccurrence(10510);
    startName = "GoldCity";
  } else {
    statistics->SetStartGameWay(kNormalWay);
    if (statistics->GetisNeedClickChooseGame()) statistics->SetISNeedClickChooseGame(false);
    ReportTaskTree(TaskSpecialRuleType::None, "", MissionType::JoinNormal, 1);
    ReportBattlePass(MissionType::JoinNormal, 1);
    startName = "Normal";
  }
  if (Occured(1)) {
    Analytics::LogDetail(AnalyticsEvent::Guide_UpgradeWeaponStartGame, startName);
    // One start sets at most one mark: the first normal start after guide 1 takes this branch, the
    // next takes the other, later ones neither. With two separate ifs the first start would set
    // both marks at once.
    if (!statistics->GetisFirstTimeStartGame()) {
      Analytics::LogDetail(AnalyticsEvent::Guide_Comeplete_FirstLevel_TapToNomarlGuide, {});
      ::FlurryStatisticsGame::isFeverLevel = true;
      statistics->SetISFirstTimeStartGame(true);
    } else if (!statistics->GetisSecondTimeStartGame()) {
      Analytics::LogDetail(AnalyticsEvent::Guide_Comeplete_SecondTime_TapToStartGameByMode, startName);
      ::FlurryStatisticsGame::isSecondTimePlayGame = true;
      statistics->SetISSecondTimeStartGame(true);
    }
    if (Occured(10200) && !statistics->GetCompelteFreeCoinStartGame()) {
      Analytics::LogDetail(AnalyticsEvent::Complete_FreeCoin_StartGame_Detail, {});
    }
  }
  StartGame();
}

void GameStarter::StartGame() {
  RunNeighbours& neighbours = RunNeighbours::Shared();
  GameStatisticsService* statistics = m_GameStatistics();
  if (Occured(10202)) Factory()->GetAdverts()->SetNeedQingQiuIntlAD(true);
  IniteABTest();
  // The home stay is ended before its length is read into the sum on the next line.
  statistics->SetEndUITiming();
  neighbours.Sum(GMKeys::K_STAYHOME(), statistics->StayInHomePageTime());
  Analytics::LogDetail(AnalyticsEvent::Func_Home_Click_Btn_Times, {});
  statistics->SetPlayerLevelByStartGame(neighbours.DefaultCharacterLevel());
  Analytics::LogDetail(AnalyticsEvent::TouTiaoStartPlay, {});
  if (Occured(0)) statistics->SettryclothPlayTimes(statistics->GettryclothPlayTimes() + 1);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PLAY_TVRI_LIGHT);
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->ResetDisposableTasks();
  statistics->ClearCurrentData();
  StartRoutine("ShowSwicthSceneLoadingCover", ShowSwicthSceneLoadingCover());
}

// Runs up to the wait within StartGame's own call, so the cover shows at once. The loader is
// looked up only after the wait, so no pointer to it is kept across the pause; without a loader no
// scene is loaded.
engine::Routine GameStarter::ShowSwicthSceneLoadingCover() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_SHOW);
  co_await engine::WaitForSeconds(kCoverWait);
  if (SceneLoader* loader = Factory()->GetSceneLoader()) loader->GoGameScene();
}

void GameStarter::ReturnHomePage() {
  if (SceneLoader* loader = Factory()->GetSceneLoader()) loader->GoHomeScene();
}
