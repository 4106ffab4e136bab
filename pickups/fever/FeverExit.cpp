// The fever exit: back from the fever road to the heroine's lane, at the road's end (the
// destination exit, 5.3 s from landing to control) or half-way when her fever blood is gone
// (after a 1 s fog-in and a landing, 4.8 s to control). Both go on in ActualEndFever, which returns
// her to the road, restores camera, fog, HUD, music and tools, hands the fever score to the
// settlement and opens fever for the next time.
#include <string>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "level/pattern/ObstacleManager.h"
#include "level/road/Path.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/RelivePointObject.h"
#include "run/start/RunNeighbours.h"
#include "ui/controls/MyButton.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleActiveManager.h"

namespace {

using Names = ZorVNotificationConstant;
using Base = NotificationConstant;

// Positions among the heroine's children, passed to HeroineChild: the first finds the shadow to
// switch on again, the second goes to the fever-out effects. A new order of her children means
// changing these too.
constexpr int kFeverExitShadowChild = 1;
constexpr int kFeverExitExtrasChild = 4;
// The fever guide of the newbie guide.
constexpr int kFeverGuide = 8;
constexpr std::string_view kFeverExitRoadMusic = "BGM_Zorv";

void FeverExitPost(engine::Component* sender, std::string_view name) { NotificationCenter::Post(sender, name); }

// The key belongs to the message: hiding the interface sends its seconds under "time", showing it
// under "timeShow". A new call has to use the key that goes with its name.
void FeverExitPostFloat(engine::Component* sender, std::string_view name, std::string_view key, float value) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, name, NotificationData{{key, value}});
}

ZorvAudioService* FeverExitAudio() { return ZorvAudioService::getAudioService(); }

INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

// A missing guide service counts as a guide already seen, which skips the guide's analytics and
// its closing step. A false answer therefore proves that the service was there, and SetToGround
// relies on this when it uses Guides() unchecked.
bool FeverGuideOccured() {
  INewbieGuideService* guides = Guides();
  return guides == nullptr || guides->IsGuideOccured(kFeverGuide);
}

// StopOnRoad: the heroine stops and loses control, leaving the fever's input queue and clock.
void LeaveFeverClock(Player& heroine, FeverStorageInput* queue, FeverTimeScaleManager* scale) {
  heroine.clockScale = 1.0f;
  if (queue != nullptr) queue->ResetData();
  if (scale != nullptr) scale->ResetData();
  heroine.CreateRoadFever = false;
  // Both hold until ActualEndFever gives them back; SetToGround turns isControl on earlier, at the
  // landing, but keeps her stopped.
  heroine.isStop = true;
  heroine.isControl = false;
}

}  // namespace

// The fog enters with 0 s here, so nothing has to be waited for and the landing starts in this
// same call. Without a heroine it returns before any flag changes.
void FeverModeManager::EndFeverInDestination() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  heroine->isFever = false;
  isInFever = false;
  LeaveFeverClock(*heroine, feverStorageInput.Get(), feverTimeScaleManager.Get());

  if (FollowCamera* follow = FollowCamera::Current()) follow->ShowFerverEnd();
  EnterFog(0.0f);

  FeverExitPost(this, Names::HIDE_GAMEOBJECT_IN_FEVER);
  FeverExitPostFloat(this, Names::ZORV_UI_ALPHA_HIDE, "time", 0.3f);
  FeverExitPost(this, Names::ZORV_LIFE_BAR_UI_HIDE);
  StartRoutine("ShowBravo", ShowBravo());

  // The follow camera lets go before the rig is moved and the animation starts; still following,
  // it would work against both. ActualEndFever switches it on again.
  SetFollowCamera(false);
  PutRigOnAnchor();
  PlayMainCameraAnimation("feverFinOutCamera");

  isInoutCmeraAnimation = true;
  StartRoutine("ActualEndFever",
               ActualEndFever(eixtFeverAnimationTime, eixtInFloorTime, eixtFeverWaitforTweenFog, false));
  StartRoutine("DelayPlayerEndBack", DelayPlayerEndBack());
}

engine::Routine FeverModeManager::ShowBravo() {
  FeverExitPost(this, Base::INGAME_FERVER_DESTINATION_DOWN);
  co_await engine::WaitForSeconds(0.52f);
  FeverExitPost(this, Names::ZORV_FERVER_UI_SHOW_BRAVO);
  co_await engine::WaitForSeconds(0.5f);
  FeverExitAudio()->PlaytAudio("c000_VO_FranzyOut", 1.0f);
}

engine::Routine FeverModeManager::DelayPlayerEndBack() {
  co_await engine::WaitForSeconds(0.5f);
  FeverExitAudio()->PlaytAudio("Stinger_F_Outro", 1.0f);
}

// Works in two parts: this one brings the fog in while TweenFogCompelet waits for it, and
// StartHalfWayExitProper then takes the camera and starts ActualEndFever.
void FeverModeManager::EndFeverInHalfWay() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  heroine->invincibleMonsterBuff = true;
  StartRoutine("ShowShutDown", ShowShutDown());
  isInFever = false;
  heroine->isFever = false;
  LeaveFeverClock(*heroine, feverStorageInput.Get(), feverTimeScaleManager.Get());

  if (FollowCamera* follow = FollowCamera::Current()) follow->ShowFerverEnd();
  EnterFog(exitFogComeTime);
  FeverExitPostFloat(this, Names::ZORV_UI_ALPHA_HIDE, "time", exitFogComeTime);
  FeverExitPost(this, Names::INGAME_FERVER_MONTSER_DISAPER);
  FeverExitPost(this, Names::ZORV_COMBO_HIDE);
  StartRoutine("TweenFogCompelet", TweenFogCompelet());
}

// Objects are hidden once the fog has had its full time, so they do not vanish in plain view.
// endFeverDuring then signals that the second part is due, and StartHalfWayExitProper lowers it.
engine::Routine FeverModeManager::TweenFogCompelet() {
  co_await engine::WaitForSeconds(exitFogComeTime);
  FeverExitPost(this, Names::HIDE_GAMEOBJECT_IN_FEVER);
  endFeverDuring = true;
}

void FeverModeManager::StartHalfWayExitProper() {
  endFeverDuring = false;
  isInoutCmeraAnimation = true;
  SetFollowCamera(false);
  PutRigOnAnchor();
  PlayMainCameraAnimation("feverExOutCamera");
  StartRoutine("ActualEndFever", ActualEndFever(eixtFeverAnimationTimeHalf + 0.4f, eixtHalfInFloorTime,
                                                eixtFeverHalfWaitforTweenFog, true));
  FeverExitAudio()->PlaytAudio("Stinger_F_Quit", 1.0f);
}

engine::Routine FeverModeManager::ShowShutDown() {
  FeverExitPost(this, Base::INGAME_FERVER_HALFWAY_DOWN);
  co_await engine::WaitForSeconds(1.0f);
  FeverExitPost(this, Names::ZORV_FERVER_UI_SHOW_SHUTDOWN);
  co_await engine::WaitForSeconds(5.5f);
}

// All three times count from this routine's start: control returns after delyTime, SetToGround
// lands her after toGroundTime, the interface comes back after tweenFogWaitTime. They must keep an
// order: tweenFogWaitTime no shorter than the first wait, delyTime longer than tweenFogWaitTime,
// and the landing before delyTime, because a late freeze from SetToGround would stop her again
// after the release.
engine::Routine FeverModeManager::ActualEndFever(float delyTime, float toGroundTime, float tweenFogWaitTime,
                                                 bool isHalfWayEnd) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  heroine->invincibleMonsterBuff = true;
  // DelayShowFeverSettleMentUI reads this flag later to choose its delay, so it is set before
  // ShowFeverEndUi starts.
  isEndinHalfWay = isHalfWayEnd;
  if (heroine->particleActiveManager != nullptr) heroine->particleActiveManager->RecycleFeverInParticle();
  for (std::string_view name : {Names::SHOW_GAMEOBJECT_IN_GROUND, Names::SHOW_GROUND_MONSTER, Names::ZORV_JIANBIAN_TOP_SHOW,
                                Names::JIN_MONSTER_LIFEBAR_SHOW}) {
    FeverExitPost(this, name);
  }
  if (!FeverGuideOccured()) {
    Analytics::LogDetail(AnalyticsEvent::Guide_CompleteFeverGuide, isHalfWayEnd ? "false" : "true");
  }
  StartRoutine("SetToGround", SetToGround(toGroundTime));
  StartRoutine("ShowFeverEndUi", ShowFeverEndUi());

  // setFog falls inside the wait: the two parts add up to tweenFogWaitTime. If that is 4.0 s, a
  // half-way exit waits 1.5 and 2.5, the road's end 3.0 and 1.0.
  const float firstWait = isHalfWayEnd ? 1.5f : 3.0f;
  co_await engine::WaitForSeconds(firstWait);
  if (FollowCamera* follow = FollowCamera::Current()) follow->setFog();
  co_await engine::WaitForSeconds(tweenFogWaitTime - firstWait);

  // Looked up anew after the waits, as she may be gone by now; a pointer from before a wait is not
  // used again.
  heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  InGameDataManager* run = heroine->ingamedatamanager.Get();
  if (run != nullptr) run->RefreshScoremultiplierAfterFever();
  FeverExitPost(this, Names::ZORV_FERVER_UI_HIDE);
  // A hidden battle interface does not hear its fever count rise: the count is raised here.
  if (FeverGuideOccured() && run != nullptr && run->IsUIHide) RunNeighbours::Shared().AddFevertime();
  FeverExitPost(this, Names::ZORV_UI_SHOW_BLACKPOINT);
  ShowGamePlan();
  FeverExitPost(this, Names::ZORV_CAMERA_SHOW);
  if (run != nullptr) run->ResumeCurrectScoreAfterFever();
  FeverExitPostFloat(this, Names::ZORV_UI_ALPHA_SHOW, "timeShow", exitFogTweenTime);
  FeverExitPost(this, Names::ZORV_BLOOD_SHOW);
  FeverExitPost(this, Names::ZORV_BLOOD_feverheatSFXshow);
  if (run != nullptr) run->EscapeFeverSettleMent(isHalfWayEnd);

  // Both branches wait delyTime - tweenFogWaitTime in sum, but half-way the animator change is
  // posted 0.2 s before control returns. With 4.8 and 4.0 that is 0.6 s, the post, then 0.2 s.
  if (!isHalfWayEnd) {
    co_await engine::WaitForSeconds(delyTime - tweenFogWaitTime);
    FeverExitPost(this, Base::INGAME_CHANGE_ANIMATORCONTROLLER);
  } else {
    co_await engine::WaitForSeconds(delyTime - tweenFogWaitTime - 0.2f);
    FeverExitPost(this, Base::INGAME_CHANGE_ANIMATORCONTROLLER);
    co_await engine::WaitForSeconds(0.2f);
  }

  SetFollowCamera(true);
  isInoutCmeraAnimation = false;
  // Takes away any offset the exit animation left on the camera, so the follow camera starts from
  // a neutral local pose.
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->transform()->SetLocalPosition(engine::Vector3::zero());
    camera->transform()->SetLocalRotation(engine::Quaternion::identity());
  }
  heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  heroine->isStop = false;
  heroine->isControl = true;
  // Undoes SetToGround's SetFixPostion(true) and drops the jump, roll, landing and turn states, so
  // that no move begun before the freeze is taken for still running.
  if (BasicMovement* movement = heroine->basicMovement.Get()) {
    movement->SetFixPostion(false);
    movement->isJumping = false;
    movement->isRoll = false;
    movement->isLanding = false;
  }
  if (heroine->basicLeftRigthMovement != nullptr) heroine->basicLeftRigthMovement->isTurnning = false;
  co_await nullptr;

  if (engine::Transform* shadow = HeroineChild(kFeverExitShadowChild)) shadow->gameObject()->SetActive(true);
  startRay = false;
  StartRoutine("DelayShowPause", DelayShowPause());
  FeverExitPost(this, Names::RETURN_MONSTER_STATE_FOR_PLAYER_OUT_TO_FEVER);
  FeverExitPost(this, Names::LET_ALL_MONSTER_IDEL);
  // Waits out the rest of the interface's fade-in, which began when ZORV_UI_ALPHA_SHOW was posted.
  // If exitFogTweenTime is 2.0 s and 1.3 s have gone by, 0.7 s remain; at 1.0 s there is no wait.
  if (exitFogTweenTime > delyTime - tweenFogWaitTime) {
    co_await engine::WaitForSeconds(exitFogTweenTime - (delyTime - tweenFogWaitTime));
  }

  FeverExitPost(this, Names::ZORV_LIFE_BAR_UI_SHOW);
  heroine = Player::sharedPlayer();
  run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  if (run != nullptr) {
    run->SetComboHoldInTargetTiming(8.0f);
    run->UnPauseComboEndTiming();
  }
  if (FollowCamera* follow = FollowCamera::Current()) follow->TweenFogToSkyBox(tweenBackGroundColorTime);
  co_await nullptr;

  if (FollowCamera* follow = FollowCamera::Current()) {
    follow->AdjustCamera();
    follow->SetBaclGroundColorToGround();
  }
  // The last step, so that a new fever is not opened while this routine is still putting fog,
  // camera and background back.
  isCanNextFever = true;
}

// Runs beside ActualEndFever in three stretches: the move to the road, one yield later the freeze
// with its effects, and 1 s after that the tools, the road music and the end of her protection.
// Each stretch looks the heroine up again and stops if she is gone.
engine::Routine FeverModeManager::SetToGround(float delyTime) {
  co_await engine::WaitForSeconds(delyTime);
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  startRay = true;
  lastRollHits.clear();
  heroine->FeverToRoad();
  if (FollowCamera* follow = FollowCamera::Current()) follow->ChangeBigSkyRenderActive(true);
  FeverExitPost(this, Base::INGAME_ON_SHOW_FISH_FAR);
  if (heroine->particleActiveManager != nullptr) heroine->particleActiveManager->ReturnFeverSpeedLineParticle();
  heroine->isControl = true;
  BasicMovement* movement = heroine->basicMovement.Get();
  // The question also fills reliveGameObj, which SetPlayerPositionToRelivePoint needs, so the two
  // calls belong together in this order. Without a usable point she gets the ground level,
  // vertical speed and gravity held in the manager's fields.
  if (GetCanBornAtRebirthPoint()) {
    if (movement != nullptr) movement->SetOriginalCurrentGroundLevel(-1.0f);
    SetPlayerPositionToRelivePoint();
  } else if (movement != nullptr) {
    movement->SetCurrentGroundLevel(currentGroundLevelBackup);
    movement->SetOriginalCurrentGroundLevel(-1.0f);
    movement->SetVelocityY(enterFeverYVelocity);
    movement->SetGravity(enterFeverGravity);
  }
  ZorvElectricKnife* knife = ToolManager::sharedToolManager()->zorvElectricKnief.Get();
  if (knife != nullptr && knife->GetDuration() > 0.0f) knife->SetWeaponToKnief();
  co_await nullptr;

  heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  heroine->isStop = true;
  if (heroine->basicMovement != nullptr) heroine->basicMovement->SetFixPostion(true);
  PutRigOnAnchor();
  if (ParticleActiveManager* effects = heroine->particleActiveManager.Get()) {
    // The effect follows the blood that is left, not the way the exit was begun: a feverBlood of 1
    // gives the final effect, 0 the half-way one.
    if (feverBlood >= 1) {
      effects->CreateFeverOutFinalParticle(1.0f, HeroineChild(kFeverExitExtrasChild));
    } else {
      effects->CreateFeverOutHalfParticle(1.0f, HeroineChild(kFeverExitExtrasChild));
    }
  }
  FeverExitAudio()->StopBGM(feverMusic_);
  if (FollowCamera* follow = FollowCamera::Current()) {
    follow->TweenBackGroundColor(exitFogTweenTime);
    follow->EnterReverseFog(exitFogTweenTime);
  }
  co_await engine::WaitForSeconds(1.0f);

  heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  ToolManager* tools = ToolManager::sharedToolManager();
  tools->ResartAllPreGameTool();
  if (tools->zorvShield != nullptr) tools->zorvShield->OnShield(true, 3.0f);
  // Begins 1 s after StopBGM was called for the fever's track, so the two are not started over
  // each other.
  FeverExitAudio()->PlayBGM(kFeverExitRoadMusic, 0.0f, true, true);
  StartRoutine("TweenMusicVolume", TweenMusicVolume(std::string(kFeverExitRoadMusic), 0.4f, 2.0f));
  if (!FeverGuideOccured()) {
    INewbieGuideService* guides = Guides();
    guides->SetGuideIndex(kFeverGuide);
    guides->BanGuideOccurrence(kFeverGuide);
    guides->InputEvent("DoNotPremisson", InputType::SLICE);
    FeverExitPost(this, Names::GUIDE_SHOW_MAX);
    engine::Time::SetTimeScale(1.0f);
    heroine->clockScale = 0.000001f;
  }
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->RemovePreloadLevel("s000");
  if (heroine->ingamedatamanager != nullptr) heroine->ingamedatamanager->addBlood(false, 99);
  heroine->invincibleMonsterBuff = false;
  MyButton::SetIsFreeze(false);
  SetCameraParament();
}

bool FeverModeManager::GetCanBornAtRebirthPoint() {
  reliveGameObj = nullptr;
  const Player* heroine = Player::sharedPlayer();
  // The route is fixed: the heroine's parent, its child 4, that one's child 1, which carries the
  // ObstacleManager. The child count is checked before each GetChild, and a break anywhere gives
  // false.
  engine::Transform* parent = heroine != nullptr ? heroine->transform()->parent() : nullptr;
  engine::Transform* chain = parent != nullptr && parent->childCount() > 4 ? parent->GetChild(4) : nullptr;
  engine::Transform* holder = chain != nullptr && chain->childCount() > 1 ? chain->GetChild(1) : nullptr;
  const ObstacleManager* obstacles = holder != nullptr ? holder->gameObject()->GetComponent<ObstacleManager>() : nullptr;
  if (obstacles == nullptr) return false;
  reliveGameObj = obstacles->GetForwardRebirthPoint();
  if (!reliveGameObj) return false;
  // heroine needs no null check here: without her no ObstacleManager would have been found. A
  // missing follower or path does not refuse the point; a path with freezeLeftRight does.
  const Path* path = heroine->roadFollower != nullptr ? heroine->roadFollower->pathScript() : nullptr;
  return path == nullptr || !path->freezeLeftRight;
}

// Uses up the point that GetCanBornAtRebirthPoint found: reliveGameObj is emptied even if the
// object is gone or has no RelivePointObject, and then she is not moved.
void FeverModeManager::SetPlayerPositionToRelivePoint() {
  engine::GameObject* point = reliveGameObj.Get();
  RelivePointObject* relive = point != nullptr ? point->GetComponent<RelivePointObject>() : nullptr;
  if (relive != nullptr) relive->SetPlayerToRelivePoint();
  reliveGameObj = nullptr;
}

// ---- settlement ---------------------------------------------------------------------------------

engine::Routine FeverModeManager::ShowFeverEndUi() {
  co_await engine::WaitForSeconds(showFeverEndUiDelayTime);
  FeverExitPost(this, Names::ZORV_NORMAL_COMBO_UI_SHOW);
  StartRoutine("DelayShowFeverSettleMentUI", DelayShowFeverSettleMentUI());
  FeverExitPost(this, Names::ZORV_ESCAPE_FEVER_TROPHY_UI);
}

engine::Routine FeverModeManager::DelayShowFeverSettleMentUI() {
  // This delay follows showFeverEndUiDelayTime, so the panel is due after the sum of both: 1.0 s
  // and 2.0 s would give 3.0 s.
  co_await engine::WaitForSeconds(isEndinHalfWay ? delayShowFeverSettleMentUITimeInHalfWay : delayShowFeverSettleMentUITime);
  FeverExitPost(this, Names::ZORV_SHOW_FEVER_SETTLE_MENT_UI);
}

engine::Routine FeverModeManager::DelayShowPause() {
  // Counted from the return of control, as ActualEndFever starts this routine right after it.
  co_await engine::WaitForSeconds(3.1f);
  FeverExitPost(this, Names::ZORV_PAUSE_BTN_SHOW);
}
