#include "run/InitGameData.h"

#include "core/ABTest.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "core/services/LevelMapConfiguration.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

// MusicFade: one music's volume under the start's fade. Each music has one for the process, so
// that the fade's tween holds a pointer and nothing of its own to make.
struct MusicFade {
  std::string_view music;
  float volume = 0.0f;
};
MusicFade menuFade;
MusicFade runFade;

// FadeMusic: the named music's volume from `from` to `to` over the fade time.
engine::Tween FadeMusic(MusicFade& fade, std::string_view name, float from, float to) {
  fade.music = name;
  fade.volume = from;
  MusicFade* faded = &fade;
  return engine::Tween::To<float>([faded] { return faded->volume; },
                                  [faded](float v) {
                                    faded->volume = v;
                                    Factory()->GetAudioService()->SetVolumeByName(faded->music, v);
                                  },
                                  to, InitGameData::kMusicFade)
      .SetEase(engine::Ease::Linear);
}

}  // namespace

void InitGameData::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(InitGameData, GameInitComplete)); }

void InitGameData::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
}

engine::Transform* InitGameData::CameraRig() {
  // The start's rig is the main camera's parent carrying the "StartCamera" clip. Without one the
  // main camera hangs from the heroine's camera target, which keeps its own follow offset.
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* parent = camera != nullptr ? camera->transform()->parent() : nullptr;
  const engine::Animation* flight = parent != nullptr ? parent->gameObject()->GetComponent<engine::Animation>() : nullptr;
  return flight != nullptr && flight->GetClip(kCameraClip) != nullptr ? parent : nullptr;
}

void InitGameData::GameInitComplete() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_IDLE);
  NotificationCenter::Post(this, ZorVNotificationConstant::Notify_TVRI_OPENANIMATION);
  if (engine::Transform* rig = CameraRig()) {
    rig->SetLocalPosition(kCameraRigPosition);
    rig->SetLocalEulerAngles(kCameraRigEuler);
  }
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
  heroine->InitCurrentWeapon();
  // The run plays with the edition's A/B switches, whatever a test build set before.
  IniteABTest();
  FadeMusic(menuFade, kMenuMusic, 1.0f, 0.0f).SetTarget(this).OnComplete([self = engine::Ref<InitGameData>(this)] {
    if (self) self->TweenUiMusicComplete();
  });
  AudioService* audio = Factory()->GetAudioService();
  audio->PlayBGM(kRunMusic, 0.0f, true, true);
  FadeMusic(runFade, kRunMusic, 0.0f, kRunMusicVolume).SetTarget(this);
  heroine->ReturnGame();
  heroine->isStarted = true;
  if (engine::Transform* rig = CameraRig()) {
    if (auto* flight = rig->gameObject()->GetComponent<engine::Animation>()) flight->Play(kCameraClip);
  }
  // From the reset on only the roads' own ground paths hold her up: off every road she falls.
  StopRoutine("SetOriginCurrentGroundLevel");
  StartRoutine("SetOriginCurrentGroundLevel", SetOriginCurrentGroundLevel());
  StopRoutine("PlayStartAnimationWithDelay");
  StartRoutine("PlayStartAnimationWithDelay", PlayStartAnimationWithDelay());
  Factory()->GetGameStatisticsService()->SetStartBattlegroundTiming();
}

void InitGameData::TweenUiMusicComplete() { Factory()->GetAudioService()->StopBGM(kMenuMusic); }

engine::Routine InitGameData::SetOriginCurrentGroundLevel() {
  co_await engine::WaitForSeconds(kGroundLevelResetDelay);
  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->basicMovement != nullptr) {
    heroine->basicMovement->SetOriginalCurrentGroundLevel(kGroundLevelOrigin);
  }
}

engine::Routine InitGameData::PlayStartAnimationWithDelay() {
  co_await nullptr;
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_GO);
  if (Player* heroine = Player::sharedPlayer()) {
    if (heroine->particleActiveManager) heroine->particleActiveManager->TVRIDust();
    heroine->Shadow_TVRI();
  }
  Factory()->GetAudioService()->PlaytAudio(kStartVoice, 0.5f);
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
  if (!Factory()->GetNewbieGuideService()->IsGuideOccured(0)) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW);
  }
  NotificationCenter::Post(this, ZorVNotificationConstant::Zaz_GameScene_StartGame_MainCamera);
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
  // Control is hers from here; the first battle's start volume takes it for the guide's steps
  // and its end (or an end keyword of a feature guide) hands it back.
  heroine->isControl = true;
  RoadFollower* follower = heroine->roadFollower.Get();
  if (follower == nullptr) return;
  follower->SetSpeedBackUp(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapConfiguration()->GetStartSpeed());
  follower->speed = follower->GetSpeedBackUp();
  follower->setCurrentProportion(kStartProportion);
  if (heroine->basicMovement != nullptr) heroine->basicMovement->StartMove(follower->GetSpeedBackUp(), false);
}
