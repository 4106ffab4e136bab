/*
 * Drives a monster's animator from two sides. The Play methods act at once, writing animator
 * parameters or starting a state by name, and many also raise a matching flag; each Update then
 * looks at the animator's current state and, in idle, copies the flags into the parameters and
 * lowers nearly all of them. A request therefore lasts through one idle refresh unless it is made
 * again. The animator has to be found first, by Start, OnEnable or Resett; until then the calls
 * that need it do nothing to it.
 */
#include "monsters/MonsterAnimationController.h"

#include "core/RandomStreams.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"

namespace {

// Hashed once: the per-frame refresh sets a dozen parameters on every monster.
struct Ids {
  int idle = engine::Animator::StringToHash("IsIdle");
  int warning = engine::Animator::StringToHash("IsWarning");
  int attack = engine::Animator::StringToHash("IsAttack");
  int hitBack = engine::Animator::StringToHash("IsHitBack");
  int attackBack = engine::Animator::StringToHash("IsAttackBack");
  int advance = engine::Animator::StringToHash("IsAdvance");
  int die = engine::Animator::StringToHash("IsDie");
  int happy = engine::Animator::StringToHash("IsHappy");
  int hitStandUp = engine::Animator::StringToHash("IsHitStandUp");
  int attackStandUp = engine::Animator::StringToHash("IsAttackStandUp");
  int run = engine::Animator::StringToHash("IsRun");
  int scare = engine::Animator::StringToHash("IsScare");
  int runOver = engine::Animator::StringToHash("IsRunOver");
  // These three are compared with `fullPathHash`, so they carry the layer name; a bare "idle"
  // would hash differently and never match.
  int baseIdle = engine::Animator::StringToHash("Base Layer.idle");
  int baseHappy = engine::Animator::StringToHash("Base Layer.happy");
  int baseDie = engine::Animator::StringToHash("Base Layer.die");
};

// The table is built on the first call and shared by every monster.
const Ids& Hashes() {
  static const Ids ids;
  return ids;
}

}  // namespace

std::string_view MonsterAnimationController::OwnerName() const { return gameObject()->name(); }

// Null when the component is disabled or has no animator. Methods that begin with this test ignore
// requests while disabled; those that test `monsterAnimator` or go straight to Set still work
// then.
engine::Animator* MonsterAnimationController::Acting() const {
  return enabled() ? monsterAnimator.Get() : nullptr;
}

void MonsterAnimationController::Set(const char* name, bool value) const {
  if (engine::Animator* animator = monsterAnimator.Get()) animator->SetBool(name, value);
}

// Takes the model's animator at index path 2/0 from the root, checking the child count at each
// step so a template lacking those parts is no error. Without one there, it falls back to an
// animator on this object, and the result may still be null.
void MonsterAnimationController::GetAnimator() {
  const engine::Transform* root = transform()->root();
  const engine::Transform* pivot = root->childCount() > 2 ? root->GetChild(2) : nullptr;
  const engine::Transform* model = pivot != nullptr && pivot->childCount() > 0 ? pivot->GetChild(0) : nullptr;
  engine::Animator* animator = model != nullptr ? model->gameObject()->GetComponent<engine::Animator>() : nullptr;
  monsterAnimator = animator != nullptr ? animator : gameObject()->GetComponent<engine::Animator>();
}

void MonsterAnimationController::Start() {
  monsterAnimator = nullptr;
  GetAnimator();
  if (monsterAnimator != nullptr) speedBackup = monsterAnimator->speed();
}

// Enabling again repeats the search, so an animator replaced while the component was off is picked
// up.
void MonsterAnimationController::OnEnable() { Start(); }

void MonsterAnimationController::Update() {
  CheckAnimatorState();
  AfterUpdate();
}

void MonsterAnimationController::CheckAnimatorState() {
  engine::Animator* animator = monsterAnimator.Get();
  if (animator == nullptr) return;
  const Player* heroine = Player::sharedPlayer();
  const bool fever = heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
  // The speed is rewritten every frame, so a speed set elsewhere lasts only until the next
  // refresh. In fever it follows the heroine's clock: a scale of 0.5 plays at half speed, while 0
  // counts as 1 and the model does not freeze.
  animator->SetSpeed(fever ? (heroine->clockScale == 0.0f ? 1.0f : heroine->clockScale) : 1.0f);
  const Ids& id = Hashes();
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // With PlayWarningAnimation, for example, the first refresh in idle writes IsWarning true again
  // and lowers `isWarning`; a second one still in idle writes it false.
  if (state.fullPathHash == id.baseIdle) {
    animator->SetBool(id.attack, isAttack);
    animator->SetBool(id.advance, isAdvance);
    animator->SetBool(id.hitBack, isHitBack);
    animator->SetBool(id.idle, isIdle);
    animator->SetBool(id.die, isDie);
    animator->SetBool(id.happy, isHappy);
    animator->SetBool(id.hitStandUp, isHitStandUp);
    animator->SetBool(id.warning, isWarning);
    animator->SetBool(id.run, isRun);
    animator->SetBool(id.scare, isScare);
    animator->SetBool(id.attackStandUp, isAttackStandUp);
    animator->SetBool(id.runOver, isRunOver);
    // `isAdvance` is left out of this clearing: an advance stays requested over many refreshes
    // until PlayRandomIdel or ResetState lowers it.
    isAttack = isRun = isHitStandUp = isWarning = isHitBack = isIdle = false;
    isDie = isHappy = isScare = isAttackBack = isAttackStandUp = isRunOver = false;
  } else if (state.fullPathHash == id.baseHappy) {
    // Once the taunt plays, pending requests are dropped, IsHappy among them, so that it is not
    // triggered again.
    for (int p : {id.happy, id.attack, id.advance, id.hitBack, id.idle, id.die, id.hitStandUp, id.warning, id.run,
                  id.scare, id.attackBack, id.attackStandUp}) {
      animator->SetBool(p, false);
    }
  } else if (state.fullPathHash == id.baseDie) {
    // IsIdle and IsDie are missing from this list on purpose of the state: a dying monster keeps
    // both as they were, and ResetIdel or PlayRandomIdel lowers IsDie later.
    for (int p : {id.happy, id.attack, id.advance, id.hitBack, id.hitStandUp, id.warning, id.run, id.scare,
                  id.attackBack, id.attackStandUp}) {
      animator->SetBool(p, false);
    }
  }
}

void MonsterAnimationController::Resett() {
  GetAnimator();
  if (monsterAnimator != nullptr) speedBackup = monsterAnimator->speed();
  haveShield = true;
  AfterReset();
}

// Lowers the flags only; the animator's parameters keep their values until a refresh in idle
// copies the flags over.
void MonsterAnimationController::ResetState() {
  isRun = isAttack = isAdvance = isHitBack = isIdle = isDie = isHappy = false;
  isHitStandUp = isWarning = isScare = isAttackBack = isAttackStandUp = isRunOver = false;
  haveShield = true;
}

void MonsterAnimationController::ResetIdel() {
  if (Acting() == nullptr) return;
  Set("IsDie", false);
  Set("IsIdle", true);
}

void MonsterAnimationController::PlayWarningAnimation() {
  if (Acting() == nullptr) return;
  isWarning = true;
  Set("IsWarning", true);
  Set("IsIdle", false);
}

void MonsterAnimationController::PlayAttackAnimation() {
  if (Acting() == nullptr) return;
  isAttack = true;
  Set("IsAttack", true);
  Set("IsWarning", false);
}

void MonsterAnimationController::PlayHitBackAnimation() {
  if (Acting() == nullptr) return;
  isHitBack = true;
  Set("IsHitBack", true);
  Set("IsAttack", false);
  Set("IsAttackBack", false);
}

void MonsterAnimationController::PlayAttackBackAnimation() {
  if (Acting() == nullptr) return;
  Set("IsAttack", false);
  Set("IsWarning", false);
  Set("IsAttackBack", true);
}

// Starts the state directly at time 0 without touching IsDie, so a repeated call restarts the
// animation.
void MonsterAnimationController::PlayDieAnimation() {
  if (engine::Animator* animator = Acting()) animator->Play("die", 0, 0.0f);
}

void MonsterAnimationController::PlayHappyAnimation() {
  if (OwnerName().starts_with("E_N_C") || monsterAnimator == nullptr) return;
  Set("IsHappy", true);
  monsterAnimator->Play("happy", 0, 0.0f);
}

void MonsterAnimationController::SetAdvanceIndex(int value) {
  if (monsterAnimator != nullptr) monsterAnimator->SetInteger("AdvanceIndex", value);
}

// Kinds with a listed prefix keep the index they have: "E_N_F" returns early, "E_N_N" goes on to
// set it.
void MonsterAnimationController::SetWarnAttackIndex(int value) {
  const std::string_view name = OwnerName();
  for (std::string_view prefix : {"E_N_C", "E_N_T", "E_N_F", "E_F_N", "E_F_F", "E_N_S", "E_N_H", "E_N_G"}) {
    if (name.starts_with(prefix)) return;
  }
  if (monsterAnimator != nullptr) monsterAnimator->SetInteger("WarnAttackIndex", value);
}

void MonsterAnimationController::PlayRandomIdel() {
  const std::string_view name = OwnerName();
  // Drawn before the name test, so every call takes one number from the monsters' stream whatever
  // the kind; moving it inside the branch would shift all later draws. A draw of 13 gives an
  // offset of 0.13, which keeps a group from idling in step.
  const int n = engine::Random::Range(RandomStreams::kMonsters, 0, 21);
  if (!name.starts_with("E_F_N") && !name.starts_with("E_F_F") && monsterAnimator != nullptr) {
    monsterAnimator->CrossFade("idle", 0.03f, 0, static_cast<float>(n) * 0.01f);
  }
  Set("IsDie", false);
  // The flag must fall with the parameter, since the idle refresh would otherwise raise IsAdvance
  // again.
  isAdvance = false;
  Set("IsAdvance", false);
}

void MonsterAnimationController::PlayAdvanceAnimation() {
  if (Acting() == nullptr) return;
  isAdvance = true;
  Set("IsAdvance", true);
}

void MonsterAnimationController::PlayScareAnimation() {
  if (Acting() == nullptr) return;
  isScare = true;
  Set("IsIdle", false);
  Set("IsScare", true);
}

void MonsterAnimationController::PlayScareRunAnimation() {
  if (Acting() == nullptr) return;
  Set("IsRun", true);
  Set("IsHitBack", false);
  Set("IsAttackBack", false);
}

void MonsterAnimationController::PlayRunToIdelAnimation() {
  if (Acting() == nullptr) return;
  isIdle = true;
  isRunOver = true;
  Set("IsIdle", true);
  Set("IsRunOver", true);
  Set("IsAttackBack", false);
  Set("IsHitBack", false);
}

// Forces the run state by name instead of waiting for a transition, and works on a disabled
// component too.
void MonsterAnimationController::PlayRunAnimationByPlayerRiberth() {
  if (monsterAnimator == nullptr) return;
  monsterAnimator->Play("run", 0);
  Set("IsRun", true);
}

void MonsterAnimationController::PlayJumpAnimation() {
  if (Acting() != nullptr) Set("IsJump", true);
}

// Unlike the start of the jump, the end goes through even when the component is disabled.
void MonsterAnimationController::PlayStopJumpAnimation() { Set("IsJump", false); }

void MonsterAnimationController::PlayHitStandUpAnimation() {
  engine::Animator* animator = Acting();
  if (animator == nullptr) return;
  isHitStandUp = true;
  Set("IsHitBack", false);
  Set("IsHitStandUp", true);
  animator->Play("getUp", 0, 0.0f);
}

void MonsterAnimationController::PlayAttackStandUpAnimation() {
  if (Acting() == nullptr) return;
  isAttackStandUp = true;
  Set("IsAttackBack", false);
  Set("IsAttackStandUp", true);
}

// Writes both the member and the parameter, whereas Resett and ResetState set only the member.
void MonsterAnimationController::SetHaveShield(bool value) {
  haveShield = value;
  Set("HaveShield", value);
}

void MonsterAnimationController::PlayBornAnimation() {
  // Old requests are lowered first, or the first idle refresh after the birth would play them.
  ResetState();
  born = true;
  if (monsterAnimator != nullptr) monsterAnimator->Play("born", 0);
}

void MonsterAnimationController::PlayIdelAnimation() {
  engine::Log::Error("待机", this);
  if (Acting() == nullptr) return;
  isIdle = true;
  Set("IsIdle", true);
}

void MonsterAnimationController::PlayTurnBackAnimation() {
  if (Acting() == nullptr) return;
  isRun = false;
  Set("IsRun", false);
}

// Lowers the flag and parameter of the state being left and raises the parameter of the next one.
// The next state's own flag is not raised, so a refresh in idle would overwrite that parameter.
void MonsterAnimationController::Transition(bool& flag, const char* clears, const char* sets) {
  if (Acting() == nullptr) return;
  flag = false;
  Set(clears, false);
  Set(sets, true);
}

// These wrappers take no arguments and return nothing, which is the signature Monster::PlayInto
// accepts as a member pointer.
void MonsterAnimationController::PlayHitBackToWarning() { Transition(isHitBack, "IsHitBack", "IsWarning"); }
void MonsterAnimationController::PlayHitBackToAttack() { Transition(isHitBack, "IsHitBack", "IsAttack"); }
void MonsterAnimationController::PlayAttackBackToWarning() { Transition(isAttackBack, "IsAttackBack", "IsWarning"); }
void MonsterAnimationController::PlayAttackBackToAttack() { Transition(isAttackBack, "IsAttackBack", "IsAttack"); }
void MonsterAnimationController::PlayHitGetUpToWarning() { Transition(isHitStandUp, "IsHitStandUp", "IsWarning"); }
void MonsterAnimationController::PlayHitGetUpToAttack() { Transition(isHitStandUp, "IsHitStandUp", "IsAttack"); }
void MonsterAnimationController::PlayAttackGetUpToWarning() {
  Transition(isAttackStandUp, "IsAttackStandUp", "IsWarning");
}
void MonsterAnimationController::PlayAttackGetUpToAttack() { Transition(isAttackStandUp, "IsAttackStandUp", "IsAttack"); }

void RegisterMonsterAnimationStateHooks() {
  // The check lets this be called repeatedly; the behaviour is registered under its name only
  // once.
  if (!engine::StateMachineBehaviour::IsRegistered("MonsterRandomIdle")) {
    engine::StateMachineBehaviour::Register<MonsterRandomIdle>("MonsterRandomIdle");
  }
}
