// The heroine's death road and the hand-overs that end a life: the fall to death, the death
// itself, the routine that revives her or asks the HUD to offer a revive, the result hand-over,
// and the pause, resume and revive-abort operations of the pause dialog.
//
// A death sets the global time scale to 0.25; the routines' waits run on it, so GotoRebirthPage's
// 0.3 s take 1.2 s of real time until it sets the scale back to 1.
#include <string>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ProgressReports.h"
#include "core/services/ScreenRecorder.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "monsters/GuidedMissileManager.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "run/start/RunNeighbours.h"
#include "run/TemporarySavePointDataManager.h"

using Names = ZorVNotificationConstant;

namespace {

ZorvAudioService* PlayerDeathAudio() { return ZorvAudioService::getAudioService(); }

// ModelNode: the model the death hides (model root child 1, then child 0 twice).
engine::Transform* ModelNode(Player* heroine) {
  engine::Transform* node = heroine->avatar();
  for (int index : {1, 0, 0}) {
    if (node == nullptr || node->childCount() <= index) return nullptr;
    node = node->GetChild(index);
  }
  return node;
}

}  // namespace

void Player::fallDown(float fromY) {
  if (invincibleBuff || isInResult) return;
  fallFromY = fromY;
  SetVelocityY(0.0f);
  SetGravity(normalGravity() * 2.5f);
  PlayerDeathAudio()->PlaytAudio("c000_VO_Fall", 1.0f);
  RunNeighbours& neighbours = RunNeighbours::Shared();
  if (!enlargeInvincible) {
    isControl = false;
    neighbours.FreezeAllButtons(true);
  }
  neighbours.SetFollowCamera(false);
  fallDie = true;
  engine::Time::SetTimeScale(DieTimeScale);
  NotificationCenter::Post(this, Names::Notify_PlayerDieEffect);
  if (basicMovement != nullptr) basicMovement->PauseMove();
}

void Player::Die(engine::GameObject* obstacle, bool _rebirthChangeLane) {
  if (isInResult || (feverModeManager != nullptr && feverModeManager->isInFever)) return;
  // A blow while she is flown back in finds her already dead: a second revive would start beside
  // the first and leave it without its point.
  if (RebirthManager::isRebirthing) return;
  crashDie = true;
  alive = false;
  InGameDataManager* run = ingamedatamanager.Get();
  // Enlarged and invincible with blood left, she breaks through: a moving obstacle stops (unless
  // she is jumping over it by herself) and the run goes on.
  if (enlargeInvincible && !fallDie && run != nullptr && run->getBlood() != 0) {
    if (!isJumpingByAutoPilot && obstacle != nullptr) {
      engine::Transform* topmost = obstacle->transform();
      while (topmost->parent() != nullptr) topmost = topmost->parent();
      if (auto* mover = topmost->gameObject()->GetComponentInChildren<RoadFollower>()) mover->SetEnabled(false);
    }
    crashDie = false;
    alive = true;
    return;
  }
  if (!zidongpao) engine::Time::SetTimeScale(DieTimeScale);
  recoverLastOperateIndex = -1;
  if (basicMovement != nullptr) basicMovement->StopClimb(true, false, true, false);
  hasSwitchedToXiang = false;
  rebirthChangeLane = _rebirthChangeLane;
  crashDie = true;
  NotificationCenter::Post(this, Names::UI_SHOW_HURT_COVER);
  NotificationCenter::Post(this, Names::Notify_PlayerDieEffect);
  if (run != nullptr) {
    if (run->GetShield() >= 1) {
      run->SubSheilToZero(true);
    } else if (run->getBlood() > 0) {
      run->SetBefroeDieBlood(run->getBlood());
      run->blood = 0;
      run->RefreshBoold();
    }
  }
  if (basicMovement != nullptr) {
    basicMovement->PauseMove();
    basicMovement->SetVelocityY(0.0f);
    if (basicMovement->GetGravity() != 0.0f) basicMovement->SetGravity(basicMovement->GetNormalGravity() * 2.5f);
  }
  isControl = false;
  NotificationCenter::Post(this, Names::ZORV_HIDE_COMBO_UI_IMMEDIATELY);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_EXPRESSION_DIE);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_DIE);
  RunNeighbours& neighbours = RunNeighbours::Shared();
  if (fallDie) {
    diePost = true;
    SetGravity(0.0f);
    SetVelocityY(0.0f);
  } else {
    neighbours.SetFollowCamera(false);
  }
  neighbours.FreezeAllButtons(true);
  NotificationCenter::Post(this, Names::CHECK_LOOK_AT_PLAYER_BY_PLAYER_DIE);
  PlayerDeathAudio()->StopAudio("SFX_Run");
  StopRoutine("Delayplayhappy");
  StartRoutine("Delayplayhappy", Delayplayhappy());
  StopRoutine("GotoRebirthPage");
  StartRoutine("GotoRebirthPage", GotoRebirthPage());
}

engine::Routine Player::Delayplayhappy() {
  co_await engine::WaitForSeconds(0.7);
  NotificationCenter::Post(this, NotificationConstant::PLAY_MONSTER_HAPPY_ANIMATOR);
}

engine::Routine Player::GotoRebirthPage() {
  InputManager::isInContralTips = false;
  NotificationCenter::Post(this, Names::CLOSE_ALLHINT_ARROW);
  co_await nullptr;
  if (engine::Transform* model = ModelNode(this)) model->gameObject()->SetActive(false);
  RunNeighbours& run = RunNeighbours::Shared();
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->zorvDoubleEnergy->KillDoubleEnergy();
  tools->zorvElectricKnief->KillElectricKnief();
  tools->guidedMissileManager->KillGuidedMissile();
  bool shielded = false;
  if (run.IsShieldRunning()) {
    tools->zorvShield->KillShield();
    shielded = true;
  } else if (run.IsPreShieldRunning()) {
    tools->KillPreShield();
    shielded = true;
  }
  co_await engine::WaitForSeconds(0.3);
  engine::Time::SetTimeScale(1.0f);
  if (shielded) {
    if (rebirthManager != nullptr) rebirthManager->Reberth(false);
    co_return;
  }
  co_await engine::WaitForSeconds(1.0);
  NotificationCenter::Post(this, Names::ZORV_REBIRTH_PAGE_SHOW);
  RunNeighbours::Shared().ZorvRebirthPageShow();
}

void Player::GoToReultPage() {
  // Guide levels, the pause dialog, the revive dialog and the guide may each end the run; it
  // ends once.
  if (isInResult) return;
  RunNeighbours& neighbours = RunNeighbours::Shared();
  InGameDataManager* run = ingamedatamanager.Get();
  const int score = run != nullptr ? run->GetCurrentRoundScore() : 0;
  Analytics::LogDetail(AnalyticsEvent::Func_Game_PlayerDieInfo, std::to_string(score));
  Analytics::LogDetail(AnalyticsEvent::Game_Result_Settment_ForFever, std::to_string(score));
  Analytics::LogDetail(AnalyticsEvent::Game_Result_Settment_ForSecondTimePlay, std::to_string(score));
  neighbours.Recyclefeverjinru();
  if (basicMovement != nullptr && basicMovement->isClimbing) basicMovement->StopClimb(true, true, true, true);
  if (run != nullptr) run->EndCombo();
  ToolManager::sharedToolManager()->KillAllTool();
  isInResult = true;
  if (RoadFollower* follower = roadFollower.Get()) follower->speed = 0.0f;
  SetGravity(0.0f);
  SetVelocityY(0.0f);
  StopRoutine("GotoRebirthPage");
  if (run != nullptr) run->EndCombo();
  ReportDailyTask(ZorvDailyTaskType::BestScore, score);
  ReportDailyTask(ZorvDailyTaskType::CollectScore, score);
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  GameStatisticsService* statistics = factory->GetGameStatisticsService();
  statistics->RefreshCurrentRoundScore(score);
  INewbieGuideService* guides = factory->GetNewbieGuideService();
  const GameLevelModeStatisticsService& modes = *factory->GetGameLevelModeStatisticsService();
  if (guides != nullptr && guides->IsGuideOccured(30000) && RealCurrectLevelGroupID != 0 && !isGuide() &&
      !modes.GetisDarkMode() && !modes.GetisGoldCityMode()) {
    statistics->saveDieLevelName(RealCurrectLevelName);
    statistics->saveDieLevel(RealCurrectLevelGroupID);
    SaveShowGuideTimes();
  }
  NotificationCenter::Post(this, Names::ZORV_FEVER_SETTLE_MENT_CLOSE);
  reallyGoResultPage();
}

void Player::SaveShowGuideTimes() {
  InGameDataManager* run = ingamedatamanager.Get();
  TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
  if (tallies != nullptr && tallies->GetDifficultLevel() < tallies->jiaosegongji()) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->AddNeedShowGuideTimes();
  }
}

void Player::reallyGoResultPage() {
  engine::Time::SetTimeScale(1.0f);
  NotificationCenter::Post(this, Names::ZORV_RESULT_PAGE_SHOW);
  NotificationCenter::Post(this, Names::ZORV_REBIRTH_PAGE_HIDE);
  RunNeighbours::Shared().ResultPageShown();
}

void Player::ResumeGame() {
  if (isFever) NotificationCenter::Post(this, Names::ZORV_INGAME_TASK_PAGE_HIDE);
  isControl = false;
  PlayerDeathAudio()->ReStartAllBGM();
  // The countdown is left out only while the pre-run tools use their buff; that flag joins with
  // the HUD, and until then the countdown always runs.
  NotificationCenter::Post(this, Names::ZORV_PAUSE_SHOW_WAITTIMEUI);
  NotificationCenter::Post(this, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
  if (ScreenRecorder* recorder = Factory()->GetScreenRecorder()) recorder->ContinueRec();
}

void Player::StopRebirth() {
  if (!RebirthManager::isRebirthing) return;
  if (rebirthManager != nullptr) rebirthManager->SetEnabled(false);
  RebirthManager::SetRebirthing(false);
  if (basicMovement != nullptr) basicMovement->SetFixPostion(true);
}

void Player::DeathRush() {
  deathRushDuration = 0.0f;
  InvincibleStart(deathRushTotalTime, false);
}

void Player::StartHidePlayer() { StartRoutine("HidePlayer", HidePlayer()); }

engine::Routine Player::HidePlayer() {
  co_await engine::WaitForSeconds(0.1);
  if (engine::Transform* model = avatar()) model->gameObject()->SetActive(false);
}
