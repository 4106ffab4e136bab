/*
 * Drives the heroine's run animator: notifications and direct calls pick states to play, and
 * Update keeps the animator's bools, speed and footstep loop in step with the run. State tests
 * read stateInfo, a snapshot that Update renews each frame and that some handlers and the routines
 * renew themselves through Refresh. Many moves exist in a left and a right variant, chosen by the
 * animator's isLeftHand bool. The named routines ReturnToRun and DeclineAfterAttack bring her out
 * of a strike later, so moves that overrule them have to stop them. Fever swaps the whole
 * controller and protects its own states through CutScene.
 */
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/RebirthManager.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleActiveManager.h"

namespace {

using Base = NotificationConstant;

constexpr std::string_view kPlayerNewRoadRun = "SFX_Run";
constexpr std::string_view kPlayerNewFeverRun = "SFX_F_Run";

// The states and parameters Update reads and writes every frame, hashed once.
using Name = SwitchLaneAnimationPlayerNew::HashedName;
// Being consteval, the hash is computed while compiling and costs nothing per frame. The text
// stays beside it because SetBool passes both to the animator.
consteval Name Hashed(std::string_view text) { return {text, engine::AnimatorHash(text)}; }
// The L_ and R_ names are variants of one move, so Update tests them in pairs and clears the one
// bool they share.
constexpr Name kRightRun = Hashed("R_run"), kLeftRun = Hashed("L_run");
constexpr Name kLeftToRight = Hashed("L_toRight"), kRightToRight = Hashed("R_toRight");
constexpr Name kRightToLeft = Hashed("R_toLeft"), kLeftToLeft = Hashed("L_toLeft");
constexpr Name kRightRise = Hashed("R_upRise"), kLeftRise = Hashed("L_upRise");
constexpr Name kLeftAttack = Hashed("leftAttack"), kRightAttack = Hashed("rightAttack");
constexpr Name kDownStart = Hashed("downStart");
constexpr Name kLeftDownEnd = Hashed("L_downEnd"), kRightDownEnd = Hashed("R_downEnd");
constexpr Name kHappy = Hashed("happy"), kDownAttack = Hashed("downAttack"), kBeAttacked = Hashed("beattacked");
constexpr Name kLeftClimbWallEnd = Hashed("leftClimbWallEnd"), kRightClimbWallEnd = Hashed("rightClimbWallEnd");
constexpr Name kGoDownEnd = Hashed("GoDownEnd"), kGoRight = Hashed("GoRight"), kGoLeft = Hashed("GoLeft");
constexpr Name kGoUp = Hashed("GoUp"), kGoLeftAttack = Hashed("GoLeftAttack"), kGoRightAttack = Hashed("GoRightAttack");
constexpr Name kGoDownStart = Hashed("GoDownStart"), kGoHappy = Hashed("GoHappy");
constexpr Name kGoDownAttack = Hashed("GoDownAttack"), kGoBeAttack = Hashed("GoBeAttack");
// The text is hashed and used as the animator's parameter name, so its spelling has to match the
// controller's exactly.
constexpr Name kGoLeftClimbEnd = Hashed("GoLeftCliambEnd"), kGoRightClimbEnd = Hashed("GoRightCliambEnd");

}  // namespace

void SwitchLaneAnimationPlayerNew::DescribeFields(engine::Fields<SwitchLaneAnimationPlayerNew>& fields) {
  // The fever controller is given by name. While it is empty, ChangeControllerTofever does
  // nothing.
  fields.Add("runTimeAnimationControllerFever", &SwitchLaneAnimationPlayerNew::runTimeAnimationControllerFever)
      .Add("isResult", &SwitchLaneAnimationPlayerNew::isResult);
}

void SwitchLaneAnimationPlayerNew::Messages(engine::MessageTable& table) {
  // Notifications reach a handler by its name in this table. Methods that are not listed, such as
  // onSwitchForwardAttack or StopSwimupDeclineAfterAttack, have to be called directly.
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchRight));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchReadyAttackLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchReadyAttackRight));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchLeftAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchRightAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnSpecialAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwimupRise));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwimupDecline));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwimupDeclineForce));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwimupLand));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onDeclineAfterAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwimDownStart));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwimDownEnd));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onJumpDownAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onJumpUpAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchBeattack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnAttackedByWall));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, WallBumperLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, WallBumperRigth));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnClimbLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnClimbRight));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnClimbLeftEnd));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnClimbRightEnd));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, OnDive));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, AttackRecoverRun));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchTread));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSuperJump));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, outSuperJump));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onDie));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onRebirth));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, RebirthUp));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, Rebirth));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, RebirthDown));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onHappy));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onIdle));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onGo));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onVictory));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, onSwitchResultIn));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ferverEnter));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ferverEnterLiuchengAnimation));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ferverDestinationDown));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ferverHalfWayDown));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ChangeControllerTofever));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ChangeControllerToRoad));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, PauseGame));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimationPlayerNew, ReturnGame));
}

// ---- life cycle -----------------------------------------------------------------------------------

void SwitchLaneAnimationPlayerNew::Awake() {
  animator = GetComponent<engine::Animator>();
  if (animator) {
    // Saved before pauses and clock scaling change it; later speeds are computed from this value
    // and not from the current one.
    speedBackup = animator->speed();
    // Remembers the road controller. The two fever methods compare against it to tell which
    // controller is in use, so it has to be taken before the first swap.
    runTimeAnimationController = animator->runtimeAnimatorController();
  }
  hashCanReturnToRun = engine::AnimatorHash("CanReturnToRun");
  // A second Awake must not subscribe again, or one notification could run its handler twice.
  if (!registered_) {
    registered_ = true;
    NotificationCenter* centre = NotificationCenter::DefaultCenter();
    // "StopDelayDecline" has no handler here: the heroine calls StopSwimupDeclineAfterAttack.
    for (std::string_view name :
         {Base::INGAME_ON_SWITCH_LEFT, Base::INGAME_ON_SWITCH_RIGHT, Base::INGAME_ON_SWITCH_READY_ATTACK_LEFT,
          Base::INGAME_ON_SWITCH_READY_ATTACK_RIGHT, Base::INGAME_ON_SWITCH_LEFT_ATTACK, Base::INGAME_ON_SWITCH_RIGHT_ATTACK,
          Base::INGAME_ON_SPECIAL_ATTACK, Base::INGAME_ON_SWIMUP_RISE, Base::INGAME_ON_SWIMUP_DECLINE,
          Base::INGAME_ON_SWIMUP_DECLINE_FORCE, Base::INGAME_ON_SWIMUP_LAND, Base::INGAME_ON_DECLINE_AFTER_ATTACK,
          Base::INGAME_ON_SWIMDOWN_START, Base::INGAME_ON_SWIMDOWN_END, Base::INGAME_ON_JUMP_DOWN_ATTACK,
          Base::INGAME_ON_JUMP_UP_ATTACK, Base::INGAME_ON_SWITCH_BEATTACK, Base::INGAME_ON_BEATTACK_BY_WALL,
          Base::INGAME_WALL_BUMPER_LEFT, Base::INGAME_WALL_BUMPER_RIGHT, Base::INGAME_ON_CLIMB_LEFT, Base::INGAME_ON_CLIMB_RIGHT,
          Base::INGAME_ON_CLIMB_LEFT_END, Base::INGAME_ON_CLIMB_RIGHT_END, Base::INGMAE_ON_DIVE,
          Base::INGMAE_ON_ATTACK_RECOVER_RUN, Base::INGAME_ON_TREAD, Base::INGAME_ON_SUPER_JUMP, Base::INGAME_OFF_SUPER_JUMP,
          Base::INGAME_ON_DIE, Base::INGAME_ON_REBIRTH, Base::INGAME_REBIRTH_UP, Base::INGAME_REBIRTH, Base::INGAME_REBIRTH_DOWN,
          Base::INGAME_ON_HAPPY, Base::INGAME_ON_IDLE, Base::INGAME_ON_GO, Base::INGAME_ON_VICTORY, Base::INGAME_ON_RESULT_IN,
          Base::INGAME_FERVER_ENTER, Base::INGAME_FERVER_LIUCHENG_ANIMATION, Base::INGAME_FERVER_DESTINATION_DOWN,
          Base::INGAME_FERVER_HALFWAY_DOWN, Base::INGAME_CHANGE_ANIMATORCONTROLLER_FEVER, Base::INGAME_CHANGE_ANIMATORCONTROLLER,
          Base::INGAME_PAUSE_GAME, Base::INGAME_RETURN_GAME}) {
      centre->AddObserver(this, name);
    }
  }
  // May still be null if the heroine does not exist yet, so Start and Update ask again.
  playerScript = Player::sharedPlayer();
}

void SwitchLaneAnimationPlayerNew::Start() {
  if (!playerScript) playerScript = Player::sharedPlayer();
  // Takes the heroine's slot only if it is free, so a driver that is already registered there is
  // not pushed out.
  if (Player* heroine = playerScript.Get(); heroine != nullptr && !heroine->animationPlayer) heroine->animationPlayer = this;
  // Fills the snapshot, so a handler that runs before the first Update tests a real state.
  Refresh();
}

// Renews the snapshot that In and InAny read. Without an animator the old one stays. Code that
// resumes after a wait has to call this first, or it would judge the state from before the wait.
void SwitchLaneAnimationPlayerNew::Refresh() {
  if (animator) stateInfo = animator->GetCurrentAnimatorStateInfo(0);
}

void SwitchLaneAnimationPlayerNew::Update() {
  if (!playerScript) playerScript = Player::sharedPlayer();
  Player* heroine = playerScript.Get();
  // isPause is this driver's own switch, set through setIsPause. It stops the whole step, while
  // the heroine's pause is handled further down.
  if (isPause || heroine == nullptr || !animator) return;
  const BasicMovement* movement = heroine->basicMovement.Get();
  const bool busy = movement != nullptr && (movement->isRoll || movement->isDown || movement->isJumping ||
                                            movement->isClimbing || movement->isDiveDown);
  // Written before the pause check below, so the bool stays current while the run is paused.
  // Rolling, diving, climbing, jumping, a revive or a death each hold it false.
  animator->SetBool(hashCanReturnToRun, !(busy || RebirthManager::isRebirthing || heroine->fallDie || heroine->crashDie));
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  // On the result page isResult lets her keep moving although the run is paused. Returning here
  // also leaves the speed alone, so the 0 set by PauseGame stays in force.
  if (heroine->isPause && !isResult) {
    audio->StopAudio(kPlayerNewRoadRun);
    return;
  }
  // Follows the run's clock each frame: a saved speed of 1.0 and a clock scale of 1.5 give 1.5.
  animator->SetSpeed(speedBackup * heroine->clockScale);
  // The tests below depend on this frame's state, so the snapshot is renewed first.
  Refresh();
  if (InAny({kRightRun, kLeftRun}) && heroine->isStarted) {
    SetBool(kGoDownEnd, false);
    // With time almost stopped no new loop is started; one that is already playing is left as it
    // is.
    if (engine::Time::timeScale() > 0.01f) {
      const std::string_view sound = heroine->isFever ? kPlayerNewFeverRun : kPlayerNewRoadRun;
      // The check keeps the loop from being started over on each frame.
      if (!audio->GetIsPlaying(sound)) audio->PlayLoopAudio(sound, 1.0f);
    }
  } else {
    audio->StopAudio(kPlayerNewRoadRun);
  }
  // From here on a request bool is cleared once its state is current. Left true, it would still be
  // set when the state ends and could ask for the same move again.
  if (InAny({kLeftToRight, kRightToRight})) SetBool(kGoRight, false);
  if (InAny({kRightToLeft, kLeftToLeft})) SetBool(kGoLeft, false);
  if (InAny({kRightRise, kLeftRise})) SetBool(kGoUp, false);
  if (In(kLeftAttack) || In(kRightAttack)) {
    SetBool(In(kLeftAttack) ? kGoLeftAttack : kGoRightAttack, false);
    // A strike also uses up a waiting lane change, so she does not slide sideways once it is over.
    SetBool(kGoRight, false);
    SetBool(kGoLeft, false);
  }
  if (In(kDownStart)) SetBool(kGoDownStart, false);
  if (InAny({kLeftDownEnd, kRightDownEnd})) SetBool(kGoDownEnd, false);
  if (In(kHappy)) SetBool(kGoHappy, false);
  if (In(kDownAttack)) SetBool(kGoDownAttack, false);
  if (In(kBeAttacked)) SetBool(kGoBeAttack, false);
  if (!In(kLeftClimbWallEnd)) SetBool(kGoLeftClimbEnd, false);
  if (!In(kRightClimbWallEnd)) SetBool(kGoRightClimbEnd, false);
}

// ---- helpers --------------------------------------------------------------------------------------

bool SwitchLaneAnimationPlayerNew::Acts() const {
  const Player* heroine = playerScript.Get();
  return isActiveAndEnabled() || heroine == nullptr || !heroine->isControl;
}

bool SwitchLaneAnimationPlayerNew::InAny(std::initializer_list<std::string_view> states) const {
  for (std::string_view state : states) {
    if (stateInfo.IsName(state)) return true;
  }
  return false;
}

// The overload for Update, with hashes made at compile time. The one above takes plain names and
// serves the handlers, which run only when something happens.
bool SwitchLaneAnimationPlayerNew::InAny(std::initializer_list<HashedName> states) const {
  for (HashedName state : states) {
    if (In(state)) return true;
  }
  return false;
}

bool SwitchLaneAnimationPlayerNew::InStrike() const {
  // Only the strikes themselves count. The ready poses are left out, so ReturnToRun does not fade
  // her out of a pose that still waits for its strike.
  return InAny({"forwardAttack_R", "forwardAttack_L", "leftAttack", "rightAttack", "R_upAttack", "L_upAttack",
                "PitchDownAttack_L", "PitchDownAttack_R"});
}

std::string_view SwitchLaneAnimationPlayerNew::ByHand(std::string_view left, std::string_view right) const {
  // Reads the hand at the moment of the call, so a handler that also changes the hand gets a
  // different variant before and after the change.
  return GetIsLeftHand() ? left : right;
}

// The time is a fraction of the clip: 0.01 enters one hundredth of the way in, 0.3 skips almost a
// third.
void SwitchLaneAnimationPlayerNew::PlayAt(std::string_view state, float normalizedTime) {
  if (animator) animator->Play(state, 0, normalizedTime);
}

void SwitchLaneAnimationPlayerNew::PlayBare(std::string_view state) {
  if (animator) animator->Play(state);
}

void SwitchLaneAnimationPlayerNew::Fade(std::string_view state, float duration) {
  if (animator) animator->CrossFade(state, duration);
}

void SwitchLaneAnimationPlayerNew::SetBool(std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void SwitchLaneAnimationPlayerNew::SetBool(HashedName name, bool value) {
  if (animator) animator->SetBool(name.hash, value, name.text);
}

bool SwitchLaneAnimationPlayerNew::GetBool(std::string_view name) const { return animator && animator->GetBool(name); }

bool SwitchLaneAnimationPlayerNew::HeroineOnGround() const {
  const Player* heroine = playerScript.Get();
  const BasicMovement* movement = heroine != nullptr ? heroine->basicMovement.Get() : nullptr;
  // The absolute difference accepts her slightly above or below the ground. At ground level 2.0 a
  // height of 2.08 counts as on the ground and 2.15 does not. Without a heroine or her movement
  // the answer is false.
  return movement != nullptr &&
         std::fabs(movement->GetCurrentGroundLevel() - heroine->transform()->localPosition().y) <= 0.1f;
}

bool SwitchLaneAnimationPlayerNew::HeroineHigherThan(float height) const {
  const Player* heroine = playerScript.Get();
  const BasicMovement* movement = heroine != nullptr ? heroine->basicMovement.Get() : nullptr;
  // Strictly higher: at exactly the given height the answer is false, and so it is without a
  // heroine or her movement.
  return movement != nullptr && movement->GetCurrentDistYFormPlayerToGround() > height;
}

bool SwitchLaneAnimationPlayerNew::HeroineClimbing() const {
  const Player* heroine = playerScript.Get();
  return heroine != nullptr && heroine->basicMovement != nullptr && heroine->basicMovement->isClimbing;
}

void SwitchLaneAnimationPlayerNew::EndRunningRoll() {
  Player* heroine = playerScript.Get();
  // Calls EndRoll only while a roll is under way, so callers need not check first.
  if (heroine != nullptr && heroine->basicMovement != nullptr && heroine->basicMovement->isRoll) heroine->basicMovement->EndRoll();
}

// ---- lanes and strikes ----------------------------------------------------------------------------

void SwitchLaneAnimationPlayerNew::SwitchLane(bool left) {
  if (!Acts()) return;
  SetBool("GoRightJumpAttack", false);
  SetBool("GoLeftJumpAttack", false);
  // Drops the request for the opposite lane, so it cannot pull her back after this move. For a
  // left change with the left hand leading, GoRight is cleared and "L_toLeft" plays.
  SetBool(left ? "GoRight" : "GoLeft", false);
  SetBool("GoUp", false);
  PlayFromStart(left ? ByHand("L_toLeft", "R_toLeft") : ByHand("L_toRight", "R_toRight"));
}

void SwitchLaneAnimationPlayerNew::ReadyAttack(bool left) {
  if (!Acts()) return;
  SetBool(left ? "GoLeftJumpAttack" : "GoRightJumpAttack", true);
  PlayFromStart(left ? "leftJumpAttack" : "rightJumpAttack");
  // The other side's requests are cleared along with waiting lane changes, so only one side stays
  // armed. OnSpecialAttack later reads the side from the pose played here.
  SetBool(left ? "GoRightJumpAttack" : "GoLeftJumpAttack", false);
  SetBool(left ? "GoRightAttack" : "GoLeftAttack", false);
  SetBool("GoRight", false);
  SetBool("GoLeft", false);
}

void SwitchLaneAnimationPlayerNew::SideStrike(bool left) {
  if (!Acts()) return;
  SetBool(left ? "GoLeftAttack" : "GoRightAttack", true);
  SetBool(left ? "GoLeftJumpAttack" : "GoRightJumpAttack", false);
  // The strike replaces the ready pose, whose bool was cleared just above. StartReturnToRun then
  // arranges the way back to running.
  PlayAt(left ? "leftAttack" : "rightAttack", 0.01f);
  StartReturnToRun();
}

void SwitchLaneAnimationPlayerNew::OnSpecialAttack() {
  // The side comes from the ready pose she is in. If she is in neither pose, the call ends without
  // an effect or a strike.
  const bool left = In("leftJumpAttack");
  if (!left && !In("rightJumpAttack")) return;
  if (Player* heroine = playerScript.Get(); heroine != nullptr && heroine->particleActiveManager != nullptr) {
    if (left) {
      heroine->particleActiveManager->CreateAttackToLeftParticle(1.0f);
    } else {
      heroine->particleActiveManager->CreateAttackToRightParticle(1.0f);
    }
  }
  SetBool(left ? "GoLeftAttack" : "GoRightAttack", true);
  SetBool(left ? "GoLeftJumpAttack" : "GoRightJumpAttack", false);
  PlayAt(left ? "leftAttack" : "rightAttack", 0.01f);
  StartReturnToRun();
}

void SwitchLaneAnimationPlayerNew::onSwitchReadyAttackForward() {
  PlayBare(ByHand("forwardAttackReady_L", "forwardAttackReady_R"));
  // Requests for side strikes, their ready poses and lane changes are dropped, so none of them can
  // take over while she aims forward.
  for (std::string_view name : {"GoRightJumpAttack", "GoRightAttack", "GoLeftJumpAttack", "GoLeftAttack", "GoRight", "GoLeft"}) {
    SetBool(name, false);
  }
}

void SwitchLaneAnimationPlayerNew::onSwitchForwardAttack() {
  SetBool("GoForwardAttackPrepare", false);
  PlayAt(ByHand("forwardAttack_L", "forwardAttack_R"), 0.01f);
  StartReturnToRun();
}

void SwitchLaneAnimationPlayerNew::onSwitchReadyJumpRushAttack() { PlayBare(ByHand("JumpRushAttackReady_L", "JumpRushAttackReady_R")); }
void SwitchLaneAnimationPlayerNew::onSwitchReadyPitchDownAttack() { PlayBare(ByHand("PitchDownReady_L", "PitchDownReady_R")); }

void SwitchLaneAnimationPlayerNew::onSwitchPitchDownAttack() {
  PlayBare(ByHand("PitchDownAttack_L", "PitchDownAttack_R"));
  StartReturnToRun();
}

void SwitchLaneAnimationPlayerNew::StartReturnToRun() {
  // The old routine is stopped before the ground check, so a strike in the air also cancels the
  // return of an earlier one on the ground. No new routine is started in the air.
  StopRoutine("ReturnToRun");
  if (HeroineOnGround()) StartRoutine("ReturnToRun", ReturnToRun());
}

// Like StartReturnToRun but without the ground check, so the return is scheduled at whatever
// height she is.
void SwitchLaneAnimationPlayerNew::AttackRecoverRun() {
  StopRoutine("ReturnToRun");
  StartRoutine("ReturnToRun", ReturnToRun());
}

// Brings her back to running after a strike. It waits 0.06 s, and 0.4 s more if a strike is then
// playing, so the fade comes about 0.46 s after the start.
engine::Routine SwitchLaneAnimationPlayerNew::ReturnToRun() {
  co_await engine::WaitForSeconds(0.06f);
  Refresh();
  if (InStrike()) co_await engine::WaitForSeconds(0.4f);
  Refresh();
  // Fetched after the waits, because a pointer taken before them could be out of date by now.
  const Player* heroine = playerScript.Get();
  const bool target = heroine != nullptr && heroine->rayCastManager != nullptr && heroine->rayCastManager->CheckHasTarget();
  // InStrike is asked again because another move may have begun during the wait, and that one must
  // not be cut off. A further target, a fever scene, a revive or a climb also keeps her from
  // running.
  if (!target && !CutScene() && !RebirthManager::isRebirthing && !InClimb() && InStrike()) {
    Fade(ByHand("L_run", "R_run"), 0.03f);
  }
}

// ---- jumps, rolls, falls ----------------------------------------------------------------------

void SwitchLaneAnimationPlayerNew::onSwimupRise() {
  if (!Acts()) return;
  for (std::string_view name : {"GoDownStart", "GoDownEnd", "GoLeftJumpAttack", "GoRightJumpAttack"}) SetBool(name, false);
  SetBool("GoUp", true);
  const std::string_view rise = ByHand("L_upRise", "R_upRise");
  // From a wall the rise is blended in briefly; from other states it starts at once from its first
  // frame.
  if (InClimb()) {
    Fade(rise, 0.03f);
  } else {
    PlayFromStart(rise);
  }
  // A return left over from a strike on the ground would otherwise still be due. If she struck
  // again in the air, its InStrike test would pass and she would fade to running while airborne.
  StopRoutine("ReturnToRun");
}

void SwitchLaneAnimationPlayerNew::onSwimupDecline() {
  Refresh();
  if (CutScene() || HeroineClimbing()) return;
  // Close to the ground, at 1.0 or less, no fall is started, since the landing would follow almost
  // at once.
  if (InRise() && HeroineHigherThan(1.0f)) {
    Fade(ByHand("L_upDecline", "R_upDecline"), 0.09f);
  } else if (InAny({"R_run", "L_run"}) && HeroineHigherThan(1.0f)) {
    Fade(ByHand("L_upDecline", "R_upDecline"), 0.3f);
  }
}

void SwitchLaneAnimationPlayerNew::onSwimupDeclineForce() {
  if (CutScene()) return;
  const std::string_view decline = ByHand("L_upDecline", "R_upDecline");
  // During a lane change she only starts to fall when high enough. In a rise or a fall the height
  // is not asked, and the fall is entered 0.3 of the way in, past its beginning.
  if (InAny({"L_toLeft", "R_toLeft", "L_toRight", "R_toRight"})) {
    if (!HeroineClimbing() && HeroineHigherThan(1.0f)) Fade(decline, 0.09f);
  } else if ((InRise() || InDecline()) && !HeroineClimbing()) {
    PlayAt(decline, 0.3f);
  }
}

void SwitchLaneAnimationPlayerNew::onSwimupLand() {
  Refresh();
  // Plays the landing only out of a rise or a fall, so a strike or another move that is under way
  // keeps its state.
  if (InRise() || InDecline()) PlayBare(ByHand("L_upGround", "R_upGround"));
  // Stopped whatever state she is in, because a fall still scheduled from an air strike must not
  // begin once she has landed.
  StopRoutine("DeclineAfterAttack");
}

void SwitchLaneAnimationPlayerNew::onDeclineAfterAttack() {
  // Only one such routine may be waiting; the newest strike sets the time.
  StopRoutine("DeclineAfterAttack");
  StartRoutine("DeclineAfterAttack", DeclineAfterAttack());
}

void SwitchLaneAnimationPlayerNew::StopSwimupDeclineAfterAttack() { StopRoutine("DeclineAfterAttack"); }

// Holds her in the air after a strike, then lets her fall. With an up attack playing and a hang
// time of 0.2 s, the fade comes 0.1 + 0.2 = 0.3 s after the start.
engine::Routine SwitchLaneAnimationPlayerNew::DeclineAfterAttack() {
  co_await engine::WaitForSeconds(0.1f);
  Refresh();
  const Player* heroine = playerScript.Get();
  if (heroine != nullptr && InAny({"R_upAttack", "L_upAttack"})) co_await engine::WaitForSeconds(heroine->afterJumpAttackHangTime);
  Refresh();
  // Read again because time may have passed in the wait above. The side strikes get their own hang
  // time, which adds to the first if an up attack has turned into a side strike meanwhile.
  heroine = playerScript.Get();
  if (heroine != nullptr && InAny({"leftAttack", "rightAttack"})) co_await engine::WaitForSeconds(heroine->afterAttackHangTime);
  Refresh();
  // Falls only if she is still in a strike, so a landing, a climb or a new move that began during
  // the wait is left alone.
  if (InAny({"R_upAttack", "L_upAttack", "leftAttack", "rightAttack"}) && !CutScene()) {
    Fade(ByHand("L_upDecline", "R_upDecline"), 0.03f);
  }
}

void SwitchLaneAnimationPlayerNew::onSwimDownStart() {
  if (!Acts()) return;
  // Out of a dive the roll begins a little way in, at 0.07.
  if (In("dive")) {
    PlayAt("downStart", 0.07f);
  } else {
    PlayBare("downStart");
  }
  SetBool("GoDownStart", true);
  SetBool("GoDownEnd", false);
}

void SwitchLaneAnimationPlayerNew::onSwimDownEnd() {
  // The end of a roll counts only while its start is the state in the snapshot. Otherwise a late
  // notification would interrupt whatever came after the roll.
  if (!In("downStart")) return;
  SetBool("GoDownEnd", true);
  PlayFromStart(ByHand("L_downEnd", "R_downEnd"));
}

void SwitchLaneAnimationPlayerNew::onJumpDownAttack() {
  // Sets only the request and leaves the move to the controller. Update clears the bool once
  // "downAttack" is current.
  if (Acts()) SetBool("GoDownAttack", true);
}

void SwitchLaneAnimationPlayerNew::onJumpUpAttack() {
  if (!Acts()) return;
  // The variant is picked before ChangeHad flips the hand, so strikes in a row alternate: first
  // "L_upAttack", then "R_upAttack".
  const std::string_view strike = ByHand("L_upAttack", "R_upAttack");
  if (InRise()) {
    PlayAt(strike, 0.01f);
  } else {
    PlayFromStart(strike);
  }
  ChangeHad();
  SetBool("GoUp", false);
}

// ---- hits, walls, climbs ----------------------------------------------------------------------

void SwitchLaneAnimationPlayerNew::onSwitchBeattack() {
  // A hit does not tear her off a wall: while she climbs it is not shown.
  if (Acts() && !InClimb()) PlayFromStart("beattacked");
}

// Unlike onSwitchBeattack it applies in every state, during a climb as well.
void SwitchLaneAnimationPlayerNew::OnAttackedByWall() { PlayFromStart("beattacked"); }

void SwitchLaneAnimationPlayerNew::WallBumper(bool left) {
  if (!Acts()) return;
  if (Player* heroine = playerScript.Get(); heroine != nullptr && heroine->particleActiveManager != nullptr) {
    heroine->particleActiveManager->CreateKnockDust(left);
  }
  PlayFromStart(left ? "wallBumperLeft" : "wallBumperRight");
  // The hand follows the side of the bump, so the next move picks the variant that matches it.
  SetHand(left);
}

void SwitchLaneAnimationPlayerNew::OnClimbRight() {
  if (Acts()) ClimbStart(false);
}

void SwitchLaneAnimationPlayerNew::ClimbStart(bool left) {
  const std::string_view climb = left ? "leftClimbWall" : "rightClimbWall";
  // Out of a roll, dive, fall or hit the climb starts at once without a blend. The other cases use
  // a very short fade: 0.01 from the opposite wall, 0.009 from a jump or strike, and 0 from the
  // rest.
  if (InAny({"downStart", "dive", "R_upDecline", "L_upDecline", "beattacked", "L_beAttacked"})) {
    PlayFromStart(climb);
  } else if (In(left ? "rightClimbWall" : "leftClimbWall")) {
    Fade(climb, 0.01f);
  } else if (InRise() || InDecline() || InAny({"leftAttack", "rightAttack", "R_upAttack", "L_upAttack"})) {
    Fade(climb, 0.009f);
  } else {
    Fade(climb, 0.0f);
  }
  // A strike prepared before she reached the wall is cancelled, so it does not fire during the
  // climb.
  SetBool("GoLeftJumpAttack", false);
  SetBool("GoRightJumpAttack", false);
}

void SwitchLaneAnimationPlayerNew::ClimbEnd(bool left) {
  // If she has already jumped, struck or bumped off the wall, that move goes on and the hand stays
  // as it is.
  if (InRise() || InAny({"rightAttack", "rightJumpAttack", "leftAttack", "leftJumpAttack"}) ||
      In(left ? "wallBumperLeft" : "wallBumperRight")) {
    return;
  }
  // The hand away from the wall leads next: after a climb on the left wall the right-hand variants
  // play.
  SetHand(!left);
  PlayFromStart(left ? "leftClimbWallEnd" : "rightClimbWallEnd");
}

void SwitchLaneAnimationPlayerNew::OnDive() {
  // A repeated notification must not throw a running dive back to its first frame.
  if (!In("dive")) PlayFromStart("dive");
}

void SwitchLaneAnimationPlayerNew::onSwitchTread() { PlayFromStart(ByHand("L_Tread", "R_Tread")); }

void SwitchLaneAnimationPlayerNew::onSuperJump() {
  SetBool("superJump", true);
  PlayAt("SuperJump", 0.4f);
}

void SwitchLaneAnimationPlayerNew::outSuperJump() { SetBool("superJump", false); }

// ---- death, revive, joy, pages ----------------------------------------------------------------

void SwitchLaneAnimationPlayerNew::onDie() {
  SetBool("GoDie", true);
  // Requests left from before the death are dropped, so none of them can pull her out of the "die"
  // state.
  for (std::string_view name : {"GoDownStart", "GoDownEnd", "GoLeftJumpAttack", "GoRightJumpAttack", "GoLeft", "GoRight", "GoBeAttack"}) {
    SetBool(name, false);
  }
  SetBool("CanReturnToRun", true);
  PlayFromStart("die");
}

void SwitchLaneAnimationPlayerNew::onRebirth() {
  if (!Acts()) return;
  SetBool("dieDown", false);
  // If the fever entry is already playing it is kept, and she goes on from there instead of from
  // the run.
  if (!In("feverEnter")) PlayBare(ByHand("L_run", "R_run"));
}

// The revive passes through dieUp, rebirth and dieDown. Each step clears the bool of the one
// before it and sets its own, so the controller is asked for one stage at a time.
void SwitchLaneAnimationPlayerNew::RebirthUp() {
  SetBool("GoDie", false);
  SetBool("dieUp", true);
}

void SwitchLaneAnimationPlayerNew::Rebirth() {
  SetBool("dieUp", false);
  SetBool("rebirth", true);
}

void SwitchLaneAnimationPlayerNew::RebirthDown() {
  SetBool("rebirth", false);
  SetBool("dieDown", true);
}

void SwitchLaneAnimationPlayerNew::RebirthDownComplete() {
  SetBool("dieDown", false);
  // "L_run" is used here as the name of an animator bool, not as the state of the same name that
  // other methods play.
  SetBool("L_run", true);
}

void SwitchLaneAnimationPlayerNew::onHappy() {
  if (!Acts()) return;
  StartRoutine("Joy", Joy());
}

// The happy face is posted after 1.0 s and the normal one 1.2 s later, 2.2 s after the start.
engine::Routine SwitchLaneAnimationPlayerNew::Joy() {
  co_await engine::WaitForSeconds(1.0f);
  NotificationCenter::Post(this, Base::INGAME_ON_EXPRESSION_HAPPY);
  co_await engine::WaitForSeconds(1.2f);
  NotificationCenter::Post(this, Base::INGAME_ON_EXPRESSION_NORMAL);
}

void SwitchLaneAnimationPlayerNew::onIdle() {
  if (!Acts()) return;
  // A page can be shown after a death, so the death request is withdrawn before the idle plays.
  SetBool("GoDie", false);
  PlayBare("idle");
  SetBool("InUI", true);
  if (Player* heroine = playerScript.Get()) heroine->Shadow_iDle();
}

void SwitchLaneAnimationPlayerNew::onGo() { SetBool("InUI", false); }

void SwitchLaneAnimationPlayerNew::onVictory() {
  if (CutScene()) return;
  const Player* heroine = playerScript.Get();
  // A roll that is still under way is closed in the animator first, so its bools do not act on the
  // victory pose.
  if (heroine != nullptr && heroine->basicMovement != nullptr && heroine->basicMovement->isRoll) {
    SetBool("GoDownEnd", true);
    SetBool("GoDownStart", false);
  }
  PlayBare("levelUP02");
}

void SwitchLaneAnimationPlayerNew::onSwitchResultIn() {
  PlayFromStart("resultIn");
  SetBool("InResult", true);
}

// ---- fever ----------------------------------------------------------------------------------------

void SwitchLaneAnimationPlayerNew::ferverEnter() {
  PlayFromStart("feverEnter");
  SetHand(false);
}

void SwitchLaneAnimationPlayerNew::ferverDestinationDown() {
  // The roll is ended before the exit plays, so the heroine's movement does not go on rolling
  // underneath the scene.
  EndRunningRoll();
  if (FollowCamera* follow = FollowCamera::Current()) follow->ShowFerverEnd();
  PlayBare("feverFinalExit");
  SetHand(false);
}

void SwitchLaneAnimationPlayerNew::ferverHalfWayDown() {
  EndRunningRoll();
  PlayBare("feverHalfExit");
  SetHand(false);
}

void SwitchLaneAnimationPlayerNew::ChangeControllerTofever() {
  if (!animator || runTimeAnimationControllerFever.empty()) return;
  // Identity with the controller saved in Awake means she is on the road one; a different
  // controller counts as fever. ChangeControllerToRoad uses the same test the other way round, so
  // repeating either call has no effect.
  if (animator->runtimeAnimatorController() != runTimeAnimationController) return;  // already on it
  animator->SetControllerName(runTimeAnimationControllerFever);
}

void SwitchLaneAnimationPlayerNew::ChangeControllerToRoad() {
  if (!animator || animator->runtimeAnimatorController() == runTimeAnimationController) return;
  animator->SetRuntimeAnimatorController(runTimeAnimationController);
}

// True in the three scenes that lead into or out of fever. Falls, returns from strikes and the
// victory pose check it so that they do not cut a scene short.
bool SwitchLaneAnimationPlayerNew::CutScene() const { return InAny({"feverEnter", "feverFinalExit", "feverHalfExit"}); }

// ---- hand, speed, pause -----------------------------------------------------------------------

bool SwitchLaneAnimationPlayerNew::GetIsLeftHand() const { return GetBool("isLeftHand"); }
void SwitchLaneAnimationPlayerNew::ChangeHad() { SetHand(!GetIsLeftHand()); }
void SwitchLaneAnimationPlayerNew::ChangeLeftHad() { SetHand(true); }
void SwitchLaneAnimationPlayerNew::ChangeRightHad() { SetHand(false); }

void SwitchLaneAnimationPlayerNew::PauseGame() {
  // Touches only the speed and not isPause, so Update will set the speed again once it gets past
  // its pause checks.
  if (animator) animator->SetSpeed(0.0f);
}

void SwitchLaneAnimationPlayerNew::ReturnGame() {
  const Player* heroine = playerScript.Get();
  if (animator) animator->SetSpeed(speedBackup * (heroine != nullptr ? heroine->clockScale : 1.0f));
}

void SwitchLaneAnimationPlayerNew::setIsPause(bool pause) {
  // Stored before the animator check, so Update stops even if there is no animator yet.
  isPause = pause;
  if (!animator) return;
  const Player* heroine = playerScript.Get();
  // Restores the speed at once from the saved value and the current clock, without waiting for the
  // next Update.
  animator->SetSpeed(pause ? 0.0f : speedBackup * (heroine != nullptr ? heroine->clockScale : 1.0f));
}

void SwitchLaneAnimationPlayerNew::setAnimatorSpeed(float speed) {
  // Lasts until the next Update that gets past its pause checks, which computes the speed afresh.
  if (animator) animator->SetSpeed(speed);
}

// Depends on the animator's bools: onDie and onIdle silence the steps, and RebirthUp and onGo
// allow them again. Without an animator both read false and the answer is true.
bool SwitchLaneAnimationPlayerNew::ifStepSound() const { return !GetBool("GoDie") && !GetBool("InUI"); }
