/*
 * Turns in-game notifications into animator states and bools for the older run model. Awake
 * subscribes to the notifications, and the handlers either leave a pending flag or write to the
 * animator directly. Update runs each frame, reads the current state once, hands pending flags
 * over in "empty" and clears a bool when its state is reached. It also sets the animator's speed
 * from the heroine's clock and runs the footstep loop. The wrappers SetBool, GetBool and Play
 * tolerate a missing animator, so handlers need no check of their own.
 */
#include "visuals/anim/SwitchLaneAnimation.h"

#include <initializer_list>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/RandomStreams.h"
#include "core/ZorvAudioService.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"

namespace {

using SwitchLaneAnimationNames = NotificationConstant;

constexpr std::string_view kSwitchLaneAnimationRoadRun = "SFX_Run";
constexpr std::string_view kSwitchLaneAnimationFeverRun = "SFX_F_Run";

// Hashed once: the per-frame step compares the current state with a dozen of them.
struct StateIds {
  // The names carry the layer prefix because Update compares them with fullPathHash. A bare "left"
  // would hash to another value and not match.
  int run = engine::Animator::StringToHash("Base Layer.Take 001");
  int leftAttack = engine::Animator::StringToHash("Base Layer.leftAttack");
  int rightAttack = engine::Animator::StringToHash("Base Layer.rightAttack");
  int goDownEnd = engine::Animator::StringToHash("Base Layer.GoDownEnd");
  int empty = engine::Animator::StringToHash("Base Layer.empty");
  int right = engine::Animator::StringToHash("Base Layer.right");
  int left = engine::Animator::StringToHash("Base Layer.left");
  int up = engine::Animator::StringToHash("Base Layer.up");
  int downEnd = engine::Animator::StringToHash("Base Layer.downEnd");
  int happy = engine::Animator::StringToHash("Base Layer.happy");
  int jumpAttack = engine::Animator::StringToHash("Base Layer.jumpAttack");
};

const StateIds& States() {
  // Built on the first call and then kept, so later frames only compare integers.
  static const StateIds ids;
  return ids;
}

}  // namespace

void SwitchLaneAnimation::DescribeFields(engine::Fields<SwitchLaneAnimation>& fields) {
  fields.Add("isResult", &SwitchLaneAnimation::isResult).Add("randomLeftRightAnim", &SwitchLaneAnimation::randomLeftRightAnim);
}

void SwitchLaneAnimation::Messages(engine::MessageTable& table) {
  // A notification finds its handler by name through this table, so a handler that Awake
  // subscribes to has to be listed here too.
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwitchLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwitchRight));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwitchLeftAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwitchRightAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwitchReadyAttackLeft));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwitchReadyAttackRight));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwimup));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onJumpDownAttack));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwimDownStart));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onSwimDownEnd));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onDie));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onRebirth));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onHappy));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onIdle));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, onGo));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, PauseGame));
  table.Add(ZORV_MESSAGE(SwitchLaneAnimation, ReturnGame));
}

void SwitchLaneAnimation::Awake() {
  animator = GetComponent<engine::Animator>();
  // Keeps the speed the animator starts with as the base for later scaling. Reading it after a
  // pause or a clock change would bake that factor in.
  if (animator) speedBackup = animator->speed();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // "onSwimupRise" is left out: the jump handler is onSwimup, so nothing here would hear it (and
  // the debug name check reports an observer without a handler).
  for (std::string_view name :
       {SwitchLaneAnimationNames::INGAME_ON_SWITCH_LEFT, SwitchLaneAnimationNames::INGAME_ON_SWITCH_RIGHT, SwitchLaneAnimationNames::INGAME_ON_SWITCH_LEFT_ATTACK,
        SwitchLaneAnimationNames::INGAME_ON_SWITCH_RIGHT_ATTACK, SwitchLaneAnimationNames::INGAME_ON_SWITCH_READY_ATTACK_LEFT,
        SwitchLaneAnimationNames::INGAME_ON_SWITCH_READY_ATTACK_RIGHT, SwitchLaneAnimationNames::INGAME_ON_SWIMDOWN_START, SwitchLaneAnimationNames::INGAME_ON_SWIMDOWN_END,
        SwitchLaneAnimationNames::INGAME_ON_DIE, SwitchLaneAnimationNames::INGAME_ON_REBIRTH, SwitchLaneAnimationNames::INGAME_ON_HAPPY, SwitchLaneAnimationNames::INGAME_ON_JUMP_DOWN_ATTACK,
        SwitchLaneAnimationNames::INGAME_PAUSE_GAME, SwitchLaneAnimationNames::INGAME_RETURN_GAME, SwitchLaneAnimationNames::INGAME_ON_IDLE, SwitchLaneAnimationNames::INGAME_ON_GO}) {
    centre->AddObserver(this, name);
  }
}

void SwitchLaneAnimation::SetBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

bool SwitchLaneAnimation::GetBool(const char* name) const { return animator && animator->GetBool(name); }

void SwitchLaneAnimation::Play(const char* state) {
  if (animator) animator->Play(state, 0, 0.0f);
}

// Drops the six moves but leaves goDie, goHappy and the two down flags, so a pending death
// survives a later lane change or jump.
void SwitchLaneAnimation::ClearMoves() { goUp = goLeft = goRight = goLeftAttack = goRightAttack = goJumpAttack = false; }

void SwitchLaneAnimation::Switch(bool left) {
  // Awake subscribes whether or not the component is enabled, so the handler itself has to turn
  // the call away.
  if (!enabled()) return;
  // The draw is made only when the option is on, so the random stream does not advance otherwise.
  // A draw of 0.5 or less returns before anything is touched, and an earlier pending move stays.
  if (randomLeftRightAnim && engine::Random::Range(RandomStreams::kFaces, 0.0f, 1.0f) <= 0.5f) return;
  SetBool("UserInput", true);
  // Has to come before the new flag is set, or it would wipe that one too. Clearing first is what
  // makes the last move win.
  ClearMoves();
  (left ? goLeft : goRight) = true;
  SetBool("GoDownStart", false);
}

// Unlike a lane change, a side attack does not wait for "empty": its bool is set and its state
// played at once, and pending moves are kept.
void SwitchLaneAnimation::SideAttack(bool left) {
  if (!enabled()) return;
  (left ? goLeftAttack : goRightAttack) = true;
  SetBool(left ? "GoLeftAttack" : "GoRightAttack", true);
  SetBool("GoDownStart", false);
  Play(left ? "leftAttack" : "rightAttack");
}

// Sets only the bool. Update clears it again once the matching attack state is current.
void SwitchLaneAnimation::onSwitchReadyAttackLeft() { SetBool("GoLeftJumpAttack", true); }
void SwitchLaneAnimation::onSwitchReadyAttackRight() { SetBool("GoRightJumpAttack", true); }

void SwitchLaneAnimation::onSwimup() {
  if (!enabled()) return;
  SetBool("UserInput", true);
  SetBool("GoDownStart", false);
  ClearMoves();
  goUp = true;
}

void SwitchLaneAnimation::onJumpDownAttack() {
  if (!enabled()) return;
  goJumpAttack = true;
  SetBool("GoJumpAttack", true);
  SetBool("GoDownStart", false);
  Play("jumpAttack");
}

void SwitchLaneAnimation::onSwimDownStart() {
  if (!enabled()) return;
  // GoDownStart is written at once, since goDownStart is not among the flags Update hands over in
  // "empty".
  SetBool("GoDownStart", true);
  goDownStart = true;
}

void SwitchLaneAnimation::onSwimDownEnd() {
  SetBool("GoDownEnd", true);
  SetBool("GoDownStart", false);
}

void SwitchLaneAnimation::onDie() {
  if (!enabled()) return;
  SetBool("UserInput", true);
  // Death is only pending here; GoDie turns true when Update next handles the "empty" state.
  goDie = true;
}

void SwitchLaneAnimation::onRebirth() {
  if (!enabled()) return;
  // Both the pending flag and the animator's bool have to go. A flag left set would be handed over
  // at the next "empty" and start the death again.
  goDie = false;
  SetBool("GoDie", false);
  Play("Take 001");
}

void SwitchLaneAnimation::onHappy() {
  if (enabled()) StartRoutine("Joy", Joy());
}

// Posts the happy expression 1.0 s after the start and the normal one 1.2 s later, so at 2.2 s.
engine::Routine SwitchLaneAnimation::Joy() {
  co_await engine::WaitForSeconds(1.0f);
  NotificationCenter::Post(this, SwitchLaneAnimationNames::INGAME_ON_EXPRESSION_HAPPY);
  co_await engine::WaitForSeconds(1.2f);
  NotificationCenter::Post(this, SwitchLaneAnimationNames::INGAME_ON_EXPRESSION_NORMAL);
}

void SwitchLaneAnimation::onIdle() {
  if (!enabled()) return;
  Play("idle");
  SetBool("InUI", true);
  inUI = true;
}

void SwitchLaneAnimation::onGo() {
  inUI = false;
  SetBool("InUI", false);
}

void SwitchLaneAnimation::PauseGame() {
  // Holds while the heroine is paused and isResult is false, because Update then returns before it
  // sets the speed.
  if (animator) animator->SetSpeed(0.0f);
}

void SwitchLaneAnimation::ReturnGame() {
  const Player* heroine = Player::sharedPlayer();
  // The scale multiplies the speed saved in Awake, not the current one, which is 0 after a pause.
  // A saved 1.0 with a clock scale of 1.2 gives 1.2.
  if (animator) animator->SetSpeed(speedBackup * (heroine != nullptr ? heroine->clockScale : 1.0f));
}

bool SwitchLaneAnimation::ifStepSound() const { return !GetBool("GoDie") && !GetBool("InUI"); }

void SwitchLaneAnimation::Update() {
  const Player* heroine = Player::sharedPlayer();
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  // isResult keeps the model moving on the result page although the run is paused. A heroine who
  // is not really alive stops the step in both cases.
  if (heroine != nullptr && ((heroine->isPause && !isResult) || !heroine->isRealLive())) {
    audio->StopAudio(kSwitchLaneAnimationRoadRun);
    return;
  }
  if (!animator) return;
  animator->SetSpeed(heroine != nullptr ? speedBackup * heroine->clockScale : 1.0f);
  const StateIds& id = States();
  // Read once, so the tests below all judge the same state whatever bools are written in between.
  const int state = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
  if (state == id.run && heroine != nullptr && heroine->isStarted) {
    SetBool("GoDownEnd", false);
    const std::string_view sound = heroine->isFever ? kSwitchLaneAnimationFeverRun : kSwitchLaneAnimationRoadRun;
    // Started only if it is not already playing; otherwise the loop would begin again on each
    // frame.
    if (!audio->GetIsPlaying(sound)) audio->PlayLoopAudio(sound, 1.0f);
  } else {
    audio->StopAudio(kSwitchLaneAnimationRoadRun);
  }
  if (state == id.leftAttack) {
    SetBool("GoLeftJumpAttack", false);
  } else if (state == id.rightAttack) {
    SetBool("GoRightJumpAttack", false);
  } else if (state == id.goDownEnd) {
    SetBool("GoDownStart", false);
    SetBool("GoDownEnd", false);
  }
  if (state == id.empty) {
    SetBool("UserInput", false);
    const std::pair<const char*, bool*> pending[] = {
        {"GoLeft", &goLeft},           {"GoRight", &goRight},       {"GoUp", &goUp},
        {"GoDownEnd", &goDownEnd},     {"GoDie", &goDie},           {"GoHappy", &goHappy},
        {"GoLeftAttack", &goLeftAttack}, {"GoRightAttack", &goRightAttack}, {"GoJumpAttack", &goJumpAttack}};
    // Each bool receives its flag's value, false as well as true. With only goUp set, GoUp becomes
    // true and a GoLeft still true from before is cleared. The flags are reset afterwards, so a
    // move is handed over once.
    for (const auto& [name, flag] : pending) SetBool(name, *flag);
    for (const auto& [name, flag] : pending) *flag = false;
    goDownStart = false;
  }
  const std::pair<int, const char*> reached[] = {
      {id.right, "GoRight"},           {id.left, "GoLeft"},       {id.up, "GoUp"},
      {id.leftAttack, "GoLeftAttack"}, {id.rightAttack, "GoRightAttack"}, {id.downEnd, "GoDownEnd"},
      {id.happy, "GoHappy"},           {id.jumpAttack, "GoJumpAttack"}};
  // The hashes stand for different states, so at most one entry matches in a frame and only that
  // state's bool is cleared.
  for (const auto& [hash, name] : reached) {
    if (state == hash) SetBool(name, false);
  }
}
