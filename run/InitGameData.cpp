#include "run/InitGameData.h"

#include "analytics/SDKTouTiaoTongJi.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "level/data/LevelMapConfiguration.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"

void InitGameData::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(InitGameData, GameInitComplete)); }

void InitGameData::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
}

void InitGameData::GameInitComplete() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_IDLE);
  NotificationCenter::Post(this, ZorVNotificationConstant::Notify_TVRI_OPENANIMATION);
  StopRoutine("DelayStartGame");
  StartRoutine("DelayStartGame", DelayStartGame());
}

engine::Routine InitGameData::DelayStartGame() {
  co_await engine::WaitForSeconds(kStartDelay);
  ActualStartGame(false);
}

void InitGameData::ActualStartGame(bool /*isRestartGame*/) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // The run plays with the edition's A/B switches, whatever a test build set before.
  SDKTouTiaoTongJi::IniteABTest();
  heroine->ReturnGame();
  heroine->isStarted = true;
  StopRoutine("PlayStartAnimationWithDelay");
  StartRoutine("PlayStartAnimationWithDelay", PlayStartAnimationWithDelay());
}

engine::Routine InitGameData::PlayStartAnimationWithDelay() {
  co_await nullptr;
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_GO);
  if (Player* heroine = Player::sharedPlayer()) heroine->Shadow_TVRI();
  co_await engine::WaitForSeconds(kGoWait);
  if (Player* heroine = Player::sharedPlayer()) {
    if (engine::Transform* model = heroine->avatar()) {
      engine::TransformTweens::LocalMove(model, engine::Vector3::zero(), kSlideTime).SetEase(engine::Ease::Linear);
    }
    heroine->Shadow_Run();
  }
  co_await engine::WaitForSeconds(kSlideTime);
  SetSpeed();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_BLOOD_HIDE);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_BLOOD_HIDEHUDUN_UI);
  // A first run has no pre-run tool page to close: the playing display shows at once.
  if (INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
      guides == nullptr || !guides->IsGuideOccured(0)) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW);
  }
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PREGAME_TOOL_ACTIVE_PANEL_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SAVE_POINT_START_GAME_INIT);
  co_await nullptr;
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UI_ALPHA_REFRESH);
  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->ingamedatamanager != nullptr) {
    heroine->ingamedatamanager->StartGame();
  }
}

void InitGameData::SetSpeed() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // Control is hers from here. (A guide that keeps it for its own steps hands it over itself;
  // the guide service has no steps yet, so nothing would ever hand it over.)
  heroine->isControl = true;
  RoadFollower* follower = heroine->roadFollower.Get();
  if (follower == nullptr) return;
  follower->SetSpeedBackUp(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapConfiguration()->GetStartSpeed());
  follower->speed = follower->GetSpeedBackUp();
  follower->setCurrentProportion(kStartProportion);
  if (heroine->basicMovement != nullptr) heroine->basicMovement->StartMove(follower->GetSpeedBackUp(), false);
}
