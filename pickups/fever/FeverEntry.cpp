// The fever entry: from an accepted "StartFever" to control on the fever road, about 6.2 s later.
// The heroine stops, the HUD fades, the fog closes and the camera flies in; 2.99 s in she is
// carried to the fever road ("road-Fever-Start", 4000 units along x), the fog opens, the music
// and combo display switch to fever, and 3.2 s after the transfer the player steers again.
#include <string>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/services/ITaskService.h"
#include "core/services/ProgressReports.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"
#include "ui/controls/MyButton.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/post/PostEffectFever.h"
#include "visuals/themes/MgrRenderSettings.h"

namespace {

using Names = ZorVNotificationConstant;
using Base = NotificationConstant;

// The heroine's children the sequence works on: her blob shadow (hidden on the fever road), the
// camera anchor, her extras.
constexpr int kCameraAnchorChild = 2;
constexpr int kFeverEntryShadowChild = 1;
constexpr int kFeverEntryExtrasChild = 4;
constexpr std::string_view kTargetTypeInFever = "67";
constexpr std::string_view kFeverEntryRoadMusic = "BGM_Zorv";
constexpr std::string_view kFeverMusic = "BGM_ZorVFeever";

void FeverEntryPost(engine::Component* sender, std::string_view name) { NotificationCenter::Post(sender, name); }

// The key is left to the caller because the messages differ: hiding the interface sends "time",
// showing it sends "timeShow".
void FeverEntryPostFloat(engine::Component* sender, std::string_view name, std::string_view key, float value) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, name, NotificationData{{key, value}});
}

ZorvAudioService* FeverEntryAudio() { return ZorvAudioService::getAudioService(); }

}  // namespace

// Does all that must happen in the frame of acceptance, then leaves the timed parts to six
// routines that run side by side on their own clocks. A change to one wait therefore does not move
// the others. The heroine must exist when this is called; her run data, effects, movement and
// helpers may be absent and are tested before use.
void FeverModeManager::AcceptStart() {
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine->ingamedatamanager.Get();
  ParticleActiveManager* effects = heroine->particleActiveManager.Get();
  BasicMovement* movement = heroine->basicMovement.Get();

  FeverEntryPost(this, Names::ZORV_FEVER_PAUSE_BTN_HIDE);
  FeverEntryPost(this, Names::ZORV_PAUSE_BTN_HIDE);
  if (effects != nullptr) effects->Recyclefeverjinru();
  if (run != nullptr) run->JustaddBloodd();

  // Movement and control stay off until PlayEnterCamreaAnimationFever gives them back.
  heroine->isStop = true;
  heroine->isControl = false;
  isInFever = true;

  SetCameraParament();
  heroine->SetIsSuperJump(false, true);
  engine::Time::SetTimeScale(1.0f);

  // A running roll is ended through EndRoll, after its attack and target state is dealt with. This
  // has to come before isRoll is cleared further down, or the test here would miss the roll.
  if (movement != nullptr && movement->isRoll) {
    if (heroine->rayCastManager != nullptr) {
      heroine->rayCastManager->SetIsAttack();
      heroine->rayCastManager->CleanTarget();
    }
    movement->EndRoll();
  }

  FeverEntryPost(this, Names::ZORV_UI_HIDE_BLACKPOINT);
  if (heroine->normalAttackTimeScaleManerger != nullptr) heroine->normalAttackTimeScaleManerger->NormalizedTimeScale();
  FeverEntryPost(this, Names::PLAYER_GO_TO_FEVER);

  StartRoutine("PlayRuChangUi", PlayRuChangUi());
  if (movement != nullptr) movement->StopClimb(true, true, true, true);

  // The fever starts with full blood, and the energy is spent at acceptance, not at the transfer
  // seconds later.
  feverBlood = feverMaxBlood;
  if (run != nullptr) run->SetEnergy(0);
  ToolManager::sharedToolManager()->PuaseAllInGameTool();

  FeverEntryAudio()->PlaytAudio("Stinger_F_Intro", 1.0f);
  FeverEntryAudio()->pauseBGM(kFeverEntryRoadMusic, true);
  StartRoutine("DelayPlayBGM", DelayPlayBGM());

  isTweenFog = true;
  heroine->CreateRoadFever = true;
  if (FollowCamera* follow = FollowCamera::Current()) follow->ShowFerverStart();
  FeverEntryPost(this, Base::INGAME_ON_HIDE_FISH_FAR);

  if (movement != nullptr) {
    movement->isDiveDown = false;
    movement->isDown = false;
    movement->isRoll = false;
    // Speed and gravity are saved before they are zeroed; in the other order both backups would
    // hold 0.
    enterFeverYVelocity = movement->GetVelocityY();
    enterFeverGravity = movement->GetGravity();
    movement->SetGravity(0.0f);
    movement->SetVelocityY(0.0f);
    // Holds her in place until EndEnterAnimation releases it at the end of the camera flight.
    movement->SetFixPostion(true);
  }
  heroine->impactReady = false;

  // The interface takes as long to fade as EnterFog below is given to close the fog.
  FeverEntryPostFloat(this, Names::ZORV_UI_ALPHA_HIDE, "time", enterFogComeTime);
  for (std::string_view name : {Names::ZORV_INGAME_TASK_PAGE_HIDE, Names::ZORV_JIANBIAN_TOP_HIDE, Names::ZORV_BLOOD_HIDE,
                                Names::ZORV_BLOOD_HIDEHUDUN_UI, Names::ZORV_BLOOD_hidelastbloodfever_PT,
                                Names::ZORV_FEVER_CAMERA_SHOW}) {
    FeverEntryPost(this, name);
  }

  if (run != nullptr) run->enterFever = true;
  // Stays on through the first wait of ActualStartFever, which clears it. The list of hits is
  // emptied so that none from before the entry carry over.
  startRay = true;
  lastRollHits.clear();
  if (FollowCamera* follow = FollowCamera::Current()) follow->SetBackGroundColorToFever();

  StartRoutine("PlayChangeUI", PlayChangeUI());
  EnterFog(enterFogComeTime);
  HideGamePlan();
  FeverEntryPost(this, Names::ZORV_CAMERA_HIDE);

  StartRoutine("HideGamaObjectEffect", HideGamaObjectEffect());
  StartRoutine("PlayEnterCamreaAnimation", PlayEnterCamreaAnimation());
  StartRoutine("ActualStartFever", ActualStartFever());

  // One is added to count the fever now starting: a SharedCount of 2 is reported as 3.
  ReportDailyTask(ZorvDailyTaskType::EnterFeverMaxTimes, SharedCount() + 1);

  // Only a knife with a duration above zero is put back to the normal weapon.
  ZorvElectricKnife* knife = ToolManager::sharedToolManager()->zorvElectricKnief.Get();
  if (knife != nullptr && knife->GetDuration() > 0.0f) knife->SetWeaponToNormal();
}

// Carries the heroine over once the fog has closed and the camera wait is over, then sets up the
// fever road around her. The steps after the transfer rely on that order: backups are taken before
// values are overwritten, and the fever flag goes up only when she has arrived.
engine::Routine FeverModeManager::ActualStartFever() {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(kTargetTypeInFever, 1);
  co_await engine::WaitForSeconds(enterFogComeTime);

  startRay = false;
  // Switches off what hangs on this node now. CreateFeverInParticle is handed the same node after
  // the next wait, so the new effect is not caught by this loop.
  if (engine::Transform* extras = HeroineChild(kFeverEntryExtrasChild)) {
    for (int i = 0; i < extras->childCount(); ++i) extras->GetChild(i)->gameObject()->SetActive(false);
  }
  co_await engine::WaitForSeconds(playerEntercamreaAnimation);

  // Looked up afresh after the waits, because the run may have ended meanwhile; without a heroine
  // the entry stops before the transfer.
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  heroine->ChangeSkyBoxToFever();
  isTweenFog = false;
  if (heroine->cameraManager != nullptr) heroine->cameraManager->AbortTweenCameraGroundLevel();
  // Starts from the fog's present distance, so there is no jump wherever the closing fog has got
  // to.
  TweenFog(fogDistance, 80.0f, 0.2f);

  if (ParticleActiveManager* effects = heroine->particleActiveManager.Get()) {
    effects->CreateFeverInParticle(1.5f, HeroineChild(kFeverEntryExtrasChild));
    engine::Transform* parent = heroine->transform()->parent();
    // The speed lines go on the eighth child of her parent. With fewer children, or no parent,
    // they follow her own transform.
    engine::Transform* lineParent = parent != nullptr && parent->childCount() > 7 ? parent->GetChild(7) : heroine->transform();
    effects->CreateFeverSpeedLineParticle(3.1f, lineParent);
  }

  heroine->TransmitToFever();

  BasicMovement* movement = heroine->basicMovement.Get();
  if (movement != nullptr) {
    movement->isJumping = false;
    movement->isRoll = false;
    movement->isLanding = false;
    // Kept before the fever height replaces it; afterwards the old ground level could no longer be
    // read.
    currentGroundLevelBackup = movement->GetCurrentGroundLevel();
    movement->SetCurrentGroundLevel(ferverEndHeight);
    movement->SetOriginalCurrentGroundLevel(1.0f);
  }
  if (heroine->basicLeftRigthMovement != nullptr) heroine->basicLeftRigthMovement->isTurnning = false;
  fallToGround = false;

  for (std::string_view name : {Base::INGAME_FERVER_LIUCHENG_ANIMATION, Base::INGAME_RESET_SEA_PATTERN,
                                Names::ZORV_FEVER_COMBO_UI_SHOW, Names::ZORV_FERVER_UI_SHOW_FRENZY}) {
    FeverEntryPost(this, name);
  }

  // isInFever has been true since acceptance, while isFever turns true only here, after the
  // transfer. Between the two the entry is still playing.
  heroine->isFever = true;
  // Started, not awaited, so the fog steps below do not delay the return of control.
  StartRoutine("PlayEnterCamreaAnimationFever", PlayEnterCamreaAnimationFever());
  co_await engine::WaitForSeconds(feverTweenFogTo208DelayTime);
  EnterReverseFogTo208(feverTweenFogTo208DuringTime);
  // EnterFog80 takes over half a second after the opening began and starts from the distance
  // reached by then.
  co_await engine::WaitForSeconds(0.5f);
  EnterFog80(feverTweenFogTo80DuringTime);
}

// ---- fog ----------------------------------------------------------------------------------------

void FeverModeManager::EnterFog(float time) {
  fogElapsed_ = -1.0f;
  const engine::Color color = PostEffectFever::FeverBgFogColor;
  // For a very short time the end state is set at once. fogDistance has to be written by hand
  // here, because later tweens start from it and no tween runs to update it.
  if (time < 0.1f) {
    MgrRenderSettings::instance().SetFogLinear(color, 0.0f, 80.0f);
    fogDistance = 80.0f;
    return;
  }
  // The fog is first set to 240, the tween's starting value, so the picture and the tween agree
  // from the first frame.
  MgrRenderSettings::instance().SetFogLinear(color, 0.0f, 240.0f);
  TweenFog(240.0f, 80.0f, time);
}

void FeverModeManager::EnterReverseFogTo208(float time) {
  fogElapsed_ = -1.0f;
  // Starts at 80 whatever fogDistance holds, which is where the short tween after the transfer
  // ends.
  MgrRenderSettings::instance().SetFogLinear(PostEffectFever::FeverBgFogColor, 0.0f, 80.0f);
  TweenFog(80.0f, 208.0f, time);
}

void FeverModeManager::EnterFog80(float time) {
  fogElapsed_ = -1.0f;
  // Passes the colour without a range; the tween then moves on from the current distance, unlike
  // EnterReverseFogTo208, which sets its own start.
  MgrRenderSettings::instance().SetFog(PostEffectFever::FeverBgFogColor);
  TweenFog(fogDistance, 80.0f, time);
}

// Hiding and showing share one notification and differ only in the "ShowPlane" value.
void FeverModeManager::HideGamePlan() {
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::Notify_Show_PlaneColorTexture,
                                                        NotificationData{{"ShowPlane", false}});
}

void FeverModeManager::ShowGamePlan() {
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::Notify_Show_PlaneColorTexture,
                                                        NotificationData{{"ShowPlane", true}});
}

// ---- control on the fever road ------------------------------------------------------------------

engine::Routine FeverModeManager::PlayEnterCamreaAnimationFever() {
  // Gives the player control in two stages: the interface starts to fade in after this wait, and
  // steering follows once the fade and the camera's settling time have passed.
  co_await engine::WaitForSeconds(enterFogTweenTime - showUiTime + 2.5f);
  Player* heroine = Player::sharedPlayer();
  // The score is refreshed before the interface fades in.
  if (heroine != nullptr && heroine->ingamedatamanager != nullptr) heroine->ingamedatamanager->RefreshScoreBeforeEnterFever();
  FeverEntryPost(this, Names::ZORV_FEVER_PAUSE_BTN_SHOW);
  FeverEntryPostFloat(this, Names::ZORV_UI_ALPHA_SHOW, "timeShow", showUiTime);
  co_await engine::WaitForSeconds(showUiTime + feverFixCameraPostionTime);

  // Fetched again because she may be gone after the second wait.
  heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  heroine->isStop = false;
  heroine->isControl = true;
  const engine::Vector3 at = heroine->transform()->localPosition();
  // Only the height is corrected, to the ground level ActualStartFever set; x and z keep the place
  // she has reached.
  heroine->transform()->SetLocalPosition({at.x, ferverEndHeight, at.z});
  if (BasicMovement* movement = heroine->basicMovement.Get()) {
    // Zeroed again so that she starts level. The speed and gravity saved in AcceptStart are not
    // put back here.
    movement->SetGravity(0.0f);
    movement->SetVelocityY(0.0f);
  }
  FeverEntryPost(this, Base::INGAME_CHANGE_ANIMATORCONTROLLER_FEVER);
  if (feverTimeScaleManager != nullptr) feverTimeScaleManager->SetFeverTimeScale();
  // Clears attack flags from before the entry, so she does not begin the fever road in the middle
  // of an attack.
  heroine->isAttackMontser = false;
  heroine->AOTIsAttacke = false;
}

// ---- the camera flight --------------------------------------------------------------------------

void FeverModeManager::SetFollowCamera(bool follow) {
  if (FollowCamera* camera = FollowCamera::Current()) camera->SetshouldFollowCamera(follow);
}

void FeverModeManager::PutRigOnAnchor() {
  engine::Transform* rig = CameraRig();
  engine::Transform* anchor = HeroineChild(kCameraAnchorChild);
  // Moves the rig only when both ends exist, and otherwise leaves it where it is.
  if (rig == nullptr || anchor == nullptr) return;
  rig->SetPosition(anchor->position());
  rig->SetRotation(engine::Quaternion::identity());
}

void FeverModeManager::PlayMainCameraAnimation(std::string_view clip) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera or an Animation on it no clip plays, but the timing of the flight stays
  // the same.
  engine::Animation* animation = camera != nullptr ? camera->GetComponent<engine::Animation>() : nullptr;
  if (animation != nullptr) animation->Play(clip);
}

engine::Routine FeverModeManager::PlayEnterCamreaAnimation() {
  // The one-frame wait lets AcceptStart run to its end before the camera is taken over.
  co_await nullptr;
  StartRoutine("EndEnterAnimation", EndEnterAnimation());
  FeverEntryPost(this, Base::INGAME_FERVER_ENTER);
}

// Flies the camera in, then settles it. Following is off throughout, as the follow camera would
// otherwise move the view against the clip and the tweens. After the clip the rig is eased to a
// set place on the fever road, while the camera's own offset is eased back to zero, so that
// following can resume from a known pose.
engine::Routine FeverModeManager::EndEnterAnimation() {
  SetFollowCamera(false);
  PlayMainCameraAnimation("feverInCamera");
  co_await nullptr;
  if (Player* heroine = Player::sharedPlayer()) heroine->ResetAllCameraTweener();
  isPlayInCameraAnimation = true;
  PutRigOnAnchor();
  co_await engine::WaitForSeconds(6.2f);

  // The rig is looked up after the wait, not kept across it.
  if (engine::Transform* rig = CameraRig()) {
    engine::TransformTweens::Rotate(rig, engine::Vector3{17.2f, 0.0f, 0.0f}, feverFixCameraPostionTime);
    // World coordinates: x is 4000, the distance the fever road lies along that axis.
    engine::TransformTweens::Move(rig, {4000.0f, 4006.0f, -7.2f}, feverFixCameraPostionTime);
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    // The clip may leave the camera off the rig's centre; this removes the offset during the same
    // time as the rig's move.
    engine::TransformTweens::LocalMove(camera->transform(), engine::Vector3::zero(), feverFixCameraPostionTime);
    engine::TransformTweens::LocalRotate(camera->transform(), engine::Vector3::zero(), feverFixCameraPostionTime);
  }
  // As long as the four tweens above, so following does not resume while they are still moving the
  // view.
  co_await engine::WaitForSeconds(feverFixCameraPostionTime);

  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->basicMovement != nullptr) {
    // Ends the hold set in AcceptStart. This belongs to the camera flight and not to the return of
    // control, which runs on its own clock.
    heroine->basicMovement->SetFixPostion(false);
  }
  SetFollowCamera(true);
  isPlayInCameraAnimation = false;
}

// ---- banners, music, scenery --------------------------------------------------------------------

engine::Routine FeverModeManager::PlayRuChangUi() {
  // Fetches the banner on each call, because it may disappear during the waits, and skips a child
  // the banner does not have.
  auto show = [this](int child, bool shown) {
    engine::GameObject* banner = ruchangUI.Get();
    if (banner != nullptr && child < banner->transform()->childCount()) {
      banner->transform()->GetChild(child)->gameObject()->SetActive(shown);
    }
  };
  // The waits add up: the banners appear 0.5, 1.5 and 2.6 s after acceptance and all go at 6.5 s.
  co_await engine::WaitForSeconds(0.5f);
  show(0, true);
  co_await engine::WaitForSeconds(1.0f);
  show(1, true);
  co_await engine::WaitForSeconds(1.1f);
  show(2, true);
  co_await engine::WaitForSeconds(3.9f);
  for (int child : {0, 1, 2}) show(child, false);
}

engine::Routine FeverModeManager::PlayChangeUI() {
  // Switches the third banner on at 2.5 s, a moment before PlayRuChangUi does, and off at 6.5 s;
  // setting it twice does no harm.
  co_await engine::WaitForSeconds(2.5f);
  engine::GameObject* banner = ruchangUI.Get();
  engine::GameObject* third =
      banner != nullptr && banner->transform()->childCount() > 2 ? banner->transform()->GetChild(2)->gameObject() : nullptr;
  if (third != nullptr) third->SetActive(true);
  co_await engine::WaitForSeconds(4.0f);
  banner = ruchangUI.Get();
  if (banner != nullptr && banner->transform()->childCount() > 2) banner->transform()->GetChild(2)->gameObject()->SetActive(false);
  // Outside the banner tests, so the buttons are released even when there is no banner.
  MyButton::SetIsFreeze(false);
}

engine::Routine FeverModeManager::DelayPlayBGM() {
  co_await engine::WaitForSeconds(0.2f);
  FeverEntryAudio()->PlaytAudio("c000_VO_FranzyIn", 1.0f);
  // With the 0.2 s before the voice, the music starts 3.2 s after acceptance.
  co_await engine::WaitForSeconds(3.0f);
  // Cycles through five tracks, numbered 0 to 4: a SharedCount of 7 picks "BGM_ZorVFeever2".
  feverBGMnumber = SharedCount() % 5;
  feverMusic_ = std::string(kFeverMusic) + std::to_string(feverBGMnumber);
  // Begins at volume 0, from which TweenMusicVolume raises it to 0.35 over 2 s.
  FeverEntryAudio()->PlayBGM(feverMusic_, 0.0f, true, false);
  StartRoutine("TweenMusicVolume", TweenMusicVolume(feverMusic_, 0.35f, 2.0f));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine FeverModeManager::TweenMusicVolume(std::string name, float to, float time) {
  // A linear rise from silence, one step a frame.
  for (float elapsed = 0.0f; elapsed < time; elapsed += engine::Time::deltaTime()) {
    // Half-way through a 2 s rise to 0.35 the volume is 0.35 * 1 / 2 = 0.175.
    FeverEntryAudio()->SetVolumeByName(name, to * elapsed / time);
    co_await nullptr;
  }
  // The loop ends before writing the full value, so it is set here. With a time of 0 the loop is
  // skipped, which also avoids the division, and the volume goes straight to its target.
  FeverEntryAudio()->SetVolumeByName(name, to);
}

engine::Routine FeverModeManager::HideGamaObjectEffect() {
  // Counts from acceptance on its own clock, so clearing the old road's scenery is not tied to the
  // transfer in ActualStartFever.
  co_await engine::WaitForSeconds(hideGroundGameobjectDelatTime);
  FeverEntryPost(this, Names::HIDE_GAMEOBJECT_IN_GROUND);
  if (FollowCamera* follow = FollowCamera::Current()) follow->HideWall1();
  FeverEntryPost(this, Names::HIDE_GROUND_MONSTER);
  if (engine::Transform* shadow = HeroineChild(kFeverEntryShadowChild)) shadow->gameObject()->SetActive(false);
}
